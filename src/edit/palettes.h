#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string_view>

#include "model/kinds.h"

namespace formulant::edit {

/// The four floating palettes.
enum class PaletteId { Templates, Greek, Symbols, Accents };
inline constexpr int kPaletteCount = 4;

/// What a button of the templates palette inserts, in the order Insert examines them.
enum class TemplateChoice {
  Root,
  Int,
  Sum,
  Mult,
  Frac,
  Brackets,
  Choose,
  IndJ,
  IndH,
  IndL,
  Func,
  Lim,
  Over,
  TOver,
  Matrix3,
  Matrix4,
  ContourIntegral,
  BigUnion,
  BigIntersection,
  Underline,
  OverBrace,
  UnderBrace,
  OverArrow,
  OverBothArrow,
  Boxed,
  Cancel,
  LabelledArrow,
  LabelledDoubleArrow,
};

/// An entry of the Insert menu's template submenu, in the menu's order.
enum class InsertEntry {
  Fraction,
  Root,
  Integral,
  IndexHigh,
  IndexLow,
  IndexBoth,
  SquareBrackets,
  RoundBrackets,
  CurlyBrackets
};

/// What a templates-palette button or an Insert entry makes: an element of `kind` with what that
/// kind takes besides (a bracket pair, a function name, a limit word), or a matrix read from
/// markup.
struct TemplateRow {
  model::TTemplate kind = model::TENone;
  /// A bracket pair's brackets as the Insert entry gives them; empty: chosen on the palette.
  std::u16string_view left{};
  std::u16string_view right{};
  int matrix = 0;  ///< 3 or 4: a matrix of that many columns instead of one element
  std::u16string_view decoration{};  ///< a decoration's name (see model::Decorations())
  char16_t sign = 0;                 ///< a large operator's sign

  /// Whether the row needs a choice made on the palette first (the brackets in its chooser, a
  /// function name or a limit word in its lists).
  constexpr bool takesChoice() const {
    return (kind == model::TEbrack && left.empty()) || kind == model::TEfunc ||
           kind == model::TElim;
  }
};

/// The row of a templates-palette button and of an Insert entry.
const TemplateRow& TemplateRowOf(TemplateChoice choice);
const TemplateRow& TemplateRowOf(InsertEntry entry);

/// A button of the Greek, symbols or accents palette: the stored characters it inserts and the
/// name of the font they are drawn in.
struct SignChoice {
  QString text;
  QString fontName;
};

/// What Insert applies: the button down on each palette, with the templates palette's two lists
/// and the brackets chosen in its bracket chooser.
struct PaletteChoice {
  std::optional<TemplateChoice> templ;
  QString leftBracket = QStringLiteral("(");
  QString rightBracket = QStringLiteral(")");
  QString funcName;
  QString limName;
  std::optional<SignChoice> greek;
  std::optional<SignChoice> symbol;
  std::optional<SignChoice> accent;
};

/// The palettes' insertion buttons as toggles. On each palette at most one button is down, the
/// pending choice; pressing it again releases it. Activating a palette releases the buttons of
/// the other three, so only one palette holds a choice, and decides from the automatic insertion
/// option whether its buttons insert as soon as they are pressed: the option reaches a palette
/// when the palette is next activated.
class PaletteStates {
 public:
  /// Palette `p` became the active window.
  void activate(PaletteId p, bool autoInsert);
  /// A press on button `index` of palette `p`. True when the press is to insert at once: the
  /// palette was activated with automatic insertion on and the button inserts on a click (the
  /// buttons that need a choice in a list first never do).
  bool press(PaletteId p, int index, bool insertsOnClick);
  /// Button `index` of `p` held down, whether it was before or not.
  void choose(PaletteId p, int index) { m_down[size_t(p)] = index; }
  /// The index of the button down on `p`, or -1.
  int down(PaletteId p) const { return m_down[size_t(p)]; }

 private:
  std::array<int, kPaletteCount> m_down{-1, -1, -1, -1};
  std::array<bool, kPaletteCount> m_insertOnClick{};
};

}  // namespace formulant::edit
