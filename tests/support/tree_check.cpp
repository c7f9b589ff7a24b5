/*
 * Walks a formula tree depth first and collects one message for each broken link, prefixed by its
 * path, such as root.Body[0].IndH; rows are checked through their head and their items'
 * List/PrevList chain. Also lists a row's items and strips CRLF from markup.
 */
#include "tree_check.h"

namespace formulant::testing {

using namespace model;

namespace {

void check(const PEqBody& slot, QStringList& problems, const QString& where) {
  const TEqbody* e = slot.element();
  if (!e) {
    problems << where + ": empty slot";
    return;
  }
  // An invisible TENone element with no PSelf is exempt from the slot check.
  const bool hiddenLimitRow = e->FTemplate == TENone && !e->PSelf && !e->Visible;
  if (e->PSelf != slot.slot() && !hiddenLimitRow) problems << where + ": PSelf is not its slot";
  for (const auto& [child, name] :
       {std::pair{&e->Body, "Body"}, {&e->IndH, "IndH"}, {&e->IndL, "IndL"}}) {
    if (!*child) continue;
    if ((*child)->PDaddy != slot.slot())
      problems << where + "." + name + ": PDaddy is not its parent";
    check(*child, problems, where + "." + name);
  }
  if (e->FTemplate != TElist) return;
  // A row's List slot holds a head element, and the row's items hang off the head's List chain.
  const TEqbody* head = e->List.element();
  if (!head) {
    problems << where + ": row without head";
    return;
  }
  if (head->PrevList) problems << where + ": head has a left neighbour";
  if (head->PDaddy != slot.slot()) problems << where + ": head's PDaddy is not the row";
  if (!head->List) problems << where + ": row without a first element";
  int index = 0;
  for (PEqBody item = head->List; item; item = item->List) {
    const QString at = where + QStringLiteral("[%1]").arg(index++);
    if (item->FTemplate == TElist) problems << at + ": a row directly in a row";
    if (item->PDaddy != slot.slot()) problems << at + ": PDaddy is not the row";
    if (item->List && item->List->PrevList != item.slot())
      problems << at + ": right neighbour does not link back";
    // Every item, the first included, must have a left neighbour; only the head may lack one.
    if (item->PrevList == nullptr) problems << at + ": no left neighbour";
    check(item, problems, at);
  }
}

}  // namespace

QStringList CheckLinks(const PEqBody& root) {
  QStringList problems;
  check(root, problems, QStringLiteral("root"));
  return problems;
}

std::vector<TEqbody*> RowItems(const PEqBody& rowSlot) {
  std::vector<TEqbody*> items;
  // An empty slot or a non-row element gives an empty list.
  if (!rowSlot || rowSlot->FTemplate != TElist) return items;
  for (TEqbody* e = RowFirst(*rowSlot); e; e = e->List.element()) items.push_back(e);
  return items;
}

QString Compact(const QString& markup) {
  QString s = markup;
  // Only CRLF pairs are removed; a lone LF stays.
  s.remove(QStringLiteral("\r\n"));
  return s;
}

}  // namespace formulant::testing
