// Typing into a text field in place: the edit box over the field, what it takes, and the end
// of its editing.

#include "convert/import.h"
#include "markup/reader.h"
#include "markup/textfile.h"
#include "markup/writer.h"
#include "model/language.h"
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
  m_textBeforeEditing = field.AText();
  // The edit box still holds what it held when editing last ended; taking the field's text is
  // a change like any other when it differs.
  const QString text = field.AText();
  if (field.EditText != text) EditChange(field, text);
  field.notify(infoLeftINClick);
}

void Session::EditChange(TEqbox& field, const QString& text) {
  cp1250::LeftOut refused;
  const QString kept = markup::ShowablePart(text, &refused);
  field.EditText = kept;
  field.SetAText(kept);
  // Typing puts letters in italic and numbers upright.
  field.SetAFontStyle(isNumber(field) ? TFontStyles::Upright() : TFontStyles::Italic());
  changed();
  TEqbody* owner = field.FParent ? field.FParent->element() : nullptr;
  if (!owner || !owner->attached()) return;
  field.notify(infoRepaint);
  field.notify(isNumber(field) ? infoSBitDeAct : infoSBitAct);
  if (!refused.isEmpty()) m_ui.giveNotice(model::Tr("Nie do zapisania: %1"), refused);
}

void Session::EditRefused(const QString& text) {
  cp1250::LeftOut refused;
  markup::ShowablePart(text, &refused);
  if (!refused.isEmpty()) m_ui.giveNotice(model::Tr("Nie do zapisania: %1"), refused);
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
  typeset(*owner);  // the last use of `field`, which it may destroy
}

void Session::typeset(TEqbody& element) {
  const QString text = element.FInside->AText();
  const QChar separator = LocaleDecimalSeparator();
  const bool storable = cp1250::encodable(text);
  // A field whose text was not changed stays as it is: one of a document only changes when typed
  // in.
  if (storable &&
      (m_keepTypedText || text == m_textBeforeEditing || convert::StaysOneField(text, separator)))
    return;
  const QString typed = markup::EqToLaTeX(root());  // for one undo step to come back to
  // Kept as one field, the text is read as its own markup: the reader gives each character the
  // documents cannot store an element of its own.
  QString markup;
  if (!m_keepTypedText) {
    const QString why = convert::ImportWithinLimits(text, markup::MarkupMeasure(typed), &markup);
    if (!why.isEmpty() && storable)
      return m_ui.giveNotice(model::Tr("Tekst zostaje w jednym polu: %1").arg(why));
    markup = convert::TypedMarkup(markup, separator);
  }
  if (markup.isEmpty()) markup = markup::EqToLaTeX(element);
  recordUndoStep(typed);
  cp1250::LeftOut leftOut;
  {
    const HiddenPaper hidden(m_env);
    // The elements go in after the field, which then goes.
    const PEqBody slot(element.PSelf);
    const PEqBody after = element.List;
    markup::LaTeXToEq(markup, slot, &leftOut);
    const PEqBody first = element.List;
    PEqBody last;
    for (PEqBody s = first; s && !(s == after); s = s->List) last = s;
    if (!last) {
      showChange(element, slot);
    } else {
      DeActivate(element);
      element.mydestroy();
      layOutAndActivate(last);
      if (!(first == last)) {
        m_typedFirst = first;
        m_typedLast = last;
      }
    }
  }
  if (!leftOut.isEmpty()) m_ui.giveNotice(model::Tr("Pominięto, nie do zapisania: %1"), leftOut);
}

std::vector<TEqbody*> Session::typedRun() const {
  if (!m_typedLast || !(m_activeSlot == m_typedLast) || editedField()) return {};
  std::vector<TEqbody*> run;
  for (PEqBody s = m_typedFirst; s && s.element(); s = s->List) {
    run.push_back(s.element());
    if (s == m_typedLast) return run;
  }
  return {};  // the elements are no longer one run
}

QRect Session::typedRect() const {
  QRect rect;
  for (const TEqbody* e : typedRun()) rect |= QRect(e->Left, e->Top, e->Width, e->Height);
  return rect;
}

const TEqbody* Session::computed() {
  const std::vector<TEqbody*> run = typedRun();
  if (run.empty()) return active();
  QString markup;
  for (const TEqbody* e : run) markup += markup::EqToLaTeX(*e);
  m_typedCopy = std::make_unique<Formula>(m_formula.panel().measurer());
  markup::LaTeXToEq(markup, m_typedCopy->firstSlot());
  return m_typedCopy->root().element();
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
