#pragma once

#include <QLineEdit>
#include <QWidget>

#include "edit/session.h"

namespace formulant::app {

/// The grey desk with the white paper and its black shadow, the formula painted on the paper,
/// and the edit box shown over a text field while it is edited. Mouse presses go to the element
/// or text under them. Without a session the paper only shows a formula (at 100 %).
class Paper : public QWidget {
  Q_OBJECT

 public:
  /// The paper of the editor: the session's formula, edited on it.
  explicit Paper(edit::Session& session, QWidget* parent = nullptr);
  /// A paper that shows `formula` and takes no input.
  explicit Paper(const model::Formula& formula, QWidget* parent = nullptr);

  /// The paper's top-left corner on the desk at 100 %: panel coordinates are relative to it.
  static constexpr QPoint kPaperOrigin{10, 10};
  static constexpr QSize kPaperSize{1200, 600};
  static constexpr QSize kDeskSize{1225, 625};

  /// Where the paper lies on the desk at the session's zoom: scaled with it and centred.
  QRect paperRect() const;
  /// Where panel coordinates start on the desk: the paper's corner, moved right and down by as
  /// much as the formula's ink reaches left of or above the paper (a tall bracket stands above
  /// its element), so that none of it is cut off.
  QPoint panelOrigin() const;
  QSize sizeHint() const override;
  /// Shows the formula as it is now: the edit box follows the field being edited.
  void refresh();
  /// The edit box (visible while a field is edited).
  QLineEdit* editBox() const { return m_edit; }
  /// The session edited on the paper; null on a paper that only shows a formula.
  edit::Session* session() const { return m_session; }
  const model::Formula& formula() const { return m_formula; }
  model::TEqbody& root() const { return *m_formula.root(); }
  /// The zoom the formula is shown at, in percent.
  int zoom() const { return m_session ? m_session->zoom() : 100; }
  /// The slot of the active element; nil when none is (always on a paper that only shows).
  const model::PEqBody& activeSlot() const;
  /// Ends the editing of the field in the edit box, as Enter does.
  void finishEditing();

 signals:
  /// The formula or the selection changed.
  void changed();
  /// The paper has been painted on the screen (each time).
  void painted();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  Paper(const model::Formula& formula, edit::Session* session, QWidget* parent);
  void placeEditBox();
  /// Tells a screen reader, if one listens, which element is current now.
  void announceCurrent(bool evenIfSame = false);

  const model::Formula& m_formula;
  edit::Session* m_session;
  QLineEdit* m_edit;
  model::TEqbox* m_editedField = nullptr;
  // The top left corner of the formula's picture frame, worked out once per layout (the paper
  // asks for it several times a keystroke): the root and the layout it was worked out for.
  mutable QPoint m_frameCorner;
  mutable const model::TEqbody* m_frameRoot = nullptr;
  mutable unsigned m_frameLayout = 0;
};

}  // namespace formulant::app
