#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

namespace formulant::testing {

/// A LibreOffice of the test's own, headless, with a private profile, listening on a private
/// UNO pipe: started on first use and stopped when the test program ends. `driver` runs the
/// test driver script (writer_driver.py) against it.
class Office {
 public:
  /// The office, or null with the reason to skip (no LibreOffice, no UNO module for Python).
  static Office* Shared(const QString& driverScript, QString* skip) {
    static std::unique_ptr<Office> office;
    static QString reason;
    if (!office && reason.isEmpty()) {
      auto started = std::unique_ptr<Office>(new Office(driverScript));
      reason = started->start();
      if (reason.isEmpty()) {
        office = std::move(started);
        qAddPostRoutine([] { office.reset(); });
      }
    }
    *skip = reason;
    return office.get();
  }

  ~Office() {
    QString output;
    run({QStringLiteral("terminate")}, &output);
    if (!m_process.waitForFinished(10000)) {
      m_process.kill();
      m_process.waitForFinished(3000);
    }
  }

  const QString& pipe() const { return m_pipe; }

  /// Runs the driver with `arguments` (the pipe goes first); its output, or false with the
  /// output and errors in `output`.
  bool run(const QStringList& arguments, QString* output) const {
    QProcess driver;
    driver.start(QStringLiteral("/usr/bin/python3"), QStringList{m_driver, m_pipe} + arguments);
    const bool finished = driver.waitForFinished(90000);
    *output = QString::fromUtf8(driver.readAllStandardOutput());
    const bool ok =
        finished && driver.exitStatus() == QProcess::NormalExit && driver.exitCode() == 0;
    if (!ok) *output += QString::fromUtf8(driver.readAllStandardError());
    return ok;
  }

 private:
  explicit Office(QString driver)
      : m_driver(std::move(driver)),
        m_pipe(QStringLiteral("formulant_test_%1").arg(QCoreApplication::applicationPid())) {}

  QString start() {
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty()) return QStringLiteral("LibreOffice (soffice) is not installed");
    QProcess check;
    check.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"), QStringLiteral("import uno")});
    if (!check.waitForFinished(30000) || check.exitCode() != 0)
      return QStringLiteral("/usr/bin/python3 has no UNO module (python3-uno is not installed)");
    if (!m_profile.isValid()) return QStringLiteral("no temporary folder for the office's profile");
    // The office itself rather than its launcher, so that it ends with the test program even
    // when that crashes.
    const QString binary = QFileInfo(QFileInfo(office).canonicalFilePath())
                               .dir()
                               .filePath(QStringLiteral("soffice.bin"));
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    const QStringList arguments{QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                QStringLiteral("--nodefault"),
                                QStringLiteral("-env:UserInstallation=file://") + m_profile.path(),
                                QStringLiteral("--accept=pipe,name=%1;urp;").arg(m_pipe)};
    const QString program = QFileInfo(binary).isExecutable() ? binary : office;
    m_process.start(program, arguments);
    if (!m_process.waitForStarted(30000)) return QStringLiteral("soffice does not start");
    // The office ends at once with 81 after making a new profile, asking to be started again
    // (its launcher would do that).
    if (m_process.waitForFinished(10000)) {
      if (m_process.exitCode() != 81) return QStringLiteral("soffice ended at its start");
      m_process.start(program, arguments);
      if (!m_process.waitForStarted(30000)) return QStringLiteral("soffice does not start");
    }
    QString output;
    if (!run({QStringLiteral("ready")}, &output))
      return QStringLiteral("the test's office does not answer: ") + output;
    return {};
  }

  QString m_driver;
  QString m_pipe;
  QTemporaryDir m_profile;
  QProcess m_process;
};

}  // namespace formulant::testing
