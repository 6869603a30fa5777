// Values no pile, soil or load can have stop when their line is read, with
// input-data error 84 naming the quantity, the value, its range and the
// line: absurd finite steel stresses, prestressing forces and deflections
// that would overflow results into asterisks, and values that would divide
// to infinity (a y-multiplier of 0, a subnormal aggregate size) where 0
// either has a rule of its own or no meaning.
#include <cctype>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/records.h"
#include "run/harness_reset.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

// The text with its line `line` (from 1) replaced.
std::string With_Line(const std::string& text, int line, const std::string& replacement) {
    std::istringstream in(text);
    std::string out, current;
    for (int n = 1; std::getline(in, current); ++n) out += (n == line ? replacement : current) + "\n";
    return out;
}

bool Has_Line(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line == text) return true;
    return false;
}

struct Case {
    const char* what;
    const char* fixture;
    int line;
    const char* replacement;
    const char* quantity;  // as the Problem line names it
    const char* value;     // as the Problem line shows it
    const char* range;     // the range line's text in its parentheses
};

class PhysicalRanges : public ::testing::TestWithParam<Case> {};

TEST_P(PhysicalRanges, StopWhenReadNamingQuantityValueRangeAndLine) {
    const Case& c = GetParam();
    Reset_All_Records();
    const std::string input = With_Line(test::Test_Data(c.fixture), c.line, c.replacement);
    const test::RunResult r = test::Run_Input(input);
    EXPECT_EQ(r.status, 184) << c.what << "\n" << r.messages;
    const std::string problem = std::string("Problem:  The ") + c.quantity + " on line " + std::to_string(c.line) +
                                " of the input data file is " + c.value + ",";
    const std::string range = std::string("          outside its physical range (") + c.range + "):";
    for (const std::vector<std::string>& lines : {r.message_lines(), r.report_lines()}) {
        EXPECT_TRUE(Has_Line(lines, "**** Input Data Error No. 84 ****")) << c.what;
        EXPECT_TRUE(Has_Line(lines, problem)) << c.what << "\n" << problem << "\n" << r.messages;
        EXPECT_TRUE(Has_Line(lines, range)) << c.what << "\n" << range << "\n" << r.messages;
        EXPECT_TRUE(Has_Line(lines, std::string("          ") + c.replacement)) << c.what;
    }
    EXPECT_TRUE(Has_Line(r.report_lines(), "Tovak ended prematurely due to input error number INP00084")) << c.what;
    // Nothing of the section or the analysis was computed.
    EXPECT_EQ(r.report.find("Axial Thrust Force = "), std::string::npos) << c.what;
}

constexpr const char* kPipe = "repro/pipe-yield-1e305-asterisks-at-status0/in.dat";
constexpr const char* kShaft = "repro/aggregate-size-subnormal-error60/control-aggregate-0.dat";
constexpr const char* kHollow = "repro/strands-inside-the-void-status0/in.dat";
constexpr const char* kModifiers = "repro/py-y-multiplier-zero-error60/in.dat";
constexpr const char* kShippedModifiers = "py-modifiers-pile.dat";
constexpr const char* kModes = "echo-analysis-controls-pile.dat";
constexpr const char* kAllSections = "input-all-loading-sections.dat";
constexpr const char* kLrfd = "lrfd-zero-capacity.dat";

INSTANTIATE_TEST_SUITE_P(
    Values, PhysicalRanges,
    ::testing::Values(
        Case{"pipe yield stress of 1e305 psi", kPipe, 34, "1e305", "yield stress of the pipe (psi)", "1e+305",
             "at most 1e+07 psi"},
        Case{"pipe modulus of 1e306 psi", kModifiers, 35, "1e306", "elastic modulus of the pipe (psi)", "1e+306",
             "at most 1e+08 psi"},
        Case{"bar yield stress of 1e305 psi", kShaft, 39, "1e305", "yield stress of the bars (psi)", "1e+305",
             "at most 1e+07 psi"},
        Case{"bar modulus of 1e12 psi", kShaft, 40, "1e12", "elastic modulus of the bars (psi)", "1e+12",
             "at most 1e+08 psi"},
        Case{"concrete strength of 1e305 psi", kShaft, 33, "1e305", "compressive strength of the concrete (psi)",
             "1e+305", "at most 1e+05 psi"},
        Case{"subnormal aggregate size", kShaft, 34, "1e-310", "maximum coarse aggregate size (in)", "1e-310",
             "0, or at least 0.001 in"},
        Case{"negative aggregate size", kShaft, 34, "-0.75", "maximum coarse aggregate size (in)", "-0.75",
             "0, or at least 0.001 in"},
        Case{"prestressing force of 1e20 lb", kHollow, 42, "1e20", "initial prestressing force (lb)", "1e+20",
             "from 0 to 1e+08 lb"},
        Case{"negative prestressing force", kHollow, 42, "-400", "initial prestressing force (lb)", "-400",
             "from 0 to 1e+08 lb"},
        Case{"listed pushover deflection of 1e300 in", kModes, 54, "1e300", "pushover deflection 1 (in)", "1e+300",
             "a magnitude of at most 10000 in"},
        Case{"generated pushover deflection of -1e300 in", kAllSections, 90, "-1e300",
             "maximum pushover deflection (in)", "-1e+300", "a magnitude of at most 10000 in"},
        Case{"stiffness-matrix deflection of 1e300 in", kModes, 48, "1e300", "maximum pile-head deflection (in)",
             "1e+300", "a magnitude of at most 10000 in"},
        Case{"printed p-y depth of 1e-300 ft", kAllSections, 76, "1 1e-300", "depth of printed p-y curve 1 (ft)",
             "1e-300", "0, or a magnitude from 1e-06 to 1e+06 ft"},
        Case{"printed p-y depth of 1e300 ft", kAllSections, 77, "2 1e300", "depth of printed p-y curve 2 (ft)",
             "1e+300", "0, or a magnitude from 1e-06 to 1e+06 ft"},
        Case{"y-multiplier of 0", kModifiers, 46, "1 0.0 0.5 0", "y-multiplier of point 1", "0",
             "from 1e-06 to 1e+06"},
        Case{"p-multiplier of -1", kShippedModifiers, 47, "2 60.0 -1 1.0", "p-multiplier of point 2", "-1",
             "from 1e-06 to 1e+06"},
        Case{"subnormal y-multiplier", kShippedModifiers, 47, "2 60.0 1.0 1e-310", "y-multiplier of point 2", "1e-310",
             "from 1e-06 to 1e+06"},
        Case{"subnormal modifier depth", kShippedModifiers, 47, "2 1e-310 1.0 1.0", "depth of point 2 (ft)", "1e-310",
             "0, or a magnitude from 1e-06 to 1e+06 ft"},
        Case{"subnormal resistance factor", kLrfd, 95, "1 1.25 0 0 0 0 0 0 0 0 0 0 0 0 1e-310 0.9",
             "resistance factor for moment", "1e-310", "0 or less, or from 0.001 to 1"},
        Case{"resistance factor above 1", kLrfd, 95, "1 1.25 0 0 0 0 0 0 0 0 0 0 0 0 0.9 2",
             "resistance factor for shear", "2", "0 or less, or from 0.001 to 1"},
        Case{"subnormal elastic-plastic capacity", kLrfd, 34, "1e-310", "plastic moment capacity at the top (in-lb)",
             "1e-310", "0 or less, or from 1 to 1e+12 in-lb"}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// The reproducers as they stand: each stops at reading with error 84 where
// it ended with asterisks at status 0 or with error 60; the run with an
// aggregate size of 0 beside the subnormal one runs to its end.
TEST(PhysicalRangesReproducers, StopAtReading) {
    struct Repro {
        const char* fixture;
        int status;
        const char* problem;
    };
    const Repro repros[] = {
        {kPipe, 184, "Problem:  The yield stress of the pipe (psi) on line 34 of the input data file is 1e+305,"},
        {kModifiers, 184, "Problem:  The y-multiplier of point 1 on line 46 of the input data file is 0,"},
        {"repro/aggregate-size-subnormal-error60/in.dat", 184,
         "Problem:  The maximum coarse aggregate size (in) on line 34 of the input data file is 1e-310,"},
        {kShaft, 0, nullptr},
    };
    for (const Repro& c : repros) {
        Reset_Engine_State();
        const test::RunResult r = test::Run_Input(test::Test_Data(c.fixture));
        EXPECT_EQ(r.status, c.status) << c.fixture << "\n" << r.messages;
        if (c.problem != nullptr) {
            EXPECT_TRUE(Has_Line(r.message_lines(), c.problem)) << c.fixture << "\n" << r.messages;
        }
        EXPECT_EQ(r.plot.find('*'), std::string::npos) << c.fixture;
        EXPECT_EQ(r.report.find("Runtime Error No. 60"), std::string::npos) << c.fixture;
    }
}

// SI input has its ranges in its own units: kPa, and kilonewtons for the
// prestressing force.
TEST(PhysicalRangesSI, RangesInTheUnitsOfTheFile) {
    struct SICase {
        const char* fixture;
        int line;
        const char* replacement;
        const char* range;
    };
    const SICase cases[] = {{kPipe, 34, "1e8", "          outside its physical range (at most 6.9e+07 kPa):"},
                            {kHollow, 42, "5e5", "          outside its physical range (from 0 to 440000 kN):"}};
    for (const SICase& c : cases) {
        Reset_Engine_State();
        const std::string input = With_Line(With_Line(test::Test_Data(c.fixture), 9, "Units SI"), c.line, c.replacement);
        const test::RunResult r = test::Run_Input(input);
        EXPECT_EQ(r.status, 184) << c.fixture << "\n" << r.messages;
        EXPECT_TRUE(Has_Line(r.message_lines(), c.range)) << c.fixture << "\n" << r.messages;
    }
    // A real SI prestressing force, 2 MN, is read on.
    Reset_All_Records();
    const test::RunResult r = test::Run_Input(With_Line(With_Line(test::Test_Data(kHollow), 9, "Units SI"), 42, "2000"));
    EXPECT_EQ(r.messages.find("Input Data Error No. 84"), std::string::npos) << r.messages;
}

// The values the rules for 0 cover keep them, and values at the bounds run:
// an aggregate size of 0 (no ratio printed), the shipped multipliers, the
// resistance factors of 0 (the default 0.75), an elastic-plastic capacity
// of 0 (the elastic line), a pipe of 1e7 psi yield and 1e8 psi modulus.
TEST(PhysicalRangesAtTheBounds, RunAsBefore) {
    struct Run {
        const char* fixture;
        std::vector<std::pair<int, const char*>> lines;  // replaced lines
    };
    const Run runs[] = {{kShaft, {}},
                        {kShippedModifiers, {}},
                        {kLrfd, {}},
                        {"lrfd-battered-two-load-types.dat", {}},
                        {kPipe, {{34, "1e7"}, {35, "1e8"}}},
                        {kModes, {{54, "-10000"}}}};
    for (const Run& run : runs) {
        Reset_Engine_State();
        std::string input = test::Test_Data(run.fixture);
        for (const auto& [line, replacement] : run.lines) input = With_Line(input, line, replacement);
        const test::RunResult r = test::Run_Input(input);
        EXPECT_NE(r.status, 184) << run.fixture << "\n" << r.messages;
        EXPECT_EQ(r.messages.find("Input Data Error No. 84"), std::string::npos) << run.fixture;
    }
}

}  // namespace
}  // namespace tovak
