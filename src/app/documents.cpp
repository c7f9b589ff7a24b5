// The main window's document commands: New, Open, Save, Save As, the question about unsaved
// changes, writing the formula in the document types, and the exports.

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <functional>
#include <optional>

#include "app/about.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/paper.h"
#include "convert/braille.h"
#include "convert/speech_text.h"
#include "document/writer.h"
#include "markup/textfile.h"
#include "markup/writer.h"
#include "model/cp1250.h"
#include "model/file_write.h"
#include "platform/recent.h"
#include "platform/speech.h"
#include "render/symbol_list.h"

namespace formulant::app {

namespace {

// A save dialog whose question about replacing a file is asked about the name that will really
// be written: the commands add an ending to what the user types, and the dialog alone would
// compare the typed name and quietly let an existing file with that ending be replaced.
// `complete` turns the chosen name into the written one. Empty when the user gives up.
// The dialog starts at `start` when given.
QString askSaveName(QWidget* owner, const QString& title, const QString& filters, QString* selected,
                    const std::function<QString(const QString&)>& complete,
                    const QString& start = {}) {
  for (;;) {
    const QString chosen = QFileDialog::getSaveFileName(owner, title, start, filters, selected,
                                                        QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty()) return {};
    const QString path = complete(chosen);
    if (!QFileInfo::exists(path)) return path;
    if (QMessageBox::question(owner, title,
                              Tr("Plik %1 już istnieje.\nCzy chcesz go zastąpić?")
                                  .arg(QDir::toNativeSeparators(path))) == QMessageBox::Yes)
      return path;
  }
}

}  // namespace

bool MainWindow::checkFileSave() {
  if (!m_document->modified()) return true;
  switch (AskQuestion(
      this, BoxTitle("Pytanie"),
      m_session->messages().MsgSaveChanges + m_document->fileName() + QStringLiteral(" ?"),
      QuestionIcon::Question, QuestionButtons::YesNoCancel,
      Tr("Zapisz wyniki swojej pracy. Jeśli odpowiesz nie, wyniki zostaną utracone."))) {
    case Answer::Cancel:  // the command that asked goes no further
      return false;
    case Answer::Yes:
      // A save that does not happen (cancelled, or the file cannot be written) keeps the
      // formula: the command that asked goes no further.
      return fileSave();
    case Answer::Ok:
    case Answer::No:
    case Answer::Retry:
    case Answer::Close:
      return true;
  }
  return true;
}

void MainWindow::fileNew() {
  if (!checkFileSave()) return;
  m_session->newFormula();
  m_document->madeNew();
  showCaption();
  m_paper->refresh();
}

void MainWindow::fileOpen() {
  if (!checkFileSave()) return;
  QString selected =
      document::RowOf(document::DocTypeAtPosition(m_config.openFilter)).shownFilter();
  const QString path = QFileDialog::getOpenFileName(this, m_openTitle->text(), QString(),
                                                    document::FileFilters(), &selected);
  if (path.isEmpty()) return;
  m_config.openFilter = document::PositionOf(document::DocTypeOfFilter(selected));
  openFile(path);
  m_document->setSaveName(m_document->fileName());
}

bool MainWindow::fileSave() {
  const QString path = m_document->saveName();
  if (m_document->untitled() || path.isEmpty()) return fileSaveAs();
  document::DocType type = document::SaveTypeOf(path, m_document->readAs(),
                                                document::DocTypeAtPosition(m_config.saveFilter));
  // A LaTeX file keeps being LaTeX, but what the program writes is its own LaTeX: the user
  // hears so once, and may keep the formula as the program's document instead.
  if (type == document::DocType::LaTeX && m_document->asksBeforeLaTeX()) {
    const std::optional<document::DocType> chosen = askLaTeXKept(path);
    if (!chosen) return false;
    type = *chosen;
  }
  return saveAs(path, type);
}

std::optional<document::DocType> MainWindow::askLaTeXKept(const QString& path) {
  QMessageBox box(this);
  box.setWindowTitle(BoxTitle("Pytanie"));
  box.setIcon(QMessageBox::Question);
  box.setText(Tr("Plik %1 został odczytany jako LaTeX. Czy zapisać wzór jako LaTeX?")
                  .arg(QDir::toNativeSeparators(path)));
  box.setInformativeText(
      Tr("Plik zostanie zastąpiony wzorem zapisanym w LaTeX-u: komentarze, odstępy i polecenia "
         "pliku, których program nie zna, nie zostaną zachowane. Dokument Formulant zachowuje wzór "
         "w zapisie programu, którego inne programy nie odczytują jako LaTeX."));
  QPushButton* latex = box.addButton(QStringLiteral("LaTeX"), QMessageBox::AcceptRole);
  latex->setObjectName(QStringLiteral("keepLaTeX"));
  QPushButton* native = box.addButton(Tr("Dokument Formulant"), QMessageBox::AcceptRole);
  native->setObjectName(QStringLiteral("formulantDocument"));
  box.addButton(QMessageBox::Cancel)->setObjectName(QStringLiteral("cancelSave"));
  box.setDefaultButton(latex);
  box.exec();
  if (box.clickedButton() == latex) return document::DocType::LaTeX;
  if (box.clickedButton() == native) return document::DocType::Markup;
  return std::nullopt;
}

bool MainWindow::fileSaveAs() {
  // A recovered formula bears the name of a file it was not saved to: the dialog starts at that
  // name and the type of what that file holds, and replacing the file is asked about. A document
  // with a file starts at its own type.
  const QString start = m_document->saveName().isEmpty() && !m_document->untitled()
                            ? m_document->fileName()
                            : QString();
  document::DocType type = document::DocTypeAtPosition(m_config.saveFilter);
  if (!start.isEmpty()) {
    const auto held = document::Load(start);
    type = document::SaveTypeOf(start, held ? held->readAs : document::ReadAs::Markup, type);
  } else if (!m_document->saveName().isEmpty()) {
    type = document::SaveTypeOf(m_document->saveName(), m_document->readAs(), type);
  }
  QString selected = document::RowOf(type).shownFilter();
  // A known ending typed chooses its type, whatever type the list shows.
  const QString path = askSaveName(
      this, m_saveTitle->text(), document::FileFilters(), &selected,
      [&selected, &type](const QString& chosen) {
        type = document::DocTypeOfFilter(selected);
        document::DocTypeOfName(chosen, &type);
        return document::WithEnding(chosen, type);
      },
      start);
  if (path.isEmpty()) return false;
  return saveAs(path, type);
}

bool MainWindow::saveAs(QString path, document::DocType type, bool classicMetafile) {
  path = document::WithEnding(path, type);
  document::WriteOptions options;
  options.transparentWhite = act("ZapisujprzezroczystePNG1")->isChecked();
  options.classicMetafile = classicMetafile;
  if (const document::Written written =
          document::WriteDocument(path, m_session->root(), type, options);
      !written) {
    // A GIF that cannot be made is reported as ever, with why when there is a why.
    const QString& error = written.error().reason;
    QString message = error;
    if (written.error().kind == document::OutputError::Picture && type == document::DocType::Gif)
      message = error.isEmpty() ? m_session->messages().MsgGifError
                                : m_session->messages().MsgGifError + u'\n' + error;
    QMessageBox::warning(this, kProgramTitle, message);
    return false;
  }
  // Only a save that happened names the document and the type the next Save writes.
  m_config.saveFilter = document::PositionOf(type);
  m_document->saved(path, document::ReadAsOf(type));
  showCaption();
  platform::AddRecentDocument(path, m_recentStore);
  return true;
}

void MainWindow::saveSymbolList() {
  const QString path =
      askSaveName(this, Tr("Zapisz wzór w formacie XML dla programu NIVRA"),
                  Tr("Lista symboli NIVRA (*.xml)"), nullptr, render::SymbolListPath);
  if (path.isEmpty()) return;
  if (const document::Written written = document::SaveSymbolList(m_session->root(), path); !written)
    QMessageBox::warning(this, kProgramTitle, written.error().reason);
}

void MainWindow::saveBraille() {
  // A field that cannot be written in Braille leaves no file behind, nor spoils an old one.
  exportFormula(u"braille", Tr("Zapisz wzór w formacie drukarki brailowskiej"),
                Tr("Drukarka brailowska (*.txt)"), /*addEnding=*/false);
}

void MainWindow::exportFormula(QStringView output, const QString& title, const QString& filter,
                               bool addEnding) {
  const document::Output& written = *document::FindOutput(document::Output::Formula, output);
  const QLatin1String ending(written.ending);
  const QString path =
      askSaveName(this, title, filter, nullptr, [addEnding, ending](const QString& chosen) {
        return !addEnding || chosen.endsWith(ending, Qt::CaseInsensitive) ? chosen
                                                                          : chosen + ending;
      });
  if (path.isEmpty()) return;
  document::WriteOptions options;
  options.transparentWhite = act("ZapisujprzezroczystePNG1")->isChecked();
  if (const document::Written result =
          document::Save(written, document::FormulaSubject(m_session->root(), options), path);
      !result)
    QMessageBox::warning(this, kProgramTitle,
                         result.error().reason.isEmpty()
                             ? model::CannotWrite(path, Tr("nie udało się utworzyć obrazu."))
                             : result.error().reason);
}

void MainWindow::speak() {
  const QString description = convert::EqSpeak(m_session->root());
  QMessageBox::warning(this, kProgramTitle, description);
  QString error;
  if (!description.isEmpty() && !platform::Speech::instance().speak(description, &error))
    QMessageBox::warning(this, kProgramTitle, error);
}

void MainWindow::keepRecovery(const QString& folder, int intervalMs) {
  m_document->keepRecovery(
      folder, [this] { return markup::EqToLaTeX(m_session->root()); }, intervalMs);
  // A formula that cannot be kept (a full disk) is told in the first panel of the status bar,
  // once until a write succeeds again: the editing goes on.
  if (platform::RecoveryKeeper* keeper = m_document->recoveryKeeper())
    keeper->tellFailures([this](const QString& why) {
      m_panels[0]->setText(why);
      m_panels[0]->setToolTip(why);
    });
}

bool MainWindow::offerRecovery(const QString& folder) {
  for (const platform::Orphan& orphan : platform::Orphans(folder)) {
    const QString name = orphan.record.untitled ? m_session->messages().MsgUntitled
                                                : QDir::toNativeSeparators(orphan.record.fileName);
    const Answer answer =
        AskQuestion(this, BoxTitle("Pytanie"),
                    Tr("Praca z programem nie została poprawnie zakończona.\n"
                       "Czy przywrócić niezapisany wzór: %1 ?")
                        .arg(name),
                    QuestionIcon::Question, QuestionButtons::YesNo,
                    Tr("Wzór zachowany %1. Jeśli odpowiesz nie, zostanie usunięty.")
                        .arg(QLocale(QLocale::Polish)
                                 .toString(orphan.written, QStringLiteral("d.MM.yyyy, HH:mm"))));
    if (answer != Answer::Yes) {
      QFile::remove(orphan.path);
      continue;
    }
    m_session->replaceFormula(orphan.record.markup);
    // Save asks where, starting at the file's name.
    m_document->recovered(orphan.record.untitled ? QString() : orphan.record.fileName);
    showCaption();
    m_paper->refresh();
    // The formula is this editor's own now: the file it came in goes once this editor's file
    // keeps it (the same file when this editor's pid is the ended one's).
    platform::RecoveryKeeper* keeper = m_document->recoveryKeeper();
    if (keeper && orphan.path != keeper->path() && keeper->writeNow()) QFile::remove(orphan.path);
    return true;
  }
  return false;
}

QString MainWindow::fileFilters() {
  return document::FileFilters();
}

}  // namespace formulant::app
