// Section set-up: the loading frame and slices of a rectangular and a
// circular section; the prestressing step of a square prestressed pile
// against the loss-of-prestress formulas evaluated here, its block printed
// once per section, the moment estimate by shape, and run-time errors 14 and
// 15.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/codes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/records.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/section_work_record.h"
#include "engine/model/unit_labels.h"
#include "section/analyze_pile_section.h"
#include "section/moment_curvature_setup.h"
#include "section/section_setup.h"
#include "support/output_channels.h"

namespace tovak {
namespace {

constexpr double kStrandArea = 0.153;
constexpr double kFpu = 270.0;
constexpr double kEs = 28500.0;
constexpr double kFc = 6.0;
// The force is in pounds while the strengths and moduli above are in ksi: 4 x 0.153 x 189 x 1000 =
// 115668. That is why the strain formulas of the loss test divide by 1000.
constexpr double kPrestressLbs = 4.0 * kStrandArea * 189.0 * 1000.0;
constexpr double kLoss = 0.2;

class SectionSetup : public test::OutputChannelsTest {
protected:
    // The reset comes before the assignments, so each test starts from these units, this section
    // number and this concrete strength, whatever the test before it left in the shared records.
    void SetUp() override {
        test::OutputChannelsTest::SetUp();
        Reset_All_Records();
        RunOptions.IUNITS = kUnitsUS;
        RunStatus.i_Current_Section = 1;
        WorkingSectionRecord& w = SectionWorkRecord;
        test::Set_Slice_Counts();
        Set_Unit_Texts();
        w.i_Loading_Direction = 1;
        w.ConcreteStrength = kFc;
    }
    // A 12-inch square pile with four strands at (+-4, +-4).
    static void Set_Prestressed_Square(int variant, int input_type) {
        WorkingSectionRecord& w = SectionWorkRecord;
        RunStatus.i_Section_Variant = variant;
        // The shape is told by two codes in different records: the variant in the run status and
        // the input type in the table row of section 1, which SetUp made the current section. The
        // moment estimate depends on both.
        PileSectionTable.Section(1).i_Section_Type_Input = input_type;
        w.i_Pile_Section_Type = kKindSquarePile;
        w.SectionDepth = 12.0;
        w.SectionWidth = 12.0;
        w.i_Reinforcement_Type = kStrand270;
        w.RebarYieldStress = kFpu;
        w.RebarModulus = kEs;
        w.PrestressForce = kPrestressLbs;
        w.PrestressLossFraction = kLoss;
        test::Set_Bars(0.5, kStrandArea, {{4, 4}, {-4, 4}, {-4, -4}, {4, -4}});
    }
};

TEST_F(SectionSetup, RectangularAndCircularSectionsAreSlicedInTheLoadingFrame) {
    struct Case {
        const char* name;
        int kind;
        double depth, width, gross_area;
    };
    const Case cases[] = {
        {"rectangle 30 deep, 20 wide", kKindSquarePile, 30.0, 20.0, 600.0},
        {"circle of 36", kKindRoundPile, 36.0, 0.0, kSectionPi * 36.0 * 36.0 / 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkingSectionRecord& w = SectionWorkRecord;
        w.i_Pile_Section_Type = c.kind;
        w.i_Reinforcement_Type = kReinforcingBars;
        w.SectionDepth = c.depth;
        w.SectionWidth = c.width;
        test::Set_Bars(1.0, 0.79, {{0, 10}, {0, -10}});
        Initialize_EI_Vars(0.0, kParabolicConcrete);
        EXPECT_DOUBLE_EQ(w.rd_Depth, c.depth);
        // The concrete slices are net of the steel: for the rectangle 600 - 1.58 = 598.42 sq. in
        // of concrete. The tolerance of 0.0006 is far below the bar area, so concrete counted
        // twice behind the bars would show.
        EXPECT_NEAR(test::Sum(w.ConcreteSliceArea) + test::Sum(w.RebarSliceArea), c.gross_area, 1e-6 * c.gross_area);
        EXPECT_NEAR(test::Sum(w.RebarSliceArea), 1.58, 1e-9);
        EXPECT_DOUBLE_EQ(w.TransformedBarY(1), 10.0);
        // The first centroid lies half a slice below the compression face. With 100 slices over 30
        // in that is 0.3 / 2 = 0.15 in, or depth / 200.
        EXPECT_NEAR(w.SliceCentroid(1), c.depth / 200.0, 1e-12);
        // The strength goes under the root in psi and the modulus comes out in ksi: 57 x
        // sqrt(6000) is about 4415 ksi.
        EXPECT_NEAR(w.ConcreteModulus, 57.0 * std::sqrt(6000.0), 1e-9);
    }
    // Neither section is prestressed, so no loss-of-prestress block may have been printed by
    // either set-up.
    EXPECT_TRUE(Lines(Report).empty());
}

TEST_F(SectionSetup, PrestressedSquarePileLossesAndCapacities) {
    Set_Prestressed_Square(8, 7);
    WorkingSectionRecord& w = SectionWorkRecord;
    Initialize_EI_Vars(0.0, kParabolicConcrete);
    ASSERT_EQ(RunStatus.i_Error_Status, 0);
    // Expected values by hand: As = 0.612 and Ac = 143.388 sq. in, and the force left after the 20
    // percent loss is 92534.4 lb. This gives about 0.000146 in the concrete and -0.0053 in the
    // strands, since compression is positive here and tension negative.
    const double As = 4.0 * kStrandArea, Ac = 144.0 - As;
    const double Ec = 57.0 * std::sqrt(1000.0 * kFc);
    const double Pe = (1.0 - kLoss) * kPrestressLbs;
    const double eps_c = Pe / (1000.0 * Ac * Ec), eps_s = -Pe / (1000.0 * kEs * As);
    const double fpc = eps_c * Ec;
    EXPECT_NEAR(w.ConcretePrestrain, eps_c, 1e-9 * eps_c);
    EXPECT_NEAR(w.SteelPrestrain, eps_s, 1e-9 * -eps_s);
    // The stress the prestress already puts on the concrete, about 0.645 ksi, lowers the capacity:
    // (5.1 - 0.387) x 144 is about 678.6 kips. The full 144 sq. in counts here, not Ac.
    EXPECT_NEAR(w.NominalAxialCapacity, (0.85 * kFc - 0.60 * fpc) * 144.0, 1e-6 * 700.0);
    // In tension only the strands carry load: -0.612 x 270 = -165.24 kips.
    EXPECT_NEAR(w.TensileAxialCapacity, -As * kFpu, 1e-9);
    EXPECT_NEAR(w.TotalSteelArea, As, 1e-12);
    EXPECT_EQ(w.TensionCrackingLoad, 0.0);

    // A second set-up of the same section (the next thrust) does not print again.
    w.SteelPrestrain = -0.5;
    // The strain was overwritten just before, so finding the right value again proves that the
    // second call recomputes it and skips only the printing.
    Initialize_EI_Vars(0.0, kParabolicConcrete);
    EXPECT_NEAR(w.SteelPrestrain, eps_s, 1e-9 * -eps_s);
    const std::vector<std::string> lines = Lines(Report);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Computation of Loss of Prestress:"), 1);
    // This must stop the test on a short report, because the lines below are read by index without
    // a range check.
    ASSERT_GE(lines.size(), 20u);
    EXPECT_EQ(lines[4], "Initial Prestressing Force                             =      115.668 kips");
    EXPECT_EQ(lines[7], "Area of Concrete, Ac                                   =      143.388 Sq. in  ");
    // Mn = 0.37 x 12 x 0.612 x 270 = 733.666 in-kips.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Nom. Moment Capacity, Mn = 0.37 D As fpu               =      733.666 in-kip"),
              lines.end());
}

TEST_F(SectionSetup, MomentEstimateByShape) {
    struct Case {
        int variant, input_type;
        const char* text;
    };
    // The factor follows neither code alone: variant 8 gives 0.37 with input type 7 but 0.32 with
    // 9, and variant 9 gives 0.38 with 8 but 0.34 with 10.
    const Case cases[] = {
        {6, 5, "Mn = 0.32 D As fpu"},  {7, 6, "Mn = 0.34 D As fpu"},  {8, 7, "Mn = 0.37 D As fpu"},
        {8, 9, "Mn = 0.32 D As fpu"},  {9, 8, "Mn = 0.38 D As fpu"},  {9, 10, "Mn = 0.34 D As fpu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Set_Prestressed_Square(c.variant, c.input_type);
        Initialize_EI_Vars(0.0, kParabolicConcrete);
        // The text is trimmed first because the record's field may carry blanks around it.
        EXPECT_EQ(SectionWorkRecord.MomentEstimateText.trimmed(), c.text);
    }
}

TEST_F(SectionSetup, PrestressingStepStopsWithoutConcreteOrStrands) {
    struct Case {
        const char* name;
        double width;
        int strands;
        int status;
        const char* first_line;
    };
    // The first case lacks both concrete and strands, so its status shows which check comes first.
    // The status is 200 plus the error number: 214 for error 14.
    const Case cases[] = {
        {"no concrete area (error 14 before the strand check)", 0.0, 0, 214, "**** Runtime Error No. 14 ****"},
        {"no strand area", 12.0, 0, 215, "**** Runtime Error No. 15 ****"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Prestressed_Square(8, 7);
        WorkingSectionRecord& w = SectionWorkRecord;
        w.SectionWidth = c.width;
        w.NumBars = c.strands;
        // A marker value no computation here would give: finding it unchanged below shows that the
        // step stopped before it stored a strain.
        w.SteelPrestrain = -0.25;
        RunStatus.i_Error_Status = 0;
        // Both the status and the report start afresh in each case; otherwise the second case
        // would still see status 214 and the message of error 14 as its first line.
        Open_Output_Channel(Report, (dir_.path() / "report.out").string());
        Initialize_EI_Vars(0.0, kParabolicConcrete);
        EXPECT_EQ(RunStatus.i_Error_Status, c.status);
        EXPECT_EQ(w.SteelPrestrain, -0.25);
        const std::vector<std::string> lines = Lines(Report);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], c.first_line);
    }
}

}  // namespace
}  // namespace tovak
