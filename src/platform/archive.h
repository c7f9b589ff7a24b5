#pragma once

#include <QString>

namespace formulant::platform {

/// Extracts every entry of the ZIP archive `archive` into `folder` (which must exist), keeping
/// the entries' own folders. An entry whose name would land outside `folder` (an absolute name,
/// a ".." part) is refused. False, with the reason, when the archive cannot be read or a file
/// cannot be written; what was extracted before stays.
bool ExtractArchive(const QString& archive, const QString& folder, QString* error);

/// Makes the per-user data folder ready as the editor does at its first start: when `folder`
/// does not exist it is created (with its parents) and filled from `archive`. An existing folder
/// is left as it is, so support files are never updated. False, with the reason, when the folder
/// was created but could not be filled; it stays, so the next start does not try again.
bool PrepareDataFolder(const QString& folder, const QString& archive, QString* error);

/// The folder of the program's support files (the language files and the support archive):
/// "share/formulant" beside the folder of the program when it is installed under a prefix
/// (bin/formulant and share/formulant), otherwise the program's own folder (the build tree).
QString ProgramDir();

/// The per-user data folder of the editor ("Formulant" in the user's data location).
QString UserDataDir();

}  // namespace formulant::platform
