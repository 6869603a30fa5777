/*
** Sections that are not computed from their cross-section: the elastic pile
** (input type 11) and the elastic pile with a given moment capacity (type
** 12, elastic-perfectly-plastic). Both store one 150-point curve for every
** axial thrust, the same for each since it does not depend on the thrust,
** and write its plot records and a report line. The moment capacity and
** elastic stiffness of the nodes of a type-12 section are the analysis's
** (Set_Elastic_Plastic_Nodes): this stage hands over only its tables.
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
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"
#include "engine/model/section_work_record.h"
#include "engine/model/unit_factors.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"

namespace tovak {
namespace {

// Thrusts that get a curve: the factored list in LRFD runs, which then also
// fills AxialThrustList. A count outside the tables gives no curve beyond them.
int Curve_Thrust_Count() {
    const int n = RunOptions.b_UseLRFD ? LrfdTables.i_Number_of_Factored_Thrusts : AxialThrustList.i_Number_of_Thrusts;
    return std::clamp(n, 0, kMaxCurveThrusts);
}

// The section stage's units code decides the kip conversion and the labels.
// It is 0 only while no section stage has set one; IUNITS then decides, as
// the stage would have.
bool Tables_In_US_Units() {
    const int code = SectionWorkRecord.i_Section_Units;
    return code == kUnitsUS || (code == 0 && US());
}

// Product below the smallest magnitude the tables keep.
double Kept_Moment(double moment) { return std::abs(moment) < 9.9999e-99 ? 0.0 : moment; }

// The tables of thrust t stored with US values in kips.
void Store_Point(int s, int t, int k, double curvature, double EI, double moment) {
    MomentCurvatureTablesRecord& m = MomentCurvatureTables;
    const double f = Tables_In_US_Units() ? kPoundsPerKip : 1.0;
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
    return MomentCurvatureTables.CurveMoment(s, t, kMaxCurvePoints) * (Tables_In_US_Units() ? kPoundsPerKip : 1.0);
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
    const bool us = Tables_In_US_Units();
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
}

}  // namespace tovak
