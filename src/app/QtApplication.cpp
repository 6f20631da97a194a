/*
 * Wraps Qt's event dispatch so that an exception ends only its event. notify catches it and
 * ExceptionTrace builds a one-line description. ReportException writes that line to standard error
 * and to the trace window if one exists. handler_ then decides the result.
 */
#include "app/QtApplication.h"

#include <QEvent>
#include <QMetaEnum>
#include <exception>
#include <iostream>

#include "shell/TraceWindow.h"

bool QtApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        return handled(receiver, event, error.what());
    } catch (...) {
        return handled(receiver, event, "");
    }
}

std::string QtApplication::ExceptionTrace(const QObject* receiver, const QEvent* event, const char* what) {
    std::string line = "zuziv: an exception ended an event: ";
    // A null or empty what, as catch(...) always passes, reads as "(not a standard exception)".
    line += what && *what ? what : "(not a standard exception)";
    if (event) {
        // valueToKey gives null for event types without a name, such as user event numbers, so the
        // number is printed instead.
        const char* type = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
        line += "; event " + (type ? std::string(type) : std::to_string(static_cast<int>(event->type())));
    }
    if (receiver) {
        line += " for ";
        line += receiver->metaObject()->className();
        if (!receiver->objectName().isEmpty()) line += " \"" + receiver->objectName().toStdString() + "\"";
    }
    return line;
}

bool QtApplication::handled(const QObject* receiver, const QEvent* event, const char* what) {
    ReportException(ExceptionTrace(receiver, event, what));
    // With no handler set, the exception counts as handled.
    return handler_ ? handler_(what) : true;
}

void QtApplication::ReportException(const std::string& line) {
    std::cerr << line << std::endl;
    if (TraceWindow* trace = TraceWindow::Find()) trace->PrintS(line);
}
