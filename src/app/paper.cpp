#include "paper.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "edit/hittest.h"
#include "model/cp1250.h"
#include "model/round.h"
#include "render/fonts.h"
#include "render/painter.h"

namespace formulant::app {

namespace {}  // namespace

Paper::Paper(edit::Session& session, QWidget* parent)
    : QWidget(parent), m_session(session), m_edit(new QLineEdit(this)) {
  setAutoFillBackground(false);
  setFocusPolicy(Qt::StrongFocus);
  m_edit->setFrame(false);
  m_edit->hide();
  m_edit->setTextMargins(0, 0, 0, 0);
  m_edit->setContentsMargins(0, 0, 0, 0);
  connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (m_editedField) {
      m_session.EditChange(*m_editedField, text);
      // The field refused characters the documents cannot store: the box shows what it took,
      // with the cursor after the same characters it followed (the refused ones not counted).
      if (m_editedField->EditText != text) {
        const int cursor = m_edit->cursorPosition();
        const auto before = model::cp1250::encodablePart(QStringView(text).left(cursor)).size();
        m_edit->setText(m_editedField->EditText);
        m_edit->setCursorPosition(int(before));
      }
    }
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
  const QPoint origin = paperRect().topLeft();
  m_edit->setGeometry(origin.x() + field->Left + 1, origin.y() + field->Top,
                      std::max(field->Width, 10) + 15, field->Height);
  if (m_edit->text() != field->EditText) m_edit->setText(field->EditText);
  if (!m_edit->isVisible()) {
    m_edit->show();
    m_edit->setFocus();
  }
}

void Paper::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window).darker(115));
  const QRect paper = paperRect();
  const int shadow = m_session.zoom() * 5 / 100;
  p.fillRect(paper.translated(shadow, shadow), Qt::black);
  p.fillRect(paper, Qt::white);
  p.setClipRect(paper);
  p.translate(paper.topLeft());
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
  const QPoint at = event->position().toPoint() - paperRect().topLeft();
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
