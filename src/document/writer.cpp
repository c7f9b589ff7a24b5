/*
 * Ties each DocType to one row of a constant table, indexed by the enum's value, and a
 * compile-time check keeps each row at its type's index. A row gives the dialog filter text and
 * the name of the formula output that writes the type. Filters, settings positions and file name
 * endings are turned into types through that table. WriteDocument picks the output and hands it to
 * Save.
 */
#include "writer.h"

#include <QStringList>
#include <algorithm>
#include <iterator>

#include "model/language.h"

namespace formulant::document {
namespace {

// In the order of DocType, which is the dialogs' order.
constexpr DocTypeRow kDocTypes[] = {
    {DocType::Markup, "Dokument Formulant (*.tex)", "markup"},
    {DocType::Bmp, "Bitmapa Windows (*.bmp)", "bmp"},
    {DocType::Gif, "GIF (*.gif)", "gif"},
    {DocType::Wmf, "Windows Metafile (*.wmf)", "wmf"},
    {DocType::MathML, "MathML (*.mml)", "mathml"},
    {DocType::Jpeg, "JPEG (*.jpg)", "jpg"},
    {DocType::Png, "Portable Network Graphic (*.png)", "png"},
    {DocType::LaTeX, "LaTeX (*.tex)", "latex"},
    {DocType::Svg, "SVG (*.svg)", "svg"},
};
constexpr int kCount = int(std::size(kDocTypes));

// RowOf and DocTypeAtPosition index kDocTypes by the enum's value, so row i must hold the type
// whose value is i; swapping two rows stops the build.
constexpr bool inOrder() {
  for (int i = 0; i < kCount; ++i)
    if (int(kDocTypes[i].type) != i) return false;
  return true;
}
static_assert(inOrder(), "the table's rows follow DocType");

}  // namespace

const char* DocTypeRow::ending() const {
  // The result of FindOutput is used without a check, so each row's output name must be a formula
  // output in Outputs().
  return FindOutput(Output::Formula, QString::fromLatin1(output))->ending;
}

QString DocTypeRow::shownFilter() const {
  // Translated on each call, so DocTypeOfFilter matches against the texts of the language shown at
  // that moment.
  return model::Tr(filter);
}

std::span<const DocTypeRow> DocTypes() {
  return kDocTypes;
}

const DocTypeRow& RowOf(DocType type) {
  return kDocTypes[int(type)];
}

QString FileFilters() {
  QStringList list;
  for (const DocTypeRow& row : kDocTypes) list << row.shownFilter();
  // ";;" is the separator Qt's file dialogs expect between filters.
  return list.join(QStringLiteral(";;"));
}

DocType DocTypeOfFilter(const QString& filter) {
  for (const DocTypeRow& row : kDocTypes)
    if (filter == row.shownFilter()) return row.type;
  // An unknown text, the empty one included, falls back to the native document.
  return DocType::Markup;
}

DocType DocTypeAtPosition(int position) {
  // Positions count from 1 and are clamped first: 0 gives Markup, 3 gives Gif (index 2), 12 gives
  // Svg (index 8).
  return kDocTypes[std::clamp(position, 1, kCount) - 1].type;
}

int PositionOf(DocType type) {
  // Inverse of DocTypeAtPosition for every type: Markup is 1, Svg is 9.
  return int(type) + 1;
}

bool DocTypeOfName(const QString& name, DocType* type) {
  const auto endsName = [&name](DocType t) {
    return name.endsWith(QLatin1String(RowOf(t).ending()), Qt::CaseInsensitive);
  };
  // The caller's type is tried first, so "a.TEX" with LaTeX given stays LaTeX. Otherwise the loop
  // finds Markup, which comes before LaTeX, for any ".tex".
  if (endsName(*type)) return true;
  for (const DocTypeRow& row : kDocTypes)
    if (endsName(row.type)) {
      *type = row.type;
      return true;
    }
  return false;
}

ReadAs ReadAsOf(DocType type) {
  switch (type) {
    case DocType::Markup:
      return ReadAs::Markup;
    case DocType::LaTeX:
      return ReadAs::LaTeX;
    case DocType::MathML:
      return ReadAs::MathML;
    case DocType::Bmp:
    case DocType::Gif:
    case DocType::Wmf:
    case DocType::Jpeg:
    case DocType::Png:
    case DocType::Svg:
      return ReadAs::Picture;
  }
  // Reached only for a value outside the named enumerators.
  return ReadAs::Picture;
}

DocType SaveTypeOf(const QString& path, ReadAs readAs, DocType fallback) {
  // This starting type settles the shared ".tex" ending. "x.tex" read as LaTeX gives LaTeX, and
  // read as anything else gives Markup. "x.png" gives Png, and an unknown ending gives `fallback`.
  DocType type = readAs == ReadAs::LaTeX ? DocType::LaTeX : DocType::Markup;
  return DocTypeOfName(path, &type) ? type : fallback;
}

QString WithEnding(QString path, DocType type) {
  const QLatin1String ending(RowOf(type).ending());
  // The comparison ignores case, so "a.PNG" stays as it is while "a" becomes "a" plus the type's
  // ending.
  if (!path.endsWith(ending, Qt::CaseInsensitive)) path += ending;
  return path;
}

const Output& OutputOf(DocType type, const WriteOptions& options) {
  // `classicMetafile` changes the output only for WMF; for every other type the row's own output
  // is used.
  const char* name = type == DocType::Wmf && options.classicMetafile ? "wmf16" : RowOf(type).output;
  return *FindOutput(Output::Formula, QString::fromLatin1(name));
}

Written WriteDocument(const QString& path, const model::TEqbody& root, DocType type,
                      const WriteOptions& options) {
  // The same options choose the output and go into the subject that the output reads.
  return Save(OutputOf(type, options), FormulaSubject(root, options), path);
}

}  // namespace formulant::document
