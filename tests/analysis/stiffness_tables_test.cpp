// Pile-head stiffness tables after the last step of a stiffness-matrix
// analysis: K22 = |V / y| and K32 = |M / y| of the zero-rotation steps,
// K23 = |V / theta| and K33 = |M / theta| of the zero-deflection steps, in the
// report and in plot records 14 and 15.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/load_case_report.h"
#include "engine/model/analysis_results.h"
#include "engine/model/codes.h"
#include "engine/model/run_options.h"
#include "engine/model/analysis_mode_controls.h"
#include "engine/report/format.h"
#include "engine/report/report_writers.h"
#include "support/output_channels.h"

namespace tovak {
namespace {

class StiffnessTables : public test::OutputChannelsTest {
protected:
    // Step s: head slope, shear, moment and deflection captured at node 1.
    static void Step(int s, double theta, double V, double M, double y) {
        AnalysisResults.HeadSlopeOfCase(s) = theta;
        AnalysisResults.HeadShearOfCase(s) = V;
        AnalysisResults.HeadMomentOfCase(s) = M;
        AnalysisResults.HeadDeflectionOfCase(s) = y;
    }
};

TEST_F(StiffnessTables, TwoStepsEach) {
    RunOptions.IUNITS = kUnitsUS;
    SpecialAnalysisControls.i_Kmatrix_Method = 1;
    SpecialAnalysisControls.i_Kmatrix_Points = 2;
    Step(1, 1e-12, 1000.0, -40000.0, 0.05);  // zero rotation, deflection steps
    Step(2, -2e-12, 2500.0, -90000.0, 0.1);
    Step(3, -0.001, -1200.0, 300000.0, 1e-9);  // zero deflection, rotation steps
    Step(4, -0.002, -2000.0, 520000.0, 0.0);
    Print_Pile_Head_Stiffness_Tables();

    const auto plot = Lines(Plot);
    ASSERT_EQ(plot.size(), 3u);
    EXPECT_EQ(plot[0], "    2" + std::string(99, ' ') + "Line 14: Number of stiffness matrix K-values computed");
    auto record = [](std::vector<double> v) {
        std::string s;
        for (double x : v) s += Format_Scientific(x, 15, 7);
        return s + "  Line 15: V, M, K22, K23, K32, K33, ytop, theta";
    };
    // V and y of the deflection step s, M and theta of the rotation step K + s.
    EXPECT_EQ(plot[1], record({1000.0, 300000.0, 20000.0, 1.2e6, 800000.0, 3.0e8, 0.05, 0.001}));
    EXPECT_EQ(plot[2], record({2500.0, 520000.0, 25000.0, 1.0e6, 900000.0, 2.6e8, 0.1, 0.002}));

    const auto report = Lines(Report);
    auto row = [](std::vector<double> v) {
        std::string s;
        for (double x : v) s += Real_Number_Field(x, 13);
        return s;
    };
    const std::string dashes = "  -----------  -----------  -----------  -----------  -----------  -----------";
    int first = -1, second = -1;
    for (std::size_t i = 0; i < report.size(); ++i)
        if (report[i] == dashes) (first < 0 ? first : second) = static_cast<int>(i);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, first);
    EXPECT_EQ(report[static_cast<std::size_t>(first - 1)],
              "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. ");
    EXPECT_EQ(report[static_cast<std::size_t>(first + 1)], row({0.05, 1e-12, 1000.0, 40000.0, 20000.0, 800000.0}));
    EXPECT_EQ(report[static_cast<std::size_t>(first + 2)], row({0.1, 2e-12, 2500.0, 90000.0, 25000.0, 900000.0}));
    EXPECT_EQ(report[static_cast<std::size_t>(second + 1)], row({1e-9, 0.001, 1200.0, 300000.0, 1.2e6, 3.0e8}));
    // A zero head deflection in a rotation step leaves y itself at 0: its
    // K23 and K33 do not divide by it.
    EXPECT_EQ(report[static_cast<std::size_t>(second + 2)], row({0.0, 0.002, 2000.0, 520000.0, 1.0e6, 2.6e8}));
    EXPECT_EQ(report[static_cast<std::size_t>(second + 3)], "");
    EXPECT_NE(std::find(report.begin(), report.end(), "  Computations Based Maximum Displacements Computed in Load Case 1"),
              report.end());
}

// A deflection step with no head deflection has no K22 or K32: the report
// shows "Not-a-Number", never a plain number.
TEST_F(StiffnessTables, ZeroDeflectionIsNotAStiffness) {
    RunOptions.IUNITS = kUnitsSI;
    SpecialAnalysisControls.i_Kmatrix_Method = 0;
    SpecialAnalysisControls.i_Kmatrix_Points = 1;
    Step(1, 0.0, 0.0, 0.0, 0.0);
    Step(2, -0.001, -10.0, 30.0, 0.0);
    Print_Pile_Head_Stiffness_Tables();
    const auto report = Lines(Report);
    const std::string dashes = "  -----------  -----------  -----------  -----------  -----------  -----------";
    const auto at = std::find(report.begin(), report.end(), dashes);
    ASSERT_NE(at, report.end());
    EXPECT_EQ(*(at - 1), "     meters       radians       kN          kN-m         kN/m         kN-m/m  ");
    const std::string& r = *(at + 1);
    EXPECT_EQ(r.substr(52), Real_Number_Field(NAN, 13) + Real_Number_Field(NAN, 13));
}

}  // namespace
}  // namespace tovak
