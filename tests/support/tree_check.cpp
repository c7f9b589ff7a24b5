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
  if (!rowSlot || rowSlot->FTemplate != TElist) return items;
  for (TEqbody* e = RowFirst(*rowSlot); e; e = e->List.element()) items.push_back(e);
  return items;
}

namespace {

void geometry(const model::TEqbody& e, const QString& at, QString& out) {
  const auto place = [&out, &at](const char* what, const model::TControl& c) {
    out += QStringLiteral("%1 %2 %3,%4 %5x%6\n")
               .arg(at, QLatin1String(what))
               .arg(c.Left)
               .arg(c.Top)
               .arg(c.Width)
               .arg(c.Height);
  };
  place("element", e);
  out += QStringLiteral("%1 baseline %2 ind %3 visible %4\n")
             .arg(at)
             .arg(e.Baseline, 0, 'g', 17)
             .arg(e.IndBody)
             .arg(e.Visible);
  if (e.FInside) place("field", *e.FInside);
  if (e.Char) place("sign", *e.Char);
  if (e.CharL) place("left", *e.CharL);
  if (e.CharR) place("right", *e.CharR);
  const std::pair<const char*, const model::PEqBody*> children[] = {
      {"H", &e.IndH}, {"L", &e.IndL}, {"B", &e.Body}};
  for (const auto& [name, slot] : children)
    if (*slot && slot->element()) geometry(**slot, at + QLatin1String(name), out);
  if (e.FTemplate == TElist) {
    int i = 0;
    for (const TEqbody* x = RowFirst(e); x; x = x->List.element())
      geometry(*x, at + QStringLiteral(".%1").arg(i++), out);
  }
}

}  // namespace

QString Geometry(const model::TEqbody& root) {
  QString out;
  geometry(root, QStringLiteral("root"), out);
  return out;
}

QString Compact(const QString& markup) {
  QString s = markup;
  s.remove(QStringLiteral("\r\n"));
  return s;
}

}  // namespace formulant::testing
