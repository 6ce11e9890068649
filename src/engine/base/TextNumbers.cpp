/*
 * Writes a number or text as a short format asks. A finite number is first turned into decimal
 * digits with a point position, rounded there and only then laid out, so the fixed, general and
 * picture formats share one rounding rule and one writer, `WriteFixed`. Hexadecimal, NaN and the
 * infinities skip the digits. `TextArgument::ToText` enters through the `Write` that fits the
 * stored type.
 */
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/Text.h"

namespace engine {
namespace {

/// A number as its decimal digits. Rounding these rather than the binary value makes 2.675 round up, as a reader
/// of the tables expects.
struct Decimal {
    bool isNegative = false;
    // 0.05 is "5" with point -1, and 1200 is "12" with point 4.
    std::string digits;  ///< No zeros at either end; empty for zero.
    int point = 0;       ///< How many digits stand before the decimal point. May lie outside `digits`.

    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
    void DropTrailingZeros() { digits.erase(digits.find_last_not_of('0') + 1); }

    // Rounds to `count` leading digits. At 2 digits, 9.99 loses both nines and becomes "1" with
    // the point moved from 1 to 2, which is 10. A negative count reads the next digit as '0', so
    // 0.006 at one decimal (count -1) ends up empty.
    void KeepDigits(int count) {
        if (count >= std::ssize(digits)) return;
        const bool roundsUp = DigitAt(count) >= '5';
        digits.resize(std::max(count, 0));
        if (!roundsUp) return DropTrailingZeros();
        digits.erase(digits.find_last_not_of('9') + 1);
        if (digits.empty()) {
            digits = "0";
            ++point;
        }
        ++digits.back();
    }
};

struct Layout {
    // At least this many, filled up with leading zeros; 0 lets 0.5 start with its point.
    int wholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool groupsThousands = false;
};

Decimal ToDecimal(int64_t number) {
    // The sign is cut from the text, not removed by negating, since the lowest int64_t has no
    // positive counterpart.
    Decimal decimal{number < 0, std::to_string(number).substr(number < 0 ? 1 : 0)};
    decimal.point = static_cast<int>(decimal.digits.size());
    decimal.DropTrailingZeros();
    return decimal;
}

template <std::floating_point T>
Decimal ToDecimal(T number) {
    char buffer[32];
    // The shortest text is sought in the type's own precision, so a float 0.1 gives "1e-01"
    // without the extra digits of a double. 0.00012 is "1.2e-04": digits "12", point -4 + 1 = -3.
    const std::string_view text(
        buffer, std::to_chars(buffer, std::end(buffer), std::abs(number), std::chars_format::scientific).ptr);
    const size_t exponent = text.find('e');
    Decimal decimal{number < 0, Replace(text.substr(0, exponent), ".", ""), *ParseInt(text.substr(exponent + 1)) + 1};
    decimal.DropTrailingZeros();
    return decimal;
}

std::string WriteFixed(Decimal number, Layout layout) {
    number.KeepDigits(number.point + layout.maxDecimals);
    // Rounded to nothing: the sign goes too, so -0.4 without decimals is "0".
    if (number.digits.empty()) number = {};
    std::string text = number.isNegative ? "-" : "";
    for (int left = std::max(number.point, layout.wholeDigits); left > 0; --left) {
        text += number.DigitAt(number.point - left);
        // `left` counts this digit and those after it up to the point: 1234567 gets its commas at
        // 7 and 4.
        if (layout.groupsThousands && left % 3 == 1 && left > 1) text += ',';
    }
    const int decimals = std::max(layout.minDecimals, static_cast<int>(number.digits.size()) - number.point);
    if (decimals > 0) text += '.';
    for (int index = 0; index < decimals; ++index) text += number.DigitAt(number.point + index);
    return text;
}

/// Switches to an exponent below 0.0001 and from `wholeDigitLimit` digits on.
std::string WriteGeneral(Decimal number, int wholeDigitLimit) {
    constexpr Layout kEveryDigit{.maxDecimals = 99};
    const int exponent = number.point - 1;
    if (number.digits.empty() || (exponent > -5 && exponent < wholeDigitLimit)) return WriteFixed(number, kEveryDigit);
    number.point = 1;
    return WriteFixed(number, kEveryDigit) + fmt::format("E{:+03}", exponent);
}

/// A picture such as "#,0.0#", with any text around it.
std::string WritePicture(const Decimal& number, std::string_view format) {
    constexpr std::string_view kPictureLetters = "0#.,";
    const size_t begin = std::min(format.find_first_of("0#."), format.size());
    const size_t end = std::min(format.find_first_not_of(kPictureLetters, begin), format.size());
    const std::string_view picture = format.substr(begin, end - begin);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    // "#,0.##" has one "0" and a comma before the point, and no "0" but two places after it:
    // 1234.5 gives "1,234.5".
    const Layout layout{static_cast<int>(std::ranges::count(whole, '0')),
                        static_cast<int>(std::ranges::count(decimals, '0')), static_cast<int>(decimals.size()),
                        Contains(whole, ",")};
    return fmt::format("{}{}{}", format.substr(0, begin), WriteFixed(number, layout), format.substr(end));
}

template <class T>
std::string Write(T value, std::string_view format) {
    // An int64_t has at most 19 digits, so without a digit count a whole number never gets an
    // exponent; a double of 1e15 has 16 and does.
    constexpr int kPlainDigits = std::is_integral_v<T> ? 19 : 15;
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    Decimal number = ToDecimal(value);
    if (format.empty()) return WriteGeneral(number, kPlainDigits);

    const auto count = [&](int fallback) { return std::clamp(ParseInt(format.substr(1)).value_or(fallback), 0, 99); };
    switch (format[0]) {
        case 'F':
        case 'f': return WriteFixed(number, {1, count(2), count(2)});
        case 'N':
        case 'n': return WriteFixed(number, {1, count(2), count(2), true});
        case 'D':
        case 'd': return WriteFixed(number, {std::max(count(1), 1)});
        case 'G':
        case 'g':
            if (count(0) == 0) return WriteGeneral(number, kPlainDigits);
            // Rounding comes before the choice of form because it can add a digit: 999.9 with "G3"
            // becomes 1000 and is written 1E+03.
            number.KeepDigits(count(0));
            return WriteGeneral(number, count(0));
        case 'X':
            if constexpr (std::is_integral_v<T>) return fmt::format("{:0{}X}", value, std::max(count(1), 1));
            [[fallthrough]];
        default: return WritePicture(number, format);
    }
}

std::string Write(std::string_view text, std::string_view) { return std::string(text); }

}  // namespace

std::string TextArgument::ToText(std::string_view format) const {
    return std::visit([format](auto value) { return Write(value, format); }, m_Value);
}

}  // namespace engine
