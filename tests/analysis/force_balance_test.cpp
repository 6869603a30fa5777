// Output force-balance check: the limit of the largest moment imbalance in
// each system of units, the verification line and the warning with their
// print conditions, the warning texts of the report and the run-message
// file, and the node numbers the warning names; the global balances of a
// solution on every stiffness profile and head type, and warning 361 of a
// load case out of them.
//
// The imbalances are made by hand: a pile at rest (no deflection, load or
// spring, h = 1) whose moments alone are out of balance. A head moment R
// with zero moments below gives Rm = R at the first segment (node 3) and a
// force imbalance R / 2 there; a moment X at node v - 1 alone gives the
// largest moment imbalance X at the call after the tip (node v + 1) and the
// force imbalance -X / 2 at node v - 1.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "analysis/force_balance.h"
#include "analysis/node_results.h"
#include "engine/model/analysis_results.h"
#include "engine/model/codes.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/report/report_writers.h"
#include "engine/report/unit_labels.h"
#include "run/harness_reset.h"
#include "support/beam_on_foundation.h"
#include "support/lateral_input.h"
#include "support/output_channels.h"
#include "support/run_fixture.h"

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
        // One inch-pound converted exactly: 0.0254 m x 4.4482216152605e-3 kN.
        {"SI at the limit", kUnitsSI, 0.0254 * 4.4482216152605e-3, false, false, 1, true, false},
        {"SI above the limit", kUnitsSI, 1.0000001 * 0.0254 * 4.4482216152605e-3, false, false, 1, false, true},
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

// ---------------------------------------------------------------------------
// Horizontal balance of a solution, as a length study judges its rows. The
// difference equations balance their shears exactly, whatever the stiffness
// does along the pile: each row carries the moments of its node and of the
// nodes beside it with their own stiffnesses. Only the head-shear row takes
// the moment of node 2 with the stiffness of node 1, and the tip row the
// moment of node v-1 with the mean of the last two; where an elastic section
// tapers, the shears printed below the head follow the head shear plus that
// step (about half the change of stiffness per increment, 0.2 % of the head
// shear for a 16-to-14-in pole at 100 increments), not an error. Over a table
// of stiffness profiles and every head type, a solution of the engine's own
// equations balances to round-off; a shear put wrong by 1 % of the loads is
// found at the tip and at the node of the largest shear.

struct BalanceProfile {
    const char* what;
    int section_type;  // elastic sections keep their own stiffness at node 2
    double tip_over_head;  // stiffness at the tip over that at the head, linear in depth
};

struct BalanceHead {
    int type;
    double c1, c2;
};

// A 100-increment pile whose stiffness runs linearly from 2e5 at the head to
// `ratio` times that at the tip; soil from node 5 down, stiffening with
// depth; an axial thrust. Solved once (the problem is linear) with a pass of
// the node results.
void Solve_Tapered_Pile(const BalanceProfile& profile, const BalanceHead& head) {
    Reset_Engine_State();
    test::Set_Up_Uniform_Pile(100, test::UniformPile{});
    PileNodesRecord& pn = PileNodes;
    const int v = pn.i_Number_of_Nodes;
    PileSectionTable.Section(1).i_Section_Type_Input = profile.section_type;
    for (int i = 1; i <= v; ++i) {
        pn.EINode(i) = 2.0e5 * (1.0 + (profile.tip_over_head - 1.0) * (i - 1) / (v - 1.0));
        pn.EsNode(i) = i <= 5 ? 0.0 : 3000 + 800 * pn.XNode(i);
    }
    test::Set_Head_Conditions(head.type, head.c1, head.c2);
    pn.QAxial = 3000.0;
    RunStatus.i_Current_Load_Case = 1;
    PileHeadLoadCases.i_Load_Type(1) = head.type;
    PileHeadLoadCases.LoadCondition1(1) = head.c1;
    PileHeadLoadCases.LoadCondition2(1) = head.c2;
    Solve_Finite_Difference_Equations(1);
    for (int i = 1; i <= v; ++i) Compute_Node_Results(i);
}

// The loads the balance is measured against, as the check takes them: the
// head shear of the equations (the central one for a type-5 head, whose
// printed head shear is one-sided) and the head moment over the length.
double Balance_Scale(int type) {
    const PileNodesRecord& pn = PileNodes;
    const double h = pn.HIncrement;
    double V = pn.HeadShear;
    if (type == kHeadDeflectionSlope) V = pn.QAxial * (pn.YNode(2) - pn.YNode0) / (2 * h) + Head_Bending_Shear();
    return std::fabs(V) + std::fabs(pn.HeadMoment) / pn.XPileLength;
}

TEST(StudyRowBalance, TaperedAndUniformPilesBalanceToRoundOff) {
    const BalanceProfile profiles[] = {
        {"uniform elastic", kElasticSection, 1.0},
        {"elastic, narrowing to 0.6 of its head stiffness", kElasticSection, 0.6},
        {"elastic, widening to 1.7 times its head stiffness", kElasticSection, 1.7},
        {"elastic-plastic, narrowing to 0.3", kElasticPlasticSection, 0.3},
        {"concrete, stiffness falling to 0.5 (node 2 takes the head's)", kRectangularConcrete, 0.5},
    };
    const BalanceHead heads[] = {{kHeadShearMoment, 100, 50},
                                 {kHeadShearSlope, 100, 0.0},
                                 {kHeadShearRotationalStiffness, 100, 1.0e5},
                                 {kHeadDeflectionMoment, 0.01, 20},
                                 {kHeadDeflectionSlope, 0.01, -0.001}};
    for (const BalanceProfile& profile : profiles) {
        for (const BalanceHead& head : heads) {
            SCOPED_TRACE(std::string(profile.what) + ", head type " + std::to_string(head.type));
            Solve_Tapered_Pile(profile, head);
            ASSERT_EQ(RunStatus.i_Error_Status, 0);
            const PileNodesRecord& pn = PileNodes;
            const int v = pn.i_Number_of_Nodes;
            // The whole pile from the head shear of the equations, without
            // any step of stiffness at the tip: a tapered elastic section's
            // tip row takes the moment above the tip with that node's own
            // stiffness, so it balances to round-off as a uniform pile does;
            // a section of computed stiffness keeps the mean of the last two
            // stiffnesses there and is off by that step.
            if (head.type == kHeadShearMoment) {
                const double h = pn.HIncrement;
                double whole = pn.HeadShear - pn.TipShearForce;
                for (int i = 1; i <= v; ++i)
                    whole += ((i == 1 || i == v) ? h / 2 : h) * Node_Lateral_Load(i);
                if (profile.tip_over_head == 1.0 || Is_EI_Given(profile.section_type)) {
                    EXPECT_LT(std::fabs(whole) / Balance_Scale(head.type), 1e-10);
                } else {
                    EXPECT_GT(std::fabs(whole) / Balance_Scale(head.type), 1e-7);
                }
            }
            EXPECT_LT(Global_Force_Imbalance(), 1e-10);
            // The moments about the head take the same step of the tip row.
            EXPECT_LT(Global_Moment_Imbalance(), 1e-10);
            // A tip shear wrong by 1 % of the loads.
            const double scale = Balance_Scale(head.type);
            const double tip = pn.VNode(v);
            PileNodes.VNode(v) = tip + 0.01 * scale;
            EXPECT_NEAR(Global_Force_Imbalance(), 0.01, 1e-8);
            PileNodes.VNode(v) = tip;
            // A mid-pile shear above all the others by 1 % of the loads.
            double largest = 0.0;
            for (int i = 1; i <= v; ++i) largest = std::max(largest, std::fabs(pn.VNode(i)));
            PileNodes.VNode(v / 2) = std::copysign(largest, pn.VNode(v / 2)) + std::copysign(0.01 * scale, pn.VNode(v / 2));
            EXPECT_GE(Global_Force_Imbalance(), 0.01 - 1e-8);
        }
    }
}

}  // namespace
}  // namespace tovak

namespace tovak {
namespace {

// Every load case's balance is checked. A general-units pipe whose
// dimensions were left in millimetres (EI 2.1e17 against springs of 1.2e7)
// printed a moment of 1953.6 at a free head and ended with warning 361 while
// its head equations were eliminated in their rows' order: solved with
// pivoting it balances, as its control in metres does, a rigid pile on its
// springs (1.8227e-6 at the free head: 4 H / (Es L) = 1.8226e-6). On springs
// of 30 (1.5e-15 of its bending terms at 100 increments) the sweep itself
// rounds them away in part: the case is out of force balance, its head 19 %
// below the rigid pile's, and ends with warning 361 naming the case and the
// balance.
TEST(LoadCaseBalance, CaseOutOfBalanceEndsWithWarning361) {
    const std::string file = test::Test_Data("repro/load-case-out-of-balance-status0/in.dat");
    std::string metres = file;
    for (const auto& [mm, m] : {std::pair{"\n609.6\n", "\n0.6096\n"}, std::pair{"\n12.7\n", "\n0.0127\n"}}) {
        ASSERT_NE(metres.find(mm), std::string::npos);
        metres.replace(metres.find(mm), std::string(mm).size(), m);
    }
    const std::string subgrade = "\n10.0 20000.0\n", weak = "\n10.0 30.0\n";
    const std::string soft = test::Replaced(test::Replaced(file, subgrade, weak), subgrade, weak);
    const struct {
        const char* what;
        std::string input;
        int status;
        std::vector<std::string> notes;
    } cases[] = {
        {"dimensions in mm", file, 0, {}},
        {"dimensions in mm, springs the sweep rounds away", soft, -361,
         {"Load case 1: its horizontal forces off balance by 0.179 of the loads applied."}},
        {"dimensions in m", metres, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::Clear_Carried_Over_Records();
        const test::RunResult r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, c.status) << r.messages;
        EXPECT_EQ(test::Contains(r.report, "**** Warning - Load Case Out of Balance ****"), !c.notes.empty());
        for (const std::string& note : c.notes) EXPECT_TRUE(test::Contains(r.report, "\n" + note + "\n")) << note;
    }
}

}  // namespace
}  // namespace tovak
