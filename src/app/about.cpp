#include "about.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "markup/reader.h"
#include "model/formula.h"
#include "render/fonts.h"
#include "render/layout.h"
#include "render/painter.h"

namespace formulant::app {

int AskQuestion(QWidget* owner, const QString& title, const QString& instruction, int icon,
                int buttons, const QString& content) {
  QMessageBox box(owner);
  box.setWindowTitle(title);
  box.setText(instruction);
  box.setInformativeText(content);
  box.setIcon(icon == 81   ? QMessageBox::Information
              : icon == 84 ? QMessageBox::Warning
              : icon == 98 ? QMessageBox::Critical
              : icon == 99 ? QMessageBox::Question
                           : QMessageBox::NoIcon);
  const std::pair<int, QMessageBox::StandardButton> kButtons[] = {
      {1, QMessageBox::Ok},     {2, QMessageBox::Yes},    {4, QMessageBox::No},
      {8, QMessageBox::Cancel}, {16, QMessageBox::Retry}, {32, QMessageBox::Close}};
  for (const auto& [bit, button] : kButtons)
    if (buttons & bit) box.addButton(button);
  switch (box.exec()) {
    case QMessageBox::Cancel:
      return 2;
    case QMessageBox::Close:
      return 3;
    case QMessageBox::Retry:
      return 4;
    case QMessageBox::Yes:
      return 6;
    case QMessageBox::No:
      return 7;
    default:
      return 1;
  }
}

QString DateInWords(const QDate& date) {
  static const char* const kMonths[] = {"styczeń",  "luty",        "marzec",   "kwiecień",
                                        "maj",      "czerwiec",    "lipiec",   "sierpień",
                                        "wrzesień", "październik", "listopad", "grudzień"};
  return QStringLiteral("%1 %2 %3")
      .arg(date.day())
      .arg(QString::fromUtf8(kMonths[date.month() - 1]))
      .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString BuildDateText() {
  return DateInWords(QFileInfo(QApplication::applicationFilePath()).lastModified().date());
}

QPixmap ProgramPicture(QSize size) {
  QPixmap picture(size);
  QPainter p(&picture);
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, QColor(32, 64, 128));
  sky.setColorAt(1, QColor(96, 144, 208));
  p.fillRect(picture.rect(), sky);
  QFont title(QStringLiteral("Liberation Serif"));
  title.setPixelSize(size.height() / 6);
  title.setBold(true);
  p.setFont(title);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 8, size.width(), size.height() / 4), Qt::AlignCenter,
             QStringLiteral("Formulant 2014"));
  // A formula of the editor's own making, on white.
  const render::FontMeasurer measurer;
  model::Formula formula(measurer);
  markup::LaTeXToEq(
      QStringLiteral("\\MFRMlo{\\MFRMnplain{1,2}}{\\MFRMplain{x}}\\MFRMplain{=}\\MFRMfrac{"
                     "\\MFRMplain{-}\\MFRMplain{b}\\pm \\MFRMroot{}{\\MFRMhi{\\MFRMnplain{2}}{"
                     "\\MFRMplain{b}}\\MFRMplain{-}\\MFRMnplain{4}\\MFRMplain{ac}}}{\\MFRMnplain{2}"
                     "\\MFRMplain{a}}"),
      formula.firstSlot());
  render::repaint(*formula.root());
  const model::TEqbody& root = *formula.root();
  const QRect card(size.width() / 2 - root.Width / 2 - 12, size.height() / 3 + 4, root.Width + 24,
                   root.Height + 12);
  p.fillRect(card, Qt::white);
  p.setPen(Qt::black);  // the formula's ink
  p.translate(card.left() + 12 - root.Left, card.top() + 6 - root.Top);
  render::EqToGraph(p, root, false);
  return picture;
}

Splash::Splash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setFixedSize(304, 184);
  auto* picture = new QLabel(this);
  picture->setGeometry(2, 2, 300, 180);
  picture->setPixmap(ProgramPicture(QSize(300, 180)));
  picture->setScaledContents(true);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("To_programie"));
  setFixedSize(299, 298);
  auto* layout = new QVBoxLayout(this);
  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("ProgramIcon"));
  picture->setPixmap(ProgramPicture(QSize(279, 150)));
  layout->addWidget(picture);
  auto* name = new QLabel(
      QStringLiteral("Formulant 2014 wersja ") + QStringLiteral(FORMULANT_VERSION), this);
  name->setObjectName(QStringLiteral("Label1"));
  QFont bold = name->font();
  bold.setBold(true);
  name->setFont(bold);
  layout->addWidget(name);
  layout->addWidget(new QLabel(QStringLiteral("Edytor wzorów matematycznych"), this));
  auto* date = new QLabel(BuildDateText(), this);
  date->setObjectName(QStringLiteral("CompDate"));
  layout->addWidget(date);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(ok, 0, Qt::AlignRight);
}

}  // namespace formulant::app
