// Moment-curvature results: the stored tables and the moment-versus-EI
// report files of two sections with different thrust counts (the second
// section's files follow the first's), a names list shorter than the
// thrusts, a file that cannot be created (run-time error 46), the factored
// stiffness of the summary, and one whole computation of a section.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/axial_thrust_list.h"
#include "engine/model/codes.h"
#include "engine/model/file_names.h"
#include "engine/model/moment_curvature_tables.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/records.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/section_work_record.h"
#include "section/analyze_pile_section.h"
#include "section/moment_curvature.h"
#include "section/moment_curvature_results.h"
#include "section/section_capacities.h"
#include "section/section_setup.h"
#include "support/output_channels.h"
#include "support/report_lines.h"

namespace tovak {
namespace {

namespace fs = std::filesystem;

// Fixture for tests that talk to the code through global records: a test fills SectionWorkRecord,
// FileNames and RunStatus, calls the routine, then reads back the tables, the files under dir_ or
// the captured channels through Lines(). Nothing is passed as an argument except a thrust number,
// so whatever a test leaves unset keeps the value it has after SetUp.
class MomentCurvatureResults : public test::OutputChannelsTest {
protected:
    void SetUp() override {
        test::OutputChannelsTest::SetUp();
        // The records are globals that outlive a test, so they are reset before any setting is
        // made; a reset placed further down would undo the units and the section kind chosen here.
        Reset_All_Records();
        RunOptions.IUNITS = kUnitsUS;
        Set_Unit_Texts();
        SectionWorkRecord.i_Pile_Section_Type = kKindRoundPile;
    }
    // Fills the names list for files 1 to n without creating any of them. The numbers run on
    // across sections, so n has to cover the thrusts of all sections together, unless a test wants
    // a thrust without a name.
    void Set_Names(int n) {
        FileNames.i_Number_of_MEI_Files = n;
        for (int k = 1; k <= n; ++k) FileNames.MEIReportFileName(k) = Name(k);
    }
    // The path depends on k alone, so a test can rebuild it later to open the file or to check
    // that it was never written.
    std::string Name(int k) const { return (dir_.path() / ("mei" + std::to_string(k) + ".txt")).string(); }
    // Thrust t of the working section: `points` points with moment 100 t i
    // (in-kips) and curvature 1e-5 i.
    static void Set_Curves(int thrusts, int points) {
        // Only the entries inside the new counts are written. After Set_Curves(3, 4), a call of
        // Set_Curves(2, 3) leaves thrust 3 and every point 4 in the record, and only the counts
        // tell that they no longer belong to the curves.
        WorkingSectionRecord& w = SectionWorkRecord;
        w.i_Section_Thrusts = thrusts;
        for (int t = 1; t <= thrusts; ++t) {
            w.SectionThrust(t) = 10.0 * t;
            w.i_Points_Of_Thrust(t) = points;
            // The capacity is the moment of the last point: thrust 3 with 4 points gives 100 x 3 x
            // 4 = 1,200 in-kips.
            w.ThrustMomentCapacity(t) = 100.0 * t * points;
            for (int i = 1; i <= points; ++i) {
                w.BendingMoment(i, t) = 100.0 * t * i;
                w.BendingCurvature(i, t) = 1e-5 * i;
                // Moment and curvature both grow with i, so the stiffness is constant along a
                // curve, 1e7 times t. Points start at 1, which keeps the curvature off zero in
                // this division.
                w.BendingStiffness(i, t) = w.BendingMoment(i, t) / w.BendingCurvature(i, t);
            }
        }
    }
};

// Section 1 is stored before the working record is refilled for section 2, because both sections
// pass through the same record. The five names are exactly the 3 + 2 thrusts.
TEST_F(MomentCurvatureResults, FilesOfTwoSectionsWithDifferentThrustCounts) {
    Set_Names(5);
    RunStatus.i_Current_Section = 1;
    Set_Curves(3, 4);
    Store_Moment_Curvature_Results();
    RunStatus.i_Current_Section = 2;
    Set_Curves(2, 3);
    Store_Moment_Curvature_Results();
    ASSERT_EQ(RunStatus.i_Error_Status, 0);

    struct Case {
        int file, section, thrust, points;
    };
    // File number is the thrust number plus the thrusts of the sections before it: thrust 1 of
    // section 2 is file 3 + 1 = 4. The point count, 4 or 3, also shows which section wrote the
    // file.
    const Case cases[] = {{1, 1, 1, 4}, {2, 1, 2, 4}, {3, 1, 3, 4}, {4, 2, 1, 3}, {5, 2, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<std::string> lines = test::Split_Lines(test::Read_File(Name(c.file)));
        // This has to stop the test rather than just report, since the loop below indexes one line
        // per point.
        ASSERT_EQ(static_cast<int>(lines.size()), c.points);
        for (int i = 1; i <= c.points; ++i) {
            const std::string& line = lines[static_cast<std::size_t>(i - 1)];
            // Two fields of 15 characters with no separator counted on; the cuts at column 15
            // below depend on this width.
            ASSERT_EQ(line.size(), 30u);
            // Moment in inch-pounds, then the curvature.
            EXPECT_NEAR(std::stod(line.substr(0, 15)), 100.0 * c.thrust * i * 1000.0, 1e-7 * 1e5 * c.thrust * i);
            EXPECT_NEAR(std::stod(line.substr(15)), 1e-5 * i, 1e-13 * i);
            // The table keeps the moment in in-kips, so it is compared exactly, while the file and
            // the nominal capacity are in inch-pounds. For file 3 the last point is 1,200 in the
            // table and the capacity is 1,200,000.
            EXPECT_EQ(MomentCurvatureTables.CurveMoment(c.section, c.thrust, i), 100.0 * c.thrust * i);
        }
        EXPECT_EQ(MomentCurvatureTables.i_Curve_Points(c.section, c.thrust), c.points);
        EXPECT_EQ(MomentCurvatureTables.NominalMomentCapacity(c.section, c.thrust),
                  100.0 * c.thrust * c.points * 1000.0);
    }
    EXPECT_EQ(AxialThrustList.AxialThrust(2), 20.0);
    // Plot records: 4b per thrust, 5 per point.
    const std::vector<std::string> plot = Lines(Plot);
    // Three thrusts of 4 points and two thrusts of 3 points give 3 + 12 + 2 + 6 = 23 lines.
    EXPECT_EQ(plot.size(), 3u + 12u + 2u + 6u);
}

TEST_F(MomentCurvatureResults, RowsOfADrilledShaftWithTheirMarks) {
    WorkingSectionRecord& w = SectionWorkRecord;
    w.i_Reinforcement_Type = kReinforcingBars;
    w.i_Points_Of_Thrust(1) = 1;
    // Listed in the order of the printed columns. All eight differ, so two columns exchanged in
    // the row would fail the comparison below.
    const double values[] = {2e-5, 1500.0, 7.5e7, 12.5, 0.00025, -0.0005, 3.2, -60.0};
    w.BendingCurvature(1, 1) = values[0];
    w.BendingMoment(1, 1) = values[1];
    w.BendingStiffness(1, 1) = values[2];
    w.DepthToNeutralAxis(1, 1) = values[3];
    w.MaxCompStrain(1, 1) = values[4];
    w.TensionFaceStrain(1, 1) = values[5];
    w.MaxConcreteStress(1, 1) = values[6];
    w.MaxSteelStress(1, 1) = values[7];
    w.RunMessageMarks(1, 1) = "C Y";
    Print_Moment_Curvature_Rows(1);
    const std::vector<std::string> lines = Lines(Report);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 117u);  // eight fields of 14, two blanks, the marks in columns 115 to 117
    for (int k = 0; k < 8; ++k)
        EXPECT_NEAR(std::stod(lines[0].substr(static_cast<std::size_t>(14 * k), 14)), values[k],
                    1e-6 * std::abs(values[k])) << k;
    EXPECT_EQ(lines[0].substr(112), "  C Y");
}

// Running out of names is not an error: the run goes on, files 1 and 2 are written, and the third
// thrust just gets none.
TEST_F(MomentCurvatureResults, ThrustWithoutANameWritesNoFile) {
    Set_Names(2);
    RunStatus.i_Current_Section = 1;
    Set_Curves(3, 2);
    Store_Moment_Curvature_Results();
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
    EXPECT_TRUE(fs::exists(Name(2)));
    EXPECT_FALSE(fs::exists(Name(3)));
    // The curve without a file is still stored in the tables, so later users of the tables see all
    // three thrusts.
    EXPECT_EQ(MomentCurvatureTables.i_Curve_Points(1, 3), 2);
}

TEST_F(MomentCurvatureResults, FileThatCannotBeCreatedStopsWithRuntimeError46) {
    FileNames.i_Number_of_MEI_Files = 1;
    // The folder "missing" is never created, so opening a file inside it fails.
    FileNames.MEIReportFileName(1) = (dir_.path() / "missing" / "mei1.txt").string();
    RunStatus.i_Current_Section = 1;
    Set_Curves(1, 2);
    Store_Moment_Curvature_Results();
    // Run-time error 46 is reported as status 246, not as 46.
    EXPECT_EQ(RunStatus.i_Error_Status, 246);
}

TEST_F(MomentCurvatureResults, FactoredStiffnessLiesBetweenTheEnclosingPoints) {
    RunStatus.i_Current_Section = 1;
    WorkingSectionRecord& w = SectionWorkRecord;
    w.i_Section_Thrusts = 1;
    w.SectionThrust(1) = 0.0;
    // Moments 100, 200, 300, 400 at stiffnesses 1e7 .. 7e6; capacity 400.
    for (int i = 1; i <= 4; ++i) {
        w.BendingMoment(i, 1) = 100.0 * i;
        // The stiffness changes at each point, so the result shows how it was found: interpolating
        // at 260 gives 9e6 - 0.6 x 1e6 = 8.4e6, while taking the nearer point, 300, would give
        // 8e6.
        w.BendingStiffness(i, 1) = 1.0e7 - 1.0e6 * (i - 1);
    }
    w.ThrustMomentCapacity(1) = 400.0;
    w.StrainAtCapacity(1) = 0.003;
    Print_Moment_Capacity_Summary();
    const std::vector<std::string> lines = Lines(Report);
    // phi = 0.65: 260 lies between 200 and 300, stiffness 9e6 - 0.6e6.
    bool found = false;
    for (const std::string& l : lines) {
        // Picks the row of thrust 1 with factor 0.65 and passes over everything else. The width is
        // a lead of 18 characters and four fields of 24, which puts the fields read below at
        // columns 18, 66 and 90.
        if (l.size() != 114 || l.substr(0, 18) != "   1          0.65") continue;
        found = true;
        EXPECT_NEAR(std::stod(l.substr(18, 24)), 400.0, 1e-3);
        EXPECT_NEAR(std::stod(l.substr(66, 24)), 260.0, 1e-3);
        EXPECT_NEAR(std::stod(l.substr(90, 24)), 8.4e6, 1.0);
    }
    // Without this flag the test would pass when no row matched, because the checks sit inside the
    // filtered loop.
    EXPECT_TRUE(found);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "   Summary of Results for Nominal (Unfactored) Moment Capacity for Section 1"),
              lines.end());
}

// A 36-inch drilled shaft with 12 bars of 1 sq. in. on a 28-inch circle
// and its capacities, to be computed at thrusts 0 and 500 kips.
void Set_Drilled_Shaft() {
    WorkingSectionRecord& w = SectionWorkRecord;
    test::Set_Slice_Counts();
    w.i_Reinforcement_Type = kReinforcingBars;
    w.i_Concrete_Model = kParabolicConcrete;
    w.SectionDepth = 36.0;
    // The diameter is also kept in the stored record of section 1, so a caller has to make section
    // 1 the current one, and the two values have to agree.
    PileSectionTable.Section(1).SectionDiameter = 36.0;
    w.ConcreteStrength = 4.0;
    w.RebarYieldStress = 60.0;
    w.RebarModulus = 29000.0;
    w.NumBars = 12;
    for (int b = 1; b <= 12; ++b) {
        // Bars stand at steps of 30 degrees measured from the top: bar 3 is at (14, 0) and bar 12
        // at (0, 14). The layout is symmetric about both axes.
        w.BarX(b) = 14.0 * std::sin(2.0 * std::numbers::pi * b / 12.0);
        w.BarY(b) = 14.0 * std::cos(2.0 * std::numbers::pi * b / 12.0);
        w.BarArea(b) = 1.0;
        w.BarDiameter(b) = std::sqrt(4.0 / std::numbers::pi);
    }
    // The capacities come after the dimensions, strengths and bars they are computed from.
    Compute_Axial_Capacities();
    Compute_Tensile_Capacities();
    w.i_Section_Thrusts = 2;
    w.SectionThrust(1) = 0.0;
    // Spread over the gross area of about 1,018 sq. in., 500 kips is only some 0.49 ksi against a
    // strength of 4 ksi. This low level is what lets a test expect more moment capacity at thrust
    // 2 than at thrust 1.
    w.SectionThrust(2) = 500.0;
    AxialThrustList.i_Number_of_Thrusts = 2;
}

TEST_F(MomentCurvatureResults, WholeComputationOfADrilledShaft) {
    Set_Names(2);
    RunStatus.i_Current_Section = 1;
    RunOptions.i_Analysis_Type = kAnalysisLateral;
    RunOptions.b_PrintSummaryOnly = true;
    Set_Drilled_Shaft();
    WorkingSectionRecord& w = SectionWorkRecord;
    Compute_Moment_Curvature();
    ASSERT_EQ(RunStatus.i_Error_Status, 0);
    for (int t = 1; t <= 2; ++t) {
        // The number of points is not known beforehand, so the test asks for agreement: the
        // working record, the stored table and the lines of the file must all give the same count.
        EXPECT_EQ(MomentCurvatureTables.i_Curve_Points(1, t), w.i_Points_Of_Thrust(t));
        EXPECT_GT(w.ThrustMomentCapacity(t), 0.0);
        EXPECT_EQ(static_cast<int>(test::Split_Lines(test::Read_File(Name(t))).size()), w.i_Points_Of_Thrust(t));
    }
    // A compressive thrust raises the capacity of an under-balanced shaft.
    EXPECT_GT(w.ThrustMomentCapacity(2), w.ThrustMomentCapacity(1));
    // Only the summary: the concrete block stays, the definitions, headings
    // and rows are left out.
    const std::vector<std::string> lines = Lines(Report);
    EXPECT_EQ(test::Count_Lines(lines, "Concrete Properties:"), 1);
    EXPECT_EQ(test::Count_Lines(lines, "Definitions of Run Messages and Notes:"), 0);
    // A search backwards from position 0 can match only at the start of the line, so this rejects
    // lines that begin with the text, not those that contain it.
    for (const std::string& l : lines) EXPECT_NE(l.rfind("Axial Thrust Force = ", 0), 0u) << l;
}

// With the tables printed, the blocks of one section come in this order:
// concrete properties, the thrust count and table, the run-message
// definitions, then per thrust its "Axial Thrust Force" line, the column
// heading and the rows right under it, and last the summary.
TEST_F(MomentCurvatureResults, WholeComputationWritesTheSectionReportsInOrder) {
    Set_Names(2);
    RunStatus.i_Current_Section = 1;
    RunOptions.i_Analysis_Type = kAnalysisLateral;
    RunOptions.b_PrintSummaryOnly = false;
    Set_Drilled_Shaft();
    Compute_Moment_Curvature();
    ASSERT_EQ(RunStatus.i_Error_Status, 0);
    const WorkingSectionRecord& w = SectionWorkRecord;
    const std::vector<std::string> lines = Lines(Report);
    const std::string heading =
        "    Bending       Bending       Bending       Depth to      Max Comp      Max Tens    Max Concrete   Max "
        "Steel    Run";
    const std::string rule =
        " ------------- ------------- ------------- ------------- ------------- ------------- ------------- "
        "-------------  ---  ";
    // Returns lines.size() when the line is absent, so the chain of comparisons below proves
    // presence as well as order: a missing block fails one of them. The start is clamped to keep
    // the iterator within the vector.
    const auto first = [&](const std::string& line, std::size_t from) {
        const auto it = std::find(lines.begin() + static_cast<long>(std::min(from, lines.size())), lines.end(), line);
        return static_cast<std::size_t>(it - lines.begin());
    };
    const std::size_t concrete = first("Concrete Properties:", 0);
    const std::size_t count = first("Number of Axial Thrust Force Values Determined from Pile-head Loadings = 2", 0);
    const std::size_t table = first("   Number     Axial Thrust Force", 0);
    const std::size_t definitions = first("Definitions of Run Messages and Notes:", 0);
    ASSERT_LT(concrete, count);
    ASSERT_LT(count, table);
    ASSERT_LT(table, definitions);
    ASSERT_LT(definitions, lines.size());
    EXPECT_EQ(test::Count_Lines(lines, "Concrete Properties:"), 1);
    EXPECT_EQ(test::Count_Lines(lines, "Definitions of Run Messages and Notes:"), 1);
    EXPECT_EQ(lines[concrete + 3], "Compressive Strength of Concrete" + std::string(23, ' ') + "=   4000.00000 psi");
    EXPECT_EQ(lines[table + 3], "      1" + std::string(9, ' ') + "       0.000");
    EXPECT_EQ(lines[table + 4], "      2" + std::string(9, ' ') + "     500.000");

    // Each search begins where the previous block ended, so a block printed too early is not found
    // and the order is checked along the way.
    std::size_t from = definitions;
    // Whole lines are compared, so the two trailing blanks are part of the match.
    const char* thrust_lines[] = {"Axial Thrust Force =      0.000 kips  ", "Axial Thrust Force =    500.000 kips  "};
    for (int t = 1; t <= 2; ++t) {
        SCOPED_TRACE(t);
        const std::size_t thrust = first(thrust_lines[t - 1], from);
        ASSERT_LT(thrust, lines.size());
        ASSERT_EQ(lines[thrust + 1], "");
        ASSERT_EQ(lines[thrust + 2], heading);
        ASSERT_EQ(lines[thrust + 5], rule);
        // The rows of the thrust follow the heading at once, one per point.
        const std::size_t rows = thrust + 6;
        // Guards the row loop, which would otherwise read past the end if rows were missing.
        ASSERT_LE(rows + static_cast<std::size_t>(w.i_Points_Of_Thrust(t)), lines.size());
        for (int i = 0; i < w.i_Points_Of_Thrust(t); ++i)
            EXPECT_EQ(lines[rows + static_cast<std::size_t>(i)].size(), 117u);
        from = rows + static_cast<std::size_t>(w.i_Points_Of_Thrust(t));
    }
    // Searched from behind the last thrust's rows, so a summary printed before them does not
    // count.
    EXPECT_LT(first("   Summary of Results for Nominal (Unfactored) Moment Capacity for Section 1", from), lines.size());
}

}  // namespace
}  // namespace tovak
