#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <functional>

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

/// "Nie można zapisać pliku PATH: why", the why in the program's words (see WriteFailure).
QString CannotWrite(const QString& path, const WriteError& error);
/// The same with the why given (a sentence's end).
QString CannotWrite(const QString& path, const QString& why);

}  // namespace formulant::model
