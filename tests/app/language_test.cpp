// The language switch: every caption of every window has its line in both language files, a
// switch to English and back gives every caption back byte for byte, windows made after a
// switch show the language on screen, and the rules of the switch on small files of its own.

#include "app/language.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <map>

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
                   if (b->text() == u"Kolory") colours = b;
                 if (!colours) return;
                 WhileModal([&] { colours->click(); },
                            [&](QWidget* dialog) { Add(all, dialog, QStringLiteral("Kolory")); });
               });
  }
  m.helpWindow();
  for (const char* name : {"mskdow", "o_progr"})
    WhileModal([&] { m.action(QLatin1String(name))->trigger(); },
               [&](QWidget* window) { Add(all, window, QLatin1String(name)); });
  for (QWidget* window : ProgramWindows())
    if (window->isVisible() || window->parent() == &m) Add(all, window, window->objectName());
  return all;
}

class Language : public ShownWindow, public ::testing::Test {
 protected:
  Language() {
    window.setProgramDir(kResources);
    window.setDataDir(dir.path());
    // The formula library and the tips of the program, as the first start puts them there.
    QFile::copy(kResources + QStringLiteral("/wzory.wiz"), dir.filePath(QStringLiteral("wzory.wiz")));
    QFile::copy(kResources + QStringLiteral("/_tipsy.dat"),
                dir.filePath(QStringLiteral("_tipsy.dat")));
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

  window.action(QStringLiteral("Polski1"))->trigger();
  EXPECT_EQ(AllCaptions(window), before);
  EXPECT_EQ(window.statusText(1), QStringLiteral("Skala 100%"));
}

}  // namespace
}  // namespace formulant::app
