// The table of outputs: one row per name, the documents' rows, the files of the symbol list, and
// a Braille file that cannot be said.

#include "document/outputs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "chart/xygraph.h"
#include "document/writer.h"
#include "files.h"
#include "laid.h"
#include "markup/document.h"
#include "markup/writer.h"
#include "model/cp1250.h"
#include "render/symbol_list.h"

namespace formulant::document {
namespace {

using testing::Laid;

// Each row of Outputs() must come back from FindOutput by its own source and name, so a second row
// with the same name under the same source would make FindOutput return the other row and fail
// here; each row also needs a make or a save and an ending that starts with a dot.
TEST(OutputTable, EachNameIsOneRowAndEveryDocumentTypeHasItsOwn) {
  for (const Output& output : Outputs()) {
    EXPECT_EQ(FindOutput(output.source, QString::fromLatin1(output.name)), &output) << output.name;
    EXPECT_TRUE(output.make || output.save) << output.name;
    EXPECT_EQ(QString::fromLatin1(output.ending).front(), u'.') << output.name;
  }
  // FindOutput returns nullptr for a name that exists only under the other source: "emf" is a
  // chart output, "markup" a formula output.
  EXPECT_EQ(FindOutput(Output::Formula, u"emf"), nullptr) << "the chart's alone";
  EXPECT_EQ(FindOutput(Output::Chart, u"markup"), nullptr);
  // Every document type, with and without the classic metafile option, maps through OutputOf to a
  // formula output with the row's own ending, and the row's filter ends in that ending as a
  // pattern, e.g. an ending ".png" needs a filter ending "(*.png)".
  for (const DocTypeRow& row : DocTypes()) {
    for (const bool classic : {false, true}) {
      WriteOptions options;
      options.classicMetafile = classic;
      EXPECT_STREQ(OutputOf(row.type, options).ending, row.ending()) << row.filter;
      EXPECT_TRUE(QString::fromUtf8(row.filter).endsWith(QStringLiteral("(*%1)").arg(row.ending())))
          << row.filter;
      EXPECT_EQ(OutputOf(row.type, options).source, Output::Formula);
    }
  }
  // The classic option picks a distinct output row for WMF, yet the loop above has shown it keeps
  // the same ending as the plain WMF row.
  EXPECT_STREQ(OutputOf(DocType::Wmf, {.classicMetafile = true}).name, "wmf16");
}

// Runs `program` to its end; false, with what it said, when it fails.
::testing::AssertionResult Runs(const QString& program, const QStringList& arguments,
                                QByteArray* out = nullptr) {
  // A run that outlasts 30000 ms, crashes or exits nonzero fails, carrying what the program wrote
  // to standard error.
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    return ::testing::AssertionFailure()
           << program.toStdString() << ": " << process.readAllStandardError().toStdString();
  // Standard output is handed back only when the run succeeded.
  if (out) *out = process.readAllStandardOutput();
  return ::testing::AssertionSuccess();
}

// Ink where the formula's bitmap has ink, give or take the smoothing of the edges; the size of the
// bitmap, give or take a pixel rounded through points or millimetres.
void ExpectDrawnAsTheBitmap(QImage drawn, const model::TEqbody& root) {
  // The reference is the formula's own bitmap; the drawn size may differ by one pixel either way.
  const QImage bitmap = render::FormulaPicture(root, nullptr, nullptr);
  ASSERT_NEAR(drawn.width(), bitmap.width(), 1);
  ASSERT_NEAR(drawn.height(), bitmap.height(), 1);
  // Cut to the bitmap's size so both images are compared at the same coordinates.
  drawn = drawn.copy(QRect(QPoint(0, 0), bitmap.size()));
  int ink = 0, apart = 0;
  for (int y = 0; y < bitmap.height(); ++y)
    for (int x = 0; x < bitmap.width(); ++x) {
      const int a = qGray(bitmap.pixel(x, y)), b = qGray(drawn.pixel(x, y));
      // Ink is a dark pixel of the reference (gray below 128); a pixel counts as apart only when
      // the gray levels differ by more than 160, so softened edges pass.
      ink += a < 128;
      apart += std::abs(a - b) > 160;
    }
  // At least 100 ink pixels keeps a blank picture from passing; with 1000 ink pixels, at most 199
  // may be apart.
  EXPECT_GT(ink, 100);
  EXPECT_LT(apart, ink / 5) << apart << " of " << ink;
}

// The sample mixes a fraction, a Greek letter, brackets around a fraction of fractions tall enough
// to be drawn in pieces, and an upright word.
const char kSample[] =
    "\\MFRMfrac{\\MFRMplain{a/z}}{\\MFRMnplain{2}}\\alpha \\MFRMbrackets{\\left(}{\\MFRMfrac{"
    "\\MFRMfrac{\\MFRMplain{x}}{\\MFRMplain{y}}}{\\MFRMfrac{\\MFRMplain{u}}{\\MFRMplain{v}}}}{"
    "\\right)}\\MFRMnplain{sin}";

// The SVG picture: its text stays text (the Symbol font's characters as Unicode, the pieces of a
// tall bracket as outlines), it carries the formula's markup, and a reader of SVG draws what the
// bitmap shows.
TEST(OutputSvg, TextStaysTextAndTheMarkupComesBack) {
  const Laid formula(QString::fromLatin1(kSample));
  const QByteArray svg = FormulaSvg(formula.root());
  QString markup;
  // The SVG carries the formula's markup, which must read back equal to the formula's LaTeX.
  ASSERT_TRUE(markup::SvgMarkup(svg, &markup));
  EXPECT_EQ(markup, markup::EqToLaTeX(formula.root()));
  QStringList texts;
  // Collects the text of every text element; the error check after the loop fails the test on
  // malformed XML.
  QXmlStreamReader xml(svg);
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
      texts << xml.readElementText();
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  for (const char16_t* piece : {u"a\u017c", u"2", u"\u03b1", u"x", u"v"})
    EXPECT_TRUE(texts.contains(QString::fromUtf16(piece))) << texts.join(u'|').toStdString();
  EXPECT_FALSE(texts.join(QString()).contains(u'(')) << "a tall bracket is drawn, not written";

  // The checks above have already run when the converter is missing.
  if (QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty())
    GTEST_SKIP() << "rsvg-convert is not installed";
  QTemporaryDir dir;
  const QString svgPath = dir.filePath(QStringLiteral("wzor.svg"));
  const QString pngPath = dir.filePath(QStringLiteral("wzor.png"));
  ASSERT_TRUE(testing::WriteBytes(svgPath, svg));
  QProcess rsvg;
  // Width and height come from the picture's frame, so the rendered PNG can be compared with the
  // bitmap within a pixel.
  rsvg.start(
      QStringLiteral("rsvg-convert"),
      {QStringLiteral("--background-color=white"), QStringLiteral("--width"),
       QString::number(render::PictureFrame(formula.root()).width()), QStringLiteral("--height"),
       QString::number(render::PictureFrame(formula.root()).height()), svgPath,
       QStringLiteral("-o"), pngPath});
  ASSERT_TRUE(rsvg.waitForFinished(30000));
  ASSERT_EQ(rsvg.exitCode(), 0) << rsvg.readAllStandardError().toStdString();
  ExpectDrawnAsTheBitmap(QImage(pngPath), formula.root());
}

// The PDF: a page the size of the picture, the text kept as text in the fonts it is drawn with
// (embedded), drawn as the bitmap shows it.
TEST(OutputPdf, TextStaysTextOnAPageTheSizeOfThePicture) {
  // Skipped before anything is written when the PDF tools are missing.
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    GTEST_SKIP() << "poppler-utils are not installed";
  const Laid formula(QString::fromLatin1(kSample));
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("wzor.pdf"));
  ASSERT_TRUE(Save(*FindOutput(Output::Formula, u"pdf"), FormulaSubject(formula.root()), pdf));
  QByteArray fonts, text;
  ASSERT_TRUE(Runs(QStringLiteral("pdffonts"), {pdf}, &fonts));
  EXPECT_TRUE(fonts.contains("LiberationSerif-Italic")) << fonts.toStdString();
  ASSERT_TRUE(Runs(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &text));
  for (const char* piece : {"a\xC5\xBC", "sin", "2", "x", "v"})
    EXPECT_TRUE(text.contains(piece)) << piece << " in " << text.toStdString();
  const QString stem = dir.filePath(QStringLiteral("strona"));
  // At 96 dots per inch with a single file, the page is written as the stem plus ".png", with no
  // page number in the name.
  ASSERT_TRUE(Runs(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                    QStringLiteral("-singlefile"), pdf, stem}));
  ExpectDrawnAsTheBitmap(QImage(stem + QStringLiteral(".png")), formula.root());
}

// Braille of an upright field that is no number fails as a conversion error naming the field's
// text and the reason, and leaves no file behind.
TEST(OutputBraille, AnUprightFieldThatIsNoNumberWritesNothing) {
  const Laid formula(QStringLiteral("\\MFRMnplain{abc}"));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("wzor.txt"));
  const Written written =
      Save(*FindOutput(Output::Formula, u"braille"), FormulaSubject(formula.root()), path);
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().kind, OutputError::Conversion);
  EXPECT_EQ(written.error().text, u"abc");
  EXPECT_EQ(written.error().reason, u"„abc” nie jest poprawną liczbą całkowitą.");
  EXPECT_FALSE(QFile::exists(path));
}

// A chart written into a folder that does not exist fails as a file error whose reason names the
// path, and no file is created.
TEST(OutputChart, SavingToAFolderThatIsNotThereFailsWithAMessage) {
  chart::TxyGraph graph;
  Subject chart;
  chart.graph = &graph;
  chart.size = QSize(400, 300);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("brak/wykres.emf"));
  const Written written = Save(*FindOutput(Output::Chart, u"emf"), chart, path);
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().kind, OutputError::File);
  EXPECT_TRUE(written.error().reason.contains(path)) << written.error().reason.toStdString();
  EXPECT_FALSE(QFile::exists(path));
}

// The list takes ".xml" unless the chosen name already ends in it, in any case; the bitmap
// replaces that ending with ".bmp", so "formula.txt" gives "formula.txt.xml" and
// "formula.txt.bmp".
TEST(SymbolListFiles, NamesAndContents) {
  struct Case {
    const char* chosen;
    const char* list;
    const char* bitmap;
  } const cases[] = {
      {"formula", "formula.xml", "formula.bmp"},
      {"formula.XML", "formula.XML", "formula.bmp"},
      {"formula.Xml", "formula.Xml", "formula.bmp"},
      {"formula.txt", "formula.txt.xml", "formula.txt.bmp"},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Laid f(QStringLiteral("\\MFRMplain{x}"));
    const Written written = SaveSymbolList(f.root(), dir.filePath(QString::fromLatin1(c.chosen)));
    ASSERT_TRUE(written) << written.error().reason.toStdString();
    // A fresh folder each case, so exactly the two files must be there.
    QStringList files = QDir(dir.path()).entryList(QDir::Files);
    QStringList wanted{QString::fromLatin1(c.bitmap), QString::fromLatin1(c.list)};
    files.sort();
    wanted.sort();
    EXPECT_EQ(files, wanted) << c.chosen;

    QString records;
    // The records filled while drawing go into the list document, which names the bitmap file and
    // is stored in the cp1250 encoding.
    const QImage expected = render::FormulaPicture(f.root(), &records);
    QFile list(dir.filePath(QString::fromLatin1(c.list)));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(list.readAll(), model::cp1250::encode(render::SymbolListDocument(
                                  QString::fromLatin1(c.bitmap), records)));
    const QImage bitmap(dir.filePath(QString::fromLatin1(c.bitmap)), "BMP");
    EXPECT_EQ(bitmap.size(), expected.size());
    // Converted to 32-bit RGB so the comparison does not depend on the pixel format the BMP is
    // read in.
    EXPECT_EQ(bitmap.convertToFormat(QImage::Format_RGB32), expected);
  }
}

// Even an empty formula fails for a missing folder; the reason names the bitmap file, and nothing,
// not even a folder, is created.
TEST(SymbolListFiles, UnwritableFolderWritesNothingAndSaysWhich) {
  QTemporaryDir dir;
  Laid f(QString{});
  const QString missing = dir.filePath(QStringLiteral("no/such/folder/formula"));
  const Written written = SaveSymbolList(f.root(), missing);
  ASSERT_FALSE(written);
  EXPECT_TRUE(written.error().reason.contains(QStringLiteral("formula.bmp")))
      << written.error().reason.toStdString();
  EXPECT_TRUE(
      QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

}  // namespace
}  // namespace formulant::document
