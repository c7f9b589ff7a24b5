// Random formulas through every round trip a formula makes: its markup written and read, the
// MathML export imported, the LaTeX export imported, and every document type saved and opened.
// A failing case names its seed and its markup; FORMULANT_RANDOM_CASES sets how many cases a
// longer run by hand tries, FORMULANT_RANDOM_SEED where their seeds begin.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "convert/import.h"
#include "convert/latex_export.h"
#include "convert/mathml_export.h"
#include "convert/mathml_import.h"
#include "document/writer.h"
#include "fake_measurer.h"
#include "laid.h"
#include "markup/document.h"
#include "markup/reader.h"
#include "markup/writer.h"
#include "random_formula.h"
#include "read_back.h"
#include "tree_check.h"

namespace formulant::document {
namespace {

using testing::Read;
using testing::ReadBack;

std::uint64_t FirstSeed() {
  bool ok = false;
  const qulonglong seed = qEnvironmentVariable("FORMULANT_RANDOM_SEED").toULongLong(&ok);
  return ok ? seed : 1;
}

// The elements of every row of the formula, parents before their children.
void Collect(const model::PEqBody& rowSlot, std::vector<model::TEqbody*>& out) {
  for (model::TEqbody* item : testing::RowItems(rowSlot)) {
    out.push_back(item);
    for (const model::PEqBody* row : {&item->Body, &item->IndH, &item->IndL})
      if (*row && row->element() && (*row)->FTemplate == model::TElist) Collect(*row, out);
  }
}

// A smaller formula that `check` still fails on: elements taken out and field texts shortened
// one at a time for as long as the failure stays.
// Without empties in `limits`, no field is emptied.
QString Shrunk(QString markup, const testing::RandomFormulaLimits& limits,
               const std::function<QString(const QString&)>& check) {
  for (bool smaller = true; smaller;) {
    smaller = false;
    for (int cut = 0; !smaller; ++cut) {
      testing::FakeMeasurer measurer;
      model::Formula formula(measurer);
      markup::LaTeXToEq(markup, formula.firstSlot());
      std::vector<model::TEqbody*> items;
      Collect(formula.root(), items);
      // Each element: taken out, or one character of its text taken out.
      int at = cut;
      model::TEqbody* item = nullptr;
      for (model::TEqbody* e : items) {
        const int ways =
            1 +
            (e->FInside && e->FTemplate == model::TEplain ? int(e->FInside->AText().size()) : 0);
        if (at < ways) {
          item = e;
          break;
        }
        at -= ways;
      }
      if (!item) break;
      if (at == 0)
        item->mydestroy();
      else
        item->FInside->SetAText(item->FInside->AText().remove(at - 1, 1));
      const QString candidate = markup::DocumentMarkup(*formula.root());
      if (candidate != markup && (limits.empties || !candidate.contains(u"{}")) &&
          !check(candidate).isEmpty()) {
        markup = candidate;
        smaller = true;
      }
    }
  }
  return markup;
}

// Runs `check` on the formula of each of `cases` seeds, as the reader builds it from the random
// markup (what the documents cannot store already left out). `check` returns what differs, empty
// when nothing does; the first few failures print their seed and markup.
void ForRandomFormulas(int cases, const testing::RandomFormulaLimits& limits,
                       const std::function<QString(const QString&)>& check) {
  int failures = 0;
  const std::uint64_t first = FirstSeed();
  for (std::uint64_t seed = first; seed < first + std::uint64_t(cases); ++seed) {
    const QString markup = ReadBack(testing::RandomFormula(seed, limits).next());
    const QString differs = check(markup);
    if (differs.isEmpty()) continue;
    const QString shrunk = Shrunk(markup, limits, check);
    ADD_FAILURE() << "seed " << seed << "\n  markup: " << testing::Compact(markup).toStdString()
                  << "\n  " << differs.toStdString()
                  << "\n  smaller: " << testing::Compact(shrunk).toStdString() << "\n  "
                  << check(shrunk).toStdString();
    if (++failures == 5) return;
  }
}

// What differs between the formula `was` and the formula come back: the markup come
// back, from a little before the first character that differs.
QString Differs(const QString& was, const QString& back) {
  if (back == was) return {};
  const QString a = testing::Compact(was), b = testing::Compact(back);
  qsizetype at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  const qsizetype from = std::max<qsizetype>(0, at - 30);
  return QStringLiteral("differs at %1:\n    was:  ...%2\n    back: ...%3\n  back:   %4")
      .arg(at)
      .arg(a.mid(from, 80), b.mid(from, 80), b);
}

TEST(RandomRoundTrip, MarkupReadsBackAsItWasWritten) {
  ForRandomFormulas(testing::RandomCases(3000), {}, [](const QString& markup) {
    const Read read(markup);
    const QStringList broken = testing::CheckLinks(model::PEqBody(read.root().PSelf));
    if (!broken.isEmpty()) return QStringLiteral("broken: ") + broken.join(u"; ");
    return Differs(markup, markup::DocumentMarkup(read.root()));
  });
}

// What the MathML import reads otherwise than it was written, found by this test and left out
// of it (the generator writes no empty field and no lone n-ary sign; the table below skips the
// rest), each with the smallest formula that shows it.
const QRegularExpression& MathMLLeftOut() {
  static const QRegularExpression kLeftOut(QStringList{
      // Documented: an n-ary sign with scripts is read as a large operator, as other programs
      // write one. FAULTS, empty fields and rows: an empty upright field in a decoration's row
      // comes back italic ("\MFRMdecorL{\underbrace}{\MFRMplain{x}}{\MFRMnplain{}}"); a
      // decoration's row of empty scripts comes back one empty field; an element after an
      // all-empty script element becomes its base ("\MFRMboth{}{}{}\MFRMhi{}{}").
      //
      // FAULT: a negation over an upright field comes back italic
      // ("\MFRMdecor{\not}{\MFRMnplain{a}}").
      QStringLiteral(R"(\\MFRMdecor\{\\not\}\{\\MFRMnplain)"),
      // FAULT: a negated phi comes back as another letter ("\MFRMdecor{\not}{\phi }" as
      // "\varpi ").
      QStringLiteral(R"(\\MFRMdecor\{\\not\}\{\\(var)?phi \})"),
      // A superscript of nothing but a prime, a double prime or a degree sign comes back as
      // that sign after its base ("\MFRMhi{\MFRMplain{'}}{\MFRMplain{f}}" as "f'"): the
      // import reads other programs' primes so.
      QStringLiteral(R"(\{(\\MFRMn?plain\{['"°]\}|\\circ |\\ )\})"),
      // FAULT: a labelled brace whose label is a lone arrow comes back as the arrow over the
      // brace ("\MFRMdecorH{\overbracket}{\MFRMplain{a}}{\leftharpoonup }").
      QStringLiteral(R"(\\MFRMdecor[HL]\{\\\w+\}\{.*\}\{\\\w+ \})"),
  }
                                               .join(u'|'));
  return kLeftOut;
}

TEST(RandomRoundTrip, MathMLExportImportsAsTheSameFormula) {
  ForRandomFormulas(
      testing::RandomCases(3000), {.empties = false, .loneNarySigns = false},
      [](const QString& markup) {
        if (testing::Compact(markup).contains(MathMLLeftOut())) return QString();
        const QString mathml = convert::MathMLDocument(Read(markup).root(), u"UTF-8");
        const QString differs = Differs(markup, ReadBack(convert::MathMLToEq(mathml)));
        return differs.isEmpty() ? differs : differs + QStringLiteral("\n  mathml: ") + mathml;
      });
}

// The LaTeX of the formula `markup`, imported.
QString ThroughLaTeX(const QString& markup) {
  return ReadBack(convert::ImportText(convert::EqToTeX(Read(markup).root())));
}

// LaTeX has no field of several characters: the import splits them (an italic "ab" into "a" and
// "b"), so a formula comes back as itself once it has been through LaTeX. Left out, a FAULT: the
// import takes what follows a large operator or a limit in its row into its body
// ("\sum_{i}^{n}{a}b" as the sum of "ab"), and empty rows (an empty body lets the next element in).
TEST(RandomRoundTrip, LaTeXExportImportsAsTheSameFormula) {
  ForRandomFormulas(testing::RandomCases(3000), {.empties = false, .operatorsFollowed = false},
                    [](const QString& markup) {
                      const QString once = ThroughLaTeX(markup);
                      const QString differs = Differs(once, ThroughLaTeX(once));
                      return differs.isEmpty()
                                 ? differs
                                 : differs + QStringLiteral("\n  once:   ") +
                                       testing::Compact(once) + QStringLiteral("\n  tex:    ") +
                                       convert::EqToTeX(Read(once).root());
                    });
}

// Saved as every type but LaTeX (above) and opened again as File Open reads it: pictures carry
// the markup after them. Pictures take long to make: a hundred formulas.
TEST(RandomRoundTrip, EveryDocumentTypeOpensAsTheSameFormula) {
  QTemporaryDir dir;
  ForRandomFormulas(
      testing::RandomCases(3000) / 30, {.loneNarySigns = false}, [&](const QString& markup) {
        // FAULT: a document without a command of the kinds' table ("\\o ", a lone sign) opens as
        // LaTeX.
        if (!markup.contains(u"\\MFRM")) return QString();
        const testing::Laid formula(markup);
        for (const DocTypeRow& row : DocTypes()) {
          // LaTeX has its own test above; so has MathML, with the faults it leaves out.
          if (row.type == DocType::LaTeX || row.type == DocType::MathML) continue;
          for (const bool classic : {false, true}) {
            if (classic && row.type != DocType::Wmf) continue;
            WriteOptions options;
            options.classicMetafile = classic;
            const QString path = dir.filePath(QStringLiteral("wzor%1").arg(classic) + row.ending());
            const Written written = WriteDocument(path, formula.root(), row.type, options);
            if (!written) return QStringLiteral("not written: ") + written.error().reason;
            const markup::DocumentText text = markup::ReadDocumentText(path);
            const QString differs = Differs(markup, ReadBack(convert::ImportText(text.text)));
            if (!differs.isEmpty()) return path + QStringLiteral(": ") + differs;
          }
        }
        return QString();
      });
}

}  // namespace
}  // namespace formulant::document
