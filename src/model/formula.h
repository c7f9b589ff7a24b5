#pragma once

#include <memory>

#include "eqbody.h"
#include "measure.h"

namespace formulant::model {

/// A formula of its own: a panel and a root row on it, as a new document starts (one empty
/// field, the root at (10, 10) with the nominal height 20 at zoom 100 %).
class Formula {
 public:
  explicit Formula(const TextMeasurer& measurer, TMaintainEvent maintain = {});
  Formula(const Formula&) = delete;
  Formula& operator=(const Formula&) = delete;
  ~Formula();

  static constexpr int kRootLeft = 10;
  static constexpr int kRootTop = 10;
  static constexpr int kRootHeight = 20;

  const Panel& panel() const { return *m_panel; }
  /// The slot of the root row.
  const PEqBody& root() const { return m_root; }
  /// The slot of the root row's first element.
  PEqBody firstSlot() const { return RowFirstSlot(m_root); }

  /// Shows the formula at `percent` (its root's place included); lay it out again after.
  void setZoom(int percent);
  /// Every element of the root row goes, first to last; the row keeps one fresh empty field.
  void clear();

 private:
  /// Its elements point at it; it outlives the formula when one of them does.
  std::unique_ptr<Panel> m_panel;
  PEqBody m_root;
};

}  // namespace formulant::model
