#pragma once

#include <QDate>
#include <QDialog>
#include <QPixmap>
#include <QString>

namespace formulant::app {

/// The question box of the program: a title, the main instruction, an icon code (81
/// information, 84 warning, 98 error, 99 question), a set of buttons (1 OK, 2 Yes, 4 No, 8 Cancel,
/// 16 Retry, 32 Close, added up) and a content text. Returns the button pressed: 2 Cancel, 3
/// Close, 4 Retry, 6 Yes, 7 No, 1 anything else.
int AskQuestion(QWidget* owner, const QString& title, const QString& instruction, int icon,
                int buttons, const QString& content);

/// A date in words as the about box shows it: the day without padding, the month's Polish name
/// and the four-digit year ("11 marzec 2015").
QString DateInWords(const QDate& date);

/// The date of the program's own file, in words.
QString BuildDateText();

/// The picture of the splash window and the about box: the program's name over a formula.
QPixmap ProgramPicture(QSize size);

/// The splash window shown while the program starts: borderless, the picture over it.
class Splash : public QWidget {
 public:
  Splash();
};

/// The about box: the picture, the name with the version, the build date and "OK".
class AboutBox : public QDialog {
 public:
  explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace formulant::app
