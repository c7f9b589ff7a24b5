// The main window's document commands: New, Open, Save, Save As, the question about unsaved
// changes, and writing the formula in the seven formats.

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <functional>

#include "app/about.h"
#include "app/main_window.h"
#include "app/paper.h"
#include "convert/braille.h"
#include "convert/mathml_export.h"
#include "convert/speech_text.h"
#include "markup/document.h"
#include "markup/textfile.h"
#include "markup/writer.h"
#include "model/cp1250.h"
#include "platform/pictures.h"
#include "platform/recent.h"
#include "platform/speech.h"
#include "render/painter.h"
#include "render/symbol_list.h"

namespace formulant::app {

namespace {

const QString kTitle = QStringLiteral("Formulant 2014");

// The dialogs' file types, in their order (positions count from 1), with their endings.
struct FileType {
  const char* filter;
  const char* ending;
};
constexpr FileType kFileTypes[] = {
    {"LaTeX (*.tex)", ".tex"},
    {"Bitmapa Windows (*.bmp)", ".bmp"},
    {"GIF (*.gif)", ".gif"},
    {"Windows Metafile (*.wmf)", ".wmf"},
    {"MathML (*.mml)", ".mml"},
    {"JPEG (*.jpg)", ".jpg"},
    {"Portable Network Graphic (*.png)", ".png"},
};

QString filters() {
  QStringList list;
  for (const FileType& t : kFileTypes) list << QString::fromUtf8(t.filter);
  return list.join(QStringLiteral(";;"));
}

// The position of a file's type by the last four characters of its name, or 0.
int positionOf(const QString& name) {
  const QString ending = name.right(4).toLower();
  for (int i = 0; i < 7; ++i)
    if (ending == QLatin1String(kFileTypes[i].ending)) return i + 1;
  return 0;
}

// The name a save writes: `path` with the ending of the type at `position` when it lacks it.
QString withEnding(QString path, int position) {
  const QString ending = QString::fromLatin1(kFileTypes[std::clamp(position, 1, 7) - 1].ending);
  if (!path.endsWith(ending, Qt::CaseInsensitive)) path += ending;
  return path;
}

// A save dialog whose question about replacing a file is asked about the name that will really
// be written: the commands add an ending to what the user types, and the dialog alone would
// compare the typed name and quietly let an existing file with that ending be replaced.
// `complete` turns the chosen name into the written one. Empty when the user gives up.
QString askSaveName(QWidget* owner, const QString& title, const QString& filters, QString* selected,
                    const std::function<QString(const QString&)>& complete) {
  for (;;) {
    const QString chosen = QFileDialog::getSaveFileName(owner, title, QString(), filters, selected,
                                                        QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty()) return {};
    const QString path = complete(chosen);
    if (!QFileInfo::exists(path)) return path;
    if (QMessageBox::question(owner, title,
                              QStringLiteral("Plik %1 już istnieje.\nCzy chcesz go zastąpić?")
                                  .arg(QDir::toNativeSeparators(path))) == QMessageBox::Yes)
      return path;
  }
}

}  // namespace

bool MainWindow::checkFileSave() {
  if (!m_session->modified()) return true;
  switch (AskQuestion(
      this, kTitle + QStringLiteral(" - Pytanie"),
      m_session->messages().MsgSaveChanges + m_session->fileName() + QStringLiteral(" ?"), 99, 14,
      QStringLiteral("Zapisz wyniki swojej pracy. Jeśli odpowiesz nie, wyniki "
                     "zostaną utracone."))) {
    case 2:  // Cancel: the command that asked goes no further
      return false;
    case 6:
      // A save that does not happen (cancelled, or the file cannot be written) keeps the
      // formula: the command that asked goes no further.
      return fileSave();
    default:
      return true;
  }
}

void MainWindow::fileNew() {
  if (!checkFileSave()) return;
  m_session->newFormula();
  showCaption();
  m_paper->refresh();
}

void MainWindow::fileOpen() {
  if (!checkFileSave()) return;
  QString selected =
      QString::fromUtf8(kFileTypes[std::clamp(m_config.openFilter, 1, 7) - 1].filter);
  const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Otwórz wzór"), QString(),
                                                    filters(), &selected);
  if (path.isEmpty()) return;
  m_config.openFilter = int(filters().split(QStringLiteral(";;")).indexOf(selected)) + 1;
  openFile(path);
  m_saveFileName = m_session->fileName();
}

bool MainWindow::fileSave() {
  if (m_session->untitled() || m_saveFileName.isEmpty()) return fileSaveAs();
  const int position = positionOf(m_saveFileName);
  return saveAs(m_saveFileName, position ? position : m_config.saveFilter);
}

bool MainWindow::fileSaveAs() {
  QString selected =
      QString::fromUtf8(kFileTypes[std::clamp(m_config.saveFilter, 1, 7) - 1].filter);
  const auto position = [&selected] {
    return int(filters().split(QStringLiteral(";;")).indexOf(selected)) + 1;
  };
  const QString path =
      askSaveName(this, QStringLiteral("Zapisz wzór jako"), filters(), &selected,
                  [&position](const QString& chosen) { return withEnding(chosen, position()); });
  if (path.isEmpty()) return false;
  return saveAs(path, position());
}

bool MainWindow::saveAs(QString path, int position, bool classicMetafile) {
  position = std::clamp(position, 1, 7);
  path = withEnding(path, position);
  const model::TEqbody& root = m_session->root();
  QByteArray bytes;
  QString error;
  if (position == 1) {
    bytes = model::cp1250::encode(markup::DocumentMarkup(root));
  } else if (position == 5) {
    bytes = model::cp1250::encode(convert::MathMLDocument(root));
  } else {
    // A picture with the markup behind it, so that it opens again as the formula.
    platform::PictureFormat format = platform::PictureFormat::Bmp;
    platform::PictureFormatOf(path, &format);
    if (position == 4 && classicMetafile) format = platform::PictureFormat::Wmf;
    const platform::Painting paint = [&root](QPainter& p) { render::EqToGraph(p, root, false); };
    bytes = platform::PictureFile(format, render::PictureSize(root), paint,
                                  m_actions["ZapisujprzezroczystePNG1"]->isChecked(), &error);
    if (bytes.isEmpty()) {
      QMessageBox::warning(this, kTitle, position == 3 ? m_session->messages().MsgGifError : error);
      return false;
    }
    bytes += markup::EmbeddedMarkup(markup::EqToLaTeX(root));
  }
  // The whole file is written beside the old one and takes its place only when complete.
  if (!markup::WriteFileBytes(path, bytes, &error)) {
    QMessageBox::warning(this, kTitle, error);
    return false;
  }
  // Only a save that happened names the document and the type the next Save writes.
  m_config.saveFilter = position;
  m_saveFileName = path;
  m_session->markSaved(path);
  showCaption();
  platform::AddRecentDocument(path, m_recentStore);
  return true;
}

void MainWindow::saveSymbolList() {
  const QString path =
      askSaveName(this, QStringLiteral("Zapisz wzór w formacie XML dla programu NIVRA"),
                  QStringLiteral("Lista symboli NIVRA (*.xml)"), nullptr, render::SymbolListPath);
  if (path.isEmpty()) return;
  QString error;
  if (!render::SaveSymbolList(m_session->root(), path, &error))
    QMessageBox::warning(this, kTitle, error);
}

void MainWindow::saveBraille() {
  const QString path =
      askSaveName(this, QStringLiteral("Zapisz wzór w formacie drukarki brailowskiej"),
                  QStringLiteral("Drukarka brailowska (*.txt)"), nullptr,
                  [](const QString& chosen) { return chosen; });
  if (path.isEmpty()) return;
  // A field that cannot be written in Braille leaves no file behind, nor spoils an old one.
  QString badText, error;
  const std::optional<QString> text = convert::BrailleDocument(m_session->root(), &badText);
  if (!text) {
    QMessageBox::warning(this, kTitle,
                         QStringLiteral("„%1” nie jest poprawną liczbą całkowitą.").arg(badText));
    return;
  }
  if (!markup::WriteFileBytes(path, model::cp1250::encode(*text), &error))
    QMessageBox::warning(this, kTitle, error);
}

void MainWindow::speak() {
  const QString description = convert::EqSpeak(m_session->root());
  QMessageBox::warning(this, kTitle, description);
  QString error;
  if (!description.isEmpty() && !platform::Speech::instance().speak(description, &error))
    QMessageBox::warning(this, kTitle, error);
}

QString MainWindow::fileFilters() {
  return filters();
}

}  // namespace formulant::app
