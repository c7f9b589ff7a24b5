#include "mathml_import.h"

#include "markup/reader.h"

namespace formulant::convert {

QString MathMLToEq(QStringView source) {
  QString s = source.toString();
  markup::NormalizeMarkup(s);
  return s;
}

}  // namespace formulant::convert
