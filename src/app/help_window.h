#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QWidget>

namespace formulant::app {

/// The program's help: the user's guide shipped with the program, in the language shown (Polish
/// or English), with its contents, a search over every page, and a page on using the help.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  /// The contents, with the guide's first page.
  void showContents();
  /// The search page with an empty word.
  void showSearch();
  /// The page on using the help.
  void showHowToUse();

  /// The titles of the pages holding `word` (without regard to case), in the contents' order.
  QStringList search(const QString& word) const;
  QTextBrowser* browser() const { return m_browser; }

 protected:
  /// The guide follows the language shown.
  void changeEvent(QEvent* event) override;

 private:
  struct Page {
    QString file;
    QString title;
    QString text;  // without markup, for the search
  };
  void open(const QString& file);
  /// The resource folder of the guide in the language shown.
  QString folder() const;
  /// Reads the pages of the guide in the language shown.
  void loadGuide();
  /// Lists the pages holding the word of the search page.
  void showFound();

  bool m_english = false;  // the language of the guide read
  QList<Page> m_pages;
  QTabWidget* m_tabs;
  QTreeWidget* m_contents;
  QLineEdit* m_word;
  QListWidget* m_found;
  QTextBrowser* m_browser;
};

}  // namespace formulant::app
