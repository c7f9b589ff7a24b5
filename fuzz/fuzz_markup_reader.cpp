/*
 * Any bytes, turned into text by textOf, go through readAndWriteTwice.
 */
#include "fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  formulant::fuzz::readAndWriteTwice(formulant::fuzz::textOf(data, size));
  return 0;
}
