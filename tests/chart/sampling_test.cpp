// Sampling a formula as a curve of x: the running x, the samples that fail left out, the range
// and the density as given, and a loop that always ends.

#include "chart/sampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "read_back.h"

namespace formulant::chart {
namespace {

using testing::Read;

struct Case {
  const char* name;
  const char16_t* markup;
  SampleRange range;
  int minCount, maxCount;
  // The value expected at x; none: no point may lie at that x.
  std::function<std::optional<double>(double)> value;
};

TEST(SampleCurve, SamplesTheFormulaAcrossTheRange) {
  const auto sine = [](double x) { return std::optional<double>(std::sin(x)); };
  const auto zero = [](double) { return std::optional<double>(0.0); };
  const auto reciprocal = [](double x) {
    return x == 0 ? std::nullopt : std::optional<double>(1 / x);
  };
  const Case cases[] = {
      // About 10 000 samples from -10 to just below 10.
      {"sine with the start values", u"\\sin \\MFRMplain{x}", {}, 10000, 10001, sine},
      // Every letter but x is 0 in a plot.
      {"another letter is zero", u"\\MFRMplain{a}\\cdot \\MFRMplain{x}", {}, 10000, 10001, zero},
      {"the fraction at the start values",
       u"\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMplain{x}}",
       {},
       10000,
       10001,
       reciprocal},
      // Whole steps hit 0 exactly: -3, -2, -1, 1, 2.
      {"the fraction skips zero",
       u"\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMplain{x}}",
       {-3, 3, 1},
       5,
       5,
       reciprocal},
      {"density below 1 taken as 1",
       u"\\MFRMplain{x}",
       {0, 4, 0},
       4,
       4,
       [](double x) { return std::optional<double>(x); }},
      {"density above 1000 taken as 1000",
       u"\\MFRMplain{x}",
       {0, 1, 5000},
       1000,
       1001,
       [](double x) { return std::optional<double>(x); }},
      {"an empty range", u"\\MFRMplain{x}", {2, 2, 500}, 0, 0, zero},
      {"a reversed range", u"\\MFRMplain{x}", {5, -5, 500}, 0, 0, zero},
      // An equation has no value anywhere: an empty curve.
      {"fails everywhere", u"\\MFRMplain{x}\\MFRMplain{=}\\MFRMnplain{1}", {}, 0, 0, zero},
      {"an end that is no number",
       u"\\MFRMplain{x}",
       {-std::numeric_limits<double>::infinity(), 10, 500},
       0,
       0,
       zero},
      // So far from zero that the step does not move x: one sample, and the loop ends.
      {"the step lost in x",
       u"\\MFRMnplain{2}",
       {1e17, 2e17, 500},
       1,
       1,
       [](double) { return std::optional<double>(2.0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Read formula(QString::fromUtf16(c.markup));
    const std::vector<QPointF> points = SampleCurve(&formula.root(), c.range, QLatin1Char('.'));
    EXPECT_GE(int(points.size()), c.minCount);
    EXPECT_LE(int(points.size()), c.maxCount);
    if (points.empty()) continue;
    EXPECT_EQ(points.front().x(), c.range.xmin);
    EXPECT_LT(points.back().x(), c.range.xmax);
    for (size_t i = 0; i < points.size(); ++i) {
      const QPointF& p = points[i];
      if (i > 0) {
        ASSERT_GT(p.x(), points[i - 1].x());
      }
      const std::optional<double> expected = c.value(p.x());
      ASSERT_TRUE(expected.has_value()) << "a point at x = " << p.x();
      ASSERT_NEAR(p.y(), *expected, 1e-12 * std::max(1.0, std::abs(*expected))) << "x = " << p.x();
    }
  }
}

TEST(SampleCurve, NoElementGivesNoPoints) {
  EXPECT_TRUE(SampleCurve(nullptr, SampleRange{}).empty());
}

// The x of each sample is the running x: the step added each time, not xmin + i·step.
TEST(SampleCurve, TheStepIsAddedToTheRunningX) {
  const Read formula(u"\\MFRMplain{x}"_qs);
  const std::vector<QPointF> points =
      SampleCurve(&formula.root(), {-10, 10, 500}, QLatin1Char('.'));
  double x = -10;
  for (const QPointF& p : points) {
    ASSERT_EQ(p.x(), x);
    x += 1.0 / 500;
  }
  EXPECT_GE(x, 10);
}

}  // namespace
}  // namespace formulant::chart
