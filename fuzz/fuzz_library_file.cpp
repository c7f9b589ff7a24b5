#include <QFile>

#include "fuzz_common.h"
#include "fuzz_file.h"
#include "markup/library.h"

using namespace formulant;

namespace {

bool sameEntries(const markup::LibraryEntry& a, const markup::LibraryEntry& b) {
  return a.description == b.description && a.markup == b.markup;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Any bytes as the formula library: every entry it gives is read into a formula as the library
  // window and the editor read it (what the markup does there is fuzz_markup_reader's part), and
  // written as the editor writes a formula it adds.
  const QString path = fuzz::fileWith(QStringLiteral("wzory.wiz"), data, size);
  const markup::LibraryContents library = markup::LoadLibrary(path);
  if (library.entries.empty()) fuzz::broken("a library without entries");
  static const fuzz::FixedMeasurer measurer;
  QString written;
  for (const markup::LibraryEntry& entry : library.entries) {
    model::Formula formula(measurer);
    if (markup::LaTeXToEq(markup::ReadableEntryMarkup(entry.markup), formula.firstSlot()) ==
        markup::ReadStatus::Ok)
      written = markup::EqToLaTeX(*formula.root());
  }

  // A formula added to a library that reads comes back as its last entry, after every entry
  // the library gave before.
  const bool fromFile = !library.messages.contains(QStringLiteral("Błędny format Kreatora wzoru!"));
  QString error;
  if (!fromFile || !markup::AppendToLibrary(path, written, QStringLiteral("Wzór"), &error))
    return 0;
  const markup::LibraryContents after = markup::LoadLibrary(path);
  const bool hadDefaults = library.entries.size() == markup::DefaultLibraryEntries().size() &&
                           std::equal(library.entries.begin(), library.entries.end(),
                                      markup::DefaultLibraryEntries().begin(), sameEntries);
  if (!hadDefaults) {
    if (after.entries.size() < library.entries.size() + 1)
      fuzz::broken("adding to the library lost an entry");
    if (!std::equal(library.entries.begin(), library.entries.end() - 1, after.entries.begin(),
                    sameEntries))
      fuzz::broken("adding to the library changed an entry it had");
    // A last entry cut before its "@" line gets that line. Its markup stays, but one whose last
    // line ended with "@" was read as ended there, and now ends with that "@" as text.
    const markup::LibraryEntry& last = library.entries.back();
    const markup::LibraryEntry& lastAfter = after.entries[library.entries.size() - 1];
    if (!sameEntries(last, lastAfter) &&
        (last.description != lastAfter.description || lastAfter.markup != last.markup + u'@'))
      fuzz::broken("adding to the library changed its last entry");
  }
  // The library keeps the markup's lines and joins them when it reads them.
  QString joined = written;
  joined.remove(u'\r').remove(u'\n');
  const markup::LibraryEntry& added = after.entries.back();
  if (added.description != u"Wzór" || markup::ReadableEntryMarkup(added.markup) != joined)
    fuzz::broken("the entry added is not the last entry");
  return 0;
}
