#include "platform/word_processor.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <cstring>

#include "model/language.h"
#include "platform/archive.h"

namespace formulant::platform {

namespace {

// How long the helper may take to answer one request: Writer lays out a long document anew
// after an insertion.
constexpr int kAnswerMs = 30000;
// How long a running office may take to open the pipe it was asked for.
constexpr double kPipeWaitSeconds = 5.0;
// How long the office's launcher may take to hand the request for a pipe to the running office.
constexpr int kForwardMs = 10000;
// A wait is made of slices this long: the watcher is asked between them, often enough for a
// window it shows to stay painted and its Cancel to act at once.
constexpr int kSliceMs = 50;

QString GaveUpReason() {
  return model::Tr("Przerwano czekanie na odpowiedź programu LibreOffice.");
}

// Tells the watcher, when it goes, that the call's wait is over.
class CallEnd {
 public:
  explicit CallEnd(WordProcessor::Waiting* waiting) : m_waiting(waiting) {}
  ~CallEnd() {
    if (m_waiting) m_waiting->over();
  }
  CallEnd(const CallEnd&) = delete;
  CallEnd& operator=(const CallEnd&) = delete;

 private:
  WordProcessor::Waiting* m_waiting;
};

// The office's sockets live in /tmp, named after the user.
QString OfficeSocket(const QString& name) {
  return QStringLiteral("/tmp/OSL_PIPE_%1_%2").arg(getuid()).arg(name);
}

// Whether something listens on the Unix socket `path`: a connection is made (a socket left
// behind by an office that was killed refuses it) and closed at once, which does the office no
// harm.
bool SocketAnswers(const QString& path) {
  const QByteArray name = path.toLocal8Bit();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (size_t(name.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool answers =
      ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return answers;
}

}  // namespace

WriterLink::WriterLink(QString helper, QString pipe)
    : m_helper(std::move(helper)), m_pipe(std::move(pipe)) {}

WriterLink::~WriterLink() {
  disconnect();
}

QString WriterLink::DefaultHelper() {
  return ProgramDir() + QStringLiteral("/writer_link.py");
}

QString WriterLink::Python() {
  // The UNO module comes with the system's Python; a python3 earlier on the PATH (a virtual
  // environment, a Python of one's own) usually lacks it.
  const QString system = QStringLiteral("/usr/bin/python3");
  if (QFileInfo(system).isExecutable()) return system;
  return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

bool WriterLink::OfficeRuns() {
  // A running office listens on a socket named after its profile folder: the MD5 of the
  // folder's URL in UTF-16LE, each byte in hex without its leading zero.
  const QString profile = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                          QStringLiteral("/libreoffice/4");
  const QString url = QUrl::fromLocalFile(profile).toString(QUrl::FullyEncoded);
  QByteArray utf16;
  for (const QChar c : url) {
    utf16.append(char(c.unicode() & 0xff));
    utf16.append(char(c.unicode() >> 8));
  }
  QString hash;
  for (const char byte : QCryptographicHash::hash(utf16, QCryptographicHash::Md5))
    hash += QString::number(uchar(byte), 16);
  return SocketAnswers(OfficeSocket(QStringLiteral("SingleOfficeIPC_") + hash));
}

WordProcessor::Connection WriterLink::connect(QString* reason) {
  disconnect();
  const CallEnd end(waiting());
  m_call.start();
  const QString python = Python();
  if (python.isEmpty()) {
    *reason = model::Tr(
        "Nie znaleziono interpretera Python 3, przez który program łączy się z LibreOffice "
        "(zainstaluj pakiet python3-uno).");
    return Connection::NoBridge;
  }
  if (!QFileInfo(m_helper).isFile()) {
    *reason =
        model::Tr("Brak pliku %1, przez który program łączy się z LibreOffice.").arg(m_helper);
    return Connection::NoBridge;
  }
  QString pipe = m_pipe;
  double wait = 0;
  if (pipe.isEmpty()) {
    // The office the user started: asked to listen on a pipe of this user's (a second office
    // started with --accept hands the option to the running one and ends).
    pipe = QStringLiteral("formulant_link_%1").arg(getuid());
    if (!SocketAnswers(OfficeSocket(pipe))) {
      const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
      if (office.isEmpty() || !OfficeRuns()) {
        *reason = model::Tr("LibreOffice nie jest uruchomiony.");
        return Connection::NotRunning;
      }
      QProcess forward;
      forward.start(
          office,
          {QStringLiteral("--accept=pipe,name=%1;urp;StarOffice.ComponentContext").arg(pipe)});
      // A hung office keeps its launcher waiting too.
      const Waited forwarded =
          waitUntil([&forward] { return forward.state() == QProcess::NotRunning; },
                    [&forward](int ms) { forward.waitForFinished(ms); }, kForwardMs);
      if (forwarded != Waited::Done) {
        forward.kill();
        forward.waitForFinished(1000);
      }
      if (forwarded == Waited::GaveUp) {
        *reason = GaveUpReason();
        return Connection::GaveUp;
      }
      wait = kPipeWaitSeconds;
    }
  }
  m_process = std::make_unique<QProcess>();
  m_process->setProcessChannelMode(QProcess::SeparateChannels);
  // The requests are UTF-8 (folder names in any language) whatever the locale says.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("PYTHONUTF8"), QStringLiteral("1"));
  m_process->setProcessEnvironment(environment);
  m_process->start(python, {m_helper, pipe, QString::number(wait)});
  const auto failed = [this, reason](Connection status, const QString& why) {
    *reason = why;
    disconnect();
    return status;
  };
  if (!m_process->waitForStarted(10000))
    return failed(Connection::NoBridge,
                  model::Tr("Nie można uruchomić %1: %2").arg(python, m_process->errorString()));
  if (waitForLine(int(wait * 1000) + kAnswerMs) == Waited::GaveUp) {
    *reason = GaveUpReason();
    abandon();
    return Connection::GaveUp;
  }
  if (!m_process->canReadLine()) {
    const QString error = QString::fromLocal8Bit(m_process->readAllStandardError()).trimmed();
    abandon();
    *reason = model::Tr("Program pomocniczy %1 nie odpowiada. %2").arg(m_helper, error);
    return Connection::NoBridge;
  }
  const QJsonArray first = QJsonDocument::fromJson(m_process->readLine()).array();
  const QString status = first.at(0).toString();
  const QString detail = first.at(1).toString();
  if (status == QLatin1String("running")) return Connection::Running;
  if (status == QLatin1String("nobridge"))
    return failed(Connection::NoBridge,
                  model::Tr("Python nie ma modułu UNO, przez który program łączy się z "
                            "LibreOffice: zainstaluj pakiet python3-uno (%1).")
                      .arg(detail));
  if (status == QLatin1String("notrunning")) return failed(Connection::NotRunning, detail);
  return failed(Connection::NoBridge,
                model::Tr("Program pomocniczy %1 odpowiedział niezrozumiale.").arg(m_helper));
}

void WriterLink::disconnect() {
  if (!m_process) return;
  if (m_process->state() == QProcess::Running) {
    m_process->write("[\"quit\"]\n");
    m_process->closeWriteChannel();
    if (!m_process->waitForFinished(3000)) {
      m_process->kill();
      m_process->waitForFinished(1000);
    }
  }
  m_process.reset();
}

void WriterLink::abandon() {
  if (!m_process) return;
  // Killed in the middle of a request, the helper could leave the office's document and
  // settings half-changed (an insertion sets an option of Writer's for a moment and joins
  // paragraphs afterwards): asked to end, it finishes the request first. The process ends on
  // its own, and its object with it.
  QProcess* helper = m_process.release();
  helper->closeWriteChannel();
  if (helper->state() == QProcess::NotRunning) {
    delete helper;
    return;
  }
  QObject::connect(helper, &QProcess::finished, helper, &QObject::deleteLater);
  // Should the program end first, the helper's object goes with the application.
  helper->setParent(QCoreApplication::instance());
  helper->terminate();
}

WriterLink::Waited WriterLink::waitUntil(const std::function<bool()>& done,
                                         const std::function<void(int)>& slice, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() >= timeoutMs) return Waited::TimedOut;
    if (waiting() && !waiting()->goOn(int(m_call.elapsed()))) return Waited::GaveUp;
    slice(kSliceMs);
  }
  return Waited::Done;
}

WriterLink::Waited WriterLink::waitForLine(int timeoutMs) {
  return waitUntil(
      [this] { return m_process->canReadLine() || m_process->state() != QProcess::Running; },
      [this](int ms) { m_process->waitForReadyRead(ms); }, timeoutMs);
}

std::optional<QStringList> WriterLink::ask(const QStringList& request, QString* error) {
  if (!m_process || m_process->state() != QProcess::Running) {
    *error = model::Tr("Połączenie z LibreOffice zostało przerwane.");
    return std::nullopt;
  }
  const CallEnd end(waiting());
  m_call.start();
  m_process->write(
      QJsonDocument(QJsonArray::fromStringList(request)).toJson(QJsonDocument::Compact) + '\n');
  const Waited answered = waitForLine(kAnswerMs);
  if (answered == Waited::GaveUp || !m_process->canReadLine()) {
    *error = answered == Waited::GaveUp ? GaveUpReason() : model::Tr("LibreOffice nie odpowiada.");
    abandon();
    return std::nullopt;
  }
  QStringList answer;
  for (const QJsonValue& value : QJsonDocument::fromJson(m_process->readLine()).array())
    answer.append(value.toString());
  if (answer.value(0) == QLatin1String("ok")) {
    answer.removeFirst();
    return answer;
  }
  *error = answer.value(0) == QLatin1String("error")
               ? answer.value(1)
               : model::Tr("Program pomocniczy odpowiedział niezrozumiale.");
  return std::nullopt;
}

std::optional<QString> WriterLink::documentFolder(QString* error) {
  const std::optional<QStringList> answer = ask({QStringLiteral("folder")}, error);
  if (!answer) return std::nullopt;
  return answer->value(0);
}

std::optional<WordProcessor::Neighbour> WriterLink::neighbour(const char* request, QString* error) {
  const std::optional<QStringList> answer = ask({QLatin1String(request)}, error);
  if (!answer) return std::nullopt;
  return Neighbour{answer->value(0) == QLatin1String("picture"), answer->value(1)};
}

std::optional<WordProcessor::Neighbour> WriterLink::before(QString* error) {
  return neighbour("before", error);
}

std::optional<WordProcessor::Neighbour> WriterLink::after(QString* error) {
  return neighbour("after", error);
}

bool WriterLink::insertPicture(const QString& path, QString* error) {
  return ask({QStringLiteral("insert"), QFileInfo(path).absoluteFilePath()}, error).has_value();
}

}  // namespace formulant::platform
