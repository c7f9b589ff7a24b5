#pragma once

#include <memory>
#include <utility>

namespace formulant::model {

class TEqbody;

/// A cell that holds one element. Parents, rows and the editor point at cells, never at elements,
/// so the element in a cell can be rebuilt while every link to the cell stays valid. A cell owns
/// its element; the cell itself lives as long as a strong handle (`PEqBody`) refers to it, so a
/// removed element stays readable for whoever still holds its slot and is freed with the last
/// handle. Cells are never reused.
///
/// Downward links (children, a row's head, a right neighbour) are strong handles; upward and
/// leftward links (`PSelf`, `PDaddy`, `PrevList`) are plain `Slot*` and so never form cycles.
class Slot {
 public:
  Slot() = default;
  explicit Slot(std::unique_ptr<TEqbody> element);
  ~Slot();
  Slot(const Slot&) = delete;
  Slot& operator=(const Slot&) = delete;

  TEqbody* element() const { return m_element.get(); }
  TEqbody* operator->() const { return m_element.get(); }
  TEqbody& operator*() const { return *m_element; }

  int useCount() const { return m_refs; }

 private:
  friend class PEqBody;
  int m_refs = 0;
  std::unique_ptr<TEqbody> m_element;
};

/// A strong handle to a slot (the "pointer to an element reference" of the element tree).
/// Nil when it refers to no slot. `->` reaches the element held in the slot.
class PEqBody {
 public:
  PEqBody() = default;
  PEqBody(std::nullptr_t) {}
  /// Takes a new reference to an existing slot (nil for a null pointer).
  explicit PEqBody(Slot* slot) : m_slot(slot) { retain(); }
  PEqBody(const PEqBody& other) : m_slot(other.m_slot) { retain(); }
  PEqBody(PEqBody&& other) noexcept : m_slot(std::exchange(other.m_slot, nullptr)) {}
  ~PEqBody() { release(); }
  PEqBody& operator=(PEqBody other) noexcept {
    std::swap(m_slot, other.m_slot);
    return *this;
  }

  /// A new slot holding `element`.
  static PEqBody make(std::unique_ptr<TEqbody> element) {
    return PEqBody(new Slot(std::move(element)));
  }

  Slot* slot() const { return m_slot; }
  TEqbody* element() const { return m_slot ? m_slot->element() : nullptr; }
  TEqbody* operator->() const { return m_slot->element(); }
  TEqbody& operator*() const { return *m_slot->element(); }
  explicit operator bool() const { return m_slot != nullptr; }
  void reset() { PEqBody().swapWith(*this); }

  friend bool operator==(const PEqBody& a, const PEqBody& b) { return a.m_slot == b.m_slot; }
  friend bool operator==(const PEqBody& a, const Slot* b) { return a.m_slot == b; }
  friend bool operator==(const PEqBody& a, std::nullptr_t) { return a.m_slot == nullptr; }

 private:
  void swapWith(PEqBody& other) noexcept { std::swap(m_slot, other.m_slot); }
  void retain() {
    if (m_slot) ++m_slot->m_refs;
  }
  void release() {
    if (m_slot && --m_slot->m_refs == 0) delete m_slot;
    m_slot = nullptr;
  }

  Slot* m_slot = nullptr;
};

}  // namespace formulant::model
