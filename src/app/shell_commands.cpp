// The main window's formula library commands, the tip of the day and the language switch.

#include <QMessageBox>
#include <QRandomGenerator>

#include "app/about.h"
#include "app/language.h"
#include "app/library_window.h"
#include "app/main_window.h"
#include "app/paper.h"
#include "app/tip_dialog.h"
#include "markup/library.h"
#include "markup/writer.h"
#include "platform/archive.h"

namespace formulant::app {

QString MainWindow::libraryPath() const {
  return m_dataDir + u'/' + QLatin1String(platform::kLibraryFile);
}

LibraryWindow* MainWindow::library() {
  // Made on first use: loading it tells what is wrong with the library file, if anything.
  auto* window = findChild<LibraryWindow*>();
  if (!window) window = new LibraryWindow(libraryPath(), this);
  return window;
}

void MainWindow::pasteFromLibrary() {
  if (!m_session->uiState().edit.wizardPaste) return;
  LibraryWindow* window = library();
  window->setGreekItalic(act("Grekakursyw1")->isChecked());
  const std::optional<QString> markup = window->choose();
  if (!markup || !m_session->active()) return;
  QString error;
  if (!m_session->pasteFromLibrary(*markup, &error) && !error.isEmpty())
    QMessageBox::warning(this, kProgramTitle, error);
  m_paper->refresh();
}

void MainWindow::addToLibrary() {
  const model::TEqbody* element = m_session->active();
  if (!element || !m_session->uiState().edit.copy) return;
  auto* dialog = findChild<AddToLibraryDialog*>();
  if (!dialog) dialog = new AddToLibraryDialog(this);
  const std::optional<QString> description = dialog->ask();
  if (!description) return;
  const QString markup = markup::EqToLaTeX(*element);
  // The library window, once made, shows the new entry; before, the entry is only added (the
  // window reads the library when it is first opened).
  if (auto* window = findChild<LibraryWindow*>()) {
    window->add(markup, *description);
    return;
  }
  QString error;
  if (!markup::AppendToLibrary(libraryPath(), markup, *description, &error))
    QMessageBox::warning(this, kProgramTitle, error);
}

void MainWindow::showTip(bool atStart) {
  // One dialog for the whole run: its counter goes on from tip to tip.
  auto* tips = findChild<TipDialog*>();
  // The tips in the language shown.
  const QString path =
      platform::TipsFile(m_dataDir, m_programDir + u'/' + QLatin1String(platform::kSupportArchive),
                         m_language->english());
  if (!tips) tips = new TipDialog(path, this);
  tips->setTipsPath(path);
  if (atStart) {
    // At the start a random tip comes first, with the check box checked.
    tips->setShowAtStart(true);
    tips->setCounter(QRandomGenerator::global()->bounded(1000));
  }
  tips->exec();
  m_config.showTips = tips->showAtStart();
}

void MainWindow::switchLanguage(const QString& source, const QString& target, bool tell) {
  QStringList lines;
  QString error;
  const bool done = m_language->switchTo(m_programDir, source, target, &lines, &error);
  if (done || !lines.isEmpty()) {
    // The message texts, as many as the file has, in their order.
    edit::Messages messages = m_session->messages();
    QString* const texts[] = {
        &messages.MsgSaveChanges,    &messages.MsgUntitled,      &messages.MsgGifError,
        &messages.MsgEditText,       &messages.MsgEditObjects,   &messages.MsgNoSelection,
        &messages.MsgObjectSelected, &messages.MsgWholeSelected, &messages.MsgPrintError,
        &messages.MsgScale,          &messages.MsgWordError,     &messages.MsgWordNotRunning};
    for (qsizetype i = 0; i < lines.size(); ++i) *texts[i] = lines[i];
    m_session->setMessages(messages);
    m_document->setUntitledName(messages.MsgUntitled);
    UseQtPolish(target == u"pol");
    fitStatusPanels();
    showCaption();
    showState();
    m_shownLanguage = target;
    if (tell) m_config.language = target;  // remembered for the next start
  } else {
    // Nothing changed: the entry of the language on screen stays checked.
    act(m_shownLanguage == u"ang" ? "Angielski1" : "Polski1")->setChecked(true);
  }
  if (!done && tell) QMessageBox::warning(this, kProgramTitle, error);
}

}  // namespace formulant::app
