// The x/y chart: sampled curves drawn as crosses in their colours, only inside the ranges and once
// per pixel; tick labels over them on white, inside the chart; gridlines of any step without
// hanging; the caption for a range it cannot draw; the redraws it asks for; the saved metafile read
// by an outside reader.

#include "chart/xygraph.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace formulant::chart {
namespace {

constexpr QSize kSize(800, 600);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);

// Samples `f` as the plot window does: from `xmin` while x < `xmax`, the step added to the
// running x, `prec` samples per unit.
void Sample(TDataSeries& series, const std::function<double(double)>& f, double xmin = -10,
            double xmax = 10, int prec = 500) {
  const double step = 1.0 / prec;
  for (double x = xmin; x < xmax; x += step) series.Add(x, f(x));
}

struct Picture {
  QImage image;
  TDrawn drawn;
};

// The chart on an image of `format`: 32-bit images take the pixels of the points directly, the
// others through the painter.
Picture Draw(const TxyGraph& graph, QSize size = kSize,
             QImage::Format format = QImage::Format_RGB32) {
  Picture picture{QImage(size, format), {}};
  picture.image.fill(Qt::magenta);  // the chart paints all of it
  QPainter painter(&picture.image);
  picture.drawn = graph.Draw(painter, picture.image.rect());
  return picture;
}

int Count(const QImage& image, const QColor& colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
  return n;
}

QRect Bounds(const QImage& image, const QColor& colour) {
  QRect r;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) r |= QRect(x, y, 1, 1);
  return r;
}

// The pixel row of the value `y` on the y axis, for a chart of `kSize`.
int Row(const TxyGraph& graph, double y) {
  const QRect plot = TxyGraph::PlotArea(QRect(QPoint(0, 0), kSize));
  const TAxis& axis = graph.YAxis();
  return plot.bottom() -
         int(std::lround((y - axis.Min()) / (axis.Max() - axis.Min()) * (plot.height() - 1)));
}

// The bounds of every line an enhanced metafile draws (EMR_POLYLINE), as the file states them.
QList<QRect> LineBounds(const QByteArray& emf) {
  QList<QRect> bounds;
  const auto at = [&emf](qsizetype i) { return qFromLittleEndian<qint32>(emf.constData() + i); };
  for (qsizetype i = 0; i + 8 <= emf.size();) {
    const quint32 type = quint32(at(i)), size = quint32(at(i + 4));
    if (size < 8 || i + size > emf.size()) break;
    if (type == 4) bounds << QRect(QPoint(at(i + 8), at(i + 12)), QPoint(at(i + 16), at(i + 20)));
    i += size;
  }
  return bounds;
}

// The texts an enhanced metafile writes (EMR_EXTTEXTOUTW), in their order.
QStringList Texts(const QByteArray& emf) {
  QStringList texts;
  const auto at = [&emf](qsizetype i) { return qFromLittleEndian<quint32>(emf.constData() + i); };
  for (qsizetype i = 0; i + 8 <= emf.size();) {
    const quint32 type = at(i), size = at(i + 4);
    if (size < 8 || i + size > emf.size()) break;
    if (type == 84 && size >= 76) {
      const quint32 chars = at(i + 44), offset = at(i + 48);
      if (offset + chars * 2 <= size)
        texts << QString(reinterpret_cast<const QChar*>(emf.constData() + i + offset),
                         qsizetype(chars));
    }
    i += size;
  }
  return texts;
}

// The tick labels: every tick where they fit and differ in their decimals, the locale's decimal
// comma, zero said once by the x axis, and the y axis's labels also where the x axis runs at the
// plot's edge.
TEST(Chart, LabelsNameTheTicks) {
  struct Case {
    const char* name;
    double xmin, xmax, xstep, ymin, ymax, ystep;
    int decimals;
    QStringList labels;
  };
  const Case cases[] = {
      {"x axis at the bottom",
       -100,
       100,
       50,
       2,
       10,
       1,
       0,
       {"-100", "-50", "0", "50", "100", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
      {"quarters",
       -1,
       1,
       0.25,
       -1,
       1,
       0.25,
       2,
       {"-1,00", "-0,75", "-0,50", "-0,25", "0,00", "0,25", "0,50", "0,75", "1,00", "-1,00",
        "-0,75", "-0,50", "-0,25", "0,25", "0,50", "0,75", "1,00"}},
      {"quarters without decimals", -1, 1, 0.25, -1, 1, 0.25, 0, {"-1", "0", "1", "-1", "1"}},
  };
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::Polish));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TxyGraph graph;
    graph.XAxis().SetMin(c.xmin);
    graph.XAxis().SetMax(c.xmax);
    graph.XAxis().SetStepSize(c.xstep);
    graph.XAxis().SetLabelDecimals(c.decimals);
    graph.YAxis().SetMin(c.ymin);
    graph.YAxis().SetMax(c.ymax);
    graph.YAxis().SetStepSize(c.ystep);
    graph.YAxis().SetLabelDecimals(c.decimals);
    QString error;
    EXPECT_EQ(Texts(graph.ToEMF(kSize, &error)).join(' ').toStdString(),
              c.labels.join(' ').toStdString());
  }
  QLocale::setDefault(before);
}

// The types of an enhanced metafile's records, in their order.
QList<quint32> RecordTypes(const QByteArray& emf) {
  QList<quint32> types;
  const auto at = [&emf](qsizetype i) { return qFromLittleEndian<quint32>(emf.constData() + i); };
  for (qsizetype i = 0; i + 8 <= emf.size();) {
    const quint32 type = at(i), size = at(i + 4);
    if (size < 8 || i + size > emf.size()) break;
    types << type;
    i += size;
  }
  return types;
}

// The tick labels lie over the curves and gridlines on a white ground, inside the chart's area:
// a red line runs through every label of each axis (y = -0.4 under the x axis, x = -0.3 left of
// the y axis), and the end labels of both axes stand at the area's edges, which lie inside a
// larger image.
TEST(Chart, LabelsStandOnWhiteInsideTheArea) {
  const QRect area(20, 30, 800, 600);
  const QColor blue(0, 0, 255), green(144, 238, 144);
  TxyGraph graph;
  graph.Appearance().AxisColor = blue;  // the labels' text: blue on white
  graph.Appearance().GridColor = green;
  TDataSeries& across = graph.GetSeriesInt(1);
  across.SetPointColor(kRed);
  Sample(across, [](double) { return -0.4; });
  TDataSeries& down = graph.GetSeriesInt(2);
  down.SetPointColor(kRed);
  for (double y = -10; y <= 10; y += 0.01) down.Add(-0.3, y);

  QImage image(area.size() + QSize(40, 60), QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  const TDrawn drawn = graph.Draw(painter, area);
  painter.end();
  EXPECT_EQ(drawn.labels, 21 + 20);
  EXPECT_GT(Count(image, kRed), TxyGraph::PlotArea(area).width()) << "the curves run on";

  // The axes are the row and the column with the most blue pixels; the text is every other pixel
  // that is neither white, red nor green, away from the axes and their ticks.
  std::vector<int> blueInRow(size_t(image.height())), blueInColumn(size_t(image.width()));
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == blue) ++blueInRow[size_t(y)], ++blueInColumn[size_t(x)];
  const int axisRow = int(std::max_element(blueInRow.begin(), blueInRow.end()) - blueInRow.begin());
  const int axisColumn =
      int(std::max_element(blueInColumn.begin(), blueInColumn.end()) - blueInColumn.begin());
  QRect text;
  int linesAtText = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (!area.contains(x, y)) {
        ASSERT_EQ(c, QColor(Qt::magenta)) << "drawn beyond the area at " << x << "," << y;
        continue;
      }
      if (c == QColor(Qt::white) || c == kRed || c == green || std::abs(y - axisRow) <= 3 ||
          std::abs(x - axisColumn) <= 3)
        continue;
      text |= QRect(x, y, 1, 1);
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const QColor next = image.pixelColor(x + dx, y + dy);
          linesAtText += next == kRed || next == green;
        }
    }
  EXPECT_EQ(linesAtText, 0) << "a curve or a gridline touches a label's text";
  // The end labels: at the area's edges, with room for their ground.
  EXPECT_TRUE(area.adjusted(2, 1, -2, -1).contains(text));
  EXPECT_LT(text.left(), area.left() + 6);
  EXPECT_GT(text.right(), area.right() - 6);
  EXPECT_LT(text.top(), area.top() + 6);
  EXPECT_GT(text.bottom(), area.bottom() - 8);

  // A metafile draws each label's ground and then its text, after the curves.
  QString error;
  const QList<quint32> types = RecordTypes(graph.ToEMF(kSize, &error));
  constexpr quint32 kPolygon = 3, kPolyline = 4, kText = 84;
  EXPECT_EQ(types.count(kText), drawn.labels);
  const qsizetype firstText = types.indexOf(kText);
  ASSERT_GE(firstText, 0) << error.toStdString();
  EXPECT_LT(types.lastIndexOf(kPolyline), firstText) << "a line drawn over the labels";
  for (qsizetype i = 0; i < types.size(); ++i) {
    if (types[i] == kText) {
      // The drawing before the text, past the font and colour it selects, is its ground.
      qsizetype before = i - 1;
      while (before > 0 && !QList<quint32>{kPolygon, kPolyline, kText}.contains(types[before]))
        --before;
      EXPECT_EQ(types[before], kPolygon) << "no ground under text " << i;
    }
  }
}

TEST(Chart, SinFromMinusTenGivesAboutTenThousandRedCrossesUpToJustBelowTen) {
  TxyGraph graph;
  // Tall enough for the curve's ends to stand clear of the labels "-10" and "10" under the x axis.
  graph.YAxis().SetMin(-2);
  graph.YAxis().SetMax(2);
  TDataSeries& sin = graph.GetSeriesInt(1);
  sin.SetPointColor(kRed);
  Sample(sin, [](double x) { return std::sin(x); });
  ASSERT_NEAR(double(sin.Points().size()), 10000, 1);
  EXPECT_LT(sin.Points().back().x(), 10);
  EXPECT_GT(sin.Points().back().x(), 9.99);

  const Picture picture = Draw(graph);
  EXPECT_FALSE(picture.drawn.error);
  const QRect plot = TxyGraph::PlotArea(picture.image.rect());
  // Every pixel column of the plot has a cross of its own; most samples share a pixel.
  EXPECT_GE(picture.drawn.crosses, plot.width());
  EXPECT_LT(picture.drawn.crosses, 5000);
  const QRect red = Bounds(picture.image, kRed);
  EXPECT_LE(red.left(), plot.left() + 1);
  EXPECT_GE(red.right(), plot.right() - 1);
  EXPECT_GE(red.top(), Row(graph, 1) - 1);
  EXPECT_LE(red.bottom(), Row(graph, -1) + 1);
}

// Gridlines of the x axis: counted by the chart and as grey (or, at zero, black) pixels of a row
// that no label reaches. A step the plot cannot show draws none and finishes at once.
TEST(Chart, GridStepsOfAnySizeFinish) {
  struct Case {
    const char* name;
    double step;
    int gridlines;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"one", 1, 21},
      {"four per unit", 0.25, 81},
      {"every two", 2, 11},
      {"zero", 0, 0},
      {"negative", -2, 0},
      {"tiny", 1e-9, 0},
      {"smallest double", 5e-324, 0},
      {"wider than the range", 1e300, 1},
      {"not a number", nan, 0},
      {"infinite", inf, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TxyGraph graph;
    graph.XAxis().SetStepSize(c.step);
    graph.YAxis().SetStepSize(c.step);
    const Picture picture = Draw(graph);
    EXPECT_EQ(picture.drawn.gridlinesX, c.gridlines);
    EXPECT_EQ(picture.drawn.gridlinesY, c.gridlines);
    EXPECT_LT(picture.drawn.labels, 200);
    const int row = Row(graph, 9.6);
    int columns = 0;
    for (int x = 0; x < picture.image.width(); ++x) {
      const QColor colour = picture.image.pixelColor(x, row);
      columns += colour == graph.Appearance().GridColor || colour == QColor(Qt::black);
    }
    EXPECT_EQ(columns, std::max(c.gridlines, 1)) << "the y axis is the gridline at zero";
  }
}

// Far from zero a double cannot count single steps: the drawing still ends.
TEST(Chart, AxesFarFromZeroFinish) {
  TxyGraph graph;
  graph.XAxis().SetMin(1e16);
  graph.XAxis().SetMax(1e16 + 100);
  graph.YAxis().SetMin(-1e17);
  graph.YAxis().SetMax(-1e17 + 200);
  graph.YAxis().SetStepSize(2);
  graph.GetSeriesInt(1).Add(1e16 + 50, -1e17 + 100);
  const Picture picture = Draw(graph);
  EXPECT_FALSE(picture.drawn.error);
  EXPECT_EQ(picture.drawn.crosses, 1);
  EXPECT_GT(picture.drawn.gridlinesX, 0);
  EXPECT_LE(picture.drawn.gridlinesX, 101);
}

TEST(Chart, GridlinesOffKeepTheAxes) {
  TxyGraph graph;
  graph.XAxis().SetGridlines(false);
  const Picture picture = Draw(graph);
  EXPECT_EQ(picture.drawn.gridlinesX, 0);
  EXPECT_EQ(picture.drawn.gridlinesY, 21);
  EXPECT_GT(picture.drawn.labels, 20);
  EXPECT_GT(Count(picture.image, Qt::black), 800 + 580);
}

TEST(Chart, AnAxisWithMinNotBelowMaxShowsTheCaptionInPlaceOfThePlot) {
  struct Case {
    const char* name;
    double xmin, xmax, ymin, ymax;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"ymin = ymax", -10, 10, 5, 5},
      {"xmin above xmax", 3, -3, -10, 10},
      {"no number", nan, 10, -10, 10},
      {"a range beyond a double", -1e308, 1e308, -10, 10},
      {"a range too narrow for a pixel", 0, 5e-324, -10, 10},
  };
  const QString caption = QStringLiteral("Nieprawidłowy obszar kreślenia!");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TxyGraph graph;
    graph.Appearance().ErrorCaption = caption;
    graph.Appearance().GridColor = QColor(200, 220, 255);  // no grey of the caption's edges
    TDataSeries& series = graph.GetSeriesInt(1);
    series.SetPointColor(kRed);
    series.Add(0, 0);
    series.Add(4, 4);
    graph.XAxis().SetMin(c.xmin);
    graph.XAxis().SetMax(c.xmax);
    graph.YAxis().SetMin(c.ymin);
    graph.YAxis().SetMax(c.ymax);
    const Picture picture = Draw(graph);
    EXPECT_TRUE(picture.drawn.error);
    EXPECT_EQ(Count(picture.image, kRed), 0);
    EXPECT_EQ(Count(picture.image, graph.Appearance().GridColor), 0);
    const QRect text = Bounds(picture.image, Qt::black);
    EXPECT_TRUE(text.contains(picture.image.rect().center())) << "the caption in the middle";

    QString error;
    const QByteArray emf = graph.ToEMF(kSize, &error);
    EXPECT_TRUE(emf.contains(
        QByteArray(reinterpret_cast<const char*>(caption.utf16()), caption.size() * 2)))
        << "the caption kept as text";
  }
}

// Nothing reaches beyond the plot, also in a metafile, which keeps no clipping.
TEST(Chart, PointsOutsideTheRangesAreLeftOut) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  TxyGraph graph;
  TDataSeries& series = graph.GetSeriesInt(1);
  series.SetPointColor(kRed);
  const QPointF outside[] = {{10.5, 0}, {-11, 0}, {0, 10.01}, {0, -1e9}, {1e300, 1e300},
                             {nan, 0},  {0, nan}, {inf, 0},   {0, -inf}, {-1e6, 1e6}};
  for (QPointF p : outside) series.Add(p.x(), p.y());
  series.Add(1, 1);
  series.Add(10, -10);  // the corner: its arms stop at the plot's edge

  const Picture picture = Draw(graph);
  EXPECT_EQ(picture.drawn.crosses, 2);
  EXPECT_EQ(Count(picture.image, kRed), 5 + 3);
  EXPECT_TRUE(TxyGraph::PlotArea(picture.image.rect()).contains(Bounds(picture.image, kRed)));

  QString error;
  const QByteArray emf = graph.ToEMF(kSize, &error);
  ASSERT_FALSE(emf.isEmpty()) << error.toStdString();
  const QList<QRect> lines = LineBounds(emf);
  EXPECT_GT(lines.size(), 40 + 2) << "gridlines, axes and two crosses";
  for (const QRect& r : lines)
    EXPECT_TRUE(QRect(QPoint(0, 0), kSize).contains(r)) << r.x() << "," << r.y();
}

// One point of series 3: a plus of `size` pixels each way in its colour, cut by no gridline.
TEST(Chart, CrossesAreDrawnInTheSeriesColour) {
  struct Case {
    int size;
    QColor colour;
  };
  const Case cases[] = {{1, kGreen}, {0, QColor(0, 0, 128)}, {2, QColor(128, 128, 0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    TxyGraph graph;
    graph.GetSeriesInt(1).Add(-5, -5);  // black, left at its colour
    TDataSeries& series = graph.GetSeriesInt(3);
    EXPECT_EQ(graph.SeriesCount(), 3);
    EXPECT_EQ(&graph.GetSeriesInt(3), &series);
    series.SetPointSize(c.size);
    series.SetPointColor(c.colour);
    series.Add(2.5, 3.5);
    const Picture picture = Draw(graph);
    EXPECT_EQ(Count(picture.image, c.colour), 4 * c.size + 1);
    const QRect cross = Bounds(picture.image, c.colour);
    EXPECT_EQ(cross.size(), QSize(2 * c.size + 1, 2 * c.size + 1));
    EXPECT_NEAR(cross.center().y(), Row(graph, 3.5), 1);
    EXPECT_EQ(Draw(graph, kSize, QImage::Format_RGB888).image.convertToFormat(QImage::Format_RGB32),
              picture.image)
        << "the same pixels through the painter";
  }
}

// Lines, where asked for, join neighbours that both lie in range, and never reach out of it.
TEST(Chart, LinesJoinOnlyPointsInRange) {
  TxyGraph graph;
  TDataSeries& series = graph.GetSeriesInt(1);
  series.SetPointColor(kRed);
  series.SetDrawPoints(false);
  series.SetDrawLine(true);
  for (double x : {-5.0, 5.0, 20.0, 6.0}) series.Add(x, 2.5);  // between the labels 2 and 3
  const Picture picture = Draw(graph);
  EXPECT_EQ(picture.drawn.crosses, 0);
  const QRect line = Bounds(picture.image, kRed);
  EXPECT_EQ(line.height(), 1);
  EXPECT_NEAR(line.width(), TxyGraph::PlotArea(picture.image.rect()).width() / 2, 2)
      << "from -5 to 5, nothing towards 20 or from it";
  EXPECT_EQ(Count(picture.image, kRed), line.width());
}

// A curve of a million samples draws as many crosses as pixels it covers: the chart and its
// saved metafile are no larger than for ten thousand samples of the same curve. The curve keeps
// clear of the labels, which would hide some of its pixels.
TEST(Chart, OneCrossPerDevicePixel) {
  const auto wave = [](double x) { return 5 + 4 * std::sin(x); };
  TxyGraph graph;
  TDataSeries& series = graph.GetSeriesInt(1);
  series.SetPointColor(kRed);
  series.SetPointSize(0);
  Sample(series, wave, 0, 10, 100000);
  ASSERT_NEAR(double(series.Points().size()), 1e6, 1);
  Picture picture = Draw(graph);
  EXPECT_EQ(picture.drawn.crosses, Count(picture.image, kRed));

  series.SetPointSize(1);
  QString error;
  const QByteArray dense = graph.ToEMF(kSize, &error);
  series.Clear();
  Sample(series, wave, 0, 10, 1000);
  const QByteArray sparse = graph.ToEMF(kSize, &error);
  ASSERT_FALSE(sparse.isEmpty()) << error.toStdString();
  EXPECT_LT(dense.size(), sparse.size() * 11 / 10);
  EXPECT_LT(dense.size(), 1'000'000);
}

TEST(Chart, HeldUpdatesAskForOneRedraw) {
  TxyGraph graph;
  int redraws = 0;
  graph.SetOnRedraw([&redraws] { ++redraws; });

  graph.SetPlotting(false);
  graph.XAxis().SetMin(-5);
  graph.YAxis().SetStepSize(0.5);
  TDataSeries& series = graph.GetSeriesInt(1);
  series.Clear();
  series.SetPointColor(kGreen);
  EXPECT_EQ(redraws, 0) << "nothing while plotting is off";
  graph.SetPlotting(true);
  EXPECT_EQ(redraws, 1);

  series.SetHoldUpdates(true);
  Sample(series, [](double x) { return x; });
  graph.GetSeriesInt(2).Add(1, 1);
  EXPECT_EQ(redraws, 1) << "nothing while a series holds its updates";
  series.SetHoldUpdates(false);
  EXPECT_EQ(redraws, 2);
  series.Add(0, 0);
  EXPECT_EQ(redraws, 3);
}

TEST(Chart, SavedChartIsReadByAnOutsideReader) {
  const QString converter = QStandardPaths::findExecutable(QStringLiteral("emf2svg-conv"));
  ASSERT_FALSE(converter.isEmpty()) << "emf2svg-conv is missing: run scripts/install-deps.sh";
  TxyGraph graph;
  graph.XAxis().SetLabelDecimals(2);
  graph.XAxis().SetStepSize(0.5);
  const QColor colours[] = {kRed, QColor(0, 0, 255), kGreen};
  const std::function<double(double)> curves[] = {[](double x) { return std::sin(x); },
                                                  [](double x) { return x * x; },
                                                  [](double x) { return 1 / x; }};
  for (int i = 0; i < 3; ++i) {
    TDataSeries& s = graph.GetSeriesInt(i + 1);
    s.SetPointColor(colours[i]);
    Sample(s, curves[i], -10, 10, 5000);
  }
  QTemporaryDir dir;
  const QString emf = dir.filePath(QStringLiteral("wykres.emf"));
  const QString svg = dir.filePath(QStringLiteral("wykres.svg"));
  QString error;
  const QByteArray bytes = graph.ToEMF(kSize, &error);
  ASSERT_FALSE(bytes.isEmpty()) << error.toStdString();
  EXPECT_LT(bytes.size(), 1'000'000);
  QFile out(emf);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  ASSERT_EQ(out.write(bytes), bytes.size());
  out.close();

  QProcess process;
  process.start(converter, {QStringLiteral("-i"), emf, QStringLiteral("-o"), svg});
  ASSERT_TRUE(process.waitForFinished(60000));
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll()).toLower();
  for (const QColor& c : colours) EXPECT_TRUE(text.contains(c.name())) << c.name().toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("[-8.00]"))) << "a label with two decimals";
}

}  // namespace
}  // namespace formulant::chart
