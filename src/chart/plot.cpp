/*
 * Gives curves their colours and grid steps and sets a chart up for plotting: PreparePlot sets the
 * start state, SetCurve the axes and one curve's points. Each turns plotting off around its
 * setters so that the chart redraws once, not after every property. SetCurve also holds the
 * series' updates while it adds the points, so one redraw follows the last point.
 */
#include "plot.h"

#include <array>

#include "model/language.h"

namespace formulant::chart {

QColor CurveColour(int number) {
  static const std::array<QColor, kMaxCurves> kColours = {
      QColor(255, 0, 0),   QColor(0, 0, 255), QColor(0, 128, 0),   QColor(0, 255, 255),
      QColor(0, 255, 0),   QColor(0, 0, 128), QColor(128, 128, 0), QColor(128, 0, 128),
      QColor(255, 255, 0), QColor(128, 0, 0)};
  // Numbers outside 1..kMaxCurves get black; number 3 reads index 2, the green (0, 128, 0).
  return number >= 1 && number <= kMaxCurves ? kColours[size_t(number - 1)] : QColor(Qt::black);
}

double GridStep(int setting) {
  // Setting 4 gives 0.25 and −5 gives 5, while 0 gives a step of 0, for which the chart draws no
  // gridlines or ticks.
  return setting > 0 ? 1.0 / setting : -double(setting);
}

void PreparePlot(TxyGraph& graph) {
  graph.SetPlotting(false);
  graph.XAxis().SetLabelDecimals(0);
  graph.YAxis().SetLabelDecimals(0);
  graph.Appearance().ErrorCaption = model::Tr("Nieprawidłowy obszar kreślenia!");
  for (int n = 1; n <= kMaxCurves; ++n) graph.GetSeriesInt(n).SetPointColor(CurveColour(n));
  graph.SetPlotting(true);
}

void SetCurve(TxyGraph& graph, int number, const PlotSettings& settings,
              const std::vector<QPointF>& points) {
  TDataSeries& series = graph.GetSeriesInt(number);
  graph.SetPlotting(false);
  series.Clear();
  TAxis& x = graph.XAxis();
  x.SetMin(settings.xmin);
  x.SetMax(settings.xmax);
  x.SetGridlines(settings.gridX);
  x.SetStepSize(GridStep(settings.gridStepX));
  TAxis& y = graph.YAxis();
  y.SetStepSize(GridStep(settings.gridStepY));
  x.SetLabelDecimals(settings.decimals);
  y.SetLabelDecimals(settings.decimals);
  y.SetMin(settings.ymin);
  y.SetMax(settings.ymax);
  y.SetGridlines(settings.gridY);
  series.SetAutoZero(false);
  series.SetWhichYAxis(&y);
  series.SetInternalZero(0);
  series.SetDrawPoints(true);
  series.SetPointSize(1);
  series.SetPointShape(TPointShape::ps_Cross);
  series.SetDrawLine(false);
  graph.SetPlotting(true);
  series.SetHoldUpdates(true);
  for (const QPointF& p : points) series.Add(p.x(), p.y());
  series.SetHoldUpdates(false);
}

}  // namespace formulant::chart
