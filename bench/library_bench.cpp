// The formula library's preview: from an entry's markup to the preview painted, for an entry of
// about 1 000 elements, through the library window's own rebuild (offscreen).

#include <benchmark/benchmark.h>

#include <QListWidget>
#include <QTemporaryDir>

#include "app/library_window.h"
#include "app/paper.h"
#include "edit/session.h"
#include "formulas.h"
#include "markup/library.h"
#include "markup/writer.h"
#include "render/fonts.h"

namespace {

using namespace formulant;

void BM_LibraryPreviewLargeEntry(benchmark::State& state) {
  const int terms = int(state.range(0) + 1 + 12) / 13;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("wzory.wiz"));
  // The entry as the editor adds it: the markup of the formula, with the writer's line breaks.
  const render::FontMeasurer measurer;
  edit::Session source(measurer);
  source.rebuild(bench::sumOfTerms(terms));
  QString error;
  if (!markup::AppendToLibrary(path, QStringLiteral("\\MFRMplain{x}"), QStringLiteral("Małe"),
                               &error) ||
      !markup::AppendToLibrary(path, markup::EqToLaTeX(source.root()), QStringLiteral("Duże"),
                               &error)) {
    state.SkipWithError(error.toStdString().c_str());
    return;
  }
  app::LibraryWindow window(path);
  window.show();
  for (auto _ : state) {
    state.PauseTiming();
    window.list()->setCurrentRow(0);
    window.previewPaper()->repaint();
    state.ResumeTiming();
    window.list()->setCurrentRow(1);
    window.previewPaper()->repaint();
  }
  state.counters["elements"] = double(13 * terms - 1);
  state.counters["width"] = window.preview().root()->Width;  // the large entry is what was shown
}
BENCHMARK(BM_LibraryPreviewLargeEntry)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
