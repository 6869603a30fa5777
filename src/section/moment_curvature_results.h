/*
** Results of the moment-curvature computation: the rows of each thrust in
** the report, the curves stored in MomentCurvatureTables for the lateral
** analysis, plot records 4b and 5, one moment-versus-EI report file per
** thrust, and the summary of nominal and factored moment capacities.
*/
#ifndef TOVAK_SECTION_MOMENT_CURVATURE_RESULTS_H
#define TOVAK_SECTION_MOMENT_CURVATURE_RESULTS_H

namespace tovak {

// The report rows of thrust t: curvature, moment, stiffness, neutral-axis
// depth and the columns of the section, then the three marks.
void Print_Moment_Curvature_Rows(int t);

// Every thrust of the current section: MomentCurvatureTables, the thrust
// into AxialThrustList, plot records 4b and 5, and the thrust's
// moment-versus-EI report file (moment, in inch-pounds with US units, and
// curvature per point). The file of thrust t is entry (thrusts of the
// sections before) + t of the names list; an entry beyond the names read is
// no file. A file that cannot be created or written in full stops the run
// with run-time error 46 naming it.
void Store_Moment_Curvature_Results();

// The summary of nominal moment capacities, and for concrete sections the
// factored capacities and stiffnesses for phi = 0.65, 0.70 and 0.75.
void Print_Moment_Capacity_Summary();

}  // namespace tovak

#endif
