// Text fields: the dash, the number rule, widths and styles.

#include <gtest/gtest.h>

#include <QLocale>

#include "fake_measurer.h"
#include "model/formula.h"
#include "model/numberrule.h"

namespace formulant::model {
namespace {

using testing::FakeMeasurer;

TEST(NumberRule, DecidesUprightDisplay) {
  struct Case {
    const char16_t* text;
    QChar separator;
    bool number;
  };
  const Case cases[] =
      {
          {u"x", u'.', false},      {u"2", u'.', true},    {u"5!", u'.', true},
          {u"3!a", u'.', false},    {u"+", u'.', false},   {u"-", u'.', false},
          {u"\u2013", u'.', false},  // a stored "-" reads as a dash
          {u"3,5", u',', true},     {u"3.5", u',', false}, {u"3.5", u'.', true},
          {u"-2", u'.', true},      {u"+7.", u'.', true},  {u"1e5", u'.', true},
          {u"1e", u'.', false},     {u"12 ", u'.', true},  {u" 12", u'.', false},
          {u"", u'.', false},       {u"2x", u'.', false},  {u"4!!", u'.', false},
      };
  for (const Case& c : cases)
    EXPECT_EQ(IsNumberText(QStringView(c.text), c.separator), c.number)
        << QString::fromUtf16(c.text).toStdString() << " with "
        << QString(c.separator).toStdString();
}

TEST(NumberRule, FollowsTheLocale) {
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  EXPECT_TRUE(IsNumberText(u"3,5"));
  EXPECT_FALSE(IsNumberText(u"3.5"));
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_TRUE(IsNumberText(u"3.5"));
  QLocale::setDefault(saved);
}

struct Field {
  FakeMeasurer measurer;
  Formula formula{measurer};
  TEqbox& box = *formula.firstSlot()->FInside;
};

TEST(TextField, EmptyFieldIsTenWide) {
  Field f;
  EXPECT_EQ(f.box.Width, 10);
  f.box.SetAText(QStringLiteral("ab"));
  EXPECT_EQ(f.box.Width, 20);  // two fake characters of 10
  f.box.SetAText(QString());
  EXPECT_EQ(f.box.Width, 10);
}

TEST(TextField, LoneMinusReadsAsDash) {
  Field f;
  f.box.SetAText(QStringLiteral("-"));
  EXPECT_EQ(f.box.FText, u"-");
  EXPECT_EQ(f.box.AText(), u"\u2013");
  EXPECT_FALSE(f.box.isNumber());
  f.box.SetAFontStyle(TFontStyles::Upright());  // any re-store keeps the dash itself
  EXPECT_EQ(f.box.FText, u"\u2013");
  f.box.SetAText(QStringLiteral("--"));
  EXPECT_EQ(f.box.AText(), u"--");
}

TEST(TextField, NumbersStayUpright) {
  Field f;
  f.box.SetAText(QStringLiteral("x"));
  EXPECT_TRUE(f.box.AFontStyle().isItalicOnly());
  f.box.SetAText(QStringLiteral("42"));
  EXPECT_EQ(f.box.AFontStyle(), TFontStyles::Upright());
  f.box.SetAFontStyle(TFontStyles::Italic());
  EXPECT_EQ(f.box.AFontStyle(), TFontStyles::Upright());
  // A text that is not a number keeps whatever style it had.
  f.box.SetAText(QStringLiteral("y"));
  EXPECT_EQ(f.box.AFontStyle(), TFontStyles::Upright());
}

TEST(LabelWidth, ItalicOverhangOfTheLastLetter) {
  FakeMeasurer m;
  const QString times = QStringLiteral("Times New Roman");
  struct Case {
    const char16_t* text;
    TFontStyles style;
    int width;
  };
  // The fake makes every character 10 wide at height 20.
  const Case cases[] = {
      {u"ad", TFontStyles::Italic(), 22},    // + Round(20 x 0.08)
      {u"al", TFontStyles::Italic(), 22},    // + Round(20 x 0.08)
      {u"af", TFontStyles::Italic(), 25},    // + Round(20 x 0.23) = Round(4.6)
      {u"da", TFontStyles::Italic(), 20},    // only the last character counts
      {u"ad", TFontStyles::Upright(), 20},   // upright: no correction
      {u"af", TFontStyles{true, true}, 20},  // bold italic: no correction
      {u"", TFontStyles::Italic(), 10},      // measured as one blank, no correction
  };
  for (const Case& c : cases)
    EXPECT_EQ(LabelTextWidth(m, times, 20, c.style, QStringView(c.text)), c.width)
        << QString::fromUtf16(c.text).toStdString();
}

}  // namespace
}  // namespace formulant::model
