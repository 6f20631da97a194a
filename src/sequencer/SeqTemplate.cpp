/*
 * Keeps the template list in SEQ_COL, built from Declaration_Module's programs, and sends a chosen
 * template's steps through ChangeStep. An empty optional means no list yet, while ClearTemplates
 * makes a list with no records in it. A load from a bank replaces the list, adding the edit buffer
 * appends to it, and TemplateList lets file code read and replace it.
 */
#include "sequencer/SeqTemplate.h"

#include "core/Declaration_Module.h"
#include "sequencer/Seq_Module.h"

namespace Seq_Module {
std::optional<std::vector<SeqTemplate>> SEQ_COL;

// The record takes the name bytes, then the sequence bytes, then the two template bytes, in that
// order.
SeqTemplate TemplateOf(const Zuziv_program& program) {
    SeqTemplate record;
    record.reserve(TemplateSize);
    for (std::size_t i = 0; i < Zuziv_program::NameLength; ++i)
        record.push_back(program.Byte(Zuziv_program::NameStart + i));
    for (std::size_t i = 0; i < Zuziv_program::SequenceLength; ++i)
        record.push_back(program.Byte(Zuziv_program::SequenceStart + i));
    record.push_back(program.Byte(Zuziv_program::TemplateByte1));
    record.push_back(program.Byte(Zuziv_program::TemplateByte2));
    return record;
}

void SendTemplate(const SeqTemplate& record) {
    if (record.size() != TemplateSize) return;
    // Step i comes from record index TemplateStepsAt + i, so the name bytes are never sent.
    for (int i = 0; i < StepCount; ++i) ChangeStep(i, record[TemplateStepsAt + static_cast<std::size_t>(i)]);
}

void SendTemplateRow(int row) {
    if (!SEQ_COL || row < 0 || static_cast<std::size_t>(row) >= SEQ_COL->size()) return;
    // A copy: a send must not depend on the list staying as it is meanwhile.
    const SeqTemplate record = (*SEQ_COL)[static_cast<std::size_t>(row)];
    SendTemplate(record);
}

void LoadBankTemplates(int bank) {
    // A bank that fails InStore leaves the list as it was.
    if (!Declaration_Module::InStore(bank, 0)) return;
    std::vector<SeqTemplate> templates;
    templates.reserve(Declaration_Module::ProgramsPerBank);
    for (int slot = 0; slot < Declaration_Module::ProgramsPerBank; ++slot)
        templates.push_back(TemplateOf(Declaration_Module::Slot(bank, slot)));
    SEQ_COL = std::move(templates);
}

void AddEditBufferTemplate() {
    // Before the first load there is no list, so an empty one is made to append to.
    if (!SEQ_COL) SEQ_COL.emplace();
    SEQ_COL->push_back(TemplateOf(Declaration_Module::EVL_EDIT));
}

void ClearTemplates() { SEQ_COL.emplace(); }

bool TemplateList::Exists() const { return SEQ_COL.has_value(); }

std::vector<std::vector<std::uint8_t>> TemplateList::Records() const {
    // A copy; when there is no list this gives an empty one.
    return SEQ_COL ? *SEQ_COL : std::vector<SeqTemplate>{};
}

void TemplateList::Replace(std::vector<std::vector<std::uint8_t>> records) { SEQ_COL = std::move(records); }

// Unlike ClearTemplates, this brings back the state with no list at all.
void ResetTemplates() { SEQ_COL.reset(); }
}
