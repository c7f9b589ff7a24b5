#pragma once

#include <QChar>
#include <QPointF>
#include <cstddef>
#include <vector>

#include "model/eqbody.h"

namespace formulant::chart {

/// The most samples of one curve: the widest range the plot window offers at its finest
/// precision.
inline constexpr std::size_t kMaxSamples = 20'000'001;

/// Where a curve is sampled: x from `xmin` while x < `xmax`, `prec` samples per unit of x.
struct SampleRange {
  double xmin = -10;
  double xmax = 10;
  /// Taken within 1 to 1000 before sampling.
  int prec = 500;
};

/// The points of the curve of `element` as a function of the Latin x: x starts at `xmin` and
/// the step 1/prec is added to the running x while it is below `xmax`. Every other letter, Latin
/// or Greek, has the value 0. A sample whose value cannot be computed gives no point; no element
/// gives no points, and so does a range whose ends are not finite. The sampling stops where
/// adding the step no longer moves x (a range far from zero) and after kMaxSamples samples, so
/// it always ends.
std::vector<QPointF> SampleCurve(const model::TEqbody* element, const SampleRange& range,
                                 QChar decimalSeparator);

/// The same with the user's decimal separator.
std::vector<QPointF> SampleCurve(const model::TEqbody* element, const SampleRange& range);

}  // namespace formulant::chart
