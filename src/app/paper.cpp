#include "paper.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QValidator>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "app/paper_accessible.h"
#include "edit/hittest.h"
#include "markup/reader.h"
#include "model/cp1250.h"
#include "model/round.h"
#include "render/fonts.h"
#include "render/glyphs.h"
#include "render/layout.h"
#include "render/painter.h"
#include "render/symbol_list.h"

namespace formulant::app {

namespace {

// Keeps out of the edit box the characters no element can show (markup::ShowablePart: the
// documents store the others, some as elements of their own). The new text is composed
// first, as a paste into the formula is, so that a letter and a combining accent typed or pasted
// after it go in as the one letter they make ("z" and U+0307: "ż"). What an edit put in (typed,
// pasted or dropped) is then the part of the new text between what it shares with the old text
// at its start and at its end; of that only the characters some element can show go in, and
// the cursor ends after them. An edit whose characters were all refused is undone whole, so that
// a selection it would have replaced stays. `refused` hears what an edit tried to put in when it
// held such a character.
class ShowableText : public QValidator {
 public:
  ShowableText(std::function<QString()> before, std::function<void(const QString&)> refused,
               QObject* parent)
      : QValidator(parent), m_before(std::move(before)), m_refused(std::move(refused)) {}

  State validate(QString& input, int& pos) const override {
    if (model::cp1250::encodable(input)) return Acceptable;
    const QString text = model::cp1250::composed(input);
    const QString old = m_before();
    if (text == old) {  // asked again (Enter asks), or no change
      input = text;
      return Acceptable;
    }
    // The box edits at its cursor: what follows the cursor is what followed the edit. Composing
    // shortens only what was just typed, before the cursor.
    const qsizetype cursor =
        std::clamp<qsizetype>(pos - (input.size() - text.size()), 0, text.size());
    qsizetype end = text.size() - cursor;
    if (end > old.size() || QStringView(text).right(end) != QStringView(old).right(end)) {
      const qsizetype shorter = std::min(old.size(), text.size());
      end = 0;
      while (end < shorter && old[old.size() - 1 - end] == text[text.size() - 1 - end]) ++end;
    }
    const qsizetype startLimit = std::min(old.size(), text.size()) - end;
    qsizetype start = 0;
    while (start < startLimit && old[start] == text[start]) ++start;
    const QString put = text.sliced(start, text.size() - start - end);
    const QString kept = markup::ShowablePart(put);
    if (kept == put && text == input) return Acceptable;
    if (kept != put) m_refused(put);
    if (kept.isEmpty() && !put.isEmpty()) return Invalid;
    input = text.left(start) + kept + text.right(end);
    pos = int(start + kept.size());
    return Acceptable;
  }

 private:
  std::function<QString()> m_before;
  std::function<void(const QString&)> m_refused;
};

// The edit box over a field: it lies over the field's rectangle and one pixel more, the row's
// gap after the field, where the caret stands after the last character. It shows the text as
// the paper does, with the same glyphs in the same place, so that nothing moves when editing
// starts and nothing of the neighbours is covered; the caret stands where typing goes, and a
// click in the box puts it between the characters the paper shows there.
}  // namespace

// Its own class, so that a screen reader's view of it is ours (see paper_accessible.cpp).
class EditBox : public QLineEdit {
  Q_OBJECT

 public:
  EditBox(std::function<const model::TEqbox*()> field, QWidget* parent)
      : QLineEdit(parent), m_field(std::move(field)) {
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { update(); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { update(); });
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const model::TEqbox* field = m_field();
    if (!field) return;
    const render::DrawFont font =
        render::MakeDrawFont(field->FFontName, field->Height, field->FFontStyle);
    const QString shown = this->shown(*field);
    p.setPen(Qt::black);
    render::DrawText(p, font, QPointF(0, 0), shown);
    if (hasSelectedText()) {
      const int start = selectionStart();
      const QRect selected(
          QPoint(xAt(*field, start), 0),
          QPoint(xAt(*field, start + int(selectedText().size())) - 1, height() - 1));
      p.fillRect(selected, palette().color(QPalette::Highlight));
      p.setClipRect(selected);
      p.setPen(palette().color(QPalette::HighlightedText));
      render::DrawText(p, font, QPointF(0, 0), shown);
      p.setClipping(false);
    }
    if (hasFocus()) p.fillRect(QRect(xAt(*field, cursorPosition()), 0, 1, height()), Qt::black);
  }

  void mousePressEvent(QMouseEvent* event) override {
    QLineEdit::mousePressEvent(event);
    const model::TEqbox* field = m_field();
    if (!field || event->button() != Qt::LeftButton) return;
    const int at = positionAt(*field, event->position().toPoint().x());
    if (event->modifiers() & Qt::ShiftModifier) {
      setSelection(m_anchor, at - m_anchor);
    } else {
      m_anchor = at;
      setCursorPosition(at);
    }
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    QLineEdit::mouseMoveEvent(event);
    const model::TEqbox* field = m_field();
    if (!field || !(event->buttons() & Qt::LeftButton)) return;
    setSelection(m_anchor, positionAt(*field, event->position().toPoint().x()) - m_anchor);
  }

 private:
  // The text as the paper shows it (a lone "-" is the dash), as long as it holds as many
  // characters as the box's text; otherwise (the paper not yet laid out anew) the box's own.
  QString shown(const model::TEqbox& field) const {
    const QString paper = field.AText();
    return paper.size() == text().size() ? paper : text();
  }

  // Where the paper draws the gap before the character at `position`: the glyphs stand at the
  // sums of the design advances before them. The end is the field's measured end, after the
  // overhang of a leaning last letter.
  int xAt(const model::TEqbox& field, int position) const {
    const QString s = shown(field);
    if (!s.isEmpty() && position >= s.size()) return field.Width;
    const render::FontFace& face =
        render::FontSet::instance().face(field.FFontName, field.FFontStyle);
    const qint64 units =
        face.designAdvance(QStringView(s).left(std::clamp(position, 0, int(s.size()))));
    return model::Round(double(units) * face.emSize(field.Height) / face.unitsPerEm());
  }

  // The gap between characters nearest to `x`.
  int positionAt(const model::TEqbox& field, int x) const {
    const int length = int(text().size());
    int best = 0;
    for (int i = 1; i <= length; ++i)
      if (std::abs(xAt(field, i) - x) < std::abs(xAt(field, best) - x)) best = i;
    return best;
  }

  std::function<const model::TEqbox*()> m_field;
  int m_anchor = 0;
};

Paper::Paper(edit::Session& session, QWidget* parent)
    : Paper(session.formula(), &session, parent) {}

Paper::Paper(const model::Formula& formula, QWidget* parent) : Paper(formula, nullptr, parent) {}

const model::PEqBody& Paper::activeSlot() const {
  static const model::PEqBody kNone;
  return m_session ? m_session->activeSlot() : kNone;
}

Paper::Paper(const model::Formula& formula, edit::Session* session, QWidget* parent)
    : QWidget(parent), m_formula(formula), m_session(session) {
  m_edit = new EditBox([this] { return m_editedField; }, this);
  setAutoFillBackground(false);
  // A click gives the paper the keys in mousePressEvent, after it has found what the click is on:
  // the focus taken from the edit box ends a field's editing, which may move the formula.
  setFocusPolicy(Qt::TabFocus);
  m_edit->setFrame(false);
  m_edit->setAccessibleName(QStringLiteral("Pole wzoru"));
  m_edit->hide();
  m_edit->setTextMargins(0, 0, 0, 0);
  m_edit->setContentsMargins(0, 0, 0, 0);
  // The box draws itself as the paper does: its selection and caret too.
  m_edit->setAttribute(Qt::WA_OpaquePaintEvent);
  m_edit->setValidator(
      new ShowableText([this] { return m_editedField ? m_editedField->EditText : m_edit->text(); },
                       [this](const QString& put) {
                         if (!m_editedField) return;
                         m_session->EditRefused(put);
                         emit changed();  // the status line shows the notice
                       },
                       m_edit));
  connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (m_editedField) m_session->EditChange(*m_editedField, text);
    refresh();
  });
  connect(m_edit, &QLineEdit::returnPressed, this, &Paper::finishEditing);
  connect(m_edit, &QLineEdit::editingFinished, this, &Paper::finishEditing);
}

QRect Paper::paperRect() const {
  const int zoom = this->zoom();
  if (zoom == 100) return QRect(kPaperOrigin, kPaperSize);
  const QSize desk = sizeHint();
  const QSize paper(model::MulRound(kPaperSize.width(), zoom, 100),
                    model::MulRound(kPaperSize.height(), zoom, 100));
  return QRect(QPoint((desk.width() - paper.width()) / 2, (desk.height() - paper.height()) / 2),
               paper);
}

QPoint Paper::panelOrigin() const {
  // The formula moves right and down as far as a picture of it grows above and to the left of
  // the panel's corner. Ink to the right or below is the paper's to cut: the rectangle reaches
  // so far that only its top and left side can grow, and nearly every element is passed over
  // without its glyphs' outlines (this runs on every keystroke).
  constexpr int kFar = 1 << 24;
  const unsigned layout = render::LayoutCount();
  if (m_frameRoot != &root() || m_frameLayout != layout) {
    m_frameCorner = render::PictureFrame(root(), QRect(0, 0, kFar, kFar)).topLeft();
    m_frameRoot = &root();
    m_frameLayout = layout;
  }
  return paperRect().topLeft() - m_frameCorner;
}

QSize Paper::sizeHint() const {
  const int zoom = this->zoom();
  return QSize(model::MulRound(kDeskSize.width(), zoom, 100),
               model::MulRound(kDeskSize.height(), zoom, 100));
}

void Paper::refresh() {
  if (size() != sizeHint()) setFixedSize(sizeHint());
  placeEditBox();
  update();
  emit changed();
  announceCurrent();
}

void Paper::announceCurrent(bool evenIfSame) {
  if (!QAccessible::isActive()) return;
  auto* paper = dynamic_cast<PaperAccessible*>(QAccessible::queryAccessibleInterface(this));
  if (!paper) return;
  if (evenIfSame) paper->forgetAnnounced();
  paper->announceCurrent();
}

void Paper::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Back on the paper (from the edit box, a palette or another window): the current element is
  // told again, after the paper itself (named by the whole formula) has been.
  QTimer::singleShot(0, this, [this] { announceCurrent(true); });
}

void Paper::finishEditing() {
  if (!m_editedField || m_editedField->EditState != model::ESshow) return;
  model::TEqbox* field = m_editedField;
  m_session->FinishEdit(*field);
  refresh();
  setFocus();
}

void Paper::placeEditBox() {
  model::TEqbox* field = m_session ? m_session->editedField() : nullptr;
  m_editedField = field;
  if (!field) {
    if (m_edit->isVisible()) m_edit->hide();
    return;
  }
  // The box lies over the text and the pixel after it, in the field's font and height.
  const render::FontFace& face =
      render::FontSet::instance().face(field->FFontName, field->FFontStyle);
  QFont font(face.raw().familyName());
  font.setPixelSize(std::max(1, int(face.emSize(field->Height) + 0.5)));
  font.setItalic(field->FFontStyle.italic);
  m_edit->setFont(font);
  const QPoint origin = panelOrigin();
  m_edit->setGeometry(origin.x() + field->Left, origin.y() + field->Top, field->Width + 1,
                      field->Height);
  if (m_edit->text() != field->EditText) m_edit->setText(field->EditText);
  if (!m_edit->isVisible()) m_edit->show();
  // While a field is edited the box holds the window's focus, also when the window was not yet
  // active as editing started (it then gets the keys once the window becomes active).
  if (window()->focusWidget() != m_edit) m_edit->setFocus();
}

void Paper::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window).darker(115));
  const QRect paper = paperRect();
  const int shadow = zoom() * 5 / 100;
  p.fillRect(paper.translated(shadow, shadow), Qt::black);
  p.fillRect(paper, Qt::white);
  p.setClipRect(paper);
  p.translate(panelOrigin());
  render::PaintOptions options;
  options.mode = render::PaintMode::Screen;
  render::PaintElement(p, root(), options);
  // The elements typing just made, which the value dialog and the plot take as one, framed.
  if (const QRect typed = m_session ? m_session->typedRect() : QRect(); !typed.isEmpty()) {
    p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(typed.adjusted(-2, -2, 1, 1));
  }
  (void)event;
  emit painted();
}

void Paper::keyPressEvent(QKeyEvent* event) {
  // The arrows move the selection (when they are let go); they do not scroll the desk.
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      event->accept();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

bool Paper::focusNextPrevChild(bool next) {
  // The focus stays on the formula: Tab and Shift+Tab end the editing of a field as Enter does
  // and otherwise do nothing, and the edit box, hidden with the focus, hands it to the paper.
  // Moved on, it would have the scroll area bring the paper into view, and the formula out of it.
  (void)next;
  finishEditing();
  if (!hasFocus()) setFocus();
  return true;
}

void Paper::mousePressEvent(QMouseEvent* event) {
  if (!m_session) return;
  // What the press is on is found first: ending the editing may make the edited field's text
  // elements of other widths, and move what lies after it.
  const QPoint at = event->position().toPoint() - panelOrigin();
  const edit::Hit hit = edit::HitTest(root(), at);
  const model::PEqBody held =
      hit.element && hit.element->PSelf ? model::PEqBody(hit.element->PSelf) : model::PEqBody();
  const QPoint inElement = hit.element ? at - QPoint(hit.element->Left, hit.element->Top) : at;
  const QPoint inField = hit.field ? at - QPoint(hit.field->Left, hit.field->Top) : at;
  // A press outside the edit box ends the editing, and takes the keys.
  finishEditing();
  if (!hasFocus()) setFocus(Qt::MouseFocusReason);
  // The edited field itself may be gone, made into the elements its text means.
  if (!hit.element || (held && held->FTemplate == model::TENone)) return;
  const bool left = event->button() == Qt::LeftButton;
  const bool right = event->button() == Qt::RightButton;
  if (hit.field) {
    if (left && hit.element->FTemplate == model::TEplain) {
      m_session->Clicked(*hit.field);
    } else if (right) {
      m_session->TextMouseDown(*hit.field, edit::Button::Right, inField.x(), inField.y());
    } else if (left) {
      // The text of a Greek letter, a symbol or a function name is not edited in place: a
      // click on it chooses its element.
      edit::BeenClicked(*hit.element, edit::Button::Left, inElement.x(), inElement.y());
    }
  } else if (left || right) {
    edit::BeenClicked(*hit.element, left ? edit::Button::Left : edit::Button::Right, inElement.x(),
                      inElement.y());
  }
  refresh();
}

}  // namespace formulant::app

#include "paper.moc"
