// A file that holds all its sections writes the same files in any call of
// the process as in a fresh one. Every complete input the project keeps (the
// examples, the fixtures under tests/data, the fuzz seeds) is run after each
// of a few earlier files of different kinds in one process, and every file
// the second run writes is compared with those of the same input run from
// the engine's state at load, byte for byte except the date and time of the
// analysis and the run time.
//
// Complete: the fresh run ends with status 0 or a warning, and the file holds
// every section whose table the run uses: TITLE, OPTIONS and SECTIONS; for a
// lateral run also SOIL LAYERS, PILE BATTER AND SLOPE and its loads (LOADING,
// or both LRFD sections under LRFD); and the section that each option it
// switches on reads (soil movements, tip shear, p-y modifiers, the stiffness
// matrix, push-over, buckling, interaction thrusts, printed p-y depths). A
// file that lacks one of them takes that table from the earlier call, as the
// input format has it, and is no case of the property.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "run/harness_reset.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

namespace fs = std::filesystem;

// Sanitized builds run every input after the first earlier file and a
// sample of them after the others, to stay within the suite's time.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSampleStep = 7;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kSampleStep = 7;
#else
constexpr int kSampleStep = 1;
#endif
#else
constexpr int kSampleStep = 1;
#endif

constexpr int kMEIFiles = 12;

struct KeptInput {
    std::string id;  // path below the source root
    fs::path file;
};

std::string Root_Relative(const fs::path& p) {
    return fs::relative(p, fs::path(TOVAK_SOURCE_DIR).parent_path()).generic_string();
}

// The input files of the examples, tests/data and the fuzz seeds, in a fixed
// order. The capacity-limit model of the benchmarks is not among them (it
// takes a second), nor is any bench input.
std::vector<KeptInput> Kept_Inputs() {
    std::vector<KeptInput> inputs;
    for (const fs::directory_entry& e : fs::directory_iterator(TOVAK_EXAMPLES_DIR)) {
        if (!e.is_directory()) continue;
        const std::vector<std::string> names = test::Split_Lines(test::Read_File(e.path() / "NAMES.DAT"));
        if (names.empty()) continue;
        std::string input = names[0];
        if (!input.empty() && input.back() == '\r') input.pop_back();
        inputs.push_back({Root_Relative(e.path() / input), e.path() / input});
    }
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(TOVAK_TEST_DATA_DIR)) {
        const fs::path& p = e.path();
        if (e.is_regular_file() && p.extension() == ".dat" && p.generic_string().find("/examples/") == std::string::npos)
            inputs.push_back({Root_Relative(p), p});
    }
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(TOVAK_SOURCE_DIR) / ".." / "fuzz" / "seeds"))
        if (e.is_regular_file()) inputs.push_back({Root_Relative(fs::weakly_canonical(e.path())), e.path()});
    std::sort(inputs.begin(), inputs.end(), [](const KeptInput& a, const KeptInput& b) { return a.id < b.id; });
    return inputs;
}

// The lines of an input text, without line ends and trailing blanks.
std::vector<std::string> Input_Lines(const std::string& text) {
    std::vector<std::string> lines = test::Split_Lines(text);
    for (std::string& l : lines) {
        while (!l.empty() && (l.back() == '\r' || l.back() == ' ' || l.back() == '\t')) l.pop_back();
    }
    return lines;
}

bool Holds(const std::vector<std::string>& lines, std::string_view keyword) {
    return std::find(lines.begin(), lines.end(), keyword) != lines.end();
}

// Whether the option line of the given name says YES (the last such line).
bool Option_On(const std::vector<std::string>& lines, std::string_view option) {
    bool on = false;
    for (const std::string& l : lines) {
        if (l.rfind(option, 0) == 0 && l.size() > option.size() && l[option.size()] == ' ')
            on = l.find("YES") != std::string::npos;
    }
    return on;
}

bool Holds_All_Its_Sections(const std::string& text) {
    const std::vector<std::string> l = Input_Lines(text);
    if (l.empty() || l[0] != "TOVAKP7") return false;
    for (const char* k : {"TITLE", "OPTIONS", "SECTIONS", "END"})
        if (!Holds(l, k)) return false;
    if (Option_On(l, "ComputeEIOnly")) return true;
    for (const char* k : {"SOIL LAYERS", "PILE BATTER AND SLOPE"})
        if (!Holds(l, k)) return false;
    if (Option_On(l, "UseLRFD") ? !(Holds(l, "LRFD LOADS") && Holds(l, "LRFD FACTORS AND CASES"))
                                : !Holds(l, "LOADING"))
        return false;
    struct Needs {
        const char* option;
        std::vector<const char*> any_of;
    };
    const Needs needs[] = {
        {"UseSoilMovement", {"SOIL MOVEMENTS"}},
        {"UseTipShear", {"TIP SHEAR"}},
        {"UsePYModifiers", {"GROUPEFF", "GROUP EFFECT FACTORS"}},
        {"ComputeKmatrix", {"FOUNDATION STIFFNESS"}},
        {"ComputePushover", {"PILE PUSHOVER ANALYSIS DATA"}},
        {"ComputePileBuckling", {"PILE BUCKLING ANALYSIS DATA"}},
        {"ComputeInteraction", {"AXIAL THRUST LOADS"}},
        {"PrintPYCurves", {"DEPTHS OF PRINTED P-Y CURVES"}},
    };
    for (const Needs& n : needs) {
        if (!Option_On(l, n.option)) continue;
        if (std::none_of(n.any_of.begin(), n.any_of.end(), [&](const char* k) { return Holds(l, k); })) return false;
    }
    return true;
}

// What a run leaves: its status and every file it wrote, clock lines masked.
struct RunFiles {
    int status = 0;
    std::map<std::string, std::string> files;
};

RunFiles Run_In_This_Process(const std::string& input) {
    test::RunDirectory d;
    d.Write_Standard_Names();
    std::string mei;
    for (int k = 1; k <= kMEIFiles; ++k) mei += "mei-" + std::to_string(k) + ".out\n";
    d.Write_MEI_Names(mei);
    d.Write_Input(input);
    const test::RunResult r = d.Run();
    RunFiles out;
    out.status = r.status;
    out.files["stderr"] = r.stderr_text;
    for (const fs::directory_entry& e : fs::directory_iterator(d.path())) {
        const std::string name = e.path().filename().string();
        if (name == "NAMES.DAT" || name == "M_vs_EI_report_names.txt" || name == "input.dat") continue;
        out.files[name] = test::Without_Clock(test::Read_File(e.path()));
    }
    return out;
}

// The first difference of two runs' files, or "" when they are the same.
std::string First_Difference(const RunFiles& fresh, const RunFiles& later) {
    if (fresh.status != later.status)
        return "status " + std::to_string(later.status) + ", fresh " + std::to_string(fresh.status);
    for (const auto& [name, text] : fresh.files) {
        const auto it = later.files.find(name);
        if (it == later.files.end()) return name + " not written";
        if (it->second == text) continue;
        const std::vector<std::string> f = test::Split_Lines(text), g = test::Split_Lines(it->second);
        for (std::size_t i = 0; i < std::max(f.size(), g.size()); ++i) {
            const std::string a = i < f.size() ? f[i] : "<none>", b = i < g.size() ? g[i] : "<none>";
            if (a != b) return name + " line " + std::to_string(i + 1) + ":\n  later: " + b + "\n  fresh: " + a;
        }
        return name + ": line ends differ";
    }
    for (const auto& [name, text] : later.files)
        if (!fresh.files.count(name)) return name + " written, not by the fresh run";
    return "";
}

struct EarlierFile {
    const char* name;  // of the test
    const char* file;  // below the source root
    const char* kind;
};

const EarlierFile kEarlierFiles[] = {
    {"UsPipeWithPrintedCurves", "tests/data/repro/two-call-total-stress-from-previous-pipe/call1/in.dat",
     "a US steel pipe in soft clay, three cases with thrust, printed p-y curves"},
    {"SiPipeWithoutLoad", "tests/data/repro/two-call-carried-depths-in-wrong-units/call2/in.dat",
     "an SI pipe on an elastic subgrade, one case without load"},
    {"WeakRockUnderClay", "tests/data/repro/two-call-epsilon50-of-sand-layer-carried/call1/in.dat",
     "a US pipe socketed in weak rock (k_rm at the rock's points)"},
    {"EverySpecialSection", "tests/data/input-all-loading-sections.dat",
     "soil movements, tip shear, p-y modifiers, stiffness matrix, push-over and buckling all on"},
    {"PrestressedOctagonEIOnly", "fuzz/seeds/776a5da16e016f1b467da788ae7369e845272241",
     "bending stiffness only of a hollow octagonal prestressed pile"},
    {"StoppedInLoading", "tests/data/head-condition-type-7.dat",
     "a run that read its sections and soil and stopped on an input error in the loads"},
    {"LrfdSectionsOverLowGround", "tests/data/two-call-earlier-lrfd-sections.dat",
     "an LRFD pile of a rectangle with bars on a circle, a shaft (five thrusts each) and a user-EI section (six "
     "curves), a distributed load it does not apply, the ground surface 5 ft below the head"},
};

// Pairs left out, each with its reason.
struct Exclusion {
    const char* earlier;  // test name of the earlier file
    const char* input;    // id of the later input
};
const Exclusion kExcluded[] = {
    {"", ""},
};

bool Excluded(std::string_view earlier, std::string_view input) {
    return std::any_of(std::begin(kExcluded), std::end(kExcluded),
                       [&](const Exclusion& x) { return earlier == x.earlier && input == x.input; });
}

class TwoCalls : public ::testing::TestWithParam<EarlierFile> {};

TEST_P(TwoCalls, ACompleteFileWritesWhatItWritesInAFreshProcess) {
    const EarlierFile& earlier = GetParam();
    const std::string earlier_text =
        test::Read_File(fs::path(TOVAK_SOURCE_DIR).parent_path() / earlier.file);
    ASSERT_FALSE(earlier_text.empty()) << earlier.file;
    const bool sampled = &earlier != &kEarlierFiles[0];
    int index = 0, compared = 0;
    for (const KeptInput& in : Kept_Inputs()) {
        if (sampled && index++ % kSampleStep != 0) continue;
        const std::string text = test::Read_File(in.file);
        if (!Holds_All_Its_Sections(text) || Excluded(earlier.name, in.id)) continue;
        Reset_Engine_State();
        const RunFiles fresh = Run_In_This_Process(text);
        if (fresh.status > 0) continue;
        Reset_Engine_State();
        Run_In_This_Process(earlier_text);
        const RunFiles later = Run_In_This_Process(text);
        const std::string diff = First_Difference(fresh, later);
        EXPECT_EQ(diff, "") << in.id << " after " << earlier.file << " (" << earlier.kind << ")";
        ++compared;
    }
    // Far fewer would mean the inputs were not found or no longer complete.
    EXPECT_GE(compared * kSampleStep, sampled ? 40 : 40) << "complete inputs compared";
}

// The reproducers of the leaks found from outside: the second call's files
// against those of the second file alone. Each earlier call leaves a table
// or a result that the second file's run does not ask for: epsilon-50 at the
// points of a layer whose criterion reads none, the area and inertia of a
// pipe at the section points of a concrete shaft, a soil-movement profile
// and a tip-shear curve with their options off, and the depth of maximum
// moment of a case without load (US feet into an SI run).
TEST(TwoCallReproducers, TheSecondCallWritesWhatItWritesAlone) {
    for (const char* name : {"two-call-epsilon50-of-sand-layer-carried", "two-call-total-stress-from-previous-pipe",
                             "two-call-soil-movement-echoed-when-off", "two-call-tip-shear-echo-claims-included",
                             "two-call-carried-depths-in-wrong-units"}) {
        const std::string first = test::Test_Data(std::string("repro/") + name + "/call1/in.dat");
        const std::string second = test::Test_Data(std::string("repro/") + name + "/call2/in.dat");
        ASSERT_FALSE(first.empty() || second.empty()) << name;
        Reset_Engine_State();
        const RunFiles alone = Run_In_This_Process(second);
        ASSERT_LE(alone.status, 0) << name;
        Reset_Engine_State();
        ASSERT_LE(Run_In_This_Process(first).status, 0) << name;
        EXPECT_EQ(First_Difference(alone, Run_In_This_Process(second)), "") << name;
    }
}

// The reproducers of the leaks found later, and one pair of kept fixtures of
// the same class, whatever the status of the second file alone: the tables
// of thrusts above a section's own count (a shaft above a user-EI section, the
// LRFD capacity of a user-EI section), the bar positions of an earlier shaft
// in a rectangle with bars on a circle, and echo blocks of what the run does
// not use (a distributed load in an LRFD run, the ground surface in a
// bending-stiffness-only run, the first point of an earlier modifier profile
// under the modifier option alone).
TEST(TwoCallReproducers, NoTableOrEchoOfAnotherCallOrSection) {
    struct Pair {
        const char* first;
        const char* second;
    };
    const Pair pairs[] = {
        {"repro/two-call-thrusts-beyond-section/call1/in.dat", "repro/two-call-thrusts-beyond-section/call2/in.dat"},
        {"repro/two-call-lrfd-user-ei-capacity/call1/in.dat", "repro/two-call-lrfd-user-ei-capacity/call2/in.dat"},
        {"repro/two-call-rectangle-bars-in-circle/call1/in.dat",
         "repro/two-call-rectangle-bars-in-circle/call2/in.dat"},
        {"repro/two-call-distributed-load-echoed-in-lrfd-run/call1/in.dat",
         "repro/two-call-distributed-load-echoed-in-lrfd-run/call2/in.dat"},
        {"repro/two-call-ground-surface-depth-in-ei-only-echo/call1/in.dat",
         "repro/two-call-ground-surface-depth-in-ei-only-echo/call2/in.dat"},
        {"py-modifiers-pile.dat", "py-modifiers-option-only-pile.dat"},
    };
    for (const Pair& p : pairs) {
        const std::string first = test::Test_Data(p.first), second = test::Test_Data(p.second);
        ASSERT_FALSE(first.empty() || second.empty()) << p.second;
        Reset_Engine_State();
        const RunFiles alone = Run_In_This_Process(second);
        Reset_Engine_State();
        ASSERT_LE(Run_In_This_Process(first).status, 0) << p.first;
        EXPECT_EQ(First_Difference(alone, Run_In_This_Process(second)), "") << p.second << " after " << p.first;
    }
}

// The numbers of the fresh runs of the two thrust-table reproducers, which
// the second calls must reproduce: the head deflection of the shaft above
// the user-EI section, and the failed LRFD check of the user-EI section
// whose only curve is at zero thrust (the factored thrusts have no curve,
// so no capacity).
TEST(TwoCallReproducers, ThrustTablesAboveASectionsCountGiveTheFreshResults) {
    constexpr const char* kFreshHeadDeflection = "Pile-head deflection             =      2.4645066 inches";
    constexpr const char* kFreshFailedRow = "  1       1        0.900            0.00      403142.       N/A       > FAIL <";
    for (const bool after_first : {false, true}) {
        Reset_Engine_State();
        if (after_first) {
            ASSERT_EQ(Run_In_This_Process(test::Test_Data("repro/two-call-thrusts-beyond-section/call1/in.dat")).status,
                      0);
        }
        const RunFiles shaft = Run_In_This_Process(test::Test_Data("repro/two-call-thrusts-beyond-section/call2/in.dat"));
        EXPECT_EQ(shaft.status, 0);
        EXPECT_NE(shaft.files.at("report.out").find(kFreshHeadDeflection), std::string::npos) << after_first;

        Reset_Engine_State();
        if (after_first) {
            ASSERT_LE(Run_In_This_Process(test::Test_Data("repro/two-call-lrfd-user-ei-capacity/call1/in.dat")).status,
                      0);
        }
        const RunFiles lrfd = Run_In_This_Process(test::Test_Data("repro/two-call-lrfd-user-ei-capacity/call2/in.dat"));
        EXPECT_EQ(lrfd.status, -400) << after_first;
        EXPECT_NE(lrfd.files.at("report.out").find(kFreshFailedRow), std::string::npos) << after_first;
    }
}

INSTANTIATE_TEST_SUITE_P(AfterEarlierFile, TwoCalls, ::testing::ValuesIn(kEarlierFiles),
                         [](const ::testing::TestParamInfo<EarlierFile>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tovak
