#pragma once
// The Qt application object. An exception escaping an event handler ends that
// event, not the application: it is written to standard error, and to the
// developer trace while that window is open, with the event that raised it;
// then it goes to the handler given.
#include <QApplication>
#include <functional>
#include <string>

class QtApplication : public QApplication {
public:
    QtApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    // Answers whether the exception was handled; unset, it is.
    void SetExceptionHandler(std::function<bool(const char* what)> handler) { handler_ = std::move(handler); }

    bool notify(QObject* receiver, QEvent* event) override;

    // One line for the trace: what was thrown, the event and its receiver.
    static std::string ExceptionTrace(const QObject* receiver, const QEvent* event, const char* what);
    // Writes the line to standard error, and to the trace window when it is open.
    static void ReportException(const std::string& line);

private:
    bool handled(const QObject* receiver, const QEvent* event, const char* what);
    std::function<bool(const char*)> handler_;
};
