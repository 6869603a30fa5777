/*
** Input echo: control data of the pile-head stiffness matrix, the pushover
** and the buckling analyses, and the ground slope and pile batter angles.
** Lateral runs only; the blocks print and change nothing.
*/
#include <numbers>
#include <string_view>

#include "echo/echo_blocks.h"
#include "engine/model/analysis_mode_controls.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"
#include "engine/report/report_writers.h"

namespace tovak {
namespace {

// The open label, the value in a field of 12, then the closing layout.
void Write_Value(std::string_view label, double value, std::string_view closing, std::string_view unit = {}) {
    // The label layouts passed here end in $, which holds the output line open, so the number
    // follows on the same line; the closing layout has no $ and ends it.
    Write_Layout(Report, label);
    Print_Real_Number(value, 12);
    // An empty unit marks a closing layout that has no A field to fill, such as ' radians'.
    if (unit.empty()) Write_Layout(Report, closing);
    else Write_Layout(Report, closing, unit);
}

// The length label without its trailing blanks. It follows displacements here and heads the column
// of pushover deflections.
std::string_view Section_Unit() { return UnitLabels.LengthLabel.trimmed(); }
std::string_view Force_Unit() { return UnitLabels.ForceLabel.trimmed(); }
// Also serves the rotational stiffness, whose closing layout appends '/radian' to it.
std::string_view Moment_Unit() { return UnitLabels.WideMomentLabel.trimmed(); }

void Echo_Kmatrix_Controls() {
    const SpecialAnalysisControlsRecord& c = SpecialAnalysisControls;
    Write_Layout(Report, "(//,80('-'),/,TR17,'Control Data for Pile-head Stiffness Computations',/,80('-'),/)");
    // A method other than 0, 1 or 2 prints no method line, but the number of points and the
    // distribution below are still echoed.
    switch (c.i_Kmatrix_Method) {
        case 0:
            Write_Layout(Report, "('  Computation Method 0 - Use loads from Load Case 1')");
            break;
        case 1:
            Write_Layout(Report, "('  Computation Method 1 - Use maximum displacements computed for Load Case 1')");
            break;
        // The two limits are printed for this method alone, because methods 0 and 1 take their
        // loads or displacements from Load Case 1.
        case 2:
            Write_Layout(Report, "('  Computation Method 2 - Use user-specified maximum pile-head displacements')");
            Write_Value("('  - Maximum pile-head displacement = ',$)", c.KmatrixMaxDisplacement, "(' ',A)",
                        Section_Unit());
            Write_Value("('  - Maximum pile-head rotation     = ',$)", c.KmatrixMaxRotation, "(' radians')");
            break;
        default:
            break;
    }
    Write_Layout(Report, "('  Number of K-matrix points to generate = ',I12)", c.i_Kmatrix_Points);
    // Codes other than 0 and 1 leave the distribution line out.
    if (c.i_Kmatrix_Distribution == 0)
        Write_Layout(Report, "('  Point distribution method = logarithmic distribution')");
    else if (c.i_Kmatrix_Distribution == 1)
        Write_Layout(Report, "('  Point distribution method = arithmetic distribution')");
}

void Echo_Pushover_Controls() {
    const SpecialAnalysisControlsRecord& c = SpecialAnalysisControls;
    Write_Layout(Report, "(//,80('-'),/,TR24,'Control Data for Pushover Analysis',/,80('-'),/)");
    // As with the stiffness method, an unlisted code drops this line and the rest of the block
    // goes on.
    switch (c.i_Pushover_Fixity) {
        case 0:
            Write_Layout(Report, "('Pile-head fixity condition',T56,'= free head')");
            break;
        case 1:
            Write_Layout(Report, "('Pile-head fixity condition',T56,'= fixed head')");
            break;
        case 2:
            Write_Layout(Report, "('Pile-head fixity condition',T56,'= free and fixed head')");
            break;
        default:
            break;
    }
    // From 2 upward the displacements are a list given by the user. The block prints that list and
    // returns, since the distribution and the minimum and maximum further down describe generated
    // points.
    if (c.i_Pushover_Distribution >= 2) {
        Write_Layout(Report, "(/,'  Number of user-defined pushover displacement values = ',I0,/)",
                     c.i_Pushover_Points);
        Write_Layout(Report, "('     Point          Displacement')");
        Write_Layout(Report, "('      No.',T26,A)", Section_Unit());
        Write_Layout(Report, "('  ------------      ------------')");
        // The reader holds the count to the 100 deflections of the list.
        for (int j = 1; j <= c.i_Pushover_Points; ++j) {
            // Each row is built in pieces on one open line: 9 columns for the number, 11 blanks,
            // then a field of 12. The value therefore fills columns 21 to 32, right under the
            // second group of dashes in the heading. A change to one width has to be matched in
            // the heading.
            Write_Layout(Report, "(I9,$)", j);
            Print_Blanks(11);
            Print_Real_Number(c.PushoverDeflection(j), 12);
            // Ends the line that $ left open; without it the next point would continue on the same
            // row.
            End_Output_Line();
        }
        return;
    }
    Write_Layout(Report, "('Number of pushover points to generate',T56,'= ',I12)", c.i_Pushover_Points);
    if (c.i_Pushover_Distribution == 0)
        Write_Layout(Report, "('Pushover point distribution method',T56,'= logarithmic',/)");
    else if (c.i_Pushover_Distribution == 1)
        Write_Layout(Report, "('Pushover point distribution method',T56,'= arithmetic ',/)");
    // Here the unit is written as stored, trailing blanks included.
    const std::string_view unit = UnitLabels.LengthLabel.view();
    Write_Value("('Minimum pushover pile-head deflection',T56,'= ',$)", c.PushoverMinDeflection, "(' ',A)", unit);
    Write_Value("('Maximum pushover pile-head deflection',T56,'= ',$)", c.PushoverMaxDeflection, "(' ',A)", unit);
}

void Echo_Buckling_Controls() {
    const SpecialAnalysisControlsRecord& c = SpecialAnalysisControls;
    Write_Layout(Report, "(//,80('-'),/,TR22,'Control Data for Pile Buckling Analysis',/,80('-'),/)");
    const int fixity = c.i_Buckling_Fixity;
    // The code indexes kFixity below, so a value outside 0 to 2 must leave before that. The report
    // then shows the heading of the block with nothing under it.
    if (fixity < 0 || fixity > 2) return;
    // Ordered by fixity code, 0 to 2; the branches that print the second head condition below
    // follow the same order.
    static constexpr std::string_view kFixity[] = {
        "('Pile-head fixity condition for pile buckling analysis  = shear and moment')",
        "('Pile-head fixity condition for pile buckling analysis  = shear and slope')",
        "('Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness')"};
    Write_Layout(Report, kFixity[fixity]);
    Write_Layout(Report, "('Number of axial loads for buckling analysis            = ',I12)", c.i_Buckling_Loads);
    Write_Value("('Pile-head shear force for buckling analysis            = ',$)", c.BucklingHeadShear, "(' ',A)",
                Force_Unit());
    // The shear is common to the three conditions; the second value is the one named by the chosen
    // condition. The last branch can only mean code 2, because the range check above has removed
    // the others.
    if (fixity == 0)
        Write_Value("('Pile-head moment for buckling analysis                 = ',$)", c.BucklingHeadMoment,
                    "(' ',A)", Moment_Unit());
    else if (fixity == 1)
        Write_Value("('Pile-head slope for buckling analysis                  = ',$)", c.BucklingHeadSlope,
                    "(' radians')");
    else
        Write_Value("('Pile-head rotational stiffness for buckling analysis   = ',$)",
                    c.BucklingRotationalStiffness, "(' ',A,'/radian')", Moment_Unit());
    Write_Value("('Maximum compression load for buckling analysis         = ',$)", c.BucklingMaxCompression,
                "(' ',A)", Force_Unit());
}

// For example, 0.1 radians gives 5.730 degrees in the F12.3 fields below.
double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// Both angles are held in radians, and each is shown in degrees first. Three decimals hide small
// angles: 0.0001 radians prints as 0.006 degrees and 0.000 radians, although the LRFD step already
// treats a batter of that size as a battered pile.
void Echo_Slope_And_Batter() {
    const double slope = PileNodes.GroundSlopeAngle;
    const double batter = PileNodes.PileBatterAngle;
    Write_Layout(Report, "(//,80('-'),/,TR22,'Ground Slope and Pile Batter Angles',/,80('-'),/)");
    Write_Layout(Report, "('Ground Slope Angle',T56,'= ',F12.3,' degrees')", Degrees(slope));
    Write_Layout(Report, "(T56,'= ',F12.3,' radians',/)", slope);
    Write_Layout(Report, "('Pile Batter Angle',T56,'= ',F12.3,' degrees')", Degrees(batter));
    Write_Layout(Report, "(T56,'= ',F12.3,' radians',//)", batter);
}

}  // namespace

// The three analysis blocks depend on separate options, so a run may print several of them or
// none. The angles are printed in every case and come last.
void Echo_Special_Analysis_Controls() {
    if (RunOptions.ib_ComputeKmatrix_1T0F) Echo_Kmatrix_Controls();
    if (RunOptions.b_ComputePushover) Echo_Pushover_Controls();
    if (RunOptions.b_ComputePileBuckling) Echo_Buckling_Controls();
    Echo_Slope_And_Batter();
}

}  // namespace tovak
