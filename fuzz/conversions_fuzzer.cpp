// Checks the text -> number conversions against independent references: every
// text is converted by StrToFloat and StrToInt and by the references, and both
// must accept the same texts and give the same bits.
//
// Input: the decimal separator (see FuzzInput), then the text, byte for byte.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "estimate/conversions.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "reference_conversions.h"

namespace {

using namespace velmora::fuzzing;

// The 80 bits of an x87 extended value (the rest of a long double is padding).
std::string bitsOf(long double value) {
    unsigned char bytes[10];
    std::memcpy(bytes, &value, sizeof bytes);
    std::string hex;
    for (int i = 9; i >= 0; --i) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", bytes[i]);
        hex += digits;
    }
    return hex;
}

void checkStrToFloat(const std::string& text, char separator) {
    std::optional<long double> ours;
    try {
        ours = velmora::StrToFloat(text, separator);
    } catch (const velmora::ConversionError&) {
    }
    const std::optional<long double> reference = referenceStrToFloat(text, separator);
    const std::string detail = "text '" + text + "' separator '" + separator + "'";
    require(ours.has_value() == reference.has_value(),
            ours ? "StrToFloat accepts only the forms it documents, within range"
                 : "StrToFloat accepts every documented form within range",
            detail);
    if (ours) {
        require(std::isfinite(*ours), "StrToFloat gives finite values", detail);
        require(bitsOf(*ours) == bitsOf(*reference), "StrToFloat rounds as strtold does",
                detail + " ours " + bitsOf(*ours) + " strtold " + bitsOf(*reference));
    }
}

void checkStrToInt(const std::string& text) {
    std::optional<std::int32_t> ours;
    try {
        ours = velmora::StrToInt(text);
    } catch (const velmora::ConversionError&) {
    }
    const std::optional<std::int32_t> reference = referenceStrToInt(text);
    const std::string detail = "text '" + text + "'";
    require(ours.has_value() == reference.has_value(),
            ours ? "StrToInt accepts only the forms it documents, within range"
                 : "StrToInt accepts every documented form within range",
            detail);
    if (ours) {
        require(*ours == *reference, "StrToInt reads the value the reference reads",
                detail + " ours " + std::to_string(*ours) + " reference " +
                    std::to_string(*reference));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const char separator = input.decimalSeparator();
    const std::string text = input.rest();
    checkStrToFloat(text, separator);
    checkStrToInt(text);
    return 0;
}
