#pragma once

#include <QChar>
#include <QStringView>
#include <optional>

namespace formulant::model {

/// True when `text` reads as a floating-point number with `decimalSeparator`: optional blanks,
/// an optional sign, digits with at most one separator (at least one digit), an optional
/// exponent, optional blanks.
bool ConvertsToFloat(QStringView text, QChar decimalSeparator);

/// The number `text` reads as by the rule of ConvertsToFloat, correctly rounded to the nearest
/// double; nothing when it is no number or lies beyond the double range.
std::optional<double> ReadFloat(QStringView text, QChar decimalSeparator);

/// The user's decimal separator (from the locale; "." when it names none), looked up again only
/// when the locale has changed.
QChar LocaleDecimalSeparator();

/// The number rule that keeps numbers upright: not empty, starting with "+", "-" or a digit, and
/// converting to a number (or doing so without a final "!"), with the user's decimal separator.
bool IsNumberText(QStringView text);
bool IsNumberText(QStringView text, QChar decimalSeparator);

}  // namespace formulant::model
