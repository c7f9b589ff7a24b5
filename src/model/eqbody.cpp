/*
 * Implements the element tree: element lifetime, row editing, zoom, addressing by tree place, and
 * the setters of each kind. A row is a TElist element whose List holds a head element; the head's
 * List holds the first real element, and each element owns its right neighbour through List and
 * points back through the raw PrevList. PDaddy links an element to the slot of the element that
 * owns its row or child slot. Removal goes through mydestroy and dispose, which unlink and empty
 * an element but leave it alive while its slot is still held. The live counter and the iterative
 * destructor keep freeing exact and shallow.
 */
#include "eqbody.h"

#include <algorithm>

#include "decorations.h"
#include "kind_table.h"
#include "round.h"
#include "symbol_unicode.h"

namespace formulant::model {

// The slot takes ownership of the element it is given.
Slot::Slot(std::unique_ptr<TEqbody> element) : m_element(std::move(element)) {}
Slot::~Slot() = default;

// Paired with the decrement in the destructor, so liveCount() measures elements that have not been
// freed.
TEqbody::TEqbody(const Panel* panel) : m_panel(panel) {
  ++s_live;
}

// A use count above one means that some holder besides this member keeps the child. That child
// survives, so its PDaddy must not point at this element as it goes.
TEqbody::~TEqbody() {
  --s_live;
  // A child that someone still holds outlives this element: it must not point back at it.
  for (PEqBody* child : {&Body, &IndH, &IndL})
    if (*child && child->slot()->useCount() > 1 && child->element()) (*child)->PDaddy = nullptr;

  // The elements of a row hang off each other through List: free them in a loop, so that a long
  // row does not become a deep chain of destructor calls.
  PEqBody next = std::move(List);
  // Each step moves the right neighbour out before the current one is released. Each element's
  // destructor therefore finds an empty List, and stack depth stays constant however long the row
  // is.
  while (next) {
    // From the first shared element on, the rest of the chain is owned by that other holder. The
    // loop cuts only the back link and the parent links that name this element.
    if (next.slot()->useCount() > 1) {
      // Held elsewhere: it lives on with its right neighbours, cut loose from what goes.
      if (next.element()) next->PrevList = nullptr;
      for (TEqbody* e = next.element(); e; e = e->List.element())
        if (e->PDaddy == PSelf) e->PDaddy = nullptr;
      break;
    }
    // An element already disposed can leave a slot with no element, and that slot ends the chain
    // here.
    PEqBody after = next.element() ? std::move(next->List) : PEqBody();
    next = std::move(after);
  }
}

void TEqbody::notify(Slot* co, TInfo info, int x, int y) const {
  if (Maintain) Maintain(PEqBody(co), info, x, y);
}

// Height is recomputed from BaseHeight at the panel's scale. Recursion follows nesting, not row
// length: the head and then each row member are visited in a loop.
void ApplyZoom(TEqbody& e) {
  const Panel& panel = *e.panel();
  e.Height = panel.scaled(e.BaseHeight);
  if (e.FInside) e.FInside->applyZoom();
  if (e.Char) e.Char->applyZoom();
  if (e.CharL) e.CharL->applyZoom();
  if (e.CharR) e.CharR->applyZoom();
  for (const PEqBody* child : {&e.Body, &e.IndH, &e.IndL})
    if (*child && child->element()) ApplyZoom(**child);
  if (e.FTemplate == TElist && e.List) {
    ApplyZoom(*e.List);  // the head
    for (TEqbody* item = RowFirst(e); item; item = item->List.element()) ApplyZoom(*item);
  }
}

// AddToList leaves List untouched for a row element or an element outside any row. An unchanged
// slot pointer is how that case is detected and reported as nil.
PEqBody AddedAfter(TEqbody& e) {
  const Slot* before = e.List.slot();
  e.AddToList();
  return e.List.slot() == before ? PEqBody() : e.List;
}

// Two hops: the row's List is the head, and the head's List is the first element.
PEqBody RowFirstSlot(const PEqBody& rowSlot) {
  if (!rowSlot || !rowSlot.element() || rowSlot->FTemplate != TElist || !rowSlot->List) return {};
  return rowSlot->List->List;
}

// A TENone element after the field counts as nothing, so an emptied element still linked behind
// the field does not spoil the match.
bool HoldsOneEmptyField(const PEqBody& rowSlot) {
  const TEqbody* row = rowSlot.element();
  const TEqbody* first = row ? RowFirst(*row) : nullptr;
  if (!first || first->FTemplate != TEplain || !first->FInside ||
      !first->FInside->AText().isEmpty() || !first->FInside->AFontStyle().isItalicOnly())
    return false;
  const TEqbody* next = first->List.element();
  return !next || next->FTemplate == TENone;
}

// The field must have no right neighbour at all. Its size counts UTF-16 units, so a surrogate pair
// is not one character here.
const TEqbody* SoleCharacterField(const PEqBody& rowSlot) {
  const TEqbody* row = rowSlot.element();
  const TEqbody* first = row ? RowFirst(*row) : nullptr;
  const bool field =
      first && !first->List && first->FInside &&
      (first->FTemplate == TEplain || first->FTemplate == TEgreek || first->FTemplate == TEsymb) &&
      first->FInside->AText().size() == 1;
  return field ? first : nullptr;
}

// Climbs one row per pass and then reverses. For example, the third element of a fraction's
// numerator, where the fraction is first in the root row, gives [{None,0},{IndH,2}]. The index
// stops counting at the first element, whose left neighbour (the head) has no PrevList.
TreePlace PlaceOf(const TEqbody& element) {
  TreePlace place;
  for (const TEqbody* at = &element; at;) {
    const TEqbody* row = at->PDaddy ? at->PDaddy->element() : nullptr;
    if (!row || row->FTemplate != TElist) break;
    int index = 0;
    for (const TEqbody* p = at;
         p->PrevList && p->PrevList->element() && p->PrevList->element()->PrevList;
         p = p->PrevList->element())
      ++index;
    const TEqbody* owner = row->PDaddy ? row->PDaddy->element() : nullptr;
    Part part = Part::None;
    if (owner) {
      for (const Part p : {Part::Body, Part::IndH, Part::IndL})
        if (const PEqBody* slot = ChildSlot(*owner, p); slot && slot->element() == row) part = p;
    }
    place.push_back({part, index});
    at = owner;
  }
  std::reverse(place.begin(), place.end());
  return place;
}

PEqBody SlotAt(const PEqBody& rootSlot, const TreePlace& place) {
  PEqBody found;
  PEqBody row = rootSlot;
  for (const TreeStep& step : place) {
    // The first step's part is never read, because the root row is taken directly from `rootSlot`.
    PEqBody at = row && row.element() && row->FTemplate == TElist ? RowFirstSlot(row) : PEqBody();
    if (!at) break;
    // Clamps at the last element and never steps onto a TENone element, so a shorter row yields
    // its last live element.
    for (int i = 0; i < step.index && at->List && at->List->FTemplate != TENone; ++i) at = at->List;
    found = at;
    row = nullptr;
    // When the owner lacks the child that the next step names, `row` stays nil, the next pass
    // breaks, and the element found one level up is returned.
    if (&step != &place.back()) {
      const TreeStep& next = *(&step + 1);
      if (const PEqBody* child = ChildSlot(*at, next.part)) row = *child;
    }
  }
  return found;
}

const PEqBody* ChildSlot(const TEqbody& element, Part part) {
  switch (part) {
    case Part::Body:
      return &element.Body;
    case Part::IndH:
      return &element.IndH;
    case Part::IndL:
      return &element.IndL;
    case Part::None:
    case Part::LeftBracket:
    case Part::RightBracket:
    case Part::LimitWord:
    case Part::Text:
      return nullptr;
  }
  // Reached only for a value outside the enumerators listed.
  return nullptr;
}

// A part that has no child slot (for example, a placeholder of Part::None) counts as filled, so
// only Body, IndH and IndL can make this false.
bool HasChildren(const TEqbody& element) {
  const KindInfo& k = KindOf(element.FTemplate);
  const auto filled = [&element](Part part) {
    const PEqBody* slot = ChildSlot(element, part);
    return !slot || (*slot && slot->element());
  };
  for (Part row : k.rows)
    if (!filled(row)) return false;
  return filled(k.placeholder);
}

// When there is no row parent, the walk ends at the leftmost linked element, which is the element
// itself if it is unlinked.
TEqbody* TEqbody::rowHead() const {
  // The row element knows its head; walking PrevList would cost the element's position.
  if (PDaddy && PDaddy->element() && PDaddy->element()->FTemplate == TElist &&
      PDaddy->element()->List)
    return PDaddy->element()->List.element();
  const TEqbody* e = this;
  while (e->PrevList && e->PrevList->element()) e = e->PrevList->element();
  return const_cast<TEqbody*>(e);
}

// The width of 30 gives the new field a size before layout runs. The element joins the same row as
// this one by sharing its PDaddy.
PEqBody TEqbody::makeNeighbour() {
  // As high as the row's head, not as this element: a new field after a tall fraction is not tall.
  const TEqbody* head = rowHead();
  PEqBody slot = makeChild(TEplain, head ? head->BaseHeight : BaseHeight);
  slot->Width = 30;
  slot->PDaddy = PDaddy;
  return slot;
}

// Rows are skipped, and so are elements with no links, which stand in no row. The old right
// neighbour is moved out before List is reassigned, so it is not freed; it is then hung behind the
// new element and its back link is pointed at it.
void TEqbody::AddToList() {
  if (FTemplate == TElist || (!List && !PrevList)) return;
  PEqBody oldRight = std::move(List);
  List = makeNeighbour();
  TEqbody& e = *List;
  e.List = std::move(oldRight);
  if (e.List) e.List->PrevList = List.slot();
  e.PrevList = PSelf;
}

// The new slot takes a reference to this element before the left neighbour's List is overwritten.
// Without that reference, the overwrite could free this element midway.
void TEqbody::AddToListLeft() {
  if (FTemplate == TElist || (!List && !PrevList)) return;
  if (!PrevList || !PrevList->element()) return;  // a row's head has nothing to its left
  Slot* left = PrevList;
  PEqBody slot = makeNeighbour();
  slot->List = PEqBody(PSelf);
  slot->PrevList = left;
  PrevList = slot.slot();
  left->element()->List = std::move(slot);
}

// The text field leaves FInside before it reports its end, so nothing reached during that report
// finds the element still holding it. Each child slot is emptied before mydestroy runs on its
// element.
void TEqbody::dispose() {
  FTemplate = TENone;
  if (FInside) {
    std::unique_ptr<TEqbox> box = std::move(FInside);
    box->notifyDestroyed();
  }
  Char.reset();
  CharL.reset();
  CharR.reset();
  for (PEqBody* child : {&Body, &IndH, &IndL}) {
    if (!*child) continue;
    PEqBody slot = std::move(*child);
    if (slot.element()) slot->mydestroy();
  }
  Enabled = false;
  // Whoever still holds this slot must not be able to walk from it into the live tree.
  List.reset();
  PrevList = nullptr;
  PDaddy = nullptr;
}

// Returns at once, leaving the element unchanged, for a row's head. The head is disposed only
// through its row's branch.
void TEqbody::mydestroy() {
  PEqBody keep(PSelf);  // the unlinking below may drop the last other reference to this slot

  // Every element after the first is removed by mydestroy, then the first and the head are
  // disposed directly. Calling mydestroy on the first would trigger the only-element rule and add
  // a fresh field to a row that is going away.
  if (FTemplate == TElist) {
    FTemplate = TENone;
    if (TEqbody* head = List.element()) {
      if (PEqBody first = head->List) {
        PEqBody next = first->List;
        while (next) {
          PEqBody after = next->List;
          next->mydestroy();
          next = std::move(after);
        }
        first->dispose();
      }
      head->dispose();
    }
    dispose();
    return;
  }

  if (!List && !PrevList) {
    dispose();
    return;
  }
  if (!PrevList || !PrevList->element()) return;  // a row's head goes only with its row

  const bool leftIsHead = !PrevList->element()->PrevList;
  // After AddToList this element has a right neighbour, so the second call takes the unlinking
  // path below instead of looping.
  if (leftIsHead && !List) {
    // The only element of its row: a fresh empty field takes its place.
    AddToList();
    mydestroy();
    return;
  }

  Slot* left = PrevList;
  if (List) List->PrevList = left;
  // Giving the left neighbour the right one drops the left neighbour's reference to this element;
  // `keep` holds it alive until dispose() finishes.
  left->element()->List = std::move(List);
  dispose();
}

// Applies only to a bracket element that has both labels; otherwise nothing changes.
void TEqbody::SetBrackets(const QString& LeftB, const QString& RightB) {
  if (FTemplate != TEbrack || !CharL || !CharR) return;
  CharL->setText(LeftB);
  CharR->setText(RightB);
}

// An empty name means "sin", but only a TEfunc element with a text field takes it.
void TEqbody::SetFuncName(const QString& FuncName) {
  const QString name = FuncName.isEmpty() ? QStringLiteral("sin") : FuncName;
  if (FTemplate == TEfunc && FInside) FInside->SetAText(name);
}

// An empty name is ignored, so a limit keeps its word.
void TEqbody::SetLimName(const QString& LimName) {
  if (FTemplate == TElim && Char && !LimName.isEmpty()) Char->setText(LimName);
}

// An empty name is ignored; any other text is stored even if DecorationOf cannot find it.
void TEqbody::SetDecoration(const QString& name) {
  if (IsDecorationKind(FTemplate) && Char && !name.isEmpty()) Char->setText(name);
}

// The sign must be in both the own-sign and the n-ary tables. The font is set before the text, so
// the text is never shown in the old font.
void TEqbody::SetOperatorSign(char16_t sign) {
  const symbol::OwnSign* own = symbol::FindOwnSign(sign);
  if (FTemplate != TEbigop || !Char || !own || !symbol::FindNarySign(sign)) return;
  Char->setFontName(QString::fromUtf16(own->font));
  Char->setText(QString(QChar(sign)));
}

// The font and height are set before the width is measured, because LabelTextWidth reads the
// label's new font height.
void TEqbody::SetHat(const QString& Hat, const QString& HatFontName) {
  if (FTemplate != TEhat || !Char) return;
  // The label is as high as its font: Round(H x 0.5) from building, at 100 %.
  const int baseFontHeight = MulRound(Char->baseFontHeight(), 16, 10);
  Char->setFontName(HatFontName);
  Char->setBaseFontHeight(baseFontHeight);
  Char->setText(Hat);
  Char->Width = LabelTextWidth(m_panel->measurer(), HatFontName, Char->fontHeight(),
                               TFontStyles::Upright(), Hat);
}

// Descends only into the rows that the kind declares, then into each member of a row.
void TEqbody::SetGreekItalic(bool grit) {
  FGreekItalic = grit;
  for (Part row : KindOf(FTemplate).rows)
    if (const PEqBody* child = ChildSlot(*this, row); child && *child && child->element())
      (*child)->SetGreekItalic(grit);
  if (FTemplate == TElist)
    for (TEqbody* e = RowFirst(*this); e; e = e->List.element()) e->SetGreekItalic(grit);
}

// Unlike SetGreekItalic, this visits all three child slots whatever the kind. The text field takes
// the colour only for kinds that show one.
void TEqbody::SetColor(TColor NewCol) {
  FColor = NewCol;
  for (PEqBody* child : {&IndH, &IndL, &Body})
    if (*child && child->element()) (*child)->SetColor(NewCol);
  if (FTemplate == TElist)
    for (TEqbody* e = RowFirst(*this); e; e = e->List.element()) e->SetColor(NewCol);
  if (HasTextField(FTemplate) && FInside) FInside->FColor = NewCol;
}

}  // namespace formulant::model
