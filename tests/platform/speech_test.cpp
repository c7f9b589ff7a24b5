// Polish speech: samples of the right kind and length, WAV files, and speaking with no sound.

#include "platform/speech.h"

#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace formulant::platform {
namespace {

const QString kFraction = QStringLiteral("ułamek: w liczniku: 1, w mianowniku: 2, koniec ułamka");

double seconds(const QString& text) {
  std::vector<qint16> samples;
  QString error;
  EXPECT_TRUE(Speech::instance().synthesize(text, &samples, &error)) << error.toStdString();
  return double(samples.size()) / Speech::instance().sampleRate();
}

TEST(Speech, SpokenLength) {
  struct Case {
    const char* name;
    QString text;
    double atLeast, atMost;  // seconds of audio
  };
  const Case cases[] = {
      {"the fraction phrase", kFraction, 2, 15},
      {"nothing to say", QString(), 0, 0},
      {"only spaces", QStringLiteral(" \n "), 0, 0},
      {"a tag is plain text, read aloud", QStringLiteral("<b>"), 0.5, 5},
  };
  for (const Case& c : cases) {
    const double length = seconds(c.text);
    EXPECT_GE(length, c.atLeast) << c.name;
    EXPECT_LE(length, c.atMost) << c.name;
  }
}

TEST(Speech, PunctuationIsSaidAsWords) {
  // A comma read as a pause would add a fifth of a second; "przecinek" takes nearly a second.
  EXPECT_GT(seconds(QStringLiteral("1, 2")) - seconds(QStringLiteral("1 2")), 0.5);
}

TEST(Speech, WavFileHoldsTheSamples) {
  std::vector<qint16> samples;
  QString error;
  Speech& speech = Speech::instance();
  ASSERT_TRUE(speech.synthesize(kFraction, &samples, &error)) << error.toStdString();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("fraction.wav"));
  ASSERT_TRUE(speech.speakToWav(kFraction, path, &error)) << error.toStdString();

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray wav = file.readAll();
  ASSERT_GE(wav.size(), 44);
  const char* h = wav.constData();
  auto u32 = [h](int at) { return qFromLittleEndian<quint32>(h + at); };
  auto u16 = [h](int at) { return qFromLittleEndian<quint16>(h + at); };
  EXPECT_EQ(wav.left(4), "RIFF");
  EXPECT_EQ(u32(4), quint32(wav.size() - 8));
  EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
  EXPECT_EQ(u32(16), 16u) << "a PCM format chunk";
  EXPECT_EQ(u16(20), 1) << "PCM";
  EXPECT_EQ(u16(22), 1) << "mono";
  EXPECT_EQ(u32(24), 22050u) << "espeak-ng's rate";
  EXPECT_EQ(u32(24), quint32(speech.sampleRate()));
  EXPECT_EQ(u32(28), quint32(speech.sampleRate()) * 2) << "bytes a second";
  EXPECT_EQ(u16(32), 2) << "bytes a sample";
  EXPECT_EQ(u16(34), 16) << "bits a sample";
  EXPECT_EQ(wav.mid(36, 4), "data");
  EXPECT_EQ(u32(40), quint32(wav.size() - 44));
  // The voice carries a little of one text into the next, so the same text twice differs by a
  // few hundredths of a second.
  const double fileSeconds = (wav.size() - 44) / 2.0 / speech.sampleRate();
  EXPECT_NEAR(fileSeconds, double(samples.size()) / speech.sampleRate(), 0.2);
}

// Root writes into any folder, so this thread reaches files as an ordinary user while it lives
// (the file-system user is the thread's own).
class AsOrdinaryUser {
 public:
  AsOrdinaryUser() : m_was(geteuid() == 0 ? setfsuid(kNobody) : -1) {}
  ~AsOrdinaryUser() {
    if (m_was >= 0) setfsuid(uid_t(m_was));
  }
  bool ok() const { return m_was < 0 || setfsuid(uid_t(-1)) == kNobody; }

 private:
  static constexpr int kNobody = 65534;
  int m_was;
};

TEST(Speech, FailedWavWriteKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("locked"));
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString path = folder + QStringLiteral("/fraction.wav");
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old speech");
  }
  const auto readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                        QFile::ReadOther | QFile::ExeOther;
  ASSERT_TRUE(QFile::setPermissions(dir.path(), readable | QFile::WriteOwner));
  ASSERT_TRUE(QFile::setPermissions(folder, readable));
  // Only the folder is locked: writing straight into the old file would work, and lose it.
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                              QFile::WriteGroup | QFile::ReadOther |
                                              QFile::WriteOther));

  QString error;
  bool written;
  {
    AsOrdinaryUser user;
    ASSERT_TRUE(user.ok()) << "cannot act as an ordinary user";
    written = Speech::instance().speakToWav(kFraction, path, &error);
  }
  QFile::setPermissions(folder, readable | QFile::WriteOwner);
  EXPECT_FALSE(written);
  EXPECT_TRUE(error.contains(path)) << error.toStdString();
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "the old speech");
}

// pcaudiolib tries the sound server first and ALSA after it. With no server to reach, the
// device named is ALSA's, whatever server the machine runs, and no test can make a sound.
class NoSoundServer {
 public:
  NoSoundServer()
      : m_had(qEnvironmentVariableIsSet("PULSE_SERVER")), m_old(qgetenv("PULSE_SERVER")) {
    qputenv("PULSE_SERVER", "unix:/nonexistent/formulant-test");
  }
  ~NoSoundServer() {
    if (m_had)
      qputenv("PULSE_SERVER", m_old);
    else
      qunsetenv("PULSE_SERVER");
  }

 private:
  bool m_had;
  QByteArray m_old;
};

TEST(Speech, NoAudioOutputIsAnError) {
  NoSoundServer noServer;
  Speech speech(QStringLiteral("formulant-no-such-device"));
  QString error;
  EXPECT_FALSE(speech.speak(kFraction, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("Brak wyjścia dźwięku"))) << error.toStdString();
  error.clear();
  EXPECT_TRUE(speech.speak(QString(), &error)) << "nothing to say needs no output";
  EXPECT_TRUE(error.isEmpty()) << error.toStdString();
  speech.stop();
}

TEST(Speech, SpeakingAgainAndStoppingThroughAnOutputThatDiscardsTheSound) {
  NoSoundServer noServer;
  Speech speech(QStringLiteral("null"));  // ALSA's output that plays nothing
  QString error;
  ASSERT_TRUE(speech.speak(kFraction, &error)) << error.toStdString();
  ASSERT_TRUE(speech.speak(kFraction, &error)) << error.toStdString();
  speech.stop();
  ASSERT_TRUE(speech.speak(kFraction, &error)) << error.toStdString();
  // The destructor stops the third.
}

}  // namespace
}  // namespace formulant::platform
