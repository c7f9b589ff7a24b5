// The character tables of the markup and the Polish escapes.

#include "markup/tables.h"

#include <gtest/gtest.h>

#include <QSet>

namespace formulant::markup {
namespace {

TEST(Tables, NinetyNamedSymbolsEachOnce) {
  const auto names = SymbolNames();
  ASSERT_EQ(names.size(), 90u);
  QSet<char16_t> characters;
  QSet<QString> commands;
  for (const SymbolName& s : names) {
    ASSERT_NE(s.command, nullptr);
    characters.insert(s.character);
    const QString command = QString::fromUtf16(s.command);
    EXPECT_TRUE(command.startsWith(u'\\') && command.endsWith(u' ')) << command.toStdString();
    commands.insert(command);
  }
  EXPECT_EQ(characters.size(), 90);
  EXPECT_EQ(commands.size(), 90);
}

TEST(Tables, SymbolNamesBothWays) {
  struct Case {
    char16_t character;
    const char16_t* command;
  };
  const Case cases[] = {
      {u'a', u"\\alpha "},     {u'J', u"\\vartheta "}, {u'R', u"\\P "},
      {0x0141, u"\\leq "},     {0x00B8, u"\\div "},    {0x0110, u"\\angle "},
      {0x00B0, u"\\ "},        {u'@', u"\\cong "},     {u'"', u"\\forall "},
      {0x00AB, u"\\leftrightarrow "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SymbolCommand(QString(QChar(c.character))), QString::fromUtf16(c.command));
    EXPECT_EQ(SymbolForName(QStringView(c.command).trimmed()), c.character);
  }
  EXPECT_EQ(SymbolCommand(u"ab"), u"\\alpha ") << "only the first character counts";
  EXPECT_EQ(SymbolCommand(u"B"), QString());
  EXPECT_EQ(SymbolCommand(u""), QString());
  EXPECT_EQ(SymbolForName(u"\\foo"), 0);
}

TEST(Tables, BracketNames) {
  EXPECT_EQ(BracketCommand(u""), u".");
  EXPECT_EQ(BracketCommand(u"("), u"(");
  EXPECT_EQ(BracketCommand(u"{"), u"\\{");
  EXPECT_EQ(BracketCommand(u"|"), u"\\|");
  EXPECT_EQ(BracketCommand(u"\u00E1"), u"\\langle");
  EXPECT_EQ(BracketCommand(u"\u0171"), u"\\rfloor");
  EXPECT_EQ(BracketCommand(u"\u0106"), QString()) << "the palette's sign for no bracket";
  EXPECT_EQ(BracketForName(u"\\right\\rangle", u"\\right"), 0x0144);
  EXPECT_EQ(BracketForName(u"\\right\\rceil", u"\\right"), 0x016F);
  EXPECT_EQ(BracketForName(u"\\left.", u"\\left"), 0);
  EXPECT_EQ(BracketForName(u"\\left", u"\\left"), 0);
  EXPECT_EQ(BracketForName(u"\\left(", u"\\right"), 0);
}

TEST(Tables, Accents) {
  EXPECT_EQ(AccentCommand(u"\u00AE"), u"\\vec");
  EXPECT_EQ(AccentCommand(u"\u00D7"), u"\\dot");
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
  EXPECT_FALSE(AccentForCommand(u"\\widehat", &accent, &font));
}

TEST(Tables, PolishEscapes) {
  EXPECT_EQ(EscapePolish(u"\u017C\u00F3\u0142\u0107"), u"/z/o/l/c");
  EXPECT_EQ(EscapePolish(u"\u0179\u017B\u017A\u017C"), u"/X/Z/x/z");
  EXPECT_EQ(EscapePolish(u"a/b"), u"a/b");
  const QString all = QStringLiteral("\u0104\u0106\u0118\u0141\u0143\u00D3\u015A\u0179\u017B"
                                     "\u0105\u0107\u0119\u0142\u0144\u00F3\u015B\u017A\u017C");
  EXPECT_EQ(UnescapePolish(EscapePolish(all)), all);
  EXPECT_EQ(UnescapePolish(u"ab/c"), u"ab\u0107");
  EXPECT_EQ(UnescapePolish(u"1/a"), u"1\u0105");
  EXPECT_EQ(UnescapePolish(u"a/b/"), u"a/b/");
  EXPECT_EQ(UnescapePolish(u"//a"), u"/\u0105");
}

}  // namespace
}  // namespace formulant::markup
