#include "outputs.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <functional>
#include <iterator>

#include "chart/xygraph.h"
#include "convert/braille.h"
#include "convert/latex_export.h"
#include "convert/mathml_export.h"
#include "convert/speech_text.h"
#include "document/layout_json.h"
#include "markup/document.h"
#include "markup/writer.h"
#include "model/cp1250.h"
#include "model/file_write.h"
#include "model/language.h"
#include "platform/pictures.h"
#include "platform/speech.h"
#include "platform/svg_picture.h"
#include "render/symbol_list.h"

namespace formulant::document {
namespace {

using platform::PictureFormat;

OutputError fileError(const QString& path, const model::WriteError& error) {
  return {OutputError::File, model::CannotWrite(path, error), {}};
}

// --- The formula ---

Made markupFile(const Subject& s) {
  return model::cp1250::encode(markup::DocumentMarkup(*s.formula));
}

Made mathmlFile(const Subject& s) {
  return model::cp1250::encode(convert::MathMLDocument(*s.formula, u"windows-1250"));
}

Made latexText(const Subject& s) {
  return (convert::EqToTeX(*s.formula) + u'\n').toUtf8();
}

Made layoutFile(const Subject& s) {
  return LayoutJson(*s.formula).toUtf8();
}

Made speechText(const Subject& s) {
  return (convert::EqSpeak(*s.formula) + u'\n').toUtf8();
}

Made brailleFile(const Subject& s) {
  return BrailleFile(*s.formula);
}

// The description spoken by the default Polish voice.
Made wavFile(const Subject& s) {
  platform::Speech& speech = platform::Speech::instance();
  std::vector<qint16> samples;
  QString error;
  if (!speech.synthesize(convert::EqSpeak(*s.formula), &samples, &error))
    return model::Fail(OutputError{OutputError::Conversion, error, {}});
  model::Result<QByteArray> wav = speech.wavOf(samples);
  if (!wav) return model::Fail(OutputError{OutputError::File, wav.error(), {}});
  return std::move(*wav);
}

// A picture of the formula with the markup behind it, so that it opens again as the formula. A
// ".wmf" file holds the enhanced metafile unless the classic one is asked for.
template <PictureFormat format>
Made pictureFile(const Subject& s) {
  const model::TEqbody& root = *s.formula;
  const PictureFormat written =
      format == PictureFormat::Emf && s.options.classicMetafile ? PictureFormat::Wmf : format;
  // As large as the formula's ink needs: a tall bracket may reach out of the margin.
  const QRect frame = render::PictureFrame(root);
  const platform::Painting paint = [&root, &frame](QPainter& canvas) {
    render::PaintPicture(canvas, root, frame);
  };
  QString error;
  const QByteArray bytes =
      platform::PictureFile(written, frame.size(), paint, s.options.transparentWhite, &error);
  if (bytes.isEmpty()) return model::Fail(OutputError{OutputError::Picture, error, {}});
  return bytes + markup::EmbeddedMarkup(markup::EqToLaTeX(root));
}

// The classic metafile with the markup, as the word processor's link writes it.
Made classicMetafileFile(const Subject& s) {
  Subject classic = s;
  classic.options.classicMetafile = true;
  return pictureFile<PictureFormat::Emf>(classic);
}

// An SVG picture of `size` pixels, `paint` drawing it; its size in millimetres taken at
// `resolution` dots per inch (0: Qt's own default). The formula's text stays text.
QByteArray svgOf(QSize size, int resolution, const std::function<void(QPainter&)>& paint) {
  platform::SvgPicture svg(size, resolution);
  QPainter painter;
  if (painter.begin(&svg)) {
    paint(painter);
    painter.end();
  }
  return svg.document();
}

// Paints `frame` of the formula onto `device`; false when the device cannot be painted on.
bool paintVector(QPaintDevice& device, const model::TEqbody& root, const QRect& frame) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  render::PaintPicture(painter, root, frame);
  return painter.end();
}

Made svgFile(const Subject& s) {
  return FormulaSvg(*s.formula);
}

Made pdfFile(const Subject& s) {
  const model::TEqbody& root = *s.formula;
  const QRect frame = render::PictureFrame(root);
  const QSize size = frame.size();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  pdf.setResolution(96);
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setPageSize(QPageSize(QSizeF(size.width() * 72.0 / 96, size.height() * 72.0 / 96),
                            QPageSize::Point, QString(), QPageSize::ExactMatch));
  if (!paintVector(pdf, root, frame)) return model::Fail(OutputError{OutputError::Picture, {}, {}});
  return bytes;
}

Written symbolListFiles(const Subject& s, const QString& path) {
  return SaveSymbolList(*s.formula, path);
}

// --- The chart ---

Made chartEmf(const Subject& s) {
  QString error;
  QByteArray emf = s.graph->ToEMF(s.size, &error);
  if (emf.isEmpty()) return model::Fail(OutputError{OutputError::Conversion, error, {}});
  return emf;
}

Made chartPng(const Subject& s) {
  QImage image(s.size, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    s.graph->Draw(painter, QRect(QPoint(0, 0), s.size));
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return model::Fail(OutputError{OutputError::Conversion, {}, {}});
  return bytes;
}

Made chartSvg(const Subject& s) {
  return svgOf(s.size, 0,
               [&s](QPainter& painter) { s.graph->Draw(painter, QRect(QPoint(0, 0), s.size)); });
}

// The sampled points: curve,x,y a line each, with 17 significant digits, curve after curve.
Made chartCsv(const Subject& s) {
  QByteArray bytes;
  for (size_t n = 0; n < s.curves.size(); ++n)
    for (const QPointF& p : s.curves[n])
      bytes += QStringLiteral("%1,%2,%3\n")
                   .arg(n + 1)
                   .arg(p.x(), 0, 'g', 17)
                   .arg(p.y(), 0, 'g', 17)
                   .toUtf8();
  return bytes;
}

constexpr Output::Source F = Output::Formula;
constexpr Output::Source C = Output::Chart;

constexpr Output kOutputs[] = {
    // The documents: the two texts and the pictures that carry the formula's markup.
    {F, "markup", ".tex", "text/x-formulant", true, markupFile, nullptr},
    {F, "mathml", ".mml", "application/mathml+xml", true, mathmlFile, nullptr},
    {F, "png", ".png", "image/png", false, pictureFile<PictureFormat::Png>, nullptr},
    {F, "bmp", ".bmp", "image/bmp", false, pictureFile<PictureFormat::Bmp>, nullptr},
    {F, "gif", ".gif", "image/gif", false, pictureFile<PictureFormat::Gif>, nullptr},
    {F, "jpg", ".jpg", "image/jpeg", false, pictureFile<PictureFormat::Jpeg>, nullptr},
    {F, "wmf", ".wmf", "image/wmf", false, pictureFile<PictureFormat::Emf>, nullptr},
    {F, "wmf16", ".wmf", "image/wmf", false, classicMetafileFile, nullptr},
    // What the formula is for other readers and programs.
    {F, "latex", ".tex", "text/x-tex", true, latexText, nullptr},
    {F, "layout", ".json", "application/json", true, layoutFile, nullptr},
    {F, "braille", ".txt", "text/plain", true, brailleFile, nullptr},
    {F, "speech", ".txt", "text/plain;charset=utf-8", true, speechText, nullptr},
    {F, "wav", ".wav", "audio/wav", false, wavFile, nullptr},
    {F, "nivra", ".xml", "application/xml", false, nullptr, symbolListFiles},
    {F, "svg", ".svg", "image/svg+xml", false, svgFile, nullptr},
    {F, "pdf", ".pdf", "application/pdf", false, pdfFile, nullptr},
    // The plot window's chart.
    {C, "emf", ".emf", "image/emf", false, chartEmf, nullptr},
    {C, "png", ".png", "image/png", false, chartPng, nullptr},
    {C, "svg", ".svg", "image/svg+xml", false, chartSvg, nullptr},
    {C, "csv", ".csv", "text/csv", true, chartCsv, nullptr},
};

}  // namespace

std::span<const Output> Outputs() {
  return kOutputs;
}

const Output* FindOutput(Output::Source source, QStringView name) {
  for (const Output& output : kOutputs)
    if (output.source == source && name == QLatin1String(output.name)) return &output;
  return nullptr;
}

Written Save(const Output& output, const Subject& subject, const QString& path) {
  if (output.save) return output.save(subject, path);
  const Made bytes = output.make(subject);
  if (!bytes) return model::Fail(bytes.error());
  if (const auto written = model::WriteFileWhole(path, *bytes); !written)
    return model::Fail(fileError(path, written.error()));
  return {};
}

Made BrailleFile(const model::TEqbody& root) {
  QString badText;
  const std::optional<QString> braille = convert::BrailleDocument(root, &badText);
  if (!braille)
    return model::Fail(
        OutputError{OutputError::Conversion,
                    model::Tr("„%1” nie jest poprawną liczbą całkowitą.").arg(badText), badText});
  return model::cp1250::encode(*braille);
}

QByteArray FormulaSvg(const model::TEqbody& root, int resolution) {
  const QRect frame = render::PictureFrame(root);
  return markup::SvgWithMarkup(
      svgOf(frame.size(), resolution,
            [&root, &frame](QPainter& painter) { render::PaintPicture(painter, root, frame); }),
      markup::EqToLaTeX(root));
}

Written SaveSymbolList(const model::TEqbody& root, const QString& chosen) {
  const QString xmlPath = render::SymbolListPath(chosen);
  const QFileInfo listInfo(xmlPath);
  const QString listName = listInfo.fileName();
  const QString bitmapName = listName.left(listName.size() - 3) + QLatin1String("bmp");
  const QString bitmapPath = listInfo.dir().filePath(bitmapName);
  const auto failed = [](const QString& path, const QString& reason) {
    return model::Fail(OutputError{OutputError::File, model::CannotWrite(path, reason), {}});
  };

  QString records;
  QString tooLarge;
  const QImage picture = render::FormulaPicture(root, &records, &tooLarge);
  if (picture.isNull()) return failed(bitmapPath, tooLarge);

  // The list names the bitmap, and its records tell places in it: the two take the old files'
  // places together, once both are complete (a disk with room for the bitmap alone leaves the old
  // pair as it was), the bitmap first, so that a list never stands without its bitmap.
  const QByteArray list = model::cp1250::encode(render::SymbolListDocument(bitmapName, records));
  const model::FilePart parts[] = {
      {bitmapPath,
       [&picture](QFileDevice& file) {
         QImageWriter writer(&file, "bmp");
         return writer.write(picture);
       }},
      {xmlPath, [&list](QFileDevice& file) { return file.write(list) == list.size(); }}};
  if (const auto written = model::WriteFilesWhole(parts); !written)
    return model::Fail(fileError(written.error().path, written.error().error));
  return {};
}

}  // namespace formulant::document
