#include "tips.h"

#include "markup/textfile.h"

namespace formulant::markup {

namespace {

// The number at the start of the tips file's first line, after its blanks; nothing without one.
std::optional<int> tipCount(QStringView line) {
  qsizetype i = 0;
  while (i < line.size() && (line[i] == u' ' || line[i] == u'\t')) ++i;
  qsizetype end = i;
  while (end < line.size() && line[end] >= u'0' && line[end] <= u'9') ++end;
  // An optional sign, as a number may carry one.
  if (end == i && i < line.size() && (line[i] == u'-' || line[i] == u'+')) {
    end = i + 1;
    while (end < line.size() && line[end] >= u'0' && line[end] <= u'9') ++end;
    if (end == i + 1) return std::nullopt;
  }
  bool ok = false;
  const int n = line.sliced(i, end - i).toInt(&ok);
  return ok ? std::optional<int>(n) : std::nullopt;
}

}  // namespace

std::optional<QStringList> ReadTip(const QString& path, int counter) {
  QStringList lines;
  QString error;
  if (!ReadAnsiLines(path, &lines, &error) || lines.isEmpty()) return std::nullopt;
  const std::optional<int> count = tipCount(lines.first());
  if (!count || *count <= 0) return std::nullopt;
  // The tips before the one shown; in 64 bits, as a count near the largest int would overflow.
  const qint64 wanted = (qint64(counter) % *count + *count) % *count;
  const QString separator = QStringLiteral("#eqtip");
  qint64 passed = 0;
  qsizetype i = 1;
  for (; i < lines.size() && passed < wanted; ++i)
    if (lines[i] == separator) ++passed;
  QStringList tip;
  for (; i < lines.size() && lines[i] != separator; ++i) tip.append(lines[i]);
  return tip;
}

}  // namespace formulant::markup
