/*
 * The formula library's two dialogs. LibraryWindow reads the library file into a list of
 * descriptions and builds a preview formula for the selected entry. AddToLibraryDialog asks for
 * the description of a new entry. load() notes the file's existence, size and time, fills the list
 * with its signals blocked, then draws the first entry through showSelected(). choose() loads
 * again only when fileChanged() finds one of those three different. showSelected() swaps a wait
 * panel over the scroll area while it rebuilds the preview from the entry's markup.
 */
#include "library_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/about.h"
#include "app/paper.h"
#include "app/wait_cursor.h"
#include "markup/reader.h"
#include "render/layout.h"

namespace formulant::app {

namespace {

QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

}  // namespace

LibraryWindow::LibraryWindow(QString libraryPath, QWidget* parent)
    : QDialog(parent), m_path(std::move(libraryPath)) {
  setObjectName(QStringLiteral("EqWizard"));
  setWindowTitle(QStringLiteral("Kreator wzoru"));
  resize(600, 520);

  auto* listLabel = new QLabel(QStringLiteral("Wybierz wzór z listy poniżej "), this);
  listLabel->setObjectName(QStringLiteral("ListLabel"));
  m_list = new QListWidget(this);
  m_list->setObjectName(QStringLiteral("ListBox1"));
  m_list->setMaximumHeight(140);
  listLabel->setBuddy(m_list);

  auto* previewLabel = new QLabel(QStringLiteral("Podgląd wzoru"), this);
  previewLabel->setObjectName(QStringLiteral("PreviewLabel"));

  // The preview: a formula of its own on a paper like the main window's, which only shows it.
  m_preview = std::make_unique<model::Formula>(m_measurer);
  // The paper is made without a parent: setWidget below makes the scroll area its owner.
  m_paper = new Paper(*m_preview);
  m_paper->setObjectName(QStringLiteral("PreviewPaper"));
  m_paper->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_paper->setFocusPolicy(Qt::NoFocus);
  // A fixed size from its hint, so the scroll area scrolls over the paper instead of resizing it.
  m_paper->setFixedSize(m_paper->sizeHint());
  m_scroll = new QScrollArea;
  m_scroll->setObjectName(QStringLiteral("PreviewScroll"));
  m_scroll->setWidget(m_paper);
  m_scroll->setBackgroundRole(QPalette::Dark);
  m_scroll->setFocusPolicy(Qt::NoFocus);
  auto* wait = new QLabel(QStringLiteral("Proszę czekać..."));
  wait->setObjectName(QStringLiteral("WaitPanel"));
  wait->setAlignment(Qt::AlignCenter);
  wait->setFrameShape(QFrame::StyledPanel);
  m_waitPanel = wait;
  // The stack takes ownership of the scroll area and the wait label, both made without parents;
  // the scroll area is its first page.
  m_previewStack = new QStackedWidget(this);
  m_previewStack->addWidget(m_scroll);
  m_previewStack->addWidget(m_waitPanel);

  // Alt+E pastes, with the access key of the Edit menu's "Wklej".
  QPushButton* paste = button(QStringLiteral("Wkl&ej"), "PasteButton", this);
  QPushButton* cancel = button(QStringLiteral("Anuluj"), "CancelButton", this);
  paste->setDefault(true);
  connect(paste, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(paste);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(listLabel);
  layout->addWidget(m_list);
  layout->addWidget(previewLabel);
  layout->addWidget(m_previewStack, 1);
  layout->addLayout(buttons);

  NameByLabels(this);
  // Connected after every widget exists. load() blocks this signal and draws the preview itself.
  connect(m_list, &QListWidget::currentRowChanged, this, &LibraryWindow::showSelected);
  load();
}

LibraryWindow::~LibraryWindow() = default;

void LibraryWindow::load() {
  const QFileInfo file(m_path);
  // The snapshot is taken before the file is read. A write that lands during the read then still
  // differs on the next fileChanged().
  m_loadedExists = file.exists();
  m_loadedSize = file.size();
  m_loadedTime = file.lastModified();
  markup::LibraryContents contents = markup::LoadLibrary(m_path);
  for (const QString& message : contents.messages) {
    QMessageBox box(QMessageBox::NoIcon, kProgramTitle, message, QMessageBox::Ok, this);
    box.exec();
  }
  m_entries = std::move(contents.entries);
  {
    // Without the blocker, clear() and setCurrentRow() would each emit currentRowChanged and build
    // the preview over again. The single build comes from the call below. With an empty list the
    // row stays -1.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const markup::LibraryEntry& entry : m_entries) m_list->addItem(entry.description);
    m_list->setCurrentRow(0);
  }
  showSelected();
}

bool LibraryWindow::fileChanged() const {
  const QFileInfo file(m_path);
  return file.exists() != m_loadedExists || file.size() != m_loadedSize ||
         file.lastModified() != m_loadedTime;
}

void LibraryWindow::showSelected() {
  const int row = m_list->currentRow();
  // Row -1 (nothing selected, or an empty library) and rows past the entries return without
  // touching the preview.
  if (row < 0 || row >= int(m_entries.size())) return;
  const WaitCursor busy;
  // The panel under the preview shows at once, before the work begins.
  m_previewStack->setCurrentWidget(m_waitPanel);
  // The work below runs without returning to the event loop, so the panel is painted now. Before
  // the dialog is shown it is not visible and is skipped.
  if (m_waitPanel->isVisible()) m_waitPanel->repaint();
  // A fresh formula of the entry alone, laid out, with no element current.
  m_preview->clear();
  // The emptied formula takes the entry's markup into its first slot.
  markup::LaTeXToEq(markup::ReadableEntryMarkup(m_entries[std::size_t(row)].markup),
                    m_preview->firstSlot());
  render::repaint(*m_preview->root());
  m_paper->refresh();
  // Each new entry is shown from the desk's top left corner.
  m_scroll->ensureVisible(0, 0);
  m_previewStack->setCurrentWidget(m_scroll);
}

std::optional<QString> LibraryWindow::choose() {
  // A library changed by another editor since the last load is read again before showing, so its
  // new entries are listed.
  if (fileChanged()) load();
  if (exec() != QDialog::Accepted) return std::nullopt;
  const int row = m_list->currentRow();
  // Accepted with an empty list still yields nothing.
  if (row < 0 || row >= int(m_entries.size())) return std::nullopt;
  return m_entries[std::size_t(row)].markup;
}

bool LibraryWindow::add(const QString& markup, const QString& description) {
  QString error;
  // On failure load() is not called, so the list and the entries stay as they were.
  if (!markup::AppendToLibrary(m_path, markup, description, &error)) {
    QMessageBox::warning(this, kProgramTitle, error);
    return false;
  }
  load();
  return true;
}

void LibraryWindow::setGreekItalic(bool on) {
  // The preview's elements are made with the setting of the row they are read into.
  model::TEqbody& root = *m_preview->root();
  // An unchanged setting skips the rebuild of the preview.
  if (root.FGreekItalic == on) return;
  root.SetGreekItalic(on);
  showSelected();
}

QStringList LibraryWindow::descriptions() const {
  QStringList list;
  // Read from the list widget, whose rows follow m_entries one for one.
  for (int i = 0; i < m_list->count(); ++i) list << m_list->item(i)->text();
  return list;
}

AddToLibraryDialog::AddToLibraryDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("WizAddEq"));
  setWindowTitle(QStringLiteral("Dodaj do Kreatora"));
  auto* label = new QLabel(QStringLiteral("Podaj nazwę wzoru w Kreatorze"), this);
  label->setObjectName(QStringLiteral("NameLabel"));
  m_name = new QLineEdit(this);
  m_name->setObjectName(QStringLiteral("EqName"));
  m_name->setMinimumWidth(280);
  label->setBuddy(m_name);
  QPushButton* ok = button(QStringLiteral("OK"), "OkButton", this);
  QPushButton* cancel = button(QStringLiteral("Anuluj"), "CancelButton", this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(m_name);
  layout->addLayout(buttons);
  // Fixed at the size the layout asks for: the dialog cannot be resized.
  setFixedSize(sizeHint());
}

std::optional<QString> AddToLibraryDialog::ask() {
  // The widget lives across uses, so the last description is still there. Selecting it lets typing
  // replace it.
  m_name->selectAll();
  m_name->setFocus();
  if (exec() != QDialog::Accepted) return std::nullopt;
  // Returned as typed, with no trimming; it may be empty.
  return m_name->text();
}

}  // namespace formulant::app
