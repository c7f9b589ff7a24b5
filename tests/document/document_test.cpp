// The one way in (what a document is read as, and why it is not), and the document's own state
// over the formula's life: new, edited, saved, opened, recovered, fetched.

#include "document/document.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "document/writer.h"
#include "edit/session.h"
#include "fake_measurer.h"
#include "files.h"
#include "laid.h"
#include "markup/textfile.h"
#include "markup/writer.h"
#include "tree_check.h"

namespace formulant::document {
namespace {

// A session whose edits reach its document, as the window wires them.
struct Edited {
  Edited()
      : session(measurer, [this] {
          edit::Environment env;
          env.edited = [this] { document.edited(); };
          env.changed = [this] { document.changed(); };
          return env;
        }()) {}
  QString markup() const { return testing::Compact(markup::DocumentMarkup(session.root())); }

  testing::FakeMeasurer measurer;
  Document document{QStringLiteral("bez tytułu")};
  edit::Session session;
};

TEST(Load, TellsWhatADocumentWasReadAs) {
  QTemporaryDir dir;
  const testing::Laid formula(QStringLiteral("\\MFRMplain{x}"));
  const QString png = dir.filePath(QStringLiteral("wzor.png"));
  ASSERT_TRUE(WriteDocument(png, formula.root(), DocType::Png, {}));
  struct Case {
    const char* name;
    QByteArray bytes;  // none: the picture above
    Imports imports;
    ReadAs readAs;
  };
  const Case cases[] = {
      {"native.tex", "\\MFRMplain{x}", Imports::Auto, ReadAs::Markup},
      {"latex.tex", "\\frac{a}{b} + \\alpha", Imports::Auto, ReadAs::LaTeX},
      {"plain.tex", "x+1", Imports::Auto, ReadAs::LaTeX},
      {"mathml.mml", "<math><mi>x</mi></math>", Imports::Auto, ReadAs::MathML},
      {"raw.tex", "\\frac{a}{b}", Imports::None, ReadAs::Markup},
      {"wzor.png", {}, Imports::Auto, ReadAs::Picture},
  };
  for (const Case& c : cases) {
    const QString path = dir.filePath(QString::fromLatin1(c.name));
    if (!c.bytes.isEmpty()) {
      ASSERT_TRUE(testing::WriteBytes(path, c.bytes));
    }
    const auto loaded = Load(path, c.imports);
    ASSERT_TRUE(loaded) << c.name;
    EXPECT_EQ(loaded->readAs, c.readAs) << c.name;
    EXPECT_FALSE(loaded->markup.isEmpty()) << c.name;
  }
  EXPECT_EQ(LoadBytes("\\sqrt{x}")->readAs, ReadAs::LaTeX);
}

TEST(Load, SaysWhyADocumentIsNotRead) {
  QTemporaryDir dir;
  const QString missing = dir.filePath(QStringLiteral("none.tex"));
  const auto none = Load(missing);
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error().kind, LoadError::CannotRead);
  EXPECT_EQ(OpenFailure(missing, none.error()), none.error().message);
  EXPECT_TRUE(none.error().message.contains(missing)) << none.error().message.toStdString();

  // A document longer than the imports read opens when it is native markup (as the editor saves
  // a large formula), and is refused when it would be imported.
  const QString long16(markup::kMaxFormulaText, u'y');
  const QString saved = dir.filePath(QStringLiteral("saved.tex"));
  ASSERT_TRUE(testing::WriteBytes(saved, "\\MFRMplain\r\n{" + long16.toLatin1() + "}\r\n"));
  const QString latex = dir.filePath(QStringLiteral("latex.tex"));
  ASSERT_TRUE(testing::WriteBytes(latex, "\\sqrt{" + long16.toLatin1() + "}"));
  const auto tooLong = Load(latex);
  ASSERT_FALSE(tooLong);
  EXPECT_EQ(tooLong.error().kind, LoadError::TooLarge);
  const QString told = OpenFailure(latex, tooLong.error());
  EXPECT_TRUE(told.startsWith(QStringLiteral("Nie można otworzyć pliku ") + latex));
  EXPECT_TRUE(told.contains(u"za długi")) << told.toStdString();
  const auto opened = Load(saved);
  ASSERT_TRUE(opened);
  Edited e;
  e.session.replaceFormula(opened->markup);
  EXPECT_EQ(e.markup().size(), long16.size() + 12);
}

TEST(Load, AUtf8DocumentNamesWhatItLeavesOut) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("utf8.tex"));
  ASSERT_TRUE(testing::WriteBytes(path, "\xEF\xBB\xBFx\xE2\x89\xA4\xE6\xBC\xA2y"));  // x≤漢y
  const auto loaded = Load(path);
  ASSERT_TRUE(loaded);
  Edited e;
  e.session.replaceFormula(loaded->markup);
  EXPECT_EQ(e.markup(), u"\\MFRMplain{x}\\leq \\MFRMplain{y}");
  EXPECT_EQ(e.session.uiState().notice, u"Pominięto, nie do zapisania: \u6f22");
}

TEST(Document, FollowsTheFormulasLife) {
  Edited e;
  Document& d = e.document;
  EXPECT_TRUE(d.untitled());
  EXPECT_EQ(d.fileName(), u"bez tytułu");
  EXPECT_FALSE(d.modified());
  // An edit, an undo and a redo change the document; a save does not.
  e.session.SaveUndoStep();
  EXPECT_TRUE(d.modified());
  d.saved(QStringLiteral("/home/u/a.tex"), ReadAs::Markup);
  EXPECT_FALSE(d.modified());
  EXPECT_FALSE(d.untitled());
  EXPECT_EQ(d.fileName(), u"/home/u/a.tex");
  EXPECT_EQ(d.saveName(), u"/home/u/a.tex");
  e.session.undo();
  EXPECT_TRUE(d.modified());

  // Fetched from the word processor: untitled, unchanged, its picture kept for the paste back.
  d.fetched(QStringLiteral("/tmp/eq1.wmf"));
  EXPECT_TRUE(d.untitled());
  EXPECT_FALSE(d.modified());
  EXPECT_EQ(d.wordFile(), u"/tmp/eq1.wmf");
  EXPECT_EQ(d.readAs(), ReadAs::Picture);
  // Another language names the untitled document anew.
  d.setUntitledName(QStringLiteral("untitled"));
  EXPECT_EQ(d.fileName(), u"untitled");
  // Opened: named, unchanged, the word processor's picture forgotten.
  d.opened(QStringLiteral("/home/u/b.mml"), ReadAs::MathML);
  EXPECT_EQ(d.fileName(), u"/home/u/b.mml");
  EXPECT_EQ(d.readAs(), ReadAs::MathML);
  EXPECT_EQ(d.wordFile(), QString());
  EXPECT_FALSE(d.asksBeforeLaTeX());

  // A LaTeX file: the first save as LaTeX asks; once the file holds what the editor wrote, no
  // more; opening it again asks again.
  d.opened(QStringLiteral("/home/u/c.tex"), ReadAs::LaTeX);
  EXPECT_TRUE(d.asksBeforeLaTeX());
  d.saved(QStringLiteral("/home/u/c.tex"), ReadAs::LaTeX);
  EXPECT_FALSE(d.asksBeforeLaTeX());
  EXPECT_EQ(d.readAs(), ReadAs::LaTeX);
  d.opened(QStringLiteral("/home/u/c.tex"), ReadAs::LaTeX);
  EXPECT_TRUE(d.asksBeforeLaTeX());
  d.saved(QStringLiteral("/home/u/c.tex"), ReadAs::Markup);
  EXPECT_EQ(d.readAs(), ReadAs::Markup) << "the file holds the program's document now";
  d.madeNew();
  EXPECT_TRUE(d.untitled());
  EXPECT_EQ(d.readAs(), ReadAs::Markup);
}

TEST(Document, ARecoveredFormulaIsChangedAndBearsItsName) {
  for (const QString& name : {QStringLiteral("/home/u/całka.png"), QString()}) {
    Edited e;
    e.session.replaceFormula(QStringLiteral("\\MFRMplain{q}"));
    e.document.recovered(name);
    EXPECT_EQ(e.markup(), u"\\MFRMplain{q}");
    EXPECT_TRUE(e.document.modified());
    EXPECT_EQ(e.document.untitled(), name.isEmpty());
    EXPECT_EQ(e.document.fileName(), name.isEmpty() ? QStringLiteral("bez tytułu") : name);
    EXPECT_EQ(e.document.saveName(), QString()) << "Save asks where";
    // Undo goes back to the formula the editor started with.
    e.session.undo();
    EXPECT_EQ(e.markup(), u"\\MFRMplain{}");
  }
}

}  // namespace
}  // namespace formulant::document
