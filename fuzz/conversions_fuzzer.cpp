// Checks the text -> number conversions against independent references: every
// text is converted by StrToFloat and StrToInt and by the references, and both
// must accept the same texts and give the same bits; the x87 hardware is the
// reference for the values, and for their store into single precision.
//
// Input: the decimal separator (see FuzzInput), then the text, byte for byte.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "estimate/conversions.h"
#include "estimate/score.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "reference_conversions.h"
#include "x87_extended.h"

namespace {

using namespace velmora::fuzzing;

std::string describe(const velmora::Extended& value) {
    char text[64];
    std::snprintf(text, sizeof text, "%s0x%016llx x 2^%d", value.negative ? "-" : "+",
                  static_cast<unsigned long long>(value.significand), value.exponent);
    return text;
}

// The count stored in single precision: the same bits as the hardware's
// conversion, or an overflow fault exactly where the hardware would overflow.
void checkStoreAsSingle(const velmora::Extended& ours, long double x87, const std::string& detail) {
    const std::optional<std::uint32_t> expected = velmora::testing::x87ToSingle(x87);
    std::optional<std::uint32_t> stored;
    try {
        stored = std::bit_cast<std::uint32_t>(velmora::storeAsSingle(ours));
    } catch (const velmora::ArithmeticFault&) {
    }
    require(stored == expected,
            "storeAsSingle rounds as the x87 does, and faults where it overflows", detail);
}

void checkStrToFloat(const std::string& text, char separator) {
    std::optional<velmora::Extended> ours;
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
        const velmora::Extended x87 = velmora::testing::fromX87(*reference);
        require(*ours == x87, "StrToFloat rounds as the x87 strtold does",
                detail + " ours " + describe(*ours) + " strtold " + describe(x87));
        checkStoreAsSingle(*ours, *reference, detail);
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
