/*
 * Extracts the support ZIP archive with libzip into a folder, refusing any entry name that could
 * reach outside it. On top of that it prepares the per-user data folder at the first start, and
 * fetches the English tips into an older folder later. Failures come back as translated messages
 * in the caller's error string. The unique_ptr deleters close the archive and each entry on every
 * return path.
 */
#include "archive.h"

#include <zip.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <memory>

#include "model/file_failure.h"
#include "model/file_write.h"
#include "model/language.h"

namespace formulant::platform {

namespace {

// The archive is only read, so it is discarded rather than closed: nothing is written back.
struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// Whether an entry's name stays inside the folder it is extracted to.
bool safeName(const QString& name) {
  // A leading slash or backslash, or any colon (a drive letter), is refused. So is a ".." part
  // between either kind of slash, even in "a/../b", which would stay inside.
  if (name.isEmpty() || name.startsWith(u'/') || name.startsWith(u'\\') || name.contains(u':'))
    return false;
  for (const QString& part : name.split(QRegularExpression(QStringLiteral("[/\\\\]"))))
    if (part == u"..") return false;
  return true;
}

// Why libzip could not open `archive` (its error code `code`), in the program's words.
QString openFailure(const QString& archive, int code) {
  switch (code) {
    case ZIP_ER_NOZIP:
      return model::Tr("to nie jest archiwum ZIP");
    case ZIP_ER_INCONS:
    case ZIP_ER_CRC:
    case ZIP_ER_EOF:
      return model::Tr("archiwum jest uszkodzone");
    case ZIP_ER_MEMORY:
      return model::Tr("za mało pamięci");
    default:  // no such file, no permission, a fault of the disk
      return model::ReadFailure(archive);
  }
}

}  // namespace

bool ExtractArchive(const QString& archive, const QString& folder, QString* error,
                    const QStringList& only) {
  int code = 0;
  std::unique_ptr<zip_t, ArchiveCloser> zip(
      zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &code));
  if (!zip) {
    *error = model::Tr("Nie można otworzyć pliku %1: %2")
                 .arg(QDir::toNativeSeparators(archive), openFailure(archive, code));
    return false;
  }
  const QDir target(folder);
  const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
  // Each name is checked before the `only` filter, so one bad name fails the whole extraction even
  // when that entry is not wanted.
  for (zip_int64_t i = 0; i < count; ++i) {
    const QString name = QString::fromUtf8(zip_get_name(zip.get(), zip_uint64_t(i), 0));
    if (!safeName(name)) {
      *error = model::Tr("Niedozwolona nazwa w archiwum %1: %2").arg(archive, name);
      return false;
    }
    if (!only.isEmpty() && !only.contains(name)) continue;
    const QString path = target.filePath(name);
    // A name ending in "/" is a folder entry and is only created. For a file, its parent folders
    // are made first, as an archive need not list them.
    if (name.endsWith(u'/')) {
      target.mkpath(name);
      continue;
    }
    QDir().mkpath(QFileInfo(path).path());
    std::unique_ptr<zip_file_t, FileCloser> entry(zip_fopen_index(zip.get(), zip_uint64_t(i), 0));
    const auto damaged = [&] {
      *error = model::Tr("Nie można rozpakować pliku %1 z archiwum %2: archiwum jest uszkodzone")
                   .arg(name, QDir::toNativeSeparators(archive));
      return false;
    };
    if (!entry) return damaged();
    bool readFailed = false;
    // Copies in 64 KiB chunks and stops at a short write. A negative read marks the archive
    // damaged, and that is reported before any write failure.
    const auto written = model::WriteFileWhole(path, [&](QFileDevice& out) {
      char buffer[65536];
      zip_int64_t read = 0;
      while ((read = zip_fread(entry.get(), buffer, sizeof buffer)) > 0)
        if (out.write(buffer, read) != read) return false;
      readFailed = read < 0;
      return !readFailed;
    });
    if (readFailed) return damaged();
    if (!written) {
      *error = model::CannotWrite(QDir::toNativeSeparators(path), written.error());
      return false;
    }
  }
  return true;
}

bool PrepareDataFolder(const QString& folder, const QString& archive, bool english,
                       QString* error) {
  // Any existing path counts as ready, even a file.
  if (QFileInfo::exists(folder)) return true;
  if (!QDir().mkpath(folder)) {
    // Why, as for a file in the folder's place: the folder above may not be written.
    *error =
        model::Tr("Nie można utworzyć folderu %1: %2")
            .arg(QDir::toNativeSeparators(folder),
                 model::WriteFailure(folder, model::FullDiskOr(folder, QFileDevice::OpenError)));
    return false;
  }
  if (!ExtractArchive(archive, folder, error)) return false;
  // One library, made in the language of the first start.
  const QDir target(folder);
  const QString library = target.filePath(QLatin1String(kLibraryFile));
  const QString englishLibrary = target.filePath(QLatin1String(kEnglishLibraryFile));
  // The English library replaces the Polish one only when asked for and present. The English copy
  // is removed in either case, so the folder keeps a single library.
  if (english && QFileInfo::exists(englishLibrary)) {
    QFile::remove(library);
    if (!QFile::rename(englishLibrary, library)) {
      *error = model::CannotWrite(QDir::toNativeSeparators(library),
                                  model::WriteFailure(library, QFileDevice::RenameError));
      return false;
    }
  }
  QFile::remove(englishLibrary);
  return true;
}

QString TipsFile(const QString& folder, const QString& archive, bool english) {
  const QString name = QLatin1String(english ? kEnglishTipsFile : kTipsFile);
  const QString path = QDir(folder).filePath(name);
  // A data folder made by an earlier version has the Polish tips only: the English ones are
  // added from the archive when first asked for.
  QString error;
  // Errors of the extraction are dropped: the path is returned whether or not the file now exists.
  // It only extracts into a folder that already exists.
  if (english && !QFileInfo::exists(path) && QFileInfo(folder).isDir())
    ExtractArchive(archive, folder, &error, {name});
  return path;
}

QString ProgramDir() {
  const QString program = QCoreApplication::applicationDirPath();
  const QString installed = QDir::cleanPath(program + QStringLiteral("/../share/formulant"));
  // The language file under share/formulant shows an installed layout.
  return QFileInfo::exists(installed + QStringLiteral("/pol.lng")) ? installed : program;
}

QString UserDataDir() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/Formulant");
}

}  // namespace formulant::platform
