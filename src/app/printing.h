#pragma once

#include <QSize>

class QPrinter;

namespace formulant::edit {
class Session;
}

namespace formulant::app {

/// The paper is printed as if it were a screen of this many dots per inch: one pixel of the
/// paper becomes printer dpi / 145 dots of the printer.
inline constexpr double kPrintedPixelsPerInch = 145.0;

/// The printed size of a picture of `picture` paper pixels on a printer of `dpiX` × `dpiY`
/// dots per inch: each side times dpi / 145, rounded to the nearest dot with halves to even.
QSize PrintedSize(QSize picture, int dpiX, int dpiY);

/// Prints the formula of `session` on one page of `printer`: laid out at 100 % for the print,
/// drawn as its picture (no dotted empty boxes), stretched to PrintedSize at the top-left
/// corner of the printable area. The zoom is back as it was afterwards, whatever happens.
/// False when the printer cannot start the job or reports an error.
bool PrintFormula(edit::Session& session, QPrinter& printer);

}  // namespace formulant::app
