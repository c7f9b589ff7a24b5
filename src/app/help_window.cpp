/*
 * Builds the help window: a tab widget with the contents tree and a search page on the left, and a
 * text browser with back and forward buttons on the right. loadGuide reads the list of pages from
 * `contents.txt` in the resource folder of the language in use, and keeps each page's file, title
 * and plain text. That list feeds both the contents tree and the search. A language change rereads
 * everything, and the page being shown reopens in the new folder. The show methods switch tab,
 * open the first page if nothing is shown yet, and raise the window.
 */
#include "help_window.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QSplitter>
#include <QTextDocument>
#include <QVBoxLayout>

#include "model/language.h"

// The guide is built into the program's library; a static library's resources are registered
// by hand.
static void registerGuide() {
  Q_INIT_RESOURCE(help);
}

namespace formulant::app {

namespace {

// An unreadable resource gives an empty string, so a missing contents list leaves the guide with
// no pages.
QString resourceText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  registerGuide();
  setWindowTitle(QStringLiteral("Pomoc programu Formulant"));
  resize(820, 560);
  m_tabs = new QTabWidget(this);
  m_contents = new QTreeWidget(m_tabs);
  m_contents->setHeaderHidden(true);
  m_contents->setAccessibleName(QStringLiteral("Spis treści"));
  // A page opens on a click, and by keys on Enter.
  const auto openEntry = [this](QTreeWidgetItem* item) {
    // The file name was stored under Qt::UserRole by loadGuide, next to the title shown.
    open(item->data(0, Qt::UserRole).toString());
  };
  connect(m_contents, &QTreeWidget::itemClicked, this, openEntry);
  connect(m_contents, &QTreeWidget::itemActivated, this, openEntry);
  m_tabs->addTab(m_contents, QStringLiteral("Spis treści"));

  auto* searchPage = new QWidget(m_tabs);
  auto* searchLayout = new QVBoxLayout(searchPage);
  m_word = new QLineEdit(searchPage);
  m_word->setPlaceholderText(QStringLiteral("Wpisz szukane słowo"));
  m_word->setAccessibleName(QStringLiteral("Szukane słowo"));
  m_found = new QListWidget(searchPage);
  m_found->setAccessibleName(QStringLiteral("Znalezione strony"));
  searchLayout->addWidget(m_word);
  searchLayout->addWidget(m_found);
  // Each change of the word reruns the whole search, so the list always matches what is typed.
  connect(m_word, &QLineEdit::textChanged, this, &HelpWindow::showFound);
  const auto openFound = [this](QListWidgetItem* item) {
    // Matching is by title, so every page whose title equals the item's is opened in turn, and the
    // last one opened stays shown.
    for (const Page& page : m_pages)
      if (page.title == item->text()) open(page.file);
  };
  connect(m_found, &QListWidget::itemClicked, this, openFound);
  connect(m_found, &QListWidget::itemActivated, this, openFound);
  m_tabs->addTab(searchPage, QStringLiteral("Szukaj"));

  m_browser = new QTextBrowser(this);
  m_browser->setAccessibleName(QStringLiteral("Treść pomocy"));
  auto* back = new QPushButton(QStringLiteral("Wstecz"), this);
  auto* forward = new QPushButton(QStringLiteral("Dalej"), this);
  connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
  // The buttons are enabled only while the browser's history has somewhere to go.
  connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
  back->setEnabled(false);
  forward->setEnabled(false);

  auto* right = new QWidget(this);
  auto* rightLayout = new QVBoxLayout(right);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back);
  buttons->addWidget(forward);
  buttons->addStretch();
  rightLayout->addLayout(buttons);
  rightLayout->addWidget(m_browser);
  auto* splitter = new QSplitter(this);
  splitter->addWidget(m_tabs);
  splitter->addWidget(right);
  // The browser side takes three times the stretch of the tabs when the window grows.
  splitter->setStretchFactor(1, 3);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(splitter);

  // Tab goes from the lists to the buttons, then to the page; Escape closes the window.
  setTabOrder(m_found, back);
  setTabOrder(back, forward);
  setTabOrder(forward, m_browser);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  connect(escape, &QShortcut::activated, this, &QWidget::close);

  loadGuide();
}

QString HelpWindow::folder() const {
  // The trailing slash matters because callers append the file name directly, as in folder() +
  // "contents.txt".
  return m_english ? QStringLiteral(":/help/en/") : QStringLiteral(":/help/");
}

void HelpWindow::loadGuide() {
  m_english = model::EnglishInUse();
  m_pages.clear();
  m_contents->clear();
  for (const QString& file :
       resourceText(folder() + QStringLiteral("contents.txt")).split(u'\n', Qt::SkipEmptyParts)) {
    const QString html = resourceText(folder() + file);
    // When no title is found, captured(1) is empty and the page is listed without a title.
    const QRegularExpressionMatch title =
        QRegularExpression(QStringLiteral("<title>(.*)</title>")).match(html);
    // The page's text without markup is what search() matches against, so tags never count as
    // hits.
    QTextDocument plain;
    plain.setHtml(html);
    m_pages.append({file, title.captured(1), plain.toPlainText()});
    auto* item = new QTreeWidgetItem(m_contents, {m_pages.back().title});
    item->setData(0, Qt::UserRole, file);
  }
  m_browser->setSearchPaths({folder()});
  // The page shown stays, in the guide of the language now shown; the history was the other's.
  const QString shown = m_browser->source().fileName();
  m_browser->clearHistory();
  if (!shown.isEmpty()) open(shown);
  showFound();
}

void HelpWindow::showFound() {
  m_found->clear();
  for (const QString& title : search(m_word->text())) m_found->addItem(title);
}

void HelpWindow::changeEvent(QEvent* event) {
  // The guide is reread only when its language really differs from the one read.
  if (event->type() == QEvent::LanguageChange && m_english != model::EnglishInUse()) loadGuide();
  QWidget::changeEvent(event);
}

void HelpWindow::open(const QString& file) {
  // For example, ":/help/en/" and "x.html" become the URL "qrc:/help/en/x.html".
  m_browser->setSource(QUrl(QStringLiteral("qrc") + folder() + file));
}

QStringList HelpWindow::search(const QString& word) const {
  QStringList titles;
  const QString trimmed = word.trimmed();
  // A word that is empty or only spaces finds nothing, rather than every page.
  if (trimmed.isEmpty()) return titles;
  for (const Page& page : m_pages)
    if (page.text.contains(trimmed, Qt::CaseInsensitive)) titles << page.title;
  return titles;
}

void HelpWindow::showContents() {
  m_tabs->setCurrentIndex(0);
  // A page already shown stays; only a window still empty gets the guide's first page.
  if (m_browser->source().isEmpty() && !m_pages.isEmpty()) open(m_pages.front().file);
  show();
  raise();
}

void HelpWindow::showSearch() {
  m_tabs->setCurrentIndex(1);
  // Clearing fires textChanged, and through it showFound empties the list of found pages.
  m_word->clear();
  m_word->setFocus();
  if (m_browser->source().isEmpty() && !m_pages.isEmpty()) open(m_pages.front().file);
  show();
  raise();
}

void HelpWindow::showHowToUse() {
  open(QStringLiteral("o_pomocy.html"));
  show();
  raise();
}

}  // namespace formulant::app
