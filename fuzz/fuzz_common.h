#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

#include "convert/braille.h"
#include "convert/import.h"
#include "convert/latex_export.h"
#include "convert/mathml_export.h"
#include "convert/mathml_import.h"
#include "convert/speech_text.h"
#include "eval/compute.h"
#include "fuzz_check.h"
#include "markup/reader.h"
#include "markup/writer.h"
#include "model/cp1250.h"
#include "model/formula.h"
#include "render/layout.h"

namespace formulant::fuzz {

// Fixed widths: the fuzzers exercise parsing and the tree, not the fonts.
class FixedMeasurer : public model::TextMeasurer {
 public:
  int advance(const QString&, int fontHeight, model::TFontStyles, QStringView text) const override {
    return int(text.size()) * (fontHeight / 2);
  }
};

inline QString textOf(const uint8_t* data, size_t size) {
  return model::cp1250::decode(
      QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
}

// The markup of `markup` read into a fresh formula; false when the reader refuses it.
inline bool rewrite(const QString& markup, QString* written) {
  static const FixedMeasurer measurer;
  model::Formula formula(measurer);
  if (markup::LaTeXToEq(markup, formula.firstSlot()) != markup::ReadStatus::Ok) return false;
  // Whatever tree garbage builds must lay out, at 100 % and zoomed out to the smallest view.
  render::repaint(*formula.root());
  formula.setZoom(25);
  render::repaint(*formula.root());
  *written = markup::EqToLaTeX(*formula.root());
  // The other writers take whatever tree the reader built, and MathML goes back in.
  convert::EqSpeak(*formula.root());
  convert::EqToBraille(*formula.root(), false, true);
  static const eval::Arr values = [] {
    eval::Arr table;
    for (size_t i = 0; i < table.size(); ++i) table[i] = double(i) - 20.5;
    return table;
  }();
  try {
    eval::Compute(*formula.root(), &values, &values);
  } catch (const eval::EvalError&) {
  }
  const QString mathml = convert::EqToMathMLng(*formula.root());
  model::Formula again(measurer);
  markup::LaTeXToEq(convert::MathMLToEq(mathml), again.firstSlot());
  // So does the LaTeX export, through the LaTeX import.
  model::Formula fromTeX(measurer);
  markup::LaTeXToEq(convert::ImportLaTeX(convert::EqToTeX(*formula.root())), fromTeX.firstSlot());
  return true;
}

// Reads any text into a formula, writes it, and reads the writing again: nothing may crash, hang
// or trip a sanitizer, and what the writer wrote is never refused. (Garbage need not come back
// unchanged: a limit word holding markup, say, is written as it stands and read as markup.)
inline void readAndWriteTwice(const QString& markup) {
  QString once, twice;
  if (!rewrite(markup, &once)) return;
  if (!rewrite(once, &twice)) broken("the reader refuses what the writer wrote");
}

}  // namespace formulant::fuzz
