#include "import.h"

#include "latex_import.h"
#include "latex_parser.h"
#include "markup/textfile.h"
#include "mathml_import.h"

namespace formulant::convert {

Dialect DialectOf(QStringView text) {
  if (text.contains(u"\\MFRM")) return Dialect::Markup;
  if (text.contains(u"<math") || text.contains(u"<mrow") || !MathMLPrefix(text).isEmpty())
    return Dialect::MathML;
  return Dialect::LaTeX;
}

QString ImportLaTeX(QStringView text) {
  if (text.contains(u"\\MFRM") || text.contains(u"<math") || text.contains(u"<mrow") ||
      IsPlainLaTeX(text))
    return RAWLaTeXToEq(text);
  return LaTeXToMarkup(text);
}

QString ImportText(QStringView text) {
  // MathML whose elements carry a namespace prefix is read as MathML without it.
  if (!text.contains(u"\\MFRM") && !text.contains(u"<math") && text.contains(u":math"))
    return MathMLToEq(ImportLaTeX(WithoutMathMLPrefix(text)));
  return MathMLToEq(ImportLaTeX(text));
}

QString ImportWithinLimits(QStringView text, qint64 weighs, QString* markup) {
  markup->clear();
  if (QString why = markup::FormulaTextTooLarge(text); !why.isEmpty()) return why;
  QString made = ImportText(text);
  if (QString why = markup::FormulaMarkupTooLarge(weighs + markup::MarkupMeasure(made));
      !why.isEmpty())
    return why;
  *markup = std::move(made);
  return {};
}

}  // namespace formulant::convert
