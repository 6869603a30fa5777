// Where the sections an earlier call kept go into a later call's input: only
// where the keyword loop of the later file stands on a keyword line of its
// own or on its END, never inside one of its sections (a title line or a
// combination name that reads like a keyword is text), never after a last
// line that is not END, and nothing after END is read. A section whose
// lines were not read (a bare keyword whose option is off) is not kept, and
// a section the run does not read when it is carried is one that changes
// nothing where the file holds it.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/report/channels.h"
#include "run/harness_reset.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::RunResult;

std::string Example() { return test::Test_Data("../../examples/free-head-pile/free-head-pile.dat"); }

// The first n lines of a text.
std::string First_Lines(const std::string& text, std::size_t n) {
    std::string out;
    const std::vector<std::string> lines = test::Split_Lines(text);
    for (std::size_t i = 0; i < n && i < lines.size(); ++i) out += lines[i] + "\n";
    return out;
}

// The text with line n (from 1) replaced.
std::string With_Line(const std::string& text, std::size_t n, const std::string& line) {
    std::vector<std::string> lines = test::Split_Lines(text);
    EXPECT_LE(n, lines.size());
    if (n >= 1 && n <= lines.size()) lines[n - 1] = line;
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// A section of `text` from its keyword line up to the next line given.
std::string Section_Text(const std::string& text, const std::string& keyword, const std::string& next) {
    const std::size_t from = text.find("\n" + keyword + "\n"), to = text.find("\n" + next + "\n", from + 1);
    EXPECT_TRUE(from != std::string::npos && to != std::string::npos) << keyword;
    if (from == std::string::npos || to == std::string::npos) return "";
    return text.substr(from + 1, to - from);
}

std::string Without(const std::string& text, const std::string& section) {
    return test::Replaced(text, section, "");
}

// `later` in a call after `earlier`, against a fresh run of `alone`.
void Expect_Later_Call_As_Alone(const std::string& earlier, const std::string& later, const std::string& alone,
                                const std::string& what) {
    Reset_Engine_State();
    const RunResult fresh = test::Run_Input(alone);
    Reset_Engine_State();
    test::Run_Input(earlier);
    test::Expect_Same_Files(fresh, test::Run_Input(later), what);
}

// A file that ends early stops as in a fresh process wherever it is cut: no
// kept section is read after its last line, none becomes values of the
// section it ends in.
TEST(CarriedPlacement, AFileCutShortStopsAsInAFreshProcess) {
    const std::string whole = test::Repro_File("two-call-cut-file-reads-earlier-lines", "call1/in.dat");
    const struct {
        const char* inside;
        std::size_t lines;
    } cuts[] = {
        {"TITLE", 4},       {"OPTIONS", 12},      {"SECTIONS", 40},  {"SOIL LAYERS", 90},
        {"TIP SHEAR", 96},  {"LOADING", 105},     {"FOUNDATION STIFFNESS", 110},
        {"no section, before END", 111},
    };
    for (const auto& c : cuts) {
        const std::string cut = First_Lines(whole, c.lines);
        Reset_Engine_State();
        EXPECT_EQ(test::Run_Input(cut).status, 181) << c.inside;
        Expect_Later_Call_As_Alone(whole, cut, cut, std::string("cut inside ") + c.inside);
    }
    // The reproducer: a lateral file cut inside LOADING after a complete
    // stiffness-matrix run stopped reading the earlier file's lines as values.
    Reset_Engine_State();
    test::Run_Input(whole);
    const RunResult later = test::Run_Input(test::Repro_File("two-call-cut-file-reads-earlier-lines", "call2/in.dat"));
    EXPECT_EQ(later.status, 181) << later.report;
    EXPECT_FALSE(test::Contains(later.report, "FOUNDATION STIFFNESS")) << later.report;
}

// The lines of the format that are free text (the five title lines, the
// combination names) are text whatever they read like: no kept section is
// queued at them, and a keyword they spell keeps no kept section back.
TEST(CarriedPlacement, FreeTextThatReadsLikeAKeywordStaysText) {
    const std::string earlier = test::Repro_File("two-call-lrfd-name-like-keyword", "call1/in.dat");
    const std::string lrfd = test::Repro_File("two-call-lrfd-name-like-keyword", "call2/in.dat");
    constexpr std::size_t kFirstName = 60, kTitleLine = 4;
    ASSERT_EQ(test::Split_Lines(lrfd)[kFirstName - 1], "END");
    for (const char* text : {"END", "LOADING", "DEPTHS OF PRINTED P-Y CURVES", "TITLE", "OPTIONS", "SOIL LAYERS"}) {
        const std::string named = With_Line(lrfd, kFirstName, text);
        Expect_Later_Call_As_Alone(earlier, named, named, std::string("a combination named ") + text);
        const std::string titled = With_Line(lrfd, kTitleLine, text);
        Expect_Later_Call_As_Alone(earlier, titled, titled, std::string("a title line ") + text);
    }
    // A file without its batter section whose combination is named as that
    // section reads the earlier call's at the place of the section.
    const std::string batter = Section_Text(lrfd, "PILE BATTER AND SLOPE", "LRFD LOADS");
    const std::string earlier_batter = Section_Text(earlier, "PILE BATTER AND SLOPE", "LOADING");
    const std::string named = With_Line(lrfd, kFirstName, "PILE BATTER AND SLOPE");
    Expect_Later_Call_As_Alone(earlier, Without(named, batter), test::Replaced(named, batter, earlier_batter),
                               "a file without batter, a combination named PILE BATTER AND SLOPE");
}

// A bare keyword whose option is off reads no line and keeps nothing: a
// later file that asks for the section and leaves it out runs as it runs
// alone, or with the section an even earlier call read.
TEST(CarriedPlacement, ABareKeywordWhoseOptionIsOffKeepsNothing) {
    Expect_Later_Call_As_Alone(test::Repro_File("two-call-empty-kept-section", "call1/in.dat"),
                               test::Repro_File("two-call-empty-kept-section", "call2/in.dat"),
                               test::Repro_File("two-call-empty-kept-section", "expected/in.dat"), "the reproducer");
    const std::string example = Example();
    const struct {
        const char* keyword;
        const char* off;
        const char* on;
    } bare[] = {
        {"FOUNDATION STIFFNESS", "ComputeKmatrix NO", "ComputeKmatrix YES"},
        {"PILE PUSHOVER ANALYSIS DATA", "ComputePushover NO", "ComputePushover YES"},
        {"PILE BUCKLING ANALYSIS DATA", "ComputePileBuckling NO", "ComputePileBuckling YES"},
        {"SOIL MOVEMENTS", "UseSoilMovement NO", "UseSoilMovement YES"},
    };
    for (const auto& b : bare) {
        const std::string with_bare = test::Replaced(example, "\nEND\n", std::string("\n") + b.keyword + "\nEND\n");
        const std::string asking = test::Replaced(example, b.off, b.on);
        Expect_Later_Call_As_Alone(with_bare, asking, asking, std::string("a bare ") + b.keyword);
    }
    // Three calls: the section of the first stays kept through the bare one.
    const std::string depths = Section_Text(example, "DEPTHS OF PRINTED P-Y CURVES", "END");
    const std::string bare_depths =
        test::Replaced(test::Replaced(example, depths, "DEPTHS OF PRINTED P-Y CURVES\n"), "PrintPYCurves YES",
                       "PrintPYCurves NO");
    Reset_Engine_State();
    const RunResult fresh = test::Run_Input(example);
    Reset_Engine_State();
    ASSERT_EQ(test::Run_Input(example).status, test::kExampleStatus);
    ASSERT_EQ(test::Run_Input(bare_depths).status, test::kExampleStatus);
    test::Expect_Same_Files(fresh, test::Run_Input(Without(example, depths)), "depths of the first of three calls");
}

// A later call reads its file up to END and no further, however much follows.
TEST(CarriedPlacement, NothingAfterEndIsRead) {
    const std::string earlier = test::Repro_File("two-call-reads-past-end", "call1/in.dat");
    const long long end_line = static_cast<long long>(test::Split_Lines(earlier).size());
    const std::string tail(200000, '\n');
    const struct {
        std::string text;
        int status;
    } cases[] = {
        {earlier + tail, test::kExampleStatus},
        {With_Line(earlier, 8, "OPTONS") + tail, 199},  // stopped early
    };
    for (const auto& c : cases) {
        Reset_Engine_State();
        const RunResult fresh = test::Run_Input(c.text);
        EXPECT_EQ(fresh.status, c.status);
        Reset_Engine_State();
        ASSERT_EQ(test::Run_Input(earlier).status, test::kExampleStatus);
        const RunResult later = test::Run_Input(c.text);
        // The reader and the look ahead for keyword lines each read the
        // lines up to END once.
        EXPECT_LE(Input_Lines_Read(), 2 * end_line) << c.status;
        test::Expect_Same_Files(fresh, later, "lines after END, status " + std::to_string(c.status));
    }
}

// The run-message file says which sections an earlier call's file gave, with
// their lines there, before their reader's line.
TEST(CarriedPlacement, TheRunMessageFileNamesEachCarriedSection) {
    const std::string example = Example();
    const std::string loading = Section_Text(example, "LOADING", "DEPTHS OF PRINTED P-Y CURVES");
    Reset_Engine_State();
    ASSERT_EQ(test::Run_Input(example).status, test::kExampleStatus);
    const RunResult later = test::Run_Input(Without(example, loading));
    ASSERT_EQ(later.status, test::kExampleStatus);
    const std::vector<std::string> lines = later.message_lines();
    const auto note = std::find(lines.begin(), lines.end(),
                                "Section LOADING is read from the input data file of an earlier call (its lines 44 "
                                "to 49)");
    ASSERT_NE(note, lines.end()) << later.messages;
    ASSERT_NE(note + 1, lines.end());
    EXPECT_EQ(*(note + 1), "Reading pile head loading data");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), test::Is_Carried_Section_Note), 1);
}

// A section the run does not read when an earlier call left it is one that
// changes nothing where the file holds it: the later call writes the report
// and the plot file of a fresh run of its file with the section written in
// where the format's order puts it (the run-message file says what it read,
// so it is not compared). Sections whose reader reads no line while their
// option is off (printed depths, soil movements, the data of the analysis
// modes) are the bare keyword there, which the bare-keyword test covers.
TEST(CarriedPlacement, ASectionTheRunDoesNotReadChangesNothing) {
    const std::string example = Example();
    const std::string ei_only = test::Replaced(example, "ComputeEIOnly NO", "ComputeEIOnly YES");
    const std::string thrusts = "AXIAL THRUST LOADS\n3\n1 50000.0\n2 100000.0\n3 200000.0\n";
    const std::string ei_with_thrusts = test::Replaced(ei_only, "SOIL LAYERS\n", thrusts + "SOIL LAYERS\n");
    const std::string tip_shear = "TIP SHEAR\n2\n1 0.0 0.0\n2 10.0 100000.0\n";
    const std::string groupeff = "GROUPEFF\n2\n1 0.0 0.5 1.0\n2 60.0 1.0 1.0\n";
    const std::string lrfd_file = test::Test_Data("lrfd-battered-two-load-types.dat");
    const std::string lrfd_sections = Section_Text(lrfd_file, "LRFD LOADS", "END");
    const std::string loading = Section_Text(example, "LOADING", "DEPTHS OF PRINTED P-Y CURVES");
    const std::string soil = Section_Text(example, "SOIL LAYERS", "PILE BATTER AND SLOPE");
    const std::string batter = Section_Text(example, "PILE BATTER AND SLOPE", "LOADING");
    const std::string movements = "SOIL MOVEMENTS\n2\n1 0.0 1.0\n2 60.0 0.0\n";
    const std::string elastic_ei =
        test::Repro_File("two-call-carried-loading-elastic-ei-only", "call2/in.dat");
    const struct {
        const char* what;
        std::string whole;    // the file with the section, run first
        std::string section;  // the section the later file leaves out
    } cases[] = {
        {"tip shear with UseTipShear NO", test::Replaced(example, "PILE BATTER AND SLOPE\n",
                                                         tip_shear + "PILE BATTER AND SLOPE\n"), tip_shear},
        {"p-y modifiers under the file's own OPTIONS, UsePYModifiers YES",
         test::Replaced(test::Replaced(example, "UsePYModifiers NO", "UsePYModifiers YES"), "LOADING\n",
                        groupeff + "LOADING\n"), groupeff},
        {"p-y modifiers under the file's own OPTIONS, UsePYModifiers NO",
         test::Replaced(example, "LOADING\n", groupeff + "LOADING\n"), groupeff},
        {"LRFD sections with UseLRFD NO", test::Replaced(example, "LOADING\n", lrfd_sections + "LOADING\n"),
         lrfd_sections},
        {"LOADING in an LRFD run", test::Replaced(lrfd_file, "\nEND\n", "\n" + loading + "END\n"), loading},
        {"AXIAL THRUST LOADS in a lateral run", test::Replaced(example, "SOIL LAYERS\n", thrusts + "SOIL LAYERS\n"),
         thrusts},
        {"soil layers of a bending-stiffness-only run", ei_with_thrusts, soil},
        {"batter of a bending-stiffness-only run", ei_with_thrusts, batter},
        {"tip shear of a bending-stiffness-only run",
         test::Replaced(ei_with_thrusts, "PILE BATTER AND SLOPE\n", tip_shear + "PILE BATTER AND SLOPE\n"),
         tip_shear},
        {"soil movements of a bending-stiffness-only run",
         test::Replaced(test::Replaced(ei_with_thrusts, "UseSoilMovement NO", "UseSoilMovement YES"), "\nEND\n",
                        "\n" + movements + "END\n"),
         movements},
        {"p-y modifiers of a bending-stiffness-only run",
         test::Replaced(ei_with_thrusts, "LOADING\n", groupeff + "LOADING\n"), groupeff},
        {"LOADING of a bending-stiffness-only run with AXIAL THRUST LOADS", ei_with_thrusts, loading},
        {"LOADING of a bending-stiffness-only run of elastic sections",
         test::Repro_File("two-call-carried-loading-elastic-ei-only", "merged/in.dat"),
         Section_Text(test::Repro_File("two-call-carried-loading-elastic-ei-only", "merged/in.dat"), "LOADING", "END")},
        {"AXIAL THRUST LOADS of a bending-stiffness-only run of elastic sections",
         test::Replaced(elastic_ei, "\nEND\n", "\n" + thrusts + "END\n"), thrusts},
    };
    for (const auto& c : cases) {
        Reset_Engine_State();
        const RunResult fresh = test::Run_Input(c.whole);
        EXPECT_LE(fresh.status, 0) << c.what << "\n" << fresh.report;
        const RunResult later = test::Run_Input(Without(c.whole, c.section));
        EXPECT_EQ(later.status, fresh.status) << c.what;
        EXPECT_EQ(test::First_Different_Line(fresh.report, later.report), "") << c.what << ": report";
        EXPECT_EQ(test::First_Different_Line(fresh.plot, later.plot), "") << c.what << ": plot";
    }
}

}  // namespace
}  // namespace tovak
