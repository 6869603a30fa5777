// The input-format document (docs/input-format.md) against the reader it
// describes: every keyword of the reader's table has its section, every
// criterion of the catalogue its row with the number of values on its value
// line, every section input type its row, and the annotated example is the
// shipped file line by line. And a file written from the document alone
// (tests/data/shaft-in-stiff-clay-over-sand.dat) runs to its end. The
// passages on a free length above the ground and on a battered pile hold
// for runs, and docs/behaviour.md lists every run-time error the engine
// raises.
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "input/keywords.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "section/section_kinds.h"
#include "soil/soil_properties.h"
#include "soil/py/criterion_catalogue.h"
#include "support/document_text.h"
#include "support/report_lines.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::Document_Lines;
using test::Document_Words;

std::vector<std::string> Readme_Lines() {
    return test::Split_Lines(test::Read_File(std::filesystem::path(TOVAK_SOURCE_DIR).parent_path() / "README.md"));
}

bool Starts_With(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

std::string Trimmed(std::string_view s) {
    const std::size_t e = s.find_last_not_of(' ');
    return std::string(e == std::string_view::npos ? std::string_view() : s.substr(0, e + 1));
}

// The table row of the document that starts with `prefix`, or "".
std::string Row_Starting(const std::vector<std::string>& doc, const std::string& prefix) {
    for (const std::string& line : doc)
        if (Starts_With(line, prefix)) return line;
    return "";
}

TEST(InputFormatDocument, HasASectionForEveryKeywordTheReaderAccepts) {
    const std::vector<std::string> doc = Document_Lines();
    ASSERT_FALSE(doc.empty());
    ASSERT_GE(Input_Keywords().size(), 18u);
    for (std::string_view keyword : Input_Keywords()) {
        const std::string quoted = "`" + std::string(keyword) + "`";
        const bool heading = std::any_of(doc.begin(), doc.end(), [&](const std::string& line) {
            return Starts_With(line, "## ") && line.find(quoted) != std::string::npos;
        });
        EXPECT_TRUE(heading) << "no heading names " << quoted;
    }
}

// A row "| code | `name` | long name | values | ...": the values of one value
// line, counted as the reader reads them (a user curve's line holds the unit
// weight and the number of pairs).
TEST(InputFormatDocument, ListsEveryCriterionWithTheValuesOfItsValueLine) {
    const std::vector<std::string> doc = Document_Lines();
    for (int code = 1; code <= kCriterionCodes; ++code) {
        const SoilCriterion* c = Soil_Criterion(code);
        ASSERT_NE(c, nullptr) << code;
        const std::span<const SoilField> fields = Value_Fields(*c);
        const std::size_t values =
            !fields.empty() && fields.front() == SoilField::UserCurve ? 2 : fields.size();
        const std::string row = "| " + std::to_string(code) + " | `" + Trimmed(c->name) + "` | " +
                                std::string(c->long_name) + " | " + std::to_string(values) + " |";
        EXPECT_FALSE(Row_Starting(doc, row).empty()) << "no row " << row;
    }
}

TEST(InputFormatDocument, ListsEverySectionInputType) {
    const std::vector<std::string> doc = Document_Lines();
    for (int type = 0; type <= 14; ++type) {
        const SectionTypeRow* row = Section_Type_Row(type);
        ASSERT_NE(row, nullptr) << type;
        const std::string code = std::to_string(type);
        // Types 3 and 13 have a negative form, which shares the row.
        const std::string cell = type == 3 || type == 13 ? code + ", -" + code : code;
        const std::string prefix = "| " + cell + " | " + std::string(row->name) + " |";
        EXPECT_FALSE(Row_Starting(doc, prefix).empty()) << "no row " << prefix;
    }
    EXPECT_EQ(Section_Type_Row(15), nullptr);
}

// The annotated example: between the line naming the file and the end of its
// code block, every line is the file's line, alone or followed by blanks and
// a note from column 34 on.
TEST(InputFormatDocument, AnnotatedExampleIsTheShippedFile) {
    constexpr std::size_t kNoteColumn = 33;  // zero-based
    const std::vector<std::string> doc = Document_Lines();
    const std::vector<std::string> file = test::Split_Lines(
        test::Read_File(std::filesystem::path(TOVAK_EXAMPLES_DIR) / "free-head-pile" / "free-head-pile.dat"));
    auto at = std::find_if(doc.begin(), doc.end(), [](const std::string& line) {
        return Starts_With(line, "`examples/free-head-pile/free-head-pile.dat`");
    });
    ASSERT_NE(at, doc.end());
    at = std::find(at, doc.end(), "```");
    ASSERT_NE(at, doc.end());
    ++at;
    std::size_t k = 0;
    for (; at != doc.end() && *at != "```"; ++at, ++k) {
        ASSERT_LT(k, file.size()) << "more annotated lines than the file holds: " << *at;
        const std::string& line = *at;
        const std::string& expected = file[k];
        ASSERT_TRUE(Starts_With(line, expected)) << "line " << k + 1 << ": " << line;
        const std::string rest = line.substr(expected.size());
        if (rest.empty()) continue;
        EXPECT_LT(expected.size(), kNoteColumn) << "line " << k + 1 << " has no room for a note";
        EXPECT_EQ(rest.find_first_not_of(' '), kNoteColumn - expected.size()) << "line " << k + 1 << ": " << line;
    }
    EXPECT_EQ(k, file.size());
}

// What the document says a mistake does, the bundled example written with
// that mistake does: the decimal commas of a load-case line, a number after
// the values of a soil value line and an analysis switch in lower case stop
// the run, each with its input-data error; y-values after a printed depth
// do not.
TEST(InputFormatDocument, StatedMistakesStopAsTheDocumentSays) {
    const std::string doc = Document_Words();
    const std::string example =
        test::Read_File(std::filesystem::path(TOVAK_EXAMPLES_DIR) / "free-head-pile" / "free-head-pile.dat");
    struct Case {
        std::string statement;
        std::string line;     // the example's line
        std::string mistake;  // the line the statement names
        int status;
    };
    const Case cases[] = {
        {"Extra numbers stop the run.** A line that holds more numbers than its read takes",
         "1 1 10000.0 0.0 100000.0 1", "1 1 10000.0 0.0 100000.0 1 2", 180},
        {"the load-case line `1 1 20000,5 0,0 100000,0 1` is refused", "1 1 10000.0 0.0 100000.0 1",
         "1 1 20000,5 0,0 100000,0 1", 180},
        {"Every line of this section holds one value (a note after it must begin with a word; a second number is "
         "error 80)",
         "\n60.0\n", "\n60.0 2\n", 180},
        {"`ComputePileBuckling yes` is error 95", "ComputePileBuckling NO", "ComputePileBuckling yes", 195},
        {"the layer lines, value lines and user-curve pair lines of `SOIL LAYERS`", "\n50.0 400.0 0.02\n",
         "\n50.0 400.0 0.02 0.5\n", 180},
        {"The one exception is the depth line of `DEPTHS OF PRINTED P-Y CURVES`, whose layout allows y-values after "
         "the depth: values after the depth are ignored there",
         "\n1 5.0\n", "\n1 5.0 0.1 0.5 1.0\n", 0},
    };
    for (const Case& c : cases) {
        EXPECT_NE(doc.find(c.statement), std::string::npos) << c.statement;
        const test::RunResult r = test::Run_Input(test::Replaced(example, c.line, c.mistake));
        EXPECT_EQ(r.status, c.status) << c.statement << "\n" << r.messages;
    }
}

// A 24-in. drilled shaft, six bars of 0.60 in2, f'c 4000 psi, fy 60000 psi,
// in stiff clay over sand, one free-head and one fixed-head case.
TEST(InputFormatDocument, FileWrittenFromTheDocumentRunsToItsEnd) {
    const test::RunResult r = test::Run_Input(test::Test_Data("shaft-in-stiff-clay-over-sand.dat"));
    ASSERT_EQ(r.status, 0) << r.report;
    const std::vector<std::string> report = r.report_lines();
    // 0.85 f'c (Ac - As) + fy As by hand: Ac = pi 12^2 = 452.389 in2,
    // As = 3.6 in2: 3.4 x 448.789 + 216 = 1741.884 kips.
    EXPECT_TRUE(test::Has_Line(report, "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     "
                                       "1741.884 kips   "));
    // Each case as the file gives it: the head shear is the largest shear
    // of the pile, and the fixed head does not turn.
    const auto row = [&](const std::string& prefix) { return Row_Starting(report, prefix); };
    const std::string free_head = row("  1     1   V =     15000.  M =      0.000         50000. ");
    const std::string fixed_head = row("  2     2   V =     25000.  S =      0.000         50000. ");
    ASSERT_FALSE(free_head.empty()) << r.report;
    ASSERT_FALSE(fixed_head.empty()) << r.report;
    EXPECT_NE(free_head.find("         15000.  "), std::string::npos) << free_head;
    EXPECT_NE(fixed_head.find("         25000.     0.00000000"), std::string::npos) << fixed_head;
}

// The pile-head deflection of load case 1 (inches) of a report.
double Head_Deflection(const test::RunResult& r) {
    const std::string line = Row_Starting(r.report_lines(), "Pile-head deflection             =");
    EXPECT_FALSE(line.empty()) << r.report;
    return line.empty() ? 0.0 : std::stod(line.substr(line.find('=') + 1));
}

// The elastic-subgrade fixture (a 24-in. pipe 60 ft long, k = 500 pci, 100
// increments of 0.6 ft) with its first load case alone, 10 kips at a free
// head, without a length study.
std::string Subgrade_Input() {
    return test::Replaced(test::Test_Data("elastic-subgrade-pile.dat"),
                          "LOADING\n3\n1 1 10000.0 0.0 0.0 0\n2 1 20000.0 0.0 0.0 0\n3 1 30000.0 120000.0 0.0 0\n",
                          "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n");
}

// Its ground surface, that is the top of its one layer, at `ground` ft below
// the head, and `increments` increments.
test::RunResult Subgrade_Run(const std::string& ground, const std::string& increments = "100") {
    std::string input = test::Replaced(Subgrade_Input(), "13 0.0 70.0", "13 " + ground + " 70.0");
    input = test::Replaced(input, "Increments 100", "Increments " + increments);
    const test::RunResult r = test::Run_Input(input);
    EXPECT_EQ(r.status, 0) << ground << ": " << r.report;
    return r;
}

// Each spring stands for an increment centred on its node: wherever the
// ground falls between the nodes at 10.2 and 10.8 ft, the soil acts as if
// it began at 10.5 ft, as the same pile on a grid five times finer shows
// with its ground surface there; a ground surface above the node at 10.2 ft
// makes soil from 9.9 ft.
TEST(InputFormatDocument, FreeLengthActsAsSoilFromHalfAnIncrementAboveItsFirstNode) {
    const double at_10_5 = Head_Deflection(Subgrade_Run("10.5"));
    for (const char* ground : {"10.25", "10.75"}) EXPECT_EQ(Head_Deflection(Subgrade_Run(ground)), at_10_5) << ground;
    const double fine_10_5 = Head_Deflection(Subgrade_Run("10.5", "500"));
    // Within 0.5 %: a ground surface 0.25 ft higher or lower moves it by 4 %.
    EXPECT_NEAR(at_10_5 / fine_10_5, 1.0, 0.005);
    const double at_10_15 = Head_Deflection(Subgrade_Run("10.15"));
    EXPECT_GT(at_10_5 / at_10_15, 1.05) << at_10_5 << " " << at_10_15;
}

// The same fixture with k rising from 0 at the head to 500 pci at the layer
// bottom, the pile battered or the layer bottom lowered.
test::RunResult Rising_Subgrade_Run(const std::string& bottom, const std::string& batter, const std::string& slope) {
    std::string input = test::Replaced(Subgrade_Input(), "13 0.0 70.0\n50.0 500.0",
                                       "13 0.0 " + bottom + "\n50.0 0.0");
    input = test::Replaced(input, "PILE BATTER AND SLOPE\n0.0\n0.0", "PILE BATTER AND SLOPE\n" + slope + "\n" + batter);
    const test::RunResult r = test::Run_Input(input);
    EXPECT_EQ(r.status, 0) << r.report;
    return r;
}

// A battered pile takes its springs at the vertical depth x cos(beta): in a
// subgrade whose k rises with depth, a batter of 15 degrees is the vertical
// pile whose layer reaches 70 / cos 15 = 72.46933 ft. It is not the vertical
// pile on a ground slope of -15 degrees.
TEST(InputFormatDocument, BatteredPileTakesItsSpringsAtTheVerticalDepth) {
    const double battered = Head_Deflection(Rising_Subgrade_Run("70.0", "15.0", "0.0"));
    const double stretched = Head_Deflection(Rising_Subgrade_Run("72.469332628706", "0.0", "0.0"));
    const double sloped = Head_Deflection(Rising_Subgrade_Run("70.0", "0.0", "-15.0"));
    EXPECT_NEAR(battered / stretched, 1.0, 2e-6);
    EXPECT_GT(battered / sloped, 1.01) << battered << " " << sloped;
}

// A gap between two soil layers and a modifier profile that starts below the
// ground surface, as the three documents state them: the statements stand,
// the reproducers' echoes hold the notes, and the records of their runs the
// values the statements give: the lower layer's top closed to the upper's
// bottom, a friction angle in the gap on the line from the clay's 0 at
// 30 ft to the sand's 34 degrees at 35 ft (17 at 32.5 ft), and multipliers
// of 1.0 above the profile's first depth of 5 ft.
TEST(InputFormatDocument, LayerGapsAndLateModifierProfilesAreAsTheDocumentsSay) {
    const std::string format = Document_Words(), readme = Document_Words(Readme_Lines()),
                      behaviour = Document_Words(Document_Lines("behaviour.md"));
    for (const char* statement :
         {"Its strength (c or qu), friction angle, epsilon-50, J, RQD and k_rm are interpolated between the upper "
          "layer's bottom point and its own top point, as entered",
          "The echo of the soil layering names every gap in a note after its last layer",
          "Enter contiguous layers, each starting at the bottom of the one above.",
          "A profile whose first depth lies below the ground surface leaves the soil above that depth unmodified: the "
          "echo says so in a note under the table of multipliers."})
        EXPECT_NE(format.find(statement), std::string::npos) << statement;
    const std::string interpolated =
        "most values across the gap are interpolated between the upper layer's bottom point and the lower layer's top "
        "point as entered";
    EXPECT_NE(readme.find(interpolated), std::string::npos);
    EXPECT_NE(readme.find("the echo of the soil layering names every gap in a note that says how the lower layer's "
                          "values cross it. Enter contiguous layers"),
              std::string::npos);
    EXPECT_NE(behaviour.find(interpolated), std::string::npos);
    EXPECT_EQ(format.find("the lower layer reaching up to the upper one"), std::string::npos);

    const test::RunResult gap = test::Run_Input(test::Repro_File("layer-gap-soft-zone-warning-303", "in.dat"));
    EXPECT_LE(gap.status, 0) << gap.messages;
    EXPECT_TRUE(test::Contains(gap.report, "   NOTE: Soil layers 1 and 2 leave a gap: layer 1 was entered to 30.000 ft,"))
        << gap.report;
    EXPECT_EQ(SoilLayerTable.XLayerTop(2), 360.0);
    EXPECT_EQ(SoilLayerTable.XPointDepth(3), 420.0);
    RunStatus.i_Error_Status = 0;
    EXPECT_NEAR(fn_phi_at_DepthX(390.0), 17.0, 1e-12);

    const test::RunResult late =
        test::Run_Input(test::Repro_File("pmult-profile-first-depth-below-ground", "in.dat"));
    EXPECT_LE(late.status, 0) << late.messages;
    EXPECT_TRUE(test::Contains(late.report, "the p- and y-multipliers are 1.0.")) << late.report;
    EXPECT_EQ(fn_pMult_at_DepthX(30.0), 1.0);
    EXPECT_EQ(fn_pMult_at_DepthX(120.0), 0.5);
}

// Every run-time error number the engine's sources raise (by its block's
// heading, its code "RUN000n" or its status 200 + n) has its row in the two
// tables of run-time errors of docs/behaviour.md, and every row names one.
std::set<int> Run_Time_Errors_In_Sources() {
    static const std::regex heading("runtime error no\\.? ?([0-9]+)", std::regex::icase);
    static const std::regex code("\"RUN000(0[1-9]|[1-9][0-9])\"");
    // Not 200 + n, whose n the other forms give.
    static const std::regex status("(?:[Ss]tatus = |Stop_With_Error_Code\\(\"[A-Z0-9]+\", )2([0-9]{2})\\b(?! *\\+)");
    static const std::regex file_error("Stop_With_File_Error\\(([0-9]+)");
    static const std::regex names_error("Stop_Names_File_Error\\(([0-9]+)\\)");
    std::set<int> numbers;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TOVAK_SOURCE_DIR)) {
        if (!entry.is_regular_file()) continue;
        for (const std::string& line : test::Split_Lines(test::Read_File(entry.path()))) {
            // Only lines that can hold one, the regular expressions being slow.
            if (!test::Contains(line, "rror") && !test::Contains(line, "RROR") && !test::Contains(line, "tatus") &&
                !test::Contains(line, "RUN0"))
                continue;
            for (const std::regex* r : {&heading, &code, &status, &file_error, &names_error})
                for (std::sregex_iterator m(line.begin(), line.end(), *r), end; m != end; ++m)
                    numbers.insert(std::stoi((*m)[1].str()));
        }
    }
    // The errors of NAMES.DAT's lines number themselves by the line, 3 + k.
    for (int n = 3; n <= 6; ++n) numbers.insert(n);
    return numbers;
}

// The numbers of the first table after `heading`, one a row.
std::set<int> Table_Numbers(const std::vector<std::string>& doc, const std::string& heading) {
    std::set<int> numbers;
    auto at = std::find(doc.begin(), doc.end(), heading);
    at = std::find_if(at, doc.end(), [](const std::string& line) { return Starts_With(line, "|---"); });
    EXPECT_NE(at, doc.end()) << "no table after " << heading;
    if (at == doc.end()) return numbers;
    for (++at; at < doc.end() && Starts_With(*at, "| "); ++at) numbers.insert(std::stoi(at->substr(2)));
    return numbers;
}

TEST(BehaviourDocument, ListsEveryRunTimeErrorTheEngineRaises) {
    const std::vector<std::string> doc = Document_Lines("behaviour.md");
    std::set<int> listed = Table_Numbers(doc, "## Every run-time error");
    const std::set<int> added = Table_Numbers(doc, "## Errors the engine adds");
    listed.insert(added.begin(), added.end());
    const std::set<int> raised = Run_Time_Errors_In_Sources();
    ASSERT_TRUE(raised.contains(30) && raised.contains(62)) << raised.size();
    for (int n : raised) EXPECT_TRUE(listed.contains(n)) << "run-time error " << n << " has no row";
    for (int n : listed) EXPECT_TRUE(raised.contains(n)) << "row " << n << " names no run-time error of the engine";
}

}  // namespace
}  // namespace tovak
