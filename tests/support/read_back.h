#pragma once

#include <QString>

namespace formulant::testing {

/// The document markup of the formula that `markup` builds when it is read into a new formula
/// (text measured with the fake measurer).
QString ReadBack(const QString& markup);

}  // namespace formulant::testing
