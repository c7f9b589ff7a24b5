#include "session.h"

#include "markup/reader.h"
#include "markup/writer.h"
#include "model/kind_table.h"
#include "model/language.h"
#include "render/layout.h"

namespace formulant::edit {

using namespace model;

Session::Session(const TextMeasurer& measurer, Environment environment)
    : m_env(std::move(environment)),
      m_formula(measurer, [this](PEqBody co, TInfo info, int x, int y) { ustaw(co, info, x, y); }) {
  // As a new window starts: one empty field, active, the buttons of a formula without a
  // selection, then the notifications count.
  layOutAndActivate(m_formula.firstSlot());
  m_ui.editMode = m_messages.MsgEditObjects;
  m_ui.selection = m_messages.MsgNoSelection;
  m_creating = false;
}

TEqbox* Session::editedField() const {
  TEqbody* e = active();
  return e && e->FTemplate == TEplain && e->FInside && e->FInside->EditState == ESshow
             ? e->FInside.get()
             : nullptr;
}

void Session::repaint() {
  render::repaint(root());
}

void Session::setActive(const PEqBody& slot) {
  if (TEqbody* old = active()) DeActivate(*old);
  m_activeSlot = slot;
  if (TEqbody* now = active()) Activate(*now, m_negCursor);
}

void Session::layOutAndActivate(const PEqBody& slot) {
  m_activeSlot = slot;
  repaint();
  Activate(*active(), m_negCursor);
}

void Session::showChange(TEqbody& old, const PEqBody& slot) {
  DeActivate(old);
  layOutAndActivate(slot);
}

void Session::showCursorAnew(TEqbody& element) {
  DeActivate(element);
  Activate(element, m_negCursor);
  PaintCursor(element, m_negCursor);
}

void Session::setMessages(const Messages& messages) {
  m_messages = messages;
  if (editedField()) {
    m_ui.editMode = m_messages.MsgEditText;  // the editing goes on
  } else if (TEqbody* e = active()) {
    showCursorAnew(*e);
  } else {
    m_ui.editMode = m_messages.MsgEditObjects;
    m_ui.selection = m_messages.MsgNoSelection;
  }
}

UiState Session::uiState() const {
  UiState state = m_ui;
  state.edit = editState(m_env.clipboardHasText && m_env.clipboardHasText());
  // The paste button follows the Edit menu's rule: one rule for every way to paste.
  state.pasteEnabled = state.edit.paste;
  state.insert = insertState();
  state.zoom = m_messages.MsgScale + QString::number(m_zoom) + u'%';
  return state;
}

EditState Session::editState(bool clipboardHasText) const {
  return EditStateOf(active(), clipboardHasText, m_history.canUndo(), m_history.canRedo());
}

InsertState Session::insertState() const {
  return InsertStateOf(active());
}

void Session::changed() {
  if (m_env.changed) m_env.changed();
}

void Session::edited() {
  if (m_env.edited) m_env.edited();
  changed();
}

void Session::clipboardChanged(bool hasText) {
  // Paste follows the clipboard whenever the state is asked for (uiState).
  (void)hasText;
  m_ui.wizardEnabled = active() != nullptr;
}

void Session::SaveUndoStep() {
  recordUndoStep(markup::EqToLaTeX(root()));
}

void Session::recordUndoStep(const QString& formula) {
  forgetTyped();
  m_history.record(formula, activePlace());
  edited();
}

void Session::forgetTyped() {
  m_typedFirst.reset();
  m_typedLast.reset();
}

model::TreePlace Session::activePlace() const {
  const TEqbody* current = active();
  return current ? PlaceOf(*current) : model::TreePlace();
}

void Session::selectChanged() {
  const PEqBody slot = SlotAt(m_formula.root(), m_history.place());
  if (!slot || slot == m_activeSlot) return;
  if (TEqbody* e = active()) DeActivate(*e);
  m_activeSlot = slot;
  Activate(*active(), m_negCursor);
}

void Session::rebuild(const QString& markup, cp1250::LeftOut* leftOut) {
  // The root row stays: selected as a whole, it lets the selection go first.
  if (root().SetActive) DeActivate(root());
  forgetTyped();
  m_formula.clear();
  m_activeSlot = m_formula.root();
  markup::LaTeXToEq(markup, m_formula.firstSlot(), leftOut);
  layOutAndActivate(m_formula.firstSlot());
}

void Session::newFormula() {
  SaveUndoStep();
  const HiddenPaper hidden(m_env);
  rebuild(CommandName(TEplain).toString() + QStringLiteral("{}"));
}

void Session::replaceFormula(const QString& markup) {
  SaveUndoStep();
  cp1250::LeftOut leftOut;
  {
    const HiddenPaper hidden(m_env);
    rebuild(markup, &leftOut);
  }
  if (!leftOut.isEmpty()) m_ui.giveNotice(model::Tr("Pominięto, nie do zapisania: %1"), leftOut);
}

void Session::ustaw(PEqBody co, TInfo info, int, int) {
  if (m_env.notified) m_env.notified(info);
  if (m_creating) return;
  TEqbody* target = co ? co.element() : nullptr;
  // Switching: a notification from another element makes it active, unless a field is being
  // edited or it is a row (a click on a row's free area selects nothing).
  if (info != infoActivated && info != infoDeActivated && target) {
    if (TEqbody* current = active()) {
      if (!editedField() && co != m_activeSlot && target->FTemplate != TElist) {
        forgetTyped();
        DeActivate(*current);
        Activate(*target, m_negCursor);
        m_activeSlot = co;
      }
    } else if (target->FTemplate != TElist) {
      m_activeSlot = co;
      Activate(*target, m_negCursor);
    }
  }
  // A right click with Ctrl held opens the element's context menu.
  if ((info == infoRightTEClick || info == infoRightINClick) && m_env.ctrlHeld &&
      m_env.ctrlHeld()) {
    if (!target || target->FTemplate == TElist) return;
    if (m_env.showContextMenu && active()) m_env.showContextMenu(*active());
    return;
  }
  // A repaint lays the formula out again after a change to the element that asks for it (the
  // text typed into its field); a click on a field's text begins its editing, which is an undo
  // step.
  if (info == infoRepaint) target ? render::repaint(root(), *target) : repaint();
  if (info == infoLeftINClick) SaveUndoStep();
  m_ui.follow(info, target, active(), m_messages);
}

void Session::undo() {
  if (!m_history.canUndo()) return;
  if (TEqbody* e = active()) DeActivate(*e);
  const QString before =
      m_history.undo([this] { return markup::EqToLaTeX(root()); }, activePlace());
  const HiddenPaper hidden(m_env);
  rebuild(before);
  selectChanged();
  edited();
}

void Session::redo() {
  if (!m_history.canRedo()) return;
  const HiddenPaper hidden(m_env);
  if (TEqbody* e = active()) DeActivate(*e);
  rebuild(m_history.redo());
  selectChanged();
  edited();
}

void Session::setZoom(int percent) {
  m_zoom = std::clamp(percent, 25, 400);
  m_formula.setZoom(m_zoom);
  repaint();
}

int Session::fitZoom(const TEqbody& element, QSize window) {
  setZoom(100);
  return FitZoom(window, QSize(element.Width, element.Height));
}

void Session::setGreekItalic(bool on) {
  if (TEqbody* e = active()) DeActivate(*e);
  m_activeSlot = m_formula.root();
  root().SetGreekItalic(on);
  repaint();
  m_activeSlot = m_formula.firstSlot();
  if (TEqbody* first = active()) showCursorAnew(*first);
}

bool Session::keyPress(Key key, bool ctrl, bool alt) {
  switch (JudgePress(active(), key, ctrl, alt)) {
    case Press::Pass:
      return false;
    case Press::Swallow:
      return true;
    case Press::StartEditing:
      SaveUndoStep();
      Clicked(*active()->FInside);
      return true;
    case Press::Clear:
      clear();
      return true;
  }
  return false;
}

void Session::keyRelease(Key key, bool ctrl) {
  TEqbody* current = active();
  const Move move = ArrowMove(current, m_activeSlot, key, ctrl);
  switch (move.what) {
    case Move::None:
      return;
    case Move::AddField:
      addFieldRight();
      return;
    case Move::To:
      forgetTyped();
      DeActivate(*current);
      m_activeSlot = move.to;
      Activate(*active(), m_negCursor);
      return;
  }
}

}  // namespace formulant::edit
