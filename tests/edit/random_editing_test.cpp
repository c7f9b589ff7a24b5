// Random editing: sequences of the session's commands, as the menus, keys and palettes give them,
// on random formulas. After every step the tree is sound; undoing every step gives the first
// formula back and redoing them all the last one. A failing case prints its seed, the formula it
// began with and the steps taken.

#include <gtest/gtest.h>

#include <random>

#include "document/layout_json.h"
#include "edit/session.h"
#include "fake_measurer.h"
#include "markup/writer.h"
#include "model/formula.h"
#include "random_formula.h"
#include "render/layout.h"
#include "tree_check.h"

namespace formulant::edit {
namespace {

using model::TTemplate;

QString Markup(const Session& session) {
  return markup::DocumentMarkup(session.root());
}

// One session driven by random commands from one seed.
class RandomEditor {
 public:
  explicit RandomEditor(std::uint64_t seed) : m_rng(seed), session(measurer) {
    testing::RandomFormulaLimits limits;
    limits.depth = 2;
    limits.longRow = 12;
    start = testing::RandomFormula(seed, limits).next();
    session.rebuild(start);
  }

  // One random command; its name goes to `steps`.
  void step() {
    const UiState ui = session.uiState();
    const int what = below(14);
    switch (what) {
      case 0:
      case 1: {
        // The arrows, Ctrl+Down too, as the keys move the selection.
        static constexpr Session::Key kArrows[] = {Session::Key::Left, Session::Key::Right,
                                                   Session::Key::Up, Session::Key::Down};
        const Session::Key key = kArrows[below(4)];
        const bool ctrl = below(4) == 0;
        note(QStringLiteral("key%1%2").arg(int(key)).arg(ctrl ? QStringLiteral("+ctrl")
                                                              : QString()));
        session.keyPress(key, ctrl, false);
        session.keyRelease(key, ctrl);
        return;
      }
      case 2:
      case 3: {
        static constexpr TTemplate kKinds[] = {
            model::TEfrac, model::TEroot,  model::TEint,  model::TEsum,   model::TEmult,
            model::TEindH, model::TEindL,  model::TEindJ, model::TEbrack, model::TEchoose,
            model::TEover, model::TEtover, model::TEfunc, model::TElim};
        if (!ui.insert.object) return;
        const TTemplate kind = kKinds[below(int(std::size(kKinds)))];
        note(QStringLiteral("template %1").arg(int(kind)));
        session.applyTemplate(kind);
        return;
      }
      case 4:
      case 5: {
        // Typing into the current field: Enter, the characters, Enter.
        const model::TEqbody* active = session.active();
        if (!active || active->FTemplate != model::TEplain || !active->FInside) return;
        static const QString kTexts[] = {QStringLiteral("x"),     QStringLiteral("12+3"),
                                         QStringLiteral("a^2"),   QStringLiteral("\\alpha"),
                                         QStringLiteral("{b}"),   QStringLiteral("-3,5"),
                                         QStringLiteral("sin x"), QStringLiteral("\u017C\u6f22")};
        const QString text = kTexts[below(int(std::size(kTexts)))];
        note(QStringLiteral("type ") + text);
        session.keyPress(Session::Key::Enter, false, false);
        session.keyRelease(Session::Key::Enter, false);
        model::TEqbox* field = session.editedField();
        if (!field) return;
        for (QChar c : text) session.EditChange(*field, field->EditText + c);
        session.FinishEdit(*field);
        return;
      }
      case 6:
        if (!ui.edit.cut) return;
        note(QStringLiteral("clear"));
        session.clear();
        return;
      case 7: {
        if (!ui.edit.copy) return;
        const model::TEqbody* copied = session.copy();
        if (!copied) return;
        m_clipboard = markup::EqToLaTeX(*copied);
        note(QStringLiteral("copy"));
        return;
      }
      case 8:
        if (m_clipboard.isEmpty() || !ui.edit.paste) return;
        note(QStringLiteral("paste"));
        session.pasteMarkup(m_clipboard);
        return;
      case 9:
        if (!ui.insert.addField) return;
        note(QStringLiteral("field"));
        below(2) ? session.addFieldRight() : session.addFieldLeft();
        return;
      case 10:
        note(QStringLiteral("undo"));
        session.undo();
        return;
      case 11:
        note(QStringLiteral("redo"));
        session.redo();
        return;
      case 12:
        if (!ui.edit.selectAll) return;
        note(QStringLiteral("select all"));
        session.selectAll();
        return;
      default: {
        static constexpr int kZooms[] = {50, 100, 150, 200, 25, 400};
        const int zoom = kZooms[below(int(std::size(kZooms)))];
        note(QStringLiteral("zoom %1").arg(zoom));
        session.setZoom(zoom);
        return;
      }
    }
  }

  int below(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(m_rng)); }
  void note(const QString& step) { steps << step; }
  std::string trace() const {
    return ("start " + start + "\nsteps " + steps.join(u", ")).toStdString();
  }

  std::mt19937_64 m_rng;
  testing::FakeMeasurer measurer;
  Session session;
  QString start;
  QStringList steps;
  QString m_clipboard;
};

TEST(RandomEditing, TheTreeStaysSoundAndUndoAndRedoWalkTheWholeWay) {
  const int cases = testing::RandomCases(300);
  for (int c = 0; c < cases; ++c) {
    const std::uint64_t seed = 7000 + std::uint64_t(c);
    RandomEditor e(seed);
    const QString first = Markup(e.session);
    for (int i = 0; i < 60; ++i) {
      e.step();
      const QStringList broken = testing::CheckLinks(e.session.formula().root());
      ASSERT_TRUE(broken.isEmpty())
          << "seed " << seed << ": " << broken.join(u"; ").toStdString() << "\n"
          << e.trace();
      // Typing lays out only what it can move: the same as laying out everything.
      model::TEqbody& root = *e.session.formula().root();
      const QString laid = document::LayoutJson(root);
      render::repaint(root);
      ASSERT_EQ(document::LayoutJson(root).toStdString(), laid.toStdString())
          << "seed " << seed << "\n"
          << e.trace();
    }
    // Whatever a step left being edited is finished, as a click elsewhere finishes it.
    if (model::TEqbox* field = e.session.editedField()) e.session.FinishEdit(*field);
    // The newest formula the history holds: where the steps ended, or past it when they ended
    // with undos.
    while (e.session.history().canRedo()) e.session.redo();
    const QString last = Markup(e.session);
    int undone = 0;
    while (e.session.history().canUndo() && undone < 1000) {
      e.session.undo();
      ++undone;
      ASSERT_TRUE(testing::CheckLinks(e.session.formula().root()).isEmpty())
          << "seed " << seed << " undo " << undone << "\n"
          << e.trace();
    }
    EXPECT_EQ(Markup(e.session), first) << "seed " << seed << "\n" << e.trace();
    while (e.session.history().canRedo()) e.session.redo();
    EXPECT_EQ(Markup(e.session), last) << "seed " << seed << "\n" << e.trace();
  }
}

}  // namespace
}  // namespace formulant::edit
