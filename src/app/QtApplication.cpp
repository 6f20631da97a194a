#include "app/QtApplication.h"

#include <QMessageBox>
#include <QPushButton>
#include <exception>

#include "model/Model.h"

bool QtApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        return handled(error.what());
    } catch (...) {
        return handled("");
    }
}

int QtModelQuestion::SelectModel() {
    QMessageBox box;
    box.setWindowTitle("Select Zuziv Model");
    box.setText("Select Zuziv Model");
    const QPushButton* desktop = box.addButton("Desktop", QMessageBox::AcceptRole);
    box.addButton("Keyboard", QMessageBox::AcceptRole);
    box.exec();
    return box.clickedButton() == desktop ? ModuleNew::ModelDesktop : ModuleNew::ModelKeyboard;
}
