#pragma once

#include <QString>
#include <cstdint>
#include <random>

namespace formulant::testing {

/// How large the formulas of RandomFormula grow.
struct RandomFormulaLimits {
  int depth = 3;     ///< rows nested inside elements, at most
  int row = 4;       ///< elements of an ordinary row, at most (the root row's: twice as many)
  int longRow = 40;  ///< elements of the occasional long row, at most
  int text = 6;      ///< characters of a field's text, at most
  /// Empty fields, rows and groups, and texts that the reader leaves out whole; without them
  /// every row holds something.
  bool empties = true;
  /// The n-ary signs (∮ ⋃ ∰ ...) standing alone, as signs of files of earlier versions stand,
  /// not as large operators.
  bool loneNarySigns = true;
  /// Large operators and limits anywhere in a row; without them, only at the end of one.
  bool operatorsFollowed = true;
};

/// Random native markup of formulas the program builds: every kind by each of its commands,
/// every symbol and sign, function, limit word, bracket, accent, decoration and large operator,
/// nested rows, empty groups, long rows, and field texts with braces, backslashes, Polish
/// escapes and characters of every script (those the documents cannot store included, which
/// the reader leaves out). The same seed gives the same markup on every machine.
class RandomFormula {
 public:
  explicit RandomFormula(std::uint64_t seed, RandomFormulaLimits limits = {});

  /// The markup of the next formula.
  QString next();

 private:
  void row(QString& out, int depth);
  /// One element of a row that `last` says whether it ends.
  void rowElement(QString& out, int depth, bool last);
  void element(QString& out, int depth);
  void group(QString& out, int depth);
  void text(QString& out);
  QString character();
  int below(int n);
  bool chance(int percent) { return below(100) < percent; }

  std::mt19937_64 m_rng;
  RandomFormulaLimits m_limits;
};

/// The number of random cases a test runs: `normal`, or the number FORMULANT_RANDOM_CASES names
/// for a longer run by hand.
int RandomCases(int normal);

}  // namespace formulant::testing
