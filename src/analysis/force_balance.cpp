/*
** Output force-balance check. For the segment between nodes i-2 and i-1 the
** check compares the change of moment with what the shear, the lateral load
** and the axial load carry across it (moment imbalance Rm), and the change of
** shear with the lateral load (force imbalance Rf). The verdict rests on the
** largest moment imbalance alone; the force imbalance is only reported.
**
** The check carries the moments of the two previous nodes, the shear from
** moments and the slope of node i-2 from call to call.
*/
#include "analysis/force_balance.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "analysis/node_results.h"
#include "analysis/node_section.h"
#include "engine/model/analysis_results.h"
#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/unit_factors.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"
#include "engine/report/report_writers.h"
#include "engine/warning_log.h"

namespace tovak {
namespace {

// Warning of a load case out of balance, and the largest imbalance of either
// balance, as a share of the loads applied, that passes without it.
constexpr int kLoadCaseOutOfBalanceWarning = 361;
constexpr double kLoadCaseBalanceLimit = 0.1;

// Largest moment imbalance that passes: one inch-pound, or the same moment in
// kilonewton-metres. General units have no limit.
constexpr double kMomentLimitUS = 1.0;
constexpr double kMomentLimitSI = *US_Bound_In_Units(kMomentLimitUS, kExactKnmPerInLb, kUnitsSI);

struct Carried {
    double Ma = 0.0;  // moment of node i-2
    double Mb = 0.0;  // moment of node i-1
    double Vp = 0.0;  // shear of node i-2 from the moments, without the axial term
    double Sp = 0.0;  // slope of node i-2
    ForceImbalance max;
};

Carried carried;

double Head_Central_Slope() { return (PileNodes.YNode(2) - PileNodes.YNode0) / (2.0 * PileNodes.HIncrement); }

// Where the stiffness changes from node to node (a tapered elastic section)
// the equations of the end nodes carry a moment with a stiffness other than
// the one the shears below them take. The tip row takes the moment of node
// v-1 with the mean of its two stiffnesses (Tip_Row_Stiffnesses: R(v-1)
// alone in one elastic section, so there the step is 0); the shear above
// the tip reaches the tip shear plus this step, 0 where the stiffness does
// not change between the nodes. The head-shear row takes every moment with
// its own node's stiffness and has no such step.
double Tip_Stiffness_Step_Shear() {
    const PileNodesRecord& pn = PileNodes;
    const int v = pn.i_Number_of_Nodes;
    const double h = pn.HIncrement;
    const TipRowStiffnesses t = Tip_Row_Stiffnesses();
    return (t.lower - t.upper) * (pn.YNode(v - 2) - 2.0 * pn.YNode(v - 1) + pn.YNode(v)) / (2.0 * h * h * h);
}

void Write_Warning_US_Report(const ForceImbalance& m) {
    Write_Layout(Report,
                 "(/,/,'**** Warning - POSSIBLE SOLUTION ERROR 5501 ****',/,/,"
                 "'Force and moment imbalances may be too large for a good solution.',/,/,"
                 "'The cause of the imbalance may be due to extreme changes in magnitude',/,"
                 "'of nonlinear bending stiffness within three nodal points of the top of the pile',/,"
                 "'which may affect the finite difference computation of shear force.',/,/,"
                 "'Please examine curves and printed output for deflection, moment, shear force,',/,"
                 "'and number of iterations to determine if computed values are reasonable.',/,"
                 "'If the shear force shows large changes, increase the number of nodal points',/,"
                 "'(pile increments) and repeat the analysis.',/,/,"
                 "'Maximum internal moment imbalance for pile        = ',$)");
    Print_Real_Number(m.moment, 12);
    Write_Layout(Report, "(TR1,3A,/,'Maximum internal lateral force imbalance for pile = ',$)",
                 UnitLabels.LengthLabel.trimmed(), UnitLabels.DashLabel.trimmed(), UnitLabels.ForceLabel.trimmed());
    Print_Real_Number(m.force, 12);
    Write_Layout(Report, "(TR1,A)", UnitLabels.ForceLabel.trimmed());
}

void Write_Warning_SI_Report(const ForceImbalance& m) {
    Write_Layout(Report,
                 "(/,/,'**** Warning - Possible Solution Error 5501 ****',/,/,"
                 "'Force and moment imbalances may be too large for a good solution.',/,/,"
                 "'The cause of the imbalance may be due to extreme changes in magnitude',/,"
                 "'of nonlinear bending stiffness within the top three nodal points of the pile',/,"
                 "'which may affect the finite difference computation of shear force.',/,/,"
                 "'Please examine curves and printed output for deflection, moment, shear force,',/,"
                 "'and number of iterations to determine if computed values are reasonable.',/,"
                 "'If the shear force shows large changes, increase the number of nodal points',/,"
                 "'(pile increments) and repeat the analysis.',/)");
    Write_Layout(Report, "('Maximum internal moment imbalance for pile        = ',$)");
    Print_Real_Number(m.moment, 12);
    Write_Layout(Report, "(TR1,3A,/)", UnitLabels.LengthLabel.trimmed(), UnitLabels.DashLabel.trimmed(),
                 UnitLabels.ForceLabel.trimmed());
    Write_Layout(Report, "('Maximum internal lateral force imbalance for pile = ',$)");
    Print_Real_Number(m.force, 12);
    Write_Layout(Report, "(TR1,A,/)", UnitLabels.ForceLabel.trimmed());
}

// The run-message form names the nodes; only its heading differs between US
// customary and SI units, so the heading is written apart from the lines
// that follow it in the one layout.
void Write_Warning_Message(const ForceImbalance& m, bool us) {
    const std::string_view force_unit = UnitLabels.ForceLabel.trimmed();
    if (us)
        Write_Layout(Message, "(/,/,'**** Warning - POSSIBLE SOLUTION ERROR 550 ****',/)");
    else
        Write_Layout(Message, "(/,/,'**** Warning - Possible Solution Error 550 ****',/)");
    Write_Layout(Message,
                 "('Force and moment imbalances may be too large for a good solution.',/,/,"
                 "'The cause of the imbalance may be due to extreme changes in magnitude',/,"
                 "'of nonlinear bending stiffness within three nodal points of the top of the pile',/,"
                 "'which may affect the finite difference computation of shear force.',/,/,"
                 "'Please examine curves and printed output for deflection, moment, shear force,',/,"
                 "'and number of iterations to determine if computed values are reasonable.',/,"
                 "'If the shear force shows large changes, increase the number of nodal points',/,"
                 "'(pile increments) and repeat the analysis.',/,/,"
                 "'Maximum internal moment imbalance for pile solution         = ',ES12.5,TR1,3A,' at node ',I0,/,"
                 "'Maximum internal lateral force imbalance for pile  solution = ',ES12.5,TR1,A,' at node ',I0)",
                 m.moment, UnitLabels.LengthLabel.trimmed(), UnitLabels.DashLabel.trimmed(),
                 UnitLabels.ForceLabel.trimmed(), m.moment_node, m.force, force_unit, m.force_node);
}

void Write_Balance_Verdict(int mode) {
    const RunOptionsRecord& o = RunOptions;
    const bool us = US(), si = SI();
    if (!us && !si) return;
    const double limit = us ? kMomentLimitUS : kMomentLimitSI;
    const ForceImbalance& m = carried.max;
    const bool within = std::fabs(m.moment) <= limit;
    if (within) {
        if (!o.b_PrintSummaryOnly && !o.ib_ComputeKmatrix_1T0F)
            Write_Layout(Report,
                         "(/,'Output Verification: Computed forces and moments are within specified convergence "
                         "limits.',/)");
        return;
    }
    if (mode != 1) return;
    if (us) Write_Warning_US_Report(m);
    else Write_Warning_SI_Report(m);
    Write_Warning_Message(m, us);
}

}  // namespace

void Start_Output_Force_Balance() { carried.max = ForceImbalance{}; }

void Set_Force_Balance_Previous_Moment(double moment) { carried.Mb = moment; }

ForceImbalance Output_Force_Imbalance() { return carried.max; }

void Verify_Output_Force_Balance(int i, int mode) {
    const PileNodesRecord& pn = PileNodes;
    const int v = pn.i_Number_of_Nodes;
    if (v < 3 || v > kMaxNodes || i < 3 || i > v + 1) return;
    const NodeArray& y = pn.YNode;
    const double h = pn.HIncrement;
    const double P = pn.QAxial;
    const double M = AnalysisResults.MNodeCur;
    Carried& c = carried;

    // The head: shear of node 1 from the imaginary nodes, and its slope.
    if (i == 3) {
        c.Ma = pn.HeadMoment;
        c.Vp = Head_Bending_Shear();
        c.Sp = Head_Central_Slope();
    }
    // Node i-1: slope and shear from the moments; at the tip (zero moment)
    // the shear from moments cancels the axial term.
    double S = 0.0, Vm = 0.0;
    if (i <= v) {
        S = (y(i) - y(i - 2)) / (2.0 * h);
        Vm = (M - c.Ma) / (2.0 * h);
    } else {
        S = (y(v) - y(v - 1)) / h;
        Vm = -P * S;
        c.Mb = 0.0;
    }
    // Net lateral load per unit length of nodes i-2 and i-1.
    const double w2 = Node_Lateral_Load(i - 2);
    const double w1 = Node_Lateral_Load(i - 1);
    // The residual moment and force of the segment between nodes i-2 and i-1
    // (at the tip, less the tip shear).
    const double Vt = c.Vp + P * c.Sp;
    const double Rm = (h * w2 / 2.0 + Vt) * h + P * (y(i - 2) - y(i - 1)) + (c.Ma - c.Mb);
    double Rf = Vt - (P * S + Vm) + (w2 + w1) * h / 2.0;
    if (i == v + 1) Rf -= pn.TipShearForce;
    // The largest residuals so far, with their nodes.
    if (std::fabs(Rm) > std::fabs(c.max.moment)) {
        c.max.moment = Rm;
        c.max.moment_node = i;
    }
    if (std::fabs(Rf) > std::fabs(c.max.force)) {
        c.max.force = Rf;
        c.max.force_node = i;
    }
    // Node i-1's values carried to the next segment.
    c.Ma = c.Mb;
    c.Mb = M;
    c.Vp = Vm;
    c.Sp = S;
    // After the tip segment, the verdict of the check.
    if (i == v + 1) Write_Balance_Verdict(mode);
}

double Node_Lateral_Load(int i) { return PileNodes.QLoadNode(i) - PileNodes.EsNode(i) * PileNodes.YNode(i); }

double Global_Moment_Imbalance() {
    const PileNodesRecord& pn = PileNodes;
    const int v = pn.i_Number_of_Nodes;
    if (v < 3 || v > kMaxNodes) return 0.0;
    const double h = pn.HIncrement;
    const double L = pn.XNode(v) - pn.XNode(1);
    const double Vtip = pn.TipShearForce;
    const double thrust = pn.QAxial * (pn.YNode(v) - pn.YNode(1));
    // Moments about the head, half weights at the head and the tip.
    double moment = 0.0, applied = 0.0, terms = 0.0;
    for (int i = 1; i <= v; ++i) {
        const double weight = (i == 1 || i == v) ? 0.5 * h : h;
        const double x = pn.XNode(i) - pn.XNode(1);
        const double w = Node_Lateral_Load(i);
        moment += weight * x * w;
        applied += std::fabs(weight * x * pn.QLoadNode(i));
        terms += std::fabs(weight * x * w);
    }
    // The lateral loads and the tip shear against the head moment and the
    // thrust through the tip's deflection against the head; the step of
    // stiffness the tip row takes (see the force balance) acts over the
    // whole length.
    const double imbalance = moment - L * Vtip - pn.HeadMoment + thrust - L * Tip_Stiffness_Step_Shear();
    if (imbalance == 0.0) return 0.0;
    applied += std::fabs(pn.HeadShear) * L + std::fabs(pn.HeadMoment);
    // Without any load applied the terms of the solution are the measure.
    terms += std::fabs(L * Vtip) + std::fabs(thrust);
    return std::fabs(imbalance) / (applied > 0.0 ? applied : terms);
}

double Global_Force_Imbalance() {
    const PileNodesRecord& pn = PileNodes;
    const int v = pn.i_Number_of_Nodes;
    if (v < 3 || v > kMaxNodes) return 0.0;
    const double h = pn.HIncrement;
    const double L = pn.XNode(v) - pn.XNode(1);
    // A type-5 head prints a shear taken one-sided over the first nodes,
    // which the difference equations do not balance to the last digits: its
    // balance starts from the equations' own head shear, and the head node is
    // not checked. The other types print that shear at the head (types 1 to 3
    // against the shear applied, which starts their balance).
    const bool one_sided_head = pn.i_Head_Load_Type == kHeadDeflectionSlope;
    const double V0 = one_sided_head ? Head_Bending_Shear() + pn.QAxial * Head_Central_Slope() : pn.HeadShear;
    const int first = one_sided_head ? 2 : 1;
    // The nodes whose shear is checked: the tip (the whole pile), the node of
    // the largest printed shear and the node of the largest shear the balance
    // gives; with both in balance the largest printed shear is that of the
    // balance.
    // The shear of the balance at node i from that of node i - 1: the net
    // lateral loads between them, and the steps of stiffness that the
    // equations of the end nodes take.
    const double tip_step = Tip_Stiffness_Step_Shear();
    const auto next_balanced = [&](double previous, int i) {
        double next = previous + 0.5 * h * (Node_Lateral_Load(i - 1) + Node_Lateral_Load(i));
        if (i == v) next -= tip_step;
        return next;
    };
    double printed_max = 0.0, balanced_max = 0.0, balanced = V0, applied = std::fabs(V0), terms = 0.0;
    int printed_node = v, balanced_node = v;
    for (int i = 1; i <= v; ++i) {
        const double w = Node_Lateral_Load(i);
        const double weight = (i == 1 || i == v) ? 0.5 * h : h;
        if (i > 1) balanced = next_balanced(balanced, i);
        applied += std::fabs(weight * pn.QLoadNode(i));
        terms += std::fabs(weight * w);
        if (i < first) continue;
        if (std::fabs(pn.VNode(i)) > printed_max) {
            printed_max = std::fabs(pn.VNode(i));
            printed_node = i;
        }
        if (std::fabs(balanced) > balanced_max) {
            balanced_max = std::fabs(balanced);
            balanced_node = i;
        }
    }
    // The largest difference between the shear printed and the shear of the
    // balance at the nodes checked.
    double imbalance = 0.0;
    balanced = V0;
    for (int i = 1; i <= v; ++i) {
        if (i > 1) balanced = next_balanced(balanced, i);
        if (i >= first && (i == v || i == printed_node || i == balanced_node))
            imbalance = std::max(imbalance, std::fabs(pn.VNode(i) - balanced));
    }
    if (imbalance == 0.0) return 0.0;
    // The head moment needs a couple of its value over the pile length.
    if (L > 0.0) applied += std::fabs(pn.HeadMoment) / L;
    terms += std::fabs(pn.TipShearForce);
    return imbalance / (applied > 0.0 ? applied : terms);
}

void Check_Load_Case_Balance(int k) {
    const double moment = Global_Moment_Imbalance(), force = Global_Force_Imbalance();
    if (!(moment > kLoadCaseBalanceLimit) && !(force > kLoadCaseBalanceLimit)) return;
    Register_Run_Warning(-kLoadCaseOutOfBalanceWarning);
    const std::string which = "Load case " + std::to_string(k) + ": ";
    if (moment > kLoadCaseBalanceLimit)
        Add_Warning_Note(kLoadCaseOutOfBalanceWarning, which + "its moments about the head off balance by " +
                                                           Format_Significant(moment, 3) +
                                                           " of the moment of the loads applied.");
    if (force > kLoadCaseBalanceLimit)
        Add_Warning_Note(kLoadCaseOutOfBalanceWarning, which + "its horizontal forces off balance by " +
                                                           Format_Significant(force, 3) + " of the loads applied.");
}

}  // namespace tovak
