#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <span>

namespace formulant::markup {

/// One named Symbol-font character: the stored character and the command written for it
/// (with its terminating blank).
struct SymbolName {
  char16_t character;
  const char16_t* command;
};

/// The 90 named Symbol-font characters, in the order the reader searches them.
std::span<const SymbolName> SymbolNames();
/// The signs a formula keeps as their own characters (model::symbol::IsOwnSign), named by their
/// LaTeX names: "\hbar ", "\Vert ", "\leqslant ", ... Files of earlier versions hold only the
/// first 21 of these names.
std::span<const SymbolName> MoreSignNames();

/// The command of the Symbol-font character or sign `s` begins with ("\alpha " for "a", "\hbar "
/// for ℏ), or empty.
QString SymbolCommand(QStringView s);
/// The character whose command, without its blank, is `name` ("\alpha", "\hbar"); among the
/// 90, the last match of the table wins. 0 when no character has that name.
char16_t SymbolForName(QStringView name);

/// The Symbol-font character, as the formula stores it, that shows the Unicode character `c`
/// and that the tables know: a named one or a Greek capital of the palette, with their variants
/// (≤, U+2264, and ⩽ give the stored character of \leq; the summation sign gives Sigma), or a
/// sign kept as its own character (ℏ gives ℏ). 0 when the tables have no such character.
char16_t SymbolForUnicode(char32_t c);

/// The bracket name of the bracket character `s` begins with: "." for no character, "(" for
/// "(", "\{" for "{", "\langle" for the angle bracket, ...; empty for a character without name.
QString BracketCommand(QStringView s);
/// The bracket character whose name, after `prefix` ("\left" or "\right"), is `name`; 0 when
/// none of the named brackets matches (so no bracket).
char16_t BracketForName(QStringView name, QStringView prefix);

/// The accent command for the accent label text `s` ("\vec" for "®"), or empty.
QString AccentCommand(QStringView s);
/// The Polish name of the accent whose label text is `s` ("daszek"); "akcent" for any other.
QString AccentSpokenName(QStringView s);
/// Every accent command of the markup ("\\hat", "\\vec", ...).
QStringList AccentCommands();
/// The accent text and its font for the accent command `name` ("\hat"); false when `name` is no
/// accent command.
bool AccentForCommand(QStringView name, QString* accent, QString* fontName);

/// The ASCII letter that stands for the Polish letter `c` after a "/" ("x" for "ź"), or 0.
char16_t PolishEscapeLetter(char16_t c);
/// The Polish letter that "/" and `ascii` stand for, or 0.
char16_t PolishLetter(char16_t ascii);

/// Every Polish letter replaced by "/" and an ASCII letter ("ż" -> "/z", "ź" -> "/x").
QString EscapePolish(QStringView s);
/// The inverse: "/" followed by one of the 18 escape letters becomes the Polish letter; any other
/// "/" stays.
QString UnescapePolish(QStringView s);

/// The text of a plain field as it stands in its group: Polish letters escaped, and "{", "}" and
/// "\" written as "\(", "\)" and "\/" so that they cannot disturb the grouping. A text without
/// those three characters is written exactly as `EscapePolish` writes it.
QString EscapePlainText(QStringView text);
/// Appends `EscapePlainText(text)` to `out`.
void AppendPlainText(QString& out, QStringView text);
/// The inverse of `EscapePlainText`: the three pairs and the Polish escapes become their
/// characters again; any other backslash or slash stays as it is.
QString UnescapePlainText(QStringView text);

}  // namespace formulant::markup
