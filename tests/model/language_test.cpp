#include "model/language.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace formulant::model {
namespace {

// The text of the C++ string literals `literals` (adjacent ones joined), escapes decoded.
QString LiteralText(const QString& literals) {
  static const QRegularExpression one(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
  QString text;
  for (auto it = one.globalMatch(literals); it.hasNext();) {
    const QString body = it.next().captured(1);
    for (qsizetype i = 0; i < body.size(); ++i) {
      if (body[i] != u'\\' || i + 1 == body.size()) {
        text += body[i];
        continue;
      }
      const QChar c = body[++i];
      if (c == u'n') {
        text += u'\n';
      } else if (c == u'u') {
        text += QChar(body.mid(i + 1, 4).toUShort(nullptr, 16));
        i += 4;
      } else {
        text += c;  // \" \\ and the like
      }
    }
  }
  return text;
}

// Every text a layer gives through the catalogue (a call of Tr with string literals, the way
// the sources write them) has its English there: a text cannot be added without it.
TEST(Catalogue, EveryTextGivenThroughItHasItsEnglish) {
  static const QRegularExpression call(
      QStringLiteral(R"re(\bTr\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\))re"));
  int found = 0;
  for (QDirIterator it(QStringLiteral(FORMULANT_SOURCES),
                       {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
       it.hasNext();) {
    QFile file(it.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString source = QString::fromUtf8(file.readAll());
    for (auto m = call.globalMatch(source); m.hasNext();) {
      const QString polish = LiteralText(m.next().captured(1));
      ++found;
      EXPECT_TRUE(HasEnglish(polish))
          << file.fileName().toStdString() << ": no English for \"" << polish.toStdString() << "\"";
    }
  }
  EXPECT_GT(found, 50) << "the sources' calls were not found";
}

TEST(Catalogue, TextsFollowTheLanguageInUse) {
  EXPECT_EQ(Tr("nie ma takiego pliku"), u"nie ma takiego pliku");
  UseEnglish(true);
  EXPECT_EQ(Tr("nie ma takiego pliku"), u"no such file");
  EXPECT_EQ(Tr("tekst spoza katalogu"), u"tekst spoza katalogu");  // no English: as it is
  UseEnglish(false);
  EXPECT_EQ(Tr("nie ma takiego pliku"), u"nie ma takiego pliku");
}

TEST(Catalogue, PolishWhenTheDesktopAsksForItFirst) {
  EXPECT_TRUE(PolishFirst({QStringLiteral("pl-PL"), QStringLiteral("en-US")}));
  EXPECT_TRUE(PolishFirst({QStringLiteral("pl")}));
  EXPECT_FALSE(PolishFirst({QStringLiteral("en-GB"), QStringLiteral("pl-PL")}));
  EXPECT_FALSE(PolishFirst({}));
}

}  // namespace
}  // namespace formulant::model
