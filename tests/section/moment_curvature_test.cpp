// The moment-curvature computation: the curves of a rectangular and a
// circular reinforced section at zero, compressive and tensile thrust (one
// of them cracked through by the tension) against the independent slice
// computation, point by point, with their marks and nominal moment
// capacities; the first curvature step by depth; the thrust checks of
// lateral and bending-stiffness-only runs (run-time errors 24 to 27).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/axial_thrust_list.h"
#include "engine/model/codes.h"
#include "engine/model/lrfd_tables.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/records.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/section_work_record.h"
#include "section/analyze_pile_section.h"
#include "section/independent_slices.h"
#include "section/moment_curvature.h"
#include "section/moment_curvature_setup.h"
#include "section/section_capacities.h"
#include "section/section_setup.h"
#include "section/section_thrusts.h"
#include "support/output_channels.h"

namespace tovak {
namespace {

// A section 24 in deep and 18 in wide with seven bars, 5.53 sq. in in all. Bar positions are
// measured from mid-depth, so the faces lie at -12 and 12 and the outer bars 3 in inside them.
test::RefSection Rectangle() {
    test::RefSection s;
    s.depth = 24.0;
    s.width = 18.0;
    for (int n = 0; n < 3; ++n)
        for (double y : {-9.0, 9.0}) s.bars.push_back({y, 0.79});
    s.bars.push_back({0.0, 0.79});
    return s;
}

// Twelve bars of 1 sq. in on a circle of radius 14 in. Only the distance along the depth is kept:
// 14, 12.12, 7, 0 and so on, which leaves most levels with two bars.
test::RefSection Circle() {
    test::RefSection s;
    s.circle = true;
    s.depth = 36.0;
    for (int b = 0; b < 12; ++b) s.bars.push_back({14.0 * std::cos(2.0 * std::numbers::pi * b / 12.0), 1.0});
    return s;
}

// Copies the reference section into the shared working record, so that the program and the
// independent computation work from the same dimensions, strengths and bars. The dimensions and
// bars must be in place before the capacities and the slice set-up are computed from them.
void Set_Working_Section(const test::RefSection& s) {
    WorkingSectionRecord& w = SectionWorkRecord;
    test::Set_Slice_Counts();
    Set_Unit_Texts();
    w.i_Pile_Section_Type = s.circle ? kKindRoundPile : kKindSquarePile;
    w.i_Reinforcement_Type = kReinforcingBars;
    w.i_Concrete_Model = kParabolicConcrete;
    w.SectionDepth = s.depth;
    w.SectionWidth = s.width;
    // The diameter in the section table has to match as well, because Initial_Curvature_Step takes
    // its depth from there and not from the working record.
    PileSectionTable.Section(1).SectionDiameter = s.depth;
    w.ConcreteStrength = s.fc;
    w.RebarYieldStress = s.fy;
    w.RebarModulus = s.Es;
    // The count starts from zero so that bars of the previous case do not stay in the section. It
    // is raised before each store because the bar arrays are indexed from 1.
    w.NumBars = 0;
    for (const test::RefBar& b : s.bars) {
        ++w.NumBars;
        w.BarX(w.NumBars) = 0.0;
        w.BarY(w.NumBars) = b.y;
        w.BarArea(w.NumBars) = b.area;
        // The diameter of a round bar of the given area: 0.79 sq. in gives sqrt(4 x 0.79 / pi),
        // about 1.003 in.
        w.BarDiameter(w.NumBars) = std::sqrt(4.0 * b.area / std::numbers::pi);
    }
    Compute_Axial_Capacities();
    Compute_Tensile_Capacities();
    w.i_Loading_Direction = 1;
    Initialize_EI_Vars(0.0, kParabolicConcrete);
}

class MomentCurvature : public test::OutputChannelsTest {
protected:
    // The records are shared by the whole program, so they are reset before the options are set;
    // the section number 1 is the row that Set_Working_Section fills.
    void SetUp() override {
        test::OutputChannelsTest::SetUp();
        Reset_All_Records();
        RunOptions.IUNITS = kUnitsUS;
        RunOptions.b_PrintSummaryOnly = true;
        RunStatus.i_Current_Section = 1;
    }
};

TEST_F(MomentCurvature, CurvesAgreeWithTheIndependentSliceComputation) {
    struct Case {
        const char* name;
        bool circle;
        double P;
        bool cracked_through;  // below the cracking load of the section
    };
    const Case cases[] = {
        {"rectangle, no thrust", false, 0.0, false},
        {"rectangle, compression", false, 300.0, false},
        {"rectangle, tension cracking it through", false, -250.0, true},
        {"circle, no thrust", true, 0.0, false},
        {"circle, compression", true, 800.0, false},
        {"circle, tension cracking it through", true, -550.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::RefSection rs = c.circle ? Circle() : Rectangle();
        Set_Working_Section(rs);
        WorkingSectionRecord& w = SectionWorkRecord;
        // Checks the case against the section itself: the load that cracks it through is negative,
        // and a thrust is cracked through only when it lies strictly below that load. If a change
        // to the section moved the load, the case would stop here and not compare the wrong kind
        // of curve.
        ASSERT_EQ(c.P < w.TensionCrackingLoad, c.cracked_through);
        w.i_Section_Thrusts = 1;
        w.SectionThrust(1) = c.P;
        const double dphi0 = Initial_Curvature_Step();
        Compute_Thrust_Curve(1, dphi0);
        ASSERT_EQ(RunStatus.i_Error_Status, 0);

        const test::RefSlices ref(rs);
        const int n = w.i_Points_Of_Thrust(1);
        ASSERT_GE(n, 10);
        // The reference follows the curve point by point with its own state: the depth its next
        // search starts from, the curvature and its step, and the moment and strain of the point
        // before for the capacity.
        double c_prev = 0.5 * rs.depth, phi = 0.0, step = dphi0, M_prev = 0.0, eps_prev = 0.0, M_prev_point = 0.0;
        bool yielded = false, capacity_found = false;
        double capacity = 0.0;
        for (int i = 1; i <= n; ++i) {
            SCOPED_TRACE(i);
            // The factors multiply one another: the step is 1, 2, 8 and finally 48 times the first
            // one. The curvature is thus 39 first steps at point 39, 119 at point 79, 439 at point
            // 119 and 1927 at point 150, which is about 0.0024 per inch for the rectangle.
            if (i == 40) step *= 2.0;
            if (i == 80) step *= 4.0;
            if (i == 120) step *= 6.0;
            phi = i == 1 ? dphi0 : phi + step;
            // The balance is sought near the previous depth, as the program does, because starting
            // elsewhere could end at another depth that also balances the thrust.
            const test::RefPoint p = ref.Balance_Near(phi, c.P, c.cracked_through, c_prev);
            // Each search starts at the previous depth, or at mid-depth when
            // that lies more than a depth away.
            c_prev = std::abs(p.c) > rs.depth ? 0.5 * rs.depth : p.c;
            // The moment of a concrete section is held at the highest value so far, so a falling
            // sum is replaced by the moment of the point before. The first point has nothing
            // before it and takes its own moment.
            const double M = i == 1 ? p.M : std::max(M_prev, p.M);
            // Strain at the compression face, the curvature times the depth of the neutral axis
            // from that face. It is taken from the reference, so the capacity and the end of the
            // curve are judged independently of the record.
            const double eps = phi * p.c;
            // Yielding is kept once it has occurred, even if a later point would be elastic by
            // itself. Cracking is not kept in this way: it is judged anew at each point, unless
            // the thrust alone cracks the section through.
            yielded = yielded || p.yielded;
            EXPECT_NEAR(w.BendingCurvature(i, 1), phi, 1e-12 * phi);
            EXPECT_NEAR(w.BendingMoment(i, 1), M, 1e-5 * std::abs(M));
            EXPECT_NEAR(w.DepthToNeutralAxis(i, 1), p.c, 1e-5 * rs.depth);
            // The marks have fixed places in the text: the first character for cracking and the
            // third for yielding, blank when the state does not apply.
            EXPECT_EQ(w.RunMessageMarks(i, 1).view()[0], p.cracked || c.cracked_through ? 'C' : ' ');
            EXPECT_EQ(w.RunMessageMarks(i, 1).view()[2], yielded ? 'Y' : ' ');
            // The nominal capacity is interpolated to a strain of 0.003 between the first point
            // past it and the point before. Strains of 0.0028 and 0.0032 with moments of 1000 and
            // 1100 would give 1050. Point 1 is left out because it has no earlier point to
            // interpolate from.
            if (!capacity_found && eps > 0.003 && i > 1) {
                capacity = M_prev_point + (M - M_prev_point) * (0.003 - eps_prev) / (eps - eps_prev);
                capacity_found = true;
            }
            // The curve ends at the first point crushed at 0.0038, or after 150.
            EXPECT_EQ(eps >= 0.0038 || i == 150, i == n);
            // These are moved on only after the capacity and end checks, which still need the
            // values of the previous point.
            M_prev = M;
            M_prev_point = M;
            eps_prev = eps;
        }
        if (capacity_found) {
            EXPECT_NEAR(w.ThrustMomentCapacity(1), capacity, 1e-5 * capacity);
            // Compared exactly, since the limiting strain is stored as it is and not obtained by
            // interpolation.
            EXPECT_EQ(w.StrainAtCapacity(1), 0.003);
        } else {
            // Never past 0.003: the next-to-last point.
            EXPECT_EQ(n, 150);
            EXPECT_EQ(w.ThrustMomentCapacity(1), w.BendingMoment(149, 1));
            EXPECT_EQ(w.StrainAtCapacity(1), w.MaxCompStrain(149, 1));
        }
    }
}

TEST_F(MomentCurvature, FirstCurvatureStepByDepth) {
    struct Case {
        int units;
        double D, expected;
    };
    // In US units 24 in and less give the full step, while 36 in halves it and 60 in divides it by
    // three. The SI case is the same 36 in as 0.9144 m, with the step per metre: 1.25e-6 / 0.0254
    // is about 4.92126e-5. General units have no step and give zero.
    const Case cases[] = {
        {kUnitsUS, 24.0, 1.25e-6}, {kUnitsUS, 36.0, 6.25e-7}, {kUnitsUS, 6.0, 1.25e-6},
        {kUnitsUS, 60.0, 1.25e-6 / 3.0}, {kUnitsSI, 0.9144, 4.921259901994065e-5 / 2.0}, {kUnitsGeneral, 24.0, 0.0},
    };
    for (const Case& c : cases) {
        SectionWorkRecord.i_Section_Units = c.units;
        PileSectionTable.Section(1).SectionDiameter = c.D;
        // The comparison allows only a few units in the last place. The SI literal differs from
        // 1.25e-6 / 0.0254 in the eighth digit, so it cannot be replaced by that quotient.
        EXPECT_DOUBLE_EQ(Initial_Curvature_Step(), c.expected) << c.D;
    }
}

TEST_F(MomentCurvature, CurveOfOnePointTakesItsOwnPointAsCapacity) {
    WorkingSectionRecord& w = SectionWorkRecord;
    w.i_Pile_Section_Type = kKindRoundPile;
    // A single point at a strain of 0.0001 never reaches 0.003, and there is no next-to-last point
    // to fall back on. The second point is past 0.003, so reading beyond the count would find a
    // false crossing and give a capacity other than 40.
    w.i_Points_Of_Thrust(1) = 1;
    w.SectionThrust(1) = 0.0;
    w.BendingMoment(1, 1) = 40.0;
    w.MaxCompStrain(1, 1) = 0.0001;
    w.BendingMoment(2, 1) = 9.0e9;  // stale: an earlier thrust's point
    w.MaxCompStrain(2, 1) = 0.01;
    Compute_Thrust_Capacity(1);
    EXPECT_EQ(w.ThrustMomentCapacity(1), 40.0);
    EXPECT_EQ(w.StrainAtCapacity(1), 0.0001);
}

TEST_F(MomentCurvature, ThrustsBeyondTheCapacitiesStopLateralAnalyses) {
    struct Case {
        bool lrfd;
        double P;
        int status;
        const char* heading;
        const char* first_value_line;
        int load_cases;       // LRFD combinations in an LRFD run; without any, the thrusts are the analyses' own
        const char* problem;  // in the problem line, which error 25 lacks
    };
    // Only the second thrust is out of range, hence the load case no. 2 in the messages. The
    // status is 200 plus the error number. Compression beyond the capacity gives 24, or 26 with
    // LRFD, and tension gives 25, or 27 with LRFD.
    const Case cases[] = {
        {false, 2000.0, 224, "**** Runtime Error No. 24 ****",
         "          Axial thrust load                  =        2000.000 kips   ", 3, "load case no. 2 exceeds"},
        {false, 2000.0, 224, "**** Runtime Error No. 24 ****",
         "          Axial thrust load                  =        2000.000 kips   ", 0,
         "PROBLEM:  An axial thrust of the pushover, stiffness matrix or buckling analysis exceeds the axial "
         "structural capacity in compression."},
        {false, -500.0, 225, "**** Runtime Error No. 25 ****",
         "          Axial thrust load              =        -500.000 kips   ", 3, nullptr},
        {true, 2000.0, 226, "**** Runtime Error No. 26 ****",
         "          Factored axial thrust loading      =        2000.000 kips   ", 3, "load case no. 2 exceeds"},
        {true, 2000.0, 226, "**** Runtime Error No. 26 ****",
         "          Factored axial thrust loading      =        2000.000 kips   ", 0,
         "PROBLEM:  An axial thrust of the pushover, stiffness matrix or buckling analysis exceeds the nominal axial "
         "compression capacity."},
        {true, -500.0, 227, "**** Runtime Error No. 27 ****",
         "          Factored axial thrust load     =        -500.000 kips   ", 3, "load case no. 2 exceeds"},
        {true, -500.0, 227, "**** Runtime Error No. 27 ****",
         "          Factored axial thrust load     =        -500.000 kips   ", 0,
         "PROBLEM:  An axial thrust of the pushover, stiffness matrix or buckling analysis exceeds the nominal axial "
         "tension capacity."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        // Status and report are renewed for each case, so that the values checked come from this
        // call and the line numbers count from the start of its own message.
        RunStatus.i_Error_Status = 0;
        RunOptions.i_Analysis_Type = kAnalysisLateral;
        RunOptions.b_UseLRFD = c.lrfd;
        // Only the count belonging to the method in use is filled. When it is zero as well, no
        // load case can be named, and the message must blame the pushover, stiffness matrix or
        // buckling analysis.
        PileHeadLoadCases.i_Number_of_Load_Cases = c.lrfd ? 0 : c.load_cases;
        LrfdTables.i_Number_of_LRFD_Combinations = c.lrfd ? c.load_cases : 0;
        WorkingSectionRecord& w = SectionWorkRecord;
        Set_Unit_Texts();
        w.NominalAxialCapacity = 1000.0;
        w.TensileAxialCapacity = -300.0;
        w.i_Section_Thrusts = 3;
        w.SectionThrust(1) = -300.0;  // equal to a capacity: passes
        w.SectionThrust(2) = c.P;
        w.SectionThrust(3) = 1000.0;
        Open_Output_Channel(Report, (dir_.path() / "report.out").string());
        EXPECT_FALSE(Check_Section_Thrusts());
        EXPECT_EQ(RunStatus.i_Error_Status, c.status);
        const std::vector<std::string> lines = Lines(Report);
        // The heading is read at index 2 and the problem line at index 4, so the test stops here
        // when the report is too short for that.
        ASSERT_GE(lines.size(), 6u);
        EXPECT_EQ(lines[2], c.heading);
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.first_value_line), lines.end());
        // A search backwards from position 0 can match only at the very start, so this asks
        // whether the line begins with the word and not whether it contains it.
        const bool problem_line = lines[4].rfind("PROBLEM:", 0) == 0;
        EXPECT_EQ(problem_line, c.problem != nullptr);
        // The second condition keeps a null text out of the search when a problem line appears in
        // the case that should have none; the comparison above has already reported that.
        if (problem_line && c.problem != nullptr) {
            EXPECT_NE(lines[4].find(c.problem), std::string::npos);
        }
    }
}

TEST_F(MomentCurvature, BendingStiffnessOnlyRunsKeepTheThrustsStrictlyWithinTheCapacities) {
    // With this analysis type an unsuitable thrust is dropped and the run goes on, whereas a
    // lateral run stops with an error.
    RunOptions.i_Analysis_Type = kAnalysisEIOnly;
    WorkingSectionRecord& w = SectionWorkRecord;
    w.NominalAxialCapacity = 1000.0;
    w.TensileAxialCapacity = -300.0;
    // Thrusts equal to a capacity are dropped too: -300 and 1000 go along with 1200, and -100, 0
    // and 500 remain. In a lateral run the two equal values would pass.
    const double thrusts[] = {-300.0, -100.0, 0.0, 500.0, 1000.0, 1200.0};
    w.i_Section_Thrusts = 6;
    for (int t = 1; t <= 6; ++t) w.SectionThrust(t) = thrusts[t - 1];
    AxialThrustList.i_Number_of_Thrusts = 6;
    for (int t = 1; t <= 6; ++t) AxialThrustList.AxialThrust(t) = thrusts[t - 1];
    EXPECT_TRUE(Check_Section_Thrusts());
    EXPECT_EQ(w.i_Section_Thrusts, 3);
    // The kept thrusts move up to the front in their old order, and the entry after the last one
    // is cleared.
    EXPECT_EQ(w.SectionThrust(1), -100.0);
    EXPECT_EQ(w.SectionThrust(3), 500.0);
    EXPECT_EQ(w.SectionThrust(4), 0.0);
    // The list holds the kept thrusts with their count, nothing above them:
    // a later section of the run takes its thrusts from it.
    EXPECT_EQ(AxialThrustList.i_Number_of_Thrusts, 3);
    for (int t = 1; t <= 6; ++t)
        EXPECT_EQ(AxialThrustList.AxialThrust(t), t <= 3 ? w.SectionThrust(t) : 0.0) << "entry " << t;
    const std::vector<std::string> lines = Lines(Report);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "The following computations were performed only for the axial thrust values in the valid "
                        "range."),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Number of Axial Thrust Force Values Determined from Input Data = 3"),
              lines.end());
    const std::vector<std::string> plot = Lines(Plot);
    ASSERT_EQ(plot.size(), 1u);
    // The count of kept thrusts is written right-aligned in the first five columns of the record,
    // so its leading blanks are part of the check.
    EXPECT_EQ(plot[0].substr(0, 5), "    3");
}

// An LRFD lateral run: the thrust count line of the report is the section's,
// and plot record 3 counts the distinct factored thrusts of the run.
TEST_F(MomentCurvature, LrfdThrustCountsInTheReportAndThePlotFile) {
    RunStatus.i_Error_Status = 0;
    RunStatus.i_Current_Section = 1;
    RunOptions.i_Analysis_Type = kAnalysisLateral;
    RunOptions.b_UseLRFD = true;
    // The plot record takes its count from this field of the LRFD tables, while the report takes
    // the number of thrusts of the section set below.
    LrfdTables.i_Number_of_Factored_Thrusts = 2;
    WorkingSectionRecord& w = SectionWorkRecord;
    w.NominalAxialCapacity = 1000.0;
    w.TensileAxialCapacity = -300.0;
    w.i_Section_Thrusts = 2;
    w.SectionThrust(1) = 0.0;
    w.SectionThrust(2) = 400.0;
    // Both thrusts, 0 and 400, lie between -300 and 1000, so the check passes and goes on to write
    // the count lines.
    EXPECT_TRUE(Check_Section_Thrusts());
    const std::vector<std::string> lines = Lines(Report);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = 2"),
              lines.end());
    const std::vector<std::string> plot = Lines(Plot);
    ASSERT_EQ(plot.size(), 1u);
    EXPECT_EQ(plot[0].substr(0, 5), "    2");
    EXPECT_NE(plot[0].find("Line 3 : Total number of axial thrusts for LRFD"), std::string::npos);
}

}  // namespace
}  // namespace tovak
