#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace formulant::model {

/// The Windows-1250 code page, the one 8-bit character set of the formula's files. Bytes that the
/// code page leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98) map to the control character of the
/// same number, so every byte survives a read and a write.
namespace cp1250 {

/// The character of byte `b`.
char16_t toUnicode(unsigned char b);
/// The byte of `c`, or nothing when the code page has no byte for it.
std::optional<unsigned char> fromUnicode(char16_t c);

/// Bytes to text, one character per byte.
QString decode(QByteArrayView bytes);
/// Text to bytes, one byte per character; a character without a byte becomes "?".
QByteArray encode(QStringView text);

/// The characters a text could not keep because the code page has no byte for them: each once,
/// in the order they were met. A surrogate pair (an emoji, say) is one character.
class LeftOut {
 public:
  /// Notes the character `c` (one UTF-16 unit, or a surrogate pair).
  void add(QStringView c);
  bool isEmpty() const { return m_characters.isEmpty(); }
  const QStringList& characters() const { return m_characters; }

 private:
  QStringList m_characters;
  QSet<QString> m_seen;
};

/// `text` with every letter and the combining accents after it composed into the one character
/// Unicode has for them (NFC): "z" and U+0307 become "ż", which the code page stores. Text is
/// composed so before anything decides which of its characters the documents can keep.
QString composed(const QString& text);

/// Whether every character of `text` has a byte.
bool encodable(QStringView text);
/// The characters of `text` that have a byte, in their order; the others are noted in
/// `leftOut` when it is given.
QString encodablePart(QStringView text, LeftOut* leftOut = nullptr);
/// The length of the character that starts at `i`: 2 for a surrogate pair, else 1.
qsizetype characterLength(QStringView text, qsizetype i);

}  // namespace cp1250
}  // namespace formulant::model
