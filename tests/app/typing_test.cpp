// Typing that typesets, through real key events: typed text becoming the elements it means when
// typing ends, the option that keeps it one field, Greek letters and signs typed, the value
// dialog computing what was typed, and how many keys whole formulas take.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "app/main_window.h"
#include "app/palette.h"
#include "app/paper.h"
#include "app/value_dialog.h"
#include "locale_scope.h"
#include "shown_window.h"
#include "tree_check.h"

namespace formulant::app {
namespace {

using edit::PaletteId;

// The user's actions on the main window, each counted: a key, a character typed, a click on a
// palette's button.
class User {
 public:
  explicit User(MainWindow& window) : m(window) {}

  // The control that has the keys: the edit box while a field is edited, else the paper.
  QWidget* keys() const {
    QLineEdit* box = m.paper()->editBox();
    return box->isVisible() ? static_cast<QWidget*>(box) : m.paper();
  }
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(keys(), key, modifiers);
    ++actions;
  }
  // Each character as its own key press, with the text the keyboard layout gives it.
  void type(const QString& text) {
    for (const QChar c : text) {
      TypeCharacter(keys(), QString(c));
      ++actions;
    }
  }
  // A button of a palette shown, by its caption or its name, pressed with automatic insertion.
  void click(PaletteId id, const QString& button) {
    PaletteWindow* palette = m.palettes()->window(id);
    for (int i = 0; i < palette->buttonCount(); ++i) {
      PaletteButton* b = palette->button(i);
      if (b->entry().caption == button || b->objectName() == button) {
        QTest::mouseClick(b, Qt::LeftButton);
        ++actions;
        return;
      }
    }
    ADD_FAILURE() << "no button " << button.toStdString();
  }
  // A script of actions separated by blanks: "^F" is Ctrl+F, "^Right" Ctrl+Right, "Up", "Down",
  // "Left", "Right" and "Ret" are keys, "g:a" the Greek palette's button a (α), "s:±" the
  // symbols palette's, "t:SpeedBSum" the templates palette's; anything else is typed.
  void run(const QString& script) {
    static const std::pair<const char*, Qt::Key> named[] = {
        {"Up", Qt::Key_Up},       {"Down", Qt::Key_Down},  {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right}, {"Ret", Qt::Key_Return}, {"F", Qt::Key_F},
        {"R", Qt::Key_R},         {"H", Qt::Key_H},        {"I", Qt::Key_I}};
    for (const QString& step : script.split(u' ', Qt::SkipEmptyParts)) {
      const bool ctrl = step.size() > 1 && step.startsWith(u'^');
      const QString name = ctrl ? step.mid(1) : step;
      const auto found = std::find_if(std::begin(named), std::end(named), [&](const auto& n) {
        return name == QLatin1String(n.first);
      });
      if (found != std::end(named) && (ctrl || name.size() > 1)) {
        key(found->second, ctrl ? Qt::ControlModifier : Qt::NoModifier);
      } else if (step.size() > 2 && step[1] == u':') {
        const PaletteId id = step[0] == u'g'   ? PaletteId::Greek
                             : step[0] == u's' ? PaletteId::Symbols
                                               : PaletteId::Templates;
        click(id, step.mid(2));
      } else {
        type(step);
      }
    }
  }

  MainWindow& m;
  int actions = 0;
};

class Window : public ShownWindow {
 public:
  Window() : user(window) {}
  // A new formula: one empty field, selected, the count at nought.
  void fresh() {
    window.session().rebuild(QStringLiteral("\\MFRMplain{}"));
    window.paper()->refresh();
    user.actions = 0;
  }
  User user;
};

// Typed text becomes its elements at Enter, Tab and a click elsewhere; one undo step brings the
// typed text back; with "Wpisany tekst w jednym polu" checked it stays one field.
TEST(Typing, TheEndOfTypingMakesTheElements) {
  Window w;
  MainWindow& m = w.window;
  const QString made =
      QStringLiteral("\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}\\MFRMplain{+}\\MFRMnplain{10}");
  for (const Qt::Key end : {Qt::Key_Return, Qt::Key_Tab}) {
    w.fresh();
    w.user.type(QStringLiteral("x^2+10"));
    EXPECT_EQ(w.markup(), u"\\MFRMplain{x^2+10}") << "one field while it is typed";
    w.user.key(end);
    EXPECT_FALSE(m.paper()->editBox()->isVisible());
    EXPECT_EQ(w.markup(), made) << end;
    EXPECT_EQ(m.session().active()->FInside->AText(), u"10") << "the last element is current";
    QTest::keyClick(m.paper(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.markup(), u"\\MFRMplain{x^2+10}");
    EXPECT_EQ(m.session().active()->FInside->AText(), u"x^2+10") << "the field that changed";
    QTest::keyClick(m.paper(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.markup(), u"\\MFRMplain{}");
  }
  // Ctrl+F then makes all of them, framed, the numerator.
  w.fresh();
  w.user.type(QStringLiteral("a+b"));
  w.user.key(Qt::Key_Return);
  w.user.key(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(w.markup(), u"\\MFRMfrac{\\MFRMplain{a}\\MFRMplain{+}\\MFRMplain{b}}{\\MFRMplain{}}");

  // A click on the paper ends the typing too.
  m.session().rebuild(QStringLiteral("\\MFRMplain{}\\MFRMplain{y}"));
  m.paper()->refresh();
  const model::TEqbox& first = *m.session().formula().firstSlot()->FInside;
  QTest::mouseClick(
      m.paper(), Qt::LeftButton, {},
      Paper::kPaperOrigin + QPoint(first.Left + first.Width / 2, first.Top + first.Height / 2));
  ASSERT_TRUE(m.paper()->editBox()->isVisible());
  w.user.type(QStringLiteral("a-b"));
  QTest::mouseClick(m.paper(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(w.markup(), u"\\MFRMplain{a}\\MFRMplain{-}\\MFRMplain{b}\\MFRMplain{y}");

  // A click on another field while one is typed in edits the field clicked, wherever the end of
  // typing moves it.
  m.session().rebuild(QStringLiteral("\\MFRMplain{}\\MFRMplain{y}"));
  m.paper()->refresh();
  QTest::keyClick(m.paper(), Qt::Key_Return);
  w.user.type(QStringLiteral("10^2+10^2"));
  const model::TEqbox& y = *testing::RowItems(m.session().formula().root())[1]->FInside;
  QTest::mouseClick(m.paper(), Qt::LeftButton, {},
                    Paper::kPaperOrigin + QPoint(y.Left + y.Width / 2, y.Top + y.Height / 2));
  ASSERT_NE(m.session().editedField(), nullptr);
  EXPECT_EQ(m.session().editedField()->AText(), u"y");

  m.action(QStringLiteral("Wpisanytekstwjednympolu1"))->trigger();
  w.fresh();
  w.user.type(QStringLiteral("x^2+10"));
  w.user.key(Qt::Key_Return);
  EXPECT_EQ(w.markup(), u"\\MFRMplain{x^2+10}") << "kept as one field";
}

// Nothing typed is thrown away by an insert: a template shortcut puts a field's text in its
// first place, a Greek letter from a palette goes after it.
TEST(Typing, InsertsKeepWhatWasTyped) {
  Window w;
  MainWindow& m = w.window;
  w.fresh();
  w.user.type(QStringLiteral("ab"));
  w.user.key(Qt::Key_Return);
  w.user.key(Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(w.markup(), u"\\MFRMhi{\\MFRMplain{}}{\\MFRMplain{ab}}");
  QTest::keyClick(m.paper(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w.markup(), u"\\MFRMplain{ab}");
  m.action(QStringLiteral("Greka1"))->trigger();
  m.action(QStringLiteral("Automatycznewstawianie1"))->trigger();
  w.user.click(PaletteId::Greek, QStringLiteral("b"));
  EXPECT_EQ(w.markup(), u"\\MFRMplain{ab}\\beta");
}

// A Greek letter or a sign typed (a Greek keyboard, a compose key) goes into the field and
// becomes its element when typing ends; only what no element shows is refused, and named.
TEST(Typing, GreekLettersAndSignsTypedBecomeTheirElements) {
  Window w;
  MainWindow& m = w.window;
  w.fresh();
  w.user.type(QStringLiteral("\u03c9\u2260\u221e"));
  EXPECT_EQ(m.paper()->editBox()->text(), u"\u03c9\u2260\u221e");
  w.user.type(QStringLiteral("\u6f22"));
  EXPECT_EQ(m.statusText(0), u"Nie do zapisania: \u6f22");
  w.user.key(Qt::Key_Backspace);
  EXPECT_EQ(m.paper()->editBox()->text(), u"\u03c9\u2260") << "deleting works after a sign";
  w.user.key(Qt::Key_Return);
  EXPECT_EQ(w.markup(), u"\\omega \\neq");
  // With a sign in the box, keys still edit where the cursor stands, repeated letters too.
  w.fresh();
  w.user.type(QStringLiteral("\u03b1aa"));
  QLineEdit* box = m.paper()->editBox();
  w.user.key(Qt::Key_Left);
  w.user.key(Qt::Key_Backspace);
  EXPECT_EQ(box->cursorPosition(), 1);
  w.user.type(QStringLiteral("b"));
  EXPECT_EQ(box->text(), u"\u03b1ba");
  w.user.type(QStringLiteral("a"));
  w.user.type(QStringLiteral("c"));
  EXPECT_EQ(box->text(), u"\u03b1baca");
  EXPECT_EQ(box->cursorPosition(), 4);
  // One Greek letter alone is an element too: a field cannot store it.
  w.fresh();
  w.user.type(QStringLiteral("\u03c0"));
  w.user.key(Qt::Key_Return);
  EXPECT_EQ(w.markup(), u"\\pi");
}

// Edycja ▸ Oblicz computes what was typed: "2x+1" with x = 3 is 7,00.
TEST(Typing, TheValueDialogComputesWhatWasTyped) {
  const testing::LocaleScope polish(QLocale(QLocale::Polish, QLocale::Poland));
  Window w;
  MainWindow& m = w.window;
  w.fresh();
  w.user.type(QStringLiteral("2x+1"));
  w.user.key(Qt::Key_Return);
  QString result;
  WhenShown<ValueDialog>([&result](ValueDialog* d) {
    d->latinGrid()->valueCell(u'x')->setText(QStringLiteral("3"));
    QTest::mouseClick(d->computeButton(), Qt::LeftButton);
    result = d->result()->text();
    d->reject();
  });
  m.action(QStringLiteral("EditDerive"))->trigger();
  EXPECT_EQ(result, u"7,00");
}

// How many actions whole formulas take: typed as LaTeX and Enter, against the way of earlier
// versions (templates, arrows, a field for each part and a palette for each sign), which builds
// the same formula.
TEST(Typing, KeysAFormulaTakes) {
  struct Case {
    const char* name;
    const char16_t* typed;
    const char16_t* templates;
    int typedActions;
    int templateActions;
  } const cases[] = {
      {"quadratic formula", u"x=\\frac{-b\\pm\\sqrt{b^2-4ac}}{2a}",
       u"Ret x Ret ^Right Ret = Ret ^Right ^F Up Ret - Ret ^Right Ret b Ret ^Right s:\u00b1 "
       u"^Right ^R ^Down Ret b Ret ^H Up Ret 2 Ret Right ^Right Ret - Ret ^Right Ret 4 Ret "
       u"^Right Ret a Ret ^Right Ret c Ret Right Right Down Ret 2 Ret ^Right Ret a Ret",
       33, 57},
      {"integral", u"\\int_0^1 x^2 dx = 1/3",
       u"^I Down Ret 0 Ret Right Up Ret 1 Ret Right ^Down Ret x Ret ^H Up Ret 2 Ret Right "
       u"^Right Ret d Ret ^Right Ret x Ret Right ^Right Ret = Ret ^Right Ret 1 Ret ^Right Ret / "
       u"Ret ^Right Ret 3 Ret",
       22, 46},
      {"sum", u"\\sum_{k=1}^n k",
       u"t:SpeedBSum Down Ret k Ret ^Right Ret = Ret ^Right Ret 1 Ret Right Up Ret n Ret Right "
       u"^Down Ret k Ret",
       15, 23},
      {"Greek letters", u"(\\alpha+\\beta)/\\gamma",
       u"Ret ( Ret ^Right g:a ^Right Ret + Ret ^Right g:b ^Right Ret ) Ret ^Right Ret / Ret "
       u"^Right g:g",
       22, 21},
      {"Greek letters from a Greek keyboard", u"(\u03b1+\u03b2)/\u03b3",
       u"Ret ( Ret ^Right g:a ^Right Ret + Ret ^Right g:b ^Right Ret ) Ret ^Right Ret / Ret "
       u"^Right g:g",
       8, 21},
  };
  Window w;
  MainWindow& m = w.window;
  for (const char* palette : {"Wzorce1", "Greka1", "Symbole1"})
    m.action(QLatin1String(palette))->trigger();
  m.action(QStringLiteral("Automatycznewstawianie1"))->trigger();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.fresh();
    w.user.type(QString::fromUtf16(c.typed));
    w.user.key(Qt::Key_Return);
    const QString typed = w.markup();
    const int typedActions = w.user.actions;

    m.action(QStringLiteral("Wpisanytekstwjednympolu1"))->trigger();
    w.fresh();
    w.user.run(QString::fromUtf16(c.templates));
    m.action(QStringLiteral("Wpisanytekstwjednympolu1"))->trigger();
    EXPECT_EQ(w.markup(), typed) << "the same formula both ways";
    EXPECT_EQ(typedActions, c.typedActions);
    EXPECT_EQ(w.user.actions, c.templateActions);
  }
}

}  // namespace
}  // namespace formulant::app
