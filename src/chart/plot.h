#pragma once

// The plot of curves of x as the plot window and the command line draw it: the settings, the
// colours of the curves, and a curve added to a chart with those settings.

#include <QColor>
#include <QPointF>
#include <vector>

#include "xygraph.h"

namespace formulant::chart {

/// The most curves a plot holds.
inline constexpr int kMaxCurves = 10;

/// The colour of curve `number` (1 to kMaxCurves) at the start.
QColor CurveColour(int number);

/// A grid step from its setting: n > 0 gives 1/n, n ≤ 0 gives −n.
double GridStep(int setting);

/// What a curve is sampled and drawn with; the start values are the plot window's.
struct PlotSettings {
  int xmin = -10;
  int xmax = 10;
  int ymin = -10;
  int ymax = 10;
  int prec = 500;  ///< samples per unit of x
  bool gridX = true;
  bool gridY = true;
  int gridStepX = 1;  ///< see GridStep
  int gridStepY = 1;
  int decimals = 0;  ///< of the axes' labels
};

/// A chart as a plot starts: labels without decimals, the Polish caption for a range it cannot
/// draw, the curves in their colours.
void PreparePlot(TxyGraph& graph);

/// Sets the axes from `settings` and makes `points` curve `number` (1 to kMaxCurves): crosses of
/// one pixel, no lines, drawn once when all are added.
void SetCurve(TxyGraph& graph, int number, const PlotSettings& settings,
              const std::vector<QPointF>& points);

}  // namespace formulant::chart
