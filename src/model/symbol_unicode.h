#pragma once

namespace formulant::model::symbol {

/// The Unicode character that the Symbol-font character `stored` (kept, as every Symbol-font
/// character of a formula, as the Windows-1250 character of its byte) shows; 0 for a byte the
/// font leaves without a character of its own (the pieces of tall signs that Unicode has no
/// place for, and undefined bytes).
char32_t ToUnicode(char16_t stored);

/// The stored Symbol-font character that shows `c`, or 0 when the font has none. Greek letters
/// and mathematical signs are found under the variants that other programs write for them too
/// (the micro sign for mu, the ohm sign for Omega, the single angle brackets).
char16_t FromUnicode(char32_t c);

}  // namespace formulant::model::symbol
