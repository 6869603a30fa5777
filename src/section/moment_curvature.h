/*
** The moment-curvature computation of a section modelled in slices: for
** every axial thrust the curvature is raised step by step, each point's
** neutral axis, moment and stiffness found, the points marked ("C" cracked,
** "T" tension-controlled, "Y" yielded, "Z" compression zone below a tenth of
** the depth), the curve stopped when the section fails, a point carries no
** moment (that point left out) or after 150 points,
** and the nominal moment capacity taken from it.
**
** Besides the rows and the summary it writes three blocks of the section
** reports (section_reports.h): the concrete properties once per section
** (not for the steel pipe pile) after the set-up, the run-message
** definitions after the table of thrusts, and the heading of every thrust's
** table before its rows; the last two are left out when only the summary is
** printed.
*/
#ifndef TOVAK_SECTION_MOMENT_CURVATURE_H
#define TOVAK_SECTION_MOMENT_CURVATURE_H

namespace tovak {

// Every thrust of the current section (RunStatus.i_Current_Section) from its
// prepared SectionWorkRecord, then the results (moment_curvature_results.h).
// Fails with run-time errors 14 to 16, 24 to 27 and 64 (a thrust whose
// curve has no point of moment; i_Error_Status set, nothing stored);
// warnings 305 and 355 do not stop it.
void Compute_Moment_Curvature();

// The first curvature step of the concrete kinds: 1.25e-6 rad/in (US) or its
// value in rad/m (SI), divided by the section depth in units of 24 inches
// rounded, at least 1; 0 with general units.
double Initial_Curvature_Step();

// The curve of thrust t from the first step dphi0 (steel pipe: its own step):
// points, marks, end rule, capacity and the thrust's warnings. The point
// that ends the curve is kept only where its moment is above 0. Returns at
// once with the error status of a failed set-up or search, or of error 64.
void Compute_Thrust_Curve(int t, double dphi0);

// Nominal moment capacity of thrust t from its curve (ThrustMomentCapacity,
// StrainAtCapacity); warning 355 when a compressive thrust's curve never
// passes a strain of 0.003.
void Compute_Thrust_Capacity(int t);

}  // namespace tovak

#endif
