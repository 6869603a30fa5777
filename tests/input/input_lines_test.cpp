// Free-format reading of the input data file.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/run_status.h"
#include "engine/report/channels.h"
#include "input/input_lines.h"
#include "support/input_channel.h"

namespace tovak {
namespace {

// A line of `before`, `blanks` blanks and `after`.
std::string Spaced(std::string_view before, std::size_t blanks, std::string_view after) {
    std::string line(before);
    line.append(blanks, ' ');
    line.append(after);
    return line;
}

class FreeFormat : public test::InputChannelTest {
protected:
    void Open(const std::string& text) { Open_Input(text); }
};

TEST_F(FreeFormat, ReadContinuesOnNextLinesAndDropsTheNote) {
    Open("1, 2.5\tnote 3 \n4 5 6\nskipped 7 ignored words\n");
    double a, b, c;
    int d;
    std::string w;
    ASSERT_TRUE(Read_Free_Format({a, b}));  // the note on line 1 is ignored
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

// A whole number given otherwise is told what it is: written with a point or
// an exponent (then how to write it), a fraction, or beyond 32 bits; for a
// named read the value's name stands first. An item that is no number gets
// no such line.
TEST_F(FreeFormat, WholeNumberGivenOtherwiseIsToldWhatItIs) {
    struct Case {
        const char* item;
        bool named;
        std::string line;  // the block's line on the value; "" for none
    };
    const std::string range = ": a whole number from -2147483648 to 2147483647 is expected.";
    const Case cases[] = {
        {"1.0", false, "Value 2 of the read, 1.0, is a whole number: write it without a decimal point or exponent."},
        {"198288.0", false,
         "Value 2 of the read, 198288.0, is a whole number: write it without a decimal point or exponent."},
        {"2.5e1", false, "Value 2 of the read, 2.5e1, is a whole number: write it without a decimal point or exponent."},
        {"-3.", true, "Value 2 of the read, -3., is the bar count: a whole number, written without a decimal point "
                      "or exponent."},
        {"0.75", false, "Value 2 of the read, 0.75, is a fraction: a whole number is expected."},
        {"-0.5", false, "Value 2 of the read, -0.5, is a fraction: a whole number is expected."},
        {"2.5e-1", true, "Value 2 of the read, 2.5e-1, is the bar count: a whole number is expected."},
        {"99999999999", false, "Value 2 of the read, 99999999999, is outside the range of whole numbers read: one "
                               "from -2147483648 to 2147483647 is expected."},
        {"-1e12", true, "Value 2 of the read, -1e12, is the bar count" + range},
        {"2147483648.0", false, "Value 2 of the read, 2147483648.0, is outside the range of whole numbers read: one "
                                "from -2147483648 to 2147483647 is expected."},
        {"1OO", false, ""},
        {"1OO", true, "Value 2 of the read, 1OO, is the bar count."},
    };
    static constexpr std::string_view kNames[] = {"bar diameter", "bar count"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.named ? ", named" : ""));
        Open("1.5 " + std::string(c.item) + "\n");
        double diameter = 0.0;
        int count = 0;
        bool read = false;
        if (c.named) {
            const ReadFor read_for("the bar line", kNames);
            read = Read_Free_Format({diameter, count});
        } else {
            read = Read_Free_Format({diameter, count});
        }
        EXPECT_FALSE(read);
        EXPECT_EQ(RunStatus.i_Error_Status, 180);
        const std::string m = Messages();
        EXPECT_NE(m.find("cannot be read as a whole number:\n          1.5 " + std::string(c.item) + "\n"),
                  std::string::npos)
            << m;
        if (c.line.empty()) {
            EXPECT_EQ(m.find("Value 2 of the read"), std::string::npos) << m;
        } else {
            EXPECT_NE(m.find("\n          " + c.line + "\n"), std::string::npos) << m;
        }
    }
}

// A read that takes a number leaves no number on the last line it touched:
// the decimal comma of "2,5" makes two values of it, and the line is refused,
// quoting the values read and those left over. What follows the values from
// a word on is a note; a read of words alone is not checked.
TEST_F(FreeFormat, NumbersLeftOnTheLastLineOfAReadAreError80) {
    struct Case {
        const char* what;
        std::string text;
        std::string kinds;  // of the values read: r real, i whole number, w word, s skipped
        std::string read;   // the line of the block naming the values read and left over; "" when accepted
    };
    const Case cases[] = {
        {"a decimal comma in a count", "2,5\n", "i", "1 value is read from it (2); left over: 5."},
        {"decimal commas on a load-case line", "1 1 20000,5 0,0 100000,0 1\n", "rirrri",
         "6 values are read from it (1 1 20000 5 0 0); left over: 100000 0 1."},
        {"a label and a value, then a number", "MaxDeflection 100,5\n", "sr",
         "2 values are read from it (MaxDeflection 100); left over: 5."},
        {"a read over two lines", "1 2\n3 4 5e1\n", "rrr",
         "1 value of a read of 3 begun on line 1 is read from it (3); left over: 4 5e1."},
        {"numbers before a note", "2.5 3 -1 note 7\n", "r", "1 value is read from it (2.5); left over: 3 -1."},
        {"a number the cut splits after the values", Spaced("7 ", 250, "123456789"), "r",
         "1 value is read from it (7); left over: 1234."},
        {"a note after the value", "2 piles\n", "i", ""},
        {"numbers within the note", "1.5 ft, 2 ft\n", "r", ""},
        {"a quoted note", "2.5 'note 3'\n", "r", ""},
        {"a trailing comma", "2.5,\n", "r", ""},
        {"a read of words only", "Code ACI318 2019\n", "sw", ""},
        {"a number that is no number: a note", "2.5 1OO\n", "r", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.text);
        double reals[6];
        int integers[6];
        std::string words[6];
        std::vector<FreeValue> values;
        for (std::size_t k = 0; k < c.kinds.size(); ++k) {
            switch (c.kinds[k]) {
                case 'r': values.emplace_back(reals[k]); break;
                case 'i': values.emplace_back(integers[k]); break;
                case 'w': values.emplace_back(words[k]); break;
                default: values.push_back(FreeValue::Skip()); break;
            }
        }
        const bool read = Read_Free_Format(std::span<const FreeValue>(values));
        if (c.read.empty()) {
            EXPECT_TRUE(read);
            EXPECT_EQ(RunStatus.i_Error_Status, 0);
            continue;
        }
        EXPECT_FALSE(read);
        EXPECT_EQ(RunStatus.i_Error_Status, 180);
        const std::string m = Messages();
        const int line = Input_Line_Number();
        EXPECT_NE(m.find("Problem:  Line " + std::to_string(line) +
                         " of the input data file holds more numbers than are read from it:"),
                  std::string::npos)
            << m;
        EXPECT_NE(m.find("          " + c.read + "\n"), std::string::npos) << m;
        EXPECT_NE(m.find("the decimal separator is a point"), std::string::npos) << m;
    }
}

// The reals of the LRFD combinations run over several lines: the numbers
// after the 16th are refused on its line.
TEST_F(FreeFormat, ReadOfRealsRefusesNumbersAfterItsLastValue) {
    Open("1 2 3 4 5 6 7 8\n9 10 11 12 13 14 15 16 17\n");
    double v[16];
    EXPECT_FALSE(Read_Free_Format_Reals(v));
    EXPECT_EQ(RunStatus.i_Error_Status, 180);
    EXPECT_NE(Messages().find("8 values of a read of 16 begun on line 1 are read from it (9 10 11 12 13 14 15 16); "
                              "left over: 17."),
              std::string::npos);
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
        {"a split word the read does not reach", Spaced("7 ", 250, "remark-words"), 1, 0, 7.0},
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
