#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "document/load.h"

namespace formulant::platform {
class RecoveryKeeper;
}

namespace formulant::document {

/// What belongs to the file the formula is edited in, apart from the formula: its name (or
/// the untitled name), what it was read as, whether it has changed since it was made new,
/// opened or saved, the name Save writes without asking, the word processor's picture it was
/// fetched from or pasted into last, and the file that keeps it for recovery after a crash.
/// The window and the editing session keep none of this.
class Document {
 public:
  explicit Document(QString untitledName);
  ~Document();
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  /// The file's name, or the untitled name.
  const QString& fileName() const { return m_path.isEmpty() ? m_untitledName : m_path; }
  /// Whether the document has no file yet (it bears the untitled name).
  bool untitled() const { return m_path.isEmpty(); }
  /// Whether the formula has changed since it was made new, opened or saved.
  bool modified() const { return m_modified; }
  /// What the file was read as (native markup for a new document).
  ReadAs readAs() const { return m_readAs; }
  /// The name Save writes to without asking; empty: Save asks, starting at the file's name.
  const QString& saveName() const { return m_saveName; }
  void setSaveName(const QString& name) { m_saveName = name; }
  /// The picture file fetched from (or pasted into) the word processor last; empty when none, or
  /// when a formula was made new or opened since.
  const QString& wordFile() const { return m_wordFile; }
  void setWordFile(const QString& path) { m_wordFile = path; }

  /// Another language's untitled name.
  void setUntitledName(const QString& name) { m_untitledName = name; }

  /// The formula changed (an undo step, undo, redo).
  void edited();
  /// The formula or its saved state changed in any way (typing in a field too): the recovery
  /// file is written a little later. Called on the typing path: it returns at once.
  void changed();
  /// A new, untitled, unchanged formula.
  void madeNew();
  /// The document at `path`, read as `readAs`, unchanged; Save writes it again.
  void opened(const QString& path, ReadAs readAs);
  /// The formula has been written to `path` as `writtenAs`: it bears that name and counts as
  /// unchanged, and its file holds what was written.
  void saved(const QString& path, ReadAs writtenAs);
  /// Whether Save, writing LaTeX over the file the formula was read from as LaTeX, should first
  /// say that the file's own comments and spacing are not kept: once, before the first save.
  bool asksBeforeLaTeX() const { return m_readAs == ReadAs::LaTeX && !m_writtenHere; }
  /// A formula kept by an editor that ended without saving it: changed, bearing `fileName` (the
  /// untitled name when empty), which it has not been saved to, so Save asks where.
  void recovered(const QString& fileName);
  /// A formula fetched from the word processor's picture `path`: untitled and unchanged; a
  /// paste puts it back into that picture.
  void fetched(const QString& path);

  /// Crash recovery: while the formula has unsaved changes it is kept (the markup `markup`
  /// gives) in this editor's own file in `folder`, written at most once per `intervalMs` off the
  /// typing path; the file goes when `finish` is called (or nothing is left unsaved).
  void keepRecovery(const QString& folder, std::function<QString()> markup, int intervalMs = 1000);
  platform::RecoveryKeeper* recoveryKeeper() const { return m_recovery.get(); }

 private:
  QString m_untitledName;
  QString m_path;
  QString m_saveName;
  QString m_wordFile;
  ReadAs m_readAs = ReadAs::Markup;
  bool m_writtenHere = false;  ///< the file holds what this editor wrote
  bool m_modified = false;
  std::unique_ptr<platform::RecoveryKeeper> m_recovery;
};

}  // namespace formulant::document
