#include "main_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <optional>

#include "app/about.h"
#include "app/accessible_text.h"
#include "app/help_window.h"
#include "app/icons.h"
#include "app/language.h"
#include "app/library_window.h"
#include "app/palette.h"
#include "app/paper.h"
#include "app/plot_window.h"
#include "app/startup_trace.h"
#include "app/tip_dialog.h"
#include "app/value_dialog.h"
#include "app/wait_cursor.h"
#include "convert/latex_export.h"
#include "document/clipboard.h"
#include "platform/archive.h"
#include "platform/clipboard.h"
#include "render/symbol_list.h"

namespace formulant::app {

namespace {

edit::Session::Key keyOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return edit::Session::Key::Enter;
    case Qt::Key_Delete:
      return edit::Session::Key::Delete;
    case Qt::Key_Backspace:
      return edit::Session::Key::Backspace;
    case Qt::Key_Left:
      return edit::Session::Key::Left;
    case Qt::Key_Right:
      return edit::Session::Key::Right;
    case Qt::Key_Up:
      return edit::Session::Key::Up;
    case Qt::Key_Down:
      return edit::Session::Key::Down;
    default: {
      // A key that types a printable character (as the keyboard's layout makes it).
      const QString text = event.text();
      const bool printable = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.isPrint() && c != u'\x7F';
      });
      return printable ? edit::Session::Key::Character : edit::Session::Key::Other;
    }
  }
}

// Scrolls the desk, when it does not show the current element whole, so that it does: as much
// of the element as the view holds, from its top left corner, with a small margin.
void ShowCurrent(QScrollArea& scroll, const Paper& paper, const edit::Session& session) {
  const model::TEqbody* element = session.active();
  // Before the window is shown the view has no size of its own yet.
  if (!element || !scroll.isVisible()) return;
  const QRect onDesk(paper.panelOrigin() + QPoint(element->Left, element->Top),
                     QSize(element->Width, element->Height));
  const QRect view(-paper.pos(), scroll.viewport()->size());
  if (view.contains(onDesk)) return;
  // An element larger than the view that partly shows is where the user looks: the view stays.
  const bool fits = onDesk.width() <= view.width() && onDesk.height() <= view.height();
  if (!fits && view.intersects(onDesk)) return;
  constexpr int kMargin = 10;
  scroll.ensureVisible(onDesk.right(), onDesk.bottom(), kMargin, kMargin);
  scroll.ensureVisible(onDesk.left(), onDesk.top(), kMargin, kMargin);
}

// The spin edit of the zoom dialog. Any number of up to three digits can be typed, also one
// out of range ("12", "500"): it is brought into the range when it is taken (Enter, OK or the
// focus leaving), where the plain spin box would refuse the digit or fall back to the old value.
class ZoomSpinBox : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;

  QValidator::State validate(QString& input, int& pos) const override {
    const QValidator::State state = QSpinBox::validate(input, pos);
    if (state == QValidator::Invalid && plainNumber(input)) return QValidator::Intermediate;
    return state;
  }

  void fixup(QString& input) const override {
    if (plainNumber(input))
      input = QString::number(std::clamp(input.toInt(), minimum(), maximum()));
  }

 private:
  static bool plainNumber(const QString& text) {
    return !text.isEmpty() && text.size() <= 3 &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  }
};

// Each palette's toolbar button and "Widok" entry, in the palettes' order.
struct PaletteSwitch {
  const char* button;
  const char* entry;
};
constexpr PaletteSwitch kPaletteSwitches[edit::kPaletteCount] = {{"wlacz_narz", "Wzorce1"},
                                                                 {"SBGreek", "Greka1"},
                                                                 {"SBSymb", "Symbole1"},
                                                                 {"SBHat", "Daszkiityldy1"}};

// Calls `handle` with every event of the object it watches, before the object sees it; true
// keeps the event from the object.
// The first status panel: a hint or notice, in the room the other panels leave. A text longer
// than the room ends in "…", and the panel's tooltip then shows it whole (unless the program
// gave the panel a tooltip of its own); its text stays whole for a screen reader.
class HintPanel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    drawFrame(&p);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(textRect(), int(alignment()), shownText());
  }
  bool event(QEvent* event) override {
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && shownText() != text()) {
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
      return true;
    }
    return QLabel::event(event);
  }

 private:
  // Inside the frame, with the indent a framed label keeps.
  QRect textRect() const {
    const int indent = fontMetrics().horizontalAdvance(u'x') / 2 + margin();
    return contentsRect().adjusted(indent, margin(), -indent, -margin());
  }
  QString shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, textRect().width());
  }
};

// The four status panels at their widths (80, 130 and 200 pixels for the last three), each
// widened where the font of the desktop needs more for the longest text the panel shows in the
// current language. The first panel takes the room that is left, at least ten characters: the
// window's least width leaves that much, so no panel covers another.
void FitStatusPanels(QLabel* const (&panels)[4], const edit::Messages& texts) {
  QStringList zooms;
  for (int percent = 25; percent <= 400; ++percent)
    zooms << texts.MsgScale + QString::number(percent) + u'%';
  const std::pair<int, QStringList> wanted[4] = {
      {0, {}},
      {80, zooms},
      {130, {texts.MsgEditText, texts.MsgEditObjects}},
      {200, {texts.MsgNoSelection, texts.MsgObjectSelected, texts.MsgWholeSelected}}};
  for (int i = 1; i < 4; ++i) {
    QLabel* panel = panels[i];
    // The label's own measure: the text, its frame, margin and indent.
    const QString shown = panel->text();
    int width = wanted[i].first;
    for (const QString& text : wanted[i].second) {
      panel->setText(text);
      width = std::max(width, panel->sizeHint().width());
    }
    panel->setText(shown);
    panel->setFixedWidth(width);
  }
  panels[0]->setMinimumWidth(panels[0]->fontMetrics().averageCharWidth() * 10);
  panels[0]->setMaximumWidth(QWIDGETSIZE_MAX);
}

// Marks the labels of the status line for StatusPanelAccessible.
constexpr char kStatusPanel[] = "formulantStatusPanel";

// A status panel as a screen reader sees it: named by what it shows, its text the content (a
// plain label with a name of its own would hide its text).
class StatusPanelAccessible : public AccessibleText {
 public:
  explicit StatusPanelAccessible(QLabel* panel) : AccessibleText(panel, QAccessible::StaticText) {}

 protected:
  QString shown() const override { return static_cast<const QLabel*>(object())->text(); }
};

QAccessibleInterface* StatusPanelFactory(const QString& className, QObject* object) {
  auto* label = qobject_cast<QLabel*>(object);
  if (className != u"QLabel" || !label || !label->property(kStatusPanel).toBool()) return nullptr;
  return new StatusPanelAccessible(label);
}

// The panels' names for a screen reader, in the language on screen: the scale and the selection
// are the View menu's words, which the language switch translates; the hint and the editing mode
// have no line in the language files and take the word of the language the switch shows.
void NameStatusPanels(QLabel* const (&panels)[4]) {
  const bool polish = Translated(QStringLiteral("Polski")) == QStringLiteral("Polski");
  const QString names[4] = {polish ? QStringLiteral("Podpowiedź") : QStringLiteral("Hint"),
                            Translated(QStringLiteral("Skala")),
                            polish ? QStringLiteral("Tryb edycji") : QStringLiteral("Editing mode"),
                            Translated(QStringLiteral("Zaznaczenie"))};
  for (int i = 0; i < 4; ++i) panels[i]->setAccessibleName(names[i]);
}

}  // namespace

MainWindow::MainWindow(std::unique_ptr<platform::SettingsStore> store, QWidget* parent)
    : QMainWindow(parent),
      m_store(std::move(store)),
      m_language(std::make_unique<LanguageSwitch>()),
      m_programDir(platform::ProgramDir()),
      m_dataDir(platform::UserDataDir()) {
  edit::Environment env;
  env.ctrlHeld = [] { return QApplication::queryKeyboardModifiers() & Qt::ControlModifier; };
  env.clipboardHasText = [] { return platform::ClipboardHasText(); };
  // The tree changes under the busy cursor.
  env.hidePaper = [] { QApplication::setOverrideCursor(Qt::WaitCursor); };
  env.showPaper = [] { QApplication::restoreOverrideCursor(); };
  // Ctrl + right click: the element's own menu, next to its lower right corner.
  env.showContextMenu = [this](const model::TEqbody& element) { showElementMenu(element); };
  // A change of the formula is kept in the recovery file a little later.
  m_document = std::make_unique<document::Document>(edit::Messages().MsgUntitled);
  // The document goes first when the window does: the session may still tell of a change then.
  env.changed = [this] {
    if (m_document) m_document->changed();
  };
  env.edited = [this] {
    if (!m_document) return;
    m_document->edited();
    showCaption();
  };
  m_session = std::make_unique<edit::Session>(m_measurer, env);

  showCaption();
  setObjectName(QStringLiteral("MainForm"));
  ShowsData(this);  // the caption names the document
  m_openTitle = new DialogTitle(QStringLiteral("Otwórz wzór"), this);
  m_saveTitle = new DialogTitle(QStringLiteral("Zapisz wzór jako"), this);
  setMinimumSize(530, 320);
  resize(594, 467 + 33 + 23 + menuBar()->sizeHint().height());
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());

  m_paper = new Paper(*m_session, this);
  m_paper->setFixedSize(m_paper->sizeHint());
  m_scroll = new QScrollArea(this);
  m_scroll->setWidget(m_paper);
  m_scroll->setBackgroundRole(QPalette::Dark);
  // A click on the desk around the paper leaves the keys with the formula.
  m_scroll->setFocusPolicy(Qt::NoFocus);
  setCentralWidget(m_scroll);

  buildMenus();
  buildPopupRight();
  buildToolbar();
  buildStatusLine();
  buildPalettes();

  // The settings, then the current element shown anew with the cursor they ask for.
  m_configRead = platform::ReadConfig(*m_store);
  m_config = m_configRead;
  m_session->setAutoInsert(m_config.autoInsert);
  m_session->setKeepTypedText(m_config.keepTypedText);
  m_session->setNegCursor(m_config.negCursor);
  act("Kursorwnegatywie1")->setChecked(m_config.negCursor);
  act("Pamitajtypyplikw1")->setChecked(m_config.rememberFileTypes);
  act("Automatycznewstawianie1")->setChecked(m_config.autoInsert);
  act("Wpisanytekstwjednympolu1")->setChecked(m_config.keepTypedText);
  act("Grekakursyw1")->setChecked(m_config.greekItalic);
  m_session->setGreekItalic(m_config.greekItalic);
  act("ZapisujprzezroczystePNG1")->setChecked(m_config.transparentPng);
  // The language the user chose last, or at the first start the desktop's.
  if (StartLanguage(m_config.language, QLocale::system().uiLanguages()) == u"ang") {
    act("Angielski1")->setChecked(true);
    switchLanguage(QStringLiteral("pol"), QStringLiteral("ang"), false);
  }

  m_blink.setInterval(1000);
  connect(&m_blink, &QTimer::timeout, this, [this] {
    m_session->CursTimerTimer();
    m_paper->update();
  });
  if (!m_session->negCursor()) m_blink.start();

  connect(m_paper, &Paper::changed, this, &MainWindow::showState);
  // Whatever makes another element current (a key, a click, undo, paste, a new formula) or
  // grows the current one, the view follows it.
  connect(m_paper, &Paper::changed, this, [this] { ShowCurrent(*m_scroll, *m_paper, *m_session); });
  // Text copied in another program enables Paste at once (its shortcut and button included).
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
          &MainWindow::activationState);
  qApp->installEventFilter(this);
  m_scroll->verticalScrollBar()->setSingleStep(20);
  m_paper->refresh();
}

void MainWindow::openFile(const QString& path) {
  const auto loaded = document::Load(path);
  MarkStartup("read");
  if (loaded) {
    m_session->replaceFormula(loaded->markup);
    MarkStartup("built");
    m_document->opened(path, loaded->readAs);  // Save writes it again, in its own type
  } else {
    QMessageBox::warning(this, kProgramTitle, OpenFailure(path, loaded.error()));
  }
  showCaption();
  m_paper->refresh();
  ShowCurrent(*m_scroll, *m_paper, *m_session);
}

void MainWindow::showCaption() {
  // Unsaved changes are marked before the name, as desktop programs mark them.
  setWindowTitle(QStringLiteral("%1%2 - %3")
                     .arg(m_document->modified() ? QStringLiteral("*") : QString(),
                          QFileInfo(m_document->fileName()).fileName(), kProgramTitle));
}

MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  // A window that goes without having closed (the program quit otherwise) keeps its recovery
  // file; only the keeper's thread ends.
  m_document.reset();
  // QWidget's destructor closes the window after the session is gone; the focus that leaves the
  // edit box then must not finish an editing into it.
  m_paper->editBox()->disconnect(m_paper);
  // The paper goes before the session it shows: a screen reader may still ask about it while
  // the window closes.
  delete m_paper;
  m_paper = nullptr;
}

QString MainWindow::statusText(int panel) const {
  return m_panels[panel]->text();
}

QAction* MainWindow::action(const QString& name) const {
  const auto found = m_actions.find(name);
  return found == m_actions.end() ? nullptr : found->second;
}

QAction* MainWindow::act(const char* name) const {
  const auto found = m_actions.find(QLatin1String(name));
  // Every name the window looks up is one of its own tables': a slip is a programming error.
  if (found == m_actions.end()) qFatal("No menu entry or button named %s", name);
  return found->second;
}

void MainWindow::addRows(QWidget* menu, std::span<const MenuRow> rows) {
  // The menu each depth adds to: the menu bar (or the pop-up menu) first, then the submenu
  // a row opened.
  std::vector<QWidget*> into{menu};
  for (size_t i = 0; i < rows.size(); ++i) {
    const MenuRow& row = rows[i];
    into.resize(size_t(row.depth) + 1);
    const auto addAction = [&](QAction* a) { into.back()->addAction(a); };
    if (!row.name) {
      auto* separator = new QAction(into.back());
      separator->setSeparator(true);
      addAction(separator);
      continue;
    }
    const QString name = QLatin1String(row.name);
    const QString caption = QString::fromUtf8(row.caption);
    if (i + 1 < rows.size() && rows[i + 1].depth > row.depth) {
      auto* sub = new QMenu(caption, into.back());
      sub->setObjectName(name);
      if (auto* bar = qobject_cast<QMenuBar*>(into.back()))
        bar->addMenu(sub);
      else
        static_cast<QMenu*>(into.back())->addMenu(sub);
      m_actions[name] = sub->menuAction();
      into.push_back(sub);
      continue;
    }
    auto* a = new QAction(caption, into.back());
    a->setObjectName(name);
    a->setStatusTip(QString::fromUtf8(row.hint));
    if (row.shortcut) a->setShortcut(QKeySequence(row.shortcut));
    a->setCheckable(row.flags & (kCheckable | kChecked | kZoomChoice | kLanguage));
    a->setChecked(row.flags & kChecked);
    // Entries whose commands come later are shown disabled.
    if (row.flags & kLater) a->setEnabled(false);
    if (row.flags & kZoomChoice) a->setActionGroup(m_zoomGroup);
    if (row.flags & kZoomPopup) m_zoomPopup->addAction(a);
    if (row.flags & kLanguage) a->setActionGroup(m_languageGroup);
    if (row.flags & kInsertEntry) m_insertEntries.push_back(a);
    const Command command = row.command;
    connect(a, &QAction::triggered, this, [this, command] { run(command); });
    addAction(a);
    m_actions[name] = a;
  }
}

void MainWindow::buildMenus() {
  m_zoomGroup = new QActionGroup(this);
  m_languageGroup = new QActionGroup(this);
  m_zoomPopup = new QMenu(this);
  addRows(menuBar(), MainMenuRows());
  m_actions[QStringLiteral("SButScaleMenu")] = m_zoomPopup->menuAction();
  connect(act("Edycja1")->menu(), &QMenu::aboutToShow, this, &MainWindow::showState);
  // While a field is edited the fixed and the arbitrary zoom wait.
  connect(act("Widok1")->menu(), &QMenu::aboutToShow, this, [this] {
    const bool editing = m_session->editedField() != nullptr;
    for (const char* name : {"msk50", "Msk100", "msk150", "msk200", "mskdow"})
      act(name)->setEnabled(!editing);
  });
  connect(act("Paseknarzdzi1"), &QAction::toggled, this,
          [this](bool on) { m_toolbar->setVisible(on); });
}

void MainWindow::buildPopupRight() {
  m_popupRight = new QMenu(this);
  m_popupRight->setObjectName(QStringLiteral("PopupRight"));
  addRows(m_popupRight, PopupRightRows());
}

void MainWindow::buildToolbar() {
  m_toolbar = addToolBar(QStringLiteral("SpeedBar"));
  m_toolbar->setMovable(false);
  m_toolbar->setIconSize(QSize(20, 20));
  m_toolbar->setFixedHeight(33);
  for (const ToolbarRow& b : ToolbarRows()) {
    if (!b.name) {
      m_toolbar->addSeparator();
      continue;
    }
    if (b.atRightEdge) {
      auto* spacer = new QWidget(m_toolbar);
      spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
      m_toolbar->addWidget(spacer);
    }
    // The short part of the hint shows as the tooltip, the long part in the status line.
    const QString hint = QString::fromUtf8(b.hint);
    QAction* a = m_toolbar->addAction(
        ToolbarIcon(QLatin1String(*b.icon ? b.icon : b.name), QString::fromUtf8(b.text)),
        QString::fromUtf8(b.text));
    a->setObjectName(QLatin1String(b.name));
    a->setToolTip(hint.section(u'|', 0, 0));
    a->setProperty(kOwnToolTip, true);
    a->setStatusTip(hint.section(u'|', 1));
    // A screen reader names the button by the short hint, not by its one-letter caption.
    if (QWidget* button = m_toolbar->widgetForAction(a))
      button->setAccessibleName(hint.section(u'|', 0, 0));
    const Command command = b.command;
    connect(a, &QAction::triggered, this, [this, command] { run(command); });
    m_actions[QLatin1String(b.name)] = a;
  }
  // The button that shows the buttons a narrow window has no room for.
  if (auto* more = m_toolbar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
    more->setAccessibleName(QStringLiteral("Więcej przycisków"));
  // The buttons start as their entries do; showState and the palettes enable them.
  for (const char* name : {"SBNew", "SBOpen", "SBSave", "SBPrint", "SButScale", "SBHelp"})
    act(name)->setEnabled(true);
  for (const char* name : {"SBcut", "SBcopy", "SBpaste", "SBWiz", "SBUndo", "SBRedo", "SBit"})
    act(name)->setEnabled(false);
  act("SBit")->setCheckable(true);
  // The zoom button opens the zoom entries under it.
  QAction* scale = act("SButScale");
  scale->setMenu(m_zoomPopup);
  if (auto* button = qobject_cast<QToolButton*>(m_toolbar->widgetForAction(scale)))
    button->setPopupMode(QToolButton::InstantPopup);
}

void MainWindow::zoomTo(int percent) {
  // Every zoom shows the desk from its top left corner, then scrolls to the current element
  // if that corner does not show it.
  m_session->setZoom(percent);
  m_paper->refresh();
  m_scroll->horizontalScrollBar()->setValue(0);
  m_scroll->verticalScrollBar()->setValue(0);
  ShowCurrent(*m_scroll, *m_paper, *m_session);
}

void MainWindow::fitZoom(const model::TEqbody* element) {
  // The fits scroll the paper so that what they fit is in view (and the current element in it).
  if (!element) return;
  zoomTo(m_session->fitZoom(*element, frameGeometry().size()));
  const QPoint at = m_paper->panelOrigin() + QPoint(element->Left, element->Top);
  m_scroll->horizontalScrollBar()->setValue(at.x());
  m_scroll->verticalScrollBar()->setValue(at.y());
  ShowCurrent(*m_scroll, *m_paper, *m_session);
}

void MainWindow::run(Command command) {
  // A command that changes the formula shows it anew afterwards.
  const auto change = [this](const std::function<void()>& edit) {
    edit();
    m_paper->refresh();
  };
  // The zoom entries run under the busy cursor, checked as the one chosen.
  const auto zoom = [this](const char* name, const std::function<void()>& apply) {
    const WaitCursor wait;
    act(name)->setChecked(true);
    apply();
    m_paper->refresh();
  };
  // The Insert menu's templates: the kind and brackets of their rows in the palettes' table.
  const auto insert = [this, change](edit::InsertEntry entry) {
    change([=, this] { m_session->applyTemplate(entry); });
  };
  switch (command) {
    case Command::None:
    case Command::ZoomMenu:
      return;
    case Command::WordPaste:
      return pasteIntoWriter();
    case Command::WordFetch:
      return fetchFromWriter();
    case Command::Print:
      return print();
    case Command::PrintSetup:
      return printSetup();
    case Command::CopyBmp:
      return copyAsBitmap();
    case Command::CopyWmf:
      return copyAsMetafile();
    case Command::CopyLaTeX:
      return copyAsLaTeX();
    case Command::FileNew:
      return fileNew();
    case Command::FileOpen:
      return fileOpen();
    case Command::FileSave:
      fileSave();
      return;
    case Command::FileSaveAs:
      fileSaveAs();
      return;
    case Command::SaveBraille:
      return saveBraille();
    case Command::SaveSymbolList:
      return saveSymbolList();
    case Command::ExportLaTeX:
      return exportFormula(u"latex", Tr("Eksportuj wzór jako LaTeX"),
                           QStringLiteral("LaTeX (*.tex)"));
    case Command::ExportSvg:
      return exportFormula(u"svg", Tr("Eksportuj wzór jako SVG"), QStringLiteral("SVG (*.svg)"));
    case Command::ExportPdf:
      return exportFormula(u"pdf", Tr("Eksportuj wzór jako PDF"), QStringLiteral("PDF (*.pdf)"));
    case Command::Speak:
      return speak();
    case Command::Exit:
      close();
      return;
    case Command::Undo:
      return change([this] { m_session->undo(); });
    case Command::Redo:
      return change([this] { m_session->redo(); });
    case Command::Cut:
      return change([this] { cutToClipboard(); });
    case Command::Copy:
      return change([this] { copyToClipboard(); });
    case Command::Paste:
      return change([this] {
        QString error;
        const platform::ClipboardPaste pasted = platform::ClipboardForPaste();
        const bool done = pasted.markup ? m_session->pasteMarkup(pasted.text, &error)
                                        : m_session->paste(pasted.text, &error);
        if (!done && !error.isEmpty()) QMessageBox::warning(this, kProgramTitle, error);
      });
    case Command::LibraryPaste:
      return pasteFromLibrary();
    case Command::LibraryAdd:
      return addToLibrary();
    case Command::Clear:
      return change([this] { m_session->clear(); });
    case Command::SelectAll:
      return change([this] { m_session->selectAll(); });
    case Command::Value:
      return openOnce<ValueDialog>();
    case Command::Plot:
      return openOnce<PlotWindow>();
    case Command::Zoom50:
      return zoom("msk50", [this] { zoomTo(50); });
    case Command::Zoom100:
      return zoom("Msk100", [this] { zoomTo(100); });
    case Command::Zoom150:
      return zoom("msk150", [this] { zoomTo(150); });
    case Command::Zoom200:
      return zoom("msk200", [this] { zoomTo(200); });
    case Command::FitWhole:
      return zoom("Cao1", [this] { fitZoom(&m_session->root()); });
    case Command::FitSelection:
      return zoom("Zaznaczenie1", [this] { fitZoom(m_session->active()); });
    case Command::ZoomAsk:
      return zoom("mskdow", [this] {
        if (const std::optional<int> percent = askZoom()) zoomTo(*percent);
      });
    case Command::PaletteTemplates:
      return togglePalette(edit::PaletteId::Templates);
    case Command::PaletteGreek:
      return togglePalette(edit::PaletteId::Greek);
    case Command::PaletteSymbols:
      return togglePalette(edit::PaletteId::Symbols);
    case Command::PaletteAccents:
      return togglePalette(edit::PaletteId::Accents);
    case Command::Toolbar:
      return;  // the entry's own check mark shows and hides the toolbar
    case Command::InsertObject:
      return insertFromPalette();
    case Command::Fraction:
      return insert(edit::InsertEntry::Fraction);
    case Command::Root:
      return insert(edit::InsertEntry::Root);
    case Command::Integral:
      return insert(edit::InsertEntry::Integral);
    case Command::IndexHigh:
      return insert(edit::InsertEntry::IndexHigh);
    case Command::IndexLow:
      return insert(edit::InsertEntry::IndexLow);
    case Command::IndexBoth:
      return insert(edit::InsertEntry::IndexBoth);
    case Command::SquareBrackets:
      return insert(edit::InsertEntry::SquareBrackets);
    case Command::RoundBrackets:
      return insert(edit::InsertEntry::RoundBrackets);
    case Command::CurlyBrackets:
      return insert(edit::InsertEntry::CurlyBrackets);
    case Command::AddLeft:
      return change([this] { m_session->addFieldLeft(); });
    case Command::AddRight:
      return change([this] { m_session->addFieldRight(); });
    case Command::NegCursor: {
      const bool on = act("Kursorwnegatywie1")->isChecked();
      m_session->setNegCursor(on);
      if (on)
        m_blink.stop();
      else
        m_blink.start(1000);
      m_paper->refresh();
      return;
    }
    case Command::RememberTypes:
    case Command::TransparentPng:
      return;  // read from their check marks when they are needed
    case Command::AutoInsert:
      m_session->setAutoInsert(act("Automatycznewstawianie1")->isChecked());
      return;
    case Command::KeepTypedText:
      m_session->setKeepTypedText(act("Wpisanytekstwjednympolu1")->isChecked());
      return;
    case Command::GreekItalic:
      return change([this] { m_session->setGreekItalic(act("Grekakursyw1")->isChecked()); });
    case Command::English:
      return switchLanguage(QStringLiteral("pol"), QStringLiteral("ang"));
    case Command::Polish:
      return switchLanguage(QStringLiteral("ang"), QStringLiteral("pol"));
    case Command::TipOfDay:
      return showTip();
    case Command::HelpContents:
      return helpWindow()->showContents();
    case Command::HelpSearch:
      return helpWindow()->showSearch();
    case Command::HelpHowToUse:
      return helpWindow()->showHowToUse();
    case Command::About: {
      AboutBox about(this, m_shownLanguage == u"ang");
      about.exec();
      return;
    }
    case Command::Italic:
      return change([this] { m_session->toggleItalic(); });
  }
}

bool MainWindow::clipboardHasText() const {
  return platform::ClipboardHasText();
}

void MainWindow::copyToClipboard() {
  const model::TEqbody* element = m_session->copy();
  if (!element) return;
  // LaTeX as the text, the markup under the program's own type (what the editor reads back),
  // and for other programs the same element as MathML and as a picture.
  const document::ClipboardContent content = document::ClipboardContentOf(*element);
  platform::PutOnClipboard(content.latex, content.markup, content.mathml, content.picture);
  // The text forms go whatever the element's size; a picture too large to make is left out.
  if (content.picture.isNull())
    QMessageBox::warning(this, kProgramTitle,
                         content.pictureError + Tr("\nDo schowka skopiowano wzór bez obrazu."));
}

void MainWindow::copyAsLaTeX() {
  if (const model::TEqbody* element = m_session->copy())
    platform::PutTextOnClipboard(convert::EqToTeX(*element));
}

void MainWindow::copyAsBitmap() {
  QString error;
  const QImage picture = render::FormulaPicture(m_session->root(), nullptr, &error);
  // A picture too large to make leaves the clipboard as it was.
  if (picture.isNull()) {
    QMessageBox::warning(this, kProgramTitle, error);
    return;
  }
  platform::PutPictureOnClipboard(picture);
  // The clipboard holds no text now: Paste waits.
  activationState();
}

void MainWindow::copyAsMetafile() {
  QString error;
  const document::PictureContent picture = document::PictureContentOf(m_session->root(), &error);
  // A formula too large for a classic metafile or a bitmap still goes in the other forms; why
  // one is missing is told.
  platform::PutPictureOnClipboard(picture.bitmap, picture.metafile, picture.svg);
  if (!error.isEmpty()) QMessageBox::warning(this, kProgramTitle, error);
  activationState();
}

void MainWindow::cutToClipboard() {
  copyToClipboard();
  m_session->clear();
}

std::optional<int> MainWindow::askZoom() {
  QDialog dialog(this);
  dialog.setWindowTitle(QStringLiteral("Skala"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(QStringLiteral("Podaj skalę podglądu [%]"), &dialog);
  layout->addWidget(label);
  auto* spin = new ZoomSpinBox(&dialog);
  label->setBuddy(spin);
  spin->setObjectName(QStringLiteral("NewScale"));
  spin->setRange(25, 400);
  spin->setSingleStep(5);
  spin->setValue(m_session->zoom());
  layout->addWidget(spin);
  auto* buttons = new QDialogButtonBox(&dialog);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  spin->interpretText();
  return std::clamp(spin->value(), 25, 400);
}

void MainWindow::buildStatusLine() {
  QStatusBar* bar = statusBar();
  bar->setFixedHeight(23);
  QAccessible::installFactory(StatusPanelFactory);
  for (QLabel*& panel : m_panels) {
    const bool hint = &panel == &m_panels[0];
    panel = hint ? new HintPanel(bar) : new QLabel(bar);
    panel->setProperty(kStatusPanel, true);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addWidget(panel, hint ? 1 : 0);
  }
  fitStatusPanels();
}

void MainWindow::fitStatusPanels() {
  FitStatusPanels(m_panels, m_session->messages());
  NameStatusPanels(m_panels);
}

// The value dialog and the plot window are made once, on first use, and keep their state (the
// places and the button's caption; the curves and settings); each works on what
// Session::computed() gives: the current element, or the elements typing just made.
template <class Dialog>
void MainWindow::openOnce() {
  auto* dialog = findChild<Dialog*>();
  if (!dialog)
    dialog = new Dialog([this]() -> const model::TEqbody* { return m_session->computed(); }, this);
  dialog->exec();
}

bool MainWindow::event(QEvent* event) {
  // The long hint of the entry or button under the mouse goes to the first panel, and goes
  // when the mouse leaves it. It never becomes the status line's own message, which would hide
  // the panels.
  if (event->type() == QEvent::StatusTip) {
    m_panels[0]->setText(static_cast<QStatusTipEvent*>(event)->tip());
    m_panels[0]->setToolTip({});
    return true;
  }
  return QMainWindow::event(event);
}

void MainWindow::showState() {
  const edit::UiState ui = m_session->uiState();
  act("SBit")->setEnabled(ui.italicEnabled);
  act("SBit")->setChecked(ui.italicDown);
  act("SBcut")->setEnabled(ui.cutEnabled);
  act("SBcopy")->setEnabled(ui.copyEnabled);
  // Paste and the library paste: one rule for the button, the Edit menu's entry and its
  // shortcut.
  act("SBpaste")->setEnabled(ui.pasteEnabled);
  act("SBWiz")->setEnabled(ui.edit.wizardPaste);
  act("SBUndo")->setEnabled(ui.edit.undo);
  act("SBRedo")->setEnabled(ui.edit.redo);
  // The Edit menu's entries, shortcuts included.
  act("EditUndoItem")->setEnabled(ui.edit.undo);
  act("EditRedoItem")->setEnabled(ui.edit.redo);
  act("EditCutItem")->setEnabled(ui.edit.cut);
  act("EditCopyItem")->setEnabled(ui.edit.copy);
  act("Kopiujjakorysunek1")->setEnabled(ui.edit.copy);
  act("KopiujLaTeX1")->setEnabled(ui.edit.copy);
  act("EditDerive")->setEnabled(ui.edit.copy);
  act("EditPasteItem")->setEnabled(ui.pasteEnabled);
  act("Wklejzkreatora1")->setEnabled(ui.edit.wizardPaste);
  act("Dodaj1")->setEnabled(ui.edit.copy);
  act("EditClearItem")->setEnabled(ui.edit.cut);
  act("Zaznaczwzr1")->setEnabled(ui.edit.selectAll);
  // The Insert menu's entries, shortcuts included, as the current element allows; all of them
  // wait while a field is edited.
  for (QAction* a : m_insertEntries) a->setEnabled(ui.insertMenuEnabled && ui.insert.object);
  act("MAddLeft")->setEnabled(ui.insertMenuEnabled && ui.insert.addField);
  act("MAddRight")->setEnabled(ui.insertMenuEnabled && ui.insert.addField);
  act("wstaw")->setEnabled(ui.insertMenuEnabled);
  act("Wzorzec1")->setEnabled(ui.insertMenuEnabled && ui.insert.object);
  m_panels[1]->setText(ui.zoom);
  m_panels[2]->setText(ui.editMode);
  m_panels[3]->setText(ui.selection);
  // A new notice takes the first panel (until the next hint of an entry under the mouse); its
  // tooltip holds the whole text.
  if (ui.noticeCount != m_noticeCount) {
    m_noticeCount = ui.noticeCount;
    m_panels[0]->setText(ui.notice);
    m_panels[0]->setToolTip(ui.notice);
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel && watched == m_scroll->viewport()) {
    // Each whole notch scrolls the system's number of lines up or down (3 when that number is
    // unusable); the rest of a notch is dropped; the wheel never zooms nor scrolls across.
    int lines = QApplication::wheelScrollLines();
    if (lines < 0 || lines > 100) lines = 3;
    QScrollBar* bar = m_scroll->verticalScrollBar();
    for (int delta = static_cast<QWheelEvent*>(event)->angleDelta().y(); std::abs(delta) >= 120;
         delta += delta < 0 ? 120 : -120)
      for (int i = 0; i < lines; ++i)
        bar->triggerAction(delta < 0 ? QAbstractSlider::SliderSingleStepAdd
                                     : QAbstractSlider::SliderSingleStepSub);
    return true;
  }
  // The keys of the main window (not of a dialog): typing waits for Enter, Ctrl combinations
  // wait while a field is edited, the arrows move the selection.
  const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
                   event->type() == QEvent::ShortcutOverride;
  if (!key || QApplication::activeModalWidget()) return QMainWindow::eventFilter(watched, event);
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || !ownWindow(widget->window())) return QMainWindow::eventFilter(watched, event);
  // A key event travels from the focused control up through its parents: it is judged once,
  // where it starts.
  QWidget* focus = QApplication::focusWidget();
  auto* k = static_cast<QKeyEvent*>(event);
  // F6 and Shift+F6 take the keys round the main window and the shown palettes, Escape on a
  // palette back to the main window: judged where they start, before the formula's rules
  // (which would take them as typing).
  const bool onPalette = widget->window() != this;
  const bool cycle = k->key() == Qt::Key_F6 && !(k->modifiers() & ~Qt::ShiftModifier);
  const bool escape = onPalette && k->key() == Qt::Key_Escape && !k->modifiers();
  if ((cycle || escape) && widget == (focus ? focus : widget->window())) {
    if (event->type() != QEvent::KeyPress) return false;
    if (cycle)
      cyclePaletteKeys(widget->window(), k->modifiers() & Qt::ShiftModifier);
    else
      keysToFormula();
    return true;
  }
  // Shift+F10 and the menu key open the selected element's menu, as Ctrl and the right button
  // do (while a field is edited, its edit box's own menu).
  const bool menuKey =
      k->key() == Qt::Key_Menu || (k->key() == Qt::Key_F10 && k->modifiers() == Qt::ShiftModifier);
  if (menuKey && widget == m_paper && focus == m_paper && m_session->active()) {
    if (event->type() == QEvent::KeyPress) showElementMenu(*m_session->active());
    if (event->type() != QEvent::KeyRelease) event->accept();
    return event->type() != QEvent::ShortcutOverride;
  }
  // On a palette the keys count as the main window's, but a control that has the focus (a
  // button reached by the keys, a list the user works in) keeps its own.
  if (onPalette && focus && focus->window() == widget->window())
    return QMainWindow::eventFilter(watched, event);
  if (widget != (focus ? focus : widget->window())) return QMainWindow::eventFilter(watched, event);
  if (k->isAutoRepeat() && event->type() == QEvent::KeyRelease) return false;
  const bool ctrl = k->modifiers() & Qt::ControlModifier;
  const bool alt = k->modifiers() & Qt::AltModifier;
  // A key press is judged once, when Qt offers it first (as a possible shortcut); a press that
  // is swallowed then is kept from the focused control too. Presses a control passes on to its
  // parent (Enter from the edit box) are not judged again.
  if (event->type() == QEvent::ShortcutOverride) {
    // With a screen reader the platform's bridge holds each key press until the reader has
    // seen it, and then sends a copy, offered again as a possible shortcut: that press was
    // judged when it came, and keeps that judgement (judged again, Enter would start editing a
    // field and end it at once, and letters typed before it would go into the field).
    const int combination = k->key() | int(k->modifiers());
    if (!event->spontaneous()) {
      if (const std::optional<bool> swallow = m_heldPresses.judgementOf(combination)) {
        m_swallowPress = *swallow;
        if (!m_swallowPress) return false;
        event->accept();
        return true;
      }
    }
    // Ctrl held when an arrow goes down counts for its release too, whichever key is let go
    // first.
    m_ctrlAtPress = ctrl;
    const bool wasEditing = m_session->editedField() != nullptr;
    const edit::Session::Key key = keyOf(*k);
    m_swallowPress = m_session->keyPress(key, ctrl, alt);
    if (event->spontaneous()) m_heldPresses.judged(combination, m_swallowPress);
    if (!m_swallowPress) return false;
    // Backspace on the whole formula has cleared it.
    if (k->key() == Qt::Key_Backspace && !m_session->editedField()) m_paper->refresh();
    if (!wasEditing && m_session->editedField()) {
      m_paper->refresh();
      // A character typed on the field goes into it, after its text.
      if (key == edit::Session::Key::Character) m_paper->editBox()->insert(k->text());
      // Enter on a palette starts editing in the main window: the typing that follows goes to
      // the edit box there.
      if (widget->window() != this) activateWindow();
    }
    event->accept();
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const bool swallow = m_swallowPress;
    m_swallowPress = false;
    m_heldPresses.delivered(k->key() | int(k->modifiers()));
    return swallow;
  }
  const edit::Session::Key arrow = keyOf(*k);
  if (arrow == edit::Session::Key::Left || arrow == edit::Session::Key::Right ||
      arrow == edit::Session::Key::Up || arrow == edit::Session::Key::Down) {
    m_session->keyRelease(arrow, ctrl || m_ctrlAtPress);
    m_ctrlAtPress = false;
    m_paper->refresh();
  }
  return false;
}

bool MainWindow::ownWindow(const QWidget* window) const {
  if (window == this) return true;
  for (int i = 0; m_palettes && i < edit::kPaletteCount; ++i)
    if (window == m_palettes->window(edit::PaletteId(i))) return true;
  return false;
}

void MainWindow::buildPalettes() {
  // Made hidden at the start; hiding keeps their choices, lists, size and place.
  m_palettes = new Palettes(this, [this] { return m_session->autoInsert(); });
  connect(m_palettes, &Palettes::insertNow, this, &MainWindow::insertFromPalette);
  connect(m_palettes, &Palettes::closeRequested, this, &MainWindow::togglePalette);
  // Their toolbar buttons and "Widok" entries run togglePalette.
  for (int i = 0; i < edit::kPaletteCount; ++i) {
    const PaletteSwitch& names = kPaletteSwitches[i];
    for (const char* name : {names.button, names.entry}) {
      act(name)->setCheckable(true);
      act(name)->setEnabled(true);
    }
    // A button ticked without a click (a screen reader's Toggle action ticks the button and its
    // action, and runs no command): the palette follows, and the entry with it. Looked at once
    // the tick is over, when a click's command has already shown or hidden the palette.
    const auto id = edit::PaletteId(i);
    if (auto* button = qobject_cast<QToolButton*>(m_toolbar->widgetForAction(act(names.button))))
      connect(
          button, &QToolButton::toggled, this,
          [this, id, button] {
            if (button->isChecked() != m_paletteShown[int(id)]) togglePalette(id);
          },
          Qt::QueuedConnection);
  }
}

void MainWindow::cyclePaletteKeys(const QWidget* window, bool back) {
  // The main window, then the shown palettes in their order.
  std::vector<QWidget*> ring{this};
  for (int i = 0; i < edit::kPaletteCount; ++i)
    if (m_paletteShown[i]) ring.push_back(m_palettes->window(edit::PaletteId(i)));
  if (ring.size() == 1) return;
  const auto at = std::find(ring.begin(), ring.end(), window);
  const int count = int(ring.size());
  const int next =
      (int(at == ring.end() ? 0 : at - ring.begin()) + (back ? -1 : 1) + count) % count;
  if (next == 0) return keysToFormula();
  // A field being edited is finished first, as a click on a palette does.
  if (m_session->editedField()) m_paper->finishEditing();
  static_cast<PaletteWindow*>(ring[size_t(next)])->takeKeys();
}

void MainWindow::keysToFormula() {
  activateWindow();
  m_paper->setFocus(Qt::OtherFocusReason);
}

void MainWindow::showElementMenu(const model::TEqbody& element) {
  act("Wklej1")->setEnabled(m_session->uiState().pasteEnabled);
  const QPoint corner =
      m_paper->panelOrigin() + QPoint(element.Left + element.Width, element.Top + element.Height);
  m_popupRight->popup(m_paper->mapToGlobal(corner + QPoint(20, 20)));
}

void MainWindow::togglePalette(edit::PaletteId id) {
  bool& shown = m_paletteShown[int(id)];
  shown = !shown;
  PaletteWindow* palette = m_palettes->window(id);
  // A palette hidden while it has the keys gives them back to the formula.
  const bool hadKeys = !shown && palette->isActiveWindow();
  palette->setVisible(shown);
  if (hadKeys) keysToFormula();
  act(kPaletteSwitches[int(id)].button)->setChecked(shown);
  act(kPaletteSwitches[int(id)].entry)->setChecked(shown);
  // A field being edited is finished first.
  if (m_session->editedField()) m_paper->finishEditing();
}

void MainWindow::insertFromPalette() {
  // A click on a palette ends the editing of a field before it inserts (the click moves the
  // focus away from the edit box).
  if (m_session->editedField()) m_paper->finishEditing();
  m_session->insertFromPalette(m_palettes->choice());
  m_paper->refresh();
}

void MainWindow::activationState() {
  m_session->clipboardChanged(clipboardHasText());
  showState();
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    activationState();
    // The first activation shows a tip when the settings ask for it (once the window is up).
    if (std::exchange(m_firstActivate, false) && m_config.showTips)
      QTimer::singleShot(0, this, [this] { showTip(true); });
  }
  // Another desktop font: the status panels take their texts' new widths.
  if (event->type() == QEvent::FontChange && m_panels[0]) fitStatusPanels();
  QMainWindow::changeEvent(event);
}

HelpWindow* MainWindow::helpWindow() {
  if (!m_help) m_help = new HelpWindow(this);
  return m_help;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!checkFileSave()) {
    event->ignore();
    return;
  }
  if (m_help) m_help->close();
  // The palettes go with the window (they would keep the program running on their own).
  for (int i = 0; i < edit::kPaletteCount; ++i) m_palettes->window(edit::PaletteId(i))->hide();
  m_config.negCursor = m_session->negCursor();
  m_config.rememberFileTypes = act("Pamitajtypyplikw1")->isChecked();
  m_config.autoInsert = m_session->autoInsert();
  m_config.keepTypedText = m_session->keepTypedText();
  m_config.greekItalic = act("Grekakursyw1")->isChecked();
  m_config.transparentPng = act("ZapisujprzezroczystePNG1")->isChecked();
  // Settings that cannot be written are told; the window closes all the same.
  if (QString why; !platform::SaveConfig(*m_store, m_config, m_configRead, &why))
    QMessageBox::warning(this, kProgramTitle, why);
  // A normal end: the formula was saved or given up, and its recovery file goes.
  if (platform::RecoveryKeeper* keeper = m_document->recoveryKeeper()) keeper->finish();
  event->accept();
}

}  // namespace formulant::app
