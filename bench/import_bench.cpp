// The two imports on a megabyte of text: ordinary formulas and the repetitive shapes that make a
// naive rewrite quadratic (chained scripts, nested integrals, rows that vanish one by one).

#include <benchmark/benchmark.h>

#include <QString>

#include "convert/latex_import.h"
#include "convert/mathml_import.h"

namespace {

using namespace formulant;

const QString kLatex[] = {
    QStringLiteral("x^2+y_{i}^{j}-\\frac{a}{b}="),
    QStringLiteral("\\int_0^1 x dx+"),
    QStringLiteral("\\int "),
    QStringLiteral("a^"),
    QStringLiteral("{"),
    QStringLiteral("\\sqrt[3]{x}t["),
};

const QString kMathML[] = {
    QStringLiteral("<mrow><mi>x</mi><mo>+</mo><msup><mn>2</mn><mi mathvariant='a'>y</mi></msup>"),
    QStringLiteral("<mrow><mo>(</mo><mi>&alpha;</mi><mo>)</mo></mrow>"),
    QStringLiteral("<mfenced><mo>}</mo>"),
    QStringLiteral("<mrow>"),
};

void BM_LaTeXImport(benchmark::State& state) {
  const QString& piece = kLatex[state.range(0)];
  const QString input = piece.repeated(1'000'000 / piece.size());
  for (auto _ : state) benchmark::DoNotOptimize(convert::RAWLaTeXToEq(input));
  state.SetLabel(piece.toStdString());
}
BENCHMARK(BM_LaTeXImport)->DenseRange(0, std::size(kLatex) - 1)->Unit(benchmark::kMillisecond);

void BM_MathMLImport(benchmark::State& state) {
  const QString& piece = kMathML[state.range(0)];
  const QString input = QStringLiteral("<math>") + piece.repeated(1'000'000 / piece.size());
  for (auto _ : state) benchmark::DoNotOptimize(convert::MathMLToEq(input));
  state.SetLabel(piece.toStdString());
}
BENCHMARK(BM_MathMLImport)->DenseRange(0, std::size(kMathML) - 1)->Unit(benchmark::kMillisecond);

// Rows that are all empty: every removal forms the next "<mrow></mrow>" around it.
void BM_MathMLVanishingRows(benchmark::State& state) {
  const QString input =
      QStringLiteral("<mrow>").repeated(100'000) + QStringLiteral("</mrow>").repeated(100'000);
  for (auto _ : state) benchmark::DoNotOptimize(convert::MathMLToEq(input));
}
BENCHMARK(BM_MathMLVanishingRows)->Unit(benchmark::kMillisecond);

}  // namespace
