// The two imports on a megabyte of text: ordinary formulas and the repetitive shapes that make a
// naive rewrite quadratic (chained scripts, nested integrals, rows that vanish one by one).

#include <benchmark/benchmark.h>

#include <QString>

#include "convert/import.h"
#include "convert/latex_import.h"
#include "convert/latex_parser.h"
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

// What people paste, beyond the plain subset, and shapes that would hurt a careless parser
// (deep nesting, unclosed groups and environments, long rows of scripts).
const QString kPasted[] = {
    QStringLiteral("\\lim_{x\\to 0}\\frac{\\sin x}{x}=1,\\quad\\sum_{i=1}^{n}\\binom{n}{i}x^i"
                   "\\le\\left(\\frac{a}{b}\\right)^{2}+\\mathbb{R}\\text{ if } "
                   "\\begin{pmatrix}a&b\\\\c&d\\end{pmatrix}\\hat{x}\\operatorname{Var}"),
    QStringLiteral("\\frac{\\sqrt[3]{\\left["),
    QStringLiteral("x_{i}^{j}\\sum_0^1 "),
    QStringLiteral("\\begin{cases}a&b\\\\"),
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

// Through the routing, as a paste or an opened file: the parser takes these.
void BM_LaTeXParser(benchmark::State& state) {
  const QString& piece = kPasted[state.range(0)];
  const QString input = piece.repeated(1'000'000 / piece.size());
  for (auto _ : state) benchmark::DoNotOptimize(convert::ImportLaTeX(input));
  state.SetLabel(piece.toStdString());
}
BENCHMARK(BM_LaTeXParser)->DenseRange(0, std::size(kPasted) - 1)->Unit(benchmark::kMillisecond);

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
