// Painting laid-out formulas: the symbol records of a picture byte for byte, the symbol list
// files, and the pixels where the screen and the picture must differ or where a glyph must
// really be drawn.

#include "render/painter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <memory>
#include <optional>

#include "laid.h"
#include "markup/reader.h"
#include "markup/tables.h"
#include "model/cp1250.h"
#include "model/decorations.h"
#include "model/formula.h"
#include "model/round.h"
#include "model/symbol_unicode.h"
#include "render/fonts.h"
#include "render/layout.h"
#include "render/marks.h"
#include "render/symbol_list.h"
#include "symbol_records.h"
#include "tree_check.h"

namespace formulant::render {
namespace {

using model::Round;
using model::TEqbody;

using testing::Laid;

using Record = testing::SymbolRecord;

// Tests how laid-out formulas are painted: the symbol records a picture yields, the symbol list
// document built from them, and the pixels of screen and picture painting. Each test builds a
// formula from markup with Laid, sometimes edits a field, label or flag, and then paints. Painting
// goes through PaintElement onto a fresh white image, through FormulaPicture, or straight through
// EqToGraph. Record tests compare whole record strings built by Line, or the fields Parse returns,
// against the element's geometry. Pixel tests count dark pixels in rectangles taken from that same
// geometry. After a field's text or style changes, the tests call repaint before painting again.
std::vector<Record> Parse(const QString& records) {
  return testing::ParseSymbolRecords(records);
}

// Keeps only each record's txtdesc, in record order, so a test can check which records appear and
// in what order without their coordinates.
QStringList Descs(const QString& records) {
  QStringList out;
  for (const Record& r : Parse(records)) out << r.txtdesc;
  return out;
}

// An RGB32 image filled white, so every pixel that Ink counts was put there by painting.
QImage White(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// Paints `e` alone onto a new white image of the given size with `options`. If `records` is given,
// it also receives the symbol list that PaintElement returns.
QImage Paint(const TEqbody& e, const PaintOptions& options, int width, int height,
             QString* records = nullptr) {
  QImage image = White(width, height);
  QPainter painter(&image);
  const QString list = PaintElement(painter, e, options);
  if (records) *records = list;
  return image;
}

// Screen and picture modes, all inking in black. The second member turns on the dotted outline of
// empty fields, as EmptyFieldBoxOnlyWhereAskedFor checks.
const PaintOptions kScreen{PaintMode::Screen, false, Qt::black};
const PaintOptions kPicture{PaintMode::Picture, false, Qt::black};
const PaintOptions kPictureDotted{PaintMode::Picture, true, Qt::black};

// A pixel is ink when its gray level is below 200 of 255. Black (0) and antialiased edges darker
// than 200 count; white and very light gray such as 220 do not.
bool Ink(QRgb pixel) {
  return qGray(pixel) < 200;
}

// The rectangle is clipped to the image first, so tests may probe strips partly outside it, such
// as one pixel left of a bar at column 0. QRect's right and bottom are inclusive, so QRect(0, 0,
// 3, 2) covers 3 × 2 = 6 pixels.
int InkCount(const QImage& image, const QRect& rect) {
  int n = 0;
  const QRect r = rect.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += Ink(image.pixel(x, y));
  return n;
}

/// Leftmost and rightmost ink columns within `columns` of `image`, over rows `top` to `bottom`.
std::optional<std::pair<int, int>> InkColumns(const QImage& image, int fromX, int toX, int top,
                                              int bottom) {
  // Stays empty when no pixel in the range is ink. The range is not clipped, so callers keep it
  // inside the image.
  std::optional<std::pair<int, int>> span;
  for (int y = top; y <= bottom; ++y)
    for (int x = fromX; x <= toX; ++x)
      if (Ink(image.pixel(x, y))) {
        // The first ink pixel found starts the span at that column on both ends; later pixels
        // widen it.
        if (!span) span = std::pair{x, x};
        span->first = std::min(span->first, x);
        span->second = std::max(span->second, x);
      }
  return span;
}

/// The darkest column of row `y` between `fromX` and `toX`.
int DarkestColumn(const QImage& image, int fromX, int toX, int y) {
  // Compares each pixel with the current best using strict less-than, so on a tie the leftmost
  // darkest column wins.
  int best = fromX;
  for (int x = fromX; x <= toX; ++x)
    if (qGray(image.pixel(x, y)) < qGray(image.pixel(best, y))) best = x;
  return best;
}

// Builds one record exactly as the painter writes it: left and right from the control, top and
// bottom as the test gives them, empty font style and name, CRLF at the end. Records are compared
// as whole strings, so the order in which Line results are joined matters.
QString Line(const model::TControl& c, int top, int bottom, const QString& txt, int fontsize) {
  return QStringLiteral(
             "<symbol left=\"%1\" top=\"%2\" right=\"%3\" bottom=\"%4\" txtdesc=\"%5\" "
             "fontsize=\"%6\" fontstyle=\"\" fontname=\"\"/>\r\n")
      .arg(c.Left)
      .arg(top)
      .arg(c.Left + c.Width)
      .arg(bottom)
      .arg(txt)
      .arg(fontsize);
}

// --- Symbol records --------------------------------------------------------------------------

TEST(SymbolRecords, EmptyFormulaHasNoRecordsAndA31By40Bitmap) {
  Laid f(QString{});
  // A sentinel value, so the test shows that FormulaPicture overwrites the list with an empty one
  // rather than leaving it alone.
  QString records = QStringLiteral("not called");
  const QImage picture = FormulaPicture(f.root(), &records);
  EXPECT_EQ(records, QString());
  EXPECT_EQ(picture.size(), QSize(31, 40));
  EXPECT_EQ(InkCount(picture, picture.rect()), 0) << "no dotted box in a picture for the list";
  // Even with no records, the document keeps its header, the equation element with its src, and a
  // blank line inside.
  EXPECT_EQ(SymbolListDocument(QStringLiteral("f.bmp"), records),
            QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\" standalone=\"no\" "
                           "?>\r\n<equation src=\"f.bmp\">\r\n\r\n</equation>\r\n"));
}

TEST(SymbolRecords, OneFieldGivesOneRecordThreeFieldsThree) {
  Laid one(QStringLiteral("\\MFRMplain{x+1}"));
  QString records;
  FormulaPicture(one.root(), &records);
  const model::TEqbox& f = *one.first().FInside;
  // The offsets 9 and 16 below hold only for a field 20 high.
  ASSERT_EQ(f.Height, 20);
  // The "x" decides: the x-height class, 45 % to 80 % of the field; 20 pixels are 15 points.
  EXPECT_EQ(records, Line(f, f.Top + 9, f.Top + 16, QStringLiteral("x+1"), -15));

  // Three fields give three records, each sized by its own first character: x from 9 to 16, + from
  // 6 to 15, 1 from 4 to 16.
  Laid three(QStringLiteral("\\MFRMplain{x}\\MFRMnplain{+}\\MFRMnplain{1}"));
  FormulaPicture(three.root(), &records);
  const auto items = three.items();
  ASSERT_EQ(items.size(), 3u);
  const model::TEqbox &x = *items[0]->FInside, &plus = *items[1]->FInside,
                      &one1 = *items[2]->FInside;
  EXPECT_EQ(records, Line(x, x.Top + 9, x.Top + 16, QStringLiteral("x"), -15) +
                         Line(plus, plus.Top + 6, plus.Top + 15, QStringLiteral("+"), -15) +
                         Line(one1, one1.Top + 4, one1.Top + 16, QStringLiteral("1"), -15));
}

// Only the first character chooses the vertical extent: "gx" takes g's 9 to 20, while "tx" takes
// t's 4 to 16. An en dash and U+0096 both sit where + and - do.
TEST(SymbolRecords, RectangleFollowsTheFirstCharacter) {
  struct Case {
    const char16_t* text;
    int top;     // offset from the field's top, 20 high
    int bottom;  // ditto
  } const cases[] = {
      {u"/x", 4, 16},     {u"7", 4, 16},  {u"b", 4, 16},  {u"tx", 4, 16},      {u"gx", 9, 20},
      {u"y", 9, 20},      {u"+", 6, 15},  {u"-", 6, 15},  {u"\u2013x", 6, 15}, {u"\u0096", 6, 15},
      {u"j", 4, 20},      {u",", 13, 19}, {u"Ab", 4, 16}, {u"Z", 4, 16},       {u"a", 9, 16},
      {u"\u0105", 9, 16}, {u"m", 9, 16},  {u"(", 9, 16},
  };
  for (const Case& c : cases) {
    Laid f(QStringLiteral("\\MFRMplain{x}"));
    model::TEqbox& field = *f.first().FInside;
    // The text is replaced and then relaid with repaint, so that painting sees the new text.
    field.SetAText(QString::fromUtf16(c.text));
    repaint(f.root());
    QImage image = White(200, 60);
    QPainter painter(&image);
    // Paints through EqToGraph directly, with false as its third argument, and parses the list it
    // returns.
    const auto got = Parse(EqToGraph(painter, f.root(), false));
    ASSERT_EQ(got.size(), 1u) << QString::fromUtf16(c.text).toStdString();
    EXPECT_EQ(got[0].top - field.Top, c.top) << QString::fromUtf16(c.text).toStdString();
    EXPECT_EQ(got[0].bottom - field.Top, c.bottom) << QString::fromUtf16(c.text).toStdString();
  }
}

// Rows are listed left to right, and a structure's own record follows its parts. A sum lists body,
// upper, lower, then its sign. Limits, accents and three-row stacks drop everything inside them,
// even a fraction or root nested there. An empty fraction still keeps its bar, and decorations
// keep their rows but add no record of their own.
TEST(SymbolRecords, OrderAndOmissionsByKind) {
  struct Case {
    const char* name;
    const char16_t* markup;
    QStringList descs;
  } const cases[] = {
      {"row_left_to_right", u"\\alpha \\MFRMplain{x}", {"a", "x"}},
      {"fraction_after_its_rows", u"\\MFRMfrac{a}{b}", {"a", "b", "#divide"}},
      {"two_row_stack_has_no_bar", u"\\MFRMover{a}{b}", {"a", "b"}},
      {"sum_body_upper_lower_sign",
       u"\\MFRMsum{\\MFRMplain{i}}{\\MFRMplain{n}}{\\MFRMplain{a}}",
       {"a", "n", "i", QStringLiteral("\u013A")}},
      {"root_between_radicand_and_degree",
       u"\\MFRMroot{\\MFRMnplain{3}}{\\MFRMplain{y}}",
       {"y", "#root", "3"}},
      {"brackets_after_their_body",
       u"\\MFRMbrackets{\\left[}{\\MFRMplain{x}}{\\right)}",
       {"x", "#roundbrackets"}},
      {"choose_is_brackets",
       u"\\MFRMchoose{\\MFRMplain{n}}{\\MFRMplain{k}}",
       {"n", "k", "#roundbrackets"}},
      {"indices_upper_lower_base",
       u"\\MFRMboth{\\MFRMplain{i}}{\\MFRMplain{2}}{\\MFRMplain{x}}",
       {"2", "i", "x"}},
      {"upper_index_alone", u"\\MFRMhi{\\MFRMplain{2}}{\\MFRMplain{x}}", {"2", "x"}},
      {"lower_index_alone", u"\\MFRMlo{\\MFRMplain{i}}{\\MFRMplain{x}}", {"i", "x"}},
      {"limit_keeps_nothing",
       u"\\MFRMlim{\\lim}{\\MFRMplain{x}}{\\MFRMplain{f}}\\MFRMplain{z}",
       {"z"}},
      {"accent_keeps_nothing", u"\\bar{\\MFRMplain{x}}", {}},
      {"three_row_stack_keeps_nothing", u"\\MFRMtover{a}{b}{c}", {}},
      {"nested_inside_a_limit", u"\\MFRMlim{\\lim}{\\MFRMfrac{a}{b}}{\\MFRMroot{}{c}}", {}},
      {"empty_fields_give_nothing", u"\\MFRMfrac{}{}", {"#divide"}},
      {"decorations_keep_their_rows",
       u"\\MFRMdecorL{\\underbrace}{\\MFRMplain{x}}{\\MFRMplain{n}}"
       u"\\MFRMxarrow{\\xrightarrow}{\\MFRMplain{f}}{\\MFRMplain{g}}",
       {"x", "n", "f", "g"}},
  };
  for (const Case& c : cases) {
    Laid f(QString::fromUtf16(c.markup));
    QString records;
    FormulaPicture(f.root(), &records);
    EXPECT_EQ(Descs(records), c.descs) << c.name << "\n" << records.toStdString();
  }
}

// Going by the order checked above, the eight records are a, b, #divide, x, #roundbrackets, y,
// #root, 3. That puts the structure records at indices 2, 4 and 6.
TEST(SymbolRecords, StructuresNameTheirOwnRectangles) {
  Laid f(
      QStringLiteral("\\MFRMfrac{a}{b}\\MFRMbrackets{\\left(}{\\MFRMplain{x}}{\\right)}"
                     "\\MFRMroot{\\MFRMnplain{3}}{\\MFRMplain{y}}"));
  QString records;
  FormulaPicture(f.root(), &records);
  const auto got = Parse(records);
  const auto items = f.items();
  ASSERT_EQ(items.size(), 3u);
  ASSERT_EQ(got.size(), 8u);
  const TEqbody &frac = *items[0], &brack = *items[1], &root = *items[2];

  // A fraction 45 high with one-field rows: the bar 1 pixel below the numerator's height + 2.
  ASSERT_EQ(frac.Height, 45);
  // The bar spans the fraction's full width and is 1 pixel high, with font size 1.
  const Record& bar = got[2];
  EXPECT_EQ(bar.txtdesc, u"#divide");
  EXPECT_EQ(bar.left, frac.Left);
  EXPECT_EQ(bar.right, frac.Left + frac.Width);
  EXPECT_EQ(bar.top, frac.Top + frac.IndH->Height + 2);
  EXPECT_EQ(bar.bottom - bar.top, 1);
  EXPECT_EQ(bar.fontsize, 1);

  // The bracket pair's record is the element's whole box.
  const Record& pair = got[4];
  EXPECT_EQ(pair.txtdesc, u"#roundbrackets");
  EXPECT_EQ(QRect(QPoint(pair.left, pair.top), QPoint(pair.right, pair.bottom)),
            QRect(QPoint(brack.Left, brack.Top),
                  QPoint(brack.Left + brack.Width, brack.Top + brack.Height)));

  // The radical runs from 3 pixels left of IndBody to 6 pixels past the body's width. It starts at
  // the overbar's y and ends at the body's bottom edge.
  const Record& radical = got[6];
  EXPECT_EQ(radical.txtdesc, u"#root");
  EXPECT_EQ(radical.left, root.Left + root.IndBody - 3);
  EXPECT_EQ(radical.right, root.Left + root.IndBody + 6 + root.Body->Width);
  EXPECT_EQ(radical.top, root.Top + RootOverbar(root).y);
  EXPECT_EQ(radical.bottom, root.Body->Top + root.Body->Height);
  // No record for a structure or plain field in this formula names a font.
  for (const Record& r : got) EXPECT_EQ(r.fontname, u"") << r.txtdesc.toStdString();
}

// A sign's top is the label's Top multiplied by the factor, not shifted by it. For example, a
// label top of 220 gives Round(220 × 1.1) = 242 for the integral.
TEST(SymbolRecords, OperatorSignsScaleTheirTopAndNameTheSymbolFont) {
  struct Case {
    const char16_t* markup;
    const char16_t* sign;
    double topScale;
  } const cases[] = {
      {u"\\MFRMint{\\MFRMplain{0}}{\\MFRMplain{1}}{\\MFRMplain{x}}", u"\u0148", 1.1},
      {u"\\MFRMsum{\\MFRMplain{i}}{\\MFRMplain{n}}{\\MFRMplain{a}}", u"\u013A", 1.45},
      {u"\\MFRMprod{\\MFRMplain{k}}{\\MFRMplain{m}}{\\MFRMplain{b}}", u"\u0150", 1.45},
  };
  for (const Case& c : cases) {
    // Far down the panel, where scaling the coordinate itself shows.
    Laid f(QString::fromUtf16(c.markup));
    f.root().Top = 200;
    repaint(f.root());
    QString records;
    FormulaPicture(f.root(), &records);
    const auto got = Parse(records);
    // Three field records come first, and the operator sign's record follows at index 3.
    ASSERT_EQ(got.size(), 4u);
    const model::Label& s = *f.first().Char;
    const Record& sign = got[3];
    EXPECT_EQ(sign.txtdesc, QString::fromUtf16(c.sign));
    EXPECT_EQ(sign.fontname, u"Symbol");
    EXPECT_EQ(sign.left, s.Left);
    EXPECT_EQ(sign.top, Round(s.Top * c.topScale));
    // With Top at least 200, even the factor 1.1 moves the top by 20 or more, so this check tells
    // scaling apart from a plain copy.
    EXPECT_GT(sign.top, s.Top + 10);
    EXPECT_EQ(sign.right, s.Left + s.Width);
    EXPECT_EQ(sign.bottom, s.Top + s.Height);
    // Negative points from the label's font height in pixels at 96 dpi: for example, 20 pixels
    // give -15.
    EXPECT_EQ(sign.fontsize, Round(-72.0 * s.fontHeight() / 96));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(got[i].fontname, u"") << i;
  }
}

TEST(SymbolRecords, FontSizeFollowsTheCanvasResolution) {
  Laid f(QStringLiteral("\\MFRMplain{x}"));
  QImage image = White(100, 60);
  // Sets the image to 192 dots per inch, given in dots per meter as Qt stores it.
  image.setDotsPerMeterY(Round(192 / 0.0254));
  QPainter painter(&image);
  const auto got = Parse(EqToGraph(painter, f.root(), false));
  ASSERT_EQ(got.size(), 1u);
  // At 192 dpi the 20-pixel font is -7.5 points before Round, half of the -15 at 96 dpi.
  EXPECT_EQ(got[0].fontsize, Round(-72.0 * 20 / 192));
}

TEST(SymbolRecords, MarkupCharactersAreEscapedAndTheListStaysWellFormed) {
  // A field with every character XML reserves, a Symbol sign, and one Windows-1250 lacks.
  const QString text = QStringLiteral("a<b&\"c\">d\u0416");
  // A sum with empty fields adds only its sign record, so the list holds exactly two records.
  Laid f(QStringLiteral("\\MFRMplain{x}\\MFRMsum{}{}{}"));
  f.first().FInside->SetAText(text);
  repaint(f.root());
  QString records;
  FormulaPicture(f.root(), &records);
  // `<`, `&` and `"` are escaped, `>` is kept, and the character outside Windows-1250 becomes a
  // hexadecimal character reference.
  EXPECT_TRUE(records.contains(
      QStringLiteral("txtdesc=\"a&lt;b&amp;&quot;c&quot;>d&#x416;\" fontsize=\"-15\"")))
      << records.toStdString();

  // Goes through the file's actual bytes and back, so the test checks what a reader of the saved
  // file would see.
  const QByteArray file =
      model::cp1250::encode(SymbolListDocument(QStringLiteral("a&b.bmp"), records));
  QXmlStreamReader xml(model::cp1250::decode(file));
  QStringList descs;
  QString src;
  // Only start elements matter: `equation` gives src, and each `symbol` gives its txtdesc in
  // order.
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"equation") src = xml.attributes().value(QLatin1String("src")).toString();
    if (xml.name() == u"symbol")
      descs << xml.attributes().value(QLatin1String("txtdesc")).toString();
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  // The ampersand in the file name was escaped, since it reads back as a literal &.
  EXPECT_EQ(src, u"a&b.bmp");
  // The character Windows-1250 lacks goes as its number, and comes back whole.
  EXPECT_EQ(descs, QStringList({QStringLiteral("a<b&\"c\">d\u0416"), QStringLiteral("\u013A")}));
  EXPECT_TRUE(file.contains("txtdesc=\"\xE5\"")) << "the sum sign is its Symbol code in the file";
}

// --- Pixels --------------------------------------------------------------------------------------

TEST(PaintedPixels, FractionBarLiesWhereItsRecordSays) {
  // Fractions nested twice are 195 high: a bar 4 pixels thick in a picture, 3 on the screen.
  const QString a = QStringLiteral("\\MFRMfrac{a}{b}");
  // `aa` is a fraction of two fractions, and the second case wraps `aa` once more. The first case
  // is a single fraction with a 1-pixel bar in both modes.
  const QString aa = QStringLiteral("\\MFRMfrac{%1}{%1}").arg(a);
  for (const auto& [markup, picturePen, screenPen] :
       {std::tuple{a, 1, 1}, std::tuple{QStringLiteral("\\MFRMfrac{%1}{%1}").arg(aa), 4, 3}}) {
    Laid f(markup);
    const TEqbody& frac = f.first();
    QString records;
    const QImage picture = FormulaPicture(f.root(), &records);
    // The outermost bar is the last record, because a fraction's record follows all of its rows.
    const Record bar = Parse(records).back();
    ASSERT_EQ(bar.txtdesc, u"#divide");
    EXPECT_EQ(bar.bottom - bar.top, picturePen) << frac.Height;
    const int width = bar.right - bar.left;
    // The bar's rectangle is fully inked, and the strips just above it, left of it and right of it
    // are clean.
    EXPECT_EQ(InkCount(picture, QRect(bar.left, bar.top, width, bar.bottom - bar.top)),
              width * picturePen);
    EXPECT_EQ(InkCount(picture, QRect(bar.left, bar.top - 1, width, 1)), 0);
    EXPECT_EQ(InkCount(picture, QRect(bar.left - 1, bar.top, 1, picturePen)), 0);
    EXPECT_EQ(InkCount(picture, QRect(bar.right, bar.top, 1, picturePen)), 0);

    // The screen image is painted at the picture's size. Its bar starts at the same top but is
    // `screenPen` thick, with a clean row below.
    const QImage screen = Paint(f.root(), kScreen, picture.width(), picture.height());
    EXPECT_EQ(InkCount(screen, QRect(bar.left, bar.top, width, screenPen)), width * screenPen);
    EXPECT_EQ(InkCount(screen, QRect(bar.left, bar.top + screenPen, width, 1)), 0);
  }
}

TEST(PaintedPixels, EmptyFieldBoxOnlyWhereAskedFor) {
  Laid f(QStringLiteral("\\MFRMfrac{}{\\MFRMplain{x}}"));
  const TEqbody& numerator = *RowFirst(*f.first().IndH);
  const QRect box(numerator.Left, numerator.Top, numerator.Width, numerator.Height);
  // Ink on the box's one-pixel border: ink in the whole box minus ink in the box inset by one
  // pixel.
  auto outline = [&](const QImage& image) {
    return InkCount(image, box) - InkCount(image, box.adjusted(1, 1, -1, -1));
  };
  const QImage plain = Paint(f.root(), kPicture, 100, 80);
  const QImage dotted = Paint(f.root(), kPictureDotted, 100, 80);
  EXPECT_EQ(outline(plain), 0);
  // Border pixels of a w × h box, counting each corner once. For example, 20 × 10 gives 2 × 30 − 4
  // = 56.
  const int perimeter = 2 * (box.width() + box.height()) - 4;
  EXPECT_GT(outline(dotted), perimeter / 4) << "a dotted outline";
  EXPECT_LT(outline(dotted), perimeter * 3 / 4) << "with gaps";
  // The box must be hollow, and nothing may lie in the one-pixel ring just outside it.
  EXPECT_EQ(InkCount(dotted, box.adjusted(1, 1, -1, -1)), 0);
  EXPECT_EQ(InkCount(dotted, box.adjusted(-1, -1, 1, 1)) - InkCount(dotted, box), 0);

  // The paper marks every empty field, but not the one being edited.
  EXPECT_EQ(outline(Paint(f.root(), kScreen, 100, 80)), outline(dotted));
  // Putting the numerator's field into ESshow removes its box from the screen.
  numerator.FInside->EditState = model::ESshow;
  EXPECT_EQ(outline(Paint(f.root(), kScreen, 100, 80)), 0);
}

TEST(PaintedPixels, CursorMarkOfTheActiveElement) {
  Laid f(QStringLiteral("\\MFRMplain{ab}"));
  TEqbody& field = f.first();
  const QRgb highlight = ToQColor(model::clHighlight).rgb();
  // One-pixel strips along the field's bottom and right edges. `marked` needs every pixel of both
  // strips to equal the colour exactly.
  const QRect bottom(field.Left, field.Top + field.Height - 1, field.Width, 1);
  const QRect right(field.Left + field.Width - 1, field.Top, 1, field.Height);
  auto marked = [&](const QImage& image, QRgb colour) {
    for (const QRect& r : {bottom, right})
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
          if (image.pixel(x, y) != colour) return false;
    return true;
  };
  // The mark needs both SetActive and FCurs. Clearing FCurs hides it again.
  field.SetActive = true;
  field.FCurs = true;
  EXPECT_TRUE(marked(Paint(f.root(), kScreen, 100, 60), highlight)) << "an L in the highlight";
  EXPECT_FALSE(marked(Paint(f.root(), kPicture, 100, 60), highlight)) << "no mark in pictures";
  field.FCurs = false;
  EXPECT_FALSE(marked(Paint(f.root(), kScreen, 100, 60), highlight)) << "the blink's other half";
  // The mark moves to the row. The whole bottom line of a row is ink, not highlight.
  field.SetActive = false;
  TEqbody& row = f.root();
  row.SetActive = true;
  row.FCurs = true;
  const QRect rowBottom(row.Left, row.Top + row.Height - 1, row.Width, 1);
  const QImage image = Paint(f.root(), kScreen, 100, 60);
  EXPECT_EQ(InkCount(image, rowBottom), row.Width) << "a row's mark is black";
}

TEST(PaintedPixels, TallParenthesisIsBuiltFromPiecesAbove80) {
  Laid f(QStringLiteral("\\MFRMbrackets{\\left(}{}{\\right)}"));
  TEqbody& brackets = f.first();
  model::TLabelX& left = *brackets.CharL;
  model::TLabelX& right = *brackets.CharR;
  // Sets both labels to height `h` and top 10, fixes their left edges and widths, and paints only
  // the bracket element. Each call resets this geometry, so changing the text later keeps the same
  // boxes.
  auto paint = [&](int h, const PaintOptions& options) {
    for (model::TLabelX* label : {&left, &right}) {
      label->setFontHeight(h);
      label->Top = 10;
    }
    left.Left = 20, left.Width = 10;
    right.Left = 60, right.Width = 9;
    return Paint(brackets, options, 100, h + 30);
  };
  // Between the end pieces of a label 81 high, where only the extension is.
  const int middle = 10 + 52;

  // One narrowed glyph: a parenthesis 5 to 6 pixels wide from two pixels into its label.
  const QImage single = paint(80, kPicture);
  const auto singleLeft = InkColumns(single, 0, 40, 10, 90);
  const auto singleRight = InkColumns(single, 50, 80, 10, 90);
  ASSERT_TRUE(singleLeft && singleRight);
  EXPECT_GE(singleLeft->first, 22);
  EXPECT_LE(singleLeft->second, 28);
  EXPECT_GE(singleRight->first, 62);

  // Pieces: the end pieces are drawn with a font 12 wide, so they reach further out, and the
  // middle is one straight stroke.
  const QImage tall = paint(81, kPicture);
  const auto tallLeft = InkColumns(tall, 0, 40, 10, 91);
  const auto tallRight = InkColumns(tall, 50, 80, 10, 91);
  ASSERT_TRUE(tallLeft && tallRight);
  EXPECT_GE(tallLeft->second, 30);
  EXPECT_LE(tallRight->first, 60);
  // Over 25 rows around the middle, the darkest column stays the same, so each extension is one
  // straight vertical stroke.
  for (int y = middle - 12; y <= middle + 12; ++y) {
    EXPECT_EQ(DarkestColumn(tall, 20, 35, y), DarkestColumn(tall, 20, 35, middle)) << y;
    EXPECT_EQ(DarkestColumn(tall, 55, 75, y), DarkestColumn(tall, 55, 75, middle)) << y;
  }

  // The right extension stands one pixel further right on the paper than in a picture.
  const QImage screen = paint(81, kScreen);
  EXPECT_EQ(DarkestColumn(screen, 55, 75, middle), DarkestColumn(tall, 55, 75, middle) + 1);
  EXPECT_EQ(DarkestColumn(screen, 20, 35, middle), DarkestColumn(tall, 20, 35, middle));

  // Other brackets stay single glyphs at any height: as wide as the narrowed parenthesis.
  left.setText(QStringLiteral("["));
  right.setText(QStringLiteral("]"));
  const QImage square = paint(120, kPicture);
  const auto squareLeft = InkColumns(square, 0, 40, 10, 130);
  ASSERT_TRUE(squareLeft);
  EXPECT_LE(squareLeft->second, 28);
}

// Every named sign, the Symbol font's and the sign font's, is drawn.
TEST(PaintedPixels, EverySymbolCharacterLeavesInk) {
  // Every name from both tables becomes one field in one formula. The item count must match, so
  // each command yields exactly one element.
  std::vector<markup::SymbolName> names(markup::SymbolNames().begin(), markup::SymbolNames().end());
  names.insert(names.end(), markup::MoreSignNames().begin(), markup::MoreSignNames().end());
  QString markup;
  for (const markup::SymbolName& s : names) markup += QString::fromUtf16(s.command);
  Laid f(markup);
  const auto items = f.items();
  ASSERT_EQ(items.size(), names.size());
  const QImage picture = FormulaPicture(f.root());
  for (size_t i = 0; i < items.size(); ++i) {
    const model::TEqbox& field = *items[i]->FInside;
    EXPECT_GT(InkCount(picture, QRect(field.Left, field.Top, field.Width, field.Height)), 0)
        << QString::fromUtf16(names[i].command).toStdString();
  }
}

// A sign of the sign font given as its own character, in a field's text as a paste or a UTF-8
// document gives it, is drawn by the sign font too.
TEST(PaintedPixels, ASignGivenAsItsCharacterIsDrawn) {
  // U+2218 between f and g becomes its own element, placed in the sign font.
  Laid f(QStringLiteral("\\MFRMplain{f\u2218g}"));
  const auto items = f.items();
  ASSERT_EQ(items.size(), 3u);
  const model::TEqbox& sign = *items[1]->FInside;
  EXPECT_EQ(sign.FFontName, QString::fromUtf16(model::symbol::kSignFont));
  const QImage picture = FormulaPicture(f.root());
  EXPECT_GT(InkCount(picture, QRect(sign.Left, sign.Top, sign.Width, sign.Height)), 0);
}

TEST(PaintedPixels, DrawnTextIsAsWideAsMeasured) {
  // Long texts: a drawing that does not follow the measured advances drifts off their end.
  struct Case {
    const char* font;
    bool italic;
    QString text;
  } const cases[] = {
      {"Times New Roman", false, QString(40, u'm')},
      {"Times New Roman", true, QStringLiteral("xyz").repeated(15)},
      {"Symbol", false, QString(30, u'w')},
  };
  for (const Case& c : cases) {
    Laid f(QStringLiteral("\\MFRMplain{x}"));
    model::TEqbox& field = *f.first().FInside;
    field.FFontName = QString::fromLatin1(c.font);
    field.SetAText(c.text);
    field.SetAFontStyle(c.italic ? model::TFontStyles::Italic() : model::TFontStyles::Upright());
    repaint(f.root());
    const QImage picture = FormulaPicture(f.root());
    // Looks for the outermost ink columns over the whole picture. The field is the only thing
    // drawn.
    const auto ink = InkColumns(picture, 0, picture.width() - 1, 0, picture.height() - 1);
    ASSERT_TRUE(ink);
    // The ink must start within 1 pixel of the field's left edge and end in the last 3 pixels of
    // its measured width, never past it.
    EXPECT_LE(std::abs(ink->first - field.Left), 1) << c.font;
    EXPECT_GE(ink->second, field.Left + field.Width - 3) << c.font;
    EXPECT_LE(ink->second, field.Left + field.Width) << c.font;
  }
}

TEST(PaintedPixels, NegativeCursorFillsUnderWhiteContent) {
  Laid f(QStringLiteral("\\MFRMfrac{\\MFRMplain{x}}{\\MFRMplain{y}}"));
  TEqbody& frac = f.first();
  // With a negative cursor, the whole element box is filled with the highlight colour, corner to
  // corner, and nothing beyond its right edge.
  frac.SetActive = true;
  frac.FCNeg = true;
  frac.SetColor(model::clWhite);
  const QImage screen = Paint(f.root(), kScreen, 100, 80);
  const QColor highlight = ToQColor(model::clHighlight);
  EXPECT_EQ(QColor(screen.pixel(frac.Left, frac.Top)), highlight);
  EXPECT_EQ(QColor(screen.pixel(frac.Left + frac.Width - 1, frac.Top + frac.Height - 1)),
            highlight);
  EXPECT_EQ(QColor(screen.pixel(frac.Left + frac.Width, frac.Top)), QColor(Qt::white));
  // The fraction bar takes the element's white colour over the fill.
  const int barY = frac.Top + FractionBarOffset(frac);
  EXPECT_EQ(QColor(screen.pixel(frac.Left + 1, barY)), QColor(Qt::white)) << "the bar is white";
  const model::TEqbox& x = *RowFirst(*frac.IndH)->FInside;
  int lighter = 0;
  for (int y = x.Top; y < x.Top + x.Height; ++y)
    for (int px = x.Left; px < x.Left + x.Width; ++px)
      lighter += qGray(screen.pixel(px, y)) > qGray(highlight.rgb()) + 40;
  EXPECT_GT(lighter, 5) << "white text on the fill";

  // A picture knows nothing of the cursor; a row selected as a whole is filled black.
  EXPECT_EQ(QColor(Paint(f.root(), kPicture, 100, 80).pixel(frac.Left, frac.Top)),
            QColor(Qt::white));
  frac.SetActive = false;
  // Moving the negative cursor to the row at IndL fills it with black, not highlight.
  TEqbody& row = *frac.IndL;
  row.SetActive = true;
  row.FCNeg = true;
  const QImage rowScreen = Paint(f.root(), kScreen, 100, 80);
  EXPECT_EQ(QColor(rowScreen.pixel(row.Left, row.Top)), QColor(Qt::black));
}

TEST(PaintedPixels, ScreenColoursAndClipsPicturesUseTheInk) {
  Laid f(QStringLiteral("\\MFRMplain{W}\\MFRMbrackets{\\left(}{\\MFRMplain{x}}{\\right)}"));
  model::TEqbox& field = *f.items()[0]->FInside;
  TEqbody& brackets = *f.items()[1];
  field.FColor = 0xFF0000;
  brackets.FColor = 0x0000FF;
  // A pixel counts as reddish, bluish or greenish only when that channel beats both others by more
  // than 60. The test expects the field reddish and the brackets bluish on screen.
  auto reddish = [](QRgb p) { return qRed(p) > qBlue(p) + 60 && qRed(p) > qGreen(p) + 60; };
  auto bluish = [](QRgb p) { return qBlue(p) > qRed(p) + 60 && qBlue(p) > qGreen(p) + 60; };
  auto count = [](const QImage& image, const QRect& r, auto pred) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += pred(image.pixel(x, y));
    return n;
  };
  const model::TLabelX& cl = *brackets.CharL;
  const QRect text(field.Left, field.Top, field.Width, field.Height);
  const QRect bracket(cl.Left, cl.Top, cl.Width, cl.Height);
  const QImage screen = Paint(f.root(), kScreen, 120, 60);
  EXPECT_GT(count(screen, text, reddish), 5);
  EXPECT_GT(count(screen, bracket, bluish), 5);

  QImage picture = White(120, 60);
  {
    QPainter painter(&picture);
    painter.setPen(QColor(0, 160, 0));
    EqToGraph(painter, f.root(), false);
  }
  auto greenish = [](QRgb p) { return qGreen(p) > qRed(p) + 60 && qGreen(p) > qBlue(p) + 60; };
  EXPECT_EQ(count(picture, picture.rect(), reddish) + count(picture, picture.rect(), bluish), 0);
  EXPECT_GT(count(picture, text, greenish), 5);

  // A text wider than its field is cut at the field's edge on the paper only.
  field.Width = 4;
  const QRect beyond(field.Left + 4, field.Top, 10, field.Height);
  EXPECT_EQ(InkCount(Paint(f.root(), kScreen, 120, 60), beyond), 0);
  EXPECT_GT(InkCount(Paint(f.root(), kPicture, 120, 60), beyond), 0);
}

TEST(PaintedPixels, ANormsBracketIsTwoBars) {
  Laid f(QStringLiteral("\\MFRMbrackets{\\left\\Vert}{\\MFRMplain{x}}{\\right\\Vert}"));
  const TEqbody& norm = f.first();
  const QImage picture = Paint(f.root(), kPicture, norm.Left + norm.Width + 20, 80);
  const int y = norm.Top + norm.Height / 2;
  // At mid-height, each bar label is scanned from 2 pixels left of it to 4 pixels past it. A
  // stricter threshold than Ink (128) counts starts of dark runs, and the norm bracket must give
  // exactly two strokes per side.
  for (const model::TLabelX* bar : {norm.CharL.get(), norm.CharR.get()}) {
    int runs = 0;
    bool inked = false;
    for (int x = bar->Left - 2; x < bar->Left + bar->Width + 4; ++x) {
      const bool ink = qGray(picture.pixel(x, y)) < 128;
      runs += ink && !inked;
      inked = ink;
    }
    EXPECT_EQ(runs, 2) << bar->Left;
  }
}

TEST(PaintedPixels, EveryDecorationDrawsItsMarkInsideItsElement) {
  for (const model::Decoration& d : model::Decorations()) {
    const QString name = QString::fromUtf16(d.name);
    // Empty rows: a picture shows the mark alone.
    const QString markup = d.kind == model::TEdecor    ? QStringLiteral("\\MFRMdecor{\\%1}{}")
                           : d.kind == model::TEdecorH ? QStringLiteral("\\MFRMdecorH{\\%1}{}{}")
                           : d.kind == model::TEdecorL ? QStringLiteral("\\MFRMdecorL{\\%1}{}{}")
                                                       : QStringLiteral("\\MFRMxarrow{\\%1}{}{}");
    Laid f(markup.arg(name));
    const TEqbody& e = f.first();
    // Checks that the built element resolves back to this very table entry.
    ASSERT_EQ(DecorationOf(e), &d) << name.toStdString();
    const QRect element(e.Left, e.Top, e.Width, e.Height);
    const int w = element.right() + 20, h = element.bottom() + 20;
    const QImage picture = Paint(f.root(), kPicture, w, h);
    // The mark must ink its band, and no ink may fall more than one pixel outside the element.
    const QRect band = MarkBand(e, d);
    EXPECT_GT(InkCount(picture, band), 0) << name.toStdString();
    EXPECT_EQ(InkCount(picture, picture.rect()), InkCount(picture, element.adjusted(-1, -1, 1, 1)))
        << name.toStdString() << " draws beyond its element";
    // Where the paper shows no empty field's box, it shows what the picture does.
    if (d.place == model::MarkPlace::Over || d.place == model::MarkPlace::Under ||
        d.place == model::MarkPlace::Alone) {
      EXPECT_EQ(Paint(f.root(), kScreen, w, h).copy(band), picture.copy(band))
          << name.toStdString();
    }
  }
}

TEST(PaintedPixels, ItalicGreekIsTheUprightGlyphSlanted) {
  Laid f(QStringLiteral("\\alpha "));
  TEqbody& alpha = f.first();
  ASSERT_TRUE(alpha.FInside->AFontStyle().italic);
  const model::TEqbox& field = *alpha.FInside;
  const QImage italic = FormulaPicture(f.root());
  // The upright picture uses the same symbol after repaint, with only the slant turned off.
  alpha.SetGreekItalic(false);
  repaint(f.root());
  ASSERT_FALSE(field.AFontStyle().italic);
  const QImage upright = FormulaPicture(f.root());
  // Same glyph, same rows; the top leans right and the baseline stays.
  int top = -1, bottom = -1;
  for (int y = 0; y < upright.height(); ++y)
    if (InkColumns(upright, 0, upright.width() - 1, y, y)) (top < 0 ? top : bottom) = y;
  // At least seven rows apart, so the two-row bands at the top and at the baseline differ.
  ASSERT_GT(bottom, top + 6);
  const auto topItalic = InkColumns(italic, 0, italic.width() - 1, top, top + 1);
  const auto topUpright = InkColumns(upright, 0, upright.width() - 1, top, top + 1);
  const auto baseItalic = InkColumns(italic, 0, italic.width() - 1, bottom - 1, bottom);
  const auto baseUpright = InkColumns(upright, 0, upright.width() - 1, bottom - 1, bottom);
  ASSERT_TRUE(topItalic && topUpright && baseItalic && baseUpright);
  // The italic top starts further right, while its baseline stays within a pixel of the upright
  // one.
  EXPECT_GT(topItalic->first, topUpright->first);
  EXPECT_LE(std::abs(baseItalic->first - baseUpright->first), 1);
}

}  // namespace
}  // namespace formulant::render
