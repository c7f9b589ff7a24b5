// The main window's printing: the print dialog and the formula on one page.

#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "app/about.h"
#include "app/main_window.h"
#include "app/paper.h"
#include "app/printing.h"
#include "app/wait_cursor.h"

namespace formulant::app {

// Keeps one high-resolution printer for the main window, made on first use, so settings chosen in
// the print dialog and in page setup carry over to later prints. print() shows the dialog, prints
// the formula under a wait cursor, redraws the paper and warns on failure.
struct MainWindow::Printing {
  QPrinter printer{QPrinter::HighResolution};
};

MainWindow::Printing& MainWindow::printing() {
  if (!m_printing) m_printing = std::make_shared<Printing>();
  return *m_printing;
}

void MainWindow::print() {
  QPrinter& printer = printing().printer;
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  // Set inside the block so the wait cursor is gone before any warning box opens.
  bool printed;
  {
    const WaitCursor wait;
    printed = PrintFormula(*m_session, printer);
    m_paper->refresh();
  }
  if (!printed) QMessageBox::warning(this, kProgramTitle, m_session->messages().MsgPrintError);
}

void MainWindow::printSetup() {
  QPageSetupDialog dialog(&printing().printer, this);
  dialog.exec();
}

}  // namespace formulant::app
