// What the session tells its window about changes of the formula (for the recovery file).

#include <gtest/gtest.h>

#include "edit/session.h"
#include "fake_measurer.h"
#include "files.h"
#include "markup/writer.h"
#include "tree_check.h"

namespace formulant::edit {
namespace {

struct Counted {
  Counted()
      : session(measurer, [this] {
          Environment env;
          env.changed = [this] { ++changes; };
          return env;
        }()) {}
  // How many changes were told since the last call.
  int told() { return std::exchange(changes, 0); }
  QString markup() const { return testing::Compact(markup::DocumentMarkup(session.root())); }

  testing::FakeMeasurer measurer;
  int changes = 0;
  Session session;
};

TEST(SessionChanges, EveryChangeIsTold) {
  Counted c;
  EXPECT_EQ(c.told(), 0);
  // Editing begins with an undo step; every letter typed is a change of its own.
  c.session.keyPress(Session::Key::Enter, false, false);
  EXPECT_GT(c.told(), 0);
  model::TEqbox& field = *c.session.editedField();
  c.session.EditChange(field, QStringLiteral("a"));
  c.session.EditChange(field, QStringLiteral("ab"));
  EXPECT_EQ(c.told(), 2);
  c.session.FinishEdit(field);
  c.session.undo();
  EXPECT_EQ(c.told(), 1);
  c.session.redo();
  EXPECT_EQ(c.told(), 1);
  EXPECT_EQ(c.markup(), u"\\MFRMplain{ab}");
}

}  // namespace
}  // namespace formulant::edit
