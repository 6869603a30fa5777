// Output force-balance check: the limit of the largest moment imbalance in
// each system of units, the verification line and the warning with their
// print conditions, the warning texts of the report and the run-message
// file, and the node numbers the warning names.
//
// The imbalances are made by hand: a pile at rest (no deflection, load or
// spring, h = 1) whose moments alone are out of balance. A head moment R
// with zero moments below gives Rm = R at the first segment (node 3) and a
// force imbalance R / 2 there; a moment X at node v - 1 alone gives the
// largest moment imbalance X at the call after the tip (node v + 1) and the
// force imbalance -X / 2 at node v - 1.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/force_balance.h"
#include "engine/model/analysis_results.h"
#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/report/report_writers.h"
#include "engine/report/unit_labels.h"
#include "support/output_channels.h"

namespace tovak {
namespace {

constexpr int kNodes = 11;

class ForceBalance : public test::OutputChannelsTest {
protected:
    void Set_Up(int units, double head_moment) {
        RunOptions = RunOptionsRecord{};
        RunOptions.IUNITS = units;
        Set_Unit_Labels(units);
        PileNodes = PileNodesRecord{};
        PileNodes.i_Number_of_Nodes = kNodes;
        PileNodes.HIncrement = 1.0;
        for (int i = 1; i <= kNodes; ++i) PileNodes.EINode(i) = 1.0e6;
        PileNodes.HeadMoment = head_moment;
    }
    // The walk of the case report: moments M(i) handed over node by node.
    void Walk(const std::vector<double>& moments, int mode = 1) {
        Start_Output_Force_Balance();
        Set_Force_Balance_Previous_Moment(moments[0]);
        Set_Force_Balance_Previous_Moment(moments[1]);
        for (int i = 3; i <= kNodes; ++i) {
            AnalysisResults.MNodeCur = moments[static_cast<std::size_t>(i - 1)];
            Verify_Output_Force_Balance(i, mode);
        }
        AnalysisResults.MNodeCur = 0.0;
        Verify_Output_Force_Balance(kNodes + 1, mode);
    }
    void Walk_With_Head_Moment_Only(int mode = 1) { Walk(std::vector<double>(kNodes, 0.0), mode); }
};

const std::string kVerified =
    "Output Verification: Computed forces and moments are within specified convergence limits.";

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

TEST_F(ForceBalance, LimitAndPrintConditions) {
    struct Case {
        const char* what;
        int units;
        double R;
        bool kmatrix, summary_only;
        int mode;
        bool verified, warned;
    };
    const Case cases[] = {
        {"US at the limit", kUnitsUS, 1.0, false, false, 1, true, false},
        {"US above the limit", kUnitsUS, 1.0000001, false, false, 1, false, true},
        {"US negative, judged on its magnitude", kUnitsUS, -1.5, false, false, 1, false, true},
        {"SI at the limit", kUnitsSI, 0.00011298, false, false, 1, true, false},
        {"SI above the limit", kUnitsSI, 0.000113, false, false, 1, false, true},
        {"general units have no limit", kUnitsGeneral, 5.0, false, false, 1, false, false},
        {"stiffness-matrix option: no verification line", kUnitsUS, 0.5, true, false, 1, false, false},
        {"stiffness-matrix option: the warning still", kUnitsUS, 2.0, true, false, 1, false, true},
        {"summary only: no verification line", kUnitsUS, 0.5, false, true, 1, false, false},
        {"summary only: the warning still", kUnitsUS, 2.0, false, true, 1, false, true},
        {"mode 0 writes no warning", kUnitsUS, 2.0, false, false, 0, false, false},
    };
    for (const Case& c : cases) {
        Fresh_Case();
        Set_Up(c.units, c.R);
        RunOptions.ib_ComputeKmatrix_1T0F = c.kmatrix;
        RunOptions.b_PrintSummaryOnly = c.summary_only;
        Walk_With_Head_Moment_Only(c.mode);
        EXPECT_DOUBLE_EQ(Output_Force_Imbalance().moment, c.R) << c.what;
        EXPECT_EQ(Output_Force_Imbalance().moment_node, 3) << c.what;
        const auto report = Lines(Report), messages = Lines(Message);
        EXPECT_EQ(Has(report, kVerified), c.verified) << c.what;
        bool report_warned = false, message_warned = false;
        for (const std::string& l : report) report_warned |= l.find("SOLUTION ERROR 5501") != std::string::npos ||
                                                             l.find("Solution Error 5501") != std::string::npos;
        for (const std::string& l : messages) message_warned |= l.find("550 ****") != std::string::npos;
        EXPECT_EQ(report_warned, c.warned) << c.what;
        EXPECT_EQ(message_warned, c.warned) << c.what;
        if (!c.warned && !c.verified) {
            EXPECT_TRUE(report.empty()) << c.what;
        }
    }
}

const std::vector<std::string> kExplanationThreeNodesFromTop = {
    "Force and moment imbalances may be too large for a good solution.",
    "",
    "The cause of the imbalance may be due to extreme changes in magnitude",
    "of nonlinear bending stiffness within three nodal points of the top of the pile",
    "which may affect the finite difference computation of shear force.",
    "",
    "Please examine curves and printed output for deflection, moment, shear force,",
    "and number of iterations to determine if computed values are reasonable.",
    "If the shear force shows large changes, increase the number of nodal points",
    "(pile increments) and repeat the analysis.",
    "",
};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b,
                              const std::vector<std::string>& c = {}) {
    a.insert(a.end(), b.begin(), b.end());
    a.insert(a.end(), c.begin(), c.end());
    return a;
}

TEST_F(ForceBalance, WarningTextsInUSCustomaryUnits) {
    Set_Up(kUnitsUS, 2.0);
    Walk_With_Head_Moment_Only();
    EXPECT_EQ(Lines(Report),
              Join({"", "", "**** Warning - POSSIBLE SOLUTION ERROR 5501 ****", ""}, kExplanationThreeNodesFromTop,
                   {"Maximum internal moment imbalance for pile        = " + Real_Number_Field(2.0, 12) + " in-lbs",
                    "Maximum internal lateral force imbalance for pile = " + Real_Number_Field(1.0, 12) + " lbs"}));
    EXPECT_EQ(Lines(Message),
              Join({"", "", "**** Warning - POSSIBLE SOLUTION ERROR 550 ****", ""}, kExplanationThreeNodesFromTop,
                   {"Maximum internal moment imbalance for pile solution         =  2.00000E+00 in-lbs at node 3",
                    "Maximum internal lateral force imbalance for pile  solution =  1.00000E+00 lbs at node 3"}));
}

TEST_F(ForceBalance, WarningTextsInSIUnits) {
    Set_Up(kUnitsSI, 0.0002);
    Walk_With_Head_Moment_Only();
    std::vector<std::string> explanation = kExplanationThreeNodesFromTop;
    explanation[3] = "of nonlinear bending stiffness within the top three nodal points of the pile";
    EXPECT_EQ(Lines(Report),
              Join({"", "", "**** Warning - Possible Solution Error 5501 ****", ""}, explanation,
                   {"Maximum internal moment imbalance for pile        = " + Real_Number_Field(0.0002, 12) + " m-kN", "",
                    "Maximum internal lateral force imbalance for pile = " + Real_Number_Field(0.0001, 12) + " kN", ""}));
    // The run-message file has the US wording under its own heading.
    EXPECT_EQ(Lines(Message),
              Join({"", "", "**** Warning - Possible Solution Error 550 ****", ""}, kExplanationThreeNodesFromTop,
                   {"Maximum internal moment imbalance for pile solution         =  2.00000E-04 m-kN at node 3",
                    "Maximum internal lateral force imbalance for pile  solution =  1.00000E-04 kN at node 3"}));
}

// The node numbers are the call indices: the call after the tip is v + 1.
TEST_F(ForceBalance, ImbalanceAfterTheTipIsReportedAtNodeVPlusOne) {
    Set_Up(kUnitsUS, 0.0);
    std::vector<double> moments(kNodes, 0.0);
    moments[kNodes - 2] = 4.0;  // node v - 1
    Walk(moments);
    const ForceImbalance m = Output_Force_Imbalance();
    EXPECT_DOUBLE_EQ(m.moment, 4.0);
    EXPECT_EQ(m.moment_node, kNodes + 1);
    EXPECT_DOUBLE_EQ(m.force, -2.0);
    EXPECT_EQ(m.force_node, kNodes - 1);
    const auto messages = Lines(Message);
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[messages.size() - 2],
              "Maximum internal moment imbalance for pile solution         =  4.00000E+00 in-lbs at node 12");
    EXPECT_EQ(messages.back(),
              "Maximum internal lateral force imbalance for pile  solution = -2.00000E+00 lbs at node 10");
}

}  // namespace
}  // namespace tovak
