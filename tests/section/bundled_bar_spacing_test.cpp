// The section report's minimum spacing between bars, for bars in bundles on
// a circle: the clear spacing between neighbouring bundles (the bars of one
// bundle touch), never a negative number, against the chord by hand; and
// none for a single bundle, nor for bars entered one by one that all touch.
#include <cmath>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/run_fixture.h"

namespace tovak {
namespace {

// The value and the bar pair of the report's spacing line, and the ratio of
// the line after it.
struct Spacing {
    double s = -1.0, ratio = -1.0;
    int a = 0, b = 0;
};

Spacing Spacing_Lines(const std::string& report) {
    Spacing out;
    const std::string label = "Minimum spacing between any two bars not equal to zero = ";
    const std::size_t at = report.find(label);
    if (at == std::string::npos) return out;
    std::istringstream in(report.substr(at + label.size()));
    std::string inches, between, bars, and_word;
    in >> out.s >> inches >> between >> bars >> out.a >> and_word >> out.b;
    const std::string ratio_label = "Spacing to aggregate size ratio = ";
    const std::size_t r = report.find(ratio_label, at);
    if (r != std::string::npos) out.ratio = std::stod(report.substr(r + ratio_label.size()));
    return out;
}

// A 36-in shaft with 3 in of cover and 10 bundles of #9 bars (1.128 in), two
// bars a bundle or three; 0.75-in aggregate. The bars lie on a circle of
// radius r = (36 - 1.128) / 2 - 3; the two bars of a bundle touch, so each
// bundle's outer bars stand 2 asin(d / 2r) apart, a bar's half-angle d / 2r
// near enough (the layout's own), and the neighbouring outer bars of two
// bundles are 2 pi / 10 - d / r apart: clear spacing 2 r sin(that / 2) - d.
TEST(BundledBars, TheMinimumSpacingIsTheClearSpacingBetweenBundles) {
    const double d = 1.128, r = (36.0 - d) / 2.0 - 3.0;
    const double gap = 2.0 * r * std::sin((2.0 * std::acos(-1.0) / 10.0 - d / r) / 2.0) - d;
    for (const char* per_bundle : {"2", "3"}) {
        SCOPED_TRACE(std::string(per_bundle) + " bars a bundle");
        std::string input = test::Repro_File("bundled-bars-negative-spacing", "in.dat");
        input = test::Replaced(input, "10\n2\n1.128\n", std::string("10\n") + per_bundle + "\n1.128\n");
        const test::RunResult r_ = test::Run_Input(input);
        ASSERT_EQ(r_.status, 0) << r_.messages;
        const Spacing sp = Spacing_Lines(r_.report);
        // The report prints 7 significant digits or so.
        EXPECT_NEAR(sp.s, gap, 1e-4 * gap) << r_.report;
        EXPECT_GT(sp.s, 0.0);
        EXPECT_NEAR(sp.ratio, gap / 0.75, 1e-4 * gap / 0.75);
        // A bar of one bundle and the next bundle's first bar.
        const int k = per_bundle[0] - '0';
        EXPECT_EQ((sp.a - 1) / k + 1, (sp.b - 1) / k) << sp.a << " and " << sp.b;
    }
}

// One bundle has no spacing between bundles: the report says so in place of
// the spacing and its ratio to the aggregate. Two bundles print the spacing.
TEST(BundledBars, OneBundleSaysNoSpacingBetweenBundlesApplies) {
    struct Case {
        const char* what;
        std::string bundles, per_bundle;
        std::string line;  // the line in place of the spacing, or "" where it is printed
        int status = 0;    // the run's status: one bundle of two bars ends with warning 305
    };
    const Case cases[] = {
        {"one bundle of two bars", "1", "2",
         "Minimum spacing between bundles of bars: Bars 1 to 2 form one bundle, so no spacing between bundles "
         "applies",
         -305},
        {"one bundle of three bars", "1", "3",
         "Minimum spacing between bundles of bars: Bars 1 to 3 form one bundle, so no spacing between bundles "
         "applies"},
        {"two bundles of two bars", "2", "2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string input = test::Replaced(test::Repro_File("bundled-bars-negative-spacing", "in.dat"),
                                                 "10\n2\n1.128\n", c.bundles + "\n" + c.per_bundle + "\n1.128\n");
        const test::RunResult r = test::Run_Input(input);
        ASSERT_EQ(r.status, c.status) << r.messages;
        const Spacing sp = Spacing_Lines(r.report);
        if (c.line.empty()) {
            EXPECT_GT(sp.s, 0.0) << r.report;
            EXPECT_GT(sp.ratio, 0.0) << r.report;
            EXPECT_FALSE(test::Contains(r.report, "form one bundle")) << r.report;
        } else {
            EXPECT_TRUE(test::Contains(r.report, "\n" + c.line + "\n")) << r.report;
            EXPECT_FALSE(test::Contains(r.report, "Minimum spacing between any two bars")) << r.report;
            EXPECT_FALSE(test::Contains(r.report, "Spacing to aggregate size ratio")) << r.report;
        }
    }
}

// Bars entered one by one that all touch or overlap (two side by side, three
// in a triangle a hair tighter than touching) are one bundle too, and the
// report says so as it does for a bundle of a circle; two bars 1 in apart
// (1.5 - (-0.5) - 1.0) print that spacing and its ratio to the 0.75-in
// aggregate. Two #8-size bars in a 36-in shaft: each run ends with warning
// 305, the section being under-reinforced.
TEST(BundledBars, BarsEnteredOneByOneThatAllTouchAreOneBundle) {
    const std::string two = "\n2\n1 1 1.0 0.79 -0.5 14.0\n2 1 1.0 0.79 0.5 14.0\n";
    struct Case {
        const char* what;
        std::string bars;  // the bar count and lines in place of the reproducer's
        std::string line;  // the line in place of the spacing, or "" where it is printed
    };
    const Case cases[] = {
        {"two bars side by side", two,
         "Minimum spacing between bundles of bars: Bars 1 to 2 form one bundle, so no spacing between bundles "
         "applies"},
        {"three bars in a triangle",
         "\n3\n1 1 1.0 0.79 -0.5 14.0\n2 1 1.0 0.79 0.5 14.0\n3 1 1.0 0.79 0.0 14.866025\n",
         "Minimum spacing between bundles of bars: Bars 1 to 3 form one bundle, so no spacing between bundles "
         "applies"},
        {"two bars 1 in apart", "\n2\n1 1 1.0 0.79 -0.5 14.0\n2 1 1.0 0.79 1.5 14.0\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string input =
            test::Replaced(test::Repro_File("bars-all-touching-spacing-zero", "in.dat"), two, c.bars);
        const test::RunResult r = test::Run_Input(input);
        ASSERT_EQ(r.status, -305) << r.messages;
        const Spacing sp = Spacing_Lines(r.report);
        if (c.line.empty()) {
            EXPECT_NEAR(sp.s, 1.0, 1e-9) << r.report;
            EXPECT_EQ(sp.a, 1);
            EXPECT_EQ(sp.b, 2);
            EXPECT_NEAR(sp.ratio, 1.0 / 0.75, 1e-5) << r.report;
            EXPECT_FALSE(test::Contains(r.report, "form one bundle")) << r.report;
        } else {
            EXPECT_TRUE(test::Contains(r.report, "\n" + c.line + "\n")) << r.report;
            EXPECT_FALSE(test::Contains(r.report, "Minimum spacing between any two bars")) << r.report;
            EXPECT_FALSE(test::Contains(r.report, "Spacing to aggregate size ratio")) << r.report;
        }
    }
}

}  // namespace
}  // namespace tovak
