#include "kind_table.h"

#include "symbol_codes.h"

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

}  // namespace

constexpr std::array<KindInfo, kTemplateCount> kKindTable = {{
    {.kind = TENone, .name = "TENone"},
    {.kind = TEplain,
     .name = "TEplain",
     .textField = true,
     .commands = {{{u"\\MFRMplain", {Text}}, {u"\\MFRMnplain", {Text}}}}},
    {.kind = TEint,
     .name = "TEint",
     .mathmlTag = u"munderover",
     .commands = {{{u"\\MFRMint", {IndL, IndH, Body}}, {u"\\MFRMzint", {IndH, IndL, Body}}}},
     .height = kOperatorHeight,
     .indH = kLimitRow,
     .indL = kLimitRow,
     .body = kOperandRow,
     .sign = {kIntegralSign, kSymbol, kOperatorSign}},
    {.kind = TEsum,
     .name = "TEsum",
     .mathmlTag = u"munderover",
     .commands = {{{u"\\MFRMsum", {IndL, IndH, Body}}}},
     .height = kOperatorHeight,
     .indH = kLimitRow,
     .indL = kLimitRow,
     .body = kOperandRow,
     .sign = {kSummationSign, kSymbol, kOperatorSign}},
    {.kind = TEmult,
     .name = "TEmult",
     .mathmlTag = u"munderover",
     .commands = {{{u"\\MFRMprod", {IndL, IndH, Body}}}},
     .height = kOperatorHeight,
     .indH = kLimitRow,
     .indL = kLimitRow,
     .body = kOperandRow,
     .sign = {kProductSign, kSymbol, kOperatorSign}},
    {.kind = TEfrac,
     .name = "TEfrac",
     .mathmlTag = u"mfrac",
     .commands = {{{u"\\MFRMfrac", {IndH, IndL}}, {u"\\frac", {IndH, IndL}}}},
     .height = kStackHeight,
     .indH = kStackRow,
     .indL = kStackRow},
    {.kind = TEroot,
     .name = "TEroot",
     .mathmlTag = u"mroot",
     .commands = {{{u"\\MFRMroot", {IndH, Body}}, {u"\\MFRMrroot", {Body, IndH}}}},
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
     .body = kSameHeight,
     .left = {u"(", kSymbol, {17, 10}, 10},
     .right = {u")", kSymbol, {17, 10}, 10}},
    {.kind = TEover,
     .name = "TEover",
     .mathmlTag = u"mfrac",
     .commands = {{{u"\\MFRMover", {IndH, IndL}}}},
     .height = kStackHeight,
     .indH = kStackRow,
     .indL = kStackRow},
    {.kind = TEtover,
     .name = "TEtover",
     .mathmlTag = u"mtable",
     .commands = {{{u"\\MFRMtover", {IndH, IndL, Body}}}},
     .height = {32, 10},
     .indH = {32, 100},
     .indL = {32, 100},
     .body = {32, 100}},
    // A binomial is built as brackets around a two-row stack; its groups fill the stack's rows.
    {.kind = TEchoose, .name = "TEchoose", .commands = {{{u"\\MFRMchoose", {IndH, IndL}}}}},
    {.kind = TEindJ,
     .name = "TEindJ",
     .mathmlTag = u"msubsup",
     .commands = {{{u"\\MFRMboth", {IndL, IndH, Body}},
                   {u"\\MFRMuboth", {Body, IndL, IndH}},
                   {u"\\MFRMxboth", {Body, IndH, IndL}}}},
     .height = kIndicesHeight,
     .indH = kIndexRow,
     .indL = kIndexRow,
     .body = kIndexBody},
    // A single index builds the other one too, as an empty, invisible element.
    {.kind = TEindH,
     .name = "TEindH",
     .mathmlTag = u"msup",
     .commands = {{{u"\\MFRMhi", {IndH, Body}}, {u"\\MFRMrhi", {Body, IndH}}}},
     .height = kIndicesHeight,
     .indH = kIndexRow,
     .indL = kIndexRow,
     .body = kIndexBody},
    {.kind = TEindL,
     .name = "TEindL",
     .mathmlTag = u"msub",
     .commands = {{{u"\\MFRMlo", {IndL, Body}}, {u"\\MFRMtlo", {Body, IndL}}}},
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
     .height = kOperatorHeight,
     .indL = kLimitRow,
     .body = kOperandRow,
     .sign = {u"lim", kTimes, {6, 10}}},
    // Accents are read from their own commands (the accent table of the markup).
    {.kind = TEhat,
     .name = "TEhat",
     .mathmlTag = u"mover",
     .body = kSameHeight,
     .sign = {u"", kSymbol, {1, 2}}},
    {.kind = TEstackrel, .name = "TEstackrel"},
}};

namespace {

constexpr bool inOrder() {
  for (int i = 0; i < kTemplateCount; ++i)
    if (kKindTable[size_t(i)].kind != TTemplate(i)) return false;
  return true;
}
static_assert(inOrder(), "the kind table has one row per kind, in the kinds' order");

}  // namespace

FoundCommand FindKindCommand(QStringView name) {
  for (const KindInfo& row : kKindTable)
    for (int i = 0; i < int(row.commands.size()) && !row.commands[size_t(i)].name.empty(); ++i)
      if (name == QStringView(row.commands[size_t(i)].name))
        return {row.kind, &row.commands[size_t(i)], i};
  return {};
}

}  // namespace formulant::model
