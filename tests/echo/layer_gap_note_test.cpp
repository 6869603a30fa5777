// Whole runs whose echo notes what the input leaves to the engine: a gap
// between two soil layers (the lower layer's top closed over it, the values
// across it interpolated between the two layers' entered points), and a
// profile of p-y modifiers that starts below the ground surface (1.0 above
// its first depth). Runs without either get no note.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/lateral_input.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

std::string Soft_Clay(double top, double bottom) {
    return "1 " + test::Num(top) + " " + test::Num(bottom) + "\n50.0 400.0 0.02\n50.0 800.0 0.015\n";
}
std::string Api_Sand(double top, double bottom) {
    return "6 " + test::Num(top) + " " + test::Num(bottom) + "\n60.0 34.0 0.0\n60.0 36.0 0.0\n";
}

// The lines of the note on the gap between layers L and L + 1.
std::vector<std::string> Gap_Note(int L, const std::string& bottom, const std::string& top) {
    const std::string upper = std::to_string(L), lower = std::to_string(L + 1);
    return {"   NOTE: Soil layers " + upper + " and " + lower + " leave a gap: layer " + upper + " was entered to " +
                bottom + " ft,",
            "         layer " + lower + " from " + top + " ft. The top of layer " + lower + " was closed to " + bottom +
                " ft,",
            "         and the soil values between " + bottom + " ft and " + top + " ft are interpolated",
            "         between the bottom point of layer " + upper + " and the top point of layer " + lower +
                " as entered.",
            "         Please enter soil layers that follow each other without a gap."};
}

int Count(const std::vector<std::string>& lines, const std::string& part) {
    int n = 0;
    for (const std::string& l : lines)
        if (l.find(part) != std::string::npos) ++n;
    return n;
}

// The note's lines stand one after the other in the report, right after
// the line on the lowest layer or after the note before them.
void Expect_Lines_In_Order(const std::vector<std::string>& report, const std::vector<std::string>& note) {
    auto at = std::find(report.begin(), report.end(), note.front());
    ASSERT_NE(at, report.end()) << note.front();
    for (const std::string& line : note) {
        ASSERT_NE(at, report.end());
        EXPECT_EQ(*at, line);
        ++at;
    }
    EXPECT_EQ(at != report.end() ? *at : std::string("(end)"), "");
}

TEST(LayerGapNote, EveryGapIsNamedAndNothingElse) {
    struct Gap {
        int upper;
        const char* bottom;
        const char* top;
    };
    struct Case {
        const char* name;
        std::string layers;
        int count;
        std::vector<Gap> gaps;
    };
    const Case cases[] = {
        {"clay over sand entered 5 ft lower", "2\n" + Soft_Clay(0.0, 30.0) + Api_Sand(35.0, 70.0), 1,
         {{1, "30.000", "35.000"}}},
        {"sand over clay entered 2 ft lower", "2\n" + Api_Sand(0.0, 28.0) + Soft_Clay(30.0, 70.0), 1,
         {{1, "28.000", "30.000"}}},
        {"contiguous layers", "2\n" + Soft_Clay(0.0, 30.0) + Api_Sand(30.0, 70.0), 1, {}},
        {"two gaps of three layers", "3\n" + Soft_Clay(0.0, 10.0) + Api_Sand(12.5, 30.0) + Soft_Clay(31.0, 70.0), 1,
         {{1, "10.000", "12.500"}, {2, "30.000", "31.000"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::LateralRun run;
        run.soil = "SOIL LAYERS\n" + c.layers;
        run.loads = "1 1 10000.0 0.0 0.0 0\n";
        const test::RunResult r = test::Run_Input(run.Text());
        EXPECT_LE(r.status, 0) << r.messages;
        const std::vector<std::string> report = r.report_lines();
        EXPECT_EQ(Count(report, " leave a gap: "), static_cast<int>(c.gaps.size()));
        EXPECT_EQ(Count(report, "Please enter soil layers that follow each other"), static_cast<int>(c.gaps.size()));
        for (const Gap& g : c.gaps) Expect_Lines_In_Order(report, Gap_Note(g.upper, g.bottom, g.top));
        // The notes follow the line on the lowest layer, which stays as it was.
        const auto lowest = std::find(report.begin(), report.end(),
                                      "   (Depth of lowest soil layer extends   10.00 ft below pile tip)");
        ASSERT_NE(lowest, report.end());
        if (!c.gaps.empty()) {
            EXPECT_EQ(*(lowest + 1), "");
            EXPECT_EQ(*(lowest + 2), Gap_Note(c.gaps.front().upper, c.gaps.front().bottom, c.gaps.front().top)[0]);
        }
    }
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
        const std::vector<std::string> report = r.report_lines();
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
