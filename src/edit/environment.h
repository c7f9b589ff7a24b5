#pragma once

#include <functional>

#include "model/kinds.h"

namespace formulant::model {
class TEqbody;
}

namespace formulant::edit {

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
  /// The formula is about to change or has changed (an undo step, typing in a field, undo,
  /// redo): for keeping a copy of it. Called on the typing path: it must return at once.
  std::function<void()> changed;
  /// The formula was edited (an undo step, undo, redo): its document has unsaved changes.
  std::function<void()> edited;
};

}  // namespace formulant::edit
