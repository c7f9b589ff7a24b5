#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace formulant::testing {

/// While it lives, every message box that shows is answered with OK; it keeps their titles and
/// main instructions.
class AnsweredBoxes {
 public:
  AnsweredBoxes() {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      titles << box->windowTitle();
      instructions << box->text();
      box->button(QMessageBox::Ok)->click();
    });
    m_timer.start();
  }
  QStringList titles, instructions;

 private:
  QTimer m_timer;
};

}  // namespace formulant::testing
