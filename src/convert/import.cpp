#include "import.h"

#include <QRegularExpression>

#include "latex_import.h"
#include "latex_parser.h"
#include "markup/textfile.h"
#include "mathml_import.h"
#include "model/cp1250.h"
#include "model/numberrule.h"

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

bool StaysOneField(QStringView text, QChar decimalSeparator) {
  if (!model::cp1250::encodable(text)) return false;
  if (text.size() <= 1 || model::IsNumberText(text, decimalSeparator)) return true;
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

namespace {

// `markup` with each match of `re` replaced by what `made` makes of it.
QString replaced(const QString& markup, const QRegularExpression& re,
                 const std::function<QString(const QRegularExpressionMatch&)>& made) {
  QString out;
  qsizetype from = 0;
  for (const QRegularExpressionMatch& m : re.globalMatch(markup)) {
    out += QStringView(markup).mid(from, m.capturedStart() - from);
    out += made(m);
    from = m.capturedEnd();
  }
  out += QStringView(markup).mid(from);
  return out;
}

// The characters of a run of one-character fields (digits and a separator), in their order.
QString runText(QStringView run) {
  QString text;
  for (qsizetype open = run.indexOf(u'{'); open >= 0; open = run.indexOf(u'{', open + 1))
    text += run[open + 1];
  return text;
}

}  // namespace

QString TypedMarkup(const QString& imported, QChar decimalSeparator) {
  // The markup reader's spelling of an upright digit, and of the separator between two digits.
  static const QString digit = QStringLiteral(R"(\\MFRMnplain\{[0-9]\})");
  const QString separator = QStringLiteral(R"(\\MFRMplain\{)") +
                            QRegularExpression::escape(QString(decimalSeparator)) +
                            QStringLiteral(R"(\})");
  // A script takes only the last digit before it as its base ("10^2"): the number's other
  // digits go into the base too.
  const QRegularExpression scripted(
      QStringLiteral(R"(((?:%1)+(?:%2(?:%1)*)?)(\\MFRM(?:rhi|tlo|uboth)\{)(%1))")
          .arg(digit, separator));
  const QString based = replaced(imported, scripted, [](const QRegularExpressionMatch& m) {
    return m.captured(2) + QStringLiteral("\\MFRMnplain{%1}")
                               .arg(runText(m.capturedView(1)) + runText(m.capturedView(3)));
  });
  const QRegularExpression number(
      QStringLiteral("(?:%1){2,}(?:%2(?:%1)+)?|(?:%1)+%2(?:%1)+").arg(digit, separator));
  return replaced(based, number, [](const QRegularExpressionMatch& m) {
    return QStringLiteral("\\MFRMnplain{%1}").arg(runText(m.capturedView()));
  });
}

}  // namespace formulant::convert
