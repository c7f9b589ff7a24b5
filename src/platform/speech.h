#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "model/result.h"

namespace formulant::platform {

/// Polish speech through libespeak-ng.
///
/// The text is plain text (a "<" is read as itself) and its punctuation marks are spoken as
/// words, in the default Polish voice at its own rate, pitch and volume. espeak-ng makes the
/// samples in memory; playing them is ours, on a thread of each Speech, through pcaudiolib (the
/// audio layer espeak-ng itself plays through), so that opening the output says whether there
/// is one.
class Speech {
 public:
  /// The process's speech engine (espeak-ng holds one per process), made on first use.
  static Speech& instance();

  /// Speech that plays through `audioDevice`, a PulseAudio sink or an ALSA device by name; empty:
  /// the system's default output. Every Speech shares the one espeak-ng of the process.
  explicit Speech(const QString& audioDevice = {});
  /// Stops speaking.
  ~Speech();
  Speech(const Speech&) = delete;
  Speech& operator=(const Speech&) = delete;

  /// The samples of `text` as the default Polish voice speaks it: 16-bit mono at sampleRate().
  /// False with a message when espeak-ng or its Polish voice cannot be used. Text with nothing
  /// but spaces gives no samples.
  bool synthesize(const QString& text, std::vector<qint16>* samples, QString* error);

  /// The rate of the samples, in hertz (22 050 for espeak-ng's voices).
  int sampleRate() const;

  /// The WAV file (RIFF, PCM 16-bit mono) of `samples`; the reason when they are too many for
  /// one.
  model::Result<QByteArray> wavOf(const std::vector<qint16>& samples) const;

  /// A WAV file of `text` spoken, written whole (a failure leaves any old file untouched). False
  /// with a message.
  bool speakToWav(const QString& text, const QString& path, QString* error);

  /// Starts speaking `text` and returns at once, after stopping whatever was being spoken.
  /// False with a clear message, and nothing spoken, when there is no audio output or no Polish
  /// voice. Empty text: nothing is spoken, returns true.
  bool speak(const QString& text, QString* error);

  /// Stops speaking at once.
  void stop();

 private:
  void stopPlaying();

  const QByteArray m_device;
  std::mutex m_calls;  // speak and stop, from any thread, one at a time
  std::thread m_player;
  std::atomic<bool> m_stopping{false};
};

}  // namespace formulant::platform
