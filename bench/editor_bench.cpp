// Typing into the editor as a user does: one key into the edit box over a field of a formula of
// about 5 000 elements, from the key event to the paper painted again, through the real widgets
// (offscreen).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "app/main_window.h"
#include "app/paper.h"
#include "edit/session.h"
#include "formulas.h"
#include "model/eqbody.h"
#include "render/fonts.h"

namespace {

using namespace formulant;

// A shown main window holding a sum of terms of about `elements` elements.
struct LargeFormulaWindow {
  explicit LargeFormulaWindow(int elements)
      : window(std::make_unique<platform::SettingsStore>(dir.filePath(QStringLiteral("QM3.ini")))) {
    window.resize(1000, 700);
    window.show();
    window.session().rebuild(bench::sumOfTerms((elements + 1 + 12) / 13));
    window.paper()->refresh();
  }
  QTemporaryDir dir;
  app::MainWindow window;
};

void BM_TypeIntoLargeFormula(benchmark::State& state) {
  LargeFormulaWindow large(int(state.range(0)));
  app::MainWindow& window = large.window;
  // Editing the formula's first field.
  // The base "a" of the first term's numerator.
  const model::TEqbody& fraction = *model::RowFirst(window.session().root());
  const model::TEqbody& scripts = *model::RowFirst(*fraction.IndH);
  model::TEqbody& first = *model::RowFirst(*scripts.Body);
  window.session().Clicked(*first.FInside);
  window.paper()->refresh();
  QLineEdit* box = window.paper()->editBox();
  int typed = 0;
  for (auto _ : state) {
    // Alternately a letter and a backspace, so that the text stays short.
    QTest::keyClick(box, ++typed % 2 ? Qt::Key_A : Qt::Key_Backspace);
    window.paper()->repaint();
  }
  state.counters["elements"] = double(13 * ((state.range(0) + 1 + 12) / 13) - 1);
}
BENCHMARK(BM_TypeIntoLargeFormula)->Arg(5000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The end of typing a 200-character expression into a field before a formula of about 5 000
// elements: Enter, the text made into its elements (an undo step, the import, the field
// replaced), the paper painted again.
void BM_FinishTypingLargeFormula(benchmark::State& state) {
  LargeFormulaWindow large(int(state.range(0)));
  app::MainWindow& window = large.window;
  edit::Session& session = window.session();
  const QString formula =
      QStringLiteral("\\MFRMplain{}") + bench::sumOfTerms((state.range(0) + 1 + 12) / 13);
  const QString typed =
      QStringLiteral("\\frac{a}{b}+x^{2}-y_{1}+").repeated(8) + QStringLiteral("\\sqrt{z}");
  for (auto _ : state) {
    state.PauseTiming();
    session.rebuild(formula);
    session.Clicked(*session.formula().firstSlot()->FInside);
    session.EditChange(*session.editedField(), typed);
    window.paper()->refresh();
    QLineEdit* box = window.paper()->editBox();
    state.ResumeTiming();
    QTest::keyClick(box, Qt::Key_Return);
    window.paper()->repaint();
  }
  if (session.formula().firstSlot()->FTemplate != model::TEfrac)
    state.SkipWithError("the typed text did not become its elements");
  state.counters["elements"] = double(13 * ((state.range(0) + 1 + 12) / 13) - 1);
  state.counters["typed"] = double(typed.size());
}
BENCHMARK(BM_FinishTypingLargeFormula)->Arg(5000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Where the paper puts the formula's corner, asked on every repaint, edit-box move and click: a
// long formula's ink reaches out of the paper on the right, which must cost nothing.
void BM_PanelOriginLargeFormula(benchmark::State& state) {
  LargeFormulaWindow large(int(state.range(0)));
  app::MainWindow& window = large.window;
  for (auto _ : state) benchmark::DoNotOptimize(window.paper()->panelOrigin());
  state.counters["elements"] = double(13 * ((state.range(0) + 1 + 12) / 13) - 1);
}
BENCHMARK(BM_PanelOriginLargeFormula)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

using namespace formulant;

// Undo and redo of a large formula: each rebuilds the whole formula from its markup.
void BM_UndoRedoLargeFormula(benchmark::State& state) {
  static const render::FontMeasurer measurer;
  edit::Session session(measurer);
  const int terms = int(state.range(0) + 1 + 12) / 13;
  session.rebuild(bench::sumOfTerms(terms));
  session.SaveUndoStep();
  session.rebuild(bench::sumOfTerms(terms - 1));  // a change to undo
  for (auto _ : state) {
    session.undo();
    session.redo();
  }
  state.counters["ms_per_undo_or_redo"] = benchmark::Counter(
      2e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UndoRedoLargeFormula)->Arg(5000)->Unit(benchmark::kMillisecond);

long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Ten thousand undo and redo cycles on a small formula: the process's peak memory before and
// after (the history keeps two entries, so it must stay flat).
void BM_UndoRedoCyclesMemory(benchmark::State& state) {
  static const render::FontMeasurer measurer;
  long growth = 0;
  for (auto _ : state) {
    edit::Session session(measurer);
    session.rebuild(QStringLiteral("\\MFRMfrac{\\MFRMplain{a}}{\\MFRMroot{}{\\MFRMplain{x}}}"));
    session.SaveUndoStep();
    session.rebuild(QStringLiteral("\\MFRMplain{b}"));
    for (int i = 0; i < 100; ++i) session.undo(), session.redo();  // settle the allocator
    const long before = peakKilobytes();
    for (int i = 0; i < 10000; ++i) {
      session.undo();
      session.redo();
    }
    growth = peakKilobytes() - before;
  }
  state.counters["peak_growth_KB"] = double(growth);
  state.counters["peak_KB"] = double(peakKilobytes());
}
BENCHMARK(BM_UndoRedoCyclesMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

using namespace formulant;

// The process's resident memory in kilobytes, now (not its peak).
long residentKilobytes() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A long session on a large formula: 10 000 edits (a field added, then cleared again), each an
// undo step of the whole formula's markup. Reports what the undo history holds and how much the
// process's resident memory grew over the session: with the history bounded both stay flat
// once the history is full.
void BM_LongSessionHistoryMemory(benchmark::State& state) {
  static const render::FontMeasurer measurer;
  const int edits = int(state.range(1));
  long growth = 0;
  qint64 historyBytes = 0;
  int entries = 0;
  qint64 markupBytes = 0;
  for (auto _ : state) {
    edit::Session session(measurer);
    session.rebuild(bench::sumOfTerms(int(state.range(0) + 1 + 12) / 13));
    const long before = residentKilobytes();
    for (int i = 0; i < edits; ++i) i % 2 ? session.clear() : session.addFieldRight();
    growth = residentKilobytes() - before;
    historyBytes = 0;
    for (const QString& entry : session.history().entries())
      historyBytes += entry.size() * qint64(sizeof(QChar));
    entries = int(session.history().entries().size());
    markupBytes = session.history().entries().last().size() * qint64(sizeof(QChar));
    if (!session.history().canUndo()) state.SkipWithError("the edits recorded no undo step");
  }
  state.counters["history_MB"] = double(historyBytes) / (1 << 20);
  state.counters["history_entries"] = entries;
  state.counters["resident_growth_MB"] = double(growth) / 1024;
  state.counters["markup_KB"] = double(markupBytes) / 1024;
}
BENCHMARK(BM_LongSessionHistoryMemory)
    ->Args({5000, 10000})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

namespace {

using namespace formulant;

// Opening a 1 MB document in a shown window, from the file named to the paper painted: the
// document's share of the editor's start with a file (bench/startup.sh gives the whole start).
void BM_OpenLargeDocument(benchmark::State& state) {
  LargeFormulaWindow window(1);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("large.tex"));
  const QByteArray document = bench::MegabyteDocument();
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size()) {
    state.SkipWithError("the document could not be written");
    return;
  }
  file.close();
  for (auto _ : state) {
    state.PauseTiming();
    window.window.session().rebuild(QStringLiteral("\\MFRMplain{}"));
    window.window.paper()->refresh();
    window.window.paper()->repaint();
    state.ResumeTiming();
    window.window.openFile(path);
    window.window.paper()->repaint();
  }
  state.counters["document_bytes"] = double(document.size());
}
BENCHMARK(BM_OpenLargeDocument)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
