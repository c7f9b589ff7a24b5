#include "paper.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QValidator>
#include <algorithm>
#include <functional>

#include "edit/hittest.h"
#include "model/cp1250.h"
#include "model/round.h"
#include "render/fonts.h"
#include "render/painter.h"
#include "render/symbol_list.h"

namespace formulant::app {

namespace {

// Keeps out of the edit box the characters the documents cannot store. The new text is composed
// first, as a paste into the formula is, so that a letter and a combining accent typed or pasted
// after it go in as the one letter they make ("z" and U+0307: "ż"). What an edit put in (typed,
// pasted or dropped) is then the part of the new text between what it shares with the old text
// at its start and at its end; of that only the characters the documents can store go in, and
// the cursor ends after them. An edit that put in none is undone whole, so that a selection it
// would have replaced stays. `refused` hears what an edit tried to put in when it held such a
// character.
class StorableText : public QValidator {
 public:
  StorableText(std::function<QString()> before, std::function<void(const QString&)> refused,
               QObject* parent)
      : QValidator(parent), m_before(std::move(before)), m_refused(std::move(refused)) {}

  State validate(QString& input, int& pos) const override {
    if (model::cp1250::encodable(input)) return Acceptable;
    const QString text = model::cp1250::composed(input);
    const QString old = m_before();
    const qsizetype shorter = std::min(old.size(), text.size());
    qsizetype start = 0;
    while (start < shorter && old[start] == text[start]) ++start;
    qsizetype end = 0;
    while (end < shorter - start && old[old.size() - 1 - end] == text[text.size() - 1 - end]) ++end;
    const QString put = text.sliced(start, text.size() - start - end);
    const QString kept = model::cp1250::encodablePart(put);
    if (kept != put) m_refused(put);
    if (kept.isEmpty()) return Invalid;
    input = text.left(start) + kept + text.right(end);
    pos = int(start + kept.size());
    return Acceptable;
  }

 private:
  std::function<QString()> m_before;
  std::function<void(const QString&)> m_refused;
};

}  // namespace

Paper::Paper(edit::Session& session, QWidget* parent)
    : QWidget(parent), m_session(session), m_edit(new QLineEdit(this)) {
  setAutoFillBackground(false);
  setFocusPolicy(Qt::StrongFocus);
  m_edit->setFrame(false);
  m_edit->hide();
  m_edit->setTextMargins(0, 0, 0, 0);
  m_edit->setContentsMargins(0, 0, 0, 0);
  m_edit->setValidator(
      new StorableText([this] { return m_editedField ? m_editedField->EditText : m_edit->text(); },
                       [this](const QString& put) {
                         if (!m_editedField) return;
                         m_session.EditRefused(put);
                         emit changed();  // the status line shows the notice
                       },
                       m_edit));
  connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (m_editedField) m_session.EditChange(*m_editedField, text);
    refresh();
  });
  connect(m_edit, &QLineEdit::returnPressed, this, &Paper::finishEditing);
  connect(m_edit, &QLineEdit::editingFinished, this, &Paper::finishEditing);
}

QRect Paper::paperRect() const {
  const int zoom = m_session.zoom();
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
  const QRect frame = render::PictureFrame(m_session.root(), QRect(0, 0, kFar, kFar));
  return paperRect().topLeft() - frame.topLeft();
}

QSize Paper::sizeHint() const {
  const int zoom = m_session.zoom();
  return QSize(model::MulRound(kDeskSize.width(), zoom, 100),
               model::MulRound(kDeskSize.height(), zoom, 100));
}

void Paper::refresh() {
  if (size() != sizeHint()) setFixedSize(sizeHint());
  placeEditBox();
  update();
  emit changed();
}

void Paper::finishEditing() {
  if (!m_editedField || m_editedField->EditState != model::ESshow) return;
  model::TEqbox* field = m_editedField;
  m_session.FinishEdit(*field);
  refresh();
  setFocus();
}

void Paper::placeEditBox() {
  model::TEqbox* field = m_session.editedField();
  m_editedField = field;
  if (!field) {
    if (m_edit->isVisible()) m_edit->hide();
    return;
  }
  // The box sits over the text, one pixel to its right, in the field's font and height.
  const render::FontFace& face =
      render::FontSet::instance().face(field->FFontName, field->FFontStyle);
  QFont font(face.raw().familyName());
  font.setPixelSize(std::max(1, int(face.emSize(field->Height) + 0.5)));
  font.setItalic(field->FFontStyle.italic);
  m_edit->setFont(font);
  const QPoint origin = panelOrigin();
  m_edit->setGeometry(origin.x() + field->Left + 1, origin.y() + field->Top,
                      std::max(field->Width, 10) + 15, field->Height);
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
  const int shadow = m_session.zoom() * 5 / 100;
  p.fillRect(paper.translated(shadow, shadow), Qt::black);
  p.fillRect(paper, Qt::white);
  p.setClipRect(paper);
  p.translate(panelOrigin());
  render::PaintOptions options;
  options.mode = render::PaintMode::Screen;
  render::PaintElement(p, m_session.root(), options);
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

void Paper::mousePressEvent(QMouseEvent* event) {
  // A press outside the edit box ends the editing first, as the focus it takes from the box
  // does; a window that is not active yet has sent the box no loss of focus.
  finishEditing();
  const QPoint at = event->position().toPoint() - panelOrigin();
  const edit::Hit hit = edit::HitTest(m_session.root(), at);
  if (!hit.element) return;
  const bool left = event->button() == Qt::LeftButton;
  const bool right = event->button() == Qt::RightButton;
  if (hit.field) {
    if (left && hit.element->FTemplate == model::TEplain) {
      m_session.Clicked(*hit.field);
    } else if (right) {
      m_session.TextMouseDown(*hit.field, edit::Button::Right, at.x() - hit.field->Left,
                              at.y() - hit.field->Top);
    } else if (left) {
      // The text of a Greek letter, a symbol or a function name is not edited in place: a
      // click on it chooses its element.
      edit::BeenClicked(*hit.element, edit::Button::Left, at.x() - hit.element->Left,
                        at.y() - hit.element->Top);
    }
  } else if (left || right) {
    edit::BeenClicked(*hit.element, left ? edit::Button::Left : edit::Button::Right,
                      at.x() - hit.element->Left, at.y() - hit.element->Top);
  }
  refresh();
}

}  // namespace formulant::app
