#pragma once
// One program (a sound): the instrument's unpacked 256-byte parameter block.
// Byte map: 0-110 sound parameters (byte i = panel index i), 91 tempo,
// 92 clock divide, 117 category, 120-183 sequencer steps (120 + 16 x track + step),
// 184-199 name (16 raw bytes, blank padded), the rest carried unchanged.
// Every program owns its block: copies in and out never share it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Zuziv_program {
public:
    static constexpr std::size_t BlockSize = 256;
    static constexpr std::size_t CategoryByte = 117;
    // Bytes 91 and 92, kept in sequence templates as they are. Not the
    // sequencer's tempo and clock divide, which lie elsewhere per model.
    static constexpr std::size_t TemplateByte1 = 91;
    static constexpr std::size_t TemplateByte2 = 92;
    static constexpr std::size_t SequenceStart = 120;
    static constexpr std::size_t SequenceLength = 64;
    static constexpr std::size_t NameStart = 184;
    static constexpr std::size_t NameLength = 16;

    // The readers check no size: on a block too short for them they give
    // what is there (a shorter text, or 0).
    std::string Name() const;
    // Blank-pads or cuts the text to 16 bytes; bytes are stored as given.
    void SetName(std::string_view name);
    // The category number; its name is ProgramLibrary::CategoryName.
    int Cat() const;
    void SetCat(int category);
    std::vector<std::uint8_t> Sequence1() const;
    // Bytes 91 and 92 as stored (see TemplateByte1, TemplateByte2).
    int BPM1() const;
    int ClockDiv1() const;
    // True exactly when the block holds 256 bytes.
    bool OK() const { return data_.size() == BlockSize; }
    std::vector<std::uint8_t> GetData() const { return data_; }
    // Loads the current model's initial program; any other model leaves it as it is.
    void INITIALIZE();
    void CopyFrom(const Zuziv_program& other) { data_ = other.data_; }
    void SetData(std::span<const std::uint8_t> block) { data_.assign(block.begin(), block.end()); }

    const std::vector<std::uint8_t>& Data() const { return data_; }
    // Byte i of the block, 0 past its end.
    std::uint8_t Byte(std::size_t index) const { return index < data_.size() ? data_[index] : 0; }
    // Stores byte i; an index past the block's end is ignored.
    void SetByte(std::size_t index, std::uint8_t value) {
        if (index < data_.size()) data_[index] = value;
    }

    friend bool operator==(const Zuziv_program&, const Zuziv_program&) = default;

private:
    std::vector<std::uint8_t> data_;
};
