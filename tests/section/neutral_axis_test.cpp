// Neutral-axis search and section sums of a rectangular and a circular
// reinforced section at zero, compressive and tensile thrust, before and
// after cracking, against the independent slice computation; the search's
// one-pass sums of concrete with bars and of the steel pipe against trials
// evaluated in full; the moment that never falls for concrete sections; the casing and core sums that a
// section without them leaves at zero; run-time error 16; the interpolation
// in a curve.
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/codes.h"
#include "engine/model/records.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/section_work_record.h"
#include "section/moment_curvature_setup.h"
#include "section/neutral_axis.h"
#include "section/independent_slices.h"
#include "section/section_setup.h"
#include "support/output_channels.h"

namespace tovak {
namespace {

constexpr double kBarArea = 0.79;

// Seven bars in a 24 by 18 in section, their positions measured from mid-depth; the faces are at
// -12 and 12.
test::RefSection Rectangle() {
    test::RefSection s;
    s.depth = 24.0;
    s.width = 18.0;
    // Three bars at each face and one at mid-depth (the bars' x plays no part).
    for (int n = 0; n < 3; ++n)
        for (double y : {-9.0, 9.0}) s.bars.push_back({y, kBarArea});
    s.bars.push_back({0.0, kBarArea});
    return s;
}

// Twelve bars of 1 sq. in on a circle of radius 14 in, each kept only by its distance from
// mid-depth along the loading direction.
test::RefSection Circle() {
    test::RefSection s;
    s.circle = true;
    s.depth = 36.0;
    for (int b = 0; b < 12; ++b) s.bars.push_back({14.0 * std::cos(2.0 * std::numbers::pi * b / 12.0), 1.0});
    return s;
}

// A steel pipe of 24 in by 0.5 in, 29000 ksi and 36 ksi, in the working
// record set up for its first thrust.
void Set_Working_Pipe() {
    // Without concrete and bars the casing alone carries the thrust and the moment. The set-up
    // call comes last because it derives the slices from the dimensions and codes stored before
    // it.
    WorkingSectionRecord& w = SectionWorkRecord;
    test::Set_Slice_Counts();
    w.i_Section_Units = kUnitsUS;
    w.i_Loading_Direction = 1;
    w.i_Pile_Section_Type = kKindSteelPipePile;
    w.i_Reinforcement_Type = kNoReinforcement;
    w.i_Concrete_Model = kNoConcrete;
    w.SectionDepth = 24.0;
    w.CasingThickness = 0.5;
    w.CasingModulus = 29000.0;
    w.CasingYieldStress = 36.0;
    w.NumBars = 0;
    Initialize_EI_Vars(0.0, kNoConcrete);
}

// The same section in the working record, set up for its first thrust.
void Set_Working_Section(const test::RefSection& s) {
    WorkingSectionRecord& w = SectionWorkRecord;
    test::Set_Slice_Counts();
    w.i_Section_Units = kUnitsUS;
    w.i_Loading_Direction = 1;
    w.i_Pile_Section_Type = s.circle ? kKindRoundPile : kKindSquarePile;
    w.i_Reinforcement_Type = kReinforcingBars;
    // Set on every call because the record outlives a case: the comparison of the two searches
    // switches the concrete off after this function has run.
    w.i_Concrete_Model = kParabolicConcrete;
    w.SectionDepth = s.depth;
    w.SectionWidth = s.width;
    w.ConcreteStrength = s.fc;
    w.RebarYieldStress = s.fy;
    w.RebarModulus = s.Es;
    w.ConcretePrestrain = 0.0;
    // Bars left by an earlier section are dropped by counting again from zero; the arrays are
    // indexed from 1, so the count is raised first.
    w.NumBars = 0;
    for (const test::RefBar& b : s.bars) {
        ++w.NumBars;
        w.BarX(w.NumBars) = 0.0;
        w.BarY(w.NumBars) = b.y;
        w.BarArea(w.NumBars) = b.area;
        w.BarDiameter(w.NumBars) = std::sqrt(4.0 * b.area / std::numbers::pi);
    }
    Initialize_EI_Vars(0.0, kParabolicConcrete);
}

// The first point of thrust P at curvature phi, its search to start at
// mid-depth, the yield mark of the points before as given.
void Set_First_Point(double P, double phi, bool yielded_before) {
    // To be called after one of the set-up functions, since the starting depth is half of the
    // depth that the set-up stores in the record.
    WorkingSectionRecord& w = SectionWorkRecord;
    w.i_Current_Thrust = 1;
    w.i_Current_Point = 1;
    w.SectionThrust(1) = P;
    w.BendingCurvature(1, 1) = phi;
    w.NeutralAxisStart = 0.5 * w.rd_Depth;
    w.b_TensionCracked = false;
    // The yield mark is an input as well as a result: a search keeps a mark that was set before
    // it, even when its own point is elastic.
    w.b_SteelYielded = yielded_before;
}

class NeutralAxis : public test::OutputChannelsTest {
protected:
    void SetUp() override {
        test::OutputChannelsTest::SetUp();
        Reset_All_Records();
        RunOptions.IUNITS = kUnitsUS;
    }
};

TEST_F(NeutralAxis, DepthAndMomentAgreeWithTheIndependentSliceComputation) {
    struct Case {
        const char* name;
        bool circle;
        double P, phi;
    };
    // The curvatures put each section on both sides of cracking. The names tell the state
    // expected, but the checks take cracking and yielding from the reference and not from the
    // name.
    const Case cases[] = {
        {"rectangle, no thrust, uncracked", false, 0.0, 2e-6},
        {"rectangle, no thrust, cracked", false, 0.0, 1e-4},
        {"rectangle, compression, cracked", false, 300.0, 2e-4},
        {"rectangle, tension, cracked", false, -100.0, 1e-4},
        {"circle, no thrust, cracked", true, 0.0, 5e-5},
        {"circle, compression, uncracked", true, 800.0, 5e-6},
        {"circle, tension, cracked and yielded", true, -200.0, 4e-4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::RefSection ref_section = c.circle ? Circle() : Rectangle();
        Set_Working_Section(ref_section);
        Set_First_Point(c.P, c.phi, false);
        WorkingSectionRecord& w = SectionWorkRecord;
        const int t = 1;
        Find_Neutral_Axis(t);
        // A failed search leaves the old depth in the record, so the moment must not be computed
        // from it.
        ASSERT_EQ(RunStatus.i_Error_Status, 0);
        Compute_Section_Moment(t);

        const test::RefSlices ref(ref_section);
        // The reference looks for the balance within 20 depths on either side of the compression
        // face, because under a high thrust and a small curvature the neutral axis lies far
        // outside the section.
        const test::RefPoint p = ref.Balance(c.phi, c.P, false, -20.0 * ref_section.depth, 20.0 * ref_section.depth);
        EXPECT_NEAR(w.DepthToNeutralAxis(1, 1), p.c, 1e-5 * ref_section.depth);
        EXPECT_NEAR(w.BendingMoment(1, 1), p.M, 1e-5 * std::abs(p.M));
        // The stiffness is the moment divided by the curvature of the point, a secant value and
        // not the slope of the curve.
        EXPECT_NEAR(w.BendingStiffness(1, 1), p.M / c.phi, 1e-5 * std::abs(p.M / c.phi));
        EXPECT_NEAR(w.MaxCompStrain(1, 1), c.phi * p.c, 1e-5 * c.phi * ref_section.depth);
        // Strain at the face opposite the compression face. With a depth of 24, a neutral axis at
        // 6 and a curvature of 1e-4, the compression face is at 0.0006 and this one at -0.0018.
        EXPECT_NEAR(w.TensionFaceStrain(1, 1), c.phi * (p.c - ref_section.depth), 1e-5 * c.phi * ref_section.depth);
        // An absolute tolerance in kips, since several cases have no thrust and a relative one
        // would then be zero.
        EXPECT_NEAR(w.TotalAxialForce, c.P, 1e-3);
        EXPECT_EQ(w.b_ConcreteCracked, p.cracked);
        EXPECT_EQ(w.b_SteelYielded, p.yielded);
    }
}

// The search's Newton rule with every trial evaluated in full by
// Compute_Axial_Thrust_Force (US units): the depth it ends at.
double Search_With_Full_Trials(int t) {
    WorkingSectionRecord& w = SectionWorkRecord;
    // The constants are single-precision values widened to double, which differ slightly from 1e-7
    // and 1e-6 written as doubles. The results are compared bit by bit, so the rounding has to be
    // the same as in the search.
    const double h = double(1e-7f), tol = double(1e-6f);
    const double P = w.SectionThrust(t);
    const bool yielded_before = w.b_SteelYielded;
    // A starting depth more than one section depth from the face is replaced by mid-depth; one
    // exactly at the depth is still used.
    double c = std::abs(w.NeutralAxisStart) > w.rd_Depth ? 0.5 * w.rd_Depth : w.NeutralAxisStart;
    // The depth with the smallest imbalance so far is remembered, because a Newton step across a
    // kink in the stress curves can lead to a worse one.
    double best_c = c, best_r = 0.0;
    bool yielded_last = false;
    for (int n = 1; n <= 1000; ++n) {
        w.TrialNeutralAxisDepth = c;
        // Three trials a round, and their order matters: the one at c gives the imbalance, and the
        // two beside it give the slope. The one at c + h runs last, so its strains, stresses and
        // forces are what stays in the record.
        Compute_Axial_Thrust_Force(c);
        const double r = w.TotalAxialForce - P;
        Compute_Axial_Thrust_Force(c - h);
        const double F_below = w.TotalAxialForce;
        // Cleared so that the mark read after the next trial belongs to that trial alone and not
        // to the two before it.
        w.b_SteelYielded = false;
        Compute_Axial_Thrust_Force(c + h);
        const double F_above = w.TotalAxialForce;
        yielded_last = w.b_SteelYielded;
        if (n == 1 || std::abs(r) < std::abs(best_r)) {
            best_c = c;
            best_r = r;
        }
        // A central difference for the slope, then the Newton step. An imbalance of 10 kips with a
        // slope of 50 kips per inch moves the axis by -0.2 in. With a zero slope a step of 1e-8
        // replaces the division; being below the tolerance, it also counts as converged.
        const double dF = (F_above - F_below) / (2.0 * h);
        const double delta = dF == 0.0 ? double(1e-8f) : -r / dF;
        c += delta;
        w.TrialNeutralAxisDepth = c;
        // A small step alone is not enough. If the trial was worse than the best one, the search
        // goes back to the best depth and tries again from there; the next round then finds the
        // two imbalances equal and can end.
        if (std::abs(delta) <= tol) {
            if (std::abs(r) > std::abs(best_r)) {
                c = best_c;
                continue;
            }
            break;
        }
    }
    // The mark of the points before is combined with that of the last trial only, so yielding at a
    // depth the search merely passed through does not count.
    w.b_SteelYielded = yielded_before || yielded_last;
    // The depth includes the last step, so it lies slightly beyond the trial whose slices are left
    // in the record.
    return c;
}

// Everything a search leaves that the point's results read.
struct SearchState {
    double c = 0.0, total = 0.0, concrete = 0.0, bars = 0.0, trial = 0.0;
    bool cracked = false, yielded = false;
    SliceArray strain, concrete_stress, bar_stress, bar_force;
    double casing = 0.0;
    SliceArray casing_stress, casing_force;
};

// Members are filled by position, so the order must follow the declaration above; two doubles or
// two slice arrays exchanged would still compile. The struct holds its own arrays because the
// second search overwrites the same working record.
SearchState State_After_Search(double c) {
    const WorkingSectionRecord& w = SectionWorkRecord;
    return {c,           w.TotalAxialForce, w.ConcreteForce,  w.RebarForce,     w.TrialNeutralAxisDepth,
            w.b_ConcreteCracked, w.b_SteelYielded, w.SliceStrain, w.ConcreteStress, w.RebarStress,
            w.RebarSliceForce,   w.CasingForce,  w.CasingStress, w.CasingSliceForce};
}

enum class Shape { Rectangle, Circle, Pipe };

// Compares the bit patterns and so is stricter than ==: a zero and a negative zero count as
// different, and a NaN matches only the same NaN.
bool Same_Bits(const SliceArray& a, const SliceArray& b) {
    for (int k = 1; k <= kSectionSlices; ++k)
        if (std::bit_cast<std::uint64_t>(a(k)) != std::bit_cast<std::uint64_t>(b(k))) return false;
    return true;
}

TEST_F(NeutralAxis, TheSearchEndsAndLeavesTheSlicesAsTrialsEvaluatedInFull) {
    struct Case {
        const char* name;
        Shape shape;
        bool concrete;
        double P, phi;
        bool yielded_before;
    };
    const Case cases[] = {
        {"rectangle, uncracked", Shape::Rectangle, true, 0.0, 2e-6, false},
        {"rectangle, compression, cracked", Shape::Rectangle, true, 300.0, 2e-4, false},
        {"rectangle, tension, yielded", Shape::Rectangle, true, -150.0, 6e-4, false},
        {"circle, compression, uncracked, yielded before", Shape::Circle, true, 800.0, 5e-6, true},
        {"circle, tension, cracked and yielded", Shape::Circle, true, -200.0, 4e-4, false},
        {"circle without concrete, yielded", Shape::Circle, false, 100.0, 4e-4, false},
        // The pipe's own one-pass sum: elastic, yielded at one face and at
        // both, under compression and tension.
        {"pipe, no thrust, elastic", Shape::Pipe, false, 0.0, 2e-6, false},
        {"pipe, no thrust, yielded", Shape::Pipe, false, 0.0, 3e-4, false},
        {"pipe, compression, yielded at one face", Shape::Pipe, false, 600.0, 1e-4, false},
        {"pipe, tension, yielded at both faces, yielded before", Shape::Pipe, false, -400.0, 8e-4, true},
        {"pipe, compression near the capacity", Shape::Pipe, false, 1200.0, 5e-5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SearchState states[2];
        // The two ways run one after the other on the same record, so the section and the first
        // point are set up again for each: a search changes the marks and slices that the other
        // would start from.
        for (int way = 0; way < 2; ++way) {
            if (c.shape == Shape::Pipe) Set_Working_Pipe();
            else Set_Working_Section(c.shape == Shape::Circle ? Circle() : Rectangle());
            WorkingSectionRecord& w = SectionWorkRecord;
            // The concrete is switched off after the set-up, so the slices are laid out as for the
            // full section and only the trials leave the concrete out.
            if (!c.concrete) w.i_Concrete_Model = kNoConcrete;
            Set_First_Point(c.P, c.phi, c.yielded_before);
            const int t = 1;
            if (way == 0) {
                Find_Neutral_Axis(t);
                ASSERT_EQ(RunStatus.i_Error_Status, 0);
                states[0] = State_After_Search(w.DepthToNeutralAxis(1, 1));
            } else {
                states[1] = State_After_Search(Search_With_Full_Trials(t));
            }
        }
        const SearchState &a = states[0], &b = states[1];
        // Any difference is an error here, even in the last bit, so the sums in the search must
        // add their terms in the order of the full evaluation. The depths are printed because the
        // message would show only the integer patterns.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a.c), std::bit_cast<std::uint64_t>(b.c)) << a.c << " " << b.c;
        EXPECT_EQ(a.total, b.total);
        EXPECT_EQ(a.concrete, b.concrete);
        EXPECT_EQ(a.bars, b.bars);
        EXPECT_EQ(a.trial, b.trial);
        EXPECT_EQ(a.cracked, b.cracked);
        EXPECT_EQ(a.yielded, b.yielded);
        EXPECT_TRUE(Same_Bits(a.strain, b.strain));
        EXPECT_TRUE(Same_Bits(a.concrete_stress, b.concrete_stress));
        EXPECT_TRUE(Same_Bits(a.bar_stress, b.bar_stress));
        EXPECT_TRUE(Same_Bits(a.bar_force, b.bar_force));
        // The casing force is compared by its bits like the depth, so that even the sign of a zero
        // has to agree.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a.casing), std::bit_cast<std::uint64_t>(b.casing));
        EXPECT_TRUE(Same_Bits(a.casing_stress, b.casing_stress));
        EXPECT_TRUE(Same_Bits(a.casing_force, b.casing_force));
    }
}

TEST_F(NeutralAxis, ConcreteMomentNeverFallsButThePipeMomentMay) {
    Set_Working_Section(Rectangle());
    WorkingSectionRecord& w = SectionWorkRecord;
    w.i_Current_Point = 2;
    w.BendingCurvature(2, 1) = 1e-5;
    w.DepthToNeutralAxis(2, 1) = 12.0;
    // All slice forces but one are cleared, which leaves a moment that can be worked out by hand.
    w.ConcreteStress.fill(0.0);
    w.RebarSliceForce.fill(0.0);
    w.CasingSliceForce.fill(0.0);
    w.CasingSliceForce(1) = 10.0;  // 10 kips at the arm of slice 1
    w.BendingMoment(1, 1) = 500.0;
    const int t = 1;
    Compute_Section_Moment(t);
    // The slice gives 10 x (12 - 0.12) = 118.8 in-kips, less than the 500 of point 1, so the
    // earlier moment is kept for point 2.
    EXPECT_EQ(w.BendingMoment(2, 1), 500.0);
    // The forces stay as they are and only the type changes. For the pipe the same sum is stored
    // as computed, although it is below the 500 of the point before.
    w.i_Pile_Section_Type = kKindSteelPipePile;
    Compute_Section_Moment(t);
    EXPECT_NEAR(w.BendingMoment(2, 1), 10.0 * (12.0 - 0.12), 1e-12);
}

TEST_F(NeutralAxis, SectionWithoutCasingOrCoreHasZeroSlicesForces) {
    WorkingSectionRecord& w = SectionWorkRecord;
    test::Set_Slice_Counts();
    w.CasingThickness = 0.0;
    w.CoreOuterDiameter(1) = 0.0;
    // Both arrays start with nonzero values to show that the functions clear each slice and not
    // just the totals; forces left over would otherwise enter the section moment.
    w.CasingSliceForce.fill(3.0);
    w.InsertSliceForce.fill(3.0);
    Compute_Casing_Force();
    Compute_Core_Force();
    EXPECT_EQ(w.CasingForce, 0.0);
    EXPECT_EQ(w.CoreForce, 0.0);
    EXPECT_EQ(test::Sum(w.CasingSliceForce), 0.0);
    EXPECT_EQ(test::Sum(w.InsertSliceForce), 0.0);
}

TEST_F(NeutralAxis, ThrustWithoutEquilibriumStopsWithRuntimeError16) {
    Set_Working_Section(Rectangle());
    WorkingSectionRecord& w = SectionWorkRecord;
    w.i_Current_Thrust = 1;
    w.i_Current_Point = 1;
    w.SectionThrust(1) = 1.0e5;  // far beyond what the section can carry
    w.BendingCurvature(1, 1) = 1e-4;
    w.NeutralAxisStart = 12.0;
    // A marker for the result: a search that fails must leave the depth of the point as it was and
    // not store its last trial.
    w.DepthToNeutralAxis(1, 1) = -7.0;
    const int t = 1;
    Find_Neutral_Axis(t);
    // Again 200 plus the error number, here error 16.
    EXPECT_EQ(RunStatus.i_Error_Status, 216);
    EXPECT_EQ(w.DepthToNeutralAxis(1, 1), -7.0);
    const std::vector<std::string> lines = Lines(Report);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "**** Runtime Error No. 16 ****");
    EXPECT_EQ(lines[2], "Location of neutral axis was not found within 1,000 iterations.");
}

TEST_F(NeutralAxis, InterpolationInTheRowOfTheThrust) {
    WorkingSectionRecord& w = SectionWorkRecord;
    for (int i = 1; i <= kMaxCurvePoints; ++i) {
        // Point i has moment 10 i and stiffness 1000 - i, so the exact result is 1000 - x / 10
        // everywhere. The curve is put in row 2 so that reading the row of another thrust would
        // give a different answer.
        w.BendingMoment(i, 2) = 10.0 * i;
        w.BendingStiffness(i, 2) = 1000.0 - i;
    }
    struct Case {
        double x, expected;
    };
    // 25 lies midway between points 2 and 3 and gives 997.5, while 10 falls on a point. 5 lies
    // before the first point and gives 999.5, which means the first segment is extended and the
    // value is not held at 999.
    const Case cases[] = {{25.0, 997.5}, {5.0, 999.5}, {10.0, 999.0}, {1500.0, 850.0}, {1600.0, 840.0}};
    for (const Case& c : cases) {
        double result = 0.0;
        const int t = 2;
        Interpolate_Section_Curve(t, c.x, result, w.BendingMoment, w.BendingStiffness);
        EXPECT_NEAR(result, c.expected, 1e-9) << c.x;
    }
}

}  // namespace
}  // namespace tovak
