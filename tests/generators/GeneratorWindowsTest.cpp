// The "Program Genetics" and "Morpher" windows in the whole editor, against
// the simulated instrument on the loopback bus: opened from the toolbar,
// breeding, auditions counted as edit-buffer dumps on the wire, the top
// offspring, drags into the bank manager's lists, and the morph's slider.
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>

#include "commands/ProgramListCommands.h"
#include "controls/PushButton.h"
#include "core/Random.h"
#include "core/SentDumps.h"
#include "generators/GeneticsWindow.h"
#include "generators/MorpherWindow.h"
#include "generators/ProgramList.h"
#include "library/BankManagerWindow.h"
#include "library/ManagerControls.h"
#include "library/ManagerDrops.h"
#include "library/ProgramLibrary.h"
#include "library/ProgramListBox.h"
#include "shell/EditorFixture.h"

namespace {
using SharedState::Offspring;
using SharedState::TopOffspring;

constexpr int MorpherButton = 7;
constexpr int GeneticsButton = 8;

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsEditDump(const Bytes& packet) { return packet.size() == 298 && packet[0] == 0xF0 && packet[3] == 0x03; }

void Press(PushButton& button) { QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(button.width() / 2, button.height() / 2)); }

// A click in a cell as the user makes it, the row scrolled into view first.
void ClickCell(ProgramList& list, int row, int column) {
    list.scrollToItem(list.item(row, column));
    const QRect cell = list.visualItemRect(list.item(row, column));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
}

// The row that shows this number in column 0, -1 for none.
int RowShowing(const ProgramList& list, const QString& number) {
    for (int row = 0; row < list.rowCount(); ++row)
        if (list.Cell(row, 0) == number) return row;
    return -1;
}

// Drops a drag item on a list's rows (or its heading) as the platform
// delivers it; true when the drop was taken.
bool DropOn(QWidget& target, const QMimeData& data) {
    const QPoint at = target.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&target, &drop);
    return drop.isAccepted();
}
bool DropOn(ProgramList& list, const QMimeData& data) { return DropOn(*list.viewport(), data); }

class GeneratorWindows : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // System Exclusive is echoed too, so the dumps sent can be counted.
        MidiMessages::VirtualSysex = true;
        // The same offspring in every run.
        Random::Seed(25);
        window->show();
    }

    GeneticsWindow& OpenGenetics() {
        Press(window->TBar(GeneticsButton));
        GeneticsWindow* genetics = GeneticsWindow::Find();
        EXPECT_NE(genetics, nullptr);
        return *genetics;
    }
    MorpherWindow& OpenMorpher() {
        Press(window->TBar(MorpherButton));
        MorpherWindow* morpher = MorpherWindow::Find();
        EXPECT_NE(morpher, nullptr);
        return *morpher;
    }

    // The edit-buffer dumps the editor has sent since the last call, put
    // together from the pieces echoed on its virtual source.
    std::vector<Bytes> NewEditDumps() {
        // Each dump is followed by the queue's pause before the next goes out.
        EXPECT_TRUE(QTest::qWaitFor([] { return MidiMessages::Output().Pending() == 0; }, 3000));
        Settle();
        std::vector<Bytes> dumps;
        for (std::size_t i = seen_; i < echoed.size(); ++i) {
            const Bytes& packet = echoed[i];
            if (packet.empty()) continue;
            if (packet.front() == 0xF0) message_.clear();
            if (packet.front() == 0xF0 || !message_.empty()) message_.insert(message_.end(), packet.begin(), packet.end());
            if (!message_.empty() && message_.back() == 0xF7) {
                if (IsEditDump(message_)) dumps.push_back(message_);
                message_.clear();
            }
        }
        seen_ = echoed.size();
        return dumps;
    }

    // Parents from two banks, then a run in that mode.
    void Breed(GeneticsWindow& genetics, int mode) {
        genetics.MBSelect->menu()->actions()[0]->trigger();
        genetics.DBSelect->menu()->actions()[1]->trigger();
        ClickCell(*genetics.PrList[0], 3, 1);
        ClickCell(*genetics.PrList[1], 9, 0);
        genetics.GenR[static_cast<std::size_t>(mode)]->click();
    }

private:
    std::size_t seen_ = 0;
    Bytes message_;
};

TEST_P(GeneratorWindows, TheGeneticsButtonOpensOneWindowThatClosingOnlyHides) {
    GeneticsWindow& genetics = OpenGenetics();
    EXPECT_TRUE(genetics.isVisible());
    EXPECT_EQ(genetics.windowTitle(), "Program Genetics");
    EXPECT_EQ(genetics.centralWidget()->size(), QSize(835, 512));
    EXPECT_EQ(SharedState::GeneticsOpen, 1);
    // Both parent lists show bank A as the banks hold it, nothing chosen.
    for (ProgramList* list : genetics.PrList) {
        ASSERT_EQ(list->rowCount(), 128);
        EXPECT_EQ(list->Cell(0, 0), "A001");
        EXPECT_EQ(list->Cell(127, 0), "A128");
        EXPECT_EQ(list->Cell(5, 1).toStdString(), SharedState::Slot(0, 5).Name());
        EXPECT_EQ(list->SelectedRow(), -1);
    }
    EXPECT_EQ(genetics.PPGrid->rowCount(), 200);
    EXPECT_EQ(genetics.PPGrid->Cell(199, 0), "199");
    EXPECT_EQ(genetics.EXCL[18]->text(), "PROGRAM NAME");
    EXPECT_EQ(genetics.EXCL[12]->text(), GetParam() == InstrumentModel::ModelDesktop ? "PARAM KNOBS" : "UNISON");
    // The heading whole (20 pixels in a frame of 1), no row.
    EXPECT_EQ(genetics.Kids->height(), 22);
    EXPECT_FALSE(genetics.BevelButton3->isVisible());

    Breed(genetics, 1);
    genetics.close();
    EXPECT_FALSE(genetics.isVisible());
    ProgramListCommands::OpenFeatureWindow(ProgramListCommands::OpenGenetics, 0, 0);
    EXPECT_EQ(GeneticsWindow::Find(), &genetics);
    EXPECT_TRUE(genetics.isVisible());
    EXPECT_EQ(genetics.Kids->rowCount(), 128);
    EXPECT_EQ(genetics.DBSelect->text(), "DADDY: Bank B");

    // "Close" of its own menu hides it too.
    genetics.MenuItem("FileQuit")->trigger();
    EXPECT_FALSE(genetics.isVisible());
    EXPECT_EQ(GeneticsWindow::Find(), &genetics);
}

TEST_P(GeneratorWindows, BreedingNeedsBothParentsAndKeepsTheOffspringUntilItRuns) {
    GeneticsWindow& genetics = OpenGenetics();
    ClickCell(*genetics.PrList[0], 2, 1);
    genetics.GenR[0]->click();
    EXPECT_EQ(messages.notices, std::vector<std::string>{"Please select Parent 1 and 2!"});
    EXPECT_EQ(genetics.Kids->rowCount(), 0);
    EXPECT_FALSE(Offspring[0].OK());

    Breed(genetics, 1);
    ASSERT_EQ(genetics.Kids->rowCount(), 128);
    EXPECT_EQ(genetics.Kids->Cell(0, 0), "001");
    EXPECT_EQ(genetics.Kids->Cell(127, 0), "128");
    // Whole rows: the heading and 16 rows of 16 pixels.
    EXPECT_EQ(genetics.Kids->height(), 22 + 16 * 16);
    EXPECT_TRUE(genetics.BevelButton3->isVisible());
    // The morph's ends are the parents, in every bred byte within range.
    const Zuziv_program& mommy = SharedState::Slot(0, 3);
    const Zuziv_program& daddy = SharedState::Slot(1, 9);
    EXPECT_EQ(Offspring[0].Data()[30], mommy.Data()[30]);
    EXPECT_EQ(Offspring[127].Data()[30], daddy.Data()[30]);
    EXPECT_EQ(genetics.Kids->Cell(127, 1).toStdString(), Offspring[127].Name());
    const std::vector<std::uint8_t> bred = Offspring[64].Data();

    // Another bank in a parent pop-up clears that list's choice: no run.
    genetics.DBSelect->menu()->actions()[2]->trigger();
    EXPECT_EQ(genetics.DBSelect->text(), "DADDY: Bank C");
    EXPECT_EQ(genetics.PrList[1]->Cell(0, 0), "C001");
    EXPECT_EQ(genetics.PrList[1]->SelectedRow(), -1);
    genetics.GenR[3]->click();
    EXPECT_EQ(messages.notices.size(), 2u);
    EXPECT_EQ(genetics.Kids->rowCount(), 128);
    EXPECT_EQ(Offspring[64].Data(), bred);
}

TEST_P(GeneratorWindows, ParentClicksChooseTheParentAndAuditionIt) {
    GeneticsWindow& genetics = OpenGenetics();
    const std::vector<std::uint8_t> editor = SharedState::EditBuffer.Data();
    genetics.MBSelect->menu()->actions()[1]->trigger();
    EXPECT_EQ(genetics.MBSelect->text(), "MOMMY: Bank B");
    ClickCell(*genetics.PrList[0], 16, 0);
    EXPECT_EQ(genetics.GemBankM, 1);
    EXPECT_EQ(genetics.GemProgM, 16);
    const Bytes expected = SentDumps::Format_Zuziv_Program_Edit(SharedState::Slot(1, 16));
    EXPECT_EQ(NewEditDumps(), std::vector<Bytes>{expected});
    // The same row again sends again; the editor's edit buffer stays.
    ClickCell(*genetics.PrList[0], 16, 1);
    EXPECT_EQ(NewEditDumps(), std::vector<Bytes>{expected});
    EXPECT_EQ(SharedState::EditBuffer.Data(), editor);
    EXPECT_FALSE(Session::SendSuppressed);

    // Without "Auto Audition" a click only chooses.
    genetics.AutoA->setChecked(false);
    ClickCell(*genetics.PrList[1], 40, 1);
    EXPECT_EQ(genetics.GemProgD, 40);
    EXPECT_TRUE(NewEditDumps().empty());
}

TEST_P(GeneratorWindows, AnOffspringClickAuditionsExactlyOneDumpAndSortingNone) {
    GeneticsWindow& genetics = OpenGenetics();
    Breed(genetics, 0);
    NewEditDumps();
    ClickCell(*genetics.Kids, 41, 1);
    EXPECT_EQ(genetics.kdrow, 41);
    EXPECT_EQ(NewEditDumps(), std::vector<Bytes>{SentDumps::Format_Zuziv_Program_Edit(Offspring[41])});
    EXPECT_TRUE(QTest::qWaitFor([&] { return instrument->EditBuffer() == Offspring[41].Data(); }, 2000));

    // A heading press re-sorts by name without sending, and leaves the
    // editor's guard alone; the row showing 042 still stands for entry 41.
    QHeaderView* heading = genetics.Kids->horizontalHeader();
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {},
                      QPoint(heading->sectionViewportPosition(1) + 20, heading->height() / 2));
    EXPECT_TRUE(NewEditDumps().empty());
    EXPECT_FALSE(Session::SendSuppressed);
    const int row = RowShowing(*genetics.Kids, "042");
    ASSERT_GE(row, 0);
    EXPECT_EQ(genetics.Kids->SelectedRow(), row);
    ClickCell(*genetics.Kids, RowShowing(*genetics.Kids, "007"), 0);
    ClickCell(*genetics.Kids, row, 1);
    EXPECT_EQ(NewEditDumps(), (std::vector<Bytes>{SentDumps::Format_Zuziv_Program_Edit(Offspring[6]),
                                                  SentDumps::Format_Zuziv_Program_Edit(Offspring[41])}));

    // The arrow keys step through the offspring, each one heard.
    ClickCell(*genetics.Kids, 0, 0);
    NewEditDumps();
    genetics.Kids->setFocus();
    QTest::keyClick(genetics.Kids, Qt::Key_Down);
    EXPECT_EQ(NewEditDumps().size(), 1u);
    genetics.AutoA->setChecked(false);
    QTest::keyClick(genetics.Kids, Qt::Key_Down);
    EXPECT_TRUE(NewEditDumps().empty());
}

TEST_P(GeneratorWindows, TheGridAndTheGroupBoxesExcludeParameters) {
    GeneticsWindow& genetics = OpenGenetics();
    ProgramList& grid = *genetics.PPGrid;
    const auto ticked = [&](int row) { return grid.item(row, 1)->checkState() == Qt::Checked; };
    ClickCell(grid, 57, 2);
    EXPECT_TRUE(genetics.ExcFPar[57]);
    EXPECT_TRUE(ticked(57));
    ClickCell(grid, 57, 0);
    EXPECT_FALSE(genetics.ExcFPar[57]);
    EXPECT_FALSE(ticked(57));
    // A click in the box itself does the same.
    ClickCell(grid, 150, 1);
    EXPECT_TRUE(genetics.ExcFPar[150]);
    EXPECT_TRUE(ticked(150));

    // "SEQUENCER 2" holds 136-151; unticking it clears 150 too.
    genetics.EXCL[15]->click();
    for (int i = 136; i <= 151; ++i) EXPECT_TRUE(genetics.ExcFPar[static_cast<std::size_t>(i)] && ticked(i)) << i;
    EXPECT_FALSE(genetics.ExcFPar[135] || genetics.ExcFPar[152]);
    genetics.EXCL[15]->click();
    EXPECT_FALSE(genetics.ExcFPar[150] || ticked(150));

    // A run flags the always-kept rows without ticking them; "Reset" clears all.
    genetics.EXCL[0]->click();
    ClickCell(grid, 60, 2);
    Breed(genetics, 2);
    EXPECT_TRUE(genetics.ExcFPar[100] && genetics.ExcFPar[119]);
    EXPECT_FALSE(ticked(100));
    genetics.ResetC->click();
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(genetics.ExcFPar[static_cast<std::size_t>(i)] || ticked(i)) << i;
    for (QCheckBox* box : genetics.EXCL) EXPECT_FALSE(box->isChecked());
}

TEST_P(GeneratorWindows, TopOffspringComeFromTheButtonAndFromDrops) {
    GeneticsWindow& genetics = OpenGenetics();
    Breed(genetics, 3);
    // Before any offspring is chosen "<" takes offspring 001.
    genetics.BevelButton3->click();
    ASSERT_EQ(TopOffspring.size(), 1u);
    EXPECT_EQ(TopOffspring[0].Data(), Offspring[0].Data());
    ClickCell(*genetics.Kids, 4, 0);
    genetics.BevelButton3->click();
    genetics.BevelButton3->click();
    ASSERT_EQ(genetics.TopList->rowCount(), 3);
    EXPECT_EQ(genetics.TopList->Cell(2, 0), "003");
    EXPECT_EQ(genetics.TopList->Cell(2, 1).toStdString(), Offspring[4].Name());
    EXPECT_EQ(genetics.TopList->height(), 16 * 3 + 22);
    EXPECT_NE(&TopOffspring[1], &TopOffspring[2]);

    // An offspring dragged onto the top list is appended like "<".
    const std::unique_ptr<QMimeData> kid = genetics.Kids->DragData(RowShowing(*genetics.Kids, "010"));
    ASSERT_NE(kid, nullptr);
    EXPECT_EQ(ProgramList::TagOf(*kid), "The Kid");
    EXPECT_TRUE(DropOn(*genetics.TopList, *kid));
    ASSERT_EQ(TopOffspring.size(), 4u);
    EXPECT_EQ(TopOffspring[3].Data(), Offspring[9].Data());
    EXPECT_TRUE(SharedState::DragList.empty());

    // A top offspring dropped back adds nothing and empties the drag list.
    ClickCell(*genetics.TopList, 0, 1);
    const std::unique_ptr<QMimeData> top = genetics.TopList->DragData(0);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(ProgramList::TagOf(*top), "Top Offspring");
    EXPECT_EQ(SharedState::DragList.size(), 1u);
    DropOn(*genetics.TopList, *top);
    EXPECT_EQ(TopOffspring.size(), 4u);
    EXPECT_TRUE(SharedState::DragList.empty());

    // Bank programs dragged together arrive in the drag list's order.
    SharedState::DragList = {SharedState::Slot(2, 7), SharedState::Slot(2, 1)};
    QMimeData bank;
    bank.setData("application/x-zuziv-panel", "Bank Preset");
    EXPECT_TRUE(DropOn(*genetics.TopList, bank));
    ASSERT_EQ(TopOffspring.size(), 6u);
    EXPECT_EQ(TopOffspring[5].Data(), SharedState::Slot(2, 1).Data());
    EXPECT_EQ(genetics.TopList->Cell(5, 0), "006");

    // "Clear Top Offspring" empties the list, not the offspring.
    genetics.MenuItem("EditClearToKids")->trigger();
    EXPECT_EQ(genetics.TopList->rowCount(), 0);
    EXPECT_TRUE(TopOffspring.empty());
    EXPECT_EQ(genetics.Kids->rowCount(), 128);
    genetics.BevelButton3->click();
    EXPECT_EQ(genetics.TopList->Cell(0, 0), "001");
    EXPECT_EQ(genetics.TopList->height(), 38);

    // A list that shows only its heading takes drops on the heading.
    genetics.MenuItem("EditClearToKids")->trigger();
    const std::unique_ptr<QMimeData> first = genetics.Kids->DragData(RowShowing(*genetics.Kids, "001"));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(DropOn(*genetics.TopList->horizontalHeader()->viewport(), *first));
    EXPECT_EQ(genetics.TopList->rowCount(), 1);
    // The offspring list takes no drops, on its rows or its heading.
    EXPECT_FALSE(DropOn(*genetics.Kids, *first));
    EXPECT_FALSE(DropOn(*genetics.Kids->horizontalHeader()->viewport(), *first));
}

TEST_P(GeneratorWindows, DragsFromTheGeneticsListsReachTheBankManagersLists) {
    GeneticsWindow& genetics = OpenGenetics();
    Breed(genetics, 0);
    ClickCell(*genetics.Kids, 20, 1);
    genetics.BevelButton3->click();
    ClickCell(*genetics.TopList, 0, 0);

    ProgramLibrary::ShownCategory = 5;
    const int before = ProgramLibrary::CategorySizes(5);
    const std::unique_ptr<QMimeData> top = genetics.TopList->DragData(0);
    ASSERT_NE(top, nullptr);
    BankManager::LbGrid_DropObject(ProgramList::TagOf(*top).toStdString());
    ASSERT_EQ(ProgramLibrary::CategorySizes(5), before + 1);
    EXPECT_EQ(ProgramLibrary::Entry(5, before)->Data()[30], Offspring[20].Data()[30]);

    const std::unique_ptr<QMimeData> kid = genetics.Kids->DragData(RowShowing(*genetics.Kids, "100"));
    ASSERT_NE(kid, nullptr);
    BankManager::CatN_DropObject(9, ProgramList::TagOf(*kid).toStdString(), {});
    ASSERT_GE(ProgramLibrary::CategorySizes(9), 1);
    EXPECT_EQ(ProgramLibrary::Entry(9, ProgramLibrary::CategorySizes(9) - 1)->Data()[0], Offspring[99].Data()[0]);
}

TEST_P(GeneratorWindows, TheGeneticsMenusAndButtonsWorkOrAreDisabled) {
    GeneticsWindow& genetics = OpenGenetics();
    genetics.menuBar()->actions()[0]->menu()->aboutToShow();
    EXPECT_TRUE(genetics.MenuItem("FileRezavidBankManagerLibrarian")->isEnabled());
    EXPECT_TRUE(genetics.MenuItem("FilePhantomProgramBanks")->isEnabled());
    EXPECT_TRUE(genetics.MenuItem("FileQuit")->isEnabled());
    EXPECT_TRUE(genetics.MenuItem("EditClearToKids")->isEnabled());
    EXPECT_TRUE(genetics.PushButton2->isEnabled());
    EXPECT_EQ(genetics.MenuItem("FilePhantomProgramBanks")->shortcut(), QKeySequence("Ctrl+Shift+L"));

    // "Edit" brings the main window up.
    window->hide();
    genetics.PushButton1->click();
    EXPECT_TRUE(window->isVisible());

    // Typed note keys play the piano and go on being the window's.
    echoed.clear();
    QTest::keyClick(&genetics, 'z');
    Settle();
    const bool noteOn = std::any_of(echoed.begin(), echoed.end(),
                                    [](const Bytes& p) { return p.size() == 3 && (p[0] & 0xF0) == 0x90 && p[2] > 0; });
    EXPECT_TRUE(noteOn);
}

TEST_P(GeneratorWindows, TheMorphersFirstOpeningSendsNothing) {
    SharedState::EditBuffer.SetName("  Base Pad      ");
    MorpherWindow& morpher = OpenMorpher();
    EXPECT_TRUE(morpher.isVisible());
    EXPECT_EQ(morpher.windowTitle(), "Morpher");
    EXPECT_EQ(morpher.size(), QSize(527, 93));
    EXPECT_EQ(morpher.PrGrid->count(), 128);
    EXPECT_EQ(morpher.PrGrid->currentIndex(), 0);
    const std::string row0 = "A001  " + SharedState::Slot(0, 0).Name();
    EXPECT_EQ(morpher.PrGrid->itemText(0).toStdString(), row0);
    // The base is the edit buffer as it was; both sides lose their outer blanks.
    EXPECT_EQ(Morphing::Base.Data(), SharedState::EditBuffer.Data());
    EXPECT_EQ(morpher.MorphLabel->text().toStdString(), "Base Pad to -> " + Trimmed(row0));
    EXPECT_TRUE(morpher.Q_A[Morphing::PreserveSequencer]->isChecked());
    EXPECT_EQ(Morphing::OptionFlags[Morphing::PreserveSequencer], 1);
    EXPECT_FALSE(morpher.CB1->isChecked());
    EXPECT_EQ(morpher.qSv->value(), 0);
    EXPECT_EQ(morpher.PerLab->text(), "0 %");
    EXPECT_EQ(morpher.CntNo->currentIndex(), 30);
    EXPECT_EQ(morpher.ChNo->currentText(), "Chn. 1");
    EXPECT_TRUE(Morphing::Steps[100].OK());
    EXPECT_TRUE(NewEditDumps().empty());
    morpher.qSv->setValue(0);
    EXPECT_TRUE(NewEditDumps().empty());
}

TEST_P(GeneratorWindows, TheMorphersSliderAndTargetSendSteps) {
    MorpherWindow& morpher = OpenMorpher();
    const std::vector<std::uint8_t> editor = SharedState::EditBuffer.Data();
    morpher.qSv->setValue(40);
    EXPECT_EQ(morpher.PerLab->text(), "40 %");
    EXPECT_EQ(NewEditDumps(), std::vector<Bytes>{SentDumps::Format_Zuziv_Program_Edit(Morphing::Steps[40])});
    EXPECT_EQ(SharedState::EditBuffer.Data(), editor);

    // Another target: step 0, then step 100 of the new morph.
    morpher.PrGrid->setCurrentIndex(12);
    EXPECT_EQ(morpher.ZuzPr, 12);
    EXPECT_EQ(morpher.qSv->value(), 100);
    EXPECT_EQ(morpher.PerLab->text(), "100 %");
    EXPECT_EQ(NewEditDumps(), (std::vector<Bytes>{SentDumps::Format_Zuziv_Program_Edit(Morphing::Steps[0]),
                                                  SentDumps::Format_Zuziv_Program_Edit(Morphing::Steps[100])}));
    EXPECT_EQ(Morphing::Steps[100].Data()[30], SharedState::Slot(0, 12).Data()[30]);

    // Bank "B" lists B001-B128 and takes its first program, sent at 0 and 100.
    morpher.BankX[1]->click();
    EXPECT_EQ(morpher.PrGrid->itemText(127).left(4), "B128");
    EXPECT_EQ(morpher.ZuzBn, 1);
    EXPECT_EQ(morpher.ZuzPr, 0);
    EXPECT_EQ(NewEditDumps().size(), 2u);
    EXPECT_TRUE(morpher.MorphLabel->text().contains(" to -> B001  "));

    // A preserve box recomputes without sending; the slider's next move does.
    morpher.Command2[MorpherWindow::More]->click();
    morpher.Q_A[Morphing::PreserveOscillators]->click();
    EXPECT_EQ(Morphing::OptionFlags[Morphing::PreserveOscillators], 1);
    EXPECT_TRUE(NewEditDumps().empty());
    EXPECT_EQ(morpher.qSv->value(), 100);
    EXPECT_EQ(Morphing::Steps[100].Data()[3], Morphing::Base.Data()[3]);
    morpher.qSv->setValue(99);
    EXPECT_EQ(NewEditDumps(), std::vector<Bytes>{SentDumps::Format_Zuziv_Program_Edit(Morphing::Steps[99])});

    // "Use Controller" only flips its flag.
    const auto steps = Morphing::Steps[50].Data();
    morpher.Q_A[Morphing::UseController]->click();
    EXPECT_EQ(Morphing::OptionFlags[Morphing::UseController], 1);
    EXPECT_EQ(Morphing::Steps[50].Data(), steps);
    EXPECT_TRUE(NewEditDumps().empty());
    morpher.CntNo->setCurrentIndex(7);
    morpher.ChNo->setCurrentIndex(3);
    EXPECT_EQ(Morphing::ControllerNumber, 7);
    EXPECT_EQ(Morphing::ControllerChannel, 3);
}

TEST_P(GeneratorWindows, TheMorphersSizesClosingAndLibrary) {
    MorpherWindow& morpher = OpenMorpher();
    morpher.Command2[MorpherWindow::More]->click();
    EXPECT_EQ(morpher.height(), 253);
    EXPECT_TRUE(morpher.Q_A[Morphing::PreserveFreqTune]->isVisible());
    morpher.Command2[MorpherWindow::More]->click();
    EXPECT_EQ(morpher.height(), 93);
    morpher.Command2[MorpherWindow::More]->click();
    morpher.Command2[MorpherWindow::Hide]->click();
    EXPECT_EQ(morpher.height(), 93);
    EXPECT_TRUE(morpher.isVisible());

    // "Add to Lib" adds the editor's edit buffer, not the step on the slider.
    morpher.qSv->setValue(70);
    ProgramLibrary::ShownCategory = 3;
    morpher.Command2[MorpherWindow::AddToLib]->click();
    ASSERT_EQ(ProgramLibrary::CategorySizes(3), 1);
    std::vector<std::uint8_t> added = ProgramLibrary::Entry(3, 0)->Data();
    std::vector<std::uint8_t> editor = SharedState::EditBuffer.Data();
    added[117] = editor[117] = 0;
    EXPECT_EQ(added, editor);

    // The close box and "Close" collapse and hide; the state stays.
    morpher.Command2[MorpherWindow::More]->click();
    morpher.close();
    EXPECT_FALSE(morpher.isVisible());
    ProgramListCommands::OpenFeatureWindow(ProgramListCommands::OpenMorpher, 0, 0);
    EXPECT_EQ(MorpherWindow::Find(), &morpher);
    EXPECT_TRUE(morpher.isVisible());
    EXPECT_EQ(morpher.height(), 93);
    EXPECT_EQ(morpher.qSv->value(), 70);
    EXPECT_EQ(morpher.SlidTag, 70);
    morpher.Command2[MorpherWindow::Close]->click();
    EXPECT_FALSE(morpher.isVisible());
}

// The bank manager was never opened: "Add to Lib" brings it up on the
// category shown, with the new program in its list.
TEST_P(GeneratorWindows, AddToLibBringsTheBankManagerUpOnTheCategory) {
    MorpherWindow& morpher = OpenMorpher();
    ASSERT_EQ(BankManagerWindow::Find(), nullptr);
    SharedState::EditBuffer.SetName("Morph Keeper");
    morpher.Command2[MorpherWindow::AddToLib]->click();
    BankManagerWindow* manager = BankManagerWindow::Find();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->isVisible());
    EXPECT_TRUE(manager->LbGrid()->isVisible());
    EXPECT_TRUE(manager->CatN(ProgramLibrary::ShownCategory)->font().bold());
    EXPECT_EQ(manager->CatNu(ProgramLibrary::ShownCategory)->text(), "(1)");
    ASSERT_EQ(manager->LbGrid()->Rows(), 1);
    EXPECT_EQ(Trimmed(manager->LbGrid()->Cell(0, 1)), "Morph Keeper");

    // Put away and added to again: it comes back with both.
    manager->close();
    ASSERT_FALSE(manager->isVisible());
    morpher.Command2[MorpherWindow::AddToLib]->click();
    EXPECT_EQ(BankManagerWindow::Find(), manager);
    EXPECT_TRUE(manager->isVisible());
    EXPECT_EQ(manager->LbGrid()->Rows(), 2);
}

INSTANTIATE_TEST_SUITE_P(BothModels, GeneratorWindows,
                         ::testing::Values(InstrumentModel::ModelDesktop, InstrumentModel::ModelKeyboard));
}
