#include "fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QtEndian>
#include <atomic>
#include <cmath>
#include <stdexcept>

#include "model/cp1250.h"
#include "model/round.h"

namespace formulant::render {
namespace {

// The vertical metrics and average width of the Symbol font the formula's sizes were made for,
// in units of its 1000-unit em. Its substitute draws the same outlines with the same advances, but
// its own OS/2 table declares a cell of exactly one em (750 + 250) that its tall signs overflow:
// the radical and the bracket pieces reach 926 units up and 293 down. With these numbers the
// radical meets its overbar, an integral clears its limits and brackets centre on their body, as
// the layout's offsets expect, and Greek letters keep their size beside Latin text.
constexpr int kSymbolUnitsPerEm = 1000;
constexpr int kSymbolWinAscent = 1005;
constexpr int kSymbolWinDescent = 220;
constexpr int kSymbolAverageWidth = 600;

quint16 bigEndian16(const QByteArray& table, int offset) {
  if (table.size() < offset + 2) return 0;
  return qFromBigEndian<quint16>(table.constData() + offset);
}

}  // namespace

QString findFontFile(const QString& family, const QString& style) {
  FcPattern* pattern = FcPatternCreate();
  const QByteArray fam = family.toUtf8();
  const QByteArray sty = style.toUtf8();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(fam.constData()));
  FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(sty.constData()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_FONTFORMAT, FC_STYLE, nullptr);
  FcFontSet* found = FcFontList(nullptr, pattern, objects);
  QString result;
  bool exact = false;  // the face's own style is the one asked for, not one of its other names
  for (int i = 0; found && i < found->nfont && !exact; ++i) {
    FcChar8* file = nullptr;
    FcChar8* format = nullptr;
    FcChar8* firstStyle = nullptr;
    if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
    if (FcPatternGetString(found->fonts[i], FC_FONTFORMAT, 0, &format) != FcResultMatch) continue;
    const QByteArray fmt(reinterpret_cast<const char*>(format));
    if (fmt != "TrueType" && fmt != "CFF") continue;
    // A condensed face lists the plain style among its names ("Condensed,Book").
    exact = FcPatternGetString(found->fonts[i], FC_STYLE, 0, &firstStyle) == FcResultMatch &&
            sty == reinterpret_cast<const char*>(firstStyle);
    if (result.isEmpty() || exact) result = QString::fromUtf8(reinterpret_cast<const char*>(file));
  }
  if (found) FcFontSetDestroy(found);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return result;
}

namespace {
std::atomic<quint64> g_faces{0};  // the faces made so far
}  // namespace

FontFace::FontFace(const QString& file, bool symbolCodes, const FontFace* cellOf)
    : m_file(file),
      m_serial(++g_faces),
      m_symbolCodes(symbolCodes),
      m_advanceCache(0x10000, -1),
      m_glyphCache(0x10000, kUnknownGlyph) {
  QRawFont probe(file, 100, QFont::PreferNoHinting);
  if (!probe.isValid())
    throw std::runtime_error("Nie można wczytać pliku czcionki " + file.toStdString());
  m_unitsPerEm = int(std::lround(probe.unitsPerEm()));
  const QByteArray os2 = probe.fontTable("OS/2");
  if (os2.size() >= 78) {
    m_xAvgCharWidth = qint16(bigEndian16(os2, 2));
    m_winAscent = bigEndian16(os2, 74);
    m_winDescent = bigEndian16(os2, 76);
  }
  if (m_xAvgCharWidth <= 0) m_xAvgCharWidth = m_unitsPerEm / 2;
  if (symbolCodes && m_unitsPerEm == kSymbolUnitsPerEm) {
    m_winAscent = kSymbolWinAscent;
    m_winDescent = kSymbolWinDescent;
    m_xAvgCharWidth = kSymbolAverageWidth;
  }
  if (cellOf) {
    const double scale = double(m_unitsPerEm) / cellOf->unitsPerEm();
    m_winAscent = int(std::lround(cellOf->winAscent() * scale));
    m_winDescent = int(std::lround(cellOf->winDescent() * scale));
  }
  // At one pixel per font unit the advances come out in font units.
  m_raw = embeddable(file, probe, m_unitsPerEm);
}

// The face of `file` at `pixelSize` as the font database knows it, so that a PDF embeds the
// font and keeps the text as text (a face read from bytes has no file a PDF writer could embed
// from, and is drawn as outlines). The file's own bytes when the database gives another face.
QRawFont FontFace::embeddable(const QString& file, const QRawFont& probe, double pixelSize) {
  QRawFont own(file, pixelSize, QFont::PreferNoHinting);
  const int id = QFontDatabase::addApplicationFont(file);
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) return own;
  QFont font(families.front());
  font.setStyleName(probe.styleName());
  font.setPixelSize(qMax(1, int(std::lround(pixelSize))));
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::NoFontMerging);
  QRawFont known = QRawFont::fromFont(font);
  // The same face: the same tables.
  if (!known.isValid() || known.fontTable("head") != probe.fontTable("head") ||
      known.fontTable("cmap") != probe.fontTable("cmap"))
    return own;
  known.setPixelSize(pixelSize);
  return known;
}

char32_t FontFace::codePoint(char16_t c) const {
  if (!m_symbolCodes) return c;
  // A stored Symbol character is the Windows-1250 character of its code; the font's own
  // character map is indexed by that code.
  if (auto byte = model::cp1250::fromUnicode(c)) return *byte;
  return c;
}

quint32 FontFace::glyphIndex(char16_t c) const {
  quint32& cached = m_glyphCache[c];
  if (cached != kUnknownGlyph) return cached;
  quint32 glyph = 0;
  int count = 1;
  const QChar unit(char16_t(codePoint(c)));
  if (QChar::isSurrogate(c) || !m_raw.glyphIndexesForChars(&unit, 1, &glyph, &count)) glyph = 0;
  cached = glyph;
  return glyph;
}

QRawFont FontFace::rawAt(double pixelSize) const {
  auto found = m_sizes.find(pixelSize);
  if (found != m_sizes.end()) return found->second;
  // Zooming and tall brackets ask for ever new sizes; forget them all now and then rather than
  // hold every engine for the life of the process.
  if (m_sizes.size() >= 256) m_sizes.clear();
  QRawFont sized = m_raw;
  sized.setPixelSize(pixelSize);
  return m_sizes.emplace(pixelSize, std::move(sized)).first->second;
}

int FontFace::designAdvance(char16_t c) const {
  int& cached = m_advanceCache[c];
  if (cached >= 0) return cached;
  quint32 glyph = glyphIndex(c);
  if (glyph == 0) {
    cached = 0;
    return 0;
  }
  QPointF adv;
  m_raw.advancesForGlyphIndexes(&glyph, &adv, 1,
                                QRawFont::SeparateAdvances | QRawFont::UseDesignMetrics);
  cached = int(std::lround(adv.x()));
  return cached;
}

void FontFace::pairGlyph(QStringView pair, quint32* glyph, int* advance) const {
  const auto glyphs = m_raw.glyphIndexesForString(pair.toString());
  if (glyphs.isEmpty() || glyphs.front() == 0) return;
  const auto adv = m_raw.advancesForGlyphIndexes(
      glyphs, QRawFont::SeparateAdvances | QRawFont::UseDesignMetrics);
  *glyph = glyphs.front();
  if (!adv.isEmpty()) *advance = int(std::lround(adv.front().x()));
}

qint64 FontFace::designAdvance(QStringView text) const {
  qint64 sum = 0;
  forEachGlyph(text, [&sum](quint32, int advance) { sum += advance; });
  return sum;
}

FontSet::FontSet() {
  struct Wanted {
    const char* style;
    const char* fallback;
  };
  const Wanted serif[4] = {
      {"Regular", "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf"},
      {"Italic", "/usr/share/fonts/truetype/liberation/LiberationSerif-Italic.ttf"},
      {"Bold", "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf"},
      {"Bold Italic", "/usr/share/fonts/truetype/liberation/LiberationSerif-BoldItalic.ttf"},
  };
  auto locate = [](const QString& family, const char* style, const char* fallback,
                   const char* package) {
    QString file = findFontFile(family, QString::fromLatin1(style));
    if (file.isEmpty() && QFile::exists(QString::fromLatin1(fallback)))
      file = QString::fromLatin1(fallback);
    if (file.isEmpty())
      throw std::runtime_error("Czcionka " + family.toStdString() + " " + style +
                               " nie jest zainstalowana (pakiet Debiana " + package + ")");
    return file;
  };
  for (int i = 0; i < 4; ++i)
    m_serif[i] =
        std::make_unique<FontFace>(locate(QStringLiteral("Liberation Serif"), serif[i].style,
                                          serif[i].fallback, "fonts-liberation"),
                                   false);
  m_symbol = std::make_unique<FontFace>(
      locate(QStringLiteral("Standard Symbols PS"), "Regular",
             "/usr/share/fonts/opentype/urw-base35/StandardSymbolsPS.otf", "fonts-urw-base35"),
      true);
  m_sign = std::make_unique<FontFace>(
      locate(QString::fromUtf16(model::symbol::kSignFont), "Book",
             "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fonts-dejavu-core"),
      false);
  // The few signs DejaVu Sans lacks: without STIXGeneral they are measured and drawn as DejaVu
  // Sans draws what it has not (as nothing), and the program still starts.
  const QString wide =
      findFontFile(QString::fromUtf16(model::symbol::kWideSignFont), QStringLiteral("Regular"));
  const QString wideFallback =
      QStringLiteral("/usr/share/fonts/opentype/stix/STIXGeneral-Regular.otf");
  if (!wide.isEmpty() || QFile::exists(wideFallback))
    m_wideSign =
        std::make_unique<FontFace>(wide.isEmpty() ? wideFallback : wide, false, m_sign.get());
}

const FontSet& FontSet::instance() {
  static const FontSet fonts;
  return fonts;
}

bool FontSet::isSymbolFont(const QString& fontName) {
  // Asked for every text measured and drawn: rule out other names by their length first.
  return fontName.size() == 6 &&
         fontName.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

const FontFace& FontSet::face(const QString& fontName, model::TFontStyles style) const {
  if (isSymbolFont(fontName)) return *m_symbol;
  if (fontName == m_signName) return *m_sign;
  if (fontName == m_wideSignName) return m_wideSign ? *m_wideSign : *m_sign;
  return *m_serif[(style.italic ? 1 : 0) + (style.bold ? 2 : 0)];
}

int FontMeasurer::advance(const QString& fontName, int fontHeight, model::TFontStyles style,
                          QStringView text) const {
  const FontFace& f = m_fonts.face(fontName, style);
  const double units = double(f.designAdvance(text));
  return model::Round(units * f.emSize(fontHeight) / f.unitsPerEm());
}

}  // namespace formulant::render
