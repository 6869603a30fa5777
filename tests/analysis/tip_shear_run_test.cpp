// Whole runs with a tip-shear curve stiffer than the pile's own tip. The
// reproducer: an elastic pile (EI = 3e10 lb-in^2, 12 in. wide, 200 in. long)
// on an elastic subgrade of 100 pci (Es = 1,200 lb/in^2, beta L = 2) under a
// head shear of 10,000 lb, with a straight tip-shear curve of 60,000 lb/in;
// the pile's own tip stiffness is 52,700 lb/in. Taken as a load at the
// previous tip deflection, such a tip shear drove the solutions apart and
// the run stopped with run-time error 10. As the tip's spring it converges,
// to the exact beam with V(L) = kt y(L): head deflection 0.17713 in.
//
// Tolerance: at the file's 100 increments the finite-difference error of the
// head deflection of such a pile is 1e-3 of it (second order, 6e-5 at 400);
// the printed value has six significant digits.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/mode_run.h"
#include "support/beam_on_foundation.h"
#include "support/report_lines.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

const char* kReproducer = "repro/tip-shear-linear-curve-never-converges/in.dat";
constexpr double kEI = 3.0e10, kEs = 100.0 * 12.0, kLength = 200.0, kShear = 10000.0;
constexpr double kDiscretisation = 2e-3;

// The number after '=' on the report's first line that starts with `label`.
double Report_Value(const test::RunResult& r, const std::string& label) {
    for (const std::string& l : r.report_lines())
        if (l.rfind(label, 0) == 0) return std::stod(l.substr(l.find('=') + 1));
    ADD_FAILURE() << "no line " << label;
    return 0.0;
}

double Exact_Head_Deflection(double kt) {
    test::BeamOnFoundation exact(kEI, kEs, 0.0, kLength);
    exact.Solve(test::Shear_Is(kShear), test::Moment_Is(0), test::Moment_Is(0),
                test::Shear_Is_Stiffness_Times_Deflection(kt));
    return exact.Y(0);
}

// The reproducer's TIP SHEAR section replaced by a straight curve of `kt`.
std::string With_Tip_Stiffness(double kt) {
    return test::Replaced(test::Test_Data(kReproducer), "2 10.0 600000.0\n", "2 10.0 " + test::Num(10.0 * kt) + "\n");
}

TEST(TipShearRun, ReproducerConvergesToTheExactBeam) {
    const test::RunResult r = test::Run_Input(test::Test_Data(kReproducer));
    ASSERT_EQ(r.status, 0) << r.messages;
    EXPECT_EQ(r.report.find("Runtime Error"), std::string::npos);
    const double y = Report_Value(r, "Pile-head deflection");
    EXPECT_NEAR(y, 0.1771, 0.00005);
    EXPECT_NEAR(y / Exact_Head_Deflection(6.0e4), 1.0, kDiscretisation);
    // A straight curve has one secant: the solutions settle at once, and the
    // case ends after the fewest iterations a case takes (6).
    EXPECT_EQ(Report_Value(r, "Number of iterations"), 6.0);
}

// From a free tip to a pinned one, through the stiffnesses where the tip
// shear as a load converged slowly (6,000 and 40,000 lb/in) or not at all.
TEST(TipShearRun, AnyTipStiffnessConvergesToTheExactBeam) {
    for (double kt : {0.0, 6.0e3, 4.0e4, 6.0e5, 6.0e7, 6.0e10}) {
        SCOPED_TRACE("tip stiffness " + std::to_string(kt));
        const test::RunResult r = test::Run_Input(With_Tip_Stiffness(kt));
        ASSERT_EQ(r.status, 0) << r.messages;
        EXPECT_NEAR(Report_Value(r, "Pile-head deflection") / Exact_Head_Deflection(kt), 1.0, kDiscretisation);
        EXPECT_EQ(Report_Value(r, "Number of iterations"), 6.0);
    }
}

}  // namespace
}  // namespace tovak
