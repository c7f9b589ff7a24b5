// The paste into and the fetch from LibreOffice Writer, driven from the main window: against a
// real headless office of the test's own, and against a word processor that refuses a call.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <cmath>
#include <deque>

#include "app/about.h"
#include "app/main_window.h"
#include "document/writer.h"
#include "files.h"
#include "message_boxes.h"
#include "office.h"
#include "shown_window.h"

namespace formulant::app {
namespace {

using platform::WordProcessor;

const QString kHelper = QStringLiteral(FORMULANT_WRITER_HELPER);

// The state the paste must leave as it found it.
struct Editor {
  QString markup, fileName, title;
  bool modified;
  int zoom;
  bool operator==(const Editor&) const = default;
};

Editor StateOf(ShownWindow& w) {
  return {w.markup(), w.window.document().fileName(), w.window.windowTitle(),
          w.window.document().modified(), w.window.session().zoom()};
}

// A formula saved under `path`, changed afterwards, shown at 200 %.
void ChangedFormula(ShownWindow& w, const QString& path, const QString& markup) {
  MainWindow& m = w.window;
  ASSERT_TRUE(m.saveAs(path, document::DocType::Markup));
  m.session().SaveUndoStep();
  m.session().rebuild(markup);
  m.run(Command::Zoom200);
  ASSERT_TRUE(m.document().modified());
}

// The size in 1/100 mm the placeable header of the classic metafile `file` gives.
QSize HeaderSize(const QByteArray& file) {
  const auto i16 = [&file](int at) { return qint16(quint8(file[at]) | quint8(file[at + 1]) << 8); };
  const double inch = quint16(i16(14));
  return {int(std::lround((i16(10) - i16(6)) * 2540 / inch)),
          int(std::lround((i16(12) - i16(8)) * 2540 / inch))};
}

TEST(WriterCommands, WriterNotRunningIsToldAndNothingChanges) {
  ShownWindow w;
  MainWindow& m = w.window;
  ChangedFormula(w, w.dir.filePath(QStringLiteral("wzor.tex")), QStringLiteral("\\MFRMplain{x}"));
  m.setWordProcessor(std::make_unique<platform::WriterLink>(
      kHelper, QStringLiteral("formulant_nobody_%1").arg(QCoreApplication::applicationPid())));
  const Editor before = StateOf(w);
  const QStringList files = QDir(w.dir.path()).entryList(QDir::Files);
  testing::AnsweredBoxes boxes;
  m.pasteIntoWriter();
  m.fetchFromWriter();
  const QString message = m.session().messages().MsgWordNotRunning;
  EXPECT_EQ(boxes.instructions, QStringList({message, message}));
  EXPECT_EQ(boxes.titles, QStringList({kProgramTitle, kProgramTitle}));
  EXPECT_EQ(StateOf(w), before);
  EXPECT_EQ(QDir(w.dir.path()).entryList(QDir::Files), files);
}

// A word processor with a document in `folder`, text before the cursor, that refuses to insert.
class RefusingWriter : public WordProcessor {
 public:
  explicit RefusingWriter(QString folder) : m_folder(std::move(folder)) {}
  Connection connect(QString*) override { return Connection::Running; }
  void disconnect() override {}
  std::optional<QString> documentFolder(QString*) override { return m_folder; }
  std::optional<Neighbour> before(QString*) override { return Neighbour{}; }
  std::optional<Neighbour> after(QString*) override { return Neighbour{}; }
  bool insertPicture(const QString&, QString* error) override {
    *error = QStringLiteral("refused");
    return false;
  }

 private:
  QString m_folder;
};

TEST(WriterCommands, AFailedPasteRestoresTheEditorAndTellsIt) {
  ShownWindow w;
  MainWindow& m = w.window;
  ChangedFormula(w, w.dir.filePath(QStringLiteral("wzor.tex")), QStringLiteral("\\MFRMplain{x}"));
  m.setRecentStore(w.dir.filePath(QStringLiteral("recent.xbel")));
  m.setWordProcessor(std::make_unique<RefusingWriter>(w.dir.path() + u'/'));
  const Editor before = StateOf(w);
  testing::AnsweredBoxes boxes;
  m.pasteIntoWriter();
  EXPECT_EQ(boxes.instructions, QStringList(m.session().messages().MsgWordError));
  EXPECT_EQ(StateOf(w), before);
  // The picture was written under the name reserved for it, and stays.
  EXPECT_TRUE(QFileInfo(w.dir.filePath(QStringLiteral("_#eq1.wmf"))).size() > 0);
  // Save still writes the formula's own file, in its own type.
  EXPECT_TRUE(m.fileSave());
  EXPECT_TRUE(testing::FileBytes(w.dir.filePath(QStringLiteral("wzor.tex"))).contains("{x}"));
}

struct Picture {
  QString file;  // the linked file
  QSize size;
};

class WriterRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    QString skip;
    office = testing::Office::Shared(QStringLiteral(FORMULANT_WRITER_DRIVER), &skip);
    if (!office) GTEST_SKIP() << skip.toStdString();
    folder = w.dir.path() + QStringLiteral("/mój dokument/");
    ASSERT_TRUE(QDir().mkpath(folder));
    drive({QStringLiteral("closeall")});
    drive({QStringLiteral("new"), QStringLiteral("Ala ma kota")});
    drive({QStringLiteral("save"), folder + QStringLiteral("tekst.odt")});
    w.window.setRecentStore(w.dir.filePath(QStringLiteral("recent.xbel")));
    w.window.setWordProcessor(std::make_unique<platform::WriterLink>(kHelper, office->pipe()));
  }
  void TearDown() override {
    if (office) drive({QStringLiteral("closeall")});
  }

  QString drive(const QStringList& arguments) {
    QString output;
    EXPECT_TRUE(office->run(arguments, &output)) << output.toStdString();
    return output;
  }
  std::vector<Picture> pictures() {
    std::vector<Picture> all;
    for (const QString& line :
         drive({QStringLiteral("pictures")}).split(u'\n', Qt::SkipEmptyParts)) {
      const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
      EXPECT_TRUE(o[u"linked"].toBool());
      EXPECT_EQ(o[u"anchor"].toString(), u"AS_CHARACTER");
      all.push_back({QUrl(o[u"url"].toString()).toLocalFile(),
                     QSize(o[u"width"].toInt(), o[u"height"].toInt())});
    }
    return all;
  }
  QString file(int n) const { return folder + QStringLiteral("_#eq%1.wmf").arg(n); }

  ShownWindow w;
  testing::Office* office = nullptr;
  QString folder;
};

TEST_F(WriterRoundTrip, PasteFetchChangeAndPasteBack) {
  MainWindow& m = w.window;
  ChangedFormula(w, w.dir.filePath(QStringLiteral("wzor.tex")), QStringLiteral("\\MFRMplain{x+1}"));
  const Editor before = StateOf(w);
  testing::AnsweredBoxes boxes;

  // After text: a new file, written at 100 % as a classic metafile with the markup, linked at
  // the picture's true size; the editor as it was.
  m.pasteIntoWriter();
  EXPECT_EQ(boxes.instructions, QStringList());
  EXPECT_EQ(StateOf(w), before);
  const QByteArray first = testing::FileBytes(file(1));
  ASSERT_TRUE(first.startsWith("\xd7\xcd\xc6\x9a")) << "not a placeable classic metafile";
  EXPECT_TRUE(first.contains("{x+1}"));
  EXPECT_TRUE(first.contains("\\MFRMinfo{"));
  {
    const QString at100 = w.dir.filePath(QStringLiteral("at100.wmf"));
    m.session().setZoom(100);
    document::WriteOptions options;
    options.classicMetafile = true;
    ASSERT_TRUE(
        document::WriteDocument(at100, m.session().root(), document::DocType::Wmf, options));
    m.session().setZoom(200);
    EXPECT_EQ(testing::FileBytes(at100), first) << "the picture is not the formula at 100 %";
  }
  std::vector<Picture> shown = pictures();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].file, file(1));
  EXPECT_EQ(shown[0].size, HeaderSize(first));

  // After more text, with _#eq1.wmf there: _#eq2.wmf.
  drive({QStringLiteral("type"), QStringLiteral(" i dalej ")});
  m.pasteIntoWriter();
  EXPECT_TRUE(QFileInfo(file(2)).size() > 0);
  ASSERT_EQ(pictures().size(), 2u);

  // Fetched from before the first picture: the formula, untitled and unchanged, and the file
  // remembered.
  ASSERT_TRUE(m.saveAs(w.dir.filePath(QStringLiteral("wzor.tex")), document::DocType::Markup));
  m.session().SaveUndoStep();
  m.session().rebuild(QStringLiteral("\\MFRMplain{other}"));
  ASSERT_TRUE(m.saveAs(w.dir.filePath(QStringLiteral("inny.tex")), document::DocType::Markup));
  drive({QStringLiteral("left"), QStringLiteral("11")});
  m.fetchFromWriter();
  EXPECT_EQ(boxes.instructions, QStringList());
  EXPECT_EQ(w.markup(), u"\\MFRMplain{x+1}");
  EXPECT_EQ(m.document().wordFile(), file(1));
  EXPECT_TRUE(m.document().untitled());
  EXPECT_FALSE(m.document().modified());
  EXPECT_TRUE(m.windowTitle().startsWith(m.session().messages().MsgUntitled));

  // Changed and pasted with the fetched picture still selected: the same file written anew,
  // and Writer shows the new, larger picture in the old one's place.
  m.session().SaveUndoStep();
  m.session().rebuild(QStringLiteral("\\MFRMplain{x+1+abcdefgh}"));
  m.pasteIntoWriter();
  EXPECT_EQ(boxes.instructions, QStringList());
  EXPECT_FALSE(QFileInfo::exists(file(3)));
  const QByteArray replaced = testing::FileBytes(file(1));
  EXPECT_TRUE(replaced.contains("abcdefgh"));
  EXPECT_EQ(m.document().wordFile(), file(1));
  shown = pictures();
  ASSERT_EQ(shown.size(), 2u);
  const auto it = std::find_if(shown.begin(), shown.end(),
                               [this](const Picture& p) { return p.file == file(1); });
  ASSERT_NE(it, shown.end());
  EXPECT_EQ(it->size, HeaderSize(replaced));
  EXPECT_GT(it->size.width(), HeaderSize(first).width());

  // The saved document links both files, by names relative to its folder.
  drive({QStringLiteral("save"), folder + QStringLiteral("tekst.odt")});
  const QString links = drive({QStringLiteral("links"), folder + QStringLiteral("tekst.odt")});
  EXPECT_TRUE(links.contains(QLatin1String("../_%23eq1.wmf\n"))) << links.toStdString();
  EXPECT_TRUE(links.contains(QLatin1String("../_%23eq2.wmf\n"))) << links.toStdString();

  // A new formula forgets the fetched file.
  ASSERT_TRUE(m.saveAs(w.dir.filePath(QStringLiteral("wzor.tex")), document::DocType::Markup));
  m.fileNew();
  EXPECT_EQ(m.document().wordFile(), QString());
}

}  // namespace
}  // namespace formulant::app
