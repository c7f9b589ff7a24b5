// The desktop's list of recently used documents: made when missing, kept with every other
// program's entries, never spoiled when it cannot be read.

#include "platform/recent.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace formulant::platform {
namespace {

QByteArray contentsOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(RecentDocuments, AddedOnceAndBesideOtherPrograms) {
  QTemporaryDir dir;
  const QString list = dir.filePath(QStringLiteral("recently-used.xbel"));
  ASSERT_TRUE(AddRecentDocument(dir.filePath(QStringLiteral("a.tex")), list));
  // Another program's entry stays; the same document again is one entry, the newest.
  QByteArray text = contentsOf(list);
  text.replace("</xbel>", "<bookmark href=\"file:///other.txt\"/></xbel>");
  QFile f(list);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
  f.close();
  ASSERT_TRUE(AddRecentDocument(dir.filePath(QStringLiteral("a.tex")), list));
  text = contentsOf(list);
  EXPECT_TRUE(text.contains("file:///other.txt"));
  EXPECT_EQ(text.count("a.tex\""), 1);
  EXPECT_LT(text.indexOf("other.txt"), text.indexOf("a.tex\""));
}

TEST(RecentDocuments, AListItCannotReadIsLeftAlone) {
  QTemporaryDir dir;
  const QString list = dir.filePath(QStringLiteral("recently-used.xbel"));
  QFile f(list);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<xbel><bookmark href=\"file:///half");
  f.close();
  EXPECT_FALSE(AddRecentDocument(dir.filePath(QStringLiteral("a.tex")), list));
  EXPECT_EQ(contentsOf(list), "<xbel><bookmark href=\"file:///half");
}

}  // namespace
}  // namespace formulant::platform
