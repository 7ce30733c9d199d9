#include "estimate/exact_rounding.h"

#include <bit>
#include <cstdint>
#include <string>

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

// A number of at most 64 bits of precision whose significand lives inside it,
// through the library's custom interface: no heap allocation per value, and
// values go in and out as their bits. The library keeps a significand as limbs,
// least significant first, normalised so that the top bit of the last limb is
// set, the bits below the precision clear; the value is 0.<significand> x 2^e.
class Number {
public:
    explicit Number(mpfr_prec_t precision, bool negative = false) : precision_(precision) {
        mpfr_custom_init(limbs_, precision);
        mpfr_custom_init_set(value_, negative ? -MPFR_ZERO_KIND : MPFR_ZERO_KIND, 0, precision,
                             limbs_);
    }

    // Exactly (-1)^negative x 0.<significand> x 2^exponent, where significand
    // has its top bit set and no more significant bits than the precision.
    Number(mpfr_prec_t precision, bool negative, std::uint64_t significand, mpfr_exp_t exponent)
        : precision_(precision) {
        mpfr_custom_init(limbs_, precision);
        storeSignificand(significand);
        mpfr_custom_init_set(value_, negative ? -MPFR_REGULAR_KIND : MPFR_REGULAR_KIND, exponent,
                             precision, limbs_);
    }

    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;

    mpfr_ptr get() { return value_; }

    // The significand of a regular value, its top bit at bit 63.
    std::uint64_t significand() const {
        if constexpr (GMP_NUMB_BITS == 64) {
            return limbs_[0];
        } else if (precision_ <= 32) {
            return static_cast<std::uint64_t>(limbs_[0]) << 32;
        } else {
            return (static_cast<std::uint64_t>(limbs_[1]) << 32) | limbs_[0];
        }
    }

private:
    static_assert(GMP_NUMB_BITS == 64 || GMP_NUMB_BITS == 32, "limbs of 32 or 64 bits");
    static constexpr int maxPrecision = 64;

    void storeSignificand(std::uint64_t significand) {
        if constexpr (GMP_NUMB_BITS == 64) {
            limbs_[0] = significand;
        } else if (precision_ <= 32) {
            limbs_[0] = static_cast<mp_limb_t>(significand >> 32);
        } else {
            limbs_[1] = static_cast<mp_limb_t>(significand >> 32);
            limbs_[0] = static_cast<mp_limb_t>(significand);
        }
    }

    mpfr_prec_t precision_;
    mp_limb_t limbs_[(maxPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS] = {};
    mpfr_t value_;
};

// A whole number m x 2^unitExponent as a Number: m moved up to the top bit.
// Exact where m has no more significant bits than the precision.
Number exactly(mpfr_prec_t precision, bool negative, std::uint64_t m, long unitExponent) {
    if (m == 0) {
        return Number(precision, negative);
    }
    const int shift = std::countl_zero(m);
    return Number(precision, negative, m << shift, unitExponent + 64 - shift);
}

// The exact value of a single, read from its bits: mpfr_set_flt would pass it
// through the floating-point unit, where a denormals-are-zero mode changes it.
Number exactly(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const bool negative = (bits >> 31) != 0;
    const auto biasedExponent = static_cast<long>((bits >> 23) & 0xff);
    const std::uint32_t fraction = bits & 0x7fffff;
    if (biasedExponent == 0) {
        return exactly(singlePrecision, negative, fraction, -149);
    }
    return exactly(singlePrecision, negative, fraction | 0x800000, biasedExponent - 150);
}

Number exactly(const Extended& value) {
    return exactly(extendedPrecision, value.negative, value.significand, value.exponent);
}

// A value already rounded to extended precision and range, as an Extended.
Extended toExtended(Number& value) {
    Extended result;
    result.negative = mpfr_signbit(value.get()) != 0;
    if (mpfr_zero_p(value.get())) {
        return result;
    }
    result.significand = value.significand();
    const mpfr_exp_t exponent = mpfr_get_exp(value.get()) - extendedPrecision;
    if (exponent < Extended::minExponent) {
        // A denormal sits at the least exponent with its significand shifted
        // right; the bits shifted out are zero after subnormalising.
        result.significand >>= Extended::minExponent - exponent;
        result.exponent = Extended::minExponent;
    } else {
        result.exponent = static_cast<std::int32_t>(exponent);
    }
    return result;
}

// A value already rounded to single precision and range, as a float built from
// its bits (mpfr_get_flt would go through the floating-point unit).
float toSingle(Number& value) {
    const std::uint32_t sign = mpfr_signbit(value.get()) != 0 ? 0x80000000U : 0U;
    if (mpfr_zero_p(value.get())) {
        return std::bit_cast<float>(sign);
    }
    // value = m x 2^(e - 24) with the 24-bit m's top bit set.
    const auto m = static_cast<std::uint32_t>(value.significand() >> 40);
    const mpfr_exp_t e = mpfr_get_exp(value.get());
    if (e + 126 <= 0) {
        // A denormal: its bits are the value in units of 2^-149, and the bits
        // shifted out are zero after subnormalising.
        return std::bit_cast<float>(sign | (m >> (-125 - e)));
    }
    return std::bit_cast<float>(sign | (static_cast<std::uint32_t>(e + 126) << 23) |
                                (m & 0x7fffff));
}

// The single an extended value already is, where it is a normal single: it
// needs no rounding, only its bits rearranged. Whole counts take this way.
std::optional<float> exactSingle(const Extended& value) {
    constexpr std::uint64_t droppedBits = (std::uint64_t{1} << 40) - 1;
    if (value.isZero()) {
        return std::bit_cast<float>(value.negative ? 0x80000000U : 0U);
    }
    // Normal singles are 2^23..2^24-1 times 2^-149..2^104, so with the 64-bit
    // significand's 40 lowest bits clear, 2^-189..2^64.
    if ((value.significand & droppedBits) != 0 || value.exponent < -189 || value.exponent > 64) {
        return std::nullopt;
    }
    const auto biasedExponent = static_cast<std::uint32_t>(value.exponent + 189 + 1);
    const auto fraction = static_cast<std::uint32_t>(value.significand >> 40) & 0x7fffff;
    return std::bit_cast<float>((value.negative ? 0x80000000U : 0U) | (biasedExponent << 23) |
                                fraction);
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
    Number power = exactly(extendedPrecision, false, powerOfFive(k), k);
    Number whole = exactly(extendedPrecision, false, integer, 0);
    if (scale < 0) {
        mpfr_div(result, whole.get(), power.get(), MPFR_RNDN);
    } else {
        mpfr_mul(result, whole.get(), power.get(), MPFR_RNDN);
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
    return toExtended(value);
}

std::optional<float> roundToSingle(const Extended& value) {
    if (const std::optional<float> single = exactSingle(value)) {
        return single;
    }
    LibraryStateScope state;
    Number extended = exactly(value);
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
    return toSingle(single);
}

std::optional<Extended> scoreQuotient(float won, float draws, float games) {
    LibraryStateScope state;
    Number twiceWon = exactly(won);
    mpfr_mul_2ui(twiceWon.get(), twiceWon.get(), 1, MPFR_RNDN); // exact
    Number numerator(extendedPrecision);
    mpfr_add(numerator.get(), twiceWon.get(), exactly(draws).get(), MPFR_RNDN);
    mpfr_mul_ui(numerator.get(), numerator.get(), 100, MPFR_RNDN);

    Number denominator = exactly(games);
    mpfr_mul_2ui(denominator.get(), denominator.get(), 1, MPFR_RNDN); // exact
    if (mpfr_zero_p(denominator.get())) {
        return std::nullopt;
    }
    // Counts are singles, so the quotient lies between about 2^-270 and 2^290:
    // neither denormal nor beyond the extended range.
    Number quotient(extendedPrecision);
    mpfr_div(quotient.get(), numerator.get(), denominator.get(), MPFR_RNDN);
    return toExtended(quotient);
}

bool sumExceeds(float won, float draws, float games) {
    LibraryStateScope state;
    Number sum(extendedPrecision);
    mpfr_add(sum.get(), exactly(won).get(), exactly(draws).get(), MPFR_RNDN);
    return mpfr_greater_p(sum.get(), exactly(games).get()) != 0;
}

} // namespace velmora
