#pragma once

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>

#include "markup/reader.h"
#include "markup/tables.h"
#include "markup/writer.h"
#include "model/cp1250.h"
#include "model/formula.h"
#include "render/fonts.h"

namespace formulant::bench {

/// The markup of the sum of n terms \frac{a_{i}^{2}+\sqrt{b_{i}}}{\left(c_{i}+d\right)}: 13 n - 1
/// elements, every kind of nesting a formula typically has.
inline QString sumOfTerms(int n) {
  QString s;
  for (int i = 1; i <= n; ++i) {
    const QString index = QStringLiteral("\\MFRMnplain{%1}").arg(i);
    if (i > 1) s += QStringLiteral("\\MFRMplain{+}");
    s += QStringLiteral(
             "\\MFRMfrac{\\MFRMboth{%1}{\\MFRMnplain{2}}{\\MFRMplain{a}}\\MFRMplain{+}"
             "\\MFRMroot{}{\\MFRMlo{%1}{\\MFRMplain{b}}}}"
             "{\\MFRMbrackets{\\left(}{\\MFRMlo{%1}{\\MFRMplain{c}}\\MFRMplain{+}"
             "\\MFRMplain{d}}{\\right)}}")
             .arg(index);
  }
  return s;
}

// A reproducible formula in compact markup: every kind, text of realistic lengths.
// The structures the generator builds: command, number of groups, what follows the groups, and
// a command to use instead half of the time.
struct Structure {
  const char16_t* open;
  int groups;
  const char16_t* close = u"";
  const char16_t* alternative = nullptr;
};
inline constexpr Structure kStructures[] = {
    {u"\\MFRMfrac", 2},
    {u"\\MFRMroot", 2},
    {u"\\MFRMint", 3, u"", u"\\MFRMsum"},
    {u"\\MFRMbrackets{\\left(}", 1, u"{\\right)}"},
    {u"\\MFRMboth", 3},
    {u"\\MFRMhi", 2},
    {u"\\MFRMlo", 2},
    {u"\\MFRMlim{\\lim}", 2},
    {u"\\vec", 1},
    {u"\\MFRMtover", 3},
    {u"\\MFRMchoose", 2},
    {u"\\MFRMover", 2},
};

class Generator {
 public:
  QString document(int elements) {
    m_budget = elements;
    QString s;
    while (m_count < elements) element(s, 0);
    return s;
  }

 private:
  void row(QString& s, int depth) {
    const int n = 1 + int(m_rng.bounded(3));
    for (int i = 0; i < n; ++i) element(s, depth);
  }
  void group(QString& s, int depth) {
    s += u'{';
    row(s, depth);
    s += u'}';
  }
  QString word() {
    static const char16_t letters[] = u"abcdefghijklmnopqrstuvwxyz\u0105\u0119\u017C";
    QString w;
    const int n = 16 + int(m_rng.bounded(100));
    for (int i = 0; i < n; ++i) w += QChar(letters[m_rng.bounded(29)]);
    return w;
  }
  void element(QString& s, int depth) {
    ++m_count;
    // Structures until the budget is spent, then only leaves close the open groups.
    const int pick = int(m_rng.bounded(depth >= 9 || m_count >= m_budget ? 5 : 18));
    switch (pick) {
      case 0:
      case 1:
      case 2:
        s += u"\\MFRMplain{";
        s += markup::EscapePolish(word());
        s += u'}';
        return;
      case 3:
        s += u"\\MFRMnplain{";
        s += QString::number(m_rng.bounded(100000) / 7.0, 'f', 3);
        s += u'}';
        return;
      case 4:
        s += (m_rng.bounded(2) ? u"\\alpha " : u"\\leq ");
        return;
      case 5:
        s += u"\\sin ";
        return;
      default: {
        // A structure: its command, its groups, and what closes it.
        const Structure& st = kStructures[pick - 6];
        s += st.alternative && !m_rng.bounded(2) ? st.alternative : st.open;
        for (int g = 0; g < st.groups; ++g) group(s, depth + 1);
        s += st.close;
        return;
      }
    }
  }

  QRandomGenerator m_rng{20261212};
  int m_count = 0;
  int m_budget = 0;
};

/// The markup of a generated formula of about `elements` elements as Save writes it, with its
/// line breaks: about 1 MB for 20 000.
inline QString SavedDocument(int elements, const model::TextMeasurer& measurer) {
  model::Formula f(measurer);
  markup::LaTeXToEq(Generator().document(elements), f.firstSlot());
  return markup::DocumentMarkup(*f.root());
}

/// The bytes of such a document grown to a whole megabyte (2^20 bytes): what bench/startup.sh
/// opens and BM_OpenLargeDocument reads.
inline QByteArray MegabyteDocument() {
  const render::FontMeasurer measurer;
  QByteArray bytes;
  for (int elements = 21000; bytes.size() < (1 << 20); elements += 100)
    bytes = model::cp1250::encode(SavedDocument(elements, measurer));
  return bytes;
}

}  // namespace formulant::bench
