// Test main: Qt runs headless, with a private runtime folder and a private data folder (the
// editor's support files, and its state: the recovery files), for every test program.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  QTemporaryDir data;
  if (data.isValid()) {
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    qputenv("XDG_STATE_HOME", (data.path() + QStringLiteral("/state")).toUtf8());
  }
  // The editor starts in the desktop's language: the tests read its Polish texts.
  qputenv("LANGUAGE", "pl");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
