#pragma once

#include <QString>
#include <QStringList>

namespace formulant::platform {

/// The archive of support files beside the program.
inline constexpr char kSupportArchive[] = "fmlt.zip";

/// The support files of the data folder: the tips of the day in Polish and in English, and the
/// formula library, which the archive holds in both languages (the English one under its own
/// name, which the data folder never keeps).
inline constexpr char kTipsFile[] = "_tipsy.dat";
inline constexpr char kEnglishTipsFile[] = "_tipsy_en.dat";
inline constexpr char kLibraryFile[] = "wzory.wiz";
inline constexpr char kEnglishLibraryFile[] = "wzory_en.wiz";

/// Extracts every entry of the ZIP archive `archive` (or only those named in `only`, when it is
/// not empty) into `folder` (which must exist), keeping the entries' own folders. An entry whose
/// name would land outside `folder` (an absolute name, a ".." part) is refused. False, with the
/// reason, when the archive cannot be read or a file cannot be written; what was extracted
/// before stays.
bool ExtractArchive(const QString& archive, const QString& folder, QString* error,
                    const QStringList& only = {});

/// Makes the per-user data folder ready as the editor does at its first start: when `folder`
/// does not exist it is created (with its parents) and filled from `archive`, with the library
/// in English when `english` (the language the editor starts in), else in Polish. An existing
/// folder is left as it is, so support files are never updated. False, with the reason, when
/// the folder was created but could not be filled; it stays, so the next start does not try
/// again.
bool PrepareDataFolder(const QString& folder, const QString& archive, bool english, QString* error);

/// The tips of the day of the data folder `folder` in English or in Polish. The English file is
/// newer than some data folders: one that lacks it gets it from `archive` (nothing else of the
/// folder changes).
QString TipsFile(const QString& folder, const QString& archive, bool english);

/// The folder of the program's support files (the language files and the support archive):
/// "share/formulant" beside the folder of the program when it is installed under a prefix
/// (bin/formulant and share/formulant), otherwise the program's own folder (the build tree).
QString ProgramDir();

/// The per-user data folder of the editor ("Formulant" in the user's data location).
QString UserDataDir();

}  // namespace formulant::platform
