#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace formulant::platform {

/// The clipboard type of the program's own markup of a formula (UTF-8).
inline constexpr char kMarkupMime[] = "application/x-formulant";

/// Puts a formula on the desktop's clipboard: `text` as the plain text (LaTeX, which text
/// programs take), its markup under the program's own type (what the editor pastes back), and
/// for other programs the same formula as MathML (`application/mathml+xml`) and as a picture.
/// An empty markup, MathML or picture is left out.
void PutOnClipboard(const QString& text, const QString& markup, const QByteArray& mathml,
                    const QImage& picture);

/// Puts `text` on the clipboard as its only content.
void PutTextOnClipboard(const QString& text);

/// Puts a picture on the clipboard in place of what it held: `bitmap` as an image (offered as PNG,
/// BMP and the other image types), and, when given, a classic metafile as `image/x-wmf` and an
/// SVG as `image/svg+xml`. No text: Paste has nothing to read afterwards.
void PutPictureOnClipboard(const QImage& bitmap, const QByteArray& metafile = {},
                           const QByteArray& svg = {});

/// Whether the clipboard holds something to paste: a formula's markup or plain text.
bool ClipboardHasText();

/// What Paste reads: the markup under the program's own type when the clipboard holds it (a copy
/// in this or another editor, exact), otherwise the plain text (LaTeX, MathML, markup of earlier
/// versions, or any text) for the imports.
struct ClipboardPaste {
  QString text;
  bool markup = false;  ///< `text` is the program's markup
};
ClipboardPaste ClipboardForPaste();

}  // namespace formulant::platform
