#include "kind_table.h"

#include "symbol_codes.h"
#include "symbol_unicode.h"

namespace formulant::model {
namespace {

using enum Part;
constexpr LabelFont kSymbol = LabelFont::Symbol;
constexpr LabelFont kTimes = LabelFont::Times;

constexpr char16_t kIntegralSign[] = {symbol::kIntegral, 0};
constexpr char16_t kSummationSign[] = {symbol::kSummation, 0};
constexpr char16_t kProductSign[] = {symbol::kProduct, 0};
constexpr char16_t kRadicalSign[] = {symbol::kRadical, 0};

// The big operators: the sign in a column with the limits above and below, the body to its right.
constexpr HeightRatio kOperatorHeight{10, 6};
constexpr HeightRatio kLimitRow{1, 2};
constexpr HeightRatio kOperandRow{6, 10};
constexpr HeightRatio kOperatorSign{104, 100};
// Fractions and two-row stacks.
constexpr HeightRatio kStackHeight{22, 10};
constexpr HeightRatio kStackRow{45, 100};
// Indices: the element is built this high for its indices, then takes its body's height.
constexpr HeightRatio kIndicesHeight{22, 12};
constexpr HeightRatio kIndexRow{45, 100};
constexpr HeightRatio kIndexBody{12, 22};
constexpr HeightRatio kSameHeight{1, 1};

// The arrow keys: Up into the upper row, Down into the lower one, Ctrl+Down into the body.
constexpr KindKeys kAllKeys{.up = IndH, .down = IndL, .ctrlDown = Body};
constexpr KindKeys kBodyKey{.ctrlDown = Body};

// A large operator: the sign in a column with the limits above and below, the body to its right.
constexpr KindInfo largeOperator(TTemplate kind, const char* name,
                                 std::array<KindCommand, 3> commands, const char16_t* sign) {
  return {.kind = kind,
          .name = name,
          .mathmlTag = u"munderover",
          .commands = commands,
          .rows = {Body, IndH, IndL},
          .keys = kAllKeys,
          .selectionRow = Body,
          .height = kOperatorHeight,
          .indH = kLimitRow,
          .indL = kLimitRow,
          .body = kOperandRow,
          .sign = {sign, kSymbol, kOperatorSign}};
}

// A brace over or under its body with a label beyond it (`label` is IndH above, IndL below),
// sized as a large operator's body and limits.
constexpr KindInfo labelledDecoration(TTemplate kind, const char* name, const char16_t* command,
                                      Part label, const char16_t* first) {
  const bool above = label == IndH;
  return {.kind = kind,
          .name = name,
          .commands = {{{command, {LimitWord, Body, label}}}},
          .rows = {Body, label},
          .placeholder = above ? IndL : IndH,
          .keys = {.up = above ? IndH : None, .down = above ? None : IndL, .ctrlDown = Body},
          .selectionRow = Body,
          .height = kOperatorHeight,
          .indH = above ? kLimitRow : HeightRatio{},
          .indL = above ? HeightRatio{} : kLimitRow,
          .body = kOperandRow,
          .sign = {first, kTimes, kOperandRow}};
}

}  // namespace

constexpr std::array<KindInfo, kTemplateCount> kKindTable = {{
    {.kind = TENone, .name = "TENone"},
    {.kind = TEplain,
     .name = "TEplain",
     .textField = true,
     .commands = {{{u"\\MFRMplain", {Text}}, {u"\\MFRMnplain", {Text}}}}},
    largeOperator(TEint, "TEint",
                  {{{u"\\MFRMint", {IndL, IndH, Body}}, {u"\\MFRMzint", {IndH, IndL, Body}}}},
                  kIntegralSign),
    largeOperator(TEsum, "TEsum", {{{u"\\MFRMsum", {IndL, IndH, Body}}}}, kSummationSign),
    largeOperator(TEmult, "TEmult", {{{u"\\MFRMprod", {IndL, IndH, Body}}}}, kProductSign),
    {.kind = TEfrac,
     .name = "TEfrac",
     .mathmlTag = u"mfrac",
     .commands = {{{u"\\MFRMfrac", {IndH, IndL}}, {u"\\frac", {IndH, IndL}}}},
     .rows = {IndH, IndL},
     .placeholder = Body,
     .keys = {.up = IndH, .down = IndL},
     .selectionRow = IndH,
     .height = kStackHeight,
     .indH = kStackRow,
     .indL = kStackRow},
    {.kind = TEroot,
     .name = "TEroot",
     .mathmlTag = u"mroot",
     .commands = {{{u"\\MFRMroot", {IndH, Body}}, {u"\\MFRMrroot", {Body, IndH}}}},
     .rows = {Body, IndH},
     .keys = {.up = IndH, .ctrlDown = Body},
     .selectionRow = Body,
     .height = {3, 2},
     .indH = {55, 100},
     .body = {2, 3},
     .left = {kRadicalSign, kSymbol, {3, 10}, 15}},
    {.kind = TEmore, .name = "TEmore"},
    {.kind = TEbrack,
     .name = "TEbrack",
     .mathmlTag = u"mfenced",
     .commands = {{{u"\\MFRMbrackets", {LeftBracket, Body, RightBracket}},
                   {u"\\MFRMrbrackets", {LeftBracket, RightBracket, Body}}}},
     .rows = {Body},
     .keys = kBodyKey,
     .selectionRow = Body,
     .body = kSameHeight,
     .left = {u"(", kSymbol, {17, 10}, 10},
     .right = {u")", kSymbol, {17, 10}, 10}},
    {.kind = TEover,
     .name = "TEover",
     .mathmlTag = u"mfrac",
     .commands = {{{u"\\MFRMover", {IndH, IndL}}}},
     .rows = {IndH, IndL},
     .placeholder = Body,
     .keys = {.up = IndH, .down = IndL},
     .selectionRow = IndH,
     .height = kStackHeight,
     .indH = kStackRow,
     .indL = kStackRow},
    {.kind = TEtover,
     .name = "TEtover",
     .mathmlTag = u"mtable",
     .commands = {{{u"\\MFRMtover", {IndH, IndL, Body}}}},
     .rows = {IndH, IndL, Body},
     .keys = kAllKeys,
     .selectionRow = IndH,
     .height = {32, 10},
     .indH = {32, 100},
     .indL = {32, 100},
     .body = {32, 100}},
    // A binomial is built as brackets around a two-row stack; its groups fill the stack's rows.
    {.kind = TEchoose,
     .name = "TEchoose",
     .commands = {{{u"\\MFRMchoose", {IndH, IndL}}}},
     .rows = {Body},
     .keys = kBodyKey,
     .selectionRow = Body},
    {.kind = TEindJ,
     .name = "TEindJ",
     .mathmlTag = u"msubsup",
     .commands = {{{u"\\MFRMboth", {IndL, IndH, Body}},
                   {u"\\MFRMuboth", {Body, IndL, IndH}},
                   {u"\\MFRMxboth", {Body, IndH, IndL}}}},
     .rows = {IndH, IndL, Body},
     .keys = kAllKeys,
     .selectionRow = Body,
     .height = kIndicesHeight,
     .indH = kIndexRow,
     .indL = kIndexRow,
     .body = kIndexBody},
    // A single index builds the other one too, as an empty, invisible element.
    {.kind = TEindH,
     .name = "TEindH",
     .mathmlTag = u"msup",
     .commands = {{{u"\\MFRMhi", {IndH, Body}}, {u"\\MFRMrhi", {Body, IndH}}}},
     .rows = {IndH, Body},
     .placeholder = IndL,
     .keys = {.up = IndH, .ctrlDown = Body},
     .selectionRow = Body,
     .height = kIndicesHeight,
     .indH = kIndexRow,
     .indL = kIndexRow,
     .body = kIndexBody},
    {.kind = TEindL,
     .name = "TEindL",
     .mathmlTag = u"msub",
     .commands = {{{u"\\MFRMlo", {IndL, Body}}, {u"\\MFRMtlo", {Body, IndL}}}},
     .rows = {IndL, Body},
     .placeholder = IndH,
     .keys = {.down = IndL, .ctrlDown = Body},
     .selectionRow = Body,
     .height = kIndicesHeight,
     .indH = kIndexRow,
     .indL = kIndexRow,
     .body = kIndexBody},
    // Greek letters and symbols are read from any command that nothing else claims.
    {.kind = TEgreek, .name = "TEgreek", .textField = true},
    {.kind = TEsymb, .name = "TEsymb", .textField = true},
    {.kind = TElist, .name = "TElist", .mathmlTag = u"mrow"},
    // Functions are read from their names (FunctionNames()).
    {.kind = TEfunc, .name = "TEfunc", .textField = true},
    {.kind = TElim,
     .name = "TElim",
     .mathmlTag = u"munder",
     .commands = {{{u"\\MFRMlim", {LimitWord, IndL, Body}}}},
     .rows = {Body, IndL},
     .placeholder = IndH,
     .keys = {.down = IndL, .ctrlDown = Body},
     .selectionRow = Body,
     .height = kOperatorHeight,
     .indL = kLimitRow,
     .body = kOperandRow,
     .sign = {u"lim", kTimes, {6, 10}}},
    // Accents are read from their own commands (the accent table of the markup).
    {.kind = TEhat,
     .name = "TEhat",
     .mathmlTag = u"mover",
     .rows = {Body},
     .keys = kBodyKey,
     .selectionRow = Body,
     .body = kSameHeight,
     .sign = {u"", kSymbol, {1, 2}}},
    {.kind = TEstackrel, .name = "TEstackrel"},
    // Written as "\MFRMop" and its sign's LaTeX name (see BigOperatorCommand); its sign is set
    // when it is read or made.
    largeOperator(TEbigop, "TEbigop", {}, u""),
    // A decoration's label holds its name (see Decorations()), written as the first group; it is
    // built with the kind's first decoration.
    {.kind = TEdecor,
     .name = "TEdecor",
     .commands = {{{u"\\MFRMdecor", {LimitWord, Body}}}},
     .rows = {Body},
     .keys = kBodyKey,
     .selectionRow = Body,
     .body = kSameHeight,
     .sign = {u"underline", kTimes, {1, 1}}},
    labelledDecoration(TEdecorH, "TEdecorH", u"\\MFRMdecorH", IndH, u"overbrace"),
    labelledDecoration(TEdecorL, "TEdecorL", u"\\MFRMdecorL", IndL, u"underbrace"),
    {.kind = TExarrow,
     .name = "TExarrow",
     .commands = {{{u"\\MFRMxarrow", {LimitWord, IndH, IndL}}}},
     .rows = {IndH, IndL},
     .placeholder = Body,
     .keys = {.up = IndH, .down = IndL},
     .selectionRow = IndH,
     .height = kOperatorHeight,
     .indH = kLimitRow,
     .indL = kLimitRow,
     .sign = {u"xrightarrow", kTimes, kOperandRow}},
}};

namespace {

constexpr bool inOrder() {
  for (int i = 0; i < kTemplateCount; ++i)
    if (kKindTable[size_t(i)].kind != TTemplate(i)) return false;
  return true;
}
static_assert(inOrder(), "the kind table has one row per kind, in the kinds' order");

constexpr bool isSlot(Part p) {
  return p == Body || p == IndH || p == IndL;
}
constexpr bool hasRow(const KindInfo& k, Part p) {
  for (Part row : k.rows)
    if (row == p) return isSlot(p);
  return false;
}

constexpr bool rowsAreSlots() {
  for (const KindInfo& k : kKindTable) {
    bool ended = false;
    for (size_t i = 0; i < k.rows.size(); ++i) {
      if (k.rows[i] == None) {
        ended = true;
        continue;
      }
      if (ended || !isSlot(k.rows[i])) return false;
      for (size_t j = 0; j < i; ++j)
        if (k.rows[j] == k.rows[i]) return false;
    }
    if (k.placeholder != None && (!isSlot(k.placeholder) || hasRow(k, k.placeholder))) return false;
  }
  return true;
}
static_assert(rowsAreSlots(), "a kind's rows are distinct slots, its placeholder none of them");

constexpr bool keysLeadIntoRows() {
  for (const KindInfo& k : kKindTable)
    for (Part p : {k.keys.up, k.keys.down, k.keys.ctrlDown, k.selectionRow})
      if (p != None && !hasRow(k, p)) return false;
  return true;
}
static_assert(keysLeadIntoRows(), "the arrow keys and a selection lead only into the kind's rows");

// A command's groups fill exactly the kind's rows; a binomial's groups fill the rows of the
// stack in its body.
constexpr bool commandsFillTheRows() {
  for (const KindInfo& k : kKindTable) {
    if (k.kind == TEchoose) continue;
    for (const KindCommand& c : k.commands) {
      if (c.name.empty()) break;
      int groupRows = 0;
      for (Part g : c.groups)
        if (isSlot(g)) {
          if (!hasRow(k, g)) return false;
          ++groupRows;
        }
      int rows = 0;
      for (Part row : k.rows) rows += row != None;
      if (groupRows != rows) return false;
    }
  }
  return true;
}
static_assert(commandsFillTheRows(), "a kind's markup command has a group for each of its rows");

}  // namespace

bool HasRow(TTemplate kind, Part row) {
  return hasRow(KindOf(kind), row);
}

QStringView CommandName(TTemplate kind, std::array<Part, 3> groups) {
  for (const KindCommand& c : KindOf(kind).commands)
    if (c.groups == groups) return QStringView(c.name);
  return {};
}

const KindCommand& BigOperatorCommand() {
  static constexpr KindCommand kCommand{u"\\MFRMop", {Part::IndL, Part::IndH, Part::Body}};
  return kCommand;
}

QString BigOperatorCommandName(char16_t c) {
  const symbol::NarySign* sign = symbol::FindNarySign(c);
  return sign ? QString::fromUtf16(BigOperatorCommand().name.data(),
                                   qsizetype(BigOperatorCommand().name.size())) +
                    QString::fromUtf16(sign->name)
              : QString();
}

FoundCommand FindKindCommand(QStringView name) {
  // "\MFRMop" and a large operator's sign by its LaTeX name: "\MFRMopbigcup".
  constexpr QStringView kOperator = u"\\MFRMop";
  if (name.startsWith(kOperator)) {
    const QStringView sign = name.mid(kOperator.size());
    if (symbol::FindNarySign(std::u16string_view(sign.utf16(), std::size_t(sign.size()))))
      return {TEbigop, &BigOperatorCommand(), 0};
  }
  for (const KindInfo& row : kKindTable)
    for (int i = 0; i < int(row.commands.size()) && !row.commands[size_t(i)].name.empty(); ++i)
      if (name == QStringView(row.commands[size_t(i)].name))
        return {row.kind, &row.commands[size_t(i)], i};
  return {};
}

}  // namespace formulant::model
