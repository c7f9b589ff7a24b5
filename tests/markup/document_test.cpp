// Reading the text of a document file by its extension.

#include "markup/document.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "markup/textfile.h"

namespace formulant::markup {
namespace {

QByteArray trailer(qsizetype n) {
  return EmbeddedMarkupTrailer(n);
}

TEST(Document, PictureCarriesItsMarkupAtTheEnd) {
  const QByteArray markup = "\\MFRMplain\r\n{x}\r\n\r\n";
  for (char lastPictureByte : {'\0', '}', '\\', '9', ' '}) {
    const QByteArray file =
        QByteArray("\x89PNG....", 8) + lastPictureByte + markup + trailer(markup.size());
    QByteArray block;
    ASSERT_TRUE(EmbeddedMarkupBlock(file, &block));
    EXPECT_EQ(block, markup + trailer(markup.size()));
  }
  QByteArray block;
  EXPECT_FALSE(EmbeddedMarkupBlock("plain picture without any trailer", &block));
  EXPECT_FALSE(EmbeddedMarkupBlock("x\\MFRMinfo{999999}", &block)) << "count beyond the file";
  EXPECT_FALSE(EmbeddedMarkupBlock("short", &block));
}

// An SVG carries the markup whatever its characters (CR LF, what XML escapes, a control
// character an import put in a field), stays well-formed XML, and a picture without it, or with
// a hostile one, gives no formula.
TEST(Document, SvgCarriesItsMarkup) {
  const QByteArray picture =
      "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"><g/></svg>";
  const QString markup = QStringLiteral("\\MFRMplain\r\n{a<b&c>\x1b\t}");
  const QByteArray svg = SvgWithMarkup(picture, markup);
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) xml.readNext();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << svg.toStdString();
  QString read;
  ASSERT_TRUE(SvgMarkup(svg, &read));
  EXPECT_EQ(read, markup);

  const QByteArray hostile[] = {
      picture,
      "<svg><metadata><m:markup xmlns:m=\"urn:x-formulant:markup\"><x/></m:markup></metadata>",
      "<!DOCTYPE svg [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]><svg>"
      "<metadata><m:markup xmlns:m=\"urn:x-formulant:markup\">&b;&b;&c;</m:markup></metadata>",
      "<svg><metadata><m:markup xmlns:m=\"urn:x-formulant:markup\">\\MFRMplain{a}",
  };
  for (const QByteArray& bytes : hostile) EXPECT_FALSE(SvgMarkup(bytes, &read)) << bytes.data();
}

TEST(Document, TrailerCountOfAHundredAndTwentyTwo) {
  // 120 bytes of markup, CR LF, and the count of both.
  const QString markup = QString(120, u'a');
  EXPECT_EQ(EmbeddedMarkup(markup), QByteArray(120, 'a') + "\r\n\\MFRMinfo{   122}");
  EXPECT_EQ(EmbeddedMarkup(QStringLiteral("\u0141")), "\xa3\r\n\\MFRMinfo{     3}")
      << "Windows-1250";
}

TEST(Document, BlocksOfAMillionBytesOrMoreKeepTheirWholeCount) {
  // Six characters cannot count a block of a million bytes: the trailer takes every digit.
  const QString markup = QStringLiteral("\\MFRMplain{x}") + QString(1234567 - 13 - 2, u' ');
  const QByteArray block = EmbeddedMarkup(markup);
  EXPECT_TRUE(block.endsWith("\\MFRMinfo{1234567}"));
  const QByteArray file = "GIF89a....." + block;
  QByteArray read;
  ASSERT_TRUE(EmbeddedMarkupBlock(file, &read));
  EXPECT_EQ(read, block);
  EXPECT_EQ(trailer(999999), "\\MFRMinfo{999999}");
}

TEST(Document, OpensByExtension) {
  QTemporaryDir dir;
  const QString tex = dir.filePath(QStringLiteral("wzor.TEX"));
  QString error;
  // Windows-1250 on disk: 0xA3 is the stored character of the Symbol code for "less or equal".
  ASSERT_TRUE(WriteFileBytes(tex, "\\MFRMplain{\xa3}", &error)) << error.toStdString();
  DocumentText doc = ReadDocumentText(tex);
  EXPECT_EQ(doc.error, OpenError::None);
  EXPECT_EQ(doc.text, u"\\MFRMplain{\u0141}");

  const QString png = dir.filePath(QStringLiteral("wzor.png"));
  const QByteArray markup = "\\MFRMplain\r\n{y}\r\n\r\n";
  ASSERT_TRUE(WriteFileBytes(png, "PNGDATA" + markup + trailer(markup.size()), &error));
  doc = ReadDocumentText(png);
  EXPECT_EQ(doc.error, OpenError::None);
  EXPECT_TRUE(doc.text.startsWith(u"\\MFRMplain\r\n{y}"));

  const QString bare = dir.filePath(QStringLiteral("bare.gif"));
  ASSERT_TRUE(WriteFileBytes(bare, "GIF89a no markup here", &error));
  EXPECT_EQ(ReadDocumentText(bare).error, OpenError::NoMarkup);
  EXPECT_EQ(ReadDocumentText(dir.filePath(QStringLiteral("missing.tex"))).error,
            OpenError::CannotRead);
  EXPECT_EQ(ReadDocumentText(dir.filePath(QStringLiteral("notes.txt"))).error,
            OpenError::UnknownType);
}

// The measures of what a formula may take: the text the imports read, the markup a formula is
// built from, a file read whole (a stream without end is read only to just past the limit).
TEST(Document, LimitsOfWhatAFormulaMayTake) {
  struct {
    qint64 free;
    qint64 limit;
  } const limits[] = {{-1, kMaxFormulaMarkup},
                      {qint64(1) << 40, kMaxFormulaMarkup},
                      {qint64(1) << 30, (qint64(1) << 29) / kMemoryPerMarkupCharacter},
                      {0, 0}};
  for (const auto& l : limits) EXPECT_EQ(FormulaMarkupLimit(l.free), l.limit) << l.free;

  const QString longest(kMaxFormulaText, u'x');
  EXPECT_TRUE(FormulaTextTooLarge(longest).isEmpty());
  EXPECT_EQ(FormulaTextTooLarge(longest + u'x'),
            u"tekst jest za długi: 16\u00A0777\u00A0217 B, a wzór może mieć najwyżej "
            u"16\u00A0777\u00A0216 B")
      << "sizes that round alike are given to the byte";
  EXPECT_TRUE(FormulaTextTooLarge(longest + QStringLiteral("\\MFRMplain{x}")).isEmpty())
      << "native markup is not imported";
  // A formula and its saved document weigh the same.
  EXPECT_EQ(MarkupMeasure(u"\\MFRMplain\r\n{x}\r\n"), MarkupMeasure(u"\\MFRMplain{x}"));
  EXPECT_TRUE(FormulaMarkupTooLarge(1000).isEmpty());
  EXPECT_TRUE(FormulaMarkupTooLarge(kMaxFormulaMarkup + 1).startsWith(u"wzór byłby za duży"));

  QTemporaryDir dir;
  QString error;
  QByteArray bytes;
  EXPECT_FALSE(ReadFileBytes(QStringLiteral("/dev/zero"), &bytes, &error, 1000));
  EXPECT_TRUE(bytes.isEmpty());
  EXPECT_TRUE(error.contains(u"za duży")) << error.toStdString();
  const QString tex = dir.filePath(QStringLiteral("x.tex"));
  ASSERT_TRUE(WriteFileBytes(tex, QByteArray(1001, 'x'), &error));
  EXPECT_FALSE(ReadFileBytes(tex, &bytes, &error, 1000));
  EXPECT_TRUE(error.contains(u"1001 B")) << error.toStdString();
  ASSERT_TRUE(WriteFileBytes(tex, QByteArray(1000, 'x'), &error));
  ASSERT_TRUE(ReadFileBytes(tex, &bytes, &error, 1000)) << error.toStdString();
  EXPECT_EQ(bytes.size(), 1000);
}

// A text file is UTF-8 (or UTF-16) when it says so with the byte order mark, or when it is LaTeX or
// MathML whose bytes are UTF-8 and that declares no other encoding; the program's own markup and
// MathML that declares Windows-1250 are Windows-1250, as are bytes that are no UTF-8.
TEST(Document, TheEncodingOfATextDocument) {
  QTemporaryDir dir;
  QString error;
  struct Case {
    const char* file;
    QByteArray bytes;
    const char16_t* text;
  };
  const QByteArray utf8 = "\\frac{\xCE\xB1}{z\xCC\x87}";  // α, and z with a combining dot above
  const Case cases[] = {
      {"utf8.tex", "\xEF\xBB\xBF" + utf8, u"\\frac{\u03b1}{\u017c}"},
      {"utf8.mml", "\xEF\xBB\xBF<mi>\xE2\x82\xAC</mi>", u"<mi>\u20ac</mi>"},
      // UTF-16 with its byte order mark, either way round.
      {"utf16le.mml", QByteArray("\xFF\xFE<\0m\0i\0>\0\xAC\x20<\0/\0m\0i\0>\0", 22),
       u"<mi>\u20ac</mi>"},
      {"utf16be.mml", QByteArray("\xFE\xFF\0<\0m\0i\0>\x20\xAC\0<\0/\0m\0i\0>", 22),
       u"<mi>\u20ac</mi>"},
      // LaTeX of other programs: UTF-8 without the mark.
      {"plain.tex", utf8, u"\\frac{\u03b1}{\u017c}"},
      // The program's own markup is Windows-1250 whatever its bytes (files of earlier
      // versions), even where they happen to be UTF-8.
      {"markup.tex", "\\MFRMplain{\xC5\xBC}", u"\\MFRMplain{\u0139\u013d}"},
      // A MathML document that declares UTF-8, as the clipboard's and most programs' do.
      {"declared.mml",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<math><mi>\xC5\xBC\xC3\xB3\xC5\x82"
       "</mi><mi>\xCE\xB1</mi><mi>z\xCC\x87</mi></math>",
       u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<math><mi>\u017c\u00f3\u0142</mi>"
       u"<mi>\u03b1</mi><mi>\u017c</mi></math>"},
      {"lower.mml", " \r\n<?xml version='1.0' encoding = 'utf-8' ?><mi>\xC4\x85</mi>",
       u" \r\n<?xml version='1.0' encoding = 'utf-8' ?><mi>\u0105</mi>"},
      // Windows-1250 declared, or nothing (files of earlier versions), or bytes that are no
      // UTF-8: the 8-bit reading, which a Greek letter reaches as a character reference.
      {"cp1250.mml",
       "<?xml version=\"1.0\" encoding=\"windows-1250\"?><mi>\xBF\xF3\xB3</mi><mi>&#945;</mi>",
       u"<?xml version=\"1.0\" encoding=\"windows-1250\"?><mi>\u017c\u00f3\u0142</mi>"
       u"<mi>&#945;</mi>"},
      {"undeclared.mml", "<math><mi>\xC5\xBC</mi></math>", u"<math><mi>\u017c</mi></math>"},
      {"cp1250only.mml", "<math><mi>\xBF\xF3</mi></math>", u"<math><mi>\u017c\u00f3</mi></math>"},
      {"notutf8.mml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><mi>\xBF</mi>",
       u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><mi>\u017c</mi>"},
      {"cutshort.mml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><mi>\xC5",
       u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><mi>\u0139"},
      {"stylesheet.mml", "<?xml-stylesheet encoding=\"UTF-8\"?><mi>\xC5\xBC</mi>",
       u"<?xml-stylesheet encoding=\"UTF-8\"?><mi>\u017c</mi>"},
  };
  for (const Case& c : cases) {
    const QString path = dir.filePath(QString::fromLatin1(c.file));
    ASSERT_TRUE(WriteFileBytes(path, c.bytes, &error));
    const DocumentText doc = ReadDocumentText(path);
    EXPECT_EQ(doc.error, OpenError::None) << c.file;
    EXPECT_EQ(doc.text, QString::fromUtf16(c.text)) << c.file;
  }
}

TEST(Document, SavingReplacesTheFileWhole) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.tex"));
  QString error;
  ASSERT_TRUE(WriteAnsiFile(path, QStringLiteral("first, a longer text"), &error));
  ASSERT_TRUE(WriteAnsiFile(path, QStringLiteral("\u017C"), &error));
  QString text;
  ASSERT_TRUE(ReadAnsiFile(path, &text, &error));
  EXPECT_EQ(text, u"\u017C");
  EXPECT_FALSE(WriteAnsiFile(dir.filePath(QStringLiteral("no/such/folder/a.tex")), text, &error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace formulant::markup
