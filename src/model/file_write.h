#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <functional>
#include <span>

#include "model/result.h"

namespace formulant::model {

/// Why a file was not written: what the device said, for the callers that word it themselves.
struct WriteError {
  QFileDevice::FileError error = QFileDevice::WriteError;
  QString deviceText;     ///< the device's own text (the system's language)
  bool noFolder = false;  ///< the folder could not be made (FileOptions::makeFolder)
};

struct FileOptions {
  bool makeFolder = false;  ///< the file's folder is made when it is missing
  bool ownerOnly = false;   ///< readable and writable by the user alone
};

/// Fills `device` with the file's content; false when writing failed.
using FileFill = std::function<bool(QFileDevice& device)>;

/// The one way the program writes a file: the content goes into a new file beside `path`, which
/// takes the place of the old one only once it is complete, so that a failure (a full disk, an
/// encoder's fault) leaves any old file as it was.
Result<void, WriteError> WriteFileWhole(const QString& path, const FileFill& fill,
                                        const FileOptions& options = {});
Result<void, WriteError> WriteFileWhole(const QString& path, const QByteArray& bytes,
                                        const FileOptions& options = {});

/// One of several files that stand together (a list and the picture it names).
struct FilePart {
  QString path;
  FileFill fill;
};
/// Which file of several failed, and why.
struct PartError {
  QString path;
  WriteError error;
};
/// Writes files that stand together: each goes into a new file beside its old one, and only once
/// every one is complete do they take the old ones' places, in the order given. A failure in any
/// of them (a disk with room for the first alone) leaves every old file as it was.
Result<void, PartError> WriteFilesWhole(std::span<const FilePart> parts);

/// The error of a write whose device is out of reach (a lock file, a file another library
/// writes), judged from the disk of `path` once it failed: a full disk
/// (QFileDevice::ResourceError) when the disk has no room for a lock file beside `path` and a new
/// file of `bytes` bytes, else `known`.
QFileDevice::FileError FullDiskOr(const QString& path, QFileDevice::FileError known,
                                  qint64 bytes = 0);

/// "Nie można zapisać pliku PATH: why", the why in the program's words (see WriteFailure).
QString CannotWrite(const QString& path, const WriteError& error);
/// The same with the why given (a sentence's end).
QString CannotWrite(const QString& path, const QString& why);

}  // namespace formulant::model
