#pragma once

// The keys of the formula: which presses the session takes for itself, and where the arrow
// keys move the selection, as the kind table says for each kind.

#include "model/slot.h"

namespace formulant::model {
class TEqbody;
}

namespace formulant::edit {

/// The keys that matter; Character: a key that types a printable character.
enum class Key { Enter, Delete, Backspace, Left, Right, Up, Down, Character, Other };

/// What a key pressed with `current` active (or none) does before it reaches anything else.
enum class Press {
  Pass,          ///< it goes on to the focused control or a menu shortcut
  Swallow,       ///< nothing happens
  StartEditing,  ///< Enter, or a character typed, on a plain field not yet edited: its editing
                 ///< starts (the character goes into it)
  Clear,         ///< Backspace with the whole formula selected: it is cleared
};
Press JudgePress(const model::TEqbody* current, Key key, bool ctrl, bool alt);

/// Where an arrow key released with `current` (in `slot`) active moves the selection.
struct Move {
  enum What {
    None,      ///< the key moves nothing (no element, a row, a field being edited, no arrow)
    To,        ///< the element in `to` becomes active (it may be `current` itself)
    AddField,  ///< Ctrl+Right at the end of a row: a new field to the right
  };
  What what = None;
  model::PEqBody to;
};
Move ArrowMove(const model::TEqbody* current, const model::PEqBody& slot, Key key, bool ctrl);

}  // namespace formulant::edit
