#include "key_moves.h"

#include "model/eqbody.h"
#include "model/kind_table.h"

namespace formulant::edit {

using namespace model;

namespace {

bool editing(const TEqbody& e) {
  return e.FTemplate == TEplain && e.FInside && e.FInside->EditState == ESshow;
}

}  // namespace

Press JudgePress(const TEqbody* current, Key key, bool ctrl, bool alt) {
  if (!current) return Press::Pass;
  // The whole formula selected: Backspace clears it, as Delete does by its menu entry.
  if (current->FTemplate == TElist)
    return key == Key::Backspace && !ctrl && !alt ? Press::Clear : Press::Pass;
  const bool plain = current->FTemplate == TEplain && current->FInside;
  const bool edited = plain && current->FInside->EditState == ESshow;
  // A character typed on a plain field starts its editing, as Enter does; other keys do nothing
  // until then, and Delete and Ctrl or Alt combinations reach their menu entries.
  if (key == Key::Character && plain && !edited && !ctrl && !alt) return Press::StartEditing;
  if (key != Key::Enter && key != Key::Delete && plain && !edited && !ctrl && !alt)
    return Press::Swallow;
  if (key == Key::Enter && plain && !edited) return Press::StartEditing;
  // While a field is edited, Ctrl combinations (menu shortcuts included) do nothing.
  if (ctrl && !alt && edited) return Press::Swallow;
  return Press::Pass;
}

Move ArrowMove(const TEqbody* current, const PEqBody& slot, Key key, bool ctrl) {
  if (!current || current->FTemplate == TElist || editing(*current)) return {};
  PEqBody next = slot;
  // Up out of a row: the template that holds it, if any.
  const auto up = [&] {
    const TEqbody* row = current->PDaddy ? current->PDaddy->element() : nullptr;
    if (row && row->PDaddy) next = PEqBody(row->PDaddy);
  };
  // The row of the element that a key leads into, as its kind says; nil where it leads nowhere.
  const KindKeys& keys = KindOf(current->FTemplate).keys;
  const auto rowOf = [current](Part part) -> const PEqBody& {
    static const PEqBody kNowhere;
    const PEqBody* child = ChildSlot(*current, part);
    return child ? *child : kNowhere;
  };
  const auto firstOf = [&](const PEqBody& rowSlot) {
    if (rowSlot && rowSlot.element() && rowSlot->FTemplate != TENone)
      if (const PEqBody first = RowFirstSlot(rowSlot); first) next = first;
  };
  switch (key) {
    case Key::Right:
      if (current->List) {
        next = current->List;
      } else if (ctrl && (current->FTemplate != TEplain || !current->FInside ||
                          !current->FInside->AText().isEmpty())) {
        return {Move::AddField, {}};
      } else {
        up();
      }
      break;
    case Key::Left: {
      const TEqbody* previous = current->PrevList ? current->PrevList->element() : nullptr;
      if (previous && previous->PrevList)
        next = PEqBody(current->PrevList);
      else
        up();
      break;
    }
    case Key::Up:
      firstOf(rowOf(keys.up));
      break;
    case Key::Down:
      if (!ctrl)
        firstOf(rowOf(keys.down));
      else if (const PEqBody& body = rowOf(keys.ctrlDown); body && body.element() && body->List)
        next = RowFirstSlot(body);
      break;
    case Key::Enter:
    case Key::Delete:
    case Key::Backspace:
    case Key::Character:
    case Key::Other:
      return {};
  }
  return {Move::To, next};
}

}  // namespace formulant::edit
