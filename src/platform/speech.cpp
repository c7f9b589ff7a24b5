#include "speech.h"

#include <espeak-ng/espeak_ng.h>
#include <pcaudiolib/audio.h>

#include <QtEndian>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "model/file_write.h"
#include "model/language.h"

namespace formulant::platform {
namespace {

// espeak-ng is one engine per process, with global settings and one sample callback: every use
// of it holds this lock.
std::mutex engineLock;
std::vector<qint16>* collected = nullptr;  // where the callback puts the samples

int collect(short* wav, int count, espeak_EVENT*) {
  if (wav && count > 0) collected->insert(collected->end(), wav, wav + count);
  return 0;  // go on
}

// espeak-ng's own words for a status, with the file it was reading when there is one.
// espeak-ng's own words for a failure, in English: written to the program's log for whoever
// looks into it; the user is told in Polish.
QString message(espeak_ng_STATUS status, espeak_ng_ERROR_CONTEXT context = nullptr) {
  char* printed = nullptr;
  size_t size = 0;
  if (FILE* out = context ? open_memstream(&printed, &size) : nullptr) {
    espeak_ng_PrintStatusCodeMessage(status, out, context);
    std::fclose(out);
    const QString words = QString::fromUtf8(printed, qsizetype(size)).trimmed();
    std::free(printed);
    return words;
  }
  char words[512];
  espeak_ng_GetStatusCodeMessage(status, words, sizeof words);
  return QString::fromUtf8(words);
}

struct Engine {
  QString failure;  // why espeak-ng cannot be used; empty when it can
  int rate = 22050;
};

// The engine, started on first use by a caller holding engineLock. It is never terminated: it
// lives as long as the process, and nothing needs it while the process ends.
const Engine& engine() {
  static const Engine started = [] {
    Engine engine;
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    if (status != ENS_OK) {
      qWarning("espeak-ng: %s", qPrintable(message(status, context)));
      engine.failure = model::Tr("Nie można uruchomić syntezatora mowy espeak-ng");
      espeak_ng_ClearErrorContext(&context);
      return engine;
    }
    status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    if (status != ENS_OK) {
      qWarning("espeak-ng: %s", qPrintable(message(status)));
      engine.failure = model::Tr("Nie można uruchomić syntezatora mowy espeak-ng");
      return engine;
    }
    espeak_SetSynthCallback(collect);
    status = espeak_ng_SetVoiceByName("pl");
    if (status != ENS_OK) {
      qWarning("espeak-ng: %s", qPrintable(message(status)));
      engine.failure = model::Tr("Syntezator mowy espeak-ng nie ma polskiego głosu");
      return engine;
    }
    espeak_ng_SetParameter(espeakPUNCTUATION, espeakPUNCT_ALL, 0);
    engine.rate = espeak_ng_GetSampleRate();
    return engine;
  }();
  return started;
}

bool hasWords(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return !c.isSpace(); });
}

QByteArray wavFile(const std::vector<qint16>& samples, int rate) {
  const auto dataSize = quint32(samples.size() * sizeof(qint16));
  QByteArray wav(44 + qsizetype(dataSize), Qt::Uninitialized);
  char* at = wav.data();
  auto put = [&at](auto value) {
    qToLittleEndian(value, at);
    at += sizeof(value);
  };
  auto tag = [&at](const char* fourLetters) { at = std::copy_n(fourLetters, 4, at); };
  tag("RIFF");
  put(quint32(36 + dataSize));
  tag("WAVE");
  tag("fmt ");
  put(quint32(16));  // the size of the format chunk
  put(quint16(1));   // PCM
  put(quint16(1));   // mono
  put(quint32(rate));
  put(quint32(rate) * 2);  // bytes a second
  put(quint16(2));         // bytes a sample
  put(quint16(16));        // bits a sample
  tag("data");
  put(dataSize);
  qToLittleEndian<qint16>(samples.data(), qsizetype(samples.size()), at);
  return wav;
}

// The output opened for 16-bit mono at `rate`, or null with a message.
audio_object* openOutput(const QByteArray& device, int rate, QString* error) {
  audio_object* audio = create_audio_device_object(device.isEmpty() ? nullptr : device.constData(),
                                                   "Formulant", "Formula speech");
  const int status =
      audio ? audio_object_open(audio,
                                Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? AUDIO_OBJECT_FORMAT_S16LE
                                                                : AUDIO_OBJECT_FORMAT_S16BE,
                                uint32_t(rate), 1)
            : -1;
  if (status == 0) return audio;
  const char* why = audio ? audio_object_strerror(audio, status) : nullptr;
  if (why) qWarning("pcaudiolib: %s", why);
  *error = model::Tr("Brak wyjścia dźwięku, przez które można odczytać wzór");
  audio_object_destroy(audio);
  return nullptr;
}

// The output's own delay between a sample written and its sound. A little more cuts nothing:
// espeak-ng ends the text with a pause longer than this.
constexpr std::chrono::milliseconds kOutputDelay{250};

// Plays `samples` to the end or until `stopping`, then closes the output, which drops whatever
// it still holds.
void play(audio_object* audio, std::vector<qint16> samples, int rate,
          const std::atomic<bool>& stopping) {
  // A write waits only while the output's buffer is full, so short pieces let a stop come
  // between two of them.
  const size_t piece = size_t(rate) / 20;
  const std::vector<qint16> silence(piece, 0);
  // An output may start playing only once its buffer is full (PulseAudio's holds about two
  // seconds): silence follows the speech until the speech has had time to sound.
  const auto end = std::chrono::steady_clock::now() +
                   std::chrono::milliseconds(qint64(samples.size()) * 1000 / rate) + kOutputDelay;
  size_t at = 0;
  while (!stopping) {
    const qint16* data = silence.data();
    size_t count = piece;
    if (at < samples.size()) {
      data = samples.data() + at;
      count = std::min(piece, samples.size() - at);
      at += count;
    } else if (std::chrono::steady_clock::now() >= end) {
      break;
    }
    if (audio_object_write(audio, data, count * sizeof(qint16)) != 0) break;  // the output went
  }
  audio_object_close(audio);
  audio_object_destroy(audio);
}

}  // namespace

Speech& Speech::instance() {
  static Speech speech;
  return speech;
}

Speech::Speech(const QString& audioDevice) : m_device(audioDevice.toUtf8()) {}

Speech::~Speech() {
  stop();
}

bool Speech::synthesize(const QString& text, std::vector<qint16>* samples, QString* error) {
  samples->clear();
  if (!hasWords(text)) return true;  // espeak-ng would give a pause of silence
  std::lock_guard lock(engineLock);
  if (!engine().failure.isEmpty()) {
    *error = engine().failure;
    return false;
  }
  // Plain text, not markup: a field holding "<" or "&" is read as it stands, where reading the
  // description as XML would take it for a tag or an entity and lose it.
  const QByteArray utf8 = text.toUtf8();
  collected = samples;
  const espeak_ng_STATUS status =
      espeak_ng_Synthesize(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                           espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, nullptr);
  collected = nullptr;
  if (status == ENS_OK) return true;
  samples->clear();
  qWarning("espeak-ng: %s", qPrintable(message(status)));
  *error = model::Tr("Syntezator mowy espeak-ng nie może odczytać tekstu");
  return false;
}

int Speech::sampleRate() const {
  std::lock_guard lock(engineLock);
  return engine().rate;
}

model::Result<QByteArray> Speech::wavOf(const std::vector<qint16>& samples) const {
  // A WAV file counts its bytes in 32 bits.
  if (samples.size() * sizeof(qint16) > 0xFFFFFFFFu - 36)
    return model::Fail(model::Tr("Nagranie jest za długie na plik WAV"));
  return wavFile(samples, sampleRate());
}

bool Speech::speakToWav(const QString& text, const QString& path, QString* error) {
  std::vector<qint16> samples;
  if (!synthesize(text, &samples, error)) return false;
  const model::Result<QByteArray> wav = wavOf(samples);
  if (!wav) {
    *error = wav.error();
    return false;
  }
  const auto written = model::WriteFileWhole(path, *wav);
  if (!written) *error = model::CannotWrite(path, written.error());
  return written.ok();
}

bool Speech::speak(const QString& text, QString* error) {
  std::lock_guard lock(m_calls);
  stopPlaying();
  if (!hasWords(text)) return true;
  std::vector<qint16> samples;
  if (!synthesize(text, &samples, error)) return false;
  const int rate = sampleRate();
  audio_object* audio = openOutput(m_device, rate, error);
  if (!audio) return false;
  m_player = std::thread(play, audio, std::move(samples), rate, std::cref(m_stopping));
  return true;
}

void Speech::stop() {
  std::lock_guard lock(m_calls);
  stopPlaying();
}

void Speech::stopPlaying() {
  if (!m_player.joinable()) return;
  m_stopping = true;
  m_player.join();
  m_stopping = false;
}

}  // namespace formulant::platform
