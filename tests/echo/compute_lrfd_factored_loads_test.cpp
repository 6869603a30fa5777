// The LRFD block of the echo: the loading groups and their sums by type, the
// factors, the factored loads of every combination with the batter
// transform, and the distinct factored thrusts that replace the axial thrust
// list; one whole run checked by hand through the summary's performance table.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/beam_on_foundation.h"
#include "echo/echo_blocks.h"
#include "engine/model/axial_thrust_list.h"
#include "engine/model/codes.h"
#include "engine/model/lrfd_tables.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/report/format.h"
#include "engine/report/report_writers.h"
#include "support/output_channels.h"
#include "support/report_lines.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using Text = std::vector<std::string>;

int Find(const Text& lines, const std::string& line) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == line) return static_cast<int>(i);
    return -1;
}

double Field(const std::string& line, std::size_t from, std::size_t width) {
    return std::strtod(line.substr(from, width).c_str(), nullptr);
}

std::string Name256(const std::string& name) { return name + std::string(256 - name.size(), ' '); }

// tests/data/lrfd-battered-two-load-types.dat, by hand. Sums by type: DL
// H 1500, M 20000, V 60000 (two groups); LL H 2000, M -10000, V 30000.
// Untransformed: 1.25 DL + 1.75 LL gives H 5375, M 7500, V 127500;
// 0.9 DL gives 1350, 18000, 54000; DL + LL gives 3500, 10000, 90000.
// Batter 10 degrees: shear = cos H + sin V, axial = -sin H + cos V.
struct HandCombination {
    double H, M, V;             // before the transform
    double shear, axial;        // after it
    double phi;                 // resistance factor for moment as used
    int thrust;                 // position in the sorted thrusts
    const char* name;
};
const HandCombination kHand[3] = {
    {5375.0, 7500.0, 127500.0, 27433.484324974, 124629.629554097, 0.9, 3, "Strength I"},
    {1350.0, 18000.0, 54000.0, 10706.492060581, 52945.193622809, 0.75, 1, "Strength Ia"},
    {3500.0, 10000.0, 90000.0, 19075.163125566, 88024.929149264, 0.75, 2, "Service I"},
};

TEST(LrfdRun, TwoLoadTypesThreeCombinationsOnABatteredPileByHand) {
    const test::RunResult r = test::Run_Input(test::Test_Data("lrfd-battered-two-load-types.dat"));
    ASSERT_EQ(r.status, 0) << r.messages;
    const Text report = r.report_lines();
    const LrfdTablesRecord& t = LrfdTables;

    // Factored loads before the transform, as printed.
    for (int j = 1; j <= 3; ++j) {
        const HandCombination& h = kHand[j - 1];
        SCOPED_TRACE(h.name);
        EXPECT_TRUE(test::Has_Block(
            report, {"Factored Horizontal Force = " + Format_Fixed(h.H, 24, 2) + " lbs",
                     "Factored Vertical Force   = " + Format_Fixed(h.V, 24, 2) + " lbs",
                     "Factored Moment           = " + Format_Fixed(h.M, 24, 2) + " in-lbs"}));
        EXPECT_NE(Find(report, Format_Integer(j, 9) + std::string(7, ' ') + Format_Fixed(h.H, 19, 2) +
                                   Format_Fixed(h.M, 19, 2) + Format_Fixed(h.V, 19, 2) + "   " + Name256(h.name)),
                  -1);
        // The transformed values kept for the analysis, and their row.
        EXPECT_NEAR(t.HFactored(j), h.shear, 1e-9 * h.shear);
        EXPECT_EQ(t.MFactored(j), h.M);
        EXPECT_NEAR(t.VFactored(j), h.axial, 1e-9 * h.axial);
        EXPECT_NE(Find(report, Format_Integer(j, 9) + std::string(7, ' ') + Format_Fixed(h.shear, 19, 2) +
                                   Format_Fixed(h.M, 19, 2) + Format_Fixed(h.axial, 19, 2) + Name256(h.name)),
                  -1);
        EXPECT_EQ(t.i_Thrust_Of_Combination(j), h.thrust);
    }
    EXPECT_TRUE(test::Has_Block(report, {"Pile PileBatter =  10.000 degrees", "", "Transformation Matrix and Equations:",
                                         "", "   T(1,1) =  Cos(PileBatter) =   0.9848   T(1,2) = Sin(PileBatter) =   0.1736",
                                         "", "   T(2,1) = -Sin(PileBatter) =  -0.1736   T(2,2) = Cos(PileBatter) =   0.9848"}));

    // The thrust list: printed in pounds, kept in kips for the sections.
    EXPECT_TRUE(test::Has_Block(report, {"Number of Unique Axial Thrust Values = 3", "", "Number   Factored Axial Thrust",
                                         "------   ---------------------", "   1       52945.194", "   2       88024.929",
                                         "   3      124629.630"}));
    ASSERT_EQ(t.i_Number_of_Factored_Thrusts, 3);
    ASSERT_EQ(AxialThrustList.i_Number_of_Thrusts, 3);
    const double kips[3] = {52.945193622809, 88.024929149264, 124.629629554097};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(t.FactoredThrust(k), kips[k - 1], 1e-12 * kips[k - 1]);
        EXPECT_EQ(AxialThrustList.AxialThrust(k), t.FactoredThrust(k));
    }
    EXPECT_EQ(AxialThrustList.AxialThrust(4), 0.0);

    // Summary rows: the factored shear, moment and axial load of each combination.
    const int summary = Find(report, "----  ----  --------------  --------------  -------------  -------------  "
                                     "-------------  -------------  -------------");
    ASSERT_GT(summary, 0);
    for (int j = 1; j <= 3; ++j) {
        const HandCombination& h = kHand[j - 1];
        const std::string& l = report[static_cast<std::size_t>(summary + j)];
        ASSERT_GE(l.size(), 57u) << l;
        EXPECT_EQ(l.substr(0, 15), Format_Integer(j, 3) + "     1   V =") << l;
        EXPECT_EQ(l.substr(15, 11), Real_Number_Field(h.shear, 11)) << l;
        EXPECT_EQ(l.substr(31, 11), Real_Number_Field(h.M, 11)) << l;
        EXPECT_EQ(l.substr(42, 15), Real_Number_Field(h.axial, 15)) << l;
    }

    // Performance table: capacity phi Mp (Mp = 1e7 in-lb), the largest moment
    // against the exact elastic beam-column of the combination (Es = k b =
    // 500 pci x 24 in, EI = 29e6 psi x 2549.375 in^4, axial load included,
    // 1200 in, free tip; 0.5 percent for the 200 increments of 6 in), its
    // fraction of the capacity, Pass.
    const int rule = Find(report, "----   -------   ----------   ----------   ----------   ----------   ----------   "
                                  "----------   ----------   ----------   -----------------------------------------");
    ASSERT_GT(rule, 0);
    for (int j = 1; j <= 3; ++j) {
        const HandCombination& h = kHand[j - 1];
        test::BeamOnFoundation beam(29.0e6 * 2549.375, 500.0 * 24.0, h.axial, 1200.0);
        beam.Solve(test::Shear_Is(h.shear), test::Moment_Is(h.M), test::Moment_Is(0), test::Shear_Is(0));
        const double m = beam.Largest_Moment(), capacity = h.phi * 1.0e7;
        const std::string& l = report[static_cast<std::size_t>(rule + j)];
        ASSERT_GE(l.size(), 92u) << l;
        EXPECT_EQ(l.substr(0, 11), Format_Integer(j, 3) + "       1") << l;
        EXPECT_EQ(l.substr(30, 10), Real_Number_Field(capacity, 10)) << l;
        EXPECT_NEAR(Field(l, 43, 10), m, 0.005 * std::fabs(m)) << l;
        EXPECT_NEAR(Field(l, 56, 10), std::fabs(m) / capacity, 0.005 * std::fabs(m) / capacity + 1e-4) << l;
        EXPECT_EQ(l.substr(69, 13), "   Pass      ") << l;
        EXPECT_NEAR(Field(l, 82, 10), h.shear, 1.0) << l;
    }
    EXPECT_NE(Find(report, "All LRFD load combinations have passed for all pile sections."), -1);
    EXPECT_NE(Find(report, "LRFD Load Case No. 1"), -1);  // the largest fraction: 1.25 DL + 1.75 LL
}

// A bending-stiffness-only run echoes no loading, but its sections get the
// factored thrusts all the same.
TEST(LrfdRun, BendingStiffnessOnlyRunComputesTheFactoredThrusts) {
    std::string input = test::Test_Data("lrfd-battered-two-load-types.dat");
    const std::string lateral = "ComputeEIOnly NO";
    input.replace(input.find(lateral), lateral.size(), "ComputeEIOnly YES");
    AxialThrustList.i_Number_of_Thrusts = 1;
    AxialThrustList.AxialThrust(1) = 999.0;
    const test::RunResult r = test::Run_Input(input);
    ASSERT_EQ(r.status, 0) << r.messages;
    ASSERT_EQ(AxialThrustList.i_Number_of_Thrusts, 3);
    EXPECT_NEAR(AxialThrustList.AxialThrust(1), 52.945193622809, 1e-9);
    EXPECT_NEAR(AxialThrustList.AxialThrust(3), 124.629629554097, 1e-9);
    EXPECT_EQ(r.report.find("Unfactored Loading Groups for LRFD Analysis"), std::string::npos);
    EXPECT_EQ(r.report.find("Sorted Values of Axial Thrust Forces"), std::string::npos);
}

class LrfdEcho : public test::OutputChannelsTest {
protected:
    void SetUp() override {
        test::OutputChannelsTest::SetUp();
        RunOptions.IUNITS = kUnitsUS;
        PileNodes.PileBatterAngle = 0.0;
        LrfdTablesRecord& t = LrfdTables;
        t.i_Number_of_LRFD_Loads = 1;
        t.LrfdLoadType(1) = 1;
        t.LrfdHorizForce(1) = 100.0;
        t.LrfdMoment(1) = 200.0;
        t.LrfdAxialForce(1) = 1000.0;
        t.i_Lrfd_Dist_Points(1) = 0;
        t.i_Number_of_LRFD_Combinations = 3;
        t.LoadFactor.fill(0.0);
        for (int j = 1; j <= 3; ++j) {
            t.PhiMoment(j) = 0.9;
            t.PhiShear(j) = 0.8;
            t.LrfdCombinationName(j) = "Combination " + std::to_string(j);
        }
        t.LoadFactor(1, 1) = 1.0;
        t.LoadFactor(1, 2) = 1.0;
    }
};

// A vertical pile: no transform. Two combinations of the same axial force
// share one thrust; a combination without factors prints dashes, an empty
// expression and zero loads; a type without groups a row of zeros.
TEST_F(LrfdEcho, VerticalPileEqualThrustsAndACombinationWithoutFactors) {
    Compute_LRFD_Factored_Loads();
    const LrfdTablesRecord& t = LrfdTables;
    EXPECT_EQ(t.HFactored(1), 100.0);
    EXPECT_EQ(t.VFactored(2), 1000.0);
    EXPECT_EQ(t.HFactored(3), 0.0);
    ASSERT_EQ(t.i_Number_of_Factored_Thrusts, 2);
    EXPECT_EQ(t.FactoredThrust(1), 0.0);
    EXPECT_EQ(t.FactoredThrust(2), 1.0);  // kips
    EXPECT_EQ(t.i_Thrust_Of_Combination(1), 2);
    EXPECT_EQ(t.i_Thrust_Of_Combination(2), 2);
    EXPECT_EQ(t.i_Thrust_Of_Combination(3), 1);
    const Text report = Lines(Report);
    EXPECT_EQ(Find(report, "Factored Loads Transformed for Pile Batter by Load Combination:"), -1);
    std::string dashes;
    for (int k = 0; k < 13; ++k) dashes += "    -- ";
    EXPECT_NE(Find(report, "  3 " + dashes + "   0.90   0.80   " + Name256("Combination 3")), -1);
    EXPECT_NE(Find(report, "  1 " + std::string("   1.00") + dashes.substr(7) + "   0.90   0.80   " +
                               Name256("Combination 1")),
              -1);
    EXPECT_TRUE(test::Has_Block(report, {"Factored Load =  1.00*DL ", ""}));
    EXPECT_TRUE(test::Has_Block(report, {"Factored Load =  ", "", "Factored Horizontal Force = " +
                                                                      Format_Fixed(0.0, 24, 2) + " lbs"}));
    EXPECT_NE(Find(report, "Earthquake   (EQ)" + Format_Fixed(0.0, 24, 2) + Format_Fixed(0.0, 24, 2) +
                               Format_Fixed(0.0, 24, 2) + Format_Integer(0, 12)),
              -1);
    EXPECT_NE(Find(report, "Dead Loads   (DL)" + Format_Fixed(100.0, 24, 2) + Format_Fixed(200.0, 24, 2) +
                               Format_Fixed(1000.0, 24, 2) + Format_Integer(1, 12)),
              -1);
    EXPECT_TRUE(test::Has_Block(report, {"   1           0.000", "   2        1000.000"}));
}

// Live load only: the expression starts with " +"; a distributed load's
// depths are shown in the unit they are held in (inches in US customary).
TEST_F(LrfdEcho, ExpressionWithoutDeadLoadAndTheDistributedLoadTable) {
    LrfdTablesRecord& t = LrfdTables;
    t.LrfdLoadType(1) = 2;
    t.i_Lrfd_Dist_Points(1) = 2;
    t.LrfdDistDepth(1, 1) = 0.0;
    t.LrfdDistLoad(1, 1) = 5.0;
    t.LrfdDistDepth(2, 1) = 240.0;
    t.LrfdDistLoad(2, 1) = 0.0;
    t.LoadFactor(1, 1) = 0.0;
    t.LoadFactor(2, 1) = 1.75;
    Compute_LRFD_Factored_Loads();
    EXPECT_EQ(LrfdTables.HFactored(1), 175.0);
    const Text report = Lines(Report);
    EXPECT_TRUE(test::Has_Block(report, {"Factored Load =  + 1.75*LL ", ""}));
    EXPECT_TRUE(test::Has_Block(report, {"", "", "Number of Distributed Loading Points Input for Load Group 1 = 2", "",
                                         "Point           Depth          Distributed Load",
                                         "                  in               lb/inch   ",
                                         "-----     ----------------     ----------------",
                                         "   1" + Format_Fixed(0.0, 21, 2) + Format_Fixed(5.0, 21, 2),
                                         "   2" + Format_Fixed(240.0, 21, 2) + Format_Fixed(0.0, 21, 2)}));
}

// The unit lines by system of units: US, SI, and general units, which take
// the SI headings except in the totals by combination, which have none.
TEST_F(LrfdEcho, UnitLinesBySystemOfUnits) {
    const std::string groups_us = "Group         Type                lbs             inch-lbs              lbs         "
                                  "Distrib. Lds. ",
                      groups_si = "Group         Type                kN                kN-m                kN          "
                                  "Distrib. Lds. ",
                      types_us = "      Type                     lbs                  inch-lbs                   lbs    "
                                 "             Loads   ",
                      types_si = "      Type                     Kn                     Kn-M                     kN     "
                                 "             Loads   ",
                      totals_us = "     Number               lbs              in-lbs               lbs        ",
                      totals_si = "     Number               kN                kN-m                kN         ",
                      force_us = "Factored Horizontal Force = " + Format_Fixed(100.0, 24, 2) + " lbs",
                      force_si = "Factored Horizontal Force = " + Format_Fixed(100.0, 24, 2) + " kN",
                      groups_general = "Group         Type                 F                F-L                  F          "
                                       "Distrib. Lds. ",
                      types_general = "      Type                      F                     F-L                       F   "
                                      "               Loads   ",
                      force_general = "Factored Horizontal Force = " + Format_Fixed(100.0, 24, 2) + " F";
    const struct {
        int units;
        std::vector<std::string> present, absent;
    } cases[] = {
        {kUnitsUS, {groups_us, types_us, totals_us, force_us}, {groups_si, types_si, totals_si, force_si}},
        {kUnitsSI, {groups_si, types_si, totals_si, force_si}, {groups_us, types_us, totals_us, force_us}},
        {kUnitsGeneral,
         {groups_general, types_general, force_general},
         {groups_us, types_us, totals_us, groups_si, types_si, totals_si, force_us, force_si}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        Fresh_Case();
        RunOptions.IUNITS = c.units;
        Compute_LRFD_Factored_Loads();
        const Text report = Lines(Report);
        for (const std::string& l : c.present) EXPECT_NE(Find(report, l), -1) << l;
        for (const std::string& l : c.absent) EXPECT_EQ(Find(report, l), -1) << l;
        // The thrusts stay in the input unit outside US customary runs.
        EXPECT_EQ(LrfdTables.FactoredThrust(2), c.units == kUnitsUS ? 1.0 : 1000.0);
    }
}

// An axial force within 1e-15 of a kept thrust but not equal to it was
// removed as a duplicate: it maps to the thrust that stands for it, not
// to whatever position an earlier call left.
TEST_F(LrfdEcho, NearDuplicateThrustMapsToTheKeptOne) {
    RunOptions.IUNITS = kUnitsSI;
    LrfdTablesRecord& t = LrfdTables;
    t.LrfdAxialForce(1) = 1e-16;
    t.i_Number_of_LRFD_Combinations = 2;
    t.LoadFactor(1, 2) = 0.0;
    t.i_Thrust_Of_Combination(1) = 7;
    Compute_LRFD_Factored_Loads();
    ASSERT_EQ(t.i_Number_of_Factored_Thrusts, 1);
    EXPECT_EQ(t.FactoredThrust(1), 0.0);
    EXPECT_EQ(t.i_Thrust_Of_Combination(1), 1);
    EXPECT_EQ(t.i_Thrust_Of_Combination(2), 1);
}

// A group whose type is none of the 13 (which the reader never stores)
// prints no label and adds to no sum.
TEST_F(LrfdEcho, GroupOfNoLoadTypeAddsToNoSum) {
    LrfdTablesRecord& t = LrfdTables;
    t.i_Number_of_LRFD_Loads = 2;
    t.LrfdLoadType(2) = 14;
    t.LrfdHorizForce(2) = 5.0;
    t.LrfdMoment(2) = 0.0;
    t.LrfdAxialForce(2) = 0.0;
    t.i_Lrfd_Dist_Points(2) = 0;
    Compute_LRFD_Factored_Loads();
    EXPECT_EQ(t.HFactored(1), 100.0);
    const Text report = Lines(Report);
    EXPECT_NE(Find(report, "   2" + Format_Fixed(5.0, 19, 2) + Format_Fixed(0.0, 19, 2) + Format_Fixed(0.0, 19, 2) +
                               Format_Integer(0, 11)),
              -1);
}

// The silent form computes the same loads and thrusts and writes nothing.
TEST_F(LrfdEcho, SilentComputationMatchesTheEcho) {
    PileNodes.PileBatterAngle = 0.3;
    Compute_LRFD_Factored_Loads();
    const LrfdTablesRecord echoed = LrfdTables;
    const AxialThrustListRecord echoed_list = AxialThrustList;
    Close_Channel(Report);
    test::OutputChannelsTest::SetUp();
    LrfdTables.HFactored.fill(0.0);
    AxialThrustList = AxialThrustListRecord{};
    Compute_LRFD_Factored_Thrusts();
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(LrfdTables.HFactored(j), echoed.HFactored(j));
        EXPECT_EQ(LrfdTables.MFactored(j), echoed.MFactored(j));
        EXPECT_EQ(LrfdTables.VFactored(j), echoed.VFactored(j));
        EXPECT_EQ(LrfdTables.i_Thrust_Of_Combination(j), echoed.i_Thrust_Of_Combination(j));
    }
    EXPECT_EQ(AxialThrustList.i_Number_of_Thrusts, echoed_list.i_Number_of_Thrusts);
    EXPECT_EQ(AxialThrustList.AxialThrust.slot, echoed_list.AxialThrust.slot);
    EXPECT_TRUE(Lines(Report).empty());
}

}  // namespace
}  // namespace tovak
