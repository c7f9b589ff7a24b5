#include "convert/import.h"
#include "convert/latex_import.h"
#include "convert/latex_parser.h"
#include "fuzz_common.h"

// Any text through both LaTeX imports: the one for the small subset of earlier versions and the
// parser, as Paste chooses between them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = formulant::fuzz::textOf(data, size);
  formulant::fuzz::readAndWriteTwice(formulant::convert::RAWLaTeXToEq(text));
  formulant::fuzz::readAndWriteTwice(formulant::convert::LaTeXToMarkup(text));
  formulant::fuzz::readAndWriteTwice(formulant::convert::ImportLaTeX(text));
  return 0;
}
