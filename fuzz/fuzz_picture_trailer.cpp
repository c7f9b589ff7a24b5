#include "convert/import.h"
#include "fuzz_common.h"
#include "fuzz_file.h"
#include "markup/document.h"

using namespace formulant;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));

  // The block the trailer counts is the end of the file, trailer included.
  QByteArray block;
  if (markup::EmbeddedMarkupBlock(bytes, &block) &&
      (block.size() > bytes.size() || !bytes.endsWith(block)))
    fuzz::broken("the markup block is not the end of the file");

  // A formula saved after any picture comes back whole, whatever the picture's bytes hold.
  const QString saved = fuzz::textOf(data, std::min<size_t>(size, 64));
  const QByteArray carried = markup::EmbeddedMarkup(saved);
  QByteArray back;
  if (!markup::EmbeddedMarkupBlock(bytes + carried, &back) || back != carried)
    fuzz::broken("the markup saved after a picture does not come back");

  // The bytes opened as a picture document, as the editor and the command line open one: the
  // carried markup through the imports into a formula. (Every picture extension reads alike.)
  const markup::DocumentText picture =
      markup::ReadDocumentText(fuzz::fileWith(QStringLiteral("formula.png"), data, size));
  if (picture.error == markup::OpenError::None)
    fuzz::readAndWriteTwice(convert::ImportText(picture.text));
  // The same bytes as a text document: its encoding found from a byte order mark or an XML
  // declaration.
  markup::ReadDocumentText(fuzz::fileWith(QStringLiteral("formula.mml"), data, size));
  return 0;
}
