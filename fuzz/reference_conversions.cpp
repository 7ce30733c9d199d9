#include "reference_conversions.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <regex>

namespace velmora::fuzzing {

namespace {

std::string withoutLeadingZeros(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

// Groups: 1 sign, 2 integer digits, 3 separator with fraction, 4 fraction digits,
// 5 exponent sign and digits.
const std::regex& decimalForm(char decimalSeparator) {
    static const std::regex point(" *([+-]?)([0-9]*)(\\.([0-9]*))?(?:[eE]([+-]?[0-9]*))? *");
    static const std::regex comma(" *([+-]?)([0-9]*)(,([0-9]*))?(?:[eE]([+-]?[0-9]*))? *");
    return decimalSeparator == ',' ? comma : point;
}

} // namespace

std::optional<long double> referenceStrToFloat(const std::string& text, char decimalSeparator) {
    std::smatch parts;
    if (!std::regex_match(text, parts, decimalForm(decimalSeparator))) {
        return std::nullopt;
    }
    // Before the exponent there must be a digit or the separator.
    if (parts[2].length() == 0 && !parts[3].matched) {
        return std::nullopt;
    }
    // The same number in the form strtold reads in the "C" locale: a lone
    // separator is 0 and an exponent letter without digits is exponent 0.
    std::string plain =
        parts[1].str() + (parts[2].length() > 0 ? parts[2].str() : "0") + "." + parts[4].str();
    const std::string exponent = parts[5].str();
    if (exponent.find_first_of("0123456789") != std::string::npos) {
        plain += "e" + exponent;
    }
    errno = 0;
    char* end = nullptr;
    const long double value = std::strtold(plain.c_str(), &end);
    if (end != plain.c_str() + plain.size()) {
        std::abort(); // the rewriting above is wrong, not the code under test
    }
    if (std::isinf(value)) {
        return std::nullopt; // beyond the extended range
    }
    return value;
}

std::optional<std::int32_t> referenceStrToInt(const std::string& text) {
    static const std::regex decimal(" *([+-]?)([0-9]+)");
    static const std::regex hexadecimal(" *(?:\\$|0[xX]|[xX])([0-9A-Fa-f]+)");
    std::smatch parts;
    if (std::regex_match(text, parts, decimal)) {
        const std::string digits = withoutLeadingZeros(parts[2].str());
        if (digits.size() > 10) {
            return std::nullopt;
        }
        long long value = digits.empty() ? 0 : std::stoll(digits);
        if (parts[1].str() == "-") {
            value = -value;
        }
        if (value < INT32_MIN || value > INT32_MAX) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(value);
    }
    if (std::regex_match(text, parts, hexadecimal)) {
        const std::string digits = withoutLeadingZeros(parts[1].str());
        if (digits.size() > 8) {
            return std::nullopt;
        }
        const unsigned long long bits = digits.empty() ? 0 : std::stoull(digits, nullptr, 16);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    }
    return std::nullopt;
}

} // namespace velmora::fuzzing
