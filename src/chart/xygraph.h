#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace formulant::chart {

class TxyGraph;

/// One axis of the chart: its range, the step of its ticks and gridlines, and the decimal places
/// of its tick labels. The two axes cross at zero (at the plot's edge when zero is out of range).
class TAxis {
 public:
  explicit TAxis(TxyGraph* graph) : m_graph(graph) {}

  double Min() const { return m_min; }
  void SetMin(double value);
  double Max() const { return m_max; }
  void SetMax(double value);
  /// Distance between ticks and gridlines, in axis units. A step that is not positive, or so small
  /// that its gridlines would lie closer than two pixels, draws no gridlines and no ticks.
  double StepSize() const { return m_step; }
  void SetStepSize(double value);
  bool Gridlines() const { return m_gridlines; }
  void SetGridlines(bool value);
  int LabelDecimals() const { return m_decimals; }
  /// Taken within 0 to 15.
  void SetLabelDecimals(int value);

  /// True when the range can be drawn: both ends finite and `Min` below `Max`.
  bool RangeValid() const;

 private:
  TxyGraph* m_graph;
  double m_min = -10, m_max = 10, m_step = 1;
  bool m_gridlines = true;
  int m_decimals = 0;
};

enum class TPointShape { ps_Cross };

/// How a series looks and when it asks for a redraw.
class TSeries {
 public:
  TSeries(TxyGraph* graph, TAxis* yAxis) : m_graph(graph), m_yAxis(yAxis) {}

  TAxis* WhichYAxis() const { return m_yAxis; }
  void SetWhichYAxis(TAxis* axis);
  bool DrawPoints() const { return m_drawPoints; }
  void SetDrawPoints(bool value);
  /// The half-length of a cross's arms in pixels: size 1 draws a plus three pixels wide, size 0
  /// a single pixel.
  int PointSize() const { return m_pointSize; }
  /// Taken within 0 to 50.
  void SetPointSize(int value);
  TPointShape PointShape() const { return m_pointShape; }
  void SetPointShape(TPointShape value);
  /// Lines joining each point to the next one when both lie in the plot's range.
  bool DrawLine() const { return m_drawLine; }
  void SetDrawLine(bool value);
  QColor PointColor() const { return m_colour; }
  void SetPointColor(const QColor& value);
  /// While on, adding points asks for no redraw; turning it off asks for one.
  bool HoldUpdates() const { return m_hold; }
  void SetHoldUpdates(bool value);

 protected:
  void changed();
  TxyGraph* m_graph;

 private:
  TAxis* m_yAxis;
  bool m_drawPoints = true;
  int m_pointSize = 1;
  TPointShape m_pointShape = TPointShape::ps_Cross;
  bool m_drawLine = false;
  QColor m_colour = Qt::black;
  bool m_hold = false;
};

/// A series with its points, kept in the order they were added.
class TDataSeries : public TSeries {
 public:
  using TSeries::TSeries;

  void Clear();
  void Add(double x, double y);
  /// Kept for callers that set them; the chart draws every point where it lies.
  bool AutoZero() const { return m_autoZero; }
  void SetAutoZero(bool value) { m_autoZero = value; }
  double InternalZero() const { return m_internalZero; }
  void SetInternalZero(double value) { m_internalZero = value; }

  const std::vector<QPointF>& Points() const { return m_points; }

 private:
  std::vector<QPointF> m_points;
  bool m_autoZero = false;
  double m_internalZero = 0;
};

/// The chart's looks that are not its axes' or its series'.
struct TAppearance {
  /// Shown in place of the plot while an axis's range cannot be drawn.
  QString ErrorCaption = QStringLiteral("Invalid plot area");
  QColor Background = Qt::white;
  QColor AxisColor = Qt::black;
  QColor GridColor = QColor(0xC0, 0xC0, 0xC0);
};

/// What one drawing drew, for the tests and the benchmarks.
struct TDrawn {
  bool error = false;  ///< the error caption was drawn in place of the plot
  int crosses = 0;     ///< points drawn (at most one per pixel and series)
  int gridlinesX = 0;  ///< vertical gridlines of the x axis
  int gridlinesY = 0;  ///< horizontal gridlines of the y axis
  int labels = 0;      ///< tick labels of both axes
};

/// An x/y chart of point series on two axes crossing at zero. It draws onto any QPaintDevice: a
/// widget, an image, a metafile. Only what falls inside the axes' ranges is drawn, and a series
/// draws at most one point per device pixel, so a saved chart stays small whatever the number of
/// points (a metafile keeps no clipping, so nothing may reach beyond the plot).
class TxyGraph {
 public:
  TxyGraph();
  TxyGraph(const TxyGraph&) = delete;
  TxyGraph& operator=(const TxyGraph&) = delete;

  /// While off, changes ask for no redraw; turning it on asks for one.
  bool Plotting() const { return m_plotting; }
  void SetPlotting(bool value);

  /// The series with `number` (1 and up), made on first use with the y axis as its axis.
  /// A number is taken within 1 to 1000.
  TDataSeries& GetSeriesInt(int number);
  /// How many series have been made (the highest number used so far).
  int SeriesCount() const { return int(m_series.size()); }

  TAxis& XAxis() { return m_xAxis; }
  const TAxis& XAxis() const { return m_xAxis; }
  TAxis& YAxis() { return m_yAxis; }
  const TAxis& YAxis() const { return m_yAxis; }
  TAppearance& Appearance() { return m_appearance; }
  const TAppearance& Appearance() const { return m_appearance; }

  /// Called whenever the chart asks to be drawn again (the widget's repaint).
  void SetOnRedraw(std::function<void()> redraw) { m_onRedraw = std::move(redraw); }

  /// Draws the whole chart into `area` of the painter's device (in device pixels, the painter
  /// untransformed): the white background, the gridlines, the axes with ticks, the series in
  /// number order and the tick labels over them on white grounds, all inside `area`; or only the
  /// error caption when an axis's range cannot be drawn.
  /// On a 32-bit QImage painted without a transform or clipping the points go straight into its
  /// pixels, about three times as fast as through the painter: a widget draws the chart into
  /// such an image and copies it.
  TDrawn Draw(QPainter& painter, const QRect& area) const;

  /// The part of `area` where the axes' ranges are drawn; the rest is a white border for the
  /// labels.
  static QRect PlotArea(const QRect& area);

  /// The chart of `size` pixels as an enhanced metafile. Empty, with a message, when it cannot
  /// be made.
  QByteArray ToEMF(QSize size, QString* error) const;

  /// Asks for a redraw unless plotting is off or a series holds its updates.
  void Changed();

 private:
  bool m_plotting = true;
  TAxis m_xAxis{this}, m_yAxis{this};
  TAppearance m_appearance;
  std::vector<std::unique_ptr<TDataSeries>> m_series;
  std::function<void()> m_onRedraw;
};

}  // namespace formulant::chart
