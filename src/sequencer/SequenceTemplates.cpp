/*
 * Keeps the template list in Templates, built from SharedState's programs, and sends a chosen
 * template's steps through StepFunctions::ChangeStep. An empty optional means no list has been
 * made, while ClearTemplates leaves a list with no records in it. A load from a bank replaces the
 * list, adding the edit buffer appends to it, and TemplateList hands the list to file readers and
 * writers.
 */
#include "sequencer/SequenceTemplates.h"

#include "core/SharedState.h"
#include "sequencer/StepFunctions.h"

namespace SequenceTemplates {
std::optional<std::vector<SeqTemplate>> Templates;

// The record is filled with the name bytes first, then the sequence bytes, then the two template
// bytes.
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
    // Record index TemplateStepsAt + i feeds step i, so the bytes before it are never sent.
    for (int i = 0; i < StepFunctions::StepCount; ++i) StepFunctions::ChangeStep(i, record[TemplateStepsAt + static_cast<std::size_t>(i)]);
}

void SendTemplateRow(int row) {
    // A missing list or a row outside it sends nothing.
    if (!Templates || row < 0 || static_cast<std::size_t>(row) >= Templates->size()) return;
    // A copy: a send must not depend on the list staying as it is meanwhile.
    const SeqTemplate record = (*Templates)[static_cast<std::size_t>(row)];
    SendTemplate(record);
}

void LoadBankTemplates(int bank) {
    // A bank that fails SharedState::InStore leaves the list unchanged.
    if (!SharedState::InStore(bank, 0)) return;
    std::vector<SeqTemplate> templates;
    templates.reserve(SharedState::ProgramsPerBank);
    for (int slot = 0; slot < SharedState::ProgramsPerBank; ++slot)
        templates.push_back(TemplateOf(SharedState::Slot(bank, slot)));
    Templates = std::move(templates);
}

void AddEditBufferTemplate() {
    // The first append makes the list when none exists yet.
    if (!Templates) Templates.emplace();
    Templates->push_back(TemplateOf(SharedState::EditBuffer));
}

void ClearTemplates() { Templates.emplace(); }

bool TemplateList::Exists() const { return Templates.has_value(); }

std::vector<std::vector<std::uint8_t>> TemplateList::Records() const {
    // A copy, or an empty list when none exists.
    return Templates ? *Templates : std::vector<SeqTemplate>{};
}

void TemplateList::Replace(std::vector<std::vector<std::uint8_t>> records) { Templates = std::move(records); }

// This returns to having no list at all, unlike ClearTemplates.
void ResetTemplates() { Templates.reset(); }
}
