// The nominal moment capacity of the plot records 4b (computed sections) and
// 4 (user-entered curves) in the unit their labels name: inch-kips in US
// customary runs, kN-m in SI. Whole runs of a steel pipe whose capacity has a
// hand value, the plastic moment Fy Z of the tube.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/mode_run.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

// A bending-stiffness-only run of a steel pipe (section type 4) without
// axial thrust: diameter, wall, yield stress and modulus in the units of the
// run (in. and psi, or mm and kPa).
std::string Pipe_EI_Only(bool si, const std::string& pipe) {
    return std::string("TOVAKP7\nTITLE\nEI only of a steel pipe\n\n\n\n\nOPTIONS\n") +
           (si ? "Units SI\n" : "Units USCS\n") +
           "UseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\n"
           "ComputeEIOnly YES\nLoading STATIC     1\nIterations 100\nMaxDeflection 100.0\nTolerance 1.0E-5\n"
           "Increments 100\nPrintSummaryOnly NO\nPrintIncrement 1\nPrintPYCurves NO\nComputeInteraction NO\n"
           "ComputePushover NO\nComputePileBuckling NO\nSECTIONS\n1\n1\n4\n" +
           (si ? "18.288\n" : "60.0\n") + pipe + "AXIAL THRUST LOADS\n1\n1 0\nEND\n";
}

// The capacity of the last row of the section's capacity summary, the
// report's own value.
double Summary_Capacity(const test::RunResult& r) {
    const std::vector<std::string> lines = r.report_lines();
    for (std::size_t i = 0; i + 6 < lines.size(); ++i)
        if (lines[i].find("Summary of Results for Nominal (Unfactored) Moment Capacity") != std::string::npos)
            return std::stod(lines[i + 6].substr(26));
    ADD_FAILURE() << "no capacity summary";
    return 0.0;
}

// A 24-in. pipe with a 0.5-in. wall, Fy = 36 ksi: Z = (D^3 - d^3) / 6 =
// 276.1667 in^3, Fy Z = 9942.0 in-kips = 1123.30 kN-m. At the largest
// curvature of the computation the pipe keeps a small elastic core, so its
// capacity lies just below Fy Z: within 2 %. The record carries what the
// report prints, to its 0.1 in-kip or 0.1 kN-m.
TEST(CapacityPlotRecords, PipeCapacityOfRecord4bIsInTheUnitOfItsLabel) {
    struct Case {
        const char* what;
        bool si;
        std::string pipe;
        double fy_z;
        double printed;  // resolution of the report's value
        const char* label;
    };
    const double Z = (std::pow(24.0, 3) - std::pow(23.0, 3)) / 6.0;
    const double in_kip_to_kn_m = 4.4482216152605 * 0.0254;
    const Case cases[] = {
        {"US customary", false, "24.0\n0.5\n36000.0\n29000000.0\n", 36.0 * Z, 0.05,
         "Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1"},
        {"SI", true, "609.6\n12.7\n248211.28\n199947960.0\n", 36.0 * Z * in_kip_to_kn_m, 0.05,
         "Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::RunResult r = test::Run_Input(Pipe_EI_Only(c.si, c.pipe));
        ASSERT_EQ(r.status, 0) << r.messages;
        const std::vector<std::string> records = test::Plot_Records(r, "Line 4b");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_NE(records[0].find(c.label), std::string::npos) << records[0];
        const std::vector<double> v = test::Record_Numbers(records[0].substr(0, 5) + records[0].substr(15), 1, 2);
        EXPECT_EQ(v[1], 0.0);
        EXPECT_NEAR(v[2], Summary_Capacity(r), c.printed);
        EXPECT_LT(v[2], c.fy_z);
        EXPECT_NEAR(v[2] / c.fy_z, 1.0, 0.02);
    }
}

// A user-entered curve of a US customary run is entered in inch-pounds; its
// record 4 gives the largest moment, 2,000,000 in-lb, as 2000 in-kips.
TEST(CapacityPlotRecords, UserCurveCapacityOfRecord4IsInInchKips) {
    const std::string curve = "13\n60.0\n24.0\n1\n0.0\n2\n1000000.0\n4.0e9\n2000000.0\n2.0e9\n";
    const std::string input = "TOVAKP7\nTITLE\nEI only of a user curve\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\n"
                              "ComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\n"
                              "ComputeEIOnly YES\nLoading STATIC     1\nIterations 100\nMaxDeflection 100.0\n"
                              "Tolerance 1.0E-5\nIncrements 100\nPrintSummaryOnly NO\nPrintIncrement 1\n"
                              "PrintPYCurves NO\nComputeInteraction NO\nComputePushover NO\n"
                              "ComputePileBuckling NO\nSECTIONS\n1\n1\n" +
                              curve + "END\n";
    const test::RunResult r = test::Run_Input(input);
    ASSERT_EQ(r.status, 0) << r.messages;
    const std::vector<std::string> records = test::Plot_Records(r, "Line 4 :");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NE(records[0].find("Nom. Moment Cap. (in-kips) for input M-EI pile, Section 1"), std::string::npos);
    EXPECT_EQ(records[0].substr(30, 15), "  2.0000000E+03") << records[0];
}

}  // namespace
}  // namespace tovak
