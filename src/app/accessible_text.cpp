/*
 * Exposes a widget's shown text through Qt's accessible text interface. interface_cast hands out
 * that interface, and text() reports shown() as the Value. The offset queries treat -2 as the
 * caret position and clamp offsets into the text before handing over to QAccessibleTextInterface's
 * default splitting by boundary. The ends of the text are answered here: nothing is at or after
 * the end, and the last piece lies before it.
 */
#include "accessible_text.h"

#include <algorithm>

namespace formulant::app {

void* AccessibleText::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString AccessibleText::text(QAccessible::Text t) const {
  return t == QAccessible::Value ? shown() : QAccessibleWidget::text(t);
}

// No attributes are reported; the range always spans the whole text.
QString AccessibleText::attributes(int, int* start, int* end) const {
  *start = 0;
  *end = characterCount();
  return {};
}

// For a length of 5, offset 9 becomes 4; an empty text gives 0.
int AccessibleText::within(int offset) const {
  if (offset == -2) offset = cursorPosition();
  return std::clamp(offset, 0, std::max(0, characterCount() - 1));
}

QString AccessibleText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                         int* start, int* end) const {
  // Before the end: the last piece itself lies before it.
  const int length = characterCount();
  if (offset == -2) offset = cursorPosition();
  if (length > 0 && offset >= length) return textAtOffset(length - 1, boundary, start, end);
  return QAccessibleTextInterface::textBeforeOffset(within(offset), boundary, start, end);
}

QString AccessibleText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                        int* start, int* end) const {
  const int length = characterCount();
  if (offset == -2) offset = cursorPosition();
  // With a length of 5 and offset 4, start and end are both 5 and the text is empty. NoBoundary is
  // still handed to the default.
  if (offset >= length - 1 && boundary != QAccessible::NoBoundary) {
    // Nothing follows the last piece.
    *start = *end = length;
    return {};
  }
  return QAccessibleTextInterface::textAfterOffset(within(offset), boundary, start, end);
}

QString AccessibleText::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                     int* end) const {
  const int length = characterCount();
  if (offset == -2) offset = cursorPosition();
  // No character at the end (where the caret stands after the last one).
  if (length == 0 || (boundary == QAccessible::CharBoundary && offset >= length)) {
    *start = *end = std::clamp(offset, 0, length);
    return {};
  }
  return QAccessibleTextInterface::textAtOffset(within(offset), boundary, start, end);
}

}  // namespace formulant::app
