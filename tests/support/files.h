#pragma once

#include <QByteArray>
#include <QString>

namespace formulant::testing {

/// The bytes of the file at `path`; empty when it cannot be read.
QByteArray FileBytes(const QString& path);
/// Writes `bytes` as the whole file at `path`; false when it cannot.
bool WriteBytes(const QString& path, const QByteArray& bytes);

}  // namespace formulant::testing
