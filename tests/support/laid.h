#pragma once

#include <QString>
#include <vector>

#include "model/formula.h"
#include "render/fonts.h"

namespace formulant::testing {

/// A formula read from markup, measured with the real fonts and laid out.
class Laid {
 public:
  explicit Laid(const QString& markup);
  model::TEqbody& root() const { return *m_formula.root(); }
  std::vector<model::TEqbody*> items() const;
  model::TEqbody& first() const { return *items().front(); }

 private:
  render::FontMeasurer m_measurer;
  model::Formula m_formula{m_measurer};
};

}  // namespace formulant::testing
