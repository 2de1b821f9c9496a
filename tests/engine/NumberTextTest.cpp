// The browser build writes and reads numbers through NumberText; the desktop's C++ library has
// the standard conversions, so here the two must agree exactly.
#include "engine/text/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace tevik {
namespace {

// Without a precision, to_chars writes the shortest text that reads back as the same value. It
// adds no terminating zero, so the string is cut at result.ptr. 64 bytes are ample for a double in
// that form.
template <typename T>
std::string StandardText(T value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Copies the bytes instead of casting a pointer, which would break the aliasing rules. Bits must
// be as wide as T, since sizeof(T) bytes are read from it.
template <typename T, typename Bits>
T FromBits(Bits bits) {
    T value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Powers of two (where the gap to the next value below halves), their neighbours, the
// limits, round decimals and random bit patterns.
std::vector<float> FloatCases() {
    std::vector<float> cases = {0.0f, -0.0f, 1.0f, 0.1f, 0.25f, 100.0f, 1e20f, 0.001f, 1e-4f,
                                123456.0f, 1234567.0f, 12345678.0f, 3.4028235e38f,
                                std::numeric_limits<float>::denorm_min(),
                                std::numeric_limits<float>::min(),
                                std::numeric_limits<float>::infinity(),
                                -std::numeric_limits<float>::infinity()};
    // 2^-149 is the smallest float above zero and 2^127 the largest power of two, so the loop
    // covers the whole range, subnormals included. The neighbour below 2^-149 is zero itself.
    for (int exponent = -149; exponent <= 127; ++exponent) {
        const float power = std::ldexp(1.0f, exponent);
        cases.insert(cases.end(), {power, std::nextafter(power, 0.0f), std::nextafter(power, std::numeric_limits<float>::infinity())});
    }
    // The fixed seed gives the same cases on each run, so a failure can be repeated.
    std::mt19937 random(7);
    // Whole numbers, as counts and stocks are, up to where floats skip some.
    for (float whole = 1.0f; whole < 3e7f; whole = whole * 3.0f + 1.0f)
        cases.insert(cases.end(), {whole, -whole, whole * 10.0f, std::nextafter(whole, 0.0f)});
    // 16777216 is 2^24; above it floats lie two apart, so the next one is 16777218.
    cases.insert(cases.end(), {16777215.0f, 16777216.0f, 16777218.0f, 1e6f, 1e7f, 1200000.0f});
    for (int i = 0; i < 200000; ++i) {
        const float value = FromBits<float>(static_cast<std::uint32_t>(random()));
        if (!std::isnan(value)) cases.push_back(value);
    }
    return cases;
}

TEST(NumberText, FloatsReadAsTheStandardLibraryWritesThem) {
    // Stops at the first mismatch, as there are over 200,000 cases. The bits are printed because
    // they name the value exactly.
    for (float value : FloatCases())
        ASSERT_EQ(ShortestText(value), StandardText(value)) << "bits " << FloatBits(value);
}

TEST(NumberText, DoublesReadAsTheStandardLibraryWritesThem) {
    std::vector<double> cases = {0.0, -0.0, 0.1, 1.5, 1e22, 1e23, 5e-324, 1.7976931348623157e308,
                                 60.0, 1440.5, 0.000123};
    // Starts at the smallest subnormal, 2^-1074. Steps of 7 end at 2^1019.
    for (int exponent = -1074; exponent <= 1023; exponent += 7) cases.push_back(std::ldexp(1.0, exponent));
    std::mt19937_64 random(11);
    // Whole numbers, as the balance runs' counts and stocks are, on both sides of 2^53.
    for (double whole = 1.0; whole < 1e17; whole = whole * 3.0 + 1.0)
        cases.insert(cases.end(), {whole, -whole, whole * 10.0, std::nextafter(whole, 0.0)});
    cases.insert(cases.end(), {9007199254740991.0, 9007199254740992.0, 9007199254740994.0,
                               1e5, 1e6, 123456.0, 1200000.0, 100000000000000.0});
    for (int i = 0; i < 100000; ++i)
        cases.push_back(static_cast<double>(random() >> (random() % 64)));
    for (int i = 0; i < 100000; ++i) {
        const double value = FromBits<double>(static_cast<std::uint64_t>(random()));
        if (!std::isnan(value)) cases.push_back(value);
    }
    for (double value : cases) ASSERT_EQ(ShortestText(value), StandardText(value)) << value;
}

TEST(NumberText, ParsesFloatsAsTheStandardLibraryDoes) {
    const char* texts[] = {"0", "-0", "1.5", "-2e3", ".5", "5.", "1e", "1e+", "1e-2", "1E5",
                           "+1", " 1", "1 ", "", "-", ".", "e5", "0x10", "1..2", "inf", "-INF",
                           "infinity", "nan", "nan(abc_1)", "nan(", "infx", "1e50", "-1e50",
                           "1e-50", "1e-40", "3.4028235e38", "3.4028236e38", "0.000", "00012",
                           "1e0001", "123456789012345678901234567890"};
    for (const char* text : texts) {
        float standard = 0;
        const char* end = text + std::strlen(text);
        const auto [stop, error] = std::from_chars(text, end, standard);
        // from_chars is content with a valid beginning: for "1 " or "1e" it reads 1 and stops
        // early. ParseFloat must take the whole text or nothing, so the standard result counts
        // only if it reached the end.
        const bool standardReads = error == std::errc() && stop == end;
        const std::optional<float> ours = ParseFloat(text);
        ASSERT_EQ(ours.has_value(), standardReads) << '"' << text << '"';
        // For NaN it is enough that both sides accept the text; the bits are not compared.
        if (ours && !std::isnan(standard)) {
            // Comparing bits tells -0 from 0, which == would treat as equal.
            EXPECT_EQ(FloatBits(*ours), FloatBits(standard)) << text;
        }
    }
}

} // namespace
} // namespace tevik
