#include "session.h"

#include <algorithm>
#include <iterator>

#include "convert/import.h"
#include "convert/mathml_import.h"
#include "markup/document.h"
#include "markup/library.h"
#include "markup/reader.h"
#include "markup/textfile.h"
#include "markup/writer.h"
#include "model/cp1250.h"
#include "model/numberrule.h"
#include "model/round.h"
#include "model/symbol_codes.h"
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

// Covers the paper with its still picture while it lives, and uncovers it when it goes.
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

}  // namespace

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
  state.edit = editState(call(m_env.clipboardHasText));
  // The paste button follows the Edit menu's rule: one rule for every way to paste.
  state.pasteEnabled = state.edit.paste;
  state.insert = insertState();
  state.zoom = m_messages.MsgScale + QString::number(m_zoom) + u'%';
  return state;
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
  m_history.record(markup::EqToLaTeX(root()));
  edited();
}

void Session::rebuild(const QString& markup, cp1250::LeftOut* leftOut) {
  // The root row stays: selected as a whole, it lets the selection go first.
  if (root().SetActive) DeActivate(root());
  // Every element of the root row goes, first to last; the row keeps one fresh empty field.
  for (PEqBody item = m_formula.firstSlot(); item && item->FTemplate != TENone;) {
    const PEqBody next = item->List;
    item->mydestroy();
    if (!next) break;
    item = next;
  }
  m_activeSlot = m_formula.root();
  markup::LaTeXToEq(markup, m_formula.firstSlot(), leftOut);
  layOutAndActivate(m_formula.firstSlot());
}

void Session::newFormula() {
  SaveUndoStep();
  const HiddenPaper hidden(m_env);
  rebuild(QStringLiteral("\\MFRMplain{}"));
}

void Session::replaceFormula(const QString& markup) {
  SaveUndoStep();
  cp1250::LeftOut leftOut;
  {
    const HiddenPaper hidden(m_env);
    rebuild(markup, &leftOut);
  }
  if (!leftOut.isEmpty()) notice(m_messages.MsgCharsLeftOut, leftOut);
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
      m_ui.italicDown = italicField;
      return;
    case infoLeftINClick:
      m_ui.italicEnabled = true;
      m_ui.italicDown = italicField;
      m_ui.insertMenuEnabled = false;
      m_ui.copyEnabled = m_ui.cutEnabled = m_ui.wizardEnabled = false;
      SaveUndoStep();
      m_ui.editMode = m_messages.MsgEditText;
      m_ui.selection.clear();
      return;
    case infoActivated:
      if (target && target->FTemplate == TElist) {
        m_ui.cutEnabled = m_ui.wizardEnabled = false;
        m_ui.selection = m_messages.MsgWholeSelected;
      } else {
        m_ui.cutEnabled = m_ui.wizardEnabled = true;
        m_ui.selection = m_messages.MsgObjectSelected;
      }
      m_ui.copyEnabled = true;
      m_ui.editMode = m_messages.MsgEditObjects;
      return;
    case infoDeActivated:
      m_ui.copyEnabled = m_ui.cutEnabled = m_ui.wizardEnabled = false;
      m_ui.editMode = m_messages.MsgEditObjects;
      m_ui.selection = m_messages.MsgNoSelection;
      return;
    case infoEditFinished:
      m_ui.italicDown = false;
      m_ui.italicEnabled = false;
      m_ui.insertMenuEnabled = true;
      return;
    case infoSBitAct:
      m_ui.italicEnabled = true;
      return;
    case infoSBitDeAct:
      m_ui.italicEnabled = false;
      return;
    case infoLeftTEClick:
    case infoRightTEClick:
    case infoRightINClick:
      return;
  }
}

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
  if (!refused.isEmpty()) notice(m_messages.MsgCharRefused, refused);
}

void Session::EditRefused(const QString& text) {
  cp1250::LeftOut refused;
  cp1250::encodablePart(text, &refused);
  if (!refused.isEmpty()) notice(m_messages.MsgCharRefused, refused);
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

void Session::changeWith(const std::function<void()>& change) {
  SaveUndoStep();
  const HiddenPaper hidden(m_env);
  change();
}

void Session::addField(bool right) {
  TEqbody* current = active();
  if (!current || current->FTemplate == TElist) return;
  changeWith([&] {
    const bool inRow = current->List || (current->PrevList && current->PrevList->element());
    if (!inRow) {
      showChange(*current, m_activeSlot);
      return;
    }
    right ? current->AddToList() : current->AddToListLeft();
    showChange(*current, right ? current->List : PEqBody(current->PrevList));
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
  m_activeSlot = m_formula.root();
  Activate(root(), m_negCursor);
}

void Session::applyTemplate(TTemplate kind, const QString& left, const QString& right) {
  TEqbody* current = active();
  if (!current) return;
  changeWith([&] {
    current->SetTemplate(kind);
    if (kind == TEbrack) current->SetBrackets(left, right);
    showChange(*current, m_activeSlot);
  });
}

void Session::applyTemplate(InsertEntry entry) {
  const TemplateRow& row = TemplateRowOf(entry);
  applyTemplate(row.kind, QStringView(row.left).toString(), QStringView(row.right).toString());
}

void Session::readMatrix(int size) {
  // Three three-field stacks side by side; or four stacks whose third field is a two-field
  // stack, so four fields high.
  static const QString k3 = [] {
    const QString field = CommandName(TEplain).toString() + QLatin1String(" {} ");
    const QString stack = CommandName(TEtover).toString() + QLatin1String(" {") + field +
                          QLatin1String("} {") + field + QLatin1String("} {") + field +
                          QLatin1String("}");
    return stack + u' ' + stack + u' ' + stack;
  }();
  static const QString k4 = [] {
    const QString field = CommandName(TEplain).toString() + QLatin1String("{}");
    const QString two =
        CommandName(TEover).toString() + u'{' + field + QLatin1String("}{") + field + u'}';
    return (CommandName(TEtover).toString() + u'{' + field + QLatin1String("}{") + field +
            QLatin1String("}{") + two + u'}')
        .repeated(4);
  }();
  markup::LaTeXToEq(convert::MathMLToEq(size == 4 ? k4 : k3), m_activeSlot);
}

void Session::insertMatrix(int size) {
  if (!active()) return;
  changeWith([&] {
    readMatrix(size);
    showChange(*active(), m_activeSlot);
  });
}

void Session::insertFromPalette(const PaletteChoice& choice) {
  if (!active()) return;
  changeWith([&] {
    if (choice.templ) {
      const TemplateRow& row = TemplateRowOf(*choice.templ);
      if (row.matrix) {
        readMatrix(row.matrix);
      } else {
        TEqbody& e = *active();
        e.SetTemplate(row.kind);
        if (row.kind == TEbrack) e.SetBrackets(choice.leftBracket, choice.rightBracket);
        if (row.kind == TEfunc) e.SetFuncName(choice.funcName);
        if (row.kind == TElim) e.SetLimName(choice.limName);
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
    showChange(*active(), m_activeSlot);
  });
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

InsertState Session::insertState() const {
  const TEqbody* current = active();
  InsertState state;
  state.addField = current && current->FTemplate != TElist;
  state.object = current && current->FTemplate == TEplain;
  return state;
}

void Session::undo() {
  if (!m_history.canUndo()) return;
  if (TEqbody* e = active()) DeActivate(*e);
  const QString before = m_history.undo([this] { return markup::EqToLaTeX(root()); });
  const HiddenPaper hidden(m_env);
  rebuild(before);
  edited();
}

void Session::redo() {
  if (!m_history.canRedo()) return;
  const HiddenPaper hidden(m_env);
  if (TEqbody* e = active()) DeActivate(*e);
  rebuild(m_history.redo());
  edited();
}

QString Session::copy() {
  const TEqbody* current = active();
  if (!current) return {};
  const bool whole = current->FTemplate == TElist;
  m_ui.wizardEnabled = !whole;
  return markup::TrimBlanks(markup::EqToLaTeX(*current)).toString();
}

namespace {

// False, with why in `error`, when `why` (a sentence's end) is not empty.
bool pasteFits(const QString& why, QString* error) {
  if (why.isEmpty()) return true;
  if (error) *error = QStringLiteral("Nie można wkleić wzoru: %1.").arg(why);
  return false;
}

}  // namespace

bool Session::paste(const QString& text, QString* error) {
  if (!active()) return false;
  // Composed first: a letter and its combining accent become the one letter the documents can
  // store ("z" and U+0307 the Polish "ż").
  QString markup;
  if (!pasteFits(convert::ImportWithinLimits(cp1250::composed(text), weight(), &markup), error))
    return false;
  readAtActive(markup);
  return true;
}

bool Session::pasteFromLibrary(const QString& entry, QString* error) {
  if (!active()) return false;
  const QString markup = markup::ReadableEntryMarkup(entry);
  if (!pasteFits(markup::FormulaMarkupTooLarge(weight() + markup::MarkupMeasure(markup)), error))
    return false;
  readAtActive(markup);
  return true;
}

qint64 Session::weight() const {
  return markup::MarkupMeasure(markup::EqToLaTeX(*m_formula.root()));
}

void Session::readAtActive(const QString& markup) {
  cp1250::LeftOut leftOut;
  {
    const HiddenPaper hidden(m_env);
    SaveUndoStep();
    markup::LaTeXToEq(markup, m_activeSlot, &leftOut);
    showChange(*active(), m_activeSlot);
  }
  if (!leftOut.isEmpty()) notice(m_messages.MsgCharsLeftOut, leftOut);
}

void Session::notice(const QString& format, const cp1250::LeftOut& leftOut) {
  // A long list is cut short: the status line has room for a few.
  constexpr qsizetype kShown = 10;
  const QStringList& characters = leftOut.characters();
  QString names = characters.mid(0, kShown).join(u' ');
  if (characters.size() > kShown) names += QStringLiteral(" …");
  m_ui.notice = format.arg(names);
  ++m_ui.noticeCount;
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
    layOutAndActivate(next ? next : m_formula.firstSlot());
  });
}

QString Session::cut() {
  const QString copied = copy();
  clear();
  return copied;
}

EditState Session::editState(bool clipboardHasText) const {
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
  state.undo = m_history.canUndo();
  state.redo = m_history.canRedo();
  state.selectAll = !editing;
  return state;
}

void Session::setZoom(int percent) {
  m_zoom = std::clamp(percent, 25, 400);
  m_formula.setZoom(m_zoom);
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
  m_activeSlot = m_formula.root();
  root().SetGreekItalic(on);
  repaint();
  m_activeSlot = m_formula.firstSlot();
  if (TEqbody* first = active()) showCursorAnew(*first);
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
  PEqBody next = m_activeSlot;
  // Up out of a row: the template that holds it, if any.
  const auto up = [&] {
    const TEqbody* row = current->PDaddy ? current->PDaddy->element() : nullptr;
    if (row && row->PDaddy) next = PEqBody(row->PDaddy);
  };
  // The row of the element that a key leads into, as its kind says; nil where it leads nowhere.
  const KindKeys& keys = KindOf(current->FTemplate).keys;
  const auto rowOf = [current](Part part) -> const PEqBody& {
    static const PEqBody kNowhere;
    const PEqBody* slot = ChildSlot(*current, part);
    return slot ? *slot : kNowhere;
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
    case Key::Other:
      return;
  }
  DeActivate(*current);
  m_activeSlot = next;
  Activate(*active(), m_negCursor);
}

}  // namespace formulant::edit
