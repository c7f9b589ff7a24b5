#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

namespace formulant::eval {

/// `value` as the evaluator's rows carry numbers: written as text with at most 15 significant
/// digits and read back, which rounds it to the nearest 15-digit decimal (ties to even) and
/// takes the double nearest to that. Computed without text where the arithmetic is exact.
double Round15(double value);

/// The same by the text itself: what Round15 must always agree with.
double Round15ByText(double value);

/// The number in a formula's field or a value cell: ReadFloat's rule with `separator`, and an en
/// dash in place of the leading minus ("–3"), as documents write a minus and as a field holding
/// "-" shows it.
std::optional<double> ReadNumber(QStringView text, QChar separator);

/// `value` as the value dialog shows its result: fixed point with `places` decimals (at most 18)
/// and at most 18 significant digits, the rest of the places zeros; a value of more than 18
/// integer digits in scientific notation. Halfway cases round away from zero. `separator` is the
/// decimal separator.
QString FormatResult(double value, int places, QChar separator);

}  // namespace formulant::eval
