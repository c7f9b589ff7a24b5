/*
 * Builds the tip of the day dialog: a white panel with a painted bulb, a bold heading and a
 * read-only text box, then the show-at-start check box and the next and close buttons. Each show
 * the program asks for and each "Następna" run showNextTip, which reads the tip numbered by
 * m_counter from the file at m_path. The counter goes up only after a tip was read, so a missing
 * file leaves it where it was. Moving the mouse over the tip text hands the keyboard focus to the
 * close button through an event filter on the text box's viewport.
 */
#include "tip_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/about.h"
#include "app/language.h"
#include "markup/tips.h"

namespace formulant::app {

namespace {

// A lit light bulb, the picture of the tip panel.
QPixmap lightBulb() {
  // Transparent, so only the drawn parts show on the white panel.
  QPixmap pixmap(40, 52);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The rays.
  p.setPen(QPen(QColor(240, 190, 40), 2, Qt::SolidLine, Qt::RoundCap));
  const QPointF centre(20, 18);
  // Seven rays, 30 degrees apart from 180 down to 0, fan over the top of the bulb; each is drawn
  // only from 78 % of its 17 pixels to its end, about 13.3 to 17 from the centre, outside the
  // glass of radius 11.
  for (int i = 0; i < 7; ++i) {
    const QLineF ray = QLineF::fromPolar(17, 180 - i * 30).translated(centre);
    const QLineF outer(ray.pointAt(0.78), ray.p2());
    p.drawLine(outer);
  }
  // The glass.
  QPainterPath glass;
  glass.moveTo(15, 33);
  glass.cubicTo(15, 27, 9, 25, 9, 18);
  // A half circle of radius 11 about (20, 18), swept from its left point over the top to its
  // right, joins the two side curves.
  glass.arcTo(QRectF(9, 7, 22, 22), 180, -180);
  glass.cubicTo(31, 25, 25, 27, 25, 33);
  glass.closeSubpath();
  // Centred up and left of the middle, so the glass is lightest there.
  QRadialGradient light(QPointF(17, 15), 14);
  light.setColorAt(0, QColor(255, 255, 220));
  light.setColorAt(1, QColor(255, 220, 60));
  p.setBrush(light);
  p.setPen(QPen(QColor(150, 110, 20), 1.2));
  p.drawPath(glass);
  // The filament and the screw base.
  p.setPen(QPen(QColor(150, 90, 20), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(17, 32), QPointF(17, 22), QPointF(19, 19), QPointF(21, 22),
                            QPointF(23, 19), QPointF(23, 32)}));
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(QColor(170, 170, 170));
  // Three threads 4 pixels high, stacked from 33.5 down to 45.5, above the dark tip drawn next.
  for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(14.5, 33.5 + i * 4, 11, 4), 1.5, 1.5);
  p.setBrush(QColor(90, 90, 90));
  p.drawEllipse(QRectF(17, 45, 6, 3));
  return pixmap;
}

}  // namespace

TipDialog::TipDialog(QString tipsPath, QWidget* parent)
    : QDialog(parent), m_path(std::move(tipsPath)) {
  setObjectName(QStringLiteral("tipOfDay"));
  setWindowTitle(QStringLiteral("Porada dnia"));
  setFixedSize(344, 238);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("TipPanel"));
  panel->setFrameShape(QFrame::StyledPanel);
  // Filled from the white palette, so the panel stays white whatever the style draws.
  panel->setAutoFillBackground(true);
  QPalette white = panel->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::Base, Qt::white);
  white.setColor(QPalette::Text, Qt::black);
  white.setColor(QPalette::WindowText, Qt::black);
  panel->setPalette(white);

  auto* picture = new QLabel(panel);
  picture->setObjectName(QStringLiteral("TipPicture"));
  picture->setPixmap(lightBulb());
  picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  auto* heading = new QLabel(QStringLiteral("Czy wiesz, że..."), panel);
  heading->setObjectName(QStringLiteral("TipHeading"));
  QFont bold = heading->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  heading->setFont(bold);
  m_memo = new QPlainTextEdit(panel);
  m_memo->setObjectName(QStringLiteral("Memo1"));
  m_memo->setReadOnly(true);
  m_memo->setFrameShape(QFrame::NoFrame);
  // Tab reaches the tip, for a screen reader to read it; a click leaves the keys with the
  // buttons.
  m_memo->setFocusPolicy(Qt::TabFocus);
  m_memo->setTabChangesFocus(true);
  heading->setBuddy(m_memo);
  m_memo->setPalette(white);
  // Without tracking, MouseMove reaches the filter only while a button is held.
  m_memo->viewport()->setMouseTracking(true);
  m_memo->viewport()->installEventFilter(this);

  auto* text = new QVBoxLayout;
  text->addWidget(heading);
  text->addWidget(m_memo, 1);
  auto* inside = new QHBoxLayout(panel);
  inside->addWidget(picture);
  inside->addLayout(text, 1);

  m_atStart = new QCheckBox(QStringLiteral("Pokazuj porady przy starcie"), this);
  m_atStart->setObjectName(QStringLiteral("CheckBox1"));
  m_next = new QPushButton(QStringLiteral("Następna"), this);
  m_next->setObjectName(QStringLiteral("BitBtn1"));
  m_next->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
  // The picture on the button's right.
  m_next->setLayoutDirection(Qt::RightToLeft);
  m_next->setAutoDefault(false);
  m_close = new QPushButton(QStringLiteral("Zamknij"), this);
  m_close->setObjectName(QStringLiteral("Button1"));
  // Enter closes the dialog; "Następna" never takes the default when focused.
  m_close->setDefault(true);
  connect(m_next, &QPushButton::clicked, this, &TipDialog::showNextTip);
  connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_next);
  buttons->addWidget(m_close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panel, 1);
  layout->addWidget(m_atStart);
  layout->addLayout(buttons);
}

bool TipDialog::showAtStart() const {
  return m_atStart->isChecked();
}

void TipDialog::setShowAtStart(bool on) {
  m_atStart->setChecked(on);
}

void TipDialog::showNextTip() {
  m_memo->clear();
  const std::optional<QStringList> tip = markup::ReadTip(m_path, m_counter);
  // The counter is not advanced, so the next attempt asks for the same tip.
  if (!tip) {
    QMessageBox::warning(this, kProgramTitle, Tr("Brak pliku z poradami dnia!"));
    return;
  }
  m_memo->setPlainText(tip->join(u'\n'));
  ++m_counter;
}

void TipDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Shows the window system makes on its own, such as restoring, do not move to another tip.
  if (!event->spontaneous()) showNextTip();
}

bool TipDialog::eventFilter(QObject* watched, QEvent* event) {
  // The keys go to "Zamknij" whenever the mouse moves over the tip.
  if (watched == m_memo->viewport() && event->type() == QEvent::MouseMove) m_close->setFocus();
  return QDialog::eventFilter(watched, event);
}

}  // namespace formulant::app
