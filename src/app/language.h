#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "model/language.h"

class QWidget;

namespace formulant::app {

/// The title of a file dialog that is made when it is needed: kept by its window as one of the
/// window's captions, so that the language switch translates it with them.
class DialogTitle : public QObject {
  Q_OBJECT

 public:
  DialogTitle(const QString& text, QObject* owner) : QObject(owner), m_text(text) {}
  const QString& text() const { return m_text; }
  void setText(const QString& text) { m_text = text; }

 private:
  QString m_text;
};

/// One caption of a window the language switch can translate, and how to set it.
struct Caption {
  QString text;
  std::function<void(const QString&)> set;
};

/// The captions of `window` the language switch translates, in order: the window's own caption,
/// then, in the order they were made, the captions of its labels, menu entries (its menus and
/// their submenus alike), push buttons and file dialog titles. Hints, check boxes, radio
/// buttons, list entries, tabs and the toolbar keep their texts.
std::vector<Caption> CaptionsOf(QWidget* window);

/// Marks a label whose text is data (a result, a date, a version), or a window whose caption is
/// (the document's name): no language translates it.
void ShowsData(QWidget* widget);

/// The windows of the program whose captions are translated: every window but menus, tooltips,
/// message boxes and Qt's own file dialogs.
std::vector<QWidget*> ProgramWindows();

/// `text` through every language switch so far: for a caption a window sets after it was made.
QString Translated(const QString& text);

/// The texts the language files do not carry (hints, tooltips, the names a screen reader hears,
/// messages) are in the program's English catalogue: `polish` in the language shown.
using model::Tr;

/// The property that marks an action's tool tip as its own (a toolbar button's), which the
/// catalogue translates; any other action's tool tip is its caption.
inline constexpr char kOwnToolTip[] = "formulantOwnToolTip";

using model::HasEnglish;

/// Every such text of `window` and of what it holds (the status and tool tips of its actions;
/// the tool tips, status tips, accessible names and placeholder texts of its controls; the texts of
/// check boxes and radio buttons, tabs, table headers and group boxes) that the catalogue has, in
/// English when `english`, else back in Polish.
void TranslateTexts(QWidget* window, bool english);

/// The language the editor starts in ("pol" or "ang"): `chosen`, the user's last switch, when
/// there was one; else the desktop's, Polish when its first interface language is Polish
/// (`desktopLanguages` as QLocale::uiLanguages gives them), English otherwise.
QString StartLanguage(const QString& chosen, const QStringList& desktopLanguages);

/// Whether Qt's own texts (file dialogs, standard buttons) are Polish: they follow the program's
/// language.
void UseQtPolish(bool on);

/// The language switch. The switch itself reads the two files and translates the windows there
/// are; a window made later is translated through every switch before it is first shown, so it
/// shows what it would had it been there all along.
class LanguageSwitch : public QObject {
  Q_OBJECT

 public:
  explicit LanguageSwitch(QObject* parent = nullptr);
  ~LanguageSwitch() override;

  /// Switches from the language file `source` to `target` (base names, ".lng" in `folder`).
  /// `messages` receives the target's lines 2 to 13 (as many as it has). False, with the
  /// reason, when a file cannot be read (nothing changed then), when the target has fewer than
  /// 13 lines (the messages it has are given, no caption changed), or when a caption found in
  /// the source has no line in the target (the captions before it are translated).
  bool switchTo(const QString& folder, const QString& source, const QString& target,
                QStringList* messages, QString* error);
  /// `text` through every switch so far: for a caption a window sets after it was shown.
  QString translated(const QString& text) const;
  /// Whether the catalogue's English is shown.
  bool english() const { return m_english; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Step {
    QHash<QString, qsizetype> source;  // case-folded line -> its first index
    QStringList target;
    /// False for a switch that stopped at a caption its target has no line for: the windows
    /// it did not reach, those made later included, keep their captions.
    bool complete = true;
  };
  /// Brings `window` through the steps it has not seen yet; false (with the reason, when
  /// `error` is given) when a caption's line is missing in the target of the last step.
  bool catchUp(QWidget* window, QString* error);

  std::vector<Step> m_steps;
  /// Whether the catalogue's English is shown (the last switch went to "ang").
  bool m_english = false;
};

}  // namespace formulant::app
