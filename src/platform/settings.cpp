#include "settings.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

#include "model/file_failure.h"
#include "model/file_lock.h"
#include "model/file_write.h"

namespace formulant::platform {

bool IsLanguageName(const QString& value) {
  return value == u"pol" || value == u"ang";
}

namespace {

const QString kYes = QStringLiteral("tak");
const QString kNo = QStringLiteral("nie");

QString yesNo(bool on) {
  return on ? kYes : kNo;
}

// A whole decimal number: an optional sign and digits, nothing else.
std::optional<int> strictDecimal(const std::optional<QString>& text) {
  if (!text || text->isEmpty()) return std::nullopt;
  qsizetype i = text->front() == u'+' || text->front() == u'-' ? 1 : 0;
  if (i == text->size()) return std::nullopt;
  for (qsizetype j = i; j < text->size(); ++j)
    if (!(*text)[j].isDigit() || (*text)[j].unicode() > u'9') return std::nullopt;
  bool ok = false;
  const int value = text->toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

// How long the store waits for another copy's write of its file (milliseconds).
constexpr int kLockWait = 1000;

// A key as the INI file has it, unescaped: letters, digits and '_'.
bool plainKey(const QString& key) {
  return !key.isEmpty() && std::all_of(key.begin(), key.end(), [](QChar c) {
    return (c.isLetterOrNumber() && c.unicode() < 128) || c == u'_';
  });
}

// Whether the INI file at `path` is written whole for `settings`: it ends with a line break
// (QSettings ends every line with one) and has a line for each of its plain keys; a file cut short
// lacks the last of them, or its last line's end.
bool writtenWhole(const QString& path, const QSettings& settings) {
  const QStringList keys = settings.allKeys();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return keys.isEmpty();
  const QByteArray text = file.readAll();
  if (keys.isEmpty()) return true;
  if (!text.endsWith('\n')) return false;
  const QList<QByteArray> lines = text.split('\n');
  return std::all_of(keys.begin(), keys.end(), [&lines](const QString& key) {
    if (!plainKey(key)) return true;
    const QByteArray start = key.toLatin1() + '=';
    return std::any_of(lines.begin(), lines.end(),
                       [&start](const QByteArray& line) { return line.startsWith(start); });
  });
}

}  // namespace

SettingsStore::SettingsStore()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QStringLiteral("Quillmark"), QStringLiteral("QM3"))) {}

SettingsStore::SettingsStore(const QString& path)
    : m_settings(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

bool SettingsStore::accessible() const {
  if (m_settings->status() != QSettings::NoError) return false;
  const QFileInfo file(m_settings->fileName());
  return !file.exists() || file.isReadable();
}

std::optional<QString> SettingsStore::value(const QString& name) const {
  for (const QString& key : m_settings->allKeys())
    if (key.compare(name, Qt::CaseInsensitive) == 0) return m_settings->value(key).toString();
  return std::nullopt;
}

void SettingsStore::setValue(const QString& name, const QString& value) {
  for (const QString& key : m_settings->allKeys())
    if (key.compare(name, Qt::CaseInsensitive) == 0 && key != name) m_settings->remove(key);
  m_settings->setValue(name, value);
}

bool SettingsStore::sync() {
  // QSettings writes a new file and renames it over the old one, but does not see the last of its
  // bytes fail to reach the disk (one that fills up as it writes): a short or empty file then
  // takes the old one's place, and no error is told. The file is read back, and the old one put
  // back when the new one is short.
  const QString file = m_settings->fileName();
  const bool existed = QFileInfo::exists(file);
  QFile current(file);
  const bool read = current.open(QIODevice::ReadOnly);
  const QByteArray old = current.readAll();
  current.close();
  m_settings->sync();
  if (m_settings->status() != QSettings::NoError) return false;
  // While another copy writes, its file is the one there, whole or not: this copy's write is
  // taken as done.
  const model::SharedFileLock lock(file, kLockWait);
  if (lock.state() == model::SharedFileLock::State::Busy || writtenWhole(file, *m_settings))
    return true;
  if (read)
    (void)model::WriteFileWhole(file, old);
  else if (!existed)
    QFile::remove(file);
  return false;
}

QString SettingsStore::fileName() const {
  return m_settings->fileName();
}

Config ReadConfig(const SettingsStore& store, Config before) {
  Config c = before;
  c.negCursor = true;
  c.showTips = false;
  const auto fail = [&c] {
    c.openFilter = c.saveFilter = 1;
    return c;
  };
  if (!store.accessible()) return fail();
  c.negCursor = store.value(QStringLiteral("Kursorneg")) != kNo;
  c.rememberFileTypes = false;
  c.rememberFileTypes = store.value(QStringLiteral("PamTypPliku")) == kYes;
  if (c.rememberFileTypes) {
    const auto open = strictDecimal(store.value(QStringLiteral("TypPlikuO")));
    if (!open) return fail();
    c.openFilter = *open;
    const auto save = strictDecimal(store.value(QStringLiteral("TypPlikuZ")));
    if (!save) return fail();
    c.saveFilter = *save;
  } else {
    c.openFilter = c.saveFilter = 1;
  }
  c.showTips = store.value(QStringLiteral("PokPor")) == kYes;
  c.autoInsert = store.value(QStringLiteral("AutoWst")) == kYes;
  c.greekItalic = store.value(QStringLiteral("GrekaKurs")) == kYes;
  c.transparentPng = store.value(QStringLiteral("PrzezroczystePNG")) == kYes;
  c.keepTypedText = store.value(QStringLiteral("JednoPole")) == kYes;
  const std::optional<QString> language = store.value(QStringLiteral("Jezyk"));
  if (language && IsLanguageName(*language)) c.language = *language;
  return c;
}

bool SaveConfig(SettingsStore& store, const Config& config, const Config& read, QString* error) {
  // Another copy of the program may have written the store since this one read it; its values
  // are the ones to keep where this editor changed nothing.
  store.sync();
  const auto yesNoValue = [](const QString& value) { return value == kYes || value == kNo; };
  const auto decimalValue = [](const QString& value) { return strictDecimal(value).has_value(); };
  const auto put = [&store](const QString& name, const QString& value, bool changed,
                            const auto& readable) {
    const std::optional<QString> stored = store.value(name);
    if (changed || !stored || !readable(*stored)) store.setValue(name, value);
  };
  put(QStringLiteral("Kursorneg"), yesNo(config.negCursor), config.negCursor != read.negCursor,
      yesNoValue);
  put(QStringLiteral("PamTypPliku"), yesNo(config.rememberFileTypes),
      config.rememberFileTypes != read.rememberFileTypes, yesNoValue);
  put(QStringLiteral("PokPor"), yesNo(config.showTips), config.showTips != read.showTips,
      yesNoValue);
  put(QStringLiteral("AutoWst"), yesNo(config.autoInsert), config.autoInsert != read.autoInsert,
      yesNoValue);
  // Kept for files of earlier versions; always off.
  put(QStringLiteral("StylXP"), kNo, false, [](const QString& value) { return value == kNo; });
  put(QStringLiteral("GrekaKurs"), yesNo(config.greekItalic),
      config.greekItalic != read.greekItalic, yesNoValue);
  put(QStringLiteral("PrzezroczystePNG"), yesNo(config.transparentPng),
      config.transparentPng != read.transparentPng, yesNoValue);
  put(QStringLiteral("JednoPole"), yesNo(config.keepTypedText),
      config.keepTypedText != read.keepTypedText, yesNoValue);
  if (!config.language.isEmpty())
    put(QStringLiteral("Jezyk"), config.language, config.language != read.language, IsLanguageName);
  put(QStringLiteral("TypplikuO"), QString::number(config.openFilter),
      config.openFilter != read.openFilter, decimalValue);
  put(QStringLiteral("TypplikuZ"), QString::number(config.saveFilter),
      config.saveFilter != read.saveFilter, decimalValue);
  if (store.sync()) return true;
  // The store writes its file through a lock file and a new file renamed over the old one, and
  // tells no more than that it failed: the file system tells why (the new file about as long as
  // the old one).
  if (error) {
    const QString file = store.fileName();
    const QFileDevice::FileError cause =
        model::FullDiskOr(file, QFileDevice::OpenError, QFileInfo(file).size());
    *error = model::CannotWrite(file, model::WriteFailure(file, cause));
  }
  return false;
}

}  // namespace formulant::platform
