// What a screen reader finds in the editor's windows: every control a user works with or reads
// has a name to say and is reached by Tab, each dialog closes with Escape and takes Enter for its
// default action, and the status line's panels say what each shows besides their text.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/about.h"
#include "app/help_window.h"
#include "app/library_window.h"
#include "app/paper.h"
#include "app/plot_window.h"
#include "app/tip_dialog.h"
#include "app/value_dialog.h"
#include "chart/plot.h"
#include "shown_window.h"

namespace formulant::app {
namespace {

// The roles of what a user operates or reads by keys.
bool IsControlRole(QAccessible::Role role) {
  switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTabList:
    case QAccessible::Slider:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
      return true;
    default:
      return false;
  }
}

// Parts of Qt's controls that only the mouse uses: the table's corner button (select all) and
// the menu bar's overflow button.
bool MeantForTheMouse(const QWidget* w) {
  return w->inherits("QTableCornerButton") ||
         w->objectName() == QLatin1String("qt_menubar_ext_button");
}

// The formula paper, inside the library window's preview, is checked with the paper itself.
bool OnPaper(const QWidget* w) {
  for (; w; w = w->parentWidget())
    if (dynamic_cast<const Paper*>(w)) return true;
  return false;
}

QString Describe(const QWidget* w) {
  return QString::fromLatin1(w->metaObject()->className()) + u'/' + w->objectName();
}

// The controls of `window` a user works with or reads by keys.
std::vector<QWidget*> Controls(QWidget* window) {
  std::vector<QWidget*> controls;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // A spin box's or combo box's own edit is part of it; another window is checked alone.
    if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()) ||
        qobject_cast<QComboBox*>(w->parentWidget()) || (w->isWindow() && w != window) ||
        MeantForTheMouse(w) || OnPaper(w))
      continue;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    if (face && IsControlRole(face->role())) controls.push_back(w);
  }
  return controls;
}

// The controls of `window` that have no name, or that Tab does not reach, one line each.
QStringList Offenders(QWidget* window) {
  QStringList found;
  for (QWidget* w : Controls(window)) {
    if (QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).trimmed().isEmpty())
      found << Describe(w) + QStringLiteral(": no name");
    if (!(w->focusPolicy() & Qt::TabFocus)) found << Describe(w) + QStringLiteral(": no Tab");
  }
  return found;
}

struct WindowCase {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> make;
  /// The caption of the button Enter presses; none where the window has no default action.
  const char* enter;
};

// Each window, shown: its controls named and reached by Tab, its default button, and Escape
// closing it.
TEST(AccessibleNames, EveryControlOfEveryWindowIsNamedAndReachedByTab) {
  QTemporaryDir dir;
  const QString library = dir.filePath(QStringLiteral("wzory.wiz"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(FORMULANT_RESOURCES "/wzory.wiz"), library));
  const QString tips = QStringLiteral(FORMULANT_RESOURCES "/_tipsy.dat");
  chart::TxyGraph graph;
  chart::PreparePlot(graph);
  const WindowCase cases[] = {
      {"value dialog", [] { return std::make_unique<ValueDialog>(nullptr); }, "Oblicz"},
      {"library window", [&] { return std::make_unique<LibraryWindow>(library); }, "Wklej"},
      {"add to library", [] { return std::make_unique<AddToLibraryDialog>(); }, "OK"},
      {"tip of the day", [&] { return std::make_unique<TipDialog>(tips); }, "Zamknij"},
      {"about", [] { return std::make_unique<AboutBox>(); }, "OK"},
      {"help window", [] { return std::make_unique<HelpWindow>(); }, nullptr},
      {"plot window", [] { return std::make_unique<PlotWindow>(nullptr); }, nullptr},
      {"plot colours",
       [&] {
         return std::make_unique<ColoursDialog>(
             graph, [](const QColor& c, QWidget*) { return c; }, nullptr);
       },
       nullptr},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<QWidget> window = c.make();
    window->show();
    QApplication::setActiveWindow(window.get());
    EXPECT_FALSE(window->accessibleName().isEmpty() && window->windowTitle().isEmpty())
        << "the window has a name";
    EXPECT_EQ(Offenders(window.get()).join(u'\n').toStdString(), "");
    // Tab goes round every control on view.
    std::vector<QWidget*> cycle;
    for (int step = 0; step < 100; ++step) {
      QWidget* focus = QApplication::focusWidget();
      if (!focus || (!cycle.empty() && focus == cycle.front())) break;
      cycle.push_back(focus);
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    QStringList unreached;
    for (QWidget* w : Controls(window.get()))
      if (w->isVisible() && w->isEnabled() &&
          std::find(cycle.begin(), cycle.end(), w) == cycle.end())
        unreached << Describe(w);
    EXPECT_EQ(unreached.join(u'\n').toStdString(), "");
    if (qEnvironmentVariableIsSet("SHOW_TAB_CYCLE"))
      for (QWidget* w : cycle)
        qInfo() << Describe(w) << QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    QString defaultButton;
    for (const QPushButton* b : window->findChildren<QPushButton*>())
      if (b->isDefault()) defaultButton = b->text().remove(u'&');
    EXPECT_EQ(defaultButton, c.enter ? QString::fromUtf8(c.enter) : QString());
    QWidget* focus = window->focusWidget() ? window->focusWidget() : window.get();
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible()) << "Escape closes it";
  }
}

// The tip is read by keys (Tab reaches it, Enter still closes the dialog), Tab leaves a value
// grid, Enter opens a help page.
TEST(AccessibleNames, TheTipTheValueGridAndTheHelpByKeys) {
  const QString tips = QStringLiteral(FORMULANT_RESOURCES "/_tipsy.dat");
  TipDialog tip(tips);
  tip.show();
  QApplication::setActiveWindow(&tip);
  bool reached = false;
  for (int step = 0; step < 6 && !reached; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reached = QApplication::focusWidget() == tip.memo();
  }
  EXPECT_TRUE(reached);
  QTest::keyClick(tip.memo(), Qt::Key_Return);
  EXPECT_FALSE(tip.isVisible()) << "Enter closes the tip from its text";
  EXPECT_FALSE(
      QAccessible::queryAccessibleInterface(tip.memo())->text(QAccessible::Value).isEmpty())
      << "the tip is the text's content";

  // Tab leaves a value grid, the value being typed taken, instead of walking its cells.
  ValueDialog values(nullptr);
  values.show();
  QApplication::setActiveWindow(&values);
  ValueGrid* grid = values.latinGrid();
  grid->setFocus();
  grid->setCurrentCell(1, 1);
  grid->editItem(grid->item(1, 1));
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  editor->setText(QStringLiteral("7"));
  QTest::keyClick(editor, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), values.places());
  EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("7"));
  QTest::keyClick(values.places(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), grid);

  // Enter on an entry of the help's contents opens its page.
  HelpWindow help;
  help.show();
  QApplication::setActiveWindow(&help);
  auto* contents = help.findChild<QTreeWidget*>();
  contents->setFocus();
  contents->setCurrentItem(contents->topLevelItem(2));
  QTest::keyClick(contents, Qt::Key_Return);
  EXPECT_TRUE(help.browser()->source().toString().endsWith(
      contents->topLevelItem(2)->data(0, Qt::UserRole).toString()));
}

// Access keys where the captions have them in both languages: Alt+E pastes from the formula
// library, Alt+P opens the plot window's menus.
TEST(AccessibleNames, AccessKeysOfTheLibraryAndThePlotWindow) {
  QTemporaryDir dir;
  const QString library = dir.filePath(QStringLiteral("wzory.wiz"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(FORMULANT_RESOURCES "/wzory.wiz"), library));
  LibraryWindow window(library);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.list()->setFocus();
  QTest::keyClick(window.list(), Qt::Key_E, Qt::AltModifier);
  // The button shows itself pressed for a moment before it acts.
  for (int wait = 0; wait < 100 && window.isVisible(); ++wait) QTest::qWait(10);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), QDialog::Accepted);

  PlotWindow plot(nullptr);
  plot.show();
  QApplication::setActiveWindow(&plot);
  plot.xmin()->setFocus();
  QTest::keyClick(plot.xmin(), Qt::Key_P, Qt::AltModifier);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), QStringLiteral("&Plik"));
  menu->close();
}

// The zoom dialog of the main window, and the status line: each panel named by what it shows,
// its text still its content, in the language on screen.
TEST(AccessibleNames, TheZoomDialogAndTheStatusPanels) {
  ShownWindow w;
  MainWindow& m = w.window;
  QStringList offenders{QStringLiteral("not shown")};
  QString defaultButton;
  WhenShown<QDialog>([&](QDialog* dialog) {
    offenders = Offenders(dialog);
    for (const QPushButton* b : dialog->findChildren<QPushButton*>())
      if (b->isDefault()) defaultButton = b->text();
    // Escape to the dialog itself: when it has only just shown, its spin box may not have the
    // focus yet, and a key to no widget goes to the main window's focus.
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible()) << "Escape closes it";
    dialog->reject();
  });
  m.action(QStringLiteral("mskdow"))->trigger();
  EXPECT_EQ(offenders.join(u'\n').toStdString(), "");
  EXPECT_EQ(defaultButton, QStringLiteral("OK"));

  const QList<QLabel*> panels = m.statusBar()->findChildren<QLabel*>();
  ASSERT_EQ(panels.size(), 4);
  const auto names = [&panels] {
    QStringList list;
    for (QLabel* panel : panels) {
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(panel);
      list << face->text(QAccessible::Name);
      // The panel's text stays what a screen reader reads as its content.
      EXPECT_TRUE(face->textInterface()) << list.back().toStdString();
      if (face->textInterface()) {
        EXPECT_EQ(face->textInterface()->text(0, face->textInterface()->characterCount()),
                  panel->text());
      }
    }
    return list;
  };
  EXPECT_EQ(names().join(u'|').toStdString(), "Podpowiedź|Skala|Tryb edycji|Zaznaczenie");
  m.setProgramDir(QStringLiteral(FORMULANT_RESOURCES));
  m.action(QStringLiteral("Angielski1"))->trigger();
  EXPECT_EQ(names().join(u'|').toStdString(), "Hint|Scale|Editing mode|Selection");
  m.action(QStringLiteral("Polski1"))->trigger();
  EXPECT_EQ(names().join(u'|').toStdString(), "Podpowiedź|Skala|Tryb edycji|Zaznaczenie");
}

}  // namespace
}  // namespace formulant::app
