#pragma once

// The MathML constructs that the export writes for the kinds without a plain MathML element
// (functions, accents, two-row stacks, binomials, limits, three-row stacks) and the import's
// pass that turns them, wherever they stand, into native markup before the table does the rest.

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace formulant::convert {

/// The character an accent command is written with in MathML ("\hat" -> "^"), or 0.
char16_t MathMLAccentCharacter(QStringView command);

/// The accent command of a character that MathML writes over a base as an accent, or empty.
/// Besides the characters the export writes, the spacing and combining forms that other programs
/// use are known.
QStringView AccentCommandOfCharacter(char32_t c);

/// The character MathML writes for the bracket that a formula stores as the Symbol-font
/// character `stored` (the angle brackets, ceiling and floor), or 0 for a bracket written as it
/// is stored (parentheses, square brackets, braces, bars).
char32_t MathMLBracketCharacter(char16_t stored);

/// The stored bracket character of the MathML bracket character `c`, or 0.
char16_t BracketOfMathMLCharacter(char32_t c);

/// Appends the character reference of `c` ("&#x3B1;").
void AppendCharacterReference(QString& out, char32_t c);

/// Whether the MathML `linethickness` value `value` draws no line ("0", "0px", "0.0em", ...).
bool IsZeroThickness(QStringView value);

/// The import's first pass over MathML text. Each of these, however its tags and attributes are
/// written, becomes native markup wrapped in a group of its own, with its rows left as MathML:
/// - an identifier holding a function name followed by the function application operator (the
///   operator alone goes: it shows nothing);
/// - an "mover" whose second child is an operator holding an accent character;
/// - an "mfrac" whose line has no thickness (a two-row stack), and, standing between the
///   operators "(" and ")" as the only children of a row, a binomial;
/// - an "munder" or "munderover" whose first child holds a limit word, and a script or under-
///   and overscript element on an n-ary sign (∫ ∑ ∏ ∮ ⋃ ...; the integral, sum and product signs
///   also alone): a limit or a large operator whose body is what follows it in its row, up to a
///   relation, a plus or minus sign or the row's end (a row right after it, as the export writes
///   the operand, alone);
/// - an "mtable" of several rows: columns of stacks, as the LaTeX import builds a matrix;
/// - an opening and a closing fence operator of a row (fence or stretchy, the classes MathJax
///   writes also on a row around the operator, a parenthesis, bracket or brace that does not say
///   it is none) and what stands between them: a bracket, without its closing one at the row's
///   end; a closing fence that says so with none open (KaTeX's rcases): a bracket from the row's
///   start; any other parenthesis, bracket or brace: a sign;
/// - any other "mover", "munder" or "munderover": a stack (a word with a row under it: the word
///   with a subscript), as the LaTeX import reads \overset, \underset and \operatorname*;
/// - a superscript of nothing but primes, which follow their base as f' does, and a ring as a
///   superscript: the degree sign;
/// - a colon and an equals sign alone in a row: the sign they make (≔, ≕);
/// - a root of nothing but room: the radical sign;
/// - an operator "+", "-", "=" or invisible times with mathvariant='normal' (an upright field).
/// Token texts and the bracket attributes are decoded (character references, the predefined
/// entities) and made safe for the table: a single Greek letter or sign that the tables know
/// becomes that element, braces and backslashes are written as the markup escapes them, the
/// characters of kSetAsideCharacters are set aside, and separators keep the table's words from
/// being found in a text. Styled letters (mathematical alphanumerics, mathvariant) are upright
/// plain letters. Native markup that files of earlier versions wrote between the tags is
/// put in a group of its own, so that it does not take the group after it. A token holding
/// elements is a row of them. The XML declaration, the document type, comments, phantoms and
/// the empty elements that only make room (mspace) go.
std::u16string RewriteConstructs(std::u16string_view mathml);

/// Turns back the characters that `RewriteConstructs` set aside and takes out its separators.
void RestoreSetAside(std::u16string& text);

/// The noncharacters that stand for "<", ">", "&", '"', "'" and ";" of a text while the table
/// works. No text exchanged between programs holds them.
inline constexpr char16_t kSetAsideFirst = u'\uFDD0';
inline constexpr char16_t kSetAsideCharacters[] = u"<>&\"';";
/// What stands between the characters of a text while the table works, so that no word of the
/// table is found in it; `RestoreSetAside` takes it out.
inline constexpr char16_t kSetAsideSeparator = u'\uFDDF';

}  // namespace formulant::convert
