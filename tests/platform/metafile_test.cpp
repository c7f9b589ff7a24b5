// Windows metafiles: both kinds are well formed by their published layouts, record the same
// drawing, keep text as text where the formula was measured, and are read by libwmf.

#include "platform/metafile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <map>

#include "laid.h"
#include "model/cp1250.h"
#include "model/round.h"
#include "platform/pictures.h"
#include "render/fonts.h"
#include "render/layout.h"
#include "render/painter.h"
#include "render/symbol_list.h"

namespace formulant::platform {
namespace {

using testing::Laid;

// A reader of the two formats, written from their published layouts, that checks the counts
// and sizes every reader relies on and lists the drawing with the objects it was drawn with.
class Reader {
 public:
  struct Result {
    QSize size;
    QStringList ops;
    QString fault;  // the first broken rule, empty when the file is sound
  };

  // Picks the format by the first four bytes: a file whose first little-endian 32-bit word is 1 is
  // read as enhanced, and anything else as classic. The classic reader then fails at once unless
  // its own leading value is found.
  static Result read(const QByteArray& file) {
    Reader r(file);
    if (file.startsWith(QByteArrayView("\x01\0\0\0", 4)))
      r.emf();
    else
      r.wmf();
    return r.m_result;
  }

 private:
  explicit Reader(const QByteArray& file) : m_file(file) {}

  // Little-endian reads at a byte offset. None of them checks the offset against the file's size,
  // so every offset passed in must lie inside the file.
  quint32 u32(qsizetype at) const { return qFromLittleEndian<quint32>(m_file.constData() + at); }
  qint32 i32(qsizetype at) const { return qFromLittleEndian<qint32>(m_file.constData() + at); }
  quint16 u16(qsizetype at) const { return qFromLittleEndian<quint16>(m_file.constData() + at); }
  qint16 i16(qsizetype at) const { return qFromLittleEndian<qint16>(m_file.constData() + at); }
  quint8 u8(qsizetype at) const { return quint8(m_file[at]); }

  // Keeps only the first fault, so breakage that follows from an earlier one cannot hide its
  // cause. Reading goes on after a fault, and the call always returns false.
  bool fault(const QString& what) {
    if (m_result.fault.isEmpty()) m_result.fault = what;
    return false;
  }

  // Turns a colour reference, with red in the lowest byte, into #rrggbb: 0x00FF0080 gives #80ff00.
  static QString colour(quint32 ref) {
    return QStringLiteral("#%1%2%3")
        .arg(ref & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((ref >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((ref >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
  }
  // Style 5 prints as null. Any other pen prints as style/width followed by its colour, so the
  // dotted black hairline in the first test reads 2/0#000000.
  static QString pen(int style, int width, quint32 ref) {
    return style == 5 ? QStringLiteral("null")
                      : QStringLiteral("%1/%2%3").arg(style).arg(width).arg(colour(ref));
  }
  // Brush style 1 prints as hollow, and any other style prints only its colour.
  static QString brush(int style, quint32 ref) {
    return style == 1 ? QStringLiteral("hollow") : colour(ref);
  }
  // Prints the quoted face, height/width, weight, an italic mark only when set, and the character
  // set after cs, for example "Symbol" 20/0 400 cs2.
  static QString font(const QString& face, int height, int width, int weight, bool italic,
                      int charset) {
    return QStringLiteral("\"%1\" %2/%3 %4%5 cs%6")
        .arg(face)
        .arg(height)
        .arg(width)
        .arg(weight)
        .arg(italic ? QStringLiteral(" italic") : QString())
        .arg(charset);
  }

  // The objects a record was drawn with.
  QString with(bool text) const {
    // Returns what follows the kind's prefix in the first selected object of that kind, or none
    // while no such object is selected. Since select keeps at most one object per kind, the first
    // match is the only one.
    auto selected = [this](const QString& kind) {
      for (const auto& [index, object] : m_selected)
        if (object.startsWith(kind)) return object.mid(kind.size());
      return QStringLiteral("none");
    };
    // Text lines name the font and the current text colour; shape lines name the pen and the
    // brush.
    return text ? QStringLiteral("font=%1 colour=%2")
                      .arg(selected(QStringLiteral("font:")), m_textColour)
                : QStringLiteral("pen=%1 brush=%2")
                      .arg(selected(QStringLiteral("pen:")), selected(QStringLiteral("brush:")));
  }

  // Making a second object at an index already in use is a fault, but the new object still
  // replaces the old one.
  void create(int index, const QString& object) {
    if (m_objects.count(index)) fault(QStringLiteral("object %1 created twice").arg(index));
    m_objects[index] = object;
  }
  void select(int index) {
    auto found = m_objects.find(index);
    if (found == m_objects.end()) {
      fault(QStringLiteral("object %1 selected but not made").arg(index));
      return;
    }
    // The kind is the text up to and including the colon, such as pen:. Selecting drops any
    // selected object of that kind, so a new pen displaces only the old pen.
    const QString kind = found->second.left(found->second.indexOf(u':') + 1);
    for (auto it = m_selected.begin(); it != m_selected.end();)
      it = it->second.startsWith(kind) ? m_selected.erase(it) : std::next(it);
    m_selected[index] = found->second;
  }
  void remove(int index) {
    // Deleting frees the index for slot to hand out again. The index still counts toward the
    // highest one used, which the end of each read compares with the header's count.
    if (!m_objects.erase(index)) fault(QStringLiteral("object %1 deleted but not made").arg(index));
    m_maxIndex = std::max(m_maxIndex, index);
  }
  void made(int index) {
    // An enhanced metafile's object 0 is the metafile itself.
    if (m_enhanced && index == 0) fault(QStringLiteral("object 0 made"));
    // The highest index made or deleted must stay below the header's count of handles or objects.
    m_maxIndex = std::max(m_maxIndex, index);
  }

  // Points print as x,y separated by spaces, the form the tests' expected lines use.
  static QString points(const QList<QPoint>& list) {
    QStringList out;
    for (QPoint p : list) out << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
    return out.join(u' ');
  }

  void emf() {
    m_enhanced = true;
    const qsizetype size = m_file.size();
    // Files shorter than 128 bytes are refused before any header field is read.
    if (size < 108 + 20) return void(fault(QStringLiteral("too short")));
    if (u32(40) != 0x464D4520) fault(QStringLiteral("no signature"));
    if (u32(48) != quint32(size)) fault(QStringLiteral("header's byte count is not the size"));
    // The bounds are inclusive, so a right of 39 and a bottom of 19 give a 40x20 picture.
    m_result.size = QSize(i32(16) + 1, i32(20) + 1);
    if (i32(8) != 0 || i32(12) != 0) fault(QStringLiteral("bounds do not start at 0,0"));
    const int handles = u16(56);
    qsizetype at = 0;
    quint32 records = 0;
    bool ended = false;
    // The walk starts at offset 0, so the header counts as the first record. A bad length ends the
    // walk at once, because the next offset would then be meaningless.
    while (at < size && !ended) {
      if (at + 8 > size) return void(fault(QStringLiteral("record past the end")));
      const quint32 type = u32(at), length = u32(at + 4);
      // A length under 8, a length that is not a multiple of 4, or a record running past the file
      // all end the read.
      if (length < 8 || length % 4 || at + length > size)
        return void(fault(QStringLiteral("record %1 has a bad size").arg(type)));
      ++records;
      const qsizetype p = at + 8;
      switch (type) {
        case 1:
          if (at != 0) fault(QStringLiteral("header not first"));
          break;
        case 14:
          ended = true;
          if (at + length != size) fault(QStringLiteral("end record not last"));
          break;
        case 18:  // background mode
        case 22:  // text alignment
          // Background mode must be 1 and text alignment 24. These records add no line, only a
          // fault when the value differs.
          if (u32(p) != (type == 18 ? 1u : 24u)) fault(QStringLiteral("mode %1").arg(type));
          break;
        case 19:
          // The fill mode is listed among the operations so the tests can compare it.
          m_result.ops << QStringLiteral("fill mode %1").arg(u32(p));
          break;
        case 24:
          // The text colour holds until the next such record and is printed on every later text
          // line.
          m_textColour = colour(u32(p));
          break;
        case 37:
          select(int(u32(p)));
          break;
        case 40:
          remove(int(u32(p)));
          break;
        case 38:
          made(int(u32(p)));
          // The pen's style, width and colour follow the index, with the colour 16 bytes into the
          // data.
          create(int(u32(p)),
                 QStringLiteral("pen:") + pen(int(u32(p + 4)), i32(p + 8), u32(p + 16)));
          break;
        case 39:
          made(int(u32(p)));
          create(int(u32(p)), QStringLiteral("brush:") + brush(int(u32(p + 4)), u32(p + 8)));
          break;
        case 82: {
          // A font record must be exactly 332 bytes. The face is read as up to 32 UTF-16 units,
          // stopping at the first zero, from 28 bytes into the logical font. Height, width,
          // weight, the italic byte and the charset sit at 0, 4, 16, 20 and 23.
          if (length != 332) fault(QStringLiteral("font record of %1 bytes").arg(length));
          const qsizetype lf = p + 4;
          QString face;
          for (int i = 0; i < 32 && u16(lf + 28 + 2 * i); ++i) face += QChar(u16(lf + 28 + 2 * i));
          made(int(u32(p)));
          create(int(u32(p)),
                 QStringLiteral("font:") +
                     font(face, i32(lf), i32(lf + 4), i32(lf + 16), u8(lf + 20), u8(lf + 23)));
          break;
        }
        case 3:
        case 4:
        case 8: {
          // Type 8 holds a polygon count and a total point count, then one 4-byte count per
          // polygon before the points; these per-polygon counts are skipped and all points go on
          // one line. Types 3 and 4 hold one count at 16 with their points from 20. Only type 4
          // prints as polyline.
          const bool poly = type == 8;
          const quint32 polygons = poly ? u32(p + 16) : 1;
          const quint32 count = poly ? u32(p + 20) : u32(p + 16);
          qsizetype q = p + (poly ? 24 + 4 * polygons : 20);
          QList<QPoint> list;
          for (quint32 i = 0; i < count; ++i, q += 8) list << QPoint(i32(q), i32(q + 4));
          // Points take 8 bytes each, and the record must end right after the last one.
          if (q != at + length) fault(QStringLiteral("polygon record of a wrong size"));
          m_result.ops << QStringLiteral("%1 %2 %3")
                              .arg(type == 4 ? QStringLiteral("polyline")
                                             : QStringLiteral("polygon"),
                                   with(false), points(list));
          break;
        }
        case 84: {
          const qsizetype t = p + 28;  // the text description after bounds, mode and scales
          // The character count is followed by the offsets of the string and of the advances. Both
          // offsets are measured from the start of the record, not from p.
          const quint32 chars = u32(t + 8);
          QString text;
          for (quint32 i = 0; i < chars; ++i) text += QChar(u16(at + u32(t + 12) + 2 * i));
          QStringList dx;
          // Each character has a 32-bit advance; their sum is the text's width, which the formula
          // test checks.
          for (quint32 i = 0; i < chars; ++i) dx << QString::number(i32(at + u32(t + 36) + 4 * i));
          if (u32(t + 36) + 4 * chars > length) fault(QStringLiteral("text past its record"));
          textOp(text, QPoint(i32(t), i32(t + 4)), dx);
          break;
        }
        case 81:
          // Prints the destination point and size, then the source size. A 4x2 image drawn at 2,3
          // under a 5,7 translation prints picture 7,10 4x2 from 4x2.
          m_result.ops << QStringLiteral("picture %1,%2 %3x%4 from %5x%6")
                              .arg(i32(p + 16))
                              .arg(i32(p + 20))
                              .arg(i32(p + 64))
                              .arg(i32(p + 68))
                              .arg(i32(p + 32))
                              .arg(i32(p + 36));
          break;
        default:
          // An unknown type is a fault, but the walk continues past it using its length.
          fault(QStringLiteral("unexpected record %1").arg(type));
      }
      at += length;
    }
    if (!ended) fault(QStringLiteral("no end record"));
    // The header's record count must equal the number of records walked, including the header and
    // the end record.
    if (u32(52) != records)
      fault(QStringLiteral("header counts %1 records of %2").arg(u32(52)).arg(records));
    if (m_maxIndex >= handles)
      fault(QStringLiteral("object %1 beyond %2 handles").arg(m_maxIndex).arg(handles));
  }

  // Both formats print text through this one routine, so their lines can be compared as strings.
  void textOp(const QString& text, QPoint at, const QStringList& dx) {
    m_result.ops << QStringLiteral("text \"%1\" at %2,%3 %4 dx=%5")
                        .arg(text)
                        .arg(at.x())
                        .arg(at.y())
                        .arg(with(true), dx.join(u','));
  }

  // Classic: the lowest free slot takes each new object.
  int slot() const {
    // With objects at 0, 1 and 3, the next one is made at 2.
    int i = 0;
    while (m_objects.count(i)) ++i;
    return i;
  }

  void wmf() {
    const qsizetype size = m_file.size();
    // The file must hold the 22-byte placeable header, the 18-byte header and at least one 6-byte
    // record, and it must begin with the value the placeable header needs.
    if (size < 22 + 18 + 6 || u32(0) != 0x9AC6CDD7)
      return void(fault(QStringLiteral("no placeable header")));
    quint16 sum = 0;
    // The checksum is the XOR of the first ten 16-bit words and must equal the eleventh word, at
    // byte 20.
    for (int i = 0; i < 10; ++i) sum ^= u16(2 * i);
    if (sum != u16(20)) fault(QStringLiteral("placeable checksum"));
    if (u16(14) != 96) fault(QStringLiteral("not 96 units per inch"));
    // Size is right minus left and bottom minus top of the placeable box: 0,0,40,20 gives 40x20.
    // Unlike the enhanced bounds, this box is exclusive.
    m_result.size = QSize(i16(10) - i16(6), i16(12) - i16(8));
    const qsizetype h = 22;
    if (u16(h + 2) != 9 || u16(h + 4) != 0x0300) fault(QStringLiteral("header"));
    // The header's count of 16-bit words must cover everything after the placeable header.
    if (qsizetype(u32(h + 6)) * 2 != size - 22)
      fault(QStringLiteral("header's word count is not the size"));
    const int objects = u16(h + 10);
    const quint32 maxRecord = u32(h + 12);
    quint32 largest = 0;
    qsizetype at = h + 18;
    bool ended = false;
    while (at < size && !ended) {
      if (at + 6 > size) return void(fault(QStringLiteral("record past the end")));
      const quint32 words = u32(at);
      const int function = u16(at + 4);
      // Lengths are counted in 16-bit words and include the 6-byte head, so fewer than 3 words
      // cannot hold even that.
      if (words < 3 || at + 2 * qsizetype(words) > size)
        return void(fault(QStringLiteral("record %1 has a bad size").arg(function, 0, 16)));
      largest = std::max(largest, words);
      const qsizetype p = at + 6;
      switch (function) {
        case 0:
          ended = true;
          // The end record is the bare 6-byte head and must close the file.
          if (at + 6 != size) fault(QStringLiteral("end record not last"));
          break;
        case 0x0103:
          if (u16(p) != 8) fault(QStringLiteral("map mode"));
          break;
        case 0x020B:
          if (i16(p) != 0 || i16(p + 2) != 0) fault(QStringLiteral("window origin"));
          break;
        case 0x020C:
          // The window extent stores height before width and must equal the placeable size.
          if (QSize(i16(p + 2), i16(p)) != m_result.size) fault(QStringLiteral("window extent"));
          break;
        case 0x0102:
        case 0x012E:
          // These two modes must take the same values the enhanced reader requires, 1 and 24.
          if (u16(p) != (function == 0x0102 ? 1 : 24))
            fault(QStringLiteral("mode %1").arg(function));
          break;
        case 0x0106:
          m_result.ops << QStringLiteral("fill mode %1").arg(u16(p));
          break;
        case 0x0209:
          m_textColour = colour(u32(p));
          break;
        case 0x012D:
          select(u16(p));
          break;
        case 0x01F0:
          remove(u16(p));
          break;
        case 0x02FA: {
          // Classic records carry no index. Each object takes the lowest free slot, so the indices
          // the writer later selects and deletes are checked against that rule.
          const int index = slot();
          made(index);
          create(index, QStringLiteral("pen:") + pen(u16(p), i16(p + 2), u32(p + 6)));
          break;
        }
        case 0x02FC: {
          const int index = slot();
          made(index);
          create(index, QStringLiteral("brush:") + brush(u16(p), u32(p + 2)));
          break;
        }
        case 0x02FB: {
          // The face is up to 32 bytes, ending at the first zero, and is decoded with the same
          // 8-bit code page as the text. The other font fields are 16-bit.
          const QString face =
              model::cp1250::decode(QByteArrayView(m_file.constData() + p + 18, 32)
                                        .first(qstrnlen(m_file.constData() + p + 18, 32)));
          const int index = slot();
          made(index);
          create(index, QStringLiteral("font:") +
                            font(face, i16(p), i16(p + 2), i16(p + 8), u8(p + 10), u8(p + 13)));
          break;
        }
        case 0x0324:
        case 0x0325:
        case 0x0538: {
          const bool poly = function == 0x0538;
          // A polygon set starts with its polygon count and one 16-bit count per polygon; all
          // their points then follow as two 16-bit coordinates each.
          const int polygons = poly ? u16(p) : 1;
          qsizetype q = poly ? p + 2 : p;
          int count = 0;
          for (int i = 0; i < polygons; ++i, q += 2) count += u16(q);
          QList<QPoint> list;
          for (int i = 0; i < count; ++i, q += 4) list << QPoint(i16(q), i16(q + 2));
          if (q != at + 2 * qsizetype(words))
            fault(QStringLiteral("polygon record of a wrong size"));
          m_result.ops << QStringLiteral("%1 %2 %3")
                              .arg(function == 0x0325 ? QStringLiteral("polyline")
                                                      : QStringLiteral("polygon"),
                                   with(false), points(list));
          break;
        }
        case 0x0A32: {
          // The record stores y before x, then the length in bytes, then options that must be 0.
          // The 8-bit string is padded to an even length, so 3 characters take 4 bytes and the
          // advances start at p+12.
          const int length = i16(p + 4);
          if (u16(p + 6) != 0) fault(QStringLiteral("text options"));
          const QString text =
              model::cp1250::decode(QByteArrayView(m_file.constData() + p + 8, length));
          const qsizetype dxAt = p + 8 + (length + 1) / 2 * 2;
          QStringList dx;
          for (int i = 0; i < length; ++i) dx << QString::number(i16(dxAt + 2 * i));
          // The 16-bit advances must end the record exactly.
          if (dxAt + 2 * length != at + 2 * qsizetype(words))
            fault(QStringLiteral("text record size"));
          textOp(text, QPoint(i16(p + 2), i16(p)), dx);
          break;
        }
        case 0x0F43:
          // Fields lie in reverse order: destination y and x, then destination height and width,
          // then source height and width.
          m_result.ops << QStringLiteral("picture %1,%2 %3x%4 from %5x%6")
                              .arg(i16(p + 20))
                              .arg(i16(p + 18))
                              .arg(i16(p + 16))
                              .arg(i16(p + 14))
                              .arg(i16(p + 8))
                              .arg(i16(p + 6));
          break;
        default:
          fault(QStringLiteral("unexpected record %1").arg(function, 0, 16));
      }
      at += 2 * qsizetype(words);
    }
    if (!ended) fault(QStringLiteral("no end record"));
    // The header's largest record must match the largest record walked exactly.
    if (largest != maxRecord)
      fault(QStringLiteral("largest record %1, header says %2").arg(largest).arg(maxRecord));
    if (m_maxIndex >= objects)
      fault(QStringLiteral("object %1 beyond %2 objects").arg(m_maxIndex).arg(objects));
  }

  QByteArray m_file;
  Result m_result;
  // Printed forms keyed by index. Deleted objects leave this map, and selected ones are also kept
  // in m_selected.
  std::map<int, QString> m_objects;   // index -> "pen:…", "brush:…", "font:…"
  std::map<int, QString> m_selected;  // one of each kind
  QString m_textColour = QStringLiteral("none");
  // Starts at -1, so a file that makes no objects passes the handle check against any count.
  int m_maxIndex = -1;
  bool m_enhanced = false;
};

// Operations one per line, for comparisons that show what differs.
std::string Lines(const QStringList& ops) {
  // One operation per line, so a failing comparison shows which lines differ.
  return ops.join(u'\n').toStdString();
}

// Ends the painter before asking for the data. An empty result fails the test with the error the
// metafile reported.
QByteArray Record(MetafileKind kind, QSize size, const Painting& paint) {
  Metafile metafile(kind, size);
  QPainter painter(&metafile);
  paint(painter);
  painter.end();
  QString error;
  const QByteArray bytes = metafile.data(&error);
  EXPECT_FALSE(bytes.isEmpty()) << error.toStdString();
  return bytes;
}

Reader::Result Read(MetafileKind kind, QSize size, const Painting& paint) {
  const Reader::Result result = Reader::read(Record(kind, size, paint));
  EXPECT_TRUE(result.fault.isEmpty()) << result.fault.toStdString();
  // The size read back must equal the size the metafile was made with.
  EXPECT_EQ(result.size, size);
  return result;
}

TEST(Metafile, RecordsWhatThePainterDraws) {
  // Fills cover exactly their rectangle; outlines run through both edges; the painter's
  // transformation applies; objects are made only when they change.
  const Painting paint = [](QPainter& p) {
    p.translate(5, 7);
    // Under the 5,7 translation, this 10x1 fill becomes the polygon from 5,7 to 15,8: its edges
    // lie at x plus width and y plus height.
    p.fillRect(QRect(0, 0, 10, 1), Qt::black);
    p.fillRect(QRect(20, 0, 3, 2), Qt::black);
    p.setPen(QPen(Qt::black, 0, Qt::DotLine));
    p.drawRect(QRect(1, 2, 9, 4));
    p.setPen(QPen(QColor(255, 0, 0), 0));
    p.drawLine(0, 10, 30, 10);
    p.drawImage(QPoint(2, 3), QImage(4, 2, QImage::Format_RGB32));
  };
  const QStringList expected = {
      "polygon pen=null brush=#000000 5,7 15,7 15,8 5,8",
      "polygon pen=null brush=#000000 25,7 28,7 28,9 25,9",
      "polygon pen=2/0#000000 brush=hollow 6,9 15,9 15,13 6,13",
      "polyline pen=0/0#ff0000 brush=hollow 5,17 35,17",
      "picture 7,10 4x2 from 4x2",
  };
  for (MetafileKind kind : {MetafileKind::Enhanced, MetafileKind::Classic})
    EXPECT_EQ(Lines(Read(kind, QSize(40, 20), paint).ops), Lines(expected)) << int(kind);
}

TEST(Metafile, ObjectsAreKeptAndReusedUntilRoomIsNeeded) {
  // More pens in turn than the metafile keeps: every line still has its own colour.
  QStringList expected;
  const Painting paint = [&expected](QPainter& p) {
    expected.clear();
    for (int round = 0; round < 3; ++round)
      for (int i = 0; i < 7; ++i) {
        // Shades run 0 to 192 in steps of 32 in even rounds and 16 to 208 in odd rounds. Round 1
        // with i 3 gives (6+1)*16 = 112, printed #700000. Round 2 repeats round 0's colours after
        // other pens have come between them.
        const int shade = (i * 2 + round % 2) * 16;
        p.setPen(QColor(shade, 0, 0));
        p.drawLine(i, 0, i, 9);
        // The brush is none because nothing in this painting selects a brush.
        expected << QStringLiteral("polyline pen=0/1#%1%2 brush=none %3,0 %3,9")
                        .arg(shade, 2, 16, QLatin1Char('0'))
                        .arg(QStringLiteral("0000"))
                        .arg(i);
      }
  };
  for (MetafileKind kind : {MetafileKind::Enhanced, MetafileKind::Classic}) {
    // Read paints once per kind, and the painting rebuilds expected from empty each time.
    const QStringList ops = Read(kind, QSize(10, 10), paint).ops;  // paints, filling `expected`
    EXPECT_EQ(Lines(ops), Lines(expected)) << int(kind);
  }
}

TEST(Metafile, TextOfTheFormulaIsKeptWhereItWasMeasured) {
  // A fraction of an italic word over a Greek letter, a narrowed bracket and Polish text.
  const Laid laid(QStringLiteral(
      "\\MFRMfrac{\\MFRMplain{ab}}{\\alpha }\\MFRMbrackets{\\left(}{\\MFRMplain{żółć}}{\\right)}"));
  const model::TEqbody& root = laid.root();
  const QSize size = render::PictureSize(root);
  const Painting paint = [&root](QPainter& p) { render::EqToGraph(p, root, false); };
  const Reader::Result emf = Read(MetafileKind::Enhanced, size, paint);
  const Reader::Result wmf = Read(MetafileKind::Classic, size, paint);
  EXPECT_EQ(Lines(emf.ops), Lines(wmf.ops)) << "both kinds record the same drawing";

  // Where the painter's fields stand, with the width the measurer gave them.
  const render::FontSet& fonts = render::FontSet::instance();
  const render::FontMeasurer measurer;
  // Finds the first text line whose position, face, height, width, weight, italic mark and charset
  // match the box's, then checks its advances.
  auto expectText = [&](const model::TEqbody& e, const char* face, int averageWidth, int charset) {
    const model::TEqbox& f = *e.FInside;
    // The line is placed at the box's left and at its top plus the rounded ascent of its face at
    // its height.
    const int baseline =
        f.Top + model::Round(fonts.face(f.FFontName, f.FFontStyle).ascent(f.Height));
    const QString prefix = QStringLiteral("text \"%1\" at %2,%3 font=\"%4\" %5/%6 400%7 cs%8")
                               .arg(f.AText())
                               .arg(f.Left)
                               .arg(baseline)
                               .arg(QLatin1String(face))
                               .arg(f.Height)
                               .arg(averageWidth)
                               .arg(f.FFontStyle.italic ? " italic" : "")
                               .arg(charset);
    const auto op = std::find_if(emf.ops.begin(), emf.ops.end(),
                                 [&](const QString& o) { return o.startsWith(prefix); });
    ASSERT_NE(op, emf.ops.end()) << prefix.toStdString() << "\n"
                                 << emf.ops.join('\n').toStdString();
    int sum = 0;
    // The advances after dx= must add up to the width the measurer gives the whole text, so each
    // string keeps the width it was laid out with.
    for (const QString& dx : op->section(QStringLiteral("dx="), 1).split(u',')) sum += dx.toInt();
    EXPECT_EQ(sum, measurer.advance(f.FFontName, f.Height, f.FFontStyle, f.AText()))
        << prefix.toStdString();
  };
  const auto items = laid.items();
  // The laid items are the fraction first and the bracket group second.
  const model::TEqbody& fraction = *items[0];
  expectText(*model::RowFirst(*fraction.IndH.element()), "Times New Roman", 0, 238);
  expectText(*model::RowFirst(*fraction.IndL.element()), "Symbol", 0, 2);
  const model::TEqbody& brackets = *items[1];
  expectText(*model::RowFirst(*brackets.Body.element()), "Times New Roman", 0, 238);
  // The bracket's narrowed font keeps its average width.
  const QString bracket = QStringLiteral("font=\"Symbol\" %1/%2 ")
                              .arg(brackets.CharL->fontHeight())
                              .arg(brackets.CharL->XWidth);
  // Exactly two text lines must use the bracket's Symbol font at its height and its own average
  // width rather than 0.
  EXPECT_TRUE(emf.ops.filter(bracket).size() == 2) << bracket.toStdString();
  // The fraction bar fills its rectangle.
  const int barTop = fraction.Top + render::FractionBarOffset(fraction);
  const int barBottom = barTop + render::FractionBarWidth(fraction, true);
  const int right = fraction.Left + fraction.Width;
  EXPECT_TRUE(
      emf.ops.contains(QStringLiteral("polygon pen=null brush=#000000 %1,%2 %3,%2 %3,%4 %1,%4")
                           .arg(fraction.Left)
                           .arg(barTop)
                           .arg(right)
                           .arg(barBottom)));
}

TEST(Metafile, TextPaintedByQtKeepsItsFont) {
  const Painting paint = [](QPainter& p) {
    QFont font(QStringLiteral("Liberation Sans"));
    // A pixel size of 20 is recorded as height -20, and bold as weight 700.
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QPointF(3, 25), QStringLiteral("xy"));
  };
  const QStringList ops = Read(MetafileKind::Enhanced, QSize(60, 30), paint).ops;
  // Drawing the text must give exactly one operation, with nothing drawn around it.
  ASSERT_EQ(ops.size(), 1);
  EXPECT_TRUE(ops[0].startsWith("text \"xy\" at 3,25 font=\"Liberation Sans\" -20/0 700 cs238"))
      << ops[0].toStdString();
}

// A sign the Symbol font lacks is text in the enhanced metafile, named by the sign font; a
// classic metafile, whose text is 8-bit, gets the sign's outline instead of a question mark.
TEST(Metafile, ASignOfTheSignFontIsTextOrItsOutline) {
  const Laid laid(QStringLiteral("\\MFRMplain{x}\\hbar "));
  const model::TEqbody& root = laid.root();
  const QSize size = render::PictureSize(root);
  const Painting paint = [&root](QPainter& p) { render::EqToGraph(p, root, false); };
  const QStringList emf = Read(MetafileKind::Enhanced, size, paint).ops;
  // The enhanced file keeps the sign as one text line in the sign font.
  EXPECT_EQ(emf.filter(QStringLiteral("text \"\u210F\"")).size(), 1)
      << emf.join('\n').toStdString();
  EXPECT_EQ(emf.filter(QStringLiteral("font=\"DejaVu Sans\"")).size(), 1);
  const QStringList wmf = Read(MetafileKind::Classic, size, paint).ops;
  // In the classic file only the x stays text. The sign must not show up as a question mark, and
  // its outline must appear as polygons.
  EXPECT_EQ(wmf.filter(QStringLiteral("text ")).size(), 1) << "only the x";
  EXPECT_TRUE(wmf.filter(QStringLiteral("?")).isEmpty()) << wmf.join('\n').toStdString();
  EXPECT_FALSE(wmf.filter(QStringLiteral("polygon")).isEmpty()) << wmf.join('\n').toStdString();
}

TEST(Metafile, AClassicMetafileCountsInSixteenBits) {
  QString error;
  const Painting nothing = [](QPainter&) {};
  // A width of 40000 does not fit a signed 16-bit field, so the classic file is refused with a
  // message naming it too large.
  EXPECT_TRUE(PictureFile(PictureFormat::Wmf, QSize(40000, 10), nothing, false, &error).isEmpty());
  EXPECT_TRUE(error.contains(u"za duży na klasyczny metaplik")) << error.toStdString();
  const QByteArray enhanced =
      PictureFile(PictureFormat::Emf, QSize(40000, 10), nothing, false, &error);
  // The enhanced file of the same size is read directly, so only its size is checked here.
  EXPECT_EQ(Reader::read(enhanced).size, QSize(40000, 10));
}

TEST(Metafile, LibwmfReadsTheClassicMetafileWithItsText) {
  const QString converter = QStandardPaths::findExecutable(QStringLiteral("wmf2svg"));
  // The test needs the wmf2svg converter on the search path.
  ASSERT_FALSE(converter.isEmpty()) << "wmf2svg is missing: run scripts/install-deps.sh";
  const Laid laid(
      QStringLiteral("\\MFRMfrac{\\MFRMplain{ab}}{\\MFRMnplain{12}}\\MFRMplain{+}\\alpha "));
  const model::TEqbody& root = laid.root();
  QString error;
  const QByteArray wmf = PictureFile(
      PictureFormat::Wmf, render::PictureSize(root),
      [&root](QPainter& p) { render::EqToGraph(p, root, false); }, false, &error);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("wzor.wmf"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(wmf);
  file.close();
  QProcess process;
  process.start(converter, {QStringLiteral("-o"), dir.filePath(QStringLiteral("wzor.svg")), path});
  // Conversion gets 30 seconds and must exit with code 0.
  ASSERT_TRUE(process.waitForFinished(30000));
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  QFile svg(dir.filePath(QStringLiteral("wzor.svg")));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  const QString text = QString::fromLatin1(svg.readAll());
  QStringList texts;
  const QRegularExpression element(QStringLiteral(">([^<>]*)</text>"));
  // Collects the content of each text element in document order.
  for (const auto& m : element.globalMatch(text)) texts << m.captured(1);
  // libwmf places each character at its own advance.
  EXPECT_EQ(texts.join(QString()), QStringLiteral("ab12+a"));
  EXPECT_TRUE(text.contains("font-family:Symbol"));
  // The fraction bar may come out as either a rectangle or a polygon.
  EXPECT_TRUE(text.contains("<rect") || text.contains("<polygon")) << "the fraction bar";
}

}  // namespace
}  // namespace formulant::platform
