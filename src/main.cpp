#include "core/QtApplication.h"
#include "shell/EditX.h"

int main(int argc, char* argv[]) {
    QtApplication app(argc, argv);
    app.Start();
    EditX window;
    window.show();
    const int result = app.exec();
    app.Close();
    return result;
}
