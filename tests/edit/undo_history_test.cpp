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

// The markup of step `i` of a long session, `chars` characters long: "17......".
QString step(int i, int chars) {
  return QString::number(i).leftJustified(chars, u'.');
}

// What the entries' text weighs, counted apart from the history's own count.
qint64 textBytes(const UndoHistory& history) {
  qint64 bytes = 0;
  for (const QString& entry : history.entries()) bytes += entry.size() * qint64(sizeof(QChar));
  return bytes;
}

TEST(UndoHistory, KeepsTheNewestStepsThatItsBudgetHolds) {
  struct Case {
    const char* name;
    qint64 budget;
    int chars;         // of each step's markup
    int fed;           // steps recorded
    int fewest, most;  // steps kept
  };
  const Case cases[] = {
      // 100 steps of 2 000 bytes weigh more than the budget: the newest 100 stay all the same.
      {"the minimum over the budget", 10'000, 1000, 1000, 100, 100},
      // Steps of a little over 4 000 bytes: as many as 1 000 000 bytes hold.
      {"as many as the budget holds", 1'000'000, 2000, 1000, 1'000'000 / 4200, 1'000'000 / 4000},
      {"all within the default budget", UndoHistory::kDefaultByteBudget, 100, 1000, 1000, 1000},
  };
  for (const Case& c : cases) {
    UndoHistory history(c.budget);
    for (int i = 0; i < c.fed; ++i) {
      history.record(step(i, c.chars));
      ASSERT_TRUE(history.bytes() <= c.budget || history.steps() <= UndoHistory::kMinSteps)
          << c.name << ", step " << i;
      ASSERT_EQ(history.undoPos(), history.entries().size() - 1) << c.name;
    }
    EXPECT_LE(textBytes(history), history.bytes()) << c.name;
    const int kept = int(history.entries().size());
    EXPECT_GE(kept, c.fewest) << c.name;
    EXPECT_LE(kept, c.most) << c.name;
    EXPECT_EQ(history.steps(), kept) << c.name;

    // Undo walks back exactly the kept steps, newest first; Redo walks forward to the formula
    // shown before the first undo.
    QString shown = step(c.fed, c.chars);
    int undone = 0;
    while (history.canUndo()) {
      shown = history.undo([&] { return shown; });
      ++undone;
      ASSERT_EQ(shown, step(c.fed - undone, c.chars)) << c.name;
    }
    EXPECT_EQ(undone, kept) << c.name;
    EXPECT_EQ(history.steps(), kept) << c.name;
    int redone = 0;
    while (history.canRedo()) {
      shown = history.redo();
      ++redone;
      ASSERT_EQ(shown, step(c.fed - kept + redone, c.chars)) << c.name;
    }
    EXPECT_EQ(redone, kept) << c.name;
    EXPECT_EQ(history.entries().size(), kept + 1) << c.name;
  }
}

TEST(UndoHistory, DropsTheOldestStepsAfterAnUndoToo) {
  // A full history (the minimum of steps over the budget): steps 50 to 149 kept, 150 shown.
  UndoHistory history(0);
  for (int i = 0; i < 150; ++i) history.record(step(i, 10));
  QString shown = step(150, 10);
  for (int i = 0; i < 5; ++i) shown = history.undo([&] { return shown; });
  ASSERT_EQ(shown, step(145, 10));
  ASSERT_TRUE(history.canRedo());

  // A new step drops the five Redo could take; steps 50 to 144 remain, 145 is recorded again
  // only once. Ten more steps make the oldest go again, and the positions follow.
  history.record(shown);
  EXPECT_FALSE(history.canRedo());
  EXPECT_EQ(history.steps(), 96);
  for (int i = 0; i < 10; ++i) history.record(step(1000 + i, 10));
  EXPECT_EQ(history.steps(), UndoHistory::kMinSteps);
  EXPECT_EQ(history.undoPos(), UndoHistory::kMinSteps - 1);
  EXPECT_EQ(history.redoPos(), -1);
  EXPECT_EQ(history.entries().first(), step(56, 10));

  shown = QStringLiteral("new");
  QStringList undone;
  while (history.canUndo()) undone.prepend(shown = history.undo([&] { return shown; }));
  EXPECT_EQ(undone.size(), UndoHistory::kMinSteps);
  EXPECT_EQ(undone.first(), step(56, 10));
  EXPECT_EQ(undone[89], step(145, 10));
  EXPECT_EQ(undone.last(), step(1009, 10));
  EXPECT_EQ(history.redo(), step(57, 10));
}

}  // namespace
}  // namespace formulant::edit
