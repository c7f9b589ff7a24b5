// Measuring and placing every kind of element. Each function lays out one element from its
// children's current sizes and places the children relative to the element's own left and top;
// `repaint` runs them bottom-up for the sizes and top-down for the places.

#include "layout.h"

#include <QPoint>
#include <algorithm>
#include <atomic>
#include <span>
#include <vector>

#include "model/round.h"
#include "model/symbol_codes.h"
#include "model/symbol_unicode.h"
#include "render/marks.h"

namespace formulant::render {

using namespace model;

namespace {

const QString kCornerLeftTop = QString(QChar(symbol::kLeftCeiling));
const QString kCornerLeftBottom = QString(QChar(symbol::kLeftFloor));
const QString kCornerRightTop = QString(QChar(symbol::kRightCeiling));
const QString kCornerRightBottom = QString(QChar(symbol::kRightFloor));
const QString kNoBracket = QString(QChar(symbol::kEmptySet));  // the palette's sign for none

// Distances of the layout rules, in pixels.
constexpr int kRowGap = 1;          // between the elements of a row
constexpr int kSignMargin = 2;      // an operator's sign is measured this much wider than its text
constexpr int kLimitGap = 3;        // between a limit's word column and its body
constexpr int kStackGap = 5;        // between the rows of a fraction or stack
constexpr int kBarBelowRow = 2;     // from the numerator's bottom to the fraction bar
constexpr int kRadicalWidth = 18;   // the radical sign's label
constexpr int kRadicandMargin = 3;  // on either side of the radicand, under the overbar
constexpr int kLeftBracketWidth = 10;
constexpr int kRightBracketWidth = 9;
constexpr int kIndexGap = 2;          // between the body and its indices
constexpr int kMaxIndexOverlap = 10;  // how far an index may reach over or under its body

TEqbody& child(const PEqBody& slot) {
  return *slot;
}

// A baseline `ascent` pixels below the top of an element `height` high, as a fraction of the
// height. An element can be 0 high (a tiny field zoomed out to 25 %): its baseline is the middle.
double baselineAt(double ascent, int height) {
  return height > 0 ? ascent / height : 0.5;
}

// The largest width or height an element takes: far beyond any screen or page, and small enough
// that the products and sums of the layout rules stay within an int. Brackets and roots nested a
// hundred deep would otherwise grow past it, each level about a third taller than the last.
constexpr long long kMaxExtent = 1 << 26;
int capped(long long extent) {
  return int(std::clamp<long long>(extent, 0, kMaxExtent));
}

void hideField(TEqbody& e) {
  if (e.FInside) e.FInside->Visible = false;
}

// Plain, Greek, symbol and function elements: as wide as their text, as high as their font.
void layoutText(TEqbody& e) {
  if (!e.PrevList || !e.FInside) return;  // a row's head is never laid out
  TEqbox& field = *e.FInside;
  if (e.FTemplate == TEgreek) {
    // Lowercase Greek (with "J", the variant theta, and "V", the final sigma) may lean.
    const QString text = field.AText();
    const char16_t c = text.isEmpty() ? 0 : text.front().unicode();
    const bool lower = c == u'J' || c == u'V' || (c >= u'a' && c <= u'z');
    const TFontStyles style =
        e.FGreekItalic && lower ? TFontStyles::Italic() : TFontStyles::Upright();
    if (field.AFontStyle() != style) field.SetAFontStyle(style);
  }
  field.Top = e.Top;
  field.Left = e.Left;
  field.Enabled = true;
  field.Visible = true;
  e.Width = field.Width;
  e.Baseline = 0.5;
}

// A row: its elements side by side, kRowGap apart (the columns of a matrix further, see
// ColumnGap), on one baseline.
void layoutRow(TEqbody& row) {
  TEqbody* head = row.List.element();
  if (!head) return;
  head->Visible = false;
  hideField(*head);
  long long width = 0;  // a long row may hold elements of every size
  int asc = 0;
  int desc = 0;
  bool first = true;
  const TEqbody* previous = nullptr;
  for (TEqbody* e = head->List.element(); e; e = e->List.element()) {
    if (previous) width += ColumnGap(*previous, *e);
    previous = e;
    e->Left = row.Left + capped(width);
    width += e->Width + kRowGap;
    const int h = e->Height;
    const double b = e->Baseline;
    if (first) {
      asc = Round(h * b);
      desc = h - asc;
      first = false;
    } else {
      asc = std::max(asc, Round(h * b));
      desc = std::max(desc, Round(h - h * b));
    }
  }
  row.Width = capped(width);
  row.Height = capped(static_cast<long long>(asc) + desc);
  for (TEqbody* e = head->List.element(); e; e = e->List.element())
    e->Top = Round((row.Top + asc) - e->Height * e->Baseline);
  row.Baseline = baselineAt(asc, row.Height);
}

// Integral, sum, product and limit: the sign (or the limit word) in a column with the limits
// above and below it, the body to its right.
void layoutOperator(TEqbody& e) {
  hideField(e);
  TEqbody& u = child(e.IndH);
  TEqbody& d = child(e.IndL);
  TEqbody& b = child(e.Body);
  Label& sg = *e.Char;
  const bool lim = e.FTemplate == TElim;
  const int L = e.Left;
  const int T = e.Top;
  const int hs = sg.Height;

  e.IndBody = std::max(u.Width, d.Width);
  sg.Width = LabelTextWidth(e.panel()->measurer(), sg.fontName(), sg.fontHeight(),
                            TFontStyles::Upright(), sg.text()) +
             kSignMargin;
  e.IndBody = std::max(e.IndBody, sg.Width);
  const int gap = lim ? kLimitGap : 0;
  e.Width = b.Width + e.IndBody + gap;
  b.Left = L + e.IndBody + gap;
  sg.Left = L + e.IndBody / 2 - sg.Width / 2;

  const int a = Ascent(b);
  // How far everything moves down so that the upper limit fits above the sign.
  const int s = std::max(u.Height + hs / 2 - a, 0);
  u.Top = T + a - hs / 2 - u.Height + s;
  d.Top = T + a + hs / 2 + s;
  // Sum and product signs sit a little higher than the integral.
  const int g = IntegralSign(e) ? 0 : MulRound(sg.fontHeight(), 1, 10);
  b.Top = T + s;
  sg.Top = lim ? T + a - hs / 2 : T + a - hs / 2 + s - g;

  const int asc = std::max(a, u.Height + hs / 2);
  const int desc = std::max(Round((1 - b.Baseline) * b.Height), d.Height + hs / 2);
  e.Height = asc + desc;
  e.Baseline = baselineAt(asc, e.Height);
  u.Left = L + e.IndBody / 2 - u.Width / 2;
  d.Left = L + e.IndBody / 2 - d.Width / 2;
}

// Fraction, two- and three-row stacks: rows centred on each other, kStackGap apart.
void layoutStack(TEqbody& e) {
  hideField(e);
  TEqbody& u = child(e.IndH);
  TEqbody& d = child(e.IndL);
  const bool three = e.FTemplate == TEtover;
  const int z = three ? 1 : 0;
  const int L = e.Left;
  const int T = e.Top;
  const int bodyHeight = three ? e.Body->Height : 0;

  e.IndBody = std::max(u.Width, d.Width);
  e.Height = u.Height + d.Height + kStackGap + z * (bodyHeight + kStackGap);
  if (three) e.IndBody = std::max(e.IndBody, e.Body->Width);
  e.Width = e.IndBody - 1;
  u.Top = T;
  d.Top = T + e.Height - d.Height;
  // The baseline lies at the bar (a fraction, a two-row stack) or half the middle row lower.
  e.Baseline = baselineAt(z * 0.5 * bodyHeight + u.Height + kBarBelowRow, e.Height);
  u.Left = L + e.IndBody / 2 - u.Width / 2;
  d.Left = L + e.IndBody / 2 - d.Width / 2;
  if (three) {
    TEqbody& b = child(e.Body);
    b.Left = L + e.IndBody / 2 - b.Width / 2;
    b.Top = T + u.Height + kStackGap;
  }
}

// The part of the radical's height that the degree may cover without pushing the root down.
int degreeRoom(const TEqbody& root) {
  return MulRound(root.CharL->Height, 3, 10);
}

// How far a tall degree pushes the radicand and the radical down.
int degreeExcess(const TEqbody& root) {
  const int room = degreeRoom(root);
  const int u = root.IndH->Height;
  return u < room ? 0 : u - room;
}

// Root: the radical, its overbar over the radicand, the degree over the radical's hook.
void layoutRoot(TEqbody& e) {
  hideField(e);
  TEqbody& u = child(e.IndH);
  TEqbody& b = child(e.Body);
  TLabelX& rd = *e.CharL;
  const int L = e.Left;
  const int T = e.Top;

  rd.setFontHeight(MulRound(b.Height, 17, 10));
  rd.Width = kRadicalWidth;
  const int hook = MulRound(rd.Width, 7, 10);
  if (u.Width < hook) {
    // A narrow degree sits over the radical's hook, right-aligned to 70 % of its width.
    e.IndBody = rd.Width;
    rd.Left = L;
    u.Left = L + hook - u.Width;
  } else {
    // A wide degree pushes the radical to the right.
    e.IndBody = MulRound(rd.Width, 3, 10) + u.Width;
    rd.Left = L + u.Width - hook;
    u.Left = L;
  }
  const int room = degreeRoom(e);
  const int excess = degreeExcess(e);
  e.Height = MulRound(rd.Height, 8, 10) + excess;
  b.Top = T + MulRound(b.Height, 2, 10) + excess;
  u.Top = u.Height < room ? T + room - u.Height : T;
  rd.Top = T - MulRound(rd.Height, 7, 100) + excess;
  e.Width = e.IndBody + b.Width + 2 * kRadicandMargin;
  b.Left = L + e.IndBody + kRadicandMargin;
  // The radicand's baseline, unrounded.
  e.Baseline = baselineAt(
      e.Height - (1 - b.Baseline) * b.Height - (T + e.Height - b.Top - b.Height), e.Height);
}

// One bracket label: as tall as the body needs, narrowed, sticking out above the body.
// Returns whether it is a ceiling or floor corner, which allows the element 1.1 times the height.
bool layoutBracket(TLabelX& label, int D, int T, const QString& top, const QString& bottom) {
  if (label.text() == kNoBracket) label.setText(QStringLiteral(" "));
  bool corner = false;
  int height;
  if (label.text() == top || label.text() == bottom) {
    height = MulRound(D, 3, 2);
    label.Top = T - MulRound(height, 5, 100);
    corner = true;
  } else {
    height = MulRound(D, 17, 10);
    label.Top = T - (D == 16 ? MulRound(D, 34, 100) : MulRound(D, 425, 1000));
  }
  label.setFontHeight(D == 16 ? height - 1 : height);  // and the label takes its font's height
  return corner;
}

// Brackets and the binomial: two labels around the body, symmetric about its baseline.
void layoutBrackets(TEqbody& e) {
  TEqbody& b = child(e.Body);
  TLabelX& cl = *e.CharL;
  TLabelX& cr = *e.CharR;
  const int L = e.Left;
  const int T = e.Top;
  // Twice the larger of the body's parts above and below its baseline.
  const int D = std::max(Round((1 - b.Baseline) * b.Height * 2), Round(b.Height * b.Baseline * 2));
  hideField(e);
  const bool cornerL = layoutBracket(cl, D, T, kCornerLeftTop, kCornerLeftBottom);
  cl.Width = kLeftBracketWidth;
  const bool cornerR = layoutBracket(cr, D, T, kCornerRightTop, kCornerRightBottom);
  cr.Width = kRightBracketWidth;

  e.Width = cl.Width + cr.Width + b.Width;
  const int m = std::max(cl.Height, cr.Height);
  // m x min(kL, kR) x 0.75, where k is 1.1 for a corner and 1 otherwise: the smaller factor wins.
  e.Height = cornerL && cornerR ? MulRound(m, 33, 40) : MulRound(m, 3, 4);
  if (b.Baseline >= 0.5)
    b.Top = T + MulRound(m, 8, 100);
  else
    b.Top = T + e.Height - b.Height - MulRound(m, 8, 100);
  cl.Left = L - 1;
  const int offset = cr.text() == u"|" || cr.text() == u"\u2016"                         ? 3
                     : (cr.text() == kCornerRightTop || cr.text() == kCornerRightBottom) ? -1
                                                                                         : 0;
  cr.Left = L + e.Width - cr.Width + offset;
  b.Left = L + cl.Width;
  e.Baseline = baselineAt(Round(b.Height * b.Baseline) + (b.Top - T), e.Height);
}

// Indices: the body, with the upper index above and the lower one below its right side,
// overlapping the body a little.
void layoutIndices(TEqbody& e) {
  hideField(e);
  TEqbody& u = child(e.IndH);
  TEqbody& d = child(e.IndL);
  TEqbody& b = child(e.Body);
  const int L = e.Left;
  const int T = e.Top;
  int oH = std::min(MulRound(b.Height, 4, 10), kMaxIndexOverlap);
  int oL = oH;
  // An absent index is 0 high, so it overlaps nothing.
  if (oH > u.Height) oH = MulRound(u.Height, 4, 10);
  if (oL > d.Height) oL = MulRound(d.Height, 4, 10);
  e.Height = u.Height + d.Height + b.Height - oH - oL;
  e.Width = std::max(d.Width, u.Width) + b.Width + kIndexGap;
  u.Left = L + b.Width + kIndexGap;
  d.Left = u.Left;
  b.Left = L;
  e.Baseline = baselineAt(Round(b.Height * b.Baseline) + u.Height - oH, e.Height);
  b.Top = T + u.Height - oH;
  u.Top = T;
  d.Top = b.Top + b.Height - oL;
}

// Accent: the sign above the body, the narrower of the two centred on the wider.
void layoutAccent(TEqbody& e) {
  hideField(e);
  TEqbody& b = child(e.Body);
  Label& ac = *e.Char;
  const int L = e.Left;
  const int T = e.Top;
  e.Width = std::max(b.Width, ac.Width);
  ac.Height = MulRound(ac.fontHeight(), 85, 100);
  ac.Top = T;
  b.Top = T + ac.Height;
  e.Height = ac.Height + b.Height;
  if (b.Width > ac.Width) {
    b.Left = L;
    ac.Left = L + (b.Width - ac.Width) / 2;
  } else {
    ac.Left = L;
    b.Left = L + (ac.Width - b.Width) / 2;
  }
  e.Baseline = baselineAt(Round(b.Height * b.Baseline) + ac.Height, e.Height);
}

// A decoration: its body with the band of its mark over or under it (and the label beyond the
// mark), framed, or struck through; an arrow with its texts above and below.
void layoutDecoration(TEqbody& e) {
  hideField(e);
  const model::Decoration* d = DecorationOf(e);
  const int h = e.Char->fontHeight();
  const int L = e.Left, T = e.Top;
  if (e.FTemplate == TExarrow) {
    TEqbody& u = child(e.IndH);
    TEqbody& l = child(e.IndL);
    const int room = d ? MarkRoom(*d, h) : 0;
    e.Width = std::max({u.Width, l.Width, d ? ShortestArrow(*d, h) : 0}) + MulRound(h, 1, 4) +
              2 * SideMargin(h);
    u.Top = T;
    l.Top = T + u.Height + room;
    u.Left = L + (e.Width - u.Width) / 2;
    l.Left = L + (e.Width - l.Width) / 2;
    e.Height = u.Height + room + l.Height;
    e.Baseline = baselineAt(u.Height + room / 2.0, e.Height);
    return;
  }
  TEqbody& b = child(e.Body);
  const bool framed = d && d->place == model::MarkPlace::Around;
  const int pad = framed ? FramePadding(h) : 0;
  const int side = framed ? SideMargin(h) : 0;  // beyond the frame
  const int room = d ? MarkRoom(*d, h) : 0;
  const bool arrow = d && d->shape == model::MarkShape::Arrow;
  const int markWidth = std::max(b.Width, arrow ? ShortestArrow(*d, h) : 0);
  // The label (a brace's text) is centred on the body; the mark is as wide as the body.
  const PEqBody* labelRow = model::DecorationLabel(e);
  TEqbody* label = labelRow ? labelRow->element() : nullptr;
  const int labelWidth = label ? label->Width : 0;
  e.Width = std::max(markWidth, labelWidth) + 2 * (pad + side);
  b.Left = L + side + pad + (e.Width - 2 * (pad + side) - b.Width) / 2;
  // The label's side is its kind's, also under a name the table lacks (kept as read, drawn
  // without a mark).
  const bool over = e.FTemplate == TEdecorH || (d && d->place == model::MarkPlace::Over);
  const bool under = e.FTemplate == TEdecorL || (d && d->place == model::MarkPlace::Under);
  const int above = (label && over ? label->Height : 0) + (over ? room : 0) + pad;
  b.Top = T + above;
  e.Height = above + b.Height + pad + (under ? room : 0) + (label && under ? label->Height : 0);
  if (label) {
    label->Left = L + (e.Width - label->Width) / 2;
    label->Top = over ? T : b.Top + b.Height + room;
  }
  e.Baseline = baselineAt(Round(b.Height * b.Baseline) + above, e.Height);
}

// The children of `x` in the order layout takes them: its upper, lower and main child, then, in
// a row, its elements (in a loop: only nesting recurses).
template <typename Visit>
void forEachChild(TEqbody& x, Visit visit) {
  for (const PEqBody* c : {&x.IndH, &x.IndL, &x.Body})
    if (TEqbody* child = c->element()) visit(*child);
  if (x.FTemplate == TElist)
    for (TEqbody* e = RowFirst(x); e; e = e->List.element()) visit(*e);
}

void bottomUp(TEqbody& x) {
  forEachChild(x, [](TEqbody& c) { bottomUp(c); });
  // A plain text is measured again at its current height.
  if (x.FTemplate == TEplain && x.FInside) x.FInside->SetAText(x.FInside->AText());
  LayoutElement(x);
}

void topDown(TEqbody& x) {
  LayoutElement(x);
  forEachChild(x, [](TEqbody& c) { topDown(c); });
}

}  // namespace

bool IntegralSign(const TEqbody& e) {
  if (e.FTemplate == TEint) return true;
  if (e.FTemplate != TEbigop || !e.Char || e.Char->text().isEmpty()) return false;
  const model::symbol::NarySign* sign =
      model::symbol::FindNarySign(e.Char->text().front().unicode());
  return sign && sign->integral;
}

int Ascent(const TEqbody& e) {
  return Round(e.Height * e.Baseline);
}

static void layoutKind(TEqbody& e) {
  switch (e.FTemplate) {
    case TEplain:
    case TEgreek:
    case TEsymb:
    case TEfunc:
      layoutText(e);
      return;
    case TElist:
      layoutRow(e);
      return;
    case TEint:
    case TEsum:
    case TEmult:
    case TEbigop:
    case TElim:
      if (HasChildren(e) && e.Char) layoutOperator(e);
      return;
    case TEfrac:
    case TEover:
    case TEtover:
      if (HasChildren(e)) layoutStack(e);
      return;
    case TEroot:
      if (HasChildren(e) && e.CharL) layoutRoot(e);
      return;
    case TEbrack:
    case TEchoose:
      if (HasChildren(e) && e.CharL && e.CharR) layoutBrackets(e);
      return;
    case TEindJ:
    case TEindH:
    case TEindL:
      if (HasChildren(e)) layoutIndices(e);
      return;
    case TEhat:
      if (HasChildren(e) && e.Char) layoutAccent(e);
      return;
    case TEdecor:
    case TEdecorH:
    case TEdecorL:
    case TExarrow:
      if (HasChildren(e) && e.Char) layoutDecoration(e);
      return;
    case TENone:
    case TEmore:
    case TEstackrel:
      return;
  }
}

void LayoutElement(TEqbody& e) {
  layoutKind(e);
  e.Width = capped(e.Width);
  e.Height = capped(e.Height);
}

namespace {
std::atomic<unsigned> g_layouts{0};
}  // namespace

void repaint(TEqbody& element) {
  bottomUp(element);
  topDown(element);
  g_layouts.fetch_add(1, std::memory_order_relaxed);
}

namespace {

// Moves what `x` places (its text field, its signs and everything below it) `dx` pixels to the
// right, as laying it out at a place `dx` further right would: every horizontal place is its
// element's left edge plus sizes.
void shiftBelow(TEqbody& x, int dx) {
  if (x.FInside) x.FInside->Left += dx;
  if (x.Char) x.Char->Left += dx;
  if (x.CharL) x.CharL->Left += dx;
  if (x.CharR) x.CharR->Left += dx;
  forEachChild(x, [dx](TEqbody& c) {
    c.Left += dx;
    shiftBelow(c, dx);
  });
}

// topDown for a tree in which only the elements of `path` (from `x` down to the changed one)
// may have changed since the last layout, which left the children of each at the places in
// `before`: an unchanged child that keeps its place keeps all below it, one moved sideways only
// is moved, one moved up or down is placed anew (its rows' rounding depends on where they stand).
void topDownAlong(std::span<TEqbody* const> path, std::span<const std::vector<QPoint>> before) {
  TEqbody& x = *path.front();
  if (path.size() == 1) {
    topDown(x);
    return;
  }
  LayoutElement(x);
  size_t i = 0;
  forEachChild(x, [&](TEqbody& c) {
    const QPoint was = before.front()[i++];
    if (&c == path[1])
      topDownAlong(path.subspan(1), before.subspan(1));
    else if (c.Top != was.y())
      topDown(c);
    else if (c.Left != was.x())
      shiftBelow(c, c.Left - was.x());
  });
}

}  // namespace

void repaint(TEqbody& element, TEqbody& changed) {
  // The chain of elements from `element` down to the changed one.
  std::vector<TEqbody*> path{&changed};
  while (path.back() != &element) {
    TEqbody* parent = path.back()->PDaddy ? path.back()->PDaddy->element() : nullptr;
    if (!parent) return repaint(element);  // not below `element`: everything is laid out
    path.push_back(parent);
  }
  std::reverse(path.begin(), path.end());
  // Where the last layout left the children of the elements above the changed one.
  std::vector<std::vector<QPoint>> before(path.size());
  for (size_t i = 0; i + 1 < path.size(); ++i)
    forEachChild(*path[i], [&](TEqbody& c) { before[i].emplace_back(c.Left, c.Top); });
  // Sizes: the changed element anew, then each element above it from its children's sizes (the
  // others' sizes are as the last layout left them, which laying out again would not change).
  bottomUp(changed);
  for (auto up = path.rbegin() + 1; up != path.rend(); ++up) LayoutElement(**up);
  topDownAlong(path, before);
  g_layouts.fetch_add(1, std::memory_order_relaxed);
}

unsigned LayoutCount() {
  return g_layouts.load(std::memory_order_relaxed);
}

int ColumnGap(const TEqbody& left, const TEqbody& right) {
  const auto column = [](const TEqbody& e) {
    return (e.FTemplate == TEover || e.FTemplate == TEtover) && e.IndH && e.IndH.element();
  };
  if (!column(left) || !column(right)) return 0;
  // About the em that LaTeX leaves between a matrix's columns: three quarters of a cell's height.
  return MulRound(std::min(left.IndH->Height, right.IndH->Height), 3, 4);
}

int FractionBarOffset(const TEqbody& frac) {
  return frac.IndH ? frac.IndH->Height + kBarBelowRow : kBarBelowRow;
}

int FractionBarWidth(const TEqbody& frac, bool picture) {
  const int width = std::max(MulRound(frac.Height, 2, 100), 1);
  return picture ? width : std::min(width, 3);
}

RootBar RootOverbar(const TEqbody& root) {
  const int pen = 1;
  const int bodyWidth = root.Body ? root.Body->Width : 0;
  const int excess = root.CharL && root.IndH ? degreeExcess(root) : 0;
  // From over the radical's stroke, a margin left of its right edge (IndBody), to the element's
  // right edge.
  return RootBar{root.IndBody - pen / 2 - kRadicandMargin,
                 root.IndBody + 2 * kRadicandMargin + bodyWidth, pen / 2 + excess};
}

}  // namespace formulant::render
