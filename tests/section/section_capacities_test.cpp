// Axial and tensile capacities against hand values: a rectangular pile, a
// drilled shaft and a steel pipe pile in US units, the concrete constants of
// the same concrete in SI, and the report block of the rectangular pile.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/codes.h"
#include "engine/model/records.h"
#include "engine/model/run_options.h"
#include "engine/model/section_work_record.h"
#include "section/analyze_pile_section.h"
#include "section/section_capacities.h"
#include "section/section_setup.h"
#include "support/output_channels.h"

namespace tovak {
namespace {

// Runs the axial and tensile capacity computations on one shared global record and compares the
// results with numbers worked out by hand. Each test fills SectionWorkRecord with a shape,
// materials and bars, makes the capacity calls and reads the results from that same record; two
// tests also read the text written to the report channel. The base fixture has to be set up first
// and the global records reset next, because the values set here and in the tests would otherwise
// mix with those of an earlier test.
class SectionCapacities : public test::OutputChannelsTest {
protected:
    void SetUp() override {
        test::OutputChannelsTest::SetUp();
        Reset_All_Records();
        RunOptions.IUNITS = kUnitsUS;
        WorkingSectionRecord& w = SectionWorkRecord;
        test::Set_Slice_Counts();
        // Takes no unit code, so it has to work from stored state; IUNITS is therefore set before
        // it.
        Set_Unit_Texts();
        w.ConcreteStrength = 4.0;
        w.RebarYieldStress = 60.0;
        w.RebarModulus = 29000.0;
        w.i_Reinforcement_Type = kReinforcingBars;
    }
};

// Hand values (kips, in^2): Pn = 0.85 f'c (Ac) + fy As; Nt = -fy As; Pcr =
// eps_cr (Es As + Ec Ac) with Ec = 57 sqrt(4000) = 3604.99653 ksi and
// eps_cr = -0.000115370312 for f'c = 4 ksi.
TEST_F(SectionCapacities, RectangularPileAndDrilledShaftAgainstHandValues) {
    struct Case {
        const char* name;
        int kind;
        double depth, width;
        int bars;
        double bar_area;
        double Pn, Nt, Pcr, As;
    };
    // First row traced: As = 8 x 0.79 = 6.32, Ac = 576 - 6.32 = 569.68, so Pn = 0.85 x 4 x 569.68
    // + 60 x 6.32 = 1936.912 + 379.2 = 2316.112 kips.
    const Case cases[] = {
        {"24 x 24 in pile, 8 bars of 0.79 in^2", kKindSquarePile, 24.0, 24.0, 8, 0.79, 2316.112, -379.2, -258.0804383,
         6.32},
        {"36 in shaft, 12 bars of 1 in^2", kKindRoundPile, 36.0, 0.0, 12, 1.0, 4139.978467, -720.0, -458.5023380, 12.0},
        {"24 x 24 in pile without bars", kKindSquarePile, 24.0, 24.0, 0, 0.0, 1958.4, 0.0,
         -0.000115370312 * 3604.99653 * 576.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkingSectionRecord& w = SectionWorkRecord;
        w.i_Pile_Section_Type = c.kind;
        w.SectionDepth = c.depth;
        w.SectionWidth = c.width;
        w.NumBars = c.bars;
        // Bar areas are numbered from 1. Entries of earlier cases are not cleared here, so the
        // last case, which expects a steel area of 0, also needs the sum to stop at NumBars.
        for (int i = 1; i <= c.bars; ++i) w.BarArea(i) = c.bar_area;
        Compute_Axial_Capacities();
        Compute_Tensile_Capacities();
        EXPECT_NEAR(w.NominalAxialCapacity, c.Pn, 1e-6 * c.Pn);
        // The fixed 1e-9 keeps the tolerance above zero for the case without bars, where Nt is 0.
        EXPECT_NEAR(w.TensileAxialCapacity, c.Nt, 1e-9 + 1e-6 * std::abs(c.Nt));
        EXPECT_NEAR(w.TensionCrackingLoad, c.Pcr, 1e-6 * std::abs(c.Pcr));
        EXPECT_NEAR(w.TotalSteelArea, c.As, 1e-12);
    }
}

TEST_F(SectionCapacities, SteelPipePileHasCasingCapacitiesAndNoCrackingLoad) {
    WorkingSectionRecord& w = SectionWorkRecord;
    w.i_Pile_Section_Type = kKindSteelPipePile;
    w.SectionDepth = 24.0;
    w.CasingThickness = 0.5;
    w.CasingYieldStress = 36.0;
    w.TensionCrackingLoad = -5.0;  // from an earlier section
    Compute_Axial_Capacities();
    Compute_Tensile_Capacities();
    // Ring pi/4 (24^2 - 23^2) = 36.913714 in^2 at 36 ksi.
    EXPECT_NEAR(w.NominalAxialCapacity, 1328.893692, 1e-6);
    EXPECT_NEAR(w.TensileAxialCapacity, -1328.893692, 1e-6);
    EXPECT_EQ(w.TensionCrackingLoad, 0.0);
    const std::vector<std::string> lines = Lines(Report);
    // Stops the test before lines[4] and lines[5] are read from a shorter report. The count is one
    // less than the nine lines of the concrete pile, which also has a cracking load line.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[4], "Nom. Axial Structural Capacity = Fy As                 =     1328.894 kips   ");
    EXPECT_EQ(lines[5], "Nominal Axial Tensile Capacity                         =    -1328.894 kips   ");
}

TEST_F(SectionCapacities, SIConcreteConstantsAreTheUSLawsConverted) {
    RunOptions.IUNITS = kUnitsSI;
    WorkingSectionRecord& w = SectionWorkRecord;
    w.i_Section_Units = kUnitsSI;
    w.i_Pile_Section_Type = kKindSquarePile;
    // 4 ksi is 27579.03 kPa, so this rounded strength is slightly lower. That is why the modulus
    // expected below ends in 563 and not in 576 kPa.
    w.ConcreteStrength = 27579.0;  // 4 ksi in kPa
    w.SectionDepth = 0.6;
    w.SectionWidth = 0.6;
    w.NumBars = 0;
    // Called without the axial computation before it, so both concrete constants checked below
    // have to come from this call alone.
    Compute_Tensile_Capacities();
    EXPECT_NEAR(w.ConcreteModulus, 24855563.14, 0.01);
    EXPECT_NEAR(w.ConcreteTensileStrength, -3270.4688, 1e-3);
}

TEST_F(SectionCapacities, ReportBlockOfTheRectangularPile) {
    WorkingSectionRecord& w = SectionWorkRecord;
    w.i_Pile_Section_Type = kKindSquarePile;
    w.SectionDepth = 24.0;
    w.SectionWidth = 24.0;
    w.NumBars = 8;
    for (int i = 1; i <= 8; ++i) w.BarArea(i) = 0.79;
    Compute_Axial_Capacities();
    Compute_Tensile_Capacities();
    const std::vector<std::string> expected = {
        "",
        "Axial Structural Capacities:",
        "----------------------------",
        "",
        "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     2316.112 kips   ",
        "Tensile Load for Cracking of Concrete                  =     -258.080 kips   ",
        "Nominal Axial Tensile Capacity                         =     -379.200 kips   ",
        "",
        "",
    };
    EXPECT_EQ(Lines(Report), expected);
}

}  // namespace
}  // namespace tovak
