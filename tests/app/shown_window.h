#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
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

}  // namespace formulant::app
