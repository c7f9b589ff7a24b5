#include "latex_import.h"

namespace formulant::convert {

QString RAWLaTeXToEq(QStringView source) { return source.toString(); }

}  // namespace formulant::convert
