// The edit commands: fields added, the whole formula selected, templates, matrices and the
// palettes' choices applied, the clipboard's copy and paste, the library's paste, delete.

#include "convert/import.h"
#include "convert/mathml_import.h"
#include "markup/library.h"
#include "markup/reader.h"
#include "markup/textfile.h"
#include "markup/writer.h"
#include "model/function_names.h"
#include "model/kind_table.h"
#include "model/language.h"
#include "session.h"

namespace formulant::edit {

using namespace model;

namespace {

// False, with why in `error`, when `why` (a sentence's end) is not empty.
bool pasteFits(const QString& why, QString* error) {
  if (why.isEmpty()) return true;
  if (error) *error = model::Tr("Nie można wkleić wzoru: %1.").arg(why);
  return false;
}

// The markup of what the plain field `e` holds, when it holds text; empty otherwise.
QString heldText(const TEqbody& e) {
  return e.FTemplate == TEplain && e.FInside && !e.FInside->AText().isEmpty() ? markup::EqToLaTeX(e)
                                                                              : QString();
}

// Puts `held` (see heldText) into the first field of the row of `e` that takes a selection (a
// fraction's numerator, a power's base, a body, a radicand), down through a stack that stands
// there (a binomial's).
void putHeldText(TEqbody& e, const QString& held) {
  if (held.isEmpty()) return;
  TEqbody* owner = &e;
  for (int depth = 0; owner && depth < 3; ++depth) {
    const PEqBody* row = ChildSlot(*owner, KindOf(owner->FTemplate).selectionRow);
    if (!row || !*row) return;
    const PEqBody first = RowFirstSlot(*row);
    TEqbody* field = first ? first.element() : nullptr;
    if (field && field->FTemplate == TEplain && field->FInside &&
        field->FInside->AText().isEmpty() && !field->List) {
      markup::LaTeXToEq(held, first);
      return;
    }
    owner = field;
  }
}

// Whether `e` stands directly in a binomial: the two-row stack that is the binomial's own. Its row
// takes nothing else, and the stack stays: the binomial is stored as the stack's two rows, so an
// element beside the stack would be lost when the formula is saved, copied, undone or redone.
bool binomialsOwn(const TEqbody& e) {
  const TEqbody* row = e.PDaddy ? e.PDaddy->element() : nullptr;
  const Slot* ownerSlot = row ? row->PDaddy : nullptr;
  const TEqbody* owner = ownerSlot ? ownerSlot->element() : nullptr;
  return owner && owner->FTemplate == TEchoose;
}

// Names the function `e` (just turned into one) `name` when it is one of the function names, and
// "sin" otherwise: a function is stored as its name's command, which only those names read back
// as, so another name would be lost when the formula is saved, copied, undone or redone.
void nameFunction(TEqbody& e, const QString& name) {
  e.SetFuncName(IsFunctionName(name) ? name : QString());
}

}  // namespace

void Session::changeWith(const std::function<void()>& change) {
  SaveUndoStep();
  const HiddenPaper hidden(m_env);
  change();
}

void Session::addField(bool right) {
  TEqbody* current = active();
  if (!current || current->FTemplate == TElist || binomialsOwn(*current)) return;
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

std::vector<PEqBody> Session::typedRunSlots() const {
  std::vector<PEqBody> held;
  const std::vector<TEqbody*> run = typedRun();
  if (run.size() > 1)
    for (TEqbody* e : run) held.emplace_back(e->PSelf);
  return held;
}

QString Session::takeHeld(std::vector<PEqBody>& run) {
  if (run.empty()) return heldText(*active());
  const PEqBody field = AddedAfter(*run.back());
  if (!field) return {};
  QString held;
  for (const PEqBody& e : run) held += markup::EqToLaTeX(*e);
  DeActivate(*active());
  for (const PEqBody& e : run) e->mydestroy();
  run.clear();
  m_activeSlot = field;
  return held;
}

void Session::applyTemplate(TTemplate kind, const QString& left, const QString& right) {
  if (!active()) return;
  std::vector<PEqBody> run = typedRunSlots();  // before the undo step forgets it
  changeWith([&] {
    // The text a field holds, or the elements typing just made, go into the template's first
    // slot, not away.
    const QString held = takeHeld(run);
    TEqbody* current = active();
    const bool plain = current->FTemplate == TEplain;
    current->SetTemplate(kind);
    if (kind == TEbrack) current->SetBrackets(left, right);
    // A field turned into a function keeps its text as the name only when a function has it.
    if (plain && current->FTemplate == TEfunc && current->FInside)
      nameFunction(*current, current->FInside->AText());
    putHeldText(*current, held);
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
  if (!active() || binomialsOwn(*active())) return;
  changeWith([&] {
    readMatrix(size);
    showChange(*active(), m_activeSlot);
  });
}

void Session::insertFromPalette(const PaletteChoice& choice) {
  if (!active()) return;
  std::vector<PEqBody> run = typedRunSlots();  // before the undo step forgets it
  changeWith([&] {
    if (choice.templ) {
      const TemplateRow& row = TemplateRowOf(*choice.templ);
      if (row.matrix) {
        if (!binomialsOwn(*active())) readMatrix(row.matrix);
      } else {
        const QString held = takeHeld(run);
        TEqbody& e = *active();
        e.SetTemplate(row.kind);
        if (row.kind == TEbrack) e.SetBrackets(choice.leftBracket, choice.rightBracket);
        if (row.kind == TEfunc) nameFunction(e, choice.funcName);
        if (row.kind == TElim) e.SetLimName(choice.limName);
        if (row.sign) e.SetOperatorSign(row.sign);
        if (!row.decoration.empty()) e.SetDecoration(QStringView(row.decoration).toString());
        putHeldText(e, held);
      }
    }
    // A sign turns only a plain field: once the element is something else the other palettes'
    // choices find nothing to turn, so one element takes one sign at most.
    const auto sign = [&](const std::optional<SignChoice>& c, TTemplate kind) {
      // An accent goes over the field's text, or over the elements typing just made.
      const QString held = c && kind == TEhat ? takeHeld(run) : QString();
      TEqbody* target = active();
      if (!c || !target || target->FTemplate != TEplain) return;
      // A letter or a symbol keeps the text of its field: it goes after it, in a field of its own.
      if (kind != TEhat && target->FInside && !target->FInside->AText().isEmpty()) {
        const PEqBody field = AddedAfter(*target);
        if (!field) return;
        DeActivate(*target);
        m_activeSlot = field;
        target = active();
      }
      target->SetTemplate(kind);
      if (kind == TEhat) {
        target->SetHat(c->text, c->fontName);
        putHeldText(*target, held);  // the accent goes over the text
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

const TEqbody* Session::copy() {
  const TEqbody* current = active();
  if (current) m_ui.wizardEnabled = current->FTemplate != TElist;
  return current;
}

bool Session::paste(const QString& text, QString* error) {
  if (!active() || binomialsOwn(*active())) return false;
  // Composed first: a letter and its combining accent become the one letter the documents can
  // store ("z" and U+0307 the Polish "ż").
  QString markup;
  if (!pasteFits(convert::ImportWithinLimits(cp1250::composed(text), weight(), &markup), error))
    return false;
  readAtActive(markup);
  return true;
}

bool Session::pasteMarkup(const QString& markup, QString* error) {
  if (!active() || binomialsOwn(*active())) return false;
  if (!pasteFits(markup::FormulaMarkupTooLarge(weight() + markup::MarkupMeasure(markup)), error))
    return false;
  readAtActive(markup);
  return true;
}

bool Session::pasteFromLibrary(const QString& entry, QString* error) {
  return pasteMarkup(markup::ReadableEntryMarkup(entry), error);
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
  if (!leftOut.isEmpty()) m_ui.giveNotice(model::Tr("Pominięto, nie do zapisania: %1"), leftOut);
}

void Session::clear() {
  TEqbody* current = active();
  if (!current) return;
  // The whole formula selected: one empty field is left, as a new formula has.
  if (current->FTemplate == TElist) return newFormula();
  if (binomialsOwn(*current)) return;
  const TEqbody* row = current->PDaddy ? current->PDaddy->element() : nullptr;
  Slot* ownerSlot = row ? row->PDaddy : nullptr;
  const TEqbody* owner = ownerSlot ? ownerSlot->element() : nullptr;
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

}  // namespace formulant::edit
