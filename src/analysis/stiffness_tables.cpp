/*
** Pile-head stiffness tables. After the last step of a stiffness-matrix
** analysis the head reactions captured at node 1 of every step give
**   K22 = |V / y|, K32 = |M / y|  on steps 1 .. K (zero head rotation),
**   K23 = |V / theta|, K33 = |M / theta|  on steps K + 1 .. 2K (zero head
**   deflection),
** printed in two tables and written as plot records 14 and 15.
*/
#include <algorithm>
#include <cmath>
#include <string_view>

#include "analysis/load_case_report.h"
#include "engine/model/analysis_results.h"
#include "engine/model/codes.h"
#include "engine/model/analysis_mode_controls.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"
#include "engine/report/report_writers.h"

namespace tovak {
namespace {

// Steps 1 .. 2K must lie in the captured tables.
constexpr int kMaxStiffnessPoints = kMaxLoadCaseSlots / 2;

const AnalysisResultsRecord& R() { return AnalysisResults; }
double Theta(int s) { return R().HeadSlopeOfCase(s); }
double V(int s) { return R().HeadShearOfCase(s); }
double M(int s) { return R().HeadMomentOfCase(s); }
double Y(int s) { return R().HeadDeflectionOfCase(s); }
// A reaction over a head movement of exactly zero is not a number; it is
// printed as such, never as a plain number.
double K22(int s) { return std::fabs(V(s) / Y(s)); }
double K32(int s) { return std::fabs(M(s) / Y(s)); }
double K23(int s) { return std::fabs(V(s) / Theta(s)); }
double K33(int s) { return std::fabs(M(s) / Theta(s)); }

void Print_Row(double a, double b, double c, double d, double e, double f) {
    for (double x : {a, b, c, d, e, f}) Print_Real_Number(x, 13);
    End_Output_Line();
}

// Method 0 of a run without load cases takes no case's loads: the steps rise
// to the defaults of the units (or, in general units, to the empty slot's
// zeros) at the empty slot's axial load. The heading names those loads; a
// heading of load case 1 would name a case the run never had.
void Print_Loads_Without_Load_Case() {
    const SpecialAnalysisControlsRecord& sc = SpecialAnalysisControls;
    const bool us = US(), si = SI();
    const std::string_view force = us ? "lbs" : si ? "kN" : "F";
    const std::string_view moment = us ? "in-lbs" : si ? "kN-m" : "F-L";
    Write_Layout(Report, "('  Computations Based on the Pile-head Loads Below (No Load Case Is Defined)')");
    Write_Layout(Report, "('  - Maximum pile-head shear force = ',$)");
    Print_Real_Number(sc.KmatrixRefCondition1, 12);
    Write_Layout(Report, "(1X,A)", force);
    Write_Layout(Report, "('  - Maximum pile-head moment      = ',$)");
    Print_Real_Number(sc.KmatrixRefCondition2, 12);
    Write_Layout(Report, "(1X,A)", moment);
    Write_Layout(Report, "('  - Axial thrust force            = ',$)");
    Print_Real_Number(sc.KmatrixRefAxial, 12);
    Write_Layout(Report, "(1X,A,/)", force);
}

}  // namespace

void Print_Pile_Head_Stiffness_Tables() {
    const bool us = US();
    const int K = std::clamp(SpecialAnalysisControls.i_Kmatrix_Points, 0, kMaxStiffnessPoints);
    Write_Layout(Report, "(/,/,80('-'))");
    Write_Layout(Report, "(TR19,'    Computed Pile-head Stiffness Matrix Values   ')");
    Write_Layout(Report, "(TR19,'         K22, K23, K32, K33 for Pile Head        ')");
    Write_Layout(Report, "(80('-'),/)");
    Write_Layout(Report, "('Computation Method Used for Pile-head Stiffnesses')");
    Write_Layout(Report, "('-------------------------------------------------',/)");
    switch (SpecialAnalysisControls.i_Kmatrix_Method) {
        case 0:
            if (SpecialAnalysisControls.b_Kmatrix_Without_Load_Cases) Print_Loads_Without_Load_Case();
            else Write_Layout(Report, "('  Computations Based on Loads Defined in Load Case 1',/)");
            break;
        case 1: Write_Layout(Report, "('  Computations Based Maximum Displacements Computed in Load Case 1',/)"); break;
        case 2: Write_Layout(Report, "('  Computations Based on Input Maximum Displacements',/)"); break;
        default: break;
    }

    Write_Plot_Record_14(K);
    for (int s = 1; s <= K; ++s)
        Write_Plot_Record_15(std::fabs(V(s)), std::fabs(M(K + s)), K22(s), K23(K + s), K32(s), K33(K + s),
                             std::fabs(Y(s)), std::fabs(Theta(K + s)));

    Write_Layout(Report, "(/,'  The K22 and K32 stiffnesses are computed using the zero rotation and shear ')");
    Write_Layout(Report, "('  pile-head condition. ')");
    Write_Layout(Report, "(/,'  K22 = abs(Shear Reaction/Top y)',/,'  K32 = abs(Moment Reaction/Top y)',/)");
    Write_Layout(Report, "('    Pile-Top     Pile-Top     Pile-Top     Pile-Top       K22          K32    ')");
    Write_Layout(Report, "('   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ')");
    if (us)
        Write_Layout(Report, "('     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. ')");
    else if (General_Units())
        Write_Layout(Report, "('        L         radians        F            F-L         F/L         F-L/L   ')");
    else
        Write_Layout(Report, "('     meters       radians       kN          kN-m         kN/m         kN-m/m  ')");
    Write_Layout(Report, "('  -----------  -----------  -----------  -----------  -----------  -----------')");
    for (int s = 1; s <= K; ++s) Print_Row(Y(s), std::fabs(Theta(s)), std::fabs(V(s)), std::fabs(M(s)), K22(s), K32(s));

    Write_Layout(Report, "(/,'  The K23 and K33 stiffnesses are computed using the zero displacment and moment ')");
    Write_Layout(Report, "('  pile-head condition. ')");
    Write_Layout(Report, "(/,'  K23 = abs(Shear Reaction/Top Rotation) ')");
    Write_Layout(Report, "('  K33 = abs(Moment Reaction/Top Rotation)',/)");
    Write_Layout(Report, "('    Pile-Top     Pile-Top     Pile-Top     Pile-Top       K23          K33    ')");
    if (us) {
        Write_Layout(Report, "('   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  ')");
        Write_Layout(Report, "('     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad ')");
    } else if (General_Units()) {
        Write_Layout(Report, "('   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ')");
        Write_Layout(Report, "('        L         radians        F            F-L         F/rad      F-L/rad  ')");
    } else {
        Write_Layout(Report, "('   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ')");
        Write_Layout(Report, "('     meters       radians       kN           kN-m        kN/rad      kN-m/rad ')");
    }
    Write_Layout(Report, "('  -----------  -----------  -----------  -----------  -----------  -----------')");
    for (int s = K + 1; s <= 2 * K; ++s)
        Print_Row(Y(s), std::fabs(Theta(s)), std::fabs(V(s)), std::fabs(M(s)), K23(s), K33(s));
    End_Output_Line();
}

}  // namespace tovak
