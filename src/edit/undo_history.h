#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <deque>
#include <functional>
#include <utility>

#include "model/eqbody.h"

namespace formulant::edit {

/// The editor's undo history: the formula's markup before each recorded change, and two
/// positions in that list. The entry at the undo position is what Undo shows next; the entry at
/// the redo position what Redo shows next (-1 for none). The first Undo since the last recorded
/// step keeps the formula as shown at the end of the list, for Redo to come back to. Each entry
/// keeps the place of the element a change began at (the selected one), which Undo and Redo
/// select again.
///
/// The history has a memory budget: recording a step drops the oldest entries while what the
/// history holds weighs more than the budget, but never below kMinSteps steps, however large
/// they are. Undo and Redo drop nothing, so every step Undo offers can be taken; the formula
/// the first Undo keeps for Redo may go over the budget by that one entry until the next step.
class UndoHistory {
 public:
  /// What the history may hold, in bytes of markup (and of the places kept with it).
  static constexpr qint64 kDefaultByteBudget = qint64(64) << 20;
  /// The number of steps kept whatever they weigh.
  static constexpr int kMinSteps = 100;

  explicit UndoHistory(qint64 byteBudget = kDefaultByteBudget) : m_budget(byteBudget) {}

  /// Records `before`, the markup of the formula before a change. After an undo the entry after
  /// the undo position is the formula shown now; every entry later than it goes, and with them
  /// the steps Redo could take. `before` is not appended when it equals the last entry. The undo
  /// position moves to the last entry. Then the oldest entries go as the budget asks.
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
  /// The steps Undo and Redo can take from the formula shown, together.
  int steps() const;
  /// What the entries weigh, in bytes, and the budget they are kept to.
  qint64 bytes() const { return m_bytes; }
  qint64 byteBudget() const { return m_budget; }

 private:
  void append(QString markup, model::TreePlace place);
  void removeLast();
  /// Drops the oldest entries while the history is over its budget and keeps more than
  /// kMinSteps steps.
  void dropOldest();

  qint64 m_budget;
  qint64 m_bytes = 0;
  QStringList m_list;
  std::deque<model::TreePlace> m_places;  // beside each entry
  model::TreePlace m_place;
  int m_undoPos = -1;
  int m_redoPos = -1;
};

}  // namespace formulant::edit
