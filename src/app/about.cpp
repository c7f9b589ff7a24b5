/*
 * Builds the program's question boxes, its start-up error report, its splash window and its about
 * box, along with the picture the last two share. AskQuestion translates the program's own icon
 * and button enums into QMessageBox terms through boxIcon and boxButtons, then maps the pressed
 * button back to an Answer. ProgramPicture paints a gradient with the title, lays out a fixed
 * formula from markup, and draws it on a white card; Splash and AboutBox each show it at their own
 * size. NameByLabels and its OnShow filter keep the accessible names of list and table controls in
 * step with the label texts each time the window shows.
 */
#include "about.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <exception>
#include <new>
#include <stdexcept>

#include "app/language.h"
#include "markup/reader.h"
#include "model/formula.h"
#include "render/fonts.h"
#include "render/layout.h"
#include "render/painter.h"

namespace formulant::app {

namespace {

// The switch covers every enumerator. The final return is reached only for a value outside the
// enum, and gives no icon.
QMessageBox::Icon boxIcon(QuestionIcon icon) {
  switch (icon) {
    case QuestionIcon::None:
      return QMessageBox::NoIcon;
    case QuestionIcon::Information:
      return QMessageBox::Information;
    case QuestionIcon::Warning:
      return QMessageBox::Warning;
    case QuestionIcon::Error:
      return QMessageBox::Critical;
    case QuestionIcon::Question:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// A value outside the enum falls back to a lone Ok button.
QMessageBox::StandardButtons boxButtons(QuestionButtons buttons) {
  switch (buttons) {
    case QuestionButtons::Ok:
      return QMessageBox::Ok;
    case QuestionButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case QuestionButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case QuestionButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case QuestionButtons::RetryCancel:
      return QMessageBox::Retry | QMessageBox::Cancel;
    case QuestionButtons::Close:
      return QMessageBox::Close;
  }
  return QMessageBox::Ok;
}

// Calls its action each time the window it watches shows (after the language switch has
// brought the window's captions up to date).
class OnShow : public QObject {
 public:
  // The watched window is the parent, so the filter is deleted along with the window and needs no
  // owner of its own.
  OnShow(QWidget* window, std::function<void()> action)
      : QObject(window), m_action(std::move(action)) {
    window->installEventFilter(this);
  }
  // Returns false, so the Show event still reaches the window; the filter only watches it.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) m_action();
    return false;
  }

 private:
  std::function<void()> m_action;
};

}  // namespace

// Only buddies that are item views get a name, because other controls take theirs from the label.
// A label without a buddy casts to null and is skipped. The mnemonic '&' is dropped and spaces are
// trimmed, so "&Wzory: " becomes "Wzory:".
void NameByLabels(QWidget* window) {
  const auto name = [window] {
    for (QLabel* label : window->findChildren<QLabel*>()) {
      QWidget* control = label->buddy();
      if (qobject_cast<QAbstractItemView*>(control))
        control->setAccessibleName(QString(label->text()).remove(u'&').trimmed());
    }
  };
  // Named once now for the window as it stands. The OnShow, parented to the window, names it again
  // on every show.
  name();
  new OnShow(window, name);
}

Answer AskQuestion(QWidget* owner, const QString& title, const QString& instruction,
                   QuestionIcon icon, QuestionButtons buttons, const QString& content) {
  QMessageBox box(owner);
  box.setWindowTitle(title);
  box.setText(instruction);
  box.setInformativeText(content);
  box.setIcon(boxIcon(icon));
  box.setStandardButtons(boxButtons(buttons));
  switch (box.exec()) {
    case QMessageBox::Cancel:
      return Answer::Cancel;
    case QMessageBox::Close:
      return Answer::Close;
    case QMessageBox::Retry:
      return Answer::Retry;
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    // Ok, and any other result of exec, such as the box closed without a button, both count as Ok.
    default:
      return Answer::Ok;
  }
}

bool StartOrTell(const std::function<void()>& start) {
  // The start's own failures say why in Polish; any other is told in Polish too, with the
  // library's own words only in the program's log.
  QString why;
  // Order matters: std::runtime_error derives from std::exception, so catching std::exception
  // first would hide the start's own messages. Exceptions that are not std::exception types are
  // not caught here.
  try {
    start();
    return true;
  } catch (const std::runtime_error& e) {
    why = QString::fromUtf8(e.what());
  } catch (const std::bad_alloc&) {
    why = Tr("Za mało pamięci.");
  } catch (const std::exception& e) {
    qWarning("start: %s", e.what());
    why = Tr("Nieoczekiwany błąd.");
  }
  // The box has no owner, because the start may have failed before any window existed.
  QMessageBox::critical(nullptr, kProgramTitle, Tr("Nie można uruchomić programu.\n\n%1").arg(why));
  return false;
}

// For example, a kind of "Pytanie" gives kProgramTitle, " - ", and the translated kind.
QString BoxTitle(const char* kind) {
  return kProgramTitle + QStringLiteral(" - ") + Tr(kind);
}

// The day is unpadded and the month is indexed 1..12 to 0..11. The year is padded with zeros to
// four digits, so year 987 gives "0987".
QString DateInWords(const QDate& date, bool english) {
  // After a day the Polish month takes its genitive ("11 marca").
  static const char* const kPolish[] = {"stycznia", "lutego",       "marca",     "kwietnia",
                                        "maja",     "czerwca",      "lipca",     "sierpnia",
                                        "września", "października", "listopada", "grudnia"};
  static const char* const kEnglish[] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
  return QStringLiteral("%1 %2 %3")
      .arg(date.day())
      .arg(QString::fromUtf8((english ? kEnglish : kPolish)[date.month() - 1]))
      .arg(date.year(), 4, 10, QLatin1Char('0'));
}

// Uses the last-modified date of the running executable file, not a date fixed at build time.
QString BuildDateText(bool english) {
  return DateInWords(QFileInfo(QApplication::applicationFilePath()).lastModified().date(), english);
}

QPixmap ProgramPicture(QSize size) {
  // The pixmap starts with undefined contents; the gradient fill below covers all of it.
  QPixmap picture(size);
  QPainter p(&picture);
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, QColor(32, 64, 128));
  sky.setColorAt(1, QColor(96, 144, 208));
  p.fillRect(picture.rect(), sky);
  QFont title(QStringLiteral("Liberation Serif"));
  // The title's pixel size is a sixth of the height (30 px at 180). It is centred in a band a
  // quarter of the height tall, starting 8 px down.
  title.setPixelSize(size.height() / 6);
  title.setBold(true);
  p.setFont(title);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 8, size.width(), size.height() / 4), Qt::AlignCenter, kProgramTitle);
  // A formula of the editor's own making, on white.
  const render::FontMeasurer measurer;
  model::Formula formula(measurer);
  markup::LaTeXToEq(
      QStringLiteral("\\MFRMlo{\\MFRMnplain{1,2}}{\\MFRMplain{x}}\\MFRMplain{=}\\MFRMfrac{"
                     "\\MFRMplain{-}\\MFRMplain{b}\\pm \\MFRMroot{}{\\MFRMhi{\\MFRMnplain{2}}{"
                     "\\MFRMplain{b}}\\MFRMplain{-}\\MFRMnplain{4}\\MFRMplain{ac}}}{\\MFRMnplain{2}"
                     "\\MFRMplain{a}}"),
      formula.firstSlot());
  // Lays out the tree, so that Width, Height, Left and Top are set before the card is sized from
  // them.
  render::repaint(*formula.root());
  const model::TEqbody& root = *formula.root();
  // The card is centred horizontally, with 12 px beside the formula and 6 px above and below it,
  // and starts 4 px below the top third. For 300x180 and a Width of 100: left 150-50-12=88, width
  // 124, top 64.
  const QRect card(size.width() / 2 - root.Width / 2 - 12, size.height() / 3 + 4, root.Width + 24,
                   root.Height + 12);
  p.fillRect(card, Qt::white);
  p.setPen(Qt::black);  // the formula's ink
  // Moves the origin so that the root's Left/Top corner lands 12 px and 6 px inside the card.
  p.translate(card.left() + 12 - root.Left, card.top() + 6 - root.Top);
  render::EqToGraph(p, root, false);
  return picture;
}

// A 304x184 window with a 2 px margin around the 300x180 picture. It is centred on the primary
// screen only when one exists.
Splash::Splash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setFixedSize(304, 184);
  auto* picture = new QLabel(this);
  picture->setGeometry(2, 2, 300, 180);
  picture->setPixmap(ProgramPicture(QSize(300, 180)));
  picture->setScaledContents(true);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
}

AboutBox::AboutBox(QWidget* parent, bool english)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("To_programie"));
  setFixedSize(299, 298);
  // The box has no title bar: a screen reader names it by the Help menu's entry.
  QString title = Translated(QStringLiteral("O &programie..."));
  title.remove(u'&');
  if (title.endsWith(QStringLiteral("..."))) title.chop(3);
  setAccessibleName(title);
  auto* layout = new QVBoxLayout(this);
  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("ProgramIcon"));
  picture->setPixmap(ProgramPicture(QSize(279, 150)));
  layout->addWidget(picture);
  auto* name = new QLabel(kProgramTitle +
                              (english ? QStringLiteral(" version ") : QStringLiteral(" wersja ")) +
                              QStringLiteral(FORMULANT_VERSION),
                          this);
  name->setObjectName(QStringLiteral("Label1"));
  QFont bold = name->font();
  bold.setBold(true);
  name->setFont(bold);
  layout->addWidget(name);
  layout->addWidget(new QLabel(QStringLiteral("Edytor wzorów matematycznych"), this));
  auto* date = new QLabel(BuildDateText(english), this);
  date->setObjectName(QStringLiteral("CompDate"));
  // The name with the version and the date are the program's data: no language changes them.
  ShowsData(name);
  ShowsData(date);
  layout->addWidget(date);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(ok, 0, Qt::AlignRight);
}

}  // namespace formulant::app
