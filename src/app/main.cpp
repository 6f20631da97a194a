// The editor as a program: the platform's services, handed to the composition point.
#include <QFont>

#include "app/Application.h"
#include "app/ModelDialogQuestion.h"
#include "app/QtApplication.h"
#include "app/ShutdownSignals.h"
#include "core/Session.h"
#include "editor/QtMenuPresenter.h"
#include "files/QtFileDialogs.h"
#include "midi/QtPoster.h"
#include "midi/RtMidiPortService.h"
#include "shell/MainWindow.h"
#include "shell/MessageWindow.h"

int main(int argc, char* argv[]) {
    QtApplication qt(argc, argv);
    qt.setApplicationVersion(ZUZIV_VERSION);
    // The panels are laid out for Arial's widths; Liberation Sans has the same.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    // The run ends through Quit (the exit question's yes, SIGTERM, SIGINT), not
    // when some last window happens to close.
    qt.setQuitOnLastWindowClosed(false);
    // The developer trace: ZUZIV_TRACE=1 lists every dump built and every block received.
    Session::TraceOn = qEnvironmentVariableIntValue("ZUZIV_TRACE") != 0;

    QtPoster poster(&qt);
    RtMidiPortService ports(poster);
    MessageAsker messages;
    ModelDialogQuestion modelQuestion;
    QtFileDialogs dialogs;
    // Pop-up menus grow with the main window's zoom.
    QtMenuPresenter menus([] {
        const MainWindow* window = MainWindow::Find();
        return window ? window->ScaleWN : 1.0f;
    });
    Application editor({ports, messages, modelQuestion, dialogs, menus, QtDataFolder()});
    qt.SetExceptionHandler([&editor](const char* what) { return editor.Event_UnhandledException(what); });
    QObject::connect(&qt, &QCoreApplication::aboutToQuit, &qt, [&editor] { editor.Close(); });

    // Another editor has the data folder and the user chose to leave it to that one.
    if (!editor.Start()) return 0;
    const ShutdownSignals quitOnSignals([&editor] { editor.Quit(); });
    return qt.exec();
}
