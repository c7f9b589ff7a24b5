#include "undo_history.h"

namespace formulant::edit {

namespace {

// What an entry weighs: its markup and its place, and the list cells that hold them. (A markup
// written into the program's text has no capacity of its own.)
qint64 weight(const QString& markup, const model::TreePlace& place) {
  return qint64(sizeof(QString) + sizeof(model::TreePlace)) +
         qMax(markup.size(), markup.capacity()) * qint64(sizeof(QChar)) +
         qint64(place.capacity() * sizeof(model::TreeStep));
}

}  // namespace

int UndoHistory::steps() const {
  // Before the first undo the formula shown is not in the list; after it, it is one entry.
  return int(m_list.size()) - (m_redoPos >= 0 ? 1 : 0);
}

void UndoHistory::append(QString markup, model::TreePlace place) {
  // A markup written piece by piece may hold spare room; the history keeps only the text.
  if (markup.capacity() > markup.size()) markup.squeeze();
  place.shrink_to_fit();
  m_bytes += weight(markup, place);
  m_list.append(std::move(markup));
  m_places.push_back(std::move(place));
}

void UndoHistory::removeLast() {
  m_bytes -= weight(m_list.constLast(), m_places.back());
  m_list.removeLast();
  m_places.pop_back();
}

void UndoHistory::dropOldest() {
  // Called after a step is recorded: Redo has nothing to take, and the undo position follows
  // the entries.
  while (m_bytes > m_budget && steps() > kMinSteps && m_undoPos > 0) {
    m_bytes -= weight(m_list.constFirst(), m_places.front());
    m_list.removeFirst();
    m_places.pop_front();
    m_undoPos -= 1;
  }
}

void UndoHistory::record(const QString& before, model::TreePlace changed) {
  // The entry after the undone position is the formula shown now; everything later goes.
  while (m_list.size() > m_undoPos + 2) removeLast();
  m_redoPos = -1;
  if (m_list.isEmpty() || before != m_list.last()) {
    append(before, std::move(changed));
  } else {
    changed.shrink_to_fit();
    m_bytes += weight(m_list.constLast(), changed) - weight(m_list.constLast(), m_places.back());
    m_places.back() = std::move(changed);
  }
  m_undoPos = int(m_list.size()) - 1;
  dropOldest();
}

QString UndoHistory::undo(const std::function<QString()>& shown, model::TreePlace shownPlace) {
  Q_ASSERT(canUndo());
  // The first undo since the last step keeps the formula as shown, for Redo to come back to.
  if (m_redoPos == -1) append(shown(), std::move(shownPlace));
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
