/*
** Bounds of the section data, checked when a section has been read.
*/
#include "input/check_section_values.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/model/codes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/unit_factors.h"
#include "engine/report/format.h"
#include "input/bar_circle.h"
#include "input/input_errors.h"
#include "input/section_input.h"

namespace tovak {
namespace {

constexpr double kQuarterPi = 0.7853981633974483;

// Units of a value as the input data file enters it.
enum class Entered { Length, Area, Inertia, Stress, Plain };

// Stops with error 83; the stored value is shown in the units it was entered
// in (millimetres for SI lengths and areas), and without a unit in general
// units, whose unit the file does not name.
bool Impossible(std::string_view what, double stored, Entered unit, std::string_view rule) {
    if (General_Units()) unit = Entered::Plain;
    const bool mm = Section_Input_In_Millimetres();
    double value = stored;
    std::string_view text;
    switch (unit) {
        case Entered::Length:
            if (mm) value = stored * kMillimetresPerMetre;
            text = mm ? " mm" : " in";
            break;
        case Entered::Area:
            if (mm) value = stored * kSquareMillimetresPerSquareMetre;
            text = mm ? " sq. mm" : " sq. in.";
            break;
        case Entered::Inertia:
            if (mm) value = stored * kMillimetres4PerMetre4;
            text = mm ? " mm^4" : " in^4";
            break;
        case Entered::Stress: text = mm ? " kPa" : " psi"; break;
        case Entered::Plain: break;
    }
    Stop_Impossible_Section_Value(RunStatus.i_Current_Section, what, value, text, rule);
    return false;
}

// The yield strain fy / E of a steel must be below 1: a yield stress at or
// above the modulus (or a modulus not above 0) is no steel.
bool Steel_Possible(std::string_view steel, double fy, double E) {
    if (fy < E) return true;
    return Impossible("yield stress of the " + std::string(steel), fy, Entered::Stress,
                      "it must be below the elastic modulus of that steel (a yield strain below 1)");
}

bool Casing_Possible(const PileSectionRecord& s) {
    const double D = s.SectionDiameter, t = s.CasingThickness;
    if (!(t > 0.0 && 2.0 * t < D))
        return Impossible("casing wall thickness", t, Entered::Length,
                          "it must be above 0 and below half the outside diameter of the casing");
    return Steel_Possible("casing", s.CasingYieldStress, s.CasingModulus);
}

bool Core_Possible(const PileSectionRecord& s) {
    const double inside = s.SectionDiameter - 2.0 * s.CasingThickness;
    const double Dk = s.CoreDiameter, tk = s.CoreThickness;
    if (!(Dk > 0.0 && Dk < inside))
        return Impossible("core diameter", Dk, Entered::Length,
                          "it must be above 0 and below the inside diameter of the casing");
    if (!(tk >= 0.0 && 2.0 * tk <= Dk))
        return Impossible("core wall thickness", tk, Entered::Length,
                          "it must be at least 0 and at most half the core diameter");
    return Steel_Possible("core", s.CoreYieldStress, s.CoreModulus);
}

// Gross area of the reinforced-concrete types 0 to 3.
double Gross_Area(const PileSectionRecord& s, int type) {
    if (type == kRectangularConcrete) return s.RectDepth * s.RectWidth;
    return kQuarterPi * s.SectionDiameter * s.SectionDiameter;
}

bool Bars_Possible(const PileSectionRecord& s, int type) {
    if (s.NumBars <= 0) return true;
    double total = 0.0;
    for (int i = 1; i <= s.NumBars; ++i) {
        const double a = s.b_Rebar_In_Circle ? s.BarArea : s.BarAreas(i);
        if (!(a > 0.0)) return Impossible("area of bar " + std::to_string(i), a, Entered::Area, "it must be above 0");
        total += a;
    }
    // Bars that leave concrete only to round-off leave none.
    if (!(total < Gross_Area(s, type) * (1.0 - kConcreteLeftFraction)))
        return Impossible("total area of the bars", total, Entered::Area,
                          "it must be below the gross area of the section");
    return Steel_Possible("bars", s.RebarYieldStress, s.RebarModulus);
}

bool Void_Possible(const PileSectionRecord& s) {
    const double Dv = s.VoidDiameter;
    if (Dv >= 0.0 && Dv < s.SectionDiameter) return true;
    return Impossible("void diameter", Dv, Entered::Length,
                      "it must be at least 0 and below the diameter or width of the section");
}

// Automatic positions only: strands i and j overlap when their centres are
// closer than their mean diameter (touching strands fit). A square layout
// whose cover leaves no square (a half side not above 0) fits nothing.
bool Strands_Fit(const PileSectionRecord& s) {
    const int n = s.i_Number_of_Strands;
    if (!s.b_Autoposition_Strands || n < 2) return true;
    const std::string rule =
        "the layout places them overlapping one another: fewer, or smaller, strands fit the section";
    if (s.i_Strand_Layout != 0 && !(s.StrandCover >= 0.0))
        return Impossible("clear cover over the strands", s.StrandCover, Entered::Length, "it must be at least 0");
    if (s.i_Strand_Layout != 0 && (s.SectionDiameter - s.StrandDiameter) / 2.0 - s.StrandCover <= 0.0)
        return Impossible("clear cover over the strands", s.StrandCover, Entered::Length,
                          "it leaves no square for the strands: it must be below half the width less one strand");
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            const double gap = std::hypot(s.BarX(i) - s.BarX(j), s.BarY(i) - s.BarY(j));
            const double needed = 0.5 * (s.BarDiameters(i) + s.BarDiameters(j));
            if (gap < needed * (1.0 - 1.0e-9)) return Impossible("number of strands", n, Entered::Plain, rule);
        }
    return true;
}

// The concrete that holds the bars or strands of a section, as the section
// stage draws it: an outline |x| <= half_x, |y| <= half_y (width along x,
// depth along y) with its corners cut at |x| + |y| <= diagonal, or a circle of
// radius `radius`; and a centred circle of radius `inner` (a void or a core)
// that holds none of them.
struct ConcreteRegion {
    double half_x = kUnbounded, half_y = kUnbounded, diagonal = kUnbounded, radius = kUnbounded;
    double inner = 0.0;
    const char* outline = "section";  // what the outline is, in a message
    const char* inside = "void";      // what the inner circle is
    double scale = 0.0;               // a length of the section, for round-off

    static constexpr double kUnbounded = std::numeric_limits<double>::infinity();
};

// Clear cover of a bar of diameter d at (x, y) to the outline: below 0 when
// any part of it lies outside.
double Clear_Cover(const ConcreteRegion& c, double x, double y, double d) {
    const double ax = std::fabs(x), ay = std::fabs(y);
    double cover = std::min(c.half_x - ax, c.half_y - ay);
    cover = std::min(cover, (c.diagonal - ax - ay) / std::sqrt(2.0));
    cover = std::min(cover, c.radius - std::hypot(x, y));
    return cover - 0.5 * d;
}

// Every bar or strand lies wholly in the concrete: not reaching outside the
// outline, nor into the void or the core. Touching a face is allowed.
bool Reinforcement_Inside(const ConcreteRegion& c, const char* name, int n, const BarArray& x, const BarArray& y,
                          const BarArray& d) {
    const double slack = 1.0e-9 * c.scale;
    for (int i = 1; i <= std::min(n, kMaxBars); ++i) {
        const double di = std::max(d(i), 0.0);
        const std::string which = std::string(name) + " " + std::to_string(i);
        const double cover = Clear_Cover(c, x(i), y(i), di);
        if (!(cover >= -slack))
            return Impossible("clear cover over " + which, cover, Entered::Length,
                              "it must be at least 0: the " + std::string(name) + " must lie wholly inside the " +
                                  c.outline);
        if (c.inner > 0.0) {
            const double gap = std::hypot(x(i), y(i)) - c.inner - 0.5 * di;
            if (!(gap >= -slack))
                return Impossible("clear distance of " + which + " from the " + c.inside, gap, Entered::Length,
                                  "it must be at least 0: the " + std::string(name) +
                                      " must lie wholly in the concrete, outside the " + c.inside);
        }
    }
    return true;
}

// The bars of the reinforced-concrete types 0 to 3, at the positions the
// section stage gives them: a cased shaft places its circle of bars inside
// the casing.
bool Bars_Inside(const PileSectionRecord& s, int type) {
    if (s.NumBars <= 0) return true;
    ConcreteRegion c;
    BarArray d{}, x = s.BarX, y = s.BarY;
    for (int i = 1; i <= std::min(s.NumBars, kMaxBars); ++i) d(i) = s.b_Rebar_In_Circle ? s.BarDiameter : s.BarDiameters(i);
    if (type == kRectangularConcrete) {
        c.half_x = 0.5 * s.RectWidth;
        c.half_y = 0.5 * s.RectDepth;
        c.scale = std::max(s.RectWidth, s.RectDepth);
        return Reinforcement_Inside(c, "bar", s.NumBars, x, y, d);
    }
    const bool cased = Is_Cased_Shaft(type);
    const double Dc = cased ? s.SectionDiameter - 2.0 * s.CasingThickness : s.SectionDiameter;
    c.radius = 0.5 * Dc;
    c.scale = s.SectionDiameter;
    if (cased) c.outline = "casing";
    if (type == kShaftWithCasingAndCore) {
        c.inner = 0.5 * s.CoreDiameter;
        c.inside = "core";
    }
    if (cased && s.b_Rebar_In_Circle) {
        // The circle the stage places the bars on; one it cannot place them
        // on stops the run there with its own error.
        double bar = s.BarDiameter;
        if (!(bar <= Dc && Dc > 0.0 && s.RebarCover > 0.0 && (Dc - bar) / 2.0 - s.RebarCover > 0.0)) return true;
        bool placed = false;
        Compute_Bar_Positions_On_Circle(x, y, Dc, s.RebarCover, bar, s.i_Number_of_Bundles, s.i_Bars_Per_Bundle,
                                        placed);
        if (!placed) return true;
        for (int i = 1; i <= std::min(s.NumBars, kMaxBars); ++i) y(i) += s.CageOffset;
    }
    return Reinforcement_Inside(c, "bar", s.NumBars, x, y, d);
}

// The strands of the prestressed types 5 to 10 in the outline the stage
// draws: a circle, a square with its corners chamfered or an octagon, with
// the void of a hollow pile.
bool Strands_Inside(const PileSectionRecord& s, int type) {
    constexpr double kOctagonCut = double(0.2071f);
    const double W = s.SectionDiameter, h = 0.5 * W;
    ConcreteRegion c;
    c.scale = W;
    switch (type) {
        case kCircularSolidPrestressed:
        case kCircularHollowPrestressed: c.radius = h; break;
        case kSquareSolidPrestressed:
        case kSquareHollowPrestressed:
            c.half_x = c.half_y = h;
            if (s.CornerChamfer != 0.0) c.diagonal = 2.0 * h - s.CornerChamfer;
            break;
        default:  // the octagons
            c.half_x = c.half_y = h;
            c.diagonal = h + kOctagonCut * W;
            break;
    }
    if (Is_Hollow_Prestressed(type)) c.inner = 0.5 * s.VoidDiameter;
    return Reinforcement_Inside(c, "strand", s.i_Number_of_Strands, s.BarX, s.BarY, s.BarDiameters);
}

// A chamfer cuts each corner of a square pile along both sides: from 0 (no
// chamfer) to below half the width, where the outline would cross itself.
bool Chamfer_Possible(const PileSectionRecord& s) {
    const double c = s.CornerChamfer;
    if (c >= 0.0 && c < 0.5 * s.SectionDiameter) return true;
    return Impossible("corner chamfer", c, Entered::Length, "it must be at least 0 and below half the width of the pile");
}

// The strands hold their initial prestressing force only below their
// breaking force, the sum of area x fpu, taken in the unit the force is
// entered in: pounds in US customary units (areas in sq. in, fpu in psi),
// kilonewtons in SI (sq. m and kPa). General units refuse a prestressed
// section at its strand lines, before this check. A larger force strains the
// strands past fracture before any load.
bool Prestress_Held(const PileSectionRecord& s) {
    double fpu = s.StrandUltimateStrength;
    if (SI()) fpu = s.StrandUltimateStrength * kPascalsPerPsi / 1000.0;  // kPa
    double breaking = 0.0;
    for (int i = 1; i <= std::min(s.i_Number_of_Strands, kMaxBars); ++i) breaking += s.BarAreas(i) * fpu;
    if (!(breaking > 0.0) || s.InitialPrestressForce < breaking) return true;
    const char* what = US() ? "initial prestressing force (lb)"
                       : SI() ? "initial prestressing force (kN)"
                              : "initial prestressing force";
    const char* unit = US() ? " lb" : SI() ? " kN" : "";
    return Impossible(what, s.InitialPrestressForce, Entered::Plain,
                      "it must be below the breaking force of the strands, " + Format_Significant(breaking, 6) + unit);
}

bool Prestress_Possible(const PileSectionRecord& s) {
    const double f = s.PrestressLossFraction;
    if (!(f >= 0.0 && f < 1.0))
        return Impossible("fraction of loss of prestress", f, Entered::Plain, "it must be at least 0 and below 1");
    return Strands_Fit(s) && Prestress_Held(s);
}

// Every area, width, depth and thickness that an elastic or elastic-plastic
// section enters for its shape must be above 0, in the order of its lines:
// an area of 0 or less gives no axial stress P / A, a depth or width of 0 or
// less no fibre to take the bending stress at or no width to meet the soil.
bool Elastic_Dimensions_Possible(const PileSectionRecord& s) {
    struct Value {
        const char* what;
        double value;
        Entered unit;
    };
    const Value top_width{"width at the top", s.ElasticWidthTop, Entered::Length};
    const Value bottom_width{"width at the bottom", s.ElasticWidthBottom, Entered::Length};
    const Value top_area{"area at the top", s.ElasticAreaTop, Entered::Area};
    const Value bottom_area{"area at the bottom", s.ElasticAreaBottom, Entered::Area};
    std::vector<Value> values;
    switch (s.i_Elastic_Shape) {
        case kRectangular:
            values = {top_width, bottom_width, {"section depth at the top", s.ElasticDepthTop, Entered::Length},
                      {"section depth at the bottom", s.ElasticDepthBottom, Entered::Length}, top_area, bottom_area};
            break;
        case kCircular: values = {top_width, bottom_width, top_area, bottom_area}; break;
        case kCircularPipe:
            values = {top_width, bottom_width, {"wall thickness at the top", s.ElasticDepthTop, Entered::Length},
                      {"wall thickness at the bottom", s.ElasticDepthBottom, Entered::Length}, top_area, bottom_area};
            break;
        case kStrongHPile:
        case kWeakHPile:
            values = {{"flange width", s.ElasticWidthTop, Entered::Length},
                      {"section depth", s.ElasticDepthTop, Entered::Length},
                      {"flange thickness", s.FlangeThickness, Entered::Length},
                      {"web thickness", s.WebThickness, Entered::Length},
                      {"area", s.ElasticAreaTop, Entered::Area}};
            break;
        case kEmbeddedPole:
            values = {top_width, bottom_width, top_area, bottom_area,
                      {"drilled hole diameter", s.SectionDiameter, Entered::Length}};
            break;
        default: break;
    }
    for (const Value& v : values)
        if (!(v.value > 0.0))
            return Impossible(v.what, v.value, v.unit, "it must be above 0: no section has an area or a dimension of 0 or less");
    return true;
}

// The bending stiffness of an elastic or elastic-plastic section, the
// modulus times the moment of inertia, must be above 0 all along it. The
// inertia at the top gives the curve of the section stage and the head of
// the section, the one at the bottom the bottom point (an H-pile enters one
// inertia for both). Where a rectangle, circle or pipe tapers (a top and
// bottom value differ) its inertia between the two points follows from the
// width and the depth or wall thickness at each depth (all above 0, checked
// with the dimensions): linear between positive ends, they give an inertia
// above 0 all along, if a pipe's wall stays below half its width at each end.
bool Elastic_Stiffness_Possible(const PileSectionRecord& s) {
    const std::string no_ei = "else the bending stiffness EI of the section is not above 0";
    if (!(s.ElasticModulus > 0.0))
        return Impossible("elastic modulus", s.ElasticModulus, Entered::Stress, "it must be above 0, " + no_ei);
    if (!Elastic_Dimensions_Possible(s)) return false;
    const int shape = s.i_Elastic_Shape;
    const bool h_pile = Is_H_Pile(shape);
    if (!(s.ElasticInertiaTop > 0.0))
        return Impossible(h_pile ? "moment of inertia" : "moment of inertia at the top", s.ElasticInertiaTop,
                          Entered::Inertia, "it must be above 0, " + no_ei);
    if (!(s.ElasticInertiaBottom > 0.0))
        return Impossible("moment of inertia at the bottom", s.ElasticInertiaBottom, Entered::Inertia,
                          "it must be above 0, " + no_ei);
    if (shape != kCircularPipe) return true;
    const bool tapers = s.ElasticInertiaTop != s.ElasticInertiaBottom || s.ElasticWidthTop != s.ElasticWidthBottom ||
                        s.ElasticDepthTop != s.ElasticDepthBottom;
    if (!tapers) return true;
    // The inside diameter, the width less twice the wall, must stay above 0:
    // below 0 the area and inertia of the tapered pipe would take it as a
    // bore and report less than the solid bar it would be; at 0 the pipe is
    // a solid bar, which the circular shape enters.
    const std::string within =
        "it must be below half the width at that end where the pipe tapers, else the pipe has no inside diameter";
    if (!(2.0 * s.ElasticDepthTop < s.ElasticWidthTop))
        return Impossible("wall thickness at the top", s.ElasticDepthTop, Entered::Length, within);
    if (!(2.0 * s.ElasticDepthBottom < s.ElasticWidthBottom))
        return Impossible("wall thickness at the bottom", s.ElasticDepthBottom, Entered::Length, within);
    return true;
}

}  // namespace

bool Section_Values_Possible(int type) {
    const PileSectionRecord& s = Section_Being_Read();
    switch (type) {
        case kRectangularConcrete:
        case kDrilledShaft: return Bars_Possible(s, type) && Bars_Inside(s, type);
        case kShaftWithCasing: return Casing_Possible(s) && Bars_Possible(s, type) && Bars_Inside(s, type);
        case kShaftWithCasingAndCore:
            return Casing_Possible(s) && Core_Possible(s) && Bars_Possible(s, type) && Bars_Inside(s, type);
        case kSteelPipe: return Steel_Possible("pipe", s.CasingYieldStress, s.CasingModulus);
        case kSquareHollowPrestressed:
            return Void_Possible(s) && Chamfer_Possible(s) && Prestress_Possible(s) && Strands_Inside(s, type);
        case kCircularHollowPrestressed:
        case kOctagonalHollowPrestressed:
            return Void_Possible(s) && Prestress_Possible(s) && Strands_Inside(s, type);
        case kSquareSolidPrestressed: return Chamfer_Possible(s) && Prestress_Possible(s) && Strands_Inside(s, type);
        case kCircularSolidPrestressed:
        case kOctagonalSolidPrestressed: return Prestress_Possible(s) && Strands_Inside(s, type);
        case kElasticSection:
        case kElasticPlasticSection: return Elastic_Stiffness_Possible(s);
        default: return true;
    }
}

bool User_Curve_Point_Possible(int t, int p) {
    const PileSectionRecord& s = Section_Being_Read();
    const double M = s.UserCurveMoment(p, t), EI = s.UserCurveEI(p, t);
    const std::string point = " of point " + std::to_string(p) + " of curve " + std::to_string(t);
    if (s.b_User_Curve_Moment_EI) {
        // A stiffness too small to be a normal number gives no curvature M / EI.
        if (!(EI > 0.0 && std::isnormal(EI) && std::isfinite(M / EI)))
            return Impossible("bending stiffness EI" + point, EI, Entered::Plain,
                              "it must be above 0 and give a finite curvature M / EI");
        return true;
    }
    // Entered curvatures: the stiffness M / curvature of a point of moment 0
    // is 0 and shown so; any other must be above 0 and finite.
    if (M != 0.0 && !(EI > 0.0 && std::isfinite(EI)))
        return Impossible("curvature" + point, s.UserCurveCurvature(p, t), Entered::Plain,
                          "with its moment it must give a bending stiffness M / curvature above 0");
    return true;
}

}  // namespace tovak
