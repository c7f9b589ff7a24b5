// The undo history on its own: markup strings stand for the formula, and each row below is one
// action with the history as it is after it.

#include "edit/undo_history.h"

#include <gtest/gtest.h>

namespace formulant::edit {
namespace {

TEST(UndoHistory, StepsThroughTheRecordedMarkup) {
  UndoHistory history;
  QString shown = QStringLiteral("a");  // the formula on the paper
  int asked = 0;                        // how often Undo asked for it
  struct Row {
    const char* action;  // "edit x": a step recorded, then the formula becomes x
    const char* shown;
    const char* entries;
    int undoPos, redoPos;
    bool canUndo, canRedo;
    int asked;
  };
  const Row rows[] = {
      {"edit b", "b", "a", 0, -1, true, false, 0},
      {"edit c", "c", "a b", 1, -1, true, false, 0},
      {"undo", "b", "a b c", 0, 2, true, true, 1},  // the shown formula kept for Redo
      {"undo", "a", "a b c", -1, 1, false, true, 1},
      {"redo", "b", "a b c", 0, 2, true, true, 1},
      {"redo", "c", "a b c", 1, 3, true, false, 1},
      {"undo", "b", "a b c", 0, 2, true, true, 1},  // not asked again
      // A step after an undo drops what Redo could come back to; the entry after the undo
      // position is the shown formula, not recorded twice.
      {"edit d", "d", "a b", 1, -1, true, false, 1},
      {"undo", "b", "a b d", 0, 2, true, true, 2},
      {"undo", "a", "a b d", -1, 1, false, true, 2},
      // A step with everything undone keeps only the first entry.
      {"edit e", "e", "a", 0, -1, true, false, 2},
      // Steps without a change: the first records the shown formula, the second nothing.
      {"step", "e", "a e", 1, -1, true, false, 2},
      {"step", "e", "a e", 1, -1, true, false, 2},
      {"undo", "e", "a e e", 0, 2, true, true, 3},
  };
  for (const Row& r : rows) {
    const QString action = QString::fromLatin1(r.action);
    if (action == u"undo") {
      ASSERT_TRUE(history.canUndo()) << r.action;
      shown = history.undo([&] {
        ++asked;
        return shown;
      });
    } else if (action == u"redo") {
      ASSERT_TRUE(history.canRedo()) << r.action;
      shown = history.redo();
    } else {
      history.record(shown);
      if (action.startsWith(u"edit ")) shown = action.mid(5);
    }
    EXPECT_EQ(shown, QLatin1String(r.shown)) << r.action;
    EXPECT_EQ(history.entries().join(u' '), QLatin1String(r.entries)) << r.action;
    EXPECT_EQ(history.undoPos(), r.undoPos) << r.action;
    EXPECT_EQ(history.redoPos(), r.redoPos) << r.action;
    EXPECT_EQ(history.canUndo(), r.canUndo) << r.action;
    EXPECT_EQ(history.canRedo(), r.canRedo) << r.action;
    EXPECT_EQ(asked, r.asked) << r.action;
  }
}

TEST(UndoHistory, StartsEmpty) {
  const UndoHistory history;
  EXPECT_FALSE(history.canUndo());
  EXPECT_FALSE(history.canRedo());
  EXPECT_TRUE(history.entries().isEmpty());
  EXPECT_EQ(history.undoPos(), -1);
  EXPECT_EQ(history.redoPos(), -1);
}

TEST(UndoHistory, UndoRedoCyclesKeepTheListAsItIs) {
  // Only the first undo since a step adds an entry: cycling back and forth adds nothing, so a
  // long session of undo and redo needs no more memory.
  UndoHistory history;
  history.record(QStringLiteral("a"));
  QString shown = QStringLiteral("b");
  for (int i = 0; i < 1000; ++i) {
    shown = history.undo([&] { return shown; });
    shown = history.redo();
  }
  EXPECT_EQ(history.entries(), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
  EXPECT_EQ(shown, u"b");
}

}  // namespace
}  // namespace formulant::edit
