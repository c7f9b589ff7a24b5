#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "edit/activation.h"
#include "edit/environment.h"
#include "edit/key_moves.h"
#include "edit/messages.h"
#include "edit/palettes.h"
#include "edit/ui_state.h"
#include "edit/undo_history.h"
#include "model/cp1250.h"
#include "model/formula.h"

namespace formulant::edit {

/// The editor without its window: the formula, its active element, the undo history, and what
/// the window shows of them. A window shows it and forwards the user's input to it; tests drive
/// it the same way. Its work is written by job:
/// - session.cpp: the formula's life, the notification handler and the state the window shows;
/// - session_typing.cpp: typing into a text field in place;
/// - session_commands.cpp: the edit commands (fields, templates, palettes, clipboard, delete);
/// - key_moves.cpp: which keys the session takes and where the arrows lead.
class Session {
 public:
  explicit Session(const model::TextMeasurer& measurer, Environment environment = {});

  model::Formula& formula() { return m_formula; }
  const model::Formula& formula() const { return m_formula; }
  model::TEqbody& root() const { return *m_formula.root(); }
  /// The slot of the active element; nil while none is active.
  const model::PEqBody& activeSlot() const { return m_activeSlot; }
  /// The active element, or null.
  model::TEqbody* active() const { return m_activeSlot ? m_activeSlot.element() : nullptr; }
  /// The text field being edited in place, or null.
  model::TEqbox* editedField() const;

  /// What the toolbar, the Edit and Insert menus and the status line show now (the Paste
  /// entry as the environment's clipboard allows).
  UiState uiState() const;
  /// The window's message texts.
  const Messages& messages() const { return m_messages; }
  /// Another language's message texts: the status line shows them at once (the active element
  /// is shown anew).
  void setMessages(const Messages& messages);
  /// The undo history.
  const UndoHistory& history() const { return m_history; }

  /// "Automatyczne wstawianie": whether a palette's button inserts at once.
  bool autoInsert() const { return m_autoInsert; }
  void setAutoInsert(bool on) { m_autoInsert = on; }
  /// "Wpisany tekst w jednym polu": whether typed text stays the one field it was typed into, as
  /// in earlier versions, instead of becoming the elements it means when typing ends.
  bool keepTypedText() const { return m_keepTypedText; }
  void setKeepTypedText(bool on) { m_keepTypedText = on; }
  /// What the value dialog and the plot compute: the active element, or, while it is the last of
  /// the elements that the end of typing just made, all of those elements (a copy of them, valid
  /// until the next call).
  const model::TEqbody* computed();
  /// Where the elements computed() computes lie on the panel, when they are more than the active
  /// element (the paper frames them); empty otherwise.
  QRect typedRect() const;
  /// The clipboard changed, or the window became active: the library paste follows the active
  /// element. (Paste is worked out from the clipboard whenever uiState is asked for.)
  void clipboardChanged(bool hasText);

  /// Lays the whole formula out again.
  void repaint();
  /// Makes the element in `slot` the active one: the old one deactivated, the new activated
  /// with the negative-cursor setting.
  void setActive(const model::PEqBody& slot);
  /// Records the formula as it is before a change.
  void SaveUndoStep();
  /// The place of the current element (empty for the whole formula).
  model::TreePlace activePlace() const;
  /// After an undo or a redo, selects the element whose change it took back or made again.
  void selectChanged();
  /// Replaces the whole formula by what `markup` builds and makes its first element active;
  /// characters no field can keep are noted in `leftOut` when it is given.
  void rebuild(const QString& markup, model::cp1250::LeftOut* leftOut = nullptr);
  /// A new formula of one empty field (the old one can be undone back).
  void newFormula();
  /// The whole formula replaced by what the native `markup` builds (a document opened or
  /// recovered; the old formula can be undone back). A notice names the characters that no
  /// field could keep and were left out.
  void replaceFormula(const QString& markup);

  /// The notification handler of the formula.
  void ustaw(model::PEqBody co, model::TInfo info, int x, int y);
  /// A tick of the blink timer.
  void CursTimerTimer();
  /// "Kursor w negatywie": the setting, and the active element shown anew in it.
  bool negCursor() const { return m_negCursor; }
  void setNegCursor(bool on);

  /// In-place editing of the text field of a plain element: a click on its text starts it,
  /// every change of the edit box's text is reported, Enter or the loss of focus ends it. The
  /// field takes only characters that some element can show (ShowablePart): the others are
  /// refused with a notice, and the field's EditText is what it took. When editing ends, text
  /// changed by it that holds more than one token becomes the elements it means (see
  /// keepTypedText), in an undo step of its own, and the last of them is active.
  void Clicked(model::TEqbox& field);
  void EditChange(model::TEqbox& field, const QString& text);
  /// The user tried to put `text` into the edited field (typing, pasting or dropping it) and
  /// the edit box kept out its characters the documents cannot store: a notice names them.
  void EditRefused(const QString& text);
  void FinishEdit(model::TEqbox& field);
  /// A mouse button pressed on a field's text.
  void TextMouseDown(model::TEqbox& field, Button button, int x, int y);

  /// Adds an empty field to the right of (or left of) the active element and makes it active.
  /// Nothing happens, and no step is recorded, on the stack that stands directly in a binomial:
  /// the binomial's row holds only that stack, its own (see clear), and is stored as its rows.
  void addFieldRight();
  void addFieldLeft();
  /// Makes the whole formula the active element.
  void selectAll();
  /// Turns the active element into a template of `kind` (with the brackets `left` and `right`
  /// for a bracket pair); an element that is no plain field stays as it was. Records an undo
  /// step either way. A field turned into a function keeps its text as the function's name
  /// when it is one of the function names, and is "sin" otherwise (a function's name comes
  /// from the palette's list).
  void applyTemplate(model::TTemplate kind, const QString& left = {}, const QString& right = {});
  /// The same with the kind and brackets of an Insert entry.
  void applyTemplate(InsertEntry entry);
  /// A ready-made matrix of `size` × `size` empty fields (3 or 4) at the active element; none
  /// beside the stack of a binomial (see addFieldRight).
  void insertMatrix(int size);
  /// Insert from the palettes: the templates palette's choice turns the active element (the
  /// first kind in the order of TemplateChoice that is chosen decides), then a Greek letter, a
  /// symbol or an accent turns it if it is still a plain field. Text in the field is kept: in a
  /// template's first place, under an accent, or before a letter or a symbol, which then takes a
  /// field of its own after it. Records an undo step, also when nothing changes.
  void insertFromPalette(const PaletteChoice& choice);
  /// "Kursywa": the field being edited between italic and upright.
  void toggleItalic();

  /// Back to the formula before the last recorded step, and forward again.
  void undo();
  void redo();
  /// Copy: the element the clipboard receives (the active one; null without one).
  const model::TEqbody* copy();
  /// Reads `text` (native markup, LaTeX or MathML) into the active element's place. Characters
  /// the documents cannot store become Greek elements where the Symbol font shows them (Greek
  /// letters, arrows, relations, ...); the others are left out, with a notice that names them.
  /// A text longer than the imports read (see markup::kMaxFormulaText), or one that would make the
  /// formula larger than the memory allows (markup::FormulaMarkupLimit), is refused before the
  /// formula is changed: false, with why in `error`, and the formula stays as it was. Nothing
  /// goes beside the stack of a binomial (see addFieldRight): false, with no error.
  bool paste(const QString& text, QString* error = nullptr);
  /// The same for the program's own markup (a copy from this or another editor): read as it
  /// stands, without the imports.
  bool pasteMarkup(const QString& markup, QString* error = nullptr);
  /// Reads an entry of the formula library (native markup, ending with the entry's "@") into the
  /// active element's place, as paste does; nothing happens without an active element.
  bool pasteFromLibrary(const QString& entry, QString* error = nullptr);
  /// Removes the active element; its left neighbour, its row's owner or the root row's new
  /// first element becomes active. The stack that stands directly in a binomial is the
  /// binomial's own: it stays, and no step is recorded.
  void clear();

  /// Which entries of the Edit menu can be used now.
  EditState editState(bool clipboardHasText) const;
  /// Which entries of the Insert menu can be used now.
  InsertState insertState() const;

  /// The zoom in percent, 25 to 400.
  int zoom() const { return m_zoom; }
  /// Shows the formula at `percent` (clamped to 25 to 400), laid out anew.
  void setZoom(int percent);
  /// The zoom at which `element` fills a main window of `window` outer size (less 40 pixels
  /// across and 100 down for the window's own parts), clamped to 25 to 400. Leaves the formula
  /// at 100 %, where the ratio is taken.
  int fitZoom(const model::TEqbody& element, QSize window);
  /// "Greka kursywą": every Greek letter in italic or upright; the first element becomes active.
  void setGreekItalic(bool on);

  using Key = edit::Key;
  /// A key pressed in the main window or a palette (not while a dialog is shown). True when the
  /// key is swallowed: it reaches neither the focused control nor a menu shortcut.
  bool keyPress(Key key, bool ctrl, bool alt);
  /// A key released: the arrows move the selection.
  void keyRelease(Key key, bool ctrl);

 private:
  /// Covers the paper with its still picture while it lives, and uncovers it when it goes.
  class HiddenPaper {
   public:
    explicit HiddenPaper(const Environment& env) : m_env(env) {
      if (m_env.hidePaper) m_env.hidePaper();
    }
    ~HiddenPaper() {
      if (m_env.showPaper) m_env.showPaper();
    }
    HiddenPaper(const HiddenPaper&) = delete;
    HiddenPaper& operator=(const HiddenPaper&) = delete;

   private:
    const Environment& m_env;
  };

  /// Records an undo step and makes `change` with the paper covered.
  void changeWith(const std::function<void()>& change);
  /// After a change: `old` (the element active before it) deactivated, then the element in
  /// `slot` activated once the formula is laid out again.
  void showChange(model::TEqbody& old, const model::PEqBody& slot);
  /// The element in `slot` made active once the formula is laid out again.
  void layOutAndActivate(const model::PEqBody& slot);
  /// `element`, the active one, shown anew with its cursor as the setting asks.
  void showCursorAnew(model::TEqbody& element);
  void addField(bool right);
  void readMatrix(int size);
  /// Reads `markup` into the active element's place with the paper covered, after an undo
  /// step; a notice names the characters no field could keep.
  void readAtActive(const QString& markup);
  /// The end of typing into the field of `element`, the active element: its text becomes the
  /// elements it means, or, when it is to stay one field, only the characters the documents
  /// cannot store become signs of their own. May destroy `element`.
  void typeset(model::TEqbody& element);
  /// The elements the end of typing made, first to last, while the last is active and they are
  /// still one run; empty otherwise.
  std::vector<model::TEqbody*> typedRun() const;
  /// The slots of typedRun() when it holds more than one element (a template takes them all).
  std::vector<model::PEqBody> typedRunSlots() const;
  /// What a template or an accent put on the active element takes into its first place: the
  /// markup of `run` (typedRunSlots), whose elements then give way to one empty field, which is
  /// active; without a run, the text of the active field (see heldText).
  QString takeHeld(std::vector<model::PEqBody>& run);
  /// SaveUndoStep with the formula's markup as it is, `formula`, already written.
  void recordUndoStep(const QString& formula);
  /// The elements typing made are no longer what computed() gives.
  void forgetTyped();
  /// What the formula weighs (see markup::MarkupMeasure).
  qint64 weight() const;
  /// Tells the environment that the formula changed, and that it was edited.
  void changed();
  void edited();

  // The state comes before the formula, whose notifications reach it from the formula's first
  // moment to its last.
  model::PEqBody m_activeSlot;
  bool m_negCursor = false;
  bool m_autoInsert = false;
  bool m_keepTypedText = false;
  /// The text of the edited field as its editing began.
  QString m_textBeforeEditing;
  /// The first and the last element the end of typing made (see computed()), and their copy.
  model::PEqBody m_typedFirst, m_typedLast;
  std::unique_ptr<model::Formula> m_typedCopy;
  /// Set while the session is being built: the handler ignores every notification.
  bool m_creating = true;
  Messages m_messages;
  /// The state the notifications keep; uiState() adds what is worked out when asked.
  UiState m_ui;
  UndoHistory m_history;
  int m_zoom = 100;
  Environment m_env;
  model::Formula m_formula;
};

/// Lays the session's formula out at `percent` while it lives, and at the zoom it had again when
/// it goes (also when the work it covers fails): pictures for the printer and the word processor
/// are drawn at 100 %.
class ZoomFor {
 public:
  ZoomFor(Session& session, int percent) : m_session(session), m_zoom(session.zoom()) {
    if (percent != m_zoom) m_session.setZoom(percent);
  }
  ~ZoomFor() {
    if (m_session.zoom() != m_zoom) m_session.setZoom(m_zoom);
  }
  ZoomFor(const ZoomFor&) = delete;
  ZoomFor& operator=(const ZoomFor&) = delete;

 private:
  Session& m_session;
  int m_zoom;
};

}  // namespace formulant::edit
