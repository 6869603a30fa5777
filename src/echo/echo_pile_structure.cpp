/*
** Input echo: "Pile Structural Properties and Geometry". The pile, the table
** of diameters the p-y curves use, one block per section by its input type,
** the completion of user-entered EI curves, run-time error 55 of a micropile
** and input-data error 27.
**
** Unit texts are written without their trailing blanks and composed from the
** labels at the point of printing (for example "lbs/in^2").
*/
#include <string>
#include <string_view>

#include "echo/echo_blocks.h"
#include "engine/error_stop.h"
#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"
#include "engine/report/report_writers.h"
#include "input/section_input.h"
#include "section/analyze_pile_section.h"

namespace tovak {
namespace {

// Names the quantity a value stands for, so that callers choose a meaning and Unit_Text finds the
// label. Length is the unit of depths and section lengths, Dimension the unit of cross-section
// sizes; the two can differ, as with feet and inches.
enum class UnitKind { Length, Dimension, Area, Inertia, Modulus, Stiffness, Moment, Force };

// Composes the unit from the current labels on each call, so nothing has to be updated when the
// labels change. With lbs and in as labels, Area gives "Sq. in", Inertia "in^4", Modulus
// "lbs/in^2" and Stiffness "lbs-in^2". The result is returned as a string of its own because the
// composed text exists in no label record.
std::string Unit_Text(UnitKind kind) {
    const UnitLabelsRecord& u = UnitLabels;
    const std::string length(u.InputLengthLabel.trimmed());
    const std::string dim(u.LengthLabel.trimmed());
    const std::string force(u.ForceLabel.trimmed());
    switch (kind) {
        case UnitKind::Length: return length;
        case UnitKind::Dimension: return dim;
        case UnitKind::Area: return "Sq. " + dim;
        case UnitKind::Inertia: return dim + "^4";
        case UnitKind::Modulus: return force + std::string(u.SlashLabel.view()) + dim + "^2";
        case UnitKind::Stiffness: return force + std::string(u.DashLabel.view()) + dim + "^2";
        // The moment unit is a label of its own and is not built from the force and length labels,
        // so a change to those alone does not reach it.
        case UnitKind::Moment: return std::string(u.WideMomentLabel.trimmed());
        case UnitKind::Force: return force;
    }
    // Each kind returns from the switch; this line serves a value outside the enumeration and
    // gives an empty unit.
    return {};
}

// "   label", "= " at column 56, the value in a field of 12, the unit.
void Write_Value_Line(std::string_view label, double value, UnitKind kind) {
    // The dollar sign keeps the output line open, so the label, the number and the unit written by
    // three calls land on one line. The last layout has no dollar sign and closes it; leaving that
    // call out would run the next label into this line.
    Write_Layout(Report, "('   ',A,T56,'= ',$)", label);
    Print_Real_Number(value, 12);
    Write_Layout(Report, "(TR1,A)", Unit_Text(kind));
}

// Kept apart from the other value lines because the section length is in the input length unit,
// while the widths and thicknesses below it are in the section unit.
void Write_Section_Length(const PileSectionRecord& s) {
    Write_Value_Line("Section Length", s.SectionLength, UnitKind::Length);
}

// Loops to i_Section_Points without a bound of its own. Echo_Pile_Structure has already compared
// that count with the table capacity, so it must stay the first to run. A count of zero prints the
// table heading without rows.
void Echo_Pile_And_Diameters() {
    const PileSectionTableRecord& t = PileSectionTable;
    const std::string_view length = UnitLabels.InputLengthLabel.trimmed();
    Write_Layout(Report, "(80('-'),/,TR20,'Pile Structural Properties and Geometry',/,80('-'),/)");
    Write_Layout(Report, "('Total number of pile sections',T56,'= ',I10,/)", t.i_Number_of_Sections);
    Write_Layout(Report, "('Total length of pile ',T56,'= ',F10.2,TR1,A,/)", PileNodes.XPileLength, length);
    Write_Layout(Report, "('Depth of ground surface below top of pile',T56,'= ',F10.2,TR1,A,/)",
                 PileNodes.XGroundSurface, length);
    Write_Layout(Report, "('Pile diameter values used for p-y curve computations are defined using ',I0,' points.',/)",
                 t.i_Section_Points);
    Write_Layout(Report,
                 "('p-y curves are computed using pile diameter values interpolated with depth over ',/,"
                 "'the length of the pile.',/)");
    Write_Layout(Report, "('Point         Depth              Pile   ')");
    // The two columns have different units: the depth takes the input length label, the diameter
    // the section length label.
    Write_Layout(Report, "('                X              Diameter ',/,T17,A,T35,A)", length,
                 UnitLabels.LengthLabel.trimmed());
    Write_Layout(Report, "('-----       ---------        -----------')");
    for (int i = 1; i <= t.i_Section_Points; ++i) {
        // The width is a variable set afresh for each row, so every row number starts from a field
        // of 3 whatever the call does with its argument.
        int width = 3;
        Print_Integer_Number(i, width);
        Print_Blanks(5);
        Print_Real_Number(t.XSectionPointDepth(i), 13);
        Print_Blanks(5);
        Print_Real_Number(t.SectionPointWidth(i), 14);
        End_Output_Line();
    }
    Write_Layout(Report, "(//,'Input Structural Properties:',/,'----------------------------')");
}

// Serves the shapes that may taper, where top and bottom values can differ. H-piles print one area
// and one inertia instead and do not come here.
void Write_Top_And_Bottom_Areas_And_Inertias(const PileSectionRecord& s) {
    Write_Value_Line("Top Area", s.ElasticAreaTop, UnitKind::Area);
    Write_Value_Line("Bottom Area", s.ElasticAreaBottom, UnitKind::Area);
    Write_Value_Line("Moment of Inertia at Top", s.ElasticInertiaTop, UnitKind::Inertia);
    Write_Value_Line("Moment of Inertia at Bottom", s.ElasticInertiaBottom, UnitKind::Inertia);
}

// The shape line and value lines of an elastic section; false for a shape
// code without a block.
bool Echo_Elastic_Shape(const PileSectionRecord& s) {
    // An unknown shape code returns before anything is printed, so the section keeps its type line
    // alone. The false result also tells the elastic-plastic case to leave out the moment
    // capacity, which would otherwise follow a shape that was never shown.
    const int shape = s.i_Elastic_Shape;
    if (!Is_Elastic_Shape(shape)) return false;
    switch (shape) {
        case kRectangular:
            Write_Layout(Report, "('   Cross-sectional Shape',T56,'=     Rectangular')");
            break;
        case kCircular:
            Write_Layout(Report, "('   Cross-sectional Shape',T56,'=        Circular')");
            break;
        case kCircularPipe:
            Write_Layout(Report, "('   Cross-sectional Shape',T56,'=   Circular Pipe')");
            break;
        case kStrongHPile:
            Write_Layout(Report, "('   Cross-sectional Shape      ',T56,'=   Strong H-Pile')");
            break;
        case kWeakHPile:
            Write_Layout(Report, "('   Cross-sectional Shape      ',T56,'=     Weak H-Pile')");
            break;
        // Takes the elastic shape codes without a case of their own. A new shape admitted by
        // Is_Elastic_Shape needs its own case, or it would be reported as an embedded pole.
        default:
            Write_Layout(Report, "('   Cross-sectional Shape      ',T56,'= Embedded Circular Pole')");
            break;
    }
    Write_Section_Length(s);
    // An H-pile is shown as uniform over its length: the values stored for the top stand for the
    // whole section, and the bottom values are not printed in this block.
    if (Is_H_Pile(shape)) {
        Write_Value_Line("Flange Width", s.ElasticWidthTop, UnitKind::Dimension);
        Write_Value_Line("Section Depth", s.ElasticDepthTop, UnitKind::Dimension);
        Write_Value_Line("Flange Thickness", s.FlangeThickness, UnitKind::Dimension);
        Write_Value_Line("Web Thickness", s.WebThickness, UnitKind::Dimension);
        Write_Value_Line("Section Area", s.ElasticAreaTop, UnitKind::Area);
        Write_Value_Line("Moment of Inertia", s.ElasticInertiaTop, UnitKind::Inertia);
    } else {
        Write_Value_Line("Top Width", s.ElasticWidthTop, UnitKind::Dimension);
        Write_Value_Line("Bottom Width", s.ElasticWidthBottom, UnitKind::Dimension);
        if (shape == kRectangular) {
            Write_Value_Line("Top Section Depth", s.ElasticDepthTop, UnitKind::Dimension);
            Write_Value_Line("Bottom Section Depth", s.ElasticDepthBottom, UnitKind::Dimension);
        } else if (shape == kCircularPipe) {
            // For a pipe the depth fields hold the wall thickness, whereas for a rectangle the
            // same two fields hold the section depth. Code that reads them has to look at the
            // shape first. The solid circular shape and the embedded pole print neither.
            Write_Value_Line("Wall Thickness at Top", s.ElasticDepthTop, UnitKind::Dimension);
            Write_Value_Line("Wall Thickness at Bottom", s.ElasticDepthBottom, UnitKind::Dimension);
        }
        Write_Top_And_Bottom_Areas_And_Inertias(s);
        // For an embedded pole SectionDiameter holds the drilled hole; the pole itself is
        // described by the top and bottom widths above.
        if (shape == kEmbeddedPole) Write_Value_Line("Drilled Hole Diameter", s.SectionDiameter, UnitKind::Dimension);
    }
    Write_Value_Line("Elastic Modulus", s.ElasticModulus, UnitKind::Modulus);
    return true;
}

// Input type 12 after its shape block: the plastic moments and the elastic
// bending stiffness at top and bottom (for H-piles too the bottom product
// uses the bottom inertia as stored).
void Echo_Moment_Capacity(const PileSectionRecord& s) {
    // An H-pile shows one plastic moment, the top value, in keeping with its single set of
    // dimensions. The other shapes show top and bottom.
    if (Is_H_Pile(s.i_Elastic_Shape)) {
        Write_Value_Line("Plastic Moment Capacity", s.PlasticMomentTop, UnitKind::Moment);
    } else {
        Write_Value_Line("Top Plastic Moment Capacity", s.PlasticMomentTop, UnitKind::Moment);
        Write_Value_Line("Bot Plastic Moment Capacity", s.PlasticMomentBottom, UnitKind::Moment);
    }
    // The stiffness is multiplied out for the report and not stored. A modulus of 3,000,000
    // lbs/in^2 and an inertia of 10,000 in^4 print as 3.0E+10 lbs-in^2.
    Write_Value_Line("Top Elastic Bending Stiffness", s.ElasticModulus * s.ElasticInertiaTop, UnitKind::Stiffness);
    Write_Value_Line("Bot Elastic Bending Stiffness", s.ElasticModulus * s.ElasticInertiaBottom, UnitKind::Stiffness);
}

// Prints the section number and then the block of its input type. Apart from type-13 sections,
// whose curves are completed on the way, the echo leaves the section table as it found it.
void Echo_Section(int n) {
    const PileSectionRecord& s = PileSectionTable.Section(n);
    Write_Layout(Report, "(/,'Pile Section No. ',I0,':',/)", n);
    // The three helpers capture the section by reference and fix field and unit, leaving the label
    // to the caller where it varies. SectionDiameter is thus printed as a diameter for round
    // sections and as a width for square and octagonal ones.
    const auto diameter = [&](std::string_view label) { Write_Value_Line(label, s.SectionDiameter, UnitKind::Dimension); };
    const auto void_diameter = [&] { Write_Value_Line("Void Diameter", s.VoidDiameter, UnitKind::Dimension); };
    const auto chamfer = [&] { Write_Value_Line("Corner Chamfer", s.CornerChamfer, UnitKind::Dimension); };
    switch (s.i_Section_Type_Input) {
        case kRectangularConcrete:
            Write_Layout(Report, "('   Section Type ',T56,'= Rectangular Concrete Pile')");
            Write_Section_Length(s);
            break;
        case kDrilledShaft:
            Write_Layout(Report, "('   Section Type ',T56,'= Drilled Shaft (Bored Pile)')");
            Write_Section_Length(s);
            diameter("Section Diameter");
            break;
        case kShaftWithCasing:
            Write_Layout(Report, "('   Section Type ',T56,'= Drilled Shaft with Permanent Casing  ')");
            Write_Section_Length(s);
            diameter("Section Diameter");
            break;
        case kShaftWithCasingAndCore:
            // One input type covers both forms of the core; the flag changes the wording of the
            // type line and nothing else in this block.
            if (s.b_Core_Filled)
                Write_Layout(Report,
                             "('   Section Type ',T56,'= Drilled Shaft with Casing and Concrete-filled Core   ')");
            else
                Write_Layout(Report, "('   Section Type ',T56,'= Drilled Shaft with Casing and Void Core   ')");
            Write_Section_Length(s);
            diameter("Section Diameter");
            break;
        case kSteelPipe:
            Write_Layout(Report, "('   Section Type    ',T56,'= Steel Pipe Pile            ')");
            Write_Section_Length(s);
            diameter("Pile Diameter");
            break;
        case kCircularSolidPrestressed:
            Write_Layout(Report, "('   Section Type ',T56,'= Circular Solid Prestressed Pile    ')");
            Write_Section_Length(s);
            diameter("Pile Diameter");
            break;
        case kCircularHollowPrestressed:
            Write_Layout(Report, "('   Section Type',T56,' = Circular Hollow Prestressed Pile    ')");
            Write_Section_Length(s);
            diameter("Pile Diameter");
            void_diameter();
            break;
        case kSquareSolidPrestressed:
            Write_Layout(Report, "('   Section Type ',T56,'= Square Solid Prestressed Pile     ')");
            Write_Section_Length(s);
            diameter("Pile Width");
            chamfer();
            break;
        case kSquareHollowPrestressed:
            Write_Layout(Report, "('   Section Type ',T56,'= Square Hollow Prestressed Pile     ')");
            Write_Section_Length(s);
            diameter("Pile Width");
            void_diameter();
            chamfer();
            break;
        case kOctagonalSolidPrestressed:
            Write_Layout(Report, "('   Section Type ',T56,'= Octagonal Solid Prestressed Pile    ')");
            Write_Section_Length(s);
            diameter("Pile Width");
            break;
        case kOctagonalHollowPrestressed:
            Write_Layout(Report, "('   Section Type ',T56,'= Octagonal Hollow Prestressed Pile   ')");
            Write_Section_Length(s);
            diameter("Pile Width");
            void_diameter();
            break;
        case kElasticSection:
            Write_Layout(Report, "('   Section Type',T56,'=    Elastic Pile')");
            // The result is dropped on purpose: no line follows that would depend on whether the
            // shape was known.
            Echo_Elastic_Shape(s);
            break;
        case kElasticPlasticSection:
            Write_Layout(Report, "('   Section Type',T56,'= Elastic with Specified Moment Capacity ')");
            if (Echo_Elastic_Shape(s)) Echo_Moment_Capacity(s);
            break;
        case kUserCurvesSection:
            Write_Layout(Report, "('   Section Type',T56,'= Pile with User-defined Nonlinear EI')");
            Write_Section_Length(s);
            diameter("Section Diameter");
            // The call changes the same record that s refers to, and it prints its curves directly
            // below the diameter line, so it has to stay after the lines above.
            Complete_User_EI_Curve(n);
            break;
        // The micropile is echoed like the others; the stop comes from Echo_Pile_Structure once
        // all sections are in the report.
        case kMicropile:
            Write_Layout(Report, "('   Section Type',T56,'= Micropile')");
            Write_Section_Length(s);
            diameter("Section Width");
            break;
        // A type code without a case leaves the section number as its only trace in the report and
        // raises no error here.
        default:
            break;
    }
}

// Both curve forms share this heading, so the column order is moment, stiffness, curvature
// whichever two were entered. The units are composed in place: with lbs and in they read lbs-in,
// lbs-in^2 and Radians/in.
void Write_Curve_Table_Heading() {
    const UnitLabelsRecord& u = UnitLabels;
    const std::string_view force = u.ForceLabel.trimmed();
    const std::string_view dash = u.DashLabel.view();
    const std::string_view dim = u.LengthLabel.trimmed();
    Write_Layout(Report, "('   Point         Bending Moment         Bending Stiffness         Bending Curvature')");
    Write_Layout(Report, "('    No.            ',3A,T46,4A,T71,2A)", force, dash, dim, force, dash, dim, "^2",
                 "Radians/", dim);
    Write_Layout(Report, "('   -----      --------------------     --------------------     --------------------')");
}

// Prints curve t, with the point as first index and the curve as second. One of the three columns
// is derived, so the caller has to fill it before this call; otherwise the rows would show what
// the table held before.
void Write_Curve_Rows(const PileSectionRecord& s, int t) {
    for (int j = 1; j <= s.i_User_EI_Points(t); ++j) {
        int width = 4;
        Print_Blanks(3);
        Print_Integer_Number(j, width);
        Print_Blanks(7);
        Print_Real_Number(s.UserCurveMoment(j, t), 20);
        Print_Blanks(5);
        Print_Real_Number(s.UserCurveEI(j, t), 20);
        Print_Blanks(5);
        Print_Real_Number(s.UserCurveCurvature(j, t), 20);
        End_Output_Line();
    }
}

// The first micropile among the sections, 0 for none.
int First_Micropile() {
    // Sections are numbered from 1, which leaves 0 free to mean none. With several micropiles the
    // lowest number is returned, and the stop names that one.
    const PileSectionTableRecord& t = PileSectionTable;
    for (int n = 1; n <= t.i_Number_of_Sections; ++n)
        if (t.Section(n).i_Section_Type_Input == kMicropile) return n;
    return 0;
}

// Looks at the points in use, not at the whole table, since unused slots may hold zeros. Without
// any point it returns false and error 27 is not raised; a count that is too small is left to the
// later check of the points.
bool Any_Diameter_Not_Positive() {
    const PileSectionTableRecord& t = PileSectionTable;
    for (int i = 1; i <= t.i_Section_Points; ++i)
        if (t.SectionPointWidth(i) <= 0.0) return true;  // a value that is not a number passes
    return false;
}

}  // namespace

// Works curve by curve: print the thrust, derive the missing column, then print the rows. With no
// thrusts it prints the count and the closing blank lines and changes nothing.
void Complete_User_EI_Curve(int n) {
    PileSectionRecord& s = PileSectionTable.Section(n);
    Write_Layout(Report, "('   Number of Axial Thrusts',T56,'= ',I15)", s.i_User_Curve_Thrusts);
    for (int t = 1; t <= s.i_User_Curve_Thrusts; ++t) {
        const int m = s.i_User_EI_Points(t);
        Write_Layout(Report, "(/,'   Axial Thrust (',I0,')',T56,'= ',$)", t);
        Print_Real_Number(s.UserCurveThrust(t), 12);
        Write_Layout(Report, "(TR1,A)", UnitLabels.ForceLabel.trimmed());
        // Curvature is moment divided by stiffness: 500,000 lbs-in over 1.0E+10 lbs-in^2 gives
        // 0.00005 radians/in. The two forms are tested separately, so with neither flag set the
        // curve shows its thrust and no table.
        if (s.b_User_Curve_Moment_EI) {
            Write_Layout(Report, "('   Number of Moment-vs.-EI Points on Curve ',I0,T56,'= ',I15,/)", t, m);
            Write_Curve_Table_Heading();
            // A point of zero EI has no curvature to show: 0, as the reader
            // stores it.
            for (int j = 1; j <= m; ++j)
                s.UserCurveCurvature(j, t) = Quotient_Or_Zero(s.UserCurveMoment(j, t), s.UserCurveEI(j, t));
            Write_Curve_Rows(s, t);
        }
        if (s.b_User_Curve_Moment_Curvature) {
            Write_Layout(Report, "('   Number of Moment-vs.-Curvature Points on Curve ',I0,T56,'= ',I15,/)", t, m);
            Write_Curve_Table_Heading();
            // The reverse division: 500,000 over 0.00005 gives 1.0E+10. A first point of zero
            // moment and zero curvature gives 0 here, and the step after the loop then replaces it
            // with the 1.0E+10 of point 2.
            for (int j = 1; j <= m; ++j)
                s.UserCurveEI(j, t) = Quotient_Or_Zero(s.UserCurveMoment(j, t), s.UserCurveCurvature(j, t));
            // A curve through the origin starts with the stiffness of its
            // second point; a one-point curve has no second point to take.
            if (m >= 2 && s.UserCurveEI(1, t) == 0.0) s.UserCurveEI(1, t) = s.UserCurveEI(2, t);
            // The rows are written after the first stiffness is settled, so the report shows the
            // value the section stage will read and not the zero of the division.
            Write_Curve_Rows(s, t);
        }
    }
    Write_Layout(Report, "(/)");
}

// Runs in the order capacity test, echo, micropile stop, diameter test. The two later checks wait
// until all sections are printed, so the report shows the data that caused the stop. At most one
// of the three stops is raised, because each branch ends the function.
void Echo_Pile_Structure() {
    // The counts must fit their tables before anything loops over them; a
    // count inside the tables is checked after the whole echo.
    const PileSectionTableRecord& t = PileSectionTable;
    // Tests the upper limits alone, because the loops below index the tables by these counts. A
    // single diameter point passes here and is printed.
    if (t.i_Section_Points > kMaxSectionPoints || t.i_Number_of_Sections > kMaxSections) {
        Stop_Section_Points();
        return;
    }
    Echo_Pile_And_Diameters();
    for (int n = 1; n <= t.i_Number_of_Sections; ++n) Echo_Section(n);
    // A micropile carries its length alone: no width enters the table of
    // diameters and no cross-section the section stage. Its own block, in
    // every run, says so, not the zero diameter it leaves.
    if (const int micropile = First_Micropile(); micropile != 0) {
        Stop_Micropile(micropile);
        return;
    }
    // Comes last, so reaching it means that no section is a micropile and the message about
    // diameters fits the cause.
    if (Any_Diameter_Not_Positive()) {
        // One text serves both outputs, so the report and the run-message file cannot drift apart.
        // It is written before the stop code is recorded, and control then returns to the frame,
        // which tests Error_Stop() before any later block.
        static constexpr const char* kBlock =
            "(/,'**** Input Data Error No. 27 ****',/,/,'Problem:  Zero values for one of the following values were "
            "',/,'entered for one or more values of pile diameter.',/,/,'Solution:  NONE of these values may be zero.  "
            "Correct the ',/,'pile property data in your input data.',/)";
        Write_Layout(Report, kBlock);
        Write_Layout(Message, kBlock);
        Stop_With_Error_Code("INP00027", 127);
    }
}

}  // namespace tovak
