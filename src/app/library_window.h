#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "markup/library.h"
#include "model/formula.h"
#include "render/fonts.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QStackedWidget;

namespace formulant::app {

class Paper;

/// "Kreator wzoru": the formula library's descriptions in a list and a preview of the selected
/// entry, read by the markup reader into a formula of its own and drawn as the main window
/// draws (on its paper, without a cursor). "Wklej" closes it to paste the selected entry.
class LibraryWindow : public QDialog {
  Q_OBJECT

 public:
  /// Loads the library at `libraryPath` (its messages shown in boxes over this window), selects
  /// the first entry and shows its preview.
  explicit LibraryWindow(QString libraryPath, QWidget* parent = nullptr);
  ~LibraryWindow() override;

  /// Shows the window modally, after loading the library again when its file has changed since
  /// it was last loaded (another editor added to it). The markup of the selected entry, ending
  /// with "@", when "Wklej" closed the window; nothing otherwise.
  std::optional<QString> choose();
  /// Adds `markup` under `description` at the end of the library, then loads it again, selects
  /// the first entry and shows its preview. False, with the reason shown in a warning box and
  /// nothing added, when the entry cannot be added.
  bool add(const QString& markup, const QString& description);
  /// The descriptions in the list, in its order.
  QStringList descriptions() const;
  /// Greek letters in the preview upright or in italic, as the main window shows them.
  void setGreekItalic(bool on);

  QListWidget* list() const { return m_list; }
  /// The preview's formula and the paper that shows it.
  const model::Formula& preview() const { return *m_preview; }
  Paper* previewPaper() const { return m_paper; }

 private:
  /// Reads the library into the list (its messages shown), selects the first entry and shows it.
  void load();
  /// Builds the preview of the selected entry anew, the "Proszę czekać..." panel shown meanwhile.
  void showSelected();
  bool fileChanged() const;

  QString m_path;
  std::vector<markup::LibraryEntry> m_entries;
  /// The library file as it was when last loaded.
  bool m_loadedExists = false;
  qint64 m_loadedSize = -1;
  QDateTime m_loadedTime;
  QListWidget* m_list = nullptr;
  QStackedWidget* m_previewStack = nullptr;
  QScrollArea* m_scroll = nullptr;
  QWidget* m_waitPanel = nullptr;
  render::FontMeasurer m_measurer;
  std::unique_ptr<model::Formula> m_preview;
  Paper* m_paper = nullptr;
};

/// "Dodaj do Kreatora": asks for the description of a new library entry. The text stays from
/// one use to the next.
class AddToLibraryDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AddToLibraryDialog(QWidget* parent = nullptr);

  /// Shows the dialog modally; the text of "EqName" when it was closed with "OK".
  std::optional<QString> ask();
  QLineEdit* nameEdit() const { return m_name; }

 private:
  QLineEdit* m_name = nullptr;
};

}  // namespace formulant::app
