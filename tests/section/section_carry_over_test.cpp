// What one section leaves in the working record never reaches the next:
// a drilled shaft after a prestressed pile, in the same file or in the
// call after it, is computed without the pile's prestrain and has the
// capacity and curve of the same shaft alone.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/moment_curvature_tables.h"
#include "engine/model/records.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

struct Curve {
    double capacity = 0.0;
    std::vector<double> moment, ei;
};

// Capacity and moment-curvature table of thrust t of section s, as the last
// run left them.
Curve Section_Curve(int s, int t) {
    const MomentCurvatureTablesRecord& m = MomentCurvatureTables;
    Curve c;
    c.capacity = m.NominalMomentCapacity(s, t);
    for (int p = 1; p <= m.i_Curve_Points(s, t); ++p) {
        c.moment.push_back(m.CurveMoment(s, t, p));
        c.ei.push_back(m.CurveEI(s, t, p));
    }
    return c;
}

// The prestressed pile (section 1) comes before the drilled shaft (section
// 2); the control holds the same shaft as both sections. Both computations
// of the shaft are the same arithmetic, so the tolerance is round-off only:
// 1e-12 of each value.
TEST(SectionCarryOver, ShaftAfterPrestressedPileHasTheCapacityOfTheShaftAlone) {
    Reset_All_Records();
    const test::RunResult mixed =
        test::Run_Input(test::Test_Data("repro/prestrain-leaks-into-next-concrete-section/in.dat"));
    ASSERT_EQ(mixed.status, 0) << mixed.messages;
    // The pile has prestress, so the leak would show.
    ASSERT_NE(mixed.report.find("Computation of Loss of Prestress:"), std::string::npos);
    const Curve shaft = Section_Curve(2, 1);

    Reset_All_Records();
    const test::RunResult control =
        test::Run_Input(test::Test_Data("repro/prestrain-leaks-into-next-concrete-section/control-two-shafts.dat"));
    ASSERT_EQ(control.status, 0) << control.messages;
    const Curve alone = Section_Curve(2, 1);
    EXPECT_EQ(Section_Curve(1, 1).capacity, alone.capacity);  // both control sections agree

    ASSERT_GT(alone.capacity, 0.0);
    EXPECT_NEAR(shaft.capacity, alone.capacity, 1e-12 * alone.capacity);
    ASSERT_EQ(shaft.moment.size(), alone.moment.size());
    for (std::size_t p = 0; p < alone.moment.size(); ++p) {
        EXPECT_NEAR(shaft.moment[p], alone.moment[p], 1e-12 * std::fabs(alone.moment[p])) << "point " << p + 1;
        EXPECT_NEAR(shaft.ei[p], alone.ei[p], 1e-12 * std::fabs(alone.ei[p])) << "point " << p + 1;
    }
}

// An EI-only run of a prestressed pile, then a complete run of a drilled
// shaft in the same process: the second call writes what it writes in a
// fresh process.
TEST(SectionCarryOver, ShaftInTheCallAfterAPrestressedPileWritesWhatAFreshRunWrites) {
    const std::string first = test::Test_Data("repro/two-call-prestrain-carried/call1/in.dat");
    const std::string second = test::Test_Data("repro/two-call-prestrain-carried/call2/in.dat");
    Reset_All_Records();
    const test::RunResult before = test::Run_Input(first);
    ASSERT_EQ(before.status, 0) << before.messages;
    const test::RunResult after = test::Run_Input(second);

    Reset_All_Records();
    const test::RunResult fresh = test::Run_Input(second);
    ASSERT_EQ(fresh.status, 0) << fresh.messages;
    test::Expect_Same_Files(fresh, after, "the shaft after the prestressed pile");
}

}  // namespace
}  // namespace tovak
