// The tip of the day: the tip the counter names at each showing and "Następna", the warning
// without a tips file, the focus that a mouse over the tip hands to "Zamknij".

#include "app/tip_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/about.h"
#include "files.h"
#include "message_boxes.h"

namespace formulant::app {
namespace {

using Boxes = testing::AnsweredBoxes;

// dir is declared before path, so the directory exists when path's initializer asks it for a file
// name.
struct TipsFile {
  explicit TipsFile(const QByteArray& bytes) { EXPECT_TRUE(testing::WriteBytes(path, bytes)); }
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("_tipsy.dat"));
};

TEST(TipDialog, EachShowingAndNextShowTheTipAndCountOn) {
  // A count line, then each tip's lines ended by "#eqtip", with CRLF line ends; tip B has two
  // lines.
  TipsFile file("3\r\nA\r\n#eqtip\r\nB1\r\nB2\r\n#eqtip\r\nC\r\n#eqtip\r\n");
  TipDialog dialog(file.path);
  EXPECT_EQ(dialog.size(), QSize(344, 238));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Porada dnia"));
  EXPECT_EQ(dialog.counter(), 0);
  dialog.show();
  EXPECT_EQ(dialog.memo()->toPlainText(), "A");
  // Showing displays the tip the counter names and then moves the counter on.
  EXPECT_EQ(dialog.counter(), 1);
  dialog.nextButton()->click();
  EXPECT_EQ(dialog.memo()->toPlainText(), "B1\nB2");
  // A tip's lines become separate blocks joined by a newline.
  EXPECT_EQ(dialog.memo()->document()->blockCount(), 2);
  dialog.hide();
  dialog.show();  // opened again: it goes on where the counter stands
  EXPECT_EQ(dialog.memo()->toPlainText(), "C");
  dialog.nextButton()->click();
  // The tip shown matches the counter taken modulo the count: at 3, 3 mod 3 is 0, so A shows and
  // the counter becomes 4.
  EXPECT_EQ(dialog.memo()->toPlainText(), "A");
  EXPECT_EQ(dialog.counter(), 4);
}

TEST(TipDialog, WithoutTipsAWarningAndAnEmptyTip) {
  struct Case {
    const char* name;
    std::optional<QByteArray> file;
  };
  // A missing file, and a file whose count is 0 even though a tip follows it.
  const Case cases[] = {{"missing file", std::nullopt}, {"zero tips", "0\r\nA\r\n#eqtip\r\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("_tipsy.dat"));
    if (c.file) testing::WriteBytes(path, *c.file);
    TipDialog dialog(path);
    // Set so that the check below shows the counter is left untouched when there are no tips.
    dialog.setCounter(5);
    // Created before show so that it records the warning that show raises.
    Boxes boxes;
    dialog.show();
    EXPECT_EQ(boxes.instructions, QStringList{QStringLiteral("Brak pliku z poradami dnia!")});
    EXPECT_EQ(boxes.titles, QStringList{kProgramTitle});
    EXPECT_TRUE(dialog.isVisible()) << "the dialog still opens";
    EXPECT_TRUE(dialog.memo()->toPlainText().isEmpty());
    EXPECT_EQ(dialog.counter(), 5);
  }
}

TEST(TipDialog, CheckBoxAndMouseOverTheTip) {
  TipsFile file("1\r\nA\r\n#eqtip\r\n");
  TipDialog dialog(file.path);
  EXPECT_FALSE(dialog.showAtStart());
  dialog.setShowAtStart(true);
  EXPECT_TRUE(dialog.findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->isChecked());
  // Clicking the box clears showAtStart again, so the box and the property follow each other.
  dialog.findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->click();
  EXPECT_FALSE(dialog.showAtStart());

  dialog.show();
  QApplication::setActiveWindow(&dialog);
  // Focus is put on Next first, so that moving it to Close is the mouse's doing.
  dialog.nextButton()->setFocus();
  QWidget* viewport = dialog.memo()->viewport();
  QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  // A move over the tip's viewport hands the focus to Close and makes it the default button.
  QApplication::sendEvent(viewport, &move);
  EXPECT_EQ(dialog.focusWidget(), dialog.closeButton());
  EXPECT_TRUE(dialog.closeButton()->isDefault());
}

}  // namespace
}  // namespace formulant::app
