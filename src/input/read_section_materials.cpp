/*
** Material and shape lines of a section.
*/
#include "input/read_section_materials.h"

#include <string>

#include "engine/model/codes.h"
#include "engine/model/run_status.h"
#include "engine/report/format.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/physical_ranges.h"
#include "input/section_input.h"

namespace tovak {
namespace {

// Reads the point count, then one line per point holding its number, strain and stress, stored
// straight into slot i of the section's arrays. A count of 0 or less is stored as it stands and no
// point line is read. False means reading must not go on.
bool Read_Concrete_Curve(PileSectionRecord& s) {
    int n = 0;
    if (!Read_Free_Format({n})) return false;
    // Checked before the count is stored or used as the loop limit, so no index can pass the limit
    // of the table.
    if (n > kMaxConcreteCurvePoints) {
        Stop_Table_Full("the concrete stress-strain curve", kMaxConcreteCurvePoints);
        return false;
    }
    s.i_Concrete_Curve_Points = n;
    CountedEntries point_lines("concrete curve point", n);
    for (int i = 1; i <= n; ++i) {
        point_lines.Reading(i);
        int number = 0;
        if (!Read_Free_Format({number, s.ConcreteCurveStrain(i), s.ConcreteCurveStress(i)})) return false;
        // The point number serves only as a check on the order: lines numbered 1, 2, 4 stop at i =
        // 3, with 3 expected and 4 read. The values of the refused line are already in slot 3 by
        // then.
        if (number != i) {
            Write_Layout(Report,
                         "(/,'INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve',"
                         "//,'Expecting line no. ',I0,' but line no. ',I0,' was read',//)",
                         i, number);
            Stop_Section_Data_Error();
            return false;
        }
    }
    return true;
}

// Reads one value line of a shape, SI conversion left to the end.
bool Value(double& x) { return Read_Free_Format({x}); }

// The order of the reads is the order of the lines in the input, so moving one shifts every value
// after it. Values are stored in the units of input; Read_Elastic_Lines converts them afterwards.
bool Read_Shape_Lines(PileSectionRecord& s, bool plastic) {
    if (!Value(s.ElasticModulus) ||
        !In_Physical_Range("elastic modulus of the section", s.ElasticModulus, PhysicalQuantity::SteelModulus))
        return false;
    const int shape = s.i_Elastic_Shape;
    const bool h_pile = Is_H_Pile(shape);
    if (plastic) {
        // A capacity of 0 or less keeps the section elastic; one too small to
        // give a yield curvature is no capacity either.
        if (!Value(s.PlasticMomentTop) ||
            !In_Physical_Range(h_pile ? "plastic moment capacity" : "plastic moment capacity at the top",
                               s.PlasticMomentTop, PhysicalQuantity::MomentCapacity))
            return false;
        // An H-pile gives one capacity line for the whole section, and the copy fills the bottom
        // end. The other shapes give a second line.
        if (h_pile) {
            s.PlasticMomentBottom = s.PlasticMomentTop;
        } else if (!Value(s.PlasticMomentBottom) ||
                   !In_Physical_Range("plastic moment capacity at the bottom", s.PlasticMomentBottom,
                                      PhysicalQuantity::MomentCapacity)) {
            return false;
        }
    }
    if (h_pile) {
        if (!Value(s.ElasticWidthTop)) return false;
        if (!Value(s.ElasticDepthTop)) return false;
        // The copy is made before any conversion, so the top and bottom fields must each be
        // converted later.
        s.ElasticDepthBottom = s.ElasticDepthTop;
        if (!Value(s.FlangeThickness)) return false;
        if (!Value(s.WebThickness)) return false;
        if (!Value(s.ElasticAreaTop)) return false;
        s.ElasticAreaBottom = s.ElasticAreaTop;
        if (!Value(s.ElasticInertiaTop)) return false;
        s.ElasticInertiaBottom = s.ElasticInertiaTop;
        return true;
    }
    if (!Value(s.ElasticWidthTop) || !Value(s.ElasticWidthBottom)) return false;
    // Only these two shapes have depth lines here; for the others the area lines follow the widths
    // directly.
    if (shape == kRectangular || shape == kCircularPipe) {
        if (!Value(s.ElasticDepthTop) || !Value(s.ElasticDepthBottom)) return false;
    }
    if (!Value(s.ElasticAreaTop) || !Value(s.ElasticAreaBottom)) return false;
    if (!Value(s.ElasticInertiaTop) || !Value(s.ElasticInertiaBottom)) return false;
    // The embedded pole has one more line than the other shapes, the hole diameter, and it comes
    // last.
    if (shape == kEmbeddedPole && !Value(s.SectionDiameter)) return false;
    return true;
}

// The shape code has to be read first because it decides which lines follow. If a read fails, the
// function returns before the conversions and before anything goes into the depth table.
void Read_Elastic_Lines(bool plastic) {
    PileSectionRecord& s = Section_Being_Read();
    if (!Read_Code_Line(s.i_Elastic_Shape, kRectangular, kEmbeddedPole, "an elastic section shape from 1 to 6")) return;
    if (!Read_Shape_Lines(s, plastic)) return;

    // Every length field of the elastic shapes is converted, read by this
    // shape or not.
    for (double* x : {&s.SectionDiameter, &s.ElasticDepthTop, &s.ElasticDepthBottom, &s.FlangeThickness,
                      &s.WebThickness, &s.ElasticWidthTop, &s.ElasticWidthBottom}) {
        Convert_Millimetres(*x);
    }
    // Top and bottom are converted separately, once each; a further conversion in Read_Shape_Lines
    // would scale them twice.
    Convert_Square_Millimetres(s.ElasticAreaTop);
    Convert_Square_Millimetres(s.ElasticAreaBottom);
    Convert_Millimetres4(s.ElasticInertiaTop);
    Convert_Millimetres4(s.ElasticInertiaBottom);

    // Section n owns points 2n-1 (top) and 2n (bottom), so section 3 fills points 5 and 6.
    // Read_Sections must have set the current section number before this runs.
    const int n = RunStatus.i_Current_Section;
    PileSectionTableRecord& t = PileSectionTable;
    t.SectionPointInertia(2 * n - 1) = s.ElasticInertiaTop;
    t.SectionPointInertia(2 * n) = s.ElasticInertiaBottom;
    // One modulus is read for the section, so both points get the same value.
    t.SectionPointModulus(2 * n - 1) = s.ElasticModulus;
    t.SectionPointModulus(2 * n) = s.ElasticModulus;
    t.SectionPointArea(2 * n - 1) = s.ElasticAreaTop;
    t.SectionPointArea(2 * n) = s.ElasticAreaBottom;
    if (s.i_Elastic_Shape == kEmbeddedPole) {
        // The soil sees the drilled hole; the pole itself is narrower.
        t.SectionPointWidth(2 * n - 1) = s.SectionDiameter;
        t.SectionPointWidth(2 * n) = s.SectionDiameter;
        t.SectionPointPoleWidth(2 * n - 1) = s.ElasticWidthTop;
        t.SectionPointPoleWidth(2 * n) = s.ElasticWidthBottom;
    } else {
        // For an H-pile these widths do not last: Store_Depth_Table_Points runs later and sets
        // both points from the top width or the top depth, depending on the axis.
        t.SectionPointWidth(2 * n - 1) = s.ElasticWidthTop;
        t.SectionPointWidth(2 * n) = s.ElasticWidthBottom;
    }
}

}  // namespace

// Returns nothing, so Read_Material_Lines tests Error_Stop() before it goes on to the rebar or
// strand lines.
void Read_Concrete_Properties() {
    Write_Layout(Message, "('Reading concrete property data for Section ',I0)", RunStatus.i_Current_Section);
    PileSectionRecord& s = Section_Being_Read();
    if (!Read_Free_Format({s.ConcreteStrength}) ||
        !In_Physical_Range("compressive strength of the concrete", s.ConcreteStrength,
                           PhysicalQuantity::ConcreteStrength))
        return;
    // A size of 0 prints no ratio of bar spacing to aggregate size; a size
    // too small to divide by is no aggregate either.
    if (!Read_Free_Format({s.AggregateSize}) ||
        !In_Physical_Range("maximum coarse aggregate size", s.AggregateSize, PhysicalQuantity::AggregateSize))
        return;
    // Converted only after the range check, which therefore sees the number as it was entered.
    Convert_Millimetres(s.AggregateSize);

    std::string option;
    if (!Read_Whole_Line(option)) return;
    // The whole line must equal one of the two option texts; anything else stops the run, since
    // the option decides whether a strength line follows.
    if (option == "Use default concrete tensile strength") {
        s.b_Default_Tensile_Strength = true;
    } else if (option == "Override concrete tensile strength") {
        s.b_Default_Tensile_Strength = false;
        if (!Read_Free_Format({s.ConcreteTensileStrength}) ||
            !In_Physical_Range("tensile strength of the concrete", s.ConcreteTensileStrength,
                               PhysicalQuantity::ConcreteStrength))
            return;
    } else {
        Write_Layout(Report, "(/,'INPUT ERROR - Unrecognized command for concrete tensile strength option')");
        Stop_Section_Data_Error();
        return;
    }

    if (!Read_Whole_Line(option)) return;
    if (option == "Input stress-strain curve for concrete") {
        s.b_User_Concrete_Curve = true;
        // The result can be dropped because nothing is read after the curve here; the caller
        // learns of a stop through Error_Stop().
        Read_Concrete_Curve(s);
    } else if (option == "Use internal stress-strain curve for concrete") {
        s.b_User_Concrete_Curve = false;
    } else {
        Write_Layout(Report, "(/,'INPUT ERROR - Unrecognized input for concrete stress-strain option')");
        Stop_Section_Data_Error();
    }
}

void Read_Elastic_Section() {
    Write_Layout(Message, "('Reading elastic section properties for Section ',I0)", RunStatus.i_Current_Section);
    Read_Elastic_Lines(false);
}

void Read_Elastic_Plastic_Section() {
    Write_Layout(Message, "('Reading elastic-plastic section properties for Section ',I0)",
                 RunStatus.i_Current_Section);
    Read_Elastic_Lines(true);
}

}  // namespace tovak
