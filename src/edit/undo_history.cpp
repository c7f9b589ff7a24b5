#include "undo_history.h"

namespace formulant::edit {

void UndoHistory::record(const QString& before, model::TreePlace changed) {
  // The entry after the undone position is the formula shown now; everything later goes.
  while (m_list.size() > m_undoPos + 2) {
    m_list.removeLast();
    m_places.pop_back();
  }
  m_redoPos = -1;
  if (m_list.isEmpty() || before != m_list.last()) {
    m_list.append(before);
    m_places.push_back(std::move(changed));
  } else {
    m_places.back() = std::move(changed);
  }
  m_undoPos = int(m_list.size()) - 1;
}

QString UndoHistory::undo(const std::function<QString()>& shown, model::TreePlace shownPlace) {
  Q_ASSERT(canUndo());
  // The first undo since the last step keeps the formula as shown, for Redo to come back to.
  if (m_redoPos == -1) {
    m_list.append(shown());
    m_places.push_back(std::move(shownPlace));
  }
  const QString markup = m_list[m_undoPos];
  m_place = m_places[std::size_t(m_undoPos)];
  m_redoPos = m_undoPos + 1;
  m_undoPos -= 1;
  return markup;
}

QString UndoHistory::redo() {
  Q_ASSERT(canRedo());
  const QString markup = m_list[m_redoPos];
  // The change that made this entry began at the place kept with the one before it.
  m_place = m_places[std::size_t(m_redoPos - 1)];
  m_undoPos = m_redoPos - 1;
  m_redoPos += 1;
  return markup;
}

}  // namespace formulant::edit
