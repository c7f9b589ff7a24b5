#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace formulant::platform {

/// Puts a formula on the desktop's clipboard: its markup as Unicode text (what the editor pastes
/// back), and for other programs the same formula as MathML (`application/mathml+xml`) and as
/// a picture. An empty MathML or picture is left out.
void PutOnClipboard(const QString& text, const QByteArray& mathml, const QImage& picture);

/// Whether the clipboard holds plain text, and that text.
bool ClipboardHasText();
QString ClipboardText();

}  // namespace formulant::platform
