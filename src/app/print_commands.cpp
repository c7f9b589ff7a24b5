// The main window's printing: the print dialog and the formula on one page.

#include "app/main_window.h"

namespace formulant::app {

void MainWindow::print() {}

void MainWindow::printSetup() {}

}  // namespace formulant::app
