// The engine's fast paths (engine/fast_paths.h) keep every byte of the
// paths they replace: the p-y passes after the first of a step take what
// each node kept from it, and the stiffness update takes an interior node's
// moment alone. Every case is run with them on and off from the engine's
// state at load, and every file of its directory (report, plot, run
// messages, moment-versus-EI files) is compared byte for byte but for the
// clock lines. The cases reach what a fast path must not hide: the warnings
// counted at every pass, sloping ground (whose factors follow the
// deflection), layers whose curves take the equivalent depth, the
// multipliers, soil movement, steps that move the node depths (a length
// study, a pushover), a curve that is not a number, the iteration and
// deflection limits (whose runs print after a stiffness update), an
// elastic-plastic section, the stress column of an elastic one and a
// section with fewer tables than the list holds thrusts.
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "run/harness_reset.h"
#include "engine/fast_paths.h"
#include "support/run_compare.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

struct Case {
    const char* name;
    const char* folder;  // below the source root; its NAMES.DAT and MEI names, where it has them
    const char* input;   // the input's file name in the folder
    std::vector<std::pair<std::string, std::string>> edits;  // made on the input, in order
};

fs::path Source_Root() { return fs::path(TOVAK_SOURCE_DIR).parent_path(); }

// The status and every file the run leaves in its directory, clock lines masked.
Files Run_Case(const Case& c, const std::string& input) {
    test::RunDirectory d;
    const fs::path folder = Source_Root() / c.folder;
    if (fs::exists(folder / "NAMES.DAT")) {
        for (const char* name : {"NAMES.DAT", "M_vs_EI_report_names.txt"})
            if (fs::exists(folder / name)) fs::copy_file(folder / name, d.path() / name);
        test::Write_File(d.path() / c.input, input);
    } else {
        d.Write_Standard_Names();
        d.Write_Input(input);
    }
    const test::RunResult r = d.Run();
    Files files{{"<status>", std::to_string(r.status)}, {"<stderr>", r.stderr_text}};
    for (const auto& e : fs::directory_iterator(d.path()))
        if (e.is_regular_file()) files[e.path().filename().string()] = test::Without_Clock(test::Read_File(e.path()));
    return files;
}

std::string Edited_Input(const Case& c) {
    std::string text = test::Read_File(Source_Root() / c.folder / c.input);
    for (const auto& [from, to] : c.edits) text = test::Replaced(text, from, to);
    return text;
}

// A run with the fast paths on or off, from the engine's state at load.
Files Fresh_Run(const Case& c, const std::string& input, bool fast) {
    Reset_Engine_State();
    Set_Fast_Paths(fast);
    Files files = Run_Case(c, input);
    Set_Fast_Paths(true);
    return files;
}

void Expect_Same(const Files& expected, const Files& got, const std::string& what) {
    ASSERT_EQ(expected.size(), got.size()) << what << ": the runs left different files";
    for (const auto& [name, text] : expected) {
        const auto it = got.find(name);
        ASSERT_NE(it, got.end()) << what << ": " << name;
        EXPECT_EQ(test::First_Difference(text, it->second), "") << what << ": " << name;
    }
}

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        // Soft clay over API sand over stiff clay with k: three criteria
        // whose later layers take the equivalent depth.
        {"three criteria", "examples/drilled-shaft", "drilled-shaft.dat", {}},
        // Each criterion's strength or friction warning, at every node of every pass.
        {"warnings of every criterion",
         "examples/drilled-shaft",
         "drilled-shaft.dat",
         {{"50.0 400.0 0.02", "50.0 1400.0 0.02"},
          {"60.0 32.0 0.0", "60.0 18.0 0.0"},
          {"120.0 2500.0 0.005 800.0", "120.0 9000.0 0.005 800.0"}}},
        {"sloping ground", "examples/drilled-shaft", "drilled-shaft.dat", {{"BATTER AND SLOPE\n0.0", "BATTER AND SLOPE\n8.0"}}},
        {"battered pile", "examples/drilled-shaft", "drilled-shaft.dat", {{"SLOPE\n0.0\n0.0", "SLOPE\n0.0\n6.0"}}},
        {"cyclic loading", "examples/drilled-shaft", "drilled-shaft.dat", {{"Loading STATIC     1", "Loading CYCLIC     50"}}},
        {"iteration limit", "examples/drilled-shaft", "drilled-shaft.dat", {{"Iterations 500", "Iterations 7"}}},
        {"deflection limit", "examples/drilled-shaft", "drilled-shaft.dat", {{"MaxDeflection 100.0", "MaxDeflection 0.05"}}},
        {"printed curves", "examples/drilled-shaft", "drilled-shaft.dat", {{"PrintPYCurves NO", "PrintPYCurves YES"}}},
        {"free-head pile", "examples/free-head-pile", "free-head-pile.dat", {}},
        {"stiff clay over sand", "tests/data", "shaft-in-stiff-clay-over-sand.dat", {}},
        {"stiff clay layers", "tests/data", "stiff-clay-layers-pile.dat", {}},
        {"p- and y-multipliers", "tests/data", "py-modifiers-pile.dat", {}},
        {"soil movement", "tests/data", "soil-movement-pile.dat", {}},
        {"every loading and section, soil movement and pushover", "tests/data", "input-all-loading-sections.dat", {}},
        {"elastic-plastic section", "tests/data", "elastic-plastic-fixed-head-yields.dat", {}},
        // Its stiffness below the capacity is each node's own.
        {"tapered elastic-plastic section",
         "tests/data",
         "elastic-plastic-fixed-head-yields.dat",
         {{"24\n24\n0.5\n0.5\n36.913713679680072\n36.913713679680072\n2549.3533510029047\n2549.3533510029047",
           "24\n18\n0.5\n0.5\n36.913713679680072\n15.0\n2549.3533510029047\n1400.0"}}},
        {"stress of an elastic section", "tests/data", "elastic-subgrade-pile.dat", {}},
        // A shaft over a section of user curves, whose three thrusts replace
        // the list: the shaft has one table, and its nodes none toward the
        // next thrust.
        {"a section of fewer tables than thrusts over user curves",
         "examples/drilled-shaft",
         "drilled-shaft.dat",
         {{"SECTIONS\n1\n1\n1\n60.0", "SECTIONS\n2\n1\n1\n30.0"},
          {"3.0\n0.0\nSOIL LAYERS",
           "3.0\n0.0\n2\n13\n30.0\n36.0\n3\n"
           "100000.0\n3\n1.1E6\n3.3E11\n1.1E7\n2.2E11\n3.3E7\n5.5E10\n"
           "150000.0\n3\n1.0E6\n3.0E11\n1.0E7\n2.0E11\n3.0E7\n5.0E10\n"
           "200000.0\n3\n9.0E5\n2.7E11\n9.0E6\n1.8E11\n2.7E7\n4.5E10\nSOIL LAYERS"},
          {"1 1 20000.0 0.0 100000.0 1", "1 1 20000.0 0.0 120000.0 1"},
          {"2 1 40000.0 0.0 100000.0 1", "2 1 40000.0 0.0 120000.0 1"},
          {"3 1 60000.0 0.0 100000.0 1", "3 1 60000.0 0.0 120000.0 1"}}},
        {"length study and pushover", "tests/data/repro/length-study-changes-following-modes", "in.dat", {}},
        // SI: node moments enter the tables unscaled, and the layouts print SI labels.
        {"SI pipe with a tip-shear curve and printed curves", "tests/data", "si-pipe-tip-shear-printed-curves.dat", {}},
        {"SI pipe with a tip-shear curve", "tests/data", "si-pipe-tip-shear-printed-curves.dat",
         {{"PrintPYCurves YES", "PrintPYCurves NO"}}},
        {"pushover stopped early", "tests/data/repro/pushover-stops-early-status0", "in.dat", {}},
        {"soft clay whose printed curve is not a number",
         "tests/data/repro/soft-clay-zero-c-at-interface-printed-curve-nan",
         "in.dat",
         {}},
        {"warning 303 in a layer gap", "tests/data/repro/layer-gap-soft-zone-warning-303", "in.dat", {}},
    };
    return cases;
}

TEST(FastPaths, EveryCaseWritesTheBytesOfARunWithoutThem) {
    for (const Case& c : Cases()) {
        const std::string input = Edited_Input(c);
        Expect_Same(Fresh_Run(c, input, false), Fresh_Run(c, input, true), c.name);
    }
}

// What one call kept is never found by the next: a call after another
// writes what a fresh run of it writes without the fast paths.
TEST(FastPaths, ACallAfterAnotherWritesItsFreshFiles) {
    const std::vector<Case>& cases = Cases();
    for (std::size_t i = 0; i + 1 < cases.size(); ++i) {
        const Case& first = cases[i];
        const Case& second = cases[i + 1];
        const std::string second_input = Edited_Input(second);
        const Files fresh = Fresh_Run(second, second_input, false);
        Reset_Engine_State();
        Run_Case(first, Edited_Input(first));
        Expect_Same(fresh, Run_Case(second, second_input), std::string(second.name) + " after " + first.name);
    }
}

}  // namespace
}  // namespace tovak
