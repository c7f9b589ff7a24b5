// A second copy of the program for the tests of the shared files: it writes one of them many
// times while another copy does the same. Started as
//   shared_writer recent|library|settings <file> <name> <count>
// it prints "ready", waits for a line on its input, then adds `count` entries named after
// `name` to the recently-used list or the formula library, or sets the file-type setting `name`
// ("open" or "save") of the settings `count` times, to 1, 2, ... `count`, as an editor that reads
// the settings, changes that one and closes. Started as
//   shared_writer hold <file>
// it takes the lock of the file, prints "ready" and holds the lock until its input ends.

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <cstdio>

#include "markup/library.h"
#include "model/file_lock.h"
#include "platform/recent.h"
#include "platform/settings.h"

using namespace formulant;

namespace {

bool writeOnce(const QString& mode, const QString& file, const QString& name, int i) {
  const QString entry = QStringLiteral("%1-%2").arg(name).arg(i);
  if (mode == QLatin1String("recent"))
    return platform::AddRecentDocument(QDir::temp().filePath(entry + QStringLiteral(".tex")), file);
  if (mode == QLatin1String("library")) {
    QString error;
    // A long entry: a mixed or cut write would show in its markup.
    return markup::AppendToLibrary(
        file, QStringLiteral("\\MFRMplain{%1}%2").arg(entry, QString(500, u'x')), entry, &error);
  }
  platform::SettingsStore store(file);
  const platform::Config read = platform::ReadConfig(store);
  platform::Config changed = read;
  (name == QLatin1String("open") ? changed.openFilter : changed.saveFilter) = i;
  platform::SaveConfig(store, changed, read);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 3 && args[1] == QLatin1String("hold")) {
    const model::SharedFileLock lock(args[2], 0, 30000);
    if (!lock.held()) return 1;
    std::puts("ready");
    std::fflush(stdout);
    QTextStream input(stdin);
    while (!input.readLine().isNull()) {
    }
    return 0;
  }
  if (args.size() != 5) return 2;
  const int count = args[4].toInt();
  std::puts("ready");
  std::fflush(stdout);
  QTextStream(stdin).readLine();
  int failures = 0;
  for (int i = 1; i <= count; ++i)
    if (!writeOnce(args[1], args[2], args[3], i)) ++failures;
  return failures == 0 ? 0 : 1;
}
