/*
 * Gives the English of a Polish text from one Qt catalogue, keyed by that Polish text under a
 * single context. A process-wide atomic flag set by UseEnglish decides whether Tr translates. Tr
 * falls back to the Polish text when the catalogue has no English for it.
 */
#include "model/language.h"

#include <QTranslator>
#include <atomic>

namespace formulant::model {

namespace {

// The catalogue's context: one for the whole program.
constexpr char kContext[] = "Formulant";

const QTranslator& Catalogue() {
  // The catalogue is built once, on first use. A failed load only warns, and every lookup then
  // finds no English.
  static const QTranslator* catalogue = [] {
    auto* t = new QTranslator;
    if (!t->load(QStringLiteral(":/i18n/formulant_en.qm")))
      qWarning("language: the English catalogue is missing");
    return t;
  }();
  return *catalogue;
}

std::atomic<bool> g_english{false};

}  // namespace

QString EnglishOf(const QString& polish) {
  return Catalogue().translate(kContext, polish.toUtf8().constData());
}

bool HasEnglish(const QString& polish) {
  return !EnglishOf(polish).isEmpty();
}

QString Tr(const char* polish) {
  return Tr(QString::fromUtf8(polish));
}

QString Tr(const QString& polish) {
  if (!g_english) return polish;
  const QString english = EnglishOf(polish);
  return english.isEmpty() ? polish : english;
}

void UseEnglish(bool on) {
  g_english = on;
}

bool EnglishInUse() {
  return g_english;
}

bool PolishFirst(const QStringList& languages) {
  return languages.value(0).startsWith(u"pl", Qt::CaseInsensitive);
}

}  // namespace formulant::model
