/*
** The SECTIONS section: section count, section and type lines, the dimension
** lines of every input type, the pile-property depth table and the
** user-entered bending-stiffness curves.
*/
#include "input/read_sections.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/records.h"
#include "engine/model/run_status.h"
#include "engine/report/format.h"
#include "input/check_section_values.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/read_rebar.h"
#include "input/read_section_materials.h"
#include "input/read_strands.h"
#include "input/section_input.h"

namespace tovak {
namespace {

constexpr double kPiOver64 = 0.04908738521234052;
constexpr double kPiOver4 = 0.7853981633974483;

// One value per line, in the order given.
bool Read_Values(std::initializer_list<double*> values) {
    for (double* x : values) {
        if (!Read_Free_Format({*x})) return false;
    }
    return true;
}

void Convert_All_Millimetres(std::initializer_list<double*> values) {
    for (double* x : values) Convert_Millimetres(*x);
}

// The dimension lines of the type, converted from millimetres.
bool Read_Dimension_Lines(PileSectionRecord& s, int type) {
    if (!Read_Free_Format({s.SectionLength})) return false;
    switch (type) {
        case kRectangularConcrete:
            if (!Read_Values({&s.RectDepth, &s.RectWidth})) return false;
            Convert_All_Millimetres({&s.RectDepth, &s.RectWidth});
            s.SectionDiameter = s.RectDepth;
            return true;
        case kDrilledShaft:
        case kCircularSolidPrestressed:
        case kOctagonalSolidPrestressed:
        case kUserCurvesSection:
            if (!Read_Values({&s.SectionDiameter})) return false;
            Convert_Millimetres(s.SectionDiameter);
            return true;
        case kShaftWithCasing:
            if (!Read_Values({&s.SectionDiameter, &s.CasingThickness}) ||
                !Read_Steel_Lines(s.CasingYieldStress, s.CasingModulus, "casing"))
                return false;
            Convert_All_Millimetres({&s.SectionDiameter, &s.CasingThickness});
            return true;
        case kShaftWithCasingAndCore:
            if (!Read_Values({&s.SectionDiameter, &s.CasingThickness}) ||
                !Read_Steel_Lines(s.CasingYieldStress, s.CasingModulus, "casing") ||
                !Read_Values({&s.CoreDiameter, &s.CoreThickness}) ||
                !Read_Steel_Lines(s.CoreYieldStress, s.CoreModulus, "core"))
                return false;
            Convert_All_Millimetres({&s.SectionDiameter, &s.CasingThickness, &s.CoreDiameter, &s.CoreThickness});
            return true;
        case kSteelPipe:
            if (!Read_Values({&s.SectionDiameter, &s.CasingThickness}) ||
                !Read_Steel_Lines(s.CasingYieldStress, s.CasingModulus, "pipe"))
                return false;
            Convert_All_Millimetres({&s.SectionDiameter, &s.CasingThickness});
            return true;
        case kCircularHollowPrestressed:
        case kOctagonalHollowPrestressed:
            if (!Read_Values({&s.SectionDiameter, &s.VoidDiameter})) return false;
            Convert_All_Millimetres({&s.SectionDiameter, &s.VoidDiameter});
            return true;
        case kSquareSolidPrestressed:
            if (!Read_Values({&s.SectionDiameter, &s.CornerChamfer})) return false;
            Convert_All_Millimetres({&s.SectionDiameter, &s.CornerChamfer});
            return true;
        case kSquareHollowPrestressed:
            if (!Read_Values({&s.SectionDiameter, &s.VoidDiameter, &s.CornerChamfer})) return false;
            Convert_All_Millimetres({&s.SectionDiameter, &s.VoidDiameter, &s.CornerChamfer});
            return true;
        default:  // elastic, elastic-plastic and micropile sections: the length only
            return true;
    }
}

// The material and layout readers of the type; false once one has stopped.
bool Read_Material_Lines(int type) {
    if (Is_Bar_Reinforced(type)) {
        Read_Concrete_Properties();
        if (Error_Stop()) return false;
        Read_Rebar();
    } else if (Is_Prestressed(type)) {
        Read_Concrete_Properties();
        if (Error_Stop()) return false;
        Read_Prestressing_Strands();
    } else if (type == kElasticSection) {
        Read_Elastic_Section();
    } else if (type == kElasticPlasticSection) {
        Read_Elastic_Plastic_Section();
    }
    return !Error_Stop();
}

// Depths of points 2n-1 and 2n, the pile length and the other columns of the
// two points (types 0 to 13).
void Store_Depth_Table_Points(PileSectionRecord& s, int n, int type) {
    PileSectionTableRecord& t = PileSectionTable;
    PileNodesRecord& pile = PileNodes;
    const double top = pile.XPileLength;
    pile.XPileLength = top + s.SectionLength;
    t.XSectionPointDepth(2 * n - 1) = top;
    t.XSectionPointDepth(2 * n) = pile.XPileLength;
    if (type == kRectangularConcrete || Is_EI_Given(type)) {
        s.XSectionTop = top;
        s.XSectionBottom = pile.XPileLength;
    }

    auto both = [&](SectionPointArray& column, double value) {
        column(2 * n - 1) = value;
        column(2 * n) = value;
    };
    switch (type) {
        case kRectangularConcrete:
            both(t.SectionPointWidth, s.RectWidth);
            break;
        case kSteelPipe: {
            const double D = s.SectionDiameter;
            const double inner = D - 2.0 * s.CasingThickness;
            both(t.SectionPointWidth, D);
            both(t.SectionPointInertia, (D * D * D * D - inner * inner * inner * inner) * kPiOver64);
            both(t.SectionPointArea, (D * D - inner * inner) * kPiOver4);
            both(t.SectionPointModulus, s.CasingModulus);
            break;
        }
        case kElasticSection:
        case kElasticPlasticSection:
            t.SectionPointArea(2 * n - 1) = s.ElasticAreaTop;
            t.SectionPointArea(2 * n) = s.ElasticAreaBottom;
            switch (s.i_Elastic_Shape) {
                case kRectangular:
                case kCircular:
                case kCircularPipe:
                    t.SectionPointWidth(2 * n - 1) = s.ElasticWidthTop;
                    t.SectionPointWidth(2 * n) = s.ElasticWidthBottom;
                    break;
                case kStrongHPile:  // the flange faces the soil
                    both(t.SectionPointWidth, s.ElasticWidthTop);
                    break;
                case kWeakHPile:  // the section depth faces the soil
                    both(t.SectionPointWidth, s.ElasticDepthTop);
                    break;
                case kEmbeddedPole:  // the drilled hole
                    both(t.SectionPointWidth, s.SectionDiameter);
                    break;
                default:
                    break;
            }
            break;
        default:  // the round and prestressed sections and user curves: the diameter
            both(t.SectionPointWidth, s.SectionDiameter);
            break;
    }
}

bool Read_User_Curves(PileSectionRecord& s) {
    int curves = 0;
    if (!Read_Free_Format({curves})) return false;
    if (curves > kMaxUserCurveThrusts) {
        Stop_Table_Full("the user-entered bending-stiffness curves of a section", kMaxUserCurveThrusts);
        return false;
    }
    s.i_User_Curve_Thrusts = curves;
    CountedEntries curve_lines("bending-stiffness curve", curves);
    for (int t = 1; t <= curves; ++t) {
        curve_lines.Reading(t);
        if (!Read_Free_Format({s.UserCurveThrust(t)})) return false;
        int points = 0;
        if (!Read_Free_Format({points})) return false;
        if (points > kMaxUserCurvePoints) {
            Stop_Table_Full("the points of a user-entered bending-stiffness curve", kMaxUserCurvePoints);
            return false;
        }
        s.i_User_EI_Points(t) = points;
        CountedEntries point_lines("bending-stiffness curve point", points);
        for (int p = 1; p <= points; ++p) {
            point_lines.Reading(p);
            double& moment = s.UserCurveMoment(p, t);
            if (!Read_Free_Format({moment})) return false;
            if (s.b_User_Curve_Moment_EI) {
                if (!Read_Free_Format({s.UserCurveEI(p, t)})) return false;
                s.UserCurveCurvature(p, t) = Quotient_Or_Zero(moment, s.UserCurveEI(p, t));
            } else {
                if (!Read_Free_Format({s.UserCurveCurvature(p, t)})) return false;
                s.UserCurveEI(p, t) = Quotient_Or_Zero(moment, s.UserCurveCurvature(p, t));
            }
            if (!User_Curve_Point_Possible(t, p)) return false;
        }
    }
    return true;
}

// Reads section n; false once the run is stopped.
bool Read_Section(int n) {
    Write_Layout(Message, "('Reading section properties for Section ',I0)", n);
    int number = 0;
    if (!Read_Free_Format({number})) return false;
    if (number != n) {
        Write_Layout(Report,
                     "('SECTION DATA OUT-OF-ORDER',//,'Expecting section number ',I0,', but section number ',I0,"
                     "' was found')",
                     n, number);
        Stop_Section_Data_Error();
        return false;
    }
    int type = 0;
    if (!Read_Free_Format({type})) return false;
    if (!Is_Section_Type(type) && type != -kShaftWithCasingAndCore && type != -kUserCurvesSection) {
        // Read on, the type's lines would be taken as the next sections.
        Stop_Unreadable_Value("a section type from 0 to 14, -3 or -13");
        return false;
    }
    PileSectionRecord& s = PileSectionTable.Section(n);
    // A field that the section's type does not set is what it is at load,
    // not what an earlier SECTIONS section of the file left in section n.
    if (n <= PileSectionTable.i_Highest_Section_Used) Reset_Record(s);
    PileSectionTable.i_Highest_Section_Used = std::max(PileSectionTable.i_Highest_Section_Used, n);
    if (type == kShaftWithCasingAndCore || type == -kShaftWithCasingAndCore) {
        s.b_Core_Filled = type > 0;
    } else if (type == kUserCurvesSection || type == -kUserCurvesSection) {
        s.b_User_Curve_Moment_EI = type > 0;
        s.b_User_Curve_Moment_Curvature = type < 0;
    }
    if (type < 0) type = -type;
    s.i_Section_Type_Input = type;

    if (!Read_Dimension_Lines(s, type)) return false;
    if (!Read_Material_Lines(type)) return false;
    if (!Section_Values_Possible(type)) return false;
    if (type == kMicropile) return true;
    Store_Depth_Table_Points(s, n, type);
    if (type == kUserCurvesSection) return Read_User_Curves(s);
    return true;
}

}  // namespace

void Read_Sections() {
    int sections = 0;
    if (!Read_Free_Format({sections})) return;
    if (sections > kMaxSections) {
        Stop_Table_Full("the pile sections", kMaxSections);
        return;
    }
    PileSectionTableRecord& t = PileSectionTable;
    // The depth table is this file's alone: a column that a section's type
    // does not set (the area and inertia of a concrete section) is 0, as at
    // load, never the value of an earlier SECTIONS section's pipe there.
    for (SectionPointArray* column : {&t.XSectionPointDepth, &t.SectionPointWidth, &t.SectionPointPoleWidth,
                                      &t.SectionPointInertia, &t.SectionPointModulus, &t.SectionPointArea})
        column->fill(0.0);
    t.i_Number_of_Sections = sections;
    PileNodes.XPileLength = 0.0;
    t.XSectionPointDepth(1) = 0.0;
    // A count below 1 is kept as it stands for the echo's check of the points.
    t.i_Section_Points =
        static_cast<int>(std::max(2LL * sections, static_cast<long long>(std::numeric_limits<int>::min())));
    RunStatus.i_Current_Section = 1;
    CountedEntries section_lines("pile section", sections);
    for (int n = 1; n <= sections; ++n) {
        section_lines.Reading(n);
        RunStatus.i_Current_Section = n;
        if (!Read_Section(n)) return;
    }
}

}  // namespace tovak
