#include "file_failure.h"

#include <QDir>
#include <QFileInfo>

namespace formulant::model {

QString ReadFailure(const QString& path) {
  const QFileInfo file(path);
  if (path.isEmpty() || !file.exists()) return QStringLiteral("nie ma takiego pliku");
  if (file.isDir()) return QStringLiteral("to jest folder, a nie plik");
  if (!file.isReadable()) return QStringLiteral("brak uprawnień do odczytu pliku");
  return QStringLiteral("błąd odczytu z dysku");
}

QString WriteFailure(const QString& path, QFileDevice::FileError error) {
  if (error == QFileDevice::ResourceError) return QStringLiteral("brak miejsca na dysku");
  const QFileInfo file(path);
  if (file.isDir()) return QStringLiteral("to jest folder, a nie plik");
  const QFileInfo folder(file.absolutePath());
  const QString folderName = QDir::toNativeSeparators(folder.filePath());
  if (!folder.exists()) return QStringLiteral("nie ma folderu %1").arg(folderName);
  if (!folder.isDir()) return QStringLiteral("%1 nie jest folderem").arg(folderName);
  if (file.exists() && !file.isWritable()) return QStringLiteral("plik jest tylko do odczytu");
  if (!folder.isWritable())
    return QStringLiteral("brak uprawnień do zapisu w folderze %1").arg(folderName);
  return QStringLiteral("błąd zapisu na dysk");
}

}  // namespace formulant::model
