#include "value_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "app/about.h"
#include "app/language.h"
#include "eval/numbers.h"
#include "model/numberrule.h"
#include "render/glyphs.h"

namespace formulant::app {
namespace {

// The rows of the letters: A to Z, then a to z, below the header.
constexpr int kLetterRows = 52;

char16_t letterOfRow(int row) {
  return row < 26 ? char16_t(u'A' + row) : char16_t(u'a' + row - 26);
}

// The letters of the Greek grid: their Latin codes drawn in the Symbol font, as the formula
// draws Greek letters.
class SymbolLetters : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    const QString text = o.text;
    o.text.clear();
    const QWidget* widget = o.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &o, painter, widget);
    if (text.isEmpty()) return;
    const QString symbol = QString::fromUtf16(model::kSymbolFont);
    const int cell = o.fontMetrics.height();
    const render::DrawFont font = render::MakeDrawFont(symbol, cell, model::TFontStyles::Upright());
    painter->save();
    painter->setPen(o.palette.color(QPalette::Text));
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QPointF at(o.rect.x() + margin, o.rect.y() + (o.rect.height() - cell) / 2.0);
    render::DrawText(*painter, font, at, text);
    // The Symbol font has no bold face: a letter in bold is drawn twice, a pixel apart.
    if (o.font.bold()) render::DrawText(*painter, font, at + QPointF(1, 0), text);
    painter->restore();
  }
};

}  // namespace

eval::Arr& LatinValues() {
  static eval::Arr values{};
  return values;
}

eval::Arr& GreekValues() {
  static eval::Arr values{};
  return values;
}

QString ValueCellText(double value, QChar separator) {
  if (value == 0 || !std::isfinite(value)) return value == 0 ? QStringLiteral("0") : QString();
  // Fifteen significant digits, correctly rounded (d.dddddddddddddde±x); the largest numbers,
  // which would round up beyond the double range and never read back, are cut instead.
  constexpr double kLargest15 = 1.79769313486231e308;
  char text[64];
  const char* end = std::to_chars(text, text + sizeof text, std::min(std::fabs(value), kLargest15),
                                  std::chars_format::scientific, 14)
                        .ptr;
  const char* mark = std::find(static_cast<const char*>(text), end, 'e');
  std::string digits;
  for (const char* p = text; p < mark; ++p)
    if (*p != '.') digits += *p;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  int exponent = 0;
  std::from_chars(mark + 1 + (mark[1] == '+'), end, exponent);
  QString shown = value < 0 ? QStringLiteral("-") : QString();
  const QString all = QString::fromStdString(digits);
  if (exponent >= -5 && exponent < 15) {
    if (exponent < 0) return shown + u'0' + separator + QString(-exponent - 1, u'0') + all;
    const qsizetype integer = exponent + 1;
    shown += all.left(integer).leftJustified(integer, u'0');
    if (all.size() > integer) shown += separator + all.mid(integer);
    return shown;
  }
  shown += all.front();
  if (all.size() > 1) shown += separator + all.mid(1);
  return shown + u'E' + QString::number(exponent);
}

ValueGrid::ValueGrid(int rows, QWidget* parent) : QTableWidget(rows, 2, parent) {
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setSectionsClickable(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                  QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setHorizontalHeaderLabels({QString(), QString()});
  // Tab goes on to the next control, not through the grid's two hundred cells.
  setTabKeyNavigation(false);
  // Column 0 holds the letters and is fixed; the rows after the letters stay empty.
  for (int row = 0; row < rows; ++row) {
    auto* letter =
        new QTableWidgetItem(row < kLetterRows ? QString(QChar(letterOfRow(row))) : QString());
    letter->setFlags(Qt::ItemIsEnabled);
    letter->setBackground(palette().button());
    setItem(row, 0, letter);
    auto* value = new QTableWidgetItem;
    value->setFlags(row < kLetterRows
                        ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                        : Qt::ItemIsEnabled);
    setItem(row, 1, value);
  }
  resizeColumnToContents(0);
  setColumnWidth(0, std::max(columnWidth(0), fontMetrics().horizontalAdvance(u'W') * 3));
}

void ValueGrid::markUsed(QStringView used) {
  QFont bold = font();
  bold.setBold(true);
  for (int row = 0; row < kLetterRows; ++row)
    item(row, 0)->setFont(used.contains(QChar(letterOfRow(row))) ? bold : font());
}

QTableWidgetItem* ValueGrid::valueCell(char16_t letter) const {
  for (int row = 0; row < kLetterRows; ++row)
    if (letterOfRow(row) == letter) return item(row, 1);
  return nullptr;
}

void ValueGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  const bool tab = hint == QAbstractItemDelegate::EditNextItem ||
                   hint == QAbstractItemDelegate::EditPreviousItem;
  QTableWidget::closeEditor(editor, tab ? QAbstractItemDelegate::NoHint : hint);
  if (tab) focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
}

void ValueGrid::finishEditing() {
  if (state() != QAbstractItemView::EditingState) return;
  if (QWidget* editor = indexWidget(currentIndex())) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

ValueDialog::ValueDialog(std::function<const model::TEqbody*()> current, QWidget* parent)
    : QDialog(parent), m_current(std::move(current)) {
  setWindowTitle(QStringLiteral("Oblicz"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  // The heading's two lines, each a label of its own (each has its own line in the language
  // files).
  auto* heading = new QVBoxLayout;
  heading->setSpacing(0);
  for (const QString& line :
       {QStringLiteral("Obliczanie wartości zaznaczonego "), QStringLiteral("fragmentu wzoru")}) {
    auto* label = new QLabel(line);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    heading->addWidget(label);
  }
  layout->addLayout(heading);
  layout->addWidget(new QLabel(QStringLiteral("Podaj wartości parametrów:")));

  // A screen reader names each grid by the letters it holds; the number fields by their labels.

  auto* pages = m_pages = new QTabWidget;
  m_latin = new ValueGrid(99);
  m_latin->setObjectName(QStringLiteral("VarValAz"));
  m_latin->horizontalHeaderItem(1)->setText(QStringLiteral("Kliknij aby zmienić wartość"));
  m_latin->setAccessibleName(QStringLiteral("Wartości liter A..Z, a..z"));
  pages->addTab(m_latin, QStringLiteral("A..Z, a..z"));
  m_greek = new ValueGrid(54);
  m_greek->setObjectName(QStringLiteral("VarValGr"));
  m_greek->setItemDelegateForColumn(0, new SymbolLetters(m_greek));
  m_greek->setAccessibleName(QStringLiteral("Wartości liter greckich"));
  pages->addTab(m_greek, QStringLiteral("greckie"));
  layout->addWidget(pages, 1);

  auto* placesRow = new QHBoxLayout;
  auto* placesLabel = new QLabel(QStringLiteral("Ilość miejsc po przecinku:"));
  placesRow->addWidget(placesLabel);
  m_places = new QSpinBox;
  placesLabel->setBuddy(m_places);
  m_places->setObjectName(QStringLiteral("NDigits"));
  m_places->setRange(0, 20);
  m_places->setValue(2);
  // The number changes only by the arrows.
  m_places->findChild<QLineEdit*>()->setReadOnly(true);
  placesRow->addWidget(m_places);
  placesRow->addStretch();
  layout->addLayout(placesRow);

  auto* resultRow = new QHBoxLayout;
  auto* resultLabel = new QLabel(QStringLiteral("Wynik:"));
  resultRow->addWidget(resultLabel);
  m_result = new QLineEdit;
  resultLabel->setBuddy(m_result);
  m_result->setObjectName(QStringLiteral("EqResult"));
  m_result->setReadOnly(true);
  resultRow->addWidget(m_result, 1);
  layout->addLayout(resultRow);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // Alt+O presses it (the Edit menu's entry has the same access key).
  m_compute = new QPushButton(QStringLiteral("&Oblicz"));
  m_compute->setObjectName(QStringLiteral("Button1"));
  m_close = new QPushButton(QStringLiteral("Anuluj"));
  m_close->setObjectName(QStringLiteral("Button2"));
  m_close->setAutoDefault(false);
  buttons->addWidget(m_compute);
  buttons->addWidget(m_close);
  layout->addLayout(buttons);

  connect(m_compute, &QPushButton::clicked, this, &ValueDialog::compute);
  connect(m_places, &QSpinBox::valueChanged, this, &ValueDialog::compute);
  connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
  resize(330, 460);
}

void ValueDialog::showEvent(QShowEvent* event) {
  // Each opening shows the stored values, with e and π set anew; what was typed and not
  // computed is dropped.
  m_result->clear();
  m_latin->finishEditing();
  m_greek->finishEditing();
  for (const eval::StartValue& start : eval::kStartValues)
    eval::Entry(start.greek ? GreekValues() : LatinValues(), start.letter) = start.value;
  // The letters the element uses stand out (in bold), the first of them the one to type into.
  const model::TEqbody* element = m_current ? m_current() : nullptr;
  const std::vector<eval::Letter> used =
      element ? eval::UsedLetters(*element) : std::vector<eval::Letter>();
  QString latin, greek;
  for (const eval::Letter& letter : used) (letter.greek ? greek : latin) += QChar(letter.code);
  m_latin->markUsed(latin);
  m_greek->markUsed(greek);
  const QChar separator = model::LocaleDecimalSeparator();
  for (auto [grid, table] :
       {std::pair{m_latin, &LatinValues()}, std::pair{m_greek, &GreekValues()}})
    for (int row = 0; row < kLetterRows; ++row)
      grid->item(row, 1)->setText(ValueCellText(eval::Entry(*table, letterOfRow(row)), separator));
  QDialog::showEvent(event);
  // The first letter's value is current on the page shown, the grid taking the keys: the first
  // key typed opens its editor with the value selected, so the number typed replaces it. The
  // other page's first letter is current there.
  for (auto [grid, letters] : {std::pair{m_latin, &latin}, std::pair{m_greek, &greek}}) {
    if (letters->isEmpty()) continue;
    const QAbstractItemView::EditTriggers triggers = grid->editTriggers();
    grid->setEditTriggers(triggers & ~QAbstractItemView::CurrentChanged);
    grid->setCurrentItem(grid->valueCell(letters->front().unicode()));
    grid->scrollToItem(grid->currentItem(), QAbstractItemView::PositionAtCenter);
    grid->setEditTriggers(triggers);
  }
  if (used.empty()) return;
  ValueGrid* first = used.front().greek ? m_greek : m_latin;
  m_pages->setCurrentWidget(first);
  first->setFocus();
}

bool ValueDialog::readGrid(ValueGrid& grid, eval::Arr& table, QChar separator) {
  grid.finishEditing();
  for (int row = 0; row < kLetterRows; ++row) {
    const std::optional<double> value = eval::ReadNumber(grid.item(row, 1)->text(), separator);
    if (!value) {
      // The cell is shown, current, for the user to mend once the warning is read.
      m_pages->setCurrentWidget(&grid);
      grid.setCurrentItem(grid.item(row, 1));
      grid.scrollToItem(grid.item(row, 1));
      AskQuestion(parentWidget() ? parentWidget() : this, BoxTitle("Ostrzeżenie"),
                  Tr("Błędny zapis jednej ze stałych!"), QuestionIcon::Warning, QuestionButtons::Ok,
                  Tr("Stałe powinny być zapisane jako liczby zmiennoprzecinkowe."));
      return false;
    }
    eval::Entry(table, grid.item(row, 0)->text().front().unicode()) = *value;
  }
  return true;
}

void ValueDialog::compute() {
  m_close->setText(Translated(QStringLiteral("Zamknij")));
  // The last result goes: after a warning none is shown, as it came from other values.
  m_result->clear();
  const QChar separator = model::LocaleDecimalSeparator();
  if (!readGrid(*m_latin, LatinValues(), separator) ||
      !readGrid(*m_greek, GreekValues(), separator))
    return;
  const model::TEqbody* element = m_current ? m_current() : nullptr;
  try {
    if (!element) throw eval::EvalError("nic nie jest zaznaczone");
    const double value = eval::Compute(*element, &LatinValues(), &GreekValues(), separator);
    m_result->setText(eval::FormatResult(value, m_places->value(), separator));
  } catch (const eval::EvalError&) {
    AskQuestion(parentWidget() ? parentWidget() : this, BoxTitle("Błąd"),
                Tr("Zapis wzoru uniemożliwia obliczenie wartości!"), QuestionIcon::Error,
                QuestionButtons::Ok,
                Tr("Można obliczyć wartość wyrażenia. Program nie liczy równań itp."));
  }
}

}  // namespace formulant::app
