#pragma once

#include <QActionGroup>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QTimer>
#include <QToolBar>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "app/held_presses.h"
#include "app/menus.h"
#include "document/document.h"
#include "document/writer.h"
#include "edit/session.h"
#include "platform/recovery.h"
#include "platform/settings.h"
#include "platform/word_processor.h"
#include "render/fonts.h"

namespace formulant::app {

class DialogTitle;
class HelpWindow;
class LanguageSwitch;
class LibraryWindow;
class Paper;
class Palettes;

/// The editor's main window: menus, toolbar, the paper with the formula, and the status line.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  /// A window over the settings in `store` (read now, written when the window closes).
  explicit MainWindow(std::unique_ptr<platform::SettingsStore> store, QWidget* parent = nullptr);
  ~MainWindow() override;

  edit::Session& session() { return *m_session; }
  /// What belongs to the formula's file: its name, its changed state, its recovery file.
  document::Document& document() { return *m_document; }
  /// Opens the document at `path` without a dialog; a failure is shown in a message box and
  /// leaves the formula as it was.
  void openFile(const QString& path);
  /// The document commands.
  void fileNew();
  void fileOpen();
  /// Save and Save As: false when nothing was saved (cancelled, or the file cannot be written,
  /// which is shown).
  bool fileSave();
  bool fileSaveAs();
  /// Before the first save of a LaTeX file as LaTeX: LaTeX, the program's own document (the
  /// native markup), or nothing when the user cancels.
  std::optional<document::DocType> askLaTeXKept(const QString& path);
  /// Writes the formula to `path` as a document of `type` (the ending is appended unless the
  /// name has it), the classic metafile when asked. False, with the reason shown and any old
  /// file kept, when it cannot be written.
  bool saveAs(QString path, document::DocType type, bool classicMetafile = false);
  /// The export commands: the symbol list for screen readers, the Braille file, the formula
  /// read aloud.
  void saveSymbolList();
  void saveBraille();
  void speak();
  /// Writes the whole formula as the formula output named `output` to a file the user chooses
  /// in a dialog titled `title` listing `filter` (whose ending is appended to a name without
  /// it unless `addEnding` is false). The document keeps its name and changed state.
  void exportFormula(QStringView output, const QString& title, const QString& filter,
                     bool addEnding = true);
  /// Asks whether to save a changed formula; false when the user cancels.
  bool checkFileSave();
  /// Crash recovery: while the formula has unsaved changes it is kept in this editor's own file
  /// in `folder`, written at most once per `intervalMs` off the typing path; the file goes when
  /// the window closes normally (or nothing is left unsaved).
  void keepRecovery(const QString& folder, int intervalMs = 1000);
  platform::RecoveryKeeper* recoveryKeeper() const { return m_document->recoveryKeeper(); }
  /// Offers the formulas that editors which ended without closing left in `folder`, newest
  /// first: a Yes opens one as a changed formula bearing its file's name (its file is then
  /// taken over by this editor's own) and ends the offers, a No removes it. True when one was
  /// opened.
  bool offerRecovery(const QString& folder);
  /// The list of recently used documents (a file of the test's choosing).
  void setRecentStore(const QString& path) { m_recentStore = path; }
  static QString fileFilters();
  Paper* paper() const { return m_paper; }
  /// The texts of the four status panels.
  QString statusText(int panel) const;
  /// The action of a menu entry or button, by its name (as "SBcut", "Kursorwnegatywie1").
  QAction* action(const QString& name) const;
  /// The help window, made on first use.
  HelpWindow* helpWindow();
  /// The four palettes.
  Palettes* palettes() const { return m_palettes; }
  /// Shows the palette if it is hidden and hides it if it is shown, with its toolbar button and
  /// "Widok" entry; ends the editing of a field.
  void togglePalette(edit::PaletteId id);
  bool paletteShown(edit::PaletteId id) const { return m_paletteShown[int(id)]; }
  /// "Obiekt": what the palettes hold chosen, applied to the current element.
  void insertFromPalette();
  /// Runs what a menu entry or toolbar button does.
  void run(Command command);
  /// Copy as picture: the formula as a bitmap, or as a classic metafile (offered with SVG and
  /// PNG for the programs that paste no metafile).
  void copyAsBitmap();
  void copyAsMetafile();
  /// Copy as LaTeX: the active element's LaTeX as the clipboard's only content, plain text.
  void copyAsLaTeX();
  /// Printing: the print dialog, then the formula on one page (print_commands.cpp).
  void print();
  void printSetup();
  /// The link with a running LibreOffice Writer (writer_commands.cpp).
  void pasteIntoWriter();
  void fetchFromWriter();
  /// Where the language files are read, and the per-user data folder (the formula library and
  /// the tips); tests point them at folders of their own.
  void setProgramDir(const QString& folder) { m_programDir = folder; }
  void setDataDir(const QString& folder) { m_dataDir = folder; }
  const QString& dataDir() const { return m_dataDir; }
  /// The word processor the link with LibreOffice Writer talks to (by default the Writer the
  /// user started, reached through the helper in the program's folder); tests give their own.
  void setWordProcessor(std::unique_ptr<platform::WordProcessor> link);
  /// The language switch: every caption the language file `source` lists becomes the line of
  /// `target` at the same place, and the window's message texts become `target`'s. A file that
  /// cannot be read, or is too short, is told in a message box.
  /// Switches the language (see LanguageSwitch); a failure is told when `tell` (at start it
  /// leaves the editor in Polish without a word).
  void switchLanguage(const QString& source, const QString& target, bool tell = true);
  LanguageSwitch& language() { return *m_language; }

 protected:
  bool event(QEvent* event) override;
  /// Opens the dialog of type Dialog, made on first use.
  template <class Dialog>
  void openOnce();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  void buildToolbar();
  void buildPopupRight();
  /// Adds the entries of a menu table to a menu bar or a menu.
  void addRows(QWidget* menu, std::span<const MenuRow> rows);
  /// The entry or button of that name (one of the tables').
  QAction* act(const char* name) const;
  void zoomTo(int percent);
  /// Zooms so that `element` fills the window, and scrolls to it.
  void fitZoom(const model::TEqbody* element);
  /// The formula library: a chosen entry pasted at the current element, the current element
  /// added under a description the user gives.
  LibraryWindow* library();
  QString libraryPath() const;
  void pasteFromLibrary();
  void addToLibrary();
  /// The tip dialog, on demand, and at the first activation when the settings ask for it.
  void showTip(bool atStart = false);
  /// The status panels fitted to the longest texts they show in the current language.
  void fitStatusPanels();
  bool clipboardHasText() const;
  /// Copy and cut: the active element onto the clipboard as LaTeX (the plain text), the
  /// program's markup, MathML and a picture.
  void copyToClipboard();
  void cutToClipboard();
  void buildStatusLine();
  void buildPalettes();
  /// F6 (Shift+F6 back) from `window`, the main window or a palette: the keys go to the next
  /// shown palette, after the last back to the main window. Nothing without a shown palette.
  void cyclePaletteKeys(const QWidget* window, bool back);
  /// The keys back to the main window: its formula takes them.
  void keysToFormula();
  /// The element's menu, beside `element`.
  void showElementMenu(const model::TEqbody& element);
  /// The main window or one of its palettes: the windows whose keys the session judges.
  bool ownWindow(const QWidget* window) const;
  /// The toolbar, menus and status line as the session's state says.
  void showState();
  /// The caption: the document's name, marked "*" while it has unsaved changes.
  void showCaption();
  /// Each time the window becomes active (and when the clipboard changes): the library paste
  /// and the paste button follow the current element and the clipboard.
  void activationState();
  /// The zoom dialog: a percentage from 25 to 400, or nothing when cancelled.
  std::optional<int> askZoom();

  render::FontMeasurer m_measurer;
  std::unique_ptr<edit::Session> m_session;
  std::unique_ptr<platform::SettingsStore> m_store;
  platform::Config m_config;
  /// The settings as read at start: closing writes only what this window changed since.
  platform::Config m_configRead;
  Paper* m_paper = nullptr;
  QScrollArea* m_scroll = nullptr;
  QToolBar* m_toolbar = nullptr;
  QMenu* m_popupRight = nullptr;
  QMenu* m_zoomPopup = nullptr;
  QActionGroup* m_zoomGroup = nullptr;
  QActionGroup* m_languageGroup = nullptr;
  std::unique_ptr<LanguageSwitch> m_language;
  QString m_programDir;
  QString m_dataDir;
  QString m_shownLanguage = QStringLiteral("pol");  // the language file the captions come from
  // The titles of the open and save dialogs.
  DialogTitle* m_openTitle = nullptr;
  DialogTitle* m_saveTitle = nullptr;
  bool m_firstActivate = true;
  HelpWindow* m_help = nullptr;
  Palettes* m_palettes = nullptr;
  bool m_paletteShown[edit::kPaletteCount] = {};
  QLabel* m_panels[4] = {};
  QTimer m_blink;
  bool m_swallowPress = false;
  HeldPresses m_heldPresses;
  QString m_recentStore;
  bool m_ctrlAtPress = false;
  int m_noticeCount = 0;  // the session's notices shown so far
  std::map<QString, QAction*> m_actions;
  // Printing (print_commands.cpp).
  // The printer, made on first use and kept, so that the set-up and the last job's choices stay
  // (shared: the type is complete only there).
  struct Printing;
  std::shared_ptr<Printing> m_printing;
  Printing& printing();

  // The link with LibreOffice Writer (writer_commands.cpp).
  platform::WordProcessor& wordProcessor();
  /// The word processor connected, or null after telling why it is not (not running, or the
  /// means to reach it missing).
  platform::WordProcessor* connectWordProcessor();
  void wordWarning(const QString& text, const QString& reason = {});
  /// A call into the word processor failed: the connection ends and `reason` is told. After a
  /// wait the user gave up (`gaveUp`) the connection has ended already: `reason` alone is told.
  void wordFailed(platform::WordProcessor& link, const QString& reason, bool gaveUp = false);
  std::unique_ptr<platform::WordProcessor> m_wordProcessor;

  std::vector<QAction*> m_insertEntries;  // the templates of the Insert menu
  // The formula's file, with the keeper of its recovery file; it goes before the session whose
  // formula the keeper reads.
  std::unique_ptr<document::Document> m_document;
};

}  // namespace formulant::app
