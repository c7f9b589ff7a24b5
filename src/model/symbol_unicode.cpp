#include "symbol_unicode.h"

#include <algorithm>
#include <array>
#include <utility>

#include "cp1250.h"

namespace formulant::model::symbol {
namespace {

// The Unicode character of every byte of the Symbol font from 0x20 on; 0 where the byte has
// none.
constexpr std::array<char32_t, 0xE0> kByteUnicode = {
    // 0x20
    U' ',
    U'!',
    U'\u2200',
    U'#',
    U'\u2203',
    U'%',
    U'&',
    U'\u220B',
    U'(',
    U')',
    U'\u2217',
    U'+',
    U',',
    U'\u2212',
    U'.',
    U'/',
    // 0x30
    U'0',
    U'1',
    U'2',
    U'3',
    U'4',
    U'5',
    U'6',
    U'7',
    U'8',
    U'9',
    U':',
    U';',
    U'<',
    U'=',
    U'>',
    U'?',
    // 0x40
    U'\u2245',
    U'\u0391',
    U'\u0392',
    U'\u03A7',
    U'\u0394',
    U'\u0395',
    U'\u03A6',
    U'\u0393',
    U'\u0397',
    U'\u0399',
    U'\u03D1',
    U'\u039A',
    U'\u039B',
    U'\u039C',
    U'\u039D',
    U'\u039F',
    // 0x50
    U'\u03A0',
    U'\u0398',
    U'\u03A1',
    U'\u03A3',
    U'\u03A4',
    U'\u03A5',
    U'\u03C2',
    U'\u03A9',
    U'\u039E',
    U'\u03A8',
    U'\u0396',
    U'[',
    U'\u2234',
    U']',
    U'\u22A5',
    U'_',
    // 0x60: the first is the radical's extension
    0,
    U'\u03B1',
    U'\u03B2',
    U'\u03C7',
    U'\u03B4',
    U'\u03B5',
    U'\u03C6',
    U'\u03B3',
    U'\u03B7',
    U'\u03B9',
    U'\u03D5',
    U'\u03BA',
    U'\u03BB',
    U'\u03BC',
    U'\u03BD',
    U'\u03BF',
    // 0x70
    U'\u03C0',
    U'\u03B8',
    U'\u03C1',
    U'\u03C3',
    U'\u03C4',
    U'\u03C5',
    U'\u03D6',
    U'\u03C9',
    U'\u03BE',
    U'\u03C8',
    U'\u03B6',
    U'{',
    U'|',
    U'}',
    U'\u223C',
    0,
    // 0x80, 0x90: none
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    // 0xA0
    U'\u20AC',
    U'\u03D2',
    U'\u2032',
    U'\u2264',
    U'\u2044',
    U'\u221E',
    U'\u0192',
    U'\u2663',
    U'\u2666',
    U'\u2665',
    U'\u2660',
    U'\u2194',
    U'\u2190',
    U'\u2191',
    U'\u2192',
    U'\u2193',
    // 0xB0: the last three are the arrow's and the bars' pieces, and the return arrow
    U'\u00B0',
    U'\u00B1',
    U'\u2033',
    U'\u2265',
    U'\u00D7',
    U'\u221D',
    U'\u2202',
    U'\u2022',
    U'\u00F7',
    U'\u2260',
    U'\u2261',
    U'\u2248',
    U'\u2026',
    U'\u23D0',
    U'\u23AF',
    U'\u21B5',
    // 0xC0
    U'\u2135',
    U'\u2111',
    U'\u211C',
    U'\u2118',
    U'\u2297',
    U'\u2295',
    U'\u2205',
    U'\u2229',
    U'\u222A',
    U'\u2283',
    U'\u2287',
    U'\u2284',
    U'\u2282',
    U'\u2286',
    U'\u2208',
    U'\u2209',
    // 0xD0: registered, copyright and trade mark in the serif design
    U'\u2220',
    U'\u2207',
    U'\u00AE',
    U'\u00A9',
    U'\u2122',
    U'\u220F',
    U'\u221A',
    U'\u22C5',
    U'\u00AC',
    U'\u2227',
    U'\u2228',
    U'\u21D4',
    U'\u21D0',
    U'\u21D1',
    U'\u21D2',
    U'\u21D3',
    // 0xE0: the same three signs in the sans-serif design have no character of their own
    U'\u25CA',
    U'\u27E8',
    0,
    0,
    0,
    U'\u2211',
    U'\u239B',
    U'\u239C',
    U'\u239D',
    U'\u23A1',
    U'\u23A2',
    U'\u23A3',
    U'\u23A7',
    U'\u23A8',
    U'\u23A9',
    U'\u23AA',
    // 0xF0
    0,
    U'\u27E9',
    U'\u222B',
    U'\u2320',
    U'\u23AE',
    U'\u2321',
    U'\u239E',
    U'\u239F',
    U'\u23A0',
    U'\u23A4',
    U'\u23A5',
    U'\u23A6',
    U'\u23AB',
    U'\u23AC',
    U'\u23AD',
    0,
};

// Characters other programs write for a sign of the font, with the byte that shows it.
constexpr std::pair<char32_t, unsigned char> kVariants[] = {
    {U'\u00B5', 0x6D},  // micro sign: mu
    {U'\u2126', 0x57},  // ohm sign: Omega
    {U'\u2206', 0x44},  // increment: Delta
    {U'\u03F5', 0x65},  // lunate epsilon
    {U'\u03F1', 0x72},  // rho symbol
    {U'\u2A7D', 0xA3},  // slanted less or equal
    {U'\u2A7E', 0xB3},  // slanted greater or equal
    {U'\u2329', 0xE1},  // left-pointing angle bracket
    {U'\u232A', 0xF1},  // right-pointing angle bracket
    {U'\u3008', 0xE1},  // left angle bracket (CJK)
    {U'\u3009', 0xF1},  // right angle bracket (CJK)
    {U'\u2219', 0xB7},  // bullet operator
    {U'\u2223', 0x7C},  // divides: the bar
};

// The signs kept as their own characters, drawn by the sign font.
constexpr char16_t kOwnSigns[] = {
    u'\u210F', u'\u2113', u'\u2016', u'\u2225', u'\u2218', u'\u2216', u'\u2213',
    u'\u22C6', u'\u2204', u'\u22A4', u'\u2235', u'\u21A6', u'\u226A', u'\u226B',
    u'\u2243', u'\u2299', u'\u25B3', u'\u22EE', u'\u22F1', u'\u22C3', u'\u22C2',
};

}  // namespace

bool IsOwnSign(char32_t c) {
  return std::find(std::begin(kOwnSigns), std::end(kOwnSigns), c) != std::end(kOwnSigns);
}

char32_t ToUnicode(char16_t stored) {
  if (IsOwnSign(stored)) return stored;
  const std::optional<unsigned char> byte = cp1250::fromUnicode(stored);
  if (!byte || *byte < 0x20) return 0;
  return kByteUnicode[*byte - 0x20];
}

char16_t FromUnicode(char32_t c) {
  if (c == 0) return 0;
  for (const auto& [variant, byte] : kVariants)
    if (variant == c) return cp1250::toUnicode(byte);
  const auto* at = std::find(kByteUnicode.begin(), kByteUnicode.end(), c);
  if (at == kByteUnicode.end()) return 0;
  return cp1250::toUnicode(static_cast<unsigned char>(0x20 + (at - kByteUnicode.begin())));
}

}  // namespace formulant::model::symbol
