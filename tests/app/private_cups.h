#pragma once

#include <dlfcn.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

#include "files.h"

namespace formulant::testing {

/// Points this process's printing at the print server on `socket` (the variable libcups reads,
/// and libcups itself, which keeps the first server it was told of), and back when it goes.
class CupsServerScope {
 public:
  explicit CupsServerScope(const QString& socket) : m_old(qgetenv("CUPS_SERVER")) {
    qputenv("CUPS_SERVER", QFile::encodeName(socket));
    setServer(QFile::encodeName(socket).constData());
  }
  ~CupsServerScope() {
    if (m_old.isNull())
      qunsetenv("CUPS_SERVER");
    else
      qputenv("CUPS_SERVER", m_old);
    setServer(nullptr);
  }
  CupsServerScope(const CupsServerScope&) = delete;
  CupsServerScope& operator=(const CupsServerScope&) = delete;

 private:
  static void setServer(const char* name) {
    void* cups = dlopen("libcups.so.2", RTLD_LAZY);
    if (!cups) return;
    using SetServer = void (*)(const char*);
    if (auto set = reinterpret_cast<SetServer>(dlsym(cups, "cupsSetServer"))) set(name);
  }
  QByteArray m_old;
};

/// A print server of the test's own, started in a temporary folder and stopped when the object
/// goes: one queue, made the default, that writes each job unchanged (the PDF the program
/// sends) to a file. `reason` says why there is none when `running` is false.
class PrivateCups {
 public:
  static constexpr const char* kQueue = "formulant_file";

  PrivateCups() {
    const QString cupsd = QStandardPaths::findExecutable(
        QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    const QString lpadmin = QStandardPaths::findExecutable(
        QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
    if (cupsd.isEmpty() || lpadmin.isEmpty()) {
      reason = QStringLiteral(
          "cupsd or lpadmin is not installed (packages cups-daemon, "
          "cups-client)");
      return;
    }
    const QDir root(m_dir.path());
    // The server drops to another user for the jobs: the folders must be open to it.
    QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                           QFile::ExeOther);
    for (const char* sub : {"spool", "tmp", "cache", "state", "out"}) root.mkdir(sub);
    QFile::setPermissions(root.filePath(QStringLiteral("out")), QFile::Permissions(0x7777));
    socket = root.filePath(QStringLiteral("cups.sock"));
    jobFile = root.filePath(QStringLiteral("out/job.pdf"));

    const QString conf = root.filePath(QStringLiteral("cupsd.conf"));
    const QString files = root.filePath(QStringLiteral("cups-files.conf"));
    const QString filter = root.filePath(QStringLiteral("passthrough"));
    const QString ppd = root.filePath(QStringLiteral("file.ppd"));
    WriteBytes(conf, QStringLiteral("Listen %1\nLogLevel warn\nBrowsing No\n"
                                    "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                    // Anyone may add the queue: the server is the test's alone.
                                    "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                    "  </Limit>\n</Policy>\n")
                         .arg(socket)
                         .toUtf8());
    // Running as root the server insists on another user; otherwise it runs as the caller.
    const bool root_user = geteuid() == 0;
    const passwd* self = getpwuid(geteuid());
    QString filesConf = QStringLiteral(
                            "FileDevice Yes\nServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\n"
                            "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/error_log\n"
                            "AccessLog %1/access_log\nPageLog %1/page_log\n")
                            .arg(root.path());
    if (root_user)
      filesConf += QStringLiteral("User lp\nGroup lp\n");
    else if (self)
      filesConf += QStringLiteral("User %1\n").arg(QString::fromLocal8Bit(self->pw_name));
    WriteBytes(files, filesConf.toUtf8());
    // A queue without a filter of its own prints nothing: one that copies the job is given.
    WriteBytes(filter, "#!/bin/sh\nexec cat \"${6:--}\"\n");
    QFile::setPermissions(filter, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::ExeOther);
    WriteBytes(ppd, PpdText(filter));

    m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The server goes with the test program, also when that crashes or is killed.
    m_daemon.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_daemon.start(cupsd,
                   {QStringLiteral("-f"), QStringLiteral("-c"), conf, QStringLiteral("-s"), files});
    if (!m_daemon.waitForStarted(5000)) {
      reason = QStringLiteral("cupsd does not start: ") + m_daemon.errorString();
      return;
    }
    for (int i = 0; i < 250 && !QFile::exists(socket); ++i) {
      if (m_daemon.state() != QProcess::Running) break;
      QThread::msleep(20);
    }
    if (!QFile::exists(socket)) {
      reason = QStringLiteral("cupsd made no socket; its log: ") +
               QString::fromUtf8(FileBytes(root.filePath(QStringLiteral("error_log"))));
      return;
    }
    m_scope = std::make_unique<CupsServerScope>(socket);
    QProcess admin;
    admin.setProcessChannelMode(QProcess::MergedChannels);
    admin.start(lpadmin, {QStringLiteral("-p"), QLatin1String(kQueue), QStringLiteral("-E"),
                          QStringLiteral("-v"), QStringLiteral("file://") + jobFile,
                          QStringLiteral("-P"), ppd});
    admin.waitForFinished(10000);
    QProcess chosen;
    chosen.start(lpadmin, {QStringLiteral("-d"), QLatin1String(kQueue)});
    chosen.waitForFinished(10000);
    if (admin.exitCode() != 0 || chosen.exitCode() != 0) {
      reason = QStringLiteral("lpadmin could not add the queue: ") +
               QString::fromLocal8Bit(admin.readAll());
      return;
    }
    running = true;
  }

  ~PrivateCups() {
    m_scope.reset();
    if (m_daemon.state() != QProcess::NotRunning) {
      m_daemon.terminate();
      if (!m_daemon.waitForFinished(5000)) m_daemon.kill();
      m_daemon.waitForFinished(2000);
    }
  }
  PrivateCups(const PrivateCups&) = delete;
  PrivateCups& operator=(const PrivateCups&) = delete;

  /// The job file once a job has been written, waiting up to `ms` for it.
  QByteArray waitForJob(int ms = 10000) const {
    for (int waited = 0; waited < ms; waited += 20) {
      const QByteArray bytes = FileBytes(jobFile);
      if (bytes.endsWith("%%EOF\n") || bytes.endsWith("%%EOF")) return bytes;
      QThread::msleep(20);
    }
    return FileBytes(jobFile);
  }

  bool running = false;
  QString reason;
  QString socket;
  QString jobFile;

 private:
  // A PDF printer on A4 at 600 dpi whose one filter is `filter`.
  static QByteArray PpdText(const QString& filter) {
    return QStringLiteral(
               "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
               "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n"
               "*PCFileName: \"FILE.PPD\"\n*Manufacturer: \"Test\"\n*Product: \"(File)\"\n"
               "*ModelName: \"Job file\"\n*ShortNickName: \"Job file\"\n"
               "*NickName: \"Job file\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
               "*ColorDevice: False\n*DefaultColorSpace: Gray\n*FileSystem: False\n"
               "*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
               "*cupsVersion: 2.4\n"
               "*cupsFilter2: \"application/pdf application/vnd.cups-pdf 0 %1\"\n"
               "*OpenUI *PageSize: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n"
               "*DefaultPageSize: A4\n*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
               "*CloseUI: *PageSize\n*OpenUI *PageRegion: PickOne\n"
               "*OrderDependency: 10 AnySetup *PageRegion\n*DefaultPageRegion: A4\n"
               "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
               "*CloseUI: *PageRegion\n*DefaultImageableArea: A4\n"
               "*ImageableArea A4/A4: \"18 18 577 824\"\n*DefaultPaperDimension: A4\n"
               "*PaperDimension A4/A4: \"595 842\"\n*OpenUI *Resolution: PickOne\n"
               "*OrderDependency: 10 AnySetup *Resolution\n*DefaultResolution: 600dpi\n"
               "*Resolution 600dpi/600 DPI: \"<</HWResolution[600 600]>>setpagedevice\"\n"
               "*CloseUI: *Resolution\n")
        .arg(filter)
        .toUtf8();
  }

  QTemporaryDir m_dir;
  QProcess m_daemon;
  std::unique_ptr<CupsServerScope> m_scope;
};

}  // namespace formulant::testing
