#pragma once

#include <QColor>
#include <QDialog>
#include <QWidget>
#include <functional>

#include "chart/plot.h"
#include "chart/xygraph.h"
#include "model/eqbody.h"

class QCheckBox;
class QComboBox;
class QSpinBox;
class QToolButton;

namespace formulant::app {

class DialogTitle;

/// The chart as a widget: drawn into an image of the widget's size and copied onto it.
class ChartView : public QWidget {
 public:
  ChartView(chart::TxyGraph& graph, QWidget* parent = nullptr);
  /// What the last painting drew.
  const chart::TDrawn& drawn() const { return m_drawn; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  chart::TxyGraph& m_graph;
  chart::TDrawn m_drawn;
};

/// Picks a colour, starting from the one given; an invalid colour when the user cancels.
using ColourChooser = std::function<QColor(const QColor& start, QWidget* parent)>;

/// "Kolory": the colour of one curve, chosen by its number; a click on the swatch opens the
/// colour dialog.
class ColoursDialog : public QDialog {
  Q_OBJECT

 public:
  ColoursDialog(chart::TxyGraph& graph, ColourChooser chooser, QWidget* parent = nullptr);

  QSpinBox* number() const { return m_number; }
  QToolButton* swatch() const { return m_swatch; }
  /// The colour the swatch shows.
  QColor swatchColour() const { return m_colour; }
  /// Asks for a new colour of the chosen curve.
  void chooseColour();

 private:
  void showColour();

  chart::TxyGraph& m_graph;
  ColourChooser m_chooser;
  QSpinBox* m_number = nullptr;
  QToolButton* m_swatch = nullptr;
  QColor m_colour;
};

/// "Wykresy": curves of the current element as a function of x. Each "Dodaj" samples the
/// element over the x range with the density chosen and adds the points as the next curve (at
/// most 10, each in its own colour); the axes take the window's settings at that moment. The
/// window is made once and keeps its curves and settings while the program runs.
class PlotWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxCurves = chart::kMaxCurves;

  /// `current` gives the element to plot when "Dodaj" is chosen (none: nothing selected).
  explicit PlotWindow(std::function<const model::TEqbody*()> current, QWidget* parent = nullptr);

  /// Adds the curve of the current element; refused with a message once there are 10 curves.
  void add();
  /// Removes the points of every curve; the next curve is number 1 again. Colours stay.
  void clearAll();
  /// Asks for a file name and saves the chart as an enhanced metafile, an SVG or a PNG picture.
  void saveAs();
  /// Writes the chart at the view's size into `fileName`, in the format its ending names (".svg",
  /// ".png", in any case; an enhanced metafile for any other); a failure is told in a box.
  bool saveTo(const QString& fileName);
  /// Opens the colours dialog.
  void showColours();

  int curveCount() const { return m_curves; }
  chart::TxyGraph& graph() { return m_graph; }
  ChartView* view() const { return m_view; }
  QSpinBox* xmin() const { return m_xmin; }
  QSpinBox* xmax() const { return m_xmax; }
  QSpinBox* ymin() const { return m_ymin; }
  QSpinBox* ymax() const { return m_ymax; }
  QSpinBox* prec() const { return m_prec; }
  QCheckBox* gridX() const { return m_gridX; }
  QCheckBox* gridY() const { return m_gridY; }
  QSpinBox* gridStepX() const { return m_gridStepX; }
  QSpinBox* gridStepY() const { return m_gridStepY; }
  QComboBox* decimals() const { return m_decimals; }
  /// How the colours dialog picks a colour (the platform's colour dialog unless set).
  void setColourChooser(ColourChooser chooser) { m_chooser = std::move(chooser); }

 private:
  std::function<const model::TEqbody*()> m_current;
  chart::TxyGraph m_graph;
  int m_curves = 0;
  ColourChooser m_chooser;
  DialogTitle* m_saveTitle = nullptr;  // of the dialog that saves the chart
  ChartView* m_view = nullptr;
  QSpinBox *m_xmin = nullptr, *m_xmax = nullptr, *m_ymin = nullptr, *m_ymax = nullptr;
  QSpinBox* m_prec = nullptr;
  QCheckBox *m_gridX = nullptr, *m_gridY = nullptr;
  QSpinBox *m_gridStepX = nullptr, *m_gridStepY = nullptr;
  QComboBox* m_decimals = nullptr;
};

}  // namespace formulant::app
