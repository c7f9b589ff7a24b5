/*
 * Keeps the state of the file behind the formula. Each event (made new, opened, saved, recovered,
 * fetched) sets the path, read-as, written-here and modified fields together. Recovery lives in a
 * RecoveryKeeper, which calls back into this object for the modified flag, the name and the
 * markup. changed() reaches the keeper only once keepRecovery has made one.
 */
#include "document.h"

#include <QCoreApplication>

#include "platform/recovery.h"

namespace formulant::document {

Document::Document(QString untitledName) : m_untitledName(std::move(untitledName)) {}

// The keeper's thread ends first; its file stays unless finished.
Document::~Document() = default;

// Only the flag: the recovery keeper hears of changes through changed(), not here.
void Document::edited() {
  m_modified = true;
}

void Document::changed() {
  if (m_recovery) m_recovery->changed();
}

void Document::madeNew() {
  m_path.clear();
  m_readAs = ReadAs::Markup;
  m_writtenHere = false;
  m_modified = false;
  m_wordFile.clear();
}

void Document::opened(const QString& path, ReadAs readAs) {
  m_path = path;
  m_readAs = readAs;
  m_writtenHere = false;
  m_modified = false;
  m_saveName = path;
  m_wordFile.clear();
}

// Calling changed() after clearing m_modified lets the keeper's callback return nothing, so the
// recovery file goes.
void Document::saved(const QString& path, ReadAs writtenAs) {
  m_path = path;
  m_readAs = writtenAs;
  m_writtenHere = true;
  m_modified = false;
  m_saveName = path;
  changed();
}

void Document::recovered(const QString& fileName) {
  m_path = fileName;
  m_readAs = ReadAs::Markup;
  m_writtenHere = false;
  // Counted as changed so that the keeper keeps it. saveName is cleared so that Save asks where.
  m_modified = true;
  m_saveName.clear();
  m_wordFile.clear();
}

// An empty path makes it untitled; Save and a paste both aim at the fetched picture.
void Document::fetched(const QString& path) {
  m_path.clear();
  m_readAs = ReadAs::Picture;
  m_writtenHere = false;
  m_modified = false;
  m_saveName = path;
  m_wordFile = path;
  changed();
}

void Document::keepRecovery(const QString& folder, std::function<QString()> markup,
                            int intervalMs) {
  // The pid names this editor's own recovery file and goes to the keeper with it.
  const qint64 pid = QCoreApplication::applicationPid();
  m_recovery = std::make_unique<platform::RecoveryKeeper>(
      platform::RecoveryPath(folder, pid), pid,
      [this, markup = std::move(markup)]() -> std::optional<platform::RecoveryRecord> {
        // Nothing unsaved, nothing to keep: the file goes.
        if (!m_modified) return std::nullopt;
        platform::RecoveryRecord record;
        record.untitled = untitled();
        // An untitled formula records no file name, only its markup.
        if (!record.untitled) record.fileName = m_path;
        record.markup = markup();
        return record;
      },
      intervalMs);
}

}  // namespace formulant::document
