#include "estimate/conversions.h"

#include <limits>
#include <optional>

#include "estimate/exact_rounding.h"

namespace velmora {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexDigitValue(char c) {
    if (isDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

[[noreturn]] void reject(std::string_view text, const char* what) {
    throw ConversionError("'" + std::string(text.substr(0, 64)) + "' is not " + what);
}

// A decimal number taken apart: value = 0.<digits> x 10^exponent, where digits
// has neither leading nor trailing zeros (and is empty for zero).
struct DecimalParts {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
};

// Exponents this far out are beyond every extended value either way, so the
// digits of a longer exponent need not be read exactly.
constexpr std::int64_t exponentSaturation = 1'000'000'000'000'000;

// Checks the grammar and splits the text, in one pass over it.
DecimalParts parseDecimal(std::string_view text, char decimalSeparator) {
    const char* const notFloat = "a valid floating point value";
    DecimalParts parts;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') {
        ++i;
    }
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        parts.negative = text[i] == '-';
        ++i;
    }

    const std::size_t integerStart = i;
    while (i < n && isDigit(text[i])) {
        ++i;
    }
    const std::string_view integerDigits = text.substr(integerStart, i - integerStart);
    std::string_view fractionDigits;
    bool hasSeparator = false;
    if (i < n && text[i] == decimalSeparator) {
        hasSeparator = true;
        const std::size_t fractionStart = ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
        }
        fractionDigits = text.substr(fractionStart, i - fractionStart);
    }
    if (integerDigits.empty() && !hasSeparator) {
        reject(text, notFloat);
    }

    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        while (i < n && isDigit(text[i])) {
            if (exponent < exponentSaturation) {
                exponent = exponent * 10 + (text[i] - '0');
            }
            ++i;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    while (i < n && text[i] == ' ') {
        ++i;
    }
    if (i != n) {
        reject(text, notFloat);
    }

    // 0.<integer digits><fraction digits> x 10^(integer digit count + exponent),
    // then leading zeros moved into the exponent and trailing zeros dropped.
    parts.digits.reserve(integerDigits.size() + fractionDigits.size());
    parts.digits.append(integerDigits).append(fractionDigits);
    const std::size_t firstSignificant = parts.digits.find_first_not_of('0');
    if (firstSignificant == std::string::npos) {
        parts.digits.clear();
        return parts;
    }
    parts.digits.erase(parts.digits.find_last_not_of('0') + 1);
    parts.digits.erase(0, firstSignificant);
    parts.exponent = static_cast<std::int64_t>(integerDigits.size()) -
                     static_cast<std::int64_t>(firstSignificant) + exponent;
    return parts;
}

// No exact half-way point between two extended values has more significant
// digits than this (the smallest denormals need about 11,500), so digits beyond
// it only matter as "something non-zero follows".
constexpr std::size_t significantDigitsKept = 12'000;

// 0.1 x 10^4934 is beyond the largest extended value (about 1.19e4932), and
// 10^-4952 is below half the smallest denormal (about 3.65e-4951).
constexpr std::int64_t overflowExponent = 4934;
constexpr std::int64_t underflowExponent = -4952;

} // namespace

Extended StrToFloat(std::string_view text, char decimalSeparator) {
    DecimalParts parts = parseDecimal(text, decimalSeparator);
    if (parts.digits.empty() || parts.exponent < underflowExponent) {
        return Extended{parts.negative, 0, 0};
    }
    if (parts.exponent >= overflowExponent) {
        reject(text, "within the range of floating point values");
    }
    if (parts.digits.size() > significantDigitsKept) {
        // Trailing zeros are gone, so the dropped tail holds a non-zero digit;
        // one '1' after the kept digits stands for it.
        parts.digits.resize(significantDigitsKept);
        parts.digits.push_back('1');
    }
    const std::optional<Extended> value =
        roundDecimalToExtended(parts.negative, parts.digits, parts.exponent);
    if (!value) {
        reject(text, "within the range of floating point values");
    }
    return *value;
}

std::int32_t StrToInt(std::string_view text) {
    const char* const notInteger = "a valid integer value";
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') {
        ++i;
    }

    std::size_t hexStart = n + 1;
    if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hexStart = i + 1;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hexStart = i + 2;
    }
    if (hexStart <= n) {
        if (hexStart == n) {
            reject(text, notInteger);
        }
        std::uint64_t value = 0;
        for (std::size_t j = hexStart; j < n; ++j) {
            const int digit = hexDigitValue(text[j]);
            if (digit < 0) {
                reject(text, notInteger);
            }
            value = value * 16 + static_cast<std::uint64_t>(digit);
            if (value > std::numeric_limits<std::uint32_t>::max()) {
                reject(text, notInteger);
            }
        }
        // The 32 bits are the two's-complement pattern of the result.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == n) {
        reject(text, notInteger);
    }
    constexpr std::uint64_t magnitudeLimit = std::uint64_t{1} << 31; // |INT32_MIN|
    std::uint64_t magnitude = 0;
    for (; i < n; ++i) {
        if (!isDigit(text[i])) {
            reject(text, notInteger);
        }
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0');
        if (magnitude > magnitudeLimit) {
            reject(text, notInteger);
        }
    }
    if (!negative && magnitude == magnitudeLimit) {
        reject(text, notInteger);
    }
    const auto signedMagnitude = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -signedMagnitude : signedMagnitude);
}

std::string IntToStr(std::int32_t value) {
    return std::to_string(value);
}

} // namespace velmora
