// Formulant: the formula editor.

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <cstdio>
#include <memory>

#include "app/about.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/paper.h"
#include "app/startup_trace.h"
#include "platform/archive.h"
#include "platform/recovery.h"
#include "platform/settings.h"

int main(int argc, char** argv) {
  formulant::app::MarkStartup("main");
  QApplication app(argc, argv);
  QApplication::setApplicationName(formulant::app::kProgramTitle);
  // The desktop's entry for the program, and its icon on every window: the installed theme's,
  // else the one built into the program's library.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.formulant.formulant"));
  Q_INIT_RESOURCE(icons);
  QIcon carried;
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    carried.addFile(QStringLiteral(":/icons/%1x%1/formulant.png").arg(size));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("formulant"), carried));
  // The program speaks Polish, and so do the dialogs Qt makes for it (file dialogs, buttons).
  formulant::app::UseQtPolish(true);
  // At the first start the data folder is made and filled with the tips and the formula library,
  // the library in the language the editor starts in; a failure is told and the program goes on
  // without them.
  auto settings = std::make_unique<formulant::platform::SettingsStore>();
  const bool english =
      formulant::app::StartLanguage(formulant::platform::ReadConfig(*settings).language,
                                    QLocale::system().uiLanguages()) == u"ang";
  QString error;
  if (!formulant::platform::PrepareDataFolder(
          formulant::platform::UserDataDir(),
          formulant::platform::ProgramDir() + u'/' +
              QLatin1String(formulant::platform::kSupportArchive),
          english, &error))
    QMessageBox::warning(nullptr, formulant::app::kProgramTitle, error);
  // The splash window stands while the windows are made. A font the editor cannot do without
  // ends it here, with the reason told.
  std::unique_ptr<formulant::app::MainWindow> made;
  if (!formulant::app::StartOrTell([&made, &settings] {
        auto splash = std::make_unique<formulant::app::Splash>();
        splash->show();
        QApplication::processEvents();
        made = std::make_unique<formulant::app::MainWindow>(std::move(settings));
      }))
    return 1;
  formulant::app::MainWindow& window = *made;
  // For the start-up benchmark: quit as soon as the paper has been painted once, telling the
  // moments of the start when they are measured.
  if (qEnvironmentVariableIsSet("FORMULANT_QUIT_AFTER_FIRST_PAINT")) {
    QObject::connect(
        window.paper(), &formulant::app::Paper::painted, &app,
        [] {
          formulant::app::MarkStartup("painted");
          if (const QString report = formulant::app::StartupReport(); !report.isEmpty())
            std::fputs(report.toUtf8().constData(), stderr);
          QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
        },
        Qt::SingleShotConnection);
  }
  window.show();
  // Crash recovery: this editor keeps its formula in a file of its own, and what an editor that
  // ended without closing left is offered back first.
  const QString recoveryDir = formulant::platform::RecoveryDir();
  window.keepRecovery(recoveryDir);
  window.offerRecovery(recoveryDir);
  formulant::app::MarkStartup("window");
  // The editor starts as the active window (after the question's box, if any), also where no
  // window manager makes it so.
  window.activateWindow();
  // A formula file named on the command line opens at once, without a dialog; a restored
  // formula is asked about first, as before any other opening.
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1 && window.checkFileSave()) window.openFile(arguments.at(1));
  return app.exec();
}
