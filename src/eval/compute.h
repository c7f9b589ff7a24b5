#pragma once

#include <QChar>
#include <array>
#include <numbers>
#include <vector>

#include "eval/errors.h"
#include "model/eqbody.h"

namespace formulant::eval {

/// The values of one-letter variables, by character code from 65 ("A") to 122 ("z").
using Arr = std::array<double, 58>;
using PArr = const Arr*;

/// The value of the letter `letter` in `table`.
inline double& Entry(Arr& table, char16_t letter) {
  return table[size_t(letter - u'A')];
}

/// The letters the value dialog sets each time it opens: the Latin e as Euler's number and the
/// Greek p (π) as pi.
struct StartValue {
  bool greek;
  char16_t letter;
  double value;
};
inline constexpr StartValue kStartValues[] = {{false, u'e', std::numbers::e},
                                              {true, u'p', std::numbers::pi}};

/// A one-letter variable: a Latin letter, or a Greek one under the Latin code it is stored with.
struct Letter {
  bool greek;
  char16_t code;
  friend bool operator==(const Letter&, const Letter&) = default;
};

/// The letters A..Z and a..z whose values Compute reads for `element`, each once, in the order
/// the formula shows them. Letters in the parts that give no value (a sum's body, the argument of
/// a name that is no function it knows) are not among them: their values change nothing.
std::vector<Letter> UsedLetters(const model::TEqbody& element);

/// The numeric value of `element` and everything it contains. One-letter fields are variables:
/// Latin letters take their value from `VarArr`, Greek letters from `VarArrGr`. A row knows
/// addition, subtraction, multiplication (explicit or implied) and a minus at its start; the
/// templates give division, powers, roots, logarithms to a base, absolute values and functions.
/// Every intermediate result of a row is rounded to 15 significant digits, and numbers are read
/// with the user's decimal separator. Kinds that have no value give 0.
///
/// Throws EvalError when the value cannot be computed: a text that is no number, an empty
/// field, an operator without its operands, operands with no operator between them, an arithmetic
/// fault. Nothing is changed either way.
double Compute(const model::TEqbody& element, PArr VarArr, PArr VarArrGr);

/// The same with the decimal separator given: a caller that computes many values in a row (the
/// plot, sample by sample) looks the locale up once.
double Compute(const model::TEqbody& element, PArr VarArr, PArr VarArrGr, QChar decimalSeparator);

}  // namespace formulant::eval
