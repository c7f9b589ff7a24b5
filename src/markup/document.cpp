#include "document.h"

#include <QStringDecoder>
#include <algorithm>

#include "model/cp1250.h"
#include "textfile.h"

namespace formulant::markup {

namespace {

constexpr QByteArrayView kTrailerWord = "\\MFRMinfo{";

// Digits with leading blanks: the count of a trailer. -1 for anything else.
qint64 countOf(QByteArrayView text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i == text.size()) return -1;
  qint64 n = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9' || n > (qint64(1) << 40)) return -1;
    n = n * 10 + (text[i] - '0');
  }
  return n;
}

bool isXmlBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Whether the text begins, after blanks, with an XML declaration whose encoding is UTF-8 (in
// any case, in either quotes), as a MathML document from our clipboard or from most programs
// does.
bool declaresUtf8(QByteArrayView bytes) {
  qsizetype i = 0;
  while (i < bytes.size() && isXmlBlank(bytes[i])) ++i;
  constexpr QByteArrayView kOpen = "<?xml";
  if (!bytes.sliced(i).startsWith(kOpen)) return false;
  i += kOpen.size();
  if (i == bytes.size() || !isXmlBlank(bytes[i])) return false;  // "<?xml-stylesheet" is none
  const qsizetype close = bytes.indexOf(QByteArrayView("?>"), i);
  if (close < 0) return false;
  const QByteArrayView declaration = bytes.sliced(i, close - i);
  constexpr QByteArrayView kName = "encoding";
  qsizetype at = declaration.indexOf(kName);
  if (at < 0) return false;
  at += kName.size();
  while (at < declaration.size() && isXmlBlank(declaration[at])) ++at;
  if (at == declaration.size() || declaration[at++] != '=') return false;
  while (at < declaration.size() && isXmlBlank(declaration[at])) ++at;
  if (at == declaration.size() || (declaration[at] != '"' && declaration[at] != '\'')) return false;
  const char quote = declaration[at++];
  const qsizetype end = declaration.indexOf(quote, at);
  return end >= 0 && declaration.sliced(at, end - at).compare("UTF-8", Qt::CaseInsensitive) == 0;
}

}  // namespace

QByteArray EmbeddedMarkupTrailer(qint64 blockLength) {
  return kTrailerWord.toByteArray() + QByteArray::number(blockLength).rightJustified(6, ' ') + '}';
}

QByteArray EmbeddedMarkup(const QString& markup) {
  const QByteArray block = model::cp1250::encode(markup) + "\r\n";
  return block + EmbeddedMarkupTrailer(block.size());
}

bool EmbeddedMarkupBlock(const QByteArray& file, QByteArray* block) {
  if (file.size() < 17 || !file.endsWith('}')) return false;
  // The trailer ends the file: look for its word in the last few bytes.
  const qsizetype from = std::max<qsizetype>(0, file.size() - 40);
  const qsizetype word = file.lastIndexOf(kTrailerWord);
  qint64 n = -1;
  qsizetype trailer = 17;
  if (word >= from) {
    const qsizetype digits = word + kTrailerWord.size();
    n = countOf(QByteArrayView(file).sliced(digits, file.size() - 1 - digits));
    trailer = file.size() - word;
  } else {
    n = countOf(QByteArrayView(file).sliced(file.size() - 7, 6));
  }
  if (n < 0 || file.size() - n - trailer < 0) return false;
  *block = file.mid(file.size() - n - trailer);
  return true;
}

bool IsPictureDocument(const QString& path) {
  const QString ending = path.right(4).toUpper();
  return ending == u".BMP" || ending == u".GIF" || ending == u".WMF" || ending == u".JPG" ||
         ending == u".PNG";
}

DocumentText ReadDocumentText(const QString& path) {
  DocumentText doc;
  const QString ending = path.right(4).toUpper();
  const bool whole = ending == u".TEX" || ending == u".MML";
  const bool picture = IsPictureDocument(path);
  if (!whole && !picture) {
    doc.error = OpenError::UnknownType;
    doc.message = QStringLiteral(
                      "Nie można otworzyć pliku %1: to nie jest dokument ze wzorem "
                      "(.tex, .mml, .bmp, .gif, .wmf, .jpg lub .png)")
                      .arg(path);
    return doc;
  }
  QByteArray bytes;
  if (!ReadFileBytes(path, &bytes, &doc.message)) {
    doc.error = OpenError::CannotRead;
    return doc;
  }
  if (picture) {
    QByteArray block;
    if (!EmbeddedMarkupBlock(bytes, &block)) {
      doc.error = OpenError::NoMarkup;
      doc.message =
          QStringLiteral("Nie można otworzyć pliku %1: obraz nie zawiera wzoru").arg(path);
      return doc;
    }
    bytes = block;
  }
  // A text file that other programs wrote in UTF-8 says so with the byte order mark, which no
  // Windows-1250 document begins with ("ďťż"), or, a MathML document, in its XML declaration;
  // such a document is UTF-8 when its bytes are (files of earlier versions declare nothing, and
  // a document that declares UTF-8 but holds other bytes is read as the 8-bit files are). The
  // reader keeps of its characters what the documents can store.
  constexpr QByteArrayView kUtf8Mark = "\xEF\xBB\xBF";
  if (whole && bytes.startsWith(kUtf8Mark)) {
    doc.text =
        model::cp1250::composed(QString::fromUtf8(QByteArrayView(bytes).sliced(kUtf8Mark.size())));
    return doc;
  }
  if (whole && declaresUtf8(bytes)) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError()) {
      doc.text = model::cp1250::composed(text);
      return doc;
    }
  }
  doc.text = model::cp1250::decode(bytes);
  return doc;
}

}  // namespace formulant::markup
