#pragma once

#include <QString>

#include "control.h"
#include "kinds.h"
#include "measure.h"

namespace formulant::model {

class Slot;

/// The text field of a plain, Greek, symbol or function element: it stores the text, measures it
/// and decides whether it is drawn in italic or upright. Its `Height` is its nominal height and
/// the cell height of the font that shows and measures its text.
class TEqbox : public TControl {
 public:
  /// A new, empty, italic field in "Times New Roman", owned by the element in slot `parent`,
  /// `baseHeight` high at 100 %.
  TEqbox(const Panel* panel, Slot* parent, int baseHeight);

  /// The stored text, except that a lone "-" reads as the en dash "–".
  QString AText() const;
  /// Stores and measures the text; a number turns the field upright.
  void SetAText(const QString& value);

  TFontStyles AFontStyle() const { return FFontStyle; }
  /// Sets the style and stores the text again (so a number stays upright).
  void SetAFontStyle(TFontStyles value);

  /// True when `AText` is a number by the number rule.
  bool isNumber() const;

  /// Shows the field at the panel's zoom: its height from the base height, its text measured anew.
  void applyZoom();

  /// Sends a notification through the owning element's handler, if it has one.
  void notify(TInfo info, int x = 0, int y = 0) const;
  /// The notification of a field that is being destroyed: editing has finished, with no element.
  void notifyDestroyed() const;

  const Panel* panel() const { return m_panel; }

  QString FText;
  /// The text of the field's in-place edit box, which keeps what it held when editing last
  /// ended until the next editing puts the field's text into it.
  QString EditText;
  int CursorPos = 0;
  TColor FColor = clBlack;
  QString FFontName;
  TFontStyles FFontStyle;
  Slot* FParent;
  TState EditState = EShide;
  /// The nominal height at 100 %; `Height` is it at the panel's zoom.
  int BaseHeight;

  bool Enabled = true;

 private:
  const Panel* m_panel;
};

}  // namespace formulant::model
