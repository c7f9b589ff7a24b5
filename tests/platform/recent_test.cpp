// The desktop's list of recently used documents: made when missing, kept with every other
// program's entries, never spoiled when it cannot be read.

#include "platform/recent.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "files.h"

namespace formulant::platform {
namespace {

TEST(RecentDocuments, AddedOnceAndBesideOtherPrograms) {
  QTemporaryDir dir;
  const QString list = dir.filePath(QStringLiteral("recently-used.xbel"));
  ASSERT_TRUE(AddRecentDocument(dir.filePath(QStringLiteral("a.tex")), list));
  // Another program's entry stays; the same document again is one entry, the newest.
  QByteArray text = testing::FileBytes(list);
  text.replace("</xbel>", "<bookmark href=\"file:///other.txt\"/></xbel>");
  ASSERT_TRUE(testing::WriteBytes(list, text));
  ASSERT_TRUE(AddRecentDocument(dir.filePath(QStringLiteral("a.tex")), list));
  text = testing::FileBytes(list);
  EXPECT_TRUE(text.contains("file:///other.txt"));
  EXPECT_EQ(text.count("a.tex\""), 1);
  EXPECT_LT(text.indexOf("other.txt"), text.indexOf("a.tex\""));
}

TEST(RecentDocuments, AListItCannotReadIsLeftAlone) {
  QTemporaryDir dir;
  const QString list = dir.filePath(QStringLiteral("recently-used.xbel"));
  ASSERT_TRUE(testing::WriteBytes(list, "<xbel><bookmark href=\"file:///half"));
  EXPECT_FALSE(AddRecentDocument(dir.filePath(QStringLiteral("a.tex")), list));
  EXPECT_EQ(testing::FileBytes(list), "<xbel><bookmark href=\"file:///half");
}

}  // namespace
}  // namespace formulant::platform
