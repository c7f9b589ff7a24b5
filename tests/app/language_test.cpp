// The language switch: every caption of every window has its line in both language files, a
// switch to English and back gives every caption back byte for byte, windows made after a
// switch show the language on screen, and the rules of the switch on small files of its own.

#include "app/language.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <map>

#include "app/help_window.h"
#include "app/main_window.h"
#include "app/paper.h"
#include "markup/textfile.h"
#include "message_boxes.h"
#include "shown_window.h"

namespace formulant::app {
namespace {

const QString kResources = QStringLiteral(FORMULANT_RESOURCES);

QStringList Lines(const QString& path) {
  QStringList lines;
  QString error;
  EXPECT_TRUE(markup::ReadTextLines(path, &lines, &error)) << error.toStdString();
  return lines;
}

// Runs `open`, which shows a modal window, hands that window to `inside` while it is open, and
// closes it.
void WhileModal(const std::function<void()>& open, const std::function<void(QWidget*)>& inside) {
  QTimer::singleShot(0, [inside] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    inside(modal);
    modal->close();
  });
  open();
}

// Every caption of every window of the program, each window's under its title as made, with the
// windows that exist only while they are open (the zoom dialog, the about box, the plot's
// colour dialog) opened to be read.
using Captions = std::map<QString, QStringList>;

void Add(Captions& all, QWidget* window, const QString& key) {
  QStringList& texts = all[key];
  for (const Caption& caption : CaptionsOf(window)) texts << caption.text;
}

// The captions as lines "window: caption", for messages that can be read.
std::string Listed(const Captions& all) {
  QString listed;
  for (const auto& [window, texts] : all)
    for (const QString& text : texts) listed += window + QStringLiteral(": ") + text + u'\n';
  return listed.toStdString();
}

Captions AllCaptions(MainWindow& m) {
  Captions all;
  // The windows kept once made: opened once so that they exist.
  for (const char* name : {"EditDerive", "EditGraph", "Wklejzkreatora1", "Dodaj1", "Poradadnia1"}) {
    WhileModal([&] { m.action(QLatin1String(name))->trigger(); },
               [&](QWidget* window) {
                 if (QLatin1String(name) != u"EditGraph") return;
                 // The plot's colour dialog.
                 QToolButton* colours = nullptr;
                 for (auto* b : window->findChildren<QToolButton*>())
                   if (b->text() == u"Kolory" || b->text() == u"Colours") colours = b;
                 if (!colours) return;
                 WhileModal([&] { colours->click(); },
                            [&](QWidget* dialog) { Add(all, dialog, QStringLiteral("Kolory")); });
               });
  }
  // The help window, as it shows.
  m.helpWindow()->show();
  for (const char* name : {"mskdow", "o_progr"})
    WhileModal([&] { m.action(QLatin1String(name))->trigger(); },
               [&](QWidget* window) { Add(all, window, QLatin1String(name)); });
  for (QWidget* window : ProgramWindows())
    if (window->isVisible() || window->parent() == &m) Add(all, window, window->objectName());
  m.helpWindow()->hide();
  return all;
}

class Language : public ShownWindow, public ::testing::Test {
 protected:
  Language() {
    window.setProgramDir(kResources);
    window.setDataDir(dir.path());
    // The formula library and the tips of the program, as the first start puts them there.
    QFile::copy(kResources + QStringLiteral("/wzory.wiz"),
                dir.filePath(QStringLiteral("wzory.wiz")));
    for (const char* tips : {"_tipsy.dat", "_tipsy_en.dat"})
      QFile::copy(kResources + u'/' + QLatin1String(tips), dir.filePath(QLatin1String(tips)));
  }
};

TEST_F(Language, EveryCaptionHasItsLineInBothFilesAndComesBackAfterEnglish) {
  const QStringList polish = Lines(kResources + QStringLiteral("/pol.lng"));
  const QStringList english = Lines(kResources + QStringLiteral("/ang.lng"));
  ASSERT_EQ(polish.size(), english.size()) << "the files are parallel";
  for (qsizetype i = 0; i < polish.size(); ++i)
    EXPECT_EQ(polish[i].isEmpty(), english[i].isEmpty()) << "line " << i + 1;
  const auto lineOf = [&polish](const QString& text) {
    for (qsizetype i = 0; i < polish.size(); ++i)
      if (polish[i].compare(text, Qt::CaseInsensitive) == 0) return i;
    return qsizetype(-1);
  };

  const Captions before = AllCaptions(window);
  EXPECT_GT(before.size(), 10u);
  for (const auto& [window, texts] : before)
    for (const QString& text : texts)
      EXPECT_GE(lineOf(text), 13) << window.toStdString() << ": " << text.toStdString();

  window.action(QStringLiteral("Angielski1"))->trigger();
  const Captions inEnglish = AllCaptions(window);
  ASSERT_EQ(inEnglish.size(), before.size());
  for (const auto& [window, texts] : inEnglish)
    for (const QString& text : texts) {
      // Still a Polish caption only where the English word is the same ("OK", "BMP").
      const qsizetype line = lineOf(text);
      EXPECT_TRUE(line < 0 || english[line] == polish[line])
          << window.toStdString() << ": " << text.toStdString();
    }
  EXPECT_EQ(window.statusText(1), QStringLiteral("Scale 100%"));

  // Qt's own texts (standard buttons, file dialogs) follow: Polish again only with Polish.
  const auto qtCancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
  EXPECT_EQ(qtCancel(), QStringLiteral("Cancel"));

  window.action(QStringLiteral("Polski1"))->trigger();
  EXPECT_EQ(Listed(AllCaptions(window)), Listed(before));
  EXPECT_EQ(window.statusText(1), QStringLiteral("Skala 100%"));
  EXPECT_EQ(qtCancel(), QStringLiteral("Anuluj"));
}

TEST_F(Language, EnglishTwiceChangesOnlyTheMessagesAndAMissingFileChangesNothing) {
  window.action(QStringLiteral("Angielski1"))->trigger();
  const Captions english = AllCaptions(window);
  window.action(QStringLiteral("Angielski1"))->trigger();
  EXPECT_EQ(Listed(AllCaptions(window)), Listed(english));
  EXPECT_EQ(window.statusText(3), QStringLiteral("Object selected"));

  // Back to Polish from a folder without the files: told, and nothing changes.
  QTemporaryDir empty;
  window.setProgramDir(empty.path());
  testing::AnsweredBoxes boxes;
  window.action(QStringLiteral("Polski1"))->trigger();
  ASSERT_EQ(boxes.instructions.size(), 1);
  EXPECT_TRUE(boxes.instructions[0].contains(QStringLiteral("pol.lng")))
      << boxes.instructions[0].toStdString();
  EXPECT_EQ(Listed(AllCaptions(window)), Listed(english));
  EXPECT_TRUE(window.action(QStringLiteral("Angielski1"))->isChecked());
  EXPECT_EQ(window.statusText(1), QStringLiteral("Scale 100%"));
}

// The rules of the switch on a small window and small files: lines 2 to 13 are the messages
// ("m2".."m13"), the captions follow.
struct SwitchCase {
  const char* name;
  QStringList source, target;  // from line 14 on
  int targetMessages;          // how many of the twelve message lines the target has
  QStringList captions;        // the window's title, a label, a push button, a check box
  QStringList expected;
  bool done;
};

QStringList WithMessages(const QStringList& captions, int messages = 12) {
  QStringList lines{QStringLiteral("header")};
  for (int i = 0; i < messages; ++i) lines << QStringLiteral("m%1").arg(i + 2);
  return messages == 12 ? lines + captions : lines;
}

TEST(LanguageSwitch, FollowsTheRulesOfTheFiles) {
  const SwitchCase cases[] = {
      {"a caption that differs in letter case is translated",
       {"Okno", "&plik", "ok"},
       {"Window", "&File", "OK"},
       12,
       {"okno", "&Plik", "OK", "Plik"},
       {"Window", "&File", "OK", "Plik"},
       true},
      {"of two equal lines the first decides",
       {"Okno", "Plik", "plik"},
       {"Window", "File", "Other"},
       12,
       {"Okno", "Plik", "x", "y"},
       {"Window", "File", "x", "y"},
       true},
      {"a target without all the messages changes no caption",
       {"Okno"},
       {"Window"},
       5,
       {"Okno", "a", "b", "c"},
       {"Okno", "a", "b", "c"},
       false},
      {"a target shorter than a matched line stops at that caption",
       {"Okno", "Etykieta", "Przycisk"},
       {"Window", "Label"},
       12,
       {"Okno", "Etykieta", "Przycisk", "z"},
       {"Window", "Label", "Przycisk", "z"},
       false},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    const auto write = [&folder](const char* name, const QStringList& lines) {
      QFile file(folder.filePath(QLatin1String(name)));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(lines.join(QStringLiteral("\r\n")).toUtf8().prepend("\xEF\xBB\xBF"));
    };
    write("src.lng", WithMessages(c.source));
    write("dst.lng", WithMessages(c.target, c.targetMessages));
    QWidget window;
    window.setWindowTitle(c.captions[0]);
    auto* label = new QLabel(c.captions[1], &window);
    auto* button = new QPushButton(c.captions[2], &window);
    auto* check = new QCheckBox(c.captions[3], &window);
    LanguageSwitch languages;
    QStringList messages;
    QString error;
    EXPECT_EQ(languages.switchTo(folder.path(), QStringLiteral("src"), QStringLiteral("dst"),
                                 &messages, &error),
              c.done);
    EXPECT_EQ(error.isEmpty(), c.done) << error.toStdString();
    EXPECT_EQ(messages.size(), std::min(c.targetMessages, 12));
    EXPECT_EQ((QStringList{window.windowTitle(), label->text(), button->text(), check->text()}),
              c.expected);
    // A window made after the switch shows what it would had it been there: a switch that
    // stopped reaches it no more than the windows after its stop.
    QWidget later;
    later.setWindowTitle(c.captions[0]);
    later.show();
    EXPECT_EQ(later.windowTitle(), c.done ? c.expected[0] : c.captions[0]);
    EXPECT_EQ(Translated(c.captions[1]), c.done ? c.expected[1] : c.captions[1]);
  }
}

// The words of `text`, in lower case.
QStringList Words(const QString& text) {
  static const QRegularExpression kBetween(QStringLiteral("\\W+"),
                                           QRegularExpression::UseUnicodePropertiesOption);
  return text.toLower().split(kBetween, Qt::SkipEmptyParts);
}

// Whether `text` reads as Polish: a letter of Polish's own, or a word that only Polish has.
bool LooksPolish(const QString& text) {
  static const QStringList kWords = {"ze",     "na",     "do",     "lub",   "dla",
                                     "jak",    "wzór",   "wzoru",  "pole",  "wstaw",
                                     "paleta", "zapisz", "kopiuj", "wklej", "obiekt"};
  if (text.contains(QRegularExpression(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]")))) return true;
  // "i", "z" and "w" are Polish words, but also letters of a range ("A..Z").
  if (QStringList{"i", "z", "w"}.contains(text.trimmed().toLower())) return true;
  for (const QString& word : Words(text))
    if (kWords.contains(word)) return true;
  return false;
}

// Whether `text` reads as English: a word only English has ("to" is Polish too).
bool LooksEnglish(const QString& text) {
  static const QStringList kWords = {"the",  "and",   "of",   "with",  "formula", "insert",
                                     "save", "open",  "copy", "paste", "show",    "hide",
                                     "new",  "print", "undo", "redo",  "scale",   "help"};
  for (const QString& word : Words(text))
    if (kWords.contains(word)) return true;
  return false;
}

// The hints of the menus and the toolbar (the status line's texts), the toolbar's tool tips and
// the names a screen reader gives its buttons: each in the language shown.
QStringList Hints(MainWindow& m) {
  QStringList hints;
  for (QAction* a : m.findChildren<QAction*>())
    if (!a->statusTip().isEmpty()) hints << a->statusTip();
  for (QToolBar* bar : m.findChildren<QToolBar*>())
    for (QAction* a : bar->actions())
      if (QWidget* button = bar->widgetForAction(a); button && !a->isSeparator())
        hints << a->toolTip() << button->accessibleName();
  hints.removeAll(QString());
  return hints;
}

TEST_F(Language, HintsToolTipsAndButtonNamesFollowTheLanguage) {
  const QStringList polish = Hints(window);
  ASSERT_GT(polish.size(), 100);
  for (const QString& hint : polish) {
    EXPECT_FALSE(LooksEnglish(hint)) << hint.toStdString();
    // Every text has its English: a new one cannot come without it.
    EXPECT_TRUE(HasEnglish(hint)) << hint.toStdString() << ": not in the English catalogue";
  }
  window.action(QStringLiteral("Angielski1"))->trigger();
  const QStringList english = Hints(window);
  ASSERT_EQ(english.size(), polish.size());
  for (const QString& hint : english) EXPECT_FALSE(LooksPolish(hint)) << hint.toStdString();
  EXPECT_EQ(Tr("Nowy wzór"), u"New formula");
  window.action(QStringLiteral("Polski1"))->trigger();
  EXPECT_EQ(Hints(window), polish);
  EXPECT_EQ(Tr("Nowy wzór"), u"Nowy wzór");
}

// Every text of `window` a user reads or a screen reader says, but data (a result, a date, a
// version) and the sign commands the palettes hint at (\\leq): captions, tips, names, the
// texts of buttons, tabs, headers and group boxes.
QStringList TextsOf(QWidget* window) {
  QStringList texts;
  QList<QObject*> objects{window};
  for (QObject* o : window->findChildren<QObject*>()) objects.push_back(o);
  for (QObject* o : objects) {
    if (o->property("formulantShowsData").toBool()) continue;
    if (auto* a = qobject_cast<QAction*>(o)) {
      // A toolbar button shows its picture; its letter stands in only for a missing one.
      if (!qobject_cast<QToolBar*>(a->parent())) texts << a->text();
      texts << a->statusTip() << a->toolTip();
      continue;
    }
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) continue;
    texts << w->toolTip() << w->statusTip() << w->accessibleName() << w->accessibleDescription();
    if (w->isWindow()) texts << w->windowTitle();
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && !qobject_cast<QToolBar*>(w->parent()))
      texts << b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) texts << l->text();
    if (auto* t = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < t->count(); ++i) texts << t->tabText(i);
    if (auto* t = qobject_cast<QTableWidget*>(w))
      for (int i = 0; i < t->columnCount(); ++i)
        if (t->horizontalHeaderItem(i)) texts << t->horizontalHeaderItem(i)->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) texts << g->title();
    if (auto* e = qobject_cast<QLineEdit*>(w)) texts << e->placeholderText();
    if (auto* t = qobject_cast<QTreeWidget*>(w))
      for (int i = 0; i < t->topLevelItemCount(); ++i) texts << t->topLevelItem(i)->text(0);
    // What a page of the guide or a tip says, sentence by sentence, while it shows.
    if (!w->isVisible()) continue;
    QString page;
    if (auto* b = qobject_cast<QTextBrowser*>(w)) page = b->toPlainText();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) page = e->toPlainText();
    static const QRegularExpression kSentenceEnd(QStringLiteral("[.!?:]\\s+|\\n"));
    texts << page.split(kSentenceEnd, Qt::SkipEmptyParts);
  }
  texts.removeIf([](const QString& t) { return t.isEmpty() || t.startsWith(u'\\'); });
  return texts;
}

// Every window the program shows, each text read by `check`: the main window and the palettes,
// the help window, then each dialog as its command opens it.
void EveryWindow(MainWindow& m, const std::function<void(const QString&)>& check) {
  for (const char* palette : {"Wzorce1", "Greka1", "Symbole1", "Daszkiityldy1"})
    if (QAction* shows = m.action(QLatin1String(palette)); !shows->isChecked()) shows->trigger();
  m.helpWindow()->showContents();
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible())
      for (const QString& t : TextsOf(top)) check(t);
  for (const char* command :
       {"EditDerive", "EditGraph", "Poradadnia1", "o_progr", "Wklejzkreatora1"}) {
    WhenShown<QDialog>([&check](QDialog* d) {
      for (const QString& t : TextsOf(d)) check(t);
      d->reject();
    });
    m.action(QLatin1String(command))->trigger();
  }
}

TEST_F(Language, NoPolishInTheEnglishInterfaceNorEnglishInThePolish) {
  UseQtPolish(true);  // as the program starts: Qt's own texts in Polish
  EveryWindow(window, [](const QString& t) { EXPECT_FALSE(LooksEnglish(t)) << t.toStdString(); });
  window.action(QStringLiteral("Angielski1"))->trigger();
  // In English no text is Polish by its letters or words, nor one that has other English: in
  // the catalogue, or as a line of the Polish file whose English line differs.
  const QStringList polishLines = Lines(kResources + QStringLiteral("/pol.lng"));
  const QStringList englishLines = Lines(kResources + QStringLiteral("/ang.lng"));
  EveryWindow(window, [&](const QString& t) {
    EXPECT_FALSE(LooksPolish(t)) << t.toStdString();
    EXPECT_EQ(Tr(t), t) << t.toStdString() << ": not translated";
    if (const qsizetype line = polishLines.indexOf(t); line >= 0) {
      EXPECT_EQ(englishLines.value(line), t) << t.toStdString() << ": not translated";
    }
  });
}

// The question about unsaved changes asks in the language shown, its title and its second
// sentence too; a message of a lower layer tells in it, its reason included.
TEST_F(Language, TheSaveQuestionAsksInTheLanguageShown) {
  const QString picture = dir.filePath(QStringLiteral("plain.bmp"));
  QImage(8, 8, QImage::Format_RGB32).save(picture);
  window.session().applyTemplate(model::TEfrac);
  ASSERT_TRUE(window.document().modified());
  for (const bool english : {false, true}) {
    if (english) window.action(QStringLiteral("Angielski1"))->trigger();
    QString title, question;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
      title = box->windowTitle();
      question = box->text() + u'\n' + box->informativeText();
      box->button(QMessageBox::Cancel)->click();
    });
    window.action(QStringLiteral("FileNewItem"))->trigger();
    QString told;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
      told = box->text();
      box->accept();
    });
    window.openFile(picture);
    if (english) {
      EXPECT_EQ(title, u"Formulant 2014 - Question");
      EXPECT_EQ(question,
                u"Save changes to: untitled ?\nSave your work. If you answer no, it will be lost.");
      EXPECT_EQ(
          told,
          QStringLiteral("Cannot open the file %1: the picture holds no formula").arg(picture));
    } else {
      EXPECT_EQ(title, u"Formulant 2014 - Pytanie");
      EXPECT_TRUE(question.startsWith(u"Czy zapisać zmiany w: bez tytułu ?\nZapisz wyniki"));
      EXPECT_EQ(
          told,
          QStringLiteral("Nie można otworzyć pliku %1: obraz nie zawiera wzoru").arg(picture));
    }
  }
}

// A text the program changes between two switches stays as it set it: the switch brings back
// only what it put there itself.
TEST(TranslateTexts, KeepsWhatTheProgramSetSince) {
  QWidget window;
  auto* button = new QWidget(&window);
  button->setToolTip(QStringLiteral("Nowy"));
  TranslateTexts(&window, true);
  EXPECT_EQ(button->toolTip(), u"New");
  TranslateTexts(&window, false);
  EXPECT_EQ(button->toolTip(), u"Nowy");
  TranslateTexts(&window, true);
  button->setToolTip(QStringLiteral("Nie do zapisania: \u6f22"));
  TranslateTexts(&window, false);
  EXPECT_EQ(button->toolTip(), u"Nie do zapisania: \u6f22");
  button->setToolTip(QStringLiteral("Otwórz"));
  TranslateTexts(&window, true);
  EXPECT_EQ(button->toolTip(), u"Open");
}

// The first start follows the desktop's language; after a switch, the language switched to.
TEST(StartLanguage, FollowsTheDesktopUntilTheUserSwitches) {
  struct Case {
    const char* chosen;
    QStringList desktop;
    const char* start;
  } const cases[] = {
      {"", {QStringLiteral("pl-PL"), QStringLiteral("en-US")}, "pol"},
      {"", {QStringLiteral("pl")}, "pol"},
      {"", {QStringLiteral("en-GB"), QStringLiteral("pl-PL")}, "ang"},
      {"", {QStringLiteral("de-DE")}, "ang"},
      {"", {QStringLiteral("C")}, "ang"},
      {"", {}, "ang"},
      {"pol", {QStringLiteral("en-US")}, "pol"},
      {"ang", {QStringLiteral("pl-PL")}, "ang"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StartLanguage(QLatin1String(c.chosen), c.desktop), QLatin1String(c.start))
        << c.chosen << " " << c.desktop.join(u' ').toStdString();
}

TEST_F(Language, EveryMenuHasDistinctAccessKeysInBothLanguages) {
  const auto check = [this](const char* language) {
    for (QMenu* menu : window.findChildren<QMenu*>()) {
      std::map<QChar, QString> keys;
      for (QAction* entry : menu->actions()) {
        const QString text = entry->text();
        const qsizetype mark = text.indexOf(u'&');
        if (mark < 0 || mark + 1 >= text.size()) continue;
        const auto [where, fresh] = keys.emplace(text[mark + 1].toLower(), text);
        EXPECT_TRUE(fresh) << language << ": " << text.toStdString() << " and "
                           << where->second.toStdString();
      }
    }
  };
  check("pol");
  window.action(QStringLiteral("Angielski1"))->trigger();
  check("ang");
}

TEST_F(Language, AFailedSwitchKeepsTheEntryOfTheLanguageOnScreenChecked) {
  // Only the Polish file: a click on either entry is told and changes nothing.
  QTemporaryDir half;
  ASSERT_TRUE(QFile::copy(kResources + QStringLiteral("/pol.lng"),
                          half.filePath(QStringLiteral("pol.lng"))));
  window.setProgramDir(half.path());
  for (const char* clicked : {"Polski1", "Angielski1"}) {
    SCOPED_TRACE(clicked);
    testing::AnsweredBoxes boxes;
    window.action(QLatin1String(clicked))->trigger();
    EXPECT_EQ(boxes.instructions.size(), 1);
    EXPECT_TRUE(window.action(QStringLiteral("Polski1"))->isChecked());
    EXPECT_EQ(window.statusText(1), QStringLiteral("Skala 100%"));
  }
}

}  // namespace
}  // namespace formulant::app
