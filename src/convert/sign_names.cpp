/*
 * Gives Polish names to stored Symbol-font characters and brackets. SignName tries the model's
 * own-sign table first, then maps the character to Unicode and looks it up in the Greek table and
 * then in the sorted sign table, falling back to the character itself. SignNames joins those names
 * for a text. The bracket functions use the bracket-kind table, whose feminine flag picks the
 * ending of the side word, and treat the empty-set character as a missing bracket.
 */
#include "sign_names.h"

#include <QStringList>
#include <algorithm>

#include "model/symbol_codes.h"
#include "model/symbol_unicode.h"

namespace formulant::convert {

namespace {

// One named character: its Unicode code point and its name as UTF-8 text.
struct Named {
  char32_t c;
  const char* name;
};

// The Greek letters: a capital is "wielka" and the name of its small letter.
constexpr Named kGreek[] = {
    {U'α', "alfa"},   {U'β', "beta"}, {U'γ', "gamma"}, {U'δ', "delta"}, {U'ε', "epsilon"},
    {U'ζ', "dzeta"},  {U'η', "eta"},  {U'θ', "theta"}, {U'ι', "jota"},  {U'κ', "kappa"},
    {U'λ', "lambda"}, {U'μ', "mi"},   {U'ν', "ni"},    {U'ξ', "ksi"},   {U'ο', "omikron"},
    {U'π', "pi"},     {U'ρ', "rho"},  {U'σ', "sigma"}, {U'τ', "tau"},   {U'υ', "ypsilon"},
    {U'φ', "fi"},     {U'χ', "chi"},  {U'ψ', "psi"},   {U'ω', "omega"},
};

// The letters' variants and the signs, sorted by character (the signs a formula keeps as its own
// characters are named in their table).
constexpr Named kSigns[] = {
    {U'!', "wykrzyknik"},
    {U'#', "krzyżyk"},
    {U'%', "procent"},
    {U'&', "ampersand"},
    {U'(', "nawias okrągły lewy"},
    {U')', "nawias okrągły prawy"},
    {U'+', "plus"},
    {U',', "przecinek"},
    {U'.', "kropka"},
    {U'/', "ukośnik"},
    {U':', "dwukropek"},
    {U';', "średnik"},
    {U'<', "mniejsze niż"},
    {U'=', "równa się"},
    {U'>', "większe niż"},
    {U'?', "pytajnik"},
    {U'[', "nawias kwadratowy lewy"},
    {U']', "nawias kwadratowy prawy"},
    {U'_', "podkreślenie"},
    {U'{', "nawias klamrowy lewy"},
    {U'|', "kreska pionowa"},
    {U'}', "nawias klamrowy prawy"},
    {U'¬', "negacja"},
    {U'°', "stopni"},
    {U'±', "plus minus"},
    {U'×', "razy"},
    {U'÷', "podzielić przez"},
    {U'ƒ', "funkcja"},
    {U'ς', "sigma końcowa"},
    {U'ϑ', "theta (odmiana)"},
    {U'ϒ', "wielka ypsilon (odmiana)"},
    {U'ϕ', "fi (odmiana)"},
    {U'ϖ', "pi (odmiana)"},
    {U'•', "kropka gruba"},
    {U'…', "wielokropek"},
    {U'′', "prim"},
    {U'″', "bis"},
    {U'⁄', "kreska ułamkowa"},
    {U'€', "euro"},
    {U'ℑ', "część urojona"},
    {U'℘', "p Weierstrassa"},
    {U'ℜ', "część rzeczywista"},
    {U'™', "znak towarowy"},
    {U'ℵ', "alef"},
    {U'←', "strzałka w lewo"},
    {U'↑', "strzałka w górę"},
    {U'→', "strzałka w prawo"},
    {U'↓', "strzałka w dół"},
    {U'↔', "strzałka w obie strony"},
    {U'↵', "strzałka powrotu"},
    {U'⇐', "wynika z"},
    {U'⇑', "podwójna strzałka w górę"},
    {U'⇒', "wynika"},
    {U'⇓', "podwójna strzałka w dół"},
    {U'⇔', "wtedy i tylko wtedy"},
    {U'∀', "dla każdego"},
    {U'∂', "pochodna cząstkowa"},
    {U'∃', "istnieje"},
    {U'∅', "zbiór pusty"},
    {U'∇', "nabla"},
    {U'∈', "należy do"},
    {U'∉', "nie należy do"},
    {U'∋', "zawiera element"},
    {U'∏', "iloczyn"},
    {U'∑', "suma"},
    {U'−', "minus"},
    {U'∗', "gwiazdka"},
    {U'√', "pierwiastek"},
    {U'∝', "proporcjonalne do"},
    {U'∞', "nieskończoność"},
    {U'∠', "kąt"},
    {U'∧', "koniunkcja"},
    {U'∨', "lub"},
    {U'∩', "część wspólna"},
    {U'∪', "suma zbiorów"},
    {U'∫', "całka"},
    {U'∼', "podobne do"},
    {U'≅', "przystaje do"},
    {U'≈', "w przybliżeniu równe"},
    {U'≠', "różne od"},
    {U'≡', "tożsamościowo równe"},
    {U'≤', "mniejsze lub równe"},
    {U'≥', "większe lub równe"},
    {U'⊂', "zawiera się w"},
    {U'⊃', "zawiera"},
    {U'⊄', "nie zawiera się w"},
    {U'⊆', "zawiera się lub równe"},
    {U'⊇', "zawiera lub równe"},
    {U'⊕', "plus w kółku"},
    {U'⊗', "razy w kółku"},
    {U'⊥', "prostopadłe do"},
    {U'⋅', "razy"},
    {U'◊', "romb"},
    {U'♠', "pik"},
    {U'♣', "trefl"},
    {U'♥', "kier"},
    {U'♦', "karo"},
    {U'⟨', "nawias kątowy lewy"},
    {U'⟩', "nawias kątowy prawy"},
};

// Fails on equal neighbours as well as on a wrong order, so a duplicate entry also stops the
// build, since the lookup by halving would find only one of them.
constexpr bool sorted() {
  for (size_t i = 1; i < std::size(kSigns); ++i)
    if (kSigns[i - 1].c >= kSigns[i].c) return false;
  return true;
}
static_assert(sorted(), "the signs are looked up by halving: keep them in order");

// Each entry matches either its small letter or the code point 32 below it. For example, α
// (U+03B1) minus 32 is U+0391 Α, which gives "wielka alfa".
QString greekName(char32_t c) {
  for (const Named& g : kGreek) {
    if (g.c == c) return QString::fromUtf8(g.name);
    // The capitals lie 32 below their small letters (final sigma's place is empty).
    if (g.c - 32 == c) return QStringLiteral("wielka ") + QString::fromUtf8(g.name);
  }
  // Empty for a character that is not a Greek letter; SignName then goes on to the sign table.
  return {};
}

// One code point as a QString: a character beyond the 16-bit range becomes a surrogate pair.
QString shown(char32_t c) {
  return QString::fromUcs4(&c, 1);
}

}  // namespace

QString SignName(QChar stored) {
  if (const model::symbol::OwnSign* own = model::symbol::FindOwnSign(stored.unicode()))
    return QString::fromUtf8(own->spoken);
  const char32_t c = model::symbol::ToUnicode(stored.unicode());
  // A stored character that has no Unicode mapping is returned as it is, unnamed.
  if (c == 0) return stored;
  if (const QString greek = greekName(c); !greek.isEmpty()) return greek;
  // The search by halving depends on kSigns staying sorted by code point, which the static_assert
  // above checks.
  const auto* found = std::lower_bound(std::begin(kSigns), std::end(kSigns), c,
                                       [](const Named& n, char32_t key) { return n.c < key; });
  if (found != std::end(kSigns) && found->c == c) return QString::fromUtf8(found->name);
  // A character found in no table is named by the character it shows.
  return shown(c);
}

// Gives one name per stored character, joined by single blanks; an empty text gives an empty
// string. Many names contain blanks themselves, so the result cannot be split back into one name
// per character.
QString SignNames(QStringView stored) {
  QStringList names;
  for (QChar c : stored) names << SignName(c);
  return names.join(u' ');
}

namespace {

// A bracket of the chooser by its kind: its name, and whether the name is feminine.
struct BracketKind {
  char16_t left;
  char16_t right;
  const char* name;
  // Chooses "lewa"/"prawa" rather than "lewy"/"prawy" after the name.
  bool feminine;
};

using namespace model::symbol;
// The vertical bar and the norm use the same character on both sides, so a lookup by either side
// finds them.
constexpr BracketKind kBrackets[] = {
    {u'(', u')', "nawias okrągły", false},
    {u'[', u']', "nawias kwadratowy", false},
    {u'{', u'}', "nawias klamrowy", false},
    {u'|', u'|', "kreska pionowa", true},
    {u'\u2016', u'\u2016', "norma", true},
    {kLeftAngle, kRightAngle, "nawias kątowy", false},
    {kLeftCeiling, kRightCeiling, "sufit", false},
    {kLeftFloor, kRightFloor, "podłoga", true},
};

// Linear scan that returns the first kind whose left or right character is `c`, or nullptr.
const BracketKind* bracketKind(QChar c) {
  for (const BracketKind& b : kBrackets)
    if (c == QChar(b.left) || c == QChar(b.right)) return &b;
  return nullptr;
}

}  // namespace

QString BracketName(QChar stored, bool right) {
  // The empty-set character is how the chooser stores a missing bracket.
  if (stored == QChar(kEmptySet))
    return right ? QStringLiteral("bez nawiasu z prawej") : QStringLiteral("bez nawiasu z lewej");
  const BracketKind* kind = bracketKind(stored);
  // A character that is not one of the chooser's brackets is named as a sign.
  if (!kind) return SignName(stored);
  // For example, '|' with `right` true gives "kreska pionowa" with " prawa".
  const char* side =
      right ? (kind->feminine ? " prawa" : " prawy") : (kind->feminine ? " lewa" : " lewy");
  return QString::fromUtf8(kind->name) + QLatin1String(side);
}

QString BracketPairName(QStringView left, QStringView right) {
  const auto named = [](QStringView s) -> QString {
    // Only the first character decides the kind; a missing or empty side gives nothing, so the
    // other side is tried.
    if (s.isEmpty() || s.front() == QChar(kEmptySet)) return {};
    const BracketKind* kind = bracketKind(s.front());
    // A text that is not a known bracket is named by all its characters.
    if (!kind) return SignNames(s);
    // A pair of vertical bars is named as an absolute value; the norm keeps its own name.
    if (kind->left == u'|') return QStringLiteral("wartość bezwzględna");
    return QString::fromUtf8(kind->name);
  };
  if (QString name = named(left); !name.isEmpty()) return name;
  if (QString name = named(right); !name.isEmpty()) return name;
  // Reached when neither side gives a name, for example when both brackets are missing.
  return QStringLiteral("nawias");
}

}  // namespace formulant::convert
