#pragma once

// The encodings names come in: UTF-8, and where a name is not well-formed
// UTF-8, Windows-1252, the superset of Latin-1 that Windows programs write.

#include <string>
#include <string_view>

namespace velmora::pgn {

// Whether a stream of bytes is well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF), fed in pieces that may split a
// character anywhere.
class Utf8Check {
public:
    void feed(std::string_view bytes);
    // True while everything fed is well-formed, and at the end no character
    // is left open.
    bool wellFormed() const { return wellFormed_ && pending == 0; }

private:
    bool wellFormed_ = true;
    // Continuation bytes the open character still needs, and the range the
    // next one must lie in.
    int pending = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

// Whether the bytes are well-formed UTF-8.
bool isUtf8(std::string_view bytes);

// Windows-1252 bytes as UTF-8: 0x80 to 0x9F are its letters and signs (€, Š,
// Ž, Œ, Ÿ, the quotes and dashes), the five it leaves open the control
// characters of their value, and every other byte the code point of its value.
std::string windows1252ToUtf8(std::string_view bytes);

// The text as UTF-8: as it is where it is UTF-8, from Windows-1252 otherwise.
std::string asUtf8(std::string_view bytes);

// Appends one code point, as UTF-8.
void appendUtf8(std::string& out, char32_t codePoint);

// Decodes well-formed UTF-8 one code point at a time.
class Utf8Decoder {
public:
    explicit Utf8Decoder(std::string_view text) : text(text) {}
    bool done() const { return position >= text.size(); }
    char32_t next();

private:
    std::string_view text;
    std::size_t position = 0;
};

} // namespace velmora::pgn
