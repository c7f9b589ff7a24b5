#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace formulant::markup {

/// The formula library ("Kreator wzoru"): the file "wzory.wiz" in the user's data folder, a
/// Windows-1250 text of CR LF lines. Its first line is "@MFRMWIZ@"; then come the entries, each a
/// description line, the lines of the entry's native markup and a line holding only "@".

/// One entry of the library.
struct LibraryEntry {
  QString description;
  /// The markup lines joined with nothing between them, ending with the terminating "@" (the
  /// reader ends a last command without groups at it).
  QString markup;
};

/// What loading the library gave: its entries (the three default ones when the file gives
/// none) and the messages to show, in the order they arose.
struct LibraryContents {
  std::vector<LibraryEntry> entries;
  QStringList messages;
};

/// The first line of every library file.
inline const QString kLibraryHeader = QStringLiteral("@MFRMWIZ@");

/// The markup the reader is given for an entry: its markup without the terminating "@". The
/// reader ends a last command without groups at the end of the text; an "@" still there would
/// join its name ("\\alpha@" is no Greek letter).
QString ReadableEntryMarkup(const QString& markup);

/// The entries used when the file gives none: integral, sum and product, each with empty fields.
std::vector<LibraryEntry> DefaultLibraryEntries();

/// Reads the library at `path`. A wrong first line gives "Błędny format Kreatora wzoru!", a
/// missing or unreadable file "Nie można otworzyć Kreatora wzoru!", each with no entry from the
/// file; an empty line where a description is due, and a last description the file ends after,
/// give "Kreator wzoru nie zawiera żadnego wzoru!" (once each) and reading goes on. A last
/// entry whose "@" line is missing keeps its markup, ended with "@". Lines may end with CR LF or
/// a lone LF.
LibraryContents LoadLibrary(const QString& path);

/// Adds the entry `description` / `markup` at the end of the library at `path`: the description,
/// the markup's lines (it may hold line breaks of its own) and "@", each ended by CR LF. A
/// library that is not there yet is made, with its first line. The entry is written with one
/// write while a lock file beside the library ("<path>.lock") is held, so that editors adding at
/// the same time neither mix their lines nor lose an entry; a library whose last line has no
/// line break gets one first, and one whose last entry lost its "@" line gets that line, so that
/// the new entry is not read as more of that entry's markup. False with the reason in `error`, and
/// nothing added, when the description is empty, is "@" or holds a line break (the entry would not
/// read back), when the description or the markup holds a character Windows-1250 has no byte for,
/// or when the file cannot be written.
bool AppendToLibrary(const QString& path, const QString& markup, const QString& description,
                     QString* error);

}  // namespace formulant::markup
