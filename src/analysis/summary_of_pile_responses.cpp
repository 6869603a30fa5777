/*
** Summary of pile responses: one row per load case (or LRFD combination)
** with its pile-head loading and main results, one plot record per case, and
** in LRFD runs the check of every combination and pile section: the factored
** moment capacity against the largest moment developed in the section, with
** a Pass or FAIL verdict (warning 400 for every failing row) and the
** combination and section closest to their capacity.
*/
#include <algorithm>
#include <cassert>
#include <cmath>

#include "analysis/analysis.h"
#include "analysis/node_section.h"
#include "engine/model/analysis_results.h"
#include "engine/model/codes.h"
#include "engine/model/lrfd_tables.h"
#include "engine/model/moment_curvature_tables.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"
#include "engine/report/report_writers.h"
#include "engine/warning_log.h"

namespace tovak {
namespace {

// Kept positive here; the sign is reversed where the warning is registered, once for each failing
// row of the LRFD check.
constexpr int kLrfdFailureWarning = 400;

// Covers US and SI units only. In general units neither branch runs, so the summary goes straight
// to the dashed rule printed by the caller. The legend of load types matters because
// Print_Case_Row labels the two condition values with single letters whose meaning depends on the
// type.
void Print_Case_Heading() {
    if (US()) {
        Write_Layout(Report, "('Definitions of Pile-head Loading Conditions:',/)");
        Write_Layout(Report, "('Load Type 1: Load 1 = Shear, lbs, and Load 2 = Moment, in-lbs')");
        Write_Layout(Report, "('Load Type 2: Load 1 = Shear, lbs, and Load 2 = Slope, radians')");
        Write_Layout(Report, "('Load Type 3: Load 1 = Shear, lbs, and Load 2 = Rotational Stiffness, in-lbs/radian')");
        Write_Layout(Report, "('Load Type 4: Load 1 = Top Deflection, inches, and Load 2 = Moment, in-lbs')");
        Write_Layout(Report, "('Load Type 5: Load 1 = Top Deflection, inches, and Load 2 = Slope, radians',//)");
        Write_Layout(Report,
                     "('               Pile-head      Pile-head                                      Maximum        "
                     "Maximum                  ')");
        Write_Layout(Report,
                     "('Load  Load    Condition 1    Condition 2        Axial        Pile-head       Moment          "
                     "Shear        Pile-head  ')");
        Write_Layout(Report,
                     "('Case  Type    V(lbs) or     in-lb, rad.,       Loading      Deflection       in Pile        in "
                     "Pile       Rotation   ',/,' No.   No.    y(inches)     or in-lb/rad.        lbs          inches    "
                     "     in-lbs           lbs          radians   ')");
    } else if (SI()) {
        Write_Layout(Report, "('Definitions of Pile-head Loading Conditions:',/)");
        Write_Layout(Report, "('Load Type 1: Load 1 = Shear, kN, and Load 2 = Moment, kN-m ')");
        Write_Layout(Report, "('Load Type 2: Load 1 = Shear, kN, and Load 2 = Slope, radians')");
        Write_Layout(Report, "('Load Type 3: Load 1 = Shear, kN, and Load 2 = Rotational Stiffness, kN-m/radian')");
        Write_Layout(Report, "('Load Type 4: Load 1 = Top Deflection, m, and Load 2 = Moment, kN-m')");
        Write_Layout(Report, "('Load Type 5: Load 1 = Top Deflection, m, and Load 2 = Slope, radians',//)");
        Write_Layout(Report,
                     "('               Pile-head      Pile-head                                      Maximum        "
                     "Maximum                  ')");
        Write_Layout(Report,
                     "('Load  Load    Condition 1    Condition 2        Axial        Pile-head       Moment          "
                     "Shear        Pile-head  ')");
        Write_Layout(Report,
                     "('Case  Type    V(kN) or       kN-m, rad.,       Loading      Deflection       in Pile        in "
                     "Pile       Rotation   ')");
        Write_Layout(Report,
                     "(' No.   No.    y(meters)      or kN-m/rad.        kN           meters          kN-m            "
                     "kN           radians   ')");
    }
}

// No legend of load types is needed here, because every LRFD row is printed as type 1, shear with
// moment. As with the other heading, general units get no heading text.
void Print_LRFD_Case_Heading() {
    if (!US() && !SI()) return;
    Write_Layout(Report,
                 "('                                                                              Maximum       Maximum "
                 "                 ')");
    Write_Layout(Report,
                 "('Load  Load      Pile-head     Pile-head         Axial        Pile-head        Moment         Shear  "
                 "      Pile-Head  ')");
    // The early return above leaves only US and SI, so the else branch can be taken as SI.
    if (US()) {
        Write_Layout(Report,
                     "('Case  Type        Shear         Moment           Load        Deflection       in Pile       in "
                     "Pile       Rotation   ')");
        Write_Layout(Report,
                     "(' No.   No.         lbs          in-lbs           lbs          inches          in-lbs          "
                     "lbs          radians   ')");
    } else {
        Write_Layout(Report,
                     "('Case  Type       Shear          Moment           Load        Deflection       in Pile       in "
                     "Pile       Rotation   ')");
        Write_Layout(Report,
                     "(' No.   No.    kilonewtons        kN-m             kN           meters          kN-m           "
                     "kN           radians   ')");
    }
}

// Row of case k with the loading type, its two condition values and axial load.
void Print_Case_Row(int k, int type, double v1, double v2, double axial) {
    // The two label arrays are parallel and indexed by type - 1: type 4 takes index 3 and prints
    // "y =" with "M =". The index is not checked here, so type must be 1 to 5. LRFD rows pass a
    // constant 1, and the other rows are filtered by Is_Head_Condition first.
    static constexpr const char* kFirst[] = {"('    1   V =',$)", "('    2   V =',$)", "('    3   V =',$)",
                                             "('    4   y =',$)", "('    5   y =',$)"};
    static constexpr const char* kSecond[] = {"('  M =',$)", "('  S =',$)", "('  R =',$)", "('  M =',$)",
                                              "('  S =',$)"};
    const AnalysisResultsRecord& ar = AnalysisResults;
    const int t = type - 1;
    int width = 3;
    Print_Integer_Number(k, width);
    Print_Blanks(1);
    // The $ at the end of a layout keeps the output line open, so the row is built up from several
    // calls.
    Write_Layout(Report, kFirst[t]);
    Print_Real_Number(v1, 11);
    Write_Layout(Report, kSecond[t]);
    Print_Real_Number(v2, 11);
    Print_Real_Number(axial, 15);
    Print_Real_Number(ar.YTopCase(k), 15);
    Print_Real_Number(ar.MMaxCase(k), 15);
    // Four blanks and a field of 11 fill the same 15 columns as the neighbouring values.
    Print_Blanks(4);
    Print_Real_Number(ar.VMaxCase(k), 11);
    // This layout has no $, so it also ends the row. It has to stay the last call.
    Write_Layout(Report, "(F15.8)", ar.SHeadCase(k));
}

// First node of the current pile in section s; 0 when the section holds none.
int First_Node_Of_Section(int s) {
    // The cap keeps the scan within node numbers 1 .. kMaxNodes, the same range
    // Capacity_At_Node_Of_Largest_Moment accepts for a recorded node.
    const int v = std::min(PileNodes.i_Number_of_Nodes, kMaxNodes);
    for (int i = 1; i <= v; ++i)
        if (Section_Of_Node(i) == s) return i;
    return 0;
}

// Nominal moment capacity of section s at the node of its largest moment in
// combination j, for elastic-plastic sections whose capacity varies along
// the section; the section holds a node. When no node of the section carried
// a moment the section's first node stands for it.
double Capacity_At_Node_Of_Largest_Moment(int s, int j) {
    int node = AnalysisResults.i_NodeMMax(s, j);
    // The range tests come first so that Section_Of_Node is asked only about a valid node number.
    // A recorded node lying in another section is rejected too, since its capacity would belong to
    // the wrong section.
    if (node < 1 || node > kMaxNodes || Section_Of_Node(node) != s) node = First_Node_Of_Section(s);
    // Holds because Print_LRFD_Performance marks a per-node section without nodes as unchecked and
    // never calls this for it. The assertion disappears in builds with NDEBUG, so that test in the
    // caller must stay.
    assert(node != 0);
    return PileNodes.McapNode(node);
}

// Nominal moment capacity of section s at the factored thrust of combination
// j; a combination without a valid thrust position has none (0).
double Capacity_At_Thrust(int s, int j) {
    const int t = LrfdTables.i_Thrust_Of_Combination(j);
    // Returning 0 instead of stopping makes the row fail: the factored capacity becomes 0, which
    // can't exceed any moment, and the fraction is printed as N/A.
    if (s > kMaxCurveSections || t < 1 || t > kMaxCurveThrusts) return 0.0;
    return MomentCurvatureTables.NominalMomentCapacity(s, t);
}

// Running minimum over all checked rows of the fraction of capacity still unused, with the row it
// came from. If no row is ever compared, combination and section stay 0 and are printed as 0.
struct Closest {
    // Needed because remaining starts at 0: without the flag a first row with, say, 0.23 left
    // would never be accepted.
    bool found = false;
    double remaining = 0.0;
    int combination = 0;
    int section = 0;
};

// Prints one row for each pair of combination and section and gathers two results on the way: the
// number of failed combinations and the row closest to its capacity. Both are printed only after
// the last row. The combination count must already be limited to the tables, since it is not
// checked here.
void Print_LRFD_Performance(int combinations) {
    const LrfdTablesRecord& lt = LrfdTables;
    const AnalysisResultsRecord& ar = AnalysisResults;
    Write_Layout(Report, "(//,80('-'))");
    Write_Layout(Report, "(TR19,'LRFD Performance by Load Case Combination')");
    Write_Layout(Report, "(80('-'),//)");
    Write_Layout(Report,
                 "('                               Factored     Maximum     Fact. Mom.    Pass/Fail     Maximum       "
                 "                    ')");
    Write_Layout(Report,
                 "('Load             Resistance     Moment      Moment       Fraction     for LRFD    Shear For.    "
                 "Pile-Top     Pile-Top ')");
    Write_Layout(Report,
                 "('Case   Section     Factor      Capacity     Developed    Mobilized     Moment      Developed   "
                 "Deflection    Rotation ')");
    Write_Layout(Report,
                 "(' No.     No.     for Moment   of Section   in Section   in Section   of Section   in Section    "
                 "Developed    Developed   Name of Load Case Combination')");
    if (US())
        Write_Layout(Report,
                     "('                                in-lbs       in-lbs                                   lbs        "
                     "inches       radians ')");
    else if (General_Units())
        Write_Layout(Report,
                     "('                                  F-L         F-L                                      F         "
                     "   L         radians ')");
    else
        Write_Layout(Report,
                     "('                                 kN-m         kN-m                                    kN         "
                     "meters       radians ')");
    // The columns are 10 wide with 3 blanks between them. The replacement texts below follow this:
    // " Infinite " and the N/A of the capacity and fraction columns are 10 characters, and the
    // three verdict texts are 13, which includes the gap after them.
    Write_Layout(Report,
                 "('----   -------   ----------   ----------   ----------   ----------   ----------   ----------   "
                 "----------   ----------   -----------------------------------------')");

    // Sections beyond those the result tables can hold are left out of the check.
    const int sections = std::min(PileSectionTable.i_Number_of_Sections, kMaxResultSections);
    int failed = 0;
    Closest closest;
    for (int j = 1; j <= combinations; ++j) {
        bool combination_failed = false;
        const double phi = lt.PhiMoment(j);
        for (int s = 1; s <= sections; ++s) {
            const PileSectionRecord& sec = PileSectionTable.Section(s);
            const bool elastic = Never_Yields(sec.i_Section_Type_Input);
            const bool by_node = Has_Capacity_Per_Node(sec.i_Section_Type_Input, sec.i_Elastic_Shape);
            // An elastic section has no finite capacity, and a capacity read
            // per node has nothing to read in a section that holds no node:
            // neither row is checked.
            const bool unchecked = elastic || (by_node && First_Node_Of_Section(s) == 0);
            // Printed with its sign; every comparison below uses the magnitude.
            const double M = ar.MMaxCaseSection(s, j);
            int width = 3;
            Print_Integer_Number(j, width);
            Print_Blanks(1);
            width = 7;
            Print_Integer_Number(s, width);
            Print_Blanks(3);
            Print_Real_Number(phi, 10);
            Print_Blanks(6);
            // Stays 0 in unchecked rows, so the later tests must look at unchecked before they
            // draw anything from C.
            double C = 0.0;
            // Tested before unchecked, which is also true for an elastic section; in the other
            // order the row would show N/A instead of Infinite.
            if (elastic) {
                Write_Layout(Report, "(' Infinite ',$)");
            } else if (unchecked) {
                Write_Layout(Report, "('    N/A   ',$)");
            } else {
                // The factor is applied once, here, so C is the factored capacity in everything
                // that follows. With phi 0.65, a nominal capacity of 1000 and a moment of -500, C
                // is 650, the fraction printed is 0.7692, the row passes and 0.2308 of the
                // capacity remains.
                C = phi * (by_node ? Capacity_At_Node_Of_Largest_Moment(s, j) : Capacity_At_Thrust(s, j));
                Print_Real_Number(C, 10);
            }
            Print_Blanks(3);
            Print_Real_Number(M, 10);
            Print_Blanks(3);
            // A capacity of 0 mobilizes no fraction of itself: the moment
            // over it is not a number to print (the row still fails).
            if (unchecked || C == 0.0) Write_Layout(Report, "('    N/A   ',$)");
            else Write_Layout(Report, "(F10.4,$)", std::fabs(M) / C);
            Print_Blanks(3);
            // A pass needs the capacity to be strictly larger: a moment equal to it fails, and so
            // does a comparison with a value that is not a number.
            if (unchecked) {
                Write_Layout(Report, "('    N/A      ',$)");
            } else if (C > std::fabs(M)) {
                Write_Layout(Report, "('   Pass      ',$)");
            } else {
                Write_Layout(Report, "(' > FAIL <    ',$)");
                // Called for each failing section, while the flag below counts the combination
                // once: a combination failing in two sections gives two warnings but adds one to
                // the total.
                Register_Warning(-kLrfdFailureWarning);
                combination_failed = true;
            }
            // Only the shear belongs to the section. Deflection and rotation are those of the pile
            // head, so they repeat on every section row of the combination.
            for (double x : {ar.VMaxCaseSection(s, j), ar.YTopCase(j), ar.SHeadCase(j)}) {
                Print_Real_Number(x, 10);
                Print_Blanks(3);
            }
            Write_Layout(Report, "(A)", lt.LrfdCombinationName(j));
            if (!unchecked) {
                // A capacity of zero with no moment gives no fraction to compare.
                const double remaining = (C - std::fabs(M)) / C;
                // A value that is not a number must never be stored, because no later row would
                // compare as smaller and the search would stick. A zero capacity under a real
                // moment gives minus infinity and so ranks as closest. On a tie the later row
                // wins.
                if (!std::isnan(remaining) && (!closest.found || remaining <= closest.remaining))
                    closest = {true, remaining, j, s};
            }
        }
        if (combination_failed) ++failed;
    }
    // Unchecked rows never raise the count, so they do not stand in the way of the message that
    // all have passed.
    if (failed == 0)
        Write_Layout(Report, "(/,'All LRFD load combinations have passed for all pile sections.')");
    else
        Write_Layout(Report, "(/,I0,' LRFD load combinations have failed.')", failed);
    Write_Layout(Report, "(//,'The load case and pile section with the greatest level of developed moment capacity is:')");
    Write_Layout(Report, "('LRFD Load Case No. ',I0)", closest.combination);
    Write_Layout(Report, "('Pile Section No.   ',I0,/)", closest.section);
}

}  // namespace

// Prints the heading, then the rows and plot records in one loop, and last the LRFD check, which
// reads the same result tables again by section.
void Print_Summary_Of_Pile_Responses() {
    // Such a run gets neither the summary nor plot record 13.
    if (RunStatus.b_Kmatrix_Run) return;
    const bool lrfd = RunOptions.b_UseLRFD;
    const PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    const LrfdTablesRecord& lt = LrfdTables;
    const AnalysisResultsRecord& ar = AnalysisResults;
    // Results are kept for the slots of the load-case table; in LRFD runs the
    // count is that of the combinations, whose tables hold 100.
    const int cases = std::min(c.i_Number_of_Load_Cases, lrfd ? kMaxLrfdCombinations : kMaxLoadCaseSlots);

    Write_Layout(Report, "(/,/,/,80('-'),/,TR27,'Summary of Pile Response(s)',/,80('-'),//)");
    if (lrfd) Print_LRFD_Case_Heading();
    else Print_Case_Heading();
    // One rule serves both headings and fixes the columns of Print_Case_Row: values end at columns
    // 26, 42, 57, 72, 87, 102 and 117. A changed field width there must be matched here.
    Write_Layout(Report,
                 "('----  ----  --------------  --------------  -------------  -------------  -------------  "
                 "-------------  -------------')");
    for (int k = 1; k <= cases; ++k) {
        // HFactored fills the shear position and VFactored the axial one, so V in that name is not
        // the V printed in the row.
        if (lrfd) Print_Case_Row(k, 1, lt.HFactored(k), lt.MFactored(k), lt.VFactored(k));
        else if (Is_Head_Condition(c.i_Load_Type(k)))
            Print_Case_Row(k, c.i_Load_Type(k), c.LoadCondition1(k), c.LoadCondition2(k), c.LoadAxialThrust(k));
        // Written for every case, including one whose row was skipped because its load type is no
        // head condition.
        Write_Plot_Record_13(ar.VTopCase(k), ar.YTopCase(k), ar.MMaxCase(k), ar.VMaxCase(k), ar.SHeadCase(k));
    }
    // The count is limited once more, by kMaxLoadCases, so the check may cover fewer combinations
    // than the summary if that limit is the smaller one.
    if (lrfd) Print_LRFD_Performance(std::min(cases, kMaxLoadCases));
}

}  // namespace tovak
