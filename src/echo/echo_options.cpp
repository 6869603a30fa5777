/*
** Input echo: "Program Options and Settings" and the reset of a convergence
** tolerance of zero or less.
*/
#include <cmath>
#include <string_view>

#include "echo/echo_blocks.h"
#include "engine/model/codes.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/run_options.h"
#include "engine/model/tip_shear_curve.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"

namespace tovak {
namespace {

// One computational option: the first layout when it holds, else the second.
void Write_Choice(bool holds, std::string_view yes, std::string_view no) { Write_Layout(Report, holds ? yes : no); }

// Prints the heading and then at most one line, chosen by the unit code. The trailing slash of
// that line leaves the blank line before the next heading, so a code without a case leaves the
// heading alone, with no gap under it.
void Echo_Units() {
    Write_Layout(Report, "('Engineering Units of Input Data and Computations:')");
    switch (RunOptions.IUNITS) {
        case kUnitsUS:
            Write_Layout(Report, "(' - Engineering units are US Customary Units (pounds, feet, inches)',/)");
            break;
        case kUnitsSI:
            Write_Layout(Report, "(' - Engineering units are SI Units (kilonewtons, meters, millimeters)',/)");
            break;
        case kUnitsGeneral:
            Write_Layout(Report, "(' - Engineering units are Generic Units (force, length)',/)");
            break;
        default:
            break;
    }
}

// The four settings are printed as stored in RunOptions and nothing is tested or limited here.
// Both deflection values carry the section length unit, not the input length unit used for pile
// depths.
void Echo_Analysis_Control() {
    const RunOptionsRecord& o = RunOptions;
    const std::string_view unit = UnitLabels.LengthLabel.trimmed();
    Write_Layout(Report, "('Analysis Control Options:')");
    Write_Layout(Report, "('- Maximum number of iterations allowed',T56,'= ',I12)", o.i_Max_Iterations);
    // The tolerance needs the exponent form: a value of 0.000001 would read 0.0000 in the F12.4
    // field that serves the allowable deflection. A zero or negative value also appears here as it
    // was read, because the reset runs after the whole block.
    Write_Layout(Report, "('- Deflection tolerance for convergence',T56,'= ',ES12.4,TR1,A)", o.ConvergenceTolerance,
                 unit);
    Write_Layout(Report, "('- Maximum allowable deflection',T56,'= ',F12.4,TR1,A)", o.MaxAllowableDeflection, unit);
    Write_Layout(Report, "('- Number of pile increments',T56,'= ',I12,/)", o.i_Pile_Increments);
}

// Shows the cycle count without testing it. In a lateral run Echo_Loading_Type prints it again
// under its own heading and raises the range error there; a bending-stiffness-only run does not
// reach that test.
void Echo_Loading_Options() {
    Write_Layout(Report, "('Loading Type and Number of Cycles of Loading:')");
    if (RunOptions.b_CyclicLoading) {
        Write_Layout(Report, "(' - Cyclic loading specified')");
        // Six columns hold counts such as 1e30, beyond any integer.
        Write_Layout(Report, "(' - Number of cycles of loading = ',A,/)", Format_Whole_Part(RunOptions.NumberOfCycles, 0));
    } else {
        Write_Layout(Report, "(' - Static loading specified',/)");
    }
}

// One line or line pair per option, in a fixed order, and a deselected option is stated as well,
// so the reader of the report can tell it from a forgotten one. The choices read flags and call
// two predicates; no option is changed.
void Echo_Computational_Options() {
    const RunOptionsRecord& o = RunOptions;
    Write_Layout(Report, "('Computational Options:')");
    Write_Choice(o.b_UseLRFD, "(' - Use Load and Resistance Factors (LRFD) in computations')",
                 "(' - Use unfactored loads in computations (conventional analysis)')");
    Write_Choice(o.i_Analysis_Type == kAnalysisEIOnly, "(' - Compute nonlinear bending properties of pile only')",
                 "(' - Compute pile response under loading and nonlinear bending properties of pile',/,"
                 "'   (only if nonlinear pile properties are input)')");
    // The modifier line follows what was read, not the flag: the option
    // without a GROUPEFF section leaves only its preset point of zeros,
    // which sets no multiplier and is not echoed as one, and a GROUPEFF of no
    // depth applies none either; the option is then echoed as selected with
    // none applied. The tip-shear line says whether the run applies a curve.
    if (o.b_UsePYModifiers && !Modifier_Points_Given())
        Write_Layout(Report, "(' - p-y modifiers selected, but no GROUPEFF section gives any: none applied')");
    else
        Write_Choice(Modifier_Points_Given(), "(' - Analysis uses p-y modification factors for p-y curves')",
                     "(' - Use of p-y modification factors for p-y curves not selected')");
    Write_Choice(o.b_UseSoilMovement, "(' - Analysis includes loading by lateral soil movements acting on pile')",
                 "(' - Loading by lateral soil movements acting on pile not selected')");
    Write_Choice(Tip_Shear_Applied(),
                 "(' - Analysis includes tip shear resistance for short pile or shaft')",
                 "(' - Input of shear resistance at the pile tip not selected')");
    Write_Choice(o.ib_ComputeKmatrix_1T0F, "(' - Compute pile-head foundation stiffness matrix  ')",
                 "(' - Computation of pile-head foundation stiffness matrix not selected')");
    Write_Choice(o.b_ComputePushover, "(' - Compute push-over analysis of pile for specified deflections')",
                 "(' - Push-over analysis of pile not selected')");
    // Both layouts of this last choice end with a slash, which makes the blank line before the
    // output options. A choice added after this one has to take that slash over, in both of its
    // texts.
    Write_Choice(o.b_ComputePileBuckling, "(' - Compute buckling analysis of pile for specified loading',/)",
                 "(' - Buckling analysis of pile not selected',/)");
}

void Echo_Output_Options() {
    const RunOptionsRecord& o = RunOptions;
    Write_Layout(Report, "('Output Options:')");
    Write_Choice(o.i_PrintPYCurves != 0, "(' - p-y curves computed and reported at user-specified depths')",
                 "(' - No p-y curves to be computed and reported for user-specified depths')");
    // The printing increment concerns the output along the pile, so it is shown in the full-report
    // branch alone. Both branches end with two slashes and so leave the same gap before the next
    // block.
    if (o.b_PrintSummaryOnly) {
        Write_Layout(Report, "(' - Report only summary tables of pile-head deflection, maximum bending moment,')");
        Write_Layout(Report, "('   and maximum shear force in output report file.',/,/)");
    } else {
        Write_Layout(Report, "(' - Values of pile-head deflection, bending moment, shear force, and ')");
        Write_Layout(Report, "('   soil reaction are printed for full length of pile.')");
        Write_Layout(Report, "(' - Printing Increment (nodal spacing of output points)',T56,'= ',I0,/,/)",
                     o.i_Print_Increment);
    }
}

}  // namespace

// Writes the heading and runs the five parts in report order. The parts only read the run options,
// so their order matters for the layout of the report and not for the values shown.
void Echo_Program_Options() {
    Write_Layout(Report, "(/,80('-'),/,TR27,'Program Options and Settings',/,80('-'),/)");
    Echo_Units();
    Echo_Analysis_Control();
    Echo_Loading_Options();
    Echo_Computational_Options();
    Echo_Output_Options();
}

// Works through a reference into RunOptions, so the new tolerance is what later stages read. For
// example, 0 and -0.5 are both replaced, while 0.00001 returns at the test and prints nothing.
void Reset_Negative_Tolerance() {
    double& tol = RunOptions.ConvergenceTolerance;
    if (!(tol <= 0.0)) return;  // a value that is not a number stays
    if (US()) {
        // The constant is a single-precision value widened to double, so it differs from the
        // double 1.0e-6 from about the ninth digit on. Dropping the f suffix would change the
        // tolerance slightly and could change an iteration count in a borderline case.
        tol = double(1.0e-6f);
        Write_Layout(Report, "('(Specified convergence tolerance of 0 reset by program to 0.000001 inches)',/)");
    } else {
        // The same tolerance expressed in meters: 0.000001 inches times 0.0254 gives 2.54E-08. Any
        // run for which US() is false takes this branch.
        tol = double(2.54e-8f);
        Write_Layout(Report, "('(Specified convergence tolerance of 0 reset by program to 2.54E-08 meters)',/)");
    }
}

}  // namespace tovak
