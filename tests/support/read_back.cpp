#include "read_back.h"

#include "fake_measurer.h"
#include "markup/reader.h"
#include "markup/writer.h"
#include "model/formula.h"

namespace formulant::testing {

QString ReadBack(const QString& markup) {
  FakeMeasurer measurer;
  model::Formula formula(measurer);
  markup::LaTeXToEq(markup, formula.firstSlot());
  return markup::DocumentMarkup(*formula.root());
}

}  // namespace formulant::testing
