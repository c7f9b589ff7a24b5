#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

#include "edit/activation.h"
#include "edit/messages.h"
#include "edit/palettes.h"
#include "model/formula.h"

namespace formulant::edit {

/// The zoom at which something of `size` (at 100 %) fills a main window of `window` outer size,
/// less 40 pixels across and 100 down for the window's own parts: the smaller of the two ratios
/// in percent, rounded (halves to even), clamped to 25 to 400.
int FitZoom(QSize window, QSize size);

/// What the toolbar, the Insert menu and the status line show of the editing state.
struct UiState {
  bool italicEnabled = false;  ///< "Kursywa"
  bool italicDown = false;
  bool cutEnabled = false;
  bool copyEnabled = false;
  bool pasteEnabled = false;
  bool wizardEnabled = false;  ///< paste from the formula library
  bool undoEnabled = false;
  bool redoEnabled = false;
  bool insertMenuEnabled = true;  ///< "W&staw"
  QString editMode;               ///< status panel 3
  QString selection;              ///< status panel 4
};

/// What the session asks of the window around it. Every member may be left empty.
struct Environment {
  /// Whether the Ctrl key is held down now.
  std::function<bool()> ctrlHeld;
  /// Whether the clipboard holds plain text.
  std::function<bool()> clipboardHasText;
  /// Pops up the element context menu next to the active element.
  std::function<void(const model::TEqbody&)> showContextMenu;
  /// Covers the paper with its still picture while the tree changes, and uncovers it.
  std::function<void()> hidePaper;
  std::function<void()> showPaper;
  /// Sees every notification as the handler receives it (for tests and diagnostics).
  std::function<void(model::TInfo)> notified;
};

/// The editor without its window: the formula, its active element, the in-place editing of
/// text fields, the notification handler and the toolbar and status state it keeps, the key
/// rules, and the undo history. A window shows it and forwards the user's input to it; tests
/// drive it the same way.
class Session {
 public:
  explicit Session(const model::TextMeasurer& measurer, Environment environment = {});

  model::Formula& formula() { return m_formula; }
  const model::Formula& formula() const { return m_formula; }
  model::TEqbody& root() const { return *m_formula.root(); }
  /// The active element, or null.
  model::TEqbody* active() const { return ActiveSlot ? ActiveSlot.element() : nullptr; }
  /// The text field being edited in place, or null.
  model::TEqbox* editedField() const;

  model::PEqBody ActiveSlot;
  bool NegCursor = false;
  bool AutoInsert = false;
  bool Modified = false;
  /// Set while the window is being built: the handler ignores every notification.
  bool Creating = true;
  Messages messages;
  UiState ui;
  QStringList UndoList;
  int UndoPos = -1;
  int RedoPos = -1;

  /// Lays the whole formula out again.
  void repaint();
  /// Makes the element in `slot` the active one: the old one deactivated, the new activated
  /// with the negative-cursor setting.
  void setActive(const model::PEqBody& slot);
  /// Records the formula as it is before a change.
  void SaveUndoStep();
  /// Replaces the whole formula by what `markup` builds and makes its first element active.
  void rebuild(const QString& markup);
  /// A new, untitled formula of one empty field (the old one can be undone back).
  void newFormula();
  /// Opens the document at `path` as the formula (through the imports and the reader). False,
  /// with the formula unchanged, when the file cannot be read; `error` then says why.
  bool open(const QString& path, QString* error);
  /// The document's file, or the untitled name.
  QString CurrentFileName;

  /// The notification handler of the formula.
  void ustaw(model::PEqBody co, model::TInfo info, int x, int y);
  /// A tick of the blink timer.
  void CursTimerTimer();
  /// "Kursor w negatywie": the setting, and the active element shown anew in it.
  void setNegCursor(bool on);

  /// In-place editing of the text field of a plain element: a click on its text starts it,
  /// every change of the edit box's text is reported, Enter or the loss of focus ends it.
  void Clicked(model::TEqbox& field);
  void EditChange(model::TEqbox& field, const QString& text);
  void FinishEdit(model::TEqbox& field);
  /// A mouse button pressed on a field's text.
  void TextMouseDown(model::TEqbox& field, Button button, int x, int y);

  /// Adds an empty field to the right of (or left of) the active element and makes it active.
  void addFieldRight();
  void addFieldLeft();
  /// Makes the whole formula the active element.
  void selectAll();
  /// Turns the active element into a template of `kind` (with the brackets `left` and `right`
  /// for a bracket pair); an element that is no plain field stays as it was. Records an undo
  /// step either way.
  void applyTemplate(model::TTemplate kind, const QString& left = {}, const QString& right = {});
  /// A ready-made matrix of `size` × `size` empty fields (3 or 4) at the active element.
  void insertMatrix(int size);
  /// Insert from the palettes: the templates palette's choice turns the active element (the
  /// first kind in the order of TemplateChoice that is chosen decides), then a Greek letter, a
  /// symbol or an accent turns it if it is still a plain field. Records an undo step, also when
  /// nothing changes.
  void insertFromPalette(const PaletteChoice& choice);
  /// "Kursywa": the field being edited between italic and upright.
  void toggleItalic();

  /// Back to the formula before the last recorded step, and forward again.
  void undo();
  void redo();
  /// The markup of the active element, as the clipboard receives it (empty without one).
  QString copy();
  /// Reads `text` (native markup, LaTeX or MathML) into the active element's place.
  void paste(const QString& text);
  /// Removes the active element; its left neighbour, its row's owner or the root row's new
  /// first element becomes active.
  void clear();
  /// Copy, then clear; the copied markup.
  QString cut();

  /// Which entries of the Edit menu can be used now.
  struct EditState {
    bool paste = false, wizardPaste = false, copy = false, cut = false, undo = false, redo = false,
         selectAll = false;
  };
  EditState editState(bool clipboardHasText) const;

  /// Which entries of the Insert menu can be used now.
  struct InsertState {
    bool addField = false;  ///< "Pole na lewo", "Pole na prawo"
    bool object = false;    ///< "Obiekt" and the templates
  };
  InsertState insertState() const;

  /// The zoom in percent, 25 to 400.
  int ScalePercent = 100;
  /// Shows the formula at `percent` (clamped to 25 to 400), laid out anew.
  void setZoom(int percent);
  /// The zoom at which `element` fills a main window of `window` outer size (less 40 pixels
  /// across and 100 down for the window's own parts), clamped to 25 to 400. Leaves the formula
  /// at 100 %, where the ratio is taken.
  int fitZoom(const model::TEqbody& element, QSize window);
  /// "Greka kursywą": every Greek letter in italic or upright; the first element becomes active.
  void setGreekItalic(bool on);

  enum class Key { Enter, Delete, Left, Right, Up, Down, Other };
  /// A key pressed in the main window or a palette (not while a dialog is shown). True when the
  /// key is swallowed: it reaches neither the focused control nor a menu shortcut.
  bool keyPress(Key key, bool ctrl, bool alt);
  /// A key released: the arrows move the selection.
  void keyRelease(Key key, bool ctrl);

 private:
  void changeWith(const std::function<void()>& change);
  void addField(bool right);
  void readMatrix(int size);

  Environment m_env;
  model::Formula m_formula;
};

}  // namespace formulant::edit
