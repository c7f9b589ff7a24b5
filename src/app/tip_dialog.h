#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace formulant::app {

/// "Porada dnia": a tip from the tips file on a white panel, the check box that asks for a tip
/// at every start, "Następna" and "Zamknij". Each showing and each "Następna" shows the tip the
/// counter names and counts on; without a tip to show (no tips file, or one without a positive
/// count) a warning says so, the text stays empty and the counter stays.
class TipDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TipDialog(QString tipsPath, QWidget* parent = nullptr);

  /// The tips file the next tip is read from (the tips of another language).
  void setTipsPath(QString tipsPath) { m_path = std::move(tipsPath); }

  /// The tip counter: the tip the next showing shows (counted from 0, taken modulo the number
  /// of tips). 0 when the dialog is made.
  int counter() const { return m_counter; }
  void setCounter(int counter) { m_counter = counter; }
  /// "Pokazuj porady przy starcie".
  bool showAtStart() const;
  void setShowAtStart(bool on);

  /// Shows the tip the counter names and counts on, as "Następna" does.
  void showNextTip();

  QPlainTextEdit* memo() const { return m_memo; }
  QPushButton* nextButton() const { return m_next; }
  QPushButton* closeButton() const { return m_close; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString m_path;
  int m_counter = 0;
  QPlainTextEdit* m_memo = nullptr;
  QCheckBox* m_atStart = nullptr;
  QPushButton* m_next = nullptr;
  QPushButton* m_close = nullptr;
};

}  // namespace formulant::app
