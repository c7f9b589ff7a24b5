// The paste into and the fetch from LibreOffice Writer, driven from the main window: against a
// real headless office of the test's own, against a word processor that refuses a call, and
// against a helper that is slow or never answers.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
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

// A stand-in for the link's helper, for the waits: it answers every request after `delay`
// seconds as a helper talking to an office with a document in `folder` and text before the
// cursor, and never answers the request named `hang` ("connect": it never connects). Its plan
// comes as its first argument, where the real helper takes the office's pipe; it writes its
// process id to the file `pid`.
constexpr char kSlowHelper[] = R"(import json, os, sys, time
plan = json.loads(sys.argv[1])
with open(plan["pid"], "w") as f:
    f.write(str(os.getpid()))
def answer(*values):
    time.sleep(plan["delay"])
    print(json.dumps(list(values)), flush=True)
def hang_at(name):
    if name == plan["hang"]:
        time.sleep(600)
hang_at("connect")
answer("running")
answers = {"folder": ["ok", plan["folder"]], "before": ["ok", "text", ""],
           "after": ["ok", "picture", "_%23eq1.wmf"], "insert": ["ok"]}
for line in sys.stdin:
    name = json.loads(line)[0]
    if name == "quit":
        break
    hang_at(name)
    answer(*answers[name])
)";

// The link with the slow helper, written into `dir`, following its plan.
std::unique_ptr<platform::WriterLink> SlowLink(const QTemporaryDir& dir, const QString& hang,
                                               double delay) {
  const QString helper = dir.filePath(QStringLiteral("slow_helper.py"));
  EXPECT_TRUE(testing::WriteBytes(helper, kSlowHelper));
  const QJsonObject plan{{QStringLiteral("hang"), hang},
                         {QStringLiteral("delay"), delay},
                         {QStringLiteral("folder"), dir.path() + u'/'},
                         {QStringLiteral("pid"), dir.filePath(QStringLiteral("pid"))}};
  return std::make_unique<platform::WriterLink>(
      helper, QString::fromUtf8(QJsonDocument(plan).toJson(QJsonDocument::Compact)));
}

// Whether the process `pid` runs (one that has ended, even not yet reaped, does not).
bool Runs(qint64 pid) {
  return !testing::FileBytes(QStringLiteral("/proc/%1/cmdline").arg(pid)).isEmpty();
}

// Every progress dialog that shows while it lives: when (since it was made), and what it says.
// With `cancel`, each one is cancelled a tenth of a second after it shows, as by a user tired of
// waiting.
class ProgressDialogs : public QObject {
 public:
  struct Shown {
    qint64 atMs;
    QString title, label, button;
    bool modal;
  };

  explicit ProgressDialogs(bool cancel) : m_cancel(cancel) {
    clock.start();
    qApp->installEventFilter(this);
  }
  ~ProgressDialogs() override { qApp->removeEventFilter(this); }

  QElapsedTimer clock;
  std::vector<Shown> shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QProgressDialog*>(watched);
    if (dialog && event->type() == QEvent::Show) {
      auto* button = dialog->findChild<QPushButton*>();
      shown.push_back({clock.elapsed(), dialog->windowTitle(), dialog->labelText(),
                       button ? button->text() : QString(), dialog->isModal()});
      if (m_cancel && button) QTimer::singleShot(100, button, &QPushButton::click);
    }
    return false;
  }

 private:
  bool m_cancel;
};

TEST(WriterCommands, ALongWaitShowsADialogWhoseCancelEndsTheCommandAtOnce) {
  struct Case {
    const char* name;
    bool paste;        // else the fetch
    const char* hang;  // the request the office never answers
  };
  const Case cases[] = {
      {"paste, connecting", true, "connect"},
      {"paste, inserting the picture", true, "insert"},
      {"fetch, asking for the picture after the cursor", false, "after"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShownWindow w;
    MainWindow& m = w.window;
    if (c.paste)
      ChangedFormula(w, w.dir.filePath(QStringLiteral("wzor.tex")),
                     QStringLiteral("\\MFRMplain{x}"));
    m.setRecentStore(w.dir.filePath(QStringLiteral("recent.xbel")));
    m.setWordProcessor(SlowLink(w.dir, QLatin1String(c.hang), 0));
    const Editor before = StateOf(w);
    testing::AnsweredBoxes boxes;
    const ProgressDialogs dialogs(true);
    c.paste ? m.pasteIntoWriter() : m.fetchFromWriter();
    const qint64 ended = dialogs.clock.elapsed();

    // The dialog after two seconds, the command's end at once after Cancel.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const ProgressDialogs::Shown& shown = dialogs.shown[0];
    EXPECT_GE(shown.atMs, 1900);
    EXPECT_LT(shown.atMs, 3500);
    EXPECT_LT(ended - shown.atMs, 1000);
    EXPECT_EQ(shown.title, kProgramTitle);
    EXPECT_EQ(shown.label, u"Oczekiwanie na odpowiedź programu LibreOffice Writer…");
    EXPECT_EQ(shown.button, u"Anuluj");
    EXPECT_TRUE(shown.modal);
    EXPECT_EQ(boxes.instructions,
              QStringList(QStringLiteral("Przerwano czekanie na odpowiedź programu LibreOffice.")));
    if (c.paste) {
      EXPECT_EQ(StateOf(w), before);
    }
    // The helper has gone, and the editor takes keys again without the wait cursor.
    const qint64 helper = testing::FileBytes(w.dir.filePath(QStringLiteral("pid"))).toLongLong();
    ASSERT_GT(helper, 0);
    EXPECT_TRUE(QTest::qWaitFor([helper] { return !Runs(helper); }, 2000));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

TEST(WriterCommands, CallsAnsweredWithinTwoSecondsShowNoDialog) {
  ShownWindow w;
  MainWindow& m = w.window;
  ChangedFormula(w, w.dir.filePath(QStringLiteral("wzor.tex")), QStringLiteral("\\MFRMplain{x}"));
  m.setRecentStore(w.dir.filePath(QStringLiteral("recent.xbel")));
  // Four calls of 0.6 s each: longer than two seconds together.
  m.setWordProcessor(SlowLink(w.dir, QStringLiteral("none"), 0.6));
  testing::AnsweredBoxes boxes;
  const ProgressDialogs dialogs(false);
  m.pasteIntoWriter();
  EXPECT_GT(dialogs.clock.elapsed(), 2000);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(boxes.instructions, QStringList());
  EXPECT_TRUE(QFileInfo(w.dir.filePath(QStringLiteral("_#eq1.wmf"))).size() > 0);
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

TEST_F(WriterRoundTrip, AnUnsavedDocumentIsToldToBeSavedFirstAndNothingIsWritten) {
  MainWindow& m = w.window;
  ChangedFormula(w, w.dir.filePath(QStringLiteral("wzor.tex")), QStringLiteral("\\MFRMplain{x+1}"));
  drive({QStringLiteral("closeall")});
  drive({QStringLiteral("new"), QStringLiteral("Ala ma kota")});
  // The editor's working folder, where a picture without a folder of its own would go.
  QTemporaryDir working;
  const QString wasCurrent = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(working.path()));
  const Editor before = StateOf(w);
  const QStringList files = QDir(w.dir.path()).entryList(QDir::Files);
  const QByteArray recent = testing::FileBytes(w.dir.filePath(QStringLiteral("recent.xbel")));
  testing::AnsweredBoxes boxes;
  m.pasteIntoWriter();
  QDir::setCurrent(wasCurrent);
  EXPECT_EQ(
      boxes.instructions,
      QStringList(QStringLiteral("Najpierw zapisz dokument w programie LibreOffice Writer.")));
  EXPECT_EQ(StateOf(w), before);
  EXPECT_EQ(QDir(working.path()).entryList(QDir::Files), QStringList());
  // No picture file, and the recently-used list untouched.
  EXPECT_EQ(QDir(w.dir.path()).entryList(QDir::Files), files);
  EXPECT_EQ(testing::FileBytes(w.dir.filePath(QStringLiteral("recent.xbel"))), recent);
  EXPECT_TRUE(pictures().empty());
  EXPECT_EQ(drive({QStringLiteral("text")}).trimmed(), u"Ala ma kota");
}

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
