#pragma once

#include <QString>

#include "model/eqbody.h"

namespace formulant::convert {

/// The Polish description of `element` and everything below it, to be read aloud: plain text,
/// fractions, roots and scripts in fixed phrases with the texts of the fields. Every other kind,
/// and everything inside it, says nothing.
QString EqSpeak(const model::TEqbody& element);

/// What a screen reader says for `element`: the spoken description's phrases, and for the kinds
/// it passes over (integrals, brackets, Greek letters, symbols, …) phrases that name them, all
/// in one line without doubled blanks.
QString ScreenReaderText(const model::TEqbody& element);

}  // namespace formulant::convert
