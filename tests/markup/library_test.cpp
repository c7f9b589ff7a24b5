// The formula library file: loading its entries with the messages it gives, and adding to it.

#include "markup/library.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <thread>
#include <vector>

#include "files.h"
#include "printers.h"

namespace formulant::markup {
namespace {

using testing::FileBytes;
using testing::WriteBytes;

// The exact texts LoadLibrary puts in messages: for a wrong first line or an empty file, for a
// file it cannot open, and for each description line with no formula after it.
const QString kBadFormat = QStringLiteral("Błędny format Kreatora wzoru!");
const QString kCannotOpen = QStringLiteral("Nie można otworzyć Kreatora wzoru!");
const QString kNoFormula = QStringLiteral("Kreator wzoru nie zawiera żadnego wzoru!");

// Entries come in file order, so comparing these lists also checks the order.
QStringList descriptionsOf(const LibraryContents& contents) {
  QStringList list;
  for (const LibraryEntry& e : contents.entries) list << e.description;
  return list;
}

QStringList markupsOf(const LibraryContents& contents) {
  QStringList list;
  for (const LibraryEntry& e : contents.entries) list << e.markup;
  return list;
}

// In every case here where no entry is read, LoadLibrary gives these three entries; each markup
// ends with the '@' the loader keeps.
const QStringList kDefaultDescriptions = {QStringLiteral("Całka"), QStringLiteral("Suma"),
                                          QStringLiteral("Iloczyn")};
const QStringList kDefaultMarkups = {QStringLiteral("\\MFRMint{}{}{}@"),
                                     QStringLiteral("\\MFRMsum{}{}{}@"),
                                     QStringLiteral("\\MFRMprod{}{}{}@")};

struct LoadCase {
  const char* name;
  std::optional<QByteArray> file;  // nothing: no file at all
  QStringList descriptions;
  QStringList markups;
  QStringList messages;
};

// Each entry is a description line, then markup lines joined without their breaks up to and
// including the '@' line. Lines may end in CR LF or LF. A first line other than '@MFRMWIZ@' gives
// kBadFormat and the defaults. An empty description line gives kNoFormula and the next line
// becomes the description; a last description with no markup is dropped with kNoFormula, while
// markup cut before its '@' still counts.
TEST(Library, LoadsEntriesAndGivesItsMessages) {
  const LoadCase cases[] = {
      {"only the first line gives the defaults",
       "@MFRMWIZ@\r\n",
       kDefaultDescriptions,
       kDefaultMarkups,
       {}},
      {"wrong first line",
       "@MFRMWIZ\r\nA\r\n\\MFRMplain\r\n{x}\r\n@\r\n",
       kDefaultDescriptions,
       kDefaultMarkups,
       {kBadFormat}},
      {"empty file", "", kDefaultDescriptions, kDefaultMarkups, {kBadFormat}},
      {"missing file", std::nullopt, kDefaultDescriptions, kDefaultMarkups, {kCannotOpen}},
      {"multi-line markup joined, ending with @",
       "@MFRMWIZ@\r\nA\r\n\\MFRMfrac\r\n{\\MFRMplain\r\n{x}\r\n}\r\n{2}\r\n@\r\nB\r\n\\alpha\r\n@"
       "\r\n",
       {"A", "B"},
       {"\\MFRMfrac{\\MFRMplain{x}}{2}@", "\\alpha@"},
       {}},
      {"lines ended by a lone LF",
       "@MFRMWIZ@\nA\n\\MFRMplain\n{x}\n@\nB\n\\beta\n@\n",
       {"A", "B"},
       {"\\MFRMplain{x}@", "\\beta@"},
       {}},
      {"last line without its line break",
       "@MFRMWIZ@\r\nA\r\n\\gamma\r\n@",
       {"A"},
       {"\\gamma@"},
       {}},
      {"an empty description line: the markup's first line becomes the description",
       "@MFRMWIZ@\r\n\r\n\\MFRMplain\r\n{x}\r\n@\r\n",
       {"\\MFRMplain"},
       {"{x}@"},
       {kNoFormula}},
      {"one message for each empty description line",
       "@MFRMWIZ@\r\n\r\n\r\nA\r\n\\delta\r\n@\r\n",
       {"A"},
       {"\\delta@"},
       {kNoFormula, kNoFormula}},
      {"a truncated last entry is dropped, not paired with another markup",
       "@MFRMWIZ@\r\nA\r\n\\alpha\r\n@\r\nB\r\n",
       {"A"},
       {"\\alpha@"},
       {kNoFormula}},
      {"a lone truncated entry leaves the defaults",
       "@MFRMWIZ@\r\nB\r\n",
       kDefaultDescriptions,
       kDefaultMarkups,
       {kNoFormula}},
      {"a last entry cut before its @ keeps its markup",
       "@MFRMWIZ@\r\nA\r\n\\MFRMplain\r\n{x}\r\n",
       {"A"},
       {"\\MFRMplain{x}@"},
       {}},
      {"Windows-1250 descriptions",
       "@MFRMWIZ@\r\n\xa3uk \xbf\xf3\xb3ty\r\n\\MFRMplain\r\n{\xb9}\r\n@\r\n",
       {QStringLiteral("Łuk żółty")},
       {QStringLiteral("\\MFRMplain{ą}@")},
       {}},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wzory.wiz"));
    // With no file value nothing is written, so LoadLibrary meets a missing path and gives
    // kCannotOpen.
    if (c.file) {
      ASSERT_TRUE(WriteBytes(path, *c.file));
    }
    const LibraryContents contents = LoadLibrary(path);
    EXPECT_EQ(descriptionsOf(contents), c.descriptions);
    EXPECT_EQ(markupsOf(contents), c.markups);
    EXPECT_EQ(contents.messages, c.messages);
  }
}

// AppendToLibrary writes the description as Windows-1250 bytes, then the markup and an '@' line,
// after what the file already holds.
TEST(Library, AppendWritesTheEntryAsCrLfLines) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("wzory.wiz"));
  ASSERT_TRUE(WriteBytes(path, "@MFRMWIZ@\r\nA\r\n\\alpha\r\n@\r\n"));
  QString error;
  // The markup's own line breaks, CR LF or LF, all become CR LF.
  ASSERT_TRUE(AppendToLibrary(path, QStringLiteral("\\MFRMfrac\r\n{\\MFRMplain\n{x}\r\n}\r\n{2}"),
                              QStringLiteral("Ułamek"), &error))
      << error.toStdString();
  // The literal is split after \xb3 because a hex escape takes every hex digit that follows it,
  // and 'a' is one.
  EXPECT_EQ(FileBytes(path),
            "@MFRMWIZ@\r\nA\r\n\\alpha\r\n@\r\n"
            "U\xb3"
            "amek\r\n\\MFRMfrac\r\n{\\MFRMplain\r\n{x}\r\n}\r\n{2}\r\n@\r\n");
  // Read back, the markup lines join again into one string ending in '@'.
  const LibraryContents contents = LoadLibrary(path);
  EXPECT_EQ(descriptionsOf(contents), (QStringList{"A", QStringLiteral("Ułamek")}));
  EXPECT_EQ(contents.entries.back().markup, "\\MFRMfrac{\\MFRMplain{x}}{2}@");
}

// The file ends right after '@', so the append first writes CR LF; otherwise 'B' would land on the
// '@' line.
TEST(Library, AppendMendsAMissingFinalLineBreak) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("wzory.wiz"));
  ASSERT_TRUE(WriteBytes(path, "@MFRMWIZ@\r\nA\r\n\\alpha\r\n@"));
  QString error;
  ASSERT_TRUE(AppendToLibrary(path, QStringLiteral("\\beta"), QStringLiteral("B"), &error));
  EXPECT_EQ(FileBytes(path), "@MFRMWIZ@\r\nA\r\n\\alpha\r\n@\r\nB\r\n\\beta\r\n@\r\n");
  EXPECT_EQ(descriptionsOf(LoadLibrary(path)), (QStringList{"A", "B"}));
}

TEST(Library, AppendEndsACutLastEntryFirst) {
  // A library whose last entry lost its "@" line: the new entry is not read as more of its
  // markup, and every entry the library gave is given as before.
  struct Case {
    const char* name;
    QByteArray file;
    QByteArray written;  // what the append writes after the file
    QStringList descriptions;
    QStringList markups;
  };
  const Case cases[] = {
      {"cut before the @ line",
       "@MFRMWIZ@\r\nA\r\n\\alpha\r\n",
       "@\r\nB\r\n\\beta\r\n@\r\n",
       {"A", "B"},
       {"\\alpha@", "\\beta@"}},
      {"cut in the markup's last line",
       "@MFRMWIZ@\r\nA\r\n\\alpha",
       "\r\n@\r\nB\r\n\\beta\r\n@\r\n",
       {"A", "B"},
       {"\\alpha@", "\\beta@"}},
      // The description without markup gave no entry; it becomes an empty one.
      {"cut after a description",
       "@MFRMWIZ@\r\nA\r\n\\alpha\r\n@\r\nC\r\n",
       "@\r\nB\r\n\\beta\r\n@\r\n",
       {"A", "C", "B"},
       {"\\alpha@", "@", "\\beta@"}},
      // A last line ending with "@" ended the cut entry; now that "@" is the markup's.
      {"cut after a line ending with @",
       "@MFRMWIZ@\r\nA\r\n\\alpha@\r\n",
       "@\r\nB\r\n\\beta\r\n@\r\n",
       {"A", "B"},
       {"\\alpha@@", "\\beta@"}},
      {"ended by a lone CR",
       "@MFRMWIZ@\rA\r\\alpha\r@\r",
       "B\r\n\\beta\r\n@\r\n",
       {"A", "B"},
       {"\\alpha@", "\\beta@"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wzory.wiz"));
    ASSERT_TRUE(WriteBytes(path, c.file));
    QString error;
    ASSERT_TRUE(AppendToLibrary(path, QStringLiteral("\\beta"), QStringLiteral("B"), &error));
    // The bytes written depend on how the file ended: a CR LF when it stopped mid-line, an '@'
    // line when the last entry had no closing one, and neither when it already ended with a lone
    // CR after '@'.
    EXPECT_EQ(FileBytes(path), c.file + c.written);
    const LibraryContents contents = LoadLibrary(path);
    EXPECT_EQ(descriptionsOf(contents), c.descriptions);
    EXPECT_EQ(markupsOf(contents), c.markups);
    // Once the cut entry is closed, no empty description or dropped entry remains, so there is no
    // message.
    EXPECT_TRUE(contents.messages.isEmpty()) << contents.messages.join(u'|').toStdString();
  }
}

// With no file, the append writes the '@MFRMWIZ@' first line before the entry.
TEST(Library, AppendMakesAMissingLibrary) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("wzory.wiz"));
  QString error;
  ASSERT_TRUE(AppendToLibrary(path, QStringLiteral("\\beta"), QStringLiteral("B"), &error));
  EXPECT_EQ(FileBytes(path), "@MFRMWIZ@\r\nB\r\n\\beta\r\n@\r\n");
  const LibraryContents contents = LoadLibrary(path);
  EXPECT_EQ(descriptionsOf(contents), QStringList{"B"});
  EXPECT_TRUE(contents.messages.isEmpty());
  EXPECT_FALSE(QFile::exists(path + QStringLiteral(".lock"))) << "the lock is given back";
}

// Every refusal leaves the file as it was and names the problem in the error: an empty or '@'
// description, one with a line break, a character the file cannot store in the description or the
// markup (quoted back), or a folder that is not there.
TEST(Library, AppendRefusesWhatCouldNotBeReadBack) {
  struct Case {
    const char* name;
    QString path;  // relative to the temporary folder
    QString markup;
    QString description;
    QString reasonHas;
  };
  const Case cases[] = {
      {"empty description", "wzory.wiz", "\\beta", "", "Podaj nazwę"},
      {"description @", "wzory.wiz", "\\beta", "@", "@"},
      {"description of two lines", "wzory.wiz", "\\beta", "a\nb", "jednym wierszu"},
      {"Greek letter in the description", "wzory.wiz", "\\beta", QStringLiteral("kąt α"), "α"},
      {"character the markup cannot store", "wzory.wiz", QStringLiteral("{€→}"), "B", "→"},
      {"missing folder", "nowhere/wzory.wiz", "\\beta", "B", "nie ma folderu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = dir.filePath(c.path);
    const QByteArray before = "@MFRMWIZ@\r\nA\r\n\\alpha\r\n@\r\n";
    // The result is not checked because in the missing-folder case the write cannot succeed.
    WriteBytes(path, before);
    QString error;
    EXPECT_FALSE(AppendToLibrary(path, c.markup, c.description, &error));
    EXPECT_TRUE(error.contains(c.reasonHas)) << error.toStdString();
    if (QFile::exists(path)) {
      EXPECT_EQ(FileBytes(path), before);
    }
  }
}

TEST(Library, EditorsAddingAtOnceLoseNothingAndMixNothing) {
  // Several editors add to a library that is not there yet: it gets one first line, and every
  // entry stands whole, its description followed by its own markup.
  constexpr int kEditors = 4;
  constexpr int kEntries = 10;
  // Ten rounds, each in a fresh folder, give the threads more chances to overlap.
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wzory.wiz"));
    std::vector<std::thread> editors;
    std::vector<int> failures(kEditors, 0);
    for (int e = 0; e < kEditors; ++e) {
      editors.emplace_back([&, e] {
        for (int i = 0; i < kEntries; ++i) {
          const QString id = QStringLiteral("%1-%2").arg(e).arg(i);
          QString error;
          // The 2000-character tail makes each entry long, so bytes of two appends mixing in the
          // file would break some entry's markup.
          const QString markup =
              QStringLiteral("\\MFRMplain\r\n{%1}\r\n%2").arg(id, QString(2000, u'x'));
          // Each thread writes only its own slot of failures, so the vector needs no lock.
          if (!AppendToLibrary(path, markup, id, &error)) ++failures[e];
        }
      });
    }
    for (std::thread& t : editors) t.join();
    for (int f : failures) EXPECT_EQ(f, 0);
    const LibraryContents contents = LoadLibrary(path);
    EXPECT_TRUE(contents.messages.isEmpty());
    // Exactly forty entries: none lost, and none added by a second first line or a split entry.
    ASSERT_EQ(contents.entries.size(), std::size_t(kEditors * kEntries));
    QSet<QString> seen;
    for (const LibraryEntry& entry : contents.entries) {
      // Reading joins the CR LF lines, so '\MFRMplain\r\n{0-3}\r\nxx…' comes back as
      // '\MFRMplain{0-3}xx…@', and each id must sit in the markup of its own description.
      EXPECT_EQ(entry.markup,
                QStringLiteral("\\MFRMplain{%1}%2@").arg(entry.description, QString(2000, u'x')));
      seen.insert(entry.description);
    }
    EXPECT_EQ(seen.size(), kEditors * kEntries);
  }
}

// The library file in the resources folder must load without messages and with more than the three
// default entries, so it is not the fallback.
TEST(Library, TheShippedLibraryReadsCleanly) {
  const LibraryContents contents = LoadLibrary(QStringLiteral(FORMULANT_RESOURCES "/wzory.wiz"));
  EXPECT_TRUE(contents.messages.isEmpty()) << contents.messages.join(u' ').toStdString();
  EXPECT_GT(contents.entries.size(), 3u);
  for (const LibraryEntry& entry : contents.entries) {
    SCOPED_TRACE(entry.description.toStdString());
    // A description starting with a backslash would mean the entries fell one line out of step.
    EXPECT_FALSE(entry.description.startsWith(u'\\')) << "a markup line read as a description";
    EXPECT_TRUE(entry.markup.startsWith(u'\\') && entry.markup.endsWith(u'@'));
  }
}

}  // namespace
}  // namespace formulant::markup
