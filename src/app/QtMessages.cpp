/*
 * Modal plain-text message boxes, titled with the application name, that block until answered.
 */
#include "app/QtMessages.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

void QtMessages::Notice(const std::string& text) {
    QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(), QString::fromStdString(text));
    // Plain text keeps any angle brackets in the message from being read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

int QtMessages::Ask(const std::string& text) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), QString::fromStdString(text));
    box.setTextFormat(Qt::PlainText);
    const QAbstractButton* ok = box.addButton("&OK", QMessageBox::AcceptRole);
    const QAbstractButton* no = box.addButton("&NO", QMessageBox::DestructiveRole);
    box.addButton("&Cancel", QMessageBox::RejectRole);
    box.exec();
    // OK gives 1 and NO gives 2; Cancel, or any other way of closing the box, gives 0.
    if (box.clickedButton() == ok) return 1;
    if (box.clickedButton() == no) return 2;
    return 0;
}
