#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// An amount that can outgrow an integer (gold, hit points, damage, prices), held as `v` × 1000^`m`.
///
/// Arithmetic gives normal form: a mantissa in [1, 1000), or an exponent of 0. Construction keeps the form it is given,
/// so one value has several, and `==` tells them apart: compare amounts with `<=` and `>=`.
struct BigNumber {
    double v = 0;
    int m = 0;

    static const BigNumber ZERO;

    constexpr BigNumber() = default;
    template <class Number>
        requires std::integral<Number> || std::floating_point<Number>
    constexpr BigNumber(Number value) : v(static_cast<double>(value)) {}
    constexpr BigNumber(double mantissa, int exponent) : v(mantissa), m(exponent) {}
    /// Reads as `ParseFromCharacterFormat` does, always in decimal.
    explicit BigNumber(std::string_view text, int radix = 10);

    static constexpr BigNumber ParseFromDouble(double value) { return value; }
    /// Reads "1500", "1.5K" and "1.5 K". Throws `std::invalid_argument` for anything else.
    static BigNumber ParseFromCharacterFormat(std::string_view text);
    static BigNumber Clamp(BigNumber value, BigNumber min, BigNumber max);

    void Init(uint64_t value) { *this = value; }
    BigNumber CopyData(BigNumber other) { return *this = other; }

    /// A mantissa that is not finite gives zero.
    BigNumber Normalize() const;
    BigNumber add(BigNumber other) const;
    BigNumber subtract(BigNumber other) const;
    BigNumber multiply(BigNumber other) const;
    /// A zero divisor gives zero.
    BigNumber divide(BigNumber other) const;
    /// Throws `std::domain_error` for a negative exponent.
    BigNumber pow(int exponent) const;
    BigNumber max(BigNumber other) const { return *this > other ? *this : other; }
    BigNumber min(BigNumber other) const { return *this < other ? *this : other; }

    // These four do not normalise.
    BigNumber multiplyInt(int factor) const { return {v * factor, m}; }
    BigNumber multiplyWithFloat(float factor) const { return {v * factor, m}; }
    BigNumber sqrt() const;
    BigNumber RoundToInt() const;

    BigNumber addPermanent(BigNumber other) { return *this = add(other); }
    BigNumber subtractPermanent(BigNumber other) { return *this = subtract(other); }
    BigNumber multiplyPermanent(BigNumber other) { return *this = multiply(other); }
    BigNumber dividePermanent(BigNumber other) { return *this = divide(other); }
    BigNumber powPernament(int exponent) { return *this = pow(exponent); }
    BigNumber sqrtPernament() { return *this = sqrt(); }
    BigNumber multiplyIntPernament(int factor) { return *this = multiplyInt(factor); }
    BigNumber multiplyWithFloatPernament(float factor) { return *this = multiplyWithFloat(factor); }

    friend BigNumber operator+(BigNumber a, BigNumber b) { return a.add(b); }
    friend BigNumber operator-(BigNumber a, BigNumber b) { return a.subtract(b); }
    friend BigNumber operator*(BigNumber a, BigNumber b) { return a.multiply(b); }
    friend BigNumber operator/(BigNumber a, BigNumber b) { return a.divide(b); }
    BigNumber& operator+=(BigNumber other) { return *this = add(other); }
    BigNumber& operator-=(BigNumber other) { return *this = subtract(other); }
    BigNumber& operator*=(BigNumber other) { return *this = multiply(other); }
    BigNumber& operator/=(BigNumber other) { return *this = divide(other); }

    friend bool operator==(BigNumber a, BigNumber b) { return a.v == b.v && a.m == b.m; }
    friend bool operator<(BigNumber a, BigNumber b) { return a.MantissaAt(b.m) < b.MantissaAt(a.m); }
    friend bool operator<=(BigNumber a, BigNumber b) { return a.MantissaAt(b.m) <= b.MantissaAt(a.m); }
    friend bool operator>(BigNumber a, BigNumber b) { return b < a; }
    friend bool operator>=(BigNumber a, BigNumber b) { return b <= a; }
    bool Equals(BigNumber other) const { return *this == other; }
    size_t GetHashCode() const;

    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }
    /// Both round towards zero and saturate.
    int ToInt() const;
    int64_t ToLong() const;

    // The text forms throw `std::out_of_range` from 1000^31 on, where the suffixes end.

    /// To 15 digits ("12.345K"). Gold is saved in this form.
    std::string ToString() const;
    /// Whole digits below ten million, then short ("12.34M"): damage numbers and stat totals.
    std::string ToString2() const;
    /// Whole digits below ten thousand, then short ("12.34K"): counters and prices.
    std::string ToString3() const;
    /// Three digits, a blank and the suffix ("12.3 K").
    std::string ToCharacterFormat() const;

private:
    /// The mantissa aligned to `exponent`, when that is the larger one.
    double MantissaAt(int exponent) const {
        double mantissa = v;
        for (int step = m; step < exponent; ++step) mantissa /= 1000;
        return mantissa;
    }
};

inline constexpr BigNumber BigNumber::ZERO;

}  // namespace game
