// One walk over the laid-out tree that paints it, on the editor's paper or onto a picture, and
// collects the symbol records of a picture on the way.

#include "painter.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "model/round.h"
#include "model/symbol_codes.h"
#include "model/xml_escape.h"
#include "render/glyphs.h"
#include "render/layout.h"
#include "render/marks.h"

namespace formulant::render {
namespace {

using model::MulRound;
using model::Round;
using model::TEqbody;

// The three pieces of a tall parenthesis, as stored Symbol characters, and the offset of the
// end pieces from the label's left edge.
struct TallPieces {
  char16_t top;
  char16_t extension;
  char16_t bottom;
  int x0;
};
constexpr TallPieces kTallLeft{model::symbol::kParenLeftTop, model::symbol::kBracketLeftExtension,
                               model::symbol::kParenLeftBottom, 3};
constexpr TallPieces kTallRight{model::symbol::kParenRightTop, model::symbol::kParenRightExtension,
                                model::symbol::kParenRightBottom, -1};
// The end pieces are drawn with a font 12 pixels high and 12 wide on average, the extension
// with one 12 wide and as high as the gap between them.
constexpr int kPieceSize = 12;

// The rectangle of a text record approximates the ink of the text's first character, as a
// fraction of the field's height: ascenders, descenders, operators, or x-height.
struct InkRows {
  int top;  // percent of the field's height
  int bottom;
};
InkRows InkRowsOf(QChar first) {
  const char16_t c = first.unicode();
  if (c == u'/' || (c >= u'0' && c <= u'9') || QStringView(u"bdfhiklt").contains(first))
    return {20, 80};
  if (QStringView(u"gpqy").contains(first)) return {45, 100};
  if (c == u'+' || c == u'-' || c == 0x96 || c == model::kFieldDash) return {30, 75};
  if (c == u'j') return {20, 100};
  if (c == u',') return {65, 95};
  if (c >= u'A' && c <= u'Z') return {20, 80};
  return {45, 80};
}

class Walker {
 public:
  Walker(QPainter& painter, const PaintOptions& options) : m_painter(painter), m_options(options) {
    if (picture()) m_origin = options.origin;
    QPaintDevice* device = painter.device();
    m_gathering = dynamic_cast<InkGatheringDevice*>(device);
    m_dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96;
    // The paper shows only what meets its exposed region: a long formula reaches far beyond it.
    if (screen() && device) {
      const QRect deviceRect(0, 0, device->width(), device->height());
      m_exposed = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect()
                                        : painter.transform().inverted().mapRect(deviceRect);
    }
  }

  /// Paints `e` and everything below it; appends the records of what it drew to `records`
  /// unless that is null (the contents of a limit, an accent or a three-row stack are drawn
  /// without records). Recurses only into nesting, never along a row.
  void paint(const TEqbody& e, QString* records);

  /// Passes over every element whose ink cannot reach out of `inside`, with all below it.
  void passOver(const QRect& inside) { m_passOver = inside; }

 private:
  bool screen() const { return m_options.mode == PaintMode::Screen; }
  bool picture() const { return m_options.mode == PaintMode::Picture; }
  QColor colourOf(model::TColor c) const { return screen() ? ToQColor(c) : m_options.ink; }

  void child(const model::PEqBody& slot, QString* records) {
    if (const TEqbody* c = slot.element()) paint(*c, records);
  }
  void negativeFill(const TEqbody& e);
  void paintKind(const TEqbody& e, QString* records);
  void cursorMark(const TEqbody& e);
  void text(const TEqbody& e, QString* records);
  void signLabel(const model::Label& label, const QColor& colour);
  void narrowedLabel(const model::TLabelX& label, const QColor& colour);
  void tallPiece(const model::TLabelX& label, char16_t piece, int x, int y, int cellHeight);
  void dottedBox(const QRect& rect, const QColor& colour);
  // Fills `rect`; a device that gathers ink counts it without the painter's work.
  void fill(const QRect& rect, const QColor& colour) {
    if (!m_gathering || !m_gathering->gatherRect(m_painter, rect)) m_painter.fillRect(rect, colour);
  }
  void clipTo(const model::TControl& c);

  int fontSize(int cellHeight) const { return MulRound(-72, cellHeight, m_dpi); }
  // A record names places on the picture: panel coordinates moved by the panel's origin.
  int px(int x) const { return x + m_origin.x(); }
  int py(int y) const { return y + m_origin.y(); }
  // The arguments are picture coordinates (see px, py).
  static void record(QString* out, int left, int top, int right, int bottom, QStringView txt,
                     int fontSize, bool symbolFont = false);

  // Whether anything `e` draws can meet the exposed region. Brackets, radicals and operator signs
  // reach beyond their element by less than its height above and below and a few pixels aside.
  bool exposed(const TEqbody& e) const {
    return m_exposed.isNull() || m_exposed.intersects(QRect(e.Left - 20, e.Top - e.Height,
                                                            e.Width + 40, 3 * e.Height + 1));
  }

  // Whether the glyphs of a text or sign in `c`, which reach out of its cell by less than a
  // quarter of its height above and below and half of it aside, are passed over.
  bool passedOver(const model::TControl& c) const {
    const int h = c.Height / 4 + 2, w = c.Height / 2 + 2;
    return !m_passOver.isNull() &&
           m_passOver.contains(QRect(c.Left, c.Top, c.Width, c.Height).adjusted(-w, -h, w, h));
  }

  QPainter& m_painter;
  PaintOptions m_options;
  int m_dpi = 96;
  QPoint m_origin;   // pictures: where the panel's corner lands on the canvas
  QRect m_exposed;   // on the screen, the region to paint; null: everything
  QRect m_passOver;  // what is drawn wholly inside is not drawn; null: nothing is passed over
  InkGatheringDevice* m_gathering = nullptr;  // the device, when it only gathers ink
};

void Walker::record(QString* out, int left, int top, int right, int bottom, QStringView txt,
                    int fontSize, bool symbolFont) {
  if (!out) return;
  *out += QStringLiteral(
              "<symbol left=\"%1\" top=\"%2\" right=\"%3\" bottom=\"%4\" txtdesc=\"%5\" "
              "fontsize=\"%6\" fontstyle=\"\" fontname=\"%7\"/>\r\n")
              .arg(QString::number(left), QString::number(top), QString::number(right),
                   QString::number(bottom),
                   model::XmlEscaped(txt, model::kXmlQuot | model::kXmlBeyondCp1250),
                   QString::number(fontSize), symbolFont ? QStringLiteral("Symbol") : QString());
}

void Walker::clipTo(const model::TControl& c) {
  // On the paper every label and text is a control of its own, drawn inside its rectangle.
  if (screen()) m_painter.setClipRect(QRect(c.Left, c.Top, c.Width, c.Height), Qt::IntersectClip);
}

void Walker::negativeFill(const TEqbody& e) {
  if (!screen() || !e.SetActive || !e.FCNeg) return;
  const QColor colour =
      e.FTemplate == model::TElist ? QColor(Qt::black) : ToQColor(model::clHighlight);
  fill(QRect(e.Left, e.Top, e.Width, e.Height), colour);
}

void Walker::dottedBox(const QRect& rect, const QColor& colour) {
  if (rect.width() <= 0 || rect.height() <= 0) return;
  m_painter.save();
  QPen pen(colour, 0, Qt::DotLine);
  m_painter.setPen(pen);
  m_painter.setBrush(Qt::NoBrush);
  // The outline covers the rectangle's own pixels: the last column and row are W - 1 and H - 1.
  m_painter.drawRect(rect.adjusted(0, 0, -1, -1));
  m_painter.restore();
}

void Walker::text(const TEqbody& e, QString* records) {
  const model::TEqbox* field = e.FInside.get();
  if (!field || !field->Visible) return;
  const QString t = field->AText();
  const QColor colour = colourOf(field->FColor);

  if (!passedOver(*field)) {
    m_painter.save();
    clipTo(*field);
    m_painter.setPen(colour);
    DrawText(m_painter, MakeDrawFont(field->FFontName, field->Height, field->FFontStyle),
             QPointF(field->Left, field->Top), t);
    m_painter.restore();
  }

  if (t.isEmpty()) {
    // The paper marks every empty field that is not being edited; a picture only on request,
    // and then as large as the element.
    if (screen() && field->EditState == model::EShide)
      dottedBox(QRect(field->Left, field->Top, field->Width, field->Height), colour);
    else if (picture() && m_options.dotPlain)
      dottedBox(QRect(e.Left, e.Top, e.Width, e.Height), colour);
    return;
  }
  const InkRows ink = InkRowsOf(t.front());
  record(records, px(field->Left), py(field->Top + MulRound(field->Height, ink.top, 100)),
         px(field->Left + field->Width), py(field->Top + MulRound(field->Height, ink.bottom, 100)),
         t, fontSize(field->Height));
}

void Walker::signLabel(const model::Label& label, const QColor& colour) {
  if (!label.Visible || passedOver(label)) return;
  m_painter.save();
  clipTo(label);
  m_painter.setPen(colour);
  DrawText(m_painter, MakeDrawFont(label.fontName(), label.fontHeight(), label.fontStyle()),
           QPointF(label.Left, label.Top), label.text());
  m_painter.restore();
}

void Walker::tallPiece(const model::TLabelX& label, char16_t piece, int x, int y, int cellHeight) {
  const DrawFont font = Narrowed(
      MakeDrawFont(label.fontName(), cellHeight, model::TFontStyles::Upright()), kPieceSize);
  DrawText(m_painter, font, QPointF(x, y), QStringView(&piece, 1));
}

void Walker::narrowedLabel(const model::TLabelX& label, const QColor& colour) {
  if (!label.Visible || passedOver(label)) return;
  m_painter.save();
  clipTo(label);
  m_painter.setPen(colour);
  const QString& t = label.text();
  const int h = label.Height;
  if (h > kTallBracketHeight && (t.startsWith(u'(') || t.startsWith(u')'))) {
    const TallPieces& p = t.startsWith(u'(') ? kTallLeft : kTallRight;
    // The extension stands one pixel right of the end pieces on the paper; a picture keeps
    // the right parenthesis's extension in line with its end pieces.
    const int extensionX = picture() && p.x0 < 0 ? p.x0 : p.x0 + 1;
    tallPiece(label, p.top, label.Left + p.x0, label.Top + MulRound(h, 30, 100), kPieceSize);
    tallPiece(label, p.extension, label.Left + extensionX, label.Top + MulRound(h, 26, 100) + 4,
              MulRound(h, 78, 100) - 11);
    tallPiece(label, p.bottom, label.Left + p.x0, label.Top + MulRound(h, 95, 100) - 10,
              kPieceSize);
  } else if (t == u"\u2016") {
    // The double bar of a norm: the single bar twice, a little apart.
    const DrawFont font = Narrowed(
        MakeDrawFont(label.fontName(), label.fontHeight(), label.fontStyle()), label.XWidth);
    const int apart = std::clamp(label.fontHeight() / 10, 2, std::max(2, label.XWidth / 3));
    for (int x : {label.Left + 2 - apart / 2, label.Left + 2 + (apart + 1) / 2})
      DrawText(m_painter, font, QPointF(x, label.Top), u"|");
  } else {
    const DrawFont font = Narrowed(
        MakeDrawFont(label.fontName(), label.fontHeight(), label.fontStyle()), label.XWidth);
    DrawText(m_painter, font, QPointF(label.Left + 2, label.Top), t);
  }
  m_painter.restore();
}

void Walker::paint(const TEqbody& e, QString* records) {
  if (!e.Visible || e.FTemplate == model::TENone || !exposed(e)) return;
  // No sign reaches beyond its element by as much as the element's height (see exposed) plus
  // the overhang of a glyph; the children of an element lie inside it and are no taller.
  const int reach = e.Height + 20;
  if (!m_passOver.isNull() &&
      m_passOver.contains(
          QRect(e.Left, e.Top, e.Width, e.Height).adjusted(-reach, -reach, reach, reach)))
    return;
  negativeFill(e);
  paintKind(e, records);
  cursorMark(e);
}

void Walker::cursorMark(const TEqbody& e) {
  // The blinking mark of the active element: an L along its bottom row and right column, black
  // for a row and in the highlight colour otherwise. Negative mode shows the element filled.
  if (!screen() || !e.SetActive || !e.FCurs || e.FCNeg) return;
  const QColor colour =
      e.FTemplate == model::TElist ? QColor(Qt::black) : ToQColor(model::clHighlight);
  fill(QRect(e.Left, e.Top + e.Height - 1, e.Width, 1), colour);
  fill(QRect(e.Left + e.Width - 1, e.Top, 1, e.Height), colour);
}

void Walker::paintKind(const TEqbody& e, QString* records) {
  // Lines and signs go first: on the paper the children are drawn over their parent.
  const QColor ink = colourOf(e.FColor);
  const int L = e.Left, T = e.Top, W = e.Width, H = e.Height;

  switch (e.FTemplate) {
    case model::TENone:
    case model::TEmore:
    case model::TEstackrel:
      return;

    case model::TElist:
      for (const TEqbody* x = model::RowFirst(e); x; x = x->List.element()) paint(*x, records);
      return;

    case model::TEplain:
    case model::TEgreek:
    case model::TEsymb:
    case model::TEfunc:
      text(e, records);
      return;

    case model::TEint:
    case model::TEsum:
    case model::TEmult:
    case model::TEbigop: {
      if (e.Char) signLabel(*e.Char, ink);
      child(e.Body, records);
      child(e.IndH, records);
      child(e.IndL, records);
      if (const model::Label* s = e.Char.get()) {
        // The reading program expects the top scaled so: it is the coordinate itself that is
        // multiplied, not a height, the coordinate on the picture.
        const int top = IntegralSign(e) ? MulRound(py(s->Top), 11, 10)   // x 1.1
                                        : MulRound(py(s->Top), 29, 20);  // x 1.45
        record(records, px(s->Left), top, px(s->Left + s->Width), py(s->Top + s->Height), s->text(),
               fontSize(s->fontHeight()), FontSet::isSymbolFont(s->fontName()));
      }
      return;
    }

    case model::TElim:
      if (e.Char) signLabel(*e.Char, ink);
      child(e.Body, nullptr);
      child(e.IndL, nullptr);
      return;

    case model::TEhat:
      if (e.Char) signLabel(*e.Char, ink);
      child(e.Body, nullptr);
      return;

    case model::TEdecor:
    case model::TEdecorH:
    case model::TEdecorL:
    case model::TExarrow: {
      // The mark is filled as an outline: every picture writer fills shapes alike.
      if (const model::Decoration* d = DecorationOf(e)) {
        const TEqbody* b = e.Body.element();
        const int axis = b ? b->Top + Ascent(*b) : T + H / 2;
        m_painter.fillPath(MarkPath(*d, MarkBand(e, *d), e.Char->fontHeight(), axis), ink);
      }
      // A decoration holds whole rows (a brace's label, an arrow's texts): their records are
      // kept, as a fraction's are.
      child(e.Body, records);
      child(e.IndH, records);
      child(e.IndL, records);
      return;
    }

    case model::TEfrac:
    case model::TEover: {
      const bool bar = e.FTemplate == model::TEfrac;
      const int barTop = T + FractionBarOffset(e);
      const int barWidth = FractionBarWidth(e, picture());
      // The bar fills exactly the rectangle its record names, below the line it is drawn on.
      if (bar) fill(QRect(L, barTop, W, barWidth), ink);
      child(e.IndH, records);
      child(e.IndL, records);
      if (bar)
        record(records, px(L), py(barTop), px(L + W), py(barTop + barWidth),
               QStringLiteral("#divide"), 1);
      return;
    }

    case model::TEtover:
      child(e.IndH, nullptr);
      child(e.IndL, nullptr);
      child(e.Body, nullptr);
      return;

    case model::TEindJ:
    case model::TEindH:
    case model::TEindL:
      if (e.FTemplate != model::TEindL) child(e.IndH, records);
      if (e.FTemplate != model::TEindH) child(e.IndL, records);
      child(e.Body, records);
      return;

    case model::TEbrack:
    case model::TEchoose:
      if (e.CharL) narrowedLabel(*e.CharL, ink);
      if (e.CharR) narrowedLabel(*e.CharR, ink);
      child(e.Body, records);
      record(records, px(L), py(T), px(L + W), py(T + H), QStringLiteral("#roundbrackets"), 1);
      return;

    case model::TEroot: {
      if (e.CharL) narrowedLabel(*e.CharL, ink);
      const RootBar bar = RootOverbar(e);
      fill(QRect(L + bar.from, T + bar.y, bar.to - bar.from, 1), ink);
      child(e.Body, records);
      const TEqbody* body = e.Body.element();
      record(records, px(L + bar.from), py(T + bar.y), px(L + bar.to),
             py(body ? body->Top + body->Height : T + H), QStringLiteral("#root"), 1);
      child(e.IndH, records);
      return;
    }
  }
}

// A canvas that draws nothing and keeps the rectangle of everything painted on it, in device
// pixels: glyphs by their outlines (the engine's fallback turns text into a path), rectangles and
// paths by their shapes, lines by their strokes.
class InkEngine : public QPaintEngine {
 public:
  InkEngine() : QPaintEngine(AllFeatures) {}

  QRectF bounds() const { return m_bounds; }
  /// Counts ink whose device rectangle is known.
  void gather(const QRectF& device) { add(device); }

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return User; }

  void updateState(const QPaintEngineState& state) override {
    const DirtyFlags flags = state.state();
    if (flags & DirtyTransform) m_transform = state.transform();
    if (flags & DirtyPen) m_pen = state.pen();
    if (flags & DirtyBrush) m_brush = state.brush();
  }

  void drawPath(const QPainterPath& path) override { cover(path, m_brush.style() != Qt::NoBrush); }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
    if (mode != PolylineMode) path.closeSubpath();
    cover(path, mode != PolylineMode && m_brush.style() != Qt::NoBrush);
  }
  void drawRects(const QRectF* rects, int count) override {
    for (int i = 0; i < count; ++i) {
      QPainterPath path;
      path.addRect(rects[i]);
      drawPath(path);
    }
  }
  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i) {
      QPainterPath path(lines[i].p1());
      path.lineTo(lines[i].p2());
      cover(path, false);
    }
  }
  void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override {
    add(m_transform.mapRect(r));
  }
  void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    add(m_transform.mapRect(r));
  }

 private:
  void add(const QRectF& device) {
    if (!device.isEmpty()) m_bounds = m_bounds.isNull() ? device : m_bounds.united(device);
  }
  void cover(const QPainterPath& path, bool filled) {
    if (filled) add(m_transform.map(path).boundingRect());
    if (m_pen.style() == Qt::NoPen) return;
    QPainterPathStroker stroker(m_pen);
    if (m_pen.isCosmetic()) {
      // A cosmetic pen is as wide on the device whatever the transformation: 0 means 1 pixel.
      stroker.setWidth(std::max(m_pen.widthF(), 1.0));
      add(stroker.createStroke(m_transform.map(path)).boundingRect());
    } else {
      add(m_transform.map(stroker.createStroke(path)).boundingRect());
    }
  }

  QTransform m_transform;
  QPen m_pen;
  QBrush m_brush;
  QRectF m_bounds;
};

// Where the glyphs of one text in one font fall, relative to the start of its baseline: a text
// is outlined once, then only moved.
struct TextInkKey {
  quint64 face;
  int cellHeight;
  double hScale;
  bool slant;
  QString text;
  bool operator==(const TextInkKey&) const = default;
};
struct TextInkHash {
  size_t operator()(const TextInkKey& k) const {
    return qHashMulti(0, k.face, k.cellHeight, k.hScale, k.slant, k.text);
  }
};

class InkDevice : public QPaintDevice, public InkGatheringDevice {
 public:
  // `memo`: whether texts' ink is taken from (and kept in) the memo of texts already outlined,
  // and filled rectangles counted as they stand; otherwise everything is drawn.
  explicit InkDevice(bool memo = true) : m_memo(memo) {}

  QPaintEngine* paintEngine() const override { return &m_engine; }
  QRectF bounds() const { return m_engine.bounds(); }

  bool gatherText(const QPainter& painter, const DrawFont& font, QPointF origin,
                  QStringView text) override {
    // Moved by whole pixels, a text's outlines keep their shape to the last bit: their points lie
    // on the glyphs' 1/64-pixel grid. Anything else (a scale, a fractional place) is outlined.
    const QTransform world = painter.combinedTransform();
    const auto whole = [](double v) { return std::floor(v) == v; };
    if (!m_memo || world.type() > QTransform::TxTranslate || !whole(world.dx()) ||
        !whole(world.dy()) || !whole(origin.x()) || !whole(origin.y()))
      return false;
    static thread_local std::unordered_map<TextInkKey, QRectF, TextInkHash> memo;
    TextInkKey key{font.face->serial(), font.cellHeight, font.hScale, font.slant, text.toString()};
    auto found = memo.find(key);
    if (found == memo.end()) {
      if (memo.size() > 100000) memo.clear();  // a bound, far beyond any formula's texts
      InkDevice alone(false);
      QPainter outline(&alone);
      DrawText(outline, font, QPointF(0, -model::Round(font.face->ascent(font.cellHeight))), text);
      outline.end();
      found = memo.emplace(std::move(key), alone.bounds()).first;
    }
    m_engine.gather(found->second.translated(origin.x() + world.dx(), origin.y() + world.dy()));
    return true;
  }

  bool gatherRect(const QPainter& painter, const QRect& rect) override {
    // What filling draws: the rectangle's outline as a path, its corners moved by whole pixels.
    const QTransform world = painter.combinedTransform();
    if (!m_memo || world.type() > QTransform::TxTranslate) return false;
    m_engine.gather(QRectF(rect).normalized().translated(world.dx(), world.dy()));
    return true;
  }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
      case PdmHeight:
      case PdmWidthMM:
      case PdmHeightMM:
        return 1 << 24;  // no edge: the formula may lie anywhere on its panel
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmNumColors:
        return 1 << 24;
      case PdmDepth:
        return 32;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  bool m_memo;
  mutable InkEngine m_engine;
};

}  // namespace

QColor ToQColor(model::TColor color) {
  if ((color & model::clSystemFlag) != model::clSystemFlag)
    return QColor::fromRgb((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
  const bool app = QGuiApplication::instance() != nullptr;
  switch (color) {
    case model::clHighlight:
      return app ? QGuiApplication::palette().color(QPalette::Highlight) : QColor(0, 120, 215);
    case model::clWindow:
      return app ? QGuiApplication::palette().color(QPalette::Base) : QColor(Qt::white);
    default:
      return app ? QGuiApplication::palette().color(QPalette::WindowText) : QColor(Qt::black);
  }
}

QString PaintElement(QPainter& painter, const model::TEqbody& element,
                     const PaintOptions& options) {
  QString records;
  painter.save();
  // The paper repaints often and nobody reads its records: it collects none.
  const bool collect = options.mode == PaintMode::Picture && options.records;
  // A picture of the formula's own margins draws where the formula stands on the panel; the
  // transformation is left as it was, so that a vector picture records no needless one.
  if (options.mode == PaintMode::Picture && !options.origin.isNull())
    painter.translate(options.origin);
  Walker(painter, options).paint(element, collect ? &records : nullptr);
  painter.restore();
  return records;
}

QRect InkBounds(const model::TEqbody& element, const QRect& within, bool outlineAll) {
  InkDevice device(!outlineAll);
  QPainter painter(&device);
  Walker walker(painter, PaintOptions{PaintMode::Picture, false, Qt::black, false, QPoint()});
  // Only where ink may reach out of `within` (one pixel in, for the smoothing below) is it
  // looked at: the glyphs' outlines are slow to get.
  if (!within.isNull()) walker.passOver(within.adjusted(1, 1, -1, -1));
  walker.paint(element, nullptr);
  painter.end();
  const QRectF ink = device.bounds();
  if (ink.isEmpty()) return {};
  // Every pixel the shapes reach into, even in part, and one more all round: a glyph is drawn
  // from an image placed on whole pixels, with smoothed edges, up to a pixel off its outline.
  return QRect(QPoint(int(std::floor(ink.left())) - 1, int(std::floor(ink.top())) - 1),
               QPoint(int(std::ceil(ink.right())), int(std::ceil(ink.bottom()))));
}

QString EqToGraph(QPainter& canvas, const model::TEqbody& element, bool DotPlain) {
  // The ink is the caller's: whatever pen the canvas holds (black on a fresh one).
  return PaintElement(
      canvas, element,
      PaintOptions{PaintMode::Picture, DotPlain, canvas.pen().color(), true, QPoint()});
}

}  // namespace formulant::render
