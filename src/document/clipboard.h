#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace formulant::model {
class TEqbody;
}

namespace formulant::document {

/// What Copy puts on the clipboard for one laid-out element.
struct ClipboardContent {
  QString markup;     ///< the element's markup, trimmed: what the editor pastes back
  QByteArray mathml;  ///< the element as a MathML document (UTF-8), for other programs
  QImage picture;     ///< the element on white with a margin of 5 pixels, for other programs
};

ClipboardContent ClipboardContentOf(const model::TEqbody& element);

}  // namespace formulant::document
