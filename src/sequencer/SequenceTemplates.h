#pragma once
// Sequence templates: a program's name and 64 steps kept under a number, and
// put back into the edit buffer's sequence as 64 step changes.
//
// Record, 82 bytes:
//   0-15   the program's name bytes 184-199 as stored
//   16-79  its steps, program bytes 120-183 (track 1 step 1 first)
//   80     program byte 91 as it is
//   81     program byte 92 as it is
// Bytes 80 and 81 are kept for the file only; sending never applies them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Zuziv_program.h"
#include "files/FileLinks.h"

namespace SequenceTemplates {
inline constexpr std::size_t TemplateSize = 82;
inline constexpr std::size_t TemplateStepsAt = 16;

using SeqTemplate = std::vector<std::uint8_t>;

// The template list in list order; none until the template window first
// loads it.
extern std::optional<std::vector<SeqTemplate>> Templates;

// The record of a program. A program that is not whole gives 0 for the bytes
// it lacks.
SeqTemplate TemplateOf(const Zuziv_program& program);

// Sends the record's 64 steps, step 0 first, each limited to its track as
// ChangeStep does. A record of another size sends nothing.
void SendTemplate(const SeqTemplate& record);
// Sends the template in list row 0..count-1; any other row does nothing.
void SendTemplateRow(int row);

// The list becomes the 128 templates of bank 0-2; another bank changes nothing.
void LoadBankTemplates(int bank);
// Appends the edit buffer's template, making the list first when there is none.
void AddEditBufferTemplate();
// An empty list.
void ClearTemplates();

// The template list as the file readers and writers see it.
class TemplateList final : public UserFiles::TemplateStore {
public:
    bool Exists() const override;
    std::vector<std::vector<std::uint8_t>> Records() const override;
    void Replace(std::vector<std::vector<std::uint8_t>> records) override;
};

void ResetTemplates();
}
