/*
** Stiff clay without free water using k (Welch and Reese, 1972): the
** quarter-power curve cut off by the initial straight line k z y, so that the
** layer's subgrade modulus k (given, or by strength class) sets the initial
** stiffness. Its own rules (the number of cycles raised to 1 only from 0, the
** default k), its report block, input error 13 and warnings 3261 to 3264.
** The curves are computed by Compute_PY_Welch_Reese_Clay.
*/
#include <string>
#include <utility>

#include "engine/model/codes.h"
#include "engine/model/run_options.h"
#include "engine/model/unit_factors.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"
#include "soil/py/py_criteria.h"
#include "soil/py/stiff_clay.h"

namespace tovak {
namespace {

// Internal linkage lets this block, the two print functions and their namesakes for the clay
// without k coexist under the same names. The wording differs only in where the last sentence is
// broken into lines.
constexpr std::string_view kZeroCohesionBlock =
    "('**** Input Data Error No. 13 ****',/,/,"
    "'An error was detected in the input data.',/,"
    "'Problem:  Zero was input for cohesion of stiff clay without free water.',/,/,"
    "'Solution:  Please check the values of soil shear strength and revise ',/,"
    "'the input data.',/)";

// Static and cyclic runs print the same quantities, but the cyclic branches often spell out their
// own layouts with fixed-width unit fields where the static ones use PY_Print_Labelled_Real. A new
// line may therefore be needed in both branches.
void Print_Description(const WelchReeseNode& n) {
    const bool us = US();
    const bool cyclic = RunOptions.b_CyclicLoading;
    const UnitLabelsRecord& labels = UnitLabels;
    const std::string depth_unit = PY_Depth_Unit(), len = PY_Length_Unit(), fpl = PY_Force_Per_Length_Unit();
    if (cyclic)
        Write_Layout(Report, "(/,/,'p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water',/,"
                             "'with Option of Defining Initial k',/)");
    else
        Write_Layout(Report, "(/,/,'p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water',/,"
                             "'with Option of Defining Initial k',/)");
    Write_Layout(Report, "(A,T56,'= ',I12)", "Soil Layer Number", n.layer);
    PY_Print_Labelled_Real("Depth below pile head", "F12.3", PY_Depth_For_Print(n.d.xv), depth_unit);
    PY_Print_Labelled_Real("Depth below ground surface", "F12.3", PY_Depth_For_Print(n.d.z0), depth_unit);
    // The cyclic block writes some unit texts at their stored width, cut to
    // the field of the line.
    if (cyclic && !us)
        Write_Layout(Report, "(A,T56,'= ',F12.3,' ',A2)", "Equivalent Depth", n.z, labels.LengthLabel);
    else
        PY_Print_Labelled_Real("Equivalent Depth", "F12.3", PY_Depth_For_Print(n.z), depth_unit);
    // Loading alone decides the layout here, while the equivalent depth above also looks at the
    // unit system: the diameter is in the length unit in every system, but a depth may have a unit
    // of its own.
    if (cyclic)
        Write_Layout(Report, "(A,T56,'= ',F12.3,' ',A2)", "Diameter", n.b, labels.LengthLabel);
    else
        PY_Print_Labelled_Real("Diameter", "F12.3", n.b, len);
    PY_Print_Labelled_Real("Undrained cohesion, c", "F12.3", n.c, labels.StressLabel.trimmed());
    if (us) PY_Print_Labelled_Real("Undrained cohesion, c", "F12.3", n.c * kPsfToPsi, "psf");
    PY_Print_Labelled_Real("Average Eff. Unit Weight", "F12.5", n.gamma, labels.UnitWeightLabel.trimmed());
    if (us) PY_Print_Labelled_Real("Average Eff. Unit Weight", "F12.3", n.gamma * kPcfToPci, "pcf");
    // k is a force per volume, like a unit weight, and so borrows that label. F12.0 drops the
    // decimals: a k of 0.3 prints as zero.
    PY_Print_Labelled_Real("k", "F12.0", n.ks, labels.UnitWeightLabel.trimmed());
    PY_Print_Labelled_Real("Epsilon-50", "F12.5", n.e50, "");
    if (cyclic) {
        // The pairs deduce to one common type because std::pair's deduction turns the label
        // arrays, which differ in length, into plain pointers; the three values must share a type
        // as well or the list will not compile. The unit is put together from three fields, so
        // labels such as lbs, / and in would give lbs/in.
        for (auto [label, value] : {std::pair{"Pct", n.pct}, std::pair{"Pcd", n.pcd}, std::pair{"Pu", n.pu}})
            Write_Layout(Report, "(A,T56,'= ',F12.3,' ',A3,A1,A2)", label, value, labels.ForceLabel, labels.SlashLabel,
                         labels.LengthLabel);
        // The field is A3 here and A2 for the diameter, so a three-character length label prints
        // whole on this line and is cut on that one.
        Write_Layout(Report, "(A,T56,'= ',F12.3,' ',A3)", "y50", n.y50, labels.LengthLabel);
    } else {
        PY_Print_Labelled_Real("Pct", "F12.3", n.pct, fpl);
        PY_Print_Labelled_Real("Pcd", "F12.3", n.pcd, fpl);
        PY_Print_Labelled_Real("Pu", "F12.3", n.pu, fpl);
        PY_Print_Labelled_Real("y50", "F12.3", n.y50, len);
    }
    PY_Print_Labelled_Real("p-multiplier", "F12.5", n.pm, "");
    // The blank line before the table comes from the slash that ends the last layout of the
    // description. That is the cycle count for cyclic loading and the y-multiplier for static
    // loading, so a line added after either has to take over the slash.
    if (cyclic) {
        PY_Print_Labelled_Real("y-multiplier", "F12.5", n.ym, "");
        Write_Layout(Report, "(A,T56,'= ',F12.0,/)", "Number of Cycles of Loading", RunOptions.NumberOfCycles);
        // Column titles and rule go out in one write, the slash between them starting the second
        // line. The rows below come from Print_Point, so the spacing has to suit the columns of
        // PY_Print_Curve_Point.
        Write_Layout(Report, "('        y, ',A2,'            p, ',A3,A1,A2,/,'----------------    -----------------')",
                     labels.LengthLabel, labels.ForceLabel, labels.SlashLabel, labels.LengthLabel);
    } else {
        Write_Layout(Report, "(A,T56,'= ',F12.5,/)", "y-multiplier", n.ym);
        Write_Layout(Report, "('        y, ',A,'            p, ',A,/,'----------------    -----------------')", len,
                     fpl);
    }
    // Opens the curve in the plot records and so comes before its points; kStiffClayCurvePoints
    // has to equal the number of Print_Point calls that follow.
    Write_Plot_Record_7(n.d.xv, kStiffClayCurvePoints, "stiff clay w/o free water with k", n.k);
}

// Rows have the same form as for the clay without k; only the plot text differs, which keeps the
// two kinds of curve apart in the plot records.
void Print_Point(int point, double y, double p) {
    PY_Print_Curve_Point(y, p);
    Write_Plot_Record_8(point, y, p, "stiff clay w/o water with k");
}

// With cycles_at_least_one off, only a count of 0 becomes 1, and 0.5 stays 0.5. Setting with_k
// brings in the line k z y, and the modulus used is printed from n.ks.
const WelchReeseVariant kWithK = {
    .with_k = true,
    .cycles_at_least_one = false,
    .warning_low_us = 3261,
    .warning_high_us = 3262,
    .warning_low_si = 3263,
    .warning_high_si = 3264,
    .name = "stiff clay without free water using k (StfClyAK)",
    .zero_cohesion_block = kZeroCohesionBlock,
    .print_description = Print_Description,
    .print_point = Print_Point,
};

}  // namespace

void Compute_PY_Stiff_Clay_Without_Free_Water_With_K(int L) { Compute_PY_Welch_Reese_Clay(L, kWithK); }

}  // namespace tovak
