/*
 * Draws curves of the current formula in a dialog. PlotWindow reads the range, precision, grid and
 * decimal settings from its controls, samples the element returned by the m_current callback into
 * points, and gives them to the shared TxyGraph as the next numbered curve, up to kMaxCurves.
 * ChartView paints that graph; the graph's redraw callback asks the view to repaint. ColoursDialog
 * changes the point colour of one numbered series through a chooser function that the window
 * supplies. Save as picks the output by the file's ending and writes the graph at the view's
 * current size.
 */
#include "plot_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <iterator>

#include "app/about.h"
#include "app/language.h"
#include "app/wait_cursor.h"
#include "chart/plot.h"
#include "chart/sampling.h"
#include "document/outputs.h"

namespace formulant::app {

namespace {

const QString kTitle = QStringLiteral("Wykresy");

// The range is set before the value, so the value is clamped into it.
QSpinBox* Spin(int minimum, int maximum, int value, int step = 1) {
  auto* spin = new QSpinBox;
  spin->setRange(minimum, maximum);
  spin->setSingleStep(step);
  spin->setValue(value);
  return spin;
}

}  // namespace

ChartView::ChartView(chart::TxyGraph& graph, QWidget* parent) : QWidget(parent), m_graph(graph) {
  // paintEvent covers the whole widget with one image, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartView::paintEvent(QPaintEvent*) {
  // Drawn into an image first: the points go straight into its pixels.
  QImage image(size(), QImage::Format_RGB32);
  QPainter painter(&image);
  m_drawn = m_graph.Draw(painter, image.rect());
  painter.end();
  QPainter widget(this);
  widget.drawImage(0, 0, image);
}

ColoursDialog::ColoursDialog(chart::TxyGraph& graph, ColourChooser chooser, QWidget* parent)
    : QDialog(parent), m_graph(graph), m_chooser(std::move(chooser)) {
  setWindowTitle(QStringLiteral("Kolory"));
  // Series are numbered from 1 to kMaxCurves, the same numbering GetSeriesInt takes in clearAll.
  m_number = Spin(1, PlotWindow::kMaxCurves, 1);
  m_swatch = new QToolButton;
  m_swatch->setIconSize(QSize(48, 24));
  m_swatch->setToolTip(QStringLiteral("Zmień kolor"));
  // The swatch shows only a colour: a screen reader says what it does.
  m_swatch->setAccessibleName(m_swatch->toolTip());
  auto* layout = new QHBoxLayout(this);
  auto* numberLabel = new QLabel(QStringLiteral("Nr wykresu"));
  numberLabel->setBuddy(m_number);
  layout->addWidget(numberLabel);
  layout->addWidget(m_number);
  layout->addWidget(m_swatch);
  connect(m_number, &QSpinBox::valueChanged, this, &ColoursDialog::showColour);
  connect(m_swatch, &QToolButton::clicked, this, &ColoursDialog::chooseColour);
  // Called once here, so the swatch shows series 1's colour from the start.
  showColour();
}

void ColoursDialog::showColour() {
  // The colour is kept in m_colour as the starting colour handed to the chooser.
  m_colour = m_graph.GetSeriesInt(m_number->value()).PointColor();
  QPixmap sample(m_swatch->iconSize());
  sample.fill(m_colour);
  m_swatch->setIcon(QIcon(sample));
}

void ColoursDialog::chooseColour() {
  const QColor chosen = m_chooser(m_colour, this);
  // QColorDialog::getColor returns an invalid colour when it is cancelled; in that case nothing
  // changes.
  if (!chosen.isValid()) return;
  m_graph.GetSeriesInt(m_number->value()).SetPointColor(chosen);
  showColour();
}

PlotWindow::PlotWindow(std::function<const model::TEqbody*()> current, QWidget* parent)
    : QDialog(parent), m_current(std::move(current)) {
  setWindowTitle(kTitle);
  m_saveTitle = new DialogTitle(QStringLiteral("Zapisz wykres"), this);
  setMinimumSize(600, 400);
  // The default chooser is Qt's colour dialog. showColours calls through m_chooser, so whatever it
  // holds at that moment is used.
  m_chooser = [](const QColor& start, QWidget* owner) {
    return QColorDialog::getColor(start, owner);
  };

  // The graph is prepared before the view is made and before its redraw callback is set.
  chart::PreparePlot(m_graph);

  auto* menu = new QMenuBar(this);
  // Alt+P opens the menus from the keyboard (the arrows go on to "Rysowanie").
  QMenu* file = menu->addMenu(QStringLiteral("&Plik"));
  file->addAction(QStringLiteral("Z&apisz jako..."), this, &PlotWindow::saveAs);
  file->addAction(QStringLiteral("&Koniec"), this, &QDialog::reject);
  QMenu* drawing = menu->addMenu(QStringLiteral("Rysowanie"));
  drawing->addAction(QStringLiteral("&Dodaj"), this, &PlotWindow::add);
  drawing->addAction(QStringLiteral("Wyczyść wszystko"), this, &PlotWindow::clearAll);

  // Whole numbers; the x range is bounded so that a curve has at most chart::kMaxSamples
  // samples (the widest range at the finest precision takes a few seconds).
  m_xmin = Spin(-10000, 10000, -10);
  m_xmax = Spin(-10000, 10000, 10);
  m_ymin = Spin(-1000000, 1000000, -10);
  m_ymax = Spin(-1000000, 1000000, 10);
  m_prec = Spin(1, 1000, 500, 10);
  m_gridX = new QCheckBox(QStringLiteral("|||| X"));
  m_gridX->setChecked(true);
  m_gridY = new QCheckBox(QStringLiteral("\u2261 Y"));
  m_gridY->setChecked(true);
  // The boxes' captions are signs: a screen reader says what they switch.
  m_gridX->setAccessibleName(QStringLiteral("Siatka X"));
  m_gridY->setAccessibleName(QStringLiteral("Siatka Y"));
  m_gridStepX = Spin(-1000, 1000, 1);
  m_gridStepY = Spin(-1000, 1000, 1);
  m_decimals = new QComboBox;
  m_decimals->addItems(
      {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
  m_decimals->setCurrentIndex(0);
  auto* colours = new QToolButton;
  colours->setText(QStringLiteral("Kolory"));
  connect(colours, &QToolButton::clicked, this, &PlotWindow::showColours);

  // Two rows, so that every edit shows its whole number at the smallest size of the window.
  auto* ranges = new QHBoxLayout;
  auto* grids = new QHBoxLayout;
  const auto labelled = [](QHBoxLayout* row, const QString& label, QWidget* edit) {
    auto* text = new QLabel(label);
    text->setBuddy(edit);
    row->addWidget(text);
    row->addWidget(edit);
  };
  labelled(ranges, QStringLiteral("XMin"), m_xmin);
  labelled(ranges, QStringLiteral("XMax"), m_xmax);
  labelled(ranges, QStringLiteral("YMin"), m_ymin);
  labelled(ranges, QStringLiteral("YMax"), m_ymax);
  labelled(ranges, QStringLiteral("Prec."), m_prec);
  ranges->addStretch();
  grids->addWidget(m_gridX);
  labelled(grids, QStringLiteral("G. X"), m_gridStepX);
  grids->addWidget(m_gridY);
  labelled(grids, QStringLiteral("G. Y"), m_gridStepY);
  labelled(grids, QStringLiteral("M. dzies."), m_decimals);
  grids->addWidget(colours);
  grids->addStretch();

  NameByLabels(this);

  m_view = new ChartView(m_graph);
  m_view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // m_view is assigned just above, so the callback never reads a null view.
  m_graph.SetOnRedraw([this] { m_view->update(); });

  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menu);
  layout->addLayout(ranges);
  layout->addLayout(grids);
  layout->addWidget(m_view, 1);
  resize(800, 600);
}

void PlotWindow::add() {
  // m_curves counts the curves made so far and is raised before use, so the first curve is number
  // 1 and an eleventh add is refused with a message.
  if (m_curves >= kMaxCurves) {
    AskQuestion(this, kTitle, Tr("Możesz dodać max. 10 wykresów!"), QuestionIcon::Information,
                QuestionButtons::Ok, {});
    return;
  }
  ++m_curves;
  chart::PlotSettings settings;
  settings.xmin = m_xmin->value();
  settings.xmax = m_xmax->value();
  settings.ymin = m_ymin->value();
  settings.ymax = m_ymax->value();
  settings.prec = m_prec->value();
  settings.gridX = m_gridX->isChecked();
  settings.gridY = m_gridY->isChecked();
  settings.gridStepX = m_gridStepX->value();
  settings.gridStepY = m_gridStepY->value();
  // The combo box holds "0" to "3", so its text converts straight to the number of decimals.
  settings.decimals = m_decimals->currentText().toInt();
  std::vector<QPointF> points;
  {
    // The wait cursor is scoped to the sampling alone; it is restored before the curve is handed
    // to the graph.
    const WaitCursor wait;
    // Without a callback, null is passed as the element.
    points = chart::SampleCurve(m_current ? m_current() : nullptr,
                                {double(settings.xmin), double(settings.xmax), settings.prec});
  }
  chart::SetCurve(m_graph, m_curves, settings, points);
}

void PlotWindow::clearAll() {
  // Plotting is switched off while all series are cleared and on again afterwards. The counter is
  // reset so that the next add is curve 1 again.
  m_graph.SetPlotting(false);
  for (int n = 1; n <= kMaxCurves; ++n) m_graph.GetSeriesInt(n).Clear();
  m_graph.SetPlotting(true);
  m_curves = 0;
}

namespace {

// The chart's files: the dialog's filter and the output that writes it.
struct ChartFile {
  const char* filter;
  const char* output;
};
constexpr ChartFile kChartFiles[] = {
    {"Windows  Enhanced Metafile (*.emf)", "emf"},
    {"Scalable Vector Graphics (*.svg)", "svg"},
    {"Portable Network Graphic (*.png)", "png"},
};

// The output named by the ending of `fileName`; the enhanced metafile for any other ending.
const document::Output& chartOutputOf(const QString& fileName) {
  // The ending is lowercased, so "A.PNG" matches png. A csv ending is refused even if a chart
  // output exists for it; it and any unknown ending fall back to emf.
  const QString ending = QFileInfo(fileName).suffix().toLower();
  const document::Output* output = document::FindOutput(document::Output::Chart, ending);
  return output && ending != u"csv" ? *output
                                    : *document::FindOutput(document::Output::Chart, u"emf");
}

}  // namespace

void PlotWindow::saveAs() {
  QStringList filters;
  for (const ChartFile& file : kChartFiles) filters << QString::fromUtf8(file.filter);
  // The dialog opens with the first filter, the metafile, chosen.
  QString selected = filters.front();
  QString name = QFileDialog::getSaveFileName(this, m_saveTitle->text(), {},
                                              filters.join(QStringLiteral(";;")), &selected);
  if (name.isEmpty()) return;
  // A name without an extension gets the one of the type chosen in the dialog.
  if (QFileInfo(name).suffix().isEmpty()) {
    // Finds the table entry of the filter chosen in the dialog; if none matches, the emf output is
    // used. A name typed without an ending while SVG is chosen gets the svg output's ending
    // appended.
    const auto* file = std::find_if(
        std::begin(kChartFiles), std::end(kChartFiles),
        [&selected](const ChartFile& f) { return selected == QString::fromUtf8(f.filter); });
    name += QString::fromLatin1(
        document::FindOutput(
            document::Output::Chart,
            QString::fromLatin1(file != std::end(kChartFiles) ? file->output : "emf"))
            ->ending);
  }
  saveTo(name);
}

bool PlotWindow::saveTo(const QString& fileName) {
  document::Subject chart;
  chart.graph = &m_graph;
  // The chart is written at the view's current pixel size.
  chart.size = m_view->size();
  const document::Written written = document::Save(chartOutputOf(fileName), chart, fileName);
  if (written) return true;
  const QString& reason = written.error().reason;
  AskQuestion(this, kTitle, Tr("Nie można zapisać wykresu."), QuestionIcon::Error,
              QuestionButtons::Ok,
              reason.isEmpty() ? Tr("Nie można utworzyć obrazu wykresu.") : reason);
  return false;
}

void PlotWindow::showColours() {
  // The colours dialog is made once as a child of this window and found again by findChild on
  // later calls.
  auto* dialog = findChild<ColoursDialog*>();
  if (!dialog)
    dialog = new ColoursDialog(
        m_graph, [this](const QColor& start, QWidget* owner) { return m_chooser(start, owner); },
        this);
  // Shown modally; the window waits until it is closed.
  dialog->exec();
}

}  // namespace formulant::app
