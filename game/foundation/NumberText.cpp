/*
 * Turns doubles into display text and rounds them. ShortestNumberText lets std::to_chars pick the
 * fewest digits that read back as the same value, splits that scientific form into sign, digits
 * and exponent, and lays the digits out again. RoundHalfToEven works on its own, and neither keeps
 * any state.
 */
#include "game/foundation/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace Lumeno {

std::string ShortestNumberText(double value, const std::string& decimalSeparator) {
    if (value == 0) return "0";  // -0 too: a money text never shows "-0"
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::string sign;
    if (text.front() == '-') {
        sign = "-";
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;

    // The exponent counts from the first digit, so 15 means 16 integer digits: 1e15 becomes 1E+15,
    // while 123456 has exponent 5 and stays plain.
    if (exponent >= 15 || exponent < -4) {
        std::string out = sign + digits.substr(0, 1);
        if (digits.size() > 1) out += decimalSeparator + digits.substr(1);
        const int magnitude = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) out += '0';
        return out + std::to_string(magnitude);
    }
    // 0.05 arrives as digit 5 with exponent -2, so one zero goes between the separator and the
    // digit.
    if (exponent < 0) return sign + "0" + decimalSeparator + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
    // 1500 has digits 15 and exponent 3, hence four integer digits and two appended zeros. 1234.5
    // has five digits and is split after the fourth.
    if (digits.size() <= integerDigits) return sign + digits + std::string(integerDigits - digits.size(), '0');
    return sign + digits.substr(0, integerDigits) + decimalSeparator + digits.substr(integerDigits);
}

double RoundHalfToEven(double value, int digits) {
    if (digits < 0 || digits > 15) throw std::out_of_range("Rounding digits must lie in 0 to 15, not " + std::to_string(digits));
    // Scaled to whole units first, so 1.25 with one decimal is 12.5 units and goes to 12.
    if (std::fabs(value) >= 1e16) return value;
    const double power = std::pow(10.0, digits);
    // nearbyint follows the current rounding mode; midpoints go to even in the default one.
    return std::nearbyint(value * power) / power;
}

}  // namespace Lumeno
