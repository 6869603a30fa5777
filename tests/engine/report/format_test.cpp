// Number fields and the layout interpreter.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/fast_paths.h"
#include "engine/report/format.h"
#include "engine/report/report_writers.h"
#include "support/output_channels.h"

namespace tovak {
namespace {

struct RealCase {
    const char* what;
    double x;
    int w;
    const char* expected;
};

TEST(PrintRealNumber, FormChosenByMagnitude) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const RealCase cases[] = {
        {"tiny value printed as zero", -1e-13, 12, "      0.0000"},
        {"exact zero", 0.0, 12, "      0.0000"},
        {"half", 0.5, 12, "     0.50000"},
        {"above 10000 keeps its point", 12345.678, 12, "      12346."},
        {"above 1e9 exponent form", 1.5e10, 12, "  1.5000E+10"},
        {"below 1e-5 exponent form", 2.0e-6, 12, "  2.0000E-06"},
        {"between 1e-5 and 1e-3", 0.0005, 12, "   0.0005000"},
        {"-10000 overflows F11.5", -10000.0, 12, " ***********"},
        {"10000 itself fits F11.5", 10000.0, 12, " 10000.00000"},
        {"just above 10000", 10000.6, 12, "      10001."},
        {"ties round to even as Fortran does", 10000.5, 12, "      10000."},
        {"1e9 itself stays fixed", 1.0e9, 12, " 1000000000."},
        {"negative exponent form", -1.5e10, 12, " -1.5000E+10"},
        // Single-precision thresholds: 0.001 in single precision is
        // 0.0010000000474974513, so 0.001 itself is not above it.
        {"0.001 is on the lower side of T2", 0.001, 12, "   0.0010000"},
        {"just above single T2", 0.0010000001, 12, "     0.00100"},
        {"1e-5 at single T3 is fixed", 1.0e-5, 12, "   0.0000100"},
        {"just below single T3", 9.99e-06, 12, "  9.9900E-06"},
        {"width 10 fixed", 3.14159, 10, "     3.142"},
        {"width 10 large", 1234567.0, 10, "  1234567."},
        {"width 10 above T1", 12345678.0, 10, "  1.23E+07"},
        {"width 10 small", 0.05, 10, "   0.05000"},
        {"width 10 tiny", 0.0005, 10, "  5.00E-04"},
        {"width 14: T1 is 99999997952", 99999997952.0, 14, "  99999997952."},
        {"width 14: above T1", 99999997953.0, 14, "  1.000000E+11"},
        {"width 15 moderate", 123.456, 15, "   123.45600000"},
        {"not a number w 12", nan, 12, "  Not-a-Numb"},
        {"not a number w 15", nan, 15, "   Not-a-Number"},
        {"not a number w 20", nan, 20, "        Not-a-Number"},
        {"infinity is not a number", inf, 12, "  Not-a-Numb"},
        {"width 12 again after other widths", 1.5e10, 12, "  1.5000E+10"},
    };
    // Through the report's plain writer and through the field primitives.
    for (bool fast : {true, false}) {
        Set_Fast_Paths(fast);
        for (const RealCase& c : cases) {
            EXPECT_EQ(Real_Number_Field(c.x, c.w), c.expected) << c.what << (fast ? "" : " without the fast paths");
            EXPECT_EQ(Real_Number_Field(c.x, c.w).size(), static_cast<std::size_t>(c.w)) << c.what;
        }
    }
    Set_Fast_Paths(true);
}

TEST(FieldPrimitives, IntegerFixedScientificText) {
    EXPECT_EQ(Format_Integer(42, 5), "   42");
    EXPECT_EQ(Format_Integer(-42, 0), "-42");
    EXPECT_EQ(Format_Integer(7, 2, 2), "07");
    EXPECT_EQ(Format_Integer(123456, 5), "*****");
    EXPECT_EQ(Format_Fixed(0.25, 6, 3), " 0.250");
    EXPECT_EQ(Format_Fixed(0.25, 4, 3), ".250");  // the zero gives way in a tight field
    EXPECT_EQ(Format_Fixed(-0.0, 6, 2), "  0.00");
    EXPECT_EQ(Format_Fixed(12345.678, 7, 0), " 12346.");
    EXPECT_EQ(Format_Fixed(1e20, 8, 2), "********");
    EXPECT_EQ(Format_Scientific(1.5e10, 15, 7), "  1.5000000E+10");
    EXPECT_EQ(Format_Scientific(-2.5e-3, 15, 7), " -2.5000000E-03");
    EXPECT_EQ(Format_Scientific(0.0, 15, 7), "  0.0000000E+00");
    EXPECT_EQ(Format_Scientific(1.0e100, 15, 7), "***************");  // three-digit exponent does not fit
    EXPECT_EQ(Format_Scientific(std::numeric_limits<double>::infinity(), 12, 4), "    Infinity");
    EXPECT_EQ(Format_Text("abc", 5), "  abc");
    EXPECT_EQ(Format_Text("abcdef", 3), "abc");
    EXPECT_EQ(Format_Logical(true, 3), "  T");
}

// The digits of the fixed and exponent forms are those printf gives: exact
// ties go to the even digit, and any value rounds as the C library rounds it.
TEST(FieldPrimitives, DigitsRoundAsPrintfRoundsThem) {
    EXPECT_EQ(Format_Fixed(0.125, 0, 2), "0.12");
    EXPECT_EQ(Format_Fixed(0.375, 0, 2), "0.38");
    EXPECT_EQ(Format_Fixed(-2.5, 0, 0), "-2.");
    EXPECT_EQ(Format_Fixed(-0.0001, 0, 3), "-0.000");
    EXPECT_EQ(Format_Scientific(1.25, 0, 1), "1.2E+00");
    EXPECT_EQ(Format_Fixed(1e300, 0, 2).size(), 304u);  // longer than any short buffer

    auto printf_form = [](const char* form, int d, double x) {
        char text[512];
        const int n = std::snprintf(text, sizeof text, form, d, x);
        return std::string(text, static_cast<std::size_t>(n));
    };
    std::mt19937_64 random(7005);
    std::uniform_real_distribution<double> exponent(-30.0, 30.0);
    for (int k = 0; k < 5000; ++k) {
        const double x = (k % 2 == 0 ? 1.0 : -1.0) * std::pow(10.0, exponent(random));
        for (int d = 0; d <= 12; ++d) {
            SCOPED_TRACE(std::to_string(x) + " with " + std::to_string(d) + " decimals");
            std::string fixed = printf_form("%.*f", d, x);
            if (d == 0) fixed += ".";
            ASSERT_EQ(Format_Fixed(x, 0, d), fixed);
            ASSERT_EQ(Format_Scientific(x, 0, d), printf_form("%.*E", d, x));
        }
    }
}

struct LayoutCase {
    const char* what;
    LayoutResult result;
    std::vector<std::string> lines;
    bool open;
};

TEST(Layout, Items) {
    const LayoutCase cases[] = {
        {"text and integer", Format_Layout_Of("('Layer ',I0,' is soft clay')", 3), {"Layer 3 is soft clay"}, false},
        {"doubled apostrophe", Format_Layout_Of("('layer''s top')"), {"layer's top"}, false},
        {"slashes leave empty lines",
         Format_Layout_Of("(//,'**** Input Data Error No. 17 ****',/,/,'n = ',I10,/)", 5),
         {"", "", "**** Input Data Error No. 17 ****", "", "n =          5", ""},
         false},
        {"repeated text group", Format_Layout_Of("(3('ab'),2X,'c')"), {"ababab  c"}, false},
        {"tab to a column", Format_Layout_Of("('abc',T10,'x')"), {"abc      x"}, false},
        {"tab right and left", Format_Layout_Of("('abcdef',TL3,'X',TR2,'Y')"), {"abcXefY"}, false},
        {"T overwrites", Format_Layout_Of("('abcdef',T2,'Z')"), {"aZcdef"}, false},
        {"trailing X writes nothing", Format_Layout_Of("('ab',5X)"), {"ab"}, false},
        {"repeated descriptors", Format_Layout_Of("(3I5)", 1, 22, 333), {"    1   22  333"}, false},
        {"ES15.7 packed", Format_Layout_Of("(2ES15.7)", 1.0, -2.0), {"  1.0000000E+00 -2.0000000E+00"}, false},
        {"Fw.d and Aw", Format_Layout_Of("(F8.3,A4)", 2.5, "ab"), {"   2.500  ab"}, false},
        {"L field", Format_Layout_Of("(L3)", false), {"  F"}, false},
        {"dollar leaves the line open", Format_Layout_Of("('x',I2,$)", 1), {"x 1"}, true},
        {"fewer values stop at the first item without one", Format_Layout_Of("('a',I3,' b',I3,' c')", 7),
         {"a  7 b"}, false},
        {"more values reuse the layout from its start", Format_Layout_Of("('v',2I3)", 1, 2, 3, 4, 5),
         {"v  1  2", "v  3  4", "v  5"}, false},
        {"colon stops when values run out", Format_Layout_Of("(I3,:,' more')", 1), {"  1"}, false},
        {"groups with repeat and values", Format_Layout_Of("(2(I2,'|'))", 1, 2), {" 1| 2|"}, false},
        {"nested repeats and a count of zero", Format_Layout_Of("(2(1X,2('a''')),0('z'),'e')"), {" a'a' a'a'e"},
         false},
        {"lower-case descriptors", Format_Layout_Of("(i3,f6.2)", 4, 1.5), {"  4  1.50"}, false},
        {"label at column 105", Format_Layout_Of("(I5,T105,'Line 2')", 3),
         {"    3" + std::string(99, ' ') + "Line 2"}, false},
    };
    for (const LayoutCase& c : cases) {
        EXPECT_EQ(c.result.lines, c.lines) << c.what;
        EXPECT_EQ(c.result.keep_open, c.open) << c.what;
    }
}

// Layouts are parsed once per text: a layout composed at run time in one
// buffer is read anew whenever its text changes.
TEST(Layout, ComposedLayoutReadByItsText) {
    std::string layout = "('a',I3)";
    EXPECT_EQ(Format_Layout_Of(layout, 7).lines, std::vector<std::string>{"a  7"});
    layout.replace(5, 2, "I5");
    EXPECT_EQ(Format_Layout_Of(layout, 7).lines, std::vector<std::string>{"a    7"});
    layout.replace(2, 1, "b");
    EXPECT_EQ(Format_Layout_Of(layout, 7).lines, std::vector<std::string>{"b    7"});
}

// A layout written through a writable character array is no literal: it
// cannot be passed as one, and as a view of its text each layout the array
// holds in turn is read as itself, never as the one it held before.
template <typename Layout>
concept Writes_As_Literal = requires(Layout& layout) { Write_Layout(Report, layout, 7); };
static_assert(!Writes_As_Literal<char[16]>, "a buffer must not bind to the literal form of Write_Layout");
static_assert(Writes_As_Literal<const char[5]>, "a literal binds to it");

using LayoutCache = test::OutputChannelsTest;

TEST_F(LayoutCache, LayoutsInOneCharacterArrayReadAsThemselves) {
    const auto write_through_array = [](const char* text, int v) {
        char layout[16];
        std::strcpy(layout, text);
        Write_Layout(Report, std::string_view(layout), v);
    };
    for (const char* text : {"(I5)", "(I3)", "(I9)", "(I5)"}) write_through_array(text, 7);
    // The same texts as literals, each at an address of its own.
    Write_Layout(Report, "(I5)", 8);
    Write_Layout(Report, "(I3)", 8);
    Write_Layout(Report, "(I9)", 8);
    EXPECT_EQ(Lines(Report), (std::vector<std::string>{"    7", "  7", "        7", "    7", "    8", "  8",
                                                       "        8"}));
}

// An empty text, a default view with no address among them, through every
// field kind and the field primitives: nothing is copied from it (the
// sanitizers hold memcpy to a real address), an A field shows blanks, and a
// number or logical field given a text shows asterisks as for any value of
// the wrong kind.
TEST_F(LayoutCache, EmptyTextThroughEveryFieldKind) {
    const std::string_view none;
    ASSERT_EQ(none.data(), nullptr);
    const std::string empty;
    struct Case {
        const char* layout;
        const char* expected;
    };
    const Case cases[] = {
        {"('[',A,']')", "[]"},      {"('[',A3,']')", "[   ]"},        {"('[',A0,']')", "[]"},
        {"('[',I4,']')", "[****]"}, {"('[',F6.2,']')", "[******]"},   {"('[',ES12.4,']')", "[************]"},
        {"('[',L2,']')", "[**]"},   {"('Type',T56,'= ',A)", "Type                                                   = "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        for (const std::string_view text : {none, std::string_view(empty), std::string_view("")}) {
            EXPECT_EQ(Format_Layout_Of(c.layout, text).lines, std::vector<std::string>{c.expected});
            Write_Layout(Report, std::string_view(c.layout), text);
        }
    }
    const std::vector<std::string> lines = Lines(Report);
    ASSERT_EQ(lines.size(), std::size(cases) * 3);
    for (std::size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(lines[k], cases[k / 3].expected) << k;

    // The primitives, on a field still in its own buffer and on one that
    // has grown past it.
    for (const std::size_t before : {std::size_t{0}, std::size_t{3}, std::size_t{200}}) {
        SCOPED_TRACE(before);
        FieldText f;
        f.Repeat('x', before);
        f.Append(none);
        f.Padded(none, 0);
        f.Padded(none, 2);
        Text_Field(f, none, 0);
        Text_Field(f, none, 3);
        EXPECT_EQ(f.View(), std::string(before, 'x') + "     ");
    }
    EXPECT_EQ(Format_Text(none, 0), "");
    EXPECT_EQ(Format_Text(none, 4), "    ");
}

TEST(Layout, TabCountsFromWhereAContinuedWriteBegan) {
    const LayoutValue none[1] = {LayoutValue(0LL)};
    LayoutResult r = Format_Layout("('x',T3,'y')", std::span<const LayoutValue>(none, 0), "abcd");
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0], "abcdx y");
}

// A list in a sentence, from owned texts and from views: "and" only before
// the last part, commas before the others.
TEST(ListedTexts, CommasAndTheLastAnd) {
    struct ListCase {
        std::vector<std::string> parts;
        const char* expected;
    };
    const ListCase cases[] = {
        {{}, ""},
        {{"a"}, "a"},
        {{"a", "b"}, "a and b"},
        {{"a", "b", "c"}, "a, b and c"},
        {{"a", "b", "c", "d"}, "a, b, c and d"},
    };
    for (const ListCase& c : cases) {
        EXPECT_EQ(Listed(c.parts), c.expected) << c.expected;
        const std::vector<std::string_view> views(c.parts.begin(), c.parts.end());
        EXPECT_EQ(Listed(views), c.expected) << c.expected;
    }
}

}  // namespace
}  // namespace tovak
