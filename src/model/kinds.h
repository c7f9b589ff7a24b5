#pragma once

#include <cstdint>

namespace formulant::model {

/// Element kinds, in their stored order (ordinals 0 to 26).
enum TTemplate : std::uint8_t {
  TENone,      ///< empty placeholder; draws nothing
  TEplain,     ///< plain text field
  TEint,       ///< integral with limits
  TEsum,       ///< sum with limits
  TEmult,      ///< product with limits
  TEfrac,      ///< fraction
  TEroot,      ///< root with a degree
  TEmore,      ///< a value that nothing builds
  TEbrack,     ///< pair of brackets
  TEover,      ///< two rows stacked, no bar
  TEtover,     ///< three rows stacked
  TEchoose,    ///< binomial coefficient
  TEindJ,      ///< both indices
  TEindH,      ///< upper index
  TEindL,      ///< lower index
  TEgreek,     ///< Greek letter
  TEsymb,      ///< symbol: operator, arrow, relation
  TElist,      ///< row
  TEfunc,      ///< function name such as "sin"
  TElim,       ///< limit
  TEhat,       ///< accent over a row
  TEstackrel,  ///< a value that nothing builds
  TEbigop,   ///< a large operator with any n-ary sign (∮ ⋃ ⨁ ...) and limits above and below
  TEdecor,   ///< a mark over, under, round or through a row (underline, arrow, box, ...)
  TEdecorH,  ///< a mark over a row with a label above it (an overbrace and its text)
  TEdecorL,  ///< a mark under a row with a label below it (an underbrace and its text)
  TExarrow,  ///< an arrow as long as the texts above and below it
};

inline constexpr int kTemplateCount = 27;

/// Notifications an element or its text field sends to its handler.
enum TInfo : std::uint8_t {
  infoRepaint,
  infoLeftTEClick,
  infoRightTEClick,
  infoRightINClick,
  infoLeftINClick,
  infoActivated,
  infoDeActivated,
  infoEditFinished,
  infoSBitAct,
  infoSBitDeAct,
};

/// State of a text field: shown by its label, or being edited in place.
enum TState : std::uint8_t { EShide, ESshow };

/// Font style of a text: italic and bold flags (only italic or upright is ever chosen).
struct TFontStyles {
  bool italic = false;
  bool bold = false;

  static constexpr TFontStyles Italic() { return {true, false}; }
  static constexpr TFontStyles Upright() { return {false, false}; }
  /// True for exactly the set {italic}.
  constexpr bool isItalicOnly() const { return italic && !bold; }
  friend constexpr bool operator==(TFontStyles, TFontStyles) = default;
};

/// A colour: 0x00RRGGBB, or a reference to a system colour when the top byte is 0xFF.
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clSystemFlag = 0xFF000000;
inline constexpr TColor clHighlight = clSystemFlag | 13;
inline constexpr TColor clWindow = clSystemFlag | 5;

/// The font names of the stored formula; drawing maps them onto the substitute fonts.
inline constexpr char16_t kTimesFont[] = u"Times New Roman";
inline constexpr char16_t kSymbolFont[] = u"Symbol";

}  // namespace formulant::model
