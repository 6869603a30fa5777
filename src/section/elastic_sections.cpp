/*
** Sections that are not computed from their cross-section: the elastic pile
** (input type 11) and the elastic pile with a given moment capacity (type
** 12, elastic-perfectly-plastic). Both store one 150-point curve for every
** axial thrust, the same for each since it does not depend on the thrust,
** and write its plot records and a report line; type 12 also sets the moment
** capacity and the elastic stiffness of every node of the section.
**
** A property P given at the top and the bottom of the section is taken
** linearly along the pile: P(x) = P bottom - (bottom - x)(P bottom - P top) / L.
** The capacity follows the section's shape: the extreme-fibre stress that Mp
** top gives at the top, sigma = Mp top c top / I top, times the section
** modulus at the node where the shape's dimensions vary; Mp top where they
** do not. A rectangle must vary in width and depth, a pipe in diameter and
** wall, for the capacity to follow them.
**
** The input reader takes a plastic moment of 0 and a stiffness of 0. Such a
** type-12 section has no yield curvature Mp / EI: its curve is the elastic
** line of type 11 (it never yields, as the stiffness update treats a
** capacity of 0) and its capacity the entered one when positive, else 0, so
** that no quotient by zero reaches the tables, the plot file or the report.
*/
#include "section/elastic_sections.h"

#include <algorithm>
#include <cmath>

#include "engine/model/axial_thrust_list.h"
#include "engine/model/codes.h"
#include "engine/model/lrfd_tables.h"
#include "engine/model/moment_curvature_tables.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"
#include "engine/model/section_work_record.h"
#include "engine/model/unit_factors.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"

namespace tovak {
namespace {

constexpr double kPi = 3.141592653589793;

// Value at depth x of a property that runs from `top` to `bottom` along the section.
double Along_Section(const PileSectionRecord& sec, double top, double bottom, double x) {
    return bottom - (sec.XSectionBottom - x) * (bottom - top) / sec.SectionLength;
}

// Moment capacity of the section at depth x below its top.
double Capacity_At_Depth(const PileSectionRecord& sec, double x) {
    const double Mp_top = sec.PlasticMomentTop;
    // The stress at the top needs a top inertia to divide by; without one the
    // capacity keeps the top value.
    const bool tapers = sec.ElasticInertiaTop > 0.0;
    const double D_top = sec.ElasticWidthTop, D_bottom = sec.ElasticWidthBottom;  // width or diameter
    const double d_top = sec.ElasticDepthTop, d_bottom = sec.ElasticDepthBottom;  // depth or pipe wall
    const bool D_varies = D_top != D_bottom;
    const bool d_varies = d_top != d_bottom;
    const double D = Along_Section(sec, D_top, D_bottom, x);
    const double d = Along_Section(sec, d_top, d_bottom, x);
    switch (sec.i_Elastic_Shape) {
        case kRectangular: {
            if (!(D_varies && d_varies) || !tapers) return Mp_top;
            if (!(d > 0.0)) return 0.0;  // no depth left to carry a moment
            const double sigma = Mp_top * (0.5 * d_top) / sec.ElasticInertiaTop;
            return sigma * D * d * d * d / 12.0 / (0.5 * d);
        }
        case kCircular:
        case kEmbeddedPole: {
            if (!D_varies || !tapers) return Mp_top;
            if (!(D > 0.0)) return 0.0;
            const double sigma = Mp_top * (0.5 * D_top) / sec.ElasticInertiaTop;
            return sigma * kPi * (D * D * D * D) / 64.0 / (0.5 * D);
        }
        case kCircularPipe: {
            if (!(D_varies && d_varies) || !tapers) return Mp_top;
            if (!(D > 0.0)) return 0.0;
            const double sigma = Mp_top * (0.5 * D_top) / sec.ElasticInertiaTop;
            const double inner = D - 2.0 * d;
            return sigma * kPi * (D * D * D * D - inner * inner * inner * inner) / 64.0 / (0.5 * D);
        }
        case kStrongHPile:
        case kWeakHPile:
            return Mp_top;
        default:
            return Along_Section(sec, Mp_top, sec.PlasticMomentBottom, x);
    }
}

// Thrusts that get a curve: the factored list in LRFD runs, which then also
// fills AxialThrustList. A count outside the tables gives no curve beyond them.
int Curve_Thrust_Count() {
    const int n = RunOptions.b_UseLRFD ? LrfdTables.i_Number_of_Factored_Thrusts : AxialThrustList.i_Number_of_Thrusts;
    return std::clamp(n, 0, kMaxCurveThrusts);
}

// The section stage's units code decides the kip conversion and the labels.
// It is 0 only while no section stage has set one; IUNITS then decides, as
// the stage would have.
bool US_Section() {
    const int code = SectionWorkRecord.i_Section_Units;
    return code == kUnitsUS || (code == 0 && US());
}

// Product below the smallest magnitude the tables keep.
double Kept_Moment(double moment) { return std::abs(moment) < 9.9999e-99 ? 0.0 : moment; }

// The tables of thrust t stored with US values in kips.
void Store_Point(int s, int t, int k, double curvature, double EI, double moment) {
    MomentCurvatureTablesRecord& m = MomentCurvatureTables;
    const double f = US_Section() ? kPoundsPerKip : 1.0;
    m.CurveCurvature(s, t, k) = curvature;
    m.CurveEI(s, t, k) = EI / f;
    m.CurveMoment(s, t, k) = moment / f;
}

// Capacity in pound units with US units.
void Finish_Thrust(int s, int t, double capacity) {
    MomentCurvatureTablesRecord& m = MomentCurvatureTables;
    m.i_Curve_Points(s, t) = kMaxCurvePoints;
    m.NominalMomentCapacity(s, t) = capacity;
}

// The elastic line: curvatures 10, 20 ... 1500 at the constant stiffness EI.
void Store_Elastic_Line(int s, int t, double EI) {
    for (int k = 1; k <= kMaxCurvePoints; ++k) {
        const double curvature = 10.0 * k;
        Store_Point(s, t, k, curvature, EI, Kept_Moment(curvature * EI));
    }
}

// The moment of point 150, in pound units with US units.
double Moment_Of_Last_Point(int s, int t) {
    return MomentCurvatureTables.CurveMoment(s, t, kMaxCurvePoints) * (US_Section() ? kPoundsPerKip : 1.0);
}

// True when the elastic-plastic curve of EI and Mp is made of finite numbers
// with a positive yield curvature: a capacity or stiffness of 0 (or less)
// would divide by zero on the way, and quotients that overflow or vanish
// would do the same two steps later.
bool Yield_Curve_Is_Sound(double EI, double Mp) {
    if (!(EI > 0.0 && Mp > 0.0) || !std::isfinite(EI) || !std::isfinite(Mp)) return false;
    const double phi_y = Mp / EI;
    return phi_y > 0.0 && std::isfinite(11.0 * phi_y) && std::isfinite((1.0 + 2.0e-8 * 50) * Mp);
}

// Thrust count (section 1 only), then per thrust its heading and points.
void Write_Curve_Records(int s, bool plastic) {
    const MomentCurvatureTablesRecord& m = MomentCurvatureTables;
    const bool us = US_Section();
    // The count of the curves that follow: the list's own in every run whose
    // count fits the tables (in LRFD runs the list holds the factored thrusts).
    const int n = Curve_Thrust_Count();
    if (s == 1) {
        if (plastic) Write_Plot_Record_3a(n);
        else Write_Plot_Record_3d(n);
    }
    for (int t = 1; t <= n; ++t) {
        const int points = m.i_Curve_Points(s, t);
        const double capacity = m.NominalMomentCapacity(s, t) / (us ? kPoundsPerKip : 1.0);
        if (plastic) Write_Plot_Record_4a(points, AxialThrustList.AxialThrust(t), capacity, us);
        else Write_Plot_Record_4_Elastic(points, AxialThrustList.AxialThrust(t), capacity, us);
        for (int k = 1; k <= points; ++k) {
            const double M = m.CurveMoment(s, t, k), EI = m.CurveEI(s, t, k), phi = m.CurveCurvature(s, t, k);
            if (plastic) Write_Plot_Record_5a(M, EI, phi, s, t, k, us);
            else Write_Plot_Record_5_Elastic(M, EI, phi, s, t, k, us);
        }
    }
}

// Node capacities and stiffnesses of the nodes the section holds (lateral runs only).
void Set_Elastic_Plastic_Nodes(int s) {
    // A bending-stiffness-only run has no nodes.
    if (RunOptions.i_Analysis_Type != kAnalysisLateral) return;
    PileSectionTableRecord& t = PileSectionTable;
    PileNodesRecord& p = PileNodes;
    const PileSectionRecord& sec = t.Section(s);
    const double EI_top = sec.ElasticModulus * sec.ElasticInertiaTop;
    const double EI_bottom = sec.ElasticModulus * sec.ElasticInertiaBottom;

    // The node range of a section that holds no node is whatever an earlier
    // assignment left: only the nodes the section holds are touched.
    const int v = std::min(p.i_Number_of_Nodes, kMaxNodes);
    const int first = std::max(t.i_FirstNodeOfSection(s), 1);
    const int last = std::min(t.i_LastNodeOfSection(s), v);
    for (int i = first; i <= last; ++i) {
        if (t.i_SectionOfNode(i) != s) continue;
        const double x = p.XNode(i);
        if (i == 1) {
            p.McapNode(i) = sec.PlasticMomentTop;
            p.EINode(i) = EI_top;
        } else if (x > sec.XSectionTop && x <= sec.XSectionBottom) {
            p.McapNode(i) = Capacity_At_Depth(sec, x);
            p.EINode(i) = Along_Section(sec, EI_top, EI_bottom, x);
        } else {
            continue;
        }
        Write_Layout(Message, "('Node ',I3,'   Mcap = ',F15.1,'   EI = ',F20.0)", i, p.McapNode(i), p.EINode(i));
    }
}

}  // namespace

void Compute_Elastic_EI(int s) {
    if (s < 1 || s > kMaxCurveSections) return;
    const PileSectionRecord& sec = PileSectionTable.Section(s);
    // The stiffness at the top of the section serves the whole section.
    const double EI = sec.ElasticModulus * sec.ElasticInertiaTop;
    const int n = Curve_Thrust_Count();
    MomentCurvatureTables.i_Section_Thrust_Count(s) = n;
    for (int t = 1; t <= n; ++t) {
        Store_Elastic_Line(s, t, EI);
        Finish_Thrust(s, t, Moment_Of_Last_Point(s, t));
    }
    Write_Curve_Records(s, false);
    Write_Layout(Report, "('Moment-curvature properties were derived from elastic section properties',/,/)");
}

void Compute_Elastic_Plastic_EI(int s) {
    if (s < 1 || s > kMaxSections) return;
    Write_Layout(Message, "('Start of computing elastic-plastic stiffness and moment capacity of Section ',I0)", s);
    Set_Elastic_Plastic_Nodes(s);
    if (s <= kMaxCurveSections) {
        const PileSectionRecord& sec = PileSectionTable.Section(s);
        const double EI = sec.ElasticModulus * sec.ElasticInertiaTop;
        const double Mp = sec.PlasticMomentTop;
        const bool yields = Yield_Curve_Is_Sound(EI, Mp);
        const double phi_y = yields ? Mp / EI : 0.0;
        const double dphi = phi_y / 100.0;
        const int n = Curve_Thrust_Count();
        MomentCurvatureTables.i_Section_Thrust_Count(s) = n;
        for (int t = 1; t <= n; ++t) {
            if (!yields) {
                // Without a positive capacity (or stiffness) there is no yield
                // point: the section stays elastic, as the stiffness update
                // keeps it, and its capacity is the one entered, never more
                // than 0.
                Store_Elastic_Line(s, t, EI);
                Finish_Thrust(s, t, std::isfinite(Mp) && Mp > 0.0 ? Mp : 0.0);
                continue;
            }
            for (int k = 1; k <= 100; ++k) {
                const double curvature = k * dphi;
                Store_Point(s, t, k, curvature, EI, Kept_Moment(curvature * EI));
            }
            for (int l = 1; l <= 50; ++l) {
                const double curvature = phi_y * (1.0 + 0.2 * l);
                const double moment = (1.0 + 2.0e-8 * l) * Mp;
                Store_Point(s, t, 100 + l, curvature, moment / curvature, moment);
            }
            Finish_Thrust(s, t, Moment_Of_Last_Point(s, t));
        }
        Write_Curve_Records(s, true);
    }
    Write_Layout(Report, "('Moment-curvature properties were derived from elastic-plastic section properties',/,/)");
    Write_Layout(Message, "('Completed computing elastic-plastic stiffness of Section ',I0)", s);
}

}  // namespace tovak
