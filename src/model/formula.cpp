#include "formula.h"

namespace formulant::model {

Formula::Formula(const TextMeasurer& measurer, TMaintainEvent maintain) : m_panel(measurer) {
  m_root = PEqBody::make(std::make_unique<TEqbody>(&m_panel));
  TEqbody& root = *m_root;
  root.PSelf = m_root.slot();
  root.Maintain = std::move(maintain);
  root.Left = kRootLeft;
  root.Top = kRootTop;
  root.BaseHeight = kRootHeight;
  root.Height = kRootHeight;
  root.SetTemplate(TElist);
}

void Formula::setZoom(int percent) {
  m_panel.setZoom(percent);
  TEqbody& root = *m_root;
  root.Left = m_panel.scaled(kRootLeft);
  root.Top = m_panel.scaled(kRootTop);
  ApplyZoom(root);
}

}  // namespace formulant::model
