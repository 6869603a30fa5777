/*
** Neutral-axis search. The force evaluation is the innermost loop of the
** section computations (three per Newton iteration, 100 slices each), so the
** sums are plain loops over the fixed slice arrays. Each kind sums only its
** own components: kinds without casing or core leave those slice arrays as
** an earlier section set them.
*/
#include "section/neutral_axis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/error_stop.h"
#include "engine/model/codes.h"
#include "engine/report/format.h"
#include "section/material_laws.h"
#include "section/section_kinds.h"

namespace tovak {
namespace {

constexpr int kMaxSearchIterations = 1000;
constexpr double kStepUS = double(1e-7f);       // inches
constexpr double kToleranceUS = double(1e-6f);
constexpr double kStepSI = double(2.54e-9f);    // metres
constexpr double kToleranceSI = double(2.54e-8f);
constexpr double kFlatStep = double(1e-8f);     // step taken where the force does not change

int Slices() {
    const int N = SectionWorkRecord.i_Number_Of_Slices;
    assert(N >= 0 && N <= kSectionSlices);
    return N;
}

// The force of one component, and the kind's sum of them in its order: a
// tail of the terms, where the kind has one, is summed on its own and added
// as one to the rest.
double Part_Force(KindPart part) {
    const WorkingSectionRecord& w = SectionWorkRecord;
    switch (part) {
        case KindPart::Concrete: return w.ConcreteForce;
        case KindPart::Bars: return w.RebarForce;
        case KindPart::Casing: return w.CasingForce;
        case KindPart::Core: return w.CoreForce;
        case KindPart::CoreConcrete: return w.CoreConcreteForce;
        case KindPart::None: break;
    }
    return 0.0;
}

double Part_Moment(KindPart part) {
    const WorkingSectionRecord& w = SectionWorkRecord;
    switch (part) {
        case KindPart::Concrete: return w.ConcreteMoment;
        case KindPart::Bars: return w.RebarMoment;
        case KindPart::Casing: return w.CasingMoment;
        case KindPart::Core: return w.CoreMoment;
        case KindPart::CoreConcrete: return w.CoreConcreteMoment;
        case KindPart::None: break;
    }
    return 0.0;
}

// Terms first .. last - 1 of the sum, added left to right from the first.
double Sum_Of(const KindSum& sum, int first, int last, double (*value)(KindPart)) {
    double s = value(sum[static_cast<std::size_t>(first)]);
    for (int k = first + 1; k < last; ++k) s += value(sum[static_cast<std::size_t>(k)]);
    return s;
}

int Terms(const KindSum& sum) {
    int n = 0;
    while (n < kMaxKindParts && sum[static_cast<std::size_t>(n)] != KindPart::None) ++n;
    return n;
}

double Force_Sum(const SectionKindRow& row) {
    const int n = Terms(row.force_sum), head = n - row.force_tail;
    assert(n >= 1 && head >= 1);
    const double total = Sum_Of(row.force_sum, 0, head, Part_Force);
    return row.force_tail > 0 ? total + Sum_Of(row.force_sum, head, n, Part_Force) : total;
}

double Moment_Sum(const SectionKindRow& row) { return Sum_Of(row.moment_sum, 0, Terms(row.moment_sum), Part_Moment); }

// The core's slices, within the slice model.
void Insert_Range(int& first, int& last) {
    const WorkingSectionRecord& w = SectionWorkRecord;
    first = std::max(1, w.i_Insert_First_Slice);
    last = std::min(Slices(), w.i_Insert_Last_Slice);
}

}  // namespace

// The loops below keep their sums and the record values they read in locals,
// summing in slice order as always: a value in the record would be stored or
// read again at every slice, since the compiler cannot tell it from the slice
// arrays the loop writes.

void Compute_Slice_Strains(const double& phi, const double& c) {
    WorkingSectionRecord& w = SectionWorkRecord;
    const double curvature = phi, depth = c;  // either may lie in the record
    const int N = Slices();
    for (int k = 1; k <= N; ++k) w.SliceStrain(k) = (depth - w.SliceCentroid(k)) * curvature;
}

// The two sums run side by side, each in slice order as when they were taken
// one after the other, so that neither waits for the other's additions.
void Compute_Concrete_And_Rebar_Forces() {
    WorkingSectionRecord& w = SectionWorkRecord;
    double Fc = 0.0, Fs = 0.0;
    const int N = Slices();
    for (int k = 1; k <= N; ++k) {
        Fc += w.ConcreteStress(k) * w.ConcreteSliceArea(k);
        const double f = w.RebarStress(k) * w.RebarSliceArea(k);
        w.RebarSliceForce(k) = f;
        Fs += f;
    }
    w.ConcreteForce = Fc;
    w.RebarForce = Fs;
}

void Compute_Casing_Force() {
    WorkingSectionRecord& w = SectionWorkRecord;
    w.CasingForce = 0.0;
    if (!(w.CasingThickness > 0.0)) {
        w.CasingSliceForce.fill(0.0);
        return;
    }
    double F = 0.0;
    const int N = Slices();
    for (int k = 1; k <= N; ++k) {
        const double f = w.CasingStress(k) * w.CasingSliceArea(k);
        w.CasingSliceForce(k) = f;
        F += f;
    }
    w.CasingForce = F;
}

void Compute_Core_Force() {
    WorkingSectionRecord& w = SectionWorkRecord;
    w.CoreForce = 0.0;
    if (!(w.CoreOuterDiameter(1) > 0.0)) {
        w.InsertSliceForce.fill(0.0);
        return;
    }
    int first = 0, last = 0;
    Insert_Range(first, last);
    double F = 0.0;
    for (int k = first; k <= last; ++k) {
        const double f = w.InsertStress(k) * w.CoreSteelSliceArea(k);
        w.InsertSliceForce(k) = f;
        F += f;
    }
    w.CoreForce = F;
}

void Compute_Concrete_Force_Inside_Core() {
    WorkingSectionRecord& w = SectionWorkRecord;
    w.CoreConcreteForce = 0.0;
    if (w.i_Core_Concrete_Model == kNoConcrete || !w.b_FillCoreWithConcrete) return;
    for (int k = 1; k <= Slices(); ++k) w.CoreConcreteForce += w.CoreConcreteStress(k) * w.CoreConcreteSliceArea(k);
}

void Compute_Axial_Thrust_Force(const double& z) {
    WorkingSectionRecord& w = SectionWorkRecord;
    const double phi = w.BendingCurvature(w.i_Current_Point, w.i_Current_Thrust);
    Compute_Slice_Strains(phi, z);
    const SectionKindRow& row = Current_Kind_Row();
    if (row.force_sum[0] == KindPart::None) return;  // no force model: the total keeps its value
    // The laws of one component never read another's stresses, except the
    // core concrete, which goes on from the crack mark of the concrete; the
    // bar stresses never change the concrete stresses, so the concrete and
    // bar forces are taken together once both are known.
    if (Has_Part(row, KindPart::Concrete)) Compute_Concrete_Stresses();
    if (Has_Part(row, KindPart::Casing)) {
        Compute_Casing_Stresses();
        Compute_Casing_Force();
    }
    if (Has_Part(row, KindPart::Bars)) {
        Compute_Rebar_Stresses();
        Compute_Concrete_And_Rebar_Forces();
    }
    if (Has_Part(row, KindPart::Core)) {
        Compute_Core_Steel_Stresses();
        Compute_Core_Force();
    }
    if (Has_Part(row, KindPart::CoreConcrete)) {
        Compute_Core_Concrete_Stresses();
        Compute_Concrete_Force_Inside_Core();
    }
    w.TotalAxialForce = Force_Sum(row);
}

namespace {

// How a trial of the search is summed. The search reads only the total force
// and the marks of its trials; the slice arrays matter only after it, as the
// last trial left them. The kinds most sections are, concrete with bars and
// the steel pipe, sum their trials in one pass without writing the arrays,
// each sum in slice order as the laws and sums of the full evaluation take
// it, so the totals and marks are the same doubles and flags; the last trial
// is then evaluated again in full. The other kinds evaluate every trial in
// full.
enum class TrialSum { Full, ConcreteAndBars, Pipe };

TrialSum Trial_Sum_Of_Section() {
    const WorkingSectionRecord& w = SectionWorkRecord;
    const SectionKindRow& row = Current_Kind_Row();
    const KindSum concrete_and_bars{KindPart::Concrete, KindPart::Bars};
    const KindSum casing{KindPart::Casing};
    if (row.force_sum == concrete_and_bars && row.force_tail == 0 && w.i_Reinforcement_Type == kReinforcingBars &&
        (w.i_Concrete_Model == kParabolicConcrete || w.i_Concrete_Model == kNoConcrete))
        return TrialSum::ConcreteAndBars;
    if (row.force_sum == casing && row.force_tail == 0 && w.CasingThickness > 0.0) return TrialSum::Pipe;
    return TrialSum::Full;
}

// What the trials of one search share. The slices that hold bar area, in
// slice order: a slice of zero area adds a zero force (of either sign, the
// stresses being finite) to the bars' sum, which leaves the sum as it is,
// and sets no yield mark. And whether the strains fall from slice to slice
// (a positive curvature, slice centres that never rise) over finite
// concrete areas: then, once the concrete has cracked, the first slice in
// tension has only cracked slices below it, each adding a zero force.
struct BarSlices {
    std::array<int, kSectionSlices> k{};
    int n = 0;
    bool falling_strains = false;
};

void Find_Bar_Slices(BarSlices& bars) {
    const WorkingSectionRecord& w = SectionWorkRecord;
    bars.n = 0;
    const int N = Slices();
    for (int k = 1; k <= N; ++k)
        if (w.RebarSliceArea(k) != 0.0) bars.k[static_cast<std::size_t>(bars.n++)] = k;
    bool falling = w.BendingCurvature(w.i_Current_Point, w.i_Current_Thrust) > 0.0;
    for (int k = 1; k <= N && falling; ++k)
        falling = std::isfinite(w.ConcreteSliceArea(k)) && (k == 1 || w.SliceCentroid(k) >= w.SliceCentroid(k - 1));
    bars.falling_strains = falling;
}

// The three trials of one step, at c and at c - h and c + h: their total
// forces, and the component forces and marks Compute_Axial_Thrust_Force sets
// for the last of them, which the record is left with. The search sets the
// yield mark aside before that trial, so only its mark stays. All three are
// taken at the trial depth c the record holds, which the concrete's crack
// test reads, and none reads what another sets: summed in one pass over the
// slices (the slice arrays left alone), each in slice order as the laws and
// sums of the full evaluation take it, they give the same doubles and marks,
// and side by side no sum waits for the additions of another, the one chain
// of additions that was most of the time of a trial.
constexpr std::size_t kStepTrials = 3;
using StepValues = std::array<double, kStepTrials>;
using StepMarks = std::array<bool, kStepTrials>;
constexpr std::size_t kLastTrial = kStepTrials - 1;

StepValues Step_Forces(TrialSum sum, const BarSlices& bars, const StepValues& z) {
    WorkingSectionRecord& w = SectionWorkRecord;
    StepValues total{};
    if (sum == TrialSum::Full) {
        for (std::size_t t = 0; t < kStepTrials; ++t) {
            if (t == kLastTrial) w.b_SteelYielded = false;
            Compute_Axial_Thrust_Force(z[t]);
            total[t] = w.TotalAxialForce;
        }
        return total;
    }
    const double phi = w.BendingCurvature(w.i_Current_Point, w.i_Current_Thrust);
    const int N = Slices();
    if (sum == TrialSum::Pipe) {
        const double E = w.CasingModulus, fy = w.CasingYieldStress;
        StepMarks limited{};
        for (int k = 1; k <= N; ++k) {
            const double y = w.SliceCentroid(k), area = w.CasingSliceArea(k);
            for (std::size_t t = 0; t < kStepTrials; ++t)
                total[t] += Elastic_Plastic_Stress(E, fy, (z[t] - y) * phi, limited[t]) * area;
        }
        w.b_SteelYielded = limited[kLastTrial];
        w.CasingForce = total[kLastTrial];
        w.TotalAxialForce = total[kLastTrial];
        return total;
    }
    StepValues Fc{};
    if (w.i_Concrete_Model == kParabolicConcrete) {
        const ConcreteLaw law = Current_Concrete_Law();
        StepMarks cracked;
        cracked.fill(Concrete_Cracked_At_Face());
        StepMarks summing;
        summing.fill(true);
        const bool falling = bars.falling_strains;
        for (int k = 1; k <= N; ++k) {
            const double y = w.SliceCentroid(k), area = w.ConcreteSliceArea(k);
            bool any = false;
            for (std::size_t t = 0; t < kStepTrials; ++t) {
                if (!summing[t]) continue;
                const double e = (z[t] - y) * phi;
                if (falling && cracked[t] && e <= 0.0) {
                    summing[t] = false;
                    continue;
                }
                Fc[t] += law.Stress(e, cracked[t]) * area;
                any = true;
            }
            if (!any) break;
        }
        w.b_ConcreteCracked = cracked[kLastTrial];
    }
    const double E = w.RebarModulus, fy = w.RebarYieldStress;
    StepMarks yielded{};
    StepValues Fs{};
    for (int j = 0; j < bars.n; ++j) {
        const int k = bars.k[static_cast<std::size_t>(j)];
        const double y = w.SliceCentroid(k), area = w.RebarSliceArea(k);
        for (std::size_t t = 0; t < kStepTrials; ++t) {
            bool limited = false;
            Fs[t] += Elastic_Plastic_Stress(E, fy, (z[t] - y) * phi, limited) * area;
            if (limited && area > 0.0) yielded[t] = true;
        }
    }
    w.b_SteelYielded = yielded[kLastTrial] && w.NumBars > 0;
    w.ConcreteForce = Fc[kLastTrial];
    w.RebarForce = Fs[kLastTrial];
    for (std::size_t t = 0; t < kStepTrials; ++t) total[t] = Fc[t] + Fs[t];
    w.TotalAxialForce = total[kLastTrial];
    return total;
}

}  // namespace

void Find_Neutral_Axis(const int& t) {
    WorkingSectionRecord& w = SectionWorkRecord;
    const bool us = w.i_Section_Units == kUnitsUS;
    const double h = us ? kStepUS : kStepSI;
    const double tol = us ? kToleranceUS : kToleranceSI;
    const double D = w.rd_Depth;
    const double P = w.SectionThrust(t);

    // The yield mark of the point describes the stresses the search leaves
    // (those of its last evaluation), not any trial depth on the way: the
    // laws set it at every evaluation, so it is kept from the points before
    // and taken from the last evaluation only.
    const bool yielded_before = w.b_SteelYielded;
    bool yielded_last = false;

    // The search starts where the last one ended. (An evaluation at half the
    // depth before it left nothing behind: every stress, force and crack mark
    // is written again by the evaluations of the first step, and its yield
    // mark is set aside below, so it is not made.)
    double c = w.NeutralAxisStart;
    if (std::abs(c) > D) {
        c = 0.5 * D;
        w.NeutralAxisStart = c;
    }
    const TrialSum sum = Trial_Sum_Of_Section();
    BarSlices bars;
    if (sum == TrialSum::ConcreteAndBars) Find_Bar_Slices(bars);
    // The depth of the last trial and the trial depth it was taken at (the
    // concrete's crack test reads the latter), for its evaluation in full.
    double last_z = c, last_trial = c;
    const auto Leave_Last_Trial = [&] {
        if (sum == TrialSum::Full) return;
        const double trial = w.TrialNeutralAxisDepth;
        w.TrialNeutralAxisDepth = last_trial;
        w.b_SteelYielded = false;
        Compute_Axial_Thrust_Force(last_z);
        w.TrialNeutralAxisDepth = trial;
    };

    double best_c = c, best_r = 0.0;
    for (int n = 1;; ++n) {
        w.TrialNeutralAxisDepth = c;
        const double below = c - h, above = c + h;
        const StepValues F = Step_Forces(sum, bars, {c, below, above});
        const double r = F[0] - P;
        const double F_below = F[1], F_above = F[2];
        yielded_last = w.b_SteelYielded;
        last_z = above;
        last_trial = c;
        if (n == 1 || std::abs(r) < std::abs(best_r)) {
            best_c = c;
            best_r = r;
        }
        const double dF = (F_above - F_below) / (2.0 * h);
        const double delta = dF == 0.0 ? kFlatStep : -r / dF;
        c += delta;
        w.TrialNeutralAxisDepth = c;
        w.NeutralAxisStart = c;
        if (n >= kMaxSearchIterations) {
            Write_Layout(Report,
                         "('**** Runtime Error No. 16 ****',/,/,"
                         "'Location of neutral axis was not found within 1,000 iterations.')");
            Stop_With_Error_Code("RUN00016", 216);
            Leave_Last_Trial();
            w.b_SteelYielded = yielded_before;
            return;
        }
        if (std::abs(delta) <= tol) {
            if (std::abs(r) > std::abs(best_r)) {
                c = best_c;
                w.NeutralAxisStart = c;
                continue;
            }
            break;
        }
    }
    Leave_Last_Trial();
    w.b_SteelYielded = yielded_before || yielded_last;
    w.DepthToNeutralAxis(w.i_Current_Point, t) = c;
}

void Compute_Section_Moment(const int& t) {
    WorkingSectionRecord& w = SectionWorkRecord;
    const int i = w.i_Current_Point;
    const double D = w.rd_Depth;
    // The moments of the components the kind's moment sums, each summed in
    // slice order in a local (see the force sums above); the others are 0.
    const SectionKindRow& row = Current_Kind_Row();
    const auto summed = [&](KindPart part) {
        return std::find(row.moment_sum.begin(), row.moment_sum.end(), part) != row.moment_sum.end();
    };
    double concrete = 0.0, core_concrete = 0.0, bars = 0.0, casing = 0.0, core = 0.0;
    const int N = Slices();
    if (summed(KindPart::Concrete))
        for (int k = 1; k <= N; ++k) concrete += w.ConcreteStress(k) * w.ConcreteSliceArea(k) * (0.5 * D - w.SliceCentroid(k));
    if (summed(KindPart::CoreConcrete))
        for (int k = 1; k <= N; ++k)
            core_concrete += w.CoreConcreteStress(k) * w.CoreConcreteSliceArea(k) * (0.5 * D - w.SliceCentroid(k));
    if (summed(KindPart::Bars))
        for (int k = 1; k <= N; ++k) bars += (0.5 * D - w.SliceCentroid(k)) * w.RebarSliceForce(k);
    if (summed(KindPart::Casing))
        for (int k = 1; k <= N; ++k) casing += (0.5 * D - w.SliceCentroid(k)) * w.CasingSliceForce(k);
    if (summed(KindPart::Core)) {
        int first = 0, last = 0;
        Insert_Range(first, last);
        for (int k = first; k <= last; ++k) core += (0.5 * D - w.SliceCentroid(k)) * w.InsertSliceForce(k);
    }
    w.ConcreteMoment = concrete;
    w.CoreConcreteMoment = core_concrete;
    w.RebarMoment = bars;
    w.CasingMoment = casing;
    w.CoreMoment = core;

    const bool pipe = row.curve == KindCurve::SteelPipe;
    if (row.moment_sum[0] == KindPart::None) {
        // No force model: the table keeps its value.
    } else if (pipe || i < 2) {
        w.BendingMoment(i, t) = Moment_Sum(row);
    } else {
        w.BendingMoment(i, t) = std::max(w.BendingMoment(i - 1, t), Moment_Sum(row));
    }
    const double phi = w.BendingCurvature(i, t);
    w.BendingStiffness(i, t) = w.BendingMoment(i, t) / phi;
    const double c = w.DepthToNeutralAxis(i, t);
    w.MaxCompStrain(i, t) = phi * c + (pipe ? 0.0 : w.ConcretePrestrain);
    w.TensionFaceStrain(i, t) = phi * (c - D);
}

void Interpolate_Section_Curve(const int& t, double x, double& result, const CurvatureWorkTable& X,
                               const CurvatureWorkTable& Y) {
    int k = 1;
    while (k + 1 < kMaxCurvePoints && x > X(k + 1, t)) ++k;
    const double dX = X(k + 1, t) - X(k, t);
    // Equal moments on a plateau of the curve: the stiffness of its first point.
    result = dX == 0.0 ? Y(k, t) : Y(k, t) + (x - X(k, t)) * (Y(k + 1, t) - Y(k, t)) / dX;
}

}  // namespace tovak
