#include "document.h"

#include <QStringDecoder>
#include <QXmlStreamReader>
#include <algorithm>

#include "model/cp1250.h"
#include "model/language.h"
#include "model/xml_escape.h"
#include "textfile.h"

namespace formulant::markup {

namespace {

constexpr QByteArrayView kTrailerWord = "\\MFRMinfo{";

// The SVG element that holds the formula's markup, in the program's own namespace.
constexpr char kSvgNamespace[] = "urn:x-formulant:markup";
constexpr char kSvgElement[] = "markup";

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

// The encoding an XML declaration at the text's start (after blanks) names, as written; empty
// when there is none.
QByteArrayView declaredEncoding(QByteArrayView bytes) {
  qsizetype i = 0;
  while (i < bytes.size() && isXmlBlank(bytes[i])) ++i;
  constexpr QByteArrayView kOpen = "<?xml";
  if (!bytes.sliced(i).startsWith(kOpen)) return {};
  i += kOpen.size();
  if (i == bytes.size() || !isXmlBlank(bytes[i])) return {};  // "<?xml-stylesheet" is none
  const qsizetype close = bytes.indexOf(QByteArrayView("?>"), i);
  if (close < 0) return {};
  const QByteArrayView declaration = bytes.sliced(i, close - i);
  constexpr QByteArrayView kName = "encoding";
  qsizetype at = declaration.indexOf(kName);
  if (at < 0) return {};
  at += kName.size();
  while (at < declaration.size() && isXmlBlank(declaration[at])) ++at;
  if (at == declaration.size() || declaration[at++] != '=') return {};
  while (at < declaration.size() && isXmlBlank(declaration[at])) ++at;
  if (at == declaration.size() || (declaration[at] != '"' && declaration[at] != '\'')) return {};
  const char quote = declaration[at++];
  const qsizetype end = declaration.indexOf(quote, at);
  return end < 0 ? QByteArrayView() : declaration.sliced(at, end - at);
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

namespace {

// The five pictures that carry their markup after the picture data.
bool CarriesMarkupBlock(const QString& path) {
  const QString ending = path.right(4).toUpper();
  return ending == u".BMP" || ending == u".GIF" || ending == u".WMF" || ending == u".JPG" ||
         ending == u".PNG";
}

bool IsSvg(const QString& path) {
  return path.endsWith(u".svg", Qt::CaseInsensitive);
}

}  // namespace

bool IsPictureDocument(const QString& path) {
  return CarriesMarkupBlock(path) || IsSvg(path);
}

QByteArray SvgWithMarkup(const QByteArray& svg, const QString& markup) {
  // Right after the root element's start tag.
  const qsizetype root = svg.indexOf("<svg");
  const qsizetype end = root < 0 ? -1 : svg.indexOf('>', root);
  if (end < 0) return svg;
  // A reader of XML turns a line break's CR LF into LF: the CR is written as a reference, so
  // that the markup comes back as it was. The other control characters XML takes in no form: a
  // field that holds one (an import's) has it as its picture (U+2400 on), which no markup holds.
  QString text = model::XmlEscaped(markup, model::kXmlGt).replace(u'\r', QStringLiteral("&#13;"));
  for (QChar& c : text)
    if (c.unicode() < 0x20 && c != u'\t' && c != u'\n') c = QChar(char16_t(0x2400 + c.unicode()));
  const QString metadata =
      QStringLiteral(
          "\n<metadata><formulant:%1 xmlns:formulant=\"%2\">%3</formulant:%1></metadata>")
          .arg(QLatin1String(kSvgElement), QLatin1String(kSvgNamespace), text);
  QByteArray result = svg;
  result.insert(end + 1, metadata.toUtf8());
  return result;
}

bool SvgMarkup(const QByteArray& svg, QString* markup) {
  QXmlStreamReader xml(svg);
  // An error ends the reading too.
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement &&
        xml.name() == QLatin1String(kSvgElement) &&
        xml.namespaceUri() == QLatin1String(kSvgNamespace)) {
      *markup = xml.readElementText();
      for (QChar& c : *markup)
        if (c.unicode() >= 0x2400 && c.unicode() < 0x2420 && c != QChar(0x2409) &&
            c != QChar(0x240A) && c != QChar(0x240D))
          c = QChar(char16_t(c.unicode() - 0x2400));
      return !xml.hasError();
    }
  }
  return false;
}

QString WholeDocumentText(const QByteArray& bytes, bool anyUtf8) {
  // The program's own documents and files of earlier versions are Windows-1250 (native markup,
  // MathML that declares it). Other programs write UTF-8: a text that begins with the byte
  // order mark, which no Windows-1250 document begins with ("ďťż"), is UTF-8; so is LaTeX or
  // MathML whose bytes are UTF-8 and that declares no other encoding (Windows-1250 text with
  // letters beyond ASCII is almost never valid UTF-8). The reader keeps of its characters what
  // the documents can store.
  constexpr QByteArrayView kUtf8Mark = "\xEF\xBB\xBF";
  if (bytes.startsWith(kUtf8Mark))
    return model::cp1250::composed(
        QString::fromUtf8(QByteArrayView(bytes).sliced(kUtf8Mark.size())));
  // UTF-16, which some programs write MathML in, begins with its byte order mark ("˙ţ" or "ţ˙"
  // in Windows-1250, which no document of ours begins with).
  if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    QStringDecoder utf16(
        bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
        QStringDecoder::Flag::Stateless);
    return model::cp1250::composed(utf16(QByteArrayView(bytes).sliced(2)));
  }
  const QByteArrayView declared = declaredEncoding(bytes);
  if ((anyUtf8 || !bytes.contains("\\MFRM")) &&
      (declared.isEmpty() || declared.compare("UTF-8", Qt::CaseInsensitive) == 0)) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError()) return model::cp1250::composed(text);
  }
  return model::cp1250::decode(bytes);
}

DocumentText ReadDocumentText(const QString& path) {
  DocumentText doc;
  const QString ending = path.right(4).toUpper();
  const bool whole = ending == u".TEX" || ending == u".MML";
  const bool picture = CarriesMarkupBlock(path);
  const bool svg = IsSvg(path);
  if (!whole && !picture && !svg) {
    doc.error = OpenError::UnknownType;
    doc.message = model::Tr(
                      "Nie można otworzyć pliku %1: to nie jest dokument ze wzorem "
                      "(.tex, .mml, .bmp, .gif, .wmf, .jpg, .png lub .svg)")
                      .arg(path);
    return doc;
  }
  QByteArray bytes;
  if (!ReadFileBytes(path, &bytes, &doc.message)) {
    doc.error = OpenError::CannotRead;
    return doc;
  }
  const auto noFormula = [&doc, &path] {
    doc.error = OpenError::NoMarkup;
    doc.message = model::Tr("Nie można otworzyć pliku %1: obraz nie zawiera wzoru").arg(path);
    return doc;
  };
  if (svg) {
    if (!SvgMarkup(bytes, &doc.text)) return noFormula();
    return doc;
  }
  if (picture) {
    QByteArray block;
    if (!EmbeddedMarkupBlock(bytes, &block)) return noFormula();
    bytes = block;
  }
  doc.text = whole ? WholeDocumentText(bytes) : model::cp1250::decode(bytes);
  return doc;
}

}  // namespace formulant::markup
