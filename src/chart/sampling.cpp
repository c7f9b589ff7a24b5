#include "chart/sampling.h"

#include <algorithm>

#include "eval/compute.h"
#include "model/numberrule.h"

namespace formulant::chart {

std::vector<QPointF> SampleCurve(const model::TEqbody* element, const SampleRange& range,
                                 QChar decimalSeparator) {
  std::vector<QPointF> points;
  if (element == nullptr) return points;
  const double step = 1.0 / std::clamp(range.prec, 1, 1000);
  if (range.xmin < range.xmax) {
    const double span = range.xmax - range.xmin;
    if (span / step < 1e8) points.reserve(size_t(span / step) + 1);
  }
  eval::Arr latin{}, greek{};
  double& x = eval::Entry(latin, u'x');
  for (double at = range.xmin; at < range.xmax;) {
    x = at;
    try {
      points.emplace_back(at, eval::Compute(*element, &latin, &greek, decimalSeparator));
    } catch (const eval::EvalError&) {
      // No point at this x.
    }
    const double next = at + step;
    if (!(next > at)) break;
    at = next;
  }
  return points;
}

std::vector<QPointF> SampleCurve(const model::TEqbody* element, const SampleRange& range) {
  return SampleCurve(element, range, model::LocaleDecimalSeparator());
}

}  // namespace formulant::chart
