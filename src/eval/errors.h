#pragma once

#include <QString>
#include <stdexcept>
#include <string>

#include "model/language.h"

namespace formulant::eval {

/// Why a value cannot be computed. The evaluator throws these; its callers catch `EvalError`.
class EvalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  /// A reason in the language shown (model::Tr), kept as UTF-8.
  explicit EvalError(const QString& why) : std::runtime_error(why.toStdString()) {}
};

/// An arithmetic fault: division by zero, a logarithm of zero or less, an argument outside a
/// function's domain, a result beyond the double range.
class EMathError : public EvalError {
 public:
  using EvalError::EvalError;
};

/// A negative number raised to a power that is not a whole number.
class EInvalidArgument : public EMathError {
 public:
  EInvalidArgument() : EMathError(model::Tr("liczba ujemna podniesiona do potęgi niecałkowitej")) {}
};

}  // namespace formulant::eval
