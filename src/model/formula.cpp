#include "formula.h"

#include <vector>

namespace formulant::model {

namespace {

/// How many elements hang from `root`: the children of each and, along a row, its neighbours.
long CountElements(const PEqBody& root) {
  long count = 0;
  std::vector<const TEqbody*> open;
  if (root.element()) open.push_back(root.element());
  while (!open.empty()) {
    const TEqbody* e = open.back();
    open.pop_back();
    ++count;
    for (const PEqBody* next : {&e->Body, &e->IndH, &e->IndL, &e->List})
      if (next->element()) open.push_back(next->element());
  }
  return count;
}

/// The panels of formulas that went while someone still held one of their elements.
std::vector<std::unique_ptr<Panel>>& KeptPanels() {
  static std::vector<std::unique_ptr<Panel>> panels;
  return panels;
}

}  // namespace

Formula::Formula(const TextMeasurer& measurer, TMaintainEvent maintain)
    : m_panel(std::make_unique<Panel>(measurer)) {
  m_root = PEqBody::make(std::make_unique<TEqbody>(m_panel.get()));
  TEqbody& root = *m_root;
  root.PSelf = m_root.slot();
  root.Maintain = std::move(maintain);
  root.Left = kRootLeft;
  root.Top = kRootTop;
  root.BaseHeight = kRootHeight;
  root.Height = kRootHeight;
  root.SetTemplate(TElist);
}

Formula::~Formula() {
  // An element held elsewhere (a screen reader's object, a cursor) still measures and builds new
  // fields on this panel, so the panel stays for as long as the program runs.
  const long elements = CountElements(m_root);
  const long before = TEqbody::liveCount();
  m_root.reset();
  if (before - TEqbody::liveCount() < elements) KeptPanels().push_back(std::move(m_panel));
}

void Formula::clear() {
  for (PEqBody item = firstSlot(); item && item->FTemplate != TENone;) {
    const PEqBody next = item->List;
    item->mydestroy();
    if (!next) break;
    item = next;
  }
}

void Formula::setZoom(int percent) {
  m_panel->setZoom(percent);
  TEqbody& root = *m_root;
  root.Left = m_panel->scaled(kRootLeft);
  root.Top = m_panel->scaled(kRootTop);
  ApplyZoom(root);
}

}  // namespace formulant::model
