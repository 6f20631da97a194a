#include <QApplication>

#include "shell/EditX.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    EditX window;
    window.show();
    return app.exec();
}
