// The main window's link with a running LibreOffice Writer: the formula pasted into the document
// as a picture linked to a file beside it, and such a picture fetched back as the formula.

#include "app/main_window.h"

namespace formulant::app {

void MainWindow::pasteIntoWriter() {}

void MainWindow::fetchFromWriter() {}

}  // namespace formulant::app
