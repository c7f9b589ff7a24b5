#pragma once

#include <QString>

#include "fake_measurer.h"
#include "model/formula.h"
#include "printers.h"

namespace formulant::testing {

/// The document markup of the formula that `markup` builds when it is read into a new formula
/// (text measured with the fake measurer).
QString ReadBack(const QString& markup);

/// A new formula with `markup` read into it, text measured with the fake measurer, not laid out.
class Read {
 public:
  explicit Read(const QString& markup);
  const model::TEqbody& root() const { return *m_formula.root(); }

 private:
  FakeMeasurer m_measurer;
  model::Formula m_formula{m_measurer};
};

}  // namespace formulant::testing
