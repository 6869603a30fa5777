// Every call of LGO is a fresh run: a call's files depend on its own files
// alone. Held over every input the project keeps (tests/data/kept-inputs.txt:
// the examples, the fixtures under tests/data, the fuzz seeds) and variants made from them (a section
// taken out, the file cut short, a line that stops the reader), in sequences
// of calls in one process: each input after the one before it in two orders
// (pairs and, through the chain, every longer run of calls), repeats,
// alternations and mixed systems of units, and the second calls of the
// reproducers of faults found from outside. Every call is compared whole
// with a run of the same text from the engine's state at load: its status,
// the report, the plot file, the run-message file, every moment-versus-EI
// file and the standard error stream, byte for byte but for the date and
// time of the analysis and the run time. After every call the reset that
// begins the next leaves every byte of the records as at load.
#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/moment_curvature_tables.h"
#include "engine/model/pile_section_table.h"
#include "run/harness_reset.h"
#include "run/start_call.h"
#include "support/input_sections.h"
#include "support/records_at_load.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

namespace fs = std::filesystem;

// Sanitized builds run every third case of the larger samples.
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

struct KeptInput {
    std::string id;  // path below the source root, and what the variant is
    std::string text;
};

fs::path Source_Root() { return fs::path(TOVAK_SOURCE_DIR).parent_path(); }

std::string Root_Relative(const fs::path& p) { return fs::relative(p, Source_Root()).generic_string(); }

// The fields after the first word of each line of the manifest of kept
// inputs that begins with `word`.
std::vector<std::vector<std::string>> Manifest_Lines(const std::string& word) {
    std::vector<std::vector<std::string>> out;
    const std::string manifest = test::Read_File(fs::path(TOVAK_TEST_DATA_DIR) / "kept-inputs.txt");
    for (const std::string& line : test::Split_Lines(manifest)) {
        std::istringstream in(line);
        std::string first;
        if (!(in >> first) || first != word) continue;
        std::vector<std::string> fields;
        for (std::string f; in >> f;) fields.push_back(f);
        out.push_back(fields);
    }
    return out;
}

// A name fits a match of the manifest: * alone, or * and an ending.
bool Fits(const std::string& name, const std::string& match) {
    if (match.empty() || match[0] != '*') return false;
    const std::string_view ending = std::string_view(match).substr(1);
    return std::string_view(name).ends_with(ending);
}

// The inputs the manifest gives the call sequences, in a fixed order.
const std::vector<KeptInput>& Kept_Inputs() {
    static const std::vector<KeptInput> inputs = [] {
        std::vector<KeptInput> in;
        auto keep = [&in](const fs::path& p) { in.push_back({Root_Relative(p), test::Read_File(p)}); };
        for (const std::vector<std::string>& rule : Manifest_Lines("input")) {
            EXPECT_EQ(rule.size(), 5u) << "an input line of the manifest";
            if (rule.size() != 5 || rule[4] != "calls") continue;
            const std::string& form = rule[0];
            const fs::path dir = Source_Root() / rule[1];
            const std::string& match = rule[2];
            if (form == "folders") {
                for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
                    if (!e.is_directory()) continue;
                    const std::vector<std::string> names = test::Split_Lines(test::Read_File(e.path() / "NAMES.DAT"));
                    if (!names.empty()) keep(e.path() / test::Trimmed(names[0]));
                }
            } else if (form == "in") {
                for (const fs::directory_entry& e : fs::directory_iterator(dir))
                    if (e.is_regular_file() && Fits(e.path().filename().string(), match)) keep(e.path());
            } else if (form == "below") {
                for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir))
                    if (e.is_regular_file() && Fits(e.path().filename().string(), match)) keep(e.path());
            } else {
                ADD_FAILURE() << "the manifest's input form " << form;
            }
        }
        std::sort(in.begin(), in.end(), [](const KeptInput& a, const KeptInput& b) { return a.id < b.id; });
        return in;
    }();
    return inputs;
}

// The names file every run of a kept input is given.
const std::string& MEI_Names() {
    static const std::string names = [] {
        std::string text;
        for (const std::vector<std::string>& name : Manifest_Lines("mei")) text += name.at(0) + "\n";
        return text;
    }();
    return names;
}

// What a run leaves: its status and every file it wrote, clock lines masked.
struct RunFiles {
    int status = 0;
    std::map<std::string, std::string> files;
};

// One call in this process, in a working directory of its own with the
// usual names and the manifest's moment-versus-EI names.
RunFiles Call(const std::string& input) {
    test::RunDirectory d;
    d.Write_Standard_Names();
    d.Write_MEI_Names(MEI_Names());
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

// The files of a text run from the engine's state at load, run once per text
// in the binary.
const RunFiles& Fresh(const std::string& input) {
    static std::map<std::string, RunFiles> runs;
    auto it = runs.find(input);
    if (it == runs.end()) {
        Reset_Engine_State();
        it = runs.emplace(input, Call(input)).first;
    }
    return it->second;
}

// The first difference of two runs' files, or "" when they are the same.
std::string First_Difference(const RunFiles& fresh, const RunFiles& later) {
    if (fresh.status != later.status)
        return "status " + std::to_string(later.status) + ", fresh " + std::to_string(fresh.status);
    for (const auto& [name, text] : fresh.files) {
        const auto it = later.files.find(name);
        if (it == later.files.end()) return name + " not written";
        if (it->second == text) continue;
        return name + " " + test::First_Difference(text, it->second);
    }
    for (const auto& [name, text] : later.files)
        if (!fresh.files.count(name)) return name + " written, not by the fresh run";
    return "";
}

// The reset that begins a call reads and writes no pile section above the
// highest one the run before read, nor its moment-curvature tables: no run
// may write there. Empty when none did, else what was written.
std::string Written_Above_The_Sections_Read() {
    const int used = PileSectionTable.i_Highest_Section_Used;
    if (used < 0 || used > kMaxSections) return "i_Highest_Section_Used " + std::to_string(used);
    const auto zero = [](const void* from, std::size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(from);
        return std::all_of(p, p + bytes, [](unsigned char b) { return b == 0; });
    };
    for (int n = used + 1; n <= kMaxSections; ++n) {
        if (!zero(&PileSectionTable.Section(n), sizeof(PileSectionRecord)))
            return "pile section " + std::to_string(n) + " of " + std::to_string(used);
        for (const CurveTable* t : {&MomentCurvatureTables.CurveMoment, &MomentCurvatureTables.CurveEI,
                                    &MomentCurvatureTables.CurveCurvature})
            if (!zero(&(*t)(n, 1, 1), sizeof(double) * kMaxCurveThrusts * kMaxCurvePoints))
                return "moment-curvature table of section " + std::to_string(n) + " of " + std::to_string(used);
    }
    return "";
}

// Runs the inputs one after another in this process, from one fresh start,
// and compares every call after the first with the fresh run of its text.
// Returns the number of calls compared.
std::size_t Expect_Every_Call_Fresh(const std::vector<const KeptInput*>& sequence, const std::string& what) {
    for (const KeptInput* in : sequence) Fresh(in->text);  // before the sequence: each is a fresh start
    Reset_Engine_State();
    std::size_t compared = 0;
    for (std::size_t k = 0; k < sequence.size(); ++k) {
        const RunFiles later = Call(sequence[k]->text);
        EXPECT_EQ(Written_Above_The_Sections_Read(), "") << what << ": " << sequence[k]->id;
        // The reset the next call begins with leaves every byte of the
        // records as at load, whatever this call wrote: no extent it keeps
        // falls short of what a writer reached.
        Reset_Records_Written();
        EXPECT_EQ(test::Record_Not_At_Load(), "") << what << ": after " << sequence[k]->id;
        if (k == 0) continue;
        EXPECT_EQ(First_Difference(Fresh(sequence[k]->text), later), "")
            << what << ": call " << k + 1 << ", " << sequence[k]->id << ", after " << sequence[k - 1]->id;
        ++compared;
    }
    return compared;
}

// The system of units an input's OPTIONS names ("" without one).
std::string Units_Of(const std::string& text) {
    for (const std::string& l : test::Split_Lines(text))
        if (l.rfind("Units ", 0) == 0) return test::Trimmed(l);
    return "";
}

// Variants of a text that a host may well hand the engine: the text without
// each section it holds, cut after its middle line (no END), with a line
// that is no keyword after its first section (input-data error 99), and
// with a value that cannot be read as the first line of its second section.
std::vector<KeptInput> Variants_Of(const KeptInput& in) {
    std::vector<KeptInput> out;
    for (const int rank : test::Sections_Held(in.text))
        out.push_back({in.id + " without " + test::Section_Name(rank), test::Without_Section(in.text, rank)});
    test::InputText t = test::Split_Input(in.text);
    const std::vector<std::string> lines = test::Raw_Lines(in.text);
    std::string cut;
    for (std::size_t i = 0; i < lines.size() / 2; ++i) cut += lines[i] + "\n";
    out.push_back({in.id + " cut after line " + std::to_string(lines.size() / 2), cut});
    if (!t.sections.empty()) {
        test::InputText stray = t;
        stray.sections.front().lines.push_back("NOT A KEYWORD");
        out.push_back({in.id + " with a line that is no keyword", test::Join_Input(stray)});
    }
    if (t.sections.size() >= 2 && t.sections[1].lines.size() >= 2) {
        test::InputText bad = t;
        bad.sections[1].lines[1] = "1OO";
        out.push_back({in.id + " with a value that cannot be read", test::Join_Input(bad)});
    }
    return out;
}

// Each kept input after the one before it, in the kept order and again in an
// order that strides through it (so that inputs of other systems of units,
// kinds of run and outcomes meet): every pair of neighbours, and through the
// chain every longer run of calls.
TEST(CallSequences, EveryKeptInputAfterTheOneBeforeItWritesItsFreshFiles) {
    const std::vector<KeptInput>& kept = Kept_Inputs();
    ASSERT_GE(kept.size(), 250u);
    std::vector<const KeptInput*> in_order, strided;
    for (std::size_t i = 0; i < kept.size(); i += kSparser) in_order.push_back(&kept[i]);
    constexpr std::size_t kStride = 37;  // prime to the count, so every input comes once
    for (std::size_t k = 0, i = 0; k < kept.size(); ++k, i = (i + kStride) % kept.size())
        if (k % kSparser == 0) strided.push_back(&kept[i]);
    std::size_t compared = Expect_Every_Call_Fresh(in_order, "the kept order");
    compared += Expect_Every_Call_Fresh(strided, "every 37th");
    EXPECT_GE(compared * kSparser, 2 * kept.size() - 2 * kSparser);
}

// Files that leave sections out, are cut short or stop the reader, between
// the whole file and each other: whole, variant, whole, variant, ... and the
// variants back to back. Every kStep-th kept input that holds sections.
TEST(CallSequences, VariantsOfAFileBetweenTheWholeFileWriteTheirFreshFiles) {
    const std::size_t kStep = 6 * kSparser;
    const std::vector<KeptInput>& kept = Kept_Inputs();
    std::size_t compared = 0;
    for (std::size_t i = 0; i < kept.size(); i += kStep) {
        const KeptInput& whole = kept[i];
        if (test::Sections_Held(whole.text).empty()) continue;
        const std::vector<KeptInput> variants = Variants_Of(whole);
        std::vector<const KeptInput*> sequence = {&whole};
        for (const KeptInput& v : variants) {
            sequence.push_back(&v);
            sequence.push_back(&whole);
        }
        for (const KeptInput& v : variants) sequence.push_back(&v);
        compared += Expect_Every_Call_Fresh(sequence, whole.id + " and its variants");
    }
    EXPECT_GE(compared * kStep, 3000u);
}

// The same input several times over, two inputs alternating, and triples of
// three systems of units: one input of each kind of outcome per system.
TEST(CallSequences, RepeatsAlternationsAndMixedUnitsWriteTheirFreshFiles) {
    std::map<std::string, std::vector<const KeptInput*>> by_units;
    for (const KeptInput& in : Kept_Inputs()) {
        const std::string units = Units_Of(in.text);
        if (units == "Units USCS" || units == "Units SI" || units == "Units GENERAL") by_units[units].push_back(&in);
    }
    ASSERT_EQ(by_units.size(), 3u);
    std::vector<const KeptInput*> one_of_each;
    for (const auto& [units, inputs] : by_units) {
        ASSERT_GE(inputs.size(), 4u) << units;
        for (std::size_t k = 0; k < 4; ++k) one_of_each.push_back(inputs[k * inputs.size() / 4]);
    }
    for (const KeptInput* a : one_of_each)
        Expect_Every_Call_Fresh({a, a, a}, a->id + " three times");
    for (std::size_t i = 0; i + 1 < one_of_each.size(); ++i) {
        const KeptInput* a = one_of_each[i];
        const KeptInput* b = one_of_each[(i + 5) % one_of_each.size()];
        Expect_Every_Call_Fresh({a, b, a, b, a}, a->id + " and " + b->id + " alternating");
    }
    std::vector<const KeptInput*> mixed;
    for (std::size_t k = 0; k < 4; ++k)
        for (const auto& [units, inputs] : by_units) mixed.push_back(inputs[(k * 7 + 3) % inputs.size()]);
    Expect_Every_Call_Fresh(mixed, "mixed systems of units");
}

// The reproducers of calls that depended on the call before them: each
// later call writes the files of its own fresh run.
TEST(CallSequences, TheReproducersLaterCallsWriteTheirFreshFiles) {
    std::size_t folders = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(TOVAK_TEST_DATA_DIR) / "repro")) {
        const std::string name = e.path().filename().string();
        if (name.rfind("two-call-", 0) != 0) continue;
        ++folders;
        std::vector<KeptInput> calls;
        for (const char* call : {"call1", "call2", "call3"})
            if (fs::exists(e.path() / call / "in.dat"))
                calls.push_back({name + "/" + call, test::Read_File(e.path() / call / "in.dat")});
        // A folder of one call holds a file to be called twice, the second
        // time with empty lines after its END, which no call reads.
        if (calls.size() == 1) calls.push_back({name + "/call1 with empty lines after END",
                                                calls[0].text + std::string(100000, '\n')});
        std::vector<const KeptInput*> sequence;
        for (const KeptInput& c : calls) sequence.push_back(&c);
        Expect_Every_Call_Fresh(sequence, name);
    }
    EXPECT_GE(folders, 30u);
}

}  // namespace
}  // namespace tovak
