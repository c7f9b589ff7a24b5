#pragma once

#include <QSettings>
#include <QString>
#include <memory>
#include <optional>

namespace formulant::platform {

/// The per-user store of named settings: an INI file (under the user's configuration folder, or
/// at a path of the caller's choice). Value names are compared without regard to case: a value
/// written under one spelling replaces one stored under another.
class SettingsStore {
 public:
  /// The user's store of this program.
  SettingsStore();
  /// A store in the file at `path`.
  explicit SettingsStore(const QString& path);

  /// False when the store cannot be read (a file that is not readable or not an INI file).
  bool accessible() const;
  std::optional<QString> value(const QString& name) const;
  void setValue(const QString& name, const QString& value);
  /// Writes what was set and reads again what other copies of the program wrote meanwhile (the
  /// file is locked while it is written, and values not set here are kept as the file has them);
  /// false when the file cannot be written (the old file then stays as it was).
  bool sync();
  /// The file of the store.
  QString fileName() const;

 private:
  std::unique_ptr<QSettings> m_settings;
};

/// The settings of the editor, with the state they start from before any is read: the negative
/// cursor on, "Greka kursywą" checked, everything else off, both file-type filters at 1.
struct Config {
  bool negCursor = true;           ///< "Kursorneg"
  bool rememberFileTypes = false;  ///< "PamTypPliku"
  int openFilter = 1;              ///< "TypPlikuO", read only when remembered
  int saveFilter = 1;              ///< "TypPlikuZ", likewise
  bool showTips = false;           ///< "PokPor"
  bool autoInsert = false;         ///< "AutoWst"
  bool greekItalic = true;         ///< "GrekaKurs"
  bool transparentPng = false;     ///< "PrzezroczystePNG"
  bool keepTypedText = false;      ///< "JednoPole": typed text stays one field
  /// "Jezyk": the language the user switched to last, "pol" or "ang"; empty before any switch
  /// (the editor then starts in the desktop's language), and then not written.
  QString language;
};

/// Whether `value` names a language there are files for: "pol" or "ang".
bool IsLanguageName(const QString& value);

/// Reads the settings as the editor does at start: "tak" and "nie" values and strict decimal
/// file-type positions, in a fixed order. A store that cannot be read, or a remembered file type
/// that is missing or no decimal number, ends the reading there: both file types become 1 and
/// every setting not yet read keeps its value in `before`.
Config ReadConfig(const SettingsStore& store, Config before = {});

/// Writes the settings as an editor does when it closes, `read` being what it read at start
/// (ReadConfig). The store is read again first, as another copy of the program may have written
/// it since; then the settings this editor changed (`config` against `read`) are written, and
/// every setting the store lacks or holds a value the reading cannot take, so that the store
/// ends up complete. Every other value stays as it is in the store, whoever wrote it. False, with
/// why in `error` ("Nie można zapisać pliku …: why"), when the store's file cannot be written; the
/// old file then stays as it was.
bool SaveConfig(SettingsStore& store, const Config& config, const Config& read,
                QString* error = nullptr);

}  // namespace formulant::platform
