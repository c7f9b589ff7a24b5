// Crash recovery in the main window: the typed formula kept in the window's recovery file until
// it is saved or the window closes, and the question about what an ended editor left.

#include "platform/recovery.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <tuple>

#include "app/main_window.h"
#include "app/paper.h"
#include "files.h"
#include "processes.h"
#include "shown_window.h"

namespace formulant::app {
namespace {

// Reads the recovery file's bytes and decodes them; the tests treat an empty result as no readable
// record.
std::optional<platform::RecoveryRecord> ReadRecord(const QString& path) {
  return platform::DecodeRecovery(testing::FileBytes(path));
}

// Enter, `text`, Enter on the active field, as a user types it.
void Type(MainWindow& m, const QString& text) {
  // The window is activated and the paper focused first so that the first Return reaches the
  // paper, which opens the edit box that keyClicks then writes into.
  m.activateWindow();
  m.paper()->setFocus();
  QTest::keyClick(m.paper(), Qt::Key_Return);
  QTest::keyClicks(m.paper()->editBox(), text);
  QTest::keyClick(m.paper()->editBox(), Qt::Key_Return);
}

TEST(Recovery, KeepsTheTypedFormulaUntilItIsSavedOrTheWindowCloses) {
  ShownWindow w;
  MainWindow& m = w.window;
  m.keepRecovery(w.dir.filePath(QStringLiteral("state")), 50);
  const QString path = m.recoveryKeeper()->path();
  // The file's name comes from the state folder and this process's pid, so each running editor
  // keeps its own file.
  EXPECT_EQ(path, platform::RecoveryPath(w.dir.filePath(QStringLiteral("state")),
                                         QCoreApplication::applicationPid()));
  // Nothing is kept of a formula without changes.
  QTest::qWait(100);
  EXPECT_FALSE(QFile::exists(path));

  Type(m, QStringLiteral("xy"));
  // The file appears some time after typing, so the check polls for up to two seconds; waitIdle
  // then lets any write in progress end before the record is read.
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 2000);
  m.recoveryKeeper()->waitIdle();
  std::optional<platform::RecoveryRecord> kept = ReadRecord(path);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->markup.contains(QStringLiteral("{xy}"))) << kept->markup.toStdString();
  // Never saved, so the record is untitled and carries the pid of the process that wrote it.
  EXPECT_TRUE(kept->untitled);
  EXPECT_EQ(kept->pid, QCoreApplication::applicationPid());

  // Saved: nothing is left to lose, and the file goes.
  const QString saved = w.dir.filePath(QStringLiteral("wzor.tex"));
  // Armed before fileSaveAs, because the modal dialog blocks until answered; it picks the first of
  // the ";;"-separated filters, names the file and accepts.
  WhenShown<QFileDialog>([saved](QFileDialog* d) {
    d->selectNameFilter(MainWindow::fileFilters().split(QStringLiteral(";;"))[0]);
    d->selectFile(saved);
    QMetaObject::invokeMethod(d, "accept");
  });
  ASSERT_TRUE(m.fileSaveAs());
  // Polled as well, since the file is not shown to go at the moment fileSaveAs returns.
  QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(path), 2000);

  // Changed again: kept again, under the document's name.
  Type(m, QStringLiteral("z"));
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 2000);
  m.recoveryKeeper()->waitIdle();
  kept = ReadRecord(path);
  ASSERT_TRUE(kept);
  // Once saved, the record names the document's file instead of being untitled.
  EXPECT_FALSE(kept->untitled);
  EXPECT_EQ(kept->fileName, saved);

  // The window closes and the changes are given up: the file goes with them, at once.
  WhenShown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
  // Answering No to the question about unsaved changes lets the window close; the file must
  // already be gone when close returns, so nothing is polled here.
  EXPECT_TRUE(m.close());
  EXPECT_FALSE(QFile::exists(path));
}

TEST(Recovery, AClosingThatIsCancelledKeepsTheFile) {
  ShownWindow w;
  MainWindow& m = w.window;
  m.keepRecovery(w.dir.filePath(QStringLiteral("state")), 50);
  const QString path = m.recoveryKeeper()->path();
  Type(m, QStringLiteral("a"));
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 2000);
  // Cancel stops the closing, so close returns false and the window keeps recording.
  WhenShown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
  EXPECT_FALSE(m.close());
  Type(m, QStringLiteral("b"));
  // The wait and waitIdle give the later change time to reach the file; "b}" shows the record
  // holds the text typed after the cancelled closing.
  QTest::qWait(150);
  m.recoveryKeeper()->waitIdle();
  ASSERT_TRUE(ReadRecord(path));
  EXPECT_TRUE(ReadRecord(path)->markup.contains(QStringLiteral("b}")))
      << ReadRecord(path)->markup.toStdString();
}

TEST(Recovery, OffersWhatAnEndedEditorLeft) {
  const struct {
    bool untitled;
    QMessageBox::StandardButton answer;
  } cases[] = {{false, QMessageBox::No}, {false, QMessageBox::Yes}, {true, QMessageBox::Yes}};
  // Three cases: a titled record declined, a titled one accepted, and an untitled one accepted.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.untitled << ' ' << c.answer);
    ShownWindow w;
    MainWindow& m = w.window;
    const QString folder = w.dir.filePath(QStringLiteral("state"));
    const QString png = w.dir.filePath(QStringLiteral("całka.png"));
    m.keepRecovery(folder, 50);
    const qint64 ended = testing::EndedPid();
    const QString left = platform::RecoveryPath(folder, ended);
    // The record is written as if by the ended process: its pid, the untitled flag, the file name
    // (empty when untitled) and the markup.
    ASSERT_TRUE(platform::WriteRecoveryFile(
        left, {ended, c.untitled, c.untitled ? QString() : png, QStringLiteral("\\MFRMplain{q}")}));
    // Kept to show that declining leaves the formula untouched.
    const QString before = w.markup();

    QString question;
    WhenShown<QMessageBox>([&question, c](QMessageBox* box) {
      // Text and informative text are joined so that the checks below can find words from either.
      question = box->text() + u'\n' + box->informativeText();
      box->button(c.answer)->click();
    });
    const bool restored = m.offerRecovery(folder);
    EXPECT_TRUE(question.contains(QStringLiteral("Czy przywrócić niezapisany wzór")))
        << question.toStdString();
    EXPECT_TRUE(question.contains(c.untitled ? QStringLiteral("bez tytułu") : png));
    // The file the ended editor left goes either way.
    EXPECT_FALSE(QFile::exists(left));
    if (c.answer == QMessageBox::No) {
      EXPECT_FALSE(restored);
      EXPECT_EQ(w.markup(), before);
      EXPECT_FALSE(m.document().modified());
      continue;
    }
    EXPECT_TRUE(restored);
    EXPECT_EQ(w.markup(), u"\\MFRMplain{q}");
    EXPECT_TRUE(m.document().modified());
    // The restored document is modified and keeps the untitled flag the record had.
    EXPECT_EQ(m.document().untitled(), c.untitled);
    EXPECT_TRUE(m.windowTitle().startsWith(c.untitled ? QStringLiteral("*bez tytułu - ")
                                                      : QStringLiteral("*całka.png - ")))
        << m.windowTitle().toStdString();
    // This editor keeps the formula in its own file now.
    const std::optional<platform::RecoveryRecord> own = ReadRecord(m.recoveryKeeper()->path());
    ASSERT_TRUE(own);
    EXPECT_EQ(testing::Compact(own->markup), u"\\MFRMplain{q}");
    EXPECT_EQ(own->fileName, c.untitled ? QString() : png);
    // Save asks where, starting at the file's name and type.
    QStringList start;
    QString filter;
    // The dialog is rejected, so fileSave returns false; only its starting file and filter are
    // checked.
    WhenShown<QFileDialog>([&start, &filter](QFileDialog* d) {
      start = d->selectedFiles();
      filter = d->selectedNameFilter();
      d->reject();
    });
    EXPECT_FALSE(m.fileSave());
    // Only a titled record has a name and type for the dialog to start from.
    if (!c.untitled) {
      EXPECT_EQ(start, QStringList{png});
      EXPECT_TRUE(filter.contains(QStringLiteral("*.png"))) << filter.toStdString();
    }
  }
}

TEST(Recovery, OneFormulaIsTakenAtAStartTheOthersWait) {
  ShownWindow w;
  MainWindow& m = w.window;
  const QString folder = w.dir.filePath(QStringLiteral("state"));
  m.keepRecovery(folder, 50);
  const qint64 older = testing::EndedPid(), newer = testing::EndedPid();
  // Distinct pids are needed so that the two records go to two different files.
  ASSERT_NE(older, newer);
  for (const auto& [pid, text, age] : {std::tuple{older, "o", 60}, std::tuple{newer, "n", 0}}) {
    const QString path = platform::RecoveryPath(folder, pid);
    ASSERT_TRUE(platform::WriteRecoveryFile(
        path, {pid, true, {}, QStringLiteral("\\MFRMplain{%1}").arg(QLatin1String(text))}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The file is opened only to set its modification time: "o" dates from 60 seconds back and "n"
    // from now, making "n" the newer.
    file.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime);
  }
  int asked = 0;
  WhenShown<QMessageBox>([&asked](QMessageBox* box) {
    ++asked;
    box->button(QMessageBox::Yes)->click();
  });
  EXPECT_TRUE(m.offerRecovery(folder));
  // A single question: the newer record is offered and taken, its file goes, and the older one
  // stays for a later start.
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(w.markup(), u"\\MFRMplain{n}");
  EXPECT_FALSE(QFile::exists(platform::RecoveryPath(folder, newer)));
  EXPECT_TRUE(QFile::exists(platform::RecoveryPath(folder, older)));
}

}  // namespace
}  // namespace formulant::app
