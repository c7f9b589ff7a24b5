#pragma once

#include <QRect>
#include <QString>
#include <vector>

namespace formulant::testing {

/// One record of a symbol list.
struct SymbolRecord {
  int left, top, right, bottom;
  QString txtdesc;
  int fontsize;
  QString fontname;

  /// Left, top to right, bottom (the last two exclusive).
  QRect rect() const { return QRect(QPoint(left, top), QPoint(right, bottom)); }
};

/// The records as an XML reader sees them (it also proves they are well formed).
std::vector<SymbolRecord> ParseSymbolRecords(const QString& records);

}  // namespace formulant::testing
