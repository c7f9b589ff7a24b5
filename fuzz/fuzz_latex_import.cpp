#include "convert/latex_import.h"
#include "fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = formulant::fuzz::textOf(data, size);
  formulant::fuzz::readAndWriteTwice(formulant::convert::RAWLaTeXToEq(text));
  return 0;
}
