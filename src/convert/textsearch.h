#pragma once

// Searching the UTF-16 text that the imports rewrite pass by pass.

#include <QStringView>
#include <string>
#include <string_view>

namespace formulant::convert::text {

using Text = std::u16string;
using View = std::u16string_view;
inline constexpr auto npos = View::npos;

/// The first `c` in `s` at or after `from`, or npos.
inline std::size_t find(View s, char16_t c, std::size_t from = 0) {
  if (from > s.size()) return npos;
  const qsizetype at =
      QStringView(s.data(), qsizetype(s.size())).indexOf(QChar(c), qsizetype(from));
  return at < 0 ? npos : std::size_t(at);
}

/// The first occurrence of `needle` in `s` at or after `from`, or npos. Qt's search for a string
/// prepares a table on every call, which costs more than the search itself where occurrences are
/// many and close together; its search for a character does not.
inline std::size_t find(View s, View needle, std::size_t from = 0) {
  for (std::size_t at = find(s, needle.front(), from); at != npos;
       at = find(s, needle.front(), at + 1)) {
    if (s.size() - at < needle.size()) break;
    if (s.compare(at, needle.size(), needle) == 0) return at;
  }
  return npos;
}

}  // namespace formulant::convert::text
