#pragma once

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>

#include "model/eqbody.h"

namespace formulant::render {

/// Where a formula is painted: the editor's paper, or a picture (a bitmap, a metafile, the
/// printer, a PDF or SVG file). The two differ in a few details: the screen clips each label and
/// text to its rectangle, caps the fraction bar at 3 pixels, fills the active element in
/// negative-cursor mode, marks every empty field that is not being edited with a dotted box and
/// draws in each element's colour; a picture draws everything in the caller's ink and marks
/// empty fields only when asked to.
enum class PaintMode { Screen, Picture };

struct PaintOptions {
  PaintMode mode = PaintMode::Picture;
  /// Pictures: empty text fields are drawn as dotted boxes.
  bool dotPlain = false;
  /// The ink of a picture (the screen uses each element's own colour).
  QColor ink = Qt::black;
  /// Pictures: collect the symbol records (a picture that is only saved needs none).
  bool records = true;
  /// Pictures: where the panel's corner lands on the canvas. The drawing and the coordinates of
  /// the records move by it, so that the records name places on the picture.
  QPoint origin = {};
};

/// Paints the laid-out `element` and everything below it onto `painter`, in panel coordinates
/// (the formula lands where it stands on the panel; translate the painter to move it). Draws
/// from the geometry the last layout left and lays nothing out. Returns the symbol records of
/// what it drew in a picture (see EqToGraph), nothing on the screen.
QString PaintElement(QPainter& painter, const model::TEqbody& element, const PaintOptions& options);

/// Paints the laid-out `element` in picture mode and returns the records of the drawn symbols for
/// the outside reading program, one line each, ending with CR LF. Coordinates are panel pixels;
/// font sizes are in points at the resolution of the painter's device.
QString EqToGraph(QPainter& canvas, const model::TEqbody& element, bool DotPlain);

/// The pixels that the ink of the laid-out `element` painted as a picture (no dotted boxes) may
/// touch, in panel coordinates: the real outlines of its glyphs, which may reach beyond the
/// element (a tall bracket stands above its element), its bars and lines, and one pixel more all
/// round for the smoothing of the edges. Empty when nothing is drawn. With `within` given, only
/// the ink that may fall outside it counts: elements whose ink cannot reach out of it are passed
/// over (the result is the same where it lies outside `within`). Each text in each font is
/// outlined once and then only moved, and filled rectangles are counted as they stand;
/// `outlineAll` outlines every text and draws every shape afresh (what those shortcuts must
/// agree with).
QRect InkBounds(const model::TEqbody& element, const QRect& within = {}, bool outlineAll = false);

/// The colour a formula colour stands for; the system colours (highlight, window) are taken
/// from the application's palette when there is an application.
QColor ToQColor(model::TColor color);

}  // namespace formulant::render
