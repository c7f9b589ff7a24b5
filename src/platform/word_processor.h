#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QProcess;

namespace formulant::platform {

/// A running word processor whose document receives the formula as a picture linked to a file,
/// and gives such a picture back: what the editor's paste and fetch commands need of it.
/// Every call after connect() fails, with the reason, when the word processor refuses it or
/// goes away, or when the wait for it is given up.
class WordProcessor {
 public:
  /// Watches the calls that wait on the word processor, so that the user may see a long wait
  /// and give it up.
  class Waiting {
   public:
    virtual ~Waiting() = default;
    /// Asked again and again while a call waits, with the milliseconds the call has waited so
    /// far (a few times a second at least); false gives the wait up: the call fails at once,
    /// with the reason, and the connection ends.
    virtual bool goOn(int waitedMs) = 0;
    /// The call's wait is over: answered, failed or given up.
    virtual void over() = 0;
  };

  enum class Connection {
    Running,     ///< connected: the other calls may follow
    NotRunning,  ///< no word processor runs
    NoBridge,    ///< the means to reach it are not installed (the reason says which)
    GaveUp,      ///< the wait for it was given up (see Waiting)
  };

  /// What stands beside the cursor in the document.
  struct Neighbour {
    bool picture = false;  ///< a picture (otherwise text, or the edge of the text)
    /// The file the picture is linked to, relative to the document's folder (an absolute name
    /// for a document never saved), with "#" written "%23" as the document's link writes it.
    /// Empty for a picture the document holds itself.
    QString link;
  };

  virtual ~WordProcessor() = default;

  /// Finds the running word processor. `reason` tells why when it is not Running.
  virtual Connection connect(QString* reason) = 0;
  /// Ends the connection (the word processor goes on running).
  virtual void disconnect() = 0;
  /// The active document's folder, with a trailing separator; empty for a document never saved.
  virtual std::optional<QString> documentFolder(QString* error) = 0;
  /// The character just before the cursor; a picture there linked to a file is left selected,
  /// so that an insertion replaces it. A selected picture counts as the one before the cursor.
  virtual std::optional<Neighbour> before(QString* error) = 0;
  /// The character just after the cursor; a picture there is left selected. A selected picture
  /// counts as the one after it.
  virtual std::optional<Neighbour> after(QString* error) = 0;
  /// Inserts the picture file `path` at the cursor, linked to the file (not held in the
  /// document), as a character of the text, at the size the file gives, and leaves it
  /// selected. A selected picture is replaced.
  virtual bool insertPicture(const QString& path, QString* error) = 0;

  /// The watcher every wait tells from now on (not owned); none (the default): a call waits
  /// until it is answered or times out.
  void setWaiting(Waiting* waiting) { m_waiting = waiting; }

 protected:
  Waiting* waiting() const { return m_waiting; }

 private:
  Waiting* m_waiting = nullptr;
};

/// LibreOffice Writer reached through UNO by a small Python helper run as a child process.
class WriterLink : public WordProcessor {
 public:
  /// `helper` is the helper script. With an empty `pipe` the link looks for the office the user
  /// started (it never starts one) and asks it to listen on a pipe of its own; with a pipe name
  /// it talks to the office listening on that UNO pipe, and to no other.
  explicit WriterLink(QString helper, QString pipe = {});
  ~WriterLink() override;

  Connection connect(QString* reason) override;
  void disconnect() override;
  std::optional<QString> documentFolder(QString* error) override;
  std::optional<Neighbour> before(QString* error) override;
  std::optional<Neighbour> after(QString* error) override;
  bool insertPicture(const QString& path, QString* error) override;

  /// The helper script beside the program's support files.
  static QString DefaultHelper();
  /// The Python that runs the helper: the system's, which the UNO module is installed for.
  static QString Python();
  /// Whether an office started by the user runs: its single-instance socket answers.
  static bool OfficeRuns();

 private:
  /// Sends one request (a JSON array) and reads the answer's array; nothing, with the reason,
  /// when the helper does not answer or the answer is an error.
  std::optional<QStringList> ask(const QStringList& request, QString* error);
  std::optional<Neighbour> neighbour(const char* request, QString* error);
  enum class Waited { Done, TimedOut, GaveUp };
  /// Waits, a short `slice` at a time, until `done`, until `timeoutMs` have passed, or until the
  /// watcher, asked between the slices, gives the wait up.
  Waited waitUntil(const std::function<bool()>& done, const std::function<void(int)>& slice,
                   int timeoutMs);
  /// Waits for the helper's next line (or its end).
  Waited waitForLine(int timeoutMs);
  /// The connection ended without waiting for the helper, which is asked to end: one that
  /// waits on the connection ends at once, one in the middle of a request ends as soon as the
  /// office has answered it.
  void abandon();

  QString m_helper;
  QString m_pipe;
  std::unique_ptr<QProcess> m_process;
  QElapsedTimer m_call;  // since the current call began: what the watcher is told
};

}  // namespace formulant::platform
