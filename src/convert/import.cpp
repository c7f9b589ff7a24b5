#include "import.h"

#include "latex_import.h"
#include "mathml_import.h"

namespace formulant::convert {

QString ImportText(QStringView text) {
  return MathMLToEq(RAWLaTeXToEq(text));
}

}  // namespace formulant::convert
