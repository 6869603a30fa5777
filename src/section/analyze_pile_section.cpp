/*
** Per-section stage: the stored section of the current section number
** becomes the working values that every section routine reads; the stage
** places bars on a circle where the input asks for it, has the dimension
** block, the capacities and the bar or strand tables written, chooses the
** list of axial thrusts and hands over to the one computation of the input
** type.
**
** Stresses of the concrete sections are stored in psi (US customary) and
** worked in ksi; the steel pipe keeps its stored values for the pipe fields.
** The unit texts set here stay for the rest of the run and later runs of the
** process: a section of general units inherits the code of the one before.
*/
#include "section/analyze_pile_section.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/error_stop.h"
#include "engine/model/codes.h"
#include "engine/model/lrfd_tables.h"
#include "engine/model/moment_curvature_tables.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/section_work_record.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"
#include "input/bar_circle.h"
#include "input/check_section_values.h"
#include "section/elastic_sections.h"
#include "section/material_laws.h"
#include "section/moment_curvature.h"
#include "section/section_capacities.h"
#include "section/section_dimensions.h"
#include "section/section_kinds.h"
#include "section/section_reports.h"
#include "section/user_ei_curves.h"

namespace tovak {
namespace {

// A stored stress in the working unit: psi to ksi with US customary units.
double Converted(double stored) {
    return SectionWorkRecord.i_Section_Units == kUnitsUS ? stored / 1000.0 : stored;
}

}  // namespace

void Set_Unit_Texts() {
    WorkingSectionRecord& w = SectionWorkRecord;
    if (RunOptions.IUNITS == kUnitsUS) w.i_Section_Units = kUnitsUS;
    else if (RunOptions.IUNITS == kUnitsSI) w.i_Section_Units = kUnitsSI;
    UnitLabelsRecord& u = UnitLabels;
    if (w.i_Section_Units == kUnitsUS) {
        w.SectionLengthLabel = " in";
        w.SectionStressLabel = " ksi";
        w.SectionForceLabel = " kips";
        w.SectionCurvatureLabel = " rad/in";
        w.SectionAreaLabel = " sq. in.";
        w.SectionInertiaLabel = " in^4";
        u.ForceLabel = " lb";  // the first three characters of " lbs "
        u.StressLabel = "psi";
        u.WideMomentLabel = " in-kip";
        u.StiffnessLabel = "kip-in^2";
    } else if (w.i_Section_Units == kUnitsSI) {
        w.SectionLengthLabel = " m";
        w.SectionStressLabel = " kPa";
        w.SectionForceLabel = " kN";
        w.SectionCurvatureLabel = " rad/m";
        w.SectionAreaLabel = " sq. m";
        w.SectionInertiaLabel = " m^4";
        u.ForceLabel = " kN";
        u.StressLabel = "kPa";
        u.WideMomentLabel = " kN-m";
        u.StiffnessLabel = "kN-m^2";
    }
}

namespace {

// Bar sizes of the reinforced-concrete types; returns the total bar area.
double Set_Bar_Sizes(const PileSectionRecord& sec) {
    WorkingSectionRecord& w = SectionWorkRecord;
    double As = 0.0;
    for (int i = 1; i <= w.NumBars; ++i) {
        w.BarDiameter(i) = w.b_RebarInCircle ? sec.BarDiameter : sec.BarDiameters(i);
        w.BarArea(i) = w.b_RebarInCircle ? sec.BarArea : sec.BarAreas(i);
        As += w.BarArea(i);
    }
    return As;
}

// Bar positions of the circular reinforced types; on a circle of diameter Dc
// placed anew, with the cage offset. Returns false when the placement
// stopped the run; `spacing` is the clear spacing between adjacent bars.
bool Place_Bars(PileSectionRecord& sec, double Dc, double& spacing) {
    WorkingSectionRecord& w = SectionWorkRecord;
    spacing = 0.0;
    if (w.NumBars <= 0) return true;
    if (w.b_RebarInCircle) {
        const int k = sec.i_Bars_Per_Bundle;
        const int bundles = k > 0 ? w.NumBars / k : 0;
        bool placed = false;
        Compute_Bar_Positions_On_Circle(sec.BarX, sec.BarY, Dc, sec.RebarCover, sec.BarDiameter, bundles, k, placed);
        if (!placed) return false;
        // The first two neighbours on the circle: bars 1 and 2 of single
        // bars, 2 and 3 of pairs, 2 and 4 of triples.
        const int a = k == 1 ? 1 : 2;
        const int b = k == 1 ? 2 : (k == 2 ? 3 : 4);
        spacing = std::hypot(sec.BarX(b) - sec.BarX(a), sec.BarY(b) - sec.BarY(a)) - sec.BarDiameter;
    }
    const double offset = w.b_RebarInCircle ? sec.CageOffset : 0.0;
    for (int i = 1; i <= w.NumBars; ++i) {
        w.BarX(i) = sec.BarX(i);
        w.BarY(i) = sec.BarY(i) + offset;
    }
    return true;
}

// What the reinforced-concrete types 0 to 3 share: materials, cover and bars.
void Set_Concrete_And_Bars(const PileSectionRecord& sec) {
    WorkingSectionRecord& w = SectionWorkRecord;
    w.i_Concrete_Model = kParabolicConcrete;
    w.i_Core_Concrete_Model = 1;
    w.i_Reinforcement_Type = kReinforcingBars;
    w.AggregateSize = sec.AggregateSize;
    w.ConcreteCover = sec.RebarCover;
    w.SingleBarArea = sec.BarArea;
    // The bar tables hold 300 bars; the reader refuses more.
    w.NumBars = std::clamp(sec.NumBars, 0, kMaxBars);
    w.RebarYieldStress = Converted(sec.RebarYieldStress);
    w.RebarModulus = Converted(sec.RebarModulus);
    w.ConcreteStrength = Converted(sec.ConcreteStrength);
}

void Set_No_Core() {
    WorkingSectionRecord& w = SectionWorkRecord;
    w.i_Number_Of_Cores = 0;
    w.CoreOuterDiameter(1) = 0.0;
    w.CoreWallThickness = 0.0;
    w.CoreCentreX(1) = 0.0;
    w.CoreCentreY(1) = 0.0;
}

void Set_Centred_Core(double diameter, double wall) {
    WorkingSectionRecord& w = SectionWorkRecord;
    w.i_Number_Of_Cores = 1;
    w.CoreOuterDiameter(1) = diameter;
    w.CoreWallThickness = wall;
    w.CoreCentreX(1) = 0.0;
    w.CoreCentreY(1) = 0.0;
}

// The 8-vertex outline of a chamfered square (b = W/2 - c) or a regular
// octagon (b = 0.2071 W), counter-clockwise from the lower right.
void Set_Cut_Square_Outline(double W, double b) {
    WorkingSectionRecord& w = SectionWorkRecord;
    const double h = 0.5 * W;
    const double x[8] = {b, h, h, b, -b, -h, -h, -b};
    const double y[8] = {-h, -b, b, h, h, b, -b, -h};
    for (int i = 1; i <= 8; ++i) {
        w.SectionOutlineX(i) = x[i - 1];
        w.SectionOutlineY(i) = y[i - 1];
    }
    w.i_Number_Of_Outline_Points = 8;
}

void Set_Up_Prestressed(const PileSectionRecord& sec, const SectionTypeRow& row) {
    WorkingSectionRecord& w = SectionWorkRecord;
    w.i_Concrete_Model = kParabolicConcrete;
    w.i_Core_Concrete_Model = 1;
    w.AggregateSize = sec.AggregateSize;
    w.ConcreteStrength = Converted(sec.ConcreteStrength);
    const double W = sec.SectionDiameter;
    const double c = sec.CornerChamfer;
    constexpr double kOctagonCut = double(0.2071f);
    w.SectionDepth = W;
    w.SectionWidth = W;
    if (row.hollow) Set_Centred_Core(sec.VoidDiameter, 0.0);
    else Set_No_Core();
    // A square without chamfer keeps the rectangle the set-up of its kind draws.
    if (row.cut == TypeCut::Chamfer && c != 0.0) Set_Cut_Square_Outline(W, 0.5 * W - c);
    if (row.cut == TypeCut::Octagon) Set_Cut_Square_Outline(W, kOctagonCut * W);
}

void Set_Casing(const PileSectionRecord& sec) {
    WorkingSectionRecord& w = SectionWorkRecord;
    w.CasingThickness = sec.CasingThickness;
    w.CasingYieldStress = Converted(sec.CasingYieldStress);
    w.CasingModulus = Converted(sec.CasingModulus);
}

// Nominal axial capacity kept with the stored section, in pounds with US
// customary units, for the buckling analysis.
void Compute_Capacities(PileSectionRecord& sec) {
    Compute_Axial_Capacities();
    Compute_Tensile_Capacities();
    const double Pn = SectionWorkRecord.NominalAxialCapacity;
    sec.AxialCompressionCapacity = RunOptions.IUNITS == kUnitsUS ? Pn * 1000.0 : Pn;
}

bool Concrete_Left(int s, const SectionTypeRow& row, const PileSectionRecord& sec, double bar_area);

// Set-up, dimension block and capacities of the section computed from its
// cross-section; false when the bar placement or the concrete left stopped
// the run. The casing and the core of a shaft are those its kind sums.
bool Set_Up_Cross_Section(PileSectionRecord& sec, const SectionTypeRow& row) {
    WorkingSectionRecord& w = SectionWorkRecord;
    const SectionKindRow& kind = Section_Kind_Row(row.kind);
    const double D = sec.SectionDiameter, t = sec.CasingThickness;
    double As = 0.0, spacing = 0.0;
    switch (row.set_up) {
        case TypeSetUp::RectangularConcrete:
            w.SectionDepth = sec.RectDepth;
            w.SectionWidth = sec.RectWidth;
            Set_Concrete_And_Bars(sec);
            As = Set_Bar_Sizes(sec);
            if (!Concrete_Left(RunStatus.i_Current_Section, row, sec, As)) return false;
            // Bars on a circle keep the positions the rebar reader placed
            // (the circle of the section depth, the cage offset added): a
            // rectangle has no circle of its own for the stage to place
            // them on again, and without the copy the computation would
            // take whatever positions an earlier section left.
            for (int i = 1; i <= w.NumBars; ++i) {
                w.BarX(i) = sec.BarX(i);
                w.BarY(i) = sec.BarY(i);
            }
            w.CasingYieldStress = 0.0;
            w.CasingModulus = 0.0;
            w.CasingThickness = 0.0;
            Print_Section_Dimensions(As, spacing);
            Compute_Capacities(sec);
            if (!w.b_RebarInCircle) Print_Input_Bar_Table();
            return true;
        case TypeSetUp::ConcreteShaft: {
            w.SectionDepth = D;
            Set_Concrete_And_Bars(sec);
            const bool casing = Has_Part(kind, KindPart::Casing);
            if (!casing) {
                w.CasingYieldStress = 0.0;
                w.CasingModulus = 0.0;
                w.CasingThickness = 0.0;
            } else {
                Set_Casing(sec);
            }
            if (Has_Part(kind, KindPart::Core)) {
                w.b_FillCoreWithConcrete = sec.b_Core_Filled;
                w.i_Core_Concrete_Model = kParabolicConcrete;
                w.CasingArea = kSectionPi / 4.0 * (D * D - (D - 2.0 * t) * (D - 2.0 * t));
                const double Dk = sec.CoreDiameter, tk = sec.CoreThickness;
                Set_Centred_Core(Dk, tk);
                w.CoreSteelArea = kSectionPi / 4.0 * (Dk * Dk - (Dk - 2.0 * tk) * (Dk - 2.0 * tk));
                w.InsertYieldStress = Converted(sec.CoreYieldStress);
                w.InsertModulus = Converted(sec.CoreModulus);
            }
            As = Set_Bar_Sizes(sec);
            if (!Concrete_Left(RunStatus.i_Current_Section, row, sec, As)) return false;
            const double Dc = casing ? D - 2.0 * t : D;
            if (!Place_Bars(sec, Dc, spacing)) return false;
            Print_Section_Dimensions(As, spacing);
            Compute_Capacities(sec);
            Print_Rebar_Table();
            return true;
        }
        case TypeSetUp::SteelPipe:
            w.SectionDepth = D;
            w.CasingThickness = t;
            w.CasingYieldStress = Converted(sec.CasingYieldStress);
            w.CasingModulus = Converted(sec.CasingModulus);
            w.i_Concrete_Model = kNoConcrete;
            w.i_Core_Concrete_Model = 1;
            w.i_Reinforcement_Type = kNoReinforcement;
            Print_Section_Dimensions(0.0, 0.0);
            Compute_Capacities(sec);
            return true;
        case TypeSetUp::Prestressed:
            Set_Up_Prestressed(sec, row);
            Print_Section_Dimensions(0.0, 0.0);
            Print_Strand_Details();
            return true;
        case TypeSetUp::None: return true;
    }
    return true;
}

}  // namespace

// A micropile carries only its length in the input: there is no cross-section
// to compute, and computing the record left by another section would report
// that section's stiffness as the micropile's.
void Stop_Micropile(int s) {
    for (Channel ch : {Report, Message})
        Write_Layout(ch,
                     "(/,/,'**** Runtime Error No. 55 ****',/,/,"
                     "'Problem:  Pile section ',I0,' is a micropile. The input gives no cross-section for',/,"
                     "'          micropiles, so their bending stiffness cannot be computed.',/,/,"
                     "'Solution: Describe the section by its cross-section or by its bending stiffness',/,"
                     "'          (elastic, elastic-plastic or user-defined nonlinear EI section).',/)",
                     s);
    Stop_With_Error_Code("RUN00055", 255);
}

namespace {

// The steel pipe's curvature steps are its yield strain, less the thrust
// over its area, over the half diameter: a yield stress, modulus, wall or
// diameter not above 0 (or a wall thicker than the radius) gives steps of 0
// or not numbers and stiffnesses M / 0.
bool Pipe_Steel_Given(int s, const PileSectionRecord& sec) {
    const double D = sec.SectionDiameter, t = sec.CasingThickness;
    if (sec.CasingYieldStress > 0.0 && sec.CasingModulus > 0.0 && D > 0.0 && t > 0.0 && 2.0 * t <= D) return true;
    for (Channel ch : {Report, Message})
        Write_Layout(ch,
                     "(/,/,'**** Runtime Error No. 59 ****',/,/,"
                     "'Problem:  The steel pipe of pile section ',I0,' has a yield stress, elastic modulus,',/,"
                     "'          diameter or wall thickness that is not above 0, or a wall thicker than',/,"
                     "'          half its diameter.',/,/,"
                     "'Solution: Enter the dimensions and the steel properties of the pipe.',/)",
                     s);
    Stop_With_Error_Code("RUN00059", 259);
    return false;
}

// The concrete law needs a compressive strength f'c above its own tensile
// strength, 7.5 sqrt(f'c) psi with bars and 4 sqrt(f'c) psi with strands
// (f'c of at least 56.25 and 16 psi): below that the strain at fracture is
// the square root of a negative number, and at or below 0 the modulus is.
// Every capacity and stiffness would then not be a number.
bool Concrete_Strength_Given(int s, const SectionTypeRow& row, const PileSectionRecord& sec) {
    if (row.set_up == TypeSetUp::SteelPipe) return Pipe_Steel_Given(s, sec);
    if (row.set_up == TypeSetUp::None) return true;
    const double psi = RunOptions.IUNITS == kUnitsSI ? sec.ConcreteStrength * kPsiPerKpa : sec.ConcreteStrength;
    const double factor = row.set_up == TypeSetUp::Prestressed ? 4.0 : 7.5;
    // The margin covers the single-precision factors of the laws.
    if (psi > factor * factor * (1.0 + 1.0e-6)) return true;
    for (Channel ch : {Report, Message})
        Write_Layout(ch,
                     "(/,/,'**** Runtime Error No. 58 ****',/,/,"
                     "'Problem:  The compressive strength of the concrete of pile section ',I0,' is too small',/,"
                     "'          for the concrete law: at most 0, or below the tensile strength that the',/,"
                     "'          law gives it.',/,/,"
                     "'Solution: Enter the compressive strength of the concrete of the section.',/)",
                     s);
    Stop_With_Error_Code("RUN00058", 258);
    return false;
}

// The working values that only some section types set and that the
// computation reads for every type start from nothing at each section:
// without this a drilled shaft after a prestressed pile (in this run or the
// one before) would be computed with the pile's prestrain, and a hollow pile
// after a filled core would take its void as filled.
void Clear_Section_Values() {
    WorkingSectionRecord& w = SectionWorkRecord;
    w.ConcretePrestrain = 0.0;
    w.SteelPrestrain = 0.0;
    w.PrestressForce = 0.0;
    w.PrestressLossFraction = 0.0;
    w.b_FillCoreWithConcrete = false;
    Set_No_Core();
}

// What is left of the concrete of the reinforced-concrete types 0 to 3 once
// the casing, the core and the bars have taken their areas. The reader keeps
// each of them inside the section, but not their sum: bars that fill the
// ring between casing and core leave no concrete, and every stress, force
// and stiffness of the section would come from a negative area (or from a
// remainder of round-off, below a billionth of the gross area).
bool Concrete_Left(int s, const SectionTypeRow& row, const PileSectionRecord& sec, double bar_area) {
    const WorkingSectionRecord& w = SectionWorkRecord;
    const SectionKindRow& kind = Section_Kind_Row(row.kind);
    double concrete = 0.0, gross = 0.0;
    if (row.set_up == TypeSetUp::RectangularConcrete) {
        concrete = sec.RectDepth * sec.RectWidth;
        gross = concrete;
    } else {
        gross = kSectionPi / 4.0 * sec.SectionDiameter * sec.SectionDiameter;
        const double D = sec.SectionDiameter, t = Has_Part(kind, KindPart::Casing) ? sec.CasingThickness : 0.0;
        concrete = kSectionPi / 4.0 * (D - 2.0 * t) * (D - 2.0 * t);
        // The concrete inside a core is the core's own; the section's
        // concrete is the ring around it.
        if (Has_Part(kind, KindPart::Core)) concrete -= kSectionPi / 4.0 * w.CoreOuterDiameter(1) * w.CoreOuterDiameter(1);
    }
    concrete -= bar_area;
    // What is left only to the round-off of the areas is no concrete.
    if (concrete > kConcreteLeftFraction * gross) return true;
    for (Channel ch : {Report, Message})
        Write_Layout(ch,
                     "(/,/,'**** Runtime Error No. 61 ****',/,/,"
                     "'Problem:  The bars, casing and core of pile section ',I0,' leave no area of',/,"
                     "'          concrete in the section.',/,/,"
                     "'Solution: Reduce the bars or the core, or enlarge the section.',/)",
                     s);
    Stop_With_Error_Code("RUN00061", 261);
    return false;
}

void Choose_Thrusts() {
    WorkingSectionRecord& w = SectionWorkRecord;
    if (RunOptions.b_UseLRFD) {
        w.i_Section_Thrusts = std::clamp(LrfdTables.i_Number_of_Factored_Thrusts, 0, kMaxThrusts);
        for (int t = 1; t <= kMaxThrusts; ++t) w.SectionThrust(t) = LrfdTables.FactoredThrust(t);
    } else {
        w.i_Section_Thrusts = std::clamp(AxialThrustList.i_Number_of_Thrusts, 0, kMaxThrusts);
        for (int t = 1; t <= kMaxThrusts; ++t) w.SectionThrust(t) = AxialThrustList.AxialThrust(t);
    }
}

}  // namespace

void Analyze_Pile_Section() {
    const int s = RunStatus.i_Current_Section;
    if (s < 1 || s > kMaxSections) return;
    PileSectionRecord& sec = PileSectionTable.Section(s);
    WorkingSectionRecord& w = SectionWorkRecord;
    // The reader keeps the type within the table.
    const SectionTypeRow* row = Section_Type_Row(sec.i_Section_Type_Input);
    assert(row != nullptr);
    if (row == nullptr) return;

    w.i_Number_Of_Slices = kSectionSlices;
    w.rd_Number_Of_Slices = 100.0;
    w.i_Max_Curvature_Points = kMaxCurvePoints;
    w.Pi = kSectionPi;
    RunStatus.b_PrestressReportPrinted = false;

    if (row->variant != 0) RunStatus.i_Section_Variant = row->variant;
    if (const int kind = Kind_Of_Type(*row, sec.CornerChamfer); kind != 0) w.i_Pile_Section_Type = kind;
    if (row->set_up == TypeSetUp::SteelPipe) {
        const double D = sec.SectionDiameter, t = sec.CasingThickness;
        w.PipeArea = 0.7853981633974483 * (D * D - (D - 2.0 * t) * (D - 2.0 * t));
        w.PipeHalfDiameter = 0.5 * D;
        w.PipeYieldStress = sec.CasingYieldStress;
        w.PipeModulus = sec.CasingModulus;
    }
    w.ConcreteStrength = sec.ConcreteStrength;
    w.b_RebarInCircle = sec.b_Rebar_In_Circle;
    Set_Unit_Texts();
    w.LoadingAngle(1) = 0.0;
    w.i_Concrete_Model = kParabolicConcrete;
    sec.AxialCompressionCapacity = 0.0;
    Clear_Section_Values();

    if (row->route == TypeRoute::None) {  // the micropile: nothing to compute
        Stop_Micropile(s);
        return;
    }
    if (!Concrete_Strength_Given(s, *row, sec)) return;
    if (!Set_Up_Cross_Section(sec, *row)) return;
    Choose_Thrusts();

    switch (row->route) {
        case TypeRoute::ElasticPlastic: Compute_Elastic_Plastic_EI(s); break;
        case TypeRoute::UserCurves: Compute_User_EI_Curves(); break;
        case TypeRoute::Elastic: Compute_Elastic_EI(s); break;
        case TypeRoute::MomentCurvature: Compute_Moment_Curvature(); break;
        case TypeRoute::None: break;
    }
}

}  // namespace tovak
