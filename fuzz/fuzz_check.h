#pragma once

#include <cstdio>
#include <cstdlib>

namespace formulant::fuzz {

// Ends the run as a crash, saying which property the input broke.
[[noreturn]] inline void broken(const char* what) {
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

}  // namespace formulant::fuzz
