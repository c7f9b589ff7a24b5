#pragma once

#include <QFileDevice>
#include <QString>

namespace formulant::model {

/// Why the file at `path` could not be read, in the words of the program's interface (Polish):
/// no such file, a folder, no permission, or a fault of the disk. Judged from the file system
/// after the failure: the system's own error texts speak the language of the system.
QString ReadFailure(const QString& path);

/// Why the file at `path` could not be written, in the words of the program's interface: a full
/// disk (`error` is QFileDevice::ResourceError), a missing folder, a folder in the file's place,
/// a file or folder that may not be written, or a fault of the disk.
QString WriteFailure(const QString& path, QFileDevice::FileError error);

}  // namespace formulant::model
