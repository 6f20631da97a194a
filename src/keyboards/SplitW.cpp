/*
 * Keeps at most one picker, reached through openPicker. Get builds it hidden, and the constructor
 * wires the strip's signals and sets Win_split. Closing it, or a release that KeyPicker reports as
 * final, clears openPicker and Win_split through Event_Close. WA_DeleteOnClose then deletes the
 * widget.
 */
#include "keyboards/SplitW.h"

#include <QCloseEvent>

#include "core/Declaration_Module.h"
#include "editor/CaptionModule.h"
#include "keyboards/GrandPiano_Cl.h"

namespace {
SplitW* openPicker = nullptr;
}

SplitW& SplitW::Get() {
    if (!openPicker) openPicker = new SplitW();
    return *openPicker;
}

SplitW* SplitW::Find() { return openPicker; }

void SplitW::CloseIfOpen() {
    // Acts only while Win_split says a picker exists.
    if (openPicker && Declaration_Module::Win_split == 1) openPicker->close();
}

// Deleting null does nothing; otherwise the destructor's Event_Close clears the pointer.
void SplitW::Destroy() { delete openPicker; }

SplitW::SplitW() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setWindowTitle("Split Point");
    // A closed picker is gone; the accessor makes the next one.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(KeyPicker::FullWidth, KeyStrip::Height);
    GrandPiano_Cl1 = new GrandPiano_Cl(this);
    GrandPiano_Cl1->setGeometry(0, 0, KeyStrip::Width, KeyStrip::Height);
    connect(GrandPiano_Cl1, &GrandPiano_Cl::KeyON, this, &SplitW::GrandPiano_Cl1_KeyON);
    connect(GrandPiano_Cl1, &GrandPiano_Cl::KeyOFF, this, &SplitW::GrandPiano_Cl1_KeyOFF);
    connect(GrandPiano_Cl1, &GrandPiano_Cl::ShowKey, this, &SplitW::GrandPiano_Cl1_ShowKey);
    Declaration_Module::Win_split = 1;
}

SplitW::~SplitW() { Event_Close(); }

void SplitW::ShowMe(int target) {
    picker_.ShowMe(target);
    // A step's picker cuts the strip after key 62.
    setFixedWidth(KeyPicker::WidthFor(target));
    show();
    raise();
    activateWindow();
}

void SplitW::GrandPiano_Cl1_KeyON(int key) { picker_.KeyON(key); }

void SplitW::GrandPiano_Cl1_KeyOFF(int key) {
    // Closes when the picker reports that this release ends the pick.
    if (picker_.KeyOFF(key) && Declaration_Module::Win_split == 1) close();
}

void SplitW::GrandPiano_Cl1_ShowKey(int key) {
    GrandPiano_Cl1->ShowName(QString::fromStdString(CaptionModule::KeyListCol(key)));
}

void SplitW::closeEvent(QCloseEvent* event) {
    Event_Close();
    event->accept();
}

void SplitW::Event_Close() {
    // Guards the second call. closeEvent has already cleared the state before the deleting
    // destructor runs this again, and another picker's state is left alone.
    if (openPicker != this) return;
    openPicker = nullptr;
    Declaration_Module::Win_split = 0;
}
