// Reading the text of a document file by its extension.

#include "markup/document.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "markup/textfile.h"

namespace formulant::markup {
namespace {

QByteArray trailer(qsizetype n) {
  return "\\MFRMinfo{" + QByteArray::number(n).rightJustified(6, ' ') + "}";
}

TEST(Document, PictureCarriesItsMarkupAtTheEnd) {
  const QByteArray markup = "\\MFRMplain\r\n{x}\r\n\r\n";
  for (char lastPictureByte : {'\0', '}', '\\', '9'}) {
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

TEST(Document, TrailerCountOfAHundredAndTwentyTwo) {
  const QByteArray markup = QByteArray(120, 'a') + "\r\n";
  EXPECT_EQ(trailer(markup.size()), "\\MFRMinfo{   122}");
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
