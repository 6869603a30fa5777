// Summary of pile responses on result records set up by the test: the rows
// of the case table by loading type, plot record 13, and the LRFD
// performance table with its Pass / FAIL verdicts, warning 400, the count of
// failed combinations and the combination and section closest to capacity.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "engine/model/analysis_results.h"
#include "engine/model/codes.h"
#include "engine/model/lrfd_tables.h"
#include "engine/model/moment_curvature_tables.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/warning_log.h"
#include "engine/report/format.h"
#include "engine/report/report_writers.h"
#include "engine/report/unit_labels.h"
#include "support/output_channels.h"
#include "engine/model/records.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

const std::string kRule =
    "----  ----  --------------  --------------  -------------  -------------  -------------  -------------  "
    "-------------";

int Find(const std::vector<std::string>& lines, const std::string& line) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == line) return static_cast<int>(i);
    return -1;
}

void Set_Case_Results(int k, double vtop, double ytop, double mmax, double vmax, double slope) {
    AnalysisResultsRecord& ar = AnalysisResults;
    ar.VTopCase(k) = vtop;
    ar.YTopCase(k) = ytop;
    ar.MMaxCase(k) = mmax;
    ar.VMaxCase(k) = vmax;
    ar.SHeadCase(k) = slope;
}

class SummaryOfPileResponses : public test::OutputChannelsTest {
protected:
    void SetUp() override {
        OutputChannelsTest::SetUp();
        RunOptions = RunOptionsRecord{};
        RunStatus = RunStatusRecord{};
        AnalysisResults = AnalysisResultsRecord{};
        PileHeadLoadCases = PileHeadLoadCasesRecord{};
        LrfdTables = LrfdTablesRecord{};
        WarningLog = WarningLogRecord{};
    }
};

// Three load cases in SI units: a type-2 and a type-5 case get their rows,
// a case of loading type 7 has none but still its plot record.
TEST_F(SummaryOfPileResponses, CaseRowsByLoadingType) {
    RunOptions.IUNITS = kUnitsSI;
    Set_Unit_Labels(kUnitsSI);
    PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    c.i_Number_of_Load_Cases = 3;
    const int types[3] = {2, 7, 5};
    for (int k = 1; k <= 3; ++k) {
        c.i_Load_Type(k) = types[k - 1];
        c.LoadCondition1(k) = 10.0 * k;
        c.LoadCondition2(k) = 0.001 * k;
        c.LoadAxialThrust(k) = 500.0;
        Set_Case_Results(k, 11.0 * k, 0.002 * k, -35.0 * k, 12.5 * k, -0.0004 * k);
    }
    Print_Summary_Of_Pile_Responses();

    const auto report = Lines(Report);
    const int rule = Find(report, kRule);
    ASSERT_GT(rule, 0);
    EXPECT_EQ(report[static_cast<std::size_t>(rule - 1)],
              " No.   No.    y(meters)      or kN-m/rad.        kN           meters          kN-m            kN      "
              "     radians   ");
    EXPECT_EQ(report[static_cast<std::size_t>(rule - 2)],
              "Case  Type    V(kN) or       kN-m, rad.,       Loading      Deflection       in Pile        in Pile    "
              "   Rotation   ");
    auto row = [](int k, const char* first, const char* second) {
        return Format_Integer(k, 3) + " " + first + Real_Number_Field(10.0 * k, 11) + second +
               Real_Number_Field(0.001 * k, 11) + Real_Number_Field(500.0, 15) + Real_Number_Field(0.002 * k, 15) +
               Real_Number_Field(-35.0 * k, 15) + "    " + Real_Number_Field(12.5 * k, 11) +
               Format_Fixed(-0.0004 * k, 15, 8);
    };
    EXPECT_EQ(report[static_cast<std::size_t>(rule + 1)], row(1, "    2   V =", "  S ="));
    EXPECT_EQ(report[static_cast<std::size_t>(rule + 2)], row(3, "    5   y =", "  S ="));
    EXPECT_EQ(report.size(), static_cast<std::size_t>(rule + 3));

    const auto plot = Lines(Plot);
    ASSERT_EQ(plot.size(), 3u);
    EXPECT_EQ(plot[1], Format_Scientific(22.0, 15, 7) + Format_Scientific(0.004, 15, 7) +
                           Format_Scientific(-70.0, 15, 7) + Format_Scientific(25.0, 15, 7) +
                           Format_Scientific(-0.0008, 15, 7) + std::string(29, ' ') +
                           "Line 13: TopV(kN) TopY(m), Max Moment(kN-m), Max Shear(kN), Rotation(rad)");
}

TEST_F(SummaryOfPileResponses, NothingDuringAStiffnessMatrixRun) {
    RunOptions.IUNITS = kUnitsUS;
    RunStatus.b_Kmatrix_Run = true;
    PileHeadLoadCases.i_Number_of_Load_Cases = 2;
    Print_Summary_Of_Pile_Responses();
    EXPECT_TRUE(Lines(Report).empty());
    EXPECT_TRUE(Lines(Plot).empty());
}

// An LRFD run, US customary units, two combinations on a pile of three
// sections that hold nodes and two that hold none:
//   section 1  reinforced concrete (type 0), nodes 1-3, capacity at the combination's thrust;
//   section 2  elastic (type 11), nodes 4-5: no capacity;
//   section 3  elastic-plastic circular (type 12, shape 2), nodes 6-10, capacity of the node of the largest moment;
//   section 4  casing with core (type 3), no node: capacity at the thrust, nothing developed;
//   section 5  elastic-plastic circular, no node: no node capacity to read, so no capacity and no verdict.
// Combination 1 passes everywhere (a negative moment judged on its
// magnitude; section 3 without any moment takes its first node's capacity).
// Combination 2 fails in section 1 (moment equal to the capacity) and in
// section 3: warning 400 twice, one failed combination.
class LrfdPerformance : public SummaryOfPileResponses {
protected:
    void SetUp() override {
        SummaryOfPileResponses::SetUp();
        RunOptions.IUNITS = kUnitsUS;
        RunOptions.b_UseLRFD = true;
        Set_Unit_Labels(kUnitsUS);
        PileNodes = PileNodesRecord{};
        PileNodes.i_Number_of_Nodes = 10;
        PileSectionTable = PileSectionTableRecord{};
        PileSectionTable.i_Number_of_Sections = 5;
        const int section_of_node[10] = {1, 1, 1, 2, 2, 3, 3, 3, 3, 3};
        for (int i = 1; i <= 10; ++i) PileSectionTable.i_SectionOfNode(i) = section_of_node[i - 1];
        PileSectionTable.Section(1).i_Section_Type_Input = 0;
        PileSectionTable.Section(2).i_Section_Type_Input = 11;
        PileSectionTable.Section(3).i_Section_Type_Input = 12;
        PileSectionTable.Section(3).i_Elastic_Shape = 2;
        PileSectionTable.Section(4).i_Section_Type_Input = 3;
        PileSectionTable.Section(5).i_Section_Type_Input = 12;
        PileSectionTable.Section(5).i_Elastic_Shape = 2;
        PileNodes.McapNode(6) = 2.0e6;
        PileNodes.McapNode(8) = 1.6e6;
        MomentCurvatureTables.NominalMomentCapacity(1, 1) = 1.0e6;
        MomentCurvatureTables.NominalMomentCapacity(1, 2) = 8.0e5;
        MomentCurvatureTables.NominalMomentCapacity(4, 1) = 5.0e6;
        MomentCurvatureTables.NominalMomentCapacity(4, 2) = 4.0e6;

        PileHeadLoadCases.i_Number_of_Load_Cases = 2;
        LrfdTablesRecord& t = LrfdTables;
        t.i_Number_of_LRFD_Combinations = 2;
        t.PhiMoment(1) = 0.9;
        t.PhiMoment(2) = 0.75;
        t.LrfdCombinationName(1) = "Strength I";
        t.LrfdCombinationName(2) = "Extreme Event";
        t.i_Thrust_Of_Combination(1) = 1;
        t.i_Thrust_Of_Combination(2) = 2;
        for (int j = 1; j <= 2; ++j) {
            t.HFactored(j) = 1000.0 * j;
            t.MFactored(j) = 5000.0 * j;
            t.VFactored(j) = 20000.0 * j;
            Set_Case_Results(j, 1000.0 * j, 0.1 * j, 9.0e5 * j, 1000.0 * j, -0.002 * j);
        }
        AnalysisResultsRecord& ar = AnalysisResults;
        auto section = [&](int s, int j, double M, int node, double V) {
            ar.MMaxCaseSection(s, j) = M;
            ar.i_NodeMMax(s, j) = node;
            ar.VMaxCaseSection(s, j) = V;
        };
        section(1, 1, -6.0e5, 3, 1000.0);
        section(2, 1, 9.0e5, 4, -400.0);
        section(3, 1, 0.0, 0, 0.0);
        section(1, 2, 6.0e5, 2, 2000.0);
        section(2, 2, 1.8e6, 5, -800.0);
        section(3, 2, -1.3e6, 8, 300.0);
    }
};

std::string Name(const char* name) { return std::string(FixedText<kLrfdNameLength>(name).view()); }

TEST_F(LrfdPerformance, PassFailRowsWarningAndClosestApproach) {
    Print_Summary_Of_Pile_Responses();
    const auto report = Lines(Report);
    const int rule = Find(report, "----   -------   ----------   ----------   ----------   ----------   ----------   "
                                  "----------   ----------   ----------   -----------------------------------------");
    ASSERT_GT(rule, 0);
    EXPECT_EQ(report[static_cast<std::size_t>(rule - 1)],
              "                                in-lbs       in-lbs                                   lbs        inches "
              "      radians ");
    auto tail = [](double V, int j) {
        return Real_Number_Field(V, 10) + "   " + Real_Number_Field(0.1 * j, 10) + "   " +
               Real_Number_Field(-0.002 * j, 10) + "   ";
    };
    auto start = [](int j, int s, double phi) {
        return Format_Integer(j, 3) + " " + Format_Integer(s, 7) + "   " + Real_Number_Field(phi, 10) + "      ";
    };
    const std::vector<std::string> rows = {
        start(1, 1, 0.9) + Real_Number_Field(9.0e5, 10) + "   " + Real_Number_Field(-6.0e5, 10) + "   " +
            "    0.6667" + "   " + "   Pass      " + tail(1000.0, 1) + Name("Strength I"),
        start(1, 2, 0.9) + " Infinite " + "   " + Real_Number_Field(9.0e5, 10) + "   " + "    N/A   " + "   " +
            "    N/A      " + tail(-400.0, 1) + Name("Strength I"),
        start(1, 3, 0.9) + Real_Number_Field(1.8e6, 10) + "   " + Real_Number_Field(0.0, 10) + "   " + "    0.0000" +
            "   " + "   Pass      " + tail(0.0, 1) + Name("Strength I"),
        start(1, 4, 0.9) + Real_Number_Field(4.5e6, 10) + "   " + Real_Number_Field(0.0, 10) + "   " + "    0.0000" +
            "   " + "   Pass      " + tail(0.0, 1) + Name("Strength I"),
        start(1, 5, 0.9) + "    N/A   " + "   " + Real_Number_Field(0.0, 10) + "   " + "    N/A   " + "   " +
            "    N/A      " + tail(0.0, 1) + Name("Strength I"),
        start(2, 1, 0.75) + Real_Number_Field(6.0e5, 10) + "   " + Real_Number_Field(6.0e5, 10) + "   " +
            "    1.0000" + "   " + " > FAIL <    " + tail(2000.0, 2) + Name("Extreme Event"),
        start(2, 2, 0.75) + " Infinite " + "   " + Real_Number_Field(1.8e6, 10) + "   " + "    N/A   " + "   " +
            "    N/A      " + tail(-800.0, 2) + Name("Extreme Event"),
        start(2, 3, 0.75) + Real_Number_Field(1.2e6, 10) + "   " + Real_Number_Field(-1.3e6, 10) + "   " +
            "    1.0833" + "   " + " > FAIL <    " + tail(300.0, 2) + Name("Extreme Event"),
        start(2, 4, 0.75) + Real_Number_Field(3.0e6, 10) + "   " + Real_Number_Field(0.0, 10) + "   " +
            "    0.0000" + "   " + "   Pass      " + tail(0.0, 2) + Name("Extreme Event"),
        start(2, 5, 0.75) + "    N/A   " + "   " + Real_Number_Field(0.0, 10) + "   " + "    N/A   " + "   " +
            "    N/A      " + tail(0.0, 2) + Name("Extreme Event"),
        "",
        "1 LRFD load combinations have failed.",
        "",
        "",
        "The load case and pile section with the greatest level of developed moment capacity is:",
        "LRFD Load Case No. 2",
        "Pile Section No.   3",
        "",
    };
    const std::vector<std::string> got(report.begin() + rule + 1, report.end());
    EXPECT_EQ(got, rows);
    EXPECT_EQ(WarningLog.i_Warning_Count_By_Id(400), 2);

    // The case table counts every combination as loading type 1 with its factored loads.
    const int case_rule = Find(report, kRule);
    ASSERT_GT(case_rule, 0);
    EXPECT_EQ(report[static_cast<std::size_t>(case_rule + 2)].substr(0, 26),
              "  2     1   V =" + Real_Number_Field(2000.0, 11));
    EXPECT_EQ(report[static_cast<std::size_t>(case_rule + 2)].substr(31, 26),
              Real_Number_Field(10000.0, 11) + Real_Number_Field(40000.0, 15));
}

TEST_F(LrfdPerformance, ElasticPileOnlyAllPassed) {
    for (int s = 1; s <= 5; ++s) PileSectionTable.Section(s).i_Section_Type_Input = 11;
    Print_Summary_Of_Pile_Responses();
    const auto report = Lines(Report);
    int rows = 0;
    for (const std::string& l : report)
        if (l.find(" Infinite ") != std::string::npos) {
            ++rows;
            EXPECT_EQ(l.substr(30, 10), " Infinite ");
            EXPECT_EQ(l.substr(56, 10), "    N/A   ");     // fraction mobilized
            EXPECT_EQ(l.substr(69, 13), "    N/A      ");  // verdict
        }
    EXPECT_EQ(rows, 10);  // two combinations by five sections, those without a node included
    EXPECT_NE(Find(report, "All LRFD load combinations have passed for all pile sections."), -1);
    EXPECT_NE(Find(report, "LRFD Load Case No. 0"), -1);
    EXPECT_NE(Find(report, "Pile Section No.   0"), -1);
    EXPECT_EQ(WarningLog.i_Warning_Count_By_Id(400), 0);
}

// A whole LRFD run (tests/data/lrfd-sections-without-nodes.dat): sections 2
// (elastic) and 3 (elastic-plastic pipe) lie between two nodes. Every
// combination still has a row for every section: section 2 its infinite
// capacity, section 3 no capacity to read, no fraction and no verdict (and
// no warning), section 1 the factored capacity of its nodes, phi Mp.
TEST(LrfdPerformanceRun, SectionsWithoutNodesKeepTheirRows) {
    Reset_All_Records();
    const test::RunResult r = test::Run_Input(test::Test_Data("lrfd-sections-without-nodes.dat"));
    ASSERT_EQ(r.status, 0) << r.messages;
    const std::vector<std::string> report = r.report_lines();
    const int rule = Find(report, "----   -------   ----------   ----------   ----------   ----------   ----------   "
                                  "----------   ----------   ----------   -----------------------------------------");
    ASSERT_GT(rule, 0);
    struct Row {
        int combination, section;
        std::string capacity, fraction, verdict;
    };
    const std::string pass = "   Pass      ", none = "    N/A   ", no_verdict = "    N/A      ";
    const Row rows[] = {
        {1, 1, Real_Number_Field(0.9 * 1.0e7, 10), "", pass}, {1, 2, " Infinite ", none, no_verdict},
        {1, 3, none, none, no_verdict},                       {1, 4, " Infinite ", none, no_verdict},
        {2, 1, Real_Number_Field(0.75 * 1.0e7, 10), "", pass}, {2, 2, " Infinite ", none, no_verdict},
        {2, 3, none, none, no_verdict},                        {2, 4, " Infinite ", none, no_verdict},
    };
    int at = rule + 1;
    for (const Row& row : rows) {
        const std::string& l = report[static_cast<std::size_t>(at++)];
        ASSERT_GE(l.size(), 82u) << l;
        EXPECT_EQ(l.substr(0, 11), Format_Integer(row.combination, 3) + " " + Format_Integer(row.section, 7)) << l;
        EXPECT_EQ(l.substr(30, 10), row.capacity) << l;
        if (!row.fraction.empty()) {
            EXPECT_EQ(l.substr(56, 10), row.fraction) << l;
        }
        EXPECT_EQ(l.substr(69, 13), row.verdict) << l;
    }
    EXPECT_EQ(report[static_cast<std::size_t>(at + 1)], "All LRFD load combinations have passed for all pile sections.");
    EXPECT_NE(Find(report, "Pile Section No.   1"), -1);
    // The factored head shears are 1.25 x 10000 and 1.0 x 10000 lb on an
    // elastic pile: section 1 develops moments in the same ratio.
    const double m1 = std::strtod(report[static_cast<std::size_t>(rule + 1)].substr(43, 10).c_str(), nullptr);
    const double m2 = std::strtod(report[static_cast<std::size_t>(rule + 5)].substr(43, 10).c_str(), nullptr);
    EXPECT_GT(std::fabs(m2), 1.0e5);
    EXPECT_NEAR(m1 / m2, 1.25, 1e-5);
    EXPECT_EQ(r.report.find("FAIL"), std::string::npos);
    // Section 3 gave no node a capacity: only the 51 nodes of section 1 did.
    int capacity_lines = 0;
    for (const std::string& l : r.message_lines())
        capacity_lines += l.rfind("Node ", 0) == 0 && l.find("Mcap") != std::string::npos;
    EXPECT_EQ(capacity_lines, 51);
}

// A section whose moment capacity is 0 has no fraction to mobilize: N/A in
// that column, never the quotient that is not a number, and the row fails.
TEST(LrfdPerformanceRun, AZeroCapacityPrintsNoFractionAndFails) {
    Reset_All_Records();
    const test::RunResult r = test::Run_Input(test::Test_Data("lrfd-zero-capacity.dat"));
    ASSERT_EQ(r.status, -400) << r.messages;
    const std::vector<std::string> report = r.report_lines();
    const int rule = Find(report, "----   -------   ----------   ----------   ----------   ----------   ----------   "
                                  "----------   ----------   ----------   -----------------------------------------");
    ASSERT_GT(rule, 0);
    for (int row : {rule + 1, rule + 5}) {
        const std::string& l = report[static_cast<std::size_t>(row)];
        ASSERT_GE(l.size(), 82u) << l;
        EXPECT_EQ(l.substr(4, 7), "      1") << l;
        EXPECT_EQ(l.substr(56, 10), "    N/A   ") << l;
        EXPECT_EQ(l.substr(69, 13), " > FAIL <    ") << l;
    }
    EXPECT_EQ(r.report.find("NaN"), std::string::npos);
    EXPECT_EQ(r.report.find("Infinity"), std::string::npos);
}

// The node of a section's largest moment belongs to the run that found it: a
// later call starts from none, so a section whose moment stays 0 cannot take
// the capacity of a node an earlier run found.
TEST(LrfdPerformanceRun, NodesOfTheMaximaStartEveryCallAfresh) {
    Reset_All_Records();
    ASSERT_EQ(test::Run_Input("TOVAKP6\n").status, 185);  // an earlier call of the process
    AnalysisResults.i_NodeMMax(5, 1) = 77;
    AnalysisResults.i_NodeVMax(5, 1) = 77;
    const test::RunResult r = test::Run_Input(test::Test_Data("lrfd-sections-without-nodes.dat"));
    ASSERT_EQ(r.status, 0) << r.messages;
    EXPECT_EQ(AnalysisResults.i_NodeMMax(5, 1), 0);
    EXPECT_EQ(AnalysisResults.i_NodeVMax(5, 1), 0);
}

}  // namespace
}  // namespace tovak
