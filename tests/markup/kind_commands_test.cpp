// Every markup command of the kind table, read and written again: the reader reaches the kind and
// puts each group in the row that the kind's written command writes it from, as the table says.
// The table's orders themselves are pinned by the reader's tests, which spell out every variant.

#include <gtest/gtest.h>

#include "fake_measurer.h"
#include "markup/reader.h"
#include "markup/writer.h"
#include "model/formula.h"
#include "model/kind_table.h"
#include "printers.h"
#include "tree_check.h"

namespace formulant::markup {
namespace {

using namespace model;

// A group whose content tells which part it was written for, as the writer writes it again.
QString groupFor(Part part) {
  switch (part) {
    case Part::None:
      return {};
    case Part::Body:
      return QStringLiteral("{\\MFRMplain{b}}");
    case Part::IndH:
      return QStringLiteral("{\\MFRMplain{h}}");
    case Part::IndL:
      return QStringLiteral("{\\MFRMplain{l}}");
    case Part::LeftBracket:
      return QStringLiteral("{\\left[}");
    case Part::RightBracket:
      return QStringLiteral("{\\right\\rangle}");
    case Part::LimitWord:
      return QStringLiteral("{\\max}");
    case Part::Text:
      return QStringLiteral("{t}");
  }
  return {};
}

QString markupOf(const KindCommand& command) {
  QString out = QStringView(command.name).toString();
  for (Part part : command.groups) out += groupFor(part);
  return out;
}

TEST(KindTable, EveryCommandReadsIntoTheRowsItsKindWrites) {
  for (int k = 0; k < kTemplateCount; ++k) {
    const KindInfo& kind = KindOf(TTemplate(k));
    for (const KindCommand& command : kind.commands) {
      if (command.name.empty()) break;
      const QString source = markupOf(command);
      testing::FakeMeasurer m;
      Formula f{m};
      ASSERT_EQ(LaTeXToEq(source, f.firstSlot()), ReadStatus::Ok);
      ASSERT_EQ(f.firstSlot()->FTemplate, kind.kind) << source.toStdString();
      // A plain field keeps its variant: the upright command is written for an upright text.
      const KindCommand& written = kind.kind == TEplain ? command : kind.commands[0];
      EXPECT_EQ(testing::Compact(EqToLaTeX(*f.root())), markupOf(written)) << source.toStdString();
      EXPECT_EQ(testing::CheckLinks(f.root()), QStringList());
    }
  }
}

}  // namespace
}  // namespace formulant::markup
