// Reading and writing a large markup document: about 1 MB, 20 000 elements of mixed kinds,
// nested to depth 10. Text is measured with the real fonts; there is no layout.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <memory>

#include "convert/latex_export.h"
#include "formulas.h"
#include "markup/reader.h"
#include "markup/tables.h"
#include "markup/writer.h"
#include "model/formula.h"
#include "render/fonts.h"

namespace {

using namespace formulant;

struct Fixture {
  Fixture() : document(bench::SavedDocument(20000, measurer)) {}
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
  // bench/startup.sh opens a large document like the one read here: --write-document=PATH
  // writes it to a file as Save would.
  constexpr QLatin1StringView kWrite("--write-document=");
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (!arg.startsWith(kWrite)) continue;
    QFile file(arg.mid(kWrite.size()));
    const QByteArray bytes = bench::MegabyteDocument();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
