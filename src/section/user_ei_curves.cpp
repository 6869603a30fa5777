/*
** Sections of user-entered bending stiffness (input type 13): each curve of
** moment and bending stiffness, one per axial thrust, becomes the section's
** moment-curvature table in the form the computed sections give, and the
** curve thrusts become the thrust list of the rest of the run.
**
** A curve that does not start at moment 0 gets a zero point with the
** stiffness of its first point. Its m working points are spread over at most
** 150 table points by k = (150 - n) / (m - 1) linear steps per interval
** (integer division; n the entered points, m the working ones), or, when k
** is 0, the n entered points are taken as they are. Curvature is M / EI, the
** capacity the largest moment.
**
** Units: the tables end in kip units with US customary input, like those of
** computed sections; the plot records show the curve points as entered,
** before that conversion, and the capacity in the unit of their label
** (inch-kips in US customary runs). The thrust list holds kips in US
** customary runs (the lateral analysis looks the tables up with the thrust
** in kips), so the entered pound thrusts are brought to kips when they
** replace it.
**
** Degenerate curves the input reader lets through: a curve without an
** interval to spread over (no point, or one point of moment 0) would divide
** by zero and give a table whose stiffness falls to 0 beyond its only point;
** it stops the run with run-time error 56 before anything is stored. A point
** of zero stiffness has no curvature M / EI: 0, as the reader and the echo
** show it.
*/
#include "section/user_ei_curves.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "engine/error_stop.h"
#include "engine/model/axial_thrust_list.h"
#include "engine/model/codes.h"
#include "engine/model/moment_curvature_tables.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_status.h"
#include "engine/model/unit_factors.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"

namespace tovak {
namespace {

// Working curve: points 0 .. 150, point 0 only when a zero point is added.
struct WorkingCurve {
    std::array<double, kMaxUserCurvePoints + 1> M{};
    std::array<double, kMaxUserCurvePoints + 1> EI{};
    int first = 1;  // 0 with the zero point
    int last = 0;   // the last entered point, n
    int Points() const { return last - first + 1; }  // m
};

// Entered points of curve t, limited to the tables.
int Entered_Points(const PileSectionRecord& sec, int t) {
    return std::clamp(sec.i_User_EI_Points(t), 0, kMaxUserCurvePoints);
}

WorkingCurve Working_Curve(const PileSectionRecord& sec, int t) {
    WorkingCurve c;
    c.last = Entered_Points(sec, t);
    if (c.last >= 1 && sec.UserCurveMoment(1, t) != 0.0) {
        c.first = 0;
        c.M[0] = 0.0;
        c.EI[0] = sec.UserCurveEI(1, t);
    }
    for (int j = 1; j <= c.last; ++j) {
        c.M[j] = sec.UserCurveMoment(j, t);
        c.EI[j] = sec.UserCurveEI(j, t);
    }
    return c;
}

// A point of zero stiffness has no curvature to show: 0.
double Curvature(double M, double EI) { return EI != 0.0 ? M / EI : 0.0; }

// Table point p of section s and thrust t.
void Store_Point(int s, int t, int p, double M, double EI) {
    assert(p >= 1 && p <= kMaxCurvePoints);
    MomentCurvatureTablesRecord& m = MomentCurvatureTables;
    m.CurveMoment(s, t, p) = M;
    m.CurveEI(s, t, p) = EI;
    m.CurveCurvature(s, t, p) = Curvature(M, EI);
}

// The table of curve t; returns its number of points N.
int Store_Curve_Table(int s, int t, const PileSectionRecord& sec) {
    const WorkingCurve c = Working_Curve(sec, t);
    const int n = c.last;
    const int k = (kMaxCurvePoints - n) / (c.Points() - 1);
    if (k == 0) {
        // More than 75 entered points: as entered, without the zero point.
        for (int j = 1; j <= n; ++j) Store_Point(s, t, j, c.M[j], c.EI[j]);
        return n;
    }
    int p = 0;
    for (int a = c.first; a < c.last; ++a) {
        const double dM = (c.M[a + 1] - c.M[a]) / k;
        const double dEI = (c.EI[a + 1] - c.EI[a]) / k;
        double M = c.M[a], EI = c.EI[a];
        Store_Point(s, t, ++p, M, EI);
        for (int i = 1; i <= k - 1; ++i) {
            M += dM;
            EI += dEI;
            Store_Point(s, t, ++p, M, EI);
        }
    }
    Store_Point(s, t, ++p, c.M[c.last], c.EI[c.last]);
    return p;
}

double Largest_Moment(int s, int t, int N) {
    const MomentCurvatureTablesRecord& m = MomentCurvatureTables;
    double largest = m.CurveMoment(s, t, 1);
    for (int i = 2; i <= N; ++i) largest = std::max(largest, m.CurveMoment(s, t, i));
    return largest;
}

// The first curve of section s without an interval to spread over; 0 when
// every curve has one.
int Curve_Without_Interval(const PileSectionRecord& sec, int curves) {
    for (int t = 1; t <= curves; ++t)
        if (Working_Curve(sec, t).Points() - 1 <= 0) return t;
    return 0;
}

void Stop_Curve_Without_Interval(int s, int t) {
    for (Channel ch : {Report, Message})
        Write_Layout(ch,
                     "(/,/,'**** Runtime Error No. 56 ****',/,/,"
                     "'Problem:  Curve ',I0,' of the user-defined nonlinear EI of pile section ',I0,' has',/,"
                     "'          no interval: it has no point, or a single point of zero moment.',/,/,"
                     "'Solution: Enter at least two points on every curve, or one point of non-zero',/,"
                     "'          moment (a point of zero moment is then added).',/)",
                     t, s);
    Stop_With_Error_Code("RUN00056", 256);
}

}  // namespace

static_assert(kMaxCurveThrusts <= kMaxThrusts, "every curve's thrust has its entry in the list");

void Compute_User_EI_Curves() {
    const int s = RunStatus.i_Current_Section;
    if (s < 1 || s > kMaxCurveSections) return;
    const PileSectionRecord& sec = PileSectionTable.Section(s);
    MomentCurvatureTablesRecord& m = MomentCurvatureTables;
    // A negative count (the reader stops one above 100) has no curves.
    const int curves = std::clamp(sec.i_User_Curve_Thrusts, 0, kMaxCurveThrusts);
    const bool us = US();

    if (const int t = Curve_Without_Interval(sec, curves); t != 0) {
        Stop_Curve_Without_Interval(s, t);
        return;
    }

    if (s == 1) Write_Plot_Record_3(curves, ThrustCountForm::InputMEI);
    Table<double, kMaxCurveThrusts> thrusts;
    for (int t = 1; t <= curves; ++t) thrusts(t) = us ? sec.UserCurveThrust(t) / kPoundsPerKip : sec.UserCurveThrust(t);
    Set_Axial_Thrust_List(thrusts, curves);
    m.i_Section_Thrust_Count(s) = curves;
    for (int t = 1; t <= curves; ++t) {
        const int N = Store_Curve_Table(s, t, sec);
        m.i_Curve_Points(s, t) = N;
        if (t == 1) {
            Write_Layout(Report,
                         "('Moment-Curvature properties for Section ',I0,' were determined from input nonlinear ')", s);
            Write_Layout(Report,
                         "('M-EI properties. Bending stiffness values for computations will be determined by ')");
            Write_Layout(Report,
                         "('interpolation along and in between curves using curvature and axial thrust values. ',/)");
        }
        m.NominalMomentCapacity(s, t) = Largest_Moment(s, t, N);
    }

    // The curve points go to the plot as entered; the thrust is the list's
    // and the capacity is in the unit of the record's label (inch-kips in US
    // customary units, where the moments are entered in inch-pounds).
    for (int t = 1; t <= curves; ++t) {
        const int N = m.i_Curve_Points(s, t);
        const double capacity = m.NominalMomentCapacity(s, t) / (us ? kPoundsPerKip : 1.0);
        Write_Plot_Record_4_Input_MEI(N, AxialThrustList.AxialThrust(t), capacity, s);
        for (int p = 1; p <= N; ++p)
            Write_Plot_Record_5_User(m.CurveMoment(s, t, p), m.CurveEI(s, t, p), m.CurveCurvature(s, t, p), s, t, p);
    }

    // Moments and stiffnesses to kip units; curvature, capacity and thrusts stay.
    if (us) {
        for (int t = 1; t <= curves; ++t) {
            for (int p = 1; p <= m.i_Curve_Points(s, t); ++p) {
                m.CurveMoment(s, t, p) = m.CurveMoment(s, t, p) / kPoundsPerKip;
                m.CurveEI(s, t, p) = m.CurveEI(s, t, p) / kPoundsPerKip;
            }
        }
    }
}

}  // namespace tovak
