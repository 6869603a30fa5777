// A load case and every converged trial length of its length study ask one
// routine whether the thrust lies above the buckling load: with that routine
// scripted (the scripted solver's stand-in), its answer stops the case with
// run-time error 52 or ends the study at the trial length it names, and it is
// asked once per converged solution, a case's and each trial length's.
#include <string>

#include <gtest/gtest.h>

#include "doubles/scripted_solver.h"
#include "support/lateral_input.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::SolverStep;

// The scripts are process-wide: each test starts and leaves them unset.
class AboveBucklingLoad : public ::testing::Test {
protected:
    void SetUp() override {
        test::g_above_buckling_script = nullptr;
        test::g_buckling_tests = 0;
    }
    void TearDown() override {
        test::g_above_buckling_script = nullptr;
        test::g_solver_script = nullptr;
    }
};

// One case of shear and a thrust of 100 kips, with the study (flag 0) or
// without it (1).
test::RunResult Run_Pile(int study_flag) {
    test::LateralRun run;
    run.soil = test::Elastic_Subgrade_Layer(false, 500.0, 500.0);
    run.loads = "1 1 10000.0 0.0 100000.0 " + std::to_string(study_flag) + "\n";
    return test::Run_Input(run.Text());
}

TEST_F(AboveBucklingLoad, TheCaseAndEachConvergedTrialLengthAskTheOneTest) {
    const std::string study_end =
        "Trial length 1 (60 ft) has no stable deflected shape: the axial thrust of 100000 lb lies above its buckling "
        "load; the shorter lengths were not solved.";
    struct Case {
        const char* what;
        bool (*above)(int call);
        int study_flag;
        int status;
        int asked;
        bool study_ended;
    };
    // The scripted solution balances none of its load: a case that is
    // reported ends with warning 361.
    const Case cases[] = {
        {"the case above: error 52, no study", [](int) { return true; }, 0, 252, 1, false},
        {"the case below, its first trial length above: the study ends there",
         [](int call) { return call == 2; }, 0, -361, 2, true},
        {"without a study only the case is asked", [](int) { return false; }, 1, -361, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::g_solver_script = [](int) { return SolverStep{0.1, 0.0, 0.0}; };
        test::g_above_buckling_script = c.above;
        test::g_buckling_tests = 0;
        const test::RunResult r = Run_Pile(c.study_flag);
        EXPECT_EQ(r.status, c.status) << r.messages;
        EXPECT_EQ(test::g_buckling_tests, c.asked);
        EXPECT_EQ(test::Contains(r.report, "**** Runtime Error No. 52 ****"), c.status == 252);
        EXPECT_EQ(test::Contains(r.report, study_end), c.study_ended) << r.report;
        EXPECT_EQ(test::Contains(r.messages, study_end), c.study_ended);
        EXPECT_FALSE(test::Contains(r.messages, "trial length 2"));
    }
}

}  // namespace
}  // namespace tovak
