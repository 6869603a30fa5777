/*
** Elastic-plastic sections: the moment capacity and the elastic bending
** stiffness of every node of the section.
**
** A property P given at the top and the bottom of the section is taken
** linearly along the pile: P(x) = P bottom - (bottom - x)(P bottom - P top) / L.
** The capacity follows the section's shape: the extreme-fibre stress that Mp
** top gives at the top, sigma = Mp top c top / I top, times the section
** modulus at the node where the shape's dimensions vary; Mp top where they
** do not. A rectangle must vary in width and depth, a pipe in diameter and
** wall, for the capacity to follow them.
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
#include "engine/report/format.h"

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
    const double D_top = sec.ElasticWidthTop, D_bottom = sec.ElasticWidthBottom;  // width or diameter
    const double d_top = sec.ElasticDepthTop, d_bottom = sec.ElasticDepthBottom;  // depth or pipe wall
    const bool D_varies = D_top != D_bottom;
    const bool d_varies = d_top != d_bottom;
    const double D = Along_Section(sec, D_top, D_bottom, x);
    const double d = Along_Section(sec, d_top, d_bottom, x);
    switch (sec.i_Elastic_Shape) {
        case kRectangular: {
            if (!(D_varies && d_varies)) return Mp_top;
            const double sigma = Mp_top * (0.5 * d_top) / sec.ElasticInertiaTop;
            return sigma * D * d * d * d / 12.0 / (0.5 * d);
        }
        case kCircular:
        case kEmbeddedPole: {
            if (!D_varies) return Mp_top;
            const double sigma = Mp_top * (0.5 * D_top) / sec.ElasticInertiaTop;
            return sigma * kPi * (D * D * D * D) / 64.0 / (0.5 * D);
        }
        case kCircularPipe: {
            if (!(D_varies && d_varies)) return Mp_top;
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
// fills AxialThrustList.
int Curve_Thrust_Count() {
    const int n = RunOptions.b_UseLRFD ? LrfdTables.i_Number_of_Factored_Thrusts : AxialThrustList.i_Number_of_Thrusts;
    return std::clamp(n, 0, kMaxCurveThrusts);
}

// Product below the smallest magnitude the tables keep.
double Kept_Moment(double moment) { return std::abs(moment) < 9.9999e-99 ? 0.0 : moment; }

// The tables of thrust t stored with US values in kips, and the capacity in pound units.
void Store_Point(int s, int t, int k, double curvature, double EI, double moment) {
    MomentCurvatureTablesRecord& m = MomentCurvatureTables;
    const double f = US() ? 1000.0 : 1.0;
    m.CurveCurvature(s, t, k) = curvature;
    m.CurveEI(s, t, k) = EI / f;
    m.CurveMoment(s, t, k) = moment / f;
}

void Finish_Thrust(int s, int t) {
    MomentCurvatureTablesRecord& m = MomentCurvatureTables;
    m.i_Curve_Points(s, t) = kMaxCurvePoints;
    m.NominalMomentCapacity(s, t) = m.CurveMoment(s, t, kMaxCurvePoints) * (US() ? 1000.0 : 1.0);
}

// Thrust count (section 1 only), then per thrust its heading and points.
void Write_Curve_Records(int s, bool plastic) {
    const MomentCurvatureTablesRecord& m = MomentCurvatureTables;
    if (s == 1)
        Write_Layout(Plot,
                     plastic ? "(I5,T105,'Line 3a : Total number of axial thrusts for elastic-plastic section')"
                             : "(I5,T105,'Line 3d : Total number of axial thrusts for elastic section')",
                     AxialThrustList.i_Number_of_Thrusts);
    const char* heading =
        plastic ? (US() ? "(I5,TR10,2ES15.7,T105,'Line 4a : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. "
                          "Moment Cap. (in-kip) for elastic-plastic EI at top of section')"
                        : "(I5,TR10,2ES15.7,T105,'Line 4a : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. "
                          "Moment Cap. (kN-m) for elastic-plastic EI at top of section')")
                : (US() ? "(I5,TR10,2ES15.7,T105,'Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), "
                          "Nom. Moment Cap. (in-kips) for linear EI pile at top of section')"
                        : "(I5,TR10,2ES15.7,T105,'Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , "
                          "Nom. Moment Cap. (kN-m) for linear EI pile at top of section')");
    const char* point =
        plastic ? (US() ? "(3ES15.7,T105,'Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) "
                          "for Sect#=',I0,', AxLd#=',I0,', Pnt#=',I0)"
                        : "(3ES15.7,T105,'Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) "
                          "for Sect#=',I0,', AxLd#=',I0,', Pnt#=',I0)")
                : (US() ? "(3ES15.7,T105,'Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) "
                          "for Sect#=',I0,', AxLd#=',I0,', CurvPnt#=',I0)"
                        : "(3ES15.7,T105,'Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) "
                          "for Sect#=',I0,', AxLd#=',I0,', CurvPnt#=',I0)");
    const int n = Curve_Thrust_Count();
    for (int t = 1; t <= n; ++t) {
        const int points = m.i_Curve_Points(s, t);
        Write_Layout(Plot, heading, points, AxialThrustList.AxialThrust(t),
                     m.NominalMomentCapacity(s, t) / (US() ? 1000.0 : 1.0));
        for (int k = 1; k <= points; ++k)
            Write_Layout(Plot, point, m.CurveMoment(s, t, k), m.CurveEI(s, t, k), m.CurveCurvature(s, t, k), s, t,
                         k);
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
    for (int t = 1; t <= n; ++t) {
        for (int k = 1; k <= kMaxCurvePoints; ++k) {
            const double curvature = 10.0 * k;
            Store_Point(s, t, k, curvature, EI, Kept_Moment(curvature * EI));
        }
        Finish_Thrust(s, t);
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
        const double phi_y = Mp / EI;
        const double dphi = phi_y / 100.0;
        const int n = Curve_Thrust_Count();
        for (int t = 1; t <= n; ++t) {
            for (int k = 1; k <= 100; ++k) {
                const double curvature = k * dphi;
                Store_Point(s, t, k, curvature, EI, Kept_Moment(curvature * EI));
            }
            for (int l = 1; l <= 50; ++l) {
                const double curvature = phi_y * (1.0 + 0.2 * l);
                const double moment = (1.0 + 2.0e-8 * l) * Mp;
                Store_Point(s, t, 100 + l, curvature, moment / curvature, moment);
            }
            Finish_Thrust(s, t);
        }
        Write_Curve_Records(s, true);
    }
    Write_Layout(Report, "('Moment-curvature properties were derived from elastic-plastic section properties',/,/)");
    Write_Layout(Message, "('Completed computing elastic-plastic stiffness of Section ',I0)", s);
}

}  // namespace tovak
