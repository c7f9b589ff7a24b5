#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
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

}  // namespace cp1250
}  // namespace formulant::model
