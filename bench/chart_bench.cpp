// The chart of the plot window at its heaviest: ten curves of 100 000 points each on an 800 × 600
// chart, redrawn onto an image as a widget's backing store is, and saved as an enhanced metafile.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>

#include "chart/xygraph.h"

namespace {

using formulant::chart::TxyGraph;

constexpr int kCurves = 10;
constexpr int kPoints = 100000;
const QSize kSize(800, 600);

// Ten curves of different kinds across −10 to 10 (waves, parabolas, a hyperbola that leaves the
// range), each point added as the plot window adds them, with updates held.
std::unique_ptr<TxyGraph> TenCurves() {
  auto graph = std::make_unique<TxyGraph>();
  for (int k = 0; k < kCurves; ++k) {
    auto& series = graph->GetSeriesInt(k + 1);
    series.SetPointColor(QColor::fromHsv(k * 36, 255, 200));
    series.SetHoldUpdates(true);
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
      series.Add(x, y);
    }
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
  for (auto _ : state) benchmark::DoNotOptimize(TenCurves());
}
BENCHMARK(BM_ChartAddCurves)->Unit(benchmark::kMillisecond);

}  // namespace
