// Whole runs whose echo notes what the input leaves to the engine: a gap
// between two soil layers (the lower layer's top closed over it, and how
// each of its values crosses the gap), a frozen-soil layer above another
// (no unit weight in the layers' average), and a profile of p-y modifiers
// that starts below the ground surface (1.0 above its first depth). Runs
// without them get no note.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/document_text.h"
#include "support/lateral_input.h"
#include "support/report_lines.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using Lines = std::vector<std::string>;

std::string Soft_Clay(double top, double bottom) {
    return "1 " + test::Num(top) + " " + test::Num(bottom) + "\n50.0 400.0 0.02\n50.0 800.0 0.015\n";
}
std::string Api_Sand(double top, double bottom, const char* k_top = "0.0", const char* k_bottom = "0.0") {
    return "6 " + test::Num(top) + " " + test::Num(bottom) + "\n60.0 34.0 " + k_top + "\n60.0 36.0 " + k_bottom + "\n";
}

int Count(const Lines& lines, const std::string& part) {
    int n = 0;
    for (const std::string& l : lines)
        if (l.find(part) != std::string::npos) ++n;
    return n;
}

// The note's lines stand one after the other in the report, with an empty
// line after them.
void Expect_Lines_In_Order(const Lines& report, const Lines& note) {
    auto at = std::find(report.begin(), report.end(), note.front());
    ASSERT_NE(at, report.end()) << note.front();
    for (const std::string& line : note) {
        ASSERT_NE(at, report.end());
        EXPECT_EQ(*at, line);
        EXPECT_LE(at->size(), 80u) << *at;
        ++at;
    }
    EXPECT_EQ(at != report.end() ? *at : std::string("(end)"), "");
}

const char* const kPlease = "         Please enter soil layers that follow each other without a gap.";

TEST(LayerGapNote, EveryGapIsNamedWithHowTheLowerLayersValuesCrossIt) {
    struct Case {
        const char* name;
        std::string layers;
        std::vector<Lines> notes;
    };
    const std::string user_curves = "14 35.0 70.0\n60.0 3\n0.0 0.0\n1.0 500.0\n10.0 800.0\n"
                                    "60.0 3\n0.0 0.0\n1.0 900.0\n10.0 1200.0\n";
    const Case cases[] = {
        {"clay over sand entered 5 ft lower", "2\n" + Soft_Clay(0.0, 30.0) + Api_Sand(35.0, 70.0),
         {{"   NOTE: Soil layers 1 and 2 leave a gap: layer 1 was entered to 30.000 ft,",
           "         layer 2 from 35.000 ft. The top of layer 2 was closed to 30.000 ft.",
           "         Between 30.000 ft and 35.000 ft layer 2 takes its effective unit weight",
           "         and friction angle interpolated between the bottom point of layer 1 and",
           "         the top point of layer 2 as entered.", kPlease}}},
        {"clay over sand of entered k", "2\n" + Soft_Clay(0.0, 30.0) + Api_Sand(35.0, 70.0, "90.0", "150.0"),
         {{"   NOTE: Soil layers 1 and 2 leave a gap: layer 1 was entered to 30.000 ft,",
           "         layer 2 from 35.000 ft. The top of layer 2 was closed to 30.000 ft.",
           "         Between 30.000 ft and 35.000 ft layer 2 takes its effective unit weight",
           "         and friction angle interpolated between the bottom point of layer 1 and",
           "         the top point of layer 2 as entered, and its subgrade modulus k from",
           "         its top value at 30.000 ft to its bottom value.", kPlease}}},
        {"sand over clay entered 2 ft lower", "2\n" + Api_Sand(0.0, 28.0) + Soft_Clay(30.0, 70.0),
         {{"   NOTE: Soil layers 1 and 2 leave a gap: layer 1 was entered to 28.000 ft,",
           "         layer 2 from 30.000 ft. The top of layer 2 was closed to 28.000 ft.",
           "         Between 28.000 ft and 30.000 ft layer 2 takes its effective unit",
           "         weight, cohesion c and epsilon-50 interpolated between the bottom point",
           "         of layer 1 and the top point of layer 2 as entered.", kPlease}}},
        {"clay over user curves", "2\n" + Soft_Clay(0.0, 30.0) + user_curves,
         {{"   NOTE: Soil layers 1 and 2 leave a gap: layer 1 was entered to 30.000 ft,",
           "         layer 2 from 35.000 ft. The top of layer 2 was closed to 30.000 ft.",
           "         Between 30.000 ft and 35.000 ft layer 2 takes no soil resistance above",
           "         its top curve at 35.000 ft.", kPlease}}},
        {"a gap of 5e-8 ft", "2\n" + Soft_Clay(0.0, 30.0) + Api_Sand(30.00000005, 70.0),
         {{"   NOTE: Soil layers 1 and 2 leave a gap: layer 1 was entered to 30.00000000 ft,",
           "         layer 2 from 30.00000005 ft. The top of layer 2 was closed to",
           "         30.00000000 ft. Between 30.00000000 ft and 30.00000005 ft layer 2 takes",
           "         its effective unit weight and friction angle interpolated between the",
           "         bottom point of layer 1 and the top point of layer 2 as entered.", kPlease}}},
        {"contiguous layers", "2\n" + Soft_Clay(0.0, 30.0) + Api_Sand(30.0, 70.0), {}},
        {"two gaps of three layers", "3\n" + Soft_Clay(0.0, 10.0) + Api_Sand(12.5, 30.0) + Soft_Clay(31.0, 70.0),
         {{"   NOTE: Soil layers 1 and 2 leave a gap: layer 1 was entered to 10.000 ft,",
           "         layer 2 from 12.500 ft. The top of layer 2 was closed to 10.000 ft.",
           "         Between 10.000 ft and 12.500 ft layer 2 takes its effective unit weight",
           "         and friction angle interpolated between the bottom point of layer 1 and",
           "         the top point of layer 2 as entered.", kPlease},
          {"   NOTE: Soil layers 2 and 3 leave a gap: layer 2 was entered to 30.000 ft,",
           "         layer 3 from 31.000 ft. The top of layer 3 was closed to 30.000 ft.",
           "         Between 30.000 ft and 31.000 ft layer 3 takes its effective unit",
           "         weight, cohesion c and epsilon-50 interpolated between the bottom point",
           "         of layer 2 and the top point of layer 3 as entered.", kPlease}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::LateralRun run;
        run.soil = "SOIL LAYERS\n" + c.layers;
        run.loads = "1 1 10000.0 0.0 0.0 0\n";
        const test::RunResult r = test::Run_Input(run.Text());
        EXPECT_LE(r.status, 0) << r.messages;
        const Lines report = r.report_lines();
        EXPECT_EQ(Count(report, " leave a gap: "), static_cast<int>(c.notes.size()));
        EXPECT_EQ(Count(report, "Please enter soil layers that follow each other"), static_cast<int>(c.notes.size()));
        for (const Lines& note : c.notes) Expect_Lines_In_Order(report, note);
        // The notes follow the line on the lowest layer, which stays as it was.
        const auto lowest = std::find(report.begin(), report.end(),
                                      "   (Depth of lowest soil layer extends   10.00 ft below pile tip)");
        ASSERT_NE(lowest, report.end());
        if (!c.notes.empty()) {
            EXPECT_EQ(*(lowest + 1), "");
            EXPECT_EQ(*(lowest + 2), c.notes.front().front());
        }
    }
}

// The Es*h column of the node table at the printed depth `depth_ft`.
double Spring_At(const Lines& report, const std::string& depth_ft) {
    double v = -1.0;
    EXPECT_TRUE(test::Node_Row_Value(report, depth_ft, test::NodeColumn::Spring, v)) << "no row at " << depth_ft;
    return v;
}

// What the notes name, at the nodes of a gap (a 24-in. pipe, nodes every
// 7.2 in): an elastic subgrade of 100 pci at 12 ft and 216 pci at 70 ft
// under 50 pci to 10 ft has k = 100 + 2 (x - 12) pci on its own line, so
// Es*h = k b h (not the 50 to 100 pci that interpolation across the gap
// would give); user curves entered from 35 ft give the nodes above them no
// spring. The springs print in five or more digits.
TEST(LayerGapNote, NodesOfAGapTakeTheValuesItNames) {
    EXPECT_NE(test::Document_Words().find("(150 pci entered at 12 and 70 ft is 150 pci at 10.2 ft, and 100 and 216 pci "
                                          "there give 96.4 pci)"),
              std::string::npos);
    std::string elastic = test::Repro_File("layer-gap-note-claims-subgrade-k-interpolated", "in.dat");
    elastic = test::Replaced(elastic, "13 12.0 70.0\n60.0 150.0\n60.0 150.0\n", "13 12.0 70.0\n60.0 100.0\n60.0 216.0\n");
    const test::RunResult r = test::Run_Input(elastic);
    ASSERT_EQ(r.status, 0) << r.messages;
    const Lines report = r.report_lines();
    EXPECT_EQ(Count(report, "its elastic subgrade modulus on the line"), 1);
    const double b = 24.0, h = 7.2;
    for (const char* depth : {"10.200", "10.800", "11.400", "12.000", "12.600"}) {
        SCOPED_TRACE(depth);
        const double k = 100.0 + 2.0 * (std::stod(depth) - 12.0);
        EXPECT_NEAR(Spring_At(report, depth), k * b * h, 0.5);
    }
    EXPECT_NEAR(Spring_At(report, "9.600"), 50.0 * b * h, 1e-3);

    test::LateralRun run;
    run.soil = "SOIL LAYERS\n2\n" + Soft_Clay(0.0, 30.0) +
               "14 35.0 70.0\n60.0 3\n0.0 0.0\n1.0 500.0\n10.0 800.0\n60.0 3\n0.0 0.0\n1.0 900.0\n10.0 1200.0\n";
    run.loads = "1 1 10000.0 0.0 0.0 0\n";
    std::string text = test::Replaced(run.Text(), "PrintIncrement 2\n", "PrintIncrement 1\n");
    const test::RunResult u = test::Run_Input(text);
    ASSERT_LE(u.status, 0) << u.messages;
    const Lines user = u.report_lines();
    for (const char* depth : {"30.600", "32.400", "34.800"}) EXPECT_EQ(Spring_At(user, depth), 0.0) << depth;
    EXPECT_GT(Spring_At(user, "35.400"), 0.0);
    EXPECT_GT(Spring_At(user, "29.400"), 0.0);
}

// A gap narrower than the strength lookup's tolerance (5e-8 ft, 6e-7 in) is
// a gap to the lookups that compare depths exactly, and the strength lookup
// takes the edge point's own value there: a clay curve printed 1.2e-6 in
// below the upper layer's bottom, 6e-7 in below the lower layer's entered
// top, has the lower layer's top strength (1000 psf), where the lookup
// found no interface before.
TEST(LayerGapNote, StrengthAtTheEdgeOfAGapNarrowerThanTheTolerance) {
    std::string t = test::Repro_File("layer-gap-narrower-than-printed", "in.dat");
    t = test::Replaced(t, "6 30.00000005 70.0\n60.0 34.0 0.0\n60.0 34.0 0.0\n",
                       "1 30.00000005 70.0\n50.0 1000.0 0.01\n50.0 1200.0 0.01\n");
    t = test::Replaced(t, "1 31.2\n", "1 30.0000001\n");
    const test::RunResult r = test::Run_Input(t);
    ASSERT_EQ(r.status, 0) << r.messages;
    double c = 0.0;
    ASSERT_TRUE(test::Labelled_Value(r.report_lines(), "Cohesion, c", c));
    EXPECT_NEAR(c, 1000.0 / 144.0, 5e-4);  // psi, the first of its two lines
}

// Frozen soil reads no value line, so its points weigh nothing: API sand of
// 60 pcf under 10 ft of it averages 60 x 10 / 20 = 30 pcf at 20 ft. The note
// stands where a layer lies below frozen soil, and nowhere else.
TEST(FrozenSoilNote, SaysTheLayersBelowCountNoWeightOverIt) {
    EXPECT_NE(test::Document_Words().find("an API sand of 60 pcf under 10 ft of frozen soil averages 30 pcf at 20 ft"),
              std::string::npos);
    const Lines note = {"   NOTE: Layer 1 is frozen soil, which takes no values: the average effective",
                        "         unit weight of the layers below it counts 0 between 0.000 ft and",
                        "         10.000 ft."};
    const test::RunResult r = test::Run_Input(test::Repro_File("frozen-soil-weightless-below", "in.dat"));
    ASSERT_EQ(r.status, 0) << r.messages;
    const Lines report = r.report_lines();
    Expect_Lines_In_Order(report, note);
    EXPECT_EQ(Count(report, " is frozen soil, which takes no values"), 1);
    const auto lowest = std::find_if(report.begin(), report.end(), [](const std::string& l) {
        return l.rfind("   (Depth of lowest soil layer extends", 0) == 0;
    });
    ASSERT_LT(lowest + 2, report.end());
    EXPECT_EQ(*(lowest + 2), note.front());
    // The printed curve at 20 ft: the average in pci, then in pcf.
    const auto avg = std::find_if(report.begin(), report.end(),
                                  [](const std::string& l) { return l.rfind("Avg. Eff. Unit Weight", 0) == 0 &&
                                                                    l.find("pcf") != std::string::npos; });
    ASSERT_NE(avg, report.end());
    EXPECT_NEAR(std::stod(avg->substr(57)), 60.0 * 10.0 / 20.0, 5e-4);

    // Frozen soil as the last layer, under sand: no layer below it.
    test::LateralRun run;
    run.soil = "SOIL LAYERS\n2\n" + Api_Sand(0.0, 30.0) + "17 30.0 70.0\n";
    run.loads = "1 1 10000.0 0.0 0.0 0\n";
    const test::RunResult last = test::Run_Input(run.Text());
    EXPECT_LE(last.status, 0) << last.messages;
    EXPECT_EQ(Count(last.report_lines(), "is frozen soil, which"), 0);
}

// The reproducer's profile (an elastic subgrade from the ground, multipliers
// 0.5 at 5 and at 60 ft) with its ground surface and first depth moved (a
// first depth above the ground surface is input-data error 21).
std::string Profile_Input(const std::string& ground, const std::string& first_depth) {
    std::string t = test::Repro_File("pmult-profile-first-depth-below-ground", "in.dat");
    t = test::Replaced(t, "13 0.0 300.0", "13 " + ground + " 300.0");
    return test::Replaced(t, "1 5.0 0.5 1.0", "1 " + first_depth + " 0.5 1.0");
}

TEST(ProfileBelowGroundNote, SaysTheMultipliersAreOneAboveTheFirstDepth) {
    struct Case {
        const char* ground;
        const char* first_depth;
        std::vector<std::string> note;  // empty: none
    };
    const Case cases[] = {
        {"0.0", "5.0",
         {"   NOTE: Between the ground surface at 0.000 ft and the first depth of the",
          "         profile at 5.000 ft the p- and y-multipliers are 1.0."}},
        {"0.0", "0.0", {}},
        {"3.0", "3.0", {}},
        {"3.0", "7.25",
         {"   NOTE: Between the ground surface at 3.000 ft and the first depth of the",
          "         profile at 7.250 ft the p- and y-multipliers are 1.0."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ground) + " / " + c.first_depth);
        const test::RunResult r = test::Run_Input(Profile_Input(c.ground, c.first_depth));
        EXPECT_LE(r.status, 0) << r.messages;
        const Lines report = r.report_lines();
        EXPECT_EQ(Count(report, "the p- and y-multipliers are 1.0."), c.note.empty() ? 0 : 1);
        if (c.note.empty()) continue;
        // Under the table's last row and an empty line.
        auto row = std::find_if(report.begin(), report.end(),
                                [](const std::string& l) { return l.rfind("  2           60.000", 0) == 0; });
        ASSERT_NE(row, report.end());
        ASSERT_LT(row + 3, report.end());
        EXPECT_EQ(*(row + 1), "");
        EXPECT_EQ(*(row + 2), c.note[0]);
        EXPECT_EQ(*(row + 3), c.note[1]);
    }
}

}  // namespace
}  // namespace tovak
