// Two calls in one process: a file that holds all its sections writes in the
// second call what it writes in a fresh process. Here for the two kinds of
// value a run must not take from the call before: the thrust list, which
// every run derives for itself (with the interaction option too), and
// the control blocks of the special analyses, which a section the file holds
// replaces whole (a field the block's method does not read is 0, as at load).
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/analysis_mode_controls.h"
#include "engine/model/records.h"
#include "engine/report/date_time.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

// A bending-stiffness-only run of a drilled shaft with its own two thrusts.
std::string Shaft_EI_Only(bool interaction) {
    return std::string("TOVAKP7\nTITLE\nEI only of a drilled shaft\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\n"
                       "ComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\n"
                       "ComputeEIOnly YES\nLoading STATIC     1\nIterations 100\nMaxDeflection 10.0\n"
                       "Tolerance 0.00001\nIncrements 100\nPrintSummaryOnly NO\nPrintIncrement 1\n"
                       "PrintPYCurves NO\nComputeInteraction ") +
           (interaction ? "YES\nCode ACI318" : "NO") +
           "\nComputePushover NO\nComputePileBuckling NO\n"
           "SECTIONS\n1\n1\n1\n40\n36\n4000\n0.75\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
           "Rebar in circle\n60000\n29000000\n8\n1\n1.0\n0.79\n3\n0\n"
           "AXIAL THRUST LOADS\n2\n1 0\n2 200000\nEND\n";
}

// The input with the first occurrence of one text replaced by another.
std::string With(std::string input, const std::string& from, const std::string& to) {
    const std::size_t at = input.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) input.replace(at, from.size(), to);
    return input;
}

// A whole run in a directory of its own, with names for the
// moment-versus-EI files the sections may write.
test::RunResult Run_With_MEI_Names(const std::string& input) {
    test::RunDirectory d;
    d.Write_Standard_Names();
    d.Write_MEI_Names("mei-1.out\nmei-2.out\nmei-3.out\n");
    d.Write_Input(input);
    return d.Run();
}

std::string Plot_Line(const test::RunResult& r, std::size_t n) {
    const std::vector<std::string> lines = r.plot_lines();
    return n <= lines.size() ? lines[n - 1] : std::string();
}

// The interaction option computes no diagram: the run derives its thrust
// list from its own thrusts as without it (plot line 3 says 2), and after a
// run that built three others it writes what it writes fresh.
TEST(LaterCall, AnInteractionRunDerivesItsOwnThrustsAfterTheCallBefore) {
    Set_Fixed_Date_Time({2026, 3, 4, 5, 6, 7});
    Reset_All_Records();
    const test::RunResult fresh = Run_With_MEI_Names(Shaft_EI_Only(true));
    ASSERT_EQ(fresh.status, 0);
    EXPECT_EQ(Plot_Line(fresh, 3).substr(0, 5), "    2");

    Reset_All_Records();
    const test::RunResult built = Run_With_MEI_Names(
        With(Shaft_EI_Only(false), "AXIAL THRUST LOADS\n2\n1 0\n2 200000\n", "AXIAL THRUST LOADS\n3\n1 0\n2 100000\n3 300000\n"));
    ASSERT_EQ(built.status, 0);
    ASSERT_EQ(Plot_Line(built, 3).substr(0, 5), "    3");  // the earlier call derives three thrusts
    test::Expect_Same_Files(fresh, Run_With_MEI_Names(Shaft_EI_Only(true)), "interaction run after another list");
    Clear_Fixed_Date_Time();
}

// What a run leaves in the control blocks, field by field.
std::vector<double> Control_Fields() {
    const SpecialAnalysisControlsRecord& s = SpecialAnalysisControls;
    std::vector<double> f = {double(s.i_Kmatrix_Method), double(s.i_Kmatrix_Points),
                             double(s.i_Kmatrix_Distribution), s.KmatrixMaxDisplacement, s.KmatrixMaxRotation,
                             double(s.i_Pushover_Fixity), double(s.i_Pushover_Distribution),
                             double(s.i_Pushover_Points), s.PushoverMaxDeflection, s.PushoverMinDeflection,
                             s.PushoverAxialThrust, double(s.i_Buckling_Fixity), double(s.i_Buckling_Loads),
                             s.BucklingHeadShear, s.BucklingHeadMoment, s.BucklingHeadSlope,
                             s.BucklingRotationalStiffness, s.BucklingMaxCompression};
    for (int k = 1; k <= kMaxPushoverDeflections; ++k) f.push_back(s.PushoverDeflection(k));
    return f;
}

// Each pair sets, in the earlier call, a field that the later file's section
// does not read for its method: the two pushover extremes under listed
// deflections, the listed deflections under a generated series, the two
// stiffness-matrix maxima under the loads of case 1. The maxima print
// nowhere for that method, so the records are compared as well as the files.
TEST(LaterCall, ASpecialAnalysisSectionReplacesEveryFieldOfItsBlock) {
    const std::string listed = test::Test_Data("echo-analysis-controls-pile.dat");
    const std::string generated = With(listed, "PILE PUSHOVER ANALYSIS DATA\n2\n2\n3\n0.5\n1.0\n2.0\n0.0\n",
                                       "PILE PUSHOVER ANALYSIS DATA\n2\n1\n20\n2.0\n0.1\n0.0\n");
    const std::string loads_of_case_1 =
        With(listed, "FOUNDATION STIFFNESS\n2\n8\n1\n1.5\n0.01\n", "FOUNDATION STIFFNESS\n0\n8\n1\n");
    struct Case {
        const char* what;
        std::string earlier, later;
    };
    const Case cases[] = {
        {"listed pushover deflections after generated ones", generated, listed},
        {"generated pushover deflections after listed ones", listed, generated},
        {"stiffness matrix from the loads of case 1 after user maxima", listed, loads_of_case_1},
    };
    Set_Fixed_Date_Time({2026, 3, 4, 5, 6, 7});
    for (const Case& c : cases) {
        Reset_All_Records();
        const test::RunResult fresh = Run_With_MEI_Names(c.later);
        const std::vector<double> fresh_fields = Control_Fields();
        ASSERT_LE(fresh.status, 0) << c.what;  // 0 or a warning

        Reset_All_Records();
        ASSERT_LE(Run_With_MEI_Names(c.earlier).status, 0) << c.what;
        const test::RunResult later = Run_With_MEI_Names(c.later);
        test::Expect_Same_Files(fresh, later, c.what);
        EXPECT_EQ(Control_Fields(), fresh_fields) << c.what;
    }
    Clear_Fixed_Date_Time();
}

}  // namespace
}  // namespace tovak
