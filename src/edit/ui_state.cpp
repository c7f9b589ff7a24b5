/*
 * Works out what the editor window should show: a zoom that fits the formula, which Edit and
 * Insert menu entries can be used for the active element, and how the toolbar, menu and status
 * texts in UiState change on each element notification. Notices are counted as well as stored, so
 * the window can tell a new one from an old one.
 */
#include "ui_state.h"

#include <algorithm>

#include "model/eqbody.h"
#include "model/round.h"

namespace formulant::edit {

using namespace model;

// Example: window 840×600 and size 400×1000 give across = 800/400·100 = 200 and down =
// 500/1000·100 = 50, so the zoom is 50. A zero extent counts as 400, the upper bound.
int FitZoom(QSize window, QSize size) {
  const auto ratio = [](int room, int extent) {
    return extent > 0 ? Round(double(room) / extent * 100.0) : 400;
  };
  const int across = ratio(window.width() - 40, size.width());
  const int down = ratio(window.height() - 100, size.height());
  return std::clamp(std::min(across, down), 25, 400);
}

// While a text, Greek or symbol field is being edited, paste, copy, cut and select-all stay off.
// The wizard paste is blocked only while a plain field is being edited.
EditState EditStateOf(const TEqbody* current, bool clipboardHasText, bool canUndo, bool canRedo) {
  const bool shown = current && current->FInside && current->FInside->EditState == ESshow;
  const bool editing = shown && (current->FTemplate == TEplain || current->FTemplate == TEgreek ||
                                 current->FTemplate == TEsymb);
  const bool list = current && current->FTemplate == TElist;
  const bool editedField = shown && current->FTemplate == TEplain;
  EditState state;
  state.paste = clipboardHasText && current && !editing && !list;
  state.wizardPaste = current && !list && !editedField;
  state.copy = current && !editing;
  state.cut = state.copy;
  state.undo = canUndo;
  state.redo = canRedo;
  state.selectAll = !editing;
  return state;
}

InsertState InsertStateOf(const TEqbody* current) {
  InsertState state;
  state.addField = current && current->FTemplate != TElist;
  state.object = current && current->FTemplate == TEplain;
  return state;
}

void UiState::follow(TInfo info, const TEqbody* target, const TEqbody* current,
                     const Messages& messages) {
  // This is read from `current`, the element active after the notification, not from `target`.
  const bool italicField =
      current && current->FInside && current->FInside->AFontStyle().isItalicOnly();
  switch (info) {
    case infoRepaint:
      italicDown = italicField;
      return;
    case infoLeftINClick:
      // The Insert menu stays off from a click into a field until infoEditFinished turns it back
      // on.
      italicEnabled = true;
      italicDown = italicField;
      insertMenuEnabled = false;
      copyEnabled = cutEnabled = wizardEnabled = false;
      editMode = messages.MsgEditText;
      selection.clear();
      return;
    case infoActivated:
      // A list target can be cut but not pasted into from the library, and the status line reports
      // the whole formula as selected.
      if (target && target->FTemplate == TElist) {
        cutEnabled = true;
        wizardEnabled = false;
        selection = messages.MsgWholeSelected;
      } else {
        cutEnabled = wizardEnabled = true;
        selection = messages.MsgObjectSelected;
      }
      copyEnabled = true;
      editMode = messages.MsgEditObjects;
      return;
    case infoDeActivated:
      copyEnabled = cutEnabled = wizardEnabled = false;
      editMode = messages.MsgEditObjects;
      selection = messages.MsgNoSelection;
      return;
    case infoEditFinished:
      italicDown = false;
      italicEnabled = false;
      insertMenuEnabled = true;
      return;
    case infoSBitAct:
      italicEnabled = true;
      return;
    case infoSBitDeAct:
      italicEnabled = false;
      return;
    case infoLeftTEClick:
    case infoRightTEClick:
    case infoRightINClick:
      return;
  }
}

void UiState::giveNotice(const QString& format, const cp1250::LeftOut& leftOut) {
  // A long list is cut short: the status line has room for a few.
  constexpr qsizetype kShown = 10;
  const QStringList& characters = leftOut.characters();
  // Example: 12 left-out characters show the first 10, separated by spaces, followed by " …".
  QString names = characters.mid(0, kShown).join(u' ');
  if (characters.size() > kShown) names += QStringLiteral(" …");
  giveNotice(format.arg(names));
}

void UiState::giveNotice(const QString& text) {
  notice = text;
  // The count grows even when the text repeats, so the window shows the notice again.
  ++noticeCount;
}

}  // namespace formulant::edit
