// A notice raised by what the instrument sends never holds the intake up: with
// the editor's own message windows, a short edit-buffer dump opens its notice,
// and a good program dump and a burst of NRPNs sent after it are stored and
// shown while it is up; quitting with it open keeps them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "core/WholeFile.h"
#include "editor/SoundEditorPanel.h"
#include "files/FileFormats.h"
#include "params/NrpnMap.h"
#include "shell/EditorFixture.h"
#include "shell/MessageWindow.h"

namespace {
class NoticeWhileReceiving : public EditorTest {
protected:
    void SetUp() override {
        platformMessages = &asker;
        EditorTest::SetUp();
        // A notice shown modally would wait here for ever: it is closed after a while.
        QTimer::singleShot(4000, &context, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
    }
    std::string NoticeText() const {
        const QMessageBox* box = asker.NoticeShown();
        return box ? box->text().toStdString() : std::string();
    }
    static int MessageBoxesUp() {
        int up = 0;
        for (const QWidget* widget : QApplication::topLevelWidgets())
            up += qobject_cast<const QMessageBox*>(widget) && widget->isVisible() ? 1 : 0;
        return up;
    }
    static const Zuziv_program& Slot(int bank, int program) {
        return SharedState::Banks[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)];
    }

    MessageAsker asker;
};

TEST_P(NoticeWhileReceiving, TheIntakeGoesOnAndAQuitKeepsWhatCame) {
    const std::string shortDump = "PROGRAM EDIT BUFFER DUMP len:( 5) F0 1 25 3 F7";
    bus.Emit(simPorts->Source(), {0xF0, 0x01, 0x25, 0x03, 0xF7});
    ASSERT_TRUE(QTest::qWaitFor([&] { return asker.NoticeShown() != nullptr; }, 2000));
    EXPECT_EQ(NoticeText(), shortDump);

    // A good program dump, then a burst of NRPNs, each parameter ending on a known value.
    ASSERT_NE(Slot(1, 5).Data(), instrument->Program(1, 5));
    bus.Emit(simPorts->Source(), instrument->ProgramDump(1, 5));
    constexpr int FrequencyNrpn = 15;
    constexpr int FrequencyKnob = 20;
    for (int value = 0; value <= 100; ++value) InstrumentSendsNrpn(FrequencyNrpn, value);
    const int index = NrpnMap::ParameterOfNrpn[40];
    ASSERT_GE(index, 0);
    InstrumentSendsNrpn(40, 9);

    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return Slot(1, 5).Data() == instrument->Program(1, 5) &&
                   window->EA().Control(FrequencyKnob)->xValue == 100 &&
                   SharedState::EditBuffer.Byte(static_cast<std::size_t>(index)) == 9;
        },
        2000));
    EXPECT_EQ(window->EA().CurSndN->text(), "B:006");
    EXPECT_EQ(window->StatLab().xCaption, "Rec. NRPN Index: 40 Val: 9");
    ASSERT_NE(asker.NoticeShown(), nullptr) << "the notice was answered before the intake went on";

    // More short dumps while it is up: folded into it, a repeat once.
    bus.Emit(simPorts->Source(), {0xF0, 0x01, 0x25, 0x03, 0xF7});
    bus.Emit(simPorts->Source(), {0xF0, 0x01, 0x25, 0x03, 0x00, 0xF7});
    EXPECT_TRUE(QTest::qWaitFor([&] { return NoticeText().find("len:( 6)") != std::string::npos; }, 2000));
    EXPECT_EQ(NoticeText(), shortDump + "\nPROGRAM EDIT BUFFER DUMP len:( 6) F0 1 25 3 0 F7");
    EXPECT_EQ(MessageBoxesUp(), 1);

    // Quit with the notice up: the banks written hold the good dump.
    application->Quit();
    ASSERT_NE(asker.NoticeShown(), nullptr);
    SharedState::Slot(1, 5).SetData(instrument->Program(1, 6));
    const WholeFile::FileRead saved = WholeFile::Read_File(folder.filePath(FileFormats::BankDataFileName).toStdString());
    ASSERT_TRUE(saved.reason.empty()) << saved.reason;
    FileFormats::LoadBankData(saved.bytes);
    EXPECT_EQ(Slot(1, 5).Data(), instrument->Program(1, 5));
}

INSTANTIATE_TEST_SUITE_P(Desktop, NoticeWhileReceiving, ::testing::Values(InstrumentModel::ModelDesktop));
}
