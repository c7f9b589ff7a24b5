/*
 * Reads or writes whole files; writing truncates, and is true only when every byte was written.
 */
#include "files.h"

#include <QFile>

namespace formulant::testing {

QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace formulant::testing
