/*
** Report of one converged load case (or LRFD combination, or load step of
** the stiffness-matrix analysis): heading, pile-head conditions, the node
** table with one plot record per node, the force-balance check, and the
** output summary. On the way it keeps the maxima of the case, the maxima per
** case and pile section and the per-case results that the summary of pile
** responses and the analysis modes read. After the last case follow the
** stiffness tables of a stiffness-matrix analysis and the heading of the
** buckling results.
*/
#include <cmath>
#include <cstdint>
#include <string_view>

#include "analysis/analysis.h"
#include "analysis/force_balance.h"
#include "analysis/load_case_report.h"
#include "analysis/node_results.h"
#include "analysis/node_section.h"
#include "engine/model/analysis_results.h"
#include "engine/model/codes.h"
#include "engine/model/lrfd_tables.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/unit_factors.h"
#include "engine/model/analysis_mode_controls.h"
#include "engine/pile_properties.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"
#include "engine/report/report_writers.h"

namespace tovak {
namespace {

// Values smaller than this are printed as 0.
constexpr double kPrintedZero = 1e-20;
// A given head rotation smaller than this is a fixed head.
constexpr double kFixedHeadSlope = 1e-10;

// Magnitudes strictly below the limit become a plain 0.0, so 3e-21 and -3e-21 both print as 0
// while 1e-20 itself is kept. A NaN fails the comparison and passes through unchanged. The report
// applies this to the values it hands to the plot record and the table row; the stored results
// keep their full values.
double Printed(double x) { return std::fabs(x) < kPrintedZero ? 0.0 : x; }

// An LRFD run counts load combinations, so k is then a combination number and its heading says so.
// The name line follows in that branch alone.
void Print_Heading(int k) {
    if (RunOptions.b_UseLRFD) {
        Write_Layout(Report,
                     "(/,/,80('-'),/,TR17,'Computed Values of Pile Loading and Deflection',/,TR17,'for Lateral "
                     "Loading for LRFD Load Case Number ',I0,/,80('-'),/)",
                     k);
        // A combination number outside the name table still gets its heading, just without the
        // name line.
        if (LrfdTables.LrfdCombinationName.in_range(k))
            Write_Layout(Report, "(/,'Load Case No. ',I0,':  ',A,//)", k, LrfdTables.LrfdCombinationName(k));
    } else {
        Write_Layout(Report,
                     "(/,/,80('-'),/,TR17,'Computed Values of Pile Loading and Deflection',/,TR19,'for Lateral "
                     "Loading for Load Case Number ',I0,/,80('-'),/)",
                     k);
    }
}

// The pile-head conditions held for number k in the load-case table. An
// LRFD combination has no entry of its own there: what the table holds for
// k is a LOADING case of the file that an LRFD run does not apply, or
// nothing, and the block is not printed.
void Print_Pile_Head_Conditions(int k) {
    if (RunOptions.b_UseLRFD) return;
    const bool us = US();
    // The layouts below spell out their units as fixed text, so general units have no matching
    // wording and the block is left out.
    if (!us && !SI()) return;
    const PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    if (!c.i_Load_Type.in_range(k)) return;
    // What the two conditions mean depends on the loading type. The first is a shear in types 1 to
    // 3 and a displacement in types 4 and 5; the second is a moment in types 1 and 4, a rotation
    // in types 2 and 5, and a rotational stiffness in type 3. They must not be read without the
    // type.
    const double v1 = c.LoadCondition1(k), v2 = c.LoadCondition2(k), axial = c.LoadAxialThrust(k);
    switch (c.i_Load_Type(k)) {
        case kHeadShearMoment:
            Write_Layout(Report, "('Pile-head conditions are Shear and Moment (Loading Type 1)',/)");
            if (us) {
                Write_Layout(Report, "('Shear force at pile head',T56,'= ',F12.1,' lbs')", v1);
                Write_Layout(Report, "('Applied moment at pile head        ',T56,'= ',F12.1,' in-lbs')", v2);
                Write_Layout(Report, "('Axial thrust load on pile head     ',T56,'= ',F12.1,' lbs',/)", axial);
            } else {
                Write_Layout(Report, "('Shear force at pile head',T56,'= ',F12.3,' kN')", v1);
                Write_Layout(Report, "('Applied moment at pile head        ',T56,'= ',F12.3,' kN-m')", v2);
                Write_Layout(Report, "('Axial thrust load on pile head     ',T56,'= ',F12.3,' kN',/)", axial);
            }
            break;
        case kHeadShearSlope:
            Write_Layout(Report, "('Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)',/)");
            if (us) {
                Write_Layout(Report, "('Shear force at pile head',T56,'= ',F12.1,' lbs')", v1);
                Write_Layout(Report, "('Rotation of pile head   ',T56,'= ',ES12.3,' radians')", v2);
                Write_Layout(Report, "('Axial load at pile head ',T56,'= ',F12.1,' lbs',/)", axial);
            } else {
                Write_Layout(Report, "('Shear force at pile head',T56,'= ',F12.1,' kN')", v1);
                Write_Layout(Report, "('Rotation of pile head   ',T56,'= ',ES12.3,' radians')", v2);
                Write_Layout(Report, "('Axial load at pile head ',T56,'= ',F12.1,' kN',/)", axial);
            }
            // The magnitude is tested, so a rotation of -1e-12 counts as fixed just as 1e-12 does.
            // The note depends on the rotation given as input, not on the slope computed.
            if (std::fabs(v2) < kFixedHeadSlope)
                Write_Layout(Report, "('(Zero slope for this load indicates fixed-head conditions)',/)");
            else
                Write_Layout(Report, "('(Non-zero slope for this load does indicates rotated pile-head condition)',/)");
            break;
        case kHeadShearRotationalStiffness:
            if (us)
                Write_Layout(Report,
                             "('Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)',/,'Shear "
                             "force at pile head',T56,'= ',F12.1,TR1,'lb',/,'Rotational stiffness    ',T56,'= ',F12.1,"
                             "TR1,'in-lb/rad',/,'Axial load at pile head ',T56,'= ',F12.1,TR1,'lbs',/)",
                             v1, v2, axial);
            else
                Write_Layout(Report,
                             "('Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)',/,'Shear "
                             "force at pile head',T56,'= ',F12.3,TR1,'kN',/,'Rotational stiffness    ',T56,'= ',F12.3,"
                             "TR1,'kN-m/rad',/,'Axial load at pile head ',T56,'= ',F12.3,TR1,'kN',/)",
                             v1, v2, axial);
            break;
        case kHeadDeflectionMoment:
            if (us)
                Write_Layout(Report,
                             "('Pile-head conditions are Displacement and Moment (Loading Type 4)',/,'Displacement of "
                             "pile head',T56,'= ',F12.6,TR1,'inches',/,'Moment at pile head      ',T56,'= ',F12.1,TR1,"
                             "'in-lbs',/,'Axial load at pile head  ',T56,'= ',F12.1,TR1,'lbs',/)",
                             v1, v2, axial);
            else
                Write_Layout(Report,
                             "('Pile-head conditions are Displacement and Moment (Loading Type 4)',/,'Displacement of "
                             "pile head',T56,'= ',F12.6,TR1,'meters',/,'Moment at pile head      ',T56,'= ',F12.3,TR1,"
                             "'kN-m',/,'Axial load at pile head  ',T56,'= ',F12.3,TR1,'kN',/)",
                             v1, v2, axial);
            break;
        case kHeadDeflectionSlope:
            if (us)
                Write_Layout(Report,
                             "('Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)',/,"
                             "'Displacement of pile head',T56,'= ',F12.6,TR1,'inches',/,'Rotation of pile head    ',"
                             "T56,'= ',ES12.3,TR1,'radians',/,'Axial load on pile head  ',T56,'= ',F12.1,TR1,'lbs',/)",
                             v1, v2, axial);
            else
                Write_Layout(Report,
                             "('Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)',/,"
                             "'Displacement of pile head',T56,'= ',F12.6,TR1,'meters',/,'Rotation of pile head    ',"
                             "T56,'= ',ES12.3,TR1,'radians',/,'Axial load on pile head  ',T56,'= ',F12.3,TR1,'kN',/)",
                             v1, v2, axial);
            break;
        // An unknown loading type prints no conditions; the rest of the case report goes on.
        default:
            break;
    }
}

// The column order here is tied to Print_Node_Row: a depth 10 wide, then nine values 11 wide,
// which the dashes match as ten dashes with one blank between columns. A column added or moved in
// one function has to be changed in the other.
void Print_Node_Table_Heading() {
    if (US())
        Write_Layout(Report,
                     "('   Depth    Deflect.    Bending    Shear       Slope      Total    Bending   Soil Res.  Soil "
                     "Spr.   Distrib. ',/,'     X         y        Moment     Force         S       Stress   "
                     "Stiffness      p         Es*h    Lat. Load ',/,'   feet      inches     in-lbs      lbs       "
                     "radians     psi*      lb-in^2    lb/in      lb/inch    lb/inch ',/,'---------- ---------- "
                     "---------- ---------- ---------- ---------- ---------- ---------- ---------- ----------')");
    else if (SI())
        Write_Layout(Report,
                     "('   Depth    Deflect.    Bending    Shear       Slope      Total    Bending   Soil Res.  Soil "
                     "Spr.   Distrib. ',/,'     X         y        Moment     Force         S       Stress   "
                     "Stiffness      p         Es*h    Lat. Load ',/,'   meters    meters      kN-m       kN        "
                     "radians     kPa*      kN-m^2     kN/m        kN/m      kN/m    ',/,'---------- ---------- "
                     "---------- ---------- ---------- ---------- ---------- ---------- ---------- ----------')");
}

// Largest magnitudes among the nodes of section s in case k. The tables hold
// 100 cases: a case number beyond them records nothing there.
void Keep_Section_Maxima(int i, int k, double M, double V) {
    const int s = Section_Of_Node(i);
    AnalysisResultsRecord& ar = AnalysisResults;
    // The guard covers both indexes before any table is touched. A node whose section number lies
    // outside the result tables is skipped, while the maxima of the whole pile still take it in.
    if (s < 1 || s > kMaxResultSections || k < 1 || k > kMaxLoadCases) return;
    // Magnitudes are compared but the signed value is stored, and the strict comparison keeps the
    // node nearest the head when two are equal. The case report resets the maxima of the whole
    // pile but not these tables, so their entries for case k must be clear before its nodes are
    // walked.
    if (std::fabs(M) > std::fabs(ar.MMaxCaseSection(s, k))) {
        ar.MMaxCaseSection(s, k) = M;
        ar.i_NodeMMax(s, k) = i;
    }
    // The shear is kept apart from the moment, as the two maxima usually fall at different nodes.
    if (std::fabs(V) > std::fabs(ar.VMaxCaseSection(s, k))) {
        ar.VMaxCaseSection(s, k) = V;
        ar.i_NodeVMax(s, k) = i;
    }
}

void Print_Node_Row(int i, double y, double M, double V, double p) {
    const PileNodesRecord& pn = PileNodes;
    const AnalysisResultsRecord& ar = AnalysisResults;
    const int v = pn.i_Number_of_Nodes;
    // Node depths are held in inches in US units and printed in feet: 120 inches prints as 10. In
    // other units the stored depth is printed as it is.
    const double depth = US() ? pn.XNode(i) / kInchesPerFoot : pn.XNode(i);
    // The soil modulus times the increment gives the spring of a node. The head and the tip stand
    // for half an increment of pile each, so with a modulus of 100 and an increment of 6 an inner
    // node shows 600 and an end node 300.
    double spring = pn.EsNode(i) * pn.HIncrement;
    if (i == 1 || i == v) spring /= 2.0;
    Print_Real_Number(depth, 10);
    // The slope and the stress come straight from the current-node fields, so this row must be
    // printed before the results of the next node are computed. The order of the cells is that of
    // the heading.
    const double cells[] = {y, M, V, ar.SNodeCur, ar.StressNodeCur, pn.EINode(i), p, spring, pn.QLoadNode(i)};
    Print_Real_Numbers(cells, 11);
    End_Output_Line();
}

// One section that can yield is enough to change the footnote. With no sections the loop does not
// run and the answer is true. The count is capped at the size of the section table.
bool All_Sections_Elastic() {
    const int n = PileSectionTable.i_Number_of_Sections;
    for (int s = 1; s <= n && s <= kMaxSections; ++s)
        if (!Never_Yields(PileSectionTable.Section(s).i_Section_Type_Input)) return false;
    return true;
}

void Print_Footnote() {
    if (All_Sections_Elastic())
        Write_Layout(Report, "(/,'* The above values of total stress are combined axial and bending stresses. ',/)");
    else
        Write_Layout(Report,
                     "(/,'* This analysis computed pile response using nonlinear moment-curvature relationships.  ',/,"
                     "'  Values of total stress due to combined axial and bending stresses are computed only   ',/,"
                     "'  for elastic sections only and do not equal the actual stresses in concrete and steel. ',/,"
                     "'  Stresses in concrete and steel may be interpolated from the output for nonlinear ',/,"
                     "'  bending properties relative to the magnitude of bending moment developed in the pile.',/)");
}

// Sign changes of the deflection between neighbouring nodes, the last pair
// with the imaginary node below the tip. A zero deflection makes no crossing.
int Zero_Deflection_Points() {
    const PileNodesRecord& pn = PileNodes;
    int count = 0;
    for (int J = 1; J <= pn.i_Number_of_Nodes; ++J) {
        // For the last node this reads the imaginary node below the tip, so the deflection array
        // must hold a value there.
        const double a = pn.YNode(J), b = pn.YNode(J + 1);
        // Deflections of 0.3, 0.1, -0.05 and 0.02 give two crossings. With 0.3, 0 and -0.1 the
        // count stays at 0, because both pairs contain the zero.
        if (a != 0.0 && b != 0.0 && (a < 0.0) != (b < 0.0)) ++count;
    }
    return count;
}

// Called after the walk over the nodes, when the maxima in AnalysisResults are complete. Each
// label ends with a layout that holds the line open, so the number and then its unit land on the
// same line; the order of the three calls matters.
void Print_Output_Summary(int k, int iterations, int zero_points) {
    const bool us = US();
    if (!us && !SI()) return;
    const AnalysisResultsRecord& ar = AnalysisResults;
    // The divisor turns stored inches into feet for the two depths; metres are divided by 1. The
    // deflection is not scaled and stays in inches or metres.
    const double depth_scale = us ? kInchesPerFoot : 1.0;
    // This is a whole layout with its brackets and quotes, not a bare unit name, because it is
    // passed to Write_Layout as the format.
    const char* depth_unit = us ? "(' feet below pile head')" : "(' meters below pile head')";
    Write_Layout(Report, "(/,'Output Summary for Load Case No. ',I0,':',/)", k);
    Write_Layout(Report, "('Pile-head deflection             = ',$)");
    Print_Real_Number(PileNodes.YNode(1), 14);
    Write_Layout(Report, std::string_view(us ? "(' inches')" : "(' meters')"));
    Write_Layout(Report, "('Computed slope at pile head      = ',$)");
    Print_Real_Number(ar.SHeadComputed, 14);
    Write_Layout(Report, "(' radians')");
    Write_Layout(Report, "('Maximum bending moment           = ',$)");
    // The maximum keeps its sign: a moment of -5000 outranks one of 3000 and is printed as -5000.
    Print_Real_Number(ar.MMax, 14);
    Write_Layout(Report, us ? "(' inch-lbs')" : "(' kN-m')");
    Write_Layout(Report, "('Maximum shear force              = ',$)");
    Print_Real_Number(ar.VMax, 14);
    Write_Layout(Report, us ? "(' lbs')" : "(' kN')");
    Write_Layout(Report, "('Depth of maximum bending moment  = ',$)");
    Print_Real_Number(ar.XMMax / depth_scale, 14);
    Write_Layout(Report, depth_unit);
    Write_Layout(Report, "('Depth of maximum shear force     = ',$)");
    Print_Real_Number(ar.XVMax / depth_scale, 14);
    Write_Layout(Report, depth_unit);
    int width = 14;
    Write_Layout(Report, "('Number of iterations             = ',$)");
    Print_Integer_Number(iterations, width);
    End_Output_Line();
    Write_Layout(Report, "('Number of zero deflection points = ',$)");
    Print_Integer_Number(zero_points, width);
    End_Output_Line();
    End_Output_Line();
}

void Print_Buckling_Results_Heading() {
    Write_Layout(Report, "(/,/,80('-'))");
    Write_Layout(Report, "(TR24,'Results of Pile Buckling Analysis')");
    Write_Layout(Report, "(80('-'),/)");
    Write_Layout(Report, "('Computation Pile-head LoadingCondition Used for Pile Buckling Analyses')");
    Write_Layout(Report, "('----------------------------------------------------------------------',/)");
    // The fixity code selects the line naming the head condition; another value leaves the heading
    // without one.
    switch (SpecialAnalysisControls.i_Buckling_Fixity) {
        case 0: Write_Layout(Report, "('  Computations Used Shear and Moment Condition',/)"); break;
        case 1: Write_Layout(Report, "('  Computations Used Shear and Pile-head Slope Condition',/)"); break;
        case 2: Write_Layout(Report, "('  Computations Used Shear and Rotational Stiffness Condition',/)"); break;
        default: break;
    }
}

}  // namespace

// Everything rests on one walk from head to tip. Compute_Node_Results puts the values of a single
// node into AnalysisResults, and the maxima, force balance, plot record and table row must use
// them before the next node overwrites them. Whatever needs the whole pile, such as the footnote,
// per-case results and summary, waits until the walk is over. PileNodes must already hold the
// converged solution.
void Print_Computed_Values_For_Load_Case(int k, int iterations) {
    PileNodesRecord& pn = PileNodes;
    AnalysisResultsRecord& ar = AnalysisResults;
    const RunOptionsRecord& o = RunOptions;
    const int v = pn.i_Number_of_Nodes;
    // The node results need four nodes; the loop always has at least 41.
    if (v < 4 || v > kMaxNodes) return;
    // A stiffness-matrix run makes the same walk and stores the same results, but leaves out the
    // headings, the head conditions and the plot records.
    const bool kmatrix = RunStatus.b_Kmatrix_Run;
    const bool printed = !kmatrix && !o.b_PrintSummaryOnly;
    // Unlike the flag above, this one does not look at the stiffness-matrix run; it depends on the
    // summary option and the analysis type.
    const bool table = !o.b_PrintSummaryOnly && o.i_Analysis_Type == kAnalysisLateral;
    // A case number beyond the per-case tables is still computed and reported, but its results are
    // not stored for the summary.
    const bool case_slot = Table<double, kMaxLoadCaseSlots>::in_range(k);

    // Heading, the node-count plot record of the first case, pile-head conditions.
    if (printed) Print_Heading(k);
    // Written once, ahead of the node records of case 1, and independent of the summary-only
    // option.
    if (k == 1 && !kmatrix) Write_Plot_Record_9(PileHeadLoadCases.i_Number_of_Load_Cases, v, o.IUNITS);
    if (printed) Print_Pile_Head_Conditions(k);
    // The maxima of the solution and the force-balance check start afresh.
    ar.MMax = 0.0;
    ar.StressMax = 0.0;
    ar.VMax = 0.0;
    // This clears the maxima alone. The moments the check carries are set again by the hand-over
    // at nodes 1 and 2 and by its first call at node 3.
    Start_Output_Force_Balance();
    // The heading of the node table.
    if (printed && o.i_Analysis_Type == kAnalysisLateral) Print_Node_Table_Heading();

    // Head to tip: node results, maxima, soil reaction, force balance, plot
    // record and the printed rows.
    // Wide enough that any increment the reader accepts steps past the tip
    // instead of overflowing.
    std::int64_t next_printed = 1;
    // The nodes must be visited in rising order without gaps, since the force balance carries
    // moment, shear and slope from one call to the next.
    for (int i = 1; i <= v; ++i) {
        RunStatus.i_Current_Load_Case = k;
        // Must come first in the loop body, because the moment and shear read on the next line are
        // those it leaves for node i.
        Compute_Node_Results(i);
        const double y = pn.YNode(i), M = ar.MNodeCur, V = ar.VNodeCur;
        // For moments of 200, -350 and 350 the maximum is -350 at the second node: the sign is
        // kept and a later equal magnitude does not replace it.
        if (std::fabs(M) > std::fabs(ar.MMax)) {
            ar.MMax = M;
            ar.XMMax = pn.XNode(i);
        }
        if (std::fabs(V) > std::fabs(ar.VMax)) {
            ar.VMax = V;
            ar.XVMax = pn.XNode(i);
        }
        Keep_Section_Maxima(i, k, M, V);

        // The reaction acts against the deflection: a modulus of 50 and a deflection of 0.2 give
        // -10. With soil movement the deflection relative to the soil counts, so a soil
        // displacement of 0.5 gives +15, from which the distributed load at that depth is then
        // subtracted.
        double p = o.b_UseSoilMovement ? -pn.EsNode(i) * (y - pn.YSoilNode(i)) - fn_DistLoad_at_DepthX(pn.XNode(i))
                                       : -pn.EsNode(i) * y;
        // An infinite modulus times a zero deflection is NaN, which would spread into the table
        // and the plot record. At a node that does not move, a result that is not finite is set to
        // 0; at a node that moves it is left as it is.
        if (!std::isfinite(p) && y == 0.0) p = 0.0;
        ar.PNodeCur = p;
        pn.PNode(i) = p;

        // The check looks back one segment, so its first call, at node 3, covers nodes 1 and 2 and
        // needs the moment of node 2 as its previous moment. The value handed over at node 1 is
        // replaced at node 2. Mode 1 allows the imbalance warning to be written.
        if (i <= 2) Set_Force_Balance_Previous_Moment(M);
        else Verify_Output_Force_Balance(i, 1);

        // The head values are taken here because the current-node fields hold node 1 during this
        // pass alone.
        if (i == 1 && case_slot) {
            ar.VTopCase(k) = V;
            ar.HeadSlopeOfCase(k) = ar.SHeadComputed;
            ar.HeadShearOfCase(k) = V;
            ar.HeadMomentOfCase(k) = M;
            ar.HeadDeflectionOfCase(k) = y;
        }
        // Each node gets a plot record whatever the print increment, so the plotted curves keep
        // the full resolution when the table is thinned out.
        if (!kmatrix) Write_Plot_Record_10(i, pn.XNode(i), Printed(y), Printed(M), Printed(V), Printed(p), pn.EINode(i));
        // With an increment of 5 and 41 nodes the rows are nodes 1, 6, 11 and so on to 41. With 43
        // nodes the last row is still node 41, as the tip has no row of its own. An increment of 0
        // would leave node 1 as the single row.
        if (i == next_printed) {
            if (table) Print_Node_Row(i, Printed(y), Printed(M), Printed(V), Printed(p));
            next_printed += static_cast<std::int64_t>(o.i_Print_Increment);
        }
    }
    // The force balance of the tip segment.
    Verify_Output_Force_Balance(v + 1, 1);
    // The footnote of the node table.
    if (table) Print_Footnote();
    // The results of the case that the summary and the analysis modes read.
    if (case_slot) {
        ar.YTopCase(k) = pn.YNode(1);
        // The slope was stored when the loop passed node 1, under the same slot test, so it
        // belongs to this case.
        ar.SHeadCase(k) = ar.HeadSlopeOfCase(k);
        ar.MMaxCase(k) = ar.MMax;
        ar.VMaxCase(k) = ar.VMax;
        ar.XMMaxCase(k) = ar.XMMax;
        ar.XVMaxCase(k) = ar.XVMax;
    }
    // Points of zero deflection and the output summary.
    const int zero_points = Zero_Deflection_Points();
    // Stiffness-matrix runs get this summary too, although their heading was left out.
    if (!o.b_PrintSummaryOnly) Print_Output_Summary(k, iterations, zero_points);
    // After the last case: the stiffness tables and the buckling heading.
    if (k == PileHeadLoadCases.i_Number_of_Load_Cases) {
        // Placed after the per-case results are stored, so those of this last case are already in
        // the tables when the closing output is written.
        if (kmatrix) Print_Pile_Head_Stiffness_Tables();
        if (o.b_ComputePileBuckling) Print_Buckling_Results_Heading();
    }
}

}  // namespace tovak
