#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <variant>

namespace formulant::model {

/// Why something failed, in place of the `bool` and `QString*` pair: `Result<T>` holds either the
/// value or the reason (`E`, a sentence for the user unless a caller needs more). A failure is
/// made with `Fail(reason)`.
template <class E>
struct Failed {
  E reason;
};
template <class E>
Failed<std::decay_t<E>> Fail(E&& reason) {
  return {std::forward<E>(reason)};
}

template <class T, class E = QString>
class [[nodiscard]] Result {
 public:
  Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
  template <class R>
  Result(Failed<R> failed) : m_state(std::in_place_index<1>, E(std::move(failed.reason))) {}

  bool ok() const { return m_state.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& operator*() { return std::get<0>(m_state); }
  const T& operator*() const { return std::get<0>(m_state); }
  T* operator->() { return &std::get<0>(m_state); }
  const T* operator->() const { return &std::get<0>(m_state); }
  /// The reason of a failure (only when !ok()).
  const E& error() const { return std::get<1>(m_state); }

 private:
  std::variant<T, E> m_state;
};

/// A result with no value: success, or the reason of the failure.
template <class E>
class [[nodiscard]] Result<void, E> {
 public:
  Result() = default;
  template <class R>
  Result(Failed<R> failed) : m_error(E(std::move(failed.reason))) {}

  bool ok() const { return !m_error; }
  explicit operator bool() const { return ok(); }
  const E& error() const { return *m_error; }

 private:
  std::optional<E> m_error;
};

}  // namespace formulant::model
