#pragma once

#include <QDate>
#include <QDialog>
#include <QPixmap>
#include <QString>
#include <functional>

namespace formulant::app {

/// The program's name as its windows and message boxes show it.
inline const QString kProgramTitle = QStringLiteral("Formulant 2014");

/// The icon of a question box.
enum class QuestionIcon { None, Information, Warning, Error, Question };

/// The buttons of a question box, in the order they are shown.
enum class QuestionButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, Close };

/// The button that closed a question box (Ok as well when it was closed without one).
enum class Answer { Ok, Yes, No, Cancel, Retry, Close };

/// The question box of the program: a title, the main instruction, an icon, a set of buttons
/// and a content text. Returns the button pressed.
/// A message box's title: the program's name and what the box is ("Pytanie", "Ostrzeżenie",
/// "Błąd"), in the language shown.
QString BoxTitle(const char* kind);

Answer AskQuestion(QWidget* owner, const QString& title, const QString& instruction,
                   QuestionIcon icon, QuestionButtons buttons, const QString& content);

/// Runs `start`, the making of the editor's windows. An exception from it (a font the editor
/// cannot do without: its message names the package to install) is shown in an error box, and
/// the result is false.
bool StartOrTell(const std::function<void()>& start);

/// A date in words as the about box shows it: the day without padding, the month's name (in
/// Polish in the genitive that follows a day) and the four-digit year: "11 marca 2015", in
/// English "11 March 2015".
QString DateInWords(const QDate& date, bool english = false);

/// The date of the program's own file, in words.
QString BuildDateText(bool english = false);

/// Names the lists and tables of `window` by their labels (a screen reader takes other controls'
/// names from their labels itself; a combo box's name is its text, its label told apart): now,
/// and each time the window shows, so that the names follow the language switch.
void NameByLabels(QWidget* window);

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
  /// The box in the interface's language: its date in English when `english`.
  explicit AboutBox(QWidget* parent = nullptr, bool english = false);
};

}  // namespace formulant::app
