#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/main_window.h"
#include "markup/writer.h"
#include "tree_check.h"

namespace formulant::app {

/// A main window shown offscreen, with its settings and its data folder (the formula library,
/// the tips) in a folder of its own.
class ShownWindow {
 public:
  ShownWindow()
      : window(std::make_unique<platform::SettingsStore>(dir.filePath(QStringLiteral("QM3.ini")))) {
    window.setDataDir(dir.path());
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  /// The formula's markup, without line breaks.
  QString markup() { return testing::Compact(markup::DocumentMarkup(window.session().root())); }

  QTemporaryDir dir;
  MainWindow window;
};

/// Acts on the next modal window of type T as soon as it shows. After twenty seconds without it
/// the test fails, and a modal window standing then is closed, so that the test goes on instead
/// of waiting for a hand that never comes.
template <class T>
void WhenShown(std::function<void(T*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  auto started = std::make_shared<QElapsedTimer>();
  started->start();
  QObject::connect(timer, &QTimer::timeout, [timer, act, started] {
    auto* shown = qobject_cast<T*>(QApplication::activeModalWidget());
    const bool late = started->elapsed() > 20000;
    if (!late && (!shown || !shown->isVisible())) return;
    timer->stop();
    timer->deleteLater();
    if (!late) return act(shown);
    ADD_FAILURE() << "the awaited window did not show";
    if (QWidget* standing = QApplication::activeModalWidget()) standing->close();
  });
  timer->start();
}

/// One key press and release that types `text`, as a keyboard layout sends a character that has
/// no key of its own (a Greek letter, a sign, an accent to compose).
inline void TypeCharacter(QWidget* widget, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &release);
}

}  // namespace formulant::app
