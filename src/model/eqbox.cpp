/*
 * Keeps a field's text and its size in step: each store of text measures it at the current height
 * with the panel's measurer, and a number switches the field upright. Zoom and style changes go
 * back through that same store.
 */
#include "eqbox.h"

#include "eqbody.h"
#include "numberrule.h"
#include "symbol_codes.h"

namespace formulant::model {

TEqbox::TEqbox(const Panel* panel, Slot* parent, int baseHeight)
    : FFontName(QString::fromUtf16(kTimesFont)),
      FFontStyle(TFontStyles::Italic()),
      FParent(parent),
      BaseHeight(baseHeight),
      m_panel(panel) {
  Width = 10;
  Height = panel->scaled(baseHeight);
}

void TEqbox::applyZoom() {
  // Height is set before the text is stored again, because the width is measured at this height.
  Height = m_panel->scaled(BaseHeight);
  SetAText(AText());
}

QString TEqbox::AText() const {
  static const QString dash(QChar{kFieldDash});
  if (FText.size() == 1 && FText.front() == u'-') return dash;
  return FText;
}

bool TEqbox::isNumber() const {
  return IsNumberText(AText());
}

void TEqbox::SetAText(const QString& value) {
  FText = value;
  const QString text = AText();
  // An empty field is a 10-pixel box whatever a blank measures.
  Width = text.isEmpty()
              ? 10
              : LabelTextWidth(m_panel->measurer(), FFontName, Height, FFontStyle, FText);
  // This only ever turns the field upright; a later text that is not a number leaves the style as
  // it was.
  if (IsNumberText(text)) FFontStyle = TFontStyles::Upright();
}

void TEqbox::SetAFontStyle(TFontStyles value) {
  FFontStyle = value;
  SetAText(AText());
}

void TEqbox::notify(TInfo info, int x, int y) const {
  if (FParent && FParent->element()) FParent->element()->notify(FParent, info, x, y);
}

void TEqbox::notifyDestroyed() const {
  if (FParent && FParent->element()) FParent->element()->notify(nullptr, infoEditFinished, 0, 0);
}

}  // namespace formulant::model
