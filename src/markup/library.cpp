#include "library.h"

#include <QFile>

#include "markup/textfile.h"
#include "model/cp1250.h"
#include "model/file_failure.h"
#include "model/file_lock.h"
#include "model/file_write.h"
#include "model/language.h"

namespace formulant::markup {

namespace {

const QString kEntryEnd = QStringLiteral("@");

// How long an editor waits for another one to finish its entry (milliseconds).
constexpr int kLockWait = 10000;

// The entries of the library's lines after the first one, the messages added to `messages`.
std::vector<LibraryEntry> readEntries(const QStringList& lines, QStringList* messages) {
  std::vector<LibraryEntry> entries;
  qsizetype i = 1;
  while (i < lines.size()) {
    const QString& description = lines[i++];
    if (description.isEmpty()) {
      messages->append(model::Tr("Kreator wzoru nie zawiera żadnego wzoru!"));
      continue;
    }
    // The file ends after the description: the entry lost its markup, and no other entry's
    // markup may stand in for it.
    if (i == lines.size() && description != kEntryEnd) {
      messages->append(model::Tr("Kreator wzoru nie zawiera żadnego wzoru!"));
      break;
    }
    QString markup;
    QString last = description;
    while (i < lines.size() && last != kEntryEnd) {
      last = lines[i++];
      markup += last;
    }
    // A last entry cut before its "@" keeps its markup, ended as every other.
    if (last != kEntryEnd && !markup.endsWith(kEntryEnd)) markup += kEntryEnd;
    entries.push_back({description, markup});
  }
  return entries;
}

// Whether the library's lines end inside an entry, as readEntries reads them: after its
// description or in its markup, before the line "@".
bool endsInsideEntry(const QStringList& lines) {
  bool inside = false;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    if (!inside)
      inside = !lines[i].isEmpty() && lines[i] != kEntryEnd;
    else if (lines[i] == kEntryEnd)
      inside = false;
  }
  return inside;
}

QByteArray lineBreaksAsCrLf(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  while (text.endsWith(u'\n')) text.chop(1);
  text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return model::cp1250::encode(text);
}

// Whether the text's characters all have a byte; the reason in `error` if not.
bool storable(const QString& text, const QString& what, QString* error) {
  model::cp1250::LeftOut leftOut;
  model::cp1250::encodablePart(text, &leftOut);
  if (leftOut.isEmpty()) return true;
  *error = model::Tr("%1 zawiera znaki, których Kreator wzoru nie może zapisać: %2")
               .arg(what, leftOut.characters().join(u' '));
  return false;
}

}  // namespace

QString ReadableEntryMarkup(const QString& markup) {
  return markup.endsWith(kEntryEnd) ? markup.chopped(1) : markup;
}

std::vector<LibraryEntry> DefaultLibraryEntries() {
  // Ended with "@" as the entries of the file are, so that every entry reads alike.
  return {{model::Tr("Całka"), QStringLiteral("\\MFRMint{}{}{}@")},
          {model::Tr("Suma"), QStringLiteral("\\MFRMsum{}{}{}@")},
          {model::Tr("Iloczyn"), QStringLiteral("\\MFRMprod{}{}{}@")}};
}

LibraryContents LoadLibrary(const QString& path) {
  LibraryContents contents;
  QStringList lines;
  QString error;
  if (!ReadAnsiLines(path, &lines, &error)) {
    contents.messages.append(model::Tr("Nie można otworzyć Kreatora wzoru!"));
  } else if (lines.isEmpty() || lines.first() != kLibraryHeader) {
    contents.messages.append(model::Tr("Błędny format Kreatora wzoru!"));
  } else {
    contents.entries = readEntries(lines, &contents.messages);
  }
  if (contents.entries.empty()) contents.entries = DefaultLibraryEntries();
  return contents;
}

bool AppendToLibrary(const QString& path, const QString& markup, const QString& description,
                     QString* error) {
  if (description.isEmpty() || description == kEntryEnd) {
    *error = description.isEmpty() ? model::Tr("Podaj nazwę wzoru.")
                                   : model::Tr("Nazwą wzoru nie może być sam znak @.");
    return false;
  }
  if (description.contains(u'\n') || description.contains(u'\r')) {
    *error = model::Tr("Nazwa wzoru musi się mieścić w jednym wierszu.");
    return false;
  }
  if (!storable(description, model::Tr("Nazwa wzoru"), error) ||
      !storable(markup, model::Tr("Wzór"), error))
    return false;
  const auto failed = [&](QFileDevice::FileError cause) {
    *error = model::Tr("Nie można dopisać wzoru do pliku %1: %2")
                 .arg(path, model::WriteFailure(path, cause));
    return false;
  };

  const model::SharedFileLock lock(path, kLockWait);
  // The lock file is written too: on a full disk it is the first thing that fails.
  if (lock.state() == model::SharedFileLock::State::Failed)
    return failed(model::FullDiskOr(path, QFileDevice::OpenError));
  if (lock.state() == model::SharedFileLock::State::Busy) {
    *error = model::Tr("Kreator wzoru jest zajęty przez inną kopię programu. Spróbuj ponownie.");
    return false;
  }

  QFile file(path);
  if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
    return failed(file.error());
  const qint64 oldSize = file.size();
  QByteArray bytes;
  if (oldSize == 0) {
    // A library that is not there yet (or was left empty) begins with its first line.
    bytes = kLibraryHeader.toLatin1() + "\r\n";
  } else {
    if (!file.seek(0)) return failed(file.error());
    const QByteArray old = file.readAll();
    if (old.size() != oldSize) return failed(file.error());
    // Without a line break after its last line, the new description would join that line.
    if (!old.endsWith('\n') && !old.endsWith('\r')) bytes = "\r\n";
    // A last entry cut before its "@" line (or after its description) is ended first: the new
    // entry would be read as more of its markup.
    if (endsInsideEntry(TextLines(model::cp1250::decode(old)))) bytes += "@\r\n";
  }
  bytes += model::cp1250::encode(description) + "\r\n";
  bytes += lineBreaksAsCrLf(markup) + "\r\n";
  bytes += "@\r\n";
  // A library grown larger than the program reads would take every entry out of reach.
  if (oldSize + bytes.size() > kMaxFileBytes) {
    *error = model::Tr("Nie można dopisać wzoru do pliku %1: plik miałby ponad %2 MB")
                 .arg(path)
                 .arg(kMaxFileBytes >> 20);
    return false;
  }
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    // A write cut short by a full disk reports no error of its own: the disk tells.
    const QFileDevice::FileError cause = model::FullDiskOr(path, file.error());
    // Part of the entry may have gone in: the library is left as it was.
    file.resize(oldSize);
    return failed(cause);
  }
  return true;
}

}  // namespace formulant::markup
