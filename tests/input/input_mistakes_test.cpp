// Mistakes a writer of an input data file makes that used to run with other
// numbers or stop with a misleading message: numbers a line is not read for
// (a decimal comma among them), a whole number written with a decimal point
// or given as a fraction,
// a layer line with another criterion's code, a line short of a value, an
// analysis switch written in other letter case, a list that has ended, and a
// keyword after blanks. Each mistake stops
// with its status and a block that names it; each control, the same lines
// written right, runs as the file asks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run/harness_reset.h"
#include "support/report_lines.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::Has_Block;
using test::Replaced;
using test::Repro_File;

// The status of the base file of the message reproducers written right.
constexpr int kMistakesBaseStatus = 0;

struct Mistake {
    const char* what;
    std::string input;
    int status;
    std::vector<std::string> block;  // consecutive lines of the report and the run-message file
    std::string control;             // the same input written right
    int control_status = 0;
};

// The advice of that block: a decimal point in every number, except in the
// whole numbers of the read.
const std::vector<std::string> kRealsAdvice = {
    "Solution: Give that line only the values it is read for, each number with a decimal point",
    "          (a note after them must begin with a word)."};
const std::vector<std::string> kLoadCaseAdvice = {
    "Solution: Give that line only the values it is read for, each number with a decimal point",
    "          except values 2 and 6 of the read, whole numbers written without one",
    "          (a note after them must begin with a word)."};
const std::vector<std::string> kCountAdvice = {
    "Solution: Give that line only the values it is read for, a whole number without a decimal point",
    "          (a note after them must begin with a word)."};

// The block of a line that holds numbers after its values; `between` stands
// before the advice.
std::vector<std::string> Left_Over_Block(int line, const std::string& text, const std::string& read,
                                         const std::vector<std::string>& advice,
                                         const std::vector<std::string>& between = {}) {
    std::vector<std::string> block = {
        "**** Input Data Error No. 80 ****",
        "",
        "Problem:  Line " + std::to_string(line) + " of the input data file holds more numbers than are read from it:",
        "          " + text,
        "          " + read,
        "          Values are separated by blanks, commas or tabs: the decimal separator is a point."};
    block.insert(block.end(), between.begin(), between.end());
    block.insert(block.end(), advice.begin(), advice.end());
    return block;
}

TEST(InputMistakes, EachMistakeIsNamedAndItsControlRuns) {
    // A 24-in. pipe, 60 ft, in soft clay; one load case of 20 kips shear and
    // 100 kips thrust, no length study. Line 43 is the load case.
    const std::string pile = Repro_File("decimal-commas-in-loading-misread", "in.dat");
    const std::string good_case = "1 1 20000.5 0.0 100000.0 1\n";
    const std::string control = Replaced(pile, "1 1 20000,5 0,0 100000,0 1\n", good_case);
    const std::string buckling = Repro_File("buckling-option-yes-in-lower-case", "in.dat");
    const std::string no_count = Repro_File("loading-without-distributed-count-message", "in.dat");
    const std::string blank = Repro_File("keyword-with-leading-blank", "in.dat");
    const std::string points = Repro_File("error80-advice-decimal-point-whole-number", "in.dat");
    const std::string code_16 = Repro_File("criterion-code-16-for-6-message", "in.dat");
    const std::string short_case = Repro_File("load-case-line-short-message", "in.dat");
    // Section 3's bar circle gives no bars per bundle (an empty line), so its
    // bar diameter, 0.75, is read as that count.
    const std::string fraction = Repro_File("error80-fraction-called-whole-number", "in.dat");

    const Mistake cases[] = {
        {"decimal commas on a load-case line", pile, 180,
         Left_Over_Block(43, "1 1 20000,5 0,0 100000,0 1",
                         "6 values are read from it (1 1 20000 5 0 0); left over: 100000 0 1.", kLoadCaseAdvice),
         control},
        {"a decimal comma on a line of one value (the section length)", Replaced(control, "\n60.0\n", "\n60,5\n"), 180,
         Left_Over_Block(31, "60,5", "1 value is read from it (60); left over: 5.", kRealsAdvice),
         Replaced(control, "\n60.0\n", "\n60.5\n")},
        {"a decimal comma in a count", Replaced(control, "LOADING\n1\n", "LOADING\n1,0\n"), 180,
         Left_Over_Block(42, "1,0", "1 value is read from it (1); left over: 0.", kCountAdvice), control},
        {"a decimal comma on an OPTIONS value line", Replaced(control, "MaxDeflection 100.0", "MaxDeflection 100,0"),
         180,
         Left_Over_Block(18, "MaxDeflection 100,0", "2 values are read from it (MaxDeflection 100); left over: 0.",
                         kRealsAdvice),
         control},
        {"a soft-clay value line of four numbers", Replaced(control, "50.0 400.0 0.02\n", "50.0 400.0 0.02 0.5\n"),
         180,
         Left_Over_Block(39, "50.0 400.0 0.02 0.5", "3 values are read from it (50.0 400.0 0.02); left over: 0.5.",
                         kRealsAdvice,
                         {"          Line 39 is read as the top value line of soil layer 1, of criterion code 1, Soft "
                          "Clay (line 38):",
                          "          effective unit weight, cohesion c, epsilon-50."}),
         control},
        {"a number after the cycle field of the Loading line",
         Replaced(control, "Loading STATIC     1", "Loading STATIC     1 5"), 180,
         Left_Over_Block(16, "Loading STATIC     1 5", "3 values are read from it (Loading STATIC 1); left over: 5.",
                         kRealsAdvice),
         Replaced(control, "Loading STATIC     1", "Loading STATIC     1 cycle")},
        {"a note after the values that starts with a number",
         Replaced(control, good_case, "1 1 20000.5 0.0 100000.0 1 2 kips too few\n"), 180,
         Left_Over_Block(43, "1 1 20000.5 0.0 100000.0 1 2 kips too few",
                         "6 values are read from it (1 1 20000.5 0.0 100000.0 1); left over: 2.", kLoadCaseAdvice),
         Replaced(control, good_case, "1 1 20000.5 0.0 100000.0 1 first case, 2 kips too few\n")},
        {"the buckling option in lower case", buckling, 195,
         {"", "INPUT ERROR - Unrecognized command for pile buckling analysis option",
          "Line 26 of the input data file reads:", "          ComputePileBuckling yes",
          "Accepted: \"ComputePileBuckling YES\" or \"ComputePileBuckling NO\", from column 1, upper case, one "
          "blank; a line that does not name the option switches the analysis off."},
         Replaced(buckling, "ComputePileBuckling yes", "ComputePileBuckling YES"),
         -356},  // the buckling trials' compression is cut to the pile's capacity
        {"the pushover option in other letter case",
         Replaced(control, "ComputePushover NO", "ComputePushover No"), 195,
         {"", "INPUT ERROR - Unrecognized command for pushover analysis option",
          "Line 25 of the input data file reads:", "          ComputePushover No"},
         control},
        {"all the load cases and no count line of the distributed load", no_count, 180,
         {"Problem:  The LOADING section ends before all its lines are given: the distributed-load count is missing.",
          "          The next keyword line, line 48 of the input data file, stands where it is expected:",
          "          END",
          "Solution: Complete the LOADING section before that line: give the distributed-load count, 0 for no "
          "distributed load."},
         Replaced(no_count, "100000.0 1\nEND\n", "100000.0 1\n0\nEND\n")},
        {"the load-case line written with a decimal point on every number", points, 180,
         {"Problem:  A value on line 46 of the input data file cannot be read as a whole number:",
          "          1. 1. 10000.5 0.0 100000.0 1.",
          "          Value 2 of the read, 1., is a whole number: write it without a decimal point or exponent.",
          "Solution: Correct the value on that line of the input data file."},
         Replaced(points, "1. 1. 10000.5 0.0 100000.0 1.\n", "1 1 10000.5 0.0 100000.0 1\n")},
        {"a fraction where a whole number is read", fraction, 180,
         {"Problem:  A value on line 82 of the input data file cannot be read as a whole number:",
          "          0.75",
          "          Value 1 of the read, 0.75, is a fraction: a whole number is expected.",
          "Solution: Correct the value on that line of the input data file."},
         Replaced(fraction, "\n6\n\n0.75\n", "\n6\n1\n0.75\n"), kMistakesBaseStatus},
        {"a layer line with the code of another criterion", code_16, 180,
         {"Problem:  A value on line 42 of the input data file cannot be read as a whole number:",
          "          60.0 34.0 0.0",
          "          Line 42 is read as the top value line of soil layer 2, of criterion code 16, Massive Rock "
          "(line 41):",
          "          effective unit weight, uniaxial strength qu, rock-type code (a whole number), GSI, fifth value.",
          "          Value 3 of the read, 0.0, is the rock-type code: a whole number, written without a decimal point "
          "or exponent.",
          "Solution: Correct the value on that line of the input data file, or the criterion code on line 41."},
         Replaced(code_16, "\n16 30.0 70.0\n", "\n6 30.0 70.0\n"), kMistakesBaseStatus},
        {"a load-case line one value short", short_case, 180,
         {"Problem:  The LOADING section ends before all its lines are given: the distributed-load count is missing.",
          "          The next keyword line, line 60 of the input data file, stands where it is expected:",
          "          DEPTHS OF PRINTED P-Y CURVES",
          "          Line 59 gave 1 value (0) to a read of 6 begun on line 58 (load case 2):",
          "          a line short of values takes the rest from the lines after it.",
          "Solution: Give line 58 all the values it is read for, or complete the LOADING section before line 60."},
         Replaced(short_case, "2 2 20000.0 100000.0 1\n", "2 2 20000.0 0.0 100000.0 1\n"), kMistakesBaseStatus},
        {"a load-case line one value short, the distributed load given",
         Replaced(short_case, "\n0\nDEPTHS", "\n1\n1 0.0 10.0\nDEPTHS"), 180,
         Left_Over_Block(60, "1 0.0 10.0", "1 value is read from it (1); left over: 0.0 10.0.", kCountAdvice,
                         {"          Line 59 gave 1 value (1) to a read of 6 begun on line 58 (load case 2):",
                          "          a line short of values takes the rest from the lines after it."}),
         Replaced(short_case, "2 2 20000.0 100000.0 1\n", "2 2 20000.0 0.0 100000.0 1\n"), kMistakesBaseStatus},
        {"a keyword after a blank", blank, 199,
         {"That is line 36 of the input data file, where a section keyword or END is expected.",
          "It reads as the keyword SOIL LAYERS with a blank before it: keywords start in column 1."},
         Replaced(blank, " SOIL LAYERS\n", "SOIL LAYERS\n")},
        {"a keyword with two blanks between its words", Replaced(blank, " SOIL LAYERS\n", "SOIL  LAYERS\n"), 199,
         {"That is line 36 of the input data file, where a section keyword or END is expected.",
          "It reads as the keyword SOIL LAYERS with more than one blank between its words: keywords have one blank "
          "between words."},
         Replaced(blank, " SOIL LAYERS\n", "SOIL LAYERS\n")},
    };
    for (const Mistake& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Engine_State();
        const test::RunResult r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, c.status) << r.messages;
        EXPECT_TRUE(Has_Block(r.report_lines(), c.block)) << r.report;
        EXPECT_TRUE(Has_Block(r.message_lines(), c.block)) << r.messages;
        Reset_Engine_State();
        const test::RunResult right = test::Run_Input(c.control);
        EXPECT_EQ(right.status, c.control_status) << right.messages;
        EXPECT_FALSE(test::Contains(right.report, "Input Data Error")) << right.report;
        EXPECT_FALSE(test::Contains(right.report, "INPUT ERROR")) << right.report;
    }
}

// The repaired load-case line is read as written: a head shear of 20000.5 lb
// and no head moment, a thrust of 100 kips, and no length study.
TEST(InputMistakes, TheLoadCaseWrittenWithPointsIsReadAsWritten) {
    const std::string input = Replaced(Repro_File("decimal-commas-in-loading-misread", "in.dat"),
                                       "1 1 20000,5 0,0 100000,0 1\n", "1 1 20000.5 0.0 100000.0 1\n");
    const test::RunResult r = test::Run_Input(input);
    ASSERT_EQ(r.status, 0) << r.messages;
    EXPECT_TRUE(test::Contains(r.report, "Shear force at pile head                               =      20000.5 lbs"))
        << r.report;
    EXPECT_TRUE(test::Contains(r.report, "M =       0.0000 in-lbs           100000.             No  ")) << r.report;
}

}  // namespace
}  // namespace tovak
