#pragma once

#include <QString>

namespace formulant::platform {

/// Adds the file at `path` to the desktop's list of recently used documents (the freedesktop
/// "recently-used.xbel" in the user's data folder, or the file `store` when given), replacing an
/// older entry for the same file. False when the list cannot be read or written; the list is then
/// left as it was.
bool AddRecentDocument(const QString& path, const QString& store = {});

}  // namespace formulant::platform
