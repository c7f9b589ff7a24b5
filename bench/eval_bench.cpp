// The evaluator as the plot window drives it: the whole formula sin x · y + 1/x, held as the
// editor holds it (a function element, fields, a dot operator, a fraction), evaluated at 100 000
// sample points; and, in the same run, the same expression in muparser.

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <vector>

#include "eval/compute.h"
#include "markup/reader.h"
#include "model/formula.h"
#include "model/measure.h"
#include "model/numberrule.h"

namespace {

using namespace formulant;

constexpr int kSamples = 100000;

// Fixed widths: evaluation reads no measurements.
class NoMeasurer : public model::TextMeasurer {
 public:
  int advance(const QString&, int, model::TFontStyles, QStringView text) const override {
    return int(text.size());
  }
};

std::vector<double> samplePoints() {
  std::vector<double> xs(kSamples);
  for (int i = 0; i < kSamples; ++i) xs[size_t(i)] = -10.0 + 20.0 * (i + 0.5) / kSamples;
  return xs;
}

// Nanoseconds per sample: the time of an iteration over the samples it evaluates, counted in
// billionths.
void perSample(benchmark::State& state) {
  state.counters["ns_per_sample"] = benchmark::Counter(
      kSamples * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ComputeFormula(benchmark::State& state) {
  const NoMeasurer measurer;
  model::Formula formula(measurer);
  markup::LaTeXToEq(QStringLiteral("\\sin \\MFRMplain{x}\\cdot \\MFRMplain{y}\\MFRMplain{+}"
                                   "\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMplain{x}}"),
                    formula.firstSlot());
  const std::vector<double> xs = samplePoints();
  eval::Arr latin{}, greek{};
  eval::Entry(latin, u'y') = 0.5;
  const model::TEqbody& root = *formula.root();
  const QChar separator = model::LocaleDecimalSeparator();  // once a plot, as the plot does
  for (auto _ : state) {
    double sum = 0;
    for (double x : xs) {
      eval::Entry(latin, u'x') = x;
      sum += eval::Compute(root, &latin, &greek, separator);
    }
    benchmark::DoNotOptimize(sum);
  }
  perSample(state);
}
BENCHMARK(BM_ComputeFormula)->Unit(benchmark::kMillisecond);

void BM_MuparserExpression(benchmark::State& state) {
  const std::vector<double> xs = samplePoints();
  double x = 0, y = 0.5;
  mu::Parser parser;
  parser.DefineVar("x", &x);
  parser.DefineVar("y", &y);
  parser.SetExpr("sin(x)*y+1/x");
  for (auto _ : state) {
    double sum = 0;
    for (double value : xs) {
      x = value;
      sum += parser.Eval();
    }
    benchmark::DoNotOptimize(sum);
  }
  perSample(state);
}
BENCHMARK(BM_MuparserExpression)->Unit(benchmark::kMillisecond);

}  // namespace
