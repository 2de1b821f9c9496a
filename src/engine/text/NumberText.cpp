#include "engine/text/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace tevik {

namespace {

// A finite nonzero value's shortest round-trip decimal: its digits without a point and the
// power of ten of the first digit.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

template <typename T>
T ReadBack(const char* text);
template <>
float ReadBack<float>(const char* text) {
    return std::strtof(text, nullptr);
}
template <>
double ReadBack<double>(const char* text) {
    return std::strtod(text, nullptr);
}

// The decimal's text as strtod reads it.
std::string TextOf(const Decimal& decimal) {
    return decimal.digits.substr(0, 1) + "." + decimal.digits.substr(1) + "e" +
           std::to_string(decimal.exponent);
}

// The decimal of the same length one unit in the last digit up (+1) or down (-1).
Decimal Neighbour(Decimal decimal, int step) {
    std::string& digits = decimal.digits;
    int i = static_cast<int>(digits.size()) - 1;
    const char wrap = step > 0 ? '9' : '0';
    for (; i >= 0 && digits[i] == wrap; --i) digits[i] = step > 0 ? '0' : '9';
    if (i >= 0) {
        digits[i] = static_cast<char>(digits[i] + step);
    } else {
        digits.insert(digits.begin(), '1'); // 99 up is 100
        digits.pop_back();
        ++decimal.exponent;
    }
    if (digits[0] == '0' && digits.size() > 1) { // 100 down is 099
        digits.erase(digits.begin());
        digits.push_back('9');
        --decimal.exponent;
    }
    return decimal;
}

// The value rounded correctly to a number of significant digits, as printf's %e rounds.
template <typename T>
Decimal Rounded(T magnitude, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(magnitude));
    Decimal decimal;
    const char* mark = std::strchr(text, 'e');
    for (const char* c = text; c != mark; ++c)
        if (*c != '.') decimal.digits += *c;
    decimal.exponent = std::atoi(mark + 1);
    return decimal;
}

// Tries ever more digits until a decimal of that length reads back as the value: the correctly
// rounded one, else (next to a power of two, where the gap below is half the gap above) one of
// its neighbours. The first found is the shortest, and the nearest of its length.
template <typename T>
Decimal ShortestDecimal(T magnitude) {
    for (int digits = 1;; ++digits) {
        const Decimal nearest = Rounded(magnitude, digits);
        for (const Decimal& candidate : {nearest, Neighbour(nearest, 1), Neighbour(nearest, -1)}) {
            if (ReadBack<T>(TextOf(candidate).c_str()) != magnitude &&
                digits < std::numeric_limits<T>::max_digits10)
                continue;
            Decimal found = candidate;
            while (found.digits.size() > 1 && found.digits.back() == '0') found.digits.pop_back();
            return found;
        }
    }
}

// "d.ddde+XX", as printf's %e writes the exponent (sign, at least two digits).
std::string Scientific(const Decimal& decimal) {
    std::string text = decimal.digits.substr(0, 1);
    if (decimal.digits.size() > 1) text += "." + decimal.digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", decimal.exponent < 0 ? '-' : '+',
                  std::abs(decimal.exponent));
    return text + exponent;
}

// The same digits without an exponent, led by zeros when below one. A whole number is written
// out exactly, as printf's %.0f does, not as the short digits padded with zeros.
std::string Plain(const Decimal& decimal, double magnitude) {
    const int count = static_cast<int>(decimal.digits.size());
    if (decimal.exponent < 0) return "0." + std::string(-decimal.exponent - 1, '0') + decimal.digits;
    if (decimal.exponent + 1 >= count) {
        char text[512];
        std::snprintf(text, sizeof text, "%.0f", magnitude);
        return text;
    }
    return decimal.digits.substr(0, decimal.exponent + 1) + "." + decimal.digits.substr(decimal.exponent + 1);
}

// Whether the value is a whole number below the first one the type cannot follow by its
// successor (2^24, 2^53): there every step between values is at most one, so no decimal of
// fewer digits reads back as it, and its shortest digits are its own. Counts and stocks are.
template <typename T>
bool IsExactWhole(T magnitude) {
    constexpr T firstGap = static_cast<T>(std::uint64_t{1} << std::numeric_limits<T>::digits);
    return magnitude < firstGap && magnitude == std::trunc(magnitude);
}

// The text of such a whole number, found without trying digits.
std::string WholeText(std::uint64_t whole) {
    std::string plain = std::to_string(whole);
    // Nothing with an exponent is shorter than five characters, and a tie goes to the plain form.
    if (plain.size() <= 5) return plain;
    Decimal decimal{plain, static_cast<int>(plain.size()) - 1};
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
    std::string scientific = Scientific(decimal);
    return scientific.size() < plain.size() ? scientific : plain;
}

template <typename T>
std::string Shortest(T value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    if (IsExactWhole(std::fabs(value)))
        return sign + WholeText(static_cast<std::uint64_t>(std::fabs(value)));
    const Decimal decimal = ShortestDecimal(std::fabs(value));
    const std::string plain = Plain(decimal, static_cast<double>(std::fabs(value)));
    const std::string scientific = Scientific(decimal);
    // A tie goes to the plain form.
    return sign + (scientific.size() < plain.size() ? scientific : plain);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool SameLetters(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] | 0x20) != lower[i]) return false;
    return true;
}

// "inf", "infinity" or "nan", with "nan(...)" of letters, digits and '_', in any case.
bool IsSpecial(std::string_view text) {
    if (SameLetters(text, "inf") || SameLetters(text, "infinity") || SameLetters(text, "nan")) return true;
    if (text.size() < 5 || !SameLetters(text.substr(0, 4), "nan(") || text.back() != ')') return false;
    for (char c : text.substr(4, text.size() - 5))
        if (!IsDigit(c) && !((c | 0x20) >= 'a' && (c | 0x20) <= 'z') && c != '_') return false;
    return true;
}

// Digits with at most one point and at least one digit, then an optional exponent with digits.
// Sets `anyNonZero` when a digit of the mantissa is not 0.
bool IsDecimal(std::string_view text, bool& anyNonZero) {
    std::size_t i = 0;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            digits = true;
            anyNonZero |= text[i] != '0';
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return false;
    if (i == text.size()) return true;
    if ((text[i] | 0x20) != 'e') return false;
    if (++i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (!IsDigit(text[i])) return false;
    return true;
}

} // namespace

std::string ShortestText(float value) {
    return Shortest(value);
}

std::string ShortestText(double value) {
    return Shortest(value);
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::string_view unsigned_ = text.substr(!text.empty() && text[0] == '-' ? 1 : 0);
    bool anyNonZero = false;
    const bool special = IsSpecial(unsigned_);
    if (!special && !IsDecimal(unsigned_, anyNonZero)) return std::nullopt;
    const float value = std::strtof(std::string(text).c_str(), nullptr);
    // strtof saturates to infinity or flushes to zero where from_chars reports the range.
    if (!special && (std::isinf(value) || (value == 0 && anyNonZero))) return std::nullopt;
    return value;
}

std::uint32_t FloatBits(float value) {
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace tevik
