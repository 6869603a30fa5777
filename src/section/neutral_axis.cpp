/*
** Neutral-axis search. The force evaluation is the innermost loop of the
** section computations (three per Newton iteration, 100 slices each), so the
** sums are plain loops over the fixed slice arrays. Each kind sums only its
** own components: kinds without casing or core leave those slice arrays as
** an earlier section set them.
*/
#include "section/neutral_axis.h"

#include <algorithm>
#include <cmath>

#include "engine/error_stop.h"
#include "engine/model/codes.h"
#include "engine/report/format.h"
#include "section/material_laws.h"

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
    // The bar stresses never change the concrete stresses, so every kind
    // takes the concrete and bar forces together once both are known.
    switch (w.i_Pile_Section_Type) {
        case kKindSquarePile:
        case kKindRoundPile:
        case kKindNoncircularShaft:
        case kKindCompositeShaft:
            Compute_Concrete_Stresses();
            Compute_Rebar_Stresses();
            Compute_Concrete_And_Rebar_Forces();
            w.TotalAxialForce = w.ConcreteForce + w.RebarForce;
            break;
        case kKindSquarePileWithCore:
            Compute_Concrete_Stresses();
            Compute_Rebar_Stresses();
            Compute_Core_Steel_Stresses();
            Compute_Concrete_And_Rebar_Forces();
            Compute_Core_Force();
            w.TotalAxialForce = w.ConcreteForce + w.RebarForce + w.CoreForce;
            break;
        case kKindShaftWithPipeInsert:
            Compute_Concrete_Stresses();
            Compute_Rebar_Stresses();
            Compute_Concrete_And_Rebar_Forces();
            Compute_Core_Steel_Stresses();
            Compute_Core_Force();
            Compute_Core_Concrete_Stresses();
            Compute_Concrete_Force_Inside_Core();
            w.TotalAxialForce = w.ConcreteForce + w.RebarForce + w.CoreForce + w.CoreConcreteForce;
            break;
        case kKindShaftWithCasing:
        case kKindShaftWithCasingAndCore:
            Compute_Concrete_Stresses();
            Compute_Casing_Stresses();
            Compute_Casing_Force();
            Compute_Rebar_Stresses();
            Compute_Concrete_And_Rebar_Forces();
            w.TotalAxialForce = w.ConcreteForce + w.CasingForce + w.RebarForce;
            if (w.i_Pile_Section_Type == kKindShaftWithCasingAndCore) {
                Compute_Core_Steel_Stresses();
                Compute_Core_Force();
                Compute_Core_Concrete_Stresses();
                Compute_Concrete_Force_Inside_Core();
                w.TotalAxialForce += w.CoreForce + w.CoreConcreteForce;
            }
            break;
        case kKindSteelPipePile:
            Compute_Casing_Stresses();
            Compute_Casing_Force();
            w.TotalAxialForce = w.CasingForce;
            break;
        default: break;
    }
}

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
    double best_c = c, best_r = 0.0;
    for (int n = 1;; ++n) {
        w.TrialNeutralAxisDepth = c;
        Compute_Axial_Thrust_Force(c);
        const double r = w.TotalAxialForce - P;
        const double below = c - h, above = c + h;
        Compute_Axial_Thrust_Force(below);
        const double F_below = w.TotalAxialForce;
        w.b_SteelYielded = false;
        Compute_Axial_Thrust_Force(above);
        const double F_above = w.TotalAxialForce;
        yielded_last = w.b_SteelYielded;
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
    w.b_SteelYielded = yielded_before || yielded_last;
    w.DepthToNeutralAxis(w.i_Current_Point, t) = c;
}

void Compute_Section_Moment(const int& t) {
    WorkingSectionRecord& w = SectionWorkRecord;
    const int i = w.i_Current_Point;
    const double D = w.rd_Depth;
    w.ConcreteMoment = w.CoreConcreteMoment = w.RebarMoment = w.CasingMoment = w.CoreMoment = 0.0;
    for (int k = 1; k <= Slices(); ++k) {
        const double a = 0.5 * D - w.SliceCentroid(k);
        w.ConcreteMoment += w.ConcreteStress(k) * w.ConcreteSliceArea(k) * a;
        w.CoreConcreteMoment += w.CoreConcreteStress(k) * w.CoreConcreteSliceArea(k) * a;
        w.RebarMoment += a * w.RebarSliceForce(k);
        w.CasingMoment += a * w.CasingSliceForce(k);
    }
    int first = 0, last = 0;
    Insert_Range(first, last);
    for (int k = first; k <= last; ++k) w.CoreMoment += (0.5 * D - w.SliceCentroid(k)) * w.InsertSliceForce(k);

    double M = 0.0;
    bool known = true;
    switch (w.i_Pile_Section_Type) {
        case kKindSquarePile:
        case kKindRoundPile:
        case kKindNoncircularShaft:
        case kKindCompositeShaft: M = w.ConcreteMoment + w.RebarMoment; break;
        case kKindSquarePileWithCore: M = w.ConcreteMoment + w.RebarMoment + w.CoreMoment; break;
        case kKindShaftWithPipeInsert:
            M = w.ConcreteMoment + w.RebarMoment + w.CoreMoment + w.CoreConcreteMoment;
            break;
        case kKindShaftWithCasing: M = w.ConcreteMoment + w.RebarMoment + w.CasingMoment; break;
        case kKindShaftWithCasingAndCore:
            M = w.ConcreteMoment + w.RebarMoment + w.CasingMoment + w.CoreMoment + w.CoreConcreteMoment;
            break;
        case kKindSteelPipePile: M = w.CasingMoment; break;
        default: known = false; break;  // no force model: the table keeps its value
    }
    if (!known) {
    } else if (w.i_Pile_Section_Type == kKindSteelPipePile || i < 2) {
        w.BendingMoment(i, t) = M;
    } else {
        w.BendingMoment(i, t) = std::max(w.BendingMoment(i - 1, t), M);
    }
    const double phi = w.BendingCurvature(i, t);
    w.BendingStiffness(i, t) = w.BendingMoment(i, t) / phi;
    const double c = w.DepthToNeutralAxis(i, t);
    w.MaxCompStrain(i, t) = phi * c + (w.i_Pile_Section_Type == kKindSteelPipePile ? 0.0 : w.ConcretePrestrain);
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
