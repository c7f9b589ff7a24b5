// The kind table's rows and placeholders against what building a kind really makes, and the
// child visits and the slot check that read them.

#include "model/kind_table.h"

#include <gtest/gtest.h>

#include "fake_measurer.h"
#include "model/formula.h"

namespace formulant::model {
namespace {

using testing::FakeMeasurer;

struct Built {
  FakeMeasurer measurer;
  Formula formula{measurer, {}};
  TEqbody& first() { return *formula.firstSlot(); }
};

constexpr Part kSlots[] = {Part::Body, Part::IndH, Part::IndL};

const char* SlotName(Part p) {
  return p == Part::Body ? "Body" : p == Part::IndH ? "IndH" : "IndL";
}

// Every kind built from a plain field fills exactly the slots the table names: a row (a list
// element) for each of its rows, an element that is no row for its placeholder, nothing else.
TEST(KindTable, BuildingFillsTheRowsAndThePlaceholder) {
  for (int k = TEplain + 1; k < kTemplateCount; ++k) {
    const auto kind = TTemplate(k);
    const KindInfo& info = KindOf(kind);
    Built b;
    TEqbody& e = b.first();
    e.SetTemplate(kind);
    for (Part p : kSlots) {
      const PEqBody& slot = *ChildSlot(e, p);
      const TEqbody* child = slot ? slot.element() : nullptr;
      SCOPED_TRACE(std::string(info.name) + "." + SlotName(p));
      if (HasRow(kind, p)) {
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->FTemplate, TElist);
        EXPECT_TRUE(child->Visible);
      } else if (info.placeholder == p) {
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->FTemplate, TENone);
      } else {
        EXPECT_EQ(child, nullptr);
      }
    }
    EXPECT_TRUE(HasChildren(e)) << info.name;
  }
}

// The slot check fails as soon as one slot the kind builds is empty, the placeholder too.
TEST(KindTable, SlotCheckWantsEveryBuiltSlot) {
  for (const TTemplate kind : {TEfrac, TElim, TEindH, TEroot, TEhat}) {
    for (Part p : kSlots) {
      if (!HasRow(kind, p) && KindOf(kind).placeholder != p) continue;
      Built b;
      TEqbody& e = b.first();
      e.SetTemplate(kind);
      (p == Part::Body ? e.Body : p == Part::IndH ? e.IndH : e.IndL).reset();
      EXPECT_FALSE(HasChildren(e)) << KindName(kind) << "." << SlotName(p);
    }
  }
}

// Switching Greek italics reaches every row of the kind and the elements in it.
TEST(KindTable, GreekItalicsReachTheRows) {
  for (int k = TEplain + 1; k < kTemplateCount; ++k) {
    const auto kind = TTemplate(k);
    Built b;
    TEqbody& e = b.first();
    e.SetTemplate(kind);
    const bool switched = !e.FGreekItalic;
    e.SetGreekItalic(switched);
    for (Part p : KindOf(kind).rows) {
      if (p == Part::None) break;
      const PEqBody& row = *ChildSlot(e, p);
      EXPECT_EQ(row->FGreekItalic, switched) << KindName(kind) << "." << SlotName(p);
      ASSERT_NE(RowFirst(*row), nullptr);
      EXPECT_EQ(RowFirst(*row)->FGreekItalic, switched) << KindName(kind) << "." << SlotName(p);
    }
  }
}

}  // namespace
}  // namespace formulant::model
