#include "metafile.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>
#include <QTransform>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "model/cp1250.h"
#include "model/language.h"

namespace formulant::platform {
namespace {

// The published record numbers and constants of the two formats.
namespace gdi {
constexpr int PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5;
constexpr int BS_SOLID = 0, BS_NULL = 1;
constexpr int TRANSPARENT = 1;
constexpr int TA_BASELINE = 24;  // with TA_LEFT and TA_NOUPDATECP, both 0
constexpr int ALTERNATE = 1, WINDING = 2;
constexpr int MM_ANISOTROPIC = 8;
constexpr int FW_NORMAL = 400, FW_BOLD = 700;
constexpr int SYMBOL_CHARSET = 2, EASTEUROPE_CHARSET = 238;
constexpr int VARIABLE_PITCH_ROMAN = 0x12;  // VARIABLE_PITCH | FF_ROMAN
constexpr quint32 SRCCOPY = 0x00CC0020;
constexpr int kDpi = 96;
}  // namespace gdi

namespace emr {
constexpr quint32 HEADER = 1, POLYGON = 3, POLYLINE = 4, POLYPOLYGON = 8, EOF_ = 14, SETBKMODE = 18,
                  SETPOLYFILLMODE = 19, SETTEXTALIGN = 22, SETTEXTCOLOR = 24, SELECTOBJECT = 37,
                  CREATEPEN = 38, CREATEBRUSHINDIRECT = 39, DELETEOBJECT = 40, STRETCHDIBITS = 81,
                  EXTCREATEFONTINDIRECTW = 82, EXTTEXTOUTW = 84;
constexpr quint32 kSignature = 0x464D4520;  // " EMF"
}  // namespace emr

namespace meta {
constexpr int SETBKMODE = 0x0102, SETMAPMODE = 0x0103, SETPOLYFILLMODE = 0x0106,
              SETTEXTCOLOR = 0x0209, SETWINDOWORG = 0x020B, SETWINDOWEXT = 0x020C,
              SELECTOBJECT = 0x012D, SETTEXTALIGN = 0x012E, DELETEOBJECT = 0x01F0,
              CREATEPENINDIRECT = 0x02FA, CREATEFONTINDIRECT = 0x02FB, CREATEBRUSHINDIRECT = 0x02FC,
              POLYGON = 0x0324, POLYLINE = 0x0325, POLYPOLYGON = 0x0538, EXTTEXTOUT = 0x0A32,
              STRETCHDIB = 0x0F43;
constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
}  // namespace meta

// Little-endian bytes of records.
class Bytes {
 public:
  void u8(int v) { m_data.append(char(quint8(v))); }
  void u16(int v) { put<quint16>(quint16(v)); }
  void u32(quint32 v) { put<quint32>(v); }
  void i32(qint32 v) { put<qint32>(v); }
  void f32(float v) {
    quint32 bits;
    std::memcpy(&bits, &v, 4);
    u32(bits);
  }
  void raw(const QByteArray& bytes) { m_data.append(bytes); }
  void zeros(qsizetype n) { m_data.append(n, '\0'); }
  void padTo(int alignment) {
    while (m_data.size() % alignment) m_data.append('\0');
  }
  qsizetype size() const { return m_data.size(); }
  void patch32(qsizetype at, quint32 v) { qToLittleEndian(v, m_data.data() + at); }
  const QByteArray& data() const { return m_data; }

 private:
  template <typename T>
  void put(T v) {
    char b[sizeof(T)];
    qToLittleEndian(v, b);
    m_data.append(b, sizeof(T));
  }
  QByteArray m_data;
};

// A rectangle as the formats give one: left, top, right, bottom.
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
};

Box BoundsOf(const QPolygon& points) {
  const QRect r = points.boundingRect();
  return {r.left(), r.top(), r.right(), r.bottom()};
}

struct GdiPen {
  int style = gdi::PS_SOLID;
  int width = 0;
  QRgb colour = 0;
  friend bool operator==(const GdiPen&, const GdiPen&) = default;
};

struct GdiBrush {
  bool hollow = false;
  QRgb colour = 0;
  friend bool operator==(const GdiBrush&, const GdiBrush&) = default;
};

struct GdiFont {
  QString face;
  int height = 0;  // positive: the cell height; negative: the em height
  int width = 0;   // the average character width; 0: the face's own
  int weight = gdi::FW_NORMAL;
  bool italic = false;
  int charset = gdi::EASTEUROPE_CHARSET;
  int pitchAndFamily = 0;
  friend bool operator==(const GdiFont&, const GdiFont&) = default;
};

quint32 ColorRef(QRgb c) {
  return quint32(qRed(c)) | quint32(qGreen(c)) << 8 | quint32(qBlue(c)) << 16;
}

// The device-independent bitmap of an image: its 40-byte header and its rows, bottom-up, 24-bit,
// each padded to four bytes. Transparent parts lie on white.
struct Dib {
  QByteArray header;
  QByteArray bits;
};

Dib DibOf(const QImage& image) {
  QImage flat(image.size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  {
    QPainter p(&flat);
    p.drawImage(0, 0, image);
  }
  const QImage bgr = flat.convertToFormat(QImage::Format_BGR888);
  const int stride = (bgr.width() * 3 + 3) / 4 * 4;
  Dib dib;
  dib.bits.reserve(qsizetype(stride) * bgr.height());
  for (int y = bgr.height() - 1; y >= 0; --y) {
    dib.bits.append(reinterpret_cast<const char*>(bgr.constScanLine(y)), bgr.width() * 3);
    dib.bits.append(stride - bgr.width() * 3, '\0');
  }
  Bytes h;
  h.u32(40);
  h.i32(bgr.width());
  h.i32(bgr.height());
  h.u16(1);   // planes
  h.u16(24);  // bits per pixel
  h.u32(0);   // no compression
  h.u32(quint32(dib.bits.size()));
  h.i32(3780);  // 96 dots per inch, in dots per metre
  h.i32(3780);
  h.u32(0);
  h.u32(0);
  dib.header = h.data();
  return dib;
}

// What each format makes of the drawing operations. The engine decides what to draw and with
// which objects; a writer only puts the records in its format.
class RecordWriter {
 public:
  virtual ~RecordWriter() = default;
  /// The index the first object gets.
  virtual int firstObject() const = 0;
  virtual void createPen(int index, const GdiPen& pen) = 0;
  virtual void createBrush(int index, const GdiBrush& brush) = 0;
  virtual void createFont(int index, const GdiFont& font) = 0;
  virtual void select(int index) = 0;
  virtual void remove(int index) = 0;
  virtual void textColour(QRgb colour) = 0;
  virtual void polyFillMode(int mode) = 0;
  virtual void polyline(const QPolygon& points) = 0;
  virtual void polyPolygon(const QList<QPolygon>& polygons) = 0;
  /// Text starting at `baseline`, each UTF-16 unit advancing by `advances`; a Symbol font's
  /// stored characters stand for their 8-bit codes.
  virtual void text(QPoint baseline, const QString& text, bool symbolFont,
                    const QList<int>& advances, const Box& bounds) = 0;
  virtual void picture(const Box& target, const Dib& dib, QSize source) = 0;
  /// The complete file: header, the records so far, end record.
  virtual QByteArray file(QSize size, int objects, QString* error) const = 0;
};

// The enhanced metafile: 32-bit records whose size is a multiple of four bytes.
class EmfWriter : public RecordWriter {
 public:
  EmfWriter() {
    simple(emr::SETBKMODE, {gdi::TRANSPARENT});
    simple(emr::SETTEXTALIGN, {gdi::TA_BASELINE});
  }

  int firstObject() const override { return 1; }  // index 0 stands for the metafile itself

  void createPen(int index, const GdiPen& pen) override {
    simple(emr::CREATEPEN,
           {quint32(index), quint32(pen.style), quint32(pen.width), 0, ColorRef(pen.colour)});
  }
  void createBrush(int index, const GdiBrush& brush) override {
    simple(emr::CREATEBRUSHINDIRECT,
           {quint32(index), quint32(brush.hollow ? gdi::BS_NULL : gdi::BS_SOLID),
            ColorRef(brush.colour), 0});
  }
  void createFont(int index, const GdiFont& font) override {
    const qsizetype at = start(emr::EXTCREATEFONTINDIRECTW);
    m_out.u32(quint32(index));
    // LOGFONTW, then the rest of the 320-byte font description, left empty.
    m_out.i32(font.height);
    m_out.i32(font.width);
    m_out.i32(0);  // escapement
    m_out.i32(0);  // orientation
    m_out.i32(font.weight);
    m_out.u8(font.italic);
    m_out.u8(0);  // underline
    m_out.u8(0);  // strike-out
    m_out.u8(font.charset);
    m_out.u8(0);  // output precision
    m_out.u8(0);  // clip precision
    m_out.u8(0);  // quality
    m_out.u8(font.pitchAndFamily);
    const QString face = font.face.left(31);
    for (QChar c : face) m_out.u16(c.unicode());
    m_out.zeros((32 - face.size()) * 2);
    m_out.zeros(320 - 92);
    finish(at);
  }
  void select(int index) override { simple(emr::SELECTOBJECT, {quint32(index)}); }
  void remove(int index) override { simple(emr::DELETEOBJECT, {quint32(index)}); }
  void textColour(QRgb colour) override { simple(emr::SETTEXTCOLOR, {ColorRef(colour)}); }
  void polyFillMode(int mode) override { simple(emr::SETPOLYFILLMODE, {quint32(mode)}); }

  void polyline(const QPolygon& points) override {
    const qsizetype at = start(emr::POLYLINE);
    bounds(BoundsOf(points));
    m_out.u32(quint32(points.size()));
    for (QPoint p : points) point(p);
    finish(at);
  }
  void polyPolygon(const QList<QPolygon>& polygons) override {
    const qsizetype at = start(polygons.size() == 1 ? emr::POLYGON : emr::POLYPOLYGON);
    QPolygon all;
    for (const QPolygon& p : polygons) all += p;
    bounds(BoundsOf(all));
    if (polygons.size() != 1) {
      m_out.u32(quint32(polygons.size()));
      m_out.u32(quint32(all.size()));
      for (const QPolygon& p : polygons) m_out.u32(quint32(p.size()));
    } else {
      m_out.u32(quint32(all.size()));
    }
    for (QPoint p : all) point(p);
    finish(at);
  }

  void text(QPoint baseline, const QString& text, bool symbolFont, const QList<int>& advances,
            const Box& box) override {
    const qsizetype at = start(emr::EXTTEXTOUTW);
    bounds(box);
    m_out.u32(1);  // GM_COMPATIBLE
    // The scale from page units to hundredths of a millimetre.
    m_out.f32(2540.0f / gdi::kDpi);
    m_out.f32(2540.0f / gdi::kDpi);
    point(baseline);
    const quint32 chars = quint32(text.size());
    constexpr quint32 kStringOffset = 76;  // the record's fixed part
    const quint32 dxOffset = kStringOffset + (chars * 2 + 3) / 4 * 4;
    m_out.u32(chars);
    m_out.u32(kStringOffset);
    m_out.u32(0);     // options
    m_out.zeros(16);  // clipping rectangle: none
    m_out.u32(dxOffset);
    for (QChar c : text) {
      // The Symbol font is addressed by its 8-bit codes.
      const auto code = symbolFont ? model::cp1250::fromUnicode(c.unicode()) : std::nullopt;
      m_out.u16(code ? *code : c.unicode());
    }
    m_out.padTo(4);
    for (int dx : advances) m_out.i32(dx);
    finish(at);
  }

  void picture(const Box& target, const Dib& dib, QSize source) override {
    const qsizetype at = start(emr::STRETCHDIBITS);
    bounds(target);
    m_out.i32(target.left);
    m_out.i32(target.top);
    m_out.i32(0);
    m_out.i32(0);
    m_out.i32(source.width());
    m_out.i32(source.height());
    constexpr quint32 kHeaderOffset = 80;  // the record's fixed part
    m_out.u32(kHeaderOffset);
    m_out.u32(quint32(dib.header.size()));
    m_out.u32(kHeaderOffset + quint32(dib.header.size()));
    m_out.u32(quint32(dib.bits.size()));
    m_out.u32(0);  // DIB_RGB_COLORS
    m_out.u32(gdi::SRCCOPY);
    m_out.i32(target.right - target.left);
    m_out.i32(target.bottom - target.top);
    m_out.raw(dib.header);
    m_out.raw(dib.bits);
    finish(at);
  }

  QByteArray file(QSize size, int objects, QString*) const override {
    constexpr quint32 kHeaderSize = 108;
    constexpr quint32 kEofSize = 20;
    // A reference device of 96 dots per inch: 1920 x 1440 pixels are 508 x 381 mm.
    constexpr int kDevicePixels[2] = {1920, 1440};
    constexpr int kDeviceMm[2] = {508, 381};
    Bytes h;
    h.u32(emr::HEADER);
    h.u32(kHeaderSize);
    // Bounds in pixels and frame in hundredths of a millimetre, both inclusive.
    h.i32(0);
    h.i32(0);
    h.i32(size.width() - 1);
    h.i32(size.height() - 1);
    h.i32(0);
    h.i32(0);
    h.i32(int(std::lround(size.width() * 2540.0 / gdi::kDpi)) - 1);
    h.i32(int(std::lround(size.height() * 2540.0 / gdi::kDpi)) - 1);
    h.u32(emr::kSignature);
    h.u32(0x00010000);  // version
    h.u32(quint32(kHeaderSize + m_out.size() + kEofSize));
    h.u32(quint32(m_records + 2));
    h.u16(objects + 1);
    h.u16(0);
    h.u32(0);  // no description
    h.u32(0);
    h.u32(0);  // no palette
    h.i32(kDevicePixels[0]);
    h.i32(kDevicePixels[1]);
    h.i32(kDeviceMm[0]);
    h.i32(kDeviceMm[1]);
    h.u32(0);  // no pixel format
    h.u32(0);
    h.u32(0);  // not OpenGL
    h.u32(quint32(kDeviceMm[0] * 1000));
    h.u32(quint32(kDeviceMm[1] * 1000));
    h.raw(m_out.data());
    h.u32(emr::EOF_);
    h.u32(kEofSize);
    h.u32(0);   // no palette entries
    h.u32(16);  // where they would start
    h.u32(kEofSize);
    return h.data();
  }

 private:
  qsizetype start(quint32 type) {
    const qsizetype at = m_out.size();
    m_out.u32(type);
    m_out.u32(0);  // the size, set by finish
    return at;
  }
  void finish(qsizetype at) {
    m_out.padTo(4);
    m_out.patch32(at + 4, quint32(m_out.size() - at));
    ++m_records;
  }
  void simple(quint32 type, std::initializer_list<quint32> values) {
    const qsizetype at = start(type);
    for (quint32 v : values) m_out.u32(v);
    finish(at);
  }
  void bounds(const Box& box) {
    m_out.i32(box.left);
    m_out.i32(box.top);
    m_out.i32(box.right);
    m_out.i32(box.bottom);
  }
  void point(QPoint p) {
    m_out.i32(p.x());
    m_out.i32(p.y());
  }

  Bytes m_out;
  int m_records = 0;
};

// The classic metafile: 16-bit records counted in 16-bit words, parameters in reverse order of
// the function's arguments, coordinates in 16 bits; on disk behind the placeable header.
class WmfWriter : public RecordWriter {
 public:
  explicit WmfWriter(QSize size) {
    simple(meta::SETMAPMODE, {gdi::MM_ANISOTROPIC});
    simple(meta::SETWINDOWORG, {0, 0});
    simple(meta::SETWINDOWEXT, {size.height(), size.width()});
    simple(meta::SETBKMODE, {gdi::TRANSPARENT});
    simple(meta::SETTEXTALIGN, {gdi::TA_BASELINE});
  }

  int firstObject() const override { return 0; }

  void createPen(int, const GdiPen& pen) override {
    const qsizetype at = start(meta::CREATEPENINDIRECT);
    m_out.u16(pen.style);
    coordinate(pen.width);
    coordinate(0);
    m_out.u32(ColorRef(pen.colour));
    finish(at);
  }
  void createBrush(int, const GdiBrush& brush) override {
    const qsizetype at = start(meta::CREATEBRUSHINDIRECT);
    m_out.u16(brush.hollow ? gdi::BS_NULL : gdi::BS_SOLID);
    m_out.u32(ColorRef(brush.colour));
    m_out.u16(0);
    finish(at);
  }
  void createFont(int, const GdiFont& font) override {
    const qsizetype at = start(meta::CREATEFONTINDIRECT);
    coordinate(font.height);
    coordinate(font.width);
    m_out.u16(0);  // escapement
    m_out.u16(0);  // orientation
    m_out.u16(font.weight);
    m_out.u8(font.italic);
    m_out.u8(0);
    m_out.u8(0);
    m_out.u8(font.charset);
    m_out.u8(0);
    m_out.u8(0);
    m_out.u8(0);
    m_out.u8(font.pitchAndFamily);
    QByteArray face = model::cp1250::encode(font.face).left(31);
    face.append(32 - face.size(), '\0');
    m_out.raw(face);
    finish(at);
  }
  void select(int index) override { simple(meta::SELECTOBJECT, {index}); }
  void remove(int index) override { simple(meta::DELETEOBJECT, {index}); }
  void textColour(QRgb colour) override {
    const qsizetype at = start(meta::SETTEXTCOLOR);
    m_out.u32(ColorRef(colour));
    finish(at);
  }
  void polyFillMode(int mode) override { simple(meta::SETPOLYFILLMODE, {mode}); }

  void polyline(const QPolygon& points) override {
    const qsizetype at = start(meta::POLYLINE);
    count(points.size());
    for (QPoint p : points) point(p);
    finish(at);
  }
  void polyPolygon(const QList<QPolygon>& polygons) override {
    const qsizetype at = start(polygons.size() == 1 ? meta::POLYGON : meta::POLYPOLYGON);
    if (polygons.size() != 1) count(polygons.size());
    for (const QPolygon& p : polygons) count(p.size());
    for (const QPolygon& p : polygons)
      for (QPoint q : p) point(q);
    finish(at);
  }

  void text(QPoint baseline, const QString& text, bool, const QList<int>& advances,
            const Box&) override {
    const qsizetype at = start(meta::EXTTEXTOUT);
    coordinate(baseline.y());
    coordinate(baseline.x());
    count(text.size());
    m_out.u16(0);  // options: no rectangle
    // One byte per character: Windows-1250 for text, the Symbol font's codes for symbols.
    for (QChar c : text) m_out.u8(model::cp1250::fromUnicode(c.unicode()).value_or('?'));
    m_out.padTo(2);
    for (int dx : advances) coordinate(dx);
    finish(at);
  }

  void picture(const Box& target, const Dib& dib, QSize source) override {
    const qsizetype at = start(meta::STRETCHDIB);
    m_out.u32(gdi::SRCCOPY);
    m_out.u16(0);  // DIB_RGB_COLORS
    for (int v : {source.height(), source.width(), 0, 0, target.bottom - target.top,
                  target.right - target.left, target.top, target.left})
      coordinate(v);
    m_out.raw(dib.header);
    m_out.raw(dib.bits);
    finish(at);
  }

  QByteArray file(QSize size, int objects, QString* error) const override {
    if (m_tooLarge || size.width() > 0x7FFF || size.height() > 0x7FFF) {
      if (error)
        *error = model::Tr(
            "Obraz wzoru jest za duży na klasyczny metaplik (najwyżej 32767 punktów w każdą "
            "stronę)");
      return {};
    }
    constexpr quint32 kEofWords = 3;
    Bytes f;
    // The placeable header: where the picture lies and how many units make an inch.
    f.u32(meta::kPlaceableKey);
    f.u16(0);
    f.u16(0);
    f.u16(0);
    f.u16(size.width());
    f.u16(size.height());
    f.u16(gdi::kDpi);
    f.u32(0);
    quint16 checksum = 0;
    for (int i = 0; i < 10; ++i)
      checksum ^= qFromLittleEndian<quint16>(f.data().constData() + 2 * i);
    f.u16(checksum);
    constexpr quint32 kHeaderWords = 9;
    f.u16(1);  // a metafile in memory, as files hold it
    f.u16(kHeaderWords);
    f.u16(0x0300);
    f.u32(quint32(kHeaderWords + m_out.size() / 2 + kEofWords));
    f.u16(objects);
    f.u32(std::max(m_maxRecord, kEofWords));
    f.u16(0);
    f.raw(m_out.data());
    f.u32(kEofWords);
    f.u16(0);
    return f.data();
  }

 private:
  qsizetype start(int function) {
    const qsizetype at = m_out.size();
    m_out.u32(0);  // the size in words, set by finish
    m_out.u16(function);
    return at;
  }
  void finish(qsizetype at) {
    m_out.padTo(2);
    const quint32 words = quint32((m_out.size() - at) / 2);
    m_out.patch32(at, words);
    m_maxRecord = std::max(m_maxRecord, words);
  }
  void simple(int function, std::initializer_list<int> values) {
    const qsizetype at = start(function);
    for (int v : values) coordinate(v);
    finish(at);
  }
  void coordinate(int v) {
    if (v < -0x8000 || v > 0x7FFF) m_tooLarge = true;
    m_out.u16(v);
  }
  void count(qsizetype n) {
    if (n > 0x7FFF) m_tooLarge = true;
    m_out.u16(int(n));
  }
  void point(QPoint p) {
    coordinate(p.x());
    coordinate(p.y());
  }

  Bytes m_out;
  quint32 m_maxRecord = 0;
  bool m_tooLarge = false;
};

}  // namespace

// Turns what the painter draws into GDI operations: keeps the painter's pen, brush and
// transformation, and selects into the metafile a pen, a brush and a font only when one changes.
class MetafileEngine : public QPaintEngine {
 public:
  MetafileEngine(MetafileKind kind, QSize size)
      : QPaintEngine(AllFeatures),
        m_size(size),
        m_writer(kind == MetafileKind::Enhanced
                     ? std::unique_ptr<RecordWriter>(std::make_unique<EmfWriter>())
                     : std::make_unique<WmfWriter>(size)) {
    const bool keep = kind == MetafileKind::Enhanced;
    m_pens.capacity = keep ? 4 : 1;
    m_brushes.capacity = keep ? 4 : 1;
    m_fonts.capacity = keep ? 16 : 1;
  }

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return Type(User + 17); }

  void updateState(const QPaintEngineState& state) override {
    const DirtyFlags flags = state.state();
    if (flags & DirtyTransform) m_transform = state.transform();
    if (flags & DirtyPen) m_pen = state.pen();
    if (flags & DirtyBrush) m_brush = state.brush();
  }

  // Rectangles go as polygons: a polygon covers the same pixels in GDI as in every other
  // reader (GDI's rectangles leave out their right and bottom edges, other readers do not).
  void drawRects(const QRectF* rects, int count) override {
    for (int i = 0; i < count; ++i) {
      const QPointF corners[4] = {rects[i].topLeft(), rects[i].topRight(), rects[i].bottomRight(),
                                  rects[i].bottomLeft()};
      drawPolygon(corners, 4, OddEvenMode);
    }
  }

  void drawLines(const QLineF* lines, int count) override {
    if (penOf(m_pen).style == gdi::PS_NULL) return;
    usePen(penOf(m_pen));
    for (int i = 0; i < count; ++i)
      m_writer->polyline(QPolygon{m_transform.map(lines[i].p1()).toPoint(),
                                  m_transform.map(lines[i].p2()).toPoint()});
  }

  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    QPolygon polygon;
    for (int i = 0; i < count; ++i) polygon << m_transform.map(points[i]).toPoint();
    if (mode == PolylineMode) {
      if (penOf(m_pen).style == gdi::PS_NULL) return;
      usePen(penOf(m_pen));
      m_writer->polyline(polygon);
      return;
    }
    fill({polygon}, mode == WindingMode ? gdi::WINDING : gdi::ALTERNATE);
  }

  void drawPath(const QPainterPath& path) override {
    QList<QPolygon> polygons;
    for (const QPolygonF& p : path.toSubpathPolygons(m_transform)) polygons << p.toPolygon();
    if (!brushOf(m_brush).hollow) {
      fill(polygons, path.fillRule() == Qt::WindingFill ? gdi::WINDING : gdi::ALTERNATE);
      return;
    }
    if (penOf(m_pen).style == gdi::PS_NULL) return;
    usePen(penOf(m_pen));
    for (const QPolygon& p : polygons) m_writer->polyline(p);
  }

  void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
    drawImage(r, pm.toImage(), sr, Qt::AutoColor);
  }

  void drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                 Qt::ImageConversionFlags) override {
    const QImage part = image.copy(sr.toAlignedRect());
    if (part.isNull()) return;
    const QRect target = m_transform.mapRect(r).toAlignedRect();
    m_writer->picture(Box{target.left(), target.top(), target.left() + target.width(),
                          target.top() + target.height()},
                      DibOf(part), part.size());
  }

  // Text painted with QPainter::drawText: the QFont's family at its em size, each character
  // advancing as that font measures it.
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    const QString text = item.text();
    if (text.isEmpty()) return;
    const QFont font = item.font();
    const double sy = std::abs(m_transform.m22()), sx = std::abs(m_transform.m11());
    const double em =
        font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * gdi::kDpi / 72.0;
    GdiFont gdiFont{font.family(), -int(std::lround(em * sy)), 0,
                    font.bold() ? gdi::FW_BOLD : gdi::FW_NORMAL, font.italic()};
    const QFontMetricsF metrics(font);
    QList<int> advances;
    double x = 0;
    int drawn = 0;
    for (QChar c : text) {
      x += metrics.horizontalAdvance(c) * sx;
      advances << int(std::lround(x)) - drawn;
      drawn = int(std::lround(x));
    }
    putText(gdiFont, m_pen.color(), m_transform.map(p), text, false, advances);
  }

  void keepText(const render::KeptText& kept) {
    GdiFont font{kept.fontName,
                 kept.cellHeight,
                 kept.averageWidth,
                 kept.bold ? gdi::FW_BOLD : gdi::FW_NORMAL,
                 kept.italic,
                 kept.symbolFont ? gdi::SYMBOL_CHARSET : gdi::EASTEUROPE_CHARSET,
                 kept.symbolFont ? 0 : gdi::VARIABLE_PITCH_ROMAN};
    putText(font, kept.colour, kept.baseline, kept.text, kept.symbolFont, kept.advances);
  }

  QByteArray data(QString* error) const { return m_writer->file(m_size, m_maxObjects, error); }

 private:
  static GdiPen basePen(const QPen& pen) {
    GdiPen gdiPen;
    gdiPen.colour = pen.color().rgb();
    if (pen.style() == Qt::NoPen || pen.color().alpha() == 0) {
      gdiPen.style = gdi::PS_NULL;
      return gdiPen;
    }
    switch (pen.style()) {
      case Qt::DashLine:
      case Qt::CustomDashLine:
        gdiPen.style = gdi::PS_DASH;
        break;
      case Qt::DotLine:
        gdiPen.style = gdi::PS_DOT;
        break;
      case Qt::DashDotLine:
        gdiPen.style = gdi::PS_DASHDOT;
        break;
      case Qt::DashDotDotLine:
        gdiPen.style = gdi::PS_DASHDOTDOT;
        break;
      default:
        gdiPen.style = gdi::PS_SOLID;
        break;
    }
    // Cosmetic pens of a pixel or less are GDI's one-pixel pens (width 0).
    gdiPen.width = pen.widthF() <= 1 && pen.isCosmetic() ? 0 : int(std::lround(pen.widthF()));
    return gdiPen;
  }
  GdiPen penOf(const QPen& pen) const {
    GdiPen gdiPen = basePen(pen);
    if (!pen.isCosmetic() && gdiPen.width > 0) {
      const double scale = std::sqrt(std::abs(m_transform.determinant()));
      gdiPen.width = std::max(1, int(std::lround(pen.widthF() * scale)));
    }
    return gdiPen;
  }
  static GdiBrush brushOf(const QBrush& brush) {
    return GdiBrush{brush.style() == Qt::NoBrush || brush.color().alpha() == 0,
                    brush.color().rgb()};
  }

  void fill(const QList<QPolygon>& polygons, int fillMode) {
    const GdiPen pen = penOf(m_pen);
    const GdiBrush brush = brushOf(m_brush);
    if (polygons.isEmpty() || (pen.style == gdi::PS_NULL && brush.hollow)) return;
    if (fillMode != m_fillMode) {
      m_writer->polyFillMode(fillMode);
      m_fillMode = fillMode;
    }
    usePen(pen);
    useBrush(brush);
    m_writer->polyPolygon(polygons);
  }

  void putText(const GdiFont& font, const QColor& colour, QPointF baseline, const QString& text,
               bool symbolFont, const QList<int>& advances) {
    if (text.isEmpty()) return;
    use(font, m_fonts);
    if (!m_textColour || *m_textColour != colour.rgb()) {
      m_writer->textColour(colour.rgb());
      m_textColour = colour.rgb();
    }
    const QPoint at = baseline.toPoint();
    int width = 0;
    for (int dx : advances) width += dx;
    const int height = std::abs(font.height);
    m_writer->text(at, text, symbolFont, advances,
                   Box{at.x(), at.y() - height, at.x() + width, at.y() + height / 4});
  }

  void usePen(const GdiPen& pen) { use(pen, m_pens); }
  void useBrush(const GdiBrush& brush) { use(brush, m_brushes); }

  // The objects of one kind that live in the metafile, up to `capacity` of them. A formula
  // goes back and forth between a few fonts; an enhanced metafile keeps them to select again.
  // A classic one makes each object afresh when it changes, as some of its readers go wrong
  // when an object is selected a second time.
  template <typename T>
  struct Objects {
    struct Entry {
      T object;
      int index;
      quint64 lastUse;
    };
    std::vector<Entry> live;
    size_t capacity;
    int selected = -1;  // the index of the one selected
  };

  template <typename T>
  void use(const T& object, Objects<T>& objects) {
    auto& live = objects.live;
    auto found = std::find_if(live.begin(), live.end(),
                              [&](const auto& entry) { return entry.object == object; });
    if (found != live.end() && found->index == objects.selected) return;
    ++m_uses;
    if (found == live.end()) {
      const int index = take();
      if constexpr (std::is_same_v<T, GdiPen>)
        m_writer->createPen(index, object);
      else if constexpr (std::is_same_v<T, GdiBrush>)
        m_writer->createBrush(index, object);
      else
        m_writer->createFont(index, object);
      live.push_back({object, index, 0});
      found = live.end() - 1;
    }
    found->lastUse = m_uses;
    m_writer->select(found->index);
    objects.selected = found->index;
    // Beyond the capacity the one unused longest goes (never the one just selected).
    if (live.size() > objects.capacity) {
      const auto oldest =
          std::min_element(live.begin(), live.end(),
                           [](const auto& a, const auto& b) { return a.lastUse < b.lastUse; });
      m_writer->remove(oldest->index);
      m_used[size_t(oldest->index - m_writer->firstObject())] = false;
      live.erase(oldest);
    }
  }

  // The lowest free index: the one a reader of a classic metafile gives a new object.
  int take() {
    size_t i = 0;
    while (i < m_used.size() && m_used[i]) ++i;
    if (i == m_used.size()) m_used.push_back(false);
    m_used[i] = true;
    m_maxObjects = std::max(m_maxObjects, int(m_used.size()));
    return int(i) + m_writer->firstObject();
  }

  QSize m_size;
  std::unique_ptr<RecordWriter> m_writer;
  QTransform m_transform;
  QPen m_pen;
  QBrush m_brush;
  Objects<GdiPen> m_pens;
  Objects<GdiBrush> m_brushes;
  Objects<GdiFont> m_fonts;
  quint64 m_uses = 0;
  std::optional<QRgb> m_textColour;
  int m_fillMode = gdi::ALTERNATE;
  std::vector<bool> m_used;
  int m_maxObjects = 0;
};

Metafile::Metafile(MetafileKind kind, QSize size)
    : m_kind(kind), m_size(size), m_engine(std::make_unique<MetafileEngine>(kind, size)) {}

Metafile::~Metafile() = default;

QByteArray Metafile::data(QString* error) const {
  return m_engine->data(error);
}

QPaintEngine* Metafile::paintEngine() const {
  return m_engine.get();
}

bool Metafile::keepText(const render::KeptText& text) {
  if (m_kind == MetafileKind::Classic && !text.symbolFont && !model::cp1250::encodable(text.text))
    return false;
  m_engine->keepText(text);
  return true;
}

int Metafile::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth:
      return m_size.width();
    case PdmHeight:
      return m_size.height();
    case PdmWidthMM:
      return int(std::lround(m_size.width() * 25.4 / gdi::kDpi));
    case PdmHeightMM:
      return int(std::lround(m_size.height() * 25.4 / gdi::kDpi));
    case PdmNumColors:
      return 0xFFFFFF;
    case PdmDepth:
      return 24;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return gdi::kDpi;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return int(devicePixelRatioFScale());
  }
  return 0;
}

}  // namespace formulant::platform
