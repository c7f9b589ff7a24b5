#pragma once

#include <QDialog>
#include <QTableWidget>
#include <functional>

#include "eval/compute.h"
#include "model/eqbody.h"

class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace formulant::app {

/// The values the user gave the Latin and the Greek one-letter variables (a Greek letter under
/// the Latin code that the Symbol font draws it with). They live as long as the program, all
/// zero at the start, and only the value dialog writes them.
eval::Arr& LatinValues();
eval::Arr& GreekValues();

/// `value` as a value cell shows it: at most 15 significant digits with `separator`, in fixed
/// notation from 0.00001 up to 15 integer digits and otherwise as a mantissa, "E" and the
/// exponent ("1E-6", "2,5E20").
QString ValueCellText(double value, QChar separator);

/// A grid of one letter and its value per row, below a header row: A..Z, a..z, then empty rows.
class ValueGrid : public QTableWidget {
 public:
  ValueGrid(int rows, QWidget* parent = nullptr);
  /// Shows the letters of `used` in bold, the others plain.
  void markUsed(QStringView used);
  /// The value cell of `letter` (A..Z, a..z).
  QTableWidgetItem* valueCell(char16_t letter) const;
  /// A value being typed goes into its cell now.
  void finishEditing();

 protected:
  /// Tab leaves the grid, a value being typed taken: the arrows move between the cells.
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
};

/// "Oblicz": the numeric value of the current element, with values for its letters. Each
/// time it shows, e becomes Euler's number and the Greek p π, and the grids show the stored
/// values, the letters the element uses in bold with the first of them ready to be typed into;
/// "Oblicz" (and every change of the number of places) stores what the grids hold and
/// shows the result. The dialog stays open after a result or a warning.
class ValueDialog : public QDialog {
  Q_OBJECT

 public:
  /// `current` gives the element to compute when "Oblicz" is pressed (none: nothing selected).
  explicit ValueDialog(std::function<const model::TEqbody*()> current, QWidget* parent = nullptr);

  /// Reads the grids into the tables and shows the value of the current element; a value cell
  /// that holds no number, and an element whose value cannot be computed, are told in a box.
  void compute();

  ValueGrid* latinGrid() const { return m_latin; }
  ValueGrid* greekGrid() const { return m_greek; }
  QSpinBox* places() const { return m_places; }
  QLineEdit* result() const { return m_result; }
  QPushButton* computeButton() const { return m_compute; }
  QPushButton* closeButton() const { return m_close; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  /// Stores the grid's values into `table`; false, with the warning shown and the cell made
  /// current, at the first cell that is no number (the values before it stay stored).
  bool readGrid(ValueGrid& grid, eval::Arr& table, QChar separator);

  std::function<const model::TEqbody*()> m_current;
  QTabWidget* m_pages = nullptr;
  ValueGrid* m_latin = nullptr;
  ValueGrid* m_greek = nullptr;
  QSpinBox* m_places = nullptr;
  QLineEdit* m_result = nullptr;
  QPushButton* m_compute = nullptr;
  QPushButton* m_close = nullptr;
};

}  // namespace formulant::app
