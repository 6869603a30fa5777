// Sections of user-entered bending stiffness (input type 13): the tables
// spread from the entered curves, the replaced thrust list (in kips for US
// customary input), the report note and the plot records, against hand
// counts and the linear steps computed here; and the curves without an
// interval, which stop the run.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/axial_thrust_list.h"
#include "engine/model/codes.h"
#include "engine/model/moment_curvature_tables.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/records.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "section/user_ei_curves.h"
#include "support/output_channels.h"

namespace tovak {
namespace {

struct Point {
    double M, EI;
};

class UserEICurves : public test::OutputChannelsTest {
protected:
    void SetUp() override {
        Reset_All_Records();
        OutputChannelsTest::SetUp();
        RunOptions.IUNITS = kUnitsSI;
    }


    // Section s of type 13 with the given curves and thrusts; the section
    // being computed.
    static void Set_Curves(int s, const std::vector<double>& thrusts, const std::vector<std::vector<Point>>& curves) {
        PileSectionRecord& sec = PileSectionTable.Section(s);
        sec = PileSectionRecord{};
        sec.i_Section_Type_Input = kUserCurvesSection;
        sec.i_User_Curve_Thrusts = static_cast<int>(curves.size());
        for (std::size_t t = 0; t < curves.size(); ++t) {
            const int ct = static_cast<int>(t) + 1;
            sec.UserCurveThrust(ct) = thrusts[t];
            sec.i_User_EI_Points(ct) = static_cast<int>(curves[t].size());
            for (std::size_t j = 0; j < curves[t].size(); ++j) {
                sec.UserCurveMoment(static_cast<int>(j) + 1, ct) = curves[t][j].M;
                sec.UserCurveEI(static_cast<int>(j) + 1, ct) = curves[t][j].EI;
            }
        }
        RunStatus.i_Current_Section = s;
    }

    // n points of rising moment and falling stiffness, from moment `first`.
    static std::vector<Point> Curve(int n, double first) {
        std::vector<Point> c;
        for (int j = 0; j < n; ++j) c.push_back({first + 100.0 * j, 50000.0 - 200.0 * j});
        return c;
    }
};

// `text` followed by blanks up to column `column` - 1, then `label`.
std::string At_Column(std::string text, int column, const std::string& label) {
    text.resize(static_cast<std::size_t>(column - 1), ' ');
    return text + label;
}

// The counts of the table: k = (150 - n) / (m - 1) steps per interval, n
// entered and m working points (one more with the zero point).
TEST_F(UserEICurves, PointCountsOfTheTable) {
    struct Case {
        const char* name;
        int n;
        double first;  // moment of the first entered point
        int N;
        bool zero_point;
    };
    const Case cases[] = {
        {"10 points not starting at 0: m = 11, k = 14", 10, 100.0, 141, true},
        {"10 points starting at 0: m = 10, k = 15", 10, 0.0, 136, false},
        {"75 points not starting at 0: k = 1, the 76 working points", 75, 100.0, 76, true},
        {"76 points: k = 0, the entered points without a zero point", 76, 100.0, 76, false},
        {"150 points: k = 0", 150, 100.0, 150, false},
        {"one point of non-zero moment: m = 2, k = 149", 1, 100.0, 150, true},
        {"two points from 0: m = 2, k = 148", 2, 0.0, 149, false},
    };
    for (const Case& c : cases) {
        Fresh_Case();
        const std::vector<Point> curve = Curve(c.n, c.first);
        Set_Curves(1, {0.0}, {curve});
        Compute_User_EI_Curves();
        const MomentCurvatureTablesRecord& m = MomentCurvatureTables;
        ASSERT_EQ(RunStatus.i_Error_Status, 0) << c.name;
        ASSERT_EQ(m.i_Curve_Points(1, 1), c.N) << c.name;
        EXPECT_EQ(m.CurveMoment(1, 1, 1), c.zero_point ? 0.0 : curve[0].M) << c.name;
        EXPECT_EQ(m.CurveEI(1, 1, 1), curve[0].EI) << c.name;
        EXPECT_EQ(m.CurveMoment(1, 1, c.N), curve.back().M) << c.name;
        EXPECT_EQ(m.CurveEI(1, 1, c.N), curve.back().EI) << c.name;
        for (int p = 1; p <= c.N; ++p)
            EXPECT_DOUBLE_EQ(m.CurveCurvature(1, 1, p), m.CurveMoment(1, 1, p) / m.CurveEI(1, 1, p)) << c.name;
        EXPECT_EQ(m.NominalMomentCapacity(1, 1), curve.back().M) << c.name;
    }
}

// Densified table of 10 points starting at 100 (k = 14): point 1 + 14 a is
// working point a, the k - 1 points between step linearly.
TEST_F(UserEICurves, StepsAreLinearBetweenTheWorkingPoints) {
    const std::vector<Point> curve = Curve(10, 100.0);
    Set_Curves(1, {0.0}, {curve});
    Compute_User_EI_Curves();
    const MomentCurvatureTablesRecord& m = MomentCurvatureTables;
    std::vector<Point> working{{0.0, curve[0].EI}};
    working.insert(working.end(), curve.begin(), curve.end());
    const int k = 14;
    for (int a = 0; a + 1 < static_cast<int>(working.size()); ++a) {
        const Point& A = working[static_cast<std::size_t>(a)];
        const Point& B = working[static_cast<std::size_t>(a) + 1];
        for (int i = 0; i < k; ++i) {
            const int p = 1 + a * k + i;
            const double M = A.M + i * (B.M - A.M) / k, EI = A.EI + i * (B.EI - A.EI) / k;
            EXPECT_NEAR(m.CurveMoment(1, 1, p), M, 1e-12 * 1000.0) << "point " << p;
            EXPECT_NEAR(m.CurveEI(1, 1, p), EI, 1e-12 * 50000.0) << "point " << p;
        }
    }
    // The zero point takes the first point's stiffness: curvature 0 at point 1.
    EXPECT_EQ(m.CurveCurvature(1, 1, 1), 0.0);
}

// Section 1 of an SI run: Line 3, then per curve Line 4 and its points as
// Line 5, column by column; the three-line note for the first curve only.
TEST_F(UserEICurves, PlotRecordsAndReportNoteInSiUnits) {
    Set_Curves(1, {100.0, 250.0}, {{{50.0, 2000.0}, {100.0, 1000.0}}, {{0.0, 3000.0}, {200.0, 1000.0}}});
    Compute_User_EI_Curves();
    const std::vector<std::string> plot = Lines(Plot);
    ASSERT_EQ(plot.size(), 1u + 1u + 149u + 1u + 149u);
    EXPECT_EQ(plot[0], At_Column("    2", 81, "Line 3 : Total number of axial thrusts for input M-EI section"));
    EXPECT_EQ(plot[1], At_Column("  149            1.0000000E+02  1.0000000E+02", 81,
                                 "Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. "
                                 "(kN-m) for input M-EI pile, Section 1"));
    // Point 1 is the zero point (stiffness of the first entered point).
    EXPECT_EQ(plot[2], At_Column("  0.0000000E+00  2.0000000E+03  0.0000000E+00", 81,
                                 "Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=1"));
    // Point 75 is the first entered point: 50 / 2000.
    EXPECT_EQ(plot[76], At_Column("  5.0000000E+01  2.0000000E+03  2.5000000E-02", 81,
                                  "Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=75"));
    EXPECT_EQ(plot[150], At_Column("  1.0000000E+02  1.0000000E+03  1.0000000E-01", 81,
                                   "Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=149"));
    EXPECT_TRUE(plot[151].starts_with("  149            2.5000000E+02  2.0000000E+02")) << plot[151];
    EXPECT_TRUE(plot[300].ends_with("Sect#=1, AxLd#=2, CurvPnt#=149")) << plot[300];

    const std::vector<std::string> report = Lines(Report);
    const std::vector<std::string> note = {
        "Moment-Curvature properties for Section 1 were determined from input nonlinear ",
        "M-EI properties. Bending stiffness values for computations will be determined by ",
        "interpolation along and in between curves using curvature and axial thrust values. ",
        "",
    };
    EXPECT_EQ(report, note);
    EXPECT_EQ(AxialThrustList.i_Number_of_Thrusts, 2);
    EXPECT_EQ(AxialThrustList.AxialThrust(2), 250.0);
    EXPECT_EQ(MomentCurvatureTables.i_Section_Thrust_Count(1), 2);
}

// US customary input: the plot records show the entered moments and
// stiffnesses (inch-pounds, pound-square-inches); the thrust list, and so
// Line 4, holds the entered 50,000 lb as 50 kips, the unit of the list the
// lateral analysis looks the tables up with; the tables end in kip units,
// the capacity in inch-pounds, which Line 4 gives in the inch-kips of its
// label.
TEST_F(UserEICurves, UsCurvesEndInKipsAndTheThrustInKips) {
    RunOptions.IUNITS = kUnitsUS;
    AxialThrustList.i_Number_of_Thrusts = 3;
    AxialThrustList.AxialThrust(3) = 77.0;  // of the list before the curves: gone with its count
    Set_Curves(1, {50000.0}, {{{1.0e6, 4.0e9}, {2.0e6, 2.0e9}}});
    Compute_User_EI_Curves();
    EXPECT_EQ(AxialThrustList.i_Number_of_Thrusts, 1);
    EXPECT_EQ(AxialThrustList.AxialThrust(1), 50.0);
    EXPECT_EQ(AxialThrustList.AxialThrust(3), 0.0);
    const MomentCurvatureTablesRecord& m = MomentCurvatureTables;
    ASSERT_EQ(m.i_Curve_Points(1, 1), 149);
    EXPECT_EQ(m.CurveMoment(1, 1, 149), 2000.0);
    EXPECT_EQ(m.CurveEI(1, 1, 149), 2.0e6);
    EXPECT_EQ(m.CurveCurvature(1, 1, 149), 1.0e-3);  // 2e6 / 2e9, unchanged
    EXPECT_EQ(m.CurveMoment(1, 1, 75), 1000.0);
    EXPECT_EQ(m.NominalMomentCapacity(1, 1), 2.0e6);
    const std::vector<std::string> plot = Lines(Plot);
    EXPECT_EQ(plot[1], At_Column("  149            5.0000000E+01  2.0000000E+03", 81,
                                 "Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
                                 "(in-kips) for input M-EI pile, Section 1"));
    EXPECT_TRUE(plot[150].starts_with("  2.0000000E+06  2.0000000E+09  1.0000000E-03")) << plot[150];
}

// Section 2 writes no Line 3, only its Lines 4 and 5; it replaces the list
// again. A section without curves empties the list.
TEST_F(UserEICurves, OnlySectionOneWritesTheThrustCount) {
    Set_Curves(2, {10.0, 20.0, 30.0}, {Curve(2, 0.0), Curve(2, 0.0), Curve(2, 0.0)});
    Compute_User_EI_Curves();
    std::vector<std::string> plot = Lines(Plot);
    ASSERT_EQ(plot.size(), 3u * 150u);
    EXPECT_TRUE(plot[0].find("Line 4 :") != std::string::npos && plot[0].ends_with("Section 2")) << plot[0];
    EXPECT_EQ(AxialThrustList.i_Number_of_Thrusts, 3);
    EXPECT_EQ(MomentCurvatureTables.i_Section_Thrust_Count(2), 3);

    Fresh_Case();
    AxialThrustList.i_Number_of_Thrusts = 4;
    MomentCurvatureTables.i_Section_Thrust_Count(1) = 9;  // left by an earlier run
    Set_Curves(1, {}, {});
    Compute_User_EI_Curves();
    EXPECT_EQ(AxialThrustList.i_Number_of_Thrusts, 0);
    EXPECT_EQ(MomentCurvatureTables.i_Section_Thrust_Count(1), 0);
    plot = Lines(Plot);
    ASSERT_EQ(plot.size(), 1u);
    EXPECT_TRUE(plot[0].starts_with("    0"));
    EXPECT_TRUE(Lines(Report).empty());
}

// A curve with no interval to spread over divides by m - 1 = 0 and would
// leave a table whose stiffness falls to 0 beyond its only point: run-time
// error 56, before anything is stored or written but the message.
TEST_F(UserEICurves, ACurveWithoutAnIntervalStopsTheRun) {
    struct Case {
        const char* name;
        std::vector<Point> second_curve;
    };
    const Case cases[] = {
        {"no point", {}},
        {"one point of moment 0", {{0.0, 5000.0}}},
    };
    for (const Case& c : cases) {
        Fresh_Case();
        AxialThrustList.i_Number_of_Thrusts = 1;
        AxialThrustList.AxialThrust(1) = 5.0;
        Set_Curves(1, {10.0, 20.0}, {Curve(3, 0.0), c.second_curve});
        Compute_User_EI_Curves();
        EXPECT_EQ(RunStatus.i_Error_Status, 256) << c.name;
        EXPECT_EQ(AxialThrustList.i_Number_of_Thrusts, 1) << c.name;
        EXPECT_EQ(AxialThrustList.AxialThrust(1), 5.0) << c.name;
        EXPECT_EQ(MomentCurvatureTables.i_Curve_Points(1, 1), 0) << c.name;
        EXPECT_TRUE(Lines(Plot).empty()) << c.name;
        const std::vector<std::string> report = Lines(Report);
        ASSERT_GE(report.size(), 5u) << c.name;
        EXPECT_EQ(report[2], "**** Runtime Error No. 56 ****") << c.name;
        EXPECT_EQ(report[4], "Problem:  Curve 2 of the user-defined nonlinear EI of pile section 1 has") << c.name;
        const std::vector<std::string> messages = Lines(Message);
        ASSERT_GE(messages.size(), 3u) << c.name;
        EXPECT_EQ(messages[2], "**** Runtime Error No. 56 ****") << c.name;
    }
}

// A stiffness of 0 has no curvature M / EI: 0, as the reader and the echo
// show it, never a number that is not one.
TEST_F(UserEICurves, AStiffnessOfZeroGivesCurvatureZero) {
    Set_Curves(1, {0.0}, {{{0.0, 1000.0}, {100.0, 0.0}}});
    Compute_User_EI_Curves();
    const MomentCurvatureTablesRecord& m = MomentCurvatureTables;
    const int N = m.i_Curve_Points(1, 1);
    ASSERT_EQ(N, 149);
    EXPECT_EQ(m.CurveCurvature(1, 1, N), 0.0);
    for (int p = 1; p <= N; ++p) EXPECT_TRUE(std::isfinite(m.CurveCurvature(1, 1, p))) << p;
    for (const std::string& line : Lines(Plot)) {
        EXPECT_EQ(line.find("NaN"), std::string::npos) << line;
        EXPECT_EQ(line.find("Infinity"), std::string::npos) << line;
    }
}

// Counts the reader lets through beyond the tables never index past them:
// a negative number of curves has none, a negative number of points none
// (and so no interval), more than 150 points are 150.
TEST_F(UserEICurves, CountsOutsideTheTablesStayInside) {
    Set_Curves(1, {0.0}, {Curve(2, 0.0)});
    PileSectionTable.Section(1).i_User_Curve_Thrusts = -2;
    Compute_User_EI_Curves();
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
    EXPECT_EQ(AxialThrustList.i_Number_of_Thrusts, 0);

    Fresh_Case();
    Set_Curves(1, {0.0}, {Curve(150, 100.0)});
    PileSectionTable.Section(1).i_User_EI_Points(1) = 400;
    Compute_User_EI_Curves();
    EXPECT_EQ(MomentCurvatureTables.i_Curve_Points(1, 1), 150);

    Fresh_Case();
    Set_Curves(1, {0.0}, {Curve(2, 0.0)});
    PileSectionTable.Section(1).i_User_EI_Points(1) = -5;
    Compute_User_EI_Curves();
    EXPECT_EQ(RunStatus.i_Error_Status, 256);
}

}  // namespace
}  // namespace tovak
