#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "edit/palettes.h"

namespace formulant::app {

/// The small picture a template button shows instead of a caption.
enum class ButtonPicture { None, IndJ, IndH, IndL, Root, Frac, TOver, Decoration };

/// One button of a palette: where it stands, what it shows and what it inserts.
struct PaletteButtonEntry {
  QString name;
  QRect geometry;
  /// The stored characters of the caption: in the Symbol font each shows its Symbol glyph.
  QString caption;
  /// "Symbol", "Times New Roman" or "MS Sans Serif" (the desktop's sans font); empty with a
  /// picture.
  QString fontName;
  int cellHeight = 18;
  bool bold = false;
  ButtonPicture picture = ButtonPicture::None;
  /// The tooltip, and the name a screen reader gives the button unless it has a spoken name.
  QString hint;
  /// The name a screen reader gives the button where the hint is no name ("mniejsze lub
  /// równe" for the hint "\leq"); the hint then becomes its description.
  QString spoken;
  /// A decoration's name, for ButtonPicture::Decoration: the button shows its mark.
  QString decoration;
  /// On the templates palette, what the button inserts.
  std::optional<edit::TemplateChoice> kind;
  /// False for the buttons that need a choice in a list first: they never insert on a click.
  bool insertsOnClick = true;
};

/// A palette as a table: its caption, size, small buttons' names and its insertion buttons.
struct PaletteLayout {
  edit::PaletteId id;
  QString caption;
  QSize full;
  QString closeName;
  QString collapseName;
  QString autoExpandName;
  std::vector<PaletteButtonEntry> buttons;
  /// Thin vertical bars between groups of buttons, by their x.
  std::vector<int> separators;
};

/// The tables of the four palettes.
const PaletteLayout& PaletteLayoutOf(edit::PaletteId id);

/// A flat button that draws its caption in the formula's fonts (a Symbol caption shows its
/// Symbol glyph) or a small picture, sunken while it is down. As a radio item it draws a radio
/// mark before its caption and is exclusive among its siblings.
class PaletteButton : public QAbstractButton {
  Q_OBJECT

 public:
  PaletteButton(const PaletteButtonEntry& entry, QWidget* parent, bool radio = false);
  const PaletteButtonEntry& entry() const { return m_entry; }
  bool shownDown() const { return m_down; }
  void setShownDown(bool down);
  void setCaption(const QString& caption);
  QSize sizeHint() const override { return m_entry.geometry.size(); }

 signals:
  void rightPressed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void nextCheckState() override;
  /// Enter and Space press the button as a click does; the arrows move the focus to the
  /// nearest control of the palette in their direction.
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  PaletteButtonEntry m_entry;
  bool m_radio;
  bool m_down = false;
  bool m_hover = false;
};

/// A floating palette: a borderless window over the main window with a raised panel, its
/// insertion buttons, and on its left edge the close, auto-expand and collapse buttons. It is
/// moved by dragging its background with any mouse button, collapses to 18 pixels, and with
/// auto-expand on opens while the mouse is over it.
class PaletteWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kCollapsedWidth = 18;

  PaletteWindow(const PaletteLayout& layout, edit::PaletteStates& states,
                std::function<bool()> autoInsert, QWidget* owner);
  const PaletteLayout& layout() const { return m_layout; }
  edit::PaletteId id() const { return m_layout.id; }
  PaletteButton* button(int index) const { return m_buttons[size_t(index)]; }
  int buttonCount() const { return int(m_buttons.size()); }
  /// The index of the button named `name`, or -1.
  int buttonIndex(QStringView name) const;
  /// Makes button `index` the palette's choice (held down), as a choice in its list does: a
  /// button already held stays so.
  void choose(int index);
  PaletteButton* closeButton() const { return m_close; }
  PaletteButton* autoExpandButton() const { return m_autoExpand; }
  PaletteButton* collapseButton() const { return m_collapse; }
  bool collapsed() const { return width() == kCollapsedWidth; }
  /// The buttons shown up or down as the states say.
  void showStates();
  /// What the window does when it becomes the active window.
  void activated();
  /// The keys come to the palette: its window is activated, the focus on its button shown down,
  /// else on its first insertion button.
  void takeKeys();
  /// The controls the keys reach (buttons and lists that show, are enabled and are not
  /// covered by the bracket chooser), in reading order: the left edge's buttons, then line by
  /// line, left to right.
  std::vector<QWidget*> keyStops() const;
  /// The focus from `from` to the nearest button in the direction of the arrow `key`; false
  /// when there is none that way.
  bool moveFocus(QWidget* from, int key);

 signals:
  /// A press that inserts at once (automatic insertion).
  void insertNow();
  /// The close button, or the platform closing the window.
  void closeRequested();
  /// Any insertion button pressed, after the states took it; and the right button pressed on one.
  void buttonClicked(int index);
  void buttonRightPressed(int index);
  /// This palette was activated: the others' buttons were released.
  void wasActivated();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  /// Tab and Shift+Tab go round the key stops.
  bool focusNextPrevChild(bool next) override;

 private:
  void press(int index);
  /// A press on the palette outside its lists ends the work in a list: the keys go back to the
  /// formula.
  void leaveLists();
  /// The keys reach the buttons and the lists (by Tab, the arrows) only after takeKeys; with
  /// the palette no longer active they wait again, and a click keeps to the mouse's rules.
  void setKeysReach(bool on);
  void collapseClicked();
  void autoExpandClicked();
  /// Full width or collapsed, with the collapse button's caption to match.
  void setFull(bool full);
  /// Only the width: auto-expand opens and closes the palette without touching that button.
  void setWidthFull(bool full);

  PaletteLayout m_layout;
  edit::PaletteStates& m_states;
  std::function<bool()> m_autoInsert;
  std::vector<PaletteButton*> m_buttons;
  PaletteButton* m_close = nullptr;
  PaletteButton* m_autoExpand = nullptr;
  PaletteButton* m_collapse = nullptr;
  bool m_placed = false;
  bool m_active = false;  // the active window since it was told so
  bool drag = false;
  int startx = 0;
  int starty = 0;
};

/// The four palettes with the templates palette's function and limit lists and its bracket
/// chooser; what they hold chosen, as Insert reads it.
class Palettes : public QObject {
  Q_OBJECT

 public:
  Palettes(QWidget* owner, std::function<bool()> autoInsert);
  PaletteWindow* window(edit::PaletteId id) const { return m_windows[size_t(id)]; }
  edit::PaletteChoice choice() const;
  QComboBox* functionList() const { return m_functions; }
  QComboBox* limitList() const { return m_limits; }
  QWidget* bracketChooser() const { return m_chooser; }
  /// The item of the left (or right) bracket group, from 0.
  PaletteButton* bracketItem(bool right, int index) const;

 signals:
  void insertNow();
  void closeRequested(edit::PaletteId id);

 private:
  void buildTemplateExtras(PaletteWindow& templates);

  edit::PaletteStates m_states;
  PaletteWindow* m_windows[edit::kPaletteCount] = {};
  QComboBox* m_functions = nullptr;
  QComboBox* m_limits = nullptr;
  QWidget* m_chooser = nullptr;
  std::vector<PaletteButton*> m_left;
  std::vector<PaletteButton*> m_right;
};

}  // namespace formulant::app
