#include "shell/EditX.h"

EditX::EditX(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle("Zuziv Editor");
    resize(1150, 700);
}
