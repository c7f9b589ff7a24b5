#pragma once

#include <span>
#include <string_view>

namespace formulant::model::symbol {

/// The fonts that draw the signs a formula keeps as their own characters (see OwnSign): the
/// sign font, and for the few it lacks the wide sign font.
inline constexpr char16_t kSignFont[] = u"DejaVu Sans";
inline constexpr char16_t kWideSignFont[] = u"STIXGeneral";

/// A sign that the Symbol font has no glyph for and that a formula keeps as its own Unicode
/// character: the relations, arrows, operators and letter-likes of the usual LaTeX symbol lists
/// (ℏ, ≪, ⩽, ↪, ⊞, ℶ, ...). None of them is a Windows-1250 character, so none can be taken for a
/// stored Symbol-font character; files of earlier versions hold only the first 21.
struct OwnSign {
  char16_t c;
  const char16_t* command;  ///< its name in the markup, LaTeX's, with the blank after it
  const char* spoken;       ///< its Polish name for a screen reader
  bool relation;            ///< a relation or an arrow: it ends the body of a sum
  const char16_t* font;     ///< the font that draws (and measures) it
};
std::span<const OwnSign> OwnSigns();
/// The own sign `c`, or null.
const OwnSign* FindOwnSign(char32_t c);
inline bool IsOwnSign(char32_t c) {
  return FindOwnSign(c) != nullptr;
}

/// A sign that a large operator takes (∮ ⋃ ⨁ ∐ ...): one of the own signs, drawn large with the
/// limits above and below, as a sum's are.
struct NarySign {
  char16_t c;
  const char16_t* name;  ///< its LaTeX name, without the backslash: u"bigcup"
  bool integral;         ///< an integral: it stands as the integral sign does
  const char* genitive;  ///< its spoken name in the genitive: "sumy zbiorów"
};
std::span<const NarySign> NarySigns();
/// The n-ary sign `c`, or that named `name`; null for any other.
const NarySign* FindNarySign(char32_t c);
const NarySign* FindNarySign(std::u16string_view name);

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
