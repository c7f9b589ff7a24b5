/*
 * Reads markup into a fresh formula and writes that formula's root back as document markup.
 */
#include "read_back.h"

#include "markup/reader.h"
#include "markup/writer.h"

namespace formulant::testing {

Read::Read(const QString& markup) {
  markup::LaTeXToEq(markup, m_formula.firstSlot());
}

QString ReadBack(const QString& markup) {
  return markup::DocumentMarkup(Read(markup).root());
}

}  // namespace formulant::testing
