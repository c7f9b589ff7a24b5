#pragma once

// What is data about each element kind, in one table: its name, the markup commands that build it
// and the order of their groups, whether it has a text field, its MathML tag, the heights and
// labels it is built with, its child rows, where the arrow keys lead from it and which row takes
// a selection. Algorithms over kinds (layout, painting, the writers, the evaluator) stay switches
// over the kind.

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <string_view>

#include "kinds.h"

namespace formulant::model {

/// What one group of a markup command holds.
enum class Part : std::uint8_t {
  None,          ///< no group
  Body,          ///< the row in `Body`
  IndH,          ///< the row in `IndH`
  IndL,          ///< the row in `IndL`
  LeftBracket,   ///< "\left" and the name of the left bracket
  RightBracket,  ///< "\right" and the name of the right bracket
  LimitWord,     ///< a backslash and the word of the label: the limit's ("\lim"), the decoration's
  Text,          ///< the text of a plain field
};
inline constexpr int kPartCount = 8;
static_assert(int(Part::Text) + 1 == kPartCount);

/// A markup command that builds a kind: its name and what its groups hold, in the order they
/// stand (`Part::None` past the last).
struct KindCommand {
  std::u16string_view name;  ///< with its backslash: u"\\MFRMint"; empty ends the list
  std::array<Part, 3> groups{};
};

/// Where the arrow keys lead from an element: into the first element of one of its rows
/// (`Part::None`: nothing moves).
struct KindKeys {
  Part up = Part::None;
  Part down = Part::None;
  Part ctrlDown = Part::None;
};

/// A height as a ratio of another: `MulRound(height, num, den)`. {0, 0}: nothing of that height.
struct HeightRatio {
  int num = 0;
  int den = 0;
};

enum class LabelFont : std::uint8_t { Symbol, Times };

/// A label that building gives the element.
struct KindLabel {
  const char16_t* text = nullptr;  ///< its text; null: no such label
  LabelFont font = LabelFont::Symbol;
  HeightRatio fontHeight{};  ///< of the element's own nominal height
  int narrowedTo = 0;        ///< a bracket or radical label's average character width
};

/// The row of one kind.
struct KindInfo {
  TTemplate kind;
  const char* name;  ///< as written in code and in the layout dump: "TEfrac"
  /// Plain, Greek, symbol and function elements show a text field; other kinds keep theirs hidden.
  bool textField = false;
  const char16_t* mathmlTag = nullptr;  ///< the MathML element it is written as; null: none
  /// The markup commands that build it. The first is the one written (for a plain field: the
  /// italic one; the second is the upright one).
  std::array<KindCommand, 3> commands{};
  /// Its child rows (`Body`, `IndH`, `IndL`) in the order a walk over the element visits them,
  /// `Part::None` past the last.
  std::array<Part, 3> rows{};
  /// A slot that building fills with an empty element that is no row and never takes part in
  /// editing: a limit's upper row, a fraction's body, a single index's other index.
  Part placeholder = Part::None;
  KindKeys keys{};
  /// The row that takes a selection: the numerator, the base, the body, the radicand.
  Part selectionRow = Part::None;

  // Building: the element's own nominal height from the height it is built at ({0, 0}: kept),
  // its child rows' heights and its labels' font heights from its own height.
  HeightRatio height{};
  HeightRatio indH{};
  HeightRatio indL{};
  HeightRatio body{};
  KindLabel sign{};   ///< `Char`: the operator sign, the limit word, the accent
  KindLabel left{};   ///< `CharL`: the left bracket, the radical
  KindLabel right{};  ///< `CharR`: the right bracket
};

/// The table: a row per kind, in the kinds' order.
extern const std::array<KindInfo, kTemplateCount> kKindTable;

/// The row of `kind`.
inline const KindInfo& KindOf(TTemplate kind) {
  return kKindTable[kind];
}
/// The kind's name, e.g. "TEfrac".
inline const char* KindName(TTemplate kind) {
  return KindOf(kind).name;
}
/// Whether the kind shows a text field (plain, Greek, symbol, function).
inline bool HasTextField(TTemplate kind) {
  return KindOf(kind).textField;
}

/// Whether `kind` has the child row `row`.
bool HasRow(TTemplate kind, Part row);

/// The name of the kind's command number `variant` as written: "\MFRMfrac" for (TEfrac, 0).
inline QStringView CommandName(TTemplate kind, int variant = 0) {
  return QStringView(KindOf(kind).commands[size_t(variant)].name);
}
/// The plain field's upright command is its second.
inline constexpr int kUprightPlain = 1;
/// The name of the kind's command whose groups are `groups` (`Part::None` past the last).
QStringView CommandName(TTemplate kind, std::array<Part, 3> groups);

/// A kind's command found by its name.
struct FoundCommand {
  TTemplate kind = TENone;
  const KindCommand* command = nullptr;  ///< null: no kind has a command of that name
  int variant = 0;                       ///< its place in the kind's list of commands
};
/// The kind's command named `name` ("\MFRMzint"), exactly; a large operator's is "\MFRMop" and
/// its sign's LaTeX name ("\MFRMopbigcup").
FoundCommand FindKindCommand(QStringView name);
/// The groups of a large operator's command: its lower and upper limits and its body.
const KindCommand& BigOperatorCommand();
/// The command of a large operator with the sign `c` ("\MFRMopbigcup"); empty for a sign no
/// large operator takes.
QString BigOperatorCommandName(char16_t c);

}  // namespace formulant::model
