#include "writer.h"

#include <QPainter>
#include <algorithm>
#include <iterator>

#include "convert/mathml_export.h"
#include "markup/document.h"
#include "markup/textfile.h"
#include "markup/writer.h"
#include "model/cp1250.h"
#include "platform/pictures.h"
#include "render/symbol_list.h"

namespace formulant::document {
namespace {

std::optional<QByteArray> markupFile(const model::TEqbody& root, const WriteOptions&, QString*) {
  return model::cp1250::encode(markup::DocumentMarkup(root));
}

std::optional<QByteArray> mathmlFile(const model::TEqbody& root, const WriteOptions&, QString*) {
  return model::cp1250::encode(convert::MathMLDocument(root, u"windows-1250"));
}

// A picture of the formula with the markup behind it, so that it opens again as the formula.
template <platform::PictureFormat format>
std::optional<QByteArray> pictureFile(const model::TEqbody& root, const WriteOptions& options,
                                      QString* error) {
  const platform::PictureFormat written =
      format == platform::PictureFormat::Emf && options.classicMetafile
          ? platform::PictureFormat::Wmf
          : format;
  // As large as the formula's ink needs: a tall bracket may reach out of the margin.
  const QRect frame = render::PictureFrame(root);
  const platform::Painting paint = [&root, &frame](QPainter& canvas) {
    render::PaintPicture(canvas, root, frame);
  };
  QByteArray bytes =
      platform::PictureFile(written, frame.size(), paint, options.transparentWhite, error);
  if (bytes.isEmpty()) return std::nullopt;
  return bytes + markup::EmbeddedMarkup(markup::EqToLaTeX(root));
}

using platform::PictureFormat;

// In the order of DocType, which is the dialogs' order. A ".wmf" file holds the enhanced
// metafile unless the classic one is asked for.
constexpr DocTypeRow kDocTypes[] = {
    {DocType::Markup, "LaTeX (*.tex)", ".tex", markupFile},
    {DocType::Bmp, "Bitmapa Windows (*.bmp)", ".bmp", pictureFile<PictureFormat::Bmp>},
    {DocType::Gif, "GIF (*.gif)", ".gif", pictureFile<PictureFormat::Gif>},
    {DocType::Wmf, "Windows Metafile (*.wmf)", ".wmf", pictureFile<PictureFormat::Emf>},
    {DocType::MathML, "MathML (*.mml)", ".mml", mathmlFile},
    {DocType::Jpeg, "JPEG (*.jpg)", ".jpg", pictureFile<PictureFormat::Jpeg>},
    {DocType::Png, "Portable Network Graphic (*.png)", ".png", pictureFile<PictureFormat::Png>},
};
constexpr int kCount = int(std::size(kDocTypes));

constexpr bool inOrder() {
  for (int i = 0; i < kCount; ++i)
    if (int(kDocTypes[i].type) != i) return false;
  return true;
}
static_assert(inOrder(), "the table's rows follow DocType");

}  // namespace

std::span<const DocTypeRow> DocTypes() {
  return kDocTypes;
}

const DocTypeRow& RowOf(DocType type) {
  return kDocTypes[int(type)];
}

QString FileFilters() {
  QStringList list;
  for (const DocTypeRow& row : kDocTypes) list << QString::fromUtf8(row.filter);
  return list.join(QStringLiteral(";;"));
}

DocType DocTypeOfFilter(const QString& filter) {
  for (const DocTypeRow& row : kDocTypes)
    if (filter == QString::fromUtf8(row.filter)) return row.type;
  return DocType::Markup;
}

DocType DocTypeAtPosition(int position) {
  return kDocTypes[std::clamp(position, 1, kCount) - 1].type;
}

int PositionOf(DocType type) {
  return int(type) + 1;
}

bool DocTypeOfName(const QString& name, DocType* type) {
  for (const DocTypeRow& row : kDocTypes)
    if (name.endsWith(QLatin1String(row.ending), Qt::CaseInsensitive)) {
      *type = row.type;
      return true;
    }
  return false;
}

QString WithEnding(QString path, DocType type) {
  const QLatin1String ending(RowOf(type).ending);
  if (!path.endsWith(ending, Qt::CaseInsensitive)) path += ending;
  return path;
}

WriteStatus WriteDocument(const QString& path, const model::TEqbody& root, DocType type,
                          const WriteOptions& options, QString* error) {
  const std::optional<QByteArray> bytes = RowOf(type).write(root, options, error);
  if (!bytes) return WriteStatus::NoPicture;
  if (!markup::WriteFileBytes(path, *bytes, error)) return WriteStatus::NoFile;
  return WriteStatus::Written;
}

}  // namespace formulant::document
