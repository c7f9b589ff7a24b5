#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "model/eqbody.h"

namespace formulant::edit {

/// The editor's undo history: the formula's markup before each recorded change, and two
/// positions in that list. The entry at the undo position is what Undo shows next; the entry at
/// the redo position what Redo shows next (-1 for none). The first Undo since the last recorded
/// step keeps the formula as shown at the end of the list, for Redo to come back to; the list
/// has no size limit. Each entry keeps the place of the element a change began at (the selected
/// one), which Undo and Redo select again.
class UndoHistory {
 public:
  /// Records `before`, the markup of the formula before a change. After an undo the entry after
  /// the undo position is the formula shown now; every entry later than it goes, and with them
  /// the steps Redo could take. `before` is not appended when it equals the last entry. The undo
  /// position moves to the last entry.
  void record(const QString& before, model::TreePlace changed = {});

  /// Whether Undo and Redo have a step to take.
  bool canUndo() const { return m_undoPos >= 0; }
  bool canRedo() const { return m_redoPos >= 0 && m_redoPos < m_list.size(); }

  /// One step back, only when canUndo(): the markup to show. `shown` gives the markup of the
  /// formula as shown now; it is asked (and appended) only on the first undo since the last
  /// recorded step.
  QString undo(const std::function<QString()>& shown, model::TreePlace shownPlace = {});
  /// One step forward, only when canRedo(): the markup to show.
  QString redo();
  /// After an undo or a redo, the place of the element whose change it took back or made again.
  const model::TreePlace& place() const { return m_place; }

  /// The entries, oldest first, and the two positions (-1 for none).
  const QStringList& entries() const { return m_list; }
  int undoPos() const { return m_undoPos; }
  int redoPos() const { return m_redoPos; }

 private:
  QStringList m_list;
  std::vector<model::TreePlace> m_places;  // beside each entry
  model::TreePlace m_place;
  int m_undoPos = -1;
  int m_redoPos = -1;
};

}  // namespace formulant::edit
