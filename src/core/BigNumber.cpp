/*
 * Does arithmetic on amounts held as a mantissa and a power of 1000, and turns them to and from
 * text with a suffix. Sums and quotients first align both operands to the larger exponent, and
 * `Normalize` then brings the result back to a mantissa that fits the suffix table. Unreadable
 * text throws, while a division by zero or a result that is not finite becomes zero with a
 * warning.
 */
#include "core/BigNumber.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"

namespace game {
namespace {

constexpr double kStep = 1000;
constexpr int kDigitsPerStep = 3;
constexpr int kMaxRoundedSteps = 5;  ///< A double has no digits left beyond these.

// The position is the exponent: "K" is 1, "aa" is 5. Moving an entry changes what amounts already
// saved as text read back as.
constexpr std::array<std::string_view, 31> sRank{"",   "K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff",
                                                 "gg", "hh", "ii", "jj", "kk", "ll", "mm", "nn", "oo", "pp", "qq",
                                                 "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};

std::string DecimalText(double value) { return engine::ToText(value, "G15"); }

/// Relative: a few units in the last place of a double, and far below the 15 digits that the texts keep.
constexpr double kWholeTolerance = 1e-15;

/// The binary mantissa holds most decimal amounts a hair off (1001, held as 1.001K, multiplies out to
/// 1000.9999999999999): this makes a whole amount whole again before it is cut, while a real fraction stays a
/// fraction. Numeric, for the bars and the match read amounts every frame.
double ToDecimal(double value) {
    const double whole = std::nearbyint(value);
    return std::abs(value - whole) <= std::abs(value) * kWholeTolerance ? whole : value;
}

// Ties go to the even neighbour in the default rounding mode: 0.125 to 2 places gives 0.12.
double RoundToPlaces(double value, int places) {
    const double scale = std::pow(10.0, places);
    return std::nearbyint(value * scale) / scale;
}

/// The mantissa rounded to `places` and cut to `places` + 1 digits, then the separator and the suffix.
std::string ShortText(BigNumber number, int places, std::string_view separator) {
    number = number.Normalize();
    // Normalised again, because rounding may carry into the next suffix.
    number = BigNumber(RoundToPlaces(number.v, places), number.m).Normalize();
    const std::string digits = DecimalText(number.v);
    const size_t point = digits.find('.');
    // Cuts without rounding again. With 3 places, 1.234 stays whole, 12.345 becomes "12.34", and
    // 123.456 keeps three characters, "123", so that no bare point is left at the end.
    const size_t length = point == 1 || point == 2 ? places + 2 : kDigitsPerStep;
    return fmt::format("{}{}{}", digits.substr(0, length), separator, sRank.at(number.m));
}

// With a limit of 10,000, 9999.9 gives "9999" and 10,000 gives "10K". A mantissa that is not
// finite takes the short path, where `Normalize` makes it zero.
std::string DisplayText(BigNumber number, double shortFrom) {
    const bool isPlain = std::isfinite(number.v) && ToDecimal(number.ToDouble()) < shortFrom;
    return isPlain ? std::to_string(number.ToLong()) : ShortText(number, 3, "");
}

int FindSuffix(std::string_view text) {
    for (size_t rank = 1; rank < sRank.size(); ++rank) {
        if (text.find(sRank[rank]) != text.npos) return static_cast<int>(rank);
    }
    return 0;
}

}  // namespace

BigNumber::BigNumber(std::string_view text, int) : BigNumber(ParseFromCharacterFormat(text)) {}

BigNumber BigNumber::ParseFromCharacterFormat(std::string_view text) {
    const int rank = FindSuffix(text);
    // "1.5 K" has rank 1, so one character is cut from the end. Rank 0 cuts nothing, and the whole
    // text must then be a number.
    const auto mantissa = engine::ParseDouble(text.substr(0, text.size() - sRank[rank].size()));
    if (!mantissa) throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    return {*mantissa, rank};
}

BigNumber BigNumber::Clamp(BigNumber value, BigNumber min, BigNumber max) {
    if (value > max) return max;
    return value < min ? min : value;
}

BigNumber BigNumber::Normalize() const {
    BigNumber result = *this;
    // {0.5, 2} becomes {500, 1}. A negative mantissa is also below 1, so it goes all the way down
    // to exponent 0: {-5, 1} becomes {-5000, 0}.
    for (; result.v < 1 && result.m > 0; --result.m) result.v *= kStep;
    // Must come before the next loop, which would never end on infinity.
    if (!std::isfinite(result.v)) {
        engine::Log::Warning("BigNumber: {} is not a finite number, and is taken as 0", result.v);
        return ZERO;
    }
    for (; result.v >= kStep; ++result.m) result.v /= kStep;
    return result;
}

BigNumber BigNumber::add(BigNumber other) const {
    // 1K + 500 is 1 + 0.5 at exponent 1, which is 1.5K.
    return BigNumber(MantissaAt(other.m) + other.MantissaAt(m), std::max(m, other.m)).Normalize();
}

BigNumber BigNumber::subtract(BigNumber other) const { return add({-other.v, other.m}); }

BigNumber BigNumber::multiply(BigNumber other) const { return BigNumber(v * other.v, m + other.m).Normalize(); }

BigNumber BigNumber::divide(BigNumber other) const {
    if (other.v == 0) {
        engine::Log::Warning("BigNumber: a division by zero is taken as 0");
        return ZERO;
    }
    // Once both mantissas stand at the same exponent, it cancels out, so the quotient starts at
    // exponent 0: 6M / 3 is 6 / 0.000003, or 2,000,000, which normalises to 2M.
    return BigNumber(MantissaAt(other.m) / other.MantissaAt(m)).Normalize();
}

BigNumber BigNumber::pow(int exponent) const {
    if (exponent < 0) throw std::domain_error("Negative exponent");
    if (exponent == 0) return 1;

    BigNumber result = *this;
    for (int step = 1; step < exponent; ++step) {
        result = {result.v * v, result.m + m};
        // Keeps the mantissa small between steps, so that a high power does not overflow the
        // double. 20K cubed runs {400, 2}, {8000, 3}, {8, 4}.
        if (result.v >= kStep) result = result.Normalize();
    }
    return result.Normalize();
}

BigNumber BigNumber::sqrt() const {
    // Only an even exponent can be halved, so an odd one first gives a step to the mantissa: the
    // root of {4, 1} is that of 4000, at exponent 0.
    const double root = std::sqrt(m % 2 == 0 ? v : v * kStep);
    const BigNumber result(root, m / 2);
    // The root of a negative amount is not a number, and `Normalize` turns it into zero.
    return std::isfinite(root) ? result : result.Normalize();
}

BigNumber BigNumber::RoundToInt() const {
    // Each exponent step hides three more whole digits behind the point: {1.2346, 1} is rounded to
    // 3 places, giving 1235.
    return {RoundToPlaces(v, kDigitsPerStep * std::min(m, kMaxRoundedSteps)), m};
}

// Hashes the normalised text, so {1000, 0} and {1, 1} share a hash although `==` tells them apart.
size_t BigNumber::GetHashCode() const { return std::hash<std::string>()(ToString()); }

double BigNumber::ToDouble() const {
    double value = v;
    for (int step = 0; step < m; ++step) value *= kStep;
    return value;
}

int BigNumber::ToInt() const { return engine::TruncateToInt(ToDecimal(ToDouble())); }

int64_t BigNumber::ToLong() const {
    using Limits = std::numeric_limits<int64_t>;
    const double value = ToDecimal(ToDouble());
    if (std::isnan(value)) return 0;
    // The largest int64_t rounds up to 2^63 as a double, which no longer fits, hence `>=`. Casting
    // a value out of range would be undefined.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<int64_t>(value);
}

std::string BigNumber::ToString() const {
    const BigNumber normal = Normalize();
    std::string digits = DecimalText(normal.v);
    // The mantissa is below 1000 here, but 15 digits can round 999.9999999999999 up to "1000",
    // which belongs to the next suffix.
    if (digits == "1000") return fmt::format("1{}", sRank.at(normal.m + 1));
    return digits.append(sRank.at(normal.m));
}

std::string BigNumber::ToString2() const { return DisplayText(*this, 10'000'000); }

std::string BigNumber::ToString3() const { return DisplayText(*this, 10'000); }

std::string BigNumber::ToCharacterFormat() const { return ShortText(*this, 2, " "); }

}  // namespace game
