/*
 * Provides the toolbar icons: the desktop theme's icon when it has one of that name, otherwise a
 * 24×24 picture drawn here. drawn() picks the drawing by the icon's name. It uses the page() and
 * turn() helpers for shared shapes. Any name it does not know is drawn as its caption in a serif
 * font.
 */
#include "icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace formulant::app {

namespace {

// A sheet of paper with a folded corner.
void page(QPainter& p, const QRectF& r) {
  // The outline cuts the top right corner 5 units along each edge; the fold's two lines are drawn
  // after the fill so they stay visible.
  QPainterPath path;
  path.moveTo(r.topLeft());
  path.lineTo(r.right() - 5, r.top());
  path.lineTo(r.right(), r.top() + 5);
  path.lineTo(r.bottomRight());
  path.lineTo(r.bottomLeft());
  path.closeSubpath();
  p.setBrush(Qt::white);
  p.drawPath(path);
  p.drawLine(QPointF(r.right() - 5, r.top()), QPointF(r.right() - 5, r.top() + 5));
  p.drawLine(QPointF(r.right() - 5, r.top() + 5), QPointF(r.right(), r.top() + 5));
}

// A curved arrow, turning left (undo) or right (redo).
void turn(QPainter& p, bool left) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(30, 90, 170), 2));
  QPainterPath arc;
  arc.moveTo(left ? 18 : 6, 17);
  // For the left arrow the curve runs from (18,17) up to (6,9), and the arrowhead drawn at (5,10)
  // sits at the curve's end; the right arrow mirrors every x coordinate.
  arc.cubicTo(left ? 20 : 4, 7, left ? 9 : 15, 5, left ? 6 : 18, 9);
  p.drawPath(arc);
  const QPointF tip(left ? 5 : 19, 10);
  p.drawLine(tip, tip + QPointF(left ? 5 : -5, -1));
  p.drawLine(tip, tip + QPointF(left ? 1 : -1, -5));
}

QPixmap drawn(const QString& name, const QString& caption) {
  QPixmap pixmap(24, 24);
  // A transparent fill keeps everything outside the drawing see-through on any toolbar.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 40, 40), 1));
  if (name == u"document-new") {
    // The half-pixel coordinates place one-pixel lines on pixel centres, so antialiased edges stay
    // sharp.
    page(p, QRectF(5.5, 2.5, 13, 19));
  } else if (name == u"document-open") {
    p.setBrush(QColor(240, 200, 90));
    p.drawRect(QRectF(2.5, 7.5, 19, 13));
    p.drawRect(QRectF(2.5, 4.5, 8, 3));
  } else if (name == u"document-save") {
    p.setBrush(QColor(70, 110, 180));
    p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7.5, 3.5, 9, 6));
    p.drawRect(QRectF(6.5, 13.5, 11, 7));
  } else if (name == u"document-print") {
    page(p, QRectF(7.5, 2.5, 9, 8));
    p.setBrush(QColor(150, 150, 150));
    p.drawRoundedRect(QRectF(2.5, 9.5, 19, 8), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7.5, 15.5, 9, 6));
  } else if (name == u"edit-cut") {
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(4.5, 14.5, 6, 6));
    p.drawEllipse(QRectF(13.5, 14.5, 6, 6));
    p.drawLine(QPointF(9, 15), QPointF(17, 3));
    p.drawLine(QPointF(15, 15), QPointF(7, 3));
  } else if (name == u"edit-copy") {
    page(p, QRectF(3.5, 2.5, 11, 14));
    page(p, QRectF(9.5, 7.5, 11, 14));
  } else if (name == u"edit-paste") {
    p.setBrush(QColor(190, 140, 80));
    p.drawRoundedRect(QRectF(3.5, 4.5, 15, 17), 2, 2);
    page(p, QRectF(10.5, 9.5, 10, 12));
  } else if (name == u"tools-wizard") {
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.drawLine(QPointF(4, 20), QPointF(15, 9));
    p.setPen(QPen(QColor(230, 170, 20), 1.5));
    for (int i = 0; i < 4; ++i) {
      // With i = 0 to 3 the angle is 0°, 45°, 90° and 135°; each line is 8 long and passes through
      // (17,7), giving an eight-pointed spark.
      const double a = i * 3.14159 / 4;
      p.drawLine(QPointF(17 + 4 * std::cos(a), 7 + 4 * std::sin(a)),
                 QPointF(17 - 4 * std::cos(a), 7 - 4 * std::sin(a)));
    }
  } else if (name == u"edit-undo" || name == u"edit-redo") {
    turn(p, name == u"edit-undo");
  } else if (name == u"help-contents") {
    p.setBrush(QColor(40, 110, 200));
    p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(15);
    p.setFont(f);
    p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
  } else {
    // A sign as text: the palette buttons, the zoom and the italic button.
    QFont f(QStringLiteral("Liberation Serif"));
    // A caption of two or more characters gets the smaller 13-pixel size so it fits in the
    // 24-pixel square.
    f.setPixelSize(caption.size() > 1 ? 13 : 18);
    // The italic button's letter is drawn both italic and bold.
    f.setItalic(name == u"format-text-italic");
    f.setBold(name == u"format-text-italic");
    p.setFont(f);
    p.setPen(QColor(20, 20, 20));
    p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, caption);
  }
  return pixmap;
}

}  // namespace

QIcon ToolbarIcon(const QString& name, const QString& caption) {
  // The drawing is made even when the theme has the icon, because the fallback is built before
  // fromTheme is called.
  return QIcon::fromTheme(name, QIcon(drawn(name, caption)));
}

}  // namespace formulant::app
