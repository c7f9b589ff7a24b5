#include "chart/xygraph.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLine>
#include <QLocale>
#include <QMargins>
#include <QPaintEngine>
#include <algorithm>
#include <cmath>

#include "platform/pictures.h"

namespace formulant::chart {

namespace {

constexpr int kMargin = 8;          // white border around the plot, in pixels
constexpr int kTick = 3;            // length of a tick mark on each side of its axis
constexpr double kMinGridGap = 2;   // closer gridlines would fill the plot, so none are drawn
constexpr double kMaxLabels = 1e4;  // a bound on the labels of one axis, whatever the step
constexpr int kMaxSeries = 1000;    // a bound on what a wrong series number can allocate
constexpr double kMaxSteps = 1e6;   // a bound on the ticks of one axis, whatever the range
// The white ground around a tick label's text, in pixels: clear of the curves and gridlines that
// pass close by.
constexpr QMargins kLabelGround(2, 1, 2, 1);

QFont LabelFont(int pixels) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  return font;
}

// The multiples of `step` within [min, max] as the index range [first, last]: the values are
// index × step, so that no error accumulates along the axis. False when there are none to draw.
bool StepRange(double min, double max, double step, double* first, double* last) {
  if (!(step > 0) || !std::isfinite(step)) return false;
  *first = std::ceil(min / step);
  *last = std::floor(max / step);
  // Counted by a whole number below: far from zero `first + 1` may be `first` again.
  return std::isfinite(*first) && std::isfinite(*last) && *first <= *last &&
         *last - *first < kMaxSteps;
}

// The smallest of 1, 2, 4, 5, 10, 20, 40, 50, … times `step` whose labels lie at least `need`
// pixels apart, when one step is `gap` pixels, and differ in their `decimals` places (no two
// labels "10" for 9.5 and 10); 0 when none fits in the range of a double.
double LabelMultiple(double step, double gap, double need, int decimals) {
  const double unit = std::pow(10.0, -decimals) * (1 - 1e-9);
  for (double scale = 1; scale < 1e300; scale *= 10)
    for (double m : {1.0, 2.0, 4.0, 5.0})
      if (m * scale * gap >= need && m * scale * step >= unit) return m * scale;
  return 0;
}

QString Label(double value, int decimals) {
  // No "-0" for a value that rounds to zero.
  if (std::abs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;
  return QLocale().toString(value, 'f', decimals);
}

// A tick label: its text and the box the text is centred in, in device pixels.
struct TickLabel {
  QRect box;
  QString text;
};

// Maps axis values onto device pixels of the plot: `origin` (the left or top end) at pixel `from`,
// `factor` pixels per unit. Only values within the axis's range are mapped, so the offset is never
// negative and truncating it after adding a half rounds it.
struct Scale {
  double origin, factor;
  int from;
  int operator()(double v) const { return from + int((v - origin) * factor + 0.5); }
};

// The image the painter paints on when its pixels can be written directly: 32 bits a pixel,
// no transform, no clipping, and the whole area within the image.
QImage* DirectImage(const QPainter& painter, const QRect& area) {
  QPaintDevice* device = painter.device();
  if (!device || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      break;
    default:
      return nullptr;
  }
  if (!painter.combinedTransform().isIdentity() || painter.hasClipping() ||
      !image->rect().contains(area) || image->devicePixelRatio() != 1)
    return nullptr;
  return image;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

void TAxis::SetMin(double value) {
  m_min = value;
  m_graph->Changed();
}
void TAxis::SetMax(double value) {
  m_max = value;
  m_graph->Changed();
}
void TAxis::SetStepSize(double value) {
  m_step = value;
  m_graph->Changed();
}
void TAxis::SetGridlines(bool value) {
  m_gridlines = value;
  m_graph->Changed();
}
void TAxis::SetLabelDecimals(int value) {
  m_decimals = std::clamp(value, 0, 15);
  m_graph->Changed();
}
bool TAxis::RangeValid() const {
  // A range so narrow that a pixel would stand for no width cannot be drawn either.
  return std::isfinite(m_min) && std::isfinite(m_max) && m_min < m_max &&
         std::isfinite(m_max - m_min) && std::isfinite(1.0 / (m_max - m_min));
}

void TSeries::changed() {
  if (!m_hold) m_graph->Changed();
}
void TSeries::SetWhichYAxis(TAxis* axis) {
  if (axis) m_yAxis = axis;
  changed();
}
void TSeries::SetDrawPoints(bool value) {
  m_drawPoints = value;
  changed();
}
void TSeries::SetPointSize(int value) {
  m_pointSize = std::clamp(value, 0, 50);
  changed();
}
void TSeries::SetPointShape(TPointShape value) {
  m_pointShape = value;
  changed();
}
void TSeries::SetDrawLine(bool value) {
  m_drawLine = value;
  changed();
}
void TSeries::SetPointColor(const QColor& value) {
  m_colour = value;
  changed();
}
void TSeries::SetHoldUpdates(bool value) {
  m_hold = value;
  changed();
}

void TDataSeries::Clear() {
  m_points.clear();
  changed();
}
void TDataSeries::Add(double x, double y) {
  m_points.emplace_back(x, y);
  changed();
}

// ---------------------------------------------------------------------------------------------

TxyGraph::TxyGraph() = default;

void TxyGraph::SetPlotting(bool value) {
  m_plotting = value;
  Changed();
}

TDataSeries& TxyGraph::GetSeriesInt(int number) {
  const size_t wanted = size_t(std::clamp(number, 1, kMaxSeries));
  while (m_series.size() < wanted)
    m_series.push_back(std::make_unique<TDataSeries>(this, &m_yAxis));
  return *m_series[wanted - 1];
}

void TxyGraph::Changed() {
  if (!m_plotting || !m_onRedraw) return;
  for (const auto& s : m_series)
    if (s->HoldUpdates()) return;
  m_onRedraw();
}

QRect TxyGraph::PlotArea(const QRect& area) {
  return area.adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

TDrawn TxyGraph::Draw(QPainter& painter, const QRect& area) const {
  TDrawn drawn;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(area, m_appearance.Background);

  if (!m_xAxis.RangeValid() || !m_yAxis.RangeValid()) {
    painter.setFont(LabelFont(14));
    painter.setPen(m_appearance.AxisColor);
    painter.drawText(area, Qt::AlignCenter, m_appearance.ErrorCaption);
    painter.restore();
    drawn.error = true;
    return drawn;
  }
  const QRect plot = PlotArea(area);
  if (plot.width() < 2 || plot.height() < 2) {
    painter.restore();
    return drawn;
  }
  const Scale px{m_xAxis.Min(), (plot.width() - 1) / (m_xAxis.Max() - m_xAxis.Min()), plot.left()};
  const Scale py{m_yAxis.Max(), (plot.height() - 1) / (m_yAxis.Min() - m_yAxis.Max()), plot.top()};
  // The axes cross at zero, or at the plot's edge nearest to it.
  const int axisX = px(std::clamp(0.0, m_xAxis.Min(), m_xAxis.Max()));
  const int axisY = py(std::clamp(0.0, m_yAxis.Min(), m_yAxis.Max()));
  const double gapX = m_xAxis.StepSize() * px.factor;
  const double gapY = m_yAxis.StepSize() * -py.factor;  // the factor counts downwards
  double first = 0, last = 0;

  // Gridlines and ticks, where they lie far enough apart to be told from each other.
  QPen grid(m_appearance.GridColor, 0);
  QPen axis(m_appearance.AxisColor, 0);
  std::vector<QLine> gridLines, ticks;
  if (gapX >= kMinGridGap &&
      StepRange(m_xAxis.Min(), m_xAxis.Max(), m_xAxis.StepSize(), &first, &last)) {
    for (qint64 k = 0; k <= qint64(last - first); ++k) {
      const double i = first + double(k);
      const int x = px(i * m_xAxis.StepSize());
      if (m_xAxis.Gridlines()) gridLines.emplace_back(x, plot.top(), x, plot.bottom());
      ticks.emplace_back(x, axisY - kTick, x, axisY + kTick);
    }
    if (m_xAxis.Gridlines()) drawn.gridlinesX = int(last - first + 1);
  }
  if (gapY >= kMinGridGap &&
      StepRange(m_yAxis.Min(), m_yAxis.Max(), m_yAxis.StepSize(), &first, &last)) {
    for (qint64 k = 0; k <= qint64(last - first); ++k) {
      const double i = first + double(k);
      const int y = py(i * m_yAxis.StepSize());
      if (m_yAxis.Gridlines()) gridLines.emplace_back(plot.left(), y, plot.right(), y);
      ticks.emplace_back(axisX - kTick, y, axisX + kTick, y);
    }
    if (m_yAxis.Gridlines()) drawn.gridlinesY = int(last - first + 1);
  }
  painter.setPen(grid);
  painter.drawLines(gridLines.data(), int(gridLines.size()));
  painter.setPen(axis);
  painter.drawLine(plot.left(), axisY, plot.right(), axisY);
  painter.drawLine(axisX, plot.top(), axisX, plot.bottom());
  painter.drawLines(ticks.data(), int(ticks.size()));

  // Tick labels: on every tick where they fit, else on every second, fourth, fifth, tenth, …
  // Below the x axis and left of the y axis, or on the other side where the area ends. The x
  // axis's zero stands left of the y axis, so half a label more is kept free between the x axis's
  // labels. A label at an end of its axis is moved in until its ground lies inside the area: a
  // label centred on the plot's edge would reach beyond the chart and be cut.
  painter.setFont(LabelFont(11));
  const QFontMetrics metrics = painter.fontMetrics();
  const int textHeight = metrics.height();
  const QRect inner = area.marginsRemoved(kLabelGround);  // where a label's text may lie
  std::vector<TickLabel> labels;
  {
    const int decimals = m_xAxis.LabelDecimals();
    const int widest = std::max(metrics.horizontalAdvance(Label(m_xAxis.Min(), decimals)),
                                metrics.horizontalAdvance(Label(m_xAxis.Max(), decimals)));
    const double multiple =
        gapX > 0 ? LabelMultiple(m_xAxis.StepSize(), gapX, widest * 3 / 2 + 8, decimals) : 0;
    // Clear of the ticks by a pixel and the label's ground.
    const int below = axisY + kTick + 1 + kLabelGround.top();
    const int above = axisY - kTick - 1 - kLabelGround.bottom() - textHeight;
    const int top = below + textHeight - 1 <= inner.bottom() ? below : above;
    if (multiple > 0 &&
        StepRange(m_xAxis.Min(), m_xAxis.Max(), m_xAxis.StepSize() * multiple, &first, &last) &&
        last - first < kMaxLabels) {
      for (qint64 k = 0; k <= qint64(last - first); ++k) {
        const double i = first + double(k);
        const double value = i * m_xAxis.StepSize() * multiple;
        QString text = Label(value, decimals);
        const int width = metrics.horizontalAdvance(text);
        const int x = px(value);
        // Zero at the crossing goes left of the y axis, clear of it.
        int left =
            value == 0 && x == axisX ? x - kTick - 1 - kLabelGround.right() - width : x - width / 2;
        left = std::clamp(left, inner.left(), std::max(inner.left(), inner.right() + 1 - width));
        labels.push_back({QRect(left, top, width, textHeight), std::move(text)});
      }
    }
  }
  {
    const int decimals = m_yAxis.LabelDecimals();
    const double multiple =
        gapY > 0 ? LabelMultiple(m_yAxis.StepSize(), gapY, textHeight + 2, decimals) : 0;
    if (multiple > 0 &&
        StepRange(m_yAxis.Min(), m_yAxis.Max(), m_yAxis.StepSize() * multiple, &first, &last) &&
        last - first < kMaxLabels) {
      for (qint64 k = 0; k <= qint64(last - first); ++k) {
        const double i = first + double(k);
        const double value = i * m_yAxis.StepSize() * multiple;
        const int y = py(value);
        if (value == 0 && y == axisY) continue;  // the x axis's label says zero there
        QString text = Label(value, decimals);
        const int width = metrics.horizontalAdvance(text);
        const int leftOfAxis = axisX - kTick - 1 - kLabelGround.right() - width;
        int x = leftOfAxis >= inner.left() ? leftOfAxis : axisX + kTick + 1 + kLabelGround.left();
        x = std::clamp(x, inner.left(), std::max(inner.left(), inner.right() + 1 - width));
        const int top = std::clamp(y - textHeight / 2, inner.top(),
                                   std::max(inner.top(), inner.bottom() + 1 - textHeight));
        labels.push_back({QRect(x, top, width, textHeight), std::move(text)});
      }
    }
  }

  // The series: each point inside both ranges, one per pixel of the plot.
  const int width = plot.width(), height = plot.height();
  std::vector<quint8> seen(size_t(width) * size_t(height));
  std::vector<QLine> lines, joins;
  std::vector<QPoint> dots;
  // Crosses go straight into the pixels of a 32-bit image painted without a transform (the
  // fastest way by far); other devices take them as points or, in a metafile, as two lines each.
  QImage* const image = DirectImage(painter, plot);
  const bool raster = painter.paintEngine()->type() == QPaintEngine::Raster;
  const double xmin = m_xAxis.Min(), xmax = m_xAxis.Max();
  for (const auto& series : m_series) {
    if (!series->DrawPoints() && !series->DrawLine()) continue;
    const TAxis& yAxis = *series->WhichYAxis();
    if (!yAxis.RangeValid()) continue;
    const double ymin = yAxis.Min(), ymax = yAxis.Max();
    const Scale sy{ymax, (plot.height() - 1) / (ymin - ymax), plot.top()};
    const int size = series->PointSize();
    std::fill(seen.begin(), seen.end(), 0);
    lines.clear();
    dots.clear();
    const QRgb colour = series->PointColor().rgba();
    const bool direct = image && qAlpha(colour) == 255;
    joins.clear();
    const bool points = series->DrawPoints(), join = series->DrawLine();
    bool previousIn = false;
    QPoint previous;
    for (const QPointF& p : series->Points()) {
      const double x = p.x(), y = p.y();
      // Written so that NaN falls outside.
      if (!(x >= xmin && x <= xmax && y >= ymin && y <= ymax)) {
        previousIn = false;
        continue;
      }
      const QPoint at(px(x), sy(y));
      if (join) {
        if (previousIn && at != previous) joins.emplace_back(previous, at);
        previousIn = true;
        previous = at;
      }
      if (!points) continue;
      quint8& cell =
          seen[size_t(at.y() - plot.top()) * size_t(width) + size_t(at.x() - plot.left())];
      if (cell) continue;
      cell = 1;
      ++drawn.crosses;
      // The arms stop at the plot's edge: nothing is drawn beyond it.
      const int left = std::max(at.x() - size, plot.left()),
                right = std::min(at.x() + size, plot.right()),
                top = std::max(at.y() - size, plot.top()),
                bottom = std::min(at.y() + size, plot.bottom());
      if (direct) {
        QRgb* const row = reinterpret_cast<QRgb*>(image->scanLine(at.y()));
        for (int x = left; x <= right; ++x) row[x] = colour;
        for (int y = top; y <= bottom; ++y)
          reinterpret_cast<QRgb*>(image->scanLine(y))[at.x()] = colour;
      } else if (size == 0) {
        dots.push_back(at);
      } else if (raster) {
        for (int x = left; x <= right; ++x) dots.emplace_back(x, at.y());
        for (int y = top; y <= bottom; ++y)
          if (y != at.y()) dots.emplace_back(at.x(), y);
      } else {
        lines.emplace_back(left, at.y(), right, at.y());
        lines.emplace_back(at.x(), top, at.x(), bottom);
      }
    }
    painter.setPen(QPen(series->PointColor(), 0));
    painter.drawLines(joins.data(), int(joins.size()));
    painter.drawLines(lines.data(), int(lines.size()));
    painter.drawPoints(dots.data(), int(dots.size()));
  }

  // The labels last, each on a white ground a little larger than its text, so that no gridline
  // or curve runs through it. The ground is a filled rectangle, which every device keeps.
  painter.setPen(axis);
  for (const TickLabel& label : labels) {
    painter.fillRect(label.box.marginsAdded(kLabelGround), m_appearance.Background);
    painter.drawText(label.box, Qt::AlignCenter, label.text);
  }
  drawn.labels = int(labels.size());
  painter.restore();
  return drawn;
}

QByteArray TxyGraph::ToEMF(QSize size, QString* error) const {
  return platform::PictureFile(
      platform::PictureFormat::Emf, size,
      [this, size](QPainter& painter) { Draw(painter, QRect(QPoint(0, 0), size)); }, false, error);
}

}  // namespace formulant::chart
