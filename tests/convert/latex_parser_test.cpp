/*
 * Tests the LaTeX-to-markup conversion by turning each LaTeX input into native markup and
 * comparing it with markup written by hand. Both sides go through testing::ReadBack, and the
 * results are compared, not the raw strings. Table-driven tests cover one family of constructs
 * each, from fractions and scripts to brackets, decorations and environments. A robustness test
 * feeds broken, truncated and very deeply nested input and only requires conversion and read-back
 * to return. The routing test checks which inputs IsPlainLaTeX accepts, and that ImportLaTeX then
 * returns exactly what the matching converter gives or passes markup and MathML through unchanged.
 */
#include "convert/latex_parser.h"

#include <gtest/gtest.h>

#include "convert/import.h"
#include "convert/latex_import.h"
#include "read_back.h"

namespace formulant::convert {
namespace {

// One table row: a label for failure messages, the LaTeX as pasted, and the native markup that
// should build the same tree.
struct Case {
  // Streamed into the failure message so a failing row can be found in its table.
  const char* name;
  // UTF-16 literal, turned into a QString by QString::fromUtf16 before conversion; non-ASCII
  // characters are written as escapes.
  const char16_t* input;
  const char16_t* expected;  // native markup of the same tree
};

// The parser's markup builds the same tree as the markup written by hand.
template <std::size_t N>
void expectBuilds(const Case (&cases)[N]) {
  // EXPECT_EQ does not stop the loop, so every failing row in a table is reported, not just the
  // first.
  for (const Case& c : cases) {
    // Both sides are read back, so hand-written markup that differs in spelling from the parser's
    // output still passes if ReadBack gives equal results. The parser's markup is produced a
    // second time for the message, because the first result is not kept.
    EXPECT_EQ(testing::ReadBack(LaTeXToMarkup(QString::fromUtf16(c.input))),
              testing::ReadBack(QString::fromUtf16(c.expected)))
        << c.name << "\n  markup: " << LaTeXToMarkup(QString::fromUtf16(c.input)).toStdString();
  }
}

// Constructs of the usual lists that have an element, or text, here: nothing of them shows as a
// command's name.
TEST(LaTeXParser, ConstructsOfTheUsualLists) {
  // The generalized fraction picks its element by thickness: 0pt gives a bar-less stack in its
  // brackets, while any nonzero thickness (0.4pt or 1pt) gives a plain fraction. The thickness is
  // dropped, as is the length after \kern and \mskip. Negation prefers a ready negated sign, e.g.
  // \not\equiv becomes \nequiv.
  const Case cases[] = {
      {"generalized fraction: a stack in brackets", u"\\genfrac{[}{]}{0pt}{}{n}{k}",
       u"\\MFRMbrackets{\\left[}{\\MFRMover{\\MFRMplain{n}}{\\MFRMplain{k}}}{\\right]}"},
      {"generalized fraction with a thin bar", u"\\genfrac{}{}{0.4pt}{}{a}{b}",
       u"\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}"},
      {"generalized fraction with a bar", u"\\genfrac{}{}{1pt}{}{a}{b}",
       u"\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}"},
      {"above: a fraction, its thickness gone", u"{a \\above 1pt b}",
       u"\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}"},
      {"brack and brace", u"{n \\brack k}{m \\brace j}",
       u"\\MFRMbrackets{\\left[}{\\MFRMover{\\MFRMplain{n}}{\\MFRMplain{k}}}{\\right]}"
       u"\\MFRMbrackets{\\left\\{}{\\MFRMover{\\MFRMplain{m}}{\\MFRMplain{j}}}{\\right\\}}"},
      {"a length after kern and mskip goes", u"a\\kern-1pt b\\mskip 6mu c\\mkern{2mu}d",
       u"\\MFRMplain{a}\\MFRMplain{b}\\MFRMplain{c}\\MFRMplain{d}"},
      {"the class of what follows goes", u"M\\mathbin{\\#}x\\mathrel{R}y",
       u"\\MFRMplain{M}\\MFRMplain{#}\\MFRMplain{x}\\MFRMplain{R}\\MFRMplain{y}"},
      {"an equation's number", u"x\\tag{1}\\tag*{A}",
       u"\\MFRMplain{x}\\MFRMnplain{(1)}\\MFRMnplain{A}"},
      {"pod", u"\\pod{4}", u"\\MFRMplain{(}\\MFRMnplain{4}\\MFRMplain{)}"},
      {"limits with a bar or an arrow", u"\\varliminf_{n}x",
       u"\\MFRMlim{\\liminf}{\\MFRMplain{n}}{\\MFRMplain{x}}"},
      {"Greek capitals that look Latin", u"\\Alpha\\Chi\\varGamma", u"\\A \\X \\Gamma "},
      {"wide check", u"\\widecheck{f}", u"\\check{\\MFRMplain{f}}"},
      {"negated relations", u"\\not\\equiv\\not<\\not\\in\\not\\|\\not|\\not\\cong",
       u"\\nequiv \\nless \\notin \\nparallel \\nmid \\ncong "},
      {"signs beyond the Symbol font", u"a\\leqslant b\\hookrightarrow\\boxplus\\lhd",
       u"\\MFRMplain{a}\\leqslant \\MFRMplain{b}\\hookrightarrow \\boxplus \\vartriangleleft "},
  };
  // Every row is checked; a failure names the row and shows the parser's markup.
  expectBuilds(cases);
}

// Marks over, under, round and through a body, braces with their labels and arrows with their
// texts: each the decoration element of its name.
TEST(LaTeXParser, Decorations) {
  // A brace's label comes from the script on its own side: ^ for an over-brace gives MFRMdecorH, _
  // for an under-brace gives MFRMdecorL. The other script wraps the whole decoration, so
  // \overbracket{x}_{n}^{k} becomes MFRMtlo around MFRMdecorH with k. \not picks a negated sign if
  // one exists, else a stroke, and before nothing it becomes a slash.
  const Case cases[] = {
      {"marks over and under", u"\\underline{x}\\overleftrightarrow{AB}\\undergroup y",
       u"\\MFRMdecor{\\underline}{\\MFRMplain{x}}\\MFRMdecor{\\overleftrightarrow}{\\MFRMplain{A}"
       u"\\MFRMplain{B}}\\MFRMdecor{\\undergroup}{\\MFRMplain{y}}"},
      {"the arrow over a row is no vector accent", u"\\overrightarrow{AB}\\vec v",
       u"\\MFRMdecor{\\overrightarrow}{\\MFRMplain{A}\\MFRMplain{B}}\\vec{\\MFRMplain{v}}"},
      {"frames and strokes", u"\\boxed{E}\\cancel{x}\\xcancel2\\sout{a}",
       u"\\MFRMdecor{\\boxed}{\\MFRMplain{E}}\\MFRMdecor{\\cancel}{\\MFRMplain{x}}"
       u"\\MFRMdecor{\\xcancel}{\\MFRMnplain{2}}\\MFRMdecor{\\sout}{\\MFRMplain{a}}"},
      {"other names; a frame round text", u"\\underbar{X}\\fbox{a b}\\framebox[2cm][l]{c}",
       u"\\MFRMdecor{\\underline}{\\MFRMplain{X}}\\MFRMdecor{\\boxed}{\\MFRMnplain{a b}}"
       u"\\MFRMdecor{\\boxed}{\\MFRMnplain{c}}"},
      {"decorations within text", u"\\text{a \\sout{b}}\\text{\\fbox{\\underline{c}}}",
       u"\\MFRMnplain{a }\\MFRMdecor{\\sout}{\\MFRMnplain{b}}"
       u"\\MFRMdecor{\\boxed}{\\MFRMdecor{\\underline}{\\MFRMnplain{c}}}"},
      {"a brace with its label, and without",
       u"\\overbrace{a+b}^{k}\\underbrace{c}_n\\overbrace{d}",
       u"\\MFRMdecorH{\\overbrace}{\\MFRMplain{a}\\MFRMplain{+}\\MFRMplain{b}}{\\MFRMplain{k}}"
       u"\\MFRMdecorL{\\underbrace}{\\MFRMplain{c}}{\\MFRMplain{n}}"
       u"\\MFRMdecor{\\overbrace}{\\MFRMplain{d}}"},
      {"the other script is a script of the whole, in either order",
       u"\\overbracket{x}_{n}^{k}\\underbracket{y}^2_3",
       u"\\MFRMtlo{\\MFRMdecorH{\\overbracket}{\\MFRMplain{x}}{\\MFRMplain{k}}}{\\MFRMplain{n}}"
       u"\\MFRMrhi{\\MFRMdecorL{\\underbracket}{\\MFRMplain{y}}{\\MFRMnplain{3}}}{\\MFRMnplain{2}"
       u"}"},
      {"arrows with texts; the one below optional, brackets within braces",
       u"\\xrightarrow[\\text{onto}]{g}\\xmapsto{T}\\xleftarrow[{[a]}]{}",
       u"\\MFRMxarrow{\\xrightarrow}{\\MFRMplain{g}}{\\MFRMnplain{onto}}"
       u"\\MFRMxarrow{\\xmapsto}{\\MFRMplain{T}}{}"
       u"\\MFRMxarrow{\\xleftarrow}{}{\\MFRMplain{[}\\MFRMplain{a}\\MFRMplain{]}}"},
      {"not: a negated sign where there is one, else the stroke through the sign or group",
       u"\\not=\\not\\subset\\not\\lesssim\\not{a}\\not\\foo",
       u"\\neq \\notsubset \\MFRMdecor{\\not}{\\lesssim }\\MFRMdecor{\\not}{\\MFRMplain{a}}"
       u"\\MFRMdecor{\\not}{\\MFRMnplain{\\/foo}}"},
      {"not before nothing it can strike: a slash", u"\\left(\\not\\right)\\not",
       u"\\MFRMbrackets{\\left(}{\\MFRMplain{/}}{\\right)}\\MFRMplain{/}"},
      {"missing arguments", u"\\overbrace^{k}\\xrightarrow[a",
       u"\\MFRMdecorH{\\overbrace}{}"
       u"{\\MFRMplain{k}}\\MFRMxarrow{\\xrightarrow}{}{\\MFRMplain{a}}"},
  };
  // Runs the decoration rows, including rows with missing arguments, where the element is still
  // built with an empty body.
  expectBuilds(cases);
}

// Fractions, roots, binomials and stacks, including the infix forms \over, \choose and \atop,
// which split their enclosing group in two.
TEST(LaTeXParser, FractionsRootsAndBinomials) {
  // A one-token argument takes a single character, so \dfrac12 has numerator 1 and denominator 2.
  // The root degree ends at the first closing bracket, so \sqrt[a[1]{x} has degree "a[1". An
  // underset below a limit word such as \lim or \max becomes that limit, not a stack.
  const Case cases[] = {
      {"fraction", u"\\frac{a}{b}", u"\\MFRMfrac{\\MFRMplain{a}}{\\MFRMplain{b}}"},
      {"display and text fractions, one-token arguments", u"\\dfrac12+\\tfrac{x}2",
       u"\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}\\MFRMplain{+}"
       u"\\MFRMfrac{\\MFRMplain{x}}{\\MFRMnplain{2}}"},
      {"continued fraction", u"\\cfrac{1}{1+\\cfrac{1}{x}}",
       u"\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{1}\\MFRMplain{+}"
       u"\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMplain{x}}}"},
      {"over splits its group", u"{a+1 \\over b}",
       u"\\MFRMfrac{\\MFRMplain{a}\\MFRMplain{+}\\MFRMnplain{1}}{\\MFRMplain{b}}"},
      {"square root", u"\\sqrt{x^2}", u"\\MFRMroot{}{\\MFRMrhi{\\MFRMplain{x}}{\\MFRMnplain{2}}}"},
      {"root with a degree, a one-token body", u"\\sqrt[n+1]x",
       u"\\MFRMroot{\\MFRMplain{n}\\MFRMplain{+}\\MFRMnplain{1}}{\\MFRMplain{x}}"},
      {"the degree ends at the first bracket, as in TeX", u"\\sqrt[a[1]{x}",
       u"\\MFRMroot{\\MFRMplain{a}\\MFRMplain{[}\\MFRMnplain{1}}{\\MFRMplain{x}}"},
      {"binomial", u"\\binom{n}{k}", u"\\MFRMchoose{\\MFRMplain{n}}{\\MFRMplain{k}}"},
      {"choose splits its group", u"{n \\choose 2}",
       u"\\MFRMchoose{\\MFRMplain{n}}{\\MFRMnplain{2}}"},
      {"atop is a stack without a bar", u"{a \\atop b}",
       u"\\MFRMover{\\MFRMplain{a}}{\\MFRMplain{b}}"},
      {"overset and stackrel: the first over the second", u"\\overset{!}{=}\\stackrel{def}=",
       u"\\MFRMover{\\MFRMplain{!}}{\\MFRMplain{=}}\\MFRMover{\\MFRMplain{d}\\MFRMplain{e}"
       u"\\MFRMplain{f}}{\\MFRMplain{=}}"},
      {"underset: the first under the second", u"\\underset{x\\to0}{\\sim}",
       u"\\MFRMover{\\MFRMplain{~}}{\\MFRMplain{x}\\rightarrow \\MFRMnplain{0}}"},
      {"underset below a limit word is its limit",
       u"\\underset{x\\to0}{\\lim}f+\\underset{n}\\max a",
       u"\\MFRMlim{\\lim}{\\MFRMplain{x}\\rightarrow \\MFRMnplain{0}}{\\MFRMplain{f}}\\MFRMplain{+}"
       u"\\MFRMlim{\\max}{\\MFRMplain{n}}{\\MFRMplain{a}}"},
      {"substack: its lines stacked", u"\\sum_{\\substack{0<i<n\\\\j\\ne i}}a",
       u"\\MFRMsum{\\MFRMover{\\MFRMnplain{0}\\MFRMplain{<}\\MFRMplain{i}\\MFRMplain{<}"
       u"\\MFRMplain{n}}{\\MFRMplain{j}\\neq \\MFRMplain{i}}}{}{\\MFRMplain{a}}"},
      {"substack of one line", u"\\substack{i}", u"\\MFRMplain{i}"},
  };
  // Runs the fraction and root rows.
  expectBuilds(cases);
}

// Superscripts and subscripts on letters, groups, commands, fractions and nothing at all.
TEST(LaTeXParser, ScriptsOnAnyBase) {
  // A script without braces takes one token, so x^23 gives x squared followed by a separate 3.
  // Primes join the base, and ^\circ becomes a plain degree sign rather than a script. Both
  // scripts in either order give MFRMuboth, and a leading ^{14} gets an empty base.
  const Case cases[] = {
      {"letter", u"x^2", u"\\MFRMrhi{\\MFRMplain{x}}{\\MFRMnplain{2}}"},
      {"only the next digit", u"x^23",
       u"\\MFRMrhi{\\MFRMplain{x}}{\\MFRMnplain{2}}\\MFRMnplain{3}"},
      {"both, either order", u"x_i^2+y^2_j",
       u"\\MFRMuboth{\\MFRMplain{x}}{\\MFRMplain{i}}{\\MFRMnplain{2}}\\MFRMplain{+}"
       u"\\MFRMuboth{\\MFRMplain{y}}{\\MFRMplain{j}}{\\MFRMnplain{2}}"},
      {"group", u"{(a+b)}^2",
       u"\\MFRMrhi{\\MFRMplain{(}\\MFRMplain{a}\\MFRMplain{+}\\MFRMplain{b}\\MFRMplain{)}}"
       u"{\\MFRMnplain{2}}"},
      {"command", u"\\alpha_{ij}", u"\\MFRMtlo{\\alpha }{\\MFRMplain{i}\\MFRMplain{j}}"},
      {"Greek letter as the script", u"e^\\pi", u"\\MFRMrhi{\\MFRMplain{e}}{\\pi }"},
      {"fraction as the base", u"\\frac12^n",
       u"\\MFRMrhi{\\MFRMfrac{\\MFRMnplain{1}}{\\MFRMnplain{2}}}{\\MFRMplain{n}}"},
      {"prime stays with its base", u"f'(x)+g''^2",
       u"\\MFRMplain{f}\\MFRMplain{'}\\MFRMplain{(}\\MFRMplain{x}\\MFRMplain{)}\\MFRMplain{+}"
       u"\\MFRMrhi{\\MFRMplain{g}\\MFRMplain{'}\\MFRMplain{'}}{\\MFRMnplain{2}}"},
      {"degree sign", u"90^\\circ+30^{\\circ}",
       u"\\MFRMnplain{9}\\MFRMnplain{0}\\MFRMplain{\u00B0}\\MFRMplain{+}"
       u"\\MFRMnplain{3}\\MFRMnplain{0}\\MFRMplain{\u00B0}"},
      {"primes between the scripts join the base", u"x_3'^2+x_3'",
       u"\\MFRMuboth{\\MFRMplain{x}\\MFRMplain{'}}{\\MFRMnplain{3}}{\\MFRMnplain{2}}\\MFRMplain{+}"
       u"\\MFRMtlo{\\MFRMplain{x}}{\\MFRMnplain{3}}\\MFRMplain{'}"},
      {"script at the start", u"^{14}C",
       u"\\MFRMrhi{}{\\MFRMnplain{1}\\MFRMnplain{4}}\\MFRMplain{C}"},
  };
  // Runs the script rows.
  expectBuilds(cases);
}

// The body of a sum, a product, an integral or a limit runs to the next "+", "-", "=", comma,
// semicolon or relation at its level, or to the end of its group.
TEST(LaTeXParser, BigOperatorsAndLimitWords) {
  // The body rule in practice: \int_0^1 f(x)\,dx+C takes "f(x)dx" as the body and leaves "+C"
  // outside. Limits may come in either order, and after \limits. \iint and the n-ary signs such as
  // \bigcap and \oint become large-operator elements named after the sign.
  const Case cases[] = {
      {"sum with limits", u"\\sum_{i=1}^{n} i^2=S",
       u"\\MFRMsum{\\MFRMplain{i}\\MFRMplain{=}\\MFRMnplain{1}}{\\MFRMplain{n}}"
       u"{\\MFRMrhi{\\MFRMplain{i}}{\\MFRMnplain{2}}}\\MFRMplain{=}\\MFRMplain{S}"},
      {"product, limits in either order, \\limits", u"\\prod\\limits^n_{k} a_k",
       u"\\MFRMprod{\\MFRMplain{k}}{\\MFRMplain{n}}{\\MFRMtlo{\\MFRMplain{a}}{\\MFRMplain{k}}}"},
      {"integral body ends at the operator", u"\\int_0^1 f(x)\\,dx+C",
       u"\\MFRMint{\\MFRMnplain{0}}{\\MFRMnplain{1}}{\\MFRMplain{f}\\MFRMplain{(}\\MFRMplain{x}"
       u"\\MFRMplain{)}\\MFRMplain{d}\\MFRMplain{x}}\\MFRMplain{+}\\MFRMplain{C}"},
      {"double integral: one large operator", u"\\iint_D f",
       u"\\MFRMopiint{\\MFRMplain{D}}{}{\\MFRMplain{f}}"},
      {"body ends at a comma", u"\\sum_k a_k,b",
       u"\\MFRMsum{\\MFRMplain{k}}{}{\\MFRMtlo{\\MFRMplain{a}}{\\MFRMplain{k}}}\\MFRMplain{,}"
       u"\\MFRMplain{b}"},
      {"body ends at a relation", u"\\sum_k a_k\\le 1",
       u"\\MFRMsum{\\MFRMplain{k}}{}{\\MFRMtlo{\\MFRMplain{a}}{\\MFRMplain{k}}}\\leq "
       u"\\MFRMnplain{1}"},
      {"limit", u"\\lim_{x\\to 0}\\frac{\\sin x}{x}=1",
       u"\\MFRMlim{\\lim}{\\MFRMplain{x}\\rightarrow \\MFRMnplain{0}}"
       u"{\\MFRMfrac{\\sin \\MFRMplain{x}}{\\MFRMplain{x}}}\\MFRMplain{=}\\MFRMnplain{1}"},
      {"limit words", u"\\max_{i} x_i+\\limsup_n b",
       u"\\MFRMlim{\\max}{\\MFRMplain{i}}{\\MFRMtlo{\\MFRMplain{x}}{\\MFRMplain{i}}}"
       u"\\MFRMplain{+}\\MFRMlim{\\limsup}{\\MFRMplain{n}}{\\MFRMplain{b}}"},
      {"limit word as operatorname", u"\\operatorname*{sup}_x f",
       u"\\MFRMlim{\\sup}{\\MFRMplain{x}}{\\MFRMplain{f}}"},
      {"the other n-ary signs: large operators", u"\\bigcap_i A+\\oint_C f",
       u"\\MFRMopbigcap{\\MFRMplain{i}}{}{\\MFRMplain{A}}\\MFRMplain{+}\\MFRMopoint{"
       u"\\MFRMplain{C}}{}{\\MFRMplain{f}}"},
  };
  // Runs the big-operator rows.
  expectBuilds(cases);
}

// Bracket pairs from \left and \right, and from sized commands, with their contents as the body.
TEST(LaTeXParser, BracketsAndSizes) {
  // A single | after \left becomes the double-bar bracket \|, while \| or \lVert gives \Vert. A
  // \bigl...\Bigr pair becomes a bracket. A lone size word is dropped but its sign stays, and
  // \bigl\{ with no partner leaves an escaped brace. An unmatched \left closes with \right. (dot).
  const Case cases[] = {
      {"left right", u"\\left(x\\right)", u"\\MFRMbrackets{\\left(}{\\MFRMplain{x}}{\\right)}"},
      {"brace and empty side", u"\\left\\{ x \\right.",
       u"\\MFRMbrackets{\\left\\{}{\\MFRMplain{x}}{\\right.}"},
      {"bars, angles, floors and ceilings",
       u"\\left|a\\right|\\left\\langle b\\right\\rangle\\left\\lfloor c\\right\\rceil",
       u"\\MFRMbrackets{\\left\\|}{\\MFRMplain{a}}{\\right\\|}"
       u"\\MFRMbrackets{\\left\\langle}{\\MFRMplain{b}}{\\right\\rangle}"
       u"\\MFRMbrackets{\\left\\lfloor}{\\MFRMplain{c}}{\\right\\rceil}"},
      {"mixed brackets and a script on them", u"\\left[0,1\\right)^2",
       u"\\MFRMrhi{\\MFRMbrackets{\\left[}{\\MFRMnplain{0}\\MFRMplain{,}\\MFRMnplain{1}}"
       u"{\\right)}}{\\MFRMnplain{2}}"},
      {"nested", u"\\left(\\left[x\\right]\\right)",
       u"\\MFRMbrackets{\\left(}{\\MFRMbrackets{\\left[}{\\MFRMplain{x}}{\\right]}}{\\right)}"},
      {"middle bar", u"\\left\\{x\\middle|x>0\\right\\}",
       u"\\MFRMbrackets{\\left\\{}{\\MFRMplain{x}\\MFRMplain{|}\\MFRMplain{x}\\MFRMplain{>}"
       u"\\MFRMnplain{0}}{\\right\\}}"},
      {"double bars: the norm's bracket after \\left, the sign without it",
       u"\\left\\|v\\right\\|+\\|w\\|+\\left\\lVert u\\right\\rVert",
       u"\\MFRMbrackets{\\left\\Vert}{\\MFRMplain{v}}{\\right\\Vert}\\MFRMplain{+}\\Vert "
       u"\\MFRMplain{w}\\Vert \\MFRMplain{+}\\MFRMbrackets{\\left\\Vert}{\\MFRMplain{u}}"
       u"{\\right\\Vert}"},
      {"a sized pair is a bracket; a lone size word goes, its sign stays",
       u"\\bigl(x\\Bigr]\\big|\\bigl\\{y",
       u"\\MFRMbrackets{\\left(}{\\MFRMplain{x}}{\\right]}\\MFRMplain{|}\\MFRMplain{\\(}"
       u"\\MFRMplain{y}"},
      {"left without right", u"\\left(x", u"\\MFRMbrackets{\\left(}{\\MFRMplain{x}}{\\right.}"},
  };
  // Runs the bracket rows.
  expectBuilds(cases);
}

// Accents, function names, \operatorname and font commands.
TEST(LaTeXParser, AccentsFunctionsAndFonts) {
  // Upright fonts turn letters into MFRMnplain fields, while \mathit and \boldsymbol leave them as
  // they are. Accents beyond the supported set become decorations. An \operatorname word that is a
  // function name becomes that function, otherwise upright text. Text-mode accent commands become
  // single precomposed characters, e.g. \"o becomes U+00F6.
  const Case cases[] = {
      {"accents", u"\\hat{x}\\vec v\\overline{AB}\\widetilde{y}\\ddot\\theta",
       u"\\hat{\\MFRMplain{x}}\\vec{\\MFRMplain{v}}\\bar{\\MFRMplain{A}\\MFRMplain{B}}"
       u"\\tilde{\\MFRMplain{y}}\\ddot{\\theta }"},
      {"function names, followed by anything", u"\\sin(x)+\\det A+\\ln2",
       u"\\sin \\MFRMplain{(}\\MFRMplain{x}\\MFRMplain{)}\\MFRMplain{+}\\det \\MFRMplain{A}"
       u"\\MFRMplain{+}\\ln \\MFRMnplain{2}"},
      {"operatorname: a function name or an upright word",
       u"\\operatorname{tg}x\\operatorname{Var}", u"\\tg \\MFRMplain{x}\\MFRMnplain{Var}"},
      {"text and roman as upright fields", u"x\\text{ if } y\\mathrm{d}x",
       u"\\MFRMplain{x}\\MFRMnplain{ if }\\MFRMplain{y}\\MFRMnplain{d}\\MFRMplain{x}"},
      {"double-struck, bold, calligraphic: upright letters",
       u"\\mathbb{R}^n\\mathbf{v}\\mathcal{L}",
       u"\\MFRMrhi{\\MFRMnplain{R}}{\\MFRMplain{n}}\\MFRMnplain{v}\\MFRMnplain{L}"},
      {"italic and bold symbols stay as they are", u"\\mathit{x}\\boldsymbol{\\mu}",
       u"\\MFRMplain{x}\\mu "},
      {"the ring and the dots beyond the accents' are decorations",
       u"\\mathring{A}\\dddot{x}\\ddddot y\\utilde z",
       u"\\MFRMdecor{\\mathring}{\\MFRMplain{A}}\\MFRMdecor{\\dddot}{\\MFRMplain{x}}"
       u"\\MFRMdecor{\\ddddot}{\\MFRMplain{y}}\\MFRMdecor{\\utilde}{\\MFRMplain{z}}"},
      {"operatorname with commands or spacing in it",
       u"\\operatorname{\\Gamma}\\operatorname*{arg\\,min}", u"\\Gamma \\MFRMnplain{arg min}"},
      {"accents and letters of text mode",
       u"\\text{Schr\\\"odinger, \\v{C}ech, Poincar\\'e, \\l\\'od\\'z}",
       u"\\MFRMnplain{Schr\u00F6dinger, \u010Cech, Poincar\u00E9, \u0142\u00F3d\u017A}"},
  };
  // Runs the accent and font rows.
  expectBuilds(cases);
}

// Symbol names, spacing, comments and characters outside ASCII.
TEST(LaTeXParser, GreekSymbolsSpacingAndStyles) {
  // Several LaTeX spellings map to one name from the tables, e.g. \le to \leq and \to to
  // \rightarrow. Spacing, styles, comments and $ are dropped. An unknown command stays visible as
  // upright text: the letters after a backslash form one name, so \bowtiex is unknown as a whole.
  // Invisible characters such as U+200B and U+0001 are dropped.
  const Case cases[] = {
      {"Greek letters and variants", u"\\alpha\\varphi\\epsilon\\varepsilon\\Omega",
       u"\\alpha \\varphi \\epsilon \\varepsilon \\Omega "},
      {"symbols by the names the tables use", u"a\\leq b\\neq c\\in\\mathbb{N}",
       u"\\MFRMplain{a}\\leq \\MFRMplain{b}\\neq \\MFRMplain{c}\\in \\MFRMnplain{N}"},
      {"symbols by other LaTeX names", u"\\le\\ge\\ne\\to\\implies\\iff\\land\\lor",
       u"\\leq \\geq \\neq \\rightarrow \\Rightarrow \\Leftrightarrow \\wedge \\vee "},
      {"signs as fields or Symbol-font elements", u"a\\mid b\\ldots\\colon",
       u"\\MFRMplain{a}\\MFRMplain{|}\\MFRMplain{b}\\\u013D \\MFRMplain{:}"},
      {"spacing and styles dropped", u"\\displaystyle a\\,b\\;c\\quad d\\!\\ e~f\\hspace{1em}g",
       u"\\MFRMplain{a}\\MFRMplain{b}\\MFRMplain{c}\\MFRMplain{d}\\MFRMplain{e}"
       u"\\MFRMplain{f}\\MFRMplain{g}"},
      {"escaped signs", u"\\{\\}\\#\\%\\_",
       u"\\MFRMplain{\\(}\\MFRMplain{\\)}\\MFRMplain{#}\\MFRMplain{%}\\MFRMplain{_}"},
      {"comments and math shifts", u"$x$ % a note\n+1",
       u"\\MFRMplain{x}\\MFRMplain{+}\\MFRMnplain{1}"},
      {"unknown commands stay visible as their source", u"\\foo{x}\\bowtiex",
       u"\\MFRMnplain{\\/foo}\\MFRMplain{x}\\MFRMnplain{\\/bowtiex}"},
      {"signs the Symbol font lacks, by the sign font", u"i\\hbar\\ell\\circ f\\setminus\\mp",
       u"\\MFRMplain{i}\\hbar \\ell \\circ \\MFRMplain{f}\\setminus \\mp "},
      {"slashed relations and modulo", u"a\\not=b\\not\\in C\\bmod 2",
       u"\\MFRMplain{a}\\neq \\MFRMplain{b}\\notin \\MFRMplain{C}\\MFRMnplain{mod}"
       u"\\MFRMnplain{2}"},
      {"characters beyond ASCII as fields, invisible ones dropped",
       u"\u017C\u00A0\u200B\u0001\u00B1\\left(",
       u"\\MFRMplain{\u017C}\\MFRMplain{\u00B1}\\MFRMbrackets{\\left(}{}{\\right.}"},
  };
  // Runs the symbol and spacing rows.
  expectBuilds(cases);
}

// An r-row environment with c columns is c stacks of r rows in its brackets.
TEST(LaTeXParser, MatricesAndEnvironments) {
  const Case cases[] = {
      {"pmatrix", u"\\begin{pmatrix} a & b \\\\ c & d \\end{pmatrix}",
       u"\\MFRMbrackets{\\left(}{\\MFRMover{\\MFRMplain{a}}{\\MFRMplain{c}}"
       u"\\MFRMover{\\MFRMplain{b}}{\\MFRMplain{d}}}{\\right)}"},
      {"bmatrix with three rows and a closing line break: top, bottom, middle",
       u"\\begin{bmatrix}1\\\\2\\\\3\\\\\\end{bmatrix}",
       u"\\MFRMbrackets{\\left[}{\\MFRMtover{\\MFRMnplain{1}}{\\MFRMnplain{3}}"
       u"{\\MFRMnplain{2}}}{\\right]}"},
      {"four rows nest as two halves", u"\\begin{vmatrix}a\\\\b\\\\c\\\\d\\end{vmatrix}",
       u"\\MFRMbrackets{\\left\\|}{\\MFRMover{\\MFRMover{\\MFRMplain{a}}{\\MFRMplain{b}}}"
       u"{\\MFRMover{\\MFRMplain{c}}{\\MFRMplain{d}}}}{\\right\\|}"},
      {"cases", u"f=\\begin{cases}1 & x>0\\\\0 & \\text{else}\\end{cases}",
       u"\\MFRMplain{f}\\MFRMplain{=}\\MFRMbrackets{\\left\\{}{\\MFRMover{\\MFRMnplain{1}}"
       u"{\\MFRMnplain{0}}\\MFRMover{\\MFRMplain{x}\\MFRMplain{>}\\MFRMnplain{0}}"
       u"{\\MFRMnplain{else}}}{\\right.}"},
      {"array skips its columns, ragged rows", u"\\begin{array}{c|c}a&b\\\\c\\end{array}",
       u"\\MFRMover{\\MFRMplain{a}}{\\MFRMplain{c}}\\MFRMover{\\MFRMplain{b}}{}"},
      {"aligned rows without brackets", u"\\begin{aligned}x&=1\\\\y&=2\\end{aligned}",
       u"\\MFRMover{\\MFRMplain{x}}{\\MFRMplain{y}}\\MFRMover{\\MFRMplain{=}\\MFRMnplain{1}}"
       u"{\\MFRMplain{=}\\MFRMnplain{2}}"},
      {"one row", u"\\begin{matrix}a&b\\end{matrix}", u"\\MFRMplain{a}\\MFRMplain{b}"},
      {"drcases: the brace at the right", u"\\begin{drcases}a&b\\\\c&d\\end{drcases}",
       u"\\MFRMbrackets{\\left.}{\\MFRMover{\\MFRMplain{a}}{\\MFRMplain{c}}"
       u"\\MFRMover{\\MFRMplain{b}}{\\MFRMplain{d}}}{\\right\\}}"},
      {"a commutative diagram: objects, arrows with their labels, vertical arrows in the "
       "objects' columns",
       u"\\begin{CD}A @>f>> B\\\\ @VgVV @AAhA\\\\ C @= D\\end{CD}",
       u"\\MFRMtover{\\MFRMplain{A}}{\\MFRMplain{C}}{\\MFRMplain{g}\\downarrow }"
       u"\\MFRMtover{\\MFRMxarrow{\\xrightarrow}{\\MFRMplain{f}}{}}{\\MFRMplain{=}}{}"
       u"\\MFRMtover{\\MFRMplain{B}}{\\MFRMplain{D}}{\\uparrow \\MFRMplain{h}}"},
      {"grouping brackets as parentheses; the blackboard k", u"\\left\\lgroup\\Bbbk\\right\\rgroup",
       u"\\MFRMbrackets{\\left(}{\\MFRMnplain{k}}{\\right)}"},
      {"unknown environment keeps its name visible", u"\\begin{foo}x\\end{foo}",
       u"\\MFRMnplain{\\/begin\\(foo\\)}\\MFRMplain{x}"},
  };
  // Runs the environment rows.
  expectBuilds(cases);
}

// Whatever is pasted gives a formula the reader builds, with nothing of the text lost.
TEST(LaTeXParser, NeverFailsOnBrokenOrHostileText) {
  // Truncated commands, unbalanced groups, stray scripts, separators and unterminated
  // environments, text and arguments, one per entry, each of which must still convert.
  const char16_t* inputs[] = {
      u"",
      u"{",
      u"}",
      u"}}{{",
      u"^",
      u"_^_^",
      u"\\",
      u"\\\\",
      u"\\frac",
      u"\\frac{",
      u"\\sqrt[",
      u"\\sqrt[3",
      u"\\left",
      u"\\left(",
      u"\\right)",
      u"\\begin",
      u"\\begin{",
      u"\\end{x}",
      u"\\begin{cases}",
      u"&&\\\\&",
      u"\\sum_",
      u"\\lim_{x\\to",
      u"\\text{",
      u"\\operatorname",
      u"x^{y^{z",
      u"]]]",
      u"\\left(\\begin{matrix}a\\right)",
      u"\\over\\over",
      u"%",
      u"\\mathbb",
      u"\\overbrace^",
      u"\\underbrace{x}__",
      u"\\xrightarrow[",
      u"\\xrightarrow[{]}",
      u"\\not\\not",
      u"\\fbox",
      u"\\framebox[",
      u"\\text{\\sout{a}\\fbox[{",
      u"\\text{\\v",
      u"\\text{\\'{}",
      u"\\operatorname{\\",
  };
  // These inputs have no expected markup; each only has to convert and read back without the test
  // stopping.
  for (const char16_t* input : inputs) {
    const QString markup = LaTeXToMarkup(QString::fromUtf16(input));
    // The result is discarded; reaching the next entry is the check.
    testing::ReadBack(markup);
  }
  // Nesting far deeper than any formula: the deep part stays as upright text.
  const QString deep =
      QStringLiteral("{").repeated(5000) + QChar(u'x') + QStringLiteral("}").repeated(5000);
  // 5000 opening braces around x, then 5000 closing ones.
  const QString deepMarkup = LaTeXToMarkup(deep);
  // Past some depth the nested part must turn into upright text; the message shows only the first
  // 200 characters, since the markup is long.
  EXPECT_TRUE(deepMarkup.contains(u"\\MFRMnplain{")) << deepMarkup.left(200).toStdString();
  testing::ReadBack(deepMarkup);
  // 3000 nested \frac{ with no closing brace, so every argument is missing.
  const QString fractions = QStringLiteral("\\frac{").repeated(3000);
  testing::ReadBack(LaTeXToMarkup(fractions));
  // 3000 \left( with no \right, each opening a bracket inside the one before.
  const QString lefts = QStringLiteral("\\left(").repeated(3000);
  testing::ReadBack(LaTeXToMarkup(lefts));
  // One unterminated matrix with 20000 rows, which stack as halves within halves.
  const QString rows = QStringLiteral("\\begin{matrix}") + QStringLiteral("x\\\\").repeated(20000);
  testing::ReadBack(LaTeXToMarkup(rows));
  // 3000 sums in a row, each one taking the next as its body.
  const QString sums = QStringLiteral("\\sum ").repeated(3000);
  testing::ReadBack(LaTeXToMarkup(sums));
  // Commands that take one another as arguments, without braces, nest as deep as groups.
  for (const char* chained :
       {"\\hat", "\\frac", "\\overbrace", "\\xrightarrow", "\\not", "\\underline", "\\mathring"}) {
    // 50000 copies of one command before a final x. With no braces, each copy takes the next as
    // its argument, so the chain nests 50000 deep.
    const QString chain = QString::fromLatin1(chained).repeated(50000) + QChar(u'x');
    testing::ReadBack(LaTeXToMarkup(chain));
  }
  // An open \text{ with 5000 unclosed \sout{ inside it, so the decorations nest within text mode.
  const QString textFrames =
      QStringLiteral("\\text{") + QStringLiteral("\\sout{").repeated(5000) + QChar(u'x');
  testing::ReadBack(LaTeXToMarkup(textFrames));
}

// Which import runs: text within the plain subset goes through the rewriting import exactly, as
// do native markup and MathML; anything beyond it through the parser.
TEST(LaTeXImportRouting, PlainSubsetBoundary) {
  // One routing case: the input and whether it falls within the plain subset.
  struct Boundary {
    const char16_t* input;
    // True when IsPlainLaTeX should accept the input and ImportLaTeX should use RAWLaTeXToEq.
    bool plain;
  };
  // The boundary is strict about spelling. "\frac{a}{b}" is plain, but "\frac {a}{b}" and "\frac
  // 12" are not. \alpha is plain but \le, \hbar and \X are not. Spacing commands, &, \\, $, ~, %
  // and \text all leave the subset, and so do \sum and \lim with limits, while \int_0^1 stays
  // within it.
  const Boundary cases[] = {
      {u"x^2+1", true},
      {u"a_{ij}", true},
      {u"\\frac{a}{b}", true},
      {u"\\int_0^1 x dx", true},
      {u"\\sqrt[3]{x}", true},
      {u"\\sqrt\\frac12", false},
      {u"\\frac 12", false},
      {u"\\frac {a}{b}", false},
      {u"\\alpha+\\beta", true},
      {u"\\alpha+\\beta+1", true},
      {u"\\int x dx + 1", true},
      {u"\\sqrt{x}", true},
      {u"12", true},
      {u"ab", true},
      {u"\\alpha^2", true},
      {u"\\sin x \\cdot \\hat{y}", true},
      {u"\\displaystyle x", true},
      {u"f(x)=(a+b)^2", true},
      {u"5! = 120, x<y; |z|", true},
      {u"\\{a\\}", true},
      {u"\u017Ca\u00B1", true},
      {u"\\sum_{i=1}^n i", false},
      {u"\\left(x\\right)", false},
      {u"\\le", false},
      {u"a\\,b", false},
      {u"\\ x", false},
      {u"a & b", false},
      {u"a \\\\ b", false},
      {u"$x$", false},
      {u"a~b", false},
      {u"\\text{if}", false},
      {u"\\X", false},
      {u"\\o", false},
      {u"\\|x\\|", false},
      {u"\\hbar", false},
      {u"x % note", false},
      {u"\\lim_{x\\to0} x", false},
  };
  // Each case checks the classification and the route it picks.
  for (const Boundary& c : cases) {
    const QString input = QString::fromUtf16(c.input);
    // The input is printed on failure so the case can be found, since Boundary has no name.
    EXPECT_EQ(IsPlainLaTeX(input), c.plain) << input.toStdString();
    // The route must match the classification exactly: plain input gives RAWLaTeXToEq's output,
    // and everything else gives LaTeXToMarkup's.
    EXPECT_EQ(ImportLaTeX(input), c.plain ? RAWLaTeXToEq(input) : LaTeXToMarkup(input))
        << input.toStdString();
  }
  // Native markup and MathML go through untouched, even when broken, as with the unclosed \left(
  // or the \sum inside MathML.
  for (const char16_t* passed :
       {u"\\MFRMplain{x}\\left(", u"<math><mi>x</mi></math>", u"<mrow><mi>\\sum</mi></mrow>"}) {
    const QString input = QString::fromUtf16(passed);
    // Passing through means ImportLaTeX returns the very same text as its input.
    EXPECT_EQ(ImportLaTeX(input), input);
  }
}

}  // namespace
}  // namespace formulant::convert
