// The formula library window: the list and the preview of the selected entry, the choice that
// "Wklej" makes, adding an entry, and the library's paste into the formula.

#include "app/library_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/about.h"
#include "app/paper.h"
#include "files.h"
#include "markup/writer.h"
#include "message_boxes.h"
#include "read_back.h"
#include "render/fonts.h"
#include "tree_check.h"

namespace formulant::app {
namespace {

using Boxes = testing::AnsweredBoxes;

const QByteArray kLibrary =
    "@MFRMWIZ@\r\n"
    "U\xb3"
    "amek\r\n\\MFRMfrac\r\n{\\MFRMplain\r\n{x}\r\n}\r\n{\\MFRMplain\r\n{2}\r\n}\r\n@\r\n"
    "Alfa\r\n\\alpha\r\n@\r\n";

// A library file in a folder of its own.
struct LibraryFile {
  // The body runs after both members exist, so the bytes land in the fresh folder; a failed write
  // is only a non-fatal expectation, and the test goes on.
  explicit LibraryFile(const QByteArray& bytes = kLibrary) {
    EXPECT_TRUE(testing::WriteBytes(path, bytes));
  }
  // The folder is declared before path because members are built in declaration order, and path
  // calls dir.filePath; if the two were swapped, path would read an unbuilt folder. The folder and
  // the file in it are removed with the LibraryFile.
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("wzory.wiz"));
};

// The formula's markup, without line breaks.
QString markupOf(const model::TEqbody& root) {
  // Comparing markup instead of trees lets a test check the preview against a formula read
  // separately from its own text.
  return testing::Compact(markup::DocumentMarkup(root));
}

// Presses the window's button `name` once its modal loop runs.
void pressSoon(QDialog& window, const char* name) {
  // A zero-delay timer fires only once an event loop runs, which here is the modal loop that
  // choose() or ask() starts. So the press comes while the window waits for an answer, and the
  // timer, tied to the window, is dropped if the window goes first.
  QTimer::singleShot(0, &window, [&window, name] {
    // findChild gives null when no button has this object name, so the name must match one of the
    // window's buttons.
    window.findChild<QPushButton*>(QString::fromLatin1(name))->click();
  });
}

// Whether the paper shows something other than white on its paper.
bool inked(Paper& paper) {
  const QImage image = paper.grab().toImage();
  // The sheet is shrunk by 2 pixels on every side so that the paper's edge is not counted as ink.
  const QRect sheet = paper.paperRect().adjusted(2, 2, -2, -2);
  // The scan stops at the first pixel that is not white, so the result is false only for a wholly
  // white inner sheet.
  for (int y = sheet.top(); y <= sheet.bottom(); ++y)
    for (int x = sheet.left(); x <= sheet.right(); ++x)
      if (image.pixelColor(x, y) != Qt::white) return true;
  return false;
}

TEST(LibraryWindow, ListsTheEntriesAndPreviewsTheSelectedOne) {
  LibraryFile file;
  Boxes boxes;
  LibraryWindow window(file.path);
  // A readable file with entries raises no box.
  EXPECT_TRUE(boxes.instructions.isEmpty());
  EXPECT_EQ(window.windowTitle(), "Kreator wzoru");
  EXPECT_EQ(window.descriptions(), (QStringList{QStringLiteral("Ułamek"), "Alfa"}));
  EXPECT_EQ(window.list()->currentRow(), 0);
  EXPECT_EQ(markupOf(*window.preview().root()),
            markupOf(testing::Read("\\MFRMfrac{\\MFRMplain{x}}{\\MFRMplain{2}}@").root()));
  EXPECT_FALSE(window.previewPaper()->activeSlot()) << "the preview shows no cursor";
  EXPECT_TRUE(inked(*window.previewPaper()));

  // Changing the row rebuilds the preview from the newly selected entry.
  window.list()->setCurrentRow(1);
  EXPECT_EQ(markupOf(*window.preview().root()), markupOf(testing::Read("\\alpha").root()));
  EXPECT_FALSE(window.previewPaper()->activeSlot());
  EXPECT_TRUE(inked(*window.previewPaper()));
  // Greek letters as the main window shows them.
  for (const bool italic : {false, true}) {
    // Each flag value is checked in turn, so the preview's Greek letter follows the flag in both
    // directions, not only once.
    window.setGreekItalic(italic);
    const model::TEqbody* alpha = model::RowFirst(*window.preview().root());
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->FGreekItalic, italic);
    EXPECT_FALSE(window.previewPaper()->activeSlot());
  }
}

// The preview is built inside setCurrentRow, before it returns. A paint counted on the wait panel
// during that call shows that the panel was drawn before the build, and afterwards the stack has
// switched away from it.
TEST(LibraryWindow, WaitPanelIsPaintedBeforeThePreviewIsBuilt) {
  LibraryFile file;
  LibraryWindow window(file.path);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* wait = window.findChild<QWidget*>(QStringLiteral("WaitPanel"));
  auto* stack = window.findChild<QStackedWidget*>();
  ASSERT_TRUE(wait && stack);
  struct Painted : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++count;
      // Returning false lets each paint event reach the panel as usual.
      return false;
    }
  } painted;
  wait->installEventFilter(&painted);
  window.list()->setCurrentRow(1);
  EXPECT_GE(painted.count, 1);
  EXPECT_NE(stack->currentWidget(), wait) << "the preview is back once built";
  EXPECT_EQ(markupOf(*window.preview().root()), markupOf(testing::Read("\\alpha").root()));
}

TEST(LibraryWindow, PasteGivesTheSelectedEntryAndCancelNothing) {
  LibraryFile file;
  LibraryWindow window(file.path);
  window.list()->setCurrentRow(1);
  pressSoon(window, "PasteButton");
  // Paste gives the entry's markup as the file holds it, ending in "@"; Cancel gives nullopt.
  EXPECT_EQ(window.choose(), std::optional<QString>("\\alpha@"));
  pressSoon(window, "CancelButton");
  EXPECT_EQ(window.choose(), std::nullopt);
}

TEST(LibraryWindow, AddListsTheNewEntryLastAndChooseSeesOtherEditorsEntries) {
  LibraryFile file;
  LibraryWindow window(file.path);
  window.list()->setCurrentRow(1);
  ASSERT_TRUE(window.add(QStringLiteral("\\MFRMfrac\r\n{\\MFRMplain\r\n{y}\r\n}\r\n{3}"),
                         QStringLiteral("Ułamek 2")));
  EXPECT_EQ(window.descriptions(),
            (QStringList{QStringLiteral("Ułamek"), "Alfa", QStringLiteral("Ułamek 2")}));
  // After an add the selection goes back to the first row, whatever row was current before.
  EXPECT_EQ(window.list()->currentRow(), 0);

  // Another editor adds an entry: the next showing lists it.
  QString error;
  // This writes the file behind the window's back; choose() reads the file again each time it is
  // shown, so the cancelled showing is enough to list "Beta".
  ASSERT_TRUE(markup::AppendToLibrary(file.path, QStringLiteral("\\beta"), "Beta", &error));
  pressSoon(window, "CancelButton");
  window.choose();
  EXPECT_EQ(window.descriptions().back(), "Beta");

  // An entry that cannot be added is told in a box, and nothing changes.
  Boxes boxes;
  const QByteArray before = testing::FileBytes(file.path);
  // An empty description is refused: one box with the program's title, the file's bytes unchanged,
  // and the four entries kept.
  EXPECT_FALSE(window.add(QStringLiteral("\\beta"), QString()));
  EXPECT_EQ(boxes.titles, QStringList{kProgramTitle});
  EXPECT_EQ(testing::FileBytes(file.path), before);
  EXPECT_EQ(window.descriptions().size(), 4);
}

TEST(LibraryWindow, LoadingMessagesShowInBoxesAndTheDefaultsStandIn) {
  struct Case {
    const char* name;
    std::optional<QByteArray> file;
    QStringList messages;
  };
  // A missing file, a wrong first line and an entry cut off before its "@" line each give one
  // message. In each case the three default entries stand in, with the integral previewed.
  const Case cases[] = {
      {"missing file", std::nullopt, {QStringLiteral("Nie można otworzyć Kreatora wzoru!")}},
      {"wrong first line", "MFRMWIZ\r\n", {QStringLiteral("Błędny format Kreatora wzoru!")}},
      {"truncated entry",
       "@MFRMWIZ@\r\nA\r\n",
       {QStringLiteral("Kreator wzoru nie zawiera żadnego wzoru!")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wzory.wiz"));
    // The missing-file case writes nothing, so path names no file.
    if (c.file) testing::WriteBytes(path, *c.file);
    Boxes boxes;
    LibraryWindow window(path);
    EXPECT_EQ(boxes.instructions, c.messages);
    // Every message comes in a box of its own, each with the program's title.
    EXPECT_EQ(boxes.titles, QStringList(c.messages.size(), kProgramTitle));
    EXPECT_EQ(window.descriptions(), (QStringList{QStringLiteral("Całka"), "Suma", "Iloczyn"}));
    EXPECT_EQ(markupOf(*window.preview().root()),
              markupOf(testing::Read("\\MFRMint{}{}{}").root()));
  }
}

TEST(LibraryWindow, AddDialogKeepsItsText) {
  AddToLibraryDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), "Dodaj do Kreatora");
  QTimer::singleShot(0, &dialog, [&] {
    dialog.nameEdit()->setText(QStringLiteral("Ułamek"));
    dialog.findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
  });
  // ask() gives the name on OK and nullopt on Cancel; the edit keeps the earlier text between
  // showings.
  EXPECT_EQ(dialog.ask(), std::optional<QString>(QStringLiteral("Ułamek")));
  pressSoon(dialog, "CancelButton");
  EXPECT_EQ(dialog.ask(), std::nullopt);
  EXPECT_EQ(dialog.nameEdit()->text(), QStringLiteral("Ułamek"));
}

TEST(Session, PastesALibraryEntry) {
  const render::FontMeasurer measurer;
  struct Case {
    const char* name;
    QString entry;
    QString pasted;  // what a plain paste of the same formula gives
  };
  const Case cases[] = {
      {"a default entry", "\\MFRMint{}{}{}@", "\\MFRMint{}{}{}"},
      {"a file entry", "\\MFRMfrac{\\MFRMplain{x}}{\\MFRMplain{2}}@",
       "\\MFRMfrac{\\MFRMplain{x}}{\\MFRMplain{2}}"},
      {"a Greek letter after a field", "\\MFRMplain{x}\\beta@", "\\MFRMplain{x}\\beta"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each entry is pasted from the library into one session, and its "@"-less twin is pasted
    // plainly into another; the two markups must agree. The library paste must also leave an undo
    // step and a current element.
    edit::Session library(measurer), plain(measurer);
    library.pasteFromLibrary(c.entry);
    plain.paste(c.pasted);
    EXPECT_EQ(markupOf(library.root()), markupOf(plain.root()));
    EXPECT_TRUE(library.history().canUndo());
    EXPECT_NE(library.active(), nullptr);
  }
  // A formula of one Greek letter, as the library holds it: its name, then the "@" line.
  for (const QString& entry : {QStringLiteral("\\alpha@"), QStringLiteral("\\alpha @")}) {
    SCOPED_TRACE(entry.toStdString());
    edit::Session greek(measurer);
    greek.pasteFromLibrary(entry);
    const model::TEqbody* first = model::RowFirst(greek.root());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->FTemplate, model::TEgreek);
    ASSERT_TRUE(first->FInside);
    EXPECT_EQ(first->FInside->AText(), QStringLiteral("a")) << "α in the Symbol font";
    EXPECT_EQ(first->List.element(), nullptr) << "nothing after it";
  }

  edit::Session none(measurer);
  // With no current element the library paste changes nothing and records no undo step.
  none.setActive({});
  none.pasteFromLibrary("\\alpha@");
  EXPECT_FALSE(none.history().canUndo()) << "no current element, nothing pasted";
}

}  // namespace
}  // namespace formulant::app
