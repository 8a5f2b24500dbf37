#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// A text of base-2 digits, most significant first, held without allocation.
// A whole number of the 32-bit signed range has at most 31 digits.
class DigitString
{
public:
    static constexpr std::size_t kCapacity = 32;

    DigitString() = default;
    // The first kCapacity characters of `text`.
    explicit DigitString(std::string_view text);

    std::string_view view() const { return {chars_.data(), length_}; }
    std::size_t size() const { return length_; }
    // Room for kCapacity characters to be written before resize() fixes the length.
    char *data() { return chars_.data(); }
    void resize(std::size_t length) { length_ = length < kCapacity ? length : kCapacity; }
    void append(char c)
    {
        if (length_ < kCapacity)
            chars_[length_++] = c;
    }

    friend bool operator==(const DigitString &a, std::string_view b) { return a.view() == b; }

private:
    // Only the first length_ characters are ever read.
    std::array<char, kCapacity> chars_;
    std::size_t length_ = 0;
};

// The digit string of `say10`: no leading zeros, "0" for 0. Refused (no value)
// for a negative number or one beyond the 32-bit signed range.
std::optional<DigitString> ondaniki(std::int64_t say10);

// The value of `say2` read as a base-2 numeral, the first digit weighing most;
// 0 for the empty text. A digit other than 0 or 1 counts with its face value
// ("12" gives 1 x 2 + 2 = 4). Refused for a text longer than 50 characters or
// one with a character that is not a decimal digit.
std::optional<double> ikidenon(std::string_view say2);

// The split of one packed colour through its digit string: the string cut
// into a red, a green and a blue part, each made exactly eight digits long,
// and the channel values those parts read as.
struct ColourSplit
{
    DigitString digits;
    DigitString red, green, blue;
    std::int32_t redValue = 0, greenValue = 0, blueValue = 0;
};

// Refused for anything that is not a real pixel colour (0..16,777,215).
std::optional<ColourSplit> splitColour(std::int32_t colour);
