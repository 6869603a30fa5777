// Material laws of the sections, at the points the laws are defined by: the
// concrete constants of a 4 ksi concrete in US and SI units; the concrete
// law's branches, its single-precision limits and its cracking of a trial;
// the core concrete; the elastic-plastic bars with their yield mark; each
// strand law and the high-strength bars, at and around their limits, with
// prestrain and in SI; the core insert and the casing.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/codes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_status.h"
#include "engine/model/section_work_record.h"
#include "section/material_laws.h"
#include "section/section_setup.h"

namespace tovak {
namespace {

// A section of depth 10 whose trial has no curvature, so the tension face
// strain is the concrete prestrain alone (0): no trial starts cracked unless
// a test says so. Strains are set slice by slice.
class MaterialLaws : public ::testing::Test {
protected:
    void SetUp() override {
        WorkingSectionRecord& w = SectionWorkRecord;
        test::Set_Slice_Counts();
        w.i_Section_Units = kUnitsUS;
        w.rd_Depth = 10.0;
        w.i_Current_Point = 1;
        w.i_Current_Thrust = 1;
        w.BendingCurvature(1, 1) = 0.0;
        w.TrialNeutralAxisDepth = 5.0;
        w.ConcretePrestrain = 0.0;
        w.b_TensionCracked = false;
        w.b_ConcreteCracked = false;
        w.b_SteelYielded = false;
    }
    // f'c = 4 ksi concrete with bars (or strands), constants set.
    static void Concrete_4ksi(int reinforcement = kReinforcingBars) {
        WorkingSectionRecord& w = SectionWorkRecord;
        w.i_Concrete_Model = kParabolicConcrete;
        w.i_Core_Concrete_Model = kParabolicConcrete;
        w.i_Reinforcement_Type = reinforcement;
        w.ConcreteStrength = 4.0;
        Set_Concrete_Parameters(kParabolicConcrete);
    }
    static void All_Strains(double e) { SectionWorkRecord.SliceStrain.fill(e); }
};

TEST_F(MaterialLaws, ConcreteConstants) {
    struct Case {
        std::string name;
        int units, reinforcement;
        double fc;
        double Ec, ft, eps0, eps_cr;  // tolerances below
        double Ec_tol, ft_tol;
    };
    const std::vector<Case> cases{
        {"4 ksi with bars", kUnitsUS, kReinforcingBars, 4.0, 3604.997, -0.47434, 0.0018863, -0.00011537, 1e-3, 1e-5},
        {"27,579.03 kPa with bars", kUnitsSI, kReinforcingBars, 27579.03, 24855576.0, -3270.47, 0.0018863,
         -0.00011537, 1.0, 0.01},
        {"4 ksi prestressed", kUnitsUS, kStrand270, 4.0, 3604.997, -0.25298, 0.0018863, -0.000060623, 1e-3, 1e-5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkingSectionRecord& w = SectionWorkRecord;
        w.i_Section_Units = c.units;
        w.i_Reinforcement_Type = c.reinforcement;
        w.ConcreteStrength = c.fc;
        w.RebarYieldStress = c.units == kUnitsSI ? 413685.4 : 60.0;
        w.RebarModulus = c.units == kUnitsSI ? 199947960.0 : 29000.0;
        const double fy = w.RebarYieldStress, Es = w.RebarModulus;
        Set_Concrete_Parameters(kParabolicConcrete);
        EXPECT_NEAR(w.ConcreteModulus, c.Ec, c.Ec_tol);
        EXPECT_NEAR(w.ConcreteTensileStrength, c.ft, c.ft_tol);
        EXPECT_NEAR(w.StrainAtPeakStress, c.eps0, 5e-8);
        EXPECT_NEAR(w.TensileStrainAtFracture, c.eps_cr, 5e-9);
        // Strength and bar values come back in the section's units.
        EXPECT_NEAR(w.ConcreteStrength, c.fc, 1e-12 * c.fc);
        EXPECT_NEAR(w.RebarYieldStress, fy, 1e-12 * fy);
        EXPECT_NEAR(w.RebarModulus, Es, 1e-12 * Es);
    }
}

// An SI section computes in kPa with the strains of its US twin.
TEST_F(MaterialLaws, ConcreteStressInSIUnits) {
    WorkingSectionRecord& w = SectionWorkRecord;
    w.i_Section_Units = kUnitsSI;
    w.i_Concrete_Model = kParabolicConcrete;
    w.i_Reinforcement_Type = kReinforcingBars;
    w.ConcreteStrength = 27579.03;
    Set_Concrete_Parameters(kParabolicConcrete);
    All_Strains(0.5 * w.StrainAtPeakStress);
    Compute_Concrete_Stresses();
    EXPECT_NEAR(w.ConcreteStress(1), 0.75 * 27579.03, 1e-8);
    All_Strains(-0.0001);  // carried in a US section of 4 ksi (ft = -3,270 kPa)
    Compute_Concrete_Stresses();
    EXPECT_FALSE(w.b_ConcreteCracked);
    EXPECT_LT(w.ConcreteStress(1), 0.0);
    EXPECT_GT(w.ConcreteStress(1), -3270.48);
}

TEST_F(MaterialLaws, SectionWithoutConcrete) {
    WorkingSectionRecord& w = SectionWorkRecord;
    Concrete_4ksi();
    const double eps0 = w.StrainAtPeakStress;
    Set_Concrete_Parameters(kNoConcrete);
    EXPECT_EQ(w.ConcreteModulus, 0.0);
    EXPECT_EQ(w.StrainAtPeakStress, eps0);
    w.i_Concrete_Model = kNoConcrete;
    All_Strains(0.001);
    w.ConcreteStress.fill(9.0);
    for (bool cracked : {false, true}) {
        w.b_ConcreteCracked = cracked;
        Compute_Concrete_Stresses();
        EXPECT_EQ(test::Sum(w.ConcreteStress), 0.0);
        EXPECT_EQ(w.b_ConcreteCracked, cracked);
    }
}

TEST_F(MaterialLaws, ConcreteStressAtTheLawsPoints) {
    Concrete_4ksi();
    const WorkingSectionRecord& w = SectionWorkRecord;
    const double fc = 4.0, eps0 = w.StrainAtPeakStress;
    struct Case {
        std::string name;
        double strain, stress, tol;
    };
    const std::vector<Case> cases{
        {"no strain, no stress", 0.0, 0.0, 0.0},
        {"half the peak strain", 0.5 * eps0, 0.75 * fc, 1e-12},
        {"the peak strain", eps0, fc, 1e-12},
        {"halfway down the line", 0.5 * (eps0 + double(0.0038f)), fc - 0.5 * double(0.15f) * fc, 1e-12},
        {"the crushing strain", 0.0038, 0.85 * fc, 1e-6},
        {"the crushing strain in single precision", double(0.0038f), fc - double(0.15f) * fc, 1e-12},
        {"past 0.0038 but not past its single-precision value", 0.00380000005, 0.85 * fc, 1e-6},
        {"just past the crushing strain", 0.0038001, 0.0010000000474974513, 0.0},
        {"far past the crushing strain", 0.02, 0.0010000000474974513, 0.0},
        {"small tension follows the mirrored parabola", -eps0 / 40, -fc * (0.05 - 0.000625), 1e-12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        All_Strains(c.strain);
        Compute_Concrete_Stresses();
        for (int i : {1, 50, 100}) EXPECT_NEAR(w.ConcreteStress(i), c.stress, c.tol) << "slice " << i;
        EXPECT_FALSE(w.b_ConcreteCracked);
    }
}

TEST_F(MaterialLaws, ConcreteCracksOnceAndCarriesNoFurtherTension) {
    Concrete_4ksi();
    WorkingSectionRecord& w = SectionWorkRecord;
    const double small = -w.StrainAtPeakStress / 40, large = -0.001;
    // Compression above, small tension, one slice strained past the tensile
    // strength, small tension again below it.
    for (int i = 1; i <= 100; ++i) w.SliceStrain(i) = i <= 50 ? 0.001 : i == 60 ? large : small;
    w.b_ConcreteCracked = false;
    Compute_Concrete_Stresses();
    EXPECT_TRUE(w.b_ConcreteCracked);
    EXPECT_GT(w.ConcreteStress(50), 0.0);
    EXPECT_LT(w.ConcreteStress(51), 0.0);
    EXPECT_LT(w.ConcreteStress(59), 0.0);
    for (int i = 60; i <= 100; ++i) EXPECT_EQ(w.ConcreteStress(i), 0.0) << "slice " << i;

    // A new trial without such strains is uncracked again.
    All_Strains(small);
    Compute_Concrete_Stresses();
    EXPECT_FALSE(w.b_ConcreteCracked);
    EXPECT_LT(w.ConcreteStress(100), 0.0);

    // A tension face beyond the fracture strain cracks the trial from its start.
    w.BendingCurvature(1, 1) = 1e-4;  // face strain 1e-4 (5 - 10) = -5e-4
    Compute_Concrete_Stresses();
    EXPECT_TRUE(w.b_ConcreteCracked);
    EXPECT_EQ(test::Sum(w.ConcreteStress), 0.0);

    // ... and a prestrain that keeps the face in compression does not.
    w.ConcretePrestrain = 0.001;
    Compute_Concrete_Stresses();
    EXPECT_FALSE(w.b_ConcreteCracked);
}

TEST_F(MaterialLaws, AxialTensionCracksAtTheFirstSliceInTension) {
    Concrete_4ksi();
    WorkingSectionRecord& w = SectionWorkRecord;
    w.b_TensionCracked = true;
    for (int i = 1; i <= 100; ++i) w.SliceStrain(i) = i < 30 ? 0.0005 : i == 30 ? 0.0 : -1e-6;
    Compute_Concrete_Stresses();
    EXPECT_TRUE(w.b_ConcreteCracked);
    EXPECT_GT(w.ConcreteStress(29), 0.0);
    for (int i = 30; i <= 100; ++i) EXPECT_EQ(w.ConcreteStress(i), 0.0) << "slice " << i;
}

TEST_F(MaterialLaws, PrestressedConcreteCracksSooner) {
    WorkingSectionRecord& w = SectionWorkRecord;
    All_Strains(-0.00008);
    Concrete_4ksi(kReinforcingBars);
    Compute_Concrete_Stresses();
    EXPECT_FALSE(w.b_ConcreteCracked);
    EXPECT_LT(w.ConcreteStress(1), 0.0);
    Concrete_4ksi(kStrand270);
    Compute_Concrete_Stresses();
    EXPECT_TRUE(w.b_ConcreteCracked);
    EXPECT_EQ(w.ConcreteStress(1), 0.0);
}

TEST_F(MaterialLaws, CoreConcrete) {
    WorkingSectionRecord& w = SectionWorkRecord;
    Concrete_4ksi();
    const double eps0 = w.StrainAtPeakStress;
    struct Case {
        std::string name;
        double fc, strain, stress;
    };
    const double fc3_eps0 = double(1.7f) * 3.0 / (57.0 * std::sqrt(3000.0));
    const std::vector<Case> cases{
        {"the parabola before the peak", 4.0, 0.5 * eps0, 3.0},
        {"the parabola past the peak, without the line", 4.0, 1.5 * eps0, 3.0},
        {"far down the parabola", 4.0, 0.0035, 4.0 * (2 * 0.0035 / eps0 - std::pow(0.0035 / eps0, 2))},
        {"a 4 ksi core at the crushing strain is past twice its peak strain", 4.0, 0.0038, 0.0},
        {"past twice the peak strain a 3 ksi core carries nothing", 3.0, 0.0036, 0.0},
        {"at twice the peak strain", 3.0, 2 * fc3_eps0, 0.0},
        {"past the crushing strain", 4.0, 0.004, 0.0010000000474974513},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.ConcreteStrength = c.fc;
        Set_Concrete_Parameters(kParabolicConcrete);
        All_Strains(c.strain);
        Compute_Core_Concrete_Stresses();
        EXPECT_NEAR(w.CoreConcreteStress(40), c.stress, 1e-12);
        EXPECT_GE(w.CoreConcreteStress(40), 0.0);
    }

    // Tension: the flag is only ever set, and the axial-tension crack is not consulted.
    w.ConcreteStrength = 4.0;
    Set_Concrete_Parameters(kParabolicConcrete);
    All_Strains(-eps0 / 40);
    w.b_TensionCracked = true;
    w.b_ConcreteCracked = false;
    Compute_Core_Concrete_Stresses();
    EXPECT_FALSE(w.b_ConcreteCracked);
    EXPECT_LT(w.CoreConcreteStress(1), 0.0);
    w.b_ConcreteCracked = true;
    Compute_Core_Concrete_Stresses();
    EXPECT_TRUE(w.b_ConcreteCracked);
    EXPECT_EQ(w.CoreConcreteStress(1), 0.0);
    w.SliceStrain(1) = -0.001;
    w.b_ConcreteCracked = false;
    Compute_Core_Concrete_Stresses();
    EXPECT_TRUE(w.b_ConcreteCracked);

    // Without a core concrete model nothing is written.
    w.i_Core_Concrete_Model = kNoConcrete;
    w.CoreConcreteStress.fill(7.0);
    Compute_Core_Concrete_Stresses();
    EXPECT_EQ(w.CoreConcreteStress(50), 7.0);
}

// Bars of fy = 29,000 x 2^-9 ksi, so that the strain 2^-9 gives fy exactly.
TEST_F(MaterialLaws, BarsAndTheirYieldMark) {
    WorkingSectionRecord& w = SectionWorkRecord;
    const double ey = 1.0 / 512.0, fy = 29000.0 * ey;
    w.i_Reinforcement_Type = kReinforcingBars;
    w.RebarModulus = 29000.0;
    w.RebarYieldStress = fy;
    w.NumBars = 4;
    w.RebarSliceArea.fill(0.0);
    w.RebarSliceArea(10) = 1.0;
    struct Case {
        std::string name;
        double strain;   // at slice 10, which holds the bars
        double stress;
        bool yielded;
    };
    const std::vector<Case> cases{
        {"elastic", 0.5 * ey, 0.5 * fy, false},
        {"exactly at fy is not limited", ey, fy, false},
        {"just past fy in tension", -ey * (1 + 1e-9), -fy, true},
        {"just past fy in compression", ey * (1 + 1e-9), fy, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        All_Strains(0.0);
        w.SliceStrain(10) = c.strain;
        w.b_SteelYielded = false;
        Compute_Rebar_Stresses();
        EXPECT_EQ(w.RebarStress(10), c.stress);
        EXPECT_EQ(w.b_SteelYielded, c.yielded);
    }
    // A slice strained past yield but holding no bar limits its stress and
    // marks nothing: no bar has yielded.
    All_Strains(0.0);
    w.SliceStrain(1) = 2 * ey;
    w.b_SteelYielded = false;
    Compute_Rebar_Stresses();
    EXPECT_EQ(w.RebarStress(1), fy);
    EXPECT_FALSE(w.b_SteelYielded);
    // Nor does a section without bars.
    w.NumBars = 0;
    w.SliceStrain(10) = 2 * ey;
    Compute_Rebar_Stresses();
    EXPECT_EQ(w.RebarStress(10), fy);
    EXPECT_FALSE(w.b_SteelYielded);
    // The mark once set stays.
    w.b_SteelYielded = true;
    All_Strains(0.0);
    Compute_Rebar_Stresses();
    EXPECT_TRUE(w.b_SteelYielded);
}

TEST_F(MaterialLaws, StrandsAndHighStrengthBars) {
    WorkingSectionRecord& w = SectionWorkRecord;
    RunStatus.i_Current_Section = 2;
    PileSectionRecord& stored = PileSectionTable.Section(2);
    struct Case {
        std::string name;
        int code;
        int size;          // catalogue size of bar 1 (deformed bars)
        double x;          // strain with prestrain
        double stress, tol;
    };
    const double eb250 = 0.007600000128149986, eb300 = 0.00888460036367178;
    const std::vector<Case> cases{
        {"270: the line at -0.0086", kStrand270, 0, -0.0086, -245.1, 1e-9},
        {"270: the line at its single-precision limit", kStrand270, 0, -0.00860000029206276,
         -28500 * 0.00860000029206276, 1e-9},
        {"270: the line just past 0.0086 but inside its single limit", kStrand270, 0, -0.0086000001,
         -28500 * 0.0086000001, 1e-9},
        {"270: the curve at -0.0087", kStrand270, 0, -0.0087, -246.47058577, 1e-6},
        {"270: the curve in compression", kStrand270, 0, 0.01, 270 - 0.03999999910593033 / (0.01 - 0.007000000216066837),
         1e-9},
        {"250: the line at +0.0076", kStrand250, 0, eb250, 28500 * eb250, 1e-9},
        {"250: the curve at -0.0076 exactly", kStrand250, 0, -eb250, -216.66667546, 1e-6},
        {"250: compressed past 0.0076", kStrand250, 0, 0.01, 238.88888964, 1e-6},
        {"300: the curve at -0.0088846 exactly", kStrand300, 0, -eb300, -253.21081307, 1e-6},
        {"300: the curve at 0.01", kStrand300, 0, 0.01, 271.20689683, 1e-6},
        {"145 ksi bars: elastic", kSmoothBars145, 0, 0.004, 116.0, 1e-9},
        {"145 ksi bars: at -145 / 29,000", kSmoothBars145, 0, -0.005, -145.0, 0.0},
        {"145 ksi bars: yielded", kSmoothBars145, 0, 0.006, 145.0, 0.0},
        {"160 ksi bars: yielded", kSmoothBars160, 0, 0.006, 160.0, 0.0},
        {"160 ksi bars: elastic", kSmoothBars160, 0, -0.005, -145.0, 1e-9},
        {"deformed bars of size 0: elastic below 0.0054138", kDeformedBars, 0, 0.0054, 156.6, 1e-9},
        {"deformed bars of size 0: yielded above 0.0054138", kDeformedBars, 0, 0.0055, 157.0, 0.0},
        {"deformed bars of size 1", kDeformedBars, 1, -0.01, -150.0, 0.0},
        {"deformed bars of size 2", kDeformedBars, 2, 0.01, 160.0, 0.0},
        {"deformed bars of size 3", kDeformedBars, 3, 0.01, 150.0, 0.0},
        {"deformed bars of size 4", kDeformedBars, 4, 0.01, 160.0, 0.0},
        {"deformed bars of size 5", kDeformedBars, 5, 0.01, 150.0, 0.0},
        {"deformed bars of an unknown size", kDeformedBars, 8, 0.01, 150.0, 0.0},
        {"no reinforcement", kNoReinforcement, 0, 0.01, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.i_Reinforcement_Type = c.code;
        stored.i_Strand_Sizes(1) = c.size;
        w.SteelPrestrain = 0.0;
        All_Strains(c.x);
        w.b_SteelYielded = false;
        Compute_Rebar_Stresses();
        EXPECT_NEAR(w.RebarStress(1), c.stress, c.tol);
        EXPECT_NEAR(w.RebarStress(100), c.stress, c.tol);
        EXPECT_FALSE(w.b_SteelYielded);
    }
    // The laws read the slice strain plus the prestrain of the strands.
    w.i_Reinforcement_Type = kStrand270;
    w.SteelPrestrain = -0.0087;
    All_Strains(0.0);
    Compute_Rebar_Stresses();
    EXPECT_NEAR(w.RebarStress(50), -246.47058577, 1e-6);
    w.i_Reinforcement_Type = kSmoothBars145;
    w.SteelPrestrain = -0.004;
    All_Strains(0.001);
    Compute_Rebar_Stresses();
    EXPECT_NEAR(w.RebarStress(50), -87.0, 1e-9);
    // The two sides of -eps_b differ by less than 0.1 ksi.
    EXPECT_LT(std::abs(-216.66667546 + 28500 * eb250), 0.1);
}

TEST_F(MaterialLaws, StrandInSIUnits) {
    WorkingSectionRecord& w = SectionWorkRecord;
    w.i_Section_Units = kUnitsSI;
    w.i_Reinforcement_Type = kStrand270;
    w.SteelPrestrain = 0.0;
    All_Strains(-0.01);
    Compute_Rebar_Stresses();
    EXPECT_NEAR(w.RebarStress(1), -1769654.0, 1.0);
    EXPECT_NEAR(kKpaPerKsi, 6894.75732421875, 0.0);
}

TEST_F(MaterialLaws, CoreInsertAndCasing) {
    WorkingSectionRecord& w = SectionWorkRecord;
    w.InsertModulus = 29000.0;
    w.InsertYieldStress = 36.0;
    w.CoreWallThickness = 0.5;
    w.i_Insert_First_Slice = 38;
    w.i_Insert_Last_Slice = 63;
    for (int i = 1; i <= 100; ++i) w.SliceStrain(i) = 0.002 - 0.00004 * i;  // 0.00196 .. -0.002
    w.InsertStress.fill(5.0);
    Compute_Core_Steel_Stresses();
    EXPECT_EQ(w.InsertStress(37), 5.0);
    EXPECT_EQ(w.InsertStress(64), 5.0);
    EXPECT_NEAR(w.InsertStress(50), 0.0, 1e-9);
    EXPECT_NEAR(w.InsertStress(40), 29000.0 * (0.002 - 0.0016), 1e-9);
    EXPECT_FALSE(w.b_SteelYielded);
    w.SliceStrain(63) = -0.0013;
    Compute_Core_Steel_Stresses();
    EXPECT_EQ(w.InsertStress(63), -36.0);
    EXPECT_TRUE(w.b_SteelYielded);

    // A core without a steel wall writes nothing and marks nothing.
    w.CoreWallThickness = 0.0;
    w.InsertStress.fill(5.0);
    w.b_SteelYielded = false;
    Compute_Core_Steel_Stresses();
    EXPECT_EQ(w.InsertStress(63), 5.0);
    EXPECT_FALSE(w.b_SteelYielded);
    // The H-pile law has no such test.
    Compute_HPile_Stresses();
    EXPECT_EQ(w.InsertStress(63), -36.0);
    EXPECT_EQ(w.InsertStress(37), 5.0);
    EXPECT_TRUE(w.b_SteelYielded);

    // Casing or pipe wall: every slice.
    w.CasingModulus = 29000.0;
    w.CasingYieldStress = 60.0;
    w.b_SteelYielded = false;
    Compute_Casing_Stresses();
    EXPECT_NEAR(w.CasingStress(1), 29000.0 * 0.00196, 1e-9);
    EXPECT_NEAR(w.CasingStress(100), -58.0, 1e-9);
    EXPECT_FALSE(w.b_SteelYielded);
    w.CasingYieldStress = 50.0;
    Compute_Casing_Stresses();
    EXPECT_EQ(w.CasingStress(1), 50.0);
    EXPECT_EQ(w.CasingStress(100), -50.0);
    EXPECT_TRUE(w.b_SteelYielded);
}

}  // namespace
}  // namespace tovak
