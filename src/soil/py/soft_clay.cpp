/*
** Soft clay (Matlock, 1970) with J = 0.5: the criterion's own rules (the fall
** back to the depth below the ground surface beneath the transition depth,
** the SI factor of the small-deflection modulus also in general units), its
** report block, its input error 12 and its run-time errors 33 and 34. The
** curves are computed by Compute_PY_Matlock_Clay.
*/
#include <string>
#include <string_view>

#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/unit_factors.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"
#include "engine/report/report_writers.h"
#include "soil/py/matlock_clay.h"
#include "soil/py/py_criteria.h"

namespace tovak {
namespace {

// Input error of a strength that makes no spring.
constexpr std::string_view kZeroCohesionBlock =
    "('**** Input Data Error No. 12 ****',/,/,"
    "'An error was detected that is related to an incompatibility between the input ',/,"
    "'data defining soil layering and soil shear strength values when computing a ',/,"
    "'p-y curve using the Matlock soft clay criteria.',/,/,"
    "'Problem:  A negative or zero value of cohesion was input for a soft clay soil.',/,/,"
    "'Solution:  Please compare the depth values for soil layering and soil shear ',/,"
    "'strength values and revise the input data.',//,"
    "'Layer no. = ',I0,', Node no. = ',I0,', Top node in layer = ',I0,', Elevation = ',F10.3,"
    "', c(x) = ',F10.3";

// Writes the block that heads one printed curve. Most values come ready in n, but the slope
// angles, the cycle count and the layer's equivalent depth and F0 are read from the global
// records, so those must still describe the same run and layer when this is called. Nothing is
// written back to either.
void Print_Description(const MatlockClayNode& n) {
    const bool us = US();
    // Two labels are kept apart: depths go through PY_Depth_For_Print and carry depth_unit, while
    // the width and y50 are printed as stored and carry len. Swapping them would put the wrong
    // unit beside a number.
    const std::string len = PY_Length_Unit(), depth_unit = PY_Depth_Unit();
    if (Matlock_Cyclic_Heading())
        Write_Layout(Report, "(/,/,'p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading Conditions',/)");
    else
        Write_Layout(Report, "(/,/,'p-y Curve Computed Using the Soft Clay Criteria for Static Loading Conditions',/)");
    // T56 moves to column 56 before the equals sign, so the values line up whatever the length of
    // the label.
    Write_Layout(Report, "(A,T56,'= ',I12)", "Soil Layer Number        ", n.layer);
    PY_Print_Labelled_Real("Depth below pile head        ", "F12.3", PY_Depth_For_Print(n.d.xv), depth_unit);
    PY_Print_Labelled_Real("Depth below ground surface   ", "F12.3", PY_Depth_For_Print(n.d.z0), depth_unit);
    PY_Print_Labelled_Real("Transition Depth Xr          ", "F12.3", PY_Depth_For_Print(n.Xr), depth_unit);
    PY_Print_Labelled_Real("Equivalent Depth of p-y curve", "F12.3", PY_Depth_For_Print(n.z), depth_unit);
    // These two layer values are left out in US units. The equivalent depth is printed straight
    // from the table, without PY_Depth_For_Print, hence len and not depth_unit.
    if (!us) {
        Write_Layout(Report, "('Equivalent Depth of Top of Layer ',I0,T56,'= ',F12.3,' ',A)", n.layer,
                     SoilLayerTable.XEquivDepthLayerTop(n.layer), len);
        Write_Layout(Report, "('Integral F0 for Layer ',I0,T56,'= ',F12.3)", n.layer,
                     SoilLayerTable.FIntegralLayer(n.layer));
    }
    // The three angles are held in radians and turned into degrees only for printing.
    PY_Print_Labelled_Real("Ground Slope Angle             ", "F12.3", PileNodes.GroundSlopeAngle * kDegreesPerRadian,
                           "degrees");
    PY_Print_Labelled_Real("Pile Batter                    ", "F12.3", PileNodes.PileBatterAngle * kDegreesPerRadian,
                           "degrees");
    // The stored effective slope is printed, not recomputed from the two angles above; 0.15
    // radians shows as 8.594.
    PY_Print_Labelled_Real("Effective Slope                ", "F12.3", PileNodes.EffectiveSlopeAngle * kDegreesPerRadian,
                           "degrees");
    PY_Print_Labelled_Real("Pile Diameter                  ", "F12.3", n.b, len);
    PY_Print_Labelled_Real("Avg. Eff. Unit Weight          ", "F12.5", n.gamma, UnitLabels.UnitWeightLabel.trimmed());
    if (us)
        PY_Print_Labelled_Real("Avg. Eff. Unit Weight          ", "F12.3", n.gamma * kPcfToPci, "pcf");
    PY_Print_Labelled_Real("Cohesion, c                    ", "F12.3", n.c, UnitLabels.StressLabel.trimmed());
    if (us)
        PY_Print_Labelled_Real("Cohesion, c                  ", "F12.3", n.c * kPsfToPsi, "psf");
    PY_Print_Labelled_Real("Epsilon50 parameter            ", "F12.4", n.e50, "");
    // The label can say default because kSoftClay sets looks_up_J to false; a variant that looks J
    // up would need another label.
    PY_Print_Labelled_Real("J (default value)              ", "F12.4", n.J, "");
    const std::string_view fpl = UnitLabels.ForcePerLengthLabel.trimmed();
    PY_Print_Labelled_Real("Static pu_s for flat ground    ", "F12.3", Matlock_Static_Flat_Pu(n), fpl);
    // The flow value is worked out here from c and b, not taken from n, so a changed coefficient
    // must be changed here too. With c = 5 psi and b = 12 in it prints 540 lb/in.
    PY_Print_Labelled_Real("Static pu_d for flat ground    ", "F12.3", 9.0 * n.c * n.b, fpl);
    PY_Print_Labelled_Real("y_50                           ", "F12.5", n.y50, len);
    PY_Print_Labelled_Real("p-multiplier                   ", "F12.3", n.pm, "");
    PY_Print_Labelled_Real("y-multiplier                   ", "F12.3", n.ym, "");
    // Uses the same test as the heading, so a static block never shows a cycle count. The count is
    // a real number, hence F12.0 and not an integer format.
    if (Matlock_Cyclic_Heading())
        PY_Print_Labelled_Real("Number of cycles of loading  ", "F12.0", RunOptions.NumberOfCycles, "cycles");
    // Announces the curve to the plot output with its point count, so the number of points printed
    // through Print_Point has to agree with kMatlockCurvePoints.
    Write_Plot_Record_7(n.d.xv, kMatlockCurvePoints, "soft clay", n.k);
}

// Shows the sloping-ground factors for both signs of deflection, but resistances for positive y
// only; the cyclic one appears under the same test as the cyclic heading.
void Print_Resistances(const MatlockClayNode& n) {
    PY_Print_Labelled_Real("Positive-y Sloping Ground Factor", "F12.3", n.positive_factor, "");
    PY_Print_Labelled_Real("Negative-y Sloping Ground Factor", "F12.3", n.negative_factor, "");
    PY_Print_Labelled_Real("Sloping Ground Factor", "F12.3", n.S, "");
    PY_Print_Labelled_Real("Positive-y, static pu           ", "F12.3", n.pu, PY_Force_Per_Length_Unit());
    if (Matlock_Cyclic_Heading())
        PY_Print_Labelled_Real("Positive-y, cyclic pu        ", "F12.3", n.pc, PY_Force_Per_Length_Unit());
}

// The first three calls build up one report line, which End_Output_Line closes; the same pair then
// goes to the plot output under the curve name given in record 7.
void Print_Point(int point, double y, double p) {
    Print_Real_Number(y, 12);
    Print_Blanks(9);
    Print_Real_Number(p, 12);
    End_Output_Line();
    Write_Plot_Record_8(point, y, p, "soft clay");
}

// Designated initializers must stay in the order in which MatlockClayVariant declares its members.
// The numbers follow the error numbers: run-time errors 33 and 34 add 200, input error 12 adds
// 100. The three functions are plain pointers without state, so all they print reaches them
// through their arguments or the global records.
const MatlockClayVariant kSoftClay = {
    .looks_up_J = false,
    .z0_below_transition = true,
    .no_default_e50_status = 237,
    .nan_initial = {.status = 233,
                    .heading = "**** Runtime Error No. 33 ****",
                    .text = "The default value of soil modulus computed in soft clay is not-a-number for node number ",
                    .advice = kMatlockNotANumberAdvice},
    .nan_secant = {.status = 234,
                   .heading = "**** Runtime Error No. 34 ****",
                   .text = "The computed value of soil modulus computed in soft clay is not-a-number for node number ",
                   .advice = kMatlockNotANumberAdvice},
    .zero_cohesion_block = kZeroCohesionBlock,
    .zero_cohesion_code = "INP00012",
    .zero_cohesion_number = 112,
    .print_description = Print_Description,
    .print_resistances = Print_Resistances,
    .print_point = Print_Point,
};

}  // namespace

void Compute_PY_Soft_Clay(int L) { Compute_PY_Matlock_Clay(L, kSoftClay); }

}  // namespace tovak
