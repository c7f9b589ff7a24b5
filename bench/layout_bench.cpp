// Laying out and painting a formula as the editor does after every keystroke: a full repaint,
// then painting the paper. The formula is the sum of N terms
// \frac{a_{i}^{2}+\sqrt{b_{i}}}{\left(c_{i}+d\right)}, 13 N - 1 elements, held as the editor
// holds it (read from its markup).

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "formulas.h"
#include "markup/reader.h"
#include "model/formula.h"
#include "platform/pictures.h"
#include "render/fonts.h"
#include "render/layout.h"
#include "render/painter.h"
#include "render/symbol_list.h"

namespace {

using namespace formulant;
using bench::sumOfTerms;

void BM_RepaintAndPaint(benchmark::State& state) {
  const int elements = int(state.range(0));
  const int terms = (elements + 1 + 12) / 13;
  static const render::FontMeasurer measurer;
  model::Formula formula(measurer);
  markup::LaTeXToEq(sumOfTerms(terms), formula.firstSlot());
  QImage paper(1200, 600, QImage::Format_RGB32);  // the paper at 100 %
  for (auto _ : state) {
    render::repaint(*formula.root());
    paper.fill(Qt::white);
    QPainter painter(&paper);
    render::PaintElement(painter, *formula.root(),
                         render::PaintOptions{render::PaintMode::Screen, true, Qt::black});
  }
  state.counters["terms"] = terms;
  state.counters["atoms"] = 13 * terms - 1;
}
BENCHMARK(BM_RepaintAndPaint)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(13000)
    ->Unit(benchmark::kMillisecond);

// Layout alone.
void BM_Repaint(benchmark::State& state) {
  const int terms = (int(state.range(0)) + 1 + 12) / 13;
  static const render::FontMeasurer measurer;
  model::Formula formula(measurer);
  markup::LaTeXToEq(sumOfTerms(terms), formula.firstSlot());
  for (auto _ : state) render::repaint(*formula.root());
}
BENCHMARK(BM_Repaint)->Arg(1000)->Arg(5000)->Arg(13000)->Arg(26000)->Unit(benchmark::kMillisecond);

// The whole formula as a picture: layout, then every element painted into an image of its size.
void BM_RepaintAndPicture(benchmark::State& state) {
  const int terms = (int(state.range(0)) + 1 + 12) / 13;
  static const render::FontMeasurer measurer;
  model::Formula formula(measurer);
  markup::LaTeXToEq(sumOfTerms(terms), formula.firstSlot());
  for (auto _ : state) {
    render::repaint(*formula.root());
    benchmark::DoNotOptimize(render::FormulaPicture(*formula.root()));
  }
}
BENCHMARK(BM_RepaintAndPicture)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(13000)
    ->Unit(benchmark::kMillisecond);

// Saving the laid-out formula as a picture file of each format, as Save does (the markup
// behind it left out): painting plus encoding, or painting into a metafile.
void BM_PictureFile(benchmark::State& state) {
  const auto format = platform::PictureFormat(state.range(0));
  const int terms = (int(state.range(1)) + 1 + 12) / 13;
  static const render::FontMeasurer measurer;
  model::Formula formula(measurer);
  markup::LaTeXToEq(sumOfTerms(terms), formula.firstSlot());
  render::repaint(*formula.root());
  const model::TEqbody& root = *formula.root();
  QString error;
  qint64 bytes = 0;
  for (auto _ : state) {
    // The picture's frame too: Save looks where the ink reaches before it paints.
    const QRect frame = render::PictureFrame(root);
    const platform::Painting paint = [&](QPainter& p) { render::PaintPicture(p, root, frame); };
    const QByteArray file = platform::PictureFile(format, frame.size(), paint, false, &error);
    if (file.isEmpty()) state.SkipWithError(error.toUtf8().constData());
    bytes = file.size();
  }
  static const char* const kNames[] = {"bmp", "gif", "png", "jpg", "wmf", "wmf16"};
  state.SetLabel(kNames[state.range(0)]);
  state.counters["KB"] = double(bytes) / 1024;
}
BENCHMARK(BM_PictureFile)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1000}})
    ->Args({4, 13000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
