// The number fields against the writer they replaced: every byte the same.
//
// The routines in `previous` are the writer as it stood before the fields
// were built in place (a string per field, padded and cut by string
// operations). They are kept here, slow and plain, so that any change of
// the fields' bytes shows up over a large table of formats and values:
// powers of ten and their neighbours, exact ties at every rounding place,
// subnormals, values whose exponent needs three digits or whose fixed form
// overflows its field, negative zero, not-a-number, infinities, and random
// doubles from a fixed seed.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/fast_paths.h"
#include "engine/report/compiled_layout.h"
#include "engine/report/format.h"
#include "engine/report/report_writers.h"
#include "support/output_channels.h"

namespace tovak {
namespace {

namespace previous {

std::string Stars(int w) { return std::string(static_cast<std::size_t>(w > 0 ? w : 1), '*'); }

std::string Pad_Left(std::string s, int w) {
    if (w <= 0) return s;
    if (static_cast<int>(s.size()) > w) return Stars(w);
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

std::string Format_Non_Finite(double x, int w) {
    if (std::isnan(x)) return w >= 3 ? Pad_Left("NaN", w) : Stars(w);
    std::string sign = x < 0 ? "-" : "";
    if (w >= static_cast<int>(sign.size()) + 8) return Pad_Left(sign + "Infinity", w);
    if (w >= static_cast<int>(sign.size()) + 3) return Pad_Left(sign + "Inf", w);
    return Stars(w);
}

// printf's digits, which the writer's have always been.
std::string Decimal_Digits(double x, int d, bool scientific) {
    std::string s(static_cast<std::size_t>(d) + 400, '\0');
    const int n = std::snprintf(s.data(), s.size(), scientific ? "%.*e" : "%.*f", d, x);
    s.resize(static_cast<std::size_t>(n));
    if (scientific)
        for (char& c : s)
            if (c == 'e') c = 'E';
    return s;
}

std::string Format_Integer(long long value, int w, int m) {
    bool negative = value < 0;
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                            : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    if (m > 0 && static_cast<int>(digits.size()) < m)
        digits = std::string(static_cast<std::size_t>(m) - digits.size(), '0') + digits;
    std::string s = negative ? "-" + digits : digits;
    return w == 0 ? s : Pad_Left(s, w);
}

std::string Format_Fixed(double x, int w, int d) {
    if (!std::isfinite(x)) return Format_Non_Finite(x, w);
    if (x == 0.0) x = 0.0;
    std::string s = Decimal_Digits(x, d < 0 ? 0 : d, false);
    if (d <= 0) s += ".";
    if (w > 0 && static_cast<int>(s.size()) > w) {
        if (s.rfind("0.", 0) == 0) s.erase(0, 1);
        else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    }
    return Pad_Left(s, w);
}

std::string Format_Scientific(double x, int w, int d) {
    if (!std::isfinite(x)) return Format_Non_Finite(x, w);
    if (x == 0.0) x = 0.0;
    std::string s = Decimal_Digits(x, d < 0 ? 0 : d, true);
    std::size_t e = s.find('E');
    if (e == std::string::npos || s.size() - e != 4) return Stars(w);
    return Pad_Left(s, w);
}

double Single_Power_Of_Ten(int e) { return static_cast<double>(static_cast<float>(std::pow(10.0, e))); }

std::string Real_Number_Field(double x, int w) {
    double y = std::fabs(x) < 1e-12 ? 0.0 : x;
    if (!std::isfinite(y)) {
        const std::string text = "  Not-a-Number";
        return static_cast<int>(text.size()) >= w ? text.substr(0, static_cast<std::size_t>(w))
                                                   : std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text;
    }
    const int f = w - 1;
    const double t1 = static_cast<double>(static_cast<float>(Single_Power_Of_Ten(w - 3)) - 1.0f);
    const double t2 = Single_Power_Of_Ten(9 - w);
    const double t3 = Single_Power_Of_Ten(7 - w);
    const double a = std::fabs(y);
    std::string field;
    if (a == 0.0 || a < 1e-25) field = Format_Fixed(0.0, f, w - 8);
    else if (a > t1) field = Format_Scientific(y, f, w - 8);
    else if (a > 10000.0) field = Format_Fixed(y, f, 0);
    else if (a > t2) field = Format_Fixed(y, f, w - 7);
    else if (a >= t3) field = Format_Fixed(y, f, w - 5);
    else field = Format_Scientific(y, f, w - 8);
    return " " + field;
}

}  // namespace previous

// Every value the fields are held to, both signs of each.
std::vector<double> Values() {
    std::vector<double> v;
    const auto both = [&v](double x) {
        v.push_back(x);
        v.push_back(-x);
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Powers of ten and their neighbours: where the digits and the forms change.
    for (int k = -330; k <= 310; ++k) {
        const double p = std::pow(10.0, k);
        both(p);
        both(std::nextafter(p, 0.0));
        both(std::nextafter(p, inf));
    }
    // Exact ties: odd multiples of 2^-j are halves at the j-1st decimal,
    // and ties of the exponent form at their own digit.
    for (int j = 1; j <= 40; ++j)
        for (long long odd = 1; odd < 400; odd += 2) both(std::ldexp(static_cast<double>(odd), -j));
    for (long long odd = 1; odd < 2000000; odd = odd * 3 + 2) both(std::ldexp(static_cast<double>(odd), -21));
    // Halves as the program's values come near them (n + 0.5) / 10^d, and
    // the decimal halves of the exponent form 1.xxxxxxx5 * 10^k.
    for (int d = 0; d <= 16; ++d)
        for (int n = 0; n < 100; n += 7) both((n + 0.5) / std::pow(10.0, d));
    for (int k = -30; k <= 30; k += 3) {
        both(1.00000005 * std::pow(10.0, k));
        both(9.99999995 * std::pow(10.0, k));
        both(1.23456785 * std::pow(10.0, k));
        both(9.9995 * std::pow(10.0, k));
    }
    // Around the fixed form's limits: 10000, the form thresholds, fields
    // that just fit and just overflow.
    for (double x : {9999.5, 9999.99999, 10000.0, 10000.5, 99999.5, 999999.5, 1e9, 99999997952.0, 99999997953.0,
                     0.001, 0.0010000000474974513, 1e-5, 9.99e-6, 1e-12, 1.0000001e-12, 1e-25, 0.05, 0.95, 0.995})
        both(x);
    // Subnormals, the extremes, and exponents of three digits.
    const double sub = std::numeric_limits<double>::denorm_min();
    for (double x : {sub, 2 * sub, 3 * sub, std::numeric_limits<double>::min(),
                     std::nextafter(std::numeric_limits<double>::min(), 0.0), std::numeric_limits<double>::max(),
                     1e99, 9.999999e99, 9.9999999e99, 1e100, 1e-99, 1e-100, 9.9999999e-100, 1e300})
        both(x);
    v.push_back(0.0);
    v.push_back(-0.0);
    v.push_back(std::numeric_limits<double>::quiet_NaN());
    v.push_back(-std::numeric_limits<double>::quiet_NaN());
    v.push_back(std::numeric_limits<double>::signaling_NaN());
    both(inf);
    // Random doubles: any bit pattern, and magnitudes a pile report prints.
    std::mt19937_64 random(20260505);
    for (int k = 0; k < 3000; ++k) {
        const std::uint64_t bits = random();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        v.push_back(x);
    }
    std::uniform_real_distribution<double> exponent(-30.0, 30.0);
    for (int k = 0; k < 3000; ++k) both(std::pow(10.0, exponent(random)));
    return v;
}

const std::vector<double>& All_Values() {
    static const std::vector<double> values = Values();
    return values;
}

std::string Shown(double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

TEST(FieldsAsBefore, FixedAndExponentForms) {
    const int fixed_widths[] = {0, 1, 4, 8, 10, 12, 15, 20};
    const int exponent_widths[] = {0, 3, 8, 10, 12, 15};
    const int decimals[] = {-1, 0, 1, 3, 4, 5, 7, 16};
    for (double x : All_Values()) {
        for (int w : fixed_widths)
            for (int d : decimals)
                ASSERT_EQ(Format_Fixed(x, w, d), previous::Format_Fixed(x, w, d))
                    << "F" << w << "." << d << " of " << Shown(x);
        for (int w : exponent_widths)
            for (int d : decimals)
                ASSERT_EQ(Format_Scientific(x, w, d), previous::Format_Scientific(x, w, d))
                    << "ES" << w << "." << d << " of " << Shown(x);
    }
}

// The cells through the report's plain writer (fast paths on) and through
// the field primitives (off).
TEST(FieldsAsBefore, RealNumberCellsOfEveryWidth) {
    for (bool fast : {true, false}) {
        Set_Fast_Paths(fast);
        for (double x : All_Values())
            for (int w = 8; w <= 22; ++w)
                ASSERT_EQ(Real_Number_Field(x, w), previous::Real_Number_Field(x, w))
                    << "width " << w << " of " << Shown(x) << (fast ? "" : " without the fast paths");
    }
    Set_Fast_Paths(true);
}

// The fields of a compiled layout, written straight into the plot file's
// buffer, for every value of the table.
class CompiledFieldsAsBefore : public test::OutputChannelsTest {};

TEST_F(CompiledFieldsAsBefore, EveryValueInEveryKindOfField) {
    std::vector<std::string> expected;
    int k = 0;
    for (double x : All_Values()) {
        Write_Compiled_Layout<"(F10.3,ES15.7,F9.0,ES12.4,F20.16,I5,ES15.8)">(Plot, x, x, x, x, x, k, -x);
        expected.push_back(previous::Format_Fixed(x, 10, 3) + previous::Format_Scientific(x, 15, 7) +
                           previous::Format_Fixed(x, 9, 0) + previous::Format_Scientific(x, 12, 4) +
                           previous::Format_Fixed(x, 20, 16) + previous::Format_Integer(k, 5, -1) +
                           previous::Format_Scientific(-x, 15, 8));
        k = (k * 7 + 13) % 200000 - 50000;
    }
    const std::vector<std::string> lines = Lines(Plot);
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t j = 0; j < lines.size(); ++j) ASSERT_EQ(lines[j], expected[j]) << "value " << Shown(All_Values()[j]);
}

TEST(FieldsAsBefore, Integers) {
    std::vector<long long> values = {0, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max(),
                                     std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    long long p = 1;
    for (int k = 0; k <= 18; ++k, p = k <= 18 ? p * 10 : p)
        for (long long x : {p - 1, p, p + 1}) {
            values.push_back(x);
            values.push_back(-x);
        }
    std::mt19937_64 random(7005);
    for (int k = 0; k < 500; ++k) values.push_back(static_cast<long long>(random()) >> (k % 60));
    for (long long x : values)
        for (int w = -1; w <= 21; ++w)
            for (int m : {-1, 0, 1, 3, 5, 12, 25})
                ASSERT_EQ(Format_Integer(x, w, m), previous::Format_Integer(x, w, m))
                    << "I" << w << "." << m << " of " << x;
}

// A whole plot record and a fixed-form line through the layout writer: the
// fields side by side, tabbed and written over, as the old fields placed them.
TEST(FieldsAsBefore, LinesOfLayouts) {
    const auto place = [](std::string& line, std::size_t pos, const std::string& s) {
        if (line.size() < pos + s.size()) line.resize(pos + s.size(), ' ');
        line.replace(pos, s.size(), s);
    };
    const std::vector<double>& values = All_Values();
    for (std::size_t k = 0; k + 6 <= values.size(); k += 5) {
        const double* x = &values[k];
        const int node = static_cast<int>(k % 1200);
        std::string record;
        for (int j = 0; j < 6; ++j) record += previous::Format_Scientific(x[j], 15, 7);
        place(record, 104, "Line 10(" + previous::Format_Integer(node, 3, -1) + ") : y");
        const LayoutResult r10 = Format_Layout_Of("(6ES15.7,T105,'Line 10(',I3,') : y')", x[0], x[1], x[2], x[3],
                                                  x[4], x[5], node);
        ASSERT_EQ(r10.lines, std::vector<std::string>{record}) << "record 10 from value " << k;

        std::string fixed = previous::Format_Fixed(x[0], 10, 3) + "  " + previous::Format_Fixed(x[1], 12, 5);
        place(fixed, fixed.size() - 4, previous::Format_Integer(node, 6, -1));
        fixed += previous::Format_Scientific(x[2], 12, 4);
        const LayoutResult rf = Format_Layout_Of("(F10.3,2X,F12.5,TL4,I6,ES12.4)", x[0], x[1], node, x[2]);
        ASSERT_EQ(rf.lines, std::vector<std::string>{fixed}) << "fixed line from value " << k;
    }
}

// A layout composed at run time in a buffer used again for another layout
// of the same length is read by its new text, not by where it stands.
TEST(FieldsAsBefore, LayoutInAReusedBufferIsReadByItsText) {
    std::string layout = "(I5,F8.2)";
    const char* address = layout.data();
    EXPECT_EQ(Format_Layout_Of(layout, 7, 1.5).lines, std::vector<std::string>{"    7    1.50"});
    layout.replace(0, layout.size(), "(I3,F8.4)");
    ASSERT_EQ(layout.data(), address);
    EXPECT_EQ(Format_Layout_Of(layout, 7, 1.5).lines, std::vector<std::string>{"  7  1.5000"});
    EXPECT_EQ(Format_Layout_Of(std::string_view()).lines, std::vector<std::string>{""});
    EXPECT_EQ(Format_Layout_Of(std::string_view()).lines, std::vector<std::string>{""});
}

}  // namespace
}  // namespace tovak
