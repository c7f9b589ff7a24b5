#include "recent.h"

#include <QDateTime>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QUrl>

#include "model/file_failure.h"
#include "model/file_lock.h"
#include "model/file_write.h"
#include "model/language.h"

namespace formulant::platform {

namespace {

// How long an editor waits for another copy to finish its change of the list (milliseconds). The
// list is only a convenience: an editor never waits long for it.
constexpr int kLockWait = 1000;

}  // namespace

bool AddRecentDocument(const QString& path, const QString& store, QString* error) {
  const QString list = store.isEmpty()
                           ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                 QStringLiteral("/recently-used.xbel")
                           : store;
  const QString href =
      QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
  const auto failed = [error](const QString& why) {
    if (error) *error = why;
    return false;
  };
  // Read, changed and written while this program's other copies wait: two editors adding at
  // once would each write the list as they read it, without the other's entry.
  const model::SharedFileLock lock(list, kLockWait);
  if (lock.state() == model::SharedFileLock::State::Busy)
    return failed(model::CannotWrite(list, model::Tr("zmienia go właśnie inna kopia programu")));
  // The lock file is written too: on a full disk it is the first thing that fails.
  if (!lock.held())
    return failed(model::CannotWrite(
        list, model::WriteFailure(list, model::FullDiskOr(list, QFileDevice::OpenError))));
  QDomDocument xbel;
  QFile old(list);
  if (QFileInfo::exists(list)) {
    // The list belongs to every program of the desktop: one we cannot read is left as it is.
    if (!old.open(QIODevice::ReadOnly))
      return failed(
          model::Tr("Nie można odczytać pliku %1: %2").arg(list, model::ReadFailure(list)));
    if (!xbel.setContent(&old))
      return failed(model::Tr("Nie można odczytać pliku %1: %2")
                        .arg(list, model::Tr("to nie jest lista ostatnio używanych plików")));
  } else {
    xbel.appendChild(xbel.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = xbel.createElement(QStringLiteral("xbel"));
    root.setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    root.setAttribute(QStringLiteral("xmlns:bookmark"),
                      QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks"));
    root.setAttribute(QStringLiteral("xmlns:mime"),
                      QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    xbel.appendChild(root);
  }
  old.close();
  QDomElement root = xbel.documentElement();
  // An older entry for the same file goes; the new one comes last.
  for (QDomElement b = root.firstChildElement(QStringLiteral("bookmark")); !b.isNull();) {
    const QDomElement next = b.nextSiblingElement(QStringLiteral("bookmark"));
    if (b.attribute(QStringLiteral("href")) == href) root.removeChild(b);
    b = next;
  }
  const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
  QDomElement bookmark = xbel.createElement(QStringLiteral("bookmark"));
  bookmark.setAttribute(QStringLiteral("href"), href);
  bookmark.setAttribute(QStringLiteral("added"), now);
  bookmark.setAttribute(QStringLiteral("modified"), now);
  bookmark.setAttribute(QStringLiteral("visited"), now);
  QDomElement info = xbel.createElement(QStringLiteral("info"));
  QDomElement metadata = xbel.createElement(QStringLiteral("metadata"));
  metadata.setAttribute(QStringLiteral("owner"), QStringLiteral("http://freedesktop.org"));
  QDomElement mime = xbel.createElement(QStringLiteral("mime:mime-type"));
  mime.setAttribute(QStringLiteral("type"), QMimeDatabase().mimeTypeForFile(path).name());
  metadata.appendChild(mime);
  QDomElement applications = xbel.createElement(QStringLiteral("bookmark:applications"));
  QDomElement application = xbel.createElement(QStringLiteral("bookmark:application"));
  application.setAttribute(QStringLiteral("name"), QStringLiteral("Formulant"));
  application.setAttribute(QStringLiteral("exec"), QStringLiteral("'formulant %u'"));
  application.setAttribute(QStringLiteral("modified"), now);
  application.setAttribute(QStringLiteral("count"), QStringLiteral("1"));
  applications.appendChild(application);
  metadata.appendChild(applications);
  info.appendChild(metadata);
  bookmark.appendChild(info);
  root.appendChild(bookmark);
  if (const auto written = model::WriteFileWhole(list, xbel.toByteArray(2)); !written)
    return failed(model::CannotWrite(list, written.error()));
  return true;
}

}  // namespace formulant::platform
