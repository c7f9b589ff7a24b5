// The main window driven by real mouse and key events, offscreen: a click on the empty field,
// typing, Enter, the arrows, Ctrl+A, and the settings kept across a restart.

#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QXmlStreamReader>

#include "app/about.h"
#include "app/help_window.h"
#include "app/library_window.h"
#include "app/paper.h"
#include "app/tip_dialog.h"
#include "files.h"
#include "markup/document.h"
#include "markup/library.h"
#include "markup/writer.h"
#include "render/symbol_list.h"
#include "shown_window.h"
#include "tree_check.h"

namespace formulant::app {
namespace {

model::PEqBody PEqBodyOf(MainWindow& m, int i) {
  return model::PEqBody(testing::RowItems(m.session().formula().root())[size_t(i)]->PSelf);
}

class Window : public ShownWindow {
 public:
  // The centre of the text of the row's i-th element, on the paper widget.
  QPoint fieldCentre(int i) {
    const model::TEqbox& f =
        *testing::RowItems(window.session().formula().root())[size_t(i)]->FInside;
    return Paper::kPaperOrigin + QPoint(f.Left + f.Width / 2, f.Top + f.Height / 2);
  }
};

// The element's menu without a mouse: Shift+F10 or the menu key, on a plain field too (where
// other keys wait for Enter); while a field is edited the keys stay its edit box's.
TEST(MainWindow, TheMenuKeysOpenTheElementsMenu) {
  Window w;
  MainWindow& m = w.window;
  auto* menu = m.findChild<QMenu*>(QStringLiteral("PopupRight"));
  ASSERT_NE(menu, nullptr);
  m.activateWindow();
  m.paper()->setFocus();
  for (const auto& [key, modifiers] :
       {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
    QTest::keyClick(m.paper(), key, modifiers);
    EXPECT_TRUE(menu->isVisible()) << key;
    menu->hide();
  }
  EXPECT_EQ(w.markup(), u"\\MFRMplain{}") << "the keys typed nothing";
  QTest::keyClick(m.paper(), Qt::Key_Return);
  ASSERT_TRUE(m.paper()->editBox()->isVisible());
  QTest::keyClick(m.paper()->editBox(), Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_FALSE(menu->isVisible());
}

TEST(MainWindow, ClickTypeEnterMoveAndSelectAll) {
  Window w;
  MainWindow& m = w.window;
  EXPECT_EQ(m.statusText(1), u"Skala 100%");
  QTest::mouseClick(m.paper(), Qt::LeftButton, {}, w.fieldCentre(0));
  ASSERT_TRUE(m.paper()->editBox()->isVisible());
  EXPECT_EQ(m.statusText(2), u"Edycja pola tekstowego");
  QTest::keyClicks(m.paper()->editBox(), QStringLiteral("x+1"));
  EXPECT_EQ(w.markup(), u"\\MFRMplain{x+1}");
  EXPECT_TRUE(m.session().uiState().italicEnabled);
  QTest::keyClick(m.paper()->editBox(), Qt::Key_Return);
  EXPECT_FALSE(m.paper()->editBox()->isVisible());
  EXPECT_EQ(m.statusText(2), u"Edycja obiektów");
  EXPECT_EQ(m.statusText(3), u"Obiekt zaznaczony");
  // Enter made the typed text the elements it means, the last of them selected.
  const QString typed = QStringLiteral("\\MFRMplain{x}\\MFRMplain{+}\\MFRMnplain{1}");
  EXPECT_EQ(w.markup(), typed);
  EXPECT_EQ(m.session().active()->FInside->AText(), u"1");

  // Ctrl+Right adds a field; a key that types a character starts editing it with that
  // character (typing waited for Enter); Enter starts editing too.
  QTest::keyClick(m.paper(), Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(w.markup(), typed + QStringLiteral("\\MFRMplain{}"));
  QTest::keyClick(m.paper(), Qt::Key_Shift);
  EXPECT_FALSE(m.paper()->editBox()->isVisible()) << "a key that types nothing does nothing";
  QTest::keyClicks(m.paper(), QStringLiteral("2"));
  ASSERT_TRUE(m.paper()->editBox()->isVisible());
  EXPECT_EQ(m.paper()->editBox()->text(), u"2") << "the character went in once";
  QTest::keyClick(m.paper()->editBox(), Qt::Key_Return);
  EXPECT_EQ(w.markup(), typed + QStringLiteral("\\MFRMnplain{2}"));
  // One undo step for each typing, one for its elements, one for the new field.
  EXPECT_EQ(m.session().history().entries().size(), 4);
  QTest::keyClick(m.paper(), Qt::Key_Return);
  ASSERT_TRUE(m.paper()->editBox()->isVisible());
  QTest::keyClick(m.paper()->editBox(), Qt::Key_Return);
  for (int i = 0; i < 3; ++i) QTest::keyClick(m.paper(), Qt::Key_Left);
  EXPECT_EQ(m.session().activeSlot(), model::RowFirstSlot(m.session().formula().root()));

  QTest::keyClick(m.paper(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(m.statusText(3), u"Zaznaczony CAŁY wzór");
  EXPECT_TRUE(m.action(QStringLiteral("SBcut"))->isEnabled());
  EXPECT_TRUE(m.action(QStringLiteral("EditClearItem"))->isEnabled());
  // Backspace on the whole formula clears it to one empty field; Ctrl+Z brings it back.
  QTest::keyClick(m.paper(), Qt::Key_Backspace);
  EXPECT_EQ(w.markup(), u"\\MFRMplain{}");
  QTest::keyClick(m.paper(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w.markup(), typed + QStringLiteral("\\MFRMnplain{2}"));
  QTest::keyClick(m.paper(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(m.paper(), Qt::Key_Delete);
  EXPECT_EQ(w.markup(), u"\\MFRMplain{}") << "Delete, by its menu entry";
}

TEST(MainWindow, AClickOnAGreekLetterSelectsIt) {
  Window w;
  MainWindow& m = w.window;
  m.session().rebuild(QStringLiteral("\\MFRMplain{a}\\alpha "));
  m.paper()->refresh();
  QTest::mouseClick(m.paper(), Qt::LeftButton, {}, w.fieldCentre(1));
  EXPECT_EQ(m.session().activeSlot(), PEqBodyOf(m, 1));
  EXPECT_FALSE(m.paper()->editBox()->isVisible()) << "a Greek letter is not typed into";
}

TEST(MainWindow, TemplateShortcutsOnAPlainFieldOnly) {
  Window w;
  MainWindow& m = w.window;
  QTest::keyClick(m.paper(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(w.markup(), u"\\MFRMfrac{\\MFRMplain{}}{\\MFRMplain{}}");
  QTest::keyClick(m.paper(), Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(w.markup(), u"\\MFRMfrac{\\MFRMplain{}}{\\MFRMplain{}}")
      << "no template on a fraction: the entry is disabled";
  EXPECT_EQ(m.session().history().entries().size(), 1);
  // Ctrl+P and Ctrl+E add fields beside the fraction.
  QTest::keyClick(m.paper(), Qt::Key_P, Qt::ControlModifier);
  QTest::keyClick(m.paper(), Qt::Key_Left);
  QTest::keyClick(m.paper(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(w.markup(), u"\\MFRMplain{}\\MFRMfrac{\\MFRMplain{}}{\\MFRMplain{}}\\MFRMplain{}");
}

TEST(MainWindow, EveryTemplateShortcut) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char16_t* markup;
  };
  const Case cases[] = {
      {Qt::Key_R, Qt::ControlModifier, u"\\MFRMroot{\\MFRMplain{}}{\\MFRMplain{}}"},
      {Qt::Key_I, Qt::ControlModifier, u"\\MFRMint{\\MFRMplain{}}{\\MFRMplain{}}{\\MFRMplain{}}"},
      {Qt::Key_H, Qt::ControlModifier, u"\\MFRMhi{\\MFRMplain{}}{\\MFRMplain{}}"},
      {Qt::Key_L, Qt::ControlModifier, u"\\MFRMlo{\\MFRMplain{}}{\\MFRMplain{}}"},
      {Qt::Key_J, Qt::ControlModifier, u"\\MFRMboth{\\MFRMplain{}}{\\MFRMplain{}}{\\MFRMplain{}}"},
      {Qt::Key_9, Qt::ControlModifier, u"\\MFRMbrackets{\\left(}{\\MFRMplain{}}{\\right)}"},
      {Qt::Key_BracketLeft, Qt::ControlModifier,
       u"\\MFRMbrackets{\\left[}{\\MFRMplain{}}{\\right]}"},
      {Qt::Key_BracketLeft, Qt::ControlModifier | Qt::ShiftModifier,
       u"\\MFRMbrackets{\\left\\{}{\\MFRMplain{}}{\\right\\}}"},
  };
  Window w;
  for (const Case& c : cases) {
    w.window.session().rebuild(QStringLiteral("\\MFRMplain{}"));
    w.window.paper()->refresh();
    QTest::keyClick(w.window.paper(), c.key, c.modifiers);
    EXPECT_EQ(w.markup(), QString::fromUtf16(c.markup))
        << QKeySequence(c.key | c.modifiers).toString().toStdString();
  }
}

TEST(MainWindow, ClipboardAndHistoryByTheirShortcuts) {
  Window w;
  MainWindow& m = w.window;
  EXPECT_FALSE(m.action(QStringLiteral("SBUndo"))->isEnabled()) << "nothing to undo at start";
  QTest::keyClick(m.paper(), Qt::Key_F, Qt::ControlModifier);  // a fraction
  QTest::keyClick(m.paper(), Qt::Key_C, Qt::ControlModifier);
  // LaTeX as the text for text programs, the markup under the program's own type.
  EXPECT_EQ(QApplication::clipboard()->text(), u"\\frac{}{}");
  const QMimeData* data = QApplication::clipboard()->mimeData();
  EXPECT_TRUE(data->data(QStringLiteral("application/x-formulant")).startsWith("\\MFRMfrac"));
  EXPECT_TRUE(data->data(QStringLiteral("application/mathml+xml")).contains("<mfrac>"));
  EXPECT_TRUE(data->hasImage());
  QTest::keyClick(m.paper(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(w.markup(),
            u"\\MFRMfrac{\\MFRMplain{}}{\\MFRMplain{}}\\MFRMfrac{\\MFRMplain{}}{\\MFRMplain{}}");
  QTest::keyClick(m.paper(), Qt::Key_Delete);
  EXPECT_EQ(w.markup(), u"\\MFRMfrac{\\MFRMplain{}}{\\MFRMplain{}}");
  EXPECT_TRUE(m.action(QStringLiteral("SBUndo"))->isEnabled());
  QTest::keyClick(m.paper(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w.markup(),
            u"\\MFRMfrac{\\MFRMplain{}}{\\MFRMplain{}}\\MFRMfrac{\\MFRMplain{}}{\\MFRMplain{}}");
  QTest::keyClick(m.paper(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(w.markup(), u"\\MFRMfrac{\\MFRMplain{}}{\\MFRMplain{}}");

  // The element's own menu holds the same commands.
  m.session().rebuild(QStringLiteral("\\MFRMplain{}"));
  m.paper()->refresh();
  QApplication::clipboard()->setText(QStringLiteral("x^2"));
  m.action(QStringLiteral("Wklej1"))->trigger();
  EXPECT_EQ(w.markup(), u"\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}");
  m.action(QStringLiteral("Kopiuj1"))->trigger();
  EXPECT_TRUE(QApplication::clipboard()
                  ->mimeData()
                  ->data(QStringLiteral("application/x-formulant"))
                  .startsWith("\\MFRMhi"));
  m.action(QStringLiteral("Wyczy1"))->trigger();
  EXPECT_EQ(w.markup(), u"\\MFRMplain{}");
  m.action(QStringLiteral("Wklej1"))->trigger();
  m.action(QStringLiteral("Wytnij1"))->trigger();
  EXPECT_EQ(w.markup(), u"\\MFRMplain{}");
}

TEST(MainWindow, ZoomCommandsAndTheWheel) {
  Window w;
  MainWindow& m = w.window;
  m.action(QStringLiteral("msk150"))->trigger();
  EXPECT_EQ(m.statusText(1), u"Skala 150%");
  EXPECT_EQ(m.paper()->size(), QSize(1838, 938));
  EXPECT_EQ(m.paper()->paperRect().size(), QSize(1800, 900));
  m.action(QStringLiteral("Msk100"))->trigger();
  EXPECT_EQ(m.paper()->paperRect().size(), QSize(1200, 600));
  EXPECT_EQ(m.session().root().Left, 10);
  m.resize(640, 480);
  m.action(QStringLiteral("Cao1"))->trigger();
  EXPECT_EQ(m.session().zoom(), 400) << "a tiny formula fits at the most";
  EXPECT_TRUE(m.action(QStringLiteral("Cao1"))->isChecked());

  // One notch scrolls the system's lines; half a notch nothing.
  QWidget* viewport = m.findChild<QScrollArea*>()->viewport();
  QScrollBar* bar = m.findChild<QScrollArea*>()->verticalScrollBar();
  bar->setValue(500);
  const auto wheel = [&](int delta) {
    QWheelEvent e(QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, delta),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &e);
  };
  wheel(-120);
  EXPECT_EQ(bar->value(), 500 + QApplication::wheelScrollLines() * bar->singleStep());
  const int after = bar->value();
  wheel(60);
  EXPECT_EQ(bar->value(), after);
}

TEST(MainWindow, OpensAFileWithoutADialog) {
  Window w;
  const QString path = w.dir.filePath(QStringLiteral("wzor.tex"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("\\frac{a}{b}");
  file.close();
  w.window.openFile(path);
  EXPECT_EQ(w.markup(), u"\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}");
  EXPECT_EQ(w.window.windowTitle(), u"wzor.tex - Formulant 2014");
  EXPECT_FALSE(w.window.document().modified());
}

// A tall bracket stands above its element: the paper shows it whole, by moving the formula down
// as far as it reaches above the paper, and a click finds the element where it is drawn.
TEST(MainWindow, ShowsATallBracketWhole) {
  Window w;
  MainWindow& m = w.window;
  const QString path = w.dir.filePath(QStringLiteral("nawias.tex"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "\\MFRMbrackets{\\left\\langle}{\\MFRMfrac{\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}}"
      "{\\MFRMfrac{\\MFRMplain{c}}{\\MFRMfrac{\\MFRMplain{d}}{\\MFRMplain{e}}}}}"
      "{\\right\\rangle}\\MFRMplain{x}");
  file.close();
  const QPoint corner = m.paper()->paperRect().topLeft();
  EXPECT_EQ(m.paper()->panelOrigin(), corner) << "nothing reaches out of the empty formula";
  m.openFile(path);
  const QPoint origin = m.paper()->panelOrigin();
  EXPECT_GT(origin.y(), corner.y());
  EXPECT_EQ(origin.x(), corner.x());
  EXPECT_EQ(origin - corner, -render::PictureFrame(m.session().root()).topLeft())
      << "the formula moves down as far as its picture grows above the panel's corner";
  // The paper's top row is blank: the ink begins below it.
  const QImage shown = m.paper()->grab().toImage();
  const QRect paper = m.paper()->paperRect();
  bool inkOnTopRow = false;
  for (int x = paper.left(); x <= paper.right(); ++x)
    inkOnTopRow = inkOnTopRow || shown.pixel(x, paper.top()) != qRgb(255, 255, 255);
  EXPECT_FALSE(inkOnTopRow);
  // A click on the field after the brackets, where it is drawn, selects it.
  const model::TEqbody& x = *testing::RowItems(m.session().formula().root())[1];
  QTest::mouseClick(m.paper(), Qt::LeftButton, {},
                    origin + QPoint(x.FInside->Left + x.FInside->Width / 2,
                                    x.FInside->Top + x.FInside->Height / 2));
  EXPECT_TRUE(m.paper()->editBox()->isVisible());
  EXPECT_EQ(m.paper()->editBox()->geometry().topLeft(),
            origin + QPoint(x.FInside->Left, x.FInside->Top));
}

TEST(AboutBox, DatesInWords) {
  EXPECT_EQ(DateInWords(QDate(2015, 3, 11)), u"11 marca 2015");
  EXPECT_EQ(DateInWords(QDate(2026, 10, 1)), u"1 października 2026");
  EXPECT_EQ(DateInWords(QDate(2026, 12, 13)), u"13 grudnia 2026");
  EXPECT_EQ(DateInWords(QDate(2026, 12, 13), true), u"13 December 2026");
  AboutBox about;
  EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("CompDate"))->text(), BuildDateText());
  EXPECT_TRUE(
      about.findChild<QLabel*>(QStringLiteral("Label1"))->text().startsWith(u"Formulant 2014"));
  EXPECT_TRUE(about.findChild<QLabel*>(QStringLiteral("Label1"))->text().contains(u" wersja "));
  AboutBox english(nullptr, true);
  EXPECT_TRUE(english.findChild<QLabel*>(QStringLiteral("Label1"))->text().contains(u" version "));
}

TEST(HelpWindow, ContentsSearchAndHelpOnHelp) {
  Window w;
  w.window.action(QStringLiteral("HelpContentsItem"))->trigger();
  HelpWindow* help = w.window.helpWindow();
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(help->browser()->toPlainText().contains(u"Formulant")) << "the first page";
  EXPECT_GE(help->findChild<QTreeWidget*>()->topLevelItemCount(), 12);
  EXPECT_TRUE(help->search(QStringLiteral("ctrl+a")).contains(u"Skróty klawiszowe"));
  EXPECT_TRUE(help->search(QStringLiteral("   ")).isEmpty());
  w.window.action(QStringLiteral("HelpHowToUseItem"))->trigger();
  EXPECT_TRUE(help->browser()->source().toString().endsWith(u"o_pomocy.html"));

  // Every command of the menus is in the guide, in Polish and in the English guide by its
  // English name; the English guide has its pages in the same order, in English.
  const struct {
    const char* polish;
    const char* english;
  } captions[] = {{"Nowy", "New"},
                  {"Otwórz", "Open"},
                  {"Zapisz jako", "Save As"},
                  {"Wklej do LibreOffice Writer", "Paste into LibreOffice Writer"},
                  {"NIVRA", "NIVRA"},
                  {"Wypowiedz", "Read Aloud"},
                  {"Cofnij", "Undo"},
                  {"Kreator", "Wizard"},
                  {"Zaznacz wzór", "Select the Formula"},
                  {"Oblicz", "Evaluate"},
                  {"Wykresy", "Plots"},
                  {"Dowolna skala", "Custom Scale"},
                  {"Całość", "Whole Formula"},
                  {"Pasek narzędzi", "Toolbar"},
                  {"Kursor w negatywie", "Negative Cursor"},
                  {"Pamiętaj typy plików", "Remember File Types"},
                  {"Wpisany tekst w jednym polu", "Keep Typed Text in One Field"},
                  {"Greka kursywą", "Greek in Italics"},
                  {"Zapisuj przezroczyste PNG", "Save Transparent PNG"},
                  {"Porada dnia", "Tip of the Day"},
                  {"O programie", "About"}};
  for (const auto& c : captions)
    EXPECT_FALSE(help->search(QString::fromUtf8(c.polish)).isEmpty()) << c.polish;
  w.window.action(QStringLiteral("Angielski1"))->trigger();
  EXPECT_TRUE(help->search(QStringLiteral("ctrl+a")).contains(u"Keyboard shortcuts"));
  EXPECT_EQ(help->browser()->source().toString(), u"qrc:/help/en/o_pomocy.html")
      << "the page shown stays, in English";
  for (const auto& c : captions)
    EXPECT_FALSE(help->search(QString::fromUtf8(c.english)).isEmpty()) << c.english;
  const auto pages = [](const char* folder) {
    QFile contents(QStringLiteral(":/help/%1contents.txt").arg(QLatin1String(folder)));
    EXPECT_TRUE(contents.open(QIODevice::ReadOnly)) << folder;
    return QString::fromUtf8(contents.readAll()).split(u'\n', Qt::SkipEmptyParts);
  };
  EXPECT_EQ(pages("en/"), pages(""));
  for (const QString& page : pages("en/")) {
    QFile file(QStringLiteral(":/help/en/") + page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
    EXPECT_FALSE(QString::fromUtf8(file.readAll())
                     .contains(QRegularExpression(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"))))
        << page.toStdString();
  }
  w.window.action(QStringLiteral("Polski1"))->trigger();
  EXPECT_TRUE(help->search(QStringLiteral("ctrl+a")).contains(u"Skróty klawiszowe"));
}

TEST(MainWindow, SavesInEveryTypeAndOpensAgain) {
  Window w;
  MainWindow& m = w.window;
  m.setRecentStore(w.dir.filePath(QStringLiteral("recently-used.xbel")));
  m.session().rebuild(QStringLiteral(
      "\\MFRMfrac{\\MFRMplain{a}}{\\MFRMroot{}{\\MFRMplain{x}}}\\alpha \\MFRMplain{<}"));
  const QString original = w.markup();
  for (const document::DocTypeRow& row : document::DocTypes()) {
    const int position = document::PositionOf(row.type);
    const QString base = w.dir.filePath(QStringLiteral("wzor%1").arg(position));
    m.session().SaveUndoStep();  // a change recorded: the formula counts as modified
    ASSERT_TRUE(m.saveAs(base, row.type)) << position;
    const QString saved = m.document().fileName();
    EXPECT_TRUE(QFile::exists(saved)) << saved.toStdString();
    EXPECT_FALSE(m.document().modified());
    EXPECT_EQ(m.windowTitle(), QFileInfo(saved).fileName() + QStringLiteral(" - Formulant 2014"));
    Window other;
    other.window.openFile(saved);
    EXPECT_EQ(other.markup(), original) << saved.toStdString();
  }
  EXPECT_TRUE(testing::FileBytes(w.dir.filePath(QStringLiteral("recently-used.xbel")))
                  .contains("wzor7.png"));
  // Saving a formula opened from a GIF writes a GIF again.
  const QString gif = w.dir.filePath(QStringLiteral("wzor3.gif"));
  m.openFile(gif);
  m.session().SaveUndoStep();
  m.session().rebuild(QStringLiteral("\\MFRMplain{changed}"));
  m.fileSave();
  EXPECT_EQ(m.document().fileName(), gif);
  EXPECT_TRUE(testing::FileBytes(gif).startsWith("GIF8"));
  EXPECT_TRUE(testing::FileBytes(gif).contains("{changed}"));
  EXPECT_FALSE(m.document().modified());
}

// Answers the next file dialog with `path` and the file type at `position` (from 1).
void answerFileDialog(const QString& path, int position) {
  QTimer::singleShot(0, [path, position] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->selectNameFilter(MainWindow::fileFilters().split(QStringLiteral(";;"))[position - 1]);
    dialog->selectFile(path);
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

TEST(MainWindow, SaveAndOpenThroughTheDialogs) {
  Window w;
  MainWindow& m = w.window;
  m.setRecentStore(w.dir.filePath(QStringLiteral("recent.xbel")));
  m.session().rebuild(
      QStringLiteral("\\MFRMhi{\\MFRMnplain{2}}{\\MFRMbrackets{\\left(}{"
                     "\\MFRMplain{a}\\MFRMplain{+}\\MFRMplain{b}}{\\right)}}"));
  const QString original = w.markup();
  const char* endings[] = {".tex", ".bmp", ".gif", ".wmf", ".mml", ".jpg", ".png"};
  for (int position = 1; position <= 7; ++position) {
    const QString path = w.dir.filePath(QStringLiteral("d%1").arg(position));
    answerFileDialog(path, position);
    m.fileSaveAs();
    const QString saved = path + QLatin1String(endings[position - 1]);
    ASSERT_EQ(m.document().fileName(), saved) << position;
    m.fileNew();
    answerFileDialog(saved, position);
    m.fileOpen();
    EXPECT_EQ(w.markup(), original) << saved.toStdString();
  }
}

TEST(MainWindow, SaveAsAsksBeforeReplacingTheFileItWillWrite) {
  // The user types "wzor" and the program writes wzor.png: the question is about wzor.png.
  Window w;
  MainWindow& m = w.window;
  const QString typed = w.dir.filePath(QStringLiteral("wzor"));
  const QString written = typed + QStringLiteral(".png");
  QFile old(written);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("keep me");
  old.close();
  m.session().rebuild(QStringLiteral("\\MFRMplain{a}"));
  const auto chooseTyped = [typed](QFileDialog* d) {
    d->selectNameFilter(MainWindow::fileFilters().split(QStringLiteral(";;"))[6]);
    d->selectFile(typed);
    QMetaObject::invokeMethod(d, "accept");
  };
  const auto answer = [](QMessageBox::StandardButton b, std::function<void()> then) {
    WhenShown<QMessageBox>([b, then](QMessageBox* box) {
      if (then) then();
      box->button(b)->click();
    });
  };

  // No: the dialog comes back; giving up there leaves the old file as it was.
  WhenShown<QFileDialog>([&](QFileDialog* d) {
    answer(QMessageBox::No,
           [] { WhenShown<QFileDialog>([](QFileDialog* again) { again->reject(); }); });
    chooseTyped(d);
  });
  m.fileSaveAs();
  EXPECT_EQ(testing::FileBytes(written), "keep me");
  EXPECT_NE(m.document().fileName(), written);

  // Yes: the file is replaced by the picture of the formula.
  WhenShown<QFileDialog>([&](QFileDialog* d) {
    answer(QMessageBox::Yes, nullptr);
    chooseTyped(d);
  });
  m.fileSaveAs();
  EXPECT_TRUE(testing::FileBytes(written).startsWith("\x89PNG"));
  EXPECT_EQ(m.document().fileName(), written);
}

// A LaTeX file opened and saved stays LaTeX: the first save asks (LaTeX, the program's own
// document, or nothing at all), the next ones do not.
TEST(MainWindow, SavingALaTeXFileKeepsItLaTeX) {
  struct Case {
    const char* button;
    bool written;
    bool latex;
  };
  const Case cases[] = {
      {"keepLaTeX", true, true}, {"formulantDocument", true, false}, {"cancelSave", false, false}};
  for (const Case& c : cases) {
    Window w;
    MainWindow& m = w.window;
    const QString path = w.dir.filePath(QStringLiteral("praca.tex"));
    const QByteArray source = "% z zadania domowego\n\\frac{a}{b} + \\alpha\n";
    ASSERT_TRUE(testing::WriteBytes(path, source));
    m.openFile(path);
    ASSERT_EQ(m.document().readAs(), document::ReadAs::LaTeX);
    const QString opened = w.markup();
    QString asked;
    const QString button = QString::fromLatin1(c.button);
    WhenShown<QMessageBox>([&asked, button](QMessageBox* box) {
      asked = box->text();
      box->findChild<QPushButton*>(button)->click();
    });
    QTest::keyClick(m.paper(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(asked.contains(u"LaTeX")) << c.button;
    const QByteArray bytes = testing::FileBytes(path);
    if (!c.written) {
      EXPECT_EQ(bytes, source) << "the file as it was";
      continue;
    }
    EXPECT_TRUE(c.latex ? bytes == "\\frac{a}{b}+\\alpha\n" : bytes.startsWith("\\MFRMfrac"))
        << c.button;
    Window other;
    other.window.openFile(path);
    EXPECT_EQ(other.markup(), opened) << c.button;

    // The next save writes the same kind of file without a word.
    m.session().SaveUndoStep();
    m.session().rebuild(QStringLiteral("\\MFRMplain{c}"));
    bool askedAgain = false;
    QTimer::singleShot(0, [&askedAgain] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        askedAgain = true;
        box->reject();
      }
    });
    EXPECT_TRUE(m.fileSave());
    QCoreApplication::processEvents();
    EXPECT_FALSE(askedAgain) << c.button;
    const QByteArray again = testing::FileBytes(path);
    EXPECT_TRUE(c.latex ? again == "c\n" : again.startsWith("\\MFRMplain") && again.contains("{c}"))
        << c.button;
  }
}

// Save As starts at the type of the document's own file: LaTeX for a LaTeX file, whatever type
// was saved last.
TEST(MainWindow, SaveAsStartsAtTheDocumentsOwnType) {
  Window w;
  MainWindow& m = w.window;
  ASSERT_TRUE(m.saveAs(w.dir.filePath(QStringLiteral("obraz.png")), document::DocType::Png));
  const QString path = w.dir.filePath(QStringLiteral("praca.tex"));
  ASSERT_TRUE(testing::WriteBytes(path, "\\frac{a}{b}"));
  m.openFile(path);
  QString shown;
  WhenShown<QFileDialog>([&shown](QFileDialog* d) {
    shown = d->selectedNameFilter();
    d->reject();
  });
  EXPECT_FALSE(m.fileSaveAs());
  EXPECT_EQ(shown, u"LaTeX (*.tex)");
}

// Save As: the type a known ending names wins over the type the list shows; a name without a
// known ending gets the ending of the type shown.
TEST(MainWindow, AKnownEndingTypedInSaveAsChoosesItsType) {
  Window w;
  MainWindow& m = w.window;
  m.session().rebuild(QStringLiteral("\\MFRMplain{q}"));
  struct Case {
    const char* typed;
    int position;  // the type shown
    const char* written;
    QByteArray start;
  };
  const Case cases[] = {
      {"quad.png", 8, "quad.png", "\x89PNG"},     {"quad.tex", 8, "quad.tex", "q\n"},
      {"quad.tex", 1, "quad.tex", "\\MFRMplain"}, {"quad.tex", 7, "quad.tex", "\\MFRMplain"},
      {"quad", 9, "quad.svg", "<?xml"},           {"quad.SVG", 2, "quad.SVG", "<?xml"},
  };
  for (const Case& c : cases) {
    const QString written = w.dir.filePath(QString::fromLatin1(c.written));
    answerFileDialog(w.dir.filePath(QString::fromLatin1(c.typed)), c.position);
    if (QFile::exists(written))  // the question about replacing it
      WhenShown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    ASSERT_TRUE(m.fileSaveAs()) << c.typed;
    EXPECT_EQ(m.document().fileName(), written) << c.typed;
    EXPECT_TRUE(testing::FileBytes(written).startsWith(c.start)) << c.typed;
  }
}

// Runs `program` with `arguments` to its end; its exit code (-1 when it cannot start).
int RunProgram(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000)) return -1;
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Plik ▸ Export/Import: LaTeX, SVG and PDF written where the user says, the document keeping its
// name and its unsaved changes; the SVG opens again as the formula, and other programs read the
// pictures.
TEST(MainWindow, ExportsLaTeXSvgAndPdf) {
  Window w;
  MainWindow& m = w.window;
  ASSERT_TRUE(m.saveAs(w.dir.filePath(QStringLiteral("wzor.tex")), document::DocType::Markup));
  m.session().SaveUndoStep();
  m.session().rebuild(
      QStringLiteral("\\MFRMfrac{\\MFRMplain{a}}{\\MFRMroot{}{\\MFRMnplain{2}}}\\MFRMplain{+}"
                     "\\alpha "));
  const QString original = w.markup();
  for (const char* entry : {"EksportLaTeX1", "EksportSVG1", "EksportPDF1"}) {
    WhenShown<QFileDialog>([&w](QFileDialog* d) {
      d->selectFile(w.dir.filePath(QStringLiteral("eksport")));
      QMetaObject::invokeMethod(d, "accept");
    });
    m.action(QString::fromLatin1(entry))->trigger();
    EXPECT_EQ(m.document().fileName(), w.dir.filePath(QStringLiteral("wzor.tex"))) << entry;
    EXPECT_TRUE(m.document().modified()) << entry;
  }
  EXPECT_EQ(testing::FileBytes(w.dir.filePath(QStringLiteral("eksport.tex"))),
            "\\frac{a}{\\sqrt{2}}+\\alpha\n");
  const QString svg = w.dir.filePath(QStringLiteral("eksport.svg"));
  const QString pdf = w.dir.filePath(QStringLiteral("eksport.pdf"));
  EXPECT_TRUE(testing::FileBytes(pdf).startsWith("%PDF"));
  Window other;
  other.window.openFile(svg);
  EXPECT_EQ(other.markup(), original);
  EXPECT_EQ(other.window.document().readAs(), document::ReadAs::Picture);

  const QSize size = render::PictureFrame(m.session().root()).size();
  if (!QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty()) {
    const QString png = w.dir.filePath(QStringLiteral("svg.png"));
    ASSERT_EQ(RunProgram(QStringLiteral("rsvg-convert"), {svg, QStringLiteral("-o"), png}), 0);
    // The true size: a pixel of the picture a pixel at 96 dpi (rounded through millimetres).
    EXPECT_NEAR(QImage(png).width(), size.width(), 1);
    EXPECT_NEAR(QImage(png).height(), size.height(), 1);
  }
  if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
    const QString stem = w.dir.filePath(QStringLiteral("pdf"));
    ASSERT_EQ(RunProgram(QStringLiteral("pdftoppm"),
                         {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                          QStringLiteral("-singlefile"), pdf, stem}),
              0);
    const QImage page(stem + QStringLiteral(".png"));
    EXPECT_NEAR(page.width(), size.width(), 1);
    EXPECT_NEAR(page.height(), size.height(), 1);
    // Ink on the page: the formula is drawn, not a blank page.
    int dark = 0;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(dark, 20);
  }
}

TEST(MainWindow, TheSaveQuestionBeforeNew) {
  // Tak saves, then the new formula comes; Nie drops the changes; Anuluj and a save that fails
  // keep the formula on the paper.
  struct Case {
    QMessageBox::StandardButton answer;
    bool writable;
    bool replaced;
    bool saved;
  };
  const Case cases[] = {{QMessageBox::Yes, true, true, true},
                        {QMessageBox::No, true, true, false},
                        {QMessageBox::Cancel, true, false, false},
                        {QMessageBox::Yes, false, false, false}};
  for (const Case& c : cases) {
    Window w;
    MainWindow& m = w.window;
    ASSERT_TRUE(QDir(w.dir.path()).mkdir(QStringLiteral("sub")));
    const QString path = w.dir.filePath(QStringLiteral("sub/x.tex"));
    m.session().rebuild(QStringLiteral("\\MFRMplain{a}"));
    ASSERT_TRUE(m.saveAs(path, document::DocType::Markup));
    if (!c.writable) QDir(w.dir.filePath(QStringLiteral("sub"))).removeRecursively();
    m.session().SaveUndoStep();
    m.session().rebuild(QStringLiteral("\\MFRMplain{b}"));
    const bool writable = c.writable;
    const QMessageBox::StandardButton answer = c.answer;
    WhenShown<QMessageBox>([writable, answer](QMessageBox* question) {
      if (!writable)  // the message that the file cannot be written
        WhenShown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
      question->button(answer)->click();
    });
    m.fileNew();
    EXPECT_EQ(w.markup(), c.replaced ? u"\\MFRMplain{}" : u"\\MFRMplain{b}") << c.answer;
    EXPECT_EQ(testing::FileBytes(path).contains("{b}"), c.saved) << c.answer;
  }
}

// A formula too wide for a bitmap is saved in no bitmap type, and the message says why (a GIF's
// too, after the message a GIF's failure always gives).
TEST(MainWindow, APictureTooLargeIsRefusedWithItsSize) {
  Window w;
  MainWindow& m = w.window;
  m.session().rebuild(QStringLiteral("\\MFRMplain{%1}").arg(QString(12000, u'W')));
  for (const document::DocType type : {document::DocType::Gif, document::DocType::Png}) {
    const QString path = w.dir.filePath(QStringLiteral("wide"));
    QString shown;
    WhenShown<QMessageBox>([&shown](QMessageBox* box) {
      shown = box->text();
      box->button(QMessageBox::Ok)->click();
    });
    EXPECT_FALSE(m.saveAs(path, type));
    EXPECT_TRUE(shown.contains(u"za duży")) << shown.toStdString();
    EXPECT_EQ(shown.startsWith(m.session().messages().MsgGifError), type == document::DocType::Gif)
        << shown.toStdString();
    EXPECT_FALSE(QFile::exists(document::WithEnding(path, type)));
  }
}

TEST(MainWindow, PasteFollowsTheClipboard) {
  // Text copied in another program enables Paste at once, its shortcut included.
  Window w;
  MainWindow& m = w.window;
  QApplication::clipboard()->clear();
  EXPECT_FALSE(m.action(QStringLiteral("EditPasteItem"))->isEnabled());
  QApplication::clipboard()->setText(QStringLiteral("y"));
  EXPECT_TRUE(m.action(QStringLiteral("EditPasteItem"))->isEnabled());
  EXPECT_TRUE(m.action(QStringLiteral("SBpaste"))->isEnabled());
  QTest::keyClick(m.paper(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(w.markup(), u"\\MFRMplain{y}");
}

// Copy as LaTeX, from the Edit menu and the element's menu: the element's LaTeX and nothing else,
// so that a program that prefers pictures takes the text.
TEST(MainWindow, CopyAsLaTeXGivesTheTextAlone) {
  Window w;
  MainWindow& m = w.window;
  m.session().rebuild(QStringLiteral("\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}\\MFRMplain{+}"));
  for (const char* entry : {"KopiujLaTeX1", "KopiujLaTeX2"}) {
    QApplication::clipboard()->clear();
    m.session().setActive(PEqBodyOf(m, 0));
    m.action(QString::fromLatin1(entry))->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    EXPECT_EQ(data->text(), u"{x}^{2}") << entry;
    EXPECT_FALSE(data->hasImage()) << entry;
    EXPECT_FALSE(data->hasFormat(QStringLiteral("application/x-formulant"))) << entry;
  }
  // Pasted back: LaTeX through the import.
  m.session().setActive(PEqBodyOf(m, 1));
  QTest::keyClick(m.paper(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(w.markup().toStdString(),
            "\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}\\MFRMplain{+}\\MFRMhi{\\MFRMnplain{2}}{"
            "\\MFRMplain{x}}");
}

TEST(MainWindow, CopyAsPictureTakesTheWholeFormulaAtItsZoom) {
  Window w;
  MainWindow& m = w.window;
  m.session().rebuild(QStringLiteral("\\MFRMfrac{\\MFRMplain{x}}{\\MFRMnplain{2}}"));
  m.session().setActive(PEqBodyOf(m, 0));
  QApplication::clipboard()->setText(QStringLiteral("y"));
  ASSERT_TRUE(m.action(QStringLiteral("SBpaste"))->isEnabled());
  const QSize atFull = render::PictureFrame(m.session().root()).size();

  // "WMF": the classic metafile, the same drawing as SVG, and a picture; no text any more.
  m.action(QStringLiteral("CopyAsWmf1"))->trigger();
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->data(QStringLiteral("image/x-wmf")).startsWith("\xD7\xCD\xC6\x9A"))
      << "a metafile with its placeable header";
  EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).contains("<svg"));
  EXPECT_TRUE(data->hasImage());
  EXPECT_FALSE(data->hasText());
  EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), atFull);
  EXPECT_FALSE(m.action(QStringLiteral("SBpaste"))->isEnabled()) << "nothing to paste";
  EXPECT_TRUE(m.action(QStringLiteral("SBWiz"))->isEnabled());

  // "BMP" at 200 %: the picture twice as large (the layout's rounding aside).
  m.action(QStringLiteral("msk200"))->trigger();
  m.action(QStringLiteral("CopyAsBmp1"))->trigger();
  data = QApplication::clipboard()->mimeData();
  EXPECT_FALSE(data->hasFormat(QStringLiteral("image/x-wmf")));
  const QImage bitmap = qvariant_cast<QImage>(data->imageData());
  EXPECT_NEAR(bitmap.width(), 2 * atFull.width(), 0.05 * 2 * atFull.width());
  EXPECT_NEAR(bitmap.height(), 2 * atFull.height(), 0.05 * 2 * atFull.height());
  EXPECT_EQ(m.session().zoom(), 200) << "no change of zoom";
}

// Another program reads the clipboard: xclip, under an X server (ctest runs this test once more
// under xvfb-run with the xcb platform; offscreen it is skipped).
QByteArray ReadWithXclip(const QStringList& arguments) {
  QProcess xclip;
  xclip.start(QStringLiteral("xclip"),
              QStringList{QStringLiteral("-selection"), QStringLiteral("clipboard")} + arguments +
                  QStringList{QStringLiteral("-o")});
  // The editor answers the request while xclip waits: its events go on.
  EXPECT_TRUE(QTest::qWaitFor([&xclip] { return xclip.state() == QProcess::NotRunning; }, 5000));
  return xclip.readAllStandardOutput();
}

TEST(ClipboardUnderX11, OtherProgramsGetTheMetafileTheSvgAndThePicture) {
  if (QGuiApplication::platformName() != u"xcb") GTEST_SKIP() << "needs an X server";
  if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
    GTEST_SKIP() << "xclip is not installed";
  Window w;
  MainWindow& m = w.window;
  m.session().rebuild(QStringLiteral("\\MFRMroot{\\MFRMplain{}}{\\MFRMplain{x}}"));
  m.action(QStringLiteral("CopyAsWmf1"))->trigger();
  const QByteArray targets = ReadWithXclip({QStringLiteral("-t"), QStringLiteral("TARGETS")});
  for (const char* type : {"image/x-wmf", "image/svg+xml", "image/png"})
    EXPECT_TRUE(targets.contains(type)) << type << " in " << targets.toStdString();
  EXPECT_EQ(ReadWithXclip({QStringLiteral("-t"), QStringLiteral("image/x-wmf")}),
            QApplication::clipboard()->mimeData()->data(QStringLiteral("image/x-wmf")));
  const QImage png =
      QImage::fromData(ReadWithXclip({QStringLiteral("-t"), QStringLiteral("image/png")}), "PNG");
  EXPECT_EQ(png.size(), render::PictureFrame(m.session().root()).size());
}

// The clipboard as a text editor and a second editor see it: LaTeX as the text; the program's
// markup under its own type, which a second editor pastes exactly; LaTeX copied in a text
// editor pastes as the formula.
TEST(ClipboardUnderX11, LaTeXForTextProgramsTheExactFormulaForTheEditor) {
  if (QGuiApplication::platformName() != u"xcb") GTEST_SKIP() << "needs an X server";
  if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
    GTEST_SKIP() << "xclip is not installed";
  Window w;
  MainWindow& m = w.window;
  // A word of italic letters, which LaTeX cannot keep as one field, copied whole.
  m.session().rebuild(
      QStringLiteral("\\MFRMfrac{\\MFRMplain{ab}}{\\MFRMroot{}{\\MFRMnplain{2}}}\\alpha "));
  const QString original = w.markup();
  m.action(QStringLiteral("Zaznaczwzr1"))->trigger();
  m.action(QStringLiteral("EditCopyItem"))->trigger();
  EXPECT_EQ(ReadWithXclip({}), "\\frac{ab}{\\sqrt{2}}\\alpha");
  const QByteArray targets = ReadWithXclip({QStringLiteral("-t"), QStringLiteral("TARGETS")});
  for (const char* type : {"application/x-formulant", "application/mathml+xml", "image/png"})
    EXPECT_TRUE(targets.contains(type)) << type << " in " << targets.toStdString();
  const QByteArray markup =
      ReadWithXclip({QStringLiteral("-t"), QStringLiteral("application/x-formulant")});

  // Another program owns the clipboard: xclip, offering `bytes` as the X type `target`, which
  // Qt calls `type`.
  const auto offer = [](const QByteArray& bytes, const QString& target, const QString& type) {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                          QStringLiteral("-t"), target, QStringLiteral("-i")});
    xclip.write(bytes);
    xclip.closeWriteChannel();
    EXPECT_TRUE(xclip.waitForFinished(5000));  // it serves the clipboard from the background
    EXPECT_TRUE(QTest::qWaitFor(
        [type] { return QApplication::clipboard()->mimeData()->hasFormat(type); }, 5000));
  };
  const QString formulaType = QStringLiteral("application/x-formulant");
  Window second;
  offer(markup, formulaType, formulaType);
  ASSERT_TRUE(second.window.action(QStringLiteral("EditPasteItem"))->isEnabled());
  second.window.action(QStringLiteral("EditPasteItem"))->trigger();
  EXPECT_EQ(second.markup().toStdString(), original.toStdString()) << "exact: one field";

  Window third;
  offer("\\frac{a}{b}+\\alpha", QStringLiteral("UTF8_STRING"), QStringLiteral("text/plain"));
  third.window.action(QStringLiteral("EditPasteItem"))->trigger();
  EXPECT_EQ(third.markup().toStdString(),
            "\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}\\MFRMplain{+}\\alpha");
}

TEST(MainWindow, TheEditBoxRefusesWhatTheDocumentsCannotStore) {
  Window w;
  MainWindow& m = w.window;
  const QString hint = QStringLiteral("Nie do zapisania: ");
  QTest::mouseClick(m.paper(), Qt::LeftButton, {}, w.fieldCentre(0));
  QLineEdit* box = m.paper()->editBox();
  ASSERT_TRUE(box->isVisible());
  QTest::keyClicks(box, QStringLiteral("ab"));
  QTest::keyClick(box, Qt::Key_Left);
  TypeCharacter(box, QStringLiteral("\u6f22"));
  EXPECT_EQ(box->text(), u"ab");
  EXPECT_EQ(box->cursorPosition(), 1) << "the cursor stays between a and b";
  EXPECT_EQ(m.statusText(0), hint + QStringLiteral("\u6f22"));
  TypeCharacter(box, QStringLiteral("\U0001F600"));  // one key event, a surrogate pair
  EXPECT_EQ(box->text(), u"ab");
  EXPECT_EQ(box->cursorPosition(), 1);
  EXPECT_EQ(m.statusText(0), hint + QStringLiteral("\U0001F600"));
  TypeCharacter(box, QStringLiteral("\u017c"));
  EXPECT_EQ(box->text(), u"a\u017cb") << "a Polish letter goes in";
  // A refused character typed over a selection leaves the selection as it was.
  QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
  ASSERT_EQ(box->selectedText(), u"\u017c");
  TypeCharacter(box, QStringLiteral("\u5b57"));
  EXPECT_EQ(box->text(), u"a\u017cb");
  EXPECT_EQ(box->selectedText(), u"\u017c");
  EXPECT_EQ(m.statusText(0), hint + QStringLiteral("\u5b57"));

  // Pasted over the selection (Shift+Insert): what some element can show goes in (a Greek
  // letter too), the cursor after it; the CJK character is named.
  QApplication::clipboard()->setText(QStringLiteral("x\u03b1\u20ac\u6f22y"));
  QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(box->text(), u"ax\u03b1\u20acyb");
  EXPECT_EQ(box->cursorPosition(), 5);
  EXPECT_EQ(m.statusText(0), hint + QStringLiteral("\u6f22"));
  // A letter and its combining accent, pasted or typed after it, go in as the one letter they
  // make, as they do when pasted into the formula.
  QApplication::clipboard()->setText(QStringLiteral("z\u0307"));
  QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(box->text(), u"ax\u03b1\u20acy\u017cb");
  EXPECT_EQ(box->cursorPosition(), 6);
  TypeCharacter(box, QStringLiteral("o"));
  TypeCharacter(box, QStringLiteral("\u0301"));
  EXPECT_EQ(box->text(), u"ax\u03b1\u20acy\u017c\u00f3b");
  EXPECT_EQ(box->cursorPosition(), 7);
  EXPECT_EQ(m.statusText(0), hint + QStringLiteral("\u6f22")) << "nothing refused";
  TypeCharacter(box, QStringLiteral("\u0142"));
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(w.markup(),
            u"\\MFRMplain{a}\\MFRMplain{x}\\alpha \\MFRMplain{\u20ac}\\MFRMplain{y}"
            u"\\MFRMplain{/z}\\MFRMplain{/o}\\MFRMplain{/l}\\MFRMplain{b}");
}

TEST(MainWindow, PastedCharactersSurviveEverySaveAndOpen) {
  Window w;
  MainWindow& m = w.window;
  QApplication::clipboard()->setText(
      QStringLiteral("\u03b1\u2192\u03b2 \u20ac \u2211 \u6f22 \U0001F600"));
  QTest::keyClick(m.paper(), Qt::Key_V, Qt::ControlModifier);
  const QString pasted = w.markup();
  EXPECT_EQ(pasted, u"\\alpha \\rightarrow \\beta \\MFRMplain{\u20ac}\\Sigma");
  EXPECT_EQ(m.statusText(0), u"Pominięto, nie do zapisania: \u6f22 \U0001F600");
  for (const document::DocTypeRow& row : document::DocTypes()) {
    const QString base =
        w.dir.filePath(QStringLiteral("znaki%1").arg(document::PositionOf(row.type)));
    ASSERT_TRUE(m.saveAs(base, row.type));
    const QString saved = m.document().fileName();
    // The text the file holds (after its picture, for a picture) has no "?" for a character
    // (the MathML document's XML declaration aside).
    const markup::DocumentText text = markup::ReadDocumentText(saved);
    ASSERT_EQ(text.error, markup::OpenError::None) << saved.toStdString();
    EXPECT_FALSE(
        QString(text.text).remove(QStringLiteral("<?")).remove(QStringLiteral("?>")).contains(u'?'))
        << saved.toStdString();
    EXPECT_TRUE(text.text.contains(u'\u20ac')) << saved.toStdString();
    if (row.type == document::DocType::MathML) {
      QXmlStreamReader xml(testing::FileBytes(saved));
      while (!xml.atEnd()) xml.readNext();
      EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    }
    Window other;
    other.window.openFile(saved);
    EXPECT_EQ(other.markup(), pasted) << saved.toStdString();
  }
}

// The caption marks unsaved changes with "*" before the name, from the first change to a save.
TEST(MainWindow, TheCaptionMarksUnsavedChanges) {
  Window w;
  MainWindow& m = w.window;
  EXPECT_EQ(m.windowTitle(), u"bez tytułu - Formulant 2014");
  m.session().applyTemplate(model::TEfrac);
  EXPECT_EQ(m.windowTitle(), u"*bez tytułu - Formulant 2014");
  ASSERT_TRUE(m.saveAs(w.dir.filePath(QStringLiteral("wzor")), document::DocType::Markup));
  EXPECT_EQ(m.windowTitle(), u"wzor.tex - Formulant 2014");
  m.session().undo();
  EXPECT_EQ(m.windowTitle(), u"*wzor.tex - Formulant 2014");
}

TEST(MainWindow, NewFormulaCanBeUndone) {
  Window w;
  MainWindow& m = w.window;
  m.session().rebuild(QStringLiteral("\\MFRMplain{a}"));
  m.fileNew();  // nothing changed since the start: no question
  EXPECT_EQ(w.markup(), u"\\MFRMplain{}");
  EXPECT_EQ(m.windowTitle(), u"bez tytułu - Formulant 2014");
  m.session().undo();
  EXPECT_EQ(w.markup(), u"\\MFRMplain{a}");
}

TEST(MainWindow, SettingsSurviveARestart) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("QM3.ini"));
  {
    MainWindow first(std::make_unique<platform::SettingsStore>(path));
    EXPECT_TRUE(first.session().negCursor()) << "no settings: the cursor in negative";
    first.action(QStringLiteral("Kursorwnegatywie1"))->trigger();
    first.action(QStringLiteral("Automatycznewstawianie1"))->trigger();
    first.action(QStringLiteral("Angielski1"))->trigger();
    first.close();
  }
  MainWindow second(std::make_unique<platform::SettingsStore>(path));
  EXPECT_FALSE(second.session().negCursor());
  EXPECT_TRUE(second.session().autoInsert());
  EXPECT_FALSE(second.action(QStringLiteral("Kursorwnegatywie1"))->isChecked());
  // The language switched to last is the one the next start shows.
  EXPECT_TRUE(second.action(QStringLiteral("Angielski1"))->isChecked());
  EXPECT_EQ(second.menuBar()->actions().value(0)->text(), u"&File");
  second.action(QStringLiteral("Polski1"))->trigger();
  second.close();
  MainWindow third(std::make_unique<platform::SettingsStore>(path));
  EXPECT_EQ(third.menuBar()->actions().value(0)->text(), u"&Plik");
}

TEST(MainWindow, TwoWindowsOnOneSettingsFileKeepEachOthersChanges) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("QM3.ini"));
  {
    MainWindow first(std::make_unique<platform::SettingsStore>(path));
    first.close();  // the file as a first run leaves it: every setting at its start
  }
  {
    // The second one, started before the first turns automatic insertion on and closes, ends
    // later with a change of its own.
    MainWindow second(std::make_unique<platform::SettingsStore>(path));
    {
      MainWindow first(std::make_unique<platform::SettingsStore>(path));
      first.action(QStringLiteral("Automatycznewstawianie1"))->trigger();
      first.close();
    }
    second.action(QStringLiteral("Kursorwnegatywie1"))->trigger();
    second.close();
  }
  MainWindow next(std::make_unique<platform::SettingsStore>(path));
  EXPECT_TRUE(next.session().autoInsert());
  EXPECT_FALSE(next.session().negCursor());
}

TEST(MainWindow, ToolbarButtonsHaveDistinctNamesForScreenReaders) {
  Window w;
  auto* toolbar = w.window.findChild<QToolBar*>();
  ASSERT_NE(toolbar, nullptr);
  QStringList names;
  for (const ToolbarRow& row : ToolbarRows()) {
    if (!row.name) continue;
    QWidget* button = toolbar->widgetForAction(w.window.action(QLatin1String(row.name)));
    ASSERT_NE(button, nullptr) << row.name;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(accessible, nullptr);
    const QString name = accessible->text(QAccessible::Name);
    EXPECT_EQ(name, QString::fromUtf8(row.hint).section(u'|', 0, 0)) << row.name;
    names << name;
  }
  const qsizetype buttons = names.size();
  names.removeDuplicates();
  EXPECT_EQ(names.size(), buttons) << names.join(u", ").toStdString();
}

TEST(MainWindow, TheLibraryKeepsTheCurrentElementAndPastesItBack) {
  Window w;
  MainWindow& m = w.window;
  m.session().rebuild(QStringLiteral("\\MFRMfrac{\\MFRMplain{x}}{\\MFRMnplain{2}}"));
  const QString fraction = w.markup();
  m.session().setActive(PEqBodyOf(m, 0));
  // Added under "Ułamek": the library, not there yet, is made with it.
  WhenShown<AddToLibraryDialog>([](AddToLibraryDialog* dialog) {
    dialog->nameEdit()->setText(QStringLiteral("Ułamek"));
    dialog->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
  });
  m.action(QStringLiteral("Dodaj1"))->trigger();
  const markup::LibraryContents library =
      markup::LoadLibrary(m.dataDir() + QStringLiteral("/wzory.wiz"));
  EXPECT_TRUE(library.messages.isEmpty()) << library.messages.join(u' ').toStdString();
  ASSERT_EQ(library.entries.size(), 1u);
  EXPECT_EQ(library.entries[0].description, QStringLiteral("Ułamek"));

  // Pasted back after the fraction, which is current.
  EXPECT_TRUE(m.action(QStringLiteral("SBWiz"))->isEnabled());
  QStringList listed;
  WhenShown<LibraryWindow>([&listed](LibraryWindow* window) {
    listed = window->descriptions();
    window->findChild<QPushButton*>(QStringLiteral("PasteButton"))->click();
  });
  m.action(QStringLiteral("SBWiz"))->trigger();
  EXPECT_EQ(listed, QStringList{QStringLiteral("Ułamek")});
  EXPECT_EQ(w.markup(), fraction + fraction);
  m.session().undo();
  EXPECT_EQ(w.markup(), fraction);

  // With the whole formula selected there is nothing to paste after.
  m.action(QStringLiteral("Zaznaczwzr1"))->trigger();
  EXPECT_FALSE(m.action(QStringLiteral("SBWiz"))->isEnabled());
  EXPECT_FALSE(m.action(QStringLiteral("Wklejzkreatora1"))->isEnabled());
}

TEST(MainWindow, ATipAtTheFirstStartWhenAskedAndTheCheckBoxDecidesTheNext) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("QM3.ini"));
  {
    platform::SettingsStore store(path);
    store.setValue(QStringLiteral("PokPor"), QStringLiteral("tak"));
    store.sync();
  }
  ASSERT_TRUE(QFile::copy(QStringLiteral(FORMULANT_RESOURCES "/_tipsy.dat"),
                          dir.filePath(QStringLiteral("_tipsy.dat"))));
  {
    // The first start: a tip chosen at random, with the check box checked; the user clears it.
    MainWindow m(std::make_unique<platform::SettingsStore>(path));
    m.setDataDir(dir.path());
    bool shown = false;
    WhenShown<TipDialog>([&shown](TipDialog* tips) {
      shown = true;
      auto* atStart = tips->findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
      EXPECT_TRUE(atStart->isChecked());
      EXPECT_FALSE(tips->memo()->toPlainText().isEmpty());
      atStart->setChecked(false);
      tips->closeButton()->click();
    });
    m.show();
    QApplication::setActiveWindow(&m);
    EXPECT_TRUE(QTest::qWaitFor([&shown] { return shown; }, 3000));
    m.close();
  }
  EXPECT_EQ(platform::SettingsStore(path).value(QStringLiteral("PokPor")), QStringLiteral("nie"));
  // The next start shows none.
  MainWindow m(std::make_unique<platform::SettingsStore>(path));
  m.setDataDir(dir.path());
  m.show();
  QApplication::setActiveWindow(&m);
  QTest::qWait(50);
  EXPECT_EQ(m.findChild<TipDialog*>(), nullptr);
  m.close();
}

TEST(MainWindow, AStartThatFailsTellsWhyAndGoesNoFurther) {
  // A font that is not installed: the reason, which names the package, stands in an error box.
  QString shown;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  WhenShown<QMessageBox>([&shown, &icon](QMessageBox* box) {
    shown = box->text();
    icon = box->icon();
    box->button(QMessageBox::Ok)->click();
  });
  EXPECT_FALSE(StartOrTell([] {
    throw std::runtime_error(
        "Czcionka Liberation Serif Regular nie jest zainstalowana (pakiet Debiana "
        "fonts-liberation)");
  }));
  EXPECT_TRUE(shown.contains(u"(pakiet Debiana fonts-liberation)")) << shown.toStdString();
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_TRUE(StartOrTell([] {})) << "a start that works shows nothing";
}

// Whether the current element lies whole in the part of the desk that the scroll area shows.
bool CurrentInView(MainWindow& m) {
  const model::TEqbody* e = m.session().active();
  if (!e) return false;
  const QRect onDesk(m.paper()->panelOrigin() + QPoint(e->Left, e->Top),
                     QSize(e->Width, e->Height));
  return QRect(-m.paper()->pos(), m.findChild<QScrollArea*>()->viewport()->size()).contains(onDesk);
}

// Every zoom starts with both scroll bars at 0; after every zoom, fit and opened file the
// current element is in view, scrolled to when the corner of the desk does not show it.
TEST(MainWindow, TheCurrentElementIsInViewAfterZoomFitAndOpen) {
  Window w;
  MainWindow& m = w.window;
  QScrollBar* across = m.findChild<QScrollArea*>()->horizontalScrollBar();
  QScrollBar* down = m.findChild<QScrollArea*>()->verticalScrollBar();
  const auto scrollFar = [&] {
    across->setValue(across->maximum());
    down->setValue(down->maximum());
  };
  m.action(QStringLiteral("Cao1"))->trigger();
  ASSERT_EQ(m.session().zoom(), 400);
  EXPECT_TRUE(CurrentInView(m));
  m.action(QStringLiteral("Msk100"))->trigger();
  EXPECT_EQ(across->value(), 0);
  EXPECT_EQ(down->value(), 0);
  EXPECT_TRUE(CurrentInView(m)) << "the formula, not blank paper";
  for (const char* entry : {"msk200", "msk150", "msk50", "Msk100"}) {
    scrollFar();
    m.action(QLatin1String(entry))->trigger();
    EXPECT_EQ(across->value(), 0) << entry;
    EXPECT_EQ(down->value(), 0) << entry;
    EXPECT_TRUE(CurrentInView(m)) << entry;
  }

  // A long row (on the paper, wider than the view) with its last field current: the zoom
  // scrolls to it, and so does the fit of it.
  QString row;
  for (int i = 0; i < 20; ++i) row += QStringLiteral("\\MFRMplain{abcd}");
  m.session().rebuild(row);
  m.session().setActive(PEqBodyOf(m, 19));
  for (const char* entry : {"msk200", "Msk100", "Zaznaczenie1", "Cao1"}) {
    m.action(QLatin1String(entry))->trigger();
    EXPECT_TRUE(CurrentInView(m)) << entry;
  }

  // An opened file shows its current element, wherever the view was.
  const QString path = w.dir.filePath(QStringLiteral("wiersz.tex"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(row.toUtf8());
  file.close();
  for (const char* entry : {"Msk100", "msk200"}) {
    m.action(QLatin1String(entry))->trigger();
    scrollFar();
    m.openFile(path);
    EXPECT_TRUE(CurrentInView(m)) << entry;
  }
}

// The arrows, undo and a new formula make another element current: the view follows it.
TEST(MainWindow, TheViewFollowsTheCurrentElement) {
  Window w;
  MainWindow& m = w.window;
  QString row;
  for (int i = 0; i < 20; ++i) row += QStringLiteral("\\MFRMplain{abcd}");
  m.session().rebuild(row);
  m.action(QStringLiteral("msk200"))->trigger();
  QScrollBar* across = m.findChild<QScrollArea*>()->horizontalScrollBar();
  for (int i = 0; i < 19; ++i) {
    QTest::keyClick(m.paper(), Qt::Key_Right);
    EXPECT_TRUE(CurrentInView(m)) << i;
  }
  EXPECT_GT(across->value(), 0);
  for (int i = 0; i < 19; ++i) QTest::keyClick(m.paper(), Qt::Key_Left);
  EXPECT_TRUE(CurrentInView(m));

  // The whole row selected is larger than the view: a part of it in view stays in view.
  QTest::keyClick(m.paper(), Qt::Key_A, Qt::ControlModifier);
  across->setValue(across->maximum() / 2);
  const int looked = across->value();
  m.action(QStringLiteral("EditCopyItem"))->trigger();
  m.paper()->refresh();
  EXPECT_EQ(across->value(), looked);
}

// Tab and Shift+Tab while a field is edited end the editing as Enter does; the view does not
// move, and the next Enter edits the field that is shown. Without editing they do nothing.
TEST(MainWindow, TabEndsTheEditingAndTheViewStays) {
  for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
    Window w;
    MainWindow& m = w.window;
    QApplication::setActiveWindow(&m);
    QScrollBar* across = m.findChild<QScrollArea*>()->horizontalScrollBar();
    QScrollBar* down = m.findChild<QScrollArea*>()->verticalScrollBar();
    ASSERT_GT(across->maximum(), 0) << "the desk is larger than the view";
    QTest::keyClick(m.paper(), Qt::Key_Return);
    ASSERT_TRUE(m.paper()->editBox()->isVisible());
    QTest::keyClicks(m.paper()->editBox(), QStringLiteral("x"));
    QTest::keyClick(m.paper()->editBox(), Qt::Key_Tab, modifiers);
    EXPECT_EQ(m.session().editedField(), nullptr) << modifiers;
    EXPECT_FALSE(m.paper()->editBox()->isVisible());
    EXPECT_EQ(m.statusText(2), u"Edycja obiektów");
    EXPECT_EQ(across->value(), 0) << modifiers;
    EXPECT_EQ(down->value(), 0) << modifiers;
    EXPECT_TRUE(CurrentInView(m));
    EXPECT_TRUE(m.paper()->hasFocus());

    QTest::keyClick(m.paper(), Qt::Key_Tab, modifiers);
    EXPECT_EQ(across->value(), 0) << "no editing: nothing moves";
    EXPECT_EQ(down->value(), 0);
    EXPECT_TRUE(m.paper()->hasFocus());
    QTest::keyClick(m.paper(), Qt::Key_Return);
    ASSERT_TRUE(m.paper()->editBox()->isVisible());
    QTest::keyClicks(m.paper()->editBox(), QStringLiteral("y"));
    QTest::keyClick(m.paper()->editBox(), Qt::Key_Return);
    EXPECT_EQ(w.markup(), u"\\MFRMplain{xy}") << modifiers;
    EXPECT_TRUE(CurrentInView(m));
  }
}

// The zoom dialog takes any number of up to three digits; OK (or Enter) brings it into 25 to
// 400 %.
TEST(MainWindow, TheZoomDialogTakesThreeDigitsAndClampsThem) {
  struct Case {
    const char* typed;
    int zoom;
  };
  const Case cases[] = {{"12", 25},   {"500", 400}, {"999", 400}, {"0", 25},
                        {"250", 250}, {"25", 25},   {"400", 400}, {"75", 75}};
  Window w;
  MainWindow& m = w.window;
  for (const Case& c : cases) {
    const QString typed = QLatin1String(c.typed);
    QString shown;
    WhenShown<QDialog>([typed, &shown](QDialog* dialog) {
      auto* spin = dialog->findChild<QSpinBox*>(QStringLiteral("NewScale"));
      spin->selectAll();
      QTest::keyClicks(spin, typed);
      shown = spin->findChild<QLineEdit*>()->text();
      QTest::keyClick(spin, Qt::Key_Return);
    });
    m.action(QStringLiteral("mskdow"))->trigger();
    EXPECT_EQ(shown, typed) << "every digit is taken";
    EXPECT_EQ(m.session().zoom(), c.zoom) << c.typed;
    EXPECT_EQ(m.statusText(1), QStringLiteral("Skala %1%").arg(c.zoom));
  }
}

TEST(MainWindow, TheHintUnderTheMouseStandsInTheFirstPanel) {
  Window w;
  MainWindow& m = w.window;
  QToolBar* toolbar = m.findChild<QToolBar*>();
  ASSERT_NE(toolbar, nullptr);
  QApplication::setActiveWindow(&m);
  // Toolbar buttons, enabled or not: the long part of the hint, gone when the mouse leaves.
  for (const char* name : {"SBNew", "SBpaste", "SBHat"}) {
    QWidget* button = toolbar->widgetForAction(m.action(QLatin1String(name)));
    ASSERT_NE(button, nullptr) << name;
    // The mouse enters and leaves the button (sent to it: offscreen, where the mouse is depends
    // on the tests before).
    QEnterEvent enter(button->rect().center(), button->rect().center(),
                      button->mapToGlobal(button->rect().center()));
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(m.statusText(0), m.action(QLatin1String(name))->statusTip()) << name;
    EXPECT_FALSE(m.statusText(0).isEmpty()) << name;
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_EQ(m.statusText(0), u"") << name;
  }
  EXPECT_TRUE(m.statusText(1).startsWith(u"Skala")) << "the other panels stay shown";
  // An entry of a menu opened from the menu bar, as the user opens it.
  QAction* editMenu = nullptr;
  for (QAction* top : m.menuBar()->actions())
    if (top->text() == u"&Edycja") editMenu = top;
  ASSERT_NE(editMenu, nullptr);
  QTest::mouseClick(m.menuBar(), Qt::LeftButton, {},
                    m.menuBar()->actionGeometry(editMenu).center());
  QMenu* edit = editMenu->menu();
  const auto close = qScopeGuard([edit] { edit->hide(); });  // never left open for later tests
  ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
  // The entry under the mouse (or reached with the arrows) becomes the menu's active one.
  edit->setActiveAction(m.action(QStringLiteral("EditCopyItem")));
  EXPECT_EQ(m.statusText(0), u"Kopiuj zaznaczony obiekt");
  edit->hide();
  EXPECT_EQ(m.statusText(0), u"") << "gone with the menu";
  // A notice still takes the panel.
  QTest::mouseClick(m.paper(), Qt::LeftButton, {}, w.fieldCentre(0));
  ASSERT_TRUE(m.paper()->editBox()->isVisible());
  TypeCharacter(m.paper()->editBox(), QStringLiteral("\u6f22"));
  EXPECT_EQ(m.statusText(0), u"Nie do zapisania: \u6f22");
}

TEST(MainWindow, ThePasteButtonFollowsTheEditMenu) {
  // One rule for the button and the menu entry: never one enabled and the other not.
  Window w;
  MainWindow& m = w.window;
  QAction* button = m.action(QStringLiteral("SBpaste"));
  QAction* entry = m.action(QStringLiteral("EditPasteItem"));
  // The whole formula copied: nothing can be pasted into it.
  QTest::keyClick(m.paper(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(m.paper(), Qt::Key_C, Qt::ControlModifier);
  ASSERT_TRUE(
      QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("application/x-formulant")));
  EXPECT_FALSE(entry->isEnabled());
  EXPECT_FALSE(button->isEnabled());
  // Another program changes the clipboard while a field is edited.
  QTest::keyClick(m.paper(), Qt::Key_Left);
  QTest::mouseClick(m.paper(), Qt::LeftButton, {}, w.fieldCentre(0));
  ASSERT_TRUE(m.paper()->editBox()->isVisible());
  QApplication::clipboard()->setText(QStringLiteral("y"));
  EXPECT_FALSE(entry->isEnabled());
  EXPECT_FALSE(button->isEnabled());
  // Editing done, both can paste; the button pastes.
  QTest::keyClick(m.paper()->editBox(), Qt::Key_Return);
  ASSERT_FALSE(m.paper()->editBox()->isVisible());
  EXPECT_TRUE(entry->isEnabled());
  ASSERT_TRUE(button->isEnabled());
  button->trigger();
  EXPECT_EQ(w.markup(), u"\\MFRMplain{y}");
}

TEST(MainWindow, StatusPanelsHoldTheirLongestTexts) {
  {
    // At every width the window allows, in both languages, the panels lie side by side, none
    // over another; the first takes the room that is left, so that in a wide window every hint
    // shows whole, and in a narrow one a long hint ends in "…" and its tooltip shows it whole.
    Window w;
    MainWindow& m = w.window;
    const auto panels = m.statusBar()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(panels.size(), 4);
    for (const char* language : {"Polski1", "Angielski1"}) {
      m.action(QLatin1String(language))->trigger();
      for (const int width : {m.minimumWidth(), m.width(), 1270}) {
        m.resize(width, m.height());
        QApplication::processEvents();
        SCOPED_TRACE(std::string(language) + " " + std::to_string(width));
        for (int i = 1; i < 4; ++i)
          EXPECT_LE(panels[i - 1]->geometry().right(), panels[i]->geometry().left()) << i;
        EXPECT_LE(panels[3]->geometry().right(), m.statusBar()->width());
      }
      for (QAction* a : m.findChildren<QAction*>())
        EXPECT_LE(
            panels[0]->fontMetrics().horizontalAdvance(a->statusTip()),
            panels[0]->contentsRect().width() - panels[0]->fontMetrics().horizontalAdvance(u'x'))
            << a->statusTip().toStdString();
    }
    m.resize(m.minimumWidth(), m.height());
    QApplication::processEvents();
    const QString hint = m.action(QStringLiteral("Daszkiityldy1"))->statusTip();
    panels[0]->setText(hint);
    ASSERT_GT(panels[0]->fontMetrics().horizontalAdvance(hint), panels[0]->width());
    QHelpEvent help(QEvent::ToolTip, panels[0]->rect().center(),
                    panels[0]->mapToGlobal(panels[0]->rect().center()));
    QApplication::sendEvent(panels[0], &help);
    EXPECT_EQ(QToolTip::text(), hint);
    QToolTip::hideText();
  }
  // A wide desktop font: every text of a panel fits, frame and indent included.
  const QFont desktop = QApplication::font();
  QFont wide = desktop;
  wide.setPointSize(wide.pointSize() * 2);
  QApplication::setFont(wide);
  // The desktop's font comes back however the test ends, for the tests after it.
  const auto restore = qScopeGuard([&desktop] { QApplication::setFont(desktop); });
  Window w;
  MainWindow& m = w.window;
  const edit::Messages& texts = m.session().messages();
  const struct {
    int panel;
    QString longest;
  } cases[] = {{1, texts.MsgScale + QStringLiteral("400%")},
               {2, texts.MsgEditText},
               {3, texts.MsgNoSelection},
               {3, texts.MsgWholeSelected}};
  const auto panels = m.statusBar()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(panels.size(), 4);
  for (const auto& c : cases) {
    const QLabel* panel = panels[c.panel];
    const QMargins margins = panel->contentsMargins();
    EXPECT_GE(panel->width(),
              panel->fontMetrics().horizontalAdvance(c.longest) + margins.left() + margins.right())
        << c.longest.toStdString();
  }
  EXPECT_GE(panels[2]->width(), 130) << "never narrower than its own width";
  // The desktop's font changes while the program runs.
  wide.setPointSize(wide.pointSize() * 2);
  QApplication::setFont(wide);
  EXPECT_GE(panels[2]->width(), panels[2]->fontMetrics().horizontalAdvance(texts.MsgEditText));
}

TEST(MainWindow, FileFailuresAreToldInPolish) {
  // A document that is not there, and a save into a folder that is not there: the reason in the
  // program's words, the formula kept.
  Window w;
  MainWindow& m = w.window;
  QString shown;
  const auto answer = [&shown] {
    WhenShown<QMessageBox>([&shown](QMessageBox* box) {
      shown = box->text();
      box->button(QMessageBox::Ok)->click();
    });
  };
  const QString missing = w.dir.filePath(QStringLiteral("brak.tex"));
  answer();
  m.openFile(missing);
  EXPECT_EQ(shown,
            QStringLiteral("Nie można odczytać pliku %1: nie ma takiego pliku").arg(missing));
  EXPECT_EQ(w.markup(), u"\\MFRMplain{}");
  const QString nowhere = w.dir.filePath(QStringLiteral("brak/wzor.tex"));
  answer();
  EXPECT_FALSE(m.saveAs(nowhere, document::DocType::Markup));
  EXPECT_EQ(shown, QStringLiteral("Nie można zapisać pliku %1: nie ma folderu %2")
                       .arg(nowhere, w.dir.filePath(QStringLiteral("brak"))));
}

// The centre of the text of the row's i-th element, where the paper shows it.
QPoint textCentre(MainWindow& m, int i) {
  const model::TEqbox& f = *testing::RowItems(m.session().formula().root())[size_t(i)]->FInside;
  return m.paper()->panelOrigin() + QPoint(f.Left + f.Width / 2, f.Top + f.Height / 2);
}

// Keys as the keyboard sends them: to the window, for whatever has its focus.
void typeIntoWindow(QWidget& window, const QString& text) {
  for (const QChar c : text) QTest::keyClick(window.windowHandle(), c.toLatin1());
}

TEST(MainWindow, TypingGoesToTheFieldClickedWhileAnotherIsEdited) {
  Window w;
  MainWindow& m = w.window;
  // Another window of the desktop: a click may reach the main window while that window is the
  // active one (the platform makes the main window active a moment later).
  QWidget other;
  other.resize(100, 100);
  other.show();
  for (const bool active : {true, false}) {
    SCOPED_TRACE(active ? "active window" : "clicks before the window is active");
    m.session().rebuild(QStringLiteral("\\MFRMplain{abc}\\MFRMplain{defgh}"));
    m.paper()->refresh();
    QString first = QStringLiteral("abc"), second = QStringLiteral("defgh");
    for (int round = 0; round < 12; ++round) {
      QWidget& activeWindow = active ? static_cast<QWidget&>(m) : other;
      activeWindow.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&activeWindow));
      QTest::mouseClick(m.paper(), Qt::LeftButton, {}, textCentre(m, 0));
      typeIntoWindow(m, QStringLiteral("x"));
      first += u'x';
      QTest::mouseClick(m.paper(), Qt::LeftButton, {}, textCentre(m, 1));
      EXPECT_EQ(m.statusText(2), u"Edycja pola tekstowego");
      typeIntoWindow(m, QStringLiteral("y"));
      QTest::keyClick(m.windowHandle(), Qt::Key_Return);
      second += u'y';
      ASSERT_EQ(w.markup().toStdString(),
                QStringLiteral("\\MFRMplain{%1}\\MFRMplain{%2}").arg(first, second).toStdString())
          << "round " << round;
      EXPECT_FALSE(m.paper()->editBox()->isVisible());
      EXPECT_EQ(m.statusText(2), u"Edycja obiektów");
    }
  }
}

// Whether every pixel of column `x` of `image` from row `top` to row `bottom` is black.
bool blackColumn(const QImage& image, int x, int top, int bottom) {
  for (int y = top; y <= bottom; ++y)
    if (image.pixel(x, y) != qRgb(0, 0, 0)) return false;
  return true;
}

TEST(MainWindow, TheEditBoxShowsTheTextWhereThePaperDoesAndCoversNoNeighbour) {
  Window w;
  MainWindow& m = w.window;
  // The caret shows while the box has the focus of the active window.
  m.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
  if (m.session().negCursor()) m.action(QStringLiteral("Kursorwnegatywie1"))->trigger();
  ASSERT_FALSE(m.session().negCursor());
  for (const int zoom : {100, 250}) {
    SCOPED_TRACE(zoom);
    m.session().setZoom(zoom);
    m.session().rebuild(
        QStringLiteral("\\MFRMplain{XYZ}\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}\\MFRMplain{c}"));
    m.paper()->refresh();
    const auto items = testing::RowItems(m.session().formula().root());
    const model::TEqbox& field = *items[0]->FInside;
    const model::TEqbody& fraction = *items[1];
    const QPoint origin = m.paper()->panelOrigin();
    const QRect text(origin + QPoint(field.Left, field.Top), QSize(field.Width, field.Height));
    const int fractionLeft = fraction.Left;
    const QImage before = m.paper()->grab().toImage();

    QTest::mouseClick(m.paper(), Qt::LeftButton, {}, text.center());
    QLineEdit* box = m.paper()->editBox();
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->geometry(), text.adjusted(0, 0, 1, 0))
        << "the box lies over the text and the row's gap after it";
    const model::TEqbody& edited = *items[0];
    EXPECT_TRUE(box->geometry().contains(
        QRect(origin + QPoint(edited.Left, edited.Top), QSize(edited.Width, edited.Height))))
        << "nothing of the element's highlight (negative cursor) or mark shows beside the box";
    EXPECT_EQ(field.Width, text.width());
    EXPECT_EQ(fraction.Left, fractionLeft) << "the row stays as it was";
    const QImage editing = m.paper()->grab().toImage();
    ASSERT_EQ(editing.size(), before.size());
    int moved = 0;
    for (int y = 0; y < before.height(); ++y)
      for (int x = 0; x < before.width(); ++x) {
        const QPoint at(x, y);
        // The active element's mark (its bottom row and right column) and the caret aside.
        const bool mark = y == text.bottom() || x >= text.right();
        if ((!box->geometry().contains(at) || !mark) && before.pixel(at) != editing.pixel(at))
          ++moved;
      }
    EXPECT_EQ(moved, 0) << "the text, the fraction and the rest of the paper stay as they were";

    // The caret stands where typing goes: after the text, and before it after Home.
    const QRect inBox = box->geometry();
    EXPECT_EQ(box->cursorPosition(), 3);
    EXPECT_TRUE(blackColumn(editing, text.right() + 1, inBox.top(), inBox.bottom()));
    QTest::keyClick(box, Qt::Key_Home);
    EXPECT_TRUE(blackColumn(m.paper()->grab().toImage(), text.left(), inBox.top(), inBox.bottom()));
    QTest::keyClick(box, Qt::Key_End);

    // Typing widens the field, the row makes room for it, and the box grows with it.
    typeIntoWindow(m, QStringLiteral("W"));
    EXPECT_GT(field.Width, text.width());
    EXPECT_EQ(fraction.Left, field.Left + field.Width + 1);
    EXPECT_EQ(box->geometry(),
              QRect(origin + QPoint(field.Left, field.Top), QSize(field.Width + 1, field.Height)));
    EXPECT_TRUE(blackColumn(m.paper()->grab().toImage(), origin.x() + field.Left + field.Width,
                            inBox.top(), inBox.bottom()));
    // An empty field: the box is one pixel wider than the empty field's box.
    for (int i = 0; i < 4; ++i) QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(field.Width, 10);
    EXPECT_EQ(box->width(), 11);
    QTest::keyClick(box, Qt::Key_Return);
  }
}

}  // namespace
}  // namespace formulant::app
