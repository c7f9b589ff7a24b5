#include "compute.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "eval/mymath.h"
#include "eval/numbers.h"
#include "model/decorations.h"
#include "model/function_names.h"
#include "model/kind_table.h"
#include "model/language.h"
#include "model/numberrule.h"
#include "model/symbol_codes.h"

namespace formulant::eval {

using namespace model;

namespace {

using symbol::kDotOperator;
using symbol::kTimesSign;

// A field's text, with "-" and "–" alike.
QStringView textOf(const TEqbody& e) {
  return e.FInside ? QStringView(e.FInside->FText) : QStringView();
}

bool isMinus(QChar c) {
  return c == u'-' || c == kFieldDash;
}

// The first character of a field's text after the blanks the number reader skips (none when
// the text is blank), so that " -3" begins with its minus as "-3" does.
QChar leadingCharacter(QStringView t) {
  qsizetype i = 0;
  while (i < t.size() && t[i] == u' ') ++i;
  return i < t.size() ? t[i] : QChar();
}

bool beginsAsNumber(QStringView t) {
  const QChar c = leadingCharacter(t);
  return c == u'+' || isMinus(c) || c.isDigit();
}

// A stack that lives on the C++ stack while it is small: rows seldom hold more than a few
// pending operators and values.
template <typename T>
class SmallStack {
 public:
  void push(T value) {
    if (m_size < kInline)
      m_inline[m_size] = value;
    else
      m_spill.push_back(value);
    ++m_size;
  }
  T pop() {
    --m_size;
    if (m_size < kInline) return m_inline[m_size];
    const T value = m_spill.back();
    m_spill.pop_back();
    return value;
  }
  const T& top() const { return m_size <= kInline ? m_inline[m_size - 1] : m_spill.back(); }
  const T& bottom() const { return m_inline[0]; }
  bool empty() const { return m_size == 0; }
  size_t size() const { return m_size; }

 private:
  static constexpr size_t kInline = 16;
  T m_inline[kInline];
  std::vector<T> m_spill;
  size_t m_size = 0;
};

[[noreturn]] void fail(const QString& what) {
  throw EvalError(what);
}

double checked(double value) {
  if (!std::isfinite(value))
    throw EMathError(model::Tr("wynik poza zakresem liczb zmiennoprzecinkowych"));
  return value;
}

class Evaluator {
 public:
  Evaluator(PArr latin, PArr greek, QChar separator)
      : m_latin(latin), m_greek(greek), m_separator(separator) {}

  // The letters `value(e)` reads, by the same walk, in the formula's order.
  static void letters(const TEqbody& e, std::vector<Letter>& out) {
    switch (e.FTemplate) {
      case TEplain:
      case TEgreek: {
        const QStringView t = textOf(e);
        const Letter letter{e.FTemplate == TEgreek, t.size() == 1 ? t.front().unicode() : u'\0'};
        const bool isLetter = (letter.code >= u'A' && letter.code <= u'Z') ||
                              (letter.code >= u'a' && letter.code <= u'z');
        if (isLetter && std::find(out.begin(), out.end(), letter) == out.end())
          out.push_back(letter);
        return;
      }
      case TElist:
        for (const TEqbody* item = RowFirst(e); item; item = afterArguments(*item))
          letters(*item, out);
        return;
      case TEfrac:
        slotLetters(e.IndH, out);
        slotLetters(e.IndL, out);
        return;
      case TEroot:
        slotLetters(e.IndH, out);
        slotLetters(e.Body, out);
        return;
      case TEindH:
        slotLetters(e.Body, out);
        slotLetters(e.IndH, out);
        return;
      case TEindL:
        if (logarithmArgument(e)) chainLetters(e, out);
        return;
      case TEbrack:
        slotLetters(e.Body, out);
        return;
      case TEfunc:
        chainLetters(e, out);
        return;
      case TEdecor:
      case TEdecorH:
      case TEdecorL:
      case TExarrow:
        if (keepsBodyValue(e)) slotLetters(e.Body, out);
        return;
      case TENone:
      case TEint:
      case TEsum:
      case TEmult:
      case TEbigop:
      case TEmore:
      case TEover:
      case TEtover:
      case TEchoose:
      case TEindJ:
      case TEsymb:
      case TElim:
      case TEhat:
      case TEstackrel:
        return;
    }
  }

  double value(const TEqbody& e) {
    switch (e.FTemplate) {
      case TEplain:
        return plain(textOf(e));
      case TEgreek: {
        const QStringView t = textOf(e);
        return t.size() == 1 && isLetterCode(t.front()) ? variable(m_greek, t.front()) : 0;
      }
      case TElist:
        return row(e);
      case TEfrac:
        return checked(slot(e.IndH) / nonzero(slot(e.IndL)));
      case TEroot: {
        const double radicand = slot(e.Body);
        // A root drawn without a degree is the square root.
        const double degree = isEmptyRow(e.IndH) ? 2 : slot(e.IndH);
        return MyMath::ToDouble(MyMath::Power(radicand, 1 / (long double)nonzero(degree)));
      }
      case TEindH: {
        const double base = slot(e.Body);
        return MyMath::ToDouble(MyMath::Power(base, slot(e.IndH)));
      }
      case TEindL:
        return logarithmArgument(e) ? applied(e) : 0;
      case TEbrack: {
        const double inside = slot(e.Body);
        // The absolute value, and the norm of a number, which is the same.
        const auto bar = [](const auto& c) {
          return c && (c->text() == u"|" || c->text() == u"\u2016");
        };
        const bool bars = bar(e.CharL) && bar(e.CharR) && e.CharL->text() == e.CharR->text();
        return bars ? std::fabs(inside) : inside;
      }
      case TEfunc:
        return applied(e);
      case TEdecor:
      case TEdecorH:
      case TEdecorL:
      case TExarrow:
        return decorated(e);
      case TENone:
      case TEint:
      case TEsum:
      case TEmult:
      case TEbigop:
      case TEmore:
      case TEover:
      case TEtover:
      case TEchoose:
      case TEindJ:
      case TEsymb:
      case TElim:
      case TEhat:
      case TEstackrel:
        return 0;
    }
    return 0;
  }

 private:
  // A frame, an underline or a brace leaves its body's value; an arrow, a strike-through or a
  // negation has none.
  static bool keepsBodyValue(const TEqbody& e) {
    const model::Decoration* d = model::DecorationOf(e);
    using model::MarkShape;
    return d && e.FTemplate != TExarrow &&
           (d->shape == MarkShape::Line || d->shape == MarkShape::Box ||
            d->shape == MarkShape::Brace || d->shape == MarkShape::Bracket ||
            d->shape == MarkShape::Group);
  }

  double decorated(const TEqbody& e) {
    if (keepsBodyValue(e)) return slot(e.Body);
    const model::Decoration* d = model::DecorationOf(e);
    throw EMathError(
        model::Tr("„%1” nie ma wartości liczbowej")
            .arg(d ? model::Tr(QString::fromUtf8(d->spoken)) : model::Tr("oznaczenie")));
  }

  static bool isLetterCode(QChar c) { return c.unicode() >= 65 && c.unicode() <= 122; }

  static double variable(PArr table, QChar c) {
    return table ? (*table)[size_t(c.unicode() - 65)] : 0;
  }

  static double nonzero(double divisor) {
    if (divisor == 0) throw EMathError(model::Tr("dzielenie przez zero"));
    return divisor;
  }

  // Whether `s` holds a row of one empty field, as a new template's rows are.
  static bool isEmptyRow(const PEqBody& s) {
    const TEqbody* first = s && s.element() ? RowFirst(*s) : nullptr;
    return first && first->FTemplate == TEplain && textOf(*first).isEmpty() &&
           !first->List.element();
  }

  static void slotLetters(const PEqBody& s, std::vector<Letter>& out) {
    if (s && s.element()) letters(*s, out);
  }

  // The letters of a chain of functions as applied() walks it: each logarithm's base, then the
  // innermost argument; none past a name that is no function.
  static void chainLetters(const TEqbody& e, std::vector<Letter>& out) {
    for (const TEqbody* link = &e;;) {
      const TEqbody* argument = link->List.element();
      if (!argument || (link->FTemplate == TEfunc && functionNamed(textOf(*link)) == Fn::None))
        return;
      if (link->FTemplate == TEindL) slotLetters(link->IndL, out);
      if (!takesArgument(*argument)) {
        letters(*argument, out);
        return;
      }
      link = argument;
    }
  }

  double slot(const PEqBody& s) {
    if (!s || !s.element()) fail(model::Tr("puste miejsce we wzorze"));
    return value(*s);
  }

  double number(QStringView text) {
    if (text.isEmpty()) fail(model::Tr("puste pole"));
    const std::optional<double> read = ReadNumber(text, m_separator);
    if (!read) fail(model::Tr("tekst, który nie jest liczbą"));
    return *read;
  }

  double plain(QStringView t) {
    if (t.size() == 1 && isLetterCode(t.front())) return variable(m_latin, t.front());
    if (!t.isEmpty() && t.back() == u'!')
      return MyMath::ToDouble(MyMath::Factorial(number(t.chopped(1))));
    return number(t);
  }

  // The right neighbour of `e` that a logarithm to a base takes as its argument ("lg" with a
  // lower index, followed by the argument), or null when `e` is no such logarithm.
  static const TEqbody* logarithmArgument(const TEqbody& e) {
    if (e.FTemplate != TEindL || !e.Body || !e.Body.element()) return nullptr;
    const TEqbody* first = RowFirst(*e.Body);
    if (!first || first->FTemplate != TEfunc || textOf(*first) != u"lg") return nullptr;
    return e.List.element();
  }

  // Whether `e` takes its right neighbour as its argument: a function, or a logarithm to a base.
  static bool takesArgument(const TEqbody& e) {
    return e.FTemplate == TEfunc || logarithmArgument(e);
  }

  // A function or a logarithm to a base applied to its right neighbour, which may be one too:
  // the chain is walked in a loop, its innermost argument computed, and the functions applied
  // from there outwards. A function without an argument or with a name it does not know gives 0,
  // and those to its left take that 0.
  double applied(const TEqbody& e) {
    // The common case first: one function of one argument.
    const TEqbody* argument = e.List.element();
    const Fn fn = e.FTemplate == TEfunc ? functionNamed(textOf(e)) : Fn::None;
    if (!argument || (e.FTemplate == TEfunc && fn == Fn::None)) return 0;
    if (!takesArgument(*argument))
      return e.FTemplate == TEfunc ? function(fn, value(*argument)) : apply(e, value(*argument));
    std::vector<const TEqbody*> chain;
    double x = 0;
    for (const TEqbody* link = &e;;) {
      const TEqbody* argument = link->List.element();
      if (!argument || (link->FTemplate == TEfunc && functionNamed(textOf(*link)) == Fn::None))
        break;
      chain.push_back(link);
      if (!takesArgument(*argument)) {
        x = value(*argument);
        break;
      }
      link = argument;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) x = apply(**it, x);
    return x;
  }

  // The element after the argument of `e`, a function or a logarithm to a base: the argument
  // may take one of its own, and so on (sin cos x).
  static const TEqbody* afterArguments(const TEqbody& e) {
    const TEqbody* link = &e;
    while (takesArgument(*link) && link->List.element()) link = link->List.element();
    return link->List.element();
  }

  // One link of a chain applied to its argument's value.
  double apply(const TEqbody& link, double x) {
    return link.FTemplate == TEfunc ? function(functionNamed(textOf(link)), x)
                                    : MyMath::ToDouble(MyMath::LogN(slot(link.IndL), x));
  }

  using Fn = MathFunction;

  // The names the evaluator computes, grouped by their length at compile time, so that a name is
  // compared only with those of its length.
  static constexpr size_t kLongestName = 6;
  static constexpr size_t kMostOfOneLength = 8;
  struct SameLength {
    std::array<FunctionName, kMostOfOneLength> names{};
    size_t count = 0;
  };
  static constexpr std::array<SameLength, kLongestName + 1> computedByLength() {
    std::array<SameLength, kLongestName + 1> byLength{};
    for (const FunctionName& f : kFunctionNames) {
      if (f.computes == Fn::None) continue;
      // A name too long or too many of one length stops the build here.
      SameLength& group = byLength.at(f.name.size());
      group.names.at(group.count++) = f;
    }
    return byLength;
  }

  // The function a name stands for (exact, case-sensitive), found by its length first.
  static Fn functionNamed(QStringView name) {
    static constexpr auto kByLength = computedByLength();
    if (size_t(name.size()) > kLongestName) return Fn::None;
    const SameLength& group = kByLength[size_t(name.size())];
    for (size_t i = 0; i < group.count; ++i)
      if (std::equal(group.names[i].name.begin(), group.names[i].name.end(), name.begin()))
        return group.names[i].computes;
    return Fn::None;
  }

  static double function(Fn fn, double x) {
    switch (fn) {
      case Fn::Sin:
        return std::sin(x);
      case Fn::Cos:
        return std::cos(x);
      case Fn::Tan:
        return MyMath::ToDouble(MyMath::Tan(x));
      case Fn::Cot:
        return MyMath::ToDouble(MyMath::Cotan(x));
      case Fn::ArcSin:
        return MyMath::ToDouble(MyMath::ArcSin(x));
      case Fn::ArcCos:
        return MyMath::ToDouble(MyMath::ArcCos(x));
      case Fn::ArcTan:
        return std::atan(x);
      case Fn::Exp:
        return checked(std::exp(x));
      case Fn::Log:
        return MyMath::ToDouble(MyMath::Log10(x));
      case Fn::Ln:
        return MyMath::ToDouble(MyMath::LogN(std::exp(1.0L), x));
      case Fn::Sinh:
        return MyMath::ToDouble(MyMath::Sinh(x));
      case Fn::Cosh:
        return MyMath::ToDouble(MyMath::Cosh(x));
      case Fn::Tanh:
        return MyMath::ToDouble(MyMath::Tanh(x));
      case Fn::None:
        return 0;
    }
    return 0;
  }

  // The operator an element stands for in a row ('+', '-' or '*'), or 0 for an operand.
  static char16_t operatorOf(const TEqbody& e) {
    const QStringView t = textOf(e);
    if (t.size() != 1) return 0;
    const char16_t c = t.front().unicode();
    if (e.FTemplate == TEplain) {
      if (c == u'+' || c == u'*') return c;
      if (c == u' ') return u'*';
      if (isMinus(c)) return u'-';
    }
    // The dot operator and, as it means the same, the times sign, whether put in as a symbol
    // or read back from a file (which makes every symbol a Greek element).
    if ((e.FTemplate == TEsymb || e.FTemplate == TEgreek) &&
        (c == u'*' || c == kDotOperator || c == kTimesSign))
      return u'*';
    return 0;
  }

  // Whether an operand after `left` is multiplied with what went before without a sign.
  static bool impliesMultiplication(const TEqbody& left) {
    if (left.FTemplate == TEfunc) return false;
    if (!HasTextField(left.FTemplate)) return true;
    // A field that is no operator is an operand, a number with its sign too: -3x is -3 times x.
    if (left.FTemplate == TEplain && !operatorOf(left)) return true;
    const QStringView t = textOf(left);
    if (t.isEmpty()) return true;
    switch (t.front().unicode()) {
      case u' ':
      case u'*':
      case u'+':
      case u'-':
      case u'\u0096':
      case kDotOperator:
      case kTimesSign:
      case kFieldDash:
        return false;
      default:
        return true;
    }
  }

  // A number followed by a fraction of numbers: 3 ½.
  static bool isMixedNumber(const TEqbody& e, const TEqbody* next) {
    auto numberFirst = [](const PEqBody& rowSlot) {
      const TEqbody* first = rowSlot && rowSlot.element() ? RowFirst(*rowSlot) : nullptr;
      return first && first->FTemplate == TEplain && beginsAsNumber(textOf(*first));
    };
    return e.FTemplate == TEplain && beginsAsNumber(textOf(e)) && next &&
           next->FTemplate == TEfrac && numberFirst(next->IndH) && numberFirst(next->IndL);
  }

  // The row: its elements become a stream of operands and operators that an operator-precedence
  // step orders (multiplication before addition and subtraction, each from the left) and that is
  // worked off as it comes. Every number that enters the stream is rounded to 15 digits.
  double row(const TEqbody& r) {
    // A row of one operand, the most common (a numerator, an index, a radicand): its value as
    // the stream gives it, without the stream.
    const TEqbody* first = RowFirst(r);
    if (first && !first->List.element() && !operatorOf(*first))
      return checked(Round15(value(*first)));

    SmallStack<char16_t> operators;
    SmallStack<double> values;
    const auto apply = [&values](char16_t op) {
      if (values.size() < 2) fail(model::Tr("działanie bez obu argumentów"));
      const double right = values.pop();
      const double left = values.pop();
      const double result = op == u'*' ? left * right : op == u'+' ? left + right : left - right;
      values.push(checked(Round15(result)));
    };
    const auto feedOperator = [&](char16_t op) {
      if (op == u'*') {
        while (!operators.empty() && operators.top() == u'*') apply(operators.pop());
      } else {
        while (!operators.empty()) apply(operators.pop());
      }
      operators.push(op);
    };
    const auto feedOperand = [&values](double v) { values.push(checked(Round15(v))); };

    for (const TEqbody* e = first; e;) {
      const TEqbody* next = e->List.element();
      if (const char16_t op = operatorOf(*e)) {
        if (op == u'-' && e == first) {
          feedOperand(-1);
          feedOperator(u'*');
        } else {
          feedOperator(op);
        }
        e = next;
        continue;
      }
      if (isMixedNumber(*e, next)) {
        // A minus makes the whole of it negative: -3 1/2 is -3.5.
        const double whole = value(*e);
        const double part = value(*next);
        feedOperand(isMinus(leadingCharacter(textOf(*e))) ? whole - part : whole + part);
        e = next->List.element();
        continue;
      }
      const TEqbody* left = e->PrevList ? e->PrevList->element() : nullptr;
      if (e != first && left && impliesMultiplication(*left)) feedOperator(u'*');
      feedOperand(value(*e));
      // A function and a logarithm to a base took their right neighbour as their argument, and
      // that one its own when it is a function too.
      e = afterArguments(*e);
    }
    while (!operators.empty()) apply(operators.pop());
    if (values.empty()) fail(model::Tr("wiersz bez żadnego argumentu"));
    // Two operands with nothing between them that joins them (x 3 1/2): the row's value would
    // leave one of them out.
    if (values.size() > 1) fail(model::Tr("argumenty bez działania między nimi"));
    return values.bottom();
  }

  PArr m_latin;
  PArr m_greek;
  QChar m_separator;
};

}  // namespace

std::vector<Letter> UsedLetters(const TEqbody& element) {
  std::vector<Letter> used;
  Evaluator::letters(element, used);
  return used;
}

double Compute(const TEqbody& element, PArr VarArr, PArr VarArrGr) {
  return Compute(element, VarArr, VarArrGr, LocaleDecimalSeparator());
}

double Compute(const TEqbody& element, PArr VarArr, PArr VarArrGr, QChar decimalSeparator) {
  return Evaluator(VarArr, VarArrGr, decimalSeparator).value(element);
}

}  // namespace formulant::eval
