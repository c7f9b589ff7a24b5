#include "reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/formula.h"
#include "model/function_names.h"
#include "model/kind_table.h"
#include "model/symbol_unicode.h"
#include "tables.h"
#include "writer.h"

namespace formulant::markup {

using namespace model;

namespace {

bool isBlank(QChar c) {
  return c.unicode() <= u' ';
}

QStringView trimView(QStringView s) {
  return TrimBlanks(s);
}

// The normalized text of one read with its braces matched once, so that nested reads jump over
// groups instead of scanning them again: reading stays linear in the text at any depth.
struct Text {
  // Positions are 32 bits: the tables of a long text are its largest part, and no markup the
  // program reads comes near 2^31 characters (see kMaxFormulaMarkup).
  explicit Text(QStringView text)
      : s(text.first(std::min<qsizetype>(text.size(), INT32_MAX - 1))),
        match(s.size(), -1),
        nextSlash(s.size() + 1) {
    std::vector<std::int32_t> open;
    for (std::int32_t i = 0; i < s.size(); ++i) {
      if (s[i] == u'{') {
        open.push_back(i);
        depth = std::max(depth, int(open.size()));
      } else if (s[i] == u'}' && !open.empty()) {
        match[open.back()] = i;
        open.pop_back();
      }
    }
    nextSlash[s.size()] = std::int32_t(s.size());
    for (std::int32_t i = std::int32_t(s.size()) - 1; i >= 0; --i)
      nextSlash[i] = s[i] == u'\\' ? i : nextSlash[i + 1];
  }

  QStringView s;
  std::vector<std::int32_t> match;      // for a "{": the position of its "}", or -1
  std::vector<std::int32_t> nextSlash;  // the first backslash at or after a position
  int depth = 0;                        // the deepest nesting of groups
  mutable bool tooDeep = false;         // a read met rows nested deeper than kMaxNesting
  cp1250::LeftOut* leftOut = nullptr;   // notes the characters no field could keep
};

// A piece of a field's text as the documents can store it: plain text, or one Symbol-font
// character standing for a character of the text.
struct Piece {
  bool symbol = false;
  QString text;
};

// How the documents keep one character of a field's text.
enum class Kept {
  Byte,   // Windows-1250 has it
  Minus,  // the minus sign U+2212, kept as "-"
  Sign,   // the Symbol font shows it: a Greek element of its own
  None,   // left out
};

Kept keptAs(QStringView c) {
  if (c.size() == 1 && cp1250::fromUnicode(c[0].unicode())) return Kept::Byte;
  const char32_t code = c.size() == 2 ? QChar::surrogateToUcs4(c[0], c[1]) : c[0].unicode();
  if (code == 0x2212) return Kept::Minus;
  return SymbolForUnicode(code) ? Kept::Sign : Kept::None;
}

// `text` cut into pieces the documents can store. Runs of characters that Windows-1250 has stay
// as they are; a character it lacks that the Symbol font shows becomes a Symbol-font piece of its
// own, the minus sign U+2212 becomes "-", and any other such character is left out and noted.
std::vector<Piece> storablePieces(QStringView text, cp1250::LeftOut* leftOut) {
  std::vector<Piece> pieces;
  QString run;
  const auto endRun = [&] {
    if (!run.isEmpty()) pieces.push_back({false, std::exchange(run, {})});
  };
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype length = cp1250::characterLength(text, i);
    const QStringView c = text.mid(i, length);
    i += length;
    switch (keptAs(c)) {
      case Kept::Byte:
        run += c;
        break;
      case Kept::Minus:
        run += u'-';
        break;
      case Kept::Sign: {
        endRun();
        const char32_t code = length == 2 ? QChar::surrogateToUcs4(c[0], c[1]) : c[0].unicode();
        pieces.push_back({true, QString(QChar(SymbolForUnicode(code)))});
        break;
      }
      case Kept::None:
        if (leftOut) leftOut->add(c);
        break;
    }
  }
  endRun();
  return pieces;
}

// The text of a Greek-font element as the documents can store it: a character that
// Windows-1250 lacks is replaced by the Symbol-font character that shows it, or left out.
QString storableSymbolText(QStringView text, cp1250::LeftOut* leftOut) {
  if (cp1250::encodable(text)) return text.toString();
  QString kept;
  for (const Piece& piece : storablePieces(text, leftOut)) kept += piece.text;
  return kept;
}

struct Range {
  qsizetype begin = 0;
  qsizetype end = 0;
};

struct Command {
  QString name;
  Range g1, g2, g3;
};

// The name and the groups of the command t.s[begin, end). With groups, the name is the text
// before the first "{" and a fourth or later group replaces the third; without, the name is the
// text without the character that ended the command, or the whole text when `wholeName`.
Command splitCommand(const Text& t, qsizetype begin, qsizetype end, bool wholeName) {
  Command cmd;
  qsizetype brace = begin;
  while (brace < end && t.s[brace] != u'{') ++brace;
  if (brace == end) {
    cmd.name = trimView(t.s.mid(begin, end - begin - (wholeName ? 0 : 1))).toString();
    return cmd;
  }
  cmd.name = trimView(t.s.mid(begin, brace - begin)).toString();
  Range* groups[3] = {&cmd.g1, &cmd.g2, &cmd.g3};
  int index = 0;
  for (qsizetype i = brace; i < end; ++i) {
    if (t.s[i] != u'{') continue;
    const qsizetype close = t.match[i];
    if (close < 0 || close >= end) break;
    *groups[std::min(index++, 2)] = Range{i + 1, close};
    i = close;
  }
  return cmd;
}

class Reader {
 public:
  // Reads rows nested `depth` deep.
  Reader(const Text& text, int depth) : m_t(text), m_depth(depth) {}

  // Reads the part [begin, end) of the text into the row position `target`.
  void read(qsizetype begin, qsizetype end, PEqBody target) {
    if (!target || !target.element() || target->FTemplate == TElist) return;
    const QStringView s = m_t.s;
    // A group is read as a text of its own, normalized: its leading blanks go.
    while (begin < end && isBlank(s[begin])) ++begin;
    if (m_t.nextSlash[begin] >= end) {
      const QString bare = UnescapePolish(s.mid(begin, end - begin));
      if (cp1250::encodable(bare)) {
        if (target->FInside) target->FInside->SetAText(bare);
        return;
      }
      // Holding characters the documents cannot store, it is placed as a plain command's text
      // is: cut into plain and Greek elements.
      m_insert = std::move(target);
      m_placed = false;
      placeText(bare, false);
      return;
    }
    m_insert = std::move(target);
    m_placed = false;
    qsizetype pos = m_t.nextSlash[begin];
    while (pos < end) {
      if (pos == end - 1) {
        // A document that ends with the degree sign has lost the blank after its backslash.
        run(Command{QStringLiteral("\\"), {}, {}, {}});
        break;
      }
      // The command ends after its third group, at a stray "}", at the next backslash outside
      // its groups, or with the text.
      int closed = 0;
      qsizetype ended = -1;
      for (qsizetype i = pos + 1; i < end; ++i) {
        const QChar c = s[i];
        if (c == u'{') {
          const qsizetype close = m_t.match[i];
          if (close < 0 || close >= end) break;  // a group that never closes
          i = close;
          if (++closed == 3 || i == end - 1) {
            ended = i;
            break;
          }
        } else if (c == u'}' || c == u'\\' || i == end - 1) {
          ended = i;
          break;
        }
      }
      if (ended < 0) {
        // An unclosed group: skip the command and read what is inside as if it stood outside.
        pos = m_t.nextSlash[pos + 1];
        continue;
      }
      // Without groups the last character ends the command, unless the text ended first: a
      // command that runs to the end of the text keeps its whole name.
      const QChar last = s[ended];
      const bool wholeName = ended == end - 1 && last != u'\\' && last != u'}';
      Command cmd = splitCommand(m_t, pos, ended + 1, wholeName);
      run(std::move(cmd));
      pos = s[ended] == u'\\' ? ended : m_t.nextSlash[ended + 1];
    }
  }

 private:
  // The element that a new command builds: the empty first field of a row is reused by the first
  // command, otherwise a new field is added after the insertion point, which moves to it. (Were
  // an empty field reused again, a row that starts with one would lose it on every save.) Null
  // when the insertion point stands in no row.
  TEqbody* place(TTemplate kind) {
    TEqbody& e = *m_insert;
    const bool firstOfRow = e.PrevList && e.PrevList->element() && !e.PrevList->element()->PrevList;
    const bool reuse = !m_placed && firstOfRow && e.FTemplate == TEplain && e.FInside &&
                       e.FInside->AText().isEmpty();
    m_placed = true;
    if (!reuse) {
      PEqBody added = AddedAfter(e);
      if (!added) return nullptr;
      m_insert = std::move(added);
    }
    if (kind != TEplain) m_insert->SetTemplate(kind);
    return m_insert.element();
  }

  // A plain element holding `text` (made upright when asked). A text the documents cannot store
  // as it is gives a plain element for each run they can store and a Greek element for each
  // Symbol-font piece (storablePieces); when all of it is left out, no element.
  void placeText(const QString& text, bool upright) {
    if (cp1250::encodable(text)) {
      placePlain(text, upright);
      return;
    }
    for (const Piece& piece : storablePieces(text, m_t.leftOut)) {
      if (!piece.symbol)
        placePlain(piece.text, upright);
      else
        placeSign(piece.text);
    }
  }

  // A Greek element showing `shown`: a sign the Symbol font lacks is drawn (and so measured) by
  // its sign font.
  void placeSign(const QString& shown) {
    TEqbody* e = place(TEgreek);
    if (!e || !e->FInside) return;
    if (const symbol::OwnSign* own =
            shown.isEmpty() ? nullptr : symbol::FindOwnSign(shown.front().unicode()))
      e->FInside->FFontName = QString::fromUtf16(own->font);
    e->FInside->SetAText(shown);
  }

  void placePlain(const QString& text, bool upright) {
    TEqbody* e = place(TEplain);
    if (!e || !e->FInside) return;
    if (upright) e->FInside->SetAFontStyle(TFontStyles::Upright());
    e->FInside->SetAText(text);
  }

  // Reads a group into the first element of the row in `rowSlot`, one level deeper.
  void readInto(Range group, const PEqBody& rowSlot) const {
    if (m_depth >= kMaxNesting) {
      m_t.tooDeep = true;
      return;
    }
    if (PEqBody first = RowFirstSlot(rowSlot))
      Reader(m_t, m_depth + 1).read(group.begin, group.end, std::move(first));
  }

  QStringView text(Range r) const { return m_t.s.mid(r.begin, r.end - r.begin); }

  // Reads each row group of a command into the row of `e` it fills, in the order in which the
  // kind's written command names the rows.
  void readRows(const TEqbody& e, const KindCommand& written, const Range (&byPart)[kPartCount]) {
    for (Part part : written.groups) {
      const Range group = byPart[size_t(part)];
      switch (part) {
        case Part::Body:
          readInto(group, e.Body);
          break;
        case Part::IndH:
          readInto(group, e.IndH);
          break;
        case Part::IndL:
          readInto(group, e.IndL);
          break;
        case Part::None:
        case Part::LeftBracket:
        case Part::RightBracket:
        case Part::LimitWord:
        case Part::Text:
          break;  // no row
      }
    }
  }

  // A command of the kind table: its groups go where the command's row of the table says.
  void runKindCommand(const Command& cmd, const FoundCommand& found) {
    Range byPart[kPartCount] = {};
    const Range groups[3] = {cmd.g1, cmd.g2, cmd.g3};
    for (size_t i = 0; i < 3; ++i) byPart[size_t(found.command->groups[i])] = groups[i];
    const KindCommand& written = KindOf(found.kind).commands[0];

    switch (found.kind) {
      case TEplain:
        placeText(UnescapePlainText(text(byPart[size_t(Part::Text)])),
                  found.variant == 1);  // nplain
        return;
      case TEint:
      case TEsum:
      case TEmult:
      case TEfrac:
      case TEroot:
      case TEover:
      case TEtover:
      case TEindJ:
      case TEindH:
      case TEindL:
        if (TEqbody* e = place(found.kind)) readRows(*e, written, byPart);
        return;
      case TEbrack: {
        QString left = trimView(text(byPart[size_t(Part::LeftBracket)])).toString();
        QString right = trimView(text(byPart[size_t(Part::RightBracket)])).toString();
        // Normalizing turned both brace names into "\#"; the side tells which brace it was.
        if (left == u"\\left\\#") left = QStringLiteral("\\left\\{");
        if (right == u"\\right\\#") right = QStringLiteral("\\right\\}");
        TEqbody* e = place(TEbrack);
        if (!e) return;
        const char16_t l = BracketForName(left, u"\\left");
        const char16_t r = BracketForName(right, u"\\right");
        e->SetBrackets(l ? QString(QChar(l)) : QString(), r ? QString(QChar(r)) : QString());
        readRows(*e, written, byPart);
        return;
      }
      case TEchoose: {
        // The groups fill the rows of the two-row stack inside the parentheses.
        TEqbody* e = place(TEchoose);
        if (!e) return;
        if (TEqbody* stack = e->Body ? RowFirst(*e->Body) : nullptr)
          readRows(*stack, written, byPart);
        return;
      }
      case TEbigop: {
        // Its sign by the name after "\MFRMop".
        const QStringView sign = QStringView(cmd.name).mid(BigOperatorCommand().name.size());
        const symbol::NarySign* nary =
            symbol::FindNarySign(std::u16string_view(sign.utf16(), std::size_t(sign.size())));
        TEqbody* e = nary ? place(TEbigop) : nullptr;
        if (!e) return;
        e->SetOperatorSign(nary->c);
        readRows(*e, *found.command, byPart);
        return;
      }
      case TElim:
      case TEdecor:
      case TEdecorH:
      case TEdecorL:
      case TExarrow: {
        // A limit's word or a decoration's name, written as a command in the first group.
        TEqbody* e = place(found.kind);
        if (!e) return;
        const QString word =
            cp1250::encodablePart(text(byPart[size_t(Part::LimitWord)]).mid(1), m_t.leftOut);
        if (found.kind == TElim) {
          e->SetLimName(word);
        } else {
          e->SetDecoration(word);
        }
        readRows(*e, written, byPart);
        return;
      }
      case TENone:
      case TEmore:
      case TEgreek:
      case TEsymb:
      case TElist:
      case TEfunc:
      case TEhat:
      case TEstackrel:
        return;  // built by no command of the table
    }
  }

  void run(Command cmd) {
    const QString& name = cmd.name;

    if (const FoundCommand found = FindKindCommand(name); found.command) {
      runKindCommand(cmd, found);
    } else if (name.startsWith(u'\\') && IsFunctionName(QStringView(name).mid(1))) {
      if (TEqbody* e = place(TEfunc)) e->SetFuncName(name.mid(1));
    } else if (name == u"\\MFRMinfo") {
      // The trailer of a picture file.
    } else if (QString accent, font; AccentForCommand(name, &accent, &font)) {
      TEqbody* e = place(TEhat);
      if (!e) return;
      e->SetHat(accent, font);
      readInto(cmd.g1, e->Body);
    } else {
      const char16_t symbol = SymbolForName(name);
      const QString shown = symbol ? QString(QChar(symbol))
                                   : storableSymbolText(QStringView(name).mid(1), m_t.leftOut);
      // A name made only of characters that were left out shows nothing: no element.
      if (shown.isEmpty() && !cp1250::encodable(name)) return;
      placeSign(shown);
    }
  }

  const Text& m_t;
  const int m_depth;
  PEqBody m_insert;
  bool m_placed = false;  // a command of this read has placed an element
};

}  // namespace

void NormalizeMarkup(QString& s) {
  s.remove(QStringLiteral("\r\n"));
  s.replace(QStringLiteral("\\{"), QStringLiteral("\\#"));
  s.replace(QStringLiteral("\\}"), QStringLiteral("\\#"));
  qsizetype lead = 0;
  while (lead < s.size() && isBlank(s[lead])) ++lead;
  s.remove(0, lead);
}

SplitParts SplitCommand(QStringView command) {
  const Text t(command);
  const Command cmd = splitCommand(t, 0, command.size(), false);
  auto view = [&](Range r) { return command.mid(r.begin, r.end - r.begin); };
  return SplitParts{cmd.name, view(cmd.g1), view(cmd.g2), view(cmd.g3)};
}

ReadStatus LaTeXToEq(QStringView source, const PEqBody& NewEq, cp1250::LeftOut* leftOut) {
  if (!NewEq || !NewEq.element() || NewEq->FTemplate == TElist) return ReadStatus::Ok;
  QString s = source.toString();
  NormalizeMarkup(s);
  Text text(s);
  if (text.depth > kMaxNesting) {
    // Every row lies one group deeper than its parent, so only text with groups nested this deep
    // can hold rows nested too deep. Find out on a scratch formula: refused text changes nothing.
    Formula scratch(NewEq->panel()->measurer());
    Reader(text, 0).read(0, s.size(), scratch.firstSlot());
    if (text.tooDeep) return ReadStatus::TooDeep;
  }
  text.leftOut = leftOut;
  Reader(text, 0).read(0, s.size(), NewEq);
  return ReadStatus::Ok;
}

QString ShowablePart(QStringView text, cp1250::LeftOut* leftOut) {
  if (cp1250::encodable(text)) return text.toString();
  QString kept;
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype length = cp1250::characterLength(text, i);
    const QStringView c = text.mid(i, length);
    i += length;
    if (keptAs(c) != Kept::None)
      kept += c;
    else if (leftOut)
      leftOut->add(c);
  }
  return kept;
}

}  // namespace formulant::markup
