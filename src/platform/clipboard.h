#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace formulant::platform {

/// Puts a formula on the desktop's clipboard: its markup as Unicode text (what the editor pastes
/// back), and for other programs the same formula as MathML (`application/mathml+xml`) and as
/// a picture. An empty MathML or picture is left out.
void PutOnClipboard(const QString& text, const QByteArray& mathml, const QImage& picture);

/// Puts a picture on the clipboard in place of what it held: `bitmap` as an image (offered as PNG,
/// BMP and the other image types), and, when given, a classic metafile as `image/x-wmf` and an
/// SVG as `image/svg+xml`. No text: Paste has nothing to read afterwards.
void PutPictureOnClipboard(const QImage& bitmap, const QByteArray& metafile = {},
                           const QByteArray& svg = {});

/// Whether the clipboard holds plain text, and that text.
bool ClipboardHasText();
QString ClipboardText();

}  // namespace formulant::platform
