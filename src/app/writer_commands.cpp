// The main window's link with a running LibreOffice Writer: the formula pasted into the document
// as a picture linked to a file beside it, and such a picture fetched back as the formula.

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <memory>

#include "app/about.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/paper.h"
#include "app/wait_cursor.h"
#include "document/writer.h"
#include "platform/recent.h"

namespace formulant::app {

namespace {

// The picture's file from its link: the document's folder before it, and "#", which the link
// writes "%23", as itself.
QString LinkedFile(const QString& folder, const QString& link) {
  QString name = link;
  name.replace(QStringLiteral("%23"), QStringLiteral("#"), Qt::CaseInsensitive);
  return folder + name;
}

// The first free name "_#eqN.wmf" (N from 1) in `folder`, taken at once by an empty file so that
// nothing else takes it meanwhile. A file of that name is never replaced, even one that cannot be
// read. Empty, with the reason, when no file can be made there.
QString ReserveFile(const QString& folder, QString* error) {
  for (int n = 1;; ++n) {
    const QString name = folder + QStringLiteral("_#eq%1.wmf").arg(n);
    if (QFileInfo::exists(name)) continue;
    QFile file(name);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return name;
    if (file.exists()) continue;  // made by someone else a moment ago
    *error = QStringLiteral("%1: %2").arg(name, file.errorString());
    return {};
  }
}

// While it lives, a call that has waited on the word processor for two seconds shows a busy
// dialog over `parent` whose Cancel gives the wait up; a quicker call shows nothing and keeps
// the window as it is (no events are handled meanwhile).
class OfficeWait : public platform::WordProcessor::Waiting {
 public:
  OfficeWait(QWidget* parent, platform::WordProcessor& link) : m_parent(parent), m_link(link) {
    link.setWaiting(this);
  }
  ~OfficeWait() override {
    m_link.setWaiting(nullptr);
    over();
  }
  OfficeWait(const OfficeWait&) = delete;
  OfficeWait& operator=(const OfficeWait&) = delete;

  /// Whether the user gave a wait up.
  bool gaveUp() const { return m_gaveUp; }

  bool goOn(int waitedMs) override {
    if (waitedMs < kShowAfterMs) return true;
    if (!m_dialog) show();
    // The dialog painted and its Cancel heard; it is modal, so the rest of the program takes no
    // input meanwhile.
    QCoreApplication::processEvents();
    if (m_dialog->wasCanceled()) m_gaveUp = true;
    return !m_gaveUp;
  }
  void over() override {
    if (!m_dialog) return;
    m_dialog.reset();
    QApplication::restoreOverrideCursor();
  }

 private:
  static constexpr int kShowAfterMs = 2000;

  void show() {
    // Made anew for each long wait: a dialog kept hidden would show itself again on its own.
    m_dialog = std::make_unique<QProgressDialog>(
        Tr("Oczekiwanie na odpowiedź programu LibreOffice Writer…"), QStringLiteral("Anuluj"), 0, 0,
        m_parent);
    m_dialog->setWindowTitle(kProgramTitle);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    // The arrow over the dialog, whatever the command around it shows.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    m_dialog->show();
  }

  QWidget* m_parent;
  platform::WordProcessor& m_link;
  std::unique_ptr<QProgressDialog> m_dialog;
  bool m_gaveUp = false;
};

}  // namespace

void MainWindow::setWordProcessor(std::unique_ptr<platform::WordProcessor> link) {
  m_wordProcessor = std::move(link);
}

platform::WordProcessor& MainWindow::wordProcessor() {
  if (!m_wordProcessor)
    m_wordProcessor =
        std::make_unique<platform::WriterLink>(m_programDir + QStringLiteral("/writer_link.py"));
  return *m_wordProcessor;
}

void MainWindow::wordWarning(const QString& text, const QString& reason) {
  // The arrow over the box, whatever the work around it shows.
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  QMessageBox box(QMessageBox::Warning, kProgramTitle, text, QMessageBox::Ok, this);
  box.setInformativeText(reason);
  box.exec();
  QApplication::restoreOverrideCursor();
}

platform::WordProcessor* MainWindow::connectWordProcessor() {
  platform::WordProcessor& link = wordProcessor();
  QString reason;
  switch (link.connect(&reason)) {
    case platform::WordProcessor::Connection::Running:
      return &link;
    case platform::WordProcessor::Connection::NotRunning:
      wordWarning(m_session->messages().MsgWordNotRunning);
      return nullptr;
    case platform::WordProcessor::Connection::NoBridge:
    case platform::WordProcessor::Connection::GaveUp:
      wordWarning(reason);
      return nullptr;
  }
  return nullptr;
}

void MainWindow::wordFailed(platform::WordProcessor& link, const QString& reason, bool gaveUp) {
  // A wait the user gave up is told as such (the connection has ended).
  if (gaveUp) return wordWarning(reason);
  link.disconnect();
  wordWarning(m_session->messages().MsgWordError, reason);
}

void MainWindow::pasteIntoWriter() {
  // The calls into the other program take a moment each.
  const WaitCursor wait;
  const OfficeWait waiting(this, wordProcessor());
  platform::WordProcessor* link = connectWordProcessor();
  if (!link) return;
  QString reason;

  const std::optional<QString> folder = link->documentFolder(&reason);
  if (!folder) return wordFailed(*link, reason, waiting.gaveUp());
  // The picture's file goes beside the document: a document never saved has no place for it.
  if (folder->isEmpty()) {
    link->disconnect();
    return wordWarning(Tr("Najpierw zapisz dokument w programie LibreOffice Writer."),
                       Tr("Wzór trafia do dokumentu jako rysunek połączony z plikiem, który "
                          "program zapisuje w folderze dokumentu, a dokument, który nie został "
                          "jeszcze zapisany, nie ma folderu."));
  }
  const std::optional<platform::WordProcessor::Neighbour> before = link->before(&reason);
  if (!before) return wordFailed(*link, reason, waiting.gaveUp());
  // After text the formula is a new one; a picture before the cursor is a formula placed
  // earlier, which the new picture replaces (the link left it selected). A picture the document
  // holds itself is never one (the link always links its pictures): it stays, and the formula
  // goes in after it (a selected one the link refuses to replace, with the reason).
  const bool replacing = before->picture && !before->link.isEmpty();
  QString path = replacing ? LinkedFile(*folder, before->link) : QStringLiteral("new eq");
  // The formula fetched last is written again under its own name (the complete new file takes
  // the old one's place, so a failed write leaves the old picture); any other gets a new file.
  if (path != m_document->wordFile()) {
    path = ReserveFile(*folder, &reason);
    if (path.isEmpty()) return wordFailed(*link, reason, waiting.gaveUp());
  }

  // The picture at 100 %, as a classic metafile with the formula's markup, without changing
  // the document's name, its Modified state or the type the next Save writes.
  bool written = false;
  {
    const edit::ZoomFor atFull(*m_session, 100);
    document::WriteOptions options;
    options.classicMetafile = true;
    const document::Written done =
        document::WriteDocument(path, m_session->root(), document::DocType::Wmf, options);
    written = done.ok();
    if (!done) reason = done.error().reason;
  }
  m_paper->refresh();
  if (!written) return wordFailed(*link, reason, waiting.gaveUp());
  platform::AddRecentDocument(path, m_recentStore);

  if (!link->insertPicture(path, &reason)) return wordFailed(*link, reason, waiting.gaveUp());
  link->disconnect();
}

void MainWindow::fetchFromWriter() {
  const WaitCursor wait;
  const OfficeWait waiting(this, wordProcessor());
  platform::WordProcessor* link = connectWordProcessor();
  if (!link) return;
  QString reason;

  // New: the question about a changed formula (Cancel ends the fetch), then an empty formula.
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  const bool asked = checkFileSave();
  QApplication::restoreOverrideCursor();
  if (!asked) return link->disconnect();
  m_session->newFormula();
  m_document->madeNew();
  showCaption();
  m_paper->refresh();

  const std::optional<QString> folder = link->documentFolder(&reason);
  if (!folder) return wordFailed(*link, reason, waiting.gaveUp());
  const std::optional<platform::WordProcessor::Neighbour> after = link->after(&reason);
  if (!after) return wordFailed(*link, reason, waiting.gaveUp());
  if (!after->picture || after->link.isEmpty()) {
    reason = after->picture ? Tr("Rysunek za kursorem nie jest połączony z plikiem.")
                            : Tr("Za kursorem w dokumencie nie ma rysunku.");
    return wordFailed(*link, reason, waiting.gaveUp());
  }
  const QString path = LinkedFile(*folder, after->link);
  link->disconnect();
  const auto loaded = document::Load(path);
  if (!loaded) {
    m_paper->refresh();
    return wordWarning(m_session->messages().MsgWordError,
                       document::OpenFailure(path, loaded.error()));
  }
  m_session->replaceFormula(loaded->markup);
  // The fetched formula is untitled: Save asks for a name; a paste puts it back in its file.
  m_document->fetched(path);
  showCaption();
  m_paper->refresh();
}

}  // namespace formulant::app
