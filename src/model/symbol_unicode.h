#pragma once

namespace formulant::model::symbol {

/// The font that draws the signs a formula keeps as their own characters (see IsOwnSign).
inline constexpr char16_t kSignFont[] = u"DejaVu Sans";

/// True for a sign that the Symbol font has no glyph for and that a formula keeps as its own
/// Unicode character, drawn by the sign font: ℏ, ℓ, ‖, ∥, ∘, ∖, ∓, ⋆, ∄, ⊤, ∵, ↦, ≪, ≫, ≃, ⊙, △,
/// ⋮, ⋱, ⋃, ⋂. None of them is a Windows-1250 character, so none can be taken for a stored
/// Symbol-font character. Files of earlier versions hold none of them.
bool IsOwnSign(char32_t c);

/// The Unicode character that the Symbol-font character `stored` (kept, as every Symbol-font
/// character of a formula, as the Windows-1250 character of its byte) shows; 0 for a byte the
/// font leaves without a character of its own (the pieces of tall signs that Unicode has no
/// place for, and undefined bytes). A sign kept as its own character (see IsOwnSign) is itself.
char32_t ToUnicode(char16_t stored);

/// The stored Symbol-font character that shows `c`, or 0 when the font has none. Greek letters
/// and mathematical signs are found under the variants that other programs write for them too
/// (the micro sign for mu, the ohm sign for Omega, the single angle brackets).
char16_t FromUnicode(char32_t c);

}  // namespace formulant::model::symbol
