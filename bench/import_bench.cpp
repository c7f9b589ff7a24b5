// The two imports on a megabyte of text: ordinary formulas, the MathML that other programs write,
// and the repetitive shapes that make a naive rewrite quadratic (chained scripts, nested
// integrals, rows that vanish one by one).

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
    QStringLiteral("<mi><mo><mi><mtext>"),
    QStringLiteral("<mrow data-mjx-texclass='OPEN'> <mo>(</mo> <mi>x</mi>"),
};

// One formula as other programs write it (UTF-8): a sum, a fraction of a root, an integral in
// fences, a matrix, a limit; repeated in one math element.
const char* const kProducerMathML[] = {
    // KaTeX, with its TeX annotation
    R"mml(<semantics><mrow><munderover><mo>∑</mo><mrow><mi>i</mi><mo>=</mo><mn>1</mn></mrow><mi>n<)mml"
    R"mml(/mi></munderover><mfrac><msub><mi>a</mi><mi>i</mi></msub><msqrt><msub><mi>b</mi><mi>i</m)mml"
    R"mml(i></msub></msqrt></mfrac><mo>+</mo><msup><mrow><mo fence="true">(</mo><msubsup><mo>∫</mo)mml"
    R"mml(><mn>0</mn><mn>1</mn></msubsup><mi>f</mi><mo stretchy="false">(</mo><mi>x</mi><mo stretc)mml"
    R"mml(hy="false">)</mo><mtext> </mtext><mi>d</mi><mi>x</mi><mo fence="true">)</mo></mrow><mn>2)mml"
    R"mml(</mn></msup><mo>−</mo><mrow><mo fence="true">(</mo><mtable rowspacing="0.16em" columnali)mml"
    R"mml(gn="center center" columnspacing="1em"><mtr><mtd><mstyle scriptlevel="0" displaystyle="f)mml"
    R"mml(alse"><mi>a</mi></mstyle></mtd><mtd><mstyle scriptlevel="0" displaystyle="false"><mi>b</)mml"
    R"mml(mi></mstyle></mtd></mtr><mtr><mtd><mstyle scriptlevel="0" displaystyle="false"><mi>c</mi)mml"
    R"mml(></mstyle></mtd><mtd><mstyle scriptlevel="0" displaystyle="false"><mi>d</mi></mstyle></m)mml"
    R"mml(td></mtr></mtable><mo fence="true">)</mo></mrow><mo>≤</mo><munder><mrow><mi>lim</mi><mo>)mml"
    R"mml(⁡</mo></mrow><mrow><mi>x</mi><mo>→</mo><mn>0</mn></mrow></munder><mfrac><mrow><mi>sin</m)mml"
    R"mml(i><mo>⁡</mo><mi>x</mi></mrow><mi>x</mi></mfrac></mrow><annotation encoding="application/)mml"
    R"mml(x-tex">\sum_{i=1}^{n} \frac{a_i}{\sqrt{b_i}} + \left( \int_0^1 f(x)\,dx \right)^{2} - \b)mml"
    R"mml(egin{pmatrix}a&amp;b\\c&amp;d\end{pmatrix} \le \lim_{x\to 0}\frac{\sin x}{x}</annotation)mml"
    R"mml(></semantics>)mml",
    // MathJax 3
    R"mml(<munderover> <mo data-mjx-texclass="OP">&#x2211;</mo> <mrow data-mjx-texclass="ORD"> <mi)mml"
    R"mml(>i</mi> <mo>=</mo> <mn>1</mn> </mrow> <mrow data-mjx-texclass="ORD"> <mi>n</mi> </mrow> )mml"
    R"mml(</munderover> <mfrac> <msub> <mi>a</mi> <mi>i</mi> </msub> <msqrt> <msub> <mi>b</mi> <mi)mml"
    R"mml(>i</mi> </msub> </msqrt> </mfrac> <mo>+</mo> <msup> <mrow data-mjx-texclass="INNER"> <mo)mml"
    R"mml( data-mjx-texclass="OPEN">(</mo> <msubsup> <mo data-mjx-texclass="OP">&#x222B;</mo> <mn>)mml"
    R"mml(0</mn> <mn>1</mn> </msubsup> <mi>f</mi> <mo stretchy="false">(</mo> <mi>x</mi> <mo stret)mml"
    R"mml(chy="false">)</mo> <mstyle scriptlevel="0"> <mspace width="0.167em"></mspace> </mstyle> )mml"
    R"mml(<mi>d</mi> <mi>x</mi> <mo data-mjx-texclass="CLOSE">)</mo> </mrow> <mrow data-mjx-texcla)mml"
    R"mml(ss="ORD"> <mn>2</mn> </mrow> </msup> <mo>&#x2212;</mo> <mrow data-mjx-texclass="INNER"> )mml"
    R"mml(<mo data-mjx-texclass="OPEN">(</mo> <mtable columnspacing="1em" rowspacing="4pt"> <mtr> )mml"
    R"mml(<mtd> <mi>a</mi> </mtd> <mtd> <mi>b</mi> </mtd> </mtr> <mtr> <mtd> <mi>c</mi> </mtd> <mt)mml"
    R"mml(d> <mi>d</mi> </mtd> </mtr> </mtable> <mo data-mjx-texclass="CLOSE">)</mo> </mrow> <mo>&)mml"
    R"mml(#x2264;</mo> <munder> <mo data-mjx-texclass="OP" movablelimits="true">lim</mo> <mrow dat)mml"
    R"mml(a-mjx-texclass="ORD"> <mi>x</mi> <mo accent="false" stretchy="false">&#x2192;</mo> <mn>0)mml"
    R"mml(</mn> </mrow> </munder> <mfrac> <mrow> <mi>sin</mi> <mo data-mjx-texclass="NONE">&#x2061)mml"
    R"mml(;</mo> <mi>x</mi> </mrow> <mi>x</mi> </mfrac>)mml",
    // Temml
    R"mml(<mrow><mrow><munderover><mo movablelimits="false">∑</mo><mrow><mi>i</mi><mo>=</mo><mn>1<)mml"
    R"mml(/mn></mrow><mi>n</mi></munderover></mrow><mfrac><msub><mi>a</mi><mi>i</mi></msub><msqrt>)mml"
    R"mml(<msub><mi>b</mi><mi>i</mi></msub></msqrt></mfrac><mo>+</mo><msup><mrow><mo fence="true" )mml"
    R"mml(form="prefix" stretchy="true">(</mo><msubsup><mo movablelimits="false">∫</mo><mn>0</mn><)mml"
    R"mml(mn>1</mn></msubsup><mi>f</mi><mrow><mo fence="true" form="prefix" stretchy="false">(</mo)mml"
    R"mml(><mi>x</mi><mo fence="true" form="postfix" stretchy="false">)</mo></mrow><mspace width=")mml"
    R"mml(0.1667em"></mspace><mi>d</mi><mi>x</mi><mo fence="true" form="postfix" stretchy="true">))mml"
    R"mml(</mo></mrow><mn>2</mn></msup><mo>−</mo><mrow><mo fence="true" form="prefix" stretchy="tr)mml"
    R"mml(ue">(</mo><mtable><mtr><mtd style="padding-left:0em;padding-right:5.9776pt;"><mi>a</mi><)mml"
    R"mml(/mtd><mtd style="padding-left:5.9776pt;padding-right:0em;"><mi>b</mi></mtd></mtr><mtr><m)mml"
    R"mml(td style="padding-left:0em;padding-right:5.9776pt;"><mi>c</mi></mtd><mtd style="padding-)mml"
    R"mml(left:5.9776pt;padding-right:0em;"><mi>d</mi></mtd></mtr></mtable><mo fence="true" form=")mml"
    R"mml(postfix" stretchy="true">)</mo></mrow><mo>≤</mo><munder><mi>lim</mi><mrow><mi>x</mi><mo>)mml"
    R"mml(→</mo><mn>0</mn></mrow></munder><mo>⁡</mo><mspace width="0.1667em"></mspace><mfrac><mrow)mml"
    R"mml(><mrow><mi>sin</mi><mo>⁡</mo><mspace width="0.1667em"></mspace></mrow><mi>x</mi></mrow><)mml"
    R"mml(mi>x</mi></mfrac></mrow>)mml",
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

void BM_ProducerMathML(benchmark::State& state) {
  const QString piece = QString::fromUtf8(kProducerMathML[state.range(0)]);
  const QString input = QStringLiteral("<math xmlns=\"http://www.w3.org/1998/Math/MathML\">") +
                        piece.repeated(1'000'000 / piece.size()) + QStringLiteral("</math>");
  for (auto _ : state) benchmark::DoNotOptimize(convert::MathMLToEq(input));
  state.SetLabel(state.range(0) == 0 ? "KaTeX" : state.range(0) == 1 ? "MathJax" : "Temml");
}
BENCHMARK(BM_ProducerMathML)
    ->DenseRange(0, std::size(kProducerMathML) - 1)
    ->Unit(benchmark::kMillisecond);

// Rows nested as deep as the import takes apart, each closed by a closing fence with no opening
// one: each makes a bracket of everything its row holds.
void BM_MathMLClosingFencesOfNestedRows(benchmark::State& state) {
  const QString nest = QStringLiteral("<mrow><mi>a</mi>").repeated(2000) +
                       QStringLiteral("<mo fence='true'>)</mo></mrow>").repeated(2000);
  const QString input = QStringLiteral("<math>") + nest.repeated(1'000'000 / nest.size());
  for (auto _ : state) benchmark::DoNotOptimize(convert::MathMLToEq(input));
}
BENCHMARK(BM_MathMLClosingFencesOfNestedRows)->Unit(benchmark::kMillisecond);

// A fenced row with half a megabyte of separators and as many children as the rest holds: the
// list is read once, not once a child.
void BM_MathMLLongSeparatorList(benchmark::State& state) {
  const QString input = QStringLiteral("<math><mfenced separators='") +
                        QStringLiteral(",").repeated(500'000) + QStringLiteral("'>") +
                        QStringLiteral("<mi>a</mi>").repeated(50'000) +
                        QStringLiteral("</mfenced></math>");
  for (auto _ : state) benchmark::DoNotOptimize(convert::MathMLToEq(input));
}
BENCHMARK(BM_MathMLLongSeparatorList)->Unit(benchmark::kMillisecond);

// Scripts after one base, pair after pair: each pair goes round all before it.
void BM_MathMLManyScriptPairs(benchmark::State& state) {
  const QString input = QStringLiteral("<math><mmultiscripts><mi>x</mi>") +
                        QStringLiteral("<mi>a</mi><mi>b</mi>").repeated(50'000) +
                        QStringLiteral("</mmultiscripts></math>");
  for (auto _ : state) benchmark::DoNotOptimize(convert::MathMLToEq(input));
}
BENCHMARK(BM_MathMLManyScriptPairs)->Unit(benchmark::kMillisecond);

// Rows that are all empty: every removal forms the next "<mrow></mrow>" around it.
void BM_MathMLVanishingRows(benchmark::State& state) {
  const QString input =
      QStringLiteral("<mrow>").repeated(100'000) + QStringLiteral("</mrow>").repeated(100'000);
  for (auto _ : state) benchmark::DoNotOptimize(convert::MathMLToEq(input));
}
BENCHMARK(BM_MathMLVanishingRows)->Unit(benchmark::kMillisecond);

}  // namespace
