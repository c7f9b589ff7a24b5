// Building an element's children for its kind, with the nominal heights of the kind.

#include <algorithm>

#include "eqbody.h"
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

// The big-operator signs, stored as the Windows-1250 characters of their Symbol-font codes.
QString operatorSign(TTemplate kind) {
  switch (kind) {
    case TEint:
      return QStringLiteral("\u0148");  // 0xF2, integral
    case TEsum:
      return QStringLiteral("\u013A");  // 0xE5, summation
    case TEmult:
      return QStringLiteral("\u0150");  // 0xD5, product
    default:
      return QStringLiteral("lim");
  }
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
    case TElim: {
      const int H1 = MulRound(H, 10, 6);
      setBaseHeight(H1);
      if (nTempl == TElim) {
        // The limit has no upper row: an empty, invisible, unattached placeholder.
        IndH = PEqBody::make(std::make_unique<TEqbody>(m_panel));
        IndH->Visible = false;
      } else {
        IndH = makeChild(TElist, MulRound(H1, 1, 2));
      }
      IndL = makeChild(TElist, MulRound(H1, 1, 2));
      Body = makeChild(TElist, MulRound(H1, 6, 10));
      if (nTempl == TElim)
        Char = std::make_unique<Label>(m_panel, operatorSign(nTempl), timesFont(),
                                       MulRound(H1, 6, 10));
      else
        Char = std::make_unique<Label>(m_panel, operatorSign(nTempl), symbolFont(),
                                       MulRound(H1, 104, 100));
      break;
    }

    case TEfrac:
    case TEover: {
      const int H1 = MulRound(H, 22, 10);
      setBaseHeight(H1);
      IndH = makeChild(TElist, MulRound(H1, 45, 100));
      IndL = makeChild(TElist, MulRound(H1, 45, 100));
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
      const int H1 = MulRound(H, 3, 2);
      setBaseHeight(H1);
      IndH = makeChild(TElist, MulRound(H1, 55, 100));
      Body = makeChild(TElist, MulRound(H1, 2, 3));
      CharL = std::make_unique<TLabelX>(m_panel, QStringLiteral("\u00D6"), symbolFont(),
                                        Round(H1 * 0.3), 15);  // 0xD6, radical
      break;
    }

    case TEbrack:
      Body = makeChild(TElist, H);
      CharL = std::make_unique<TLabelX>(m_panel, QStringLiteral("("), symbolFont(),
                                        MulRound(H, 17, 10), 10);
      CharR = std::make_unique<TLabelX>(m_panel, QStringLiteral(")"), symbolFont(),
                                        MulRound(H, 17, 10), 10);
      break;

    case TEchoose:
      buildChoose();
      break;

    case TEtover: {
      const int H1 = MulRound(H, 32, 10);
      setBaseHeight(H1);
      IndH = makeChild(TElist, MulRound(H1, 32, 100));
      IndL = makeChild(TElist, MulRound(H1, 32, 100));
      Body = makeChild(TElist, MulRound(H1, 32, 100));
      break;
    }

    case TEindJ:
    case TEindH:
    case TEindL: {
      const int H1 = MulRound(H, 22, 12);
      setBaseHeight(H1);
      IndH = makeChild(nTempl == TEindL ? TENone : TElist, MulRound(H1, 45, 100));
      IndL = makeChild(nTempl == TEindH ? TENone : TElist, MulRound(H1, 45, 100));
      // The missing index of a single index stays an empty, invisible 0x0 element for good.
      if (TEqbody* missing = nTempl == TEindH   ? IndL.element()
                             : nTempl == TEindL ? IndH.element()
                                                : nullptr) {
        missing->Width = 0;
        missing->BaseHeight = 0;
        missing->Height = 0;
        missing->Visible = false;
      }
      const int H2 = MulRound(H1, 12, 22);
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
      Body = makeChild(TElist, H);
      Char = std::make_unique<Label>(m_panel, QString(), symbolFont(), MulRound(H, 1, 2));
      break;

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
