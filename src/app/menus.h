#pragma once

#include <span>

namespace formulant::app {

/// Every command a menu entry or a toolbar button runs.
enum class Command {
  None,  ///< a menu that only opens its entries
  FileNew,
  FileOpen,
  FileSave,
  FileSaveAs,
  WordPaste,
  WordFetch,
  SaveBraille,
  SaveSymbolList,
  ExportLaTeX,
  ExportSvg,
  ExportPdf,
  Speak,
  Print,
  PrintSetup,
  Exit,
  Undo,
  Redo,
  Cut,
  Copy,
  CopyBmp,
  CopyWmf,
  CopyLaTeX,
  Paste,
  LibraryPaste,
  LibraryAdd,
  Clear,
  SelectAll,
  Value,
  Plot,
  Zoom50,
  Zoom100,
  Zoom150,
  Zoom200,
  FitWhole,
  FitSelection,
  ZoomAsk,
  PaletteTemplates,
  PaletteGreek,
  PaletteSymbols,
  PaletteAccents,
  Toolbar,
  InsertObject,
  Fraction,
  Root,
  Integral,
  IndexHigh,
  IndexLow,
  IndexBoth,
  SquareBrackets,
  RoundBrackets,
  CurlyBrackets,
  AddLeft,
  AddRight,
  NegCursor,
  RememberTypes,
  AutoInsert,
  KeepTypedText,
  GreekItalic,
  TransparentPng,
  English,
  Polish,
  TipOfDay,
  HelpContents,
  HelpSearch,
  HelpHowToUse,
  About,
  Italic,
  ZoomMenu,  ///< the toolbar's zoom button: it opens the zoom entries
};

/// What else a menu row is.
enum MenuFlag : unsigned {
  kCheckable = 1,
  kChecked = 2,
  kLater = 4,         ///< shown disabled: its command comes in a later version
  kZoomChoice = 8,    ///< one of the zoom radio entries
  kZoomPopup = 16,    ///< also on the toolbar zoom button's menu
  kLanguage = 32,     ///< one of the two language radio entries
  kInsertEntry = 64,  ///< an Insert entry that turns the current element
};

/// One row of a menu table. A row followed by rows one level deeper is a menu holding them; a
/// row without a name is a separator.
struct MenuRow {
  int depth;            ///< 0 for a menu of the menu bar
  const char* name;     ///< the object name of the entry (or of the menu)
  const char* caption;  ///< with its "&" access mark
  const char* hint;     ///< the long hint, shown in the status line
  int shortcut;         ///< a key combination, 0 for none
  Command command;
  unsigned flags;
};

/// One toolbar button. A row without a name is a separator.
struct ToolbarRow {
  const char* name;
  const char* icon;  ///< the theme icon; empty: drawn from the caption
  const char* text;  ///< the caption, shown when there is no icon
  const char* hint;  ///< the short hint (tooltip), a bar, and the long hint
  Command command;
  bool atRightEdge = false;
};

/// The main menu, the element's right-click menu and the toolbar.
std::span<const MenuRow> MainMenuRows();
std::span<const MenuRow> PopupRightRows();
std::span<const ToolbarRow> ToolbarRows();

}  // namespace formulant::app
