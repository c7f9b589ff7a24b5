#include "file_write.h"

#include <sys/statvfs.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>
#include <vector>

#include "model/file_failure.h"
#include "model/language.h"

namespace formulant::model {

namespace {

// The error of `file` as it stands.
WriteError errorOf(const QFileDevice& file) {
  return {file.error(), file.errorString()};
}

// Opens the new file beside `path` and fills it, its content flushed to the disk (where a full
// disk shows). Null, with why in `error`, when any of it failed; the new file is then gone.
std::unique_ptr<QSaveFile> written(const QString& path, const FileFill& fill,
                                   const FileOptions& options, WriteError* error) {
  if (options.makeFolder && !QDir().mkpath(QFileInfo(path).absolutePath())) {
    *error = WriteError{QFileDevice::OpenError, {}, true};
    return nullptr;
  }
  auto file = std::make_unique<QSaveFile>(path);
  if (!file->open(QIODevice::WriteOnly)) {
    *error = errorOf(*file);
    return nullptr;
  }
  if (options.ownerOnly) file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  if (!fill(*file) || !file->flush()) {
    // Cancelling resets the device's error: take it first. A write cut short by a full disk
    // tells no error of its own (only the write after it would): the disk tells.
    *error = errorOf(*file);
    error->error = FullDiskOr(path, error->error);
    file->cancelWriting();
    return nullptr;
  }
  return file;
}

}  // namespace

Result<void, WriteError> WriteFileWhole(const QString& path, const FileFill& fill,
                                        const FileOptions& options) {
  WriteError error;
  const std::unique_ptr<QSaveFile> file = written(path, fill, options, &error);
  if (!file) return Fail(std::move(error));
  if (!file->commit()) return Fail(errorOf(*file));
  return {};
}

Result<void, WriteError> WriteFileWhole(const QString& path, const QByteArray& bytes,
                                        const FileOptions& options) {
  return WriteFileWhole(
      path, [&bytes](QFileDevice& file) { return file.write(bytes) == bytes.size(); }, options);
}

Result<void, PartError> WriteFilesWhole(std::span<const FilePart> parts) {
  // Every new file complete first; one that fails takes the others with it (a new file not
  // committed is removed as it goes).
  std::vector<std::unique_ptr<QSaveFile>> files;
  for (const FilePart& part : parts) {
    WriteError error;
    files.push_back(written(part.path, part.fill, {}, &error));
    if (!files.back()) return Fail(PartError{part.path, std::move(error)});
  }
  for (std::size_t i = 0; i < files.size(); ++i)
    if (!files[i]->commit()) return Fail(PartError{parts[i].path, errorOf(*files[i])});
  return {};
}

QFileDevice::FileError FullDiskOr(const QString& path, QFileDevice::FileError known, qint64 bytes) {
  if (known == QFileDevice::ResourceError) return known;
  // The folder's disk (the file may not be there), in the blocks the files would take: one for
  // the lock file, and the new file's.
  struct statvfs disk {};
  const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
  // A read-only disk (a CD, a read-only mount) has no room either, and that is not why.
  if (statvfs(folder.constData(), &disk) != 0 || (disk.f_flag & ST_RDONLY) != 0 ||
      disk.f_blocks == 0 || disk.f_frsize == 0)
    return known;
  const auto block = qint64(disk.f_frsize);
  const qint64 needed = 1 + (bytes + block - 1) / block;
  return qint64(disk.f_bavail) < needed ? QFileDevice::ResourceError : known;
}

QString CannotWrite(const QString& path, const WriteError& error) {
  return CannotWrite(path, WriteFailure(path, error.error));
}

QString CannotWrite(const QString& path, const QString& why) {
  return Tr("Nie można zapisać pliku %1: %2").arg(path, why);
}

}  // namespace formulant::model
