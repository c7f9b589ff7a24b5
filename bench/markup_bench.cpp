// Reading and writing a large markup document: about 1 MB, 20 000 elements of mixed kinds,
// nested to depth 10. Text is measured with the real fonts; there is no layout.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <memory>

#include "convert/latex_export.h"
#include "markup/reader.h"
#include "markup/tables.h"
#include "markup/writer.h"
#include "model/formula.h"
#include "render/fonts.h"

namespace {

using namespace formulant;

// A reproducible formula in compact markup: every kind, text of realistic lengths.
// The structures the generator builds: command, number of groups, what follows the groups, and
// a command to use instead half of the time.
struct Structure {
  const char16_t* open;
  int groups;
  const char16_t* close = u"";
  const char16_t* alternative = nullptr;
};
constexpr Structure kStructures[] = {
    {u"\\MFRMfrac", 2},
    {u"\\MFRMroot", 2},
    {u"\\MFRMint", 3, u"", u"\\MFRMsum"},
    {u"\\MFRMbrackets{\\left(}", 1, u"{\\right)}"},
    {u"\\MFRMboth", 3},
    {u"\\MFRMhi", 2},
    {u"\\MFRMlo", 2},
    {u"\\MFRMlim{\\lim}", 2},
    {u"\\vec", 1},
    {u"\\MFRMtover", 3},
    {u"\\MFRMchoose", 2},
    {u"\\MFRMover", 2},
};

class Generator {
 public:
  QString document(int elements) {
    m_budget = elements;
    QString s;
    while (m_count < elements) element(s, 0);
    return s;
  }

 private:
  void row(QString& s, int depth) {
    const int n = 1 + int(m_rng.bounded(3));
    for (int i = 0; i < n; ++i) element(s, depth);
  }
  void group(QString& s, int depth) {
    s += u'{';
    row(s, depth);
    s += u'}';
  }
  QString word() {
    static const char16_t letters[] = u"abcdefghijklmnopqrstuvwxyz\u0105\u0119\u017C";
    QString w;
    const int n = 16 + int(m_rng.bounded(100));
    for (int i = 0; i < n; ++i) w += QChar(letters[m_rng.bounded(29)]);
    return w;
  }
  void element(QString& s, int depth) {
    ++m_count;
    // Structures until the budget is spent, then only leaves close the open groups.
    const int pick = int(m_rng.bounded(depth >= 9 || m_count >= m_budget ? 5 : 18));
    switch (pick) {
      case 0:
      case 1:
      case 2:
        s += u"\\MFRMplain{";
        s += EscapePolish(word());
        s += u'}';
        return;
      case 3:
        s += u"\\MFRMnplain{";
        s += QString::number(m_rng.bounded(100000) / 7.0, 'f', 3);
        s += u'}';
        return;
      case 4:
        s += (m_rng.bounded(2) ? u"\\alpha " : u"\\leq ");
        return;
      case 5:
        s += u"\\sin ";
        return;
      default: {
        // A structure: its command, its groups, and what closes it.
        const Structure& st = kStructures[pick - 6];
        s += st.alternative && !m_rng.bounded(2) ? st.alternative : st.open;
        for (int g = 0; g < st.groups; ++g) group(s, depth + 1);
        s += st.close;
        return;
      }
    }
  }
  static QString EscapePolish(const QString& w) { return markup::EscapePolish(w); }

  QRandomGenerator m_rng{20261212};
  int m_count = 0;
  int m_budget = 0;
};

struct Fixture {
  Fixture() {
    Generator gen;
    model::Formula f(measurer);
    markup::LaTeXToEq(gen.document(20000), f.firstSlot());
    document = markup::DocumentMarkup(*f.root());  // as Save writes it, with its line breaks
  }
  render::FontMeasurer measurer;
  QString document;
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// Elements the markup builds: everything but rows and their heads.
long countElements(const model::TEqbody& e) {
  long n = e.FTemplate == model::TElist ? 0 : 1;
  for (const model::PEqBody* c : {&e.Body, &e.IndH, &e.IndL})
    if (*c && c->element()) n += countElements(**c);
  if (e.FTemplate == model::TElist)
    for (const model::TEqbody* i = model::RowFirst(e); i; i = i->List.element())
      n += countElements(*i);
  return n;
}

void BM_ReadDocument(benchmark::State& state) {
  Fixture& fx = fixture();
  long elements = 0;
  long allocated = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const size_t before = mallinfo2().uordblks;
    auto f = std::make_unique<model::Formula>(fx.measurer);
    state.ResumeTiming();
    markup::LaTeXToEq(fx.document, f->firstSlot());
    state.PauseTiming();
    allocated = long(mallinfo2().uordblks - before);
    elements = countElements(*f->root());
    f.reset();
    state.ResumeTiming();
  }
  state.counters["elements"] = double(elements);
  state.counters["document_bytes"] = double(fx.document.size());
  state.counters["bytes_per_element"] = double(allocated) / double(elements);
}
BENCHMARK(BM_ReadDocument)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_WriteDocument(benchmark::State& state) {
  Fixture& fx = fixture();
  model::Formula f(fx.measurer);
  markup::LaTeXToEq(fx.document, f.firstSlot());
  for (auto _ : state) {
    QString doc = markup::DocumentMarkup(*f.root());
    benchmark::DoNotOptimize(doc);
  }
  state.counters["document_bytes"] = double(fx.document.size());
}
BENCHMARK(BM_WriteDocument)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same document written as LaTeX (target: 20 ms).
void BM_LaTeXExport(benchmark::State& state) {
  Fixture& fx = fixture();
  model::Formula f(fx.measurer);
  markup::LaTeXToEq(fx.document, f.firstSlot());
  qsizetype length = 0;
  for (auto _ : state) {
    QString tex = convert::EqToTeX(*f.root());
    length = tex.size();
    benchmark::DoNotOptimize(tex);
  }
  state.counters["document_bytes"] = double(fx.document.size());
  state.counters["latex_chars"] = double(length);
}
BENCHMARK(BM_LaTeXExport)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  QApplication app(argc, argv);  // the editor benchmark shows a window
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
