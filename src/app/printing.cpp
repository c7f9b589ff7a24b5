#include "app/printing.h"

#include <QPainter>
#include <QPrinter>
#include <cmath>

#include "edit/session.h"
#include "render/symbol_list.h"

namespace formulant::app {
namespace {

// Nearest integer, halves to the even neighbour (the default rounding mode). A whole number of
// dots over 145, which is odd, never ends in exactly one half; the rule holds all the same.
int RoundHalfEven(double value) {
  return int(std::nearbyint(value));
}

}  // namespace

QSize PrintedSize(QSize picture, int dpiX, int dpiY) {
  // The products are whole numbers; only the division is in floating point.
  return QSize(RoundHalfEven(double(picture.width() * dpiX) / kPrintedPixelsPerInch),
               RoundHalfEven(double(picture.height() * dpiY) / kPrintedPixelsPerInch));
}

bool PrintFormula(edit::Session& session, QPrinter& printer) {
  // The job starts first: a printer that cannot begin leaves the formula untouched.
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  {
    const edit::ZoomFor atFull(session, 100);
    const model::TEqbody& root = session.root();
    // The picture's frame, grown where a tall bracket reaches out of the margin, stretched
    // from the printable area's corner: the same drawing the picture files and the clipboard
    // get, scaled by the painter rather than recorded and played back.
    const QRect frame = render::PictureFrame(root);
    const QSize printed = PrintedSize(frame.size(), printer.logicalDpiX(), printer.logicalDpiY());
    painter.scale(double(printed.width()) / frame.width(),
                  double(printed.height()) / frame.height());
    painter.setPen(Qt::black);
    render::PaintPicture(painter, root, frame);
  }
  const bool ended = painter.end();
  return ended && printer.printerState() != QPrinter::Error;
}

}  // namespace formulant::app
