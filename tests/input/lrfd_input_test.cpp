// LRFD LOADS and LRFD FACTORS AND CASES: the records after a good read and
// every error with its message block (report only).
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/fixed_text.h"
#include "engine/model/lrfd_tables.h"
#include "run/harness_reset.h"
#include "support/input_reader_fixture.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::Has_Block;
using test::Has_Line;
using test::Input_With;

// One combination line of 16 values: number, 13 factors, phi M, phi V.
std::string Combination(int k, const std::string& factors, const std::string& phis = "0.9 0.9") {
    // The values are number, 13 factors and two resistance factors (1 + 13 + 2 = 16), and the name
    // stands alone on the next line, because the reader takes the line after the sixteenth value
    // as the name.
    return std::to_string(k) + " " + factors + " " + phis + "\nCombination " + std::to_string(k) + "\n";
}
// One zero per load type, so the factor sum is 0 and the combination is refused with error 72.
const std::string kZeros13 = "0 0 0 0 0 0 0 0 0 0 0 0 0";
// A single nonzero factor, on load type 1, is enough for a combination to be accepted.
const std::string kDeadOnly = "1.25 0 0 0 0 0 0 0 0 0 0 0 0";

TEST(LrfdInput, RecordsAfterAGoodRead) {
    const test::ReadResult r = test::Read_Input_Text(test::Test_Data("input-all-loading-sections.dat"));
    ASSERT_EQ(r.status, 0) << r.report;
    const LrfdTablesRecord& t = LrfdTables;
    EXPECT_EQ(t.i_Number_of_LRFD_Loads, 2);
    EXPECT_EQ(t.LrfdLoadType(2), 5);
    EXPECT_EQ(t.LrfdHorizForce(2), 3000.0);
    EXPECT_EQ(t.LrfdMoment(2), 2000.0);
    EXPECT_EQ(t.LrfdAxialForce(1), 50000.0);
    // With no distributed points there are no point lines to read, so a load line that ends in 0
    // must be followed at once by the next load.
    EXPECT_EQ(t.i_Lrfd_Dist_Points(1), 0);  // followed directly by the next load line
    EXPECT_EQ(t.i_Lrfd_Dist_Points(2), 2);
    EXPECT_EQ(t.LrfdDistDepth(2, 2), 60.0);
    // The point comes first and the load second: load 1 has no points, so (1, 2) can only be point
    // 1 of load 2.
    EXPECT_EQ(t.LrfdDistLoad(1, 2), 10.0);

    EXPECT_EQ(t.i_Number_of_LRFD_Combinations, 2);
    EXPECT_EQ(t.LoadFactor(1, 1), 1.2);
    // The load type is the first index and the combination the second, so 1.2 and 1.6 are both
    // factors of combination 1.
    EXPECT_EQ(t.LoadFactor(2, 1), 1.6);
    EXPECT_EQ(t.PhiMoment(1), 0.9);
    EXPECT_EQ(t.PhiShear(1), 0.75);  // entered as 0
    EXPECT_EQ(t.LrfdCombinationName(1).str(), FixedText<256>("Strength I").str());
    // The second combination's 16 values stand on two lines; its name is the line after them.
    EXPECT_EQ(t.LoadFactor(5, 2), 1.0);
    EXPECT_EQ(t.LoadFactor(13, 2), 0.0);
    EXPECT_EQ(t.PhiMoment(2), 0.75);  // entered as -1
    EXPECT_EQ(t.PhiShear(2), 0.85);
    EXPECT_EQ(t.LrfdCombinationName(2).trimmed(), "Strength III, wind on structure");
}

TEST(LrfdInput, HundredLoadsAreAccepted) {
    std::string loads = "LRFD LOADS\n100\n";
    // Each line ends in a distributed-point count of 0, so the 100 loads follow one another
    // without point lines. 100 is the last count accepted; 101 stops with error 98.
    for (int j = 1; j <= 100; ++j) loads += std::to_string(j) + " 1 100.0 0.0 0.0 0\n";
    const test::ReadResult r = test::Read_Input_Text(Input_With("LRFD: 100 loads", {}, loads));
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(LrfdTables.i_Number_of_LRFD_Loads, 100);
}

// The expected status is 100 plus the error number, so error 98 gives 198. Some blocks hold just
// the lines that vary with the input, since the full layout is covered by another case of the same
// error.
TEST(LrfdInput, LoadErrors) {
    struct Case {
        const char* what;
        std::string body;
        int status;
        std::vector<std::string> block;
    };
    const Case cases[] = {
        {"no loads", "LRFD LOADS\n0\n", 198,
         {"", "", "***** Input Data Error No. 98 *****", "", "Number of LRFD loads specified is 0",
          "This is outside of the valid range to 1 to 100", "", ""}},
        {"101 loads", "LRFD LOADS\n101\n", 198,
         {"***** Input Data Error No. 98 *****", "", "Number of LRFD loads specified is 101"}},
        {"loads numbered 1, 3", "LRFD LOADS\n3\n1 1 10.0 0.0 0.0 0\n3 2 10.0 0.0 0.0 0\n2 1 1.0 1.0 1.0 0\n", 197,
         {"", "", "***** Input Data Error No. 97 *****", "", "Input appears to be out-of-order for LRFD loading",
          "Input load number is 3 and the expected load number is 2", "", ""}},
        {"one distributed point", "LRFD LOADS\n1\n1 1 10.0 0.0 0.0 1\n1 0.0 1.0\n", 195,
         {"", "", "***** Input Data Error No. 95 *****", "",
          "Number of distributed load points for LRFD load number 1 is outside of the valid range of 0 or 2 to 100.",
          "", "The input number of distributed load points is 1", "", ""}},
        {"101 distributed points", "LRFD LOADS\n2\n1 1 1.0 0.0 0.0 0\n2 1 10.0 0.0 0.0 101\n", 195,
         {"Number of distributed load points for LRFD load number 2 is outside of the valid range of 0 or 2 to 100.",
          "", "The input number of distributed load points is 101"}},
        {"negative distributed points", "LRFD LOADS\n1\n1 1 10.0 0.0 0.0 -2\n", 195,
         {"", "The input number of distributed load points is -2"}},
        {"distributed points out of order", "LRFD LOADS\n1\n1 1 10.0 0.0 0.0 3\n1 0.0 1.0\n3 5.0 1.0\n2 9.0 0.0\n",
         196,
         {"", "", "***** Input Data Error No. 96 *****", "",
          "Input appears to be out-of-order for LRFD distributed load 1", "", "Input distributed load point is 3",
          " and the expected point number is 2", "", ""}},
        {"51 distributed points: accepted by error 95, more than a load holds",
         "LRFD LOADS\n1\n1 1 10.0 0.0 0.0 51\n", 182,
         {"Problem:  The input data file gives more entries for the distributed load of an LRFD load than the 50 it "
          "can hold (line 29)."}},
    };
    for (const Case& c : cases) {
        const test::RunResult r = test::Run_Input(Input_With(c.what, {}, c.body));
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_TRUE(Has_Block(r.report_lines(), c.block)) << c.what << "\n" << r.report;
        // Error 82 is written to the messages as well as the report, so the report-only check
        // below does not apply to it.
        if (c.status == 182) continue;
        // These blocks go to the report only.
        for (const std::string& line : c.block) {
            // Blank lines are skipped because they identify no block and may occur in the messages
            // for other reasons.
            if (!line.empty()) {
                EXPECT_FALSE(Has_Line(r.message_lines(), line)) << c.what;
            }
        }
    }
}

// A load type outside the 13 of the factors is refused where it is read and
// never stored: the slot keeps its value at load.
TEST(LrfdInput, LoadTypeOutsideOneToThirteenIsError80) {
    for (const char* type : {"0", "14", "-1"}) {
        // Without the reset, a type left in slot 2 by an earlier read could be mistaken for one
        // stored by this run.
        Reset_Engine_State();
        // Load 1 uses 13, the highest type accepted, so finding it stored below shows that the
        // stop came at load 2 and not before.
        const std::string body = std::string("LRFD LOADS\n2\n1 13 10.0 0.0 0.0 0\n2 ") + type + " 10.0 0.0 0.0 0\n";
        const test::RunResult r = test::Run_Input(Input_With("LRFD: load type outside 1 to 13", {}, body));
        EXPECT_EQ(r.status, 180) << type;
        EXPECT_NE(r.report.find("cannot be read as an LRFD load type from 1 to 13:"), std::string::npos)
            << type << "\n" << r.report;
        EXPECT_EQ(LrfdTables.LrfdLoadType(1), 13) << type;
        EXPECT_EQ(LrfdTables.LrfdLoadType(2), 0) << type;
    }
}

TEST(LrfdInput, RefusedCountsAreNotKept) {
    const struct {
        const char* what;
        const char* body;
        int status;
    } cases[] = {
        {"LRFD: refused load count", "LRFD LOADS\n150\n", 198},
        {"LRFD: refused combinations", "LRFD FACTORS AND CASES\n150\n", 194},
        {"LRFD: refused points", "LRFD LOADS\n1\n1 1 1.0 0.0 0.0 75\n", 182},
    };
    for (const auto& c : cases) {
        // The zeros expected below are the values at load, so each case must start from them and
        // not from an earlier read.
        Reset_Engine_State();
        EXPECT_EQ(test::Run_Input(Input_With(c.what, {}, c.body)).status, c.status) << c.what;
        EXPECT_EQ(LrfdTables.i_Number_of_LRFD_Combinations, 0) << c.what;
        EXPECT_EQ(LrfdTables.i_Lrfd_Dist_Points(1), 0) << c.what;  // 75 would not fit the 50 points of a load
    }
}

TEST(LrfdInput, CombinationErrors) {
    // The nearest counts outside 1 to 100. No combination lines follow, because the stop comes at
    // the count.
    for (int n : {0, 101}) {
        const test::RunResult r =
            test::Run_Input(Input_With("LRFD: combination count", {}, "LRFD FACTORS AND CASES\n" + std::to_string(n) + "\n"));
        EXPECT_EQ(r.status, 194) << n;
        EXPECT_TRUE(Has_Block(r.report_lines(),
                              {"", "", "***** Input Data Error No. 94 *****", "",
                               "Number of LRFD load combinations outside of the valid range of 1 to 100.", "",
                               "Number of LRFD load combinations input is " + std::to_string(n), "", ""}))
            << n << "\n" << r.report;
    }
}

TEST(LrfdInput, EveryCombinationWithoutLoadFactorsIsReported) {
    // Combinations 2 and 4 of 5 sum to zero (the fourth as 1.2 - 1.2); 3 and 5 are still read.
    const std::string body = "LRFD FACTORS AND CASES\n5\n" + Combination(1, kDeadOnly) + Combination(2, kZeros13) +
                             Combination(3, kDeadOnly, "-1 0.8") +
                             Combination(4, "1.2 -1.2 0 0 0 0 0 0 0 0 0 0 0") + Combination(5, "0 0 0 0 1.0 0 0 0 0 0 0 0 0");
    const test::RunResult r = test::Run_Input(Input_With("LRFD: zero load factors", {}, body));
    EXPECT_EQ(r.status, 172);
    // Has_Block tells that a block is present but not how often, so the headings are counted:
    // exactly two means that combinations 1, 3 and 5 were not reported.
    int blocks = 0;
    for (const std::string& l : r.report_lines())
        if (l == "***** Input Data Error No. 72 *****") ++blocks;
    EXPECT_EQ(blocks, 2);
    for (int k : {2, 4})
        EXPECT_TRUE(Has_Block(r.report_lines(),
                              {"", "", "***** Input Data Error No. 72 *****", "",
                               "All input load factors for LRFD analysis are zero.", "",
                               "The number of the LRFD load combination in error is " + std::to_string(k), "", ""}))
            << k;
    // Combination 5 comes after both refused ones, so its stored name and factor show that an
    // error does not end the reading of the section.
    EXPECT_EQ(LrfdTables.LrfdCombinationName(5).trimmed(), "Combination 5");
    EXPECT_EQ(LrfdTables.LoadFactor(5, 5), 1.0);
    // Entered as -1, and replaced by 0.75 as in a good read, even though combination 2 has already
    // failed.
    EXPECT_EQ(LrfdTables.PhiMoment(3), 0.75);
    EXPECT_EQ(LrfdTables.PhiShear(3), 0.8);
    // The run still stops with status 172 after the last combination, before input is announced as
    // complete.
    EXPECT_FALSE(Has_Line(r.message_lines(), "Input of data completed"));
}

}  // namespace
}  // namespace tovak
