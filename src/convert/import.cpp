#include "import.h"

#include "latex_import.h"
#include "latex_parser.h"
#include "mathml_import.h"

namespace formulant::convert {

QString ImportLaTeX(QStringView text) {
  if (text.contains(u"\\MFRM") || text.contains(u"<math") || text.contains(u"<mrow") ||
      IsPlainLaTeX(text))
    return RAWLaTeXToEq(text);
  return LaTeXToMarkup(text);
}

QString ImportText(QStringView text) {
  return MathMLToEq(ImportLaTeX(text));
}

}  // namespace formulant::convert
