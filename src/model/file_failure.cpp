/*
 * Turns a failed read or write into a reason in the interface's language by checking the file
 * system after the failure. The causes are tested in a fixed order, with a general disk fault as
 * the fallback.
 */
#include "file_failure.h"

#include <QDir>
#include <QFileInfo>

#include "model/language.h"

namespace formulant::model {

QString ReadFailure(const QString& path) {
  const QFileInfo file(path);
  if (path.isEmpty() || !file.exists()) return Tr("nie ma takiego pliku");
  if (file.isDir()) return Tr("to jest folder, a nie plik");
  if (!file.isReadable()) return Tr("brak uprawnień do odczytu pliku");
  return Tr("błąd odczytu z dysku");
}

QString WriteFailure(const QString& path, QFileDevice::FileError error) {
  // A full disk shows in the error code alone, so it is checked before anything on disk.
  if (error == QFileDevice::ResourceError) return Tr("brak miejsca na dysku");
  const QFileInfo file(path);
  if (file.isDir()) return Tr("to jest folder, a nie plik");
  const QFileInfo folder(file.absolutePath());
  const QString folderName = QDir::toNativeSeparators(folder.filePath());
  if (!folder.exists()) return Tr("nie ma folderu %1").arg(folderName);
  if (!folder.isDir()) return Tr("%1 nie jest folderem").arg(folderName);
  if (file.exists() && !file.isWritable()) return Tr("plik jest tylko do odczytu");
  if (!folder.isWritable()) return Tr("brak uprawnień do zapisu w folderze %1").arg(folderName);
  return Tr("błąd zapisu na dysk");
}

}  // namespace formulant::model
