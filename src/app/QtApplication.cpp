#include "app/QtApplication.h"

#include <exception>

bool QtApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        return handled(error.what());
    } catch (...) {
        return handled("");
    }
}
