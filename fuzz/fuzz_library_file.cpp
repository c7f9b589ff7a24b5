#include "fuzz_common.h"
#include "fuzz_file.h"
#include "markup/library.h"

using namespace formulant;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Any bytes as the formula library: every entry it gives is read as the library window and the
  // editor read it.
  const markup::LibraryContents library =
      markup::LoadLibrary(fuzz::fileWith(QStringLiteral("wzory.wiz"), data, size));
  if (library.entries.empty()) __builtin_trap();
  for (const markup::LibraryEntry& entry : library.entries)
    fuzz::readAndWriteTwice(markup::ReadableEntryMarkup(entry.markup));
  return 0;
}
