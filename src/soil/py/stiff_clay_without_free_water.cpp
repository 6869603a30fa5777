/*
** Stiff clay without free water (Welch and Reese, 1972): the quarter-power
** curve to pu at 16 y50, stretched by the number of cycles for cyclic
** loading; deflections below 2e-5 b take the secant there. Its own rules
** (the number of cycles raised to at least 1, no initial line k z y), its
** report block, input error 13 and warnings 3061 to 3064. The curves are
** computed by Compute_PY_Welch_Reese_Clay.
*/
#include <string>

#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/unit_factors.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"
#include "soil/py/py_criteria.h"
#include "soil/py/stiff_clay.h"

namespace tovak {
namespace {

// One layout text: C++ joins the adjacent literals, so each piece but the last has to end in a
// comma, and the parenthesis opened in the first piece closes in the last. A slash ends a printed
// line, so two in a row leave a blank one.
constexpr std::string_view kZeroCohesionBlock =
    "('**** Input Data Error No. 13 ****',/,/,"
    "'An error was detected in the input data.',/,"
    "'Problem:  Zero was input for cohesion of stiff clay without free water.',/,/,"
    "'Solution:  Please check the values of soil shear strength and revise the input data.',/)";

// Reached through the print_description member of kWithoutFreeWater. The curve values in n have to
// be complete by then: nothing is computed here beyond unit conversions, while the slope angles,
// cycle count and unit labels come from the global records.
void Print_Description(const WelchReeseNode& n) {
    const bool us = US();
    const bool cyclic = RunOptions.b_CyclicLoading;
    const std::string depth_unit = PY_Depth_Unit();
    // The depth and width units stand in two-character fields.
    const std::string depth_unit_2 = us ? depth_unit : std::string(UnitLabels.LengthLabel.view());
    const std::string len = PY_Length_Unit();
    // A view into UnitLabels, not a copy; the A2 fields below print at most its first two
    // characters.
    const std::string_view len_3 = UnitLabels.LengthLabel.view();
    if (cyclic)
        Write_Layout(Report, "(/,/,'p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water',/)");
    else
        Write_Layout(Report, "(/,/,'p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water',/)");
    Write_Layout(Report, "(A,T56,'= ',I12)", "Soil Layer Number", n.layer);
    PY_Print_Labelled_Real("Depth below pile head", "F12.3", PY_Depth_For_Print(n.d.xv), depth_unit);
    PY_Print_Labelled_Real("Depth below ground surface", "F12.3", PY_Depth_For_Print(n.d.z0), depth_unit);
    Write_Layout(Report, "(A,T56,'= ',F12.3,' ',A2)", "Equivalent Depth", PY_Depth_For_Print(n.z), depth_unit_2);
    // The three angles are stored in radians and belong to the pile, not to the node: 0.1 prints
    // as 5.730 degrees.
    PY_Print_Labelled_Real("Ground Slope Angle", "F12.3", PileNodes.GroundSlopeAngle * kDegreesPerRadian, "degrees");
    PY_Print_Labelled_Real("Pile Batter Angle", "F12.3", PileNodes.PileBatterAngle * kDegreesPerRadian, "degrees");
    PY_Print_Labelled_Real("Effective Slope", "F12.3", PileNodes.EffectiveSlopeAngle * kDegreesPerRadian, "degrees");
    Write_Layout(Report, "(A,T56,'= ',F12.3,' ',A2)", "Diameter", n.b, len_3);
    PY_Print_Labelled_Real("Undrained cohesion, c", "F12.3", n.c, UnitLabels.StressLabel.trimmed());
    if (us) PY_Print_Labelled_Real("Undrained cohesion, c", "F12.3", n.c * kPsfToPsi, "psf");
    PY_Print_Labelled_Real("Average Eff. Unit Weight", "F12.5", n.gamma, UnitLabels.UnitWeightLabel.trimmed());
    // Three decimals are enough in pcf, whereas the line above needs five: 120 pcf is only 0.06944
    // pci.
    if (us) PY_Print_Labelled_Real("Average Eff. Unit Weight", "F12.3", n.gamma * kPcfToPci, "pcf");
    PY_Print_Labelled_Real("Epsilon-50", "F12.5", n.e50, "");
    const std::string fpl = PY_Force_Per_Length_Unit();
    PY_Print_Labelled_Real("Pct", "F12.3", n.pct, fpl);
    PY_Print_Labelled_Real("Pcd", "F12.3", n.pcd, fpl);
    PY_Print_Labelled_Real("Pu", "F12.3", n.pu, fpl);
    PY_Print_Labelled_Real("y50", "F12.3", n.y50, len);
    PY_Print_Labelled_Real("p-multiplier", "F12.5", n.pm, "");
    PY_Print_Labelled_Real("y-multiplier", "F12.5", n.ym, "");
    if (cyclic) PY_Print_Labelled_Real("Number of cycles of loading", "F12.0", RunOptions.NumberOfCycles, "");
    Write_Layout(Report, "(/,'        y, ',A2,'            p, ',A)", len_3, fpl);
    Write_Layout(Report, "('----------------    -----------------')");
    // Announces the number of points to the plot records, which Print_Point then supplies one by
    // one. The depth goes out as stored, without the conversion used for the report lines.
    Write_Plot_Record_7(n.d.xv, kStiffClayCurvePoints, "stiff clay w/o free water", n.k);
}

// Writes the pair to the report and the plot records exactly as received, so any multipliers must
// already be in y and p. The point number reaches only the plot record.
void Print_Point(int point, double y, double p) {
    PY_Print_Curve_Point(y, p);
    Write_Plot_Record_8(point, y, p, "stiff clay w/o water");
}

// Designated initialisers have to stay in the order in which WelchReeseVariant declares its
// members. With cycles_at_least_one set, a count of 0.5 is taken as 1; the with-k variant leaves
// it at 0.5.
const WelchReeseVariant kWithoutFreeWater = {
    .with_k = false,
    .cycles_at_least_one = true,
    .warning_low_us = 3061,
    .warning_high_us = 3062,
    .warning_low_si = 3063,
    .warning_high_si = 3064,
    .name = "stiff clay without free water (StfClyAW)",
    .zero_cohesion_block = kZeroCohesionBlock,
    .print_description = Print_Description,
    .print_point = Print_Point,
};

}  // namespace

// Only the rules are chosen here. A change to the shared routine's curve also reaches the variant
// with k.
void Compute_PY_Stiff_Clay_Without_Free_Water(int L) { Compute_PY_Welch_Reese_Clay(L, kWithoutFreeWater); }

}  // namespace tovak
