// The switch between the program's languages: the two language files are parallel lists of
// texts, and a caption that equals a line of the file of the language on screen (letter case
// aside, the first such line deciding) becomes the line at the same place in the other file.

#include "app/language.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTranslator>
#include <QWidget>

#include "markup/textfile.h"
#include "model/language.h"
#include "platform/settings.h"

namespace formulant::app {

namespace {

using model::EnglishOf;

// On an object whose texts went through the catalogue: each text's Polish and English, by name.
constexpr char kPolishTexts[] = "formulantPolishTexts";

// One text of `object` (by a name of its own: the property, a tab's number) in English or back in
// Polish, when the catalogue knows it. Its Polish and its English are kept on the object for the
// way back; a text the program has changed since (it shows neither) is taken as it is now.
void TranslateText(QObject* object, const QString& key, bool english,
                   const std::function<QString()>& get,
                   const std::function<void(const QString&)>& set) {
  QVariantMap kept = object->property(kPolishTexts).toMap();
  const QString now = get();
  const QStringList pair = kept.value(key).toStringList();  // Polish, English
  const bool known = pair.size() == 2 && (now == pair[0] || now == pair[1]);
  const QString source = known ? pair[0] : now;
  if (source.isEmpty()) return;
  const QString translation = known ? pair[1] : EnglishOf(source);
  if (translation.isEmpty()) return;  // not in the catalogue: the text stays
  if (!known) {
    kept.insert(key, QStringList{source, translation});
    object->setProperty(kPolishTexts, kept);
  }
  const QString shown = english ? translation : source;
  if (now != shown) set(shown);
}

// How many switches a window has been through.
constexpr char kStepsSeen[] = "formulantLanguageSteps";
// Set on a control whose text is data.
constexpr char kShowsData[] = "formulantShowsData";

bool IsProgramWindow(const QWidget* w) {
  if (!w->isWindow() || w->windowType() == Qt::Desktop) return false;
  const Qt::WindowType type = w->windowType();
  if (type == Qt::Popup || type == Qt::ToolTip) return false;
  return !qobject_cast<const QMessageBox*>(w) && !qobject_cast<const QFileDialog*>(w);
}

void Collect(QObject* object, std::vector<Caption>& captions) {
  for (QObject* child : object->children()) {
    if (auto* widget = qobject_cast<QWidget*>(child)) {
      // Another window of the program has captions of its own; the toolbar and the status
      // line keep their texts, and so does a control that shows data.
      if (IsProgramWindow(widget) || qobject_cast<QToolBar*>(widget) ||
          qobject_cast<QStatusBar*>(widget) || widget->property(kShowsData).toBool())
        continue;
      // A message box or file dialog open over the window is Qt's: its texts follow Qt's
      // translation.
      if (qobject_cast<QMessageBox*>(widget) || qobject_cast<QFileDialog*>(widget)) continue;
    }
    if (auto* label = qobject_cast<QLabel*>(child)) {
      if (!label->text().isEmpty())
        captions.push_back({label->text(), [label](const QString& t) { label->setText(t); }});
    } else if (auto* button = qobject_cast<QPushButton*>(child)) {
      if (!button->text().isEmpty())
        captions.push_back({button->text(), [button](const QString& t) { button->setText(t); }});
    } else if (auto* action = qobject_cast<QAction*>(child)) {
      if (!action->isSeparator() && !action->text().isEmpty())
        captions.push_back({action->text(), [action](const QString& t) { action->setText(t); }});
    } else if (auto* title = qobject_cast<DialogTitle*>(child)) {
      captions.push_back({title->text(), [title](const QString& t) { title->setText(t); }});
    }
    Collect(child, captions);
  }
}

QString Folded(const QString& text) {
  return text.toCaseFolded();
}

// The program's switch (there is one main window).
const LanguageSwitch* g_switch = nullptr;

}  // namespace

void ShowsData(QWidget* widget) {
  widget->setProperty(kShowsData, true);
}

std::vector<Caption> CaptionsOf(QWidget* window) {
  std::vector<Caption> captions;
  // A window whose caption shows data (the document's name) keeps it.
  if (!window->windowTitle().isEmpty() && !window->property(kShowsData).toBool())
    captions.push_back(
        {window->windowTitle(), [window](const QString& t) { window->setWindowTitle(t); }});
  Collect(window, captions);
  return captions;
}

std::vector<QWidget*> ProgramWindows() {
  std::vector<QWidget*> windows;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (IsProgramWindow(w)) windows.push_back(w);
  return windows;
}

QString StartLanguage(const QString& chosen, const QStringList& desktopLanguages) {
  if (platform::IsLanguageName(chosen)) return chosen;
  return model::PolishFirst(desktopLanguages) ? QStringLiteral("pol") : QStringLiteral("ang");
}

void UseQtPolish(bool on) {
  static QTranslator* polish = nullptr;
  if (!polish) {
    polish = new QTranslator(qApp);
    if (!polish->load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      return;
  }
  if (on)
    QApplication::installTranslator(polish);
  else
    QApplication::removeTranslator(polish);
}

void TranslateTexts(QWidget* window, bool english) {
  QList<QObject*> objects{window};
  for (QObject* o : window->findChildren<QObject*>()) objects.push_back(o);
  for (QObject* o : objects) {
    if (o->property(kShowsData).toBool()) continue;
    // A text that is a property of the object's class, by its name.
    const auto property = [o, english](const char* name) {
      TranslateText(
          o, QLatin1String(name), english, [o, name] { return o->property(name).toString(); },
          [o, name](const QString& t) { o->setProperty(name, t); });
    };
    if (auto* a = qobject_cast<QAction*>(o)) {
      property("statusTip");
      // A tool tip of its own (a menu entry's is its caption, which the language files carry).
      if (a->property(kOwnToolTip).toBool()) property("toolTip");
      continue;
    }
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) continue;
    for (const char* name :
         {"toolTip", "statusTip", "accessibleName", "accessibleDescription", "placeholderText"})
      property(name);
    // Check boxes and radio buttons (a push button's caption is the language files').
    if (qobject_cast<QAbstractButton*>(w) && !qobject_cast<QPushButton*>(w)) property("text");
    if (qobject_cast<QGroupBox*>(w)) property("title");
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < tabs->count(); ++i)
        TranslateText(
            tabs, QStringLiteral("tab%1").arg(i), english, [tabs, i] { return tabs->tabText(i); },
            [tabs, i](const QString& t) { tabs->setTabText(i, t); });
    if (auto* table = qobject_cast<QTableWidget*>(w))
      for (int i = 0; i < table->columnCount(); ++i)
        if (QTableWidgetItem* header = table->horizontalHeaderItem(i))
          TranslateText(
              table, QStringLiteral("header%1").arg(i), english,
              [header] { return header->text(); },
              [header](const QString& t) { header->setText(t); });
  }
}

QString Translated(const QString& text) {
  return g_switch ? g_switch->translated(text) : text;
}

LanguageSwitch::LanguageSwitch(QObject* parent) : QObject(parent) {
  qApp->installEventFilter(this);
  g_switch = this;
}

LanguageSwitch::~LanguageSwitch() {
  qApp->removeEventFilter(this);
  if (g_switch == this) {
    g_switch = nullptr;
    model::UseEnglish(false);
  }
}

bool LanguageSwitch::switchTo(const QString& folder, const QString& source, const QString& target,
                              QStringList* messages, QString* error) {
  const auto path = [&folder](const QString& name) {
    return folder + u'/' + name + QStringLiteral(".lng");
  };
  QStringList targetLines, sourceLines;
  if (!markup::ReadTextLines(path(target), &targetLines, error) ||
      !markup::ReadTextLines(path(source), &sourceLines, error))
    return false;
  // The twelve messages are lines 2 to 13.
  messages->clear();
  for (qsizetype i = 1; i <= 12 && i < targetLines.size(); ++i) messages->append(targetLines[i]);
  if (targetLines.size() < 13) {
    *error = Tr("Plik %1 ma za mało wierszy: %2, a powinien mieć co najmniej 13.")
                 .arg(path(target))
                 .arg(targetLines.size());
    return false;
  }
  Step step;
  step.target = std::move(targetLines);
  // Inserted from the last line up, so that of two equal lines the first one wins.
  for (qsizetype i = sourceLines.size() - 1; i >= 0; --i)
    step.source.insert(Folded(sourceLines[i]), i);
  m_steps.push_back(std::move(step));
  m_english = target == u"ang";
  model::UseEnglish(m_english);
  for (QWidget* window : ProgramWindows()) {
    // What a window reads in the language shown (the guide) it reads again.
    QEvent changed(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window, &changed);
    TranslateTexts(window, m_english);
    if (!catchUp(window, error)) {
      // The switch stops here; the windows it did not reach keep their captions.
      m_steps.back().complete = false;
      return false;
    }
  }
  return true;
}

QString LanguageSwitch::translated(const QString& text) const {
  QString result = text;
  for (const Step& step : m_steps) {
    if (!step.complete) continue;
    const auto found = step.source.constFind(Folded(result));
    if (found != step.source.cend() && *found < step.target.size()) result = step.target[*found];
  }
  return result;
}

bool LanguageSwitch::catchUp(QWidget* window, QString* error) {
  const size_t seen = window->property(kStepsSeen).toULongLong();
  for (size_t s = seen; s < m_steps.size(); ++s) {
    const Step& step = m_steps[s];
    window->setProperty(kStepsSeen, qulonglong(s + 1));
    if (!step.complete) continue;
    // Only the switch being made stops at a missing line; a window that catches up with an
    // earlier one keeps the captions that switch's target has no line for.
    const bool last = s + 1 == m_steps.size();
    for (const Caption& caption : CaptionsOf(window)) {
      const auto found = step.source.constFind(Folded(caption.text));
      if (found == step.source.cend()) continue;
      if (*found >= step.target.size()) {
        if (!error || !last) continue;
        *error = Tr("Indeks listy poza zakresem (%1): brak wiersza %2 w pliku języka.")
                     .arg(*found)
                     .arg(*found + 1);
        return false;
      }
      caption.set(step.target[*found]);
    }
  }
  return true;
}

bool LanguageSwitch::eventFilter(QObject* watched, QEvent* event) {
  // A window shown for the first time since a switch is brought up to date before it paints.
  if (event->type() == QEvent::Show && !m_steps.empty()) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && IsProgramWindow(widget)) {
      catchUp(widget, nullptr);
      TranslateTexts(widget, m_english);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace formulant::app
