// The editor as a program: the platform's services, handed to the composition point.
#include "app/Application.h"
#include "app/QtApplication.h"
#include "app/QtMessages.h"
#include "editor/QtMenuPresenter.h"
#include "files/QtFileDialogs.h"
#include "midi/QtPoster.h"
#include "midi/RtMidiPortService.h"
#include "shell/EditX.h"

int main(int argc, char* argv[]) {
    QtApplication qt(argc, argv);
    QtPoster poster(&qt);
    RtMidiPortService ports(poster);
    QtMessages messages;
    QtModelQuestion modelQuestion;
    QtFileDialogs dialogs;
    QtMenuPresenter menus;
    Application editor({ports, messages, modelQuestion, dialogs, menus, QtDataFolder()});
    qt.SetExceptionHandler([&editor](const char* what) { return editor.Event_UnhandledException(what); });
    QObject::connect(&qt, &QCoreApplication::aboutToQuit, &qt, [&editor] { editor.Close(); });

    editor.Start();
    editor.MainWindow()->show();
    return qt.exec();
}
