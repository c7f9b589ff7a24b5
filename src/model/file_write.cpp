#include "file_write.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "model/file_failure.h"
#include "model/language.h"

namespace formulant::model {

Result<void, WriteError> WriteFileWhole(const QString& path, const FileFill& fill,
                                        const FileOptions& options) {
  if (options.makeFolder && !QDir().mkpath(QFileInfo(path).absolutePath()))
    return Fail(WriteError{QFileDevice::OpenError, {}, true});
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return Fail(WriteError{file.error(), file.errorString()});
  if (options.ownerOnly) file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  if (!fill(file)) {
    // Cancelling resets the device's error: take it first.
    WriteError why{file.error(), file.errorString()};
    file.cancelWriting();
    return Fail(std::move(why));
  }
  if (!file.commit()) return Fail(WriteError{file.error(), file.errorString()});
  return {};
}

Result<void, WriteError> WriteFileWhole(const QString& path, const QByteArray& bytes,
                                        const FileOptions& options) {
  return WriteFileWhole(
      path, [&bytes](QFileDevice& file) { return file.write(bytes) == bytes.size(); }, options);
}

QString CannotWrite(const QString& path, const WriteError& error) {
  return CannotWrite(path, WriteFailure(path, error.error));
}

QString CannotWrite(const QString& path, const QString& why) {
  return Tr("Nie można zapisać pliku %1: %2").arg(path, why);
}

}  // namespace formulant::model
