// The plot window: the axes set from the window at each "Dodaj", the curve of the current
// element, at most ten curves, the colours dialog, the caption for an empty range, and the
// curves and settings kept between openings.

#include "app/plot_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "message_boxes.h"
#include "read_back.h"
#include "shown_window.h"

namespace formulant::app {
namespace {

using Boxes = testing::AnsweredBoxes;

const QString kSine = QStringLiteral("\\sin \\MFRMplain{x}");

// The cases give the rule GridStep follows: a positive spin n gives a step of 1/n, a negative one
// gives |n|, and 0 gives a step of 0 (4 gives 0.25, -1000 gives 1000).
TEST(PlotWindow, GridSpinGivesTheStep) {
  const struct {
    int spin;
    double step;
  } cases[] = {{4, 0.25}, {1, 1}, {-2, 2}, {0, 0}, {1000, 0.001}, {-1000, 1000}};
  for (const auto& c : cases) EXPECT_EQ(chart::GridStep(c.spin), c.step) << c.spin;

  // "Dodaj" applies the window's settings to the axes.
  PlotWindow w(nullptr);
  w.gridStepX()->setValue(4);
  w.gridStepY()->setValue(-2);
  w.gridY()->setChecked(false);
  w.decimals()->setCurrentIndex(2);
  w.xmin()->setValue(-3);
  w.ymax()->setValue(7);
  // The X axis still has its starting step of 1: spin, check box and combo changes reach the axes
  // only through add().
  EXPECT_EQ(w.graph().XAxis().StepSize(), 1) << "a spin alone changes nothing on the chart";
  w.add();
  EXPECT_EQ(w.graph().XAxis().StepSize(), 0.25);
  EXPECT_EQ(w.graph().YAxis().StepSize(), 2);
  EXPECT_TRUE(w.graph().XAxis().Gridlines());
  EXPECT_FALSE(w.graph().YAxis().Gridlines());
  // One decimals combo sets the label decimals of both axes; index 2 gives 2 decimals.
  EXPECT_EQ(w.graph().XAxis().LabelDecimals(), 2);
  EXPECT_EQ(w.graph().YAxis().LabelDecimals(), 2);
  EXPECT_EQ(w.graph().XAxis().Min(), -3);
  EXPECT_EQ(w.graph().YAxis().Max(), 7);
}

TEST(PlotWindow, StartValues) {
  PlotWindow w(nullptr);
  EXPECT_EQ(w.xmin()->value(), -10);
  EXPECT_EQ(w.xmax()->value(), 10);
  EXPECT_EQ(w.ymin()->value(), -10);
  EXPECT_EQ(w.ymax()->value(), 10);
  EXPECT_EQ(w.prec()->value(), 500);
  EXPECT_EQ(w.prec()->minimum(), 1);
  EXPECT_EQ(w.prec()->maximum(), 1000);
  EXPECT_EQ(w.prec()->singleStep(), 10);
  EXPECT_EQ(w.gridStepX()->minimum(), -1000);
  EXPECT_EQ(w.gridStepX()->maximum(), 1000);
  EXPECT_TRUE(w.gridX()->isChecked());
  EXPECT_TRUE(w.gridY()->isChecked());
  EXPECT_EQ(w.decimals()->currentText(), u"0");
  EXPECT_EQ(w.decimals()->count(), 4);
  EXPECT_EQ(w.minimumSize(), QSize(600, 400));
}

TEST(PlotWindow, AddsTheCurveOfTheCurrentElementInItsColour) {
  const testing::Read sine(kSine);
  const model::TEqbody* current = &sine.root();
  // The callback reads `current` by reference, so setting it to null further down changes what the
  // next add() plots.
  PlotWindow w([&current] { return current; });
  w.add();
  ASSERT_EQ(w.curveCount(), 1);
  const chart::TDataSeries& first = w.graph().GetSeriesInt(1);
  // The bounds allow one point more than 500 points per unit over the 20-unit default range. With
  // prec 1 the same range gives 20 points, as checked near the end of the next test.
  EXPECT_GE(first.Points().size(), 10000u);
  EXPECT_LE(first.Points().size(), 10001u);
  // The colour comes from the curve's number: 1 is red, 2 blue (checked below) and 3 green
  // (checked in the colours test).
  EXPECT_EQ(first.PointColor(), QColor(255, 0, 0));
  EXPECT_FALSE(first.HoldUpdates());
  EXPECT_FALSE(first.DrawLine());
  EXPECT_EQ(first.PointSize(), 1);
  EXPECT_NEAR(first.Points()[100].y(), std::sin(first.Points()[100].x()), 1e-12);

  // No current element: an empty curve, and the next number still taken.
  current = nullptr;
  // A null current element still takes curve number 2 and its colour, but the series has no
  // points.
  w.add();
  EXPECT_EQ(w.curveCount(), 2);
  EXPECT_TRUE(w.graph().GetSeriesInt(2).Points().empty());
  EXPECT_EQ(w.graph().GetSeriesInt(2).PointColor(), QColor(0, 0, 255));
}

TEST(PlotWindow, TheEleventhCurveIsRefusedUntilEverythingIsCleared) {
  const testing::Read sine(kSine);
  PlotWindow w([&sine] { return &sine.root(); });
  // A precision of 1 keeps each of the ten curves to 20 points, so the loop stays quick.
  w.prec()->setValue(1);
  for (int n = 1; n <= 10; ++n) w.add();
  ASSERT_EQ(w.curveCount(), 10);
  {
    // The boxes shown while `boxes` exists are read back through its titles and instructions. The
    // braces limit this to the refused eleventh add().
    const Boxes boxes;
    w.add();
    EXPECT_EQ(boxes.titles, QStringList{u"Wykresy"_qs});
    EXPECT_EQ(boxes.instructions, QStringList{u"Możesz dodać max. 10 wykresów!"_qs});
  }
  EXPECT_EQ(w.curveCount(), 10);
  // The refused add() creates no series, so the chart still holds exactly ten.
  EXPECT_EQ(w.graph().SeriesCount(), 10);

  w.graph().GetSeriesInt(1).SetPointColor(Qt::black);
  // clearAll() empties the points of every series but keeps the ten series and their colours.
  // Numbering then starts again from 1.
  w.clearAll();
  EXPECT_EQ(w.curveCount(), 0);
  for (int n = 1; n <= 10; ++n) EXPECT_TRUE(w.graph().GetSeriesInt(n).Points().empty()) << n;
  EXPECT_EQ(w.graph().GetSeriesInt(1).PointColor(), QColor(Qt::black)) << "colours stay";
  w.add();
  EXPECT_EQ(w.curveCount(), 1);
  EXPECT_EQ(w.graph().GetSeriesInt(1).Points().size(), 20u);
}

TEST(PlotWindow, ColoursDialogChangesTheChosenCurve) {
  PlotWindow w(nullptr);
  QColor offered;
  // The chooser receives the swatch's colour as its start and returns the picked one; an invalid
  // QColor stands for a cancelled choice.
  w.setColourChooser([&offered](const QColor& start, QWidget*) {
    offered = start;
    return QColor(10, 20, 30);
  });
  QColor shownFor3, shownAfter;
  // A zero-delay timer runs once showColours() has entered the modal dialog's loop. The null check
  // skips the body when no ColoursDialog is active.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<ColoursDialog*>(QApplication::activeModalWidget());
    if (!d) return;
    EXPECT_EQ(d->windowTitle(), u"Kolory");
    EXPECT_EQ(d->swatchColour(), QColor(255, 0, 0)) << "curve 1 at the start";
    d->number()->setValue(3);
    shownFor3 = d->swatchColour();
    // Clicking the swatch recolours curve 3 at once, so the later reject() does not undo the
    // change, as the check on curve 3's colour after showColours() shows.
    d->swatch()->click();
    shownAfter = d->swatchColour();
    d->reject();
  });
  w.showColours();
  EXPECT_EQ(shownFor3, QColor(0, 128, 0));
  EXPECT_EQ(offered, QColor(0, 128, 0)) << "the colour dialog starts from the swatch's colour";
  EXPECT_EQ(shownAfter, QColor(10, 20, 30));
  EXPECT_EQ(w.graph().GetSeriesInt(3).PointColor(), QColor(10, 20, 30));
  EXPECT_EQ(w.graph().GetSeriesInt(2).PointColor(), QColor(0, 0, 255));

  // Cancelled: nothing changes.
  w.setColourChooser([](const QColor&, QWidget*) { return QColor(); });
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<ColoursDialog*>(QApplication::activeModalWidget());
    if (!d) return;
    // The reopened dialog keeps the number from the last opening, so it is the same dialog, not a
    // new one.
    EXPECT_EQ(d->number()->value(), 3) << "the dialog keeps its number";
    d->swatch()->click();
    d->reject();
  });
  w.showColours();
  // The invalid colour returned for a cancel leaves curve 3 as it was.
  EXPECT_EQ(w.graph().GetSeriesInt(3).PointColor(), QColor(10, 20, 30));
}

TEST(PlotWindow, AnEmptyRangeShowsTheCaption) {
  const testing::Read sine(kSine);
  PlotWindow w([&sine] { return &sine.root(); });
  EXPECT_EQ(w.graph().Appearance().ErrorCaption, u"Nieprawidłowy obszar kreślenia!");
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // grab() forces a paint, and drawn() reports what that paint produced.
  w.view()->grab();
  EXPECT_FALSE(w.view()->drawn().error);

  // The points depend only on the x range. An equal or reversed y range still computes the curve
  // but shows the caption, while an empty x range gives no points at all.
  const struct {
    const char* name;
    int xmin, xmax, ymin, ymax;
    bool error;
    bool points;
  } cases[] = {
      {"ymin = ymax", -10, 10, 5, 5, true, true},
      {"ymin above ymax", -10, 10, 6, 5, true, true},
      {"xmin = xmax", 3, 3, -10, 10, true, false},
      {"both valid", -1, 1, -1, 1, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing first makes series 1 the curve of the current case.
    w.clearAll();
    w.xmin()->setValue(c.xmin);
    w.xmax()->setValue(c.xmax);
    w.ymin()->setValue(c.ymin);
    w.ymax()->setValue(c.ymax);
    w.add();
    EXPECT_EQ(!w.graph().GetSeriesInt(1).Points().empty(), c.points);
    w.view()->grab();
    EXPECT_EQ(w.view()->drawn().error, c.error);
    // Crosses are drawn only for a valid range that has points.
    EXPECT_EQ(w.view()->drawn().crosses > 0, !c.error && c.points);
  }
}

TEST(PlotWindow, SavesTheChartInTheFormatItsEndingNames) {
  const testing::Read sine(kSine);
  PlotWindow w([&sine] { return &sine.root(); });
  w.add();
  QTemporaryDir dir;
  const struct {
    const char* name;
    int at;
    QByteArray signature;
  } cases[] = {
      {"chart.emf", 40, " EMF"},  // the enhanced metafile signature
      {"chart.wykres", 40, " EMF"},
      {"chart.SVG", -1, "<svg"},
      {"chart.png", 0, "\x89PNG"},
  };
  for (const auto& c : cases) {
    const QString name = dir.filePath(QString::fromLatin1(c.name));
    ASSERT_TRUE(w.saveTo(name)) << c.name;
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
    const QByteArray bytes = file.readAll();
    if (c.at < 0)
      EXPECT_TRUE(bytes.contains(c.signature)) << c.name;
    else
      EXPECT_EQ(bytes.mid(c.at, c.signature.size()), c.signature) << c.name;
  }
  // The PNG must also load as a real image, not just start with the right bytes.
  EXPECT_FALSE(QImage(dir.filePath(QStringLiteral("chart.png"))).isNull());

  // A folder that does not exist: told, not reported as saved.
  const Boxes boxes;
  // A folder that does not exist makes saveTo() return false and show exactly one box.
  EXPECT_FALSE(w.saveTo(dir.filePath(QStringLiteral("none/chart.emf"))));
  EXPECT_EQ(boxes.titles.size(), 1);
}

TEST(PlotWindow, OpensFromTheEditMenuAndKeepsItsCurvesAndSettings) {
  ShownWindow shown;
  MainWindow& m = shown.window;
  m.session().paste(kSine);
  m.action(QStringLiteral("Zaznaczwzr1"))->trigger();
  QAction* entry = m.action(QStringLiteral("EditGraph"));
  // The entry is expected to be enabled after the paste and the Zaznaczwzr1 action.
  EXPECT_TRUE(entry->isEnabled());

  int added = 0;
  // The lambda runs inside the plot window's modal loop. reject() closes the window but keeps its
  // curve and settings.
  QTimer::singleShot(0, [&added] {
    auto* w = qobject_cast<PlotWindow*>(QApplication::activeModalWidget());
    if (!w) return;
    EXPECT_EQ(w->windowTitle(), u"Wykresy");
    w->add();
    added = int(w->graph().GetSeriesInt(1).Points().size());
    w->xmax()->setValue(2);
    w->gridStepX()->setValue(4);
    w->reject();
  });
  entry->trigger();
  // `added` starts at 0, so this check also fails if the lambda never found the window.
  EXPECT_GE(added, 10000);

  // `kept` starts at -1, so a second opening in which the lambda does not run cannot match
  // `added`.
  int kept = -1, xmax = 0, grid = 0, count = 0;
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<PlotWindow*>(QApplication::activeModalWidget());
    if (!w) return;
    count = w->curveCount();
    kept = int(w->graph().GetSeriesInt(1).Points().size());
    xmax = w->xmax()->value();
    grid = w->gridStepX()->value();
    w->reject();
  });
  entry->trigger();
  EXPECT_EQ(count, 1);
  EXPECT_EQ(kept, added);
  EXPECT_EQ(xmax, 2);
  EXPECT_EQ(grid, 4);
  // Both openings use one PlotWindow child of the main window rather than creating a new one each
  // time.
  EXPECT_EQ(m.findChildren<PlotWindow*>().size(), 1);
}

}  // namespace
}  // namespace formulant::app
