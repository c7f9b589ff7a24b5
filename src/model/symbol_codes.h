#pragma once

// The Symbol-font characters that building, layout, painting, the palettes and the writers use by
// name. A formula stores a Symbol-font character as the Windows-1250 character of its byte; each
// constant is that stored character, with the byte in its comment.

namespace formulant::model::symbol {

// The big operators and the radical.
inline constexpr char16_t kIntegral = u'\u0148';   // 0xF2
inline constexpr char16_t kSummation = u'\u013A';  // 0xE5
inline constexpr char16_t kProduct = u'\u0150';    // 0xD5
inline constexpr char16_t kRadical = u'\u00D6';    // 0xD6

// The multiplication signs.
inline constexpr char16_t kDotOperator = u'\u00D7';  // 0xD7
inline constexpr char16_t kTimesSign = u'\u00B4';    // 0xB4

// Brackets beyond ASCII: the angle brackets and the corner pieces that stand for the ceiling and
// floor brackets.
inline constexpr char16_t kLeftAngle = u'\u00E1';     // 0xE1
inline constexpr char16_t kRightAngle = u'\u0144';    // 0xF1
inline constexpr char16_t kLeftCeiling = u'\u00E9';   // 0xE9, top piece of the left bracket
inline constexpr char16_t kLeftFloor = u'\u00EB';     // 0xEB, bottom piece of the left bracket
inline constexpr char16_t kRightCeiling = u'\u016F';  // 0xF9, top piece of the right bracket
inline constexpr char16_t kRightFloor = u'\u0171';    // 0xFB, bottom piece of the right bracket
/// The double bar of a norm: a bracket kept as its own character, not the Symbol font's.
inline constexpr char16_t kDoubleBar = u'\u2016';
/// The empty-set sign, which the bracket chooser offers for "no bracket".
inline constexpr char16_t kEmptySet = u'\u0106';  // 0xC6

// The pieces a tall parenthesis is drawn from. The left one is extended with the bracket's
// extension piece.
inline constexpr char16_t kParenLeftTop = u'\u0107';          // 0xE6
inline constexpr char16_t kBracketLeftExtension = u'\u0119';  // 0xEA
inline constexpr char16_t kParenLeftBottom = u'\u010D';       // 0xE8
inline constexpr char16_t kParenRightTop = u'\u00F6';         // 0xF6
inline constexpr char16_t kParenRightExtension = u'\u00F7';   // 0xF7
inline constexpr char16_t kParenRightBottom = u'\u0159';      // 0xF8

}  // namespace formulant::model::symbol

namespace formulant::model {

/// How a field holding "-" gives its text (the en dash), and what a minus sign is written from.
inline constexpr char16_t kFieldDash = u'\u2013';

}  // namespace formulant::model
