#include "pgn/unicode_text.h"

#include <cstdint>
#include <cstring>

namespace velmora::pgn {

void Utf8Check::feed(std::string_view bytes) {
    if (!wellFormed_)
        return;
    const char* position = bytes.data();
    const char* const end = position + bytes.size();
    while (position < end) {
        // Most of a PGN file is ASCII: eight bytes at a time where no
        // character is open.
        if (pending == 0 && end - position >= 8) {
            std::uint64_t eight;
            std::memcpy(&eight, position, sizeof eight);
            if ((eight & 0x8080808080808080u) == 0) {
                position += 8;
                continue;
            }
        }
        const auto byte = static_cast<unsigned char>(*position++);
        if (pending > 0) {
            if (byte < low || byte > high) {
                wellFormed_ = false;
                return;
            }
            --pending;
            low = 0x80;
            high = 0xBF;
            continue;
        }
        if (byte < 0x80)
            continue;
        // The lead byte says how many continuation bytes follow; a few leads
        // narrow the first of them, which shuts out overlong forms, the
        // surrogates and code points beyond U+10FFFF.
        if (byte >= 0xC2 && byte <= 0xDF) {
            pending = 1;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            pending = 2;
            if (byte == 0xE0)
                low = 0xA0;
            else if (byte == 0xED)
                high = 0x9F;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            pending = 3;
            if (byte == 0xF0)
                low = 0x90;
            else if (byte == 0xF4)
                high = 0x8F;
        } else {
            wellFormed_ = false;
            return;
        }
    }
}

bool isUtf8(std::string_view bytes) {
    Utf8Check check;
    check.feed(bytes);
    return check.wellFormed();
}

std::string windows1252ToUtf8(std::string_view bytes) {
    // 0x80 to 0x9F; 0x81, 0x8D, 0x8F, 0x90 and 0x9D are unassigned.
    constexpr char16_t upper[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        appendUtf8(out, byte >= 0x80 && byte <= 0x9F ? upper[byte - 0x80] : char32_t(byte));
    }
    return out;
}

std::string asUtf8(std::string_view bytes) {
    return isUtf8(bytes) ? std::string(bytes) : windows1252ToUtf8(bytes);
}

void appendUtf8(std::string& out, char32_t codePoint) {
    const auto put = [&out](char32_t byte) { out.push_back(static_cast<char>(byte)); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

char32_t Utf8Decoder::next() {
    const auto byte = [this](std::size_t i) -> char32_t {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    };
    const char32_t lead = byte(position);
    int length = 1;
    char32_t codePoint = lead;
    if (lead >= 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
    } else if (lead >= 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
    }
    for (int i = 1; i < length; ++i)
        codePoint = (codePoint << 6) | (byte(position + static_cast<std::size_t>(i)) & 0x3F);
    position += static_cast<std::size_t>(length);
    return codePoint;
}

} // namespace velmora::pgn
