// A call's files depend on its own file, and on an earlier call only through
// the sections its file leaves out, which act as the earlier call read them.
// Three oracles hold the engine to that over every input the project keeps
// (the examples, the fixtures under tests/data, the fuzz seeds), comparing
// every file a run writes, the run-message file included, byte for byte
// except the date and time of the analysis and the run time, with the files
// of a fresh run (from the engine's state at load):
//  1. a complete file (below) after an earlier file of each system of units
//     and each kind of run writes the files it writes fresh;
//  2. a complete file A, then A without one of its sections X, writes the
//     files of A (X is read again from the first call), or those of A
//     without X where the run does not use X when it is carried;
//  3. a kept input B, then a kept input A of the same units without one of
//     its sections X, writes the files of the merged text fresh: A without X
//     with B's X and B's other sections that A lacks written in where the
//     format's order puts them (support/input_sections.h states the rules).
//
// Complete: the fresh run ends with status 0 or a warning, and the file holds
// every section whose table the run uses: TITLE, OPTIONS and SECTIONS; for a
// lateral run also SOIL LAYERS, PILE BATTER AND SLOPE and its loads (LOADING,
// or both LRFD sections under LRFD); and the section that each option it
// switches on reads (soil movements, tip shear, p-y modifiers, the stiffness
// matrix, push-over, buckling, printed p-y depths). Oracle 1 takes a pair
// only where the input also holds every section of the earlier file that its
// run would use when carried (a tip-shear curve, p-y modifiers, and in a
// bending-stiffness-only run AXIAL THRUST LOADS and LOADING): otherwise the
// input leaves sections out, which oracle 3 covers.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "run/harness_reset.h"
#include "support/input_sections.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

namespace fs = std::filesystem;

// The oracles run a fixed sample of their cases so that the suite stays
// cheap, and sanitized builds a sparser one: oracle 1 every kPairStep-th pair
// of input and earlier file, oracle 2 every kWholeStep-th input, oracle 3
// every kMergeStep-th input with its earlier files.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kSparser = 3;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr std::size_t kSparser = 3;
#else
constexpr std::size_t kSparser = 1;
#endif
#else
constexpr std::size_t kSparser = 1;
#endif
constexpr std::size_t kPairStep = 5 * kSparser;
constexpr std::size_t kWholeStep = 1 * kSparser;
constexpr std::size_t kMergeStep = 6 * kSparser;

constexpr int kMEIFiles = 12;

struct KeptInput {
    std::string id;  // path below the source root
    std::string text;
};

fs::path Source_Root() { return fs::path(TOVAK_SOURCE_DIR).parent_path(); }

std::string Root_Relative(const fs::path& p) { return fs::relative(p, Source_Root()).generic_string(); }

// The input files of the examples, tests/data and the fuzz seeds, in a fixed
// order. The capacity-limit model of the benchmarks is not among them (it
// takes a second), nor is any bench input.
const std::vector<KeptInput>& Kept_Inputs() {
    static const std::vector<KeptInput> inputs = [] {
        std::vector<KeptInput> in;
        for (const fs::directory_entry& e : fs::directory_iterator(TOVAK_EXAMPLES_DIR)) {
            if (!e.is_directory()) continue;
            const std::vector<std::string> names = test::Split_Lines(test::Read_File(e.path() / "NAMES.DAT"));
            if (names.empty()) continue;
            const fs::path input = e.path() / test::Trimmed(names[0]);
            in.push_back({Root_Relative(input), test::Read_File(input)});
        }
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(TOVAK_TEST_DATA_DIR)) {
            const fs::path& p = e.path();
            if (e.is_regular_file() && p.extension() == ".dat" &&
                p.generic_string().find("/examples/") == std::string::npos)
                in.push_back({Root_Relative(p), test::Read_File(p)});
        }
        for (const fs::directory_entry& e : fs::directory_iterator(Source_Root() / "fuzz" / "seeds"))
            if (e.is_regular_file())
                in.push_back({Root_Relative(fs::weakly_canonical(e.path())), test::Read_File(e.path())});
        std::sort(in.begin(), in.end(), [](const KeptInput& a, const KeptInput& b) { return a.id < b.id; });
        return in;
    }();
    return inputs;
}

std::string Kept_File(const char* id) { return test::Read_File(Source_Root() / id); }

bool Holds(const std::vector<std::string>& lines, std::string_view keyword) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return test::Trimmed(l) == keyword; });
}

bool Holds_All_Its_Sections(const std::string& text) {
    const std::vector<std::string> l = test::Split_Lines(text);
    if (l.empty() || test::Trimmed(l[0]) != "TOVAKP7") return false;
    for (const char* k : {"TITLE", "OPTIONS", "SECTIONS", "END"})
        if (!Holds(l, k)) return false;
    if (test::Option_On(l, "ComputeEIOnly")) return true;
    for (const char* k : {"SOIL LAYERS", "PILE BATTER AND SLOPE"})
        if (!Holds(l, k)) return false;
    if (test::Option_On(l, "UseLRFD") ? !(Holds(l, "LRFD LOADS") && Holds(l, "LRFD FACTORS AND CASES"))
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
        {"PrintPYCurves", {"DEPTHS OF PRINTED P-Y CURVES"}},
    };
    for (const Needs& n : needs) {
        if (!test::Option_On(l, n.option)) continue;
        if (std::none_of(n.any_of.begin(), n.any_of.end(), [&](const char* k) { return Holds(l, k); })) return false;
    }
    return true;
}

// Whether a run of `text` after one of `earlier` reads none of the earlier
// file's sections: every section `earlier` holds that `text` lacks is one
// the run does not use when carried. An input holds all its sections only
// with respect to an earlier file: a lateral file without tip shear takes an
// earlier curve, a bending-stiffness-only file without thrusts the earlier
// thrusts.
bool Takes_Nothing_From(const std::string& text, const std::string& earlier) {
    const std::vector<int> own = test::Sections_Held(text);
    for (const int rank : test::Sections_Held(earlier))
        if (std::find(own.begin(), own.end(), rank) == own.end() && test::Used_When_Carried(text, rank)) return false;
    return true;
}

// The system of units an input's OPTIONS names ("" without one).
std::string Units_Of(const std::string& text) {
    for (const std::string& l : test::Split_Lines(text))
        if (l.rfind("Units ", 0) == 0) return test::Trimmed(l);
    return "";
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

// The files of an input run from the engine's state at load, run once per
// text in the binary: the state after it is the fresh run's.
const RunFiles& Fresh(const std::string& input) {
    static std::map<std::string, RunFiles> runs;
    auto it = runs.find(input);
    if (it == runs.end()) {
        Reset_Engine_State();
        it = runs.emplace(input, Run_In_This_Process(input)).first;
    }
    return it->second;
}

// The first difference of two runs' files, or "" when they are the same.
// The carried sections' notes in the later run's run-message file are set
// aside: a fresh run reads no section of an earlier call.
std::string First_Difference(const RunFiles& fresh, RunFiles later) {
    if (const auto m = later.files.find("messages.out"); m != later.files.end())
        m->second = test::Without_Carried_Section_Notes(m->second);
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

// The text with the number after each "line " or "Line " replaced by "#".
std::string Without_Line_Numbers(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const bool after_line =
            i >= 5 && (text.compare(i - 5, 5, "line ") == 0 || text.compare(i - 5, 5, "Line ") == 0);
        if (after_line && std::isdigit(static_cast<unsigned char>(text[i]))) {
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
            out += '#';
        } else {
            out += text[i++];
        }
    }
    return out;
}

// What a section read again from an earlier call changes by itself, which
// the oracles that carry sections set aside. Oracle 2: where the run-message
// file says it reads each section (a carried one is read at its place in the
// format's order, where the whole file may have held it elsewhere). Oracle 3:
// the line numbers an input error quotes (a carried section's are those of
// the earlier file, and the sections after it in the merged text stand lower
// than in the file without it).
enum class Blind { ReadingOrder, LineNumbers };

RunFiles Carry_Blind(RunFiles r, Blind what) {
    for (auto& [name, text] : r.files) {
        if (what == Blind::LineNumbers) {
            // A section that neither file holds: the later call says that no
            // earlier call left one either, which a fresh run cannot say.
            text = Without_Line_Numbers(test::Without_No_Earlier_Section_Line(text));
            continue;
        }
        if (name != "messages.out") continue;
        std::vector<std::string> lines = test::Split_Lines(text);
        const auto begun = std::find(lines.begin(), lines.end(), "Input of data begun");
        const auto done = std::find(begun, lines.end(), "Input of data completed");
        if (begun == lines.end() || done == lines.end()) continue;
        std::sort(begun + 1, done);
        text.clear();
        for (const std::string& l : lines) text += l + "\n";
    }
    return r;
}

struct EarlierFile {
    const char* file;  // below the source root
    const char* kind;
};

// An earlier file of each system of units and each kind of run.
const EarlierFile kEarlierFiles[] = {
    {"tests/data/repro/two-call-total-stress-from-previous-pipe/call1/in.dat",
     "US steel pipe in soft clay, three cases with thrust and a length study, printed p-y curves"},
    {"tests/data/repro/two-call-carried-depths-in-wrong-units/call2/in.dat",
     "SI pipe on an elastic subgrade, one case without load, no batter section"},
    {"tests/data/si-pipe-tip-shear-printed-curves.dat", "SI pipe in clay over sand, tip shear, printed p-y curves"},
    {"fuzz/seeds/e1c15d4d92c71ed28519ac00063199fba22859c7", "SI bending stiffness only"},
    {"tests/data/repro/two-call-general-units-after-us-run/call2/in.dat", "general units pipe on an elastic subgrade"},
    {"tests/data/echo-ei-only-user-curves.dat", "general units bending stiffness only, user EI curves"},
    {"tests/data/repro/two-call-epsilon50-of-sand-layer-carried/call1/in.dat",
     "US pipe socketed in weak rock (k_rm at the rock's points)"},
    {"fuzz/seeds/stiffness-matrix-run.dat", "pile-head stiffness matrix"},
    {"fuzz/seeds/pushover-both-heads-run.dat", "push-over analysis of both heads"},
    {"fuzz/seeds/buckling-trials-run.dat", "buckling analysis"},
    {"fuzz/seeds/length-study-run.dat", "length study"},
    {"fuzz/seeds/776a5da16e016f1b467da788ae7369e845272241",
     "US bending stiffness only of a hollow octagonal prestressed pile"},
    {"tests/data/two-call-earlier-lrfd-sections.dat",
     "LRFD pile of a rectangle with bars on a circle, a shaft (five thrusts each) and a user-EI section (six "
     "curves), a distributed load it does not apply, the ground surface 5 ft below the head"},
    {"tests/data/input-all-loading-sections.dat",
     "soil movements, tip shear, p-y modifiers, stiffness matrix, push-over and buckling on, stopped by an input "
     "error in its printed depths"},
    {"tests/data/head-condition-type-7.dat", "read its sections and soil, stopped on an input error in the loads"},
    {"fuzz/seeds/thrust-above-buckling-run.dat", "stopped on a run-time error (thrust above the buckling load)"},
};

// The complete kept inputs whose fresh run ends normally or with a warning.
std::vector<const KeptInput*> Complete_Inputs() {
    std::vector<const KeptInput*> out;
    for (const KeptInput& in : Kept_Inputs())
        if (Holds_All_Its_Sections(in.text) && Fresh(in.text).status <= 0) out.push_back(&in);
    return out;
}

// Oracle 1. Each complete input follows every kPairStep-th earlier file,
// the sample turning with the input so that every earlier file precedes
// inputs of every kind.
TEST(TwoCallOracles, ACompleteFileWritesWhatItWritesInAFreshProcess) {
    const std::vector<const KeptInput*> inputs = Complete_Inputs();
    std::vector<std::string> earlier;
    for (const EarlierFile& e : kEarlierFiles) {
        earlier.push_back(Kept_File(e.file));
        ASSERT_FALSE(earlier.back().empty()) << e.file;
    }
    std::size_t compared = 0;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        for (std::size_t j = 0; j < earlier.size(); ++j) {
            if ((i + j) % kPairStep != 0 || !Takes_Nothing_From(inputs[i]->text, earlier[j])) continue;
            const RunFiles& fresh = Fresh(inputs[i]->text);
            Reset_Engine_State();
            Run_In_This_Process(earlier[j]);
            EXPECT_EQ(First_Difference(fresh, Run_In_This_Process(inputs[i]->text)), "")
                << inputs[i]->id << " after " << kEarlierFiles[j].file << " (" << kEarlierFiles[j].kind << ")";
            ++compared;
        }
    }
    // Far fewer would mean the inputs were not found or no longer complete.
    EXPECT_GE(inputs.size(), 80u);
    EXPECT_GE(compared * kPairStep, 80 * earlier.size());
}

// Oracle 2. A, then A without one of its sections X, writes A's files: X is
// read again as the first call read it. Except where A holds X but its run
// does not use X when carried (Used_When_Carried: a tip-shear curve with
// UseTipShear NO, LOADING in an LRFD run, the soil, loads or batter of a
// bending-stiffness-only run, GROUPEFF under A's own OPTIONS, ...): the
// carried X is skipped, and A without X writes what it writes fresh. After A
// the kept sections are A's whichever of these files followed it, so one run
// of A serves all its sections, and runs again after a case that differed
// (a section whose reader stopped a run is forgotten).
TEST(TwoCallOracles, AFileWithoutOneOfItsSectionsAfterTheWholeFileWritesItsFiles) {
    std::size_t compared = 0, index = 0;
    for (const KeptInput* a : Complete_Inputs()) {
        if (index++ % kWholeStep != 0) continue;
        const RunFiles& whole = Fresh(a->text);
        struct Case {
            int rank;
            std::string without;
            const RunFiles* expected;
        };
        std::vector<Case> cases;
        for (const int rank : test::Sections_Held(a->text)) {
            std::string without = test::Without_Section(a->text, rank);
            const RunFiles* expected = test::Used_When_Carried(a->text, rank) ? &whole : &Fresh(without);
            cases.push_back({rank, std::move(without), expected});
        }
        bool after_a = false;
        for (const Case& c : cases) {
            if (!after_a) {
                Reset_Engine_State();
                Run_In_This_Process(a->text);
            }
            const std::string diff = First_Difference(Carry_Blind(*c.expected, Blind::ReadingOrder),
                                                      Carry_Blind(Run_In_This_Process(c.without), Blind::ReadingOrder));
            EXPECT_EQ(diff, "") << a->id << " after itself, without " << test::Section_Name(c.rank)
                                << (c.expected == &whole ? "" : " (not used when carried)");
            after_a = diff.empty();
            ++compared;
        }
    }
    EXPECT_GE(compared * kWholeStep, 500u);
}

// Oracle 3. Every kMergeStep-th kept input A that ends normally (so that an
// earlier call of it would have kept all its sections), after each of one or
// two such inputs B of its units: the next in the kept order, and the next of
// another kind of run (lateral, LRFD, bending stiffness only) than A and that
// one, when there is one.
TEST(TwoCallOracles, AFileWithoutASectionAfterAnotherReadsTheOthersSections) {
    const std::vector<KeptInput>& kept = Kept_Inputs();
    // The texts are cut at their keyword lines without reading the sections,
    // so a file whose first line that reads END is a combination name (lines
    // other than blanks follow it) is not cut right, and takes no part; nor
    // does a file with a lone CR, which ends a line for the reader but not
    // for the cutter, so that the keyword lines behind one are not seen.
    auto cut_right = [](const KeptInput& in) {
        for (std::size_t at = in.text.find('\r'); at != std::string::npos; at = in.text.find('\r', at + 1))
            if (at + 1 == in.text.size() || in.text[at + 1] != '\n') return false;
        const std::vector<std::string> tail = test::Split_Input(in.text).tail;
        return std::all_of(tail.begin() + (tail.empty() ? 0 : 1), tail.end(),
                           [](const std::string& l) { return test::Trimmed(l).empty(); });
    };
    auto ends_normally = [&](const KeptInput& in) {
        return cut_right(in) && !Units_Of(in.text).empty() && Fresh(in.text).status <= 0;
    };
    auto kind = [](const KeptInput& in) {
        const std::vector<std::string> l = test::Split_Lines(in.text);
        return test::Option_On(l, "ComputeEIOnly") ? 2 : test::Option_On(l, "UseLRFD") ? 1 : 0;
    };
    std::size_t compared = 0;
    for (std::size_t i = 0; i < kept.size(); i += kMergeStep) {
        const KeptInput& a = kept[i];
        if (!ends_normally(a)) continue;
        std::vector<const KeptInput*> bs;
        for (std::size_t k = 1; k < kept.size() && bs.size() < 2; ++k) {
            const KeptInput& b = kept[(i + k) % kept.size()];
            if (Units_Of(b.text) != Units_Of(a.text)) continue;
            if (!bs.empty() && (kind(b) == kind(a) || kind(b) == kind(*bs[0]))) continue;
            if (ends_normally(b)) bs.push_back(&b);
        }
        for (const KeptInput* b : bs) {
            for (const int rank : test::Sections_Held(a.text)) {
                const std::string without = test::Without_Section(a.text, rank);
                const RunFiles expected = Carry_Blind(Fresh(test::Merge_Carried(without, b->text)), Blind::LineNumbers);
                Reset_Engine_State();
                Run_In_This_Process(b->text);
                EXPECT_EQ(First_Difference(expected, Carry_Blind(Run_In_This_Process(without), Blind::LineNumbers)), "")
                    << a.id << " without " << test::Section_Name(rank) << " after " << b->id;
                ++compared;
            }
        }
    }
    EXPECT_GE(compared * kMergeStep, 1200u);
}

// The reproducers of the leaks found from outside: the second call's files
// against those of the second file alone. Each earlier call leaves a table
// or a result that the second file's run does not ask for: epsilon-50 at the
// points of a layer whose criterion reads none, the area and inertia of a
// pipe at the section points of a concrete shaft, a soil-movement profile
// and a tip-shear curve with their options off, and the depth of maximum
// moment of a case without load (US feet into an SI run). The SI file of the
// last has no batter section and reads the earlier one's: its files are those
// of the file with that section written in.
TEST(TwoCallReproducers, TheSecondCallWritesWhatItWritesAlone) {
    for (const char* name : {"two-call-epsilon50-of-sand-layer-carried", "two-call-total-stress-from-previous-pipe",
                             "two-call-soil-movement-echoed-when-off", "two-call-tip-shear-echo-claims-included",
                             "two-call-carried-depths-in-wrong-units"}) {
        const std::string first = test::Test_Data(std::string("repro/") + name + "/call1/in.dat");
        const std::string second = test::Test_Data(std::string("repro/") + name + "/call2/in.dat");
        ASSERT_FALSE(first.empty() || second.empty()) << name;
        const RunFiles alone = Fresh(test::Merge_Carried(second, first));
        ASSERT_LE(alone.status, 0) << name;
        Reset_Engine_State();
        ASSERT_LE(Run_In_This_Process(first).status, 0) << name;
        EXPECT_EQ(First_Difference(alone, Run_In_This_Process(second)), "") << name;
    }
}

// The reproducers of the leaks found later, and one pair of kept fixtures of
// the same class, against the second file with the sections of the first it
// lacks and uses written in, whatever its status: the tables
// of thrusts above a section's own count (a shaft above a user-EI section, the
// LRFD capacity of a user-EI section), the bar positions of an earlier shaft
// in a rectangle with bars on a circle, and echo blocks of what the run does
// not use (a distributed load in an LRFD run, the ground surface in a
// bending-stiffness-only run, an earlier modifier profile under the modifier
// option alone, which is read whole).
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
        const RunFiles& alone = Fresh(test::Merge_Carried(second, first));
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

}  // namespace
}  // namespace tovak
