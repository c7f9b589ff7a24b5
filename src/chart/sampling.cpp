/*
 * Evaluates an element at x values stepped from xmin toward xmax, with the Latin x set and every
 * other letter zero, skipping samples that throw EvalError.
 */
#include "chart/sampling.h"

#include <algorithm>
#include <cmath>

#include "eval/compute.h"
#include "model/numberrule.h"

namespace formulant::chart {

std::vector<QPointF> SampleCurve(const model::TEqbody* element, const SampleRange& range,
                                 QChar decimalSeparator) {
  std::vector<QPointF> points;
  if (element == nullptr) return points;
  // prec 500 gives a step of 0.002; prec 0 is taken as 1.
  const double step = 1.0 / std::clamp(range.prec, 1, 1000);
  if (!std::isfinite(range.xmin) || !std::isfinite(range.xmax)) return points;
  eval::Arr latin{}, greek{};
  double& x = eval::Entry(latin, u'x');
  std::size_t samples = 0;
  for (double at = range.xmin; at < range.xmax && samples < kMaxSamples; ++samples) {
    x = at;
    try {
      points.emplace_back(at, eval::Compute(*element, &latin, &greek, decimalSeparator));
    } catch (const eval::EvalError&) {
      // No point at this x.
    }
    const double next = at + step;
    // Far from zero, adding 1/prec can leave x unchanged; stopping here avoids repeating one x
    // until kMaxSamples.
    if (!(next > at)) break;
    at = next;
  }
  return points;
}

std::vector<QPointF> SampleCurve(const model::TEqbody* element, const SampleRange& range) {
  return SampleCurve(element, range, model::LocaleDecimalSeparator());
}

}  // namespace formulant::chart
