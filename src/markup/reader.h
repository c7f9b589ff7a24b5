#pragma once

#include <QString>
#include <QStringView>

#include "model/cp1250.h"
#include "model/eqbody.h"

namespace formulant::markup {

/// The deepest nesting of rows (elements inside elements inside ...) the reader builds. Deeper
/// text is refused as a whole, so that no input can exhaust the stack of the reader or of the
/// passes that later walk the tree. Whatever the reader builds, it reads again once written.
inline constexpr int kMaxNesting = 2000;

enum class ReadStatus {
  Ok,
  TooDeep,  ///< the text nests rows deeper than kMaxNesting; nothing was changed
};

/// Reads native markup into the formula. The elements go in place of the element in `NewEq` when
/// that is the empty first field of its row, and after it otherwise; nothing happens when it is
/// a row. Any text is accepted: what is not markup is skipped, unknown commands become Greek-font
/// elements showing their names.
///
/// Every text a field receives is one the documents can store (Windows-1250): a character
/// outside it that the Symbol font shows (a Greek letter, an arrow, a relation) becomes a Greek
/// element of its own, the minus sign U+2212 becomes "-", and any other such character is left
/// out and noted in `leftOut` when it is given.
ReadStatus LaTeXToEq(QStringView source, const model::PEqBody& NewEq,
                     model::cp1250::LeftOut* leftOut = nullptr);

/// The characters of `text` that a field read by LaTeXToEq keeps in some form, by the rule above
/// (those of Windows-1250, those the Symbol font shows, the minus sign), in their order and as
/// they stand; the others are noted in `leftOut` when it is given.
QString ShowablePart(QStringView text, model::cp1250::LeftOut* leftOut = nullptr);

/// Deletes every CR LF pair, turns "\{" and "\}" into "\#", and removes the blanks and control
/// characters at the start.
void NormalizeMarkup(QString& s);

/// One command split into its name and its first three groups (a fourth or later group replaces
/// the third; a missing group is empty). Without groups the name is the text without its last
/// character, which ends the command.
struct SplitParts {
  QString name;
  QStringView g1;
  QStringView g2;
  QStringView g3;
};
SplitParts SplitCommand(QStringView command);

}  // namespace formulant::markup
