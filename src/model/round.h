#pragma once

#include <cmath>

namespace formulant::model {

/// Nearest integer, halves to the even neighbour (8.5 -> 8, 25.5 -> 26).
inline int Round(double x) {
  return static_cast<int>(std::nearbyint(x));
}

/// Round(n × num / den), for the sizes that multiply an integer by a decimal constant. Written as
/// a ratio of integers the product is exact, and the one division leaves a true half exactly one
/// half, so ties go to the even neighbour. (In binary 1.1 and 0.07 are a hair off: 55 × 1.1 would
/// round up from 60.50000000000001.)
inline int MulRound(long long n, long long num, long long den) {
  return Round(static_cast<double>(n * num) / static_cast<double>(den));
}

}  // namespace formulant::model
