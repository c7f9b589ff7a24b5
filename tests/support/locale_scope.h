#pragma once

#include <QLocale>

namespace formulant::testing {

/// Runs a test under a locale and puts the old one back.
class LocaleScope {
 public:
  explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
  ~LocaleScope() { QLocale::setDefault(m_old); }

 private:
  QLocale m_old;
};

}  // namespace formulant::testing
