// A load case whose axial thrust lies above the buckling load of the pile
// has no stable solution: the run stops with run-time error 52 instead of
// reporting the deflection of the head moving against the load. Just below
// the buckling load the case is solved and reported as before. The buckling
// load is that of the same finite-difference pile, found here from the sign
// of its determinant. A tip-shear curve is a spring of the pile's tip and
// raises its buckling load.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/fd_pile_model.h"
#include "analysis/mode_run.h"

namespace tovak {
namespace {

constexpr double kSoftK = 2.0;  // pci
constexpr int kIncrements = 40;
constexpr double kShear = 1000.0;

// With `tip_spring` > 0 a straight tip-shear curve of that stiffness.
test::RunResult Run_Case(int type, double thrust, double tip_spring = 0.0) {
    test::ModeRun m;
    if (tip_spring > 0.0) {
        m.options = "UseTipShear";
        m.sections = "TIP SHEAR\n2\n1 0.0 0.0\n2 100.0 " + test::Num(100.0 * tip_spring) + "\n";
    }
    m.run.increments = kIncrements;
    m.run.soil = test::Elastic_Subgrade_Layer(false, kSoftK, kSoftK);
    // A given head deflection of 1 in. (types 4 and 5), else the shear.
    const double first = type >= 4 ? kShear / 1000.0 : kShear;
    m.run.loads = "1 " + std::to_string(type) + " " + test::Num(first) + " 0.0 " + test::Num(thrust) + " 1\n";
    return m.Run();
}

// A solved run's deflection at a quarter of the pile's length against that
// of the finite-difference `pile` under thrust P and the head's first value.
void Expect_Quarter_Deflection_Of(const test::RunResult& r, const test::FdPile& pile, double P, double first) {
    const auto nodes = test::Plot_Records(r, "Line 10(");
    ASSERT_FALSE(nodes.empty());
    const double y = test::Record_Numbers(nodes[kIncrements / 4], 0, 2)[1];
    std::vector<std::vector<double>> A;
    std::vector<double> f;
    pile.Assemble(P, first, A, f);
    test::FdPile::Eliminate(A, &f);
    EXPECT_NEAR(y / f[test::FdPile::Col(1 + kIncrements / 4)], 1.0, 1e-5);
}

TEST(LoadCaseAboveBucklingLoad, StoppedAboveAndSolvedJustBelow) {
    struct Case {
        const char* name;
        int type;  // 1 shear and moment, 2 shear and slope, 4 deflection and moment, 5 deflection and slope
        test::FdHead head;
        double factor;
        bool stopped;
    };
    const Case cases[] = {
        {"free head, just below", 1, test::FdHead::ShearAndMoment, 0.98, false},
        {"free head, just above", 1, test::FdHead::ShearAndMoment, 1.02, true},
        {"free head, far above", 1, test::FdHead::ShearAndMoment, 3.0, true},
        {"fixed head, just below", 2, test::FdHead::ShearAndSlope, 0.98, false},
        {"fixed head, just above", 2, test::FdHead::ShearAndSlope, 1.02, true},
        {"given deflection and moment, just below", 4, test::FdHead::DeflectionAndMoment, 0.98, false},
        {"given deflection and moment, just above", 4, test::FdHead::DeflectionAndMoment, 1.02, true},
        {"given deflection and slope, just below", 5, test::FdHead::DeflectionAndSlope, 0.98, false},
        {"given deflection and slope, just above", 5, test::FdHead::DeflectionAndSlope, 1.02, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::FdPile pile{.EI = test::kModePileEI, .Es = kSoftK * 24.0, .L = test::kModePileLength,
                                .increments = kIncrements, .head = c.head};
        const double P = c.factor * pile.Critical_Thrust(2.0e7);
        const test::RunResult r = Run_Case(c.type, P);
        const auto report = r.report_lines();
        if (c.stopped) {
            EXPECT_EQ(r.status, 252);
            const std::string problem =
                "Problem:  The axial thrust of load case 1 lies above the buckling load of the pile.";
            EXPECT_TRUE(test::Has_Line(report, "**** Runtime Error No. 52 ****"));
            EXPECT_TRUE(test::Has_Line(report, problem));
            EXPECT_TRUE(test::Has_Line(r.message_lines(), problem));
            EXPECT_TRUE(test::Has_Line(r.message_lines(), "          (ComputePileBuckling YES) to estimate the buckling load of the pile."));
            EXPECT_EQ(r.messages.find("The analysis ended normally."), std::string::npos);
            EXPECT_TRUE(test::Plot_Records(r, "Line 10(").empty());
        } else {
            ASSERT_EQ(r.status, 0) << r.messages;
            Expect_Quarter_Deflection_Of(r, pile, P, c.type >= 4 ? kShear / 1000.0 : kShear);
        }
    }
}

// The fixed-head pile with a tip spring of 10,000 lb/in: its buckling load
// is 1.8 times that of the free tip. Between the two the case is solved, the
// deflection that of the finite-difference pile with the spring; just above
// its own the run stops.
TEST(LoadCaseAboveBucklingLoad, TipSpringRaisesTheBucklingLoad) {
    constexpr double kTipSpring = 1.0e4;
    const test::FdPile free_tip{.EI = test::kModePileEI, .Es = kSoftK * 24.0, .L = test::kModePileLength,
                                .increments = kIncrements, .head = test::FdHead::ShearAndSlope};
    test::FdPile sprung = free_tip;
    sprung.tip_spring = kTipSpring;
    const double free_load = free_tip.Critical_Thrust(2.0e7), sprung_load = sprung.Critical_Thrust(2.0e7);
    ASSERT_GT(sprung_load, 1.5 * free_load);
    for (double P : {0.5 * (free_load + sprung_load), 0.98 * sprung_load}) {
        SCOPED_TRACE("thrust " + std::to_string(P));
        const test::RunResult r = Run_Case(2, P, kTipSpring);
        ASSERT_EQ(r.status, 0) << r.messages;
        Expect_Quarter_Deflection_Of(r, sprung, P, kShear);
    }
    EXPECT_EQ(Run_Case(2, 1.02 * sprung_load, kTipSpring).status, 252);
}

}  // namespace
}  // namespace tovak
