// The documents of Save: the table of types, every type read back as the formula it holds, and
// a failed write that keeps the old file.

#include "document/writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <optional>

#include "convert/import.h"
#include "files.h"
#include "laid.h"
#include "markup/document.h"
#include "markup/writer.h"
#include "read_back.h"
#include "render/symbol_list.h"

namespace formulant::document {
namespace {

TEST(DocumentTypes, TheDialogsListAndTheSettingsNumbers) {
  // The dialogs show this list, and the settings keep a type as its position in it.
  // The seven of earlier versions keep their places (the native document under its own name);
  // LaTeX and SVG come after them.
  EXPECT_EQ(FileFilters(),
            "Dokument Formulant (*.tex);;Bitmapa Windows (*.bmp);;GIF (*.gif);;"
            "Windows Metafile (*.wmf);;MathML (*.mml);;JPEG (*.jpg);;"
            "Portable Network Graphic (*.png);;LaTeX (*.tex);;SVG (*.svg)");
  for (const DocTypeRow& row : DocTypes()) {
    EXPECT_EQ(DocTypeAtPosition(PositionOf(row.type)), row.type) << row.ending();
    EXPECT_EQ(DocTypeOfFilter(QString::fromUtf8(row.filter)), row.type) << row.ending();
    EXPECT_TRUE(QString::fromUtf8(row.filter).endsWith(QStringLiteral("(*%1)").arg(row.ending())))
        << row.filter;
  }
  EXPECT_EQ(PositionOf(DocType::Markup), 1);
  EXPECT_EQ(PositionOf(DocType::Png), 7);
  EXPECT_EQ(DocTypeAtPosition(0), DocType::Markup) << "a number out of range: the nearest";
  EXPECT_EQ(DocTypeAtPosition(10), DocType::Svg);
}

TEST(DocumentTypes, EndingsOfFileNames) {
  struct Case {
    const char* name;
    std::optional<DocType> named;  // the type its ending names
    DocType saved;                 // a type it is saved as
    const char* written;           // the name written for that type
  };
  const Case cases[] = {
      {"wzor.tex", DocType::Markup, DocType::Markup, "wzor.tex"},
      {"WZOR.PNG", DocType::Png, DocType::Png, "WZOR.PNG"},
      {"a.b.Gif", DocType::Gif, DocType::Gif, "a.b.Gif"},
      {"wzor.mml", DocType::MathML, DocType::MathML, "wzor.mml"},
      {"wzor", std::nullopt, DocType::Jpeg, "wzor.jpg"},
      {"wzor.jpeg", std::nullopt, DocType::Jpeg, "wzor.jpeg.jpg"},
      {"wzor.png", DocType::Png, DocType::Bmp, "wzor.png.bmp"},
      {"wzor.SVG", DocType::Svg, DocType::Svg, "wzor.SVG"},
      {"wzor", std::nullopt, DocType::LaTeX, "wzor.tex"},
  };
  for (const Case& c : cases) {
    const QString name = QString::fromUtf8(c.name);
    DocType found = DocType::Wmf;
    const bool known = DocTypeOfName(name, &found);
    EXPECT_EQ(known ? std::optional(found) : std::nullopt, c.named) << c.name;
    EXPECT_EQ(WithEnding(name, c.saved), QString::fromUtf8(c.written)) << c.name;
  }
}

TEST(DocumentTypes, TheTypeSaveWrites) {
  // Of the two ".tex" types the one the name is in stays; a document read as LaTeX is saved as
  // LaTeX, any other ".tex" as the native document; an unknown ending takes the fallback.
  struct Case {
    const char* name;
    ReadAs readAs;
    DocType saved;
  };
  const Case cases[] = {
      {"a.tex", ReadAs::LaTeX, DocType::LaTeX},   {"a.TEX", ReadAs::Markup, DocType::Markup},
      {"a.tex", ReadAs::MathML, DocType::Markup}, {"a.mml", ReadAs::MathML, DocType::MathML},
      {"a.mml", ReadAs::LaTeX, DocType::MathML},  {"a.svg", ReadAs::Picture, DocType::Svg},
      {"a.png", ReadAs::LaTeX, DocType::Png},     {"a.txt", ReadAs::Markup, DocType::Gif},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SaveTypeOf(QString::fromUtf8(c.name), c.readAs, DocType::Gif), c.saved) << c.name;
  DocType type = DocType::LaTeX;
  EXPECT_TRUE(DocTypeOfName(QStringLiteral("x.tex"), &type));
  EXPECT_EQ(type, DocType::LaTeX);
  type = DocType::Png;
  EXPECT_TRUE(DocTypeOfName(QStringLiteral("x.tex"), &type));
  EXPECT_EQ(type, DocType::Markup);
}

TEST(DocumentWriter, EveryTypeOpensAgainAsTheSameFormula) {
  const testing::Laid formula(
      QStringLiteral("\\MFRMfrac{\\MFRMplain{a}}{\\MFRMroot{}{\\MFRMplain{x}}}\\alpha "
                     "\\MFRMplain{<\xb1/z/o/l/c}"));
  const QString original = markup::DocumentMarkup(formula.root());
  // LaTeX has no words of italic letters: the import reads them as a field each.
  const QString asLaTeXReadsIt = testing::ReadBack(
      QStringLiteral("\\MFRMfrac{\\MFRMplain{a}}{\\MFRMroot{}{\\MFRMplain{x}}}\\alpha "
                     "\\MFRMplain{<}\\MFRMplain{\xb1}\\MFRMplain{/z}\\MFRMplain{/o}\\MFRMplain{/l}"
                     "\\MFRMplain{/c}"));
  struct Case {
    DocType type;
    bool classicMetafile;
    QByteArray start;  // how the file's format begins
  };
  const Case cases[] = {
      {DocType::Markup, false, "\\MFRMfrac"},
      {DocType::Bmp, false, "BM"},
      {DocType::Gif, false, "GIF8"},
      {DocType::Wmf, false, QByteArray("\x01\x00\x00\x00", 4)},  // the enhanced metafile
      {DocType::Wmf, true, "\xd7\xcd\xc6\x9a"},                  // the classic one
      {DocType::MathML, false, "<?xml version=\"1.0\" encoding=\"windows-1250\"?>"},
      {DocType::Jpeg, false, "\xff\xd8"},
      {DocType::Png, false, "\x89PNG"},
      {DocType::LaTeX, false, "\\frac{a}{\\sqrt{x}}"},
      {DocType::Svg, false, "<?xml"},
  };
  QTemporaryDir dir;
  for (const Case& c : cases) {
    const QString path = WithEnding(
        dir.filePath(QStringLiteral("wzor%1%2").arg(int(c.type)).arg(c.classicMetafile)), c.type);
    WriteOptions options;
    options.classicMetafile = c.classicMetafile;
    const Written written = WriteDocument(path, formula.root(), c.type, options);
    ASSERT_TRUE(written) << path.toStdString() << ": " << written.error().reason.toStdString();
    EXPECT_TRUE(testing::FileBytes(path).startsWith(c.start)) << path.toStdString();
    if (c.type == DocType::MathML) {  // an XML document that any XML reader reads
      QXmlStreamReader xml(testing::FileBytes(path));
      while (!xml.atEnd()) xml.readNext();
      EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    }
    // As File Open reads it: the text the file holds, through the imports and the reader.
    const markup::DocumentText text = markup::ReadDocumentText(path);
    ASSERT_EQ(text.error, markup::OpenError::None) << path.toStdString();
    EXPECT_EQ(testing::ReadBack(convert::ImportText(text.text)),
              c.type == DocType::LaTeX ? asLaTeXReadsIt : original)
        << path.toStdString();
  }
}

// The size every picture type is written at, as its header gives it.
QSize WrittenSize(const QByteArray& file, DocType type, bool classicMetafile) {
  auto i16 = [&](int at) { return qint16(quint8(file[at]) | quint8(file[at + 1]) << 8); };
  auto i32 = [&](int at) { return qint32(quint32(quint16(i16(at))) | quint32(i16(at + 2)) << 16); };
  if (type != DocType::Wmf) return QImage::fromData(file).size();
  if (classicMetafile) return QSize(i16(10) - i16(6), i16(12) - i16(8));  // the placeable header
  return QSize(i32(16) - i32(8) + 1, i32(20) - i32(12) + 1);              // inclusive bounds
}

TEST(DocumentWriter, EveryPictureTakesInATallBracket) {
  // The angle brackets around a fraction of fractions reach above the top margin: every picture
  // grows there. A formula without them keeps the size its margins make.
  const QString a = QStringLiteral("\\MFRMfrac{a}{b}"),
                aa = QStringLiteral("\\MFRMfrac{%1}{%1}").arg(a);
  const testing::Laid tall(
      QStringLiteral(
          "\\MFRMplain{y}\\MFRMbrackets{\\left\\langle}{\\MFRMfrac{%1}{%1}}{\\right\\rangle}")
          .arg(aa));
  const testing::Laid plain(QStringLiteral("\\MFRMfrac{%1}{\\MFRMplain{x}}").arg(aa));
  const QRect frame = render::PictureFrame(tall.root());
  const QSize nominal = render::PictureSize(tall.root());
  ASSERT_LT(frame.top(), 0);
  ASSERT_EQ(frame.size(), QSize(nominal.width(), nominal.height() - frame.top()));
  ASSERT_EQ(render::PictureFrame(plain.root()).size(), render::PictureSize(plain.root()));
  struct Case {
    DocType type;
    bool classicMetafile;
  };
  const Case cases[] = {{DocType::Bmp, false},  {DocType::Gif, false}, {DocType::Png, false},
                        {DocType::Jpeg, false}, {DocType::Wmf, false}, {DocType::Wmf, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << RowOf(c.type).ending() << c.classicMetafile);
    WriteOptions options;
    options.classicMetafile = c.classicMetafile;
    const Output& output = OutputOf(c.type, options);
    const QByteArray file = *output.make(FormulaSubject(tall.root(), options));
    EXPECT_EQ(WrittenSize(file, c.type, c.classicMetafile), frame.size());
    EXPECT_EQ(
        WrittenSize(*output.make(FormulaSubject(plain.root(), options)), c.type, c.classicMetafile),
        render::PictureSize(plain.root()));
    if (c.type == DocType::Jpeg || c.type == DocType::Wmf) continue;
    // The whole bracket is drawn, on a blank edge: its tip is in the first rows, not cut.
    const QImage image = QImage::fromData(file).convertToFormat(QImage::Format_RGB32);
    int edge = 0, top = 0;
    for (int x = 0; x < image.width(); ++x) {
      edge += image.pixel(x, 0) != qRgb(255, 255, 255);
      for (int y = 1; y < 4; ++y) top += image.pixel(x, y) != qRgb(255, 255, 255);
    }
    EXPECT_EQ(edge, 0);
    EXPECT_GT(top, 0);
  }
}

TEST(DocumentWriter, AFailedWriteKeepsTheOldFile) {
  // Brackets nested 150 deep make a picture far too tall for a GIF or a classic metafile.
  const testing::Laid huge(
      QString::fromLatin1(QByteArray("\\MFRMbrackets{\\left(}{").repeated(150) + "\\MFRMplain{x}" +
                          QByteArray("}{\\right)}").repeated(150)));
  struct Case {
    DocType type;
    bool classicMetafile;
    std::optional<OutputError::Kind> failure;
  };
  const Case cases[] = {{DocType::Gif, false, OutputError::Picture},
                        {DocType::Wmf, true, OutputError::Picture},
                        {DocType::Markup, false, std::nullopt}};
  for (const Case& c : cases) {
    QTemporaryDir dir;
    const QString old = WithEnding(dir.filePath(QStringLiteral("wzor")), c.type);
    ASSERT_TRUE(testing::WriteBytes(old, "the old file"));
    WriteOptions options;
    options.classicMetafile = c.classicMetafile;
    const Written written = WriteDocument(old, huge.root(), c.type, options);
    EXPECT_EQ(written ? std::nullopt : std::optional(written.error().kind), c.failure)
        << old.toStdString();
    if (c.failure) {
      EXPECT_FALSE(written.error().reason.isEmpty()) << old.toStdString();
      EXPECT_EQ(testing::FileBytes(old), "the old file") << old.toStdString();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no leftovers";
  }
  // A folder that is not there: the file cannot be written.
  QTemporaryDir dir;
  const Written missing = WriteDocument(dir.filePath(QStringLiteral("missing/wzor.tex")),
                                        huge.root(), DocType::Markup, WriteOptions());
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind, OutputError::File);
  EXPECT_FALSE(missing.error().reason.isEmpty());
}

TEST(DocumentWriter, WhyAFileCannotBeWrittenOrRead) {
  // The reason stands in Polish, never in the system's words.
  const testing::Laid formula(QStringLiteral("\\MFRMplain{x}"));
  QTemporaryDir dir;
  ASSERT_TRUE(testing::WriteBytes(dir.filePath(QStringLiteral("file")), "x"));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.tex")));
  const struct {
    const char* name;
    QString reason;
  } cases[] = {{"missing/wzor.tex",
                QStringLiteral("nie ma folderu ") + dir.filePath(QStringLiteral("missing"))},
               {"file/wzor.tex",
                dir.filePath(QStringLiteral("file")) + QStringLiteral(" nie jest folderem")},
               {"folder.tex", QStringLiteral("to jest folder, a nie plik")}};
  for (const auto& c : cases) {
    const QString path = dir.filePath(QLatin1String(c.name));
    const Written written = WriteDocument(path, formula.root(), DocType::Markup, WriteOptions());
    ASSERT_FALSE(written) << c.name;
    EXPECT_EQ(written.error().kind, OutputError::File) << c.name;
    EXPECT_EQ(written.error().reason,
              QStringLiteral("Nie można zapisać pliku %1: %2").arg(path, c.reason));
  }
  // A folder that may not be written (root may write anywhere: then nothing is refused).
  const QString locked = dir.filePath(QStringLiteral("locked"));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
  QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
  if (const Written written = WriteDocument(locked + QStringLiteral("/wzor.tex"), formula.root(),
                                            DocType::Markup, WriteOptions());
      !written) {
    const QString& error = written.error().reason;
    EXPECT_TRUE(error.endsWith(QStringLiteral("brak uprawnień do zapisu w folderze ") + locked))
        << error.toStdString();
  }
  QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  // Opening: a file that is not there, a folder.
  for (const auto& [name, reason] : {std::pair{"none.tex", u"nie ma takiego pliku"},
                                     std::pair{"folder.tex", u"to jest folder, a nie plik"}}) {
    const QString path = dir.filePath(QLatin1String(name));
    const markup::DocumentText doc = markup::ReadDocumentText(path);
    EXPECT_NE(doc.error, markup::OpenError::None) << name;
    EXPECT_EQ(
        doc.message,
        QStringLiteral("Nie można odczytać pliku %1: %2").arg(path, QString::fromUtf16(reason)));
  }
}

}  // namespace
}  // namespace formulant::document
