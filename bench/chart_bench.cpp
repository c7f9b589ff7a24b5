// The chart of the plot window at its heaviest: ten curves of 100 000 points each on an 800 × 600
// chart, redrawn onto an image as a widget's backing store is, and saved as an enhanced metafile.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>
#include <vector>

#include "chart/sampling.h"
#include "chart/xygraph.h"
#include "markup/reader.h"
#include "model/formula.h"
#include "model/measure.h"

namespace {

using formulant::chart::TxyGraph;

constexpr int kCurves = 10;
constexpr int kPoints = 100000;
const QSize kSize(800, 600);

// Ten curves of different kinds across −10 to 10 (waves, parabolas, a hyperbola that leaves the
// range), computed once.
const std::vector<std::vector<double>>& CurveValues() {
  static const std::vector<std::vector<double>> values = [] {
    std::vector<std::vector<double>> curves(kCurves, std::vector<double>(kPoints));
    for (int k = 0; k < kCurves; ++k)
      for (int i = 0; i < kPoints; ++i) {
        const double x = -10 + 20.0 * i / kPoints;
        double y = 0;
        switch (k % 5) {
          case 0:
            y = (k + 2) * std::sin(x + k);
            break;
          case 1:
            y = x * x / (k + 1) - 5;
            break;
          case 2:
            y = k / x;
            break;
          case 3:
            y = std::exp(x / 3) - k;
            break;
          case 4:
            y = std::sin(5 * x) * x;
            break;
        }
        curves[size_t(k)][size_t(i)] = y;
      }
    return curves;
  }();
  return values;
}

// The ten curves added as the plot window adds them: point by point, with updates held.
std::unique_ptr<TxyGraph> TenCurves() {
  const auto& values = CurveValues();
  auto graph = std::make_unique<TxyGraph>();
  for (int k = 0; k < kCurves; ++k) {
    auto& series = graph->GetSeriesInt(k + 1);
    series.SetPointColor(QColor::fromHsv(k * 36, 255, 200));
    series.SetHoldUpdates(true);
    for (int i = 0; i < kPoints; ++i)
      series.Add(-10 + 20.0 * i / kPoints, values[size_t(k)][size_t(i)]);
    series.SetHoldUpdates(false);
  }
  return graph;
}

void BM_ChartRedraw(benchmark::State& state) {
  const auto graph = TenCurves();
  QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
  int crosses = 0;
  for (auto _ : state) {
    QPainter painter(&image);
    crosses = graph->Draw(painter, image.rect()).crosses;
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["crosses"] = crosses;
}
BENCHMARK(BM_ChartRedraw)->Unit(benchmark::kMillisecond);

// As a widget would show it: drawn into an image kept for the purpose, which is then copied onto
// the widget's backing store.
void BM_ChartRedrawForWidget(benchmark::State& state) {
  const auto graph = TenCurves();
  QImage chart(kSize, QImage::Format_ARGB32_Premultiplied);
  QImage backingStore(kSize, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&chart);
    graph->Draw(painter, chart.rect());
    painter.end();
    QPainter widget(&backingStore);
    widget.drawImage(0, 0, chart);
    widget.end();
    benchmark::DoNotOptimize(backingStore.constBits());
  }
}
BENCHMARK(BM_ChartRedrawForWidget)->Unit(benchmark::kMillisecond);

void BM_ChartSaveEmf(benchmark::State& state) {
  const auto graph = TenCurves();
  qsizetype bytes = 0;
  for (auto _ : state) {
    QString error;
    const QByteArray emf = graph->ToEMF(kSize, &error);
    bytes = emf.size();
    benchmark::DoNotOptimize(emf.constData());
  }
  state.counters["emf_bytes"] = double(bytes);
}
BENCHMARK(BM_ChartSaveEmf)->Unit(benchmark::kMillisecond);

void BM_ChartAddCurves(benchmark::State& state) {
  CurveValues();
  for (auto _ : state) benchmark::DoNotOptimize(TenCurves());
}
BENCHMARK(BM_ChartAddCurves)->Unit(benchmark::kMillisecond);

// Fixed widths: sampling reads no measurements.
class NoMeasurer : public formulant::model::TextMeasurer {
 public:
  int advance(const QString&, int, formulant::model::TFontStyles, QStringView text) const override {
    return int(text.size());
  }
};

// One "Dodaj" with the start values: sin x · y + 1/x from -10 to 10, 500 samples per unit.
void BM_SampleCurve(benchmark::State& state) {
  const NoMeasurer measurer;
  formulant::model::Formula formula(measurer);
  formulant::markup::LaTeXToEq(
      QStringLiteral("\\sin \\MFRMplain{x}\\cdot \\MFRMplain{y}\\MFRMplain{+}"
                     "\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMplain{x}}"),
      formula.firstSlot());
  size_t count = 0;
  for (auto _ : state) {
    const std::vector<QPointF> points =
        formulant::chart::SampleCurve(&*formula.root(), formulant::chart::SampleRange{});
    count = points.size();
    benchmark::DoNotOptimize(points.data());
  }
  state.counters["samples"] = double(count);
}
BENCHMARK(BM_SampleCurve)->Unit(benchmark::kMillisecond);

}  // namespace
