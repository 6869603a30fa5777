/*
** Input echo of an LRFD run: the unfactored loading groups and their sums by
** load type, the load and resistance factors of every combination, the
** factored pile-head loads of every combination (transformed into
** transverse shear and axial force for a battered pile), and the distinct
** factored axial thrusts, which replace the axial thrust list so that the
** sections compute one moment-curvature table per factored thrust; under
** their list, a note that an AXIAL THRUST LOADS section is not used.
**
** Each step computes into LrfdTables first and then prints what it
** computed, so that a run that prints no echo of the loading (bending
** stiffness only) gets the same factored thrusts.
*/
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "echo/echo_blocks.h"
#include "engine/model/axial_thrust_list.h"
#include "engine/model/codes.h"
#include "engine/model/keyword_lines.h"
#include "engine/model/lrfd_tables.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/report/format.h"
#include "input/axial_thrust_lists.h"
#include "input/keywords.h"

namespace tovak {
namespace {

// Unfactored pile-head loads summed by load type, with the number of groups.
struct TypeSums {
    Table<double, kLrfdLoadTypes> H, M, V;
    Table<int, kLrfdLoadTypes> count;
};

// Two thrusts closer than this are one.
constexpr double kSameThrust = 1e-15;
// A batter angle (radians) of at most this magnitude is a vertical pile.
constexpr double kVerticalPile = 1e-6;

int Groups() { return std::min(LrfdTables.i_Number_of_LRFD_Loads, kMaxLrfdLoads); }
int Combinations() { return std::min(LrfdTables.i_Number_of_LRFD_Combinations, kMaxLrfdCombinations); }

bool Is_Load_Type(int type) { return type >= 1 && type <= kLrfdLoadTypes; }

// The reader refuses any load type outside 1 .. 13; a group of another type
// would have no sums to add to.
TypeSums Sum_Loads_By_Type() {
    const LrfdTablesRecord& t = LrfdTables;
    TypeSums s;
    for (int g = 1; g <= Groups(); ++g) {
        const int type = t.LrfdLoadType(g);
        if (!Is_Load_Type(type)) continue;
        ++s.count(type);
        s.H(type) += t.LrfdHorizForce(g);
        s.M(type) += t.LrfdMoment(g);
        s.V(type) += t.LrfdAxialForce(g);
    }
    return s;
}

// Every stored factor enters, also those the factor table shows as "--".
void Factor_Loads(const TypeSums& s) {
    LrfdTablesRecord& t = LrfdTables;
    t.HFactored.fill(0.0);
    t.MFactored.fill(0.0);
    t.VFactored.fill(0.0);
    for (int j = 1; j <= Combinations(); ++j)
        for (int type = 1; type <= kLrfdLoadTypes; ++type) {
            const double f = t.LoadFactor(type, j);
            t.HFactored(j) += f * s.H(type);
            t.MFactored(j) += f * s.M(type);
            t.VFactored(j) += f * s.V(type);
        }
}

bool Pile_Is_Battered() { return std::fabs(PileNodes.PileBatterAngle) > kVerticalPile; }

// Horizontal and vertical force become transverse shear and axial force;
// the moment is unchanged.
void Transform_For_Batter() {
    LrfdTablesRecord& t = LrfdTables;
    const double c = std::cos(PileNodes.PileBatterAngle), s = std::sin(PileNodes.PileBatterAngle);
    for (int j = 1; j <= Combinations(); ++j) {
        const double h = t.HFactored(j), v = t.VFactored(j);
        t.HFactored(j) = c * h + s * v;
        t.VFactored(j) = -s * h + c * v;
    }
}

static_assert(kMaxThrusts <= kMaxLrfdCombinations, "the modes' thrusts fit the factored list");

// The factored axial forces, sorted ascending by pairwise exchange, with
// every later value within kSameThrust of a kept one removed. Without
// combinations the list is the thrusts of the modes, as a run without load
// cases takes them: a section without a thrust would have no
// moment-curvature table, and the modes would push an elastic pile past
// its plastic moment.
void Sort_Distinct_Thrusts() {
    LrfdTablesRecord& t = LrfdTables;
    Table<double, kMaxLrfdCombinations>& T = t.FactoredThrust;
    T.fill(0.0);
    int n = Combinations();
    if (n == 0) {
        Table<double, kMaxThrusts> modes;
        t.i_Number_of_Factored_Thrusts = Mode_Axial_Thrusts(modes);
        for (int k = 1; k <= t.i_Number_of_Factored_Thrusts; ++k) T(k) = modes(k);
        return;
    }
    for (int j = 1; j <= n; ++j) T(j) = t.VFactored(j);
    for (int i = 1; i <= n; ++i)
        for (int k = i + 1; k <= n; ++k)
            if (T(k) < T(i)) std::swap(T(k), T(i));
    for (int k = 1; k <= n; ++k) {
        int m = k + 1;
        while (m <= n) {
            if (std::fabs(T(m) - T(k)) < kSameThrust) {
                for (int r = m; r < n; ++r) T(r) = T(r + 1);
                T(n) = 0.0;
                --n;
            } else {
                ++m;
            }
        }
    }
    t.i_Number_of_Factored_Thrusts = n;
}

// The position of combination j's axial force in the list: the equal
// thrust, or for a near-duplicate that the list dropped the kept thrust
// that stands for it, so that every combination finds its capacities.
int Thrust_Position(int j) {
    const LrfdTablesRecord& t = LrfdTables;
    const double v = t.VFactored(j);
    for (int k = 1; k <= t.i_Number_of_Factored_Thrusts; ++k)
        if (t.FactoredThrust(k) == v) return k;
    for (int k = 1; k <= t.i_Number_of_Factored_Thrusts; ++k)
        if (std::fabs(t.FactoredThrust(k) - v) < kSameThrust) return k;
    return t.i_Thrust_Of_Combination(j);
}

static_assert(kMaxLrfdCombinations <= kMaxThrusts, "every factored thrust has its entry in the list");

// The combinations' positions, the list in the unit of the moment-curvature
// tables (kips in US customary runs), and the axial thrust list replaced.
void Set_Thrust_List() {
    LrfdTablesRecord& t = LrfdTables;
    for (int j = 1; j <= Combinations(); ++j) t.i_Thrust_Of_Combination(j) = Thrust_Position(j);
    if (US())
        for (int k = 1; k <= t.i_Number_of_Factored_Thrusts; ++k) t.FactoredThrust(k) /= 1000.0;
    Set_Axial_Thrust_List(t.FactoredThrust, t.i_Number_of_Factored_Thrusts);
}

std::string_view Name(int j) { return LrfdTables.LrfdCombinationName(j).view(); }

constexpr std::string_view kGroupTypeLabels[kLrfdLoadTypes] = {
    "(TR4,'Dead Load   (DL)',$)", "(TR4,'Live Load   (LL)',$)", "(TR4,'Earthquake  (EQ)',$)",
    "(TR4,'Impact Load (IM)',$)", "(TR4,'Wind Load    (W)',$)", "(TR4,'Water Load  (HW)',$)",
    "(TR4,'Ice Load   (Ice)',$)", "(TR4,'Horiz. Soil (Hs)',$)", "(TR4,'Live Roof   (Lr)',$)",
    "(TR4,'Rain Load   (Rn)',$)", "(TR4,'Snow Load   (Sn)',$)", "(TR4,'Temperature (Tm)',$)",
    "(TR4,'Special     (Sp)',$)",
};

constexpr std::string_view kTotalRows[kLrfdLoadTypes] = {
    "('Dead Loads   (DL)',3F24.2,I12)", "('Live Loads   (LL)',3F24.2,I12)", "('Earthquake   (EQ)',3F24.2,I12)",
    "('Impact Load  (IM)',3F24.2,I12)", "('Wind Loads    (W)',3F24.2,I12)", "('Water Loads  (HW)',3F24.2,I12)",
    "('Ice Loads   (Ice)',3F24.2,I12)", "('Horiz. Soil  (Hs)',3F24.2,I12)", "('Live Roof    (Lr)',3F24.2,I12)",
    "('Rain Loads   (Rn)',3F24.2,I12)", "('Snow Loads   (Sn)',3F24.2,I12)", "('Temperature  (Tm)',3F24.2,I12)",
    "('Special      (Sp)',3F24.2,I12,///)",
};

constexpr std::string_view kFactorTerms[kLrfdLoadTypes] = {
    "(F5.2,'*DL',$)",      "(' +',F5.2,'*LL',$)", "(' +',F5.2,'*EQ',$)", "(' +',F5.2,'*IM',$)",
    "(' +',F5.2,'*W ',$)", "(' +',F5.2,'*HW',$)", "(' +',F5.2,'*Ice',$)", "(' +',F5.2,'*Hs',$)",
    "(' +',F5.2,'*Lr',$)", "(' +',F5.2,'*Rn',$)", "(' +',F5.2,'*Sn',$)", "(' +',F5.2,'*Tm',$)",
    "(' +',F5.2,'*Sp',$)",
};

void Echo_Loading_Groups() {
    const LrfdTablesRecord& t = LrfdTables;
    Write_Layout(Report, "(///,'-------------------------------------------------------------------------------')");
    Write_Layout(Report, "('                  Unfactored Loading Groups for LRFD Analysis')");
    Write_Layout(Report, "('-------------------------------------------------------------------------------',/)");
    Write_Layout(Report, "('Number of Loading Groups = ',I0,/)", t.i_Number_of_LRFD_Loads);
    Write_Layout(Report,
                 "('Load          Load           Horiz. Force          Moment           Axial Force       Number of ')");
    if (US())
        Write_Layout(Report, "('Group         Type                lbs             inch-lbs              lbs         "
                             "Distrib. Lds. ')");
    else if (General_Units())
        Write_Layout(Report, "('Group         Type                 F                F-L                  F          "
                             "Distrib. Lds. ')");
    else
        Write_Layout(Report, "('Group         Type                kN                kN-m                kN          "
                             "Distrib. Lds. ')");
    Write_Layout(Report, "('-----   ----------------   ----------------   ----------------   ----------------   "
                         "-------------')");
    for (int g = 1; g <= Groups(); ++g) {
        Write_Layout(Report, "(I4,$)", g);
        if (Is_Load_Type(t.LrfdLoadType(g))) Write_Layout(Report, kGroupTypeLabels[t.LrfdLoadType(g) - 1]);
        Write_Layout(Report, "(3F19.2,I11)", t.LrfdHorizForce(g), t.LrfdMoment(g), t.LrfdAxialForce(g),
                     t.i_Lrfd_Dist_Points(g));
    }
}

// The depths are held in the units of computation (inches in US customary
// runs) and never converted, so the heading names that unit.
void Echo_Group_Distributed_Loads() {
    const LrfdTablesRecord& t = LrfdTables;
    for (int g = 1; g <= Groups(); ++g) {
        const int n = std::min(t.i_Lrfd_Dist_Points(g), kMaxLrfdDistPoints);
        if (n <= 0) continue;
        Write_Layout(Report, "(//,'Number of Distributed Loading Points Input for Load Group ',I0,' = ',I0,/)", g,
                     t.i_Lrfd_Dist_Points(g));
        Write_Layout(Report, "('Point           Depth          Distributed Load')");
        if (US()) Write_Layout(Report, "('                  in               lb/inch   ')");
        else if (General_Units()) Write_Layout(Report, "('                  L                  F/L     ')");
        else Write_Layout(Report, "('                  m                kN/m      ')");
        Write_Layout(Report, "('-----     ----------------     ----------------')");
        for (int p = 1; p <= n; ++p) Write_Layout(Report, "(I4,2F21.2)", p, t.LrfdDistDepth(p, g), t.LrfdDistLoad(p, g));
    }
}

void Echo_Type_Totals(const TypeSums& s) {
    Write_Layout(Report, "(//,'Totals of Unfactored Loads by Load Type for LRFD Analyses:')");
    Write_Layout(Report, "('----------------------------------------------------------',/)");
    Write_Layout(Report, "('Number of Defined Unfactored Load Cases = ',I0,/)", LrfdTables.i_Number_of_LRFD_Loads);
    Write_Layout(Report, "('The following table presents the sum of unfactored pile-head loads for each load type.',/)");
    Write_Layout(Report, "('      Load                Horiz. Force               Moment                Axial Force     "
                         "      Number of ')");
    if (US())
        Write_Layout(Report, "('      Type                     lbs                  inch-lbs                   lbs         "
                             "        Loads   ')");
    else if (General_Units())
        Write_Layout(Report, "('      Type                      F                     F-L                       F          "
                             "        Loads   ')");
    else
        Write_Layout(Report, "('      Type                     Kn                     Kn-M                     kN          "
                             "        Loads   ')");
    Write_Layout(Report, "('-----------------      ------------------      ------------------      ------------------  "
                         "    ------------')");
    for (int type = 1; type <= kLrfdLoadTypes; ++type)
        Write_Layout(Report, kTotalRows[type - 1], s.H(type), s.M(type), s.V(type), s.count(type));
}

void Echo_Factors() {
    const LrfdTablesRecord& t = LrfdTables;
    Write_Layout(Report, "('-----------------------------------------------------------------------------')");
    Write_Layout(Report, "('     Load and Resistance Factors by Load Combinations for LRFD Analyses      ')");
    Write_Layout(Report, "('-----------------------------------------------------------------------------',/)");
    Write_Layout(Report, "('Number of Factored Load Combinations = ',I0,/)", t.i_Number_of_LRFD_Combinations);
    Write_Layout(Report, "('Summary of Load and Resistance Factors:')");
    Write_Layout(Report, "('---------------------------------------',/)");
    Write_Layout(Report, "(' No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   "
                         "Spec   M RF   V RF   Name')");
    Write_Layout(Report, "('----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   "
                         "----   ----   ----   ---------------------')");
    for (int j = 1; j <= Combinations(); ++j) {
        Write_Layout(Report, "(I3,' ',$)", j);
        for (int type = 1; type <= kLrfdLoadTypes; ++type) {
            const double f = t.LoadFactor(type, j);
            if (f > 0.0) Write_Layout(Report, "(F7.2,$)", f);
            else Write_Layout(Report, "('    -- ',$)");
        }
        Write_Layout(Report, "(2F7.2,TR3,A)", t.PhiMoment(j), t.PhiShear(j), Name(j));
    }
}

// A resistance factor that is not positive is shown as the 0.75 that
// replaces it.
double Shown_Factor(double phi) { return phi > 0.0 ? phi : 0.75; }

void Echo_Factored_Load(int j) {
    const LrfdTablesRecord& t = LrfdTables;
    Write_Layout(Report, "('Factored Load Combination No. ',I0)", j);
    Write_Layout(Report, "('---------------------------------',/)");
    Write_Layout(Report, "('Load Combination Name = ',A256,/)", Name(j));
    Write_Layout(Report, "('Structural Resistance Factor for Flexure =',F6.3)", Shown_Factor(t.PhiMoment(j)));
    Write_Layout(Report, "('Structural Resistance Factor for Shear   =',F6.3,/)", Shown_Factor(t.PhiShear(j)));
    Write_Layout(Report, "('Factored Load = ',$)");
    for (int type = 1; type <= kLrfdLoadTypes; ++type)
        if (t.LoadFactor(type, j) > 0.0) Write_Layout(Report, kFactorTerms[type - 1], t.LoadFactor(type, j));
    Write_Layout(Report, "(' ',/)");
    if (US()) {
        Write_Layout(Report, "('Factored Horizontal Force = ',F24.2,' lbs')", t.HFactored(j));
        Write_Layout(Report, "('Factored Vertical Force   = ',F24.2,' lbs')", t.VFactored(j));
        Write_Layout(Report, "('Factored Moment           = ',F24.2,' in-lbs',/)", t.MFactored(j));
    } else if (General_Units()) {
        Write_Layout(Report, "('Factored Horizontal Force = ',F24.2,' F')", t.HFactored(j));
        Write_Layout(Report, "('Factored Vertical Force   = ',F24.2,' F')", t.VFactored(j));
        Write_Layout(Report, "('Factored Moment           = ',F24.2,' F-L',/)", t.MFactored(j));
    } else {
        Write_Layout(Report, "('Factored Horizontal Force = ',F24.2,' kN')", t.HFactored(j));
        Write_Layout(Report, "('Factored Vertical Force   = ',F24.2,' kN')", t.VFactored(j));
        Write_Layout(Report, "('Factored Moment           = ',F24.2,' kN-m',/)", t.MFactored(j));
    }
}

void Echo_Factored_Loads() {
    const LrfdTablesRecord& t = LrfdTables;
    Write_Layout(Report, "(///,78('-'))");
    Write_Layout(Report, "(TR18,'Computed Factored Loads for LRFD Analyses')");
    Write_Layout(Report, "(78('-'),/)");
    for (int j = 1; j <= Combinations(); ++j) Echo_Factored_Load(j);

    Write_Layout(Report, "(/,'Totals of Factored Loads by Load Combination:')");
    Write_Layout(Report, "('---------------------------------------------',//)");
    Write_Layout(Report, "('      Load             Factored           Factored           Factored      ')");
    Write_Layout(Report, "('   Combination       Horiz. Force          Moment           Vert. Force     Load "
                         "Combination Name  ')");
    if (US())
        Write_Layout(Report, "('     Number               lbs              in-lbs               lbs        ')");
    else if (SI())
        Write_Layout(Report, "('     Number               kN                kN-m                kN         ')");
    Write_Layout(Report, "('----------------   ----------------   ----------------   ----------------   "
                         "--------------------------------------------------------------')");
    for (int j = 1; j <= Combinations(); ++j)
        Write_Layout(Report, "(I9,TR7,3F19.2,TR3,A256)", j, t.HFactored(j), t.MFactored(j), t.VFactored(j), Name(j));
}

// Written after the transform, with the transformed shear and axial force.
void Echo_Batter_Transform() {
    const LrfdTablesRecord& t = LrfdTables;
    const double beta = PileNodes.PileBatterAngle, c = std::cos(beta), s = std::sin(beta);
    Write_Layout(Report, "(//,'Factored Loads Transformed for Pile Batter by Load Combination:')");
    Write_Layout(Report, "('---------------------------------------------------------------',/)");
    Write_Layout(Report, "('Horizontal and vertical loads are transformed into transverse shear and axial loads')");
    Write_Layout(Report, "('using the following:',/)");
    Write_Layout(Report, "('Pile PileBatter = ',F7.3,' degrees',/,/,'Transformation Matrix and Equations:',/)",
                 beta * 180.0 / std::numbers::pi);
    Write_Layout(Report, "('   T(1,1) =  Cos(PileBatter) = ',F8.4,'   T(1,2) = Sin(PileBatter) = ',F8.4,/)", c, s);
    Write_Layout(Report, "('   T(2,1) = -Sin(PileBatter) = ',F8.4,'   T(2,2) = Cos(PileBatter) = ',F8.4,//)", -s, c);
    Write_Layout(Report, "('   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force')");
    Write_Layout(Report, "('   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force',//)");
    Write_Layout(Report, "('      Load             Factored          Factored          Factored')");
    Write_Layout(Report, "('  Combination         Shear Force          Moment          Axial Force      Load "
                         "Combination Name  ')");
    Write_Layout(Report, "('----------------   ----------------   ----------------   ----------------   "
                         "--------------------------------------------------------------')");
    for (int j = 1; j <= Combinations(); ++j)
        Write_Layout(Report, "(I9,TR7,3F19.2,A256)", j, t.HFactored(j), t.MFactored(j), t.VFactored(j), Name(j));
}

// Written before the list takes the unit of the moment-curvature tables.
void Echo_Factored_Thrusts() {
    const LrfdTablesRecord& t = LrfdTables;
    Write_Layout(Report,
                 "(//,'Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:',/,'--------------------------"
                 "----------------------------------------',//,'Number of Unique Axial Thrust Values = ',I0,/)",
                 t.i_Number_of_Factored_Thrusts);
    Write_Layout(Report, "('Number   Factored Axial Thrust')");
    Write_Layout(Report, "('------   ---------------------')");
    for (int k = 1; k <= t.i_Number_of_Factored_Thrusts; ++k) Write_Layout(Report, "(I4,F16.3)", k, t.FactoredThrust(k));
}

// AXIAL THRUST LOADS gives the thrusts of the load cases of a run without
// LRFD; an LRFD run takes the factored axial forces instead, so a section of
// the file that is read and never used is named under their list.
void Echo_Unused_Axial_Thrusts() {
    if (!Keyword_Met(kAxialThrustLoadsKeyword)) return;
    Write_Layout(Report, "(/,'Note: The AXIAL THRUST LOADS section of the input is not used in an LRFD analysis:',/,"
                         "'      its axial thrusts are the factored axial forces of the load combinations.')");
}

}  // namespace

void Compute_LRFD_Factored_Loads() {
    const TypeSums sums = Sum_Loads_By_Type();
    Factor_Loads(sums);
    Echo_Loading_Groups();
    Echo_Group_Distributed_Loads();
    Echo_Type_Totals(sums);
    Echo_Factors();
    Echo_Factored_Loads();
    if (Pile_Is_Battered()) {
        Transform_For_Batter();
        Echo_Batter_Transform();
    }
    Sort_Distinct_Thrusts();
    Echo_Factored_Thrusts();
    Echo_Unused_Axial_Thrusts();
    Set_Thrust_List();
}

void Compute_LRFD_Factored_Thrusts() {
    Factor_Loads(Sum_Loads_By_Type());
    if (Pile_Is_Battered()) Transform_For_Batter();
    Sort_Distinct_Thrusts();
    Set_Thrust_List();
}

}  // namespace tovak
