#pragma once

#include <QString>
#include <QStringView>

namespace formulant::convert {

/// The Polish name a screen reader gives the Symbol-font character `stored` (kept as the
/// Windows-1250 character of its byte): "alfa", "wielka omega", "mniejsze lub równe". A character
/// without a name of its own is named by what it shows.
QString SignName(QChar stored);

/// The Polish names of the characters of a Symbol-font text, one after another.
QString SignNames(QStringView stored);

/// The name of one bracket of the bracket chooser, a stored Symbol-font character:
/// "nawias okrągły lewy", "kreska pionowa prawa", "bez nawiasu z lewej".
QString BracketName(QChar stored, bool right);

/// What a pair of brackets around a row is called: "nawias okrągły", "wartość bezwzględna",
/// named by its left bracket, or its right one where the left is missing.
QString BracketPairName(QStringView left, QStringView right);

}  // namespace formulant::convert
