/*
 * Two constant tables, indexed by enum value, say what each templates-palette button and each
 * Insert entry makes. Compile-time checks tie the row counts to the enums and require that no
 * Insert row needs a palette choice or is a matrix. PaletteStates keeps, for each palette, the
 * button down and whether a press inserts at once.
 */
#include "palettes.h"

#include <iterator>

namespace formulant::edit {

namespace {

using namespace model;

// In the order of TemplateChoice.
constexpr TemplateRow kPaletteRows[] = {
    {.kind = TEroot},
    {.kind = TEint},
    {.kind = TEsum},
    {.kind = TEmult},
    {.kind = TEfrac},
    {.kind = TEbrack},
    {.kind = TEchoose},
    {.kind = TEindJ},
    {.kind = TEindH},
    {.kind = TEindL},
    {.kind = TEfunc},
    {.kind = TElim},
    {.kind = TEover},
    {.kind = TEtover},
    {.matrix = 3},
    {.matrix = 4},
    {.kind = TEbigop, .sign = u'\u222E'},
    {.kind = TEbigop, .sign = u'\u22C3'},
    {.kind = TEbigop, .sign = u'\u22C2'},
    {.kind = TEdecor, .decoration = u"underline"},
    {.kind = TEdecorH, .decoration = u"overbrace"},
    {.kind = TEdecorL, .decoration = u"underbrace"},
    {.kind = TEdecor, .decoration = u"overrightarrow"},
    {.kind = TEdecor, .decoration = u"overleftrightarrow"},
    {.kind = TEdecor, .decoration = u"boxed"},
    {.kind = TEdecor, .decoration = u"cancel"},
    {.kind = TExarrow, .decoration = u"xrightarrow"},
    {.kind = TExarrow, .decoration = u"xRightarrow"},
};
// Only the count is checked: the last enumerator plus one must equal the number of rows. The order
// is kept by hand against TemplateChoice.
static_assert(std::size(kPaletteRows) == size_t(TemplateChoice::LabelledDoubleArrow) + 1);

// In the order of InsertEntry.
constexpr TemplateRow kInsertRows[] = {
    {.kind = TEfrac},
    {.kind = TEroot},
    {.kind = TEint},
    {.kind = TEindH},
    {.kind = TEindL},
    {.kind = TEindJ},
    {.kind = TEbrack, .left = u"[", .right = u"]"},
    {.kind = TEbrack, .left = u"(", .right = u")"},
    {.kind = TEbrack, .left = u"{", .right = u"}"},
};
static_assert(std::size(kInsertRows) == size_t(InsertEntry::CurlyBrackets) + 1);

constexpr bool insertTakesNoChoice() {
  for (const TemplateRow& row : kInsertRows)
    if (row.takesChoice() || row.matrix) return false;
  return true;
}
// Each Insert bracket row names its own pair, so takesChoice is false for it, and Insert has no
// chooser to supply a choice.
static_assert(insertTakesNoChoice(), "an Insert entry makes its element with nothing chosen");

}  // namespace

const TemplateRow& TemplateRowOf(TemplateChoice choice) {
  // Indexed by the enum's value; the checks above tie the table's size to the enum's last entry.
  return kPaletteRows[size_t(choice)];
}

const TemplateRow& TemplateRowOf(InsertEntry entry) {
  return kInsertRows[size_t(entry)];
}

void PaletteStates::activate(PaletteId p, bool autoInsert) {
  // Read only here and kept until this palette is next activated.
  m_insertOnClick[size_t(p)] = autoInsert;
  for (int other = 0; other < kPaletteCount; ++other)
    if (other != int(p)) m_down[size_t(other)] = -1;
}

bool PaletteStates::press(PaletteId p, int index, bool insertsOnClick) {
  int& down = m_down[size_t(p)];
  // Toggles: with button 2 down, pressing 2 gives -1 and pressing 5 gives 5.
  down = down == index ? -1 : index;
  // Depends only on the two flags, not on whether this press released the button.
  return m_insertOnClick[size_t(p)] && insertsOnClick;
}

}  // namespace formulant::edit
