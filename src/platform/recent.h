#pragma once

#include <QString>

namespace formulant::platform {

/// Adds the file at `path` to the desktop's list of recently used documents (the freedesktop
/// "recently-used.xbel" in the user's data folder, or the file `store` when given), replacing an
/// older entry for the same file. The list is read, changed and written while a lock file beside
/// it ("<list>.lock") is held, so that editors adding at once keep each other's entries. False
/// when the list cannot be read or written, or when another copy of the program held the lock for
/// a second, with why in `error` when it is given; the list is then left as it was.
bool AddRecentDocument(const QString& path, const QString& store = {}, QString* error = nullptr);

}  // namespace formulant::platform
