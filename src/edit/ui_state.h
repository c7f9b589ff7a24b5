#pragma once

// What the window shows of the editing state (enabled entries, status texts), and how the
// element notifications move it: a state without a window, read by the window after each
// command.

#include <QSize>
#include <QString>

#include "edit/messages.h"
#include "model/cp1250.h"
#include "model/kinds.h"

namespace formulant::model {
class TEqbody;
}

namespace formulant::edit {

/// The zoom at which something of `size` (at 100 %) fills a main window of `window` outer size,
/// less 40 pixels across and 100 down for the window's own parts: the smaller of the two ratios
/// in percent, rounded (halves to even), clamped to 25 to 400.
int FitZoom(QSize window, QSize size);

/// Which entries of the Edit menu can be used now.
struct EditState {
  bool paste = false, wizardPaste = false, copy = false, cut = false, undo = false, redo = false,
       selectAll = false;
};

/// Which entries of the Edit menu can be used with `active` the active element (or none), as
/// the clipboard and the undo history allow.
EditState EditStateOf(const model::TEqbody* active, bool clipboardHasText, bool canUndo,
                      bool canRedo);

/// Which entries of the Insert menu can be used now.
struct InsertState {
  bool addField = false;  ///< "Pole na lewo", "Pole na prawo"
  bool object = false;    ///< "Obiekt" and the templates
};

InsertState InsertStateOf(const model::TEqbody* active);

/// What the toolbar, the Edit and Insert menus and the status line show of the editing state:
/// the window reads all of it here.
struct UiState {
  bool italicEnabled = false;  ///< "Kursywa"
  bool italicDown = false;
  bool cutEnabled = false;
  bool copyEnabled = false;
  bool pasteEnabled = false;      ///< the paste button: always as the Edit menu's (edit.paste)
  bool wizardEnabled = false;     ///< paste from the formula library
  bool insertMenuEnabled = true;  ///< "W&staw"
  EditState edit;
  InsertState insert;
  QString zoom;       ///< status panel 2
  QString editMode;   ///< status panel 3
  QString selection;  ///< status panel 4
  /// Status panel 1: the last notice, which says what typing or a paste could not keep, and how
  /// many notices have been given (a new one is shown even when it repeats the last one's text).
  QString notice;
  int noticeCount = 0;

  /// What a notification `info` of `target` (null: none) shows, `current` being the active
  /// element after it.
  void follow(model::TInfo info, const model::TEqbody* target, const model::TEqbody* current,
              const Messages& messages);
  /// Gives the notice `format` (a message with %1) naming the characters in `leftOut`.
  void giveNotice(const QString& format, const model::cp1250::LeftOut& leftOut);
  /// Gives the notice `text`.
  void giveNotice(const QString& text);
};

}  // namespace formulant::edit
