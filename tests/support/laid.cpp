/*
 * Reads markup into the formula's first slot, then repaints the root, so tests get a formula
 * already laid out.
 */
#include "laid.h"

#include "markup/reader.h"
#include "render/layout.h"
#include "tree_check.h"

namespace formulant::testing {

Laid::Laid(const QString& markup) {
  markup::LaTeXToEq(markup, m_formula.firstSlot());
  render::repaint(root());
}

std::vector<model::TEqbody*> Laid::items() const {
  return RowItems(m_formula.root());
}

}  // namespace formulant::testing
