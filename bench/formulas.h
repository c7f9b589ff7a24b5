#pragma once

#include <QString>

namespace formulant::bench {

/// The markup of the sum of n terms \frac{a_{i}^{2}+\sqrt{b_{i}}}{\left(c_{i}+d\right)}: 13 n - 1
/// elements, every kind of nesting a formula typically has.
inline QString sumOfTerms(int n) {
  QString s;
  for (int i = 1; i <= n; ++i) {
    const QString index = QStringLiteral("\\MFRMnplain{%1}").arg(i);
    if (i > 1) s += QStringLiteral("\\MFRMplain{+}");
    s += QStringLiteral(
             "\\MFRMfrac{\\MFRMboth{%1}{\\MFRMnplain{2}}{\\MFRMplain{a}}\\MFRMplain{+}"
             "\\MFRMroot{}{\\MFRMlo{%1}{\\MFRMplain{b}}}}"
             "{\\MFRMbrackets{\\left(}{\\MFRMlo{%1}{\\MFRMplain{c}}\\MFRMplain{+}"
             "\\MFRMplain{d}}{\\right)}}")
             .arg(index);
  }
  return s;
}

}  // namespace formulant::bench
