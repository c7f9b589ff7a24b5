// Typing into a text field in place: the edit box over the field, what it takes, and the end
// of its editing.

#include "model/numberrule.h"
#include "model/symbol_codes.h"
#include "render/layout.h"
#include "session.h"

namespace formulant::edit {

using namespace model;

namespace {

bool isNumber(const TEqbox& field) {
  return IsNumberText(field.AText());
}

}  // namespace

void Session::CursTimerTimer() {
  if (TEqbody* e = active()) PaintCursor(*e, m_negCursor);
}

void Session::setNegCursor(bool on) {
  m_negCursor = on;
  if (TEqbody* e = active()) showCursorAnew(*e);
}

void Session::Clicked(TEqbox& field) {
  TEqbody* owner = field.FParent ? field.FParent->element() : nullptr;
  if (field.EditState != EShide || !owner || !owner->attached() || owner->FTemplate != TEplain)
    return;
  // The edit box of another field loses the keyboard focus to this one, which ends its editing.
  if (TEqbox* other = editedField(); other && other != &field) FinishEdit(*other);
  // The field keeps its width: the edit box reaches one pixel further, over the row's gap after
  // the field, so that the caret after the last character shows and nothing else moves.
  field.EditState = ESshow;
  // The edit box still holds what it held when editing last ended; taking the field's text is
  // a change like any other when it differs.
  const QString text = field.AText();
  if (field.EditText != text) EditChange(field, text);
  field.notify(infoLeftINClick);
}

void Session::EditChange(TEqbox& field, const QString& text) {
  cp1250::LeftOut refused;
  const QString kept = cp1250::encodablePart(text, &refused);
  field.EditText = kept;
  field.SetAText(kept);
  // Typing puts letters in italic and numbers upright.
  field.SetAFontStyle(isNumber(field) ? TFontStyles::Upright() : TFontStyles::Italic());
  changed();
  TEqbody* owner = field.FParent ? field.FParent->element() : nullptr;
  if (!owner || !owner->attached()) return;
  field.notify(infoRepaint);
  field.notify(isNumber(field) ? infoSBitDeAct : infoSBitAct);
  if (!refused.isEmpty()) m_ui.giveNotice(m_messages.MsgCharRefused, refused);
}

void Session::EditRefused(const QString& text) {
  cp1250::LeftOut refused;
  cp1250::encodablePart(text, &refused);
  if (!refused.isEmpty()) m_ui.giveNotice(m_messages.MsgCharRefused, refused);
}

void Session::FinishEdit(TEqbox& field) {
  field.SetAText(field.EditText);
  field.EditState = EShide;
  TEqbody* owner = field.FParent ? field.FParent->element() : nullptr;
  if (!owner || !owner->attached()) return;
  const QString text = field.AText();
  if (!text.isEmpty() && text.front() == model::kFieldDash) field.notify(infoRepaint);
  field.notify(infoEditFinished);
  field.notify(infoActivated);
}

void Session::TextMouseDown(TEqbox& field, Button button, int x, int y) {
  TEqbody* owner = field.FParent ? field.FParent->element() : nullptr;
  if (button == Button::Right && owner && owner->attached()) field.notify(infoRightINClick, x, y);
}

void Session::toggleItalic() {
  TEqbox* field = editedField();
  if (!field) return;
  SaveUndoStep();
  field->SetAFontStyle(field->AFontStyle().isItalicOnly() ? TFontStyles::Upright()
                                                          : TFontStyles::Italic());
  repaint();
  m_ui.italicDown = field->AFontStyle().isItalicOnly();
}

}  // namespace formulant::edit
