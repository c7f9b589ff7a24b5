#pragma once

// The function names a function element may hold: the palette offers them, the markup reads them
// as commands, the evaluator computes those it knows. And the words of a limit element.

#include <QStringView>
#include <cstdint>
#include <string_view>

namespace formulant::model {

/// What the evaluator computes for a function name.
enum class MathFunction : std::uint8_t {
  None,  ///< nothing: the function gives 0
  Sin,
  Cos,
  Tan,
  Cot,
  ArcSin,
  ArcCos,
  ArcTan,
  Exp,
  Log,
  Ln,
  Sinh,
  Cosh,
  Tanh
};

struct FunctionName {
  std::u16string_view name;  ///< without a backslash: u"sin"
  MathFunction computes;
};

/// Every function name, in the order of the palette's list.
inline constexpr FunctionName kFunctionNames[] = {
    {u"sin", MathFunction::Sin},       {u"arcsin", MathFunction::ArcSin},
    {u"sinh", MathFunction::Sinh},     {u"cos", MathFunction::Cos},
    {u"arccos", MathFunction::ArcCos}, {u"cosh", MathFunction::Cosh},
    {u"tg", MathFunction::Tan},        {u"tgh", MathFunction::Tanh},
    {u"ctg", MathFunction::Cot},       {u"ctgh", MathFunction::None},
    {u"tan", MathFunction::Tan},       {u"arctan", MathFunction::ArcTan},
    {u"tanh", MathFunction::Tanh},     {u"cot", MathFunction::Cot},
    {u"coth", MathFunction::None},     {u"lg", MathFunction::None},
    {u"ln", MathFunction::Ln},         {u"log", MathFunction::Log},
    {u"deg", MathFunction::None},      {u"dim", MathFunction::None},
    {u"gcd", MathFunction::None},      {u"ker", MathFunction::None},
    {u"sec", MathFunction::None},      {u"csc", MathFunction::None},
    {u"det", MathFunction::None},      {u"exp", MathFunction::Exp},
    {u"hom", MathFunction::None},      {u"Pr", MathFunction::None},
};

/// Whether `name` (without a backslash) is one of the function names, exactly.
inline bool IsFunctionName(QStringView name) {
  for (const FunctionName& f : kFunctionNames)
    if (name == QStringView(f.name)) return true;
  return false;
}

/// The words a limit element may show, in the order of the palette's list.
inline constexpr std::u16string_view kLimitWords[] = {u"lim", u"liminf", u"limsup", u"inf",
                                                      u"sup", u"max",    u"min"};

/// Whether `word` is one of the limit words, exactly.
inline bool IsLimitWord(QStringView word) {
  for (std::u16string_view w : kLimitWords)
    if (word == QStringView(w)) return true;
  return false;
}

}  // namespace formulant::model
