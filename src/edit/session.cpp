#include "session.h"

#include <algorithm>
#include <iterator>

#include "convert/import.h"
#include "convert/mathml_import.h"
#include "markup/document.h"
#include "markup/reader.h"
#include "markup/writer.h"
#include "model/numberrule.h"
#include "model/round.h"
#include "render/layout.h"

namespace formulant::edit {

using namespace model;

namespace {

bool call(const std::function<bool()>& f) {
  return f && f();
}

bool isNumber(const TEqbox& field) {
  return IsNumberText(field.AText());
}

}  // namespace

Session::Session(const TextMeasurer& measurer, Environment environment)
    : m_env(std::move(environment)),
      m_formula(measurer, [this](PEqBody co, TInfo info, int x, int y) { ustaw(co, info, x, y); }) {
  // As a new window starts: one empty field, active, the buttons of a formula without a
  // selection, then the notifications count.
  ActiveSlot = m_formula.firstSlot();
  repaint();
  Activate(*active(), NegCursor);
  ui.editMode = messages.MsgEditObjects;
  ui.selection = messages.MsgNoSelection;
  Creating = false;
  Modified = false;
  CurrentFileName = messages.MsgUntitled;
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
  ActiveSlot = slot;
  if (TEqbody* now = active()) Activate(*now, NegCursor);
}

void Session::SaveUndoStep() {
  // The entry after the undone position is the formula shown now; everything later goes.
  while (UndoList.size() > UndoPos + 2) UndoList.removeLast();
  RedoPos = -1;
  ui.undoEnabled = true;
  ui.redoEnabled = false;
  // The same formula as the last entry is not recorded twice.
  const QString markup = markup::EqToLaTeX(root());
  if (UndoList.isEmpty() || markup != UndoList.last()) UndoList.append(markup);
  UndoPos = int(UndoList.size()) - 1;
  Modified = true;
}

void Session::rebuild(const QString& markup) {
  // The root row stays: selected as a whole, it lets the selection go first.
  if (root().SetActive) DeActivate(root());
  // Every element of the root row goes, first to last; the row keeps one fresh empty field.
  for (PEqBody item = m_formula.firstSlot(); item && item->FTemplate != TENone;) {
    const PEqBody next = item->List;
    item->mydestroy();
    if (!next) break;
    item = next;
  }
  ActiveSlot = m_formula.root();
  markup::LaTeXToEq(markup, m_formula.firstSlot());
  ActiveSlot = m_formula.firstSlot();
  repaint();
  Activate(*active(), NegCursor);
}

void Session::newFormula() {
  CurrentFileName = messages.MsgUntitled;
  SaveUndoStep();
  if (m_env.hidePaper) m_env.hidePaper();
  rebuild(QStringLiteral("\\MFRMplain{}"));
  if (m_env.showPaper) m_env.showPaper();
  Modified = false;
}

bool Session::open(const QString& path, QString* error) {
  const markup::DocumentText doc = markup::ReadDocumentText(path);
  if (doc.error != markup::OpenError::None) {
    if (error) *error = doc.message;
    return false;
  }
  SaveUndoStep();
  rebuild(convert::ImportText(doc.text));
  CurrentFileName = path;
  Modified = false;
  return true;
}

void Session::ustaw(PEqBody co, TInfo info, int, int) {
  if (m_env.notified) m_env.notified(info);
  if (Creating) return;
  TEqbody* target = co ? co.element() : nullptr;
  // Switching: a notification from another element makes it active, unless a field is being
  // edited or it is a row (a click on a row's free area selects nothing).
  if (info != infoActivated && info != infoDeActivated && target) {
    if (TEqbody* current = active()) {
      if (!editedField() && co != ActiveSlot && target->FTemplate != TElist) {
        DeActivate(*current);
        Activate(*target, NegCursor);
        ActiveSlot = co;
      }
    } else if (target->FTemplate != TElist) {
      ActiveSlot = co;
      Activate(*target, NegCursor);
    }
  }
  // A right click with Ctrl held opens the element's context menu.
  if ((info == infoRightTEClick || info == infoRightINClick) && call(m_env.ctrlHeld)) {
    if (!target || target->FTemplate == TElist) return;
    if (m_env.showContextMenu && active()) m_env.showContextMenu(*active());
    return;
  }
  TEqbody* current = active();
  const bool italicField =
      current && current->FInside && current->FInside->AFontStyle().isItalicOnly();
  switch (info) {
    case infoRepaint:
      repaint();
      ui.italicDown = italicField;
      return;
    case infoLeftINClick:
      ui.italicEnabled = true;
      ui.italicDown = italicField;
      ui.insertMenuEnabled = false;
      ui.copyEnabled = ui.cutEnabled = ui.pasteEnabled = ui.wizardEnabled = false;
      SaveUndoStep();
      ui.editMode = messages.MsgEditText;
      ui.selection.clear();
      return;
    case infoActivated:
      if (target && target->FTemplate == TElist) {
        ui.cutEnabled = ui.pasteEnabled = ui.wizardEnabled = false;
        ui.selection = messages.MsgWholeSelected;
      } else {
        ui.cutEnabled = ui.wizardEnabled = true;
        if (call(m_env.clipboardHasText)) ui.pasteEnabled = true;
        ui.selection = messages.MsgObjectSelected;
      }
      ui.copyEnabled = true;
      ui.editMode = messages.MsgEditObjects;
      return;
    case infoDeActivated:
      ui.copyEnabled = ui.cutEnabled = ui.pasteEnabled = ui.wizardEnabled = false;
      ui.editMode = messages.MsgEditObjects;
      ui.selection = messages.MsgNoSelection;
      return;
    case infoEditFinished:
      ui.italicDown = false;
      ui.italicEnabled = false;
      ui.insertMenuEnabled = true;
      return;
    case infoSBitAct:
      ui.italicEnabled = true;
      return;
    case infoSBitDeAct:
      ui.italicEnabled = false;
      return;
    case infoLeftTEClick:
    case infoRightTEClick:
    case infoRightINClick:
      return;
  }
}

void Session::CursTimerTimer() {
  if (TEqbody* e = active()) PaintCursor(*e, NegCursor);
}

void Session::setNegCursor(bool on) {
  NegCursor = on;
  if (TEqbody* e = active()) {
    DeActivate(*e);
    Activate(*e, NegCursor);
    PaintCursor(*e, NegCursor);
  }
}

void Session::Clicked(TEqbox& field) {
  TEqbody* owner = field.FParent ? field.FParent->element() : nullptr;
  if (field.EditState != EShide || !owner || !owner->attached() || owner->FTemplate != TEplain)
    return;
  // The edit box of another field loses the keyboard focus to this one, which ends its editing.
  if (TEqbox* other = editedField(); other && other != &field) FinishEdit(*other);
  field.EditState = ESshow;
  field.Width += 1;  // the edit box stands one pixel right of the text
  // The edit box still holds what it held when editing last ended; taking the field's text is
  // a change like any other when it differs.
  const QString text = field.AText();
  if (field.EditText != text) EditChange(field, text);
  field.notify(infoLeftINClick);
}

void Session::EditChange(TEqbox& field, const QString& text) {
  field.EditText = text;
  field.SetAText(text);
  // Typing puts letters in italic and numbers upright.
  field.SetAFontStyle(isNumber(field) ? TFontStyles::Upright() : TFontStyles::Italic());
  TEqbody* owner = field.FParent ? field.FParent->element() : nullptr;
  if (!owner || !owner->attached()) return;
  field.notify(infoRepaint);
  field.notify(isNumber(field) ? infoSBitDeAct : infoSBitAct);
}

void Session::FinishEdit(TEqbox& field) {
  field.SetAText(field.EditText);
  field.EditState = EShide;
  TEqbody* owner = field.FParent ? field.FParent->element() : nullptr;
  if (!owner || !owner->attached()) return;
  const QString text = field.AText();
  if (!text.isEmpty() && text.front() == u'\u2013') field.notify(infoRepaint);
  field.notify(infoEditFinished);
  field.notify(infoActivated);
}

void Session::TextMouseDown(TEqbox& field, Button button, int x, int y) {
  TEqbody* owner = field.FParent ? field.FParent->element() : nullptr;
  if (button == Button::Right && owner && owner->attached()) field.notify(infoRightINClick, x, y);
}

void Session::changeWith(const std::function<void()>& change) {
  SaveUndoStep();
  if (m_env.hidePaper) m_env.hidePaper();
  change();
  if (m_env.showPaper) m_env.showPaper();
}

void Session::addField(bool right) {
  TEqbody* current = active();
  if (!current || current->FTemplate == TElist) return;
  changeWith([&] {
    const bool inRow = current->List || (current->PrevList && current->PrevList->element());
    if (!inRow) {
      DeActivate(*current);
      repaint();
      Activate(*current, NegCursor);
      return;
    }
    right ? current->AddToList() : current->AddToListLeft();
    DeActivate(*current);
    ActiveSlot = right ? current->List : PEqBody(current->PrevList);
    repaint();
    Activate(*active(), NegCursor);
  });
}

void Session::addFieldRight() {
  addField(true);
}

void Session::addFieldLeft() {
  addField(false);
}

void Session::selectAll() {
  if (TEqbody* e = active()) DeActivate(*e);
  ActiveSlot = m_formula.root();
  Activate(root(), NegCursor);
}

void Session::applyTemplate(TTemplate kind, const QString& left, const QString& right) {
  TEqbody* current = active();
  if (!current) return;
  changeWith([&] {
    current->SetTemplate(kind);
    if (kind == TEbrack) current->SetBrackets(left, right);
    DeActivate(*current);
    repaint();
    Activate(*active(), NegCursor);
  });
}

void Session::readMatrix(int size) {
  // Three three-field stacks side by side; or four stacks whose third field is a two-field
  // stack, so four fields high.
  static const QString k3 = QStringLiteral(
      "\\MFRMtover {\\MFRMplain {} } {\\MFRMplain {} } {\\MFRMplain {} } "
      "\\MFRMtover {\\MFRMplain {} } {\\MFRMplain {} } {\\MFRMplain {} } "
      "\\MFRMtover {\\MFRMplain {} } {\\MFRMplain {} } {\\MFRMplain {} }");
  static const QString k4 =
      QStringLiteral(
          "\\MFRMtover{\\MFRMplain{}}{\\MFRMplain{}}{\\MFRMover{\\MFRMplain{}}{\\MFRMplain{}}}")
          .repeated(4);
  markup::LaTeXToEq(convert::MathMLToEq(size == 4 ? k4 : k3), ActiveSlot);
}

void Session::insertMatrix(int size) {
  if (!active()) return;
  changeWith([&] {
    readMatrix(size);
    DeActivate(*active());
    repaint();
    Activate(*active(), NegCursor);
  });
}

void Session::insertFromPalette(const PaletteChoice& choice) {
  if (!active()) return;
  changeWith([&] {
    if (const std::optional<TemplateChoice> t = choice.templ) {
      // The kind each choice makes, in the order of TemplateChoice; the matrices are read.
      static constexpr TTemplate kKinds[] = {TEroot,  TEint,    TEsum,  TEmult, TEfrac,
                                             TEbrack, TEchoose, TEindJ, TEindH, TEindL,
                                             TEfunc,  TElim,    TEover, TEtover};
      static_assert(std::size(kKinds) == size_t(TemplateChoice::Matrix3));
      if (*t == TemplateChoice::Matrix3 || *t == TemplateChoice::Matrix4) {
        readMatrix(*t == TemplateChoice::Matrix4 ? 4 : 3);
      } else {
        TEqbody& e = *active();
        e.SetTemplate(kKinds[size_t(*t)]);
        if (*t == TemplateChoice::Brackets) e.SetBrackets(choice.leftBracket, choice.rightBracket);
        if (*t == TemplateChoice::Func) e.SetFuncName(choice.funcName);
        if (*t == TemplateChoice::Lim) e.SetLimName(choice.limName);
      }
    }
    // A sign turns only a plain field: once the element is something else the other palettes'
    // choices find nothing to turn, so one element takes one sign at most.
    const auto sign = [this](const std::optional<SignChoice>& c, TTemplate kind) {
      TEqbody* target = active();
      if (!c || !target || target->FTemplate != TEplain) return;
      target->SetTemplate(kind);
      if (kind == TEhat) {
        target->SetHat(c->text, c->fontName);
      } else if (target->FInside) {
        target->FInside->EditText = c->text;
        target->FInside->SetAText(c->text);
      }
    };
    sign(choice.greek, TEgreek);
    sign(choice.symbol, TEsymb);
    sign(choice.accent, TEhat);
    DeActivate(*active());
    repaint();
    Activate(*active(), NegCursor);
  });
}

void Session::toggleItalic() {
  TEqbox* field = editedField();
  if (!field) return;
  SaveUndoStep();
  field->SetAFontStyle(field->AFontStyle().isItalicOnly() ? TFontStyles::Upright()
                                                          : TFontStyles::Italic());
  repaint();
  ui.italicDown = field->AFontStyle().isItalicOnly();
}

Session::InsertState Session::insertState() const {
  const TEqbody* current = active();
  InsertState state;
  state.addField = current && current->FTemplate != TElist;
  state.object = current && current->FTemplate == TEplain;
  return state;
}

void Session::undo() {
  if (UndoPos < 0) return;
  Modified = true;
  if (TEqbody* e = active()) DeActivate(*e);
  // The first undo since the last step keeps the formula as shown, for Redo to come back to.
  if (RedoPos == -1) UndoList.append(markup::EqToLaTeX(root()));
  if (m_env.hidePaper) m_env.hidePaper();
  rebuild(UndoList[UndoPos]);
  RedoPos = UndoPos + 1;
  UndoPos -= 1;
  if (UndoPos == -1) ui.undoEnabled = false;
  ui.redoEnabled = true;
  if (m_env.showPaper) m_env.showPaper();
}

void Session::redo() {
  if (RedoPos < 0 || RedoPos >= UndoList.size()) return;
  Modified = true;
  if (m_env.hidePaper) m_env.hidePaper();
  if (TEqbody* e = active()) DeActivate(*e);
  rebuild(UndoList[RedoPos]);
  UndoPos = RedoPos - 1;
  RedoPos += 1;
  if (m_env.showPaper) m_env.showPaper();
  if (RedoPos >= UndoList.size()) ui.redoEnabled = false;
  ui.undoEnabled = true;
}

QString Session::copy() {
  const TEqbody* current = active();
  if (!current) return {};
  const bool whole = current->FTemplate == TElist;
  ui.pasteEnabled = !whole;
  ui.wizardEnabled = !whole;
  return markup::TrimBlanks(markup::EqToLaTeX(*current)).toString();
}

void Session::paste(const QString& text) {
  if (!active()) return;
  if (m_env.hidePaper) m_env.hidePaper();
  SaveUndoStep();
  markup::LaTeXToEq(convert::ImportText(text), ActiveSlot);
  DeActivate(*active());
  repaint();
  Activate(*active(), NegCursor);
  if (m_env.showPaper) m_env.showPaper();
}

void Session::clear() {
  TEqbody* current = active();
  if (!current || current->FTemplate == TElist) return;
  const TEqbody* row = current->PDaddy ? current->PDaddy->element() : nullptr;
  Slot* ownerSlot = row ? row->PDaddy : nullptr;
  const TEqbody* owner = ownerSlot ? ownerSlot->element() : nullptr;
  // The stack that stands directly in a binomial is the binomial's own.
  if (owner && owner->FTemplate == TEchoose) return;
  changeWith([&] {
    const TEqbody* left = current->PrevList ? current->PrevList->element() : nullptr;
    PEqBody next;
    if (left && left->PrevList)
      next = PEqBody(current->PrevList);
    else if (owner)
      next = PEqBody(ownerSlot);
    DeActivate(*current);
    current->mydestroy();
    ActiveSlot = next ? next : m_formula.firstSlot();
    repaint();
    Activate(*active(), NegCursor);
  });
}

QString Session::cut() {
  const QString copied = copy();
  clear();
  return copied;
}

Session::EditState Session::editState(bool clipboardHasText) const {
  const TEqbody* current = active();
  const bool editing = current &&
                       (current->FTemplate == TEplain || current->FTemplate == TEgreek ||
                        current->FTemplate == TEsymb) &&
                       current->FInside && current->FInside->EditState == ESshow;
  const bool list = current && current->FTemplate == TElist;
  EditState state;
  state.paste = clipboardHasText && current && !editing && !list;
  state.wizardPaste = current && !list && !editedField();
  state.copy = current && !editing;
  state.cut = state.copy && !list;
  state.undo = ui.undoEnabled;
  state.redo = ui.redoEnabled;
  state.selectAll = !editing;
  return state;
}

void Session::setZoom(int percent) {
  ScalePercent = std::clamp(percent, 25, 400);
  m_formula.setZoom(ScalePercent);
  repaint();
}

int FitZoom(QSize window, QSize size) {
  const auto ratio = [](int room, int extent) {
    return extent > 0 ? Round(double(room) / extent * 100.0) : 400;
  };
  const int across = ratio(window.width() - 40, size.width());
  const int down = ratio(window.height() - 100, size.height());
  return std::clamp(std::min(across, down), 25, 400);
}

int Session::fitZoom(const TEqbody& element, QSize window) {
  setZoom(100);
  return FitZoom(window, QSize(element.Width, element.Height));
}

void Session::setGreekItalic(bool on) {
  if (TEqbody* e = active()) DeActivate(*e);
  ActiveSlot = m_formula.root();
  root().SetGreekItalic(on);
  repaint();
  ActiveSlot = m_formula.firstSlot();
  if (TEqbody* first = active()) {
    DeActivate(*first);
    Activate(*first, NegCursor);
    PaintCursor(*first, NegCursor);
  }
}

bool Session::keyPress(Key key, bool ctrl, bool alt) {
  TEqbody* current = active();
  if (!current || current->FTemplate == TElist) return false;
  const bool plain = current->FTemplate == TEplain && current->FInside;
  const bool editing = plain && current->FInside->EditState == ESshow;
  // Typing does nothing until editing has started; Delete and Ctrl or Alt combinations reach
  // their menu entries.
  if (key != Key::Enter && key != Key::Delete && plain && !editing && !ctrl && !alt) return true;
  if (key == Key::Enter && plain && !editing) {
    SaveUndoStep();
    Clicked(*current->FInside);
    return true;
  }
  // While a field is edited, Ctrl combinations (menu shortcuts included) do nothing.
  if (ctrl && !alt && editing) return true;
  return false;
}

void Session::keyRelease(Key key, bool ctrl) {
  TEqbody* current = active();
  if (!current || current->FTemplate == TElist) return;
  if (current->FTemplate == TEplain && current->FInside && current->FInside->EditState == ESshow)
    return;
  PEqBody next = ActiveSlot;
  // Up out of a row: the template that holds it, if any.
  const auto up = [&] {
    const TEqbody* row = current->PDaddy ? current->PDaddy->element() : nullptr;
    if (row && row->PDaddy) next = PEqBody(row->PDaddy);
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
        addFieldRight();
        return;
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
      firstOf(current->IndH);
      break;
    case Key::Down:
      if (!ctrl)
        firstOf(current->IndL);
      else if (current->Body && current->Body.element() && current->Body->List)
        next = RowFirstSlot(current->Body);
      break;
    case Key::Enter:
    case Key::Delete:
    case Key::Other:
      return;
  }
  DeActivate(*current);
  ActiveSlot = next;
  Activate(*active(), NegCursor);
}

}  // namespace formulant::edit
