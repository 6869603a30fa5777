// The load-case report in its other modes, on a pile set up in the records:
// the maxima per pile section (and a case number beyond their tables), the
// steps of a stiffness-matrix run, the LRFD heading, general units and the
// buckling heading after the last case.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "support/beam_on_foundation.h"
#include "engine/model/analysis_results.h"
#include "engine/model/codes.h"
#include "engine/model/lrfd_tables.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/analysis_mode_controls.h"
#include "engine/report/unit_labels.h"
#include "support/output_channels.h"

namespace tovak {
namespace {

constexpr int kIncrements = 40;

bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

int Count(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

// The uniform pile of the solution tests (SI units, 41 nodes) deflected as
// the exact beam under a head shear, in two sections: nodes 1-20 and 21-41.
class LoadCaseReportModes : public test::OutputChannelsTest {
protected:
    void SetUp() override {
        OutputChannelsTest::SetUp();
        const test::UniformPile pile;
        test::Set_Up_Uniform_Pile(kIncrements, pile);
        RunOptions = RunOptionsRecord{};
        RunOptions.IUNITS = kUnitsSI;
        RunOptions.i_Analysis_Type = kAnalysisLateral;
        RunOptions.i_Print_Increment = 10;
        Set_Unit_Labels(kUnitsSI);
        RunStatus = RunStatusRecord{};
        AnalysisResults = AnalysisResultsRecord{};
        PileHeadLoadCases = PileHeadLoadCasesRecord{};
        PileSectionTable.i_Number_of_Sections = 2;
        for (int i = 1; i <= kIncrements + 1; ++i) PileSectionTable.i_SectionOfNode(i) = i <= 20 ? 1 : 2;
        PileSectionTable.Section(2).i_Section_Type_Input = kRectangularConcrete;

        test::BeamOnFoundation b(pile.EI, pile.Es, 0.0, pile.L);
        b.Solve(test::Shear_Is(100.0), test::Moment_Is(0), test::Moment_Is(0), test::Shear_Is(0));
        PileNodesRecord& pn = PileNodes;
        const double h = pn.HIncrement;
        for (int i = 1; i <= kIncrements + 2; ++i) pn.YNode(i) = b.Y((i - 1) * h);
        pn.YNode0 = b.Y(-h);
        pn.YNodeMinus1 = b.Y(-2 * h);
        pn.i_Head_Load_Type = kHeadShearMoment;
        pn.HeadShear = 100.0;
    }
    static void Set_Cases(int n) {
        PileHeadLoadCases.i_Number_of_Load_Cases = n;
        for (int k = 1; k <= std::min(n, kMaxLoadCaseSlots); ++k) {
            PileHeadLoadCases.i_Load_Type(k) = kHeadShearMoment;
            PileHeadLoadCases.LoadCondition1(k) = 100.0;
        }
    }
};

TEST_F(LoadCaseReportModes, MaximaPerSectionAndPerCase) {
    Set_Cases(2);
    Print_Computed_Values_For_Load_Case(2, 7);
    const AnalysisResultsRecord& ar = AnalysisResults;
    const PileNodesRecord& pn = PileNodes;
    for (int s = 1; s <= 2; ++s) {
        int node = 0;
        double m = 0.0;
        for (int i = s == 1 ? 1 : 21; i <= (s == 1 ? 20 : 41); ++i)
            if (std::fabs(pn.MNode(i)) > std::fabs(m)) {
                m = pn.MNode(i);
                node = i;
            }
        EXPECT_EQ(ar.MMaxCaseSection(s, 2), m) << s;
        EXPECT_EQ(ar.i_NodeMMax(s, 2), node) << s;
    }
    // The largest shear is the head's (the sampled exact field gives it to 0.4 percent).
    EXPECT_NEAR(ar.VMaxCaseSection(1, 2), 100.0, 1.0);
    EXPECT_EQ(ar.VMaxCaseSection(1, 2), ar.VTopCase(2));
    EXPECT_EQ(ar.i_NodeVMax(1, 2), 1);
    EXPECT_EQ(ar.MMaxCase(2), ar.MMaxCaseSection(1, 2));  // the largest moment lies in section 1
    EXPECT_EQ(ar.YTopCase(2), pn.YNode(1));
    EXPECT_EQ(ar.VTopCase(2), ar.HeadShearOfCase(2));
    EXPECT_EQ(ar.SHeadCase(2), ar.SHeadComputed);
    EXPECT_EQ(ar.MMaxCaseSection(1, 1), 0.0);  // another case untouched
    const auto report = Lines(Report);
    EXPECT_TRUE(Contains(report, "Number of iterations             =              7"));
    EXPECT_EQ(Count(report, "   Pile-head deflection"), 0);
    EXPECT_EQ(Count(report, "Pile-head deflection             = "), 1);
}

// The per-section tables hold 100 cases; case 150 has per-case results only.
TEST_F(LoadCaseReportModes, CaseBeyondTheSectionTables) {
    Set_Cases(150);
    Print_Computed_Values_For_Load_Case(150, 6);
    EXPECT_EQ(AnalysisResults.YTopCase(150), PileNodes.YNode(1));
    EXPECT_NE(AnalysisResults.MMaxCase(150), 0.0);
    for (int s = 1; s <= kMaxResultSections; ++s) EXPECT_EQ(AnalysisResults.MMaxCaseSection(s, kMaxLoadCases), 0.0);
}

// Steps of a stiffness-matrix run: nothing but the stiffness tables after the
// last step, no node records; the values captured at node 1 feed the tables.
TEST_F(LoadCaseReportModes, StiffnessMatrixSteps) {
    RunStatus.b_Kmatrix_Run = true;
    RunOptions.b_PrintSummaryOnly = true;
    SpecialAnalysisControls.i_Kmatrix_Points = 1;
    Set_Cases(2);
    Print_Computed_Values_For_Load_Case(1, 6);
    EXPECT_EQ(AnalysisResults.HeadDeflectionOfCase(1), PileNodes.YNode(1));
    EXPECT_NEAR(AnalysisResults.HeadShearOfCase(1), 100.0, 1.0);
    Print_Computed_Values_For_Load_Case(2, 6);
    const auto report = Lines(Report), plot = Lines(Plot);
    EXPECT_FALSE(Contains(report, "Computed Values"));
    EXPECT_FALSE(Contains(report, "Output Summary"));
    EXPECT_EQ(Count(report, "Computed Pile-head Stiffness Matrix Values"), 1);
    EXPECT_EQ(plot.size(), 2u);  // records 14 and 15
    EXPECT_TRUE(Contains(plot, "Line 14:"));
    EXPECT_FALSE(Contains(plot, "Line 9:"));
}

TEST_F(LoadCaseReportModes, LRFDHeadingWithTheCombinationName) {
    RunOptions.b_UseLRFD = true;
    Set_Cases(1);
    LrfdTables.LrfdCombinationName(1) = "Strength I";
    Print_Computed_Values_For_Load_Case(1, 6);
    const auto report = Lines(Report);
    ASSERT_GE(report.size(), 12u);
    EXPECT_EQ(report[4], "                 for Lateral Loading for LRFD Load Case Number 1");
    EXPECT_EQ(report[7], "");
    EXPECT_EQ(report[8], "Load Case No. 1:  Strength I" + std::string(kLrfdNameLength - 10, ' '));
    EXPECT_EQ(report[10], "");
    // The load-case table holds a LOADING case, which the combination does
    // not apply: no pile-head conditions of it.
    EXPECT_FALSE(Contains(report, "Pile-head conditions"));
}

// General units: no head block, table heading or output summary; the rows
// are printed with the depth as it stands.
TEST_F(LoadCaseReportModes, GeneralUnits) {
    RunOptions.IUNITS = kUnitsGeneral;
    Set_Unit_Labels(kUnitsGeneral);
    Set_Cases(1);
    Print_Computed_Values_For_Load_Case(1, 6);
    const auto report = Lines(Report);
    EXPECT_FALSE(Contains(report, "Pile-head conditions"));
    EXPECT_FALSE(Contains(report, "   Depth    Deflect."));
    EXPECT_FALSE(Contains(report, "Output Summary"));
    EXPECT_FALSE(Contains(report, "Output Verification"));
    int rows = 0;
    for (const std::string& l : report)
        if (l.size() == 109) {
            EXPECT_NEAR(std::stod(l.substr(0, 10)), rows * 10 * PileNodes.HIncrement, 1e-9);
            ++rows;
        }
    EXPECT_EQ(rows, 5);  // nodes 1, 11, 21, 31, 41
}

TEST_F(LoadCaseReportModes, BucklingHeadingAfterTheLastCase) {
    RunOptions.b_ComputePileBuckling = true;
    SpecialAnalysisControls.i_Buckling_Fixity = 1;
    Set_Cases(2);
    Print_Computed_Values_For_Load_Case(1, 6);
    EXPECT_FALSE(Contains(Lines(Report), "Results of Pile Buckling Analysis"));
    Fresh_Case();
    RunOptions.b_ComputePileBuckling = true;
    SpecialAnalysisControls.i_Buckling_Fixity = 1;
    Set_Cases(2);
    Print_Computed_Values_For_Load_Case(2, 6);
    const auto report = Lines(Report);
    const auto at = std::find(report.begin(), report.end(), "                        Results of Pile Buckling Analysis");
    ASSERT_NE(at, report.end());
    EXPECT_EQ(*(at + 3), "Computation Pile-head LoadingCondition Used for Pile Buckling Analyses");
    EXPECT_EQ(*(at + 6), "  Computations Used Shear and Pile-head Slope Condition");
}

// Soil reaction p = -Es y; a spring that is not a number at a node that does
// not move gives no reaction rather than a reaction that is not a number.
TEST_F(LoadCaseReportModes, SoilReactionOfANodeAtRest) {
    Set_Cases(1);
    PileNodes.YNode(5) = 0.0;
    PileNodes.EsNode(5) = INFINITY;
    Print_Computed_Values_For_Load_Case(1, 6);
    EXPECT_EQ(PileNodes.PNode(5), 0.0);
    EXPECT_EQ(PileNodes.PNode(6), -PileNodes.EsNode(6) * PileNodes.YNode(6));
    EXPECT_NE(PileNodes.PNode(6), 0.0);
}

}  // namespace
}  // namespace tovak
