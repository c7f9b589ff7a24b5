#include "random_formula.h"

#include <QByteArray>
#include <QStringList>
#include <algorithm>
#include <array>

#include "markup/tables.h"
#include "model/decorations.h"
#include "model/function_names.h"
#include "model/kind_table.h"
#include "model/symbol_unicode.h"

namespace formulant::testing {

using namespace model;

namespace {

// Characters of field texts, chosen so that every way the documents keep a character comes up:
// Windows-1250 characters as they are (Polish letters included), the three that the markup
// escapes, a "/" that may meet an escape letter, characters the Symbol font shows (they become
// Greek elements of their own), the minus sign (kept as "-") and characters of other scripts
// that no field keeps (left out), a pair of surrogates and a combining mark among them.
// The last two pools hold only characters that no field keeps.
constexpr std::array<const char16_t*, 12> kCharacterPools = {{
    u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    u"0123456789",
    u"+-=<>()[],.;:!?'\"&%#$^_~@*| ",
    u"{}\\",
    u"/",
    u"\u0105\u0107\u0119\u0142\u0144\u00F3\u015B\u017A\u017C\u0104\u0106\u0118\u0141\u0143"
    u"\u00D3\u015A\u0179\u017B",
    u"\u00B0\u00B1\u00A7\u00D7\u00F7\u2013\u2014\u00E4\u00FC\u00DF\u010D\u0159\u0161\u2020\u20AC",
    u"\u03B1\u03B2\u03A9\u2264\u2260\u221E\u2192\u2202",
    u"\u2212",
    u"\u210F\u226A\u2A7D",
    u"\u0434\u0416\u4E2D\u0639\u05D0\u0915\u0E01\u10D0\u3042\u0301\u00E6\u0127",
    u"\U0001F600\U0001D400",
}};

// The bracket names of the markup after "\left" or "\right"; "." is no bracket.
constexpr std::array<const char16_t*, 15> kBracketNames = {
    {u"(", u")", u"[", u"]", u"\\{", u"\\}", u"\\|", u"\\langle", u"\\rangle", u"\\lceil",
     u"\\rceil", u"\\lfloor", u"\\rfloor", u"\\Vert", u"."}};

}  // namespace

RandomFormula::RandomFormula(std::uint64_t seed, RandomFormulaLimits limits)
    : m_rng(seed), m_limits(limits) {}

int RandomFormula::below(int n) {
  // Not std::uniform_int_distribution: its results differ between standard libraries.
  return n <= 1 ? 0 : int(m_rng() % std::uint64_t(n));
}

QString RandomFormula::next() {
  QString out;
  row(out, 0);
  return out;
}

void RandomFormula::row(QString& out, int depth) {
  // Rows deep inside are short, so that most formulas stay small enough to read when one fails.
  const int most = depth == 0 ? 2 * m_limits.row : m_limits.row - std::min(depth, m_limits.row - 1);
  const int fewest = m_limits.empties ? 0 : 1;
  if (chance(2)) {
    // A long row of fields, symbols and names.
    for (int i = fewest + below(m_limits.longRow + 1 - fewest); i > 0; --i)
      rowElement(out, m_limits.depth, i == 1);
    return;
  }
  for (int i = fewest + below(most + 1 - fewest); i > 0; --i) rowElement(out, depth, i == 1);
}

void RandomFormula::rowElement(QString& out, int depth, bool last) {
  static const QStringList kOperators = {QStringLiteral("\\MFRMint"), QStringLiteral("\\MFRMzint"),
                                         QStringLiteral("\\MFRMsum"), QStringLiteral("\\MFRMprod"),
                                         QStringLiteral("\\MFRMop"),  QStringLiteral("\\MFRMlim")};
  for (;;) {
    const qsizetype at = out.size();
    element(out, depth);
    if (last || m_limits.operatorsFollowed) return;
    const QStringView added = QStringView(out).mid(at);
    if (std::none_of(kOperators.begin(), kOperators.end(),
                     [&](const QString& op) { return added.startsWith(op); }))
      return;
    out.truncate(at);
  }
}

void RandomFormula::group(QString& out, int depth) {
  out += u'{';
  if (!m_limits.empties || (depth < m_limits.depth && !chance(10))) {
    if (chance(8)) {
      // A group of bare text: it fills the row's first field as it stands.
      QString bare;
      for (int i = 1 + below(m_limits.text); i > 0; --i) {
        const QString c = character();
        if (c != u"{" && c != u"}" && c != u"\\") bare += c;
      }
      out += bare.isEmpty() && !m_limits.empties ? QStringLiteral("x") : bare;
    } else {
      row(out, depth + 1);
    }
  }
  out += u'}';
}

QString RandomFormula::character() {
  const int pools = int(kCharacterPools.size()) - (m_limits.empties ? 0 : 2);
  const QStringView pool(kCharacterPools[size_t(below(pools))]);
  qsizetype at = below(int(pool.size()));
  if (pool[at].isLowSurrogate()) --at;
  return pool.mid(at, pool[at].isHighSurrogate() ? 2 : 1).toString();
}

void RandomFormula::text(QString& out) {
  out += u'{';
  for (int i = m_limits.empties ? below(m_limits.text + 1) : 1 + below(m_limits.text); i > 0; --i) {
    const QString c = character();
    // The markup's escapes of the three characters that would disturb the grouping.
    if (c == u"{")
      out += u"\\(";
    else if (c == u"}")
      out += u"\\)";
    else if (c == u"\\")
      out += u"\\/";
    else
      out += c;
  }
  out += u'}';
}

void RandomFormula::element(QString& out, int depth) {
  // A structural kind only while rows may nest deeper; fields, symbols and names anywhere.
  const int choice = below(depth < m_limits.depth && !chance(25 * depth) ? 10 : 5);
  switch (choice) {
    case 0:
    case 1: {  // a plain field, italic or upright
      out += CommandName(TEplain, below(2));
      text(out);
      return;
    }
    case 2: {  // a Greek letter or sign by its name, or a name of no symbol
      if (chance(5)) {
        out += u'\\';
        for (int i = below(4) + 1; i > 0; --i) out += QChar(u'a' + below(26));
        out += u' ';
        return;
      }
      const auto named = markup::SymbolNames();
      const auto more = markup::MoreSignNames();
      for (;;) {
        const int pick = below(int(named.size() + more.size()));
        const markup::SymbolName& name =
            pick < int(named.size()) ? named[size_t(pick)] : more[size_t(pick) - named.size()];
        if (!m_limits.loneNarySigns && symbol::FindNarySign(name.character)) continue;
        out += QString::fromUtf16(name.command);
        return;
      }
    }
    case 3: {  // a function name
      out += u'\\';
      out += QStringView(kFunctionNames[size_t(below(int(std::size(kFunctionNames))))].name);
      out += u' ';
      return;
    }
    case 4: {  // a plain field again: they are most of every formula
      out += CommandName(TEplain, 0);
      text(out);
      return;
    }
    case 5: {  // an accent over a row
      const QStringList accents = markup::AccentCommands();
      out += accents[below(int(accents.size()))];
      group(out, depth);
      return;
    }
    case 6: {  // a large operator with any n-ary sign
      const auto signs = symbol::NarySigns();
      out += QStringLiteral("\\MFRMop");
      out += QString::fromUtf16(signs[size_t(below(int(signs.size())))].name);
      for (int i = 0; i < 3; ++i) group(out, depth);
      return;
    }
    default:
      break;
  }
  // A kind of the table by any of its commands.
  static const std::vector<std::pair<TTemplate, int>> commands = [] {
    std::vector<std::pair<TTemplate, int>> all;
    for (const KindInfo& info : kKindTable)
      for (int v = 0; v < int(info.commands.size()); ++v)
        if (!info.commands[size_t(v)].name.empty() && info.kind != TEplain)
          all.emplace_back(info.kind, v);
    return all;
  }();
  const auto [kind, variant] = commands[size_t(below(int(commands.size())))];
  const KindCommand& command = KindOf(kind).commands[size_t(variant)];
  out += QStringView(command.name);
  for (Part part : command.groups) {
    switch (part) {
      case Part::None:
        break;
      case Part::Body:
      case Part::IndH:
      case Part::IndL:
        group(out, depth);
        break;
      case Part::LeftBracket:
      case Part::RightBracket:
        out += part == Part::LeftBracket ? u"{\\left" : u"{\\right";
        out += QString::fromUtf16(kBracketNames[size_t(below(int(kBracketNames.size())))]);
        out += u'}';
        break;
      case Part::LimitWord: {
        out += u"{\\";
        if (kind == TElim) {
          out += QStringView(kLimitWords[size_t(below(int(std::size(kLimitWords))))]);
        } else {
          std::vector<const Decoration*> ofKind;
          for (const Decoration& d : Decorations())
            if (d.kind == kind) ofKind.push_back(&d);
          out += QString::fromUtf16(ofKind[size_t(below(int(ofKind.size())))]->name);
        }
        out += u'}';
        break;
      }
      case Part::Text:
        text(out);
        break;
    }
  }
}

int RandomCases(int normal) {
  const QByteArray asked = qgetenv("FORMULANT_RANDOM_CASES");
  bool ok = false;
  const int cases = asked.toInt(&ok);
  return ok && cases > 0 ? cases : normal;
}

}  // namespace formulant::testing
