#pragma once

// What a screen reader sees of the paper: the formula as a tree with one object per element and
// per row, each named by what it says (the Polish description), and the current element told as
// the focus moves.

#include <QAccessibleWidget>
#include <map>

#include "model/eqbody.h"

namespace formulant::app {

class Paper;

/// The paper as a screen reader sees it: a client area named by the whole formula, whose
/// children are the elements of the formula's main row (and the edit box while a field is
/// edited). A template's children are its rows, a row's children its elements.
class PaperAccessible : public QAccessibleWidget {
 public:
  explicit PaperAccessible(Paper* paper);
  ~PaperAccessible() override;

  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  Paper* paper() const;
  /// The object of the element or row in `slot`: one per slot, made when first asked for.
  QAccessibleInterface* node(const model::PEqBody& slot) const;
  /// Tells the screen reader that the current element changed, or that it now says something
  /// else; nothing while a field is edited (the edit box has the focus then) or the paper has
  /// not. The objects of elements that left the formula go first.
  void announceCurrent();
  /// The next announcement is made even when the current element is as it was (the paper got
  /// the focus back).
  void forgetAnnounced();

 private:
  void dropLeftElements();

  struct Node {
    model::PEqBody slot;  ///< held, so that the cell is not reused while its object lives
    QAccessible::Id id;
  };
  mutable std::map<const model::Slot*, Node> m_nodes;
  model::PEqBody m_announcedSlot;  ///< held, so that its cell is not reused meanwhile
  QString m_announcedName;
};

/// The Polish name a screen reader gives the element or row in `slot`: its description, or
/// "puste pole" for an empty field.
QString ScreenReaderName(const model::TEqbody& element);

/// Whether the element or row in `slot` still belongs to the formula whose main row is in
/// `root`.
bool InFormula(const model::Slot* slot, const model::PEqBody& root);

}  // namespace formulant::app
