#pragma once

#include <cmath>

namespace formulant::model {

/// Nearest integer, halves to the even neighbour (8.5 -> 8, 25.5 -> 26).
inline int Round(double x) {
  return static_cast<int>(std::nearbyint(x));
}

}  // namespace formulant::model
