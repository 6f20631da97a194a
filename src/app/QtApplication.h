#pragma once
// The Qt application object. An exception escaping an event handler ends that
// event, not the application: it goes to the handler given.
#include <QApplication>
#include <functional>

class QtApplication : public QApplication {
public:
    QtApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    // Answers whether the exception was handled; unset, it is.
    void SetExceptionHandler(std::function<bool(const char* what)> handler) { handler_ = std::move(handler); }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool handled(const char* what) { return handler_ ? handler_(what) : true; }
    std::function<bool(const char*)> handler_;
};
