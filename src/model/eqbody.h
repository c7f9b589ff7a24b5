#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "control.h"
#include "eqbox.h"
#include "kind_table.h"
#include "kinds.h"
#include "label.h"
#include "measure.h"
#include "slot.h"

namespace formulant::model {

/// The notification handler of an attached element: the slot concerned (nil when a destroyed
/// field reports the end of editing), what happened, and a mouse position where there is one.
using TMaintainEvent = std::function<void(PEqBody co, TInfo info, int x, int y)>;

/// One element of a formula: a node of the tree that is also a drawn object with a place and a
/// size on its panel. Its kind (`FTemplate`) decides which children it has. Geometry is in panel
/// pixels and is written by layout; only the nominal heights set here are binding.
class TEqbody : public TControl {
 public:
  /// A new element of kind `TENone` on `panel`.
  explicit TEqbody(const Panel* panel);
  virtual ~TEqbody();
  TEqbody(const TEqbody&) = delete;
  TEqbody& operator=(const TEqbody&) = delete;

  /// Turns a `TENone` or `TEplain` element into kind `nTempl` and builds its children with the
  /// heights of their kind; no effect on any other kind.
  void SetTemplate(TTemplate nTempl);
  /// Inserts a new empty plain element to the right of this one in its row.
  void AddToList();
  /// Inserts a new empty plain element to the left of this one in its row.
  void AddToListLeft();
  /// Removes this element and everything in it from the tree. The element stays, unlinked,
  /// disabled and of kind `TENone`, for as long as anyone holds its slot. A row never loses its
  /// last element: a fresh empty plain element takes its place.
  void mydestroy();

  void SetBrackets(const QString& LeftB, const QString& RightB);
  void SetFuncName(const QString& FuncName);
  void SetLimName(const QString& LimName);
  /// A decoration's name (see Decorations()); any other name is kept as it stands and draws no
  /// mark, so that nothing read is lost.
  void SetDecoration(const QString& name);
  /// A large operator's sign, one of symbol::NarySigns(), drawn by its sign font.
  void SetOperatorSign(char16_t sign);
  void SetHat(const QString& Hat, const QString& HatFontName);
  void SetGreekItalic(bool grit);
  void SetColor(TColor NewCol);

  /// An element with a handler reacts to the user and reports what happens to it.
  bool attached() const { return static_cast<bool>(Maintain); }
  /// Calls the handler, if there is one.
  void notify(Slot* co, TInfo info, int x, int y) const;

  const Panel* panel() const { return m_panel; }

  /// How many elements exist in this process: every element is freed exactly once, so this
  /// returns to its old value when a formula goes.
  static long liveCount() { return s_live; }

  bool Enabled = true;

  /// The nominal height at 100 %, fixed when the element is built; `Height` is it at the panel's
  /// zoom until layout gives a composite element its own height.
  int BaseHeight = 0;
  /// Width of an operator's column, or the horizontal offset of a root's body (layout).
  int IndBody = 0;
  /// The baseline as a fraction of the height, from the top edge (layout).
  double Baseline = 0;

  PEqBody Body;  ///< main child, usually a row
  PEqBody IndH;  ///< upper child: upper index or limit, numerator, degree, first row of a stack
  PEqBody IndL;  ///< lower child: lower index or limit, denominator, last row of a stack
  /// In a row: the right neighbour (nil at the end). In a row element: the row's head.
  PEqBody List;
  /// In a row: the left neighbour; the first element's is the head's slot; the head's is nil.
  Slot* PrevList = nullptr;

  std::unique_ptr<Label> Char;     ///< integral, sum or product sign, limit word, accent
  std::unique_ptr<TLabelX> CharL;  ///< left bracket, or the radical sign
  std::unique_ptr<TLabelX> CharR;  ///< right bracket

  Slot* PSelf = nullptr;   ///< the slot that holds this element
  Slot* PDaddy = nullptr;  ///< the slot of the element that owns the row or child slot of this one

  bool SetActive = false;
  TColor FColor = clBlack;
  bool FCurs = true;
  bool FCNeg = false;
  bool FGreekItalic = true;
  /// The text field of a plain, Greek, symbol or function element; kept, hidden, when the
  /// element becomes a structural kind.
  std::unique_ptr<TEqbox> FInside;
  TTemplate FTemplate = TENone;
  TMaintainEvent Maintain;

 private:
  /// A child in a new slot, with this element's Greek style and handler, `baseHeight` high at
  /// 100 %, built as `kind`; the children of templates, the members of rows and new neighbours
  /// are all made so.
  PEqBody makeChild(TTemplate kind, int baseHeight);
  void setBaseHeight(int base);
  void buildRow();
  void buildChoose();
  /// Frees labels, text field and children, and cuts every link out of this element.
  void dispose();
  /// The head of the row this element stands in, or null.
  TEqbody* rowHead() const;
  /// The new plain element that `AddToList` and `AddToListLeft` insert.
  PEqBody makeNeighbour();

  const Panel* m_panel;
  static inline long s_live = 0;
};

/// Shows `element` and everything below it at its panel's zoom: nominal heights and the fonts
/// fixed at building from their 100 % values, texts measured anew. Layout comes after.
void ApplyZoom(TEqbody& element);

/// The first element of a row (the one after its head), or null when `row` is no row.
inline TEqbody* RowFirst(const TEqbody& row) {
  if (row.FTemplate != TElist || !row.List) return nullptr;
  return row.List->List.element();
}
/// The slot of the first element of the row in `rowSlot`, or nil.
PEqBody RowFirstSlot(const PEqBody& rowSlot);
/// A new empty plain element inserted to the right of `e` (TEqbody::AddToList): its slot, or nil
/// when `e` stands in no row.
PEqBody AddedAfter(TEqbody& e);
/// Whether the row in `rowSlot` holds one empty italic field and nothing else: a root's degree
/// left out.
bool HoldsOneEmptyField(const PEqBody& rowSlot);
/// The field the row in `rowSlot` holds when it holds one plain, Greek or Symbol field of one
/// character and nothing else; null otherwise.
const TEqbody* SoleCharacterField(const PEqBody& rowSlot);

/// Where an element stands in its formula, from the root row down: at each level the part of
/// the element that owns the row (none for the root row) and the element's place in the row.
struct TreeStep {
  Part part = Part::None;
  int index = 0;
  bool operator==(const TreeStep&) const = default;
};
using TreePlace = std::vector<TreeStep>;
/// The place of `element`, an element of a row; empty for any other (the root row itself).
TreePlace PlaceOf(const TEqbody& element);
/// The slot at `place` in the formula whose root row is in `rootSlot`, as far down as the tree
/// still has it (the last element of a shorter row); nil when the root row is empty.
PEqBody SlotAt(const PEqBody& rootSlot, const TreePlace& place);

/// The element's child slot `part` (`Body`, `IndH` or `IndL`); null for any other part.
const PEqBody* ChildSlot(const TEqbody& element, Part part);
/// Whether every slot the element's kind builds (its rows and its placeholder) is filled.
bool HasChildren(const TEqbody& element);

}  // namespace formulant::model
