/*
 * Defines the shared program store, clipboard, drag list, genetics offspring, parameter tables and
 * window flags. Reset brings each back to its start value: programs become default ones, vectors
 * are emptied, strings cleared, and numbers and flags set to zero or false.
 */
#include "core/Declaration_Module.h"

namespace Declaration_Module {
std::array<std::array<Zuziv_program, ProgramsPerBank>, BankCount> EVL_PROG;
Zuziv_program EVL_EDIT;
std::vector<Zuziv_program> COPY_PRG;
std::vector<Zuziv_program> drag_prg;
std::array<Zuziv_program, 128> MW_Kid;
std::vector<Zuziv_program> TopKids;
std::array<std::string, 201> SndLab;
std::array<std::string, 21> SndGroup;
std::array<int, 401> sp_min;
std::array<int, 401> sp_max;
std::array<std::string, 128> CCCol;
std::vector<std::uint8_t> MIDIOutXBuffer;
int OKSelect = 0;
bool LIVEEDIT = false;
bool BULL = false;
int TimeIntRP = 0;
int TimeIntTP = 0;
std::string CubasePatchFileName;
std::string CakePatchFileName;
int win_PRX = 0;
int Win_Lib = 0;
int Win_GENE = 0;
int Win_Open_SN = 0;
int Win_Main = 0;
int Win_split = 0;
int SeqFun_Win = 0;
std::array<int, 51> TransPar;
int MenuBankNo = 0;
int MenuProgNo = 0;
int GrMode = 0;

void Reset() {
    // Each bank is refilled in place, so the 3 by 128 slots keep their addresses and only their
    // contents go back to a default program.
    for (auto& bank : EVL_PROG) bank.fill({});
    EVL_EDIT = {};
    COPY_PRG.clear();
    drag_prg.clear();
    MW_Kid.fill({});
    TopKids.clear();
    SndLab.fill({});
    SndGroup.fill({});
    sp_min.fill(0);
    sp_max.fill(0);
    CCCol.fill({});
    MIDIOutXBuffer.clear();
    OKSelect = 0;
    LIVEEDIT = false;
    BULL = false;
    TimeIntRP = 0;
    TimeIntTP = 0;
    CubasePatchFileName.clear();
    CakePatchFileName.clear();
    win_PRX = Win_Lib = Win_GENE = Win_Open_SN = Win_Main = Win_split = SeqFun_Win = 0;
    TransPar.fill(0);
    MenuBankNo = MenuProgNo = GrMode = 0;
}
}
