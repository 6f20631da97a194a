/*
 * Reads and writes the fields of a program's block at the offsets the class fixes, and fills the
 * block from the current model's initial program resource. Readers cut their result to whatever
 * part of the block exists instead of failing on a short block, and writers leave the block's size
 * alone, except SetCat, which may add one byte.
 */
#include "core/Zuziv_program.h"

#include "core/Packing.h"
#include "core/Resources.h"
#include "model/ModelProfile.h"

namespace {
// Initial program resources: 5 free bytes, then the 293 packed bytes.
constexpr std::size_t InitialProgramOffset = 5;
}

std::string Zuziv_program::Name() const {
    // A block ending at or before byte 184 has no name; one ending inside the name gives the part
    // present, so a 190-byte block gives 6 characters.
    if (data_.size() <= NameStart) return {};
    const std::size_t length = std::min(NameLength, data_.size() - NameStart);
    return std::string(reinterpret_cast<const char*>(data_.data() + NameStart), length);
}

void Zuziv_program::SetName(std::string_view name) {
    // Every slot goes through SetByte, so on a short block the slots past its end are dropped and
    // the block keeps its size.
    for (std::size_t k = 0; k < NameLength; ++k)
        SetByte(NameStart + k, k < name.size() ? static_cast<std::uint8_t>(name[k]) : ' ');
}

int Zuziv_program::Cat() const { return Byte(CategoryByte); }

void Zuziv_program::SetCat(int category) {
    const auto value = static_cast<std::uint8_t>(category);
    if (data_.size() > CategoryByte)
        data_[CategoryByte] = value;
    else
        data_.push_back(value);  // a short block only grows; it stays not OK
}

std::vector<std::uint8_t> Zuziv_program::Sequence1() const {
    if (data_.size() <= SequenceStart) return {};
    // At most 64 bytes, 120 through 183; a block ending earlier gives only the steps it holds.
    const std::size_t end = std::min(data_.size(), SequenceStart + SequenceLength);
    return {data_.begin() + SequenceStart, data_.begin() + static_cast<std::ptrdiff_t>(end)};
}

int Zuziv_program::BPM1() const { return Byte(TemplateByte1); }

int Zuziv_program::ClockDiv1() const { return Byte(TemplateByte2); }

void Zuziv_program::INITIALIZE() {
    const ModelProfile* profile = ModelProfile::Current();
    // Without a current profile the block is left as it is.
    if (!profile) return;
    const std::span<const std::uint8_t> resource = Resources::Get(profile->initialProgram);
    // The 5 leading bytes are skipped and at most Packing::PackedSize bytes taken after them; a
    // resource of 5 bytes or fewer gives an empty span.
    const auto packed = resource.size() > InitialProgramOffset
                            ? resource.subspan(InitialProgramOffset, std::min(Packing::PackedSize,
                                                                              resource.size() - InitialProgramOffset))
                            : std::span<const std::uint8_t>{};
    // Whatever UnPackData makes of a short or empty span replaces the block, so OK() tells
    // afterwards whether it came to 256 bytes.
    data_ = Packing::UnPackData(packed);
}
