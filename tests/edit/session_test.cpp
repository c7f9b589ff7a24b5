// The editor session without a window, driven as a user drives it: clicks on fields, typing,
// Enter, the arrow keys, Ctrl combinations; the notifications they cause, the state of the
// toolbar and status line, and the undo steps they record.

#include "edit/session.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "files.h"
#include "locale_scope.h"
#include "markup/textfile.h"
#include "markup/writer.h"
#include "read_back.h"
#include "tree_check.h"

namespace formulant::edit {
namespace {

using model::PEqBody;
using model::TEqbody;
using model::TInfo;

const char* Name(TInfo info) {
  static const char* const kNames[] = {"Repaint",     "LeftTEClick", "RightTEClick", "RightINClick",
                                       "LeftINClick", "Activated",   "DeActivated",  "EditFinished",
                                       "SBitAct",     "SBitDeAct"};
  return kNames[info];
}

// A session with a formula, recording the notifications and what the window was asked to do.
class Editor {
 public:
  explicit Editor(const QString& markup = {}) : session(measurer, environment()) {
    if (!markup.isEmpty()) session.rebuild(markup);
    log.clear();
  }

  TEqbody& item(int i) const { return *testing::RowItems(session.formula().root())[size_t(i)]; }
  PEqBody slot(int i) const { return PEqBody(item(i).PSelf); }
  QString markup() const { return testing::Compact(markup::DocumentMarkup(session.root())); }
  QString notifications() {
    QString out = log.join(u' ');
    log.clear();
    return out;
  }

  // The user's actions.
  void clickText(int i) { session.Clicked(*item(i).FInside); }
  void type(const QString& text) {
    model::TEqbox* field = session.editedField();
    ASSERT_NE(field, nullptr);
    for (QChar c : text) session.EditChange(*field, field->EditText + c);
  }
  void enter() {
    if (model::TEqbox* field = session.editedField()) session.FinishEdit(*field);
  }
  void press(Session::Key key, bool ctrlDown = false) {
    swallowed = session.keyPress(key, ctrlDown, false);
    session.keyRelease(key, ctrlDown);
  }

  testing::FakeMeasurer measurer;
  bool ctrl = false;
  bool clipboardText = false;
  int menus = 0;
  bool swallowed = false;
  QStringList log;
  QStringList paper;  // "hide" and "show", each with the formula as it is then
  int edits = 0;      // the edits told to the document
  Session session;

 private:
  Environment environment() {
    Environment env;
    env.ctrlHeld = [this] { return ctrl; };
    env.clipboardHasText = [this] { return clipboardText; };
    env.showContextMenu = [this](const TEqbody&) { ++menus; };
    env.notified = [this](TInfo info) { log << QString::fromLatin1(Name(info)); };
    env.hidePaper = [this] { paper << QStringLiteral("hide ") + markup(); };
    env.showPaper = [this] { paper << QStringLiteral("show ") + markup(); };
    env.edited = [this] { ++edits; };
    return env;
  }
};

TEST(Session, StartsWithOneActiveEmptyField) {
  Editor e;
  EXPECT_EQ(e.session.activeSlot(), e.slot(0));
  EXPECT_TRUE(e.item(0).SetActive);
  EXPECT_EQ(e.session.uiState().editMode, u"Edycja obiektów");
  EXPECT_EQ(e.session.uiState().selection, u"Brak zaznaczonego obiektu");
  EXPECT_EQ(e.edits, 0);
  EXPECT_TRUE(e.session.history().entries().isEmpty());
}

TEST(Session, ClickTypeAndEnterNotifyInTheirOrder) {
  Editor e(QStringLiteral("\\MFRMplain{a}\\MFRMplain{b}"));
  // A click on the text of another field: its text goes into the edit box, the change makes the
  // field active, and editing begins with one undo step.
  e.clickText(1);
  EXPECT_EQ(e.notifications(), u"Repaint DeActivated Activated SBitAct LeftINClick");
  EXPECT_EQ(e.session.activeSlot(), e.slot(1));
  EXPECT_EQ(e.session.history().entries().size(), 1);
  EXPECT_EQ(e.session.uiState().editMode, u"Edycja pola tekstowego");
  EXPECT_FALSE(e.session.uiState().insertMenuEnabled);
  EXPECT_TRUE(e.session.uiState().italicEnabled && e.session.uiState().italicDown);

  e.type(QStringLiteral("c"));  // "bc" is no number, and one word
  EXPECT_EQ(e.notifications(), u"Repaint SBitAct");
  // While a field is edited a click on another element changes nothing.
  BeenClicked(e.item(0), Button::Left, 1, 1);
  EXPECT_EQ(e.session.activeSlot(), e.slot(1));
  e.notifications();
  e.enter();
  EXPECT_EQ(e.notifications(), u"EditFinished Activated");
  EXPECT_EQ(e.markup(), u"\\MFRMplain{a}\\MFRMplain{bc}");
  EXPECT_TRUE(e.session.uiState().insertMenuEnabled);
  EXPECT_FALSE(e.session.uiState().italicEnabled);
  EXPECT_EQ(e.session.uiState().editMode, u"Edycja obiektów");
  EXPECT_EQ(e.session.uiState().selection, u"Obiekt zaznaczony");
  // After Enter another click switches again.
  BeenClicked(e.item(0), Button::Left, 1, 1);
  EXPECT_EQ(e.session.activeSlot(), e.slot(0));
  // A click on another field's text while one is edited ends that editing and starts this one.
  e.clickText(1);
  e.type(QStringLiteral("d"));
  e.clickText(0);
  EXPECT_EQ(e.session.activeSlot(), e.slot(0));
  EXPECT_EQ(e.session.editedField(), e.item(0).FInside.get());
  EXPECT_EQ(e.item(1).FInside->EditState, model::EShide);
  EXPECT_EQ(e.markup(), u"\\MFRMplain{a}\\MFRMplain{bcd}");
}

TEST(Session, TypingSetsTheStyleByTheNumberRule) {
  Editor e;
  e.press(Session::Key::Enter);
  e.type(QStringLiteral("12"));
  EXPECT_FALSE(e.item(0).FInside->AFontStyle().italic);
  EXPECT_FALSE(e.session.uiState().italicEnabled);  // the italic button is off for numbers
  e.type(QStringLiteral("a"));
  EXPECT_TRUE(e.item(0).FInside->AFontStyle().italic);
  e.enter();  // the number and the letter it is
  EXPECT_EQ(e.markup(), u"\\MFRMnplain{12}\\MFRMplain{a}");
  // A minus ends with a repaint first.
  e.press(Session::Key::Enter);
  model::TEqbox& field = *e.session.editedField();
  e.session.EditChange(field, QStringLiteral("-"));
  e.notifications();
  e.enter();
  EXPECT_EQ(e.notifications(), u"Repaint EditFinished Activated");
}

TEST(Session, KeysBeforeAndDuringEditing) {
  Editor e(QStringLiteral("\\MFRMplain{x}"));
  EXPECT_TRUE(e.session.keyPress(Session::Key::Other, false, false)) << "typing waits for Enter";
  EXPECT_FALSE(e.session.keyPress(Session::Key::Delete, false, false));
  EXPECT_FALSE(e.session.keyPress(Session::Key::Other, true, false)) << "Ctrl+S reaches the menu";
  EXPECT_TRUE(e.session.keyPress(Session::Key::Enter, false, false));
  EXPECT_EQ(e.session.history().entries().size(), 1) << "Enter records one undo step";
  ASSERT_NE(e.session.editedField(), nullptr);
  EXPECT_TRUE(e.session.keyPress(Session::Key::Other, true, false)) << "Ctrl+Z does nothing";
  EXPECT_FALSE(e.session.keyPress(Session::Key::Other, false, false)) << "typing reaches the box";
  // Arrows do not move while a field is edited.
  e.session.keyRelease(Session::Key::Up, false);
  EXPECT_EQ(e.session.activeSlot(), e.slot(0));

  // A key that types a character starts editing, as Enter does (the window puts the character
  // in); with Ctrl or Alt it goes to the menus.
  Editor c(QStringLiteral("\\MFRMplain{x}\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}"));
  EXPECT_FALSE(c.session.keyPress(Session::Key::Character, false, true));
  EXPECT_EQ(c.session.editedField(), nullptr);
  EXPECT_TRUE(c.session.keyPress(Session::Key::Character, false, false));
  EXPECT_EQ(c.session.editedField(), c.item(0).FInside.get());
  EXPECT_EQ(c.session.history().entries().size(), 1) << "one undo step, as for Enter";
  c.enter();
  c.session.setActive(c.slot(1));
  EXPECT_FALSE(c.session.keyPress(Session::Key::Character, false, false)) << "not on a fraction";
  EXPECT_EQ(c.session.editedField(), nullptr);
}

TEST(Session, ArrowsMoveThroughRowsAndTemplates) {
  Editor e(QStringLiteral("\\MFRMplain{a}\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}\\MFRMplain{b}"));
  TEqbody& power = e.item(1);
  const PEqBody exponent = model::RowFirstSlot(power.IndH);
  const PEqBody base = model::RowFirstSlot(power.Body);
  struct Step {
    Session::Key key;
    bool ctrl;
    PEqBody expected;
  };
  const Step steps[] = {
      {Session::Key::Right, false, e.slot(1)},
      {Session::Key::Up, false, exponent},
      {Session::Key::Up, false, exponent},      // no upper index: stays
      {Session::Key::Left, false, e.slot(1)},   // first of its row: up to the template
      {Session::Key::Down, true, base},         // into the body
      {Session::Key::Right, false, e.slot(1)},  // end of the body row: up
      {Session::Key::Right, false, e.slot(2)},
      {Session::Key::Right, false, e.slot(2)},  // end of the top row: nothing moves
      {Session::Key::Left, false, e.slot(1)},
      {Session::Key::Down, false, e.slot(1)},  // no lower index
  };
  int n = 0;
  for (const Step& s : steps) {
    e.press(s.key, s.ctrl);
    EXPECT_EQ(e.session.activeSlot(), s.expected) << "step " << n;
    EXPECT_TRUE(e.session.active()->SetActive) << "step " << n;
    ++n;
  }
  EXPECT_TRUE(e.session.history().entries().isEmpty()) << "moving records nothing";
}

// Up leads into the upper row, Down into the lower one and Ctrl+Down into the body, each only
// where the kind has that row: a limit's upper row, a fraction's body and a single index's other
// index are placeholders that nothing enters.
TEST(Session, ArrowsEnterTheRowsEachKindHas) {
  struct Case {
    model::TTemplate kind;
    const char* leads;  // where Up, Down and Ctrl+Down lead: H, L, B, or - for nowhere
  };
  const Case cases[] = {
      {model::TEint, "HLB"},    {model::TEsum, "HLB"},    {model::TEmult, "HLB"},
      {model::TElim, "-LB"},    {model::TEfrac, "HL-"},   {model::TEover, "HL-"},
      {model::TEtover, "HLB"},  {model::TEroot, "H-B"},   {model::TEbrack, "--B"},
      {model::TEchoose, "--B"}, {model::TEindJ, "HLB"},   {model::TEindH, "H-B"},
      {model::TEindL, "-LB"},   {model::TEhat, "--B"},    {model::TEbigop, "HLB"},
      {model::TEdecor, "--B"},  {model::TEdecorH, "H-B"}, {model::TEdecorL, "-LB"},
      {model::TExarrow, "HL-"},
  };
  for (const Case& c : cases) {
    Editor e;
    e.session.applyTemplate(c.kind);
    TEqbody& element = e.item(0);
    const std::pair<Session::Key, bool> keys[] = {
        {Session::Key::Up, false}, {Session::Key::Down, false}, {Session::Key::Down, true}};
    for (int k = 0; k < 3; ++k) {
      const char lead = c.leads[k];
      const PEqBody& row = lead == 'H' ? element.IndH : lead == 'L' ? element.IndL : element.Body;
      const PEqBody expected = lead == '-' ? e.slot(0) : model::RowFirstSlot(row);
      e.session.setActive(e.slot(0));
      e.press(keys[k].first, keys[k].second);
      EXPECT_EQ(e.session.activeSlot(), expected) << model::KindName(c.kind) << " key " << k;
    }
  }
}

TEST(Session, CtrlRightAtTheEndOfARowAddsAField) {
  Editor e(QStringLiteral("\\MFRMplain{a}"));
  e.press(Session::Key::Right, true);
  EXPECT_EQ(e.markup(), u"\\MFRMplain{a}\\MFRMplain{}");
  EXPECT_EQ(e.session.activeSlot(), e.slot(1));
  EXPECT_EQ(e.session.history().entries().size(), 1);
  e.press(Session::Key::Right, true);  // an empty last field at the top: nothing
  EXPECT_EQ(e.markup(), u"\\MFRMplain{a}\\MFRMplain{}");
  EXPECT_EQ(e.session.activeSlot(), e.slot(1));
}

TEST(Session, RightClicksAndTheContextMenu) {
  Editor e(QStringLiteral("\\MFRMplain{a}\\MFRMfrac{\\MFRMplain{x}}{\\MFRMplain{y}}"));
  e.clipboardText = true;
  BeenClicked(e.item(1), Button::Right, 3, 4);
  EXPECT_EQ(e.session.activeSlot(), e.slot(1)) << "a right click without Ctrl only switches";
  EXPECT_EQ(e.menus, 0);
  EXPECT_TRUE(e.session.uiState().pasteEnabled);
  e.ctrl = true;
  BeenClicked(e.item(0), Button::Right, 1, 1);
  EXPECT_EQ(e.session.activeSlot(), e.slot(0));
  EXPECT_EQ(e.menus, 1);
  e.session.ustaw(e.session.formula().root(), model::infoRightTEClick, 0, 0);
  EXPECT_EQ(e.menus, 1) << "a row's free area opens nothing";
  EXPECT_EQ(e.session.activeSlot(), e.slot(0));
}

TEST(Session, WholeFormulaSelectionAndNegativeCursor) {
  Editor e(QStringLiteral("\\MFRMplain{a}"));
  e.session.selectAll();
  EXPECT_EQ(e.session.uiState().selection, u"Zaznaczony CAŁY wzór");
  EXPECT_FALSE(e.session.uiState().pasteEnabled || e.session.uiState().wizardEnabled);
  EXPECT_TRUE(e.session.uiState().copyEnabled && e.session.uiState().cutEnabled)
      << "the whole formula can be cut and cleared";
  EXPECT_FALSE(e.session.keyPress(Session::Key::Other, false, false)) << "keys pass";
  EXPECT_FALSE(e.session.keyPress(Session::Key::Backspace, true, false)) << "Ctrl+Backspace too";

  Editor n(QStringLiteral("\\MFRMplain{a}"));
  TEqbody& a = n.item(0);
  EXPECT_TRUE(MarkShown(a));
  n.session.CursTimerTimer();
  EXPECT_FALSE(MarkShown(a)) << "a blink hides the mark";
  n.session.setNegCursor(true);
  EXPECT_TRUE(a.FCNeg);
  EXPECT_EQ(a.FColor, model::clWhite);
  EXPECT_FALSE(MarkShown(a));
  n.session.CursTimerTimer();
  EXPECT_FALSE(MarkShown(a)) << "no mark in negative mode";
  n.session.setNegCursor(false);
  EXPECT_EQ(a.FColor, model::clBlack);
  EXPECT_FALSE(a.FCNeg);
}

TEST(Session, NewAfterSelectingTheWholeFormula) {
  // The root row outlives New: selected as a whole, it must let the selection go.
  Editor e(QStringLiteral("\\MFRMplain{a}"));
  e.session.setNegCursor(true);
  e.session.selectAll();
  e.session.newFormula();
  EXPECT_FALSE(e.session.root().SetActive);
  EXPECT_EQ(e.session.activeSlot(), e.slot(0));
}

TEST(Session, UndoStepsKeepTheHistory) {
  Editor e(QStringLiteral("\\MFRMplain{a}"));
  e.session.undo();  // nothing recorded: nothing to undo or redo
  e.session.redo();
  EXPECT_EQ(e.edits, 0);
  const QString a = markup::EqToLaTeX(e.session.root());
  e.session.SaveUndoStep();
  e.session.SaveUndoStep();  // the same formula: no second entry
  EXPECT_EQ(e.session.history().entries(), QStringList{a});
  EXPECT_EQ(e.edits, 2);
  const UiState ui = e.session.uiState();
  EXPECT_TRUE(ui.edit.undo);
  EXPECT_FALSE(ui.edit.redo);
  // Undo and redo are edits too.
  e.session.undo();
  e.session.redo();
  EXPECT_EQ(e.edits, 4);
}

TEST(Session, ThePaperIsCoveredWhileTheTreeChanges) {
  // Each change covers the paper once, before the tree changes, and uncovers it once after.
  const auto edited = [](Editor& e) {
    e.session.SaveUndoStep();
    e.session.rebuild(QStringLiteral("\\MFRMplain{b}"));
  };
  PaletteChoice greek;
  greek.greek = SignChoice{QStringLiteral("a"), QStringLiteral("Symbol")};
  struct Case {
    const char* what;
    std::function<void(Editor&)> before;
    std::function<void(Session&)> change;
  };
  const Case cases[] = {
      {"a template", nullptr, [](Session& s) { s.applyTemplate(model::TEfrac); }},
      {"a field added", nullptr, [](Session& s) { s.addFieldRight(); }},
      {"a matrix", nullptr, [](Session& s) { s.insertMatrix(3); }},
      {"from a palette", nullptr, [&](Session& s) { s.insertFromPalette(greek); }},
      {"paste", nullptr, [](Session& s) { s.paste(QStringLiteral("x")); }},
      {"clear", nullptr, [](Session& s) { s.clear(); }},
      {"new", nullptr, [](Session& s) { s.newFormula(); }},
      {"undo", edited, [](Session& s) { s.undo(); }},
      {"redo",
       [&](Editor& e) {
         edited(e);
         e.session.undo();
       },
       [](Session& s) { s.redo(); }},
  };
  for (const Case& c : cases) {
    Editor e(QStringLiteral("\\MFRMplain{a}"));
    if (c.before) c.before(e);
    const QString before = e.markup();
    e.paper.clear();
    c.change(e.session);
    EXPECT_NE(e.markup(), before) << c.what;
    EXPECT_EQ(e.paper,
              QStringList({QStringLiteral("hide ") + before, QStringLiteral("show ") + e.markup()}))
        << c.what;
  }
}

TEST(Session, TemplatesReplaceAPlainField) {
  Editor e;
  const QString empty = markup::EqToLaTeX(e.session.root());
  e.session.applyTemplate(model::TEfrac);
  EXPECT_EQ(e.markup(), u"\\MFRMfrac{\\MFRMplain{}}{\\MFRMplain{}}");
  EXPECT_EQ(e.session.activeSlot(), e.slot(0)) << "the fraction is current";
  EXPECT_EQ(e.session.history().entries(), QStringList{empty}) << "one undo step, the empty field";
  // On an element that is no plain field nothing changes, but the step is recorded.
  e.session.applyTemplate(model::TEroot);
  EXPECT_EQ(e.markup(), u"\\MFRMfrac{\\MFRMplain{}}{\\MFRMplain{}}");
  EXPECT_EQ(e.session.history().entries().size(), 2);

  // The text a field holds goes into the template's first slot, its style kept; one undo step
  // brings the field back (the text was thrown away).
  struct Case {
    model::TTemplate kind;
    const char16_t* markup;
  };
  const Case cases[] = {
      {model::TEbrack, u"\\MFRMbrackets{\\left[}{\\MFRMplain{x+1}}{\\right]}"},
      {model::TEfrac, u"\\MFRMfrac{\\MFRMplain{x+1}}{\\MFRMplain{}}"},
      {model::TEindH, u"\\MFRMhi{\\MFRMplain{}}{\\MFRMplain{x+1}}"},
      {model::TEroot, u"\\MFRMroot{\\MFRMplain{}}{\\MFRMplain{x+1}}"},
      {model::TEsum, u"\\MFRMsum{\\MFRMplain{}}{\\MFRMplain{}}{\\MFRMplain{x+1}}"},
      {model::TEchoose, u"\\MFRMchoose{\\MFRMplain{x+1}}{\\MFRMplain{}}"},
  };
  for (const Case& c : cases) {
    Editor b(QStringLiteral("\\MFRMplain{x+1}"));
    b.session.applyTemplate(c.kind, QStringLiteral("["), QStringLiteral("]"));
    EXPECT_EQ(b.markup(), c.markup) << int(c.kind);
    b.session.undo();
    EXPECT_EQ(b.markup(), u"\\MFRMplain{x+1}") << int(c.kind);
  }
  Editor u(QStringLiteral("\\MFRMnplain{12}"));
  u.session.applyTemplate(model::TEfrac);
  EXPECT_EQ(u.markup(), u"\\MFRMfrac{\\MFRMnplain{12}}{\\MFRMplain{}}") << "upright stays";
}

// The Insert menu's template entries: each one's kind, and the bracket pairs' own brackets.
TEST(Session, InsertEntriesMakeTheirTemplates) {
  const QString field = QStringLiteral("{\\MFRMplain{}}");
  struct Case {
    InsertEntry entry;
    QString markup;
  };
  const Case cases[] = {
      {InsertEntry::Fraction, "\\MFRMfrac" + field + field},
      {InsertEntry::Root, "\\MFRMroot" + field + field},
      {InsertEntry::Integral, "\\MFRMint" + field + field + field},
      {InsertEntry::IndexHigh, "\\MFRMhi" + field + field},
      {InsertEntry::IndexLow, "\\MFRMlo" + field + field},
      {InsertEntry::IndexBoth, "\\MFRMboth" + field + field + field},
      {InsertEntry::SquareBrackets, "\\MFRMbrackets{\\left[}" + field + "{\\right]}"},
      {InsertEntry::RoundBrackets, "\\MFRMbrackets{\\left(}" + field + "{\\right)}"},
      {InsertEntry::CurlyBrackets, "\\MFRMbrackets{\\left\\{}" + field + "{\\right\\}}"},
  };
  for (const Case& c : cases) {
    Editor e;
    e.session.applyTemplate(c.entry);
    EXPECT_EQ(e.markup(), c.markup) << int(c.entry);
  }
}

TEST(Session, FieldsAddedLeftAndRightBecomeCurrent) {
  // Ctrl+P and Ctrl+E: an empty field beside the current element, in its row, one undo step.
  Editor e(QStringLiteral("\\MFRMplain{a}\\MFRMfrac{\\MFRMplain{x}}{\\MFRMplain{y}}"));
  e.session.setActive(e.slot(1));
  e.session.addFieldRight();
  EXPECT_EQ(e.markup(), u"\\MFRMplain{a}\\MFRMfrac{\\MFRMplain{x}}{\\MFRMplain{y}}\\MFRMplain{}");
  EXPECT_EQ(e.session.activeSlot(), e.slot(2));
  e.session.setActive(e.slot(0));
  e.session.addFieldLeft();
  EXPECT_EQ(e.markup(),
            u"\\MFRMplain{}\\MFRMplain{a}\\MFRMfrac{\\MFRMplain{x}}{\\MFRMplain{y}}\\MFRMplain{}");
  EXPECT_EQ(e.session.activeSlot(), e.slot(0));
  EXPECT_EQ(e.session.history().entries().size(), 2);
  // A row as a whole has no row around it to take a field.
  e.session.selectAll();
  e.session.addFieldRight();
  EXPECT_EQ(e.session.history().entries().size(), 2);
}

TEST(Session, InsertFromThePalettes) {
  using edit::PaletteChoice;
  using edit::SignChoice;
  using edit::TemplateChoice;
  const SignChoice alpha{QStringLiteral("a"), QStringLiteral("Symbol")};
  const auto with = [](auto change) {
    PaletteChoice c;
    change(c);
    return c;
  };
  struct Case {
    const char* what;
    PaletteChoice choice;
    const char16_t* markup;
  };
  const Case cases[] = {
      {"the template wins over a Greek letter", with([&](PaletteChoice& c) {
         c.templ = TemplateChoice::Frac;
         c.greek = alpha;
       }),
       u"\\MFRMfrac{\\MFRMplain{}}{\\MFRMplain{}}"},
      {"a Greek letter", with([&](PaletteChoice& c) { c.greek = alpha; }), u"\\alpha"},
      {"only the first sign turns the field", with([&](PaletteChoice& c) {
         c.greek = alpha;
         c.symbol = SignChoice{QStringLiteral("\u0141"), QStringLiteral("Symbol")};
       }),
       u"\\alpha"},
      {"a symbol", with([](PaletteChoice& c) {
         c.symbol = SignChoice{QStringLiteral("\u0141"), QStringLiteral("Symbol")};
       }),
       u"\\leq"},
      {"an accent", with([](PaletteChoice& c) {
         c.accent = SignChoice{QStringLiteral("\u016E"), QStringLiteral("Symbol")};
       }),
       u"\\hat{\\MFRMplain{}}"},
      {"the chooser's ceilings", with([](PaletteChoice& c) {
         c.templ = TemplateChoice::Brackets;
         c.leftBracket = QStringLiteral("\u00E9");
         c.rightBracket = QStringLiteral("\u016F");
       }),
       u"\\MFRMbrackets{\\left\\lceil}{\\MFRMplain{}}{\\right\\rceil}"},
      {"the norm's double bars", with([](PaletteChoice& c) {
         c.templ = TemplateChoice::Brackets;
         c.leftBracket = c.rightBracket = QStringLiteral("\u2016");
       }),
       u"\\MFRMbrackets{\\left\\Vert}{\\MFRMplain{}}{\\right\\Vert}"},
      {"a function named in the list", with([](PaletteChoice& c) {
         c.templ = TemplateChoice::Func;
         c.funcName = QStringLiteral("cos");
       }),
       u"\\cos"},
      {"a limit named in the list", with([](PaletteChoice& c) {
         c.templ = TemplateChoice::Lim;
         c.limName = QStringLiteral("sup");
       }),
       u"\\MFRMlim{\\sup}{\\MFRMplain{}}{\\MFRMplain{}}"},
      {"a large operator with its sign",
       with([](PaletteChoice& c) { c.templ = TemplateChoice::ContourIntegral; }),
       u"\\MFRMopoint{\\MFRMplain{}}{\\MFRMplain{}}{\\MFRMplain{}}"},
      {"a decoration", with([](PaletteChoice& c) { c.templ = TemplateChoice::Boxed; }),
       u"\\MFRMdecor{\\boxed}{\\MFRMplain{}}"},
      {"a brace with its label",
       with([](PaletteChoice& c) { c.templ = TemplateChoice::UnderBrace; }),
       u"\\MFRMdecorL{\\underbrace}{\\MFRMplain{}}{\\MFRMplain{}}"},
      {"an arrow with its texts",
       with([](PaletteChoice& c) { c.templ = TemplateChoice::LabelledDoubleArrow; }),
       u"\\MFRMxarrow{\\xRightarrow}{\\MFRMplain{}}{\\MFRMplain{}}"},
      {"nothing chosen", PaletteChoice{}, u"\\MFRMplain{}"},
  };
  for (const Case& c : cases) {
    Editor e;
    e.session.insertFromPalette(c.choice);
    EXPECT_EQ(e.markup(), QString::fromUtf16(c.markup)) << c.what;
    EXPECT_EQ(e.session.history().entries().size(), 1) << c.what;
    EXPECT_EQ(e.session.activeSlot(), e.slot(0)) << c.what;
  }

  // On a field holding text, a template and an accent take the text (they threw it away).
  for (const PaletteChoice& choice :
       {with([](PaletteChoice& c) { c.templ = TemplateChoice::UnderBrace; }),
        with([](PaletteChoice& c) {
          c.accent = SignChoice{QStringLiteral("\u016E"), QStringLiteral("Symbol")};
        })}) {
    Editor t(QStringLiteral("\\MFRMplain{ab}"));
    t.session.insertFromPalette(choice);
    EXPECT_TRUE(t.markup().contains(u"{\\MFRMplain{ab}}")) << t.markup().toStdString();
  }
  // A Greek letter or a symbol goes after the text, in a field of its own, which is current.
  Editor t(QStringLiteral("\\MFRMplain{ab}"));
  t.session.insertFromPalette(with([&](PaletteChoice& c) { c.greek = alpha; }));
  EXPECT_EQ(t.markup(), u"\\MFRMplain{ab}\\alpha");
  EXPECT_EQ(t.session.activeSlot(), t.slot(1));
  EXPECT_TRUE(t.item(1).SetActive && !t.item(0).SetActive);

  // The same choice again on the element it made changes nothing, but is a step.
  Editor e;
  const PaletteChoice greek = with([&](PaletteChoice& c) { c.greek = alpha; });
  e.session.insertFromPalette(greek);
  e.session.insertFromPalette(greek);
  EXPECT_EQ(e.markup(), u"\\alpha");
  EXPECT_EQ(e.session.history().entries().size(), 2);
  // A matrix from the palette, like the menu's.
  Editor m;
  m.session.insertFromPalette(with([](PaletteChoice& c) { c.templ = TemplateChoice::Matrix4; }));
  EXPECT_EQ(m.markup().count(u"\\MFRMplain{}"), 16);
}

TEST(Session, PaletteButtonsAsPendingChoices) {
  using edit::PaletteId;
  edit::PaletteStates p;
  p.activate(PaletteId::Templates, false);
  EXPECT_FALSE(p.press(PaletteId::Templates, 4, true)) << "without automatic insertion";
  EXPECT_EQ(p.down(PaletteId::Templates), 4);
  EXPECT_FALSE(p.press(PaletteId::Templates, 2, true));
  EXPECT_EQ(p.down(PaletteId::Templates), 2) << "one button down on a palette";
  p.press(PaletteId::Templates, 2, true);
  EXPECT_EQ(p.down(PaletteId::Templates), -1) << "a second press releases it";
  p.press(PaletteId::Templates, 4, true);

  // Another palette activated: the fraction is released; the option read as it is now.
  p.activate(PaletteId::Symbols, true);
  EXPECT_EQ(p.down(PaletteId::Templates), -1);
  EXPECT_TRUE(p.press(PaletteId::Symbols, 0, true));
  EXPECT_TRUE(p.press(PaletteId::Symbols, 0, true)) << "releasing inserts too, with nothing down";
  EXPECT_EQ(p.down(PaletteId::Symbols), -1);
  EXPECT_FALSE(p.press(PaletteId::Symbols, 1, false)) << "sin, lim and brackets never insert";
  // The option switched off reaches the palette only when it is activated again.
  EXPECT_TRUE(p.press(PaletteId::Symbols, 2, true));
  p.activate(PaletteId::Symbols, false);
  EXPECT_EQ(p.down(PaletteId::Symbols), 2) << "its own choice stays";
  EXPECT_FALSE(p.press(PaletteId::Symbols, 3, true));
}

TEST(Session, ReadyMadeMatrices) {
  for (int size : {3, 4}) {
    Editor e;
    e.session.insertMatrix(size);
    EXPECT_EQ(e.markup().count(u"\\MFRMplain{}"), size * size) << size;
    EXPECT_EQ(e.markup().count(u"\\MFRMtover"), size) << size;
    EXPECT_EQ(e.session.history().entries().size(), 1);
  }
}

TEST(Session, InsertEntriesFollowTheCurrentElement) {
  Editor e(QStringLiteral("\\MFRMplain{a}\\MFRMfrac{\\MFRMplain{x}}{\\MFRMplain{y}}"));
  auto state = e.session.insertState();
  EXPECT_TRUE(state.object && state.addField) << "a plain field";
  e.session.setActive(e.slot(1));
  state = e.session.insertState();
  EXPECT_TRUE(!state.object && state.addField) << "a fraction";
  e.session.selectAll();
  state = e.session.insertState();
  EXPECT_TRUE(!state.object && !state.addField) << "the whole formula";
}

TEST(Session, ItalicToggleOfTheEditedField) {
  Editor e(QStringLiteral("\\MFRMplain{ab}"));
  e.session.toggleItalic();
  EXPECT_TRUE(e.session.history().entries().isEmpty()) << "nothing is edited: nothing happens";
  e.press(Session::Key::Enter);
  e.session.toggleItalic();
  EXPECT_FALSE(e.item(0).FInside->AFontStyle().italic);
  EXPECT_FALSE(e.session.uiState().italicDown);
  e.session.toggleItalic();
  EXPECT_TRUE(e.item(0).FInside->AFontStyle().isItalicOnly());
  EXPECT_EQ(e.session.history().entries().size(), 2);
}

TEST(Session, UndoAndRedoStepThroughTheRecordedFormulas) {
  Editor e(QStringLiteral("\\MFRMplain{s0}"));
  const auto edit = [&](const char* to) {
    e.session.SaveUndoStep();
    e.session.rebuild(QStringLiteral("\\MFRMplain{%1}").arg(QLatin1String(to)));
  };
  const auto shown = [&] { return e.item(0).FInside->AText(); };
  struct Row {
    const char* action;
    const char* formula;
    const char* list;
    int undoPos, redoPos;
    bool undo, redo;
  };
  const Row rows[] = {
      {"first edit", "s1", "s0", 0, -1, true, false},
      {"second edit", "s2", "s0 s1", 1, -1, true, false},
      {"undo", "s1", "s0 s1 s2", 0, 2, true, true},
      {"undo", "s0", "s0 s1 s2", -1, 1, false, true},
      {"undo", "s0", "s0 s1 s2", -1, 1, false, true},  // nothing left to undo
      {"redo", "s1", "s0 s1 s2", 0, 2, true, true},
      {"third edit", "s3", "s0 s1", 1, -1, true, false},
      {"undo", "s1", "s0 s1 s3", 0, 2, true, true},
      {"redo", "s3", "s0 s1 s3", 1, 3, true, false},
      {"redo", "s3", "s0 s1 s3", 1, 3, true, false},  // nothing left to redo
  };
  for (const Row& r : rows) {
    const QString action = QLatin1String(r.action);
    if (action == u"first edit") edit("s1");
    if (action == u"second edit") edit("s2");
    if (action == u"third edit") edit("s3");
    if (action == u"undo") e.session.undo();
    if (action == u"redo") e.session.redo();
    QStringList list;
    for (const QString& m : e.session.history().entries())
      list << testing::Compact(m).mid(11).chopped(1);
    EXPECT_EQ(shown(), QLatin1String(r.formula)) << r.action;
    EXPECT_EQ(list.join(u' '), QLatin1String(r.list)) << r.action;
    EXPECT_EQ(e.session.history().undoPos(), r.undoPos) << r.action;
    EXPECT_EQ(e.session.history().redoPos(), r.redoPos) << r.action;
    EXPECT_EQ(e.session.uiState().edit.undo, r.undo) << r.action;
    EXPECT_EQ(e.session.uiState().edit.redo, r.redo) << r.action;
    EXPECT_EQ(e.session.activeSlot(), e.slot(0)) << "the element that changed is current";
  }
}

// After Undo and Redo the element whose change they took back or made again is current (it was
// always the first one): in a row, inside a template, and as far as a shorter tree reaches.
TEST(Session, UndoAndRedoSelectTheElementThatChanged) {
  Editor e(
      QStringLiteral("\\MFRMplain{a}\\MFRMplain{b}\\MFRMfrac{\\MFRMplain{c}}"
                     "{\\MFRMplain{d}\\MFRMplain{e}}"));
  e.session.setActive(e.slot(1));
  e.session.applyTemplate(model::TEroot);
  e.session.undo();
  EXPECT_EQ(e.session.activeSlot(), e.slot(1)) << "the field that became a root";
  e.session.redo();
  EXPECT_EQ(e.session.activeSlot(), e.slot(1)) << "the root it became";
  EXPECT_EQ(e.session.active()->FTemplate, model::TEroot);

  const auto denominator = [&](int i) { return testing::RowItems(e.item(2).IndL)[i]; };
  e.session.setActive(PEqBody(denominator(1)->PSelf));
  e.session.applyTemplate(model::TEfrac);
  e.session.undo();
  EXPECT_EQ(e.session.active(), denominator(1)) << "the second field of the denominator";
  e.session.setActive(e.slot(0));
  e.session.clear();
  e.session.undo();
  EXPECT_EQ(e.session.activeSlot(), e.slot(0));
}

TEST(Session, ClearChoosesTheNextCurrentElement) {
  struct Case {
    const char* name;
    const char16_t* markup;
    std::function<PEqBody(Editor&)> select;
    const char16_t* after;
    std::function<PEqBody(Editor&)> current;
  };
  const auto numerator = [](Editor& e) { return model::RowFirstSlot(e.item(0).IndH); };
  const Case cases[] = {
      {"the only element of a numerator", u"\\MFRMfrac{\\MFRMplain{x}}{\\MFRMplain{y}}", numerator,
       u"\\MFRMfrac{\\MFRMplain{}}{\\MFRMplain{y}}", [](Editor& e) { return e.slot(0); }},
      {"the second of a row", u"\\MFRMplain{a}\\MFRMplain{b}", [](Editor& e) { return e.slot(1); },
       u"\\MFRMplain{a}", [](Editor& e) { return e.slot(0); }},
      {"the first of the root row", u"\\MFRMplain{a}\\MFRMplain{b}",
       [](Editor& e) { return e.slot(0); }, u"\\MFRMplain{b}", [](Editor& e) { return e.slot(0); }},
      {"the only element", u"\\MFRMplain{a}", [](Editor& e) { return e.slot(0); }, u"\\MFRMplain{}",
       [](Editor& e) { return e.slot(0); }},
  };
  for (const Case& c : cases) {
    Editor e(QString::fromUtf16(c.markup));
    e.session.setActive(c.select(e));
    e.session.clear();
    EXPECT_EQ(e.markup(), QString::fromUtf16(c.after)) << c.name;
    EXPECT_EQ(e.session.activeSlot(), c.current(e)) << c.name;
    EXPECT_EQ(e.session.history().entries().size(), 1) << c.name;
  }
  // The stack inside a binomial is the binomial's own: nothing happens, no step.
  Editor b(QStringLiteral("\\MFRMchoose{\\MFRMplain{n}}{\\MFRMplain{k}}"));
  b.session.setActive(model::RowFirstSlot(b.item(0).Body));
  b.session.clear();
  EXPECT_EQ(b.markup(), u"\\MFRMchoose{\\MFRMplain{n}}{\\MFRMplain{k}}");
  EXPECT_TRUE(b.session.history().entries().isEmpty());
}

// Redo rebuilds a formula from its markup, as a save and a copy keep it: what a command makes
// must be what its markup says, or the newest formula is not the one Redo comes back to.
TEST(Session, FunctionsTakeOnlyNamesTheMarkupKeeps) {
  using edit::PaletteChoice;
  using edit::TemplateChoice;
  const auto function = [](const char* name) {
    return [name](Session& s) {
      PaletteChoice c;
      c.templ = TemplateChoice::Func;
      c.funcName = QString::fromUtf8(name);
      s.insertFromPalette(c);
    };
  };
  struct Case {
    const char* what;
    const char16_t* markup;  // a field, active
    std::function<void(Session&)> command;
    const char16_t* after;
  };
  // A field's text is a function's name only when a function has that name: the markup stores
  // a function as its name's command, and reads back only the names of the palette's list.
  const Case cases[] = {
      {"text that is no function's name", u"\\MFRMplain{\u017Csin x}",
       [](Session& s) { s.applyTemplate(model::TEfunc); }, u"\\sin"},
      {"a command in the text", u"\\MFRMplain{\\alpha}",
       [](Session& s) { s.applyTemplate(model::TEfunc); }, u"\\sin"},
      {"an empty field", u"\\MFRMplain{}", [](Session& s) { s.applyTemplate(model::TEfunc); },
       u"\\sin"},
      {"a function's name", u"\\MFRMplain{cos}", [](Session& s) { s.applyTemplate(model::TEfunc); },
       u"\\cos"},
      {"a name from the palette's list", u"\\MFRMplain{}", function("arctan"), u"\\arctan"},
      {"a name from no list", u"\\MFRMplain{}", function("bx"), u"\\sin"},
  };
  for (const Case& c : cases) {
    Editor e(QString::fromUtf16(c.markup));
    const QString before = e.markup();
    c.command(e.session);
    const QString made = e.markup();
    EXPECT_EQ(made, QString::fromUtf16(c.after)) << c.what;
    e.session.undo();
    EXPECT_EQ(e.markup(), before) << c.what;
    e.session.redo();
    EXPECT_EQ(e.markup(), made) << c.what;
  }
}

// The stack that stands directly in a binomial is the binomial's own, and its row holds nothing
// else: the binomial is stored as the stack's two rows, and what stood beside the stack was lost
// on the next save or redo (all of the binomial, when it stood first).
TEST(Session, TheBinomialsOwnStackTakesNoNeighbours) {
  using edit::PaletteChoice;
  using edit::TemplateChoice;
  struct Case {
    const char* what;
    std::function<void(Editor&)> command;
    int steps;
  };
  const Case cases[] = {
      {"a field to the left", [](Editor& e) { e.session.addFieldLeft(); }, 0},
      {"a field to the right", [](Editor& e) { e.session.addFieldRight(); }, 0},
      {"Ctrl+Right at the row's end", [](Editor& e) { e.press(Session::Key::Right, true); }, 0},
      {"a paste", [](Editor& e) { EXPECT_FALSE(e.session.paste(QStringLiteral("a+b"))); }, 0},
      {"a matrix", [](Editor& e) { e.session.insertMatrix(3); }, 0},
      {"the palette's matrix",
       [](Editor& e) {
         PaletteChoice c;
         c.templ = TemplateChoice::Matrix4;
         e.session.insertFromPalette(c);
       },
       1},
  };
  const QString binomial = QStringLiteral("\\MFRMchoose{\\MFRMplain{n}}{\\MFRMplain{k}}");
  for (const Case& c : cases) {
    Editor e(binomial);
    const PEqBody stack = model::RowFirstSlot(e.item(0).Body);
    e.session.setActive(stack);
    c.command(e);
    EXPECT_EQ(testing::RowItems(e.item(0).Body).size(), 1u) << c.what;
    EXPECT_EQ(e.markup(), binomial) << c.what;
    EXPECT_EQ(e.session.activeSlot(), stack) << c.what;
    EXPECT_EQ(e.session.history().entries().size(), c.steps) << c.what;
  }
  // A field beside the binomial itself is a field like any other.
  Editor e(binomial);
  e.session.setActive(e.slot(0));
  e.session.addFieldLeft();
  EXPECT_EQ(e.markup(), QStringLiteral("\\MFRMplain{}") + binomial);
}

TEST(Session, CopyPasteAndCut) {
  Editor e(QStringLiteral("\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}\\MFRMplain{c}"));
  e.session.setActive(e.slot(0));
  const TEqbody* element = e.session.copy();
  ASSERT_EQ(element, e.slot(0).element());
  const QString copied = markup::EqToLaTeX(*element);
  e.session.setActive(e.slot(1));
  e.session.paste(copied);
  EXPECT_EQ(e.markup(),
            u"\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}\\MFRMplain{c}"
            u"\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}")
      << "pasted after the current element";
  for (const char16_t* text : {u"x^2+1", u"<math><msup><mi>x</mi><mn>2</mn></msup></math>"}) {
    Editor p;
    p.session.paste(QString::fromUtf16(text));
    EXPECT_TRUE(p.markup().startsWith(u"\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}"))
        << p.markup().toStdString();
  }
  Editor c(QStringLiteral("\\MFRMplain{a}\\MFRMplain{b}"));
  c.session.setActive(c.slot(1));
  EXPECT_EQ(c.session.copy(), c.slot(1).element());
  c.session.clear();
  EXPECT_EQ(c.markup(), u"\\MFRMplain{a}");
  EXPECT_EQ(c.session.history().entries().size(), 1) << "one step for a cut";
  c.session.selectAll();
  EXPECT_EQ(c.session.copy(), &c.session.root()) << "the whole formula";
  EXPECT_FALSE(c.session.uiState().pasteEnabled);
  EXPECT_FALSE(c.session.editState(true).paste);
  EXPECT_TRUE(c.session.editState(true).cut) << "the whole formula is cut to one empty field";
  EXPECT_TRUE(c.session.editState(true).copy);
  // Clearing the whole formula (Delete, Wyczyść, Wytnij, Backspace) leaves one empty field, in
  // one undo step (it did nothing).
  for (const bool byBackspace : {false, true}) {
    Editor w(QStringLiteral("\\MFRMplain{a}\\MFRMfrac{\\MFRMplain{b}}{\\MFRMplain{c}}"));
    w.session.selectAll();
    if (byBackspace) {
      EXPECT_TRUE(w.session.keyPress(Session::Key::Backspace, false, false));
    } else {
      w.session.clear();
    }
    EXPECT_EQ(w.markup(), u"\\MFRMplain{}") << byBackspace;
    EXPECT_EQ(w.session.active(), w.slot(0).element()) << "the empty field is current";
    w.session.undo();
    EXPECT_EQ(w.markup(), u"\\MFRMplain{a}\\MFRMfrac{\\MFRMplain{b}}{\\MFRMplain{c}}")
        << "one step brings it back";
  }
}

TEST(Session, ZoomFitsTheFormulaIntoTheWindow) {
  struct Case {
    QSize window;
    QSize size;
    int zoom;
  };
  const Case cases[] = {
      {{640, 480}, {100, 20}, 400},  // 600 across and 1900 down, clamped
      {{540, 600}, {800, 100}, 62},  // Round(62.5) is 62: halves to even
      {{640, 480}, {10000, 20}, 25},
      {{640, 480}, {600, 19}, 100},
  };
  for (const Case& c : cases) EXPECT_EQ(FitZoom(c.window, c.size), c.zoom) << c.size.width();

  Editor e(QStringLiteral("\\MFRMplain{ab}"));
  TEqbody& root = e.session.root();
  e.session.setZoom(200);
  const int fit = e.session.fitZoom(root, QSize(640, 480));
  EXPECT_EQ(e.session.zoom(), 100) << "the ratio is taken at 100 %";
  EXPECT_EQ(fit, FitZoom(QSize(640, 480), QSize(root.Width, root.Height)));
  e.session.setZoom(12);
  EXPECT_EQ(e.session.zoom(), 25);
  e.session.setZoom(150);
  e.session.setZoom(100);
  EXPECT_EQ(root.Left, 10) << "back at 100 % the root is where it started";
}

TEST(Session, GreekItalicSelectsTheFirstElement) {
  Editor e(QStringLiteral("\\MFRMplain{a}\\MFRMhi{\\MFRMnplain{2}}{\\alpha }"));
  e.session.setActive(model::RowFirstSlot(e.item(1).Body));
  e.session.setGreekItalic(false);
  EXPECT_EQ(e.session.activeSlot(), e.slot(0));
  EXPECT_FALSE(model::RowFirst(*e.item(1).Body)->FGreekItalic);
}

TEST(Session, DestroyingTheEditedFieldResetsTheItalicButton) {
  Editor e(QStringLiteral("\\MFRMplain{a}\\MFRMplain{b}"));
  e.clickText(1);
  ASSERT_TRUE(e.session.uiState().italicEnabled);
  e.item(1).mydestroy();
  EXPECT_FALSE(e.session.uiState().italicEnabled);
  EXPECT_FALSE(e.session.uiState().italicDown);
  EXPECT_TRUE(e.session.uiState().insertMenuEnabled);
}

// The documents are Windows-1250: a pasted character outside it becomes a Greek element where the
// Symbol font shows it, and is otherwise left out with a notice that names it; everything
// Windows-1250 holds stays as it is.
TEST(Session, PasteKeepsWhatTheDocumentsCanStore) {
  const QString leftOut = QStringLiteral("Pominięto, nie do zapisania: ");
  struct Case {
    const char* name;
    const char16_t* pasted;
    const char16_t* markup;  // of the formula after pasting into its one empty field
    const char16_t* notice;  // the characters named, or null for no notice
  };
  const Case cases[] = {
      {"Greek letters, arrows and signs as LaTeX text",
       u"\u03b1\u2192\u03b2 \u20ac \u2211 \u6f22 \U0001F600",
       u"\\alpha \\rightarrow \\beta \\MFRMplain{\u20ac}\\Sigma", u"\u6f22 \U0001F600"},
      {"relations and variants", u"x\u2264y\u2260\u03d5\u03f5",
       u"\\MFRMplain{x}\\leq \\MFRMplain{y}\\neq \\varphi \\epsilon", nullptr},
      {"Polish letters and the code page's signs stay plain text",
       u"\u017c\u00f3\u0142w\u00b12\u00d73\u00b7\u00b0",
       u"\\MFRMplain{/z}\\MFRMplain{/o}\\MFRMplain{/l}\\MFRMplain{w}\\MFRMplain{\u00b1}"
       u"\\MFRMnplain{2}\\MFRMplain{\u00d7}\\MFRMnplain{3}\\MFRMplain{\u00b7}\\MFRMplain{\u00b0}",
       nullptr},
      {"a letter with a combining accent is composed", u"z\u0307a",
       u"\\MFRMplain{/z}\\MFRMplain{a}", nullptr},
      {"the minus sign is the field's minus", u"x\u22121",
       u"\\MFRMplain{x}\\MFRMplain{-}\\MFRMnplain{1}", nullptr},
      {"markup: a field's text is cut around a Greek letter",
       u"\\MFRMplain{a\u03c0b}\\MFRMnplain{2\u22121}",
       u"\\MFRMplain{a}\\pi \\MFRMplain{b}\\MFRMnplain{2-1}", nullptr},
      {"markup: characters left out of a field and of a command's name",
       u"\\MFRMplain{a\u6f22b}\\\u5b57 \\MFRMfrac{\U0001F600}{\u0394}",
       u"\\MFRMplain{ab}\\MFRMfrac{\\MFRMplain{}}{\\Delta }", u"\u6f22 \u5b57 \U0001F600"},
      {"MathML", u"<math><mi>\u03b1</mi><mo>\u2260</mo><mn>1</mn><mi>\u4e00</mi></math>",
       u"\\alpha \\neq \\MFRMnplain{1}", u"\u4e00"},
      {"nothing kept: the empty field stays", u"\u6f22\u5b57", u"\\MFRMplain{}", u"\u6f22 \u5b57"},
      {"a long list is cut short",
       u"\u4e00\u4e01\u4e02\u4e03\u4e04\u4e05\u4e06\u4e07\u4e08\u4e09"
       u"\u4e0a\u4e0b\u4e00",
       u"\\MFRMplain{}",
       u"\u4e00 \u4e01 \u4e02 \u4e03 \u4e04 \u4e05 \u4e06 \u4e07 \u4e08 \u4e09 \u2026"},
  };
  for (const Case& c : cases) {
    Editor e;
    e.session.paste(QString::fromUtf16(c.pasted));
    EXPECT_EQ(e.markup(), QString::fromUtf16(c.markup)) << c.name;
    const UiState ui = e.session.uiState();
    if (c.notice) {
      EXPECT_EQ(ui.notice, leftOut + QString::fromUtf16(c.notice)) << c.name;
      EXPECT_EQ(ui.noticeCount, 1) << c.name;
    } else {
      EXPECT_EQ(ui.noticeCount, 0) << c.name << " " << ui.notice.toStdString();
    }
  }
}

TEST(Session, PasteAfterAFieldAndItsUndo) {
  Editor e(QStringLiteral("\\MFRMplain{x}"));
  e.session.paste(QStringLiteral("=\u03c0\u22483"));
  EXPECT_EQ(e.markup(), u"\\MFRMplain{x}\\MFRMplain{=}\\pi \\approx \\MFRMnplain{3}");
  e.session.undo();
  EXPECT_EQ(e.markup(), u"\\MFRMplain{x}");
  // The same notice twice counts twice, so that the window shows it again.
  e.session.paste(QStringLiteral("\u6f22"));
  e.session.paste(QStringLiteral("\u6f22"));
  EXPECT_EQ(e.session.uiState().noticeCount, 2);
}

// What would take more than a formula may is refused before the formula changes: its undo
// history and the status line stay as they were. A text the imports would read is measured as
// it is; markup, by what the formula would weigh.
TEST(Session, PastingMoreThanAFormulaMayHoldChangesNothing) {
  const struct {
    const char* name;
    bool (Session::*paste)(const QString&, QString*);
    QString text;
    const char16_t* why;
  } cases[] = {
      {"paste", &Session::paste, QString(markup::kMaxFormulaText + 1, u'x'), u"za długi"},
      {"library", &Session::pasteFromLibrary,
       QStringLiteral("\\MFRMplain{%1}").arg(QString(markup::kMaxFormulaMarkup, u'x')), u"za duży"},
  };
  for (const auto& c : cases) {
    Editor e(QStringLiteral("\\MFRMplain{a}"));
    QString error;
    EXPECT_FALSE((e.session.*c.paste)(c.text, &error)) << c.name;
    EXPECT_TRUE(error.contains(QStringView(c.why))) << c.name << error.toStdString();
    EXPECT_EQ(e.markup(), u"\\MFRMplain{a}") << c.name;
    EXPECT_EQ(e.edits, 0) << c.name;
    EXPECT_EQ(e.session.uiState().noticeCount, 0) << c.name;
    EXPECT_TRUE((e.session.*c.paste)(QStringLiteral("b@"), &error)) << c.name;
  }
}

// When typing ends, text of more than one token becomes the elements a paste of it makes, with
// each number whole; one word, one number or one character stays the field it is. One undo
// step goes back to the typed field, the next to the field before typing.
TEST(Session, TheEndOfTypingMakesTheElementsTheTextMeans) {
  const testing::LocaleScope polish(QLocale(QLocale::Polish, QLocale::Poland));
  struct Case {
    const char16_t* typed;
    const char16_t* made;    // empty: the field stays as typed
    const char16_t* undone;  // after one undo; null: the typed field
  } const cases[] = {
      {u"2x+1", u"\\MFRMnplain{2}\\MFRMplain{x}\\MFRMplain{+}\\MFRMnplain{1}", nullptr},
      {u"12+3,25-4.5",
       u"\\MFRMnplain{12}\\MFRMplain{+}\\MFRMnplain{3,25}\\MFRMplain{-}\\MFRMnplain{4}"
       u"\\MFRMplain{.}\\MFRMnplain{5}",
       nullptr},
      {u"x^2", u"\\MFRMhi{\\MFRMnplain{2}}{\\MFRMplain{x}}", nullptr},
      // A script's base is the whole number before it.
      {u"10^2+3,25_1",
       u"\\MFRMhi{\\MFRMnplain{2}}{\\MFRMnplain{10}}\\MFRMplain{+}"
       u"\\MFRMlo{\\MFRMnplain{1}}{\\MFRMnplain{3,25}}",
       nullptr},
      {u"\\sqrt{10}", u"\\MFRMroot{\\MFRMplain{}}{\\MFRMnplain{10}}", nullptr},
      {u"\\alpha", u"\\alpha ", nullptr},
      // What the documents cannot store of the typed text comes back as they store it.
      {u"x+\u03c9", u"\\MFRMplain{x}\\MFRMplain{+}\\omega ",
       u"\\MFRMplain{a}\\MFRMplain{x+}\\omega \\MFRMplain{b}"},
      {u"sin", u"", nullptr},
      {u"\u017c\u00f3\u0142w", u"", nullptr},
      {u"-3,5", u"", nullptr},
      {u"+", u"", nullptr},
      {u"q", u"", nullptr},
  };
  for (const Case& c : cases) {
    const QString typed = QString::fromUtf16(c.typed);
    SCOPED_TRACE(typed.toStdString());
    // The field is not the first of its row, where the reader would reuse it.
    Editor e(QStringLiteral("\\MFRMplain{a}\\MFRMplain{}\\MFRMplain{b}"));
    e.clickText(1);
    e.type(typed);
    const QString asTyped = e.markup();
    e.enter();
    const QString made = QString::fromUtf16(c.made);
    const QString expected =
        made.isEmpty() ? asTyped : QStringLiteral("\\MFRMplain{a}%1\\MFRMplain{b}").arg(made);
    EXPECT_EQ(e.markup(), expected);
    EXPECT_TRUE(testing::CheckLinks(e.session.formula().root()).isEmpty());
    const auto items = testing::RowItems(e.session.formula().root());
    EXPECT_EQ(e.session.active(), items[items.size() - 2]) << "the last element made is current";
    if (made.isEmpty()) continue;
    e.session.undo();
    EXPECT_EQ(e.markup(), c.undone ? QString::fromUtf16(c.undone) : asTyped);
    EXPECT_EQ(e.session.activeSlot(), e.slot(1)) << "the typed field is current again";
    e.session.undo();
    EXPECT_EQ(e.markup(), u"\\MFRMplain{a}\\MFRMplain{}\\MFRMplain{b}");
    e.session.redo();
    e.session.redo();
    EXPECT_EQ(e.markup(), expected);
  }
}

// Text stays one field with the option, and in a field of a document that was opened for
// editing and left without a change.
TEST(Session, TypedTextKeptAsOneField) {
  Editor read(QStringLiteral("\\MFRMplain{x+1}"));
  read.clickText(0);
  read.enter();
  EXPECT_EQ(read.markup(), u"\\MFRMplain{x+1}");
  read.clickText(0);
  read.type(QStringLiteral("0"));
  read.enter();
  EXPECT_EQ(read.markup(), u"\\MFRMplain{x}\\MFRMplain{+}\\MFRMnplain{10}") << "once typed in";

  Editor e;
  e.session.setKeepTypedText(true);
  e.clickText(0);
  e.type(QStringLiteral("2x+1"));
  e.enter();
  EXPECT_EQ(e.markup(), u"\\MFRMplain{2x+1}");
  EXPECT_EQ(e.session.history().entries().size(), 1) << "only the step typing began with";
}

// Edycja ▸ Oblicz and the plot compute what was typed while its last element is current.
TEST(Session, WhatIsComputedIsWhatWasTyped) {
  Editor e(QStringLiteral("\\MFRMplain{y}\\MFRMplain{=}\\MFRMplain{}"));
  e.clickText(2);
  e.type(QStringLiteral("2x+1"));
  e.enter();
  const TEqbody* computed = e.session.computed();
  ASSERT_NE(computed, nullptr);
  EXPECT_EQ(computed->FTemplate, model::TElist);
  EXPECT_EQ(testing::Compact(markup::EqToLaTeX(*computed)),
            u"\\MFRMnplain{2}\\MFRMplain{x}\\MFRMplain{+}\\MFRMnplain{1}");
  // The paper frames them: from the first to the last.
  const QRect framed = e.session.typedRect();
  EXPECT_EQ(framed.left(), e.item(2).Left);
  EXPECT_EQ(framed.right(), e.item(5).Left + e.item(5).Width - 1);
  // Once the selection moves, the selected element is computed again.
  e.press(Session::Key::Left);
  EXPECT_EQ(e.session.computed(), e.session.active());
  EXPECT_TRUE(e.session.typedRect().isEmpty());
  e.press(Session::Key::Right);
  EXPECT_EQ(e.session.computed(), e.session.active());
}

// A template or an accent put on the elements typing just made (framed, the last current)
// takes them all into its first place; once the selection moves, only the element selected.
TEST(Session, TemplatesTakeTheElementsTypingMade) {
  const QString ab = QStringLiteral("\\MFRMplain{a}\\MFRMplain{+}\\MFRMplain{b}");
  const auto typed = [](Editor& e) {
    e.clickText(1);
    e.type(QStringLiteral("a+b"));
    e.enter();
  };
  Editor e(QStringLiteral("\\MFRMplain{y}\\MFRMplain{}"));
  typed(e);
  e.session.applyTemplate(model::TEfrac);
  EXPECT_EQ(e.markup(), QStringLiteral("\\MFRMplain{y}\\MFRMfrac{%1}{\\MFRMplain{}}").arg(ab));
  EXPECT_TRUE(testing::CheckLinks(e.session.formula().root()).isEmpty());
  EXPECT_EQ(e.session.active(), &e.item(1));
  e.session.undo();
  EXPECT_EQ(e.markup(), QStringLiteral("\\MFRMplain{y}") + ab);

  Editor accent(QStringLiteral("\\MFRMplain{y}\\MFRMplain{}"));
  typed(accent);
  PaletteChoice hat;
  hat.accent = SignChoice{QStringLiteral("\u016E"), QStringLiteral("Symbol")};
  accent.session.insertFromPalette(hat);
  EXPECT_EQ(accent.markup(), QStringLiteral("\\MFRMplain{y}\\hat{%1}").arg(ab));

  Editor moved(QStringLiteral("\\MFRMplain{y}\\MFRMplain{}"));
  typed(moved);
  moved.press(Session::Key::Left);
  moved.press(Session::Key::Right);
  moved.session.applyTemplate(model::TEfrac);
  EXPECT_EQ(moved.markup(),
            u"\\MFRMplain{y}\\MFRMplain{a}\\MFRMplain{+}"
            u"\\MFRMfrac{\\MFRMplain{b}}{\\MFRMplain{}}");
}

TEST(Session, TheEditedFieldRefusesOnlyWhatNoElementCanShow) {
  // A Greek letter goes in (it becomes an element of its own when typing ends); what no element
  // can show is refused and named. Polish letters are taken without a word.
  struct Case {
    bool keepOneField;
    const char16_t* made;
  } const cases[] = {
      {false, u"\\MFRMplain{a}\\alpha \\MFRMplain{\u20ac}\\MFRMplain{b}\\MFRMplain{/a}"},
      {true, u"\\MFRMplain{a}\\alpha \\MFRMplain{\u20acb/a}"},
  };
  for (const Case& c : cases) {
    Editor e;
    e.session.setKeepTypedText(c.keepOneField);
    e.clickText(0);
    model::TEqbox& field = *e.session.editedField();
    e.type(QStringLiteral("a"));
    e.session.EditChange(field, QStringLiteral("a\u03b1\u20ac\U0001F600b"));
    EXPECT_EQ(field.EditText, u"a\u03b1\u20acb");
    EXPECT_EQ(field.AText(), u"a\u03b1\u20acb");
    EXPECT_EQ(e.session.uiState().notice, u"Nie do zapisania: \U0001F600");
    e.type(QStringLiteral("\u0105"));
    EXPECT_EQ(field.EditText, u"a\u03b1\u20acb\u0105");
    EXPECT_EQ(e.session.uiState().noticeCount, 1);
    e.enter();
    EXPECT_EQ(e.markup(), c.made) << c.keepOneField;
  }
}

}  // namespace
}  // namespace formulant::edit
