// The judgements of key presses a screen reader's bridge holds back and sends again later.

#include "app/held_presses.h"

#include <gtest/gtest.h>

#include <QKeySequence>

namespace formulant::app {
namespace {

TEST(HeldPresses, ACopyTakesTheJudgementOfItsPressInOrder) {
  HeldPresses held;
  // "a", "b" (typing, waiting for Enter), then Enter (which starts editing), all judged before
  // the first copy comes.
  held.judged('a', true);
  held.judged('b', true);
  held.judged(Qt::Key_Return, true);
  EXPECT_EQ(held.judgementOf('a'), true);
  held.delivered('a');
  EXPECT_EQ(held.judgementOf('b'), true);
  held.delivered('b');
  // Typed into the field now: passed on.
  held.judged('c', false);
  EXPECT_EQ(held.judgementOf(Qt::Key_Return), true);
  held.delivered(Qt::Key_Return);
  EXPECT_EQ(held.judgementOf('c'), false);
  held.delivered('c');
  EXPECT_EQ(held.size(), 0u);
  // A press nobody held (sent by the program itself) has no judgement to take.
  EXPECT_EQ(held.judgementOf('d'), std::nullopt);
}

TEST(HeldPresses, PressesThatNeverComeBackAreForgotten) {
  HeldPresses held;
  // Taken by a shortcut: its copy never comes; the next copy forgets it.
  held.judged(Qt::Key_S | int(Qt::ControlModifier), false);
  held.judged('x', true);
  EXPECT_EQ(held.judgementOf('x'), true);
  held.delivered('x');
  EXPECT_EQ(held.size(), 0u);
  // Without a bridge nothing comes back at all: the list stays short.
  for (int i = 0; i < 1000; ++i) held.judged(Qt::Key_F1, false);
  EXPECT_LE(held.size(), 64u);
}

}  // namespace
}  // namespace formulant::app
