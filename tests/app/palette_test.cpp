// The palettes clicked offscreen: shown and hidden with their switches, pending choices applied
// by "Obiekt" or at once, the bracket chooser and the lists, collapsing and auto-expanding.

#include "app/palette.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "app/main_window.h"
#include "app/paper.h"
#include "markup/tables.h"
#include "shown_window.h"
#include "tree_check.h"

namespace formulant::app {
namespace {

using edit::PaletteId;

class Window : public ShownWindow {
 public:
  PaletteWindow* palette(PaletteId id) { return window.palettes()->window(id); }
  // Shows the palette through its "Widok" entry.
  PaletteWindow* open(PaletteId id) {
    static const char* const kEntries[] = {"Wzorce1", "Greka1", "Symbole1", "Daszkiityldy1"};
    window.action(QLatin1String(kEntries[int(id)]))->trigger();
    return palette(id);
  }
  PaletteButton* button(PaletteId id, const QString& name) {
    PaletteWindow* p = palette(id);
    for (int i = 0; i < p->buttonCount(); ++i)
      if (p->button(i)->objectName() == name || p->button(i)->entry().caption == name)
        return p->button(i);
    ADD_FAILURE() << "no button " << name.toStdString();
    return nullptr;
  }
  void click(PaletteId id, const QString& name) {
    QTest::mouseClick(button(id, name), Qt::LeftButton);
  }
  void insert() { window.action(QStringLiteral("MInsObj"))->trigger(); }
  // Keys where the platform sends them: the focused control, else the active window.
  void key(Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); }
  void type(const QString& text) { QTest::keyClicks(static_cast<QWidget*>(nullptr), text); }
};

TEST(Palettes, SymbolRowsCarryTheirSigns) {
  // Each row of the symbols palette, left to right, by the command its characters are written as.
  const char16_t* rows[] = {
      u"\\leq \\geq \\pm \\bullet \\otimes \\Uparrow \\uparrow \\forall \\exists "
      u"\\notsubset \\subset \\subseteq \\emptyset \\partial \\nabla \\infty ",
      u"\\neq \\equiv \\times \\div \\oplus \\Leftarrow \\Leftrightarrow \\Rightarrow "
      u"\\leftarrow \\leftrightarrow \\rightarrow \\neg \\ni \\cup \\supset \\supseteq \\Im "
      u"\\Re \\aleph ",
      u"\\approx \\cong \\ast \\cdot \\Downarrow \\downarrow \\wedge \\vee \\cap \\notin "
      u"\\in \\perp \\angle \\ ",
  };
  std::map<int, QString> byRow;
  for (const PaletteButtonEntry& b : PaletteLayoutOf(PaletteId::Symbols).buttons)
    byRow[b.geometry.y()] += markup::SymbolCommand(b.caption);
  ASSERT_EQ(byRow.size(), 3u);
  int i = 0;
  for (const auto& [y, commands] : byRow) EXPECT_EQ(commands, QString::fromUtf16(rows[i++])) << y;
}

TEST(Palettes, SwitchesShowAndHideThem) {
  Window w;
  MainWindow& m = w.window;
  QTest::keyClick(m.paper(), Qt::Key_G, Qt::ControlModifier);
  EXPECT_TRUE(w.palette(PaletteId::Greek)->isVisible());
  EXPECT_TRUE(m.action(QStringLiteral("SBGreek"))->isChecked());
  EXPECT_TRUE(m.action(QStringLiteral("Greka1"))->isChecked());
  EXPECT_EQ(w.palette(PaletteId::Greek)->size(), QSize(585, 65));
  // The close button and the platform's close both go through the same switch.
  QTest::mouseClick(w.palette(PaletteId::Greek)->closeButton(), Qt::LeftButton);
  EXPECT_FALSE(w.palette(PaletteId::Greek)->isVisible());
  EXPECT_FALSE(m.action(QStringLiteral("SBGreek"))->isChecked());
  EXPECT_FALSE(m.action(QStringLiteral("Greka1"))->isChecked());
  m.action(QStringLiteral("SBSymb"))->trigger();
  ASSERT_TRUE(w.palette(PaletteId::Symbols)->isVisible());
  w.palette(PaletteId::Symbols)->close();
  EXPECT_FALSE(w.palette(PaletteId::Symbols)->isVisible());
  EXPECT_FALSE(m.action(QStringLiteral("Symbole1"))->isChecked());

  // Showing or hiding a palette ends the editing of a field.
  m.session().rebuild(QStringLiteral("\\MFRMplain{x}"));
  m.paper()->refresh();
  QTest::keyClick(m.paper(), Qt::Key_Return);
  ASSERT_NE(m.session().editedField(), nullptr);
  QTest::keyClick(m.paper()->editBox(), Qt::Key_G, Qt::ControlModifier);
  EXPECT_FALSE(w.palette(PaletteId::Greek)->isVisible()) << "Ctrl+G waits while a field is edited";
  m.action(QStringLiteral("SBHat"))->trigger();
  EXPECT_EQ(m.session().editedField(), nullptr);
  EXPECT_EQ(m.session().uiState().editMode, u"Edycja obiektów");

  // They close with the main window, which would otherwise leave them running on their own.
  m.session().markSaved(m.session().fileName());  // as if saved: no question about saving
  m.close();
  EXPECT_FALSE(w.palette(PaletteId::Accents)->isVisible());
}

TEST(Palettes, AChoiceWaitsForObjectUnlessInsertingAtOnce) {
  Window w;
  MainWindow& m = w.window;
  w.open(PaletteId::Templates);
  w.open(PaletteId::Symbols);
  w.open(PaletteId::Greek);

  // Without automatic insertion a click only chooses; another palette's click releases it.
  w.click(PaletteId::Templates, QStringLiteral("SpeedBFrac"));
  EXPECT_TRUE(w.button(PaletteId::Templates, QStringLiteral("SpeedBFrac"))->shownDown());
  EXPECT_EQ(w.markup(), u"\\MFRMplain{}");
  w.click(PaletteId::Symbols, QStringLiteral("\u0141"));
  EXPECT_FALSE(w.button(PaletteId::Templates, QStringLiteral("SpeedBFrac"))->shownDown());
  // Ctrl+T works from the palette too (a tool window passes shortcuts to its main window).
  QApplication::setActiveWindow(w.palette(PaletteId::Symbols));
  ASSERT_EQ(QApplication::activeWindow(), w.palette(PaletteId::Symbols));
  QTest::keyClick(w.palette(PaletteId::Symbols), Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(w.markup(), u"\\leq");
  EXPECT_TRUE(w.button(PaletteId::Symbols, QStringLiteral("\u0141"))->shownDown())
      << "the choice stays for the next field";
  EXPECT_FALSE(m.action(QStringLiteral("MInsObj"))->isEnabled()) << "a symbol is no plain field";

  // With the option on, the palette inserts once it is activated again.
  m.action(QStringLiteral("Automatycznewstawianie1"))->trigger();
  m.session().rebuild(QStringLiteral("\\MFRMplain{}"));
  m.paper()->refresh();
  m.activateWindow();
  QApplication::setActiveWindow(&m);
  w.click(PaletteId::Greek, QStringLiteral("a"));
  EXPECT_EQ(w.markup(), u"\\alpha");
  EXPECT_TRUE(w.button(PaletteId::Greek, QStringLiteral("a"))->shownDown());
  EXPECT_EQ(m.session().history().entries().size(), 1);
  // "sin" never inserts on a click: Obiekt does, with the name chosen in the list.
  m.session().rebuild(QStringLiteral("\\MFRMplain{}"));
  m.paper()->refresh();
  w.click(PaletteId::Templates, QStringLiteral("SpeedBFunc"));
  EXPECT_EQ(w.markup(), u"\\MFRMplain{}");
  // The list answers its own keys (the main window's key rules would swallow them).
  QApplication::setActiveWindow(w.palette(PaletteId::Templates));
  m.palettes()->functionList()->setFocus();
  QTest::keyClick(m.palettes()->functionList(), Qt::Key_Down);
  EXPECT_EQ(m.palettes()->functionList()->currentText(), u"arcsin");
  m.palettes()->functionList()->setCurrentText(QStringLiteral("cos"));
  w.insert();
  EXPECT_EQ(w.markup(), u"\\cos");
}

TEST(Palettes, KeysAfterAClickGoToTheFormula) {
  // A click on a palette makes it the active window: the keys that follow still work the
  // formula as they do in the main window, and the lists change only when clicked into.
  Window w;
  MainWindow& m = w.window;
  w.open(PaletteId::Templates);
  QComboBox* functions = m.palettes()->functionList();
  const QString shown = functions->currentText();
  const auto onSecond = [&m] {
    return m.session().active() == testing::RowItems(m.session().formula().root())[1];
  };
  for (const char* name : {"SpeedBFunc", "SpeedBFrac", "SpeedBLim"}) {
    SCOPED_TRACE(name);
    m.session().rebuild(QStringLiteral("\\MFRMplain{a}\\MFRMplain{b}"));
    m.paper()->refresh();
    w.click(PaletteId::Templates, QLatin1String(name));
    QApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), functions);
    w.key(Qt::Key_Down);
    w.type(QStringLiteral("t"));
    EXPECT_EQ(functions->currentText(), shown) << "the list keeps its entry";
    EXPECT_EQ(w.markup(), u"\\MFRMplain{a}\\MFRMplain{b}") << "typing waits for Enter";
    w.key(Qt::Key_Right);
    EXPECT_TRUE(onSecond()) << "the arrow moved to the next field";
    w.key(Qt::Key_Return);
    ASSERT_NE(m.session().editedField(), nullptr) << "Enter started editing";
    QApplication::processEvents();
    w.type(QStringLiteral("tg"));
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.markup(), u"\\MFRMplain{a}\\MFRMplain{btg}") << "typing reached the field";
    EXPECT_EQ(functions->currentText(), shown);
  }

  // A click into the list works in it; once an entry is picked the keys go back to the formula.
  m.session().rebuild(QStringLiteral("\\MFRMplain{a}\\MFRMplain{b}"));
  m.paper()->refresh();
  QApplication::setActiveWindow(w.palette(PaletteId::Templates));
  QTest::mouseClick(functions, Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_TRUE(functions->view()->isVisible()) << "the drop-down is open";
  w.key(Qt::Key_Down);
  w.key(Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(functions->currentText(), u"arcsin");
  EXPECT_NE(QApplication::focusWidget(), functions);
  w.key(Qt::Key_Right);
  EXPECT_TRUE(onSecond());
  EXPECT_EQ(functions->currentText(), u"arcsin");
}

TEST(Palettes, TheListsShowWhatIsInserted) {
  // Each list always shows an entry, "sin" and "lim" at first: "Obiekt" inserts the name shown,
  // before and after the user picks another.
  Window w;
  MainWindow& m = w.window;
  w.open(PaletteId::Templates);
  struct Case {
    const char* button;
    QComboBox* list;
    const char16_t* first;
    int downs;
    const char16_t* picked;
  };
  for (const Case& c : {Case{"SpeedBFunc", m.palettes()->functionList(), u"sin", 3, u"cos"},
                        Case{"SpeedBLim", m.palettes()->limitList(), u"lim", 4, u"sup"}}) {
    SCOPED_TRACE(c.button);
    for (const char16_t* expected : {c.first, c.picked}) {
      EXPECT_EQ(c.list->currentText(), expected);
      m.session().rebuild(QStringLiteral("\\MFRMplain{}"));
      m.paper()->refresh();
      w.click(PaletteId::Templates, QLatin1String(c.button));
      w.insert();
      w.click(PaletteId::Templates, QLatin1String(c.button));  // up again
      const model::TEqbody& e = *testing::RowItems(m.session().formula().root())[0];
      EXPECT_EQ(e.FTemplate == model::TEfunc ? e.FInside->AText() : e.Char->text(), expected);
      // The user picks another entry in the drop-down.
      QTest::mouseClick(c.list, Qt::LeftButton);
      for (int i = 0; i < c.downs; ++i) w.key(Qt::Key_Down);
      w.key(Qt::Key_Return);
    }
  }
}

TEST(Palettes, EveryButtonInsertsItsElement) {
  // Each button clicked on its own palette, then "Obiekt" on an empty field: the element it
  // stands for, with the button's characters.
  Window w;
  MainWindow& m = w.window;
  const std::map<QString, model::TTemplate> kinds = {
      {"SpeedBBrackets", model::TEbrack}, {"SpeedBFunc", model::TEfunc},
      {"SpeedBLim", model::TElim},        {"SpeedBSum", model::TEsum},
      {"SpeedBMult", model::TEmult},      {"SpeedBInt", model::TEint},
      {"SpeedBIndJ", model::TEindJ},      {"SpeedBIndH", model::TEindH},
      {"SpeedBIndL", model::TEindL},      {"SpeedBRoot", model::TEroot},
      {"SpeedBFrac", model::TEfrac},      {"SpeedBChoose", model::TEchoose},
      {"SButmatrix", model::TEover},      {"SButtmatrix", model::TEtover},
      {"SButMTRX", model::TEtover},       {"SButMTRX4", model::TEtover}};
  int buttons = 0;
  for (int p = 0; p < edit::kPaletteCount; ++p) {
    const auto id = PaletteId(p);
    PaletteWindow* palette = w.open(id);
    for (int i = 0; i < palette->buttonCount(); ++i, ++buttons) {
      const PaletteButtonEntry& entry = palette->button(i)->entry();
      m.session().rebuild(QStringLiteral("\\MFRMplain{}"));
      m.paper()->refresh();
      QTest::mouseClick(palette->button(i), Qt::LeftButton);
      w.insert();
      QTest::mouseClick(palette->button(i), Qt::LeftButton);  // up again
      const model::TEqbody& e = *testing::RowItems(m.session().formula().root())[0];
      const std::string what = entry.name.toStdString() + " " + entry.caption.toStdString();
      switch (id) {
        case PaletteId::Templates:
          EXPECT_EQ(e.FTemplate, kinds.at(entry.name)) << what;
          break;
        case PaletteId::Greek:
        case PaletteId::Symbols:
          EXPECT_EQ(e.FTemplate, id == PaletteId::Greek ? model::TEgreek : model::TEsymb) << what;
          EXPECT_EQ(e.FInside->AText(), entry.caption) << what;
          break;
        case PaletteId::Accents:
          ASSERT_EQ(e.FTemplate, model::TEhat) << what;
          EXPECT_EQ(e.Char->text(), entry.caption) << what;
          EXPECT_EQ(e.Char->fontName(), entry.fontName) << what;
          break;
      }
    }
  }
  EXPECT_EQ(buttons, 16 + 52 + 49 + 10);
}

TEST(Palettes, TheBracketChooserPicksEachSide) {
  Window w;
  PaletteWindow* templates = w.open(PaletteId::Templates);
  Palettes& palettes = *w.window.palettes();
  PaletteButton* brackets = w.button(PaletteId::Templates, QStringLiteral("SpeedBBrackets"));
  QTest::mouseClick(brackets, Qt::LeftButton);
  ASSERT_TRUE(palettes.bracketChooser()->isVisible());
  QTest::mouseClick(palettes.bracketItem(false, 4), Qt::LeftButton);
  QTest::mouseClick(palettes.bracketItem(true, 4), Qt::LeftButton);
  EXPECT_FALSE(palettes.bracketItem(false, 0)->isChecked()) << "one item of a group";
  w.insert();
  EXPECT_EQ(w.markup(), u"\\MFRMbrackets{\\left\\lceil}{\\MFRMplain{}}{\\right\\rceil}");
  // The right button on the brackets button hides the chooser; so does "lim".
  QTest::mousePress(brackets, Qt::RightButton);
  QTest::mouseRelease(brackets, Qt::RightButton);
  EXPECT_FALSE(palettes.bracketChooser()->isVisible());
  QTest::mouseClick(brackets, Qt::LeftButton);
  ASSERT_TRUE(palettes.bracketChooser()->isVisible());
  w.click(PaletteId::Templates, QStringLiteral("SpeedBLim"));
  EXPECT_FALSE(palettes.bracketChooser()->isVisible());
  (void)templates;
}

TEST(Palettes, CollapseAndAutoExpand) {
  Window w;
  PaletteWindow* p = w.open(PaletteId::Accents);
  ASSERT_EQ(p->width(), 143);
  QTest::mouseClick(p->collapseButton(), Qt::LeftButton);
  EXPECT_EQ(p->width(), PaletteWindow::kCollapsedWidth);
  EXPECT_EQ(p->collapseButton()->entry().caption, u">");
  QTest::mouseClick(p->collapseButton(), Qt::LeftButton);
  EXPECT_EQ(p->width(), 143);
  EXPECT_EQ(p->collapseButton()->entry().caption, u"<");

  // Auto-expand opens a collapsed palette and locks the collapse button.
  QTest::mouseClick(p->collapseButton(), Qt::LeftButton);
  QTest::mouseClick(p->autoExpandButton(), Qt::LeftButton);
  EXPECT_EQ(p->width(), 143);
  EXPECT_FALSE(p->collapseButton()->isEnabled());
  QTest::mouseClick(p->collapseButton(), Qt::LeftButton);
  EXPECT_EQ(p->width(), 143) << "the collapse button does nothing meanwhile";
  // Leaving with the mouse outside collapses it; entering opens it.
  QCursor::setPos(p->geometry().bottomRight() + QPoint(50, 50));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(p, &leave);
  EXPECT_EQ(p->width(), PaletteWindow::kCollapsedWidth);
  EXPECT_EQ(p->collapseButton()->entry().caption, u"<") << "only the width follows the mouse";
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(p->pos() + QPoint(5, 5)));
  QApplication::sendEvent(p, &enter);
  EXPECT_EQ(p->width(), 143);
}

TEST(Palettes, DraggedByTheBackground) {
  Window w;
  PaletteWindow* p = w.open(PaletteId::Greek);
  const QPoint before = p->pos();
  QTest::mousePress(p, Qt::RightButton, {}, QPoint(300, 60));
  QMouseEvent move(QEvent::MouseMove, QPointF(340, 70), p->mapToGlobal(QPointF(340, 70)),
                   Qt::NoButton, Qt::RightButton, {});
  QApplication::sendEvent(p, &move);
  QTest::mouseRelease(p, Qt::RightButton, {}, QPoint(340, 70));
  EXPECT_EQ(p->pos(), before + QPoint(40, 10));
  // A press on a button, even with the right button, does not move it.
  QTest::mousePress(p->button(3), Qt::RightButton);
  QApplication::sendEvent(p, &move);
  EXPECT_EQ(p->pos(), before + QPoint(40, 10));
}

}  // namespace
}  // namespace formulant::app
