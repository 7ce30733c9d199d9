#pragma once

// Decimal numbers held exactly in GMP integers, and their correctly rounded
// extended values worked out by exact integer arithmetic alone. This is the
// tests' reference for decimal -> extended: it depends on no C library's
// strtold (which is not correctly rounded everywhere) and on no floating-point
// hardware, so it is right on every processor and system the tests run on.

#include <gmp.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "estimate/extended.h"

namespace velmora::testing {

// An arbitrary-precision integer, enough to write binary values out exactly.
class BigInteger {
public:
    BigInteger() { mpz_init(value_); }
    explicit BigInteger(std::uint64_t value) : BigInteger() {
        mpz_import(value_, 1, 1, sizeof value, 0, 0, &value);
    }
    // From decimal digits.
    explicit BigInteger(const std::string& digits) : BigInteger() {
        mpz_set_str(value_, digits.c_str(), 10);
    }
    BigInteger(const BigInteger& other) : BigInteger() { mpz_set(value_, other.value_); }
    BigInteger& operator=(const BigInteger& other) {
        mpz_set(value_, other.value_);
        return *this;
    }
    ~BigInteger() { mpz_clear(value_); }
    mpz_ptr get() { return value_; }
    mpz_srcptr get() const { return value_; }
    std::string decimal() const {
        std::string text(mpz_sizeinbase(value_, 10) + 2, '\0');
        mpz_get_str(text.data(), 10, value_);
        text.resize(text.find('\0'));
        return text;
    }

private:
    mpz_t value_;
};

// A decimal text D x 10^exponent10, with D a whole number.
struct DecimalText {
    bool negative = false;
    BigInteger digits;
    long exponent10 = 0;

    std::string text() const {
        std::string written = negative ? "-" : "";
        written += digits.decimal();
        written += 'e';
        written += std::to_string(exponent10);
        return written;
    }
};

// (-1)^negative x integer x 2^exponent2, exactly, as a decimal text: 2^-k is
// 5^k x 10^-k.
inline DecimalText exactDecimal(bool negative, const BigInteger& integer, long exponent2) {
    DecimalText result;
    result.negative = negative;
    result.digits = integer;
    if (exponent2 >= 0) {
        mpz_mul_2exp(result.digits.get(), result.digits.get(),
                     static_cast<unsigned long>(exponent2));
    } else {
        BigInteger power;
        mpz_ui_pow_ui(power.get(), 5, static_cast<unsigned long>(-exponent2));
        mpz_mul(result.digits.get(), result.digits.get(), power.get());
        result.exponent10 = exponent2;
    }
    return result;
}

// The half-way point between the extended value significand x 2^exponent2 and
// the next one up.
inline DecimalText midpointAbove(bool negative, std::uint64_t significand, long exponent2) {
    BigInteger twice(significand);
    mpz_mul_2exp(twice.get(), twice.get(), 1);
    mpz_add_ui(twice.get(), twice.get(), 1);
    return exactDecimal(negative, twice, exponent2 - 1);
}

// The same number moved by one unit in its significant digit number position
// (counted from 1), with zeros appended first where it has fewer digits.
inline DecimalText nudged(const DecimalText& number, std::size_t position, bool up) {
    DecimalText result = number;
    const std::size_t digitCount = number.digits.decimal().size();
    if (position > digitCount) {
        BigInteger scale;
        mpz_ui_pow_ui(scale.get(), 10, position - digitCount);
        mpz_mul(result.digits.get(), result.digits.get(), scale.get());
        result.exponent10 -= static_cast<long>(position - digitCount);
    }
    BigInteger unit;
    mpz_ui_pow_ui(unit.get(), 10, position > digitCount ? 0 : digitCount - position);
    if (up) {
        mpz_add(result.digits.get(), result.digits.get(), unit.get());
    } else {
        mpz_sub(result.digits.get(), result.digits.get(), unit.get());
    }
    return result;
}

// The extended value nearest to the number, ties to the even significand, with
// denormals below 2^-16382; nothing where it rounds beyond the largest extended.
// The number is the fraction N / M; its significand at the binary exponent E is
// the whole part of N / (M x 2^E), rounded by comparing twice the remainder
// with M.
inline std::optional<Extended> exactlyRounded(const DecimalText& number) {
    if (mpz_sgn(number.digits.get()) == 0) {
        return Extended{number.negative, 0, 0};
    }
    BigInteger numerator(number.digits), denominator(std::uint64_t{1});
    BigInteger power;
    mpz_ui_pow_ui(power.get(), 10, static_cast<unsigned long>(std::labs(number.exponent10)));
    mpz_mul(number.exponent10 >= 0 ? numerator.get() : denominator.get(),
            number.exponent10 >= 0 ? numerator.get() : denominator.get(), power.get());

    // N / M lies in [2^(b - 1), 2^(b + 1)) for b the difference of their bit
    // lengths, so 2^E with E = b - 64 or one more puts the significand in
    // [2^63, 2^64).
    const long bits = static_cast<long>(mpz_sizeinbase(numerator.get(), 2)) -
                      static_cast<long>(mpz_sizeinbase(denominator.get(), 2));
    const auto scaledWhole = [&](long exponent2, BigInteger& quotient, BigInteger& remainder,
                                 BigInteger& divisor) {
        BigInteger dividend(numerator);
        divisor = denominator;
        if (exponent2 >= 0) {
            mpz_mul_2exp(divisor.get(), divisor.get(), static_cast<unsigned long>(exponent2));
        } else {
            mpz_mul_2exp(dividend.get(), dividend.get(), static_cast<unsigned long>(-exponent2));
        }
        mpz_tdiv_qr(quotient.get(), remainder.get(), dividend.get(), divisor.get());
    };
    long exponent2 = bits - 64;
    BigInteger quotient, remainder, divisor;
    scaledWhole(exponent2, quotient, remainder, divisor);
    if (mpz_sizeinbase(quotient.get(), 2) > 64) {
        ++exponent2;
        scaledWhole(exponent2, quotient, remainder, divisor);
    }
    if (exponent2 < Extended::minExponent) { // a denormal: fewer significant bits
        exponent2 = Extended::minExponent;
        scaledWhole(exponent2, quotient, remainder, divisor);
    }

    mpz_mul_2exp(remainder.get(), remainder.get(), 1);
    const int comparison = mpz_cmp(remainder.get(), divisor.get());
    if (comparison > 0 || (comparison == 0 && mpz_odd_p(quotient.get()))) {
        mpz_add_ui(quotient.get(), quotient.get(), 1);
    }
    if (mpz_sizeinbase(quotient.get(), 2) > 64) { // rounded up to 2^64
        mpz_fdiv_q_2exp(quotient.get(), quotient.get(), 1);
        ++exponent2;
    }
    if (exponent2 > Extended::maxExponent) {
        return std::nullopt;
    }
    if (mpz_sgn(quotient.get()) == 0) {
        return Extended{number.negative, 0, 0};
    }
    std::uint64_t significand = 0;
    mpz_export(&significand, nullptr, 1, sizeof significand, 0, 0, quotient.get());
    return Extended{number.negative, significand, static_cast<std::int32_t>(exponent2)};
}

} // namespace velmora::testing
