#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <optional>

namespace formulant::app {

/// The key presses the main window judged as they came and that have not been delivered yet.
/// A screen reader's bridge holds every press until the reader has seen it and only then sends a
/// copy (neither spontaneous nor stamped with its time): the copy keeps the judgement its press
/// had, presses being sent in the order they came.
class HeldPresses {
 public:
  /// A press of `combination` (key and modifiers) came and was judged.
  void judged(int combination, bool swallow) {
    m_presses.push_back({combination, swallow});
    if (m_presses.size() > kMost) m_presses.pop_front();
  }

  /// The judgement of the press whose copy is `combination`, when one is held: the oldest held
  /// press of that combination. The presses held before it never come (a shortcut took them).
  std::optional<bool> judgementOf(int combination) {
    const auto match = find(combination);
    if (match == m_presses.end()) return std::nullopt;
    m_presses.erase(m_presses.begin(), match);
    return m_presses.front().swallow;
  }

  /// A press of `combination` was delivered: it is held no longer, nor any before it.
  void delivered(int combination) {
    const auto match = find(combination);
    if (match != m_presses.end()) m_presses.erase(m_presses.begin(), match + 1);
  }

  std::size_t size() const { return m_presses.size(); }

 private:
  struct Press {
    int combination;
    bool swallow;
  };
  static constexpr std::size_t kMost = 64;

  std::deque<Press>::iterator find(int combination) {
    return std::find_if(m_presses.begin(), m_presses.end(),
                        [combination](const Press& p) { return p.combination == combination; });
  }

  std::deque<Press> m_presses;
};

}  // namespace formulant::app
