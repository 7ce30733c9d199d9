#pragma once

// How a fuzz input is read: a few leading bytes of settings, then texts.
//
// The texts are separated the way a C string literal would show them: a
// backslash followed by a second backslash is one backslash; a backslash
// followed by any other byte ends a text (that byte is dropped, so "\n" reads
// naturally in a seed file). Every byte, a backslash included, can therefore
// appear in every text.

#include <cstddef>
#include <cstdint>
#include <string>

namespace velmora::fuzzing {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // The next byte, or 0 once the input is used up.
    std::uint8_t byte() { return position_ < size_ ? data_[position_++] : 0; }

    // "." and "," stand for themselves so that seeds read plainly; any other byte
    // chooses by its lowest bit, which makes both equally likely for random bytes.
    char decimalSeparator() {
        const std::uint8_t b = byte();
        if (b == '.' || b == ',') {
            return static_cast<char>(b);
        }
        return (b & 1) != 0 ? ',' : '.';
    }

    std::string text() {
        std::string result;
        while (position_ < size_) {
            const char c = static_cast<char>(data_[position_++]);
            if (c == '\\' && position_ < size_) {
                if (data_[position_++] != '\\') {
                    break;
                }
            }
            result.push_back(c);
        }
        return result;
    }

    // Everything left, byte for byte.
    std::string rest() {
        std::string result(reinterpret_cast<const char*>(data_ + position_), size_ - position_);
        position_ = size_;
        return result;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

} // namespace velmora::fuzzing
