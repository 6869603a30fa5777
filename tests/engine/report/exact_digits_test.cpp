// The digits of the fixed and exponent fields against std::to_chars's, byte
// for byte: the fields make the common values' digits by exact integer
// scaling and leave the rest to to_chars, so any difference between the two
// ways, at a rounding tie, a carry, the edge of the values done by scaling,
// or anywhere else, shows up here.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/report/exact_digits.h"
#include "engine/report/format.h"

namespace tovak {
namespace {

// to_chars's text as a field of width 0 shows it: E for e, the point kept
// after a fixed form without decimals, one star for an exponent of three
// digits; a zero shows no sign.
std::string Width_Zero_Text(double x, int d, bool scientific) {
    char text[512];
    const auto r = std::to_chars(text, text + sizeof text - 1, x == 0.0 ? 0.0 : x,
                                 scientific ? std::chars_format::scientific : std::chars_format::fixed, d);
    char* end = r.ptr;
    if (scientific) {
        char* e = std::find(text, end, 'e');
        *e = 'E';
        if (end - e > 4) {
            text[0] = '*';
            end = text + 1;
        }
    } else if (d == 0) {
        *end++ = '.';
    }
    return std::string(text, static_cast<std::size_t>(end - text));
}

testing::AssertionResult Same_As_To_Chars(double x, int d, bool scientific) {
    const std::string expected = Width_Zero_Text(x, d, scientific);
    FieldText field;
    if (scientific) Scientific_Field(field, x, 0, d);
    else Fixed_Field(field, x, 0, d);
    if (field.View() == expected) return testing::AssertionSuccess();
    char value[64];
    std::snprintf(value, sizeof value, "%a", x);
    return testing::AssertionFailure() << value << (scientific ? " in the exponent form" : " in the fixed form")
                                       << " with " << d << " decimals: " << field.View() << " instead of "
                                       << expected;
}

// Every x in both forms with 0 to `most` decimals.
testing::AssertionResult All_Same_As_To_Chars(const std::vector<double>& values, int most = 12) {
    for (double x : values)
        for (int d = 0; d <= most; ++d)
            for (bool scientific : {false, true})
                if (testing::AssertionResult same = Same_As_To_Chars(x, d, scientific); !same) return same;
    return testing::AssertionSuccess();
}

std::vector<double> With_Negatives(std::vector<double> values) {
    const std::size_t n = values.size();
    for (std::size_t k = 0; k < n; ++k) values.push_back(-values[k]);
    return values;
}

TEST(DecimalDigits, RandomValuesOfEveryMagnitude) {
    // Decimal magnitudes spread evenly from 1e-30 to 1e20, and raw mantissa
    // bits over the binary exponents of that span.
    std::mt19937_64 random(7005);
    std::uniform_real_distribution<double> decimal(-30.0, 20.0);
    std::uniform_int_distribution<int> binary(1023 - 100, 1023 + 67);
    std::vector<double> values;
    for (int k = 0; k < 60000; ++k) {
        values.push_back(std::pow(10.0, decimal(random)));
        const std::uint64_t bits = (static_cast<std::uint64_t>(binary(random)) << 52) | (random() >> 12);
        values.push_back(std::bit_cast<double>(bits));
    }
    EXPECT_TRUE(All_Same_As_To_Chars(With_Negatives(values), 10));
}

TEST(DecimalDigits, ExactTiesGoToTheEvenDigit) {
    std::vector<double> values = {0.125, 0.375, 2.5, 1.5, 0.5, 1234.5, 2.5e5, 3.5e7, 0.0625, 0.0078125};
    std::mt19937_64 random(54);
    for (int k = 0; k < 400; ++k) {
        // An odd number over a power of two is a tie at that many decimals
        // less one, and an odd number times 10^j / 2 at its own digits.
        const std::uint64_t odd = (random() >> (11 + k % 50)) | 1;
        values.push_back(std::ldexp(static_cast<double>(odd), -(1 + k % 60)));
        const int j = 1 + k % 20;
        const double half_tens = static_cast<double>(odd % 100000) * std::pow(5.0, j) * std::ldexp(1.0, j - 1);
        if (half_tens < 0x1p53) values.push_back(half_tens);
    }
    EXPECT_TRUE(All_Same_As_To_Chars(With_Negatives(values), 20));
}

TEST(DecimalDigits, RoundingThatCarriesIntoANewDigit) {
    std::vector<double> values = {9.5, 99.995, 0.9999999, 9.9999999999e5, 999.9996, 9.99999999e-7, 0.95, 0.0995};
    for (int n = -30; n <= 40; ++n) {
        // Powers of ten and their neighbours, and the nines below them.
        const double ten = std::pow(10.0, n);
        double below = ten;
        double above = ten;
        for (int step = 0; step < 3; ++step) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, INFINITY);
            values.insert(values.end(), {below, above});
        }
        values.push_back(ten);
        for (int nines = 1; nines <= 12; ++nines) values.push_back(ten * (1.0 - 0.5 * std::pow(10.0, -nines)));
    }
    EXPECT_TRUE(All_Same_As_To_Chars(With_Negatives(values), 17));
}

TEST(DecimalDigits, EveryBinaryExponentAndTheLimitsOfTheScaling) {
    // Each binary exponent with its least, its largest and a random mantissa
    // passes every edge of the scaled range; the decimals go past the most
    // done by scaling in both forms.
    std::mt19937_64 random(1075);
    std::vector<double> values;
    for (std::uint64_t biased = 1; biased <= 2046; ++biased) {
        const std::uint64_t top = biased << 52;
        for (std::uint64_t mantissa : {std::uint64_t(0), (std::uint64_t(1) << 52) - 1, random() >> 12})
            values.push_back(std::bit_cast<double>(top | mantissa));
    }
    EXPECT_TRUE(All_Same_As_To_Chars(values, 12));
    const std::vector<double> some = {1.0, 0.1, 123.456, 1e-20, 1e-25, 3.0e10, 0x1p-60, 0x1p70, 1e30};
    for (double x : With_Negatives(some))
        for (int d : {29, 30, 31, 32, 40, 54, 55, 56, 57, 70, 120})
            for (bool scientific : {false, true}) EXPECT_TRUE(Same_As_To_Chars(x, d, scientific));
    // Fixed forms near 2^128, where the scaled digits stop fitting.
    std::vector<double> wide;
    for (int d = 0; d <= 12; ++d) {
        double x = std::ldexp(1.0, 128) / std::pow(10.0, d);
        for (int step = 0; step < 4; ++step) {
            wide.insert(wide.end(), {x, std::nextafter(x, 0.0)});
            x = std::nextafter(x, INFINITY);
        }
    }
    EXPECT_TRUE(All_Same_As_To_Chars(wide, 12));
}

TEST(DecimalDigits, TheEdgesOfTheScalingInWords) {
    // The common values are scaled in 64-bit words while 5^k fits one (k up
    // to 27) and 1 to 63 bits are shifted out: values whose fixed form with d
    // decimals shifts out 0, 1, 63 or 64 bits (odd mantissas make exact ties
    // at one bit), in both forms and 0 to 29 decimals; and fixed forms whose
    // digits come to 2^64, where the words stop holding them.
    std::mt19937_64 random(64);
    std::vector<double> values;
    const std::uint64_t least = std::uint64_t(1) << 52;
    for (int d = 0; d <= 29; ++d)
        for (int t : {0, 1, 2, 11, 62, 63, 64, 65})
            for (std::uint64_t m : {least, 2 * least - 1, (random() >> 11) | least, (random() >> 11) | least | 1})
                values.push_back(std::ldexp(static_cast<double>(m), -t - d));
    for (int d = 0; d <= 19; ++d) {
        const double x = std::ldexp(1.0, 64) / std::pow(10.0, d);
        values.insert(values.end(), {x, std::nextafter(x, 0.0), std::nextafter(x, INFINITY)});
    }
    EXPECT_TRUE(All_Same_As_To_Chars(With_Negatives(values), 29));
}

// A field of width w: the text of width 0 right-justified in blanks; when it
// is one too long, a fixed form drops its zero before the point; else w stars.
std::string Field_Of_Width(double x, int w, int d, bool scientific) {
    std::string text = Width_Zero_Text(x, d, scientific);
    if (text == "*") return std::string(static_cast<std::size_t>(w), '*');
    if (text.size() > static_cast<std::size_t>(w) && !scientific) {
        if (text.starts_with("0.")) text.erase(0, 1);
        else if (text.starts_with("-0.")) text.erase(1, 1);
    }
    if (text.size() > static_cast<std::size_t>(w)) return std::string(static_cast<std::size_t>(w), '*');
    return std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text;
}

TEST(DecimalDigits, FieldsOfAWidthFromTooNarrowToWide) {
    // Both ways a field is made, alone and in a layout, at the widths where
    // the digits stop fitting, just fit and stand in many blanks.
    std::mt19937_64 random(15);
    std::uniform_real_distribution<double> decimal(-12.0, 12.0);
    std::vector<double> values = {0.0, 0.5, 1.0, 9.9999996, 12345.678, 0.001234, 1e-99, 9.99e99, 1e100, 2e-100};
    for (int k = 0; k < 300; ++k) values.push_back(std::pow(10.0, decimal(random)));
    for (double x : With_Negatives(values))
        for (int w : {1, 4, 7, 9, 10, 11, 12, 13, 14, 15, 16, 20, 40, 64, 65, 80})
            for (int d : {0, 1, 3, 7})
                for (bool scientific : {false, true}) {
                    const std::string expected = Field_Of_Width(x, w, d, scientific);
                    FieldText field;
                    if (scientific) Scientific_Field(field, x, w, d);
                    else Fixed_Field(field, x, w, d);
                    ASSERT_EQ(field.View(), expected) << x << " in " << (scientific ? "ES" : "F") << w << '.' << d;
                    const std::string layout = std::string("(I2,") + (scientific ? "ES" : "F") +
                                               std::to_string(w) + "." + std::to_string(d) + ",'|')";
                    const LayoutResult lines = Format_Layout_Of(layout, 7, x);
                    ASSERT_EQ(lines.lines.at(0), " 7" + expected + "|") << x << " through " << layout;
                }
}

TEST(DecimalDigits, IntegersSubnormalsZeroAndTheLargest) {
    std::vector<double> values = {0.0, 1.0, 7005.0, 0x1p53, 0x1p53 + 2, 0x1p53 - 1, 0x1p63, 0x1p64, 0x1p64 + 4096,
                                  0x1p64 - 2048, 0x1p100, 1e22, 1e23, 1e300,
                                  std::numeric_limits<double>::denorm_min(), DBL_MIN, std::nextafter(DBL_MIN, 0.0),
                                  0x1.23456789abcdp-1030, DBL_MAX};
    std::mt19937_64 random(9);
    for (int k = 0; k < 200; ++k) values.push_back(static_cast<double>(random() >> (k % 64)));
    EXPECT_TRUE(All_Same_As_To_Chars(With_Negatives(values), 12));
}

// The exact digits in a buffer of exactly their room, on the heap so that
// the address sanitizer sees a byte past it, over values of both signs from
// 1e-40 to 1e40 and every number of decimals done by the exact scaling: each
// text equals to_chars's and leaves a character for the caller, and the
// longest texts of both forms are among them (a sign, a zero, the point and
// 55 decimals; a sign, 31 digits with their point and a two-digit exponent).
TEST(DecimalDigits, ExactDigitsStayInTheirRoom) {
    const auto room = std::make_unique<char[]>(kExactDigitsRoom);
    const std::span<char, kExactDigitsRoom> out(room.get(), kExactDigitsRoom);
    std::mt19937_64 random(128);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::size_t longest[2] = {0, 0};
    int failures = 0;
    for (int p = -40; p <= 40; ++p) {
        for (int k = 0; k < 6; ++k) {
            const double magnitude = (k == 0 ? 9.999999999999999 : mantissa(random)) * std::pow(10.0, p);
            for (const double x : {magnitude, -magnitude}) {
                for (const bool scientific : {false, true}) {
                    for (int d = 0; d <= 56; ++d) {
                        const std::size_t n = Exact_Decimal_Digits(x, d, scientific, out);
                        if (n == 0) continue;
                        char expected[512];
                        const auto r = std::to_chars(expected, expected + sizeof expected, x,
                                                     scientific ? std::chars_format::scientific
                                                                : std::chars_format::fixed,
                                                     d);
                        if (n >= kExactDigitsRoom || std::string_view(room.get(), n) !=
                                                         std::string_view(expected, r.ptr)) {
                            if (++failures <= 5)
                                ADD_FAILURE() << x << " with " << d << " decimals: "
                                              << std::string_view(room.get(), n);
                        }
                        longest[scientific ? 1 : 0] = std::max(longest[scientific ? 1 : 0], n);
                    }
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(longest[0], 1u + 1u + 1u + 55u);
    EXPECT_EQ(longest[1], 1u + 1u + 1u + 30u + 4u);
}

}  // namespace
}  // namespace tovak
