// The run-time errors of the load-case loop, reached with a scripted solver:
// 9 (excess deflection), 10 (no convergence, with its advice, also where the
// deflections settle with the tip shear off its curve) and 28 (a deflection
// that is not a number).
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "doubles/scripted_solver.h"
#include "engine/model/codes.h"
#include "support/lateral_input.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::SolverStep;

// The default loads give one case of 10000 shear without thrust; kHeadDeflectionMoment instead
// imposes a head deflection of 0.5. The last field, 1, leaves out the length study, so the script
// serves the load case alone. A script must be set before this is called, because the run starts
// solving at once and nothing in this file resets the script between tests.
test::RunResult Run_Pile(int load_type = kHeadShearMoment) {
    test::LateralRun run;
    run.soil = test::Elastic_Subgrade_Layer(false, 500.0, 500.0);
    run.loads = load_type == kHeadDeflectionMoment ? "1 4 0.5 0.0 0.0 1\n" : "1 1 10000.0 0.0 0.0 1\n";
    return test::Run_Input(run.Text());
}

// The lines from the first equal to `first`, `count` of them.
std::vector<std::string> From(const std::vector<std::string>& lines, const std::string& first, std::size_t count) {
    // Whole lines are compared, so leading and trailing blanks in the expected text count. The
    // first match wins, and the result is shorter than count when the text ends early.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == first)
            return std::vector<std::string>(lines.begin() + static_cast<long>(i),
                                            lines.begin() + static_cast<long>(std::min(lines.size(), i + count)));
    // A missing line gives an empty vector, so callers can test for presence or absence with a
    // count of 1.
    return {};
}

int Count_Prefix(const std::vector<std::string>& lines, const std::string& prefix) {
    int n = 0;
    // Searching backwards from position 0 can match only at the start of the line, so a prefix
    // found further along is not counted.
    for (const std::string& l : lines) n += l.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

// The head is at 150 in from the first solution, beyond the limit of 100 in, but the limit is not
// tested before iteration 11. The change stays at 1.0, so the case cannot converge first. The
// status is 200 plus the error number.
TEST(LoadCaseErrors, ExcessDeflectionFromIteration11) {
    test::g_solver_script = [](int) { return SolverStep{150.0, 1.0, 0.5}; };
    const test::RunResult r = Run_Pile();
    EXPECT_EQ(r.status, 209);
    const std::vector<std::string> report = {
        "**** Runtime Error No. 9 ****",
        "",
        "An error in the analysis was detected by the program.  ",
        "",
        "Problem:  The computed deflection is larger than the specified excess deflection limit.",
        "",
        "The computed deflection of the pile head is   1.5000E+02 in ",
        "",
        "The specified excess deflection limit is      1.0000E+02 in ",
        "",
        "This error may be due to overloading the pile or bad input data.",
        "",
        "",
        "Solution:  Please check input values for pile loading and soil properties for accuracy ",
        "",
        "and/or increase the diameter and/or length of the pile if necessary.",
        "",
        "",
        "",
        "Tovak ended prematurely due to runtime error number RUN00009"};
    EXPECT_EQ(From(r.report_lines(), report[0], report.size()), report);
    // The messages carry the same block with fewer empty lines, so its indices fall behind those
    // of the report: by one from m[7], by two from m[11]. The size is asserted first because the
    // checks below index into the vector.
    const std::vector<std::string> m = From(r.message_lines(), report[0], 15);
    ASSERT_EQ(m.size(), 15u);
    EXPECT_EQ(m[6], report[6]);
    EXPECT_EQ(m[7], report[8]);  // no empty line after the computed deflection
    EXPECT_EQ(m[10], "");
    EXPECT_EQ(m[11], report[13]);  // one empty line, not two
    // Iteration 11 still writes its progress line before the limit stops the case.
    EXPECT_EQ(Count_Prefix(r.message_lines(), "Analysis Case 1,"), 11);
    EXPECT_TRUE(From(r.message_lines(), "The analysis ended due to runtime error No. 9.", 1).size() == 1);
}

TEST(LoadCaseErrors, NotANumberStopsBeforeTheProgressLine) {
    test::g_solver_script = [](int it) {
        return SolverStep{it == 3 ? std::numeric_limits<double>::quiet_NaN() : 1.0, 1.0, 0.0};
    };
    const test::RunResult r = Run_Pile();
    EXPECT_EQ(r.status, 228);
    EXPECT_EQ(From(r.report_lines(), "**** Runtime Error No. 28 ****", 3),
              (std::vector<std::string>{"**** Runtime Error No. 28 ****", "",
                                        "Top deflection is Not-A-Number after iteration 3"}));
    // Iterations 1 and 2 wrote their progress lines; iteration 3 stopped before writing its own.
    EXPECT_EQ(Count_Prefix(r.message_lines(), "Analysis Case 1,"), 2);
    // Error 9 closes the report with this line, error 28 does not.
    EXPECT_EQ(r.report.find("Tovak ended prematurely"), std::string::npos);

    // An infinite value is treated like one that is not a number. Here the head deflection is
    // finite, so it is the test of the largest change that stops the run, already at iteration 1.
    test::g_solver_script = [](int) { return SolverStep{1.0, std::numeric_limits<double>::infinity(), 0.0}; };
    const test::RunResult r2 = Run_Pile();
    EXPECT_EQ(r2.status, 228);
    EXPECT_FALSE(From(r2.report_lines(), "Maximum change in deflection is Not-A-Number after iteration 1", 1).empty());
}

// The step is returned unchanged at every iteration, so the change never shrinks and the advice
// depends only on these constant values.
struct AdviceCase {
    const char* what;
    SolverStep step;
    std::vector<std::string> advice;  // the lines after the recommendations heading
};

// The expected estimates fit 100 + (change - 1e-5) / change of the change: (1e-3 - 1e-5) / 1e-5 =
// 99 gives 199, and (5e-5 - 1e-5) / 1e-8 = 4000 gives 4100. A zero divisor leaves no finite
// estimate, and the number field is filled with asterisks. The first two cases also lie on either
// side of the 0.0001 in limit for the tolerance.
TEST(LoadCaseErrors, NoConvergenceAndItsAdvice) {
    static std::vector<AdviceCase> cases = {
        {"estimate below 1000, change above the limit",
         {1.0, 1.0e-3, 1.0e-5},
         {"The estimated number of iterations needed to obtain a solution for the current convergence ",
          "tolerance value is 199 iterations.", "",
          "A solution may be possible by increasing the maximum number of iterations to above this value.",
          "The analysis of convergence performance found that it is not likely that a ",
          "solution can be obtained by changing the solution criteria for this problem. ",
          "However, the maximum number of iterations is less than 1000, so a solution ",
          "may be obtained by raising the maximum number of iterations to 1000.", ""}},
        {"change below the limit: the tolerance block",
         {1.0, 5.0e-5, 1.0e-8},
         {"The estimated number of iterations needed to obtain a solution for the current convergence ",
          "tolerance value is 4100 iterations.", "",
          "The estimated number of iterations required to obtain a solution is greater than 1000, so a ",
          "solution can only be obtained if the convergence tolerance is increased in value.", "",
          "The current value for convergence tolerance is less than the recommended upper limit of ",
          "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value ",
          "greater than   5.0000E-05 in.", "",
          "It is recommended that the convergence tolerance not be raised above 0.0001 inches.", ""}},
        {"a change that no longer changes: no finite estimate",
         {1.0, 1.0e-2, 0.0},
         {"The estimated number of iterations needed to obtain a solution for the current convergence ",
          "tolerance value is ********** iterations.", "",
          "The estimated number of iterations required to obtain a solution is greater than 1000, so a ",
          "solution can only be obtained if the convergence tolerance is increased in value.", "",
          "The analysis of convergence performance found that it is not possible to obtain a ",
          "solution by changing the solution criteria for this problem. This indicates that  ",
          "the pile is loaded above its structural and/or geotechnical capacity."}},
    };
    for (const AdviceCase& c : cases) {
        // The script is a plain function pointer, so its lambda cannot capture; a static variable
        // is reachable without capture. It is assigned separately below because an initializer
        // would run only for the first case.
        static SolverStep step;
        step = c.step;
        test::g_solver_script = [](int) { return step; };
        const test::RunResult r = Run_Pile();
        EXPECT_EQ(r.status, 210) << c.what;
        const std::string heading = "convergence performancefor the last analysis. ";
        // Two extra lines are taken, the heading and the line after it, and dropped before the
        // comparison. The size assertion keeps that erase within the vector.
        std::vector<std::string> got = From(r.report_lines(), heading, c.advice.size() + 2);
        ASSERT_GE(got.size(), 2u) << c.what;
        got.erase(got.begin(), got.begin() + 2);
        EXPECT_EQ(got, c.advice) << c.what;
        EXPECT_FALSE(From(r.report_lines(), "Tovak ended prematurely due to runtime error number RUN00010", 1).empty());
        EXPECT_FALSE(From(r.report_lines(), "  ****  Runtime Error No. 10  ****  ", 1).empty());
        EXPECT_FALSE(From(r.message_lines(), "The analysis ended due to runtime error No. 10.", 1).empty());
    }
}

// A load case whose deflections have settled does not end while the tip
// shear of its solution is off the tip-shear curve: it ends at the first
// solution on the curve, or with run-time error 10.
TEST(LoadCaseErrors, TipShearOffTheCurveKeepsTheCaseGoing) {
    // The change is 0 from the start, so only the tip shear holds the case back: it is off the
    // curve through iteration 11, and the case ends at iteration 12.
    test::g_solver_script = [](int it) { return SolverStep{1.0, 0.0, 0.0, it <= 11}; };
    test::RunResult r = Run_Pile();
    EXPECT_EQ(test::Loop_Status(r.status), 0) << r.messages;
    EXPECT_EQ(Count_Prefix(r.report_lines(), "Number of iterations             =             12"), 1);
    // With the tip shear never on the curve, the iterations run out although the deflections have
    // settled.
    test::g_solver_script = [](int) { return SolverStep{1.0, 0.0, 0.0, true}; };
    r = Run_Pile();
    EXPECT_EQ(r.status, 210);
}

// The script returns the imposed head deflection of 0.5, but its change stays at 1e-3, so the case
// ends with error 10. The convergence message must be absent, while the completion messages and
// the plot data of the case are still written.
TEST(LoadCaseErrors, DeflectionAndMomentCaseIsStillReported) {
    test::g_solver_script = [](int) { return SolverStep{0.5, 1.0e-3, 1.0e-5}; };
    const test::RunResult r = Run_Pile(kHeadDeflectionMoment);
    EXPECT_EQ(r.status, 210);
    const std::vector<std::string> m = r.message_lines();
    EXPECT_TRUE(From(m, "The convergence criteria have been met for load case 1", 1).empty());
    EXPECT_FALSE(From(m, "Completed Analysis for Load Case 1", 1).empty());
    EXPECT_FALSE(From(m, "Completed Analysis of All Pile Loading Cases", 1).empty());
    EXPECT_NE(r.plot.find("Line 11: Num. points on Ytop vs. Length curve for load case 1"), std::string::npos);
}

}  // namespace
}  // namespace tovak
