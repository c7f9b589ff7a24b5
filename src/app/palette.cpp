#include "palette.h"

#include <qdrawutil.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCursor>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionButton>
#include <algorithm>
#include <iterator>

#include "app/language.h"
#include "convert/sign_names.h"
#include "model/decorations.h"
#include "model/function_names.h"
#include "model/kinds.h"
#include "model/symbol_codes.h"
#include "model/symbol_unicode.h"
#include "render/fonts.h"
#include "render/glyphs.h"
#include "render/marks.h"

namespace formulant::app {

namespace {

using edit::PaletteId;

const QString kSans = QStringLiteral("MS Sans Serif");

// The small pictures of the template buttons: boxes stand for the fields.
// A decoration's button: boxes for its body and its label, and its mark as the formula draws it.
void drawDecoration(QPainter& p, const model::Decoration& d, const QRect& r, const QColor& ink) {
  const QPoint c = r.center();
  constexpr int h = 12;
  QRect band;
  switch (d.place) {
    case model::MarkPlace::Alone:
      p.drawRect(c.x() - 3, c.y() - 9, 6, 5);
      band = QRect(c.x() - 9, c.y() - 3, 18, 7);
      break;
    case model::MarkPlace::Over:
    case model::MarkPlace::Under: {
      const bool over = d.place == model::MarkPlace::Over;
      const int dy = d.kind == model::TEdecor ? 0 : (over ? 3 : -3);
      const QRect body(c.x() - 5, c.y() + (over ? 0 : -7) + dy, 10, 7);
      p.drawRect(body);
      band = over ? QRect(c.x() - 6, body.top() - 6, 13, 6)
                  : QRect(c.x() - 6, body.bottom() + 1, 13, 6);
      if (d.kind != model::TEdecor)
        p.drawRect(c.x() - 2, over ? band.top() - 5 : band.bottom() + 2, 4, 4);
      break;
    }
    case model::MarkPlace::Around:
      p.drawRect(c.x() - 4, c.y() - 4, 8, 8);
      band = QRect(c.x() - 8, c.y() - 8, 17, 17);
      break;
    case model::MarkPlace::Through:
      band = QRect(c.x() - 5, c.y() - 5, 11, 11);
      p.drawRect(band.adjusted(0, 0, -1, -1));
      break;
  }
  p.setRenderHint(QPainter::Antialiasing, true);
  p.fillPath(render::MarkPath(d, band, h, c.y()), ink);
}

void drawPicture(QPainter& p, const PaletteButtonEntry& entry, const QRect& r, const QColor& ink) {
  const ButtonPicture picture = entry.picture;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(ink, 1));
  p.setBrush(Qt::NoBrush);
  const QPoint c = r.center();
  const QRect base(c.x() - 6, c.y() - 4, 7, 9);
  const QRect high(c.x() + 3, c.y() - 9, 4, 5);
  const QRect low(c.x() + 3, c.y() + 4, 4, 5);
  switch (picture) {
    case ButtonPicture::None:
      break;
    case ButtonPicture::IndJ:
      p.drawRect(base);
      p.drawRect(high);
      p.drawRect(low);
      break;
    case ButtonPicture::IndH:
      p.drawRect(base.translated(0, 2));
      p.drawRect(high);
      break;
    case ButtonPicture::IndL:
      p.drawRect(base.translated(0, -2));
      p.drawRect(low);
      break;
    case ButtonPicture::Root: {
      const QRect body(c.x() - 1, c.y() - 4, 7, 9);
      p.drawRect(body);
      const QPoint tick[] = {{c.x() - 9, c.y() + 1},
                             {c.x() - 7, c.y()},
                             {c.x() - 5, c.y() + 6},
                             {c.x() - 3, c.y() - 7},
                             {c.x() + 7, c.y() - 7}};
      p.drawPolyline(tick, 5);
      break;
    }
    case ButtonPicture::Frac:
      p.drawRect(c.x() - 3, c.y() - 9, 6, 7);
      p.drawLine(c.x() - 7, c.y(), c.x() + 7, c.y());
      p.drawRect(c.x() - 3, c.y() + 2, 6, 7);
      break;
    case ButtonPicture::TOver:
      for (int i = -1; i <= 1; ++i) p.drawRect(c.x() - 3, c.y() - 3 + 7 * i, 6, 5);
      break;
    case ButtonPicture::Decoration:
      if (const model::Decoration* d = model::FindDecoration(
              entry.decoration, entry.kind ? edit::TemplateRowOf(*entry.kind).kind : model::TENone))
        drawDecoration(p, *d, r, ink);
      break;
  }
  p.restore();
}

// A caption in the formula's fonts, centred in `r`: a Symbol caption shows its Symbol glyphs.
// The Symbol font has no bold face; a bold caption is drawn twice, a pixel apart.
void drawCaption(QPainter& p, const PaletteButtonEntry& entry, const QRect& r, const QColor& ink,
                 const QFont& sans) {
  p.setPen(ink);
  if (entry.fontName == kSans) {
    QFont f = sans;
    f.setBold(entry.bold);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, entry.caption);
    return;
  }
  const model::TFontStyles style{false, entry.bold};
  const render::DrawFont font = render::MakeDrawFont(entry.fontName, entry.cellHeight, style);
  static const render::FontMeasurer measurer;
  const int width = measurer.advance(entry.fontName, entry.cellHeight, style, entry.caption);
  const QPointF at(r.x() + (r.width() - width) / 2.0,
                   r.y() + (r.height() - entry.cellHeight) / 2.0);
  render::DrawText(p, font, at, entry.caption);
  if (entry.bold && render::FontSet::isSymbolFont(entry.fontName))
    render::DrawText(p, font, at + QPointF(1, 0), entry.caption);
}

// The left edge's small buttons.
PaletteButtonEntry smallButton(const QString& name, const QRect& geometry, const QString& caption,
                               const QString& font, const QString& hint) {
  PaletteButtonEntry b;
  b.name = name;
  b.geometry = geometry;
  b.caption = caption;
  b.fontName = font;
  b.cellHeight = 11;
  b.hint = hint;
  return b;
}

// A list of the templates palette. It takes the keys only while the user works in it: reached
// by a click (which opens its drop-down), it gives them back to the formula once the drop-down
// closes; reached by Tab, it keeps them until the user leaves it (Tab, F6, Escape). When the
// palette stops being the active window, the keys go back to the formula.
class PaletteList : public QComboBox {
 public:
  using QComboBox::QComboBox;
  void hidePopup() override {
    QComboBox::hidePopup();
    if (m_byKeys) return;
    // Picked or given up: the work in the list is over, in the drop-down too.
    if (QWidget* f = QApplication::focusWidget(); f && f->window() == view()->window())
      f->clearFocus();
    clearFocus();
  }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    // The drop-down giving the focus back keeps the way the list was reached.
    if (event->reason() != Qt::PopupFocusReason) m_byKeys = event->reason() != Qt::MouseFocusReason;
    QComboBox::focusInEvent(event);
  }
  void mousePressEvent(QMouseEvent* event) override {
    m_byKeys = false;
    QComboBox::mousePressEvent(event);
  }
  void focusOutEvent(QFocusEvent* event) override {
    QComboBox::focusOutEvent(event);
    // The palette stopped being the active window: the list does not take the focus again
    // when the palette is next activated.
    if (event->reason() == Qt::ActiveWindowFocusReason) clearFocus();
  }

 private:
  bool m_byKeys = false;
};

// Where a control stands on its palette: its centre in the palette's coordinates.
QPoint centreOn(const QWidget* palette, const QWidget* control) {
  return control->mapTo(palette, control->rect().center());
}

}  // namespace

// ---------------------------------------------------------------------------------------------

PaletteButton::PaletteButton(const PaletteButtonEntry& entry, QWidget* parent, bool radio)
    : QAbstractButton(parent), m_entry(entry), m_radio(radio) {
  setObjectName(entry.name);
  setGeometry(entry.geometry);
  setToolTip(entry.hint);
  if (!entry.spoken.isEmpty()) {
    setAccessibleName(entry.spoken);
    setAccessibleDescription(entry.hint);
  } else {
    setAccessibleName(entry.hint.isEmpty() ? entry.caption : entry.hint);
  }
  // Reached by the keys only, once they come to the palette: a click leaves the focus where it
  // was.
  setFocusPolicy(Qt::NoFocus);
  if (radio) {
    setCheckable(true);
    setAutoExclusive(true);
  }
}

void PaletteButton::setShownDown(bool down) {
  if (m_down == down) return;
  m_down = down;
  // A screen reader hears a button held down as checked.
  if (!m_radio) {
    if (down) setCheckable(true);
    setChecked(down);
    if (!down) setCheckable(false);
  }
  update();
}

void PaletteButton::nextCheckState() {
  // A click never changes a button held down; the palette holds it or lets it go.
  if (m_radio) QAbstractButton::nextCheckState();
}

void PaletteButton::setCaption(const QString& caption) {
  m_entry.caption = caption;
  update();
}

void PaletteButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect area = rect();
  const QColor ink =
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
  if (m_radio) {
    QStyleOptionButton mark;
    mark.initFrom(this);
    const int size = 13;
    mark.rect = QRect(1, (height() - size) / 2, size, size);
    mark.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &mark, &p, this);
    area.setLeft(size + 2);
  } else {
    // A flat button: raised under the mouse, sunken and lighter while it is down.
    const bool sunken = m_down || QAbstractButton::isDown();
    if (sunken) {
      p.fillRect(rect().adjusted(1, 1, -1, -1), palette().color(QPalette::Midlight));
      qDrawShadePanel(&p, rect(), palette(), true, 1);
      area.translate(1, 1);
    } else if (m_hover && isEnabled()) {
      qDrawShadePanel(&p, rect(), palette(), false, 1);
    }
  }
  if (m_entry.picture != ButtonPicture::None)
    drawPicture(p, m_entry, area, ink);
  else
    drawCaption(p, m_entry, area, ink, font());
  // The focus frame: a frame in the highlight colour around the whole button.
  if (hasFocus()) {
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(1, 1, -1, -1));
  }
}

void PaletteButton::keyPressEvent(QKeyEvent* event) {
  const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  switch (plain ? event->key() : 0) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // Exactly what a click does; a held key presses once.
      if (!event->isAutoRepeat()) click();
      event->accept();
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (auto* palette = qobject_cast<PaletteWindow*>(window()))
        palette->moveFocus(this, event->key());
      event->accept();
      return;
    default:
      QAbstractButton::keyPressEvent(event);
  }
}

void PaletteButton::focusOutEvent(QFocusEvent* event) {
  QAbstractButton::focusOutEvent(event);
  // The palette stopped being the active window: a click that activates it again leaves the
  // keys with the formula, as the lists do.
  if (event->reason() == Qt::ActiveWindowFocusReason) clearFocus();
}

void PaletteButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    // Taken here: a press on a button never starts moving the palette.
    emit rightPressed();
    event->accept();
    return;
  }
  QAbstractButton::mousePressEvent(event);
}

void PaletteButton::enterEvent(QEnterEvent* event) {
  m_hover = true;
  update();
  QAbstractButton::enterEvent(event);
}

void PaletteButton::leaveEvent(QEvent* event) {
  m_hover = false;
  update();
  QAbstractButton::leaveEvent(event);
}

// ---------------------------------------------------------------------------------------------

PaletteWindow::PaletteWindow(const PaletteLayout& layout, edit::PaletteStates& states,
                             std::function<bool()> autoInsert, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint),
      m_layout(layout),
      m_states(states),
      m_autoInsert(std::move(autoInsert)) {
  setWindowTitle(layout.caption);
  setToolTip(layout.caption);
  setAccessibleName(layout.caption);
  resize(layout.full);
  setFixedHeight(layout.full.height());

  m_close = new PaletteButton(
      smallButton(layout.closeName, QRect(4, 3, 10, 10), QStringLiteral("\u00B4"),
                  QString::fromUtf16(model::kSymbolFont), QStringLiteral("Zamknij")),
      this);
  m_autoExpand =
      new PaletteButton(smallButton(layout.autoExpandName, QRect(4, 16, 9, 15), QStringLiteral("|"),
                                    kSans, QStringLiteral("Autozwiększanie")),
                        this);
  m_collapse =
      new PaletteButton(smallButton(layout.collapseName, QRect(4, 34, 9, 15), QStringLiteral("<"),
                                    kSans, QStringLiteral("Zmniejsz/zwiększ ") + layout.caption),
                        this);
  connect(m_close, &QAbstractButton::clicked, this, &PaletteWindow::closeRequested);
  connect(m_autoExpand, &QAbstractButton::clicked, this, &PaletteWindow::autoExpandClicked);
  connect(m_collapse, &QAbstractButton::clicked, this, &PaletteWindow::collapseClicked);

  for (int i = 0; i < int(layout.buttons.size()); ++i) {
    auto* b = new PaletteButton(layout.buttons[size_t(i)], this);
    connect(b, &QAbstractButton::clicked, this, [this, i] { press(i); });
    connect(b, &PaletteButton::rightPressed, this, [this, i] { emit buttonRightPressed(i); });
    m_buttons.push_back(b);
  }
}

void PaletteWindow::showStates() {
  const int down = m_states.down(id());
  for (int i = 0; i < buttonCount(); ++i) m_buttons[size_t(i)]->setShownDown(i == down);
}

void PaletteWindow::activated() {
  m_states.activate(id(), m_autoInsert && m_autoInsert());
  emit wasActivated();
}

void PaletteWindow::takeKeys() {
  const std::vector<QWidget*> stops = keyStops();
  if (stops.empty()) return;
  const int down = m_states.down(id());
  QWidget* target = m_buttons[size_t(std::max(down, 0))];
  if (std::find(stops.begin(), stops.end(), target) == stops.end()) target = stops.front();
  raise();
  setKeysReach(true);
  target->setFocus(Qt::OtherFocusReason);
  activateWindow();
}

void PaletteWindow::setKeysReach(bool on) {
  if (!on)
    if (QWidget* focus = focusWidget()) focus->clearFocus();
  for (QWidget* w : findChildren<QWidget*>()) {
    if (qobject_cast<PaletteButton*>(w))
      w->setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    else if (qobject_cast<QComboBox*>(w))
      w->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

std::vector<QWidget*> PaletteWindow::keyStops() const {
  std::vector<QWidget*> edge;
  std::vector<QWidget*> area;
  for (QWidget* w : findChildren<QWidget*>()) {
    if (!qobject_cast<PaletteButton*>(w) && !qobject_cast<QComboBox*>(w)) continue;
    if (!w->isVisible() || !w->isEnabled()) continue;
    // Covered (by the bracket chooser) or outside a collapsed palette: not reached.
    const QWidget* at = childAt(centreOn(this, w));
    if (!at || (at != w && !w->isAncestorOf(at))) continue;
    (w == m_close || w == m_autoExpand || w == m_collapse ? edge : area).push_back(w);
  }
  const auto byY = [this](const QWidget* a, const QWidget* b) {
    return centreOn(this, a).y() < centreOn(this, b).y();
  };
  std::sort(edge.begin(), edge.end(), byY);
  std::sort(area.begin(), area.end(), byY);
  // Lines: a control whose centre lies within the height of a line's first control is on it.
  std::vector<QWidget*> stops = edge;
  for (size_t first = 0; first < area.size();) {
    const QRect line(area[first]->mapTo(this, QPoint()), area[first]->size());
    size_t end = first + 1;
    while (end < area.size() && centreOn(this, area[end]).y() <= line.bottom()) ++end;
    std::sort(area.begin() + qsizetype(first), area.begin() + qsizetype(end),
              [this](const QWidget* a, const QWidget* b) {
                return centreOn(this, a).x() < centreOn(this, b).x();
              });
    stops.insert(stops.end(), area.begin() + qsizetype(first), area.begin() + qsizetype(end));
    first = end;
  }
  return stops;
}

bool PaletteWindow::moveFocus(QWidget* from, int key) {
  // The nearest button that way, a step across the direction counting thrice a step along it;
  // the lists take the arrows themselves and are reached by Tab.
  const QPoint start = centreOn(this, from);
  QWidget* best = nullptr;
  int bestScore = 0;
  for (QWidget* w : keyStops()) {
    if (w == from || !qobject_cast<PaletteButton*>(w)) continue;
    const QPoint d = centreOn(this, w) - start;
    const int along = key == Qt::Key_Left    ? -d.x()
                      : key == Qt::Key_Right ? d.x()
                      : key == Qt::Key_Up    ? -d.y()
                                             : d.y();
    const int across = key == Qt::Key_Left || key == Qt::Key_Right ? d.y() : d.x();
    // Only what lies that way, within 45 degrees of it.
    if (along <= 0 || std::abs(across) > along) continue;
    const int score = along + 3 * std::abs(across);
    if (!best || score < bestScore) {
      best = w;
      bestScore = score;
    }
  }
  if (best) best->setFocus(Qt::OtherFocusReason);
  return best != nullptr;
}

bool PaletteWindow::focusNextPrevChild(bool next) {
  const std::vector<QWidget*> stops = keyStops();
  if (stops.empty()) return false;
  const auto at = std::find(stops.begin(), stops.end(), focusWidget());
  const int count = int(stops.size());
  int i = at == stops.end() ? (next ? -1 : 0) : int(at - stops.begin());
  i = (i + (next ? 1 : -1) + count) % count;
  stops[size_t(i)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void PaletteWindow::press(int index) {
  // A click on a palette makes it the active window, on any desktop; where the platform has
  // not said so yet, the palette takes it now, before the press counts.
  if (QApplication::activeWindow() != this) {
    activateWindow();
    activated();
  }
  // A click ends the work in a list; a press by the keys leaves the focus on its button.
  if (!m_buttons[size_t(index)]->hasFocus()) leaveLists();
  const bool insert = m_states.press(id(), index, m_layout.buttons[size_t(index)].insertsOnClick);
  showStates();
  emit buttonClicked(index);
  if (insert) emit insertNow();
}

int PaletteWindow::buttonIndex(QStringView name) const {
  for (int i = 0; i < buttonCount(); ++i)
    if (m_buttons[size_t(i)]->objectName() == name) return i;
  return -1;
}

void PaletteWindow::choose(int index) {
  m_states.choose(id(), index);
  showStates();
}

bool PaletteWindow::event(QEvent* event) {
  // Some styles tell every tool window when its main window is activated: only this palette
  // becoming the active window counts.
  if (event->type() == QEvent::WindowActivate && QApplication::activeWindow() == this) {
    m_active = true;
    activated();
  }
  // Another window took the keys from this one: the palette's controls wait for them to come
  // back (a click that activates the palette again leaves them with the formula).
  if (event->type() == QEvent::WindowDeactivate && m_active &&
      QApplication::activeWindow() != this) {
    m_active = false;
    setKeysReach(false);
  }
  return QWidget::event(event);
}

void PaletteWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Button));
  qDrawShadePanel(&p, rect(), palette(), false, 2);
  for (int x : m_layout.separators)
    qDrawShadeLine(&p, x, 4, x, height() - 5, palette(), true, 1, 0);
}

void PaletteWindow::showEvent(QShowEvent* event) {
  // Centred on the screen the first time; where it was left afterwards.
  if (!m_placed) {
    m_placed = true;
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen()) {
      const QRect area = screen->availableGeometry();
      move(area.center() - QPoint(width() / 2, height() / 2));
    }
  }
  QWidget::showEvent(event);
}

void PaletteWindow::closeEvent(QCloseEvent* event) {
  // Closed by the platform (Alt+F4): hidden through the main window's switch, which keeps its
  // toolbar button and menu entry in step.
  event->ignore();
  if (isVisible()) emit closeRequested();
}

void PaletteWindow::leaveLists() {
  if (QWidget* list = focusWidget()) list->clearFocus();
}

void PaletteWindow::mousePressEvent(QMouseEvent* event) {
  leaveLists();
  drag = true;
  startx = event->position().toPoint().x();
  starty = event->position().toPoint().y();
}

void PaletteWindow::mouseMoveEvent(QMouseEvent* event) {
  if (!drag) return;
  const QPoint at = event->position().toPoint();
  move(x() + at.x() - startx, y() + at.y() - starty);
}

void PaletteWindow::mouseReleaseEvent(QMouseEvent*) {
  drag = false;
}

void PaletteWindow::setFull(bool full) {
  setWidthFull(full);
  m_collapse->setCaption(full ? QStringLiteral("<") : QStringLiteral(">"));
}

void PaletteWindow::setWidthFull(bool full) {
  setFixedWidth(full ? m_layout.full.width() : kCollapsedWidth);
}

void PaletteWindow::collapseClicked() {
  // While auto-expand is on the collapse button stays as it is.
  if (m_autoExpand->shownDown()) return;
  m_collapse->setShownDown(!m_collapse->shownDown());
  setFull(collapsed());
}

void PaletteWindow::autoExpandClicked() {
  m_autoExpand->setShownDown(!m_autoExpand->shownDown());
  if (collapsed()) {
    setFull(true);
    m_collapse->setShownDown(!m_collapse->shownDown());
  }
  m_collapse->setEnabled(!m_collapse->isEnabled());
}

void PaletteWindow::enterEvent(QEnterEvent* event) {
  if (m_autoExpand->shownDown() && collapsed()) setWidthFull(true);
  QWidget::enterEvent(event);
}

void PaletteWindow::leaveEvent(QEvent* event) {
  // Moving onto a button counts as leaving the window itself: the mouse must really be outside.
  if (m_autoExpand->shownDown() && !collapsed() &&
      !geometry().adjusted(2, 2, -2, -2).contains(QCursor::pos()))
    setWidthFull(false);
  QWidget::leaveEvent(event);
}

// ---------------------------------------------------------------------------------------------

Palettes::Palettes(QWidget* owner, std::function<bool()> autoInsert) : QObject(owner) {
  for (int i = 0; i < edit::kPaletteCount; ++i) {
    const PaletteId id = PaletteId(i);
    auto* w = new PaletteWindow(PaletteLayoutOf(id), m_states, autoInsert, owner);
    w->setObjectName(QStringList{QStringLiteral("TWzorce"), QStringLiteral("TGreek"),
                                 QStringLiteral("TSymbols"), QStringLiteral("THatTilde")}[i]);
    m_windows[i] = w;
    connect(w, &PaletteWindow::insertNow, this, &Palettes::insertNow);
    connect(w, &PaletteWindow::closeRequested, this, [this, id] { emit closeRequested(id); });
    // Activating one palette releases the buttons of the others.
    connect(w, &PaletteWindow::wasActivated, this, [this] {
      for (PaletteWindow* each : m_windows) each->showStates();
    });
  }
  buildTemplateExtras(*m_windows[int(PaletteId::Templates)]);
}

void Palettes::buildTemplateExtras(PaletteWindow& templates) {
  const auto list = [&templates](const QRect& where, const QStringList& entries,
                                 const QString& name) {
    auto* combo = new PaletteList(&templates);
    // Its name: on Linux a screen reader names a list by its label (a list's own name is the
    // entry it shows); the palette has no room to show the label.
    combo->setAccessibleName(name);
    auto* label = new QLabel(name, &templates);
    label->setBuddy(combo);
    label->hide();
    // Not a caption of the language files: it names the list as the palette's buttons are
    // named.
    ShowsData(label);
    combo->setEditable(false);
    combo->setFocusPolicy(Qt::ClickFocus);
    combo->addItems(entries);
    // Always an entry shown, at first "sin" and "lim": what the list shows is what is inserted.
    combo->setCurrentIndex(0);
    combo->setGeometry(where);
    return combo;
  };
  QStringList functionNames;
  for (const model::FunctionName& f : model::kFunctionNames)
    functionNames << QStringView(f.name).toString();
  m_functions = list(QRect(47, 38, 138, 23), functionNames, QStringLiteral("Lista funkcji"));
  m_functions->setObjectName(QStringLiteral("ComboFunc"));
  QStringList limitWords;
  for (std::u16string_view word : model::kLimitWords) limitWords << QStringView(word).toString();
  m_limits = list(QRect(47, 63, 138, 23), limitWords, QStringLiteral("Lista granic"));
  m_limits->setObjectName(QStringLiteral("ComboLim"));
  // A name chosen in a list makes its button the palette's choice, ready for Wstaw.
  for (const auto& [combo, button] :
       {std::pair{m_functions, u"SpeedBFunc"}, std::pair{m_limits, u"SpeedBLim"}})
    connect(combo, &QComboBox::activated, &templates,
            [&templates, index = templates.buttonIndex(button)] { templates.choose(index); });

  // The bracket chooser over columns 2 to 7: the left brackets above the right ones.
  auto* chooser = new QWidget(&templates);
  chooser->setObjectName(QStringLiteral("BPanel"));
  chooser->setAccessibleName(QStringLiteral("Wybór nawiasów"));
  chooser->setGeometry(45, 10, 280, 79);
  chooser->setAutoFillBackground(true);
  // Presses on the chooser choose; they do not move the palette.
  chooser->setAttribute(Qt::WA_NoMousePropagation);
  chooser->hide();
  m_chooser = chooser;
  using namespace model::symbol;
  // The ASCII brackets, then the ceiling, floor and angle brackets, then "none", and the norm's
  // double bar, which the sign font draws on its button.
  static constexpr char16_t kLeft[] = {u'(',       u'{',       u'[',      u'|',      kLeftCeiling,
                                       kLeftFloor, kLeftAngle, kEmptySet, kDoubleBar};
  static constexpr char16_t kRight[] = {
      u')', u'}', u']', u'|', kRightCeiling, kRightFloor, kRightAngle, kEmptySet, kDoubleBar};
  static_assert(std::size(kLeft) == std::size(kRight));
  for (bool right : {false, true}) {
    auto* group = new QWidget(chooser);
    group->setObjectName(right ? QStringLiteral("RBracket") : QStringLiteral("LBracket"));
    group->setAccessibleName(right ? QStringLiteral("Nawiasy prawe")
                                   : QStringLiteral("Nawiasy lewe"));
    group->setGeometry(2, right ? 40 : 2, 276, 36);
    group->setAttribute(Qt::WA_NoMousePropagation);
    std::vector<PaletteButton*>& items = right ? m_right : m_left;
    for (int i = 0; i < int(std::size(kLeft)); ++i) {
      PaletteButtonEntry entry;
      entry.caption = QString(QChar((right ? kRight : kLeft)[i]));
      entry.spoken = convert::BracketName(entry.caption[0], right);
      entry.fontName = QString::fromUtf16(entry.caption[0] == kDoubleBar ? model::symbol::kSignFont
                                                                         : model::kSymbolFont);
      entry.cellHeight = 22;
      entry.geometry = QRect(2 + 30 * i, 4, 30, 28);
      items.push_back(new PaletteButton(entry, group, true));
    }
    items.front()->setChecked(true);
  }

  // The brackets button shows or hides the chooser; its right button hides it, and so do
  // "sin" and "lim", whose rows take a choice of their own.
  const auto takesBrackets = [&templates](int i) {
    const auto kind = templates.layout().buttons[size_t(i)].kind;
    return kind && edit::TemplateRowOf(*kind).kind == model::TEbrack;
  };
  const auto takesChoice = [&templates](int i) {
    const auto kind = templates.layout().buttons[size_t(i)].kind;
    return kind && edit::TemplateRowOf(*kind).takesChoice();
  };
  connect(&templates, &PaletteWindow::buttonClicked, chooser, [=](int i) {
    if (takesBrackets(i))
      chooser->setVisible(!chooser->isVisible());
    else if (takesChoice(i))
      chooser->hide();
  });
  connect(&templates, &PaletteWindow::buttonRightPressed, chooser, [=](int i) {
    if (takesBrackets(i)) chooser->hide();
  });
}

PaletteButton* Palettes::bracketItem(bool right, int index) const {
  return (right ? m_right : m_left)[size_t(index)];
}

edit::PaletteChoice Palettes::choice() const {
  edit::PaletteChoice c;
  const auto downOn = [this](PaletteId id) -> const PaletteButtonEntry* {
    const int down = m_states.down(id);
    return down < 0 ? nullptr : &PaletteLayoutOf(id).buttons[size_t(down)];
  };
  if (const PaletteButtonEntry* b = downOn(PaletteId::Templates)) c.templ = b->kind;
  for (const PaletteButton* item : m_left)
    if (item->isChecked()) c.leftBracket = item->entry().caption;
  for (const PaletteButton* item : m_right)
    if (item->isChecked()) c.rightBracket = item->entry().caption;
  c.funcName = m_functions->currentText();
  c.limName = m_limits->currentText();
  const auto sign = [&downOn](PaletteId id) -> std::optional<edit::SignChoice> {
    const PaletteButtonEntry* b = downOn(id);
    if (!b) return std::nullopt;
    return edit::SignChoice{b->caption, b->fontName};
  };
  c.greek = sign(PaletteId::Greek);
  c.symbol = sign(PaletteId::Symbols);
  c.accent = sign(PaletteId::Accents);
  return c;
}

}  // namespace formulant::app
