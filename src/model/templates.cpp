// Building an element's children for its kind, with the nominal heights of the kind.

#include <algorithm>
#include <tuple>

#include "eqbody.h"
#include "kind_table.h"
#include "round.h"

namespace formulant::model {
namespace {

const QString& symbolFont() {
  static const QString name = QString::fromUtf16(kSymbolFont);
  return name;
}
const QString& timesFont() {
  static const QString name = QString::fromUtf16(kTimesFont);
  return name;
}

int heightOf(int height, HeightRatio ratio) {
  return MulRound(height, ratio.num, ratio.den);
}

QString textOf(const KindLabel& made) {
  return made.text && *made.text ? QString::fromUtf16(made.text) : QString();
}

const QString& fontOf(LabelFont font) {
  return font == LabelFont::Symbol ? symbolFont() : timesFont();
}

}  // namespace

PEqBody TEqbody::makeChild(TTemplate kind, int baseHeight) {
  PEqBody slot = PEqBody::make(std::make_unique<TEqbody>(m_panel));
  TEqbody& child = *slot;
  child.FGreekItalic = FGreekItalic;
  child.Maintain = Maintain;
  child.PSelf = slot.slot();
  child.Left = Left;
  child.Top = Top;
  child.BaseHeight = baseHeight;
  child.Height = m_panel->scaled(baseHeight);
  child.SetTemplate(kind);
  child.Visible = true;
  return slot;
}

void TEqbody::SetTemplate(TTemplate nTempl) {
  if (FTemplate != TENone && FTemplate != TEplain) return;
  FTemplate = nTempl;
  // Children are built from the 100 % heights, so that the zoom never compounds rounding.
  const int H = BaseHeight;
  const KindInfo& k = KindOf(nTempl);
  const auto label = [this](const KindLabel& made, int height) {
    return std::make_unique<Label>(m_panel, textOf(made), fontOf(made.font),
                                   heightOf(height, made.fontHeight));
  };
  const auto narrowed = [this](const KindLabel& made, int height) {
    return std::make_unique<TLabelX>(m_panel, textOf(made), fontOf(made.font),
                                     heightOf(height, made.fontHeight), made.narrowedTo);
  };

  switch (nTempl) {
    case TEplain:
      if (!FInside) {
        FInside = std::make_unique<TEqbox>(m_panel, PSelf, H);
        FInside->Left = Left;
        FInside->Top = Top;
      }
      Baseline = 0.5;
      break;

    case TEint:
    case TEsum:
    case TEmult:
    case TEbigop:
    case TElim: {
      const int H1 = heightOf(H, k.height);
      setBaseHeight(H1);
      if (nTempl == TElim) {
        // The limit has no upper row: an empty, invisible, unattached placeholder.
        IndH = PEqBody::make(std::make_unique<TEqbody>(m_panel));
        IndH->Visible = false;
      } else {
        IndH = makeChild(TElist, heightOf(H1, k.indH));
      }
      IndL = makeChild(TElist, heightOf(H1, k.indL));
      Body = makeChild(TElist, heightOf(H1, k.body));
      Char = label(k.sign, H1);
      break;
    }

    case TEfrac:
    case TEover: {
      const int H1 = heightOf(H, k.height);
      setBaseHeight(H1);
      IndH = makeChild(TElist, heightOf(H1, k.indH));
      IndL = makeChild(TElist, heightOf(H1, k.indL));
      // The body is a 1x1 placeholder that never reacts to the user.
      Body = PEqBody::make(std::make_unique<TEqbody>(m_panel));
      Body->PSelf = Body.slot();
      Body->FGreekItalic = FGreekItalic;
      Body->Left = Left;
      Body->Top = Top;
      Body->Width = 1;
      Body->BaseHeight = 1;
      Body->Height = m_panel->scaled(1);
      break;
    }

    case TEroot: {
      const int H1 = heightOf(H, k.height);
      setBaseHeight(H1);
      IndH = makeChild(TElist, heightOf(H1, k.indH));
      Body = makeChild(TElist, heightOf(H1, k.body));
      CharL = narrowed(k.left, H1);
      break;
    }

    case TEbrack:
      Body = makeChild(TElist, heightOf(H, k.body));
      CharL = narrowed(k.left, H);
      CharR = narrowed(k.right, H);
      break;

    case TEchoose:
      buildChoose();
      break;

    case TEtover: {
      const int H1 = heightOf(H, k.height);
      setBaseHeight(H1);
      IndH = makeChild(TElist, heightOf(H1, k.indH));
      IndL = makeChild(TElist, heightOf(H1, k.indL));
      Body = makeChild(TElist, heightOf(H1, k.body));
      break;
    }

    case TEindJ:
    case TEindH:
    case TEindL: {
      const int H1 = heightOf(H, k.height);
      setBaseHeight(H1);
      IndH = makeChild(nTempl == TEindL ? TENone : TElist, heightOf(H1, k.indH));
      IndL = makeChild(nTempl == TEindH ? TENone : TElist, heightOf(H1, k.indL));
      // The missing index of a single index stays an empty, invisible 0x0 element for good.
      if (TEqbody* missing = nTempl == TEindH   ? IndL.element()
                             : nTempl == TEindL ? IndH.element()
                                                : nullptr) {
        missing->Width = 0;
        missing->BaseHeight = 0;
        missing->Height = 0;
        missing->Visible = false;
      }
      // The element ends as high as its body.
      const int H2 = heightOf(H1, k.body);
      setBaseHeight(H2);
      Body = makeChild(TElist, H2);
      break;
    }

    case TEgreek:
    case TEsymb:
      if (FInside) {
        FInside->FFontName = symbolFont();
        FInside->SetAFontStyle(TFontStyles::Upright());
      }
      break;

    case TEfunc:
      if (FInside) FInside->SetAFontStyle(TFontStyles::Upright());
      break;

    case TElist:
      Width = std::max(Width, 60);
      if (!List) buildRow();
      break;

    case TEhat:
      Body = makeChild(TElist, heightOf(H, k.body));
      Char = label(k.sign, H);
      break;

    case TEdecor:
    case TEdecorH:
    case TEdecorL:
    case TExarrow: {
      // The rows the kind has, and an empty, invisible, unattached placeholder in its other
      // slot; the label keeps the decoration's name and is never drawn.
      const int H1 = k.height.den ? heightOf(H, k.height) : H;
      setBaseHeight(H1);
      for (const auto& [part, slot, ratio] :
           {std::tuple{Part::Body, &Body, k.body}, std::tuple{Part::IndH, &IndH, k.indH},
            std::tuple{Part::IndL, &IndL, k.indL}}) {
        if (HasRow(nTempl, part)) {
          *slot = makeChild(TElist, heightOf(H1, ratio));
        } else if (part == k.placeholder) {
          *slot = PEqBody::make(std::make_unique<TEqbody>(m_panel));
          (*slot)->Visible = false;
        }
      }
      Char = label(k.sign, H1);
      Char->Visible = false;
      break;
    }

    case TENone:
    case TEmore:
    case TEstackrel:
      break;
  }

  for (PEqBody* child : {&Body, &IndH, &IndL})
    if (*child) (*child)->PDaddy = PSelf;
  if (nTempl == TElist && List) {
    List->PDaddy = PSelf;
    if (List->List) List->List->PDaddy = PSelf;
  }
}

void TEqbody::setBaseHeight(int base) {
  BaseHeight = base;
  Height = m_panel->scaled(base);
}

void TEqbody::buildRow() {
  // The head and the first element: plain fields 30 wide and as high as the row.
  List = makeChild(TEplain, BaseHeight);
  List->Width = 30;
  List->List = makeChild(TEplain, BaseHeight);
  List->List->Width = 30;
  List->List->PrevList = List.slot();
}

void TEqbody::buildChoose() {
  // A binomial is a pair of parentheses whose row starts with a two-row stack.
  FTemplate = TEplain;
  SetTemplate(TEbrack);
  SetBrackets(QStringLiteral("("), QStringLiteral(")"));
  if (TEqbody* first = RowFirst(*Body)) first->SetTemplate(TEover);
  FTemplate = TEchoose;
}

}  // namespace formulant::model
