#include "estimate/exact_rounding.h"

#include <bit>
#include <cstdint>
#include <string>

// The uintmax_t conversions carry the 64-bit significands on every processor.
#define MPFR_USE_INTMAX_T
#include <mpfr.h>

namespace velmora {

namespace {

constexpr mpfr_prec_t extendedPrecision = 64;
constexpr mpfr_prec_t singlePrecision = 24;

// MPFR writes a value as m x 2^e with 1/2 <= m < 1, so a format whose normal
// values reach just below 2^emax and whose smallest denormal is 2^-d has the
// exponent range emin = 1 - d .. emax.
constexpr mpfr_exp_t extendedEmin = 1 + Extended::minExponent; // 2^-16445
constexpr mpfr_exp_t extendedEmax = 16384;
constexpr mpfr_exp_t singleEmin = 1 - 149; // smallest single denormal 2^-149
constexpr mpfr_exp_t singleEmax = 128;

void setExponentRange(mpfr_exp_t emin, mpfr_exp_t emax) {
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
}

// The exponent range and the flags are the library's own per-thread state. The
// arithmetic here works in the extended range and puts back whatever it found.
class LibraryStateScope {
public:
    LibraryStateScope()
        : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()), flags_(mpfr_flags_save()) {
        setExponentRange(extendedEmin, extendedEmax);
    }
    ~LibraryStateScope() {
        setExponentRange(emin_, emax_);
        mpfr_flags_restore(flags_, MPFR_FLAGS_ALL);
    }
    LibraryStateScope(const LibraryStateScope&) = delete;
    LibraryStateScope& operator=(const LibraryStateScope&) = delete;

private:
    mpfr_exp_t emin_;
    mpfr_exp_t emax_;
    mpfr_flags_t flags_;
};

class Number {
public:
    explicit Number(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
    ~Number() { mpfr_clear(value_); }
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;
    mpfr_ptr get() { return value_; }

private:
    mpfr_t value_;
};

// The exact value of a single, read from its bits: mpfr_set_flt would pass it
// through the floating-point unit, where a denormals-are-zero mode changes it.
void setExact(mpfr_ptr target, float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const std::uint32_t biasedExponent = (bits >> 23) & 0xff;
    const std::uint32_t fraction = bits & 0x7fffff;
    const bool negative = (bits >> 31) != 0;
    if (biasedExponent == 0) {
        mpfr_set_ui_2exp(target, fraction, -149, MPFR_RNDN);
    } else {
        mpfr_set_ui_2exp(target, fraction | 0x800000, static_cast<long>(biasedExponent) - 150,
                         MPFR_RNDN);
    }
    if (negative) {
        mpfr_neg(target, target, MPFR_RNDN);
    }
}

void setExact(mpfr_ptr target, const Extended& value) {
    mpfr_set_uj_2exp(target, value.significand, value.exponent, MPFR_RNDN);
    if (value.negative) {
        mpfr_neg(target, target, MPFR_RNDN);
    }
}

// A value already rounded to extended precision and range, as an Extended.
Extended toExtended(mpfr_ptr value) {
    Extended result;
    result.negative = mpfr_signbit(value) != 0;
    if (mpfr_zero_p(value)) {
        return result;
    }
    // Denormals sit at the least exponent with their significand shifted right.
    const mpfr_exp_t exponent = mpfr_get_exp(value) - extendedPrecision;
    result.exponent = static_cast<std::int32_t>(
        exponent < Extended::minExponent ? Extended::minExponent : exponent);
    Number significand(extendedPrecision);
    mpfr_abs(significand.get(), value, MPFR_RNDN);
    mpfr_mul_2si(significand.get(), significand.get(), -result.exponent, MPFR_RNDN); // exact
    result.significand = mpfr_get_uj(significand.get(), MPFR_RNDZ);
    return result;
}

// A value already rounded to single precision and range, as a float built from
// its bits (mpfr_get_flt would go through the floating-point unit).
float toSingle(mpfr_ptr value) {
    const std::uint32_t sign = mpfr_signbit(value) != 0 ? 0x80000000U : 0U;
    if (mpfr_zero_p(value)) {
        return std::bit_cast<float>(sign);
    }
    const mpfr_exp_t biasedExponent = mpfr_get_exp(value) + 126;
    Number magnitude(singlePrecision);
    mpfr_abs(magnitude.get(), value, MPFR_RNDN);
    std::uint32_t bits = 0;
    if (biasedExponent <= 0) {
        // A denormal: its bits are the value in units of 2^-149.
        mpfr_mul_2si(magnitude.get(), magnitude.get(), 149, MPFR_RNDN);
        bits = static_cast<std::uint32_t>(mpfr_get_ui(magnitude.get(), MPFR_RNDZ));
    } else {
        mpfr_mul_2si(magnitude.get(), magnitude.get(), singlePrecision - mpfr_get_exp(value),
                     MPFR_RNDN);
        const auto significand =
            static_cast<std::uint32_t>(mpfr_get_ui(magnitude.get(), MPFR_RNDZ));
        bits = (static_cast<std::uint32_t>(biasedExponent) << 23) | (significand & 0x7fffff);
    }
    return std::bit_cast<float>(sign | bits);
}

// The powers of ten that 64 bits hold exactly: 10^k = 5^k x 2^k with 5^27 < 2^63.
constexpr int largestExactPowerOfTen = 27;

std::uint64_t powerOfFive(int k) {
    std::uint64_t power = 1;
    for (int i = 0; i < k; ++i) {
        power *= 5;
    }
    return power;
}

// The digits as a whole number, where they are one that 64 bits hold: the
// common case of counts typed as whole numbers needs no rounding at all.
std::optional<std::uint64_t> exactWholeNumber(std::string_view digits, std::int64_t exponent) {
    if (exponent < static_cast<std::int64_t>(digits.size()) || exponent > 19) {
        return std::nullopt;
    }
    std::uint64_t integer = 0;
    for (char digit : digits) {
        integer = integer * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    constexpr std::uint64_t largest = UINT64_MAX;
    for (std::int64_t i = static_cast<std::int64_t>(digits.size()); i < exponent; ++i) {
        if (integer > largest / 10) {
            return std::nullopt;
        }
        integer *= 10;
    }
    return integer;
}

// Short decimals with small exponents: the digits and the power of ten are both
// exact in 64 bits, so one correctly rounded multiplication or division gives
// the correctly rounded value, without parsing any text.
bool roundShortDecimal(mpfr_ptr result, std::string_view digits, std::int64_t exponent) {
    const auto digitCount = static_cast<std::int64_t>(digits.size());
    const std::int64_t scale = exponent - digitCount;
    if (digitCount > 19 || scale < -largestExactPowerOfTen || scale > largestExactPowerOfTen) {
        return false;
    }
    std::uint64_t integer = 0;
    for (char digit : digits) {
        integer = integer * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    const int k = static_cast<int>(scale < 0 ? -scale : scale);
    Number power(extendedPrecision);
    mpfr_set_uj_2exp(power.get(), powerOfFive(k), k, MPFR_RNDN);
    mpfr_set_uj(result, integer, MPFR_RNDN);
    if (scale < 0) {
        mpfr_div(result, result, power.get(), MPFR_RNDN);
    } else {
        mpfr_mul(result, result, power.get(), MPFR_RNDN);
    }
    return true;
}

} // namespace

std::optional<Extended> roundDecimalToExtended(bool negative, std::string_view digits,
                                               std::int64_t exponent) {
    if (digits.empty()) {
        return Extended{negative, 0, 0};
    }
    if (const std::optional<std::uint64_t> integer = exactWholeNumber(digits, exponent)) {
        return Extended::fromInteger(negative, *integer);
    }
    LibraryStateScope state;
    Number value(extendedPrecision);
    if (!roundShortDecimal(value.get(), digits, exponent)) {
        // "<digits>e<exponent>": nothing in it that depends on a locale.
        std::string canonical;
        canonical.reserve(digits.size() + 24);
        canonical.append(digits).push_back('e');
        canonical.append(std::to_string(exponent - static_cast<std::int64_t>(digits.size())));
        const int inexact = mpfr_strtofr(value.get(), canonical.c_str(), nullptr, 10, MPFR_RNDN);
        // Rounded once more where the value is a denormal, with what the first
        // rounding did, so that the two roundings are one.
        mpfr_subnormalize(value.get(), inexact, MPFR_RNDN);
    }
    if (mpfr_inf_p(value.get())) {
        return std::nullopt;
    }
    if (negative) {
        mpfr_neg(value.get(), value.get(), MPFR_RNDN);
    }
    return toExtended(value.get());
}

std::optional<float> roundToSingle(const Extended& value) {
    LibraryStateScope state;
    Number extended(extendedPrecision);
    setExact(extended.get(), value);
    Number single(singlePrecision);
    int inexact = mpfr_set(single.get(), extended.get(), MPFR_RNDN);
    // Only now narrowed to the single range: the extended value may lie far
    // outside it, and check_range and subnormalize round it into the range
    // with what the first rounding did.
    setExponentRange(singleEmin, singleEmax);
    inexact = mpfr_check_range(single.get(), inexact, MPFR_RNDN);
    mpfr_subnormalize(single.get(), inexact, MPFR_RNDN);
    if (mpfr_inf_p(single.get())) {
        return std::nullopt;
    }
    return toSingle(single.get());
}

std::optional<Extended> scoreQuotient(float won, float draws, float games) {
    LibraryStateScope state;
    Number numerator(extendedPrecision);
    Number term(extendedPrecision);
    setExact(numerator.get(), won);
    mpfr_mul_2ui(numerator.get(), numerator.get(), 1, MPFR_RNDN); // exact
    setExact(term.get(), draws);
    mpfr_add(numerator.get(), numerator.get(), term.get(), MPFR_RNDN);
    mpfr_mul_ui(numerator.get(), numerator.get(), 100, MPFR_RNDN);

    Number denominator(extendedPrecision);
    setExact(denominator.get(), games);
    mpfr_mul_2ui(denominator.get(), denominator.get(), 1, MPFR_RNDN); // exact
    if (mpfr_zero_p(denominator.get())) {
        return std::nullopt;
    }
    // Counts are singles, so the quotient lies between about 2^-270 and 2^290:
    // neither denormal nor beyond the extended range.
    mpfr_div(numerator.get(), numerator.get(), denominator.get(), MPFR_RNDN);
    return toExtended(numerator.get());
}

bool sumExceeds(float won, float draws, float games) {
    LibraryStateScope state;
    Number sum(extendedPrecision);
    Number term(extendedPrecision);
    setExact(sum.get(), won);
    setExact(term.get(), draws);
    mpfr_add(sum.get(), sum.get(), term.get(), MPFR_RNDN);
    setExact(term.get(), games);
    return mpfr_greater_p(sum.get(), term.get()) != 0;
}

} // namespace velmora
