#include "writer.h"

#include <QStringList>
#include <algorithm>
#include <iterator>

namespace formulant::document {
namespace {

// In the order of DocType, which is the dialogs' order.
constexpr DocTypeRow kDocTypes[] = {
    {DocType::Markup, "LaTeX (*.tex)", "markup"},
    {DocType::Bmp, "Bitmapa Windows (*.bmp)", "bmp"},
    {DocType::Gif, "GIF (*.gif)", "gif"},
    {DocType::Wmf, "Windows Metafile (*.wmf)", "wmf"},
    {DocType::MathML, "MathML (*.mml)", "mathml"},
    {DocType::Jpeg, "JPEG (*.jpg)", "jpg"},
    {DocType::Png, "Portable Network Graphic (*.png)", "png"},
};
constexpr int kCount = int(std::size(kDocTypes));

constexpr bool inOrder() {
  for (int i = 0; i < kCount; ++i)
    if (int(kDocTypes[i].type) != i) return false;
  return true;
}
static_assert(inOrder(), "the table's rows follow DocType");

}  // namespace

const char* DocTypeRow::ending() const {
  return FindOutput(Output::Formula, QString::fromLatin1(output))->ending;
}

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
    if (name.endsWith(QLatin1String(row.ending()), Qt::CaseInsensitive)) {
      *type = row.type;
      return true;
    }
  return false;
}

QString WithEnding(QString path, DocType type) {
  const QLatin1String ending(RowOf(type).ending());
  if (!path.endsWith(ending, Qt::CaseInsensitive)) path += ending;
  return path;
}

const Output& OutputOf(DocType type, const WriteOptions& options) {
  const char* name = type == DocType::Wmf && options.classicMetafile ? "wmf16" : RowOf(type).output;
  return *FindOutput(Output::Formula, QString::fromLatin1(name));
}

Written WriteDocument(const QString& path, const model::TEqbody& root, DocType type,
                      const WriteOptions& options) {
  return Save(OutputOf(type, options), FormulaSubject(root, options), path);
}

}  // namespace formulant::document
