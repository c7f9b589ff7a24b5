#include "main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <optional>

#include "app/about.h"
#include "app/help_window.h"
#include "app/icons.h"
#include "app/palette.h"
#include "app/paper.h"
#include "app/plot_window.h"
#include "app/value_dialog.h"
#include "document/clipboard.h"
#include "platform/clipboard.h"

namespace formulant::app {

namespace {

edit::Session::Key keyOf(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return edit::Session::Key::Enter;
    case Qt::Key_Delete:
      return edit::Session::Key::Delete;
    case Qt::Key_Left:
      return edit::Session::Key::Left;
    case Qt::Key_Right:
      return edit::Session::Key::Right;
    case Qt::Key_Up:
      return edit::Session::Key::Up;
    case Qt::Key_Down:
      return edit::Session::Key::Down;
    default:
      return edit::Session::Key::Other;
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
// The four status panels at their widths (300, 80, 130 and 200 pixels), each widened where the
// font of the desktop needs more for the longest text the panel shows in the current language.
// The first panel shows as much of a hint or notice as fits (a notice keeps its whole text as
// the panel's tooltip); in a narrow window that panel gives up room so that the others stay
// whole and none covers another.
void FitStatusPanels(QLabel* const (&panels)[4], const edit::Messages& texts) {
  QStringList zooms;
  for (int percent = 25; percent <= 400; ++percent)
    zooms << texts.MsgScale + QString::number(percent) + u'%';
  const std::pair<int, QStringList> wanted[4] = {
      {300, {}},
      {80, zooms},
      {130, {texts.MsgEditText, texts.MsgEditObjects}},
      {200, {texts.MsgNoSelection, texts.MsgObjectSelected, texts.MsgWholeSelected}}};
  for (int i = 0; i < 4; ++i) {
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
}

}  // namespace

MainWindow::MainWindow(std::unique_ptr<platform::SettingsStore> store, QWidget* parent)
    : QMainWindow(parent), m_store(std::move(store)) {
  edit::Environment env;
  env.ctrlHeld = [] { return QApplication::queryKeyboardModifiers() & Qt::ControlModifier; };
  env.clipboardHasText = [] { return platform::ClipboardHasText(); };
  // The tree changes under the busy cursor.
  env.hidePaper = [] { QApplication::setOverrideCursor(Qt::WaitCursor); };
  env.showPaper = [] { QApplication::restoreOverrideCursor(); };
  // Ctrl + right click: the element's own menu, next to its lower right corner.
  env.showContextMenu = [this](const model::TEqbody& element) {
    m_actions["Wklej1"]->setEnabled(m_session->uiState().pasteEnabled);
    const QPoint corner =
        m_paper->panelOrigin() + QPoint(element.Left + element.Width, element.Top + element.Height);
    m_popupRight->popup(m_paper->mapToGlobal(corner + QPoint(20, 20)));
  };
  m_session = std::make_unique<edit::Session>(m_measurer, env);

  showCaption();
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
  m_config = platform::ReadConfig(*m_store);
  m_session->setAutoInsert(m_config.autoInsert);
  m_session->setNegCursor(m_config.negCursor);
  m_actions["Kursorwnegatywie1"]->setChecked(m_config.negCursor);
  m_actions["Pamitajtypyplikw1"]->setChecked(m_config.rememberFileTypes);
  m_actions["Automatycznewstawianie1"]->setChecked(m_config.autoInsert);
  m_actions["Grekakursyw1"]->setChecked(m_config.greekItalic);
  m_session->setGreekItalic(m_config.greekItalic);
  m_actions["ZapisujprzezroczystePNG1"]->setChecked(m_config.transparentPng);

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
  QString error;
  if (m_session->open(path, &error))
    m_saveFileName = path;  // Save writes the opened file again, in its own type
  else
    QMessageBox::warning(this, kProgramTitle, error);
  showCaption();
  m_paper->refresh();
  ShowCurrent(*m_scroll, *m_paper, *m_session);
}

void MainWindow::showCaption() {
  setWindowTitle(
      QStringLiteral("%1 - %2").arg(QFileInfo(m_session->fileName()).fileName(), kProgramTitle));
}

MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  // QWidget's destructor closes the window after the session is gone; the focus that leaves the
  // edit box then must not finish an editing into it.
  m_paper->editBox()->disconnect(m_paper);
}

QString MainWindow::statusText(int panel) const {
  return m_panels[panel]->text();
}

QAction* MainWindow::action(const QString& name) const {
  const auto found = m_actions.find(name);
  return found == m_actions.end() ? nullptr : found->second;
}

QAction* MainWindow::addEntry(QMenu* menu, const QString& name, const QString& caption,
                              const QString& hint, const QKeySequence& shortcut) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(name);
  a->setStatusTip(hint);
  if (!shortcut.isEmpty()) a->setShortcut(shortcut);
  m_actions[name] = a;
  return a;
}

void MainWindow::buildMenus() {
  // Entries whose commands come later are shown disabled.
  const auto later = [](QAction* a) { a->setEnabled(false); };

  QMenu* file = menuBar()->addMenu(QStringLiteral("&Plik"));
  connect(addEntry(file, "FileNewItem", QStringLiteral("&Nowy"), QStringLiteral("Nowy wzór")),
          &QAction::triggered, this, &MainWindow::fileNew);
  connect(addEntry(file, "FileOpenItem", QStringLiteral("&Otwórz..."),
                   QStringLiteral("Otwórz wzór"), QKeySequence(Qt::CTRL | Qt::Key_O)),
          &QAction::triggered, this, &MainWindow::fileOpen);
  connect(addEntry(file, "FileSaveItem", QStringLiteral("&Zapisz"), QStringLiteral("Zapisz wzór"),
                   QKeySequence(Qt::CTRL | Qt::Key_S)),
          &QAction::triggered, this, &MainWindow::fileSave);
  connect(addEntry(file, "FileSaveAsItem", QStringLiteral("Z&apisz jako..."),
                   QStringLiteral("Zapisz wzór pod nową nazwą")),
          &QAction::triggered, this, &MainWindow::fileSaveAs);
  QMenu* exchange = file->addMenu(QStringLiteral("E&xport/Import"));
  later(addEntry(exchange, "WklejdoMSWord1", QStringLiteral("&Wklej do MS Word"),
                 QStringLiteral("Wklej wzór do dokumentu MS Word")));
  later(addEntry(exchange, "PobierzzMSWord1", QStringLiteral("&Pobierz z MS Word"),
                 QStringLiteral("Pobierz wzór z dokumentu MS Word")));
  connect(addEntry(exchange, "Zapiszwformaciedrukarki1",
                   QStringLiteral("Zapisz w formacie drukarki brailowskiej"),
                   QStringLiteral("Zapisz wzór dla drukarki brailowskiej")),
          &QAction::triggered, this, &MainWindow::saveBraille);
  connect(addEntry(exchange, "ZapiszlistNIVRA1",
                   QStringLiteral("Zapisz listę symboli dla programu NIVRA"),
                   QStringLiteral("Zapisz listę symboli dla programu NIVRA")),
          &QAction::triggered, this, &MainWindow::saveSymbolList);
  connect(addEntry(exchange, "Wypowiedz1", QStringLiteral("Wypowiedz"),
                   QStringLiteral("Odczytaj wzór na głos")),
          &QAction::triggered, this, &MainWindow::speak);
  file->addSeparator();
  later(addEntry(file, "FilePrintItem", QStringLiteral("&Drukuj"), QStringLiteral("Drukuj wzór")));
  later(addEntry(file, "FilePrintSetupItem", QStringLiteral("&Ustawienia wydruku..."),
                 QStringLiteral("Ustawienia drukarki")));
  file->addSeparator();
  connect(addEntry(file, "FileExitItem", QStringLiteral("&Koniec"),
                   QStringLiteral("Zakończ pracę z programem")),
          &QAction::triggered, this, &QWidget::close);

  QMenu* editMenu = menuBar()->addMenu(QStringLiteral("&Edycja"));
  const auto command = [this](QAction* a, std::function<void()> run) {
    connect(a, &QAction::triggered, this, [this, run] {
      run();
      m_paper->refresh();
    });
    return a;
  };
  command(addEntry(editMenu, "EditUndoItem", QStringLiteral("&Cofnij"),
                   QStringLiteral("Cofnij ostatnią czynność"), QKeySequence(Qt::CTRL | Qt::Key_Z)),
          [this] { m_session->undo(); });
  command(addEntry(editMenu, "EditRedoItem", QStringLiteral("&Ponów"),
                   QStringLiteral("Ponów cofniętą czynność"), QKeySequence(Qt::CTRL | Qt::Key_Y)),
          [this] { m_session->redo(); });
  editMenu->addSeparator();
  command(addEntry(editMenu, "EditCutItem", QStringLiteral("&Wytnij"),
                   QStringLiteral("Wytnij zaznaczony obiekt"), QKeySequence(Qt::CTRL | Qt::Key_X)),
          [this] { cutToClipboard(); });
  command(addEntry(editMenu, "EditCopyItem", QStringLiteral("&Kopiuj"),
                   QStringLiteral("Kopiuj zaznaczony obiekt"), QKeySequence(Qt::CTRL | Qt::Key_C)),
          [this] { copyToClipboard(); });
  QMenu* asPicture = editMenu->addMenu(QStringLiteral("Kop&iuj jako rysunek"));
  later(addEntry(asPicture, "CopyAsBmp1", QStringLiteral("BMP"),
                 QStringLiteral("Kopiuj wzór jako mapę bitową - BMP")));
  later(addEntry(asPicture, "CopyAsWmf1", QStringLiteral("WMF"),
                 QStringLiteral("Windows Metafile - WMF")));
  command(addEntry(editMenu, "EditPasteItem", QStringLiteral("Wkl&ej"),
                   QStringLiteral("Wklej obiekt"), QKeySequence(Qt::CTRL | Qt::Key_V)),
          [this] { m_session->paste(platform::ClipboardText()); });
  QMenu* wizard = editMenu->addMenu(QStringLiteral("Kre&ator"));
  later(addEntry(wizard, "Wklejzkreatora1", QStringLiteral("Wklej z kreator&a"),
                 QStringLiteral("Wklej z kreatora")));
  later(addEntry(wizard, "Dodaj1", QStringLiteral("&Dodaj"),
                 QStringLiteral("Dodaj wzór do kreatora")));
  command(addEntry(editMenu, "EditClearItem", QStringLiteral("W&yczyść"),
                   QStringLiteral("Usuń zaznaczony obiekt"), QKeySequence(Qt::Key_Delete)),
          [this] { m_session->clear(); });
  connect(editMenu, &QMenu::aboutToShow, this, &MainWindow::showState);
  editMenu->addSeparator();
  connect(addEntry(editMenu, "Zaznaczwzr1", QStringLiteral("&Zaznacz wzór"),
                   QStringLiteral("Zaznacz cały wzór"), QKeySequence(Qt::CTRL | Qt::Key_A)),
          &QAction::triggered, this, [this] {
            m_session->selectAll();
            m_paper->refresh();
          });
  editMenu->addSeparator();
  connect(addEntry(editMenu, "EditDerive", QStringLiteral("&Oblicz"),
                   QStringLiteral("Oblicz wartość liczbową zaznaczonej części wzoru")),
          &QAction::triggered, this, [this] { openOnce<ValueDialog>(); });
  connect(addEntry(editMenu, "EditGraph", QStringLiteral("Wykre&sy"),
                   QStringLiteral("Narysuj wykres funkcji")),
          &QAction::triggered, this, [this] { openOnce<PlotWindow>(); });

  QMenu* view = menuBar()->addMenu(QStringLiteral("&Widok"));
  auto* zoomGroup = new QActionGroup(this);
  auto* zoomPopup = new QMenu(this);
  const auto zoomEntry = [&](const char* name, const QString& caption, const QString& hint,
                             std::function<void()> command) {
    QAction* a = addEntry(view, QLatin1String(name), caption, hint);
    a->setCheckable(true);
    a->setActionGroup(zoomGroup);
    connect(a, &QAction::triggered, this, [this, a, command] {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      a->setChecked(true);
      command();
      m_paper->refresh();
      QApplication::restoreOverrideCursor();
    });
    return a;
  };
  // Every zoom shows the desk from its top left corner, then scrolls to the current element
  // if that corner does not show it.
  const auto zoomTo = [this](int percent) {
    m_session->setZoom(percent);
    m_paper->refresh();
    m_scroll->horizontalScrollBar()->setValue(0);
    m_scroll->verticalScrollBar()->setValue(0);
    ShowCurrent(*m_scroll, *m_paper, *m_session);
  };
  for (int percent : {50, 100, 150, 200}) {
    const QString caption = QString::number(percent) + u'%';
    QAction* a = zoomEntry(percent == 100   ? "Msk100"
                           : percent == 50  ? "msk50"
                           : percent == 150 ? "msk150"
                                            : "msk200",
                           caption, QStringLiteral("Skala podglądu ") + caption,
                           [zoomTo, percent] { zoomTo(percent); });
    a->setChecked(percent == 100);
    zoomPopup->addAction(a);
  }
  // The fits scroll the paper so that what they fit is in view (and the current element in it).
  const auto fit = [this, zoomTo](const model::TEqbody* element) {
    if (!element) return;
    zoomTo(m_session->fitZoom(*element, frameGeometry().size()));
    const QPoint at = m_paper->panelOrigin() + QPoint(element->Left, element->Top);
    m_scroll->horizontalScrollBar()->setValue(at.x());
    m_scroll->verticalScrollBar()->setValue(at.y());
    ShowCurrent(*m_scroll, *m_paper, *m_session);
  };
  zoomPopup->addAction(zoomEntry("Cao1", QStringLiteral("Całość"), QStringLiteral("Cały wzór"),
                                 [this, fit] { fit(&m_session->root()); }));
  zoomPopup->addAction(zoomEntry("Zaznaczenie1", QStringLiteral("Zaznaczenie"),
                                 QStringLiteral("Zaznaczony fragment wzoru"),
                                 [this, fit] { fit(m_session->active()); }));
  zoomEntry("mskdow", QStringLiteral("&Dowolna skala..."),
            QStringLiteral("Dowolna skala podglądu od 25 do 400%"), [this, zoomTo] {
              if (const std::optional<int> percent = askZoom()) zoomTo(*percent);
            });
  m_actions["SButScaleMenu"] = zoomPopup->menuAction();
  // While a field is edited the fixed and the arbitrary zoom wait.
  connect(view, &QMenu::aboutToShow, this, [this] {
    const bool editing = m_session->editedField() != nullptr;
    for (const char* name : {"msk50", "Msk100", "msk150", "msk200", "mskdow"})
      m_actions[QLatin1String(name)]->setEnabled(!editing);
  });
  view->addSeparator();
  for (const auto& [name, caption, hint, key] :
       {std::tuple{"Wzorce1", "&Wzorce", "Włącz/wyłącz paletę ze wzorcami", Qt::Key_W},
        std::tuple{"Greka1", "&Greka", "Włącz/wyłącz paletę z alfabetem greckim", Qt::Key_G},
        std::tuple{"Symbole1", "&Symbole", "Włącz/wyłącz paletę z symbolami", Qt::Key_M},
        std::tuple{"Daszkiityldy1", "D&aszki i tyldy", "Włącz/wyłącz paletę z daszkami i tyldami",
                   Qt::Key_D}}) {
    QAction* a = addEntry(view, QLatin1String(name), QString::fromUtf8(caption),
                          QString::fromUtf8(hint), QKeySequence(Qt::CTRL | key));
    a->setCheckable(true);
  }
  view->addSeparator();
  QAction* toolbar = addEntry(view, "Paseknarzdzi1", QStringLiteral("Pasek narzędzi"),
                              QStringLiteral("Pokaż lub ukryj pasek narzędzi"));
  toolbar->setCheckable(true);
  toolbar->setChecked(true);
  connect(toolbar, &QAction::toggled, this, [this](bool on) { m_toolbar->setVisible(on); });

  QMenu* insert = menuBar()->addMenu(QStringLiteral("W&staw"));
  insert->setObjectName(QStringLiteral("wstaw"));
  QAction* insertObject = addEntry(insert, "MInsObj", QStringLiteral("&Obiekt"),
                                   QStringLiteral("Wstaw obiekt wybrany na palecie"),
                                   QKeySequence(Qt::CTRL | Qt::Key_T));
  connect(insertObject, &QAction::triggered, this, &MainWindow::insertFromPalette);
  m_insertEntries.push_back(insertObject);
  QMenu* templates = insert->addMenu(QStringLiteral("&Wzorzec"));
  templates->setObjectName(QStringLiteral("Wzorzec1"));
  struct Template {
    const char* name;
    const char* caption;
    const char* hint;
    QKeySequence shortcut;
    model::TTemplate kind;
    const char* left = "";
    const char* right = "";
  };
  const Template kinds[] = {
      {"Uamek1", "&Ułamek", "Wstaw ułamek", QKeySequence(Qt::CTRL | Qt::Key_F), model::TEfrac},
      {"Pierwiastek1", "&Pierwiastek", "Wstaw pierwiastek", QKeySequence(Qt::CTRL | Qt::Key_R),
       model::TEroot},
      {"Caka1", "&Całka", "Wstaw całkę", QKeySequence(Qt::CTRL | Qt::Key_I), model::TEint},
      {"Suma1", "Indeks &górny", "Wstaw indeks górny", QKeySequence(Qt::CTRL | Qt::Key_H),
       model::TEindH},
      {"Indeksdolny1", "Indeks &dolny", "Wstaw indeks dolny", QKeySequence(Qt::CTRL | Qt::Key_L),
       model::TEindL},
      {"Obaindeksy1", "&Oba indeksy", "Wstaw oba indeksy", QKeySequence(Qt::CTRL | Qt::Key_J),
       model::TEindJ},
  };
  const auto bind = [this](QAction* a, model::TTemplate kind, QString left, QString right) {
    connect(a, &QAction::triggered, this, [this, kind, left, right] {
      m_session->applyTemplate(kind, left, right);
      m_paper->refresh();
    });
    m_insertEntries.push_back(a);
  };
  for (const Template& t : kinds)
    bind(addEntry(templates, QLatin1String(t.name), QString::fromUtf8(t.caption),
                  QString::fromUtf8(t.hint), t.shortcut),
         t.kind, {}, {});
  QMenu* brackets = templates->addMenu(QStringLiteral("&Nawiasy"));
  const Template pairs[] = {
      {"Kwadratowe1", "&Kwadratowe   [  ]", "Wstaw nawiasy kwadratowe",
       QKeySequence(Qt::CTRL | Qt::Key_BracketLeft), model::TEbrack, "[", "]"},
      {"Okrge1", "&Okrągłe   (  )", "Wstaw nawiasy okrągłe", QKeySequence(Qt::CTRL | Qt::Key_9),
       model::TEbrack, "(", ")"},
      {"Kla1", "K&lamrowe   {  }", "Wstaw nawiasy klamrowe",
       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketLeft), model::TEbrack, "{", "}"},
  };
  for (const Template& t : pairs)
    bind(addEntry(brackets, QLatin1String(t.name), QString::fromUtf8(t.caption),
                  QString::fromUtf8(t.hint), t.shortcut),
         t.kind, QLatin1String(t.left), QLatin1String(t.right));
  insert->addSeparator();
  connect(addEntry(insert, "MAddLeft", QStringLiteral("Pole na &lewo"),
                   QStringLiteral("Dodaj puste pole na lewo"), QKeySequence(Qt::CTRL | Qt::Key_E)),
          &QAction::triggered, this, [this] {
            m_session->addFieldLeft();
            m_paper->refresh();
          });
  connect(addEntry(insert, "MAddRight", QStringLiteral("Pole na &prawo"),
                   QStringLiteral("Dodaj puste pole na prawo"), QKeySequence(Qt::CTRL | Qt::Key_P)),
          &QAction::triggered, this, [this] {
            m_session->addFieldRight();
            m_paper->refresh();
          });

  QMenu* options = menuBar()->addMenu(QStringLiteral("Op&cje"));
  QAction* negative =
      addEntry(options, "Kursorwnegatywie1", QStringLiteral("&Kursor w negatywie"),
               QStringLiteral("Zaznaczony obiekt wypełniony zamiast migającego kursora"));
  negative->setCheckable(true);
  connect(negative, &QAction::triggered, this, [this](bool on) {
    m_session->setNegCursor(on);
    if (on)
      m_blink.stop();
    else
      m_blink.start(1000);
    m_paper->refresh();
  });
  for (const auto& [name, caption, hint] :
       {std::tuple{"Pamitajtypyplikw1", "Pamiętaj typy plików",
                   "Zapamiętaj typy plików wybrane w oknach otwierania i zapisu"},
        std::tuple{"Automatycznewstawianie1", "Automatyczne wstawianie",
                   "Przyciski palet wstawiają od razu"},
        std::tuple{"Grekakursyw1", "Greka kursywą", "Litery greckie pisane kursywą"},
        std::tuple{"ZapisujprzezroczystePNG1", "Zapisuj przezroczyste PNG",
                   "Białe tło obrazków PNG przezroczyste"}}) {
    QAction* a =
        addEntry(options, QLatin1String(name), QString::fromUtf8(caption), QString::fromUtf8(hint));
    a->setCheckable(true);
  }
  connect(m_actions["Automatycznewstawianie1"], &QAction::toggled, this,
          [this](bool on) { m_session->setAutoInsert(on); });
  connect(m_actions["Grekakursyw1"], &QAction::triggered, this, [this](bool on) {
    m_session->setGreekItalic(on);
    m_paper->refresh();
  });
  options->addSeparator();
  auto* languages = new QActionGroup(this);
  for (const auto& [name, caption] :
       {std::pair{"Angielski1", "Angielski"}, std::pair{"Polski1", "Polski"}}) {
    QAction* a = addEntry(options, QLatin1String(name), QString::fromUtf8(caption),
                          QStringLiteral("Język programu"));
    a->setCheckable(true);
    a->setActionGroup(languages);
    a->setChecked(QLatin1String(name) == u"Polski1");
    later(a);
  }

  QMenu* help = menuBar()->addMenu(QStringLiteral("P&omoc"));
  later(addEntry(help, "Poradadnia1", QStringLiteral("Porada &dnia..."),
                 QStringLiteral("Porada dnia")));
  help->addSeparator();
  connect(addEntry(help, "HelpContentsItem", QStringLiteral("&Spis treści"),
                   QStringLiteral("Spis treści pomocy")),
          &QAction::triggered, this, [this] { helpWindow()->showContents(); });
  connect(addEntry(help, "HelpSearchItem", QStringLiteral("Pomoc na &temat..."),
                   QStringLiteral("Szukaj w pomocy")),
          &QAction::triggered, this, [this] { helpWindow()->showSearch(); });
  connect(addEntry(help, "HelpHowToUseItem", QStringLiteral("&O pomocy"),
                   QStringLiteral("Jak korzystać z pomocy")),
          &QAction::triggered, this, [this] { helpWindow()->showHowToUse(); });
  help->addSeparator();
  connect(addEntry(help, "o_progr", QStringLiteral("O &programie..."),
                   QStringLiteral("Informacje o programie")),
          &QAction::triggered, this, [this] {
            AboutBox about(this);
            about.exec();
          });
}

bool MainWindow::clipboardHasText() const {
  return platform::ClipboardHasText();
}

void MainWindow::copyToClipboard() {
  const model::TEqbody* element = m_session->active();
  m_session->copy();
  if (!element) return;
  // The markup as text (what the editor reads back), and for other programs the same element
  // as MathML and as a picture.
  const document::ClipboardContent content = document::ClipboardContentOf(*element);
  platform::PutOnClipboard(content.markup, content.mathml, content.picture);
}

void MainWindow::cutToClipboard() {
  copyToClipboard();
  m_session->clear();
}

void MainWindow::buildPopupRight() {
  m_popupRight = new QMenu(this);
  m_popupRight->setObjectName(QStringLiteral("PopupRight"));
  connect(addEntry(m_popupRight, "Dodajnalewo1", QStringLiteral("Dodaj pole na lewo"),
                   QStringLiteral("Dodaj puste pole na lewo")),
          &QAction::triggered, this, [this] {
            m_session->addFieldLeft();
            m_paper->refresh();
          });
  connect(addEntry(m_popupRight, "Dodajnaprawo1", QStringLiteral("Dodaj pole na prawo"),
                   QStringLiteral("Dodaj puste pole na prawo")),
          &QAction::triggered, this, [this] {
            m_session->addFieldRight();
            m_paper->refresh();
          });
  connect(addEntry(m_popupRight, "Wstawzpalety1", QStringLiteral("Wstaw z palety"),
                   QStringLiteral("Wstaw obiekt z palety")),
          &QAction::triggered, this, &MainWindow::insertFromPalette);
  m_popupRight->addSeparator();
  // The clipboard commands of the Edit menu, for the element the menu was opened on.
  const std::pair<const char*, std::function<void()>> clipboard[] = {
      {"Wytnij", [this] { cutToClipboard(); }},
      {"Kopiuj", [this] { copyToClipboard(); }},
      {"Wklej", [this] { m_session->paste(platform::ClipboardText()); }},
      {"Wyczyść", [this] { m_session->clear(); }}};
  for (const auto& [caption, run] : clipboard) {
    const QString text = QString::fromUtf8(caption);
    const QString name = text == u"Wyczyść" ? QStringLiteral("Wyczy1") : text + u'1';
    connect(addEntry(m_popupRight, name, text, text), &QAction::triggered, this, [this, run] {
      run();
      m_paper->refresh();
    });
  }
}

void MainWindow::buildToolbar() {
  m_toolbar = addToolBar(QStringLiteral("SpeedBar"));
  m_toolbar->setMovable(false);
  m_toolbar->setIconSize(QSize(20, 20));
  m_toolbar->setFixedHeight(33);
  // Each button: its name, the theme icon, its caption when there is no icon, and its hint
  // (the short part shows as the tooltip, the long part in the status line).
  struct Button {
    const char* name;
    const char* icon;
    const char* text;
    const char* hint;
  };
  const Button groups[][6] = {
      {{"SBNew", "document-new", "N", "Nowy|Nowy wzór"},
       {"SBOpen", "document-open", "O", "Otwórz|Otwórz wzór"},
       {"SBSave", "document-save", "Z", "Zapisz|Zapisz wzór"},
       {"SBPrint", "document-print", "D", "Drukuj|Drukuj wzór"}},
      {{"SBcut", "edit-cut", "✂", "Wytnij|Wytnij zaznaczony obiekt"},
       {"SBcopy", "edit-copy", "K", "Kopiuj|Kopiuj zaznaczony obiekt"},
       {"SBpaste", "edit-paste", "W", "Wklej|Wklej obiekt"},
       {"SBWiz", "tools-wizard", "Kr", "Kreator|Wklej z kreatora"}},
      {{"SBUndo", "edit-undo", "↶", "Cofnij|Cofnij ostatnią czynność"},
       {"SBRedo", "edit-redo", "↷", "Ponów|Ponów cofniętą czynność"}},
      {{"wlacz_narz", "", "√", "Wzorce|Paleta ze wzorcami"},
       {"SBGreek", "", "αβ", "Greka|Paleta z alfabetem greckim"},
       {"SBSymb", "", "∃±", "Symbole|Paleta z symbolami"},
       {"SBHat", "", "â", "Daszki i tyldy|Paleta z daszkami, tyldami i innymi ozdobnikami"},
       {"SButScale", "zoom-in", "%", "Skala|Szybki wybór skali podglądu"}},
      {{"SBit", "format-text-italic", "K", "Kursywa|Włącza lub wyłącza pisanie kursywą"}},
  };
  bool first = true;
  for (const auto& group : groups) {
    if (!first) m_toolbar->addSeparator();
    first = false;
    for (const Button& b : group) {
      if (!b.name) break;
      const QString hint = QString::fromUtf8(b.hint);
      QAction* a = m_toolbar->addAction(
          ToolbarIcon(QLatin1String(*b.icon ? b.icon : b.name), QString::fromUtf8(b.text)),
          QString::fromUtf8(b.text));
      a->setObjectName(QLatin1String(b.name));
      a->setToolTip(hint.section(u'|', 0, 0));
      a->setStatusTip(hint.section(u'|', 1));
      a->setEnabled(false);
      m_actions[QLatin1String(b.name)] = a;
    }
  }
  m_actions["SBit"]->setCheckable(true);
  // The file, clipboard and history buttons run the menus' commands.
  for (const auto& [button, entry] :
       {std::pair{"SBNew", "FileNewItem"}, std::pair{"SBOpen", "FileOpenItem"},
        std::pair{"SBSave", "FileSaveItem"}, std::pair{"SBcut", "EditCutItem"},
        std::pair{"SBcopy", "EditCopyItem"}, std::pair{"SBpaste", "EditPasteItem"},
        std::pair{"SBUndo", "EditUndoItem"}, std::pair{"SBRedo", "EditRedoItem"}}) {
    QAction* original = m_actions[QLatin1String(entry)];
    connect(m_actions[QLatin1String(button)], &QAction::triggered, original, &QAction::trigger);
    m_actions[QLatin1String(button)]->setEnabled(original->isEnabled());
  }
  connect(m_actions["SBit"], &QAction::triggered, this, [this] {
    m_session->toggleItalic();
    m_paper->refresh();
  });
  // The zoom button opens the zoom entries under it.
  QAction* scale = m_actions["SButScale"];
  scale->setEnabled(true);
  scale->setMenu(m_actions["SButScaleMenu"]->menu());
  if (auto* button = qobject_cast<QToolButton*>(m_toolbar->widgetForAction(scale)))
    button->setPopupMode(QToolButton::InstantPopup);
  auto* spacer = new QWidget(m_toolbar);
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  m_toolbar->addWidget(spacer);
  QAction* help =
      m_toolbar->addAction(ToolbarIcon(QStringLiteral("help-contents")), QStringLiteral("?"));
  help->setObjectName(QStringLiteral("SBHelp"));
  help->setToolTip(QStringLiteral("Pomoc"));
  help->setStatusTip(QStringLiteral("Spis treści pomocy"));
  connect(help, &QAction::triggered, this, [this] { helpWindow()->showContents(); });
  m_actions["SBHelp"] = help;
}

std::optional<int> MainWindow::askZoom() {
  QDialog dialog(this);
  dialog.setWindowTitle(QStringLiteral("Skala"));
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(QStringLiteral("Podaj skalę podglądu [%]"), &dialog));
  auto* spin = new ZoomSpinBox(&dialog);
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
  for (QLabel*& panel : m_panels) {
    panel = new QLabel(bar);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addWidget(panel, panel == m_panels[0] ? 1 : 0);
  }
  FitStatusPanels(m_panels, m_session->messages());
}

// The value dialog and the plot window are made once, on first use, and keep their state (the
// places and the button's caption; the curves and settings); each works on the current element.
template <class Dialog>
void MainWindow::openOnce() {
  auto* dialog = findChild<Dialog*>();
  if (!dialog)
    dialog = new Dialog([this]() -> const model::TEqbody* { return m_session->active(); }, this);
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
  // The buttons follow the session; the library paste waits for its command.
  const auto show = [this](const char* name, bool enabled) {
    m_actions[QLatin1String(name)]->setEnabled(enabled && QLatin1String(name) != u"SBWiz");
  };
  show("SBit", ui.italicEnabled);
  m_actions["SBit"]->setChecked(ui.italicDown);
  show("SBcut", ui.cutEnabled);
  show("SBcopy", ui.copyEnabled);
  // Paste: one rule for the button, the Edit menu's entry and its shortcut.
  show("SBpaste", ui.pasteEnabled);
  show("SBWiz", ui.wizardEnabled);
  show("SBUndo", ui.edit.undo);
  show("SBRedo", ui.edit.redo);
  // The Edit menu's entries, shortcuts included.
  m_actions["EditUndoItem"]->setEnabled(ui.edit.undo);
  m_actions["EditRedoItem"]->setEnabled(ui.edit.redo);
  m_actions["EditCutItem"]->setEnabled(ui.edit.cut);
  m_actions["EditCopyItem"]->setEnabled(ui.edit.copy);
  m_actions["EditDerive"]->setEnabled(ui.edit.copy);
  m_actions["EditPasteItem"]->setEnabled(ui.pasteEnabled);
  m_actions["EditClearItem"]->setEnabled(ui.edit.cut);
  m_actions["Zaznaczwzr1"]->setEnabled(ui.edit.selectAll);
  // The Insert menu's entries, shortcuts included, as the current element allows; all of them
  // wait while a field is edited.
  for (QAction* a : m_insertEntries) a->setEnabled(ui.insertMenuEnabled && ui.insert.object);
  m_actions["MAddLeft"]->setEnabled(ui.insertMenuEnabled && ui.insert.addField);
  m_actions["MAddRight"]->setEnabled(ui.insertMenuEnabled && ui.insert.addField);
  if (QMenu* menu = menuBar()->findChild<QMenu*>(QStringLiteral("wstaw")))
    menu->menuAction()->setEnabled(ui.insertMenuEnabled);
  if (QMenu* menu = menuBar()->findChild<QMenu*>(QStringLiteral("Wzorzec1")))
    menu->menuAction()->setEnabled(ui.insertMenuEnabled && ui.insert.object);
  m_panels[1]->setText(ui.zoom);
  m_panels[2]->setText(ui.editMode);
  m_panels[3]->setText(ui.selection);
  // A new notice takes the first panel (until the next hint of an entry under the mouse); the
  // panel is narrow, so its tooltip holds the whole text.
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
  // On a palette the keys count as the main window's, but its two lists keep their own while
  // the user works in one (a list takes the focus only from a click into it).
  if (widget->window() != this && focus && focus->window() == widget->window())
    return QMainWindow::eventFilter(watched, event);
  if (widget != (focus ? focus : widget->window())) return QMainWindow::eventFilter(watched, event);
  auto* k = static_cast<QKeyEvent*>(event);
  if (k->isAutoRepeat() && event->type() == QEvent::KeyRelease) return false;
  const bool ctrl = k->modifiers() & Qt::ControlModifier;
  const bool alt = k->modifiers() & Qt::AltModifier;
  // A key press is judged once, when Qt offers it first (as a possible shortcut); a press that
  // is swallowed then is kept from the focused control too. Presses a control passes on to its
  // parent (Enter from the edit box) are not judged again.
  if (event->type() == QEvent::ShortcutOverride) {
    // Ctrl held when an arrow goes down counts for its release too, whichever key is let go
    // first.
    m_ctrlAtPress = ctrl;
    const bool wasEditing = m_session->editedField() != nullptr;
    m_swallowPress = m_session->keyPress(keyOf(k->key()), ctrl, alt);
    if (!m_swallowPress) return false;
    if (!wasEditing && m_session->editedField()) {
      m_paper->refresh();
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
    return swallow;
  }
  const edit::Session::Key arrow = keyOf(k->key());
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
  for (int i = 0; i < edit::kPaletteCount; ++i) {
    const auto id = edit::PaletteId(i);
    for (const char* name : {kPaletteSwitches[i].button, kPaletteSwitches[i].entry}) {
      QAction* a = m_actions[QLatin1String(name)];
      a->setCheckable(true);
      a->setEnabled(true);
      connect(a, &QAction::triggered, this, [this, id] { togglePalette(id); });
    }
  }
}

void MainWindow::togglePalette(edit::PaletteId id) {
  bool& shown = m_paletteShown[int(id)];
  shown = !shown;
  m_palettes->window(id)->setVisible(shown);
  m_actions[QLatin1String(kPaletteSwitches[int(id)].button)]->setChecked(shown);
  m_actions[QLatin1String(kPaletteSwitches[int(id)].entry)]->setChecked(shown);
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
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) activationState();
  // Another desktop font: the status panels take their texts' new widths.
  if (event->type() == QEvent::FontChange && m_panels[0])
    FitStatusPanels(m_panels, m_session->messages());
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
  m_config.rememberFileTypes = m_actions["Pamitajtypyplikw1"]->isChecked();
  m_config.autoInsert = m_session->autoInsert();
  m_config.greekItalic = m_actions["Grekakursyw1"]->isChecked();
  m_config.transparentPng = m_actions["ZapisujprzezroczystePNG1"]->isChecked();
  platform::SaveConfig(*m_store, m_config);
  event->accept();
}

}  // namespace formulant::app
