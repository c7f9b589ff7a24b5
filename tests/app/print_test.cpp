// Printing: the printed size of the formula on a PDF printer at any zoom, the print command
// through a print server of the test's own down to the job's pages, and a printer that fails.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "app/about.h"
#include "app/main_window.h"
#include "app/printing.h"
#include "message_boxes.h"
#include "private_cups.h"
#include "render/fonts.h"
#include "render/symbol_list.h"
#include "shown_window.h"

namespace formulant::app {
namespace {

const QString kFormula =
    QStringLiteral("\\MFRMfrac{\\MFRMplain{x+1}}{\\MFRMplain{y}}\\MFRMplain{=ab}");

// The box of the pixels darker than mid grey; null when there are none.
QRect InkBox(const QImage& image) {
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  QRect box;
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* row = grey.constScanLine(y);
    for (int x = 0; x < grey.width(); ++x)
      if (row[x] < 128) box |= QRect(x, y, 1, 1);
  }
  return box;
}

// The top-left corner of a PDF's first page (where the formula is printed, 4 by 2.5 inches) as
// a grey image at `dpi`, drawn by pdftoppm.
QImage RenderedPage(const QString& pdf, int dpi) {
  QTemporaryDir dir;
  const QString base = dir.filePath(QStringLiteral("page"));
  QProcess pdftoppm;
  pdftoppm.start(
      QStringLiteral("pdftoppm"),
      {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
       QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("-x"),
       QStringLiteral("0"), QStringLiteral("-y"), QStringLiteral("0"), QStringLiteral("-W"),
       QString::number(4 * dpi), QStringLiteral("-H"), QString::number(5 * dpi / 2), pdf, base});
  pdftoppm.waitForFinished(30000);
  return QImage(base + QLatin1String(".pgm"));
}

// Where the formula's ink is meant to fall on a page printed at `dpi`: the ink of its picture
// at 100 % stretched by the printed size over the picture's, from the printable area's corner.
// One pixel of the picture becomes dpi / 145 dots: the drawing may differ by that much.
struct Expected {
  QRect ink;
  int slack;
};
Expected ExpectedInk(const model::TEqbody& root, const QPoint& corner, int dpi) {
  const QRect frame = render::PictureFrame(root);
  // The paper counts as a screen of 145 dots per inch.
  const QSize printed(qRound(frame.width() * dpi / 145.0), qRound(frame.height() * dpi / 145.0));
  const QRect ink = InkBox(render::FormulaPicture(root));
  const double sx = double(printed.width()) / frame.width();
  const double sy = double(printed.height()) / frame.height();
  const QRect scaled(
      QPoint(qRound(ink.left() * sx), qRound(ink.top() * sy)),
      QPoint(qRound((ink.right() + 1) * sx) - 1, qRound((ink.bottom() + 1) * sy) - 1));
  return {scaled.translated(corner), int(sx) + 2};
}

void ExpectNear(const QRect& measured, const Expected& expected) {
  SCOPED_TRACE(::testing::Message()
               << "measured " << measured.x() << "," << measured.y() << " " << measured.width()
               << "x" << measured.height() << ", expected " << expected.ink.x() << ","
               << expected.ink.y() << " " << expected.ink.width() << "x" << expected.ink.height());
  EXPECT_NEAR(measured.left(), expected.ink.left(), expected.slack);
  EXPECT_NEAR(measured.top(), expected.ink.top(), expected.slack);
  EXPECT_NEAR(measured.right(), expected.ink.right(), expected.slack);
  EXPECT_NEAR(measured.bottom(), expected.ink.bottom(), expected.slack);
}

TEST(PrintedSize, PaperPixelsBecomeDpiOver145Dots) {
  struct Case {
    QSize picture;
    int dpiX, dpiY;
    QSize printed;
  };
  const Case cases[] = {
      {{320, 80}, 600, 600, {1324, 331}},  // 1324.14 and 331.03
      {{320, 80}, 145, 145, {320, 80}},
      {{300, 60}, 300, 600, {621, 248}},  // 620.69 and 248.28: each axis its own dpi
      {{7, 3}, 1200, 1200, {58, 25}},     // 57.93 and 24.83
      {{1000, 1}, 72, 72, {497, 0}},      // 496.55 and 0.497
  };
  for (const Case& c : cases)
    EXPECT_EQ(PrintedSize(c.picture, c.dpiX, c.dpiY), c.printed)
        << c.picture.width() << "x" << c.picture.height() << " at " << c.dpiX << "x" << c.dpiY;
}

// The printed formula has the size the rule gives at any zoom, and the zoom is as it was.
TEST(PrintFormula, SameSizeOnPaperAtAnyZoom) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    GTEST_SKIP() << "pdftoppm is not installed (package poppler-utils)";
  render::FontMeasurer measurer;
  edit::Session session(measurer);
  session.rebuild(kFormula);
  session.setZoom(100);
  QTemporaryDir dir;
  constexpr int kDpi = 600;
  QRect inkAt100;
  for (const int zoom : {100, 200}) {
    SCOPED_TRACE(zoom);
    session.setZoom(zoom);
    const int widthAtZoom = session.root().Width;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(kDpi);
    const QString pdf = dir.filePath(QStringLiteral("zoom%1.pdf").arg(zoom));
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(PrintFormula(session, printer));
    EXPECT_EQ(session.zoom(), zoom);
    EXPECT_EQ(session.root().Width, widthAtZoom);

    const QImage page = RenderedPage(pdf, kDpi);
    ASSERT_FALSE(page.isNull());
    const QRect ink = InkBox(page);
    session.setZoom(100);
    ExpectNear(ink, ExpectedInk(session.root(),
                                printer.pageLayout().paintRectPixels(kDpi).topLeft(), kDpi));
    if (zoom == 100)
      inkAt100 = ink;
    else
      EXPECT_LE((ink.topLeft() - inkAt100.topLeft()).manhattanLength() +
                    (ink.bottomRight() - inkAt100.bottomRight()).manhattanLength(),
                2);
  }
}

// Accepts the print dialog the next time one shows, after `choose` has seen its printer.
class AcceptedPrintDialog {
 public:
  explicit AcceptedPrintDialog(std::function<void(QPrinter&)> choose = {})
      : m_choose(std::move(choose)) {
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible()) return;
      m_timer.stop();
      shown = true;
      printer = dialog->printer();
      if (m_choose) m_choose(*printer);
      dialog->accept();
    });
    m_timer.start();
  }
  bool shown = false;
  QPrinter* printer = nullptr;

 private:
  std::function<void(QPrinter&)> m_choose;
  QTimer m_timer;
};

// File ▸ Print through a real print server: the job's page carries the formula at the size
// the rule gives for the printer's resolution, at the printable area's corner, whatever the zoom.
TEST(PrintCommand, JobThroughPrintServer) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    GTEST_SKIP() << "pdftoppm is not installed (package poppler-utils)";
  testing::PrivateCups cups;
  if (!cups.running)
    GTEST_SKIP() << "no print server of the test's own: " << cups.reason.toStdString();
  ShownWindow shown;
  MainWindow& window = shown.window;
  window.session().rebuild(kFormula);
  window.session().setZoom(150);
  constexpr int kDpi = 600;
  AcceptedPrintDialog dialog([](QPrinter& printer) { printer.setResolution(kDpi); });
  testing::AnsweredBoxes boxes;
  window.print();
  ASSERT_TRUE(dialog.shown);
  EXPECT_TRUE(boxes.titles.isEmpty()) << boxes.instructions.join(u'|').toStdString();
  EXPECT_EQ(window.session().zoom(), 150);
  EXPECT_EQ(dialog.printer->printerName(), QLatin1String(testing::PrivateCups::kQueue));
  EXPECT_EQ(dialog.printer->resolution(), kDpi);

  const QByteArray job = cups.waitForJob();
  ASSERT_TRUE(job.startsWith("%PDF")) << "the job file: " << job.left(200).toStdString();
  const QImage page = RenderedPage(cups.jobFile, kDpi);
  ASSERT_FALSE(page.isNull());
  window.session().setZoom(100);
  const QPoint corner = dialog.printer->pageLayout().paintRectPixels(kDpi).topLeft();
  ExpectNear(InkBox(page), ExpectedInk(window.session().root(), corner, kDpi));
  // The formula lies inside the rectangle it was stretched into.
  const QRect printed(
      corner, PrintedSize(render::PictureFrame(window.session().root()).size(), kDpi, kDpi));
  EXPECT_TRUE(printed.contains(InkBox(page)));
}

// The dialog's own PDF printer: the formula lands in the file the user names there.
TEST(PrintCommand, PrintToFileFromDialog) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    GTEST_SKIP() << "pdftoppm is not installed (package poppler-utils)";
  QTemporaryDir dir;
  const testing::CupsServerScope nowhere(dir.filePath(QStringLiteral("no-server.sock")));
  const QString pdf = dir.filePath(QStringLiteral("formula.pdf"));
  ShownWindow shown;
  MainWindow& window = shown.window;
  window.session().rebuild(kFormula);
  bool chosen = false;
  AcceptedPrintDialog dialog([&](QPrinter&) {
    // As a user does: the file entry of the printer list, and a file name.
    auto* dialogWidget = QApplication::activeModalWidget();
    for (auto* list : dialogWidget->findChildren<QComboBox*>()) {
      const int entry = list->findText(QStringLiteral("Print to File (PDF)"));
      if (entry < 0) continue;
      list->setCurrentIndex(entry);
      if (auto* name = dialogWidget->findChild<QLineEdit*>(QStringLiteral("filename"))) {
        name->setText(pdf);
        chosen = true;
      }
    }
  });
  testing::AnsweredBoxes boxes;
  window.print();
  ASSERT_TRUE(dialog.shown);
  ASSERT_TRUE(chosen) << "the dialog offers no PDF file";
  EXPECT_TRUE(boxes.titles.isEmpty());
  EXPECT_EQ(dialog.printer->outputFormat(), QPrinter::PdfFormat);
  const int dpi = dialog.printer->resolution();
  const QImage page = RenderedPage(pdf, dpi);
  ASSERT_FALSE(page.isNull()) << "nothing printed to " << pdf.toStdString();
  ExpectNear(InkBox(page),
             ExpectedInk(window.session().root(),
                         dialog.printer->pageLayout().paintRectPixels(dpi).topLeft(), dpi));
}

// The set-up dialog's choices stay for the next print.
TEST(PrintCommand, SetUpIsKeptForPrint) {
  QTemporaryDir dir;
  const testing::CupsServerScope nowhere(dir.filePath(QStringLiteral("no-server.sock")));
  ShownWindow shown;
  MainWindow& window = shown.window;
  bool setUp = false;
  QTimer setUpTimer;
  setUpTimer.setInterval(10);
  QObject::connect(&setUpTimer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    setUpTimer.stop();
    if (auto* landscape = dialog->findChild<QRadioButton*>(QStringLiteral("landscape"))) {
      landscape->click();
      setUp = true;
    }
    dialog->accept();
  });
  setUpTimer.start();
  window.printSetup();
  ASSERT_TRUE(setUp) << "no set-up dialog with the page's orientation";

  QPageLayout::Orientation seen = QPageLayout::Portrait;
  AcceptedPrintDialog dialog([&](QPrinter& printer) { seen = printer.pageLayout().orientation(); });
  testing::AnsweredBoxes boxes;
  window.print();
  ASSERT_TRUE(dialog.shown);
  EXPECT_EQ(seen, QPageLayout::Landscape);
}

// A printer that cannot start the job (no print server to reach) is told in the warning box,
// and the formula stays at its zoom.
TEST(PrintCommand, FailingPrinterIsTold) {
  QTemporaryDir dir;
  const testing::CupsServerScope nowhere(dir.filePath(QStringLiteral("no-server.sock")));
  ShownWindow shown;
  MainWindow& window = shown.window;
  window.session().rebuild(kFormula);
  window.session().setZoom(200);
  AcceptedPrintDialog dialog;
  testing::AnsweredBoxes boxes;
  window.print();
  ASSERT_TRUE(dialog.shown);
  EXPECT_EQ(boxes.titles, QStringList{kProgramTitle});
  EXPECT_EQ(boxes.instructions, QStringList{QStringLiteral("Błąd w czasie drukowania...")});
  EXPECT_EQ(window.session().zoom(), 200);
}

}  // namespace
}  // namespace formulant::app
