// Free-format reading of the input data file.
#include <span>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/model/run_status.h"
#include "engine/report/channels.h"
#include "input/input_lines.h"
#include "support/input_channel.h"

namespace tovak {
namespace {

TEST(ParseItems, RealsAndIntegers) {
    struct Case {
        const char* item;
        bool real_ok;
        double real;
        bool int_ok;
        int integer;
    };
    const Case cases[] = {
        {"12", true, 12.0, true, 12},       {"-3.5", true, -3.5, false, 0},  {"1.5E+02", true, 150.0, false, 0},
        {"2.5d-1", true, 0.25, false, 0},   {"+7", true, 7.0, true, 7},      {".5", true, 0.5, false, 0},
        {"1OO", false, 0, false, 0},        {"1.0.0", false, 0, false, 0},   {"abc", false, 0, false, 0},
        {"1e999", false, 0, false, 0},      {"nan", false, 0, false, 0},     {"inf", false, 0, false, 0},
        {"0x10", false, 0, false, 0},       {"-", false, 0, false, 0},       {"99999999999", true, 99999999999.0, false, 0},
        {"1.5E", false, 0, false, 0},
    };
    for (const Case& c : cases) {
        double x = -1;
        int i = -1;
        EXPECT_EQ(Parse_Real(c.item, x), c.real_ok) << c.item;
        if (c.real_ok) {
            EXPECT_DOUBLE_EQ(x, c.real) << c.item;
        }
        EXPECT_EQ(Parse_Integer(c.item, i), c.int_ok) << c.item;
        if (c.int_ok) {
            EXPECT_EQ(i, c.integer) << c.item;
        }
    }
}

class FreeFormat : public test::InputChannelTest {
protected:
    void Open(const std::string& text) { Open_Input(text); }
};

TEST_F(FreeFormat, ReadContinuesOnNextLinesAndDropsTheRest) {
    Open("1, 2.5\t3 \n4 5 6\nskipped 7 ignored words\n");
    double a, b, c;
    int d;
    std::string w;
    ASSERT_TRUE(Read_Free_Format({a, b}));  // the rest of line 1 is ignored
    ASSERT_TRUE(Read_Free_Format({c, d, w, FreeValue::Skip(), a}));
    EXPECT_DOUBLE_EQ(b, 2.5);
    EXPECT_DOUBLE_EQ(c, 4.0);
    EXPECT_EQ(d, 5);
    EXPECT_EQ(w, "6");
    EXPECT_DOUBLE_EQ(a, 7.0);
    EXPECT_EQ(Input_Line_Number(), 3);
}

TEST_F(FreeFormat, MalformedNumberIsError80) {
    Open("1OO 2\n");
    double a, b;
    EXPECT_FALSE(Read_Free_Format({a, b}));
    EXPECT_EQ(RunStatus.i_Error_Status, 180);
    const std::string m = Messages();
    EXPECT_NE(m.find("**** Input Data Error No. 80 ****"), std::string::npos);
    EXPECT_NE(m.find("line 1 of the input data file"), std::string::npos);
    EXPECT_NE(m.find("          1OO 2"), std::string::npos);
}

TEST_F(FreeFormat, EndOfFileInsideAReadIsError81) {
    Open("1\n");
    double a, b;
    EXPECT_FALSE(Read_Free_Format({a, b}));
    EXPECT_EQ(RunStatus.i_Error_Status, 181);
    EXPECT_NE(Messages().find("**** Input Data Error No. 81 ****"), std::string::npos);
}

TEST_F(FreeFormat, WholeLinesAreCutAndTrimmed) {
    Open("END   \n" + std::string(300, 'x') + "\n");
    std::string line;
    ASSERT_TRUE(Read_Whole_Line(line));
    EXPECT_EQ(line, "END");
    ASSERT_TRUE(Read_Whole_Line(line));
    EXPECT_EQ(line.size(), 256u);
    EXPECT_FALSE(Read_Next_Line(line));
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
}

// Lines longer than 256 characters are cut. A value the read takes must lie
// whole before the cut: one the cut splits, or one that the read needs from
// beyond it, is error 80 quoting that line, never a shorter number or a value
// from the next line.
// A line of `before`, `blanks` blanks and `after`.
std::string Spaced(std::string_view before, std::size_t blanks, std::string_view after) {
    std::string line(before);
    line.append(blanks, ' ');
    line.append(after);
    return line;
}

TEST_F(FreeFormat, CutLinesNeverGiveAPartOfAValue) {
    struct Case {
        const char* what;
        std::string line;
        int reals;     // values the read needs
        int status;    // 0: read, then the values below
        double first;  // the first value read, when the read succeeds
    };
    const Case cases[] = {
        {"a number straddling the cut", Spaced("", 250, "4000000.0"), 1, 180, 0},
        {"a number wholly beyond the cut", Spaced("", 300, "4000000.0"), 1, 180, 0},
        {"a second value beyond the cut", Spaced("1.5", 297, "2.5"), 2, 180, 0},
        {"blanks beyond the cut", Spaced("4000000.0", 400, ""), 1, 0, 4000000.0},
        {"text beyond the cut the read does not reach", Spaced("7 ", 254, "comment words"), 1, 0, 7.0},
        {"a split item the read does not reach", Spaced("7 ", 250, "123456789"), 1, 0, 7.0},
        {"a value ending at column 256", Spaced("", 247, "4000000.0     "), 1, 0, 4000000.0},
    };
    for (const Case& c : cases) {
        Open(Spaced("1.0\n", 0, c.line).append("\n9.0 9.0\n"));
        double skip = 0;
        ASSERT_TRUE(Read_Free_Format({skip})) << c.what;
        double values[2] = {-1, -1};
        const bool read = Read_Free_Format_Reals(std::span<double>(values, static_cast<std::size_t>(c.reals)));
        EXPECT_EQ(RunStatus.i_Error_Status, c.status) << c.what;
        if (c.status == 0) {
            EXPECT_TRUE(read) << c.what;
            EXPECT_EQ(values[0], c.first) << c.what;
            continue;
        }
        EXPECT_FALSE(read) << c.what;
        const std::string m = Messages();
        EXPECT_NE(m.find("A value on line 2 of the input data file cannot be read"), std::string::npos) << c.what;
        EXPECT_EQ(m.find("9.0 9.0"), std::string::npos) << c.what << ": the next line is not quoted";
    }
}

}  // namespace
}  // namespace tovak
