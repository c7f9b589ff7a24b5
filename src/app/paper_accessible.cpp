/*
 * Builds the tree a screen reader sees of the paper. PaperAccessible stands for the paper itself
 * and hands out one FormulaNode per element or row slot; node() makes each on first request and
 * keeps it in m_nodes until the slot leaves the formula. childrenOf shapes the tree: a row's
 * children are its elements in order, and a template's children are its shown rows in the reading
 * order placesOf gives. Each FormulaNode query first checks isValid, so the object of a removed
 * element answers nothing. announceCurrent drops stale objects, then sends a Focus event only when
 * the active element or what it says has changed.
 */
#include "paper_accessible.h"

#include <QLineEdit>
#include <QPointer>
#include <QWindow>
#include <vector>

#include "app/accessible_text.h"
#include "app/language.h"
#include "app/paper.h"
#include "convert/speech_text.h"

namespace formulant::app {

using namespace model;

namespace {

// The rows of a template in reading order, each with the name of its place. Hidden rows (an
// integral's missing upper limit, a single index's other one) are left out.
struct Place {
  // A pointer to a member of TEqbody, so one table reads the row out of any element as e.*slot.
  PEqBody TEqbody::*slot;
  const char* name;
};

// Kinds listed with an empty result have no row children. A value outside the switch falls through
// to the empty list at the end.
std::vector<Place> placesOf(TTemplate kind) {
  switch (kind) {
    case TEfrac:
      return {{&TEqbody::IndH, "licznik"}, {&TEqbody::IndL, "mianownik"}};
    case TEroot:
      return {{&TEqbody::IndH, "stopień"}, {&TEqbody::Body, "pod pierwiastkiem"}};
    case TEindH:
    case TEindL:
    case TEindJ:
      return {{&TEqbody::Body, "podstawa"},
              {&TEqbody::IndL, "indeks dolny"},
              {&TEqbody::IndH, "indeks górny"}};
    case TEint:
    case TEsum:
    case TEmult:
    case TEbigop:
      return {{&TEqbody::IndL, "od"}, {&TEqbody::IndH, "do"}, {&TEqbody::Body, "wyrażenie"}};
    case TElim:
      return {{&TEqbody::IndL, "przy"}, {&TEqbody::Body, "wyrażenie"}};
    case TEbrack:
    case TEchoose:
      return {{&TEqbody::Body, "w nawiasie"}};
    case TEhat:
      return {{&TEqbody::Body, "pod akcentem"}};
    case TEdecor:
      return {{&TEqbody::Body, "wyrażenie"}};
    case TEdecorH:
      return {{&TEqbody::Body, "wyrażenie"}, {&TEqbody::IndH, "opis"}};
    case TEdecorL:
      return {{&TEqbody::Body, "wyrażenie"}, {&TEqbody::IndL, "opis"}};
    case TExarrow:
      return {{&TEqbody::IndH, "nad strzałką"}, {&TEqbody::IndL, "pod strzałką"}};
    case TEover:
      return {{&TEqbody::IndH, "górne pole"}, {&TEqbody::IndL, "dolne pole"}};
    case TEtover:
      return {{&TEqbody::IndH, "pierwsze pole"},
              {&TEqbody::IndL, "drugie pole"},
              {&TEqbody::Body, "trzecie pole"}};
    case TENone:
    case TEplain:
    case TEmore:
    case TEgreek:
    case TEsymb:
    case TElist:
    case TEfunc:
    case TEstackrel:
      return {};
  }
  return {};
}

// A row counts only when the slot holds an element that is a list and is visible. A null slot, an
// empty slot or a hidden row is skipped.
bool shownRow(const PEqBody& slot) {
  return slot && slot.element() && slot->FTemplate == TElist && slot->Visible;
}

// The children of an element or row: a row's elements, a template's shown rows.
std::vector<PEqBody> childrenOf(const TEqbody& e) {
  std::vector<PEqBody> out;
  if (e.FTemplate == TElist) {
    // Walks the row from its first slot along the List links until a null one.
    for (PEqBody item = RowFirstSlot(PEqBody(e.PSelf)); item; item = item->List)
      out.push_back(item);
    return out;
  }
  // The table's order sets the child indexes. For a fraction, IndH is child 0 and IndL is child 1;
  // if the IndH row were hidden, IndL would become child 0.
  for (const Place& place : placesOf(e.FTemplate))
    if (shownRow(e.*place.slot)) out.push_back(e.*place.slot);
  return out;
}

// The name of the place a row has in its template ("licznik").
QString placeName(const TEqbody& row) {
  // Finds the place by comparing each of the owner's place slots with the row's own slot. A row
  // without an owner, such as the main row, or one not found in the table gets an empty name.
  const TEqbody* owner = row.PDaddy ? row.PDaddy->element() : nullptr;
  if (!owner) return {};
  for (const Place& place : placesOf(owner->FTemplate))
    if ((owner->*place.slot).slot() == row.PSelf) return Tr(place.name);
  return {};
}

// The child of `parent` that lies under the screen point (x, y), if any.
QAccessibleInterface* childUnder(const QAccessibleInterface& parent, int x, int y) {
  // Returns the first child, in child order, whose screen rectangle holds the point, so where
  // rectangles overlap the earlier child wins.
  for (int i = 0; i < parent.childCount(); ++i)
    if (QAccessibleInterface* c = parent.child(i); c && c->rect().contains(x, y)) return c;
  return nullptr;
}

// One element or row of the formula.
class FormulaNode : public QAccessibleInterface {
 public:
  // Holds a guarded pointer to the Paper widget as well as the paper's accessible object: once the
  // widget is destroyed, m_paperObject reads null and the node reports itself invalid.
  FormulaNode(const PaperAccessible* paper, PEqBody slot)
      : m_paperObject(paper->paper()), m_paper(paper), m_slot(std::move(slot)) {}

  // False once the widget is gone, or once the element no longer hangs from the formula's main
  // row.
  bool isValid() const override {
    return m_paperObject && InFormula(m_slot.slot(), m_paperObject->formula().root());
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return m_paperObject ? m_paperObject->window()->windowHandle() : nullptr;
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  QAccessibleInterface* childAt(int x, int y) const override { return childUnder(*this, x, y); }

  QAccessibleInterface* parent() const override {
    if (!isValid()) return nullptr;
    // An element's parent is its row; a row's is its template, or the paper for the main row.
    const TEqbody& e = *m_slot;
    Slot* up = e.PDaddy;
    // An element whose row has no PDaddy lies in the main row, and PaperAccessible::child lists
    // those elements directly, so the paper object is their parent.
    if (e.FTemplate != TElist && up && up->element() && !up->element()->PDaddy)
      return const_cast<PaperAccessible*>(m_paper);  // in the main row
    if (!up) return const_cast<PaperAccessible*>(m_paper);
    // Otherwise the PDaddy slot, a row for an element or a template for a row, gets its object
    // through node(), made there if it is new.
    return m_paper->node(PEqBody(up));
  }
  QAccessibleInterface* child(int index) const override {
    if (!isValid()) return nullptr;
    // Recomputed on each call, so the indexes follow the formula as it is now.
    const std::vector<PEqBody> children = childrenOf(*m_slot);
    if (index < 0 || index >= int(children.size())) return nullptr;
    return m_paper->node(children[size_t(index)]);
  }
  int childCount() const override { return isValid() ? int(childrenOf(*m_slot).size()) : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!isValid()) return -1;
    const std::vector<PEqBody> children = childrenOf(*m_slot);
    // Compares interface pointers. node() returns the same interface for the same slot, so pointer
    // equality identifies the child.
    for (int i = 0; i < int(children.size()); ++i)
      if (m_paper->node(children[size_t(i)]) == child) return i;
    return -1;
  }

  QString text(QAccessible::Text t) const override {
    // Only the Name text is answered; every other kind of text is empty.
    if (!isValid() || t != QAccessible::Name) return {};
    const TEqbody& e = *m_slot;
    if (e.FTemplate != TElist) return ScreenReaderName(e);
    // A row is prefixed with its place name: a fraction's upper row reads "licznik: " followed by
    // what the row says.
    const QString place = placeName(e);
    return place.isEmpty() ? ScreenReaderName(e)
                           : place + QStringLiteral(": ") + ScreenReaderName(e);
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    const TEqbody& e = *m_slot;
    // Left and Top are panel coordinates. Adding panelOrigin turns them into widget coordinates,
    // and mapToGlobal turns those into screen coordinates. The size is the element's Width and
    // Height.
    const QPoint at = m_paperObject->panelOrigin() + QPoint(e.Left, e.Top);
    return QRect(m_paperObject->mapToGlobal(at), QSize(e.Width, e.Height));
  }
  QAccessible::Role role() const override {
    // Rows are groupings and all other elements are list items. This answer does not depend on
    // isValid.
    return m_slot && m_slot.element() && m_slot->FTemplate == TElist ? QAccessible::Grouping
                                                                     : QAccessible::ListItem;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    const bool current = m_paperObject->activeSlot() == m_slot.slot();
    // Only elements take focus or selection, never rows. An element counts as focused only while
    // the paper widget also has keyboard focus.
    s.focusable = m_slot->FTemplate != TElist;
    s.selectable = s.focusable;
    s.selected = current;
    s.focused = current && m_paperObject->hasFocus();
    s.editable = m_slot->FTemplate == TEplain;
    return s;
  }

 private:
  QPointer<Paper> m_paperObject;
  const PaperAccessible* m_paper;
  PEqBody m_slot;
};

}  // namespace

QString ScreenReaderName(const TEqbody& element) {
  const QString said = convert::ScreenReaderText(element);
  // When the speech text is empty, a fixed name is used instead: one for an empty row and another
  // for any other element.
  if (!said.isEmpty()) return said;
  return element.FTemplate == TElist ? Tr("pusty") : Tr("puste pole");
}

bool InFormula(const Slot* slot, const PEqBody& root) {
  // Up from the element to the top of its tree: the formula's main row, or a part cut off.
  for (int depth = 0; slot && slot->element(); ++depth) {
    const TEqbody& e = *slot->element();
    if (!e.Enabled || depth > 100000) return false;
    if (!e.PDaddy) return slot == root.slot();
    slot = e.PDaddy;
  }
  return false;
}

PaperAccessible::PaperAccessible(Paper* paper) : QAccessibleWidget(paper, QAccessible::Client) {}

PaperAccessible::~PaperAccessible() {
  // Unregisters and deletes, by its id, each node that node() registered.
  for (const auto& [slot, node] : m_nodes) QAccessible::deleteAccessibleInterface(node.id);
}

Paper* PaperAccessible::paper() const {
  // The widget is the Paper given to the constructor, so the static cast holds.
  return static_cast<Paper*>(widget());
}

QString PaperAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return QAccessibleWidget::text(t);
  const QString formula = convert::ScreenReaderText(paper()->root());
  return formula.isEmpty() ? Tr("Wzór, pusty") : Tr("Wzór: %1").arg(formula);
}

int PaperAccessible::childCount() const {
  // The edit box is one extra child, placed after the main row's elements, and only while it is
  // visible. child and indexOfChild use the same index, children.size().
  return int(childrenOf(paper()->root()).size()) + (paper()->editBox()->isVisible() ? 1 : 0);
}

QAccessibleInterface* PaperAccessible::child(int index) const {
  const std::vector<PEqBody> children = childrenOf(paper()->root());
  if (index >= 0 && index < int(children.size())) return node(children[size_t(index)]);
  if (index == int(children.size()) && paper()->editBox()->isVisible())
    return QAccessible::queryAccessibleInterface(paper()->editBox());
  return nullptr;
}

int PaperAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const std::vector<PEqBody> children = childrenOf(paper()->root());
  for (int i = 0; i < int(children.size()); ++i)
    if (node(children[size_t(i)]) == child) return i;
  // The edit box is recognised by its QObject, because its interface comes from the factory and
  // not from node().
  if (child && child->object() == paper()->editBox()) return int(children.size());
  return -1;
}

QAccessibleInterface* PaperAccessible::childAt(int x, int y) const {
  return childUnder(*this, x, y);
}

QAccessibleInterface* PaperAccessible::node(const PEqBody& slot) const {
  if (!slot) return nullptr;
  // Keyed by the raw Slot pointer. A second request for the same slot returns the same registered
  // interface, which the pointer comparisons in indexOfChild rely on.
  auto found = m_nodes.find(slot.slot());
  if (found == m_nodes.end()) {
    // Registering hands the object to Qt's registry. Only its id is kept, and that id is used
    // later for the lookup and the deletion.
    auto* made = new FormulaNode(this, slot);
    found = m_nodes.emplace(slot.slot(), Node{slot, QAccessible::registerAccessibleInterface(made)})
                .first;
  }
  return QAccessible::accessibleInterface(found->second.id);
}

void PaperAccessible::dropLeftElements() {
  const PEqBody& root = paper()->formula().root();
  // Each node whose slot has left the formula is unregistered and erased. erase returns the next
  // iterator, so the walk goes on without skipping any entry.
  for (auto it = m_nodes.begin(); it != m_nodes.end();) {
    if (InFormula(it->first, root)) {
      ++it;
    } else {
      QAccessible::deleteAccessibleInterface(it->second.id);
      it = m_nodes.erase(it);
    }
  }
}

void PaperAccessible::forgetAnnounced() {
  m_announcedSlot.reset();
  m_announcedName.clear();
}

void PaperAccessible::announceCurrent() {
  dropLeftElements();
  Paper* p = paper();
  const edit::Session* session = p->session();
  // In any of these cases nothing is said and the memory of the last announcement is cleared, so
  // the next announcement is made even if the element is unchanged.
  if (!session || session->editedField() || !p->hasFocus() || !session->activeSlot()) {
    forgetAnnounced();
    return;
  }
  // The whole formula chosen: the paper itself, named by the whole formula.
  const bool whole = session->activeSlot() == session->formula().root();
  QAccessibleInterface* current = whole ? this : node(session->activeSlot());
  const QString name = current->text(QAccessible::Name);
  // Repeats are suppressed only when both the slot and the name are the same as last time; typing
  // that changes what the same element says is announced again.
  if (session->activeSlot() == m_announcedSlot && name == m_announcedName) return;
  m_announcedSlot = session->activeSlot();
  m_announcedName = name;
  QAccessibleEvent event(current, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

namespace {

// The paper's edit box: an editable text with its caret and selection, read as the field's
// text.
class EditBoxAccessible : public AccessibleText, public QAccessibleEditableTextInterface {
 public:
  explicit EditBoxAccessible(QLineEdit* box) : AccessibleText(box, QAccessible::EditableText) {}

  // Offers the editable-text interface on top of what AccessibleText already provides.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return AccessibleText::interface_cast(type);
  }
  QAccessible::State state() const override {
    QAccessible::State s = AccessibleText::state();
    s.editable = true;
    s.selectableText = true;
    return s;
  }

  void selection(int, int* start, int* end) const override {
    *start = *end = box()->cursorPosition();
    if (box()->hasSelectedText()) {
      *start = box()->selectionStart();
      *end = box()->selectionEnd();
    }
  }
  int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override { box()->deselect(); }
  // Turns the end into a length: start 2 and end 5 select 3 characters.
  void setSelection(int, int start, int end) override { box()->setSelection(start, end - start); }
  int cursorPosition() const override { return box()->cursorPosition(); }
  void setCursorPosition(int position) override { box()->setCursorPosition(position); }
  QRect characterRect(int offset) const override {
    const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    (void)offset;
    return QRect(box()->mapToGlobal(caret.topLeft()), caret.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
  }

  // Changed as typing changes it: through the box, so that only what a field can hold goes in.
  void deleteText(int start, int end) override { replaceText(start, end, {}); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override {
    // Selecting the range and then inserting replaces it. With start equal to end the text goes in
    // at that offset; with empty text the range is deleted.
    box()->setSelection(start, end - start);
    box()->insert(text);
  }

 protected:
  QString shown() const override { return box()->text(); }

 private:
  QLineEdit* box() const { return static_cast<QLineEdit*>(object()); }
};

QAccessibleInterface* paperFactory(const QString& className, QObject* object) {
  // The paper is recognised by its type through qobject_cast.
  if (auto* paper = qobject_cast<Paper*>(object)) return new PaperAccessible(paper);
  // The paper's edit box, by its class name: Qt's own view of a line edit would come first.
  if (className == u"formulant::app::EditBox")
    return new EditBoxAccessible(static_cast<QLineEdit*>(object));
  // A null result leaves the object to the other factories or to Qt's default.
  return nullptr;
}

// Installed as the program is loaded, before any window is made: a screen reader asks for the
// window's tree as soon as it is shown, and the first answer for the paper is kept.
[[maybe_unused]] const bool kFactoryInstalled = [] {
  // The lambda runs during static initialisation of this file, which is before main.
  QAccessible::installFactory(paperFactory);
  return true;
}();

}  // namespace

}  // namespace formulant::app
