// Where a formula's picture lies on its panel: as large as the margins make it, grown only where
// the ink (a tall bracket standing above its element) would fall outside, with nothing lost and
// the symbol records naming places on the picture.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "markup/reader.h"
#include "model/formula.h"
#include "model/round.h"
#include "random_formula.h"
#include "render/fonts.h"
#include "render/layout.h"
#include "render/painter.h"
#include "render/symbol_list.h"
#include "symbol_records.h"
#include "tree_check.h"

namespace formulant::render {
namespace {

/// A formula read from markup and laid out at a zoom, measured with the real fonts.
struct Zoomed {
  Zoomed(const QString& markup, int zoom) {
    markup::LaTeXToEq(markup, formula.firstSlot());
    formula.setZoom(zoom);
    repaint(*formula.root());
  }
  model::TEqbody& root() const { return *formula.root(); }
  static const FontMeasurer& measurer() {
    static const FontMeasurer m;
    return m;
  }
  model::Formula formula{measurer()};
};

bool Ink(QRgb pixel) {
  return pixel != qRgb(255, 255, 255);
}

/// The formula painted as a picture on a canvas far larger than it: everything it draws, with
/// the panel's corner at (`pad`, `pad`).
constexpr int kPad = 400;
QImage Everything(const model::TEqbody& element) {
  QImage image(element.Left + element.Width + 2 * kPad, element.Top + element.Height + 2 * kPad,
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintElement(painter, element,
               PaintOptions{PaintMode::Picture, false, Qt::black, false, QPoint(kPad, kPad)});
  return image;
}

/// The ink pixels' bounding rectangle, moved by `offset`.
QRect InkRect(const QImage& image, QPoint offset = {}) {
  QRect r;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Ink(image.pixel(x, y))) r |= QRect(x, y, 1, 1);
  return r.translated(offset);
}

int InkCount(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += Ink(image.pixel(x, y));
  return n;
}

using Record = testing::SymbolRecord;

std::vector<Record> Parse(const QString& records) {
  return testing::ParseSymbolRecords(records);
}

const QString kFrac = QStringLiteral("\\MFRMfrac{a}{b}");
const QString kFrac2 = QStringLiteral("\\MFRMfrac{%1}{%1}").arg(kFrac);
const QString kFrac3 = QStringLiteral("\\MFRMfrac{%1}{%1}").arg(kFrac2);

QString Brackets(const char* left, const QString& body, const char* right) {
  return QStringLiteral("\\MFRMbrackets{%1}{%2}{%3}")
      .arg(QLatin1String(left), body, QLatin1String(right));
}

// Formulas with and without brackets that reach out of the margin, at two zooms.
TEST(PictureFrame, GrowsOnlyToTakeInTheInkAndLosesNone) {
  struct Case {
    const char* name;
    QString markup;
    bool grows;  // at 100 % and at 300 %
  } const cases[] = {
      {"field", QStringLiteral("\\MFRMplain{x+1}"), false},
      {"fraction_of_fractions", kFrac3, false},
      {"root_sum_integral",
       QStringLiteral("\\MFRMroot{}{\\MFRMplain{x}}\\MFRMsum{}{}{\\MFRMplain{a}}"
                      "\\MFRMint{}{}{\\MFRMplain{x}}"),
       false},
      {"parentheses_around_fraction", Brackets("\\left(", kFrac, "\\right)"), false},
      {"tall_parenthesis_of_pieces", Brackets("\\left(", kFrac3, "\\right)"), false},
      {"square_brackets", Brackets("\\left[", kFrac3, "\\right]"), false},
      {"braces_around_three_row_stack",
       Brackets("\\left\\{", QStringLiteral("\\MFRMtover{%1}{%1}{%1}").arg(kFrac), "\\right\\}"),
       false},
      {"floor", Brackets("\\left\\lfloor", kFrac3, "\\right\\rfloor"), false},
      {"angle_brackets_around_a_short_body", Brackets("\\left\\langle", kFrac, "\\right\\rangle"),
       false},
      {"angle_brackets_around_fraction_of_fractions",
       Brackets("\\left\\langle", kFrac3, "\\right\\rangle"), true},
      {"angle_brackets_around_three_row_stack",
       Brackets("\\left\\langle", QStringLiteral("\\MFRMtover{%1}{%1}{%1}").arg(kFrac2),
                "\\right\\rangle"),
       true},
      {"angle_brackets_around_a_raised_index",
       QStringLiteral("\\MFRMplain{y}") +
           Brackets("\\left\\langle", QStringLiteral("\\MFRMhi{%1}{\\MFRMplain{x}}").arg(kFrac2),
                    "\\right\\rangle") +
           QStringLiteral("\\MFRMplain{z}"),
       true},
  };
  for (const Case& c : cases)
    for (const int zoom : {100, 300}) {
      SCOPED_TRACE(::testing::Message() << c.name << " at " << zoom << " %");
      const Zoomed f(c.markup, zoom);
      const model::TEqbody& root = f.root();
      const QRect nominal(0, 0, root.Width + 2 * root.Left, root.Height + 2 * root.Top);
      const QRect frame = PictureFrame(root);
      const QImage everything = Everything(root);
      const QRect ink = InkRect(everything, QPoint(-kPad, -kPad));  // panel coordinates

      EXPECT_EQ(frame != nominal, c.grows);
      EXPECT_TRUE(frame.contains(nominal));
      // A side that grew holds the ink with a blank pixel or two beyond it, no more.
      if (frame.top() < 0) {
        EXPECT_LE(ink.top() - frame.top(), 3);
      }
      if (frame.bottom() > nominal.bottom()) {
        EXPECT_LE(frame.bottom() - ink.bottom(), 3);
      }
      if (frame.left() < 0) {
        EXPECT_LE(ink.left() - frame.left(), 3);
      }
      if (frame.right() > nominal.right()) {
        EXPECT_LE(frame.right() - ink.right(), 3);
      }

      // Every ink pixel is in the picture, none on its edge, and the picture shows exactly
      // what the formula draws.
      EXPECT_TRUE(frame.adjusted(1, 1, -1, -1).contains(ink));
      const QImage picture = FormulaPicture(root);
      ASSERT_EQ(picture.size(), frame.size());
      EXPECT_EQ(InkCount(picture), InkCount(everything));
      EXPECT_EQ(picture, everything.copy(frame.translated(kPad, kPad)));
    }
}

// The records name places on the bitmap beside them: when the picture grows at the top or the
// left, every coordinate moves by as much; the scaled top of an operator sign is scaled from its
// place on the picture.
TEST(PictureFrame, RecordsMatchTheGrownBitmap) {
  const QString markup =
      QStringLiteral("\\MFRMsum{\\MFRMplain{i}}{\\MFRMplain{n}}{\\MFRMplain{a}}") +
      Brackets(
          "\\left\\langle",
          QStringLiteral("\\MFRMfrac{%1}{\\MFRMroot{}{\\MFRMplain{x}}\\MFRMplain{+1}}").arg(kFrac2),
          "\\right\\rangle") +
      QStringLiteral("\\MFRMint{}{}{\\MFRMplain{y}}");
  for (const int zoom : {100, 300}) {
    SCOPED_TRACE(zoom);
    const Zoomed f(markup, zoom);
    const model::TEqbody& root = f.root();
    const QRect frame = PictureFrame(root);
    ASSERT_LT(frame.top(), 0) << "the angle brackets reach above the margin";
    const QPoint shift = -frame.topLeft();

    QString records;
    const QImage picture = FormulaPicture(root, &records);
    QImage panel(picture.size(), QImage::Format_RGB32);
    QString panelRecords;
    {
      QPainter painter(&panel);
      panelRecords = EqToGraph(painter, root, false);
    }
    const std::vector<Record> got = Parse(records), unmoved = Parse(panelRecords);
    ASSERT_EQ(got.size(), unmoved.size());
    ASSERT_FALSE(got.empty());

    const auto items = testing::RowItems(f.formula.root());
    const model::Label& sum = *items[0]->Char;
    const model::Label& integral = *items[2]->Char;
    for (size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(got[i].txtdesc.toStdString());
      const QRect r = got[i].rect();
      EXPECT_EQ(got[i].txtdesc, unmoved[i].txtdesc);
      EXPECT_EQ(r.left(), unmoved[i].rect().left() + shift.x());
      EXPECT_EQ(r.right(), unmoved[i].rect().right() + shift.x());
      EXPECT_EQ(r.bottom(), unmoved[i].rect().bottom() + shift.y());
      if (got[i].txtdesc == sum.text()) {
        EXPECT_EQ(r.top(), model::Round((sum.Top + shift.y()) * 1.45));
      } else if (got[i].txtdesc == integral.text()) {
        EXPECT_EQ(r.top(), model::Round((integral.Top + shift.y()) * 1.1));
      } else {
        EXPECT_EQ(r.top(), unmoved[i].rect().top() + shift.y());
        // On the bitmap there is ink where a record says.
        int ink = 0;
        for (int y = r.top(); y < std::max(r.bottom(), r.top() + 1); ++y)
          for (int x = r.left(); x < r.right(); ++x) ink += Ink(picture.pixel(x, y));
        EXPECT_GT(ink, 0);
      }
    }
    // The brackets' record is their element, moved onto the picture.
    const model::TEqbody& brackets = *items[1];
    const auto pair = std::find_if(got.begin(), got.end(),
                                   [](const Record& r) { return r.txtdesc == u"#roundbrackets"; });
    ASSERT_NE(pair, got.end());
    EXPECT_EQ(
        pair->rect(),
        QRect(QPoint(brackets.Left, brackets.Top) + shift,
              QPoint(brackets.Left + brackets.Width, brackets.Top + brackets.Height) + shift));
  }
}

TEST(PictureFrame, AnyNominalRectangleGrowsTheSameWay) {
  // The clipboard's picture of one element keeps a margin of 5 pixels: brackets that stand out
  // of it grow it, on the side where they do.
  const Zoomed f(Brackets("\\left\\langle", kFrac2, "\\right\\rangle"), 100);
  const model::TEqbody& brackets = *testing::RowItems(f.formula.root())[0];
  const QRect box(brackets.Left, brackets.Top, brackets.Width, brackets.Height);
  const QRect nominal = box.adjusted(-5, -5, 5, 5);
  const QRect frame = PictureFrame(brackets, nominal);
  EXPECT_LT(frame.top(), nominal.top());
  EXPECT_EQ(frame.left(), nominal.left());
  EXPECT_EQ(frame.right(), nominal.right());
  EXPECT_TRUE(frame.adjusted(1, 1, -1, -1).contains(InkRect(Everything(brackets), {-kPad, -kPad})));
  // An element without ink keeps the rectangle it was given.
  const Zoomed empty(QString{}, 100);
  EXPECT_EQ(PictureFrame(empty.root(), QRect(3, 4, 5, 6)), QRect(3, 4, 5, 6));
}

TEST(PictureFrame, InkCountedWithoutDrawingIsTheDrawnInk) {
  // The ink of each text in each font is outlined once and then moved to where the text stands,
  // and bars are counted as the rectangles they fill: moved by whole pixels, the outlines' bounds
  // are the same to the last bit, so random formulas at every zoom have the same ink, and so the
  // same frame, either way.
  testing::RandomFormula random(0x1d5ea5e);
  const int cases = testing::RandomCases(60);
  for (int i = 0; i < cases; ++i) {
    const QString markup = random.next();
    for (const int zoom : {25, 100, 150, 300}) {
      const Zoomed f(markup, zoom);
      const QRect outlined = InkBounds(f.root(), {}, true);
      ASSERT_EQ(InkBounds(f.root()), outlined) << "zoom " << zoom << ": " << markup.toStdString();
      ASSERT_EQ(InkBounds(f.root()), outlined) << "again, zoom " << zoom;
    }
  }
}

}  // namespace
}  // namespace formulant::render
