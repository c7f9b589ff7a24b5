#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace formulant::markup {

/// The tips of the day: the file "_tipsy.dat" in the user's data folder, Windows-1250 text.
/// Its first line starts with the number N of tips in decimal (blanks may come before it, the
/// rest of the line is not read); then come the tips, each one or more lines followed by a line
/// that is exactly "#eqtip".

/// The tip that the tip counter `counter` (0 or more) shows: tip (counter mod N) + 1, counting
/// from 1, as its lines (the lines between the tip's "#eqtip" line and the one before it, or the
/// first line). Lines may end with CR LF or a lone LF. Nothing when the file is missing or
/// unreadable, or its first line holds no number or one that is not positive.
std::optional<QStringList> ReadTip(const QString& path, int counter);

}  // namespace formulant::markup
