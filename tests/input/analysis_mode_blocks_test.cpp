// DEPTHS OF PRINTED P-Y CURVES, FOUNDATION STIFFNESS, PILE PUSHOVER ANALYSIS
// DATA and PILE BUCKLING ANALYSIS DATA: what each stores, the sorting and
// merging of the printed depths, and the values a depth line may give after
// its depth.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/py_output_depths.h"
#include "engine/model/analysis_mode_controls.h"
#include "support/input_reader_fixture.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::Input_With;

// Copies the depths in use out of the global record, whose index starts at 1. A count of zero
// gives an empty vector.
std::vector<double> Depths() {
    std::vector<double> d;
    for (int k = 1; k <= PyOutputDepths.i_Number_of_PY_Depths; ++k) d.push_back(PyOutputDepths.XPYOutputDepth(k));
    return d;
}

// Builds the body of the block: a count line, then one numbered line per depth with a trailing
// remark. For {7} that is "1", then "1 7 ignored remark"; an empty list gives only "0".
std::string Depth_Lines(const std::vector<double>& depths) {
    std::string s = std::to_string(depths.size()) + "\n";
    for (std::size_t k = 0; k < depths.size(); ++k) {
        char value[40];
        // Ten significant digits keep 5.0000001 distinct from 5. With the six decimals of
        // std::to_string both would reach the reader as 5.000000, and the merging cases would test
        // equal depths only.
        std::snprintf(value, sizeof value, "%.10g", depths[k]);
        s += std::to_string(k + 1) + " " + value + " ignored remark\n";
    }
    return s;
}

TEST(PrintedPyDepths, SortedAndMergedWithinOneMillionth) {
    struct Case {
        const char* what;
        std::vector<double> input;
        std::vector<double> stored;
    };
    // In the third case the sorted depths are 1, 2.9999996, 3, 3.0000004 and 3.0000008. Measured
    // from the kept 2.9999996, the next two lie 4e-7 and 8e-7 away and are merged, while 3.0000008
    // lies 1.2e-6 away and is kept. Comparing neighbours, each 4e-7 apart, would have merged all
    // four into one.
    const Case cases[] = {
        {"sorted, 5.0000001 merged into 5", {10, 5, 5.0000001, 20}, {5, 10, 20}},
        {"1e-5 apart: both kept", {5, 5.00001}, {5, 5.00001}},
        {"each later depth is compared with the kept one, not with its neighbour", {3, 3.0000004, 2.9999996, 3.0000008, 1}, {1, 2.9999996, 3.0000008}},
        {"one depth", {7}, {7}},
        {"equal depths", {4, 4, 4}, {4}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        const test::ReadResult r = test::Read_Input_Text(Input_With(
            c.what, {{15, "PrintPYCurves YES"}}, "DEPTHS OF PRINTED P-Y CURVES\n" + Depth_Lines(c.input)));
        ASSERT_EQ(r.status, 0) << c.what << "\n" << r.report;
        const std::vector<double> got = Depths();
        ASSERT_EQ(got.size(), c.stored.size()) << c.what;
        // The tolerance is far below the merging distance, so this also checks which depth of a
        // merged group survives: 2.9999996, not 3.
        for (std::size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], c.stored[k], 1e-12) << c.what << " " << k;
    }
}

// Fills the global record before the read, so that what the read clears can be told from what it
// leaves alone.
TEST(PrintedPyDepths, UserValuesAreClearedEvenWhenTheOptionIsOff) {
    // The two depths are in descending order so that the sort shows: 8, 3 must come back as 3, 8.
    PyOutputDepths.i_Number_of_PY_Depths = 2;
    PyOutputDepths.XPYOutputDepth(1) = 8.0;
    PyOutputDepths.XPYOutputDepth(2) = 3.0;
    // These entries belong to depths beyond the two in use, so clearing only as far as the current
    // count would leave them behind.
    PyOutputDepths.UserYAtPYDepth(50, 100) = 1.5;
    PyOutputDepths.i_User_Y_Points(7) = 3;
    PyOutputDepths.i_PY_Depth_Reserved(100) = 4;
    // With the option off only the keyword line is read; the next line is a keyword.
    const test::ReadResult r =
        test::Read_Input_Text(Input_With("p-y depths: option off", {}, "DEPTHS OF PRINTED P-Y CURVES\n"));
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(PyOutputDepths.UserYAtPYDepth(50, 100), 0.0);
    EXPECT_EQ(PyOutputDepths.i_User_Y_Points(7), 0);
    EXPECT_EQ(PyOutputDepths.i_PY_Depth_Reserved(100), 0);
    // The kept count and its depths go through the sort all the same.
    EXPECT_EQ(Depths(), (std::vector<double>{3.0, 8.0}));
}

// A depth line may give y-values after its depth: they are read over, the
// run prints what it prints without them, and the echo of the depths says
// they are not used. A note after the depth says nothing; the count line is
// held to its one value.
TEST(PrintedPyDepths, ValuesAfterADepthAreNotUsedAndTheEchoSaysSo) {
    // The input gives y-values on its first depth line. Taking them out yields the control run
    // that every accepted variant below must reproduce.
    const std::string given = test::Repro_File("py-depth-line-with-y-values-error80", "in.dat");
    const std::string plain = test::Replaced(given, "1 5.0 0.1 0.5 1.0\n", "1 5.0\n");
    const test::RunResult control = test::Run_Input(plain);
    ASSERT_EQ(control.status, 0) << control.messages;
    struct Case {
        const char* what;
        std::string input;
        std::string note;  // the echo's line, "" for none
    };
    const Case cases[] = {
        {"y-values after the first depth", given,
         "Values given after the depth on 1 depth line are not used (the first on line 52 of the input data file)."},
        {"y-values on two lines, a note after them",
         test::Replaced(given, "3 20.0\n", "3 20.0 0.5 and then a note\n"),
         "Values given after the depth on 2 depth lines are not used (the first on line 52 of the input data "
         "file)."},
        {"a note alone after a depth", test::Replaced(plain, "2 10.0\n", "2 10.0 below the clay crust\n"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::RunResult r = test::Run_Input(c.input);
        if (!c.note.empty()) {
            // The note is cut out together with the blank line before it, leaving the single line
            // break that the control report has there. Without this the comparison of the files
            // below could not succeed.
            const std::string echoed = "\n\n" + c.note + "\n";
            ASSERT_TRUE(test::Contains(r.report, echoed)) << r.report;
            r.report = test::Replaced(r.report, echoed, "\n");
        }
        // With the expected note removed, this catches a second copy of it; where no note is
        // expected, it catches any at all.
        EXPECT_FALSE(test::Contains(r.report, "are not used (the first on line")) << r.report;
        test::Expect_Same_Files(control, r, c.what);
    }
    // The heading is part of the replaced text so that the count line is the one changed, not some
    // other line holding a 3.
    const test::RunResult count = test::Run_Input(test::Replaced(given, "CURVES\n3\n", "CURVES\n3 5\n"));
    EXPECT_EQ(count.status, 180) << count.messages;
    EXPECT_TRUE(test::Contains(count.report, "1 value is read from it (3); left over: 5.")) << count.report;
}

TEST(SpecialBlocks, ValuesAfterAGoodRead) {
    const test::ReadResult r = test::Read_Input_Text(test::Test_Data("input-all-loading-sections.dat"));
    ASSERT_EQ(r.status, 0) << r.report;
    // A reference to the global record that the read has just filled, not a copy. The doubles are
    // compared exactly, so each must equal its literal to the last bit.
    const SpecialAnalysisControlsRecord& s = SpecialAnalysisControls;
    EXPECT_EQ(s.i_Kmatrix_Method, 2);
    EXPECT_EQ(s.i_Kmatrix_Points, 10);
    EXPECT_EQ(s.i_Kmatrix_Distribution, 1);
    EXPECT_EQ(s.KmatrixMaxDisplacement, 0.5);
    EXPECT_EQ(s.KmatrixMaxRotation, 0.01);
    EXPECT_EQ(s.i_Pushover_Fixity, 2);
    EXPECT_EQ(s.i_Pushover_Distribution, 1);
    EXPECT_EQ(s.i_Pushover_Points, 20);
    EXPECT_EQ(s.PushoverMaxDeflection, 2.0);
    EXPECT_EQ(s.PushoverMinDeflection, 0.1);
    EXPECT_EQ(s.PushoverAxialThrust, 75000.0);
    EXPECT_EQ(s.i_Buckling_Fixity, 1);
    EXPECT_EQ(s.i_Buckling_Loads, 10);
    EXPECT_EQ(s.BucklingHeadShear, 5000.0);
    EXPECT_EQ(s.BucklingMaxCompression, 500000.0);
}

// Each body holds just the lines its codes call for, and a check on a late value shows that the
// reader did not take a line too many or too few. The checks are plain function pointers, so they
// capture nothing and look at the global record.
TEST(SpecialBlocks, LinesReadDependOnTheCodes) {
    struct Case {
        const char* what;
        std::map<int, std::string> options;
        std::string body;
        void (*check)();
    };
    // In the pushover bodies the second line is the distribution code and the third the number of
    // points. Code 2 with 3 points reads three deflections before the thrust of -200; code 5 with
    // 10 points goes straight on to the thrust of 300.
    const Case cases[] = {
        {"stiffness method 0 reads three lines",
         {{3, "ComputeKmatrix YES"}},
         "FOUNDATION STIFFNESS\n0\n8\n0\n",
         [] {
             EXPECT_EQ(SpecialAnalysisControls.i_Kmatrix_Points, 8);
             EXPECT_EQ(SpecialAnalysisControls.KmatrixMaxDisplacement, 0.0);  // not read: 0, as at load
         }},
        {"pushover list of deflections",
         {{17, "ComputePushover YES"}},
         "PILE PUSHOVER ANALYSIS DATA\n1\n2\n3\n0.1\n0.5\n1.0\n-200.0\n",
         [] {
             EXPECT_EQ(SpecialAnalysisControls.i_Pushover_Points, 3);
             EXPECT_EQ(SpecialAnalysisControls.PushoverDeflection(3), 1.0);
             EXPECT_EQ(SpecialAnalysisControls.PushoverAxialThrust, -200.0);
         }},
        {"pushover with another distribution code reads no deflection line",
         {{17, "ComputePushover YES"}},
         "PILE PUSHOVER ANALYSIS DATA\n0\n5\n10\n300.0\n",
         [] { EXPECT_EQ(SpecialAnalysisControls.PushoverAxialThrust, 300.0); }},
        {"buckling takes seven lines whatever the fixity",
         {{18, "ComputePileBuckling YES"}},
         "PILE BUCKLING ANALYSIS DATA\n9\n4\n1.0\n2.0\n3.0\n4.0\n5.0\n",
         [] {
             // The code 9 is stored as given, and the seven lines are still read in order, so the
             // last one, 5.0, ends up as the maximum compression.
             EXPECT_EQ(SpecialAnalysisControls.i_Buckling_Fixity, 9);
             EXPECT_EQ(SpecialAnalysisControls.BucklingHeadSlope, 3.0);
             EXPECT_EQ(SpecialAnalysisControls.BucklingRotationalStiffness, 4.0);
             EXPECT_EQ(SpecialAnalysisControls.BucklingMaxCompression, 5.0);
         }},
    };
    for (const Case& c : cases) {
        // A value no case supplies. The stiffness case expects 0 here, which proves that the read
        // resets the field instead of leaving what an earlier read stored.
        SpecialAnalysisControls.KmatrixMaxDisplacement = -9.0;
        const test::ReadResult r = test::Read_Input_Text(Input_With(c.what, c.options, c.body));
        ASSERT_EQ(r.status, 0) << c.what << "\n" << r.report;
        // The checks do not know which case they serve, so the trace adds the case's name to any
        // failure inside them.
        SCOPED_TRACE(c.what);
        c.check();
    }
}

}  // namespace
}  // namespace tovak
