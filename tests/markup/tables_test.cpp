// The character tables of the markup and the Polish escapes.

#include "markup/tables.h"

#include <gtest/gtest.h>

#include <QSet>

#include "model/cp1250.h"
#include "model/function_names.h"
#include "model/kind_table.h"
#include "model/symbol_unicode.h"

namespace formulant::markup {
namespace {

TEST(Tables, NinetyNamedSymbolsEachOnce) {
  const auto names = SymbolNames();
  // The two sets catch a repeated character or command, which the size check alone would miss.
  ASSERT_EQ(names.size(), 90u);
  QSet<char16_t> characters;
  QSet<QString> commands;
  for (const SymbolName& s : names) {
    ASSERT_NE(s.command, nullptr);
    characters.insert(s.character);
    const QString command = QString::fromUtf16(s.command);
    // Every command has the written form: a backslash first and a trailing blank.
    EXPECT_TRUE(command.startsWith(u'\\') && command.endsWith(u' ')) << command.toStdString();
    commands.insert(command);
  }
  // Ninety distinct entries in each set means no character and no command appears twice.
  EXPECT_EQ(characters.size(), 90);
  EXPECT_EQ(commands.size(), 90);
}

TEST(Tables, EveryNameStandsForItsSymbolFontCode) {
  // Each named character is stored as the Windows-1250 character of its code in the Symbol font.
  struct Row {
    const char16_t* name;
    unsigned char code;
  };
  const Row rows[] = {
      {u"\\alpha", 0x61},
      {u"\\beta", 0x62},
      {u"\\chi", 0x63},
      {u"\\delta", 0x64},
      {u"\\varepsilon", 0x65},
      {u"\\phi", 0x66},
      {u"\\varphi", 0x6A},
      {u"\\gamma", 0x67},
      {u"\\eta", 0x68},
      {u"\\iota", 0x69},
      {u"\\kappa", 0x6B},
      {u"\\lambda", 0x6C},
      {u"\\mu", 0x6D},
      {u"\\nu", 0x6E},
      {u"\\o", 0x6F},
      {u"\\pi", 0x70},
      {u"\\varpi", 0x76},
      {u"\\theta", 0x71},
      {u"\\vartheta", 0x4A},
      {u"\\rho", 0x72},
      {u"\\sigma", 0x73},
      {u"\\varsigma", 0x56},
      {u"\\tau", 0x74},
      {u"\\upsilon", 0x75},
      {u"\\omega", 0x77},
      {u"\\xi", 0x78},
      {u"\\psi", 0x79},
      {u"\\zeta", 0x7A},
      {u"\\X", 0x43},
      {u"\\Delta", 0x44},
      {u"\\Phi", 0x46},
      {u"\\Gamma", 0x47},
      {u"\\Lambda", 0x4C},
      {u"\\Pi", 0x50},
      {u"\\Theta", 0x51},
      {u"\\P", 0x52},
      {u"\\Sigma", 0x53},
      {u"\\Upsilon", 0x55},
      {u"\\Omega", 0x57},
      {u"\\Xi", 0x58},
      {u"\\Psi", 0x59},
      {u"\\leq", 0xA3},
      {u"\\neq", 0xB9},
      {u"\\approx", 0xBB},
      {u"\\geq", 0xB3},
      {u"\\equiv", 0xBA},
      {u"\\cong", 0x40},
      {u"\\pm", 0xB1},
      {u"\\times", 0xB4},
      {u"\\ast", 0x2A},
      {u"\\bullet", 0xB7},
      {u"\\div", 0xB8},
      {u"\\cdot", 0xD7},
      {u"\\otimes", 0xC4},
      {u"\\oplus", 0xC5},
      {u"\\forall", 0x22},
      {u"\\neg", 0xD8},
      {u"\\wedge", 0xD9},
      {u"\\exists", 0x24},
      {u"\\ni", 0x27},
      {u"\\vee", 0xDA},
      {u"\\notsubset", 0xCB},
      {u"\\cup", 0xC8},
      {u"\\cap", 0xC7},
      {u"\\subset", 0xCC},
      {u"\\supset", 0xC9},
      {u"\\notin", 0xCF},
      {u"\\subseteq", 0xCD},
      {u"\\supseteq", 0xCA},
      {u"\\in", 0xCE},
      {u"\\emptyset", 0xC6},
      {u"\\partial", 0xB6},
      {u"\\Im", 0xC1},
      {u"\\perp", 0x5E},
      {u"\\nabla", 0xD1},
      {u"\\Re", 0xC2},
      {u"\\angle", 0xD0},
      {u"\\infty", 0xA5},
      {u"\\aleph", 0xC0},
      {u"\\", 0xB0},
      {u"\\Uparrow", 0xDD},
      {u"\\Rightarrow", 0xDE},
      {u"\\Downarrow", 0xDF},
      {u"\\Leftarrow", 0xDC},
      {u"\\Leftrightarrow", 0xDB},
      {u"\\uparrow", 0xAD},
      {u"\\rightarrow", 0xAE},
      {u"\\downarrow", 0xAF},
      {u"\\leftarrow", 0xAC},
      {u"\\leftrightarrow", 0xAB},
  };
  // The counts must match so that every entry of SymbolNames gets checked.
  ASSERT_EQ(std::size(rows), SymbolNames().size());
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const char16_t stored = SymbolForName(rows[i].name);
    // The stored character is turned back into its single-byte code and compared with the row's
    // code.
    EXPECT_EQ(model::cp1250::fromUnicode(stored), rows[i].code)
        << QString::fromUtf16(rows[i].name).toStdString();
    // The comparison is by index, so reordering the table fails here even when every mapping is
    // still right.
    EXPECT_EQ(QStringView(SymbolNames()[i].command).trimmed(), QStringView(rows[i].name))
        << "the reader searches the names in this order";
  }
}

TEST(Tables, SymbolNamesBothWays) {
  struct Case {
    char16_t character;
    const char16_t* command;
  };
  const Case cases[] = {
      {u'a', u"\\alpha "},    {u'J', u"\\vartheta "},
      {u'R', u"\\P "},        {0x0141, u"\\leq "},
      {0x00B8, u"\\div "},    {0x0110, u"\\angle "},
      {0x00B0, u"\\ "},       {u'@', u"\\cong "},
      {u'"', u"\\forall "},   {0x00AB, u"\\leftrightarrow "},
      {0x210F, u"\\hbar "},   {0x2016, u"\\Vert "},
      {0x22C3, u"\\bigcup "},
  };
  for (const Case& c : cases) {
    // SymbolCommand gives the command with its trailing blank, while SymbolForName takes the
    // trimmed name, so each case checks both directions.
    EXPECT_EQ(SymbolCommand(QString(QChar(c.character))), QString::fromUtf16(c.command));
    EXPECT_EQ(SymbolForName(QStringView(c.command).trimmed()), c.character);
  }
  EXPECT_EQ(SymbolCommand(u"ab"), u"\\alpha ") << "only the first character counts";
  // A character or a name with no entry gives an empty command or zero, and an empty text gives an
  // empty command too.
  EXPECT_EQ(SymbolCommand(u"B"), QString());
  EXPECT_EQ(SymbolCommand(u""), QString());
  EXPECT_EQ(SymbolForName(u"\\foo"), 0);
  // The signs named beyond the 90 are the signs kept as themselves, every one of them named (a
  // sign without a name could not be written), found by their characters too.
  for (const SymbolName& sign : MoreSignNames()) {
    EXPECT_TRUE(model::symbol::IsOwnSign(sign.character)) << int(sign.character);
    EXPECT_EQ(SymbolForUnicode(sign.character), sign.character) << int(sign.character);
  }
  // Every 16-bit code that IsOwnSign accepts must have a name, otherwise it could not be written.
  for (char32_t c = 0; c < 0x10000; ++c) {
    if (!model::symbol::IsOwnSign(c)) continue;
    EXPECT_FALSE(SymbolCommand(QString(QChar(char16_t(c)))).isEmpty()) << int(c);
  }
}

// Each sign a formula keeps as its own character is found by its name and named by it, and its
// name is no other command's: a file that holds it reads it back as that sign.
TEST(Tables, OwnSignsAreFoundByTheirNames) {
  // Each own sign must map both ways, and its name must not also be a kind command, a function
  // name or an accent. Otherwise one of those would claim the name when the file is read.
  for (const model::symbol::OwnSign& sign : model::symbol::OwnSigns()) {
    const QString command = QString::fromUtf16(sign.command);
    EXPECT_EQ(SymbolForName(command.trimmed()), sign.c) << sign.spoken;
    EXPECT_EQ(SymbolCommand(QString(QChar(sign.c))), command) << sign.spoken;
    EXPECT_EQ(model::FindKindCommand(command.trimmed()).command, nullptr) << sign.spoken;
    EXPECT_FALSE(model::IsFunctionName(command.trimmed().mid(1))) << sign.spoken;
    QString accent, font;
    EXPECT_FALSE(AccentForCommand(command.trimmed(), &accent, &font)) << sign.spoken;
  }
}

TEST(Tables, UnicodeCharactersShownByTheSymbolFont) {
  struct Case {
    char32_t unicode;
    const char16_t* command;  // of the stored character, or null for none
  };
  // A null command marks a code that has no stored character.
  const Case cases[] = {
      {0x03B1, u"\\alpha "},
      {0x03C6, u"\\phi "},
      {0x03D5, u"\\varphi "},
      {0x03F5, u"\\epsilon "},  // the lunate epsilon, kept as its own sign
      {0x03C2, u"\\varsigma "},
      {0x2211, u"\\Sigma "},
      {0x2264, u"\\leq "},
      {0x2A7D, u"\\leqslant "},
      {0x2260, u"\\neq "},
      {0x2192, u"\\rightarrow "},
      {0x21D4, u"\\Leftrightarrow "},
      {0x22C5, u"\\cdot "},
      {0x00D7, u"\\times "},
      {0x221E, u"\\infty "},
      {0x2205, u"\\emptyset "},
      {0x00B0, u"\\ "},
      {0x6F22, nullptr},
      {0x1F600, nullptr},
      {0x222B, nullptr},
      {u'a', nullptr},
  };
  for (const Case& c : cases) {
    // SymbolForUnicode gives zero when the code has no stored character.
    const char16_t stored = SymbolForUnicode(c.unicode);
    if (!c.command)
      EXPECT_EQ(stored, 0) << int(c.unicode);
    else
      EXPECT_EQ(SymbolCommand(QString(QChar(stored))), QString::fromUtf16(c.command))
          << int(c.unicode);
  }
  EXPECT_EQ(SymbolForUnicode(0x0391), u'A') << "a Greek capital the palette has without a name";

  // Every named character has its Unicode character, and what the Unicode characters give is a
  // named character or a Greek capital of the palette.
  QSet<char16_t> reached;
  // The scan runs past the 16-bit range so that characters beyond it are covered too. Every
  // nonzero result is collected.
  for (char32_t c = 0; c < 0x30000; ++c)
    if (const char16_t stored = SymbolForUnicode(c)) reached.insert(stored);
  for (const SymbolName& s : SymbolNames())
    EXPECT_TRUE(reached.contains(s.character)) << QString::fromUtf16(s.command).toStdString();
  // Each character that is reached has a command, or else it is one of the listed capitals.
  for (const char16_t stored : reached)
    EXPECT_TRUE(!SymbolCommand(QString(QChar(stored))).isEmpty() ||
                QStringView(u"ABEHIKMNOTZ").contains(QChar(stored)))
        << int(stored);
}

TEST(Tables, BracketNames) {
  // An empty bracket writes as "." and an ordinary one as itself. The brace and the bar need a
  // backslash, and the palette's sign for no bracket gives an empty string.
  EXPECT_EQ(BracketCommand(u""), u".");
  EXPECT_EQ(BracketCommand(u"("), u"(");
  EXPECT_EQ(BracketCommand(u"{"), u"\\{");
  EXPECT_EQ(BracketCommand(u"|"), u"\\|");
  EXPECT_EQ(BracketCommand(u"\u00E1"), u"\\langle");
  EXPECT_EQ(BracketCommand(u"\u0171"), u"\\rfloor");
  EXPECT_EQ(BracketCommand(u"\u0106"), QString()) << "the palette's sign for no bracket";
  // BracketForName takes the full name and the side prefix. It gives zero for ".", for a bare
  // prefix, or when the prefix is the other side's.
  EXPECT_EQ(BracketForName(u"\\right\\rangle", u"\\right"), 0x0144);
  EXPECT_EQ(BracketForName(u"\\right\\rceil", u"\\right"), 0x016F);
  EXPECT_EQ(BracketForName(u"\\left.", u"\\left"), 0);
  EXPECT_EQ(BracketForName(u"\\left", u"\\left"), 0);
  EXPECT_EQ(BracketForName(u"\\left(", u"\\right"), 0);
}

TEST(Tables, Accents) {
  EXPECT_EQ(AccentCommand(u"\u00AE"), u"\\vec");
  EXPECT_EQ(AccentCommand(u"\u00D7"), u"\\dot");
  // A doubled mark names ddot while a single one names dot, yet for -x the first character alone
  // chooses bar.
  EXPECT_EQ(AccentCommand(u"\u00D7\u00D7"), u"\\ddot");
  EXPECT_EQ(AccentCommand(u"-x"), u"\\bar") << "the first character chooses";
  EXPECT_EQ(AccentCommand(u"q"), QString());
  QString accent, font;
  ASSERT_TRUE(AccentForCommand(u"\\grave", &accent, &font));
  EXPECT_EQ(accent, u"`");
  EXPECT_EQ(font, u"Times New Roman");
  ASSERT_TRUE(AccentForCommand(u"\\ddot", &accent, &font));
  EXPECT_EQ(accent, u"\u00D7\u00D7");
  EXPECT_EQ(font, u"Symbol");
  // An accent the table lacks returns false.
  EXPECT_FALSE(AccentForCommand(u"\\widehat", &accent, &font));
}

TEST(Tables, PolishEscapes) {
  // Each Polish letter becomes a slash followed by an ASCII letter, while a slash before a letter
  // that is not an escape stays as it is.
  EXPECT_EQ(EscapePolish(u"\u017C\u00F3\u0142\u0107"), u"/z/o/l/c");
  EXPECT_EQ(EscapePolish(u"\u0179\u017B\u017A\u017C"), u"/X/Z/x/z");
  EXPECT_EQ(EscapePolish(u"a/b"), u"a/b");
  const QString all = QStringLiteral(
      "\u0104\u0106\u0118\u0141\u0143\u00D3\u015A\u0179\u017B"
      "\u0105\u0107\u0119\u0142\u0144\u00F3\u015B\u017A\u017C");
  // Escaping and then unescaping all eighteen letters gives them back.
  EXPECT_EQ(UnescapePolish(EscapePolish(all)), all);
  EXPECT_EQ(UnescapePolish(u"ab/c"), u"ab\u0107");
  EXPECT_EQ(UnescapePolish(u"1/a"), u"1\u0105");
  // Neither /b nor a trailing slash is an escape, so both stay. In //a the first slash is kept as
  // is and the second one pairs with a.
  EXPECT_EQ(UnescapePolish(u"a/b/"), u"a/b/");
  EXPECT_EQ(UnescapePolish(u"//a"), u"/\u0105");
}

TEST(Tables, PlainTextEscapesAreInverse) {
  for (const char16_t* t : {u"", u"{", u"}", u"\\", u"a\\(b", u"\\/", u"{}\\{\\}", u"x/y\\",
                            u"\u017C{\u0105}\\\u0142"}) {
    const QString text = QString::fromUtf16(t);
    // For each text, unescaping inverts escaping, and the escaped form never contains an opening
    // brace.
    EXPECT_EQ(UnescapePlainText(EscapePlainText(text)), text) << text.toStdString();
    EXPECT_FALSE(EscapePlainText(text).contains(u'{'));
  }
  // A backslash that begins no escape is kept as it is.
  EXPECT_EQ(UnescapePlainText(u"a\\b"), u"a\\b") << "other backslashes stay";
}

}  // namespace
}  // namespace formulant::markup
