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

std::string latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes)
        appendUtf8(out, static_cast<unsigned char>(c));
    return out;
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
