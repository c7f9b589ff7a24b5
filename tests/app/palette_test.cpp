// The palettes clicked offscreen: shown and hidden with their switches, pending choices applied
// by "Obiekt" or at once, the bracket chooser and the lists, collapsing and auto-expanding; the
// names a screen reader gives their controls, and the palettes worked by keys alone.

#include "app/palette.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <map>
#include <set>

#include "app/main_window.h"
#include "app/paper.h"
#include "markup/tables.h"
#include "model/symbol_unicode.h"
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
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
  }
  // Whether `active` became the active window (as the application sees it: the platform may
  // have said so a moment before).
  bool waitActive(QWidget* active) {
    return QTest::qWaitFor([active] { return QApplication::activeWindow() == active; });
  }
  // The main window active, its formula with the keys (as at the start).
  void activateMain() {
    window.activateWindow();
    ASSERT_TRUE(waitActive(&window));
    QApplication::processEvents();  // the platform's word on it, when it was already active
    window.paper()->setFocus();
  }
  // F6 (with Shift back), and the window that then has the keys.
  QWidget* cycle(bool back = false) {
    QWidget* before = QApplication::activeWindow();
    key(Qt::Key_F6, back ? Qt::ShiftModifier : Qt::NoModifier);
    // The caller checks which window has the keys (F6 with no palette shown keeps them).
    static_cast<void>(
        QTest::qWaitFor([before] { return QApplication::activeWindow() != before; }, 1000));
    return QApplication::activeWindow();
  }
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
  m.document().saved(m.document().fileName(),
                     document::ReadAs::Markup);  // as if saved: no question about saving
  m.close();
  EXPECT_FALSE(w.palette(PaletteId::Accents)->isVisible());
}

TEST(Palettes, AChoiceWaitsForObjectUnlessInsertingAtOnce) {
  Window w;
  MainWindow& m = w.window;
  w.open(PaletteId::Templates);
  w.open(PaletteId::Symbols);
  w.open(PaletteId::Greek);

  // Without automatic insertion a click only chooses; another palette's click releases it. A
  // screen reader hears the button held down as checked.
  const auto checked = [](QWidget* button) {
    const QAccessible::State state = QAccessible::queryAccessibleInterface(button)->state();
    return state.checkable && state.checked;
  };
  PaletteButton* fraction = w.button(PaletteId::Templates, QStringLiteral("SpeedBFrac"));
  PaletteButton* leq = w.button(PaletteId::Symbols, QStringLiteral("\u0141"));
  EXPECT_FALSE(checked(fraction));
  w.click(PaletteId::Templates, QStringLiteral("SpeedBFrac"));
  EXPECT_TRUE(fraction->shownDown());
  EXPECT_TRUE(checked(fraction));
  w.click(PaletteId::Templates, QStringLiteral("SpeedBFrac"));
  EXPECT_EQ(checked(fraction), fraction->shownDown()) << "a click changes nothing else";
  if (!fraction->shownDown()) w.click(PaletteId::Templates, QStringLiteral("SpeedBFrac"));
  EXPECT_EQ(w.markup(), u"\\MFRMplain{}");
  w.click(PaletteId::Symbols, QStringLiteral("\u0141"));
  EXPECT_FALSE(fraction->shownDown());
  EXPECT_FALSE(checked(fraction));
  EXPECT_TRUE(checked(leq));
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
    ASSERT_NE(m.session().editedField(), nullptr) << "a letter started editing the field";
    QApplication::processEvents();
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.markup(), u"\\MFRMplain{at}\\MFRMplain{b}") << "the letter went into it once";
    w.key(Qt::Key_Right);
    EXPECT_TRUE(onSecond()) << "the arrow moved to the next field";
    w.key(Qt::Key_Return);
    ASSERT_NE(m.session().editedField(), nullptr) << "Enter started editing";
    QApplication::processEvents();
    w.type(QStringLiteral("tg"));
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.markup(), u"\\MFRMplain{at}\\MFRMplain{btg}") << "typing reached the field";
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
      // The button down: by a click at first, by the pick in the list after.
      PaletteButton* button = w.button(PaletteId::Templates, QLatin1String(c.button));
      if (expected == c.first) w.click(PaletteId::Templates, QLatin1String(c.button));
      ASSERT_TRUE(button->shownDown());
      w.insert();
      w.click(PaletteId::Templates, QLatin1String(c.button));  // up again
      const model::TEqbody& e = *testing::RowItems(m.session().formula().root())[0];
      ASSERT_EQ(e.FTemplate, c.list == m.palettes()->functionList() ? model::TEfunc : model::TElim);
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
      {"SpeedBBrackets", model::TEbrack},   {"SpeedBFunc", model::TEfunc},
      {"SpeedBLim", model::TElim},          {"SpeedBSum", model::TEsum},
      {"SpeedBMult", model::TEmult},        {"SpeedBInt", model::TEint},
      {"SpeedBIndJ", model::TEindJ},        {"SpeedBIndH", model::TEindH},
      {"SpeedBIndL", model::TEindL},        {"SpeedBRoot", model::TEroot},
      {"SpeedBFrac", model::TEfrac},        {"SpeedBChoose", model::TEchoose},
      {"SButmatrix", model::TEover},        {"SButtmatrix", model::TEtover},
      {"SButMTRX", model::TEtover},         {"SButMTRX4", model::TEtover},
      {"SpeedBOint", model::TEbigop},       {"SpeedBBigCup", model::TEbigop},
      {"SpeedBBigCap", model::TEbigop},     {"SpeedBUnderline", model::TEdecor},
      {"SpeedBOverBrace", model::TEdecorH}, {"SpeedBUnderBrace", model::TEdecorL},
      {"SpeedBOverArrow", model::TEdecor},  {"SpeedBOverBothArrow", model::TEdecor},
      {"SpeedBBoxed", model::TEdecor},      {"SpeedBCancel", model::TEdecor},
      {"SpeedBXArrow", model::TExarrow},    {"SpeedBXDoubleArrow", model::TExarrow}};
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
          // A large operator takes the sign its button shows, a decoration the mark.
          if (e.FTemplate == model::TEbigop) {
            EXPECT_EQ(e.Char->text(), entry.caption) << what;
          }
          if (!entry.decoration.isEmpty()) {
            EXPECT_EQ(e.Char->text(), entry.decoration) << what;
          }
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
  EXPECT_EQ(buttons, 28 + 52 + 49 + 10);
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

// What a screen reader says for a control: a list by its label.
QString spokenName(QWidget* control) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
  if (!a) return {};
  if (qobject_cast<QComboBox*>(control)) {
    const auto labels = a->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name);
  }
  return a->text(QAccessible::Name);
}

// A name chosen in a list makes its button the palette's choice: Wstaw then inserts the limit
// or function the list shows, not the button chosen before.
TEST(Palettes, ANameChosenInAListBecomesTheChoice) {
  Window w;
  MainWindow& m = w.window;
  w.open(PaletteId::Templates);
  const struct {
    QComboBox* list;
    const char* button;
    const char16_t* markup;
  } cases[] = {{m.palettes()->limitList(), "SpeedBLim", u"\\MFRMlim{\\liminf}"},
               {m.palettes()->functionList(), "SpeedBFunc", u"\\arcsin"}};
  for (const auto& c : cases) {
    m.session().rebuild(QStringLiteral("\\MFRMplain{}"));
    m.paper()->refresh();
    w.click(PaletteId::Templates, QStringLiteral("SpeedBSum"));
    QApplication::setActiveWindow(w.palette(PaletteId::Templates));
    c.list->setFocus();
    QTest::keyClick(c.list, Qt::Key_Down);
    EXPECT_TRUE(w.button(PaletteId::Templates, QLatin1String(c.button))->shownDown()) << c.button;
    EXPECT_FALSE(w.button(PaletteId::Templates, QStringLiteral("SpeedBSum"))->shownDown());
    w.insert();
    EXPECT_TRUE(w.markup().startsWith(QString::fromUtf16(c.markup))) << w.markup().toStdString();
  }
}

TEST(PaletteNames, EveryControlHasANameOfItsOwn) {
  Window w;
  for (int p = 0; p < edit::kPaletteCount; ++p) {
    PaletteWindow* palette = w.open(PaletteId(p));
    SCOPED_TRACE(palette->windowTitle().toStdString());
    std::set<QString> names;
    int controls = 0;
    for (QWidget* control : palette->findChildren<QWidget*>()) {
      if (!qobject_cast<PaletteButton*>(control) && !qobject_cast<QComboBox*>(control)) continue;
      ++controls;
      const QString name = spokenName(control);
      EXPECT_FALSE(name.isEmpty()) << control->objectName().toStdString();
      EXPECT_FALSE(name.startsWith(u'\\'))
          << "a name, not a markup command: " << name.toStdString();
      EXPECT_TRUE(names.insert(name).second) << "named twice: " << name.toStdString();
    }
    EXPECT_GT(controls, 3);
  }

  // Samples: the signs and brackets in Polish, the symbols' hints kept as their descriptions.
  Palettes& palettes = *w.window.palettes();
  struct Sample {
    QWidget* control;
    const char16_t* name;
    const char16_t* tooltip;
  };
  for (const Sample& s : {
           Sample{w.button(PaletteId::Symbols, QStringLiteral("\u0141")), u"mniejsze lub równe",
                  u"\\leq"},
           Sample{w.button(PaletteId::Symbols, QStringLiteral("\u00B1")), u"plus minus", u"\\pm"},
           Sample{w.button(PaletteId::Symbols, QString(QChar(model::symbol::FromUnicode(U'∧')))),
                  u"koniunkcja", u"\\wedge"},
           Sample{w.button(PaletteId::Greek, QStringLiteral("F")), u"wielka fi", u"wielka fi"},
           Sample{w.button(PaletteId::Accents, QStringLiteral("~")), u"tylda", u"tylda"},
           Sample{palettes.bracketItem(false, 0), u"nawias okrągły lewy", u""},
           Sample{palettes.bracketItem(true, 3), u"kreska pionowa prawa", u""},
           Sample{palettes.bracketItem(true, 7), u"bez nawiasu z prawej", u""},
           Sample{palettes.functionList(), u"Lista funkcji", u""},
           Sample{palettes.limitList(), u"Lista granic", u""},
           Sample{palettes.bracketChooser(), u"Wybór nawiasów", u""},
           Sample{palettes.bracketItem(false, 0)->parentWidget(), u"Nawiasy lewe", u""},
           Sample{palettes.bracketItem(true, 0)->parentWidget(), u"Nawiasy prawe", u""},
       }) {
    EXPECT_EQ(spokenName(s.control), s.name);
    EXPECT_EQ(s.control->toolTip(), s.tooltip) << s.control->objectName().toStdString();
  }
  QAccessibleInterface* leq =
      QAccessible::queryAccessibleInterface(w.button(PaletteId::Symbols, QStringLiteral("\u0141")));
  EXPECT_EQ(leq->text(QAccessible::Description), u"\\leq");
}

TEST(PaletteNames, GreekAndAccentHintsAsBefore) {
  // The hints come from the names the formula's descriptions use; they read as they always did.
  QStringList greek = QStringLiteral(
                          "alfa,beta,chi,delta,epsilon,fi,fi (odmiana),gamma,eta,jota,"
                          "kappa,lambda,mi,ni,omikron,pi,pi (odmiana),theta,theta (odmiana),"
                          "rho,sigma,sigma końcowa,tau,ypsilon,omega,ksi,psi,dzeta")
                          .split(u',');
  for (const char* name :
       {"alfa", "beta",  "chi",    "delta",   "epsilon", "fi",      "gamma", "eta",
        "jota", "kappa", "lambda", "mi",      "ni",      "omikron", "pi",    "theta",
        "rho",  "sigma", "tau",    "ypsilon", "omega",   "ksi",     "psi",   "dzeta"})
    greek << QStringLiteral("wielka ") + QLatin1String(name);
  const QStringList accents = QStringLiteral(
                                  "daszek,tylda,akcent ostry,strzałka wektora,kropka,haczek,łuk,"
                                  "akcent słaby,kreska,dwie kropki")
                                  .split(u',');
  for (const auto& [id, hints] :
       {std::pair{PaletteId::Greek, greek}, {PaletteId::Accents, accents}}) {
    QStringList now;
    for (const PaletteButtonEntry& b : PaletteLayoutOf(id).buttons) now << b.hint;
    EXPECT_EQ(now, hints);
  }
}

TEST(Palettes, ToolbarTogglesAnswerAScreenReader) {
  // A screen reader's Toggle and Press actions on a palette's toolbar button open and close
  // the palette, with the button and the "Widok" entry in step.
  Window w;
  MainWindow& m = w.window;
  auto* button = qobject_cast<QToolButton*>(
      m.findChild<QToolBar*>()->widgetForAction(m.action(QStringLiteral("SBSymb"))));
  ASSERT_NE(button, nullptr);
  QAccessibleActionInterface* actions =
      QAccessible::queryAccessibleInterface(button)->actionInterface();
  ASSERT_NE(actions, nullptr);
  for (const QString& action :
       {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()}) {
    SCOPED_TRACE(action.toStdString());
    for (bool shown : {true, false}) {
      actions->doAction(action);
      QApplication::processEvents();
      EXPECT_EQ(w.palette(PaletteId::Symbols)->isVisible(), shown);
      EXPECT_EQ(m.paletteShown(PaletteId::Symbols), shown);
      EXPECT_EQ(button->isChecked(), shown);
      EXPECT_EQ(m.action(QStringLiteral("SBSymb"))->isChecked(), shown);
      EXPECT_EQ(m.action(QStringLiteral("Symbole1"))->isChecked(), shown);
    }
  }
}

TEST(PaletteKeys, F6ArrowsAndEnterInsert) {
  // F6 takes the keys to the palette, the arrows move among its buttons (the formula stays
  // where it is), Enter or Space press the button as a click does, Escape goes back.
  Window w;
  MainWindow& m = w.window;
  PaletteWindow* symbols = w.open(PaletteId::Symbols);
  const auto onFirst = [&m] {
    return m.session().active() == testing::RowItems(m.session().formula().root())[0];
  };
  for (bool automatic : {true, false}) {
    SCOPED_TRACE(automatic ? "inserting at once" : "waiting for Obiekt");
    if (m.session().autoInsert() != automatic)
      m.action(QStringLiteral("Automatycznewstawianie1"))->trigger();
    m.session().rebuild(QStringLiteral("\\MFRMplain{}\\MFRMplain{b}"));
    m.paper()->refresh();
    w.activateMain();
    ASSERT_TRUE(onFirst());
    ASSERT_EQ(w.cycle(), symbols);
    // No button down yet: the first one.
    EXPECT_EQ(QApplication::focusWidget(), w.button(PaletteId::Symbols, QStringLiteral("\u0141")));
    for (Qt::Key arrow : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_Down})
      w.key(arrow);
    PaletteButton* times = w.button(PaletteId::Symbols, QStringLiteral("\u00B4"));
    EXPECT_EQ(QApplication::focusWidget(), times);
    EXPECT_TRUE(onFirst()) << "the arrows moved in the palette, not in the formula";
    w.key(automatic ? Qt::Key_Return : Qt::Key_Space);
    EXPECT_TRUE(times->shownDown());
    EXPECT_EQ(QApplication::focusWidget(), times) << "the button keeps the keys";
    if (!automatic) {
      EXPECT_EQ(w.markup(), u"\\MFRMplain{}\\MFRMplain{b}") << "chosen, not inserted";
      w.key(Qt::Key_T, Qt::ControlModifier);  // Obiekt
    }
    EXPECT_EQ(w.markup(), u"\\times \\MFRMplain{b}");
    w.key(Qt::Key_Escape);
    ASSERT_TRUE(w.waitActive(&m));
    EXPECT_EQ(QApplication::focusWidget(), m.paper());
    // The button stays down: F6 comes back to it.
    EXPECT_EQ(w.cycle(), symbols);
    EXPECT_EQ(QApplication::focusWidget(), times);
    w.key(Qt::Key_Escape);
    ASSERT_TRUE(w.waitActive(&m));
    w.key(Qt::Key_Space);  // up again: the next round starts with no button down
    QTest::mouseClick(times, Qt::LeftButton);
  }
}

TEST(PaletteKeys, F6GoesRoundTheShownPalettes) {
  Window w;
  MainWindow& m = w.window;
  w.activateMain();
  w.key(Qt::Key_F6);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &m) << "no palette shown: F6 stays";
  EXPECT_EQ(QApplication::focusWidget(), m.paper());
  PaletteWindow* greek = w.open(PaletteId::Greek);
  PaletteWindow* accents = w.open(PaletteId::Accents);
  QApplication::processEvents();  // the platform's word on the palettes shown
  // A button down by a click is where the keys land.
  w.click(PaletteId::Greek, QStringLiteral("b"));
  w.activateMain();
  EXPECT_EQ(w.cycle(), greek);
  EXPECT_EQ(QApplication::focusWidget(), w.button(PaletteId::Greek, QStringLiteral("b")));
  EXPECT_EQ(w.cycle(), accents);
  EXPECT_EQ(QApplication::focusWidget(), accents->button(0));
  EXPECT_EQ(w.cycle(), &m);
  EXPECT_EQ(QApplication::focusWidget(), m.paper());
  EXPECT_EQ(w.cycle(true), accents);
  EXPECT_EQ(w.cycle(true), greek);
  EXPECT_EQ(w.cycle(true), &m);
  // A palette closed by its switch while it has the keys gives them back to the formula.
  EXPECT_EQ(w.cycle(), greek);
  m.togglePalette(PaletteId::Greek);
  ASSERT_TRUE(w.waitActive(&m));
  EXPECT_EQ(QApplication::focusWidget(), m.paper());
  // A click on a palette after the keys left it keeps to the mouse's rules: no control takes
  // the keys.
  QTest::mouseClick(accents->button(1), Qt::LeftButton);
  ASSERT_TRUE(w.waitActive(accents));
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST(PaletteKeys, TabReachesTheListsAndTheBracketChooser) {
  Window w;
  MainWindow& m = w.window;
  Palettes& palettes = *m.palettes();
  PaletteWindow* templates = w.open(PaletteId::Templates);
  QComboBox* functions = palettes.functionList();
  w.activateMain();
  ASSERT_EQ(w.cycle(), templates);
  PaletteButton* brackets = w.button(PaletteId::Templates, QStringLiteral("SpeedBBrackets"));
  PaletteButton* func = w.button(PaletteId::Templates, QStringLiteral("SpeedBFunc"));
  EXPECT_EQ(QApplication::focusWidget(), brackets);
  w.key(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), brackets)
      << "nothing above it (the edge's buttons lie aside)";
  // The arrows pass the lists by; Tab reaches them, in reading order.
  w.key(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), func);
  w.key(Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(),
            w.button(PaletteId::Templates, QStringLiteral("SpeedBMult")));
  w.key(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), functions);
  // In the list the arrows choose, Alt+Down opens it; it keeps the keys after a pick.
  w.key(Qt::Key_Down);
  EXPECT_EQ(functions->currentText(), u"arcsin");
  w.key(Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(functions->view()->isVisible());
  w.key(Qt::Key_Down);
  w.key(Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(functions->currentText(), u"sinh");
  EXPECT_EQ(QApplication::focusWidget(), functions);
  w.key(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), func);
  EXPECT_TRUE(func->shownDown()) << "the name chosen in the list made its button the choice";
  w.key(Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(w.markup(), u"\\sinh");

  // The bracket chooser: shown by its button, its items reached by Tab and the arrows.
  m.session().rebuild(QStringLiteral("\\MFRMplain{}"));
  m.paper()->refresh();
  w.key(Qt::Key_Up);
  ASSERT_EQ(QApplication::focusWidget(), brackets);
  w.key(Qt::Key_Return);
  ASSERT_TRUE(palettes.bracketChooser()->isVisible());
  w.key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), palettes.bracketItem(false, 0));
  for (int i = 0; i < 4; ++i) w.key(Qt::Key_Right);
  w.key(Qt::Key_Space);
  w.key(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), palettes.bracketItem(true, 4));
  w.key(Qt::Key_Return);
  w.key(Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(w.markup(), u"\\MFRMbrackets{\\left\\lceil}{\\MFRMplain{}}{\\right\\rceil}");
  // Escape from anywhere in the palette goes back to the formula.
  w.key(Qt::Key_Escape);
  ASSERT_TRUE(w.waitActive(&m));
  EXPECT_EQ(QApplication::focusWidget(), m.paper());
}

}  // namespace
}  // namespace formulant::app
