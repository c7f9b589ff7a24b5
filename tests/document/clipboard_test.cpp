// What Copy puts on the clipboard: the element's markup, MathML and picture.

#include "document/clipboard.h"

#include <gtest/gtest.h>

#include "laid.h"
#include "markup/writer.h"
#include "model/eqbody.h"
#include "read_back.h"

namespace formulant::document {
namespace {

TEST(ClipboardContent, MarkupMathMLAndPictureOfOneElement) {
  const testing::Laid formula(
      QStringLiteral("\\MFRMplain{y}\\MFRMfrac{\\MFRMplain{a}}{\\MFRMnplain{2}}"));
  const model::TEqbody& fraction = *formula.items()[1];
  const ClipboardContent content = ClipboardContentOf(fraction);
  // The markup is the element alone, trimmed, and pastes back as it was.
  EXPECT_EQ(testing::ReadBack(content.markup),
            testing::ReadBack(QStringLiteral("\\MFRMfrac{\\MFRMplain{a}}{\\MFRMnplain{2}}")));
  EXPECT_EQ(content.markup, content.markup.trimmed());
  // A whole MathML document around the element's one math element.
  EXPECT_TRUE(
      content.mathml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                "<math xmlns=\"http://www.w3.org/1998/Math/MathML\">"))
      << content.mathml.toStdString();
  EXPECT_TRUE(content.mathml.endsWith("</math>\r\n")) << content.mathml.toStdString();
  EXPECT_TRUE(content.mathml.contains("<mfrac>"));
  EXPECT_EQ(content.mathml.count("<math"), 1);
  EXPECT_FALSE(content.mathml.contains("<mi>y</mi>"));
  // The element in ink on white, with a margin of 5 pixels all round.
  ASSERT_EQ(content.picture.size(), QSize(fraction.Width + 10, fraction.Height + 10));
  const QImage& picture = content.picture;
  for (const QPoint corner : {QPoint(0, 0), QPoint(picture.width() - 1, picture.height() - 1)})
    EXPECT_EQ(picture.pixel(corner), qRgb(255, 255, 255));
  bool ink = false;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) ink = ink || qGray(picture.pixel(x, y)) < 128;
  EXPECT_TRUE(ink);
}

TEST(ClipboardContent, APictureTakesInTheBracketsAboveItsElement) {
  // Angle brackets around a fraction of fractions reach higher above their element than the
  // margin: the picture grows at the top, by as much as they stand out, and keeps its width.
  const testing::Laid formula(QStringLiteral(
      "\\MFRMplain{y}\\MFRMbrackets{\\left\\langle}{\\MFRMfrac{\\MFRMfrac{a}{b}}{\\MFRMfrac{c}{d}}}"
      "{\\right\\rangle}"));
  const model::TEqbody& brackets = *formula.items()[1];
  const QImage& picture = ClipboardContentOf(brackets).picture;
  EXPECT_EQ(picture.width(), brackets.Width + 10);
  EXPECT_GT(picture.height(), brackets.Height + 10);
  EXPECT_LT(picture.height(), brackets.Height + 10 + brackets.Height / 4);
  const model::TLabelX& left = *brackets.CharL;
  ASSERT_LT(left.Top, brackets.Top - 5) << "the bracket's label stands out of the margin";
  auto inkIn = [&](int y) {
    int n = 0;
    for (int x = 0; x < picture.width(); ++x) n += qGray(picture.pixel(x, y)) < 255;
    return n;
  };
  EXPECT_EQ(inkIn(0), 0) << "a blank edge";
  EXPECT_GT(inkIn(1) + inkIn(2) + inkIn(3), 0) << "the brackets' tips, just below it";
}

}  // namespace
}  // namespace formulant::document
