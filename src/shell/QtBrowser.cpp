/*
 * Passes the URL to the desktop's URL handler; its result is ignored.
 */
#include "shell/QtBrowser.h"

#include <QDesktopServices>
#include <QUrl>

void QtBrowser::Open(const std::string& url) { QDesktopServices::openUrl(QUrl(QString::fromStdString(url))); }
