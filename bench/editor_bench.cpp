// Typing into the editor as a user does: one key into the edit box over a field of a formula of
// about 5 000 elements, from the key event to the paper painted again, through the real widgets
// (offscreen).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "app/paper.h"
#include "formulas.h"
#include "model/eqbody.h"

namespace {

using namespace formulant;

void BM_TypeIntoLargeFormula(benchmark::State& state) {
  QTemporaryDir dir;
  app::MainWindow window(
      std::make_unique<platform::SettingsStore>(dir.filePath(QStringLiteral("QM3.ini"))));
  window.resize(1000, 700);
  window.show();
  window.session().rebuild(bench::sumOfTerms(int(state.range(0) + 1 + 12) / 13));
  window.paper()->refresh();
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

}  // namespace
