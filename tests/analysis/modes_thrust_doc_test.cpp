// The passages of the input-format document on the bending stiffness the
// analysis modes take from the sections' tables, each held to the engine:
// a pushover under load cases takes the tables at their thrusts with no
// extrapolation (3.4 % unconservative above them), and the buckling trials
// take the same tables, without load cases tables at their own thrusts.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/document_text.h"
#include "support/lateral_input.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::Document_Words;

const std::string kOneCase = "LOADING\n1\n1 1 10000.0 0.0 200000.0 1\n0\n";

// The pushover reproducer's twin with `loading` for its load cases.
std::string Pushover_Under(const std::string& loading) {
    return test::Replaced(test::Repro_File("pushover-without-loading-elastic-answer", "with-load-case.dat"), kOneCase,
                          loading);
}

// The same pipe under a buckling analysis: a shear of 80,000 lb, trials of 0
// to 600 kips, with `loading` (empty: none) and the pipe section replaced by
// `section` where it is not empty.
std::string Buckling_Under(const std::string& loading, const std::string& section = "") {
    std::string t = test::Repro_File("pushover-without-loading-elastic-answer", "with-load-case.dat");
    t = test::Replaced(t, "ComputePushover YES", "ComputePushover NO");
    t = test::Replaced(t, "ComputePileBuckling NO", "ComputePileBuckling YES");
    t = test::Replaced(t, "PILE PUSHOVER ANALYSIS DATA\n1\n0\n6\n3.0\n0.1\n200000.0\n",
                       "PILE BUCKLING ANALYSIS DATA\n1\n4\n80000.0\n0.0\n0.0\n0.0\n600000.0\n");
    t = test::Replaced(t, kOneCase, loading);
    if (!section.empty()) t = test::Replaced(t, "4\n60.0\n24.0\n0.5\n36000.0\n29000000.0\n", section);
    return t;
}

std::string Cases(const std::vector<std::string>& thrusts) {
    std::string s = "LOADING\n" + std::to_string(thrusts.size()) + "\n";
    for (std::size_t k = 0; k < thrusts.size(); ++k)
        s += std::to_string(k + 1) + " 1 10000.0 0.0 " + thrusts[k] + " 1\n";
    return s + "0\n";
}

// The rows of the report table under `heading`, as printed.
std::vector<std::string> Rows(const test::RunResult& r, const std::string& heading) {
    const std::vector<std::string> lines = r.report_lines();
    std::vector<std::string> rows;
    std::size_t k = 0;
    while (k < lines.size() && lines[k].find(heading) == std::string::npos) ++k;
    while (k < lines.size() && lines[k].find("------") == std::string::npos) ++k;
    for (++k; k < lines.size() && !lines[k].empty(); ++k) rows.push_back(lines[k]);
    return rows;
}

// Number `n` (0-based) of a printed row.
double Field(const std::string& row, int n) {
    std::istringstream in(row);
    std::string item;
    for (int i = 0; i <= n; ++i) in >> item;
    return std::stod(item);
}

TEST(ModesThrustDocument, APushoverAboveEveryLoadCaseThrustTakesTheNearestTable) {
    const std::string doc = Document_Words();
    EXPECT_NE(doc.find("With load cases, the pushover and the stiffness matrix take the sections' tables at the load "
                       "cases' thrusts, with no extrapolation beyond them"),
              std::string::npos);
    EXPECT_NE(doc.find("prints a largest moment of 9874149 in-lb, 3.4 % above the 9553266 in-lb it prints under a "
                       "load case at 200 kips"),
              std::string::npos);
    const std::string table = "Pushover      Pile-head";
    const test::RunResult at_0 = test::Run_Input(Pushover_Under(Cases({"0.0"})));
    const test::RunResult at_200 = test::Run_Input(Pushover_Under(Cases({"200000.0"})));
    const test::RunResult at_100 = test::Run_Input(Pushover_Under(Cases({"100000.0"})));
    const test::RunResult at_0_100 = test::Run_Input(Pushover_Under(Cases({"0.0", "100000.0"})));
    const auto rows_0 = Rows(at_0, table), rows_200 = Rows(at_200, table);
    ASSERT_EQ(rows_0.size(), 6u);
    ASSERT_EQ(rows_200.size(), 6u);
    // The last step's largest moment, in-lb, as printed.
    EXPECT_EQ(Field(rows_0.back(), 4), 9874149.0);
    EXPECT_EQ(Field(rows_200.back(), 4), 9553266.0);
    EXPECT_NEAR(Field(rows_0.back(), 4) / Field(rows_200.back(), 4), 1.034, 0.0005);
    // Above the largest of two thrusts the pushover takes that one's table
    // alone: every step as under that load case by itself.
    EXPECT_EQ(Rows(at_0_100, table), Rows(at_100, table));
    EXPECT_NE(Rows(at_100, table), rows_200);
}

TEST(ModesThrustDocument, BucklingTrialsTakeTheTablesAtTheLoadCasesThrusts) {
    const std::string doc = Document_Words();
    EXPECT_NE(doc.find("The buckling trials take the same bending stiffness"), std::string::npos);
    EXPECT_NE(doc.find("deflects 1.30903 in at 600 kips under a load case at 0 and 1.81793 in under one at 600 kips"),
              std::string::npos);
    EXPECT_NE(doc.find("Without load cases every trial finds a table at its own thrust"), std::string::npos);
    const std::string table = "   Trial          Axial";
    const auto at_0 = Rows(test::Run_Input(Buckling_Under(Cases({"0.0"}))), table);
    const auto at_600 = Rows(test::Run_Input(Buckling_Under(Cases({"600000.0"}))), table);
    const auto both = Rows(test::Run_Input(Buckling_Under(Cases({"0.0", "600000.0"}))), table);
    ASSERT_EQ(at_0.size(), 4u);
    ASSERT_EQ(at_600.size(), 4u);
    ASSERT_EQ(both.size(), 4u);
    // The pile-head deflection of the last trial, inches.
    EXPECT_EQ(Field(at_0.back(), 2), 1.30903);
    EXPECT_EQ(Field(at_600.back(), 2), 1.81793);
    EXPECT_EQ(both.front(), at_0.front());
    EXPECT_EQ(both.back(), at_600.back());
    // Between the two thrusts, interpolated: neither run's trial.
    EXPECT_NE(both[1], at_0[1]);
    EXPECT_NE(both[1], at_600[1]);
    // Without a load case, pushover or matrix: the trials of load cases at
    // every trial's thrust, not those of an elastic section of the pipe's
    // E I.
    const double pi = 3.14159265358979323846;
    const std::string A = test::Num(pi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0));
    const std::string I = test::Num(pi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4)));
    const std::string elastic =
        "11\n60.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n" + A + "\n" + A + "\n" + I + "\n" + I + "\n";
    const auto without = Rows(test::Run_Input(Buckling_Under("")), table);
    ASSERT_EQ(without.size(), 4u);
    EXPECT_EQ(without,
              Rows(test::Run_Input(Buckling_Under(Cases({"0.0", "200000.0", "400000.0", "600000.0"}))), table));
    EXPECT_NE(without.back(), Rows(test::Run_Input(Buckling_Under("", elastic)), table).back());
}

}  // namespace
}  // namespace tovak
