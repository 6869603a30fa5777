// The one-time conversion of US customary input to inches, psi and pci.
#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/py_output_depths.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/soil_movement_profile.h"
#include "input/unit_conversion.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

// One pile in two layers (soft clay over weak rock) with every converted
// table filled, in US customary units or its SI twin. The SI twin gives the
// same physical values; lengths in the run's own input unit.
// A number written with every digit it has, so the twin is exact.
std::string Num(double v) {
    std::ostringstream s;
    // Seventeen significant digits let a double survive the trip through text. The stream's
    // default six would turn 1440 psf, 68.94757293 kPa, into 68.9476, off by about 4e-7 of its
    // value and far outside the 1e-9 the twin comparison allows.
    s << std::setprecision(17) << v;
    return s.str();
}

// Builds the whole input file as text. Each quantity is stated once in US units and passed through
// a lambda that scales it only for the SI twin, so the two texts differ in units and not in the
// problem they describe. Values written out by hand for both systems, such as 24.0 against 609.6,
// must be edited in pairs.
std::string Input(bool si) {
    const std::string units = si ? "Units SI" : "Units USCS";
    // Exact factors: 1 ft = 0.3048 m; 1 psf = 0.04788025898033584 kPa;
    // 1 pcf = 0.15708746322685 kN/m3; 1 psi = 144 psf.
    auto L = [&](double ft) { return Num(si ? ft * 0.3048 : ft); };
    auto C = [&](double psf) { return Num(si ? psf * 0.04788025898033584 : psf); };
    auto G = [&](double pcf) { return Num(si ? pcf * 0.15708746322685 : pcf); };
    // Weak rock takes its strength in psi where the clay takes psf, hence the extra 144: 1000 psi
    // becomes about 6894.76 kPa.
    auto Q = [&](double psi) { return Num(si ? psi * 144.0 * 0.04788025898033584 : psi); };
    // Each layer gives a top row and a bottom row, so soil points 1 and 2 belong to the clay and 3
    // and 4 to the rock; point 4 lies at 70 ft. The later tests cut this text at its section
    // keywords, so GROUPEFF, SOIL MOVEMENTS and LOADING must stay in this order.
    return "TOVAKP7\nTITLE\nUS customary input and its SI twin for the one-time unit conversion\n\n\n\n\n"
           "OPTIONS\n" + units + "\nUseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement YES\n"
           "UsePYModifiers YES\nComputeEIOnly NO\nLoading STATIC     1\nIterations 100\nMaxDeflection 100.0\n"
           "Tolerance " + std::string(si ? "2.5E-7" : "1.0E-5") + "\nIncrements 100\nPrintSummaryOnly NO\n"
           "PrintIncrement 2\nPrintPYCurves YES\nComputeInteraction NO\nComputePushover NO\nComputePileBuckling NO\n"
           "SECTIONS\n1\n1\n4\n" + L(40.0) + "\n" + (si ? "609.6\n12.7\n248211.0\n2.0E+8\n" : "24.0\n0.5\n36000.0\n29000000.0\n") +
           "SOIL LAYERS\n2\n1 " + L(0.0) + " " + L(10.0) + "\n" + G(115.2) + " " + C(1440.0) + " 0.02\n" + G(115.2) +
           " " + C(1440.0) + " 0.02\n8 " + L(10.0) + " " + L(70.0) + "\n" + G(130.0) + " " + Q(1000.0) +
           " 0.0 50.0 0.0005\n" + G(130.0) + " " + Q(1000.0) + " 0.0 50.0 0.0005\n"
           "GROUPEFF\n2\n1 " + L(0.0) + " 0.8 1.0\n2 " + L(30.0) + " 0.9 1.0\n"
           "SOIL MOVEMENTS\n2\n1 " + L(0.0) + " " + std::string(si ? "25.4" : "1.0") + "\n2 " + L(20.0) + " 0.0\n"
           "LOADING\n1\n1 1 10000.0 0.0 0.0 0\n0\n"
           "DEPTHS OF PRINTED P-Y CURVES\n2\n1 " + L(5.0) + "\n2 " + L(20.0) + "\nEND\n";
}

// Plain copies of the global records, so that a later run cannot change a result already taken.
struct Snapshot {
    double pile_length, layer2_top, point4_depth, c1, gamma1, qu3, movement_depth2, section_depth2, section_length,
        py_depth2, modifier_depth2;
};

Snapshot Take() {
    // The values fill Snapshot by position. As all are doubles, a swapped pair would still
    // compile, so this order must follow the declaration.
    return {PileNodes.XPileLength,
            SoilLayerTable.XLayerTop(2),
            SoilLayerTable.XPointDepth(4),
            SoilLayerTable.CohesionOrQu(1),
            SoilLayerTable.EffUnitWeight(1),
            SoilLayerTable.CohesionOrQu(3),
            SoilMovementProfile.XSoilMovementDepth(2),
            PileSectionTable.XSectionPointDepth(2),
            PileSectionTable.Section(1).SectionLength,
            PyOutputDepths.XPYOutputDepth(2),
            PyModifierProfile.XModifierDepth(2)};
}

// Runs the input; the records after the run hold the converted values.
Snapshot Run_And_Take(const std::string& input) {
    test::RunDirectory d;
    d.Write_Standard_Names();
    d.Write_Input(input);
    d.Run();
    return Take();
}

// The margin scales with b, the reference value: for 12.192 m it is about 1.2e-8. A reference of
// zero leaves no margin and demands an exact match.
void Expect_Relative(double a, double b, const char* what) {
    EXPECT_NEAR(a, b, 1e-9 * std::fabs(b)) << what;
}

TEST(UnitConversion, USRunMatchesItsSITwin) {
    const Snapshot us = Run_And_Take(Input(false));
    const Snapshot si = Run_And_Take(Input(true));
    // These factors take the engine's inches, psi and pci back to m, kPa and kN/m3. The 40 ft pile
    // is held as 480 in, and 480 * 0.0254 = 12.192 m, the same as 40 * 0.3048.
    const double in_to_m = 0.0254, psi_to_kpa = 144.0 * 0.04788025898033584, pci_to_knm3 = 1728.0 * 0.15708746322685;
    Expect_Relative(us.pile_length * in_to_m, si.pile_length, "pile length");
    Expect_Relative(us.layer2_top * in_to_m, si.layer2_top, "layer top");
    Expect_Relative(us.point4_depth * in_to_m, si.point4_depth, "layer point depth");
    Expect_Relative(us.c1 * psi_to_kpa, si.c1, "cohesion");
    Expect_Relative(us.gamma1 * pci_to_knm3, si.gamma1, "unit weight");
    Expect_Relative(us.qu3 * psi_to_kpa, si.qu3, "weak-rock strength");
    Expect_Relative(us.movement_depth2 * in_to_m, si.movement_depth2, "soil-movement depth");
    Expect_Relative(us.section_depth2 * in_to_m, si.section_depth2, "depth-table point");
    Expect_Relative(us.section_length * in_to_m, si.section_length, "section length");
    Expect_Relative(us.py_depth2 * in_to_m, si.py_depth2, "printed p-y depth");
    Expect_Relative(us.modifier_depth2 * in_to_m, si.modifier_depth2, "modifier depth");
}

// Pins the converted values themselves, where the twin test only compares two runs: 40 ft * 12 =
// 480 in, 70 ft * 12 = 840 in, and 1440 psf / 144 = 10 psi.
TEST(UnitConversion, USValuesInInchesPsiAndPci) {
    const Snapshot us = Run_And_Take(Input(false));
    EXPECT_DOUBLE_EQ(us.pile_length, 480.0);
    EXPECT_DOUBLE_EQ(us.point4_depth, 840.0);
    EXPECT_DOUBLE_EQ(us.c1, 10.0);
    EXPECT_NEAR(us.gamma1, 115.2 / 1728.0, 1e-15);
    EXPECT_NEAR(us.qu3, 1000.0, 1e-10);  // weak rock gives its strength in psi
    EXPECT_DOUBLE_EQ(us.py_depth2, 240.0);
}

TEST(UnitConversion, OncePerRunAlsoOverTwoCallsInOneProcess) {
    test::RunDirectory d;
    d.Write_Standard_Names();
    d.Write_Input(Input(false));
    d.Run();
    const Snapshot first = Take();
    // The same directory and file serve again. A flag left set by the first run would leave the
    // pile at 40, and scaling the old result again would give 5760 instead of 480.
    d.Run();
    const Snapshot second = Take();
    EXPECT_DOUBLE_EQ(second.pile_length, first.pile_length);
    EXPECT_DOUBLE_EQ(second.c1, first.c1);
    // A second conversion within a run does nothing.
    Convert_USCS_Input_Units();
    EXPECT_DOUBLE_EQ(PileNodes.XPileLength, first.pile_length);
    EXPECT_TRUE(RunStatus.b_Units_Converted);
}

// The profiles are converted once in a run, and a run without SOIL MOVEMENTS
// and GROUPEFF after one with them has none to convert.
TEST(UnitConversion, ProfilesAreConvertedOnceAndOnlyWhereTheFileGivesThem) {
    const std::string with = Input(false);
    const std::size_t groupeff = with.find("GROUPEFF\n"), loading = with.find("LOADING\n");
    ASSERT_TRUE(groupeff != std::string::npos && loading > groupeff);
    // OPTIONS still switches both profiles on in this text; only their data are gone.
    const std::string without = with.substr(0, groupeff) + with.substr(loading);  // SOIL MOVEMENTS lies between
    ASSERT_EQ(without.find("SOIL MOVEMENTS"), std::string::npos);
    // Alternating the texts puts each shortened file right after a full one, so a profile left in
    // the records would show as 240 or 360 instead of 0.
    for (const std::string* input : {&with, &without, &with, &without}) {
        const Snapshot us = Run_And_Take(*input);
        // Compares addresses, not text, to tell which of the two files this pass runs.
        const bool read = input == &with;
        EXPECT_DOUBLE_EQ(us.movement_depth2, read ? 240.0 : 0.0) << (read ? "read" : "left out");
        EXPECT_DOUBLE_EQ(us.modifier_depth2, read ? 360.0 : 0.0) << (read ? "read" : "left out");
        EXPECT_EQ(PyModifierProfile.b_Points_From_GROUPEFF, read);
    }
}

TEST(UnitConversion, SIAndGeneralUnitsAreLeftAlone) {
    RunOptions.IUNITS = kUnitsGeneral;
    // Cleared first, since a set flag would make the call do nothing and the length would stay at
    // 40 whatever the units.
    RunStatus.b_Units_Converted = false;
    PileNodes.XPileLength = 40.0;
    Convert_USCS_Input_Units();
    EXPECT_DOUBLE_EQ(PileNodes.XPileLength, 40.0);
    EXPECT_TRUE(RunStatus.b_Units_Converted);
    // Cleared again so that the last check shows the SI function setting the flag itself.
    RunStatus.b_Units_Converted = false;
    Convert_SI_Input_Units();
    EXPECT_TRUE(RunStatus.b_Units_Converted);
}

}  // namespace
}  // namespace tovak
