// Section data that no section can have stops the run with an error that
// names the value and the section, instead of running on to negative areas
// or numbers that are not numbers with status 0: input-data error 83 where
// the reader can tell, run-time error 61 where only the areas the section
// stage adds up show it.
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/moment_curvature_tables.h"
#include "engine/model/records.h"
#include "run/harness_reset.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

// A bending-stiffness-only run of one section whose lines are `section`
// (from the section number on), with two thrusts.
std::string EI_Only_Run(const std::string& section) {
    return "TOVAKP7\nTITLE\nimpossible section\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\nComputeKmatrix NO\n"
           "UseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\nComputeEIOnly YES\nLoading STATIC     1\n"
           "Iterations 100\nMaxDeflection 10.0\nTolerance 0.00001\nIncrements 100\nPrintSummaryOnly NO\n"
           "PrintIncrement 10\nPrintPYCurves NO\nComputeInteraction NO\nComputePushover NO\nComputePileBuckling NO\n"
           "SECTIONS\n1\n" +
           section + "AXIAL THRUST LOADS\n2\n1 0\n2 200000\nEND\n";
}

const std::string kConcrete =
    "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";

// Eight #8 bars on a circle: yield stress, modulus, bundles, bars per
// bundle, diameter, area, cover, cage offset.
std::string Bars(const std::string& fy, const std::string& area, const std::string& E = "29000000") {
    return "Rebar Arrangement Not Same As Section Above\nRebar in circle\n" + fy + "\n" + E + "\n8\n1\n1.0\n" + area +
           "\n3\n0\n";
}

std::string Casing_Shaft(const std::string& wall, const std::string& bar_area = "0.79") {
    return "1\n2\n40\n36\n" + wall + "\n36000\n29000000\n" + kConcrete + Bars("60000", bar_area);
}

// Casing 36 x 0.5 in (inside diameter 35 in), core Dk x tk, filled.
std::string Cased_Core(const std::string& Dk, const std::string& tk, const std::string& bar_area = "0.79") {
    return "1\n3\n40\n36\n0.5\n36000\n29000000\n" + Dk + "\n" + tk + "\n36000\n29000000\n" + kConcrete +
           Bars("60000", bar_area);
}

// Automatically placed PCI 270 strands of 0.5 in, 3 in of cover; `shape`
// holds the type and dimension lines.
std::string Prestressed(const std::string& shape, const std::string& count, const std::string& loss,
                        const std::string& layout, const std::string& cover = "3", const std::string& force = "2000") {
    return "1\n" + shape + "6000\n0.75\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n" + count + "\n" + force +
           "\n" + loss + "\n" + cover + "\n" + layout + "\n";
}

// Manually positioned PCI 270 strands of 0.5 in at the (x, y) pairs given:
// `shape` holds the type and dimension lines.
std::string Manual_Strands(const std::string& shape, const std::vector<std::pair<double, double>>& at) {
    std::string text = "1\n" + shape + "6000\n0.75\nUse default concrete tensile strength\n"
                       "Use internal stress-strain curve for concrete\nManually-positioned strands\n1\n" +
                       std::to_string(at.size()) + "\n2000\n0.2\n";
    for (std::size_t i = 0; i < at.size(); ++i)
        text += std::to_string(i + 1) + " 3 " + std::to_string(at[i].first) + " " + std::to_string(at[i].second) + "\n";
    return text;
}

// A rectangular pile of depth 24 in and width 18 in with #8 bars entered at
// the x positions given (y = 0).
std::string Rectangle_Bars(const std::vector<double>& x) {
    std::string text = "1\n0\n40\n24\n18\n" + kConcrete +
                       "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000\n29000000\n" +
                       std::to_string(x.size()) + "\n";
    for (std::size_t i = 0; i < x.size(); ++i)
        text += std::to_string(i + 1) + " 1 1.0 0.79 " + std::to_string(x[i]) + " 0\n";
    return text;
}

// A rectangle `depth` x `width` with eight #8 bars on a circle of 3 in cover.
std::string Rectangle_Circle(const std::string& depth, const std::string& width) {
    return "1\n0\n40\n" + depth + "\n" + width + "\n" + kConcrete + Bars("60000", "0.79");
}

// A drilled shaft of 36 in with eight #8 bars on a circle, cage offset `offset`.
std::string Shaft_Offset(const std::string& offset) {
    return "1\n1\n40\n36\n" + kConcrete +
           "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n1\n1.0\n0.79\n3\n" +
           offset + "\n";
}

// A user curve of moment and bending stiffness: (0, EI1), (1e6, EI2).
std::string User_EI(const std::string& EI1, const std::string& EI2) {
    return "1\n13\n40\n36\n1\n0\n2\n0\n" + EI1 + "\n1000000\n" + EI2 + "\n";
}

// An elastic section (type 11, or 12 with plastic moments of 1e7 in-lb), 40
// ft long, of shape `shape` with modulus `E` and the shape's lines after
// the modulus (and capacities) in `lines`.
std::string Elastic(int type, int shape, const std::string& E, const std::string& lines) {
    const bool h_pile = shape == 4 || shape == 5;
    const std::string capacities = type == 12 ? (h_pile ? "1e7\n" : "1e7\n1e7\n") : "";
    return "1\n" + std::to_string(type) + "\n40\n" + std::to_string(shape) + "\n" + E + "\n" + capacities + lines;
}

// Shape 3, a pipe: widths, wall thicknesses, areas, inertias (a 24 x 0.5 in
// pipe unless given).
std::string Elastic_Pipe(const std::string& E, const std::string& I_top, const std::string& I_bottom,
                         const std::string& bottom_width = "24", const std::string& bottom_wall = "0.5") {
    return Elastic(11, 3, E,
                   "24\n" + bottom_width + "\n0.5\n" + bottom_wall + "\n36.91\n36.91\n" + I_top + "\n" + I_bottom + "\n");
}

// Shape 1, a rectangle: widths, depths, areas, inertias.
std::string Elastic_Rectangle(const std::string& bottom_depth, const std::string& I_bottom) {
    return Elastic(11, 1, "29000000", "12\n12\n24\n" + bottom_depth + "\n288\n288\n13824\n" + I_bottom + "\n");
}

struct Case {
    const char* what;
    std::string section;
    int status;
    const char* problem;  // the start of the Problem line's text after "The "
};

class ImpossibleSectionValues : public ::testing::TestWithParam<Case> {};

TEST_P(ImpossibleSectionValues, StopWithTheValueAndTheSectionNamed) {
    const Case& c = GetParam();
    Reset_All_Records();
    const test::RunResult r = test::Run_Input(EI_Only_Run(c.section));
    EXPECT_EQ(r.status, c.status) << c.what;
    const char* code = c.status == 183 ? "input error number INP00083" : "runtime error number RUN00061";
    EXPECT_NE(r.report.find(std::string("Tovak ended prematurely due to ") + code), std::string::npos) << c.what;
    const std::string problem = std::string("Problem:  The ") + c.problem;
    // The block goes to the run-message file and to the report.
    EXPECT_NE(r.messages.find(problem), std::string::npos) << c.what << "\n" << r.messages;
    EXPECT_NE(r.report.find(problem), std::string::npos) << c.what;
    // No curve of the section is computed or stored.
    EXPECT_EQ(r.report.find("Axial Thrust Force = "), std::string::npos) << c.what;
    EXPECT_EQ(MomentCurvatureTables.i_Curve_Points(1, 1), 0) << c.what;
}

const std::string kPipe = "1\n4\n40\n24\n0.5\n";

INSTANTIATE_TEST_SUITE_P(
    Sections, ImpossibleSectionValues,
    ::testing::Values(
        Case{"negative casing wall", Casing_Shaft("-1"), 183,
             "casing wall thickness of pile section 1 is -1 in;"},
        Case{"casing wall of half the diameter", Casing_Shaft("18"), 183,
             "casing wall thickness of pile section 1 is 18 in;"},
        Case{"core at the casing's inside diameter", Cased_Core("35", "0.5"), 183,
             "core diameter of pile section 1 is 35 in;"},
        Case{"core diameter near the largest number", Cased_Core("1e300", "0.5"), 183,
             "core diameter of pile section 1 is 1e+300 in;"},
        Case{"core diameter of 0", Cased_Core("0", "0"), 183, "core diameter of pile section 1 is 0 in;"},
        Case{"negative core diameter", Cased_Core("-4", "0.5"), 183, "core diameter of pile section 1 is -4 in;"},
        Case{"core wall beyond its radius", Cased_Core("10", "6"), 183,
             "core wall thickness of pile section 1 is 6 in;"},
        Case{"bar area near the largest number", Casing_Shaft("0.5", "1e300"), 183, "total area of the bars of pile section 1 is 8e+300 sq. in.;"},
        Case{"bar area of 0", Casing_Shaft("0.5", "0"), 183,
             "area of bar 1 of pile section 1 is 0 sq. in.;"},
        // Within the physical ranges of stresses and moduli (error 84 beyond
        // them), a yield stress at or above the modulus is no steel.
        Case{"bar yield stress above the modulus", "1\n1\n40\n36\n" + kConcrete + Bars("6e6", "0.79", "5e6"), 183,
             "yield stress of the bars of pile section 1 is 6e+06 psi;"},
        Case{"pipe yield stress at the modulus", kPipe + "5e6\n5e6\n", 183,
             "yield stress of the pipe of pile section 1 is 5e+06 psi;"},
        Case{"negative void of a hollow pile", Prestressed("6\n40\n24\n-2\n", "8", "0.2", "0"), 183,
             "void diameter of pile section 1 is -2 in;"},
        Case{"void as wide as the pile", Prestressed("10\n40\n24\n24\n", "8", "0.2", "1"), 183,
             "void diameter of pile section 1 is 24 in;"},
        Case{"loss of prestress of 1", Prestressed("5\n40\n24\n", "8", "1", "0"), 183,
             "fraction of loss of prestress of pile section 1 is 1;"},
        Case{"negative loss of prestress", Prestressed("5\n40\n24\n", "8", "-0.1", "0"), 183,
             "fraction of loss of prestress of pile section 1 is -0.1;"},
        Case{"more strands than the circle holds", Prestressed("5\n40\n24\n", "200", "0.2", "0"), 183,
             "number of strands of pile section 1 is 200;"},
        Case{"more strands than the square holds", Prestressed("7\n40\n24\n0\n", "150", "0.2", "1"), 183,
             "number of strands of pile section 1 is 150;"},
        Case{"cover that leaves no square", Prestressed("7\n40\n24\n0\n", "8", "0.2", "2", "12"), 183, "clear cover over the strands of pile section 1 is 12 in;"},
        Case{"user EI of 0", User_EI("0", "1e10"), 183,
             "bending stiffness EI of point 1 of curve 1 of pile section 1 is 0;"},
        Case{"negative user EI", User_EI("1e10", "-1e10"), 183,
             "bending stiffness EI of point 2 of curve 1 of pile section 1 is -1e+10;"},
        Case{"denormal user EI", User_EI("1e10", "5e-324"), 183,
             "bending stiffness EI of point 2 of curve 1 of pile section 1 is 4.94066e-324;"},
        Case{"bars on a circle inside the core", Cased_Core("34.9", "0.5", "10"), 183,
             "clear distance of bar 1 from the core of pile section 1 is -3.95 in;"},
        Case{"bars that fill the ring around the core", Cased_Core("20", "0.5", "81"), 261,
             "bars, casing and core of pile section 1 leave no area of"},
        // 8 x 80.99418560036 sq. in. leaves about 1e-11 sq. in. of the ring
        // of 647.95 sq. in.: round-off, no concrete.
        Case{"bars that leave the ring only round-off", Cased_Core("20", "0.5", "80.99418560036"), 261,
             "bars, casing and core of pile section 1 leave no area of"},
        Case{"bars that leave the section only round-off", "1\n0\n40\n10\n10\n" + kConcrete +
             "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000\n29000000\n1\n"
             "1 1 1.0 99.99999999999 0 0\n", 183, "total area of the bars of pile section 1 is 100 sq. in.;"},
        Case{"auto-placed strands inside the void", Prestressed("6\n40\n24\n18\n", "8", "0.2", "0"), 183,
             "clear distance of strand 1 from the void of pile section 1 is -0.5 in;"},
        Case{"centre strand of a square layout in the void", Prestressed("8\n40\n24\n10\n0\n", "9", "0.2", "1"),
             183, "clear distance of strand 9 from the void of pile section 1 is -5.25 in;"},
        Case{"square layout with a negative cover", Prestressed("7\n40\n24\n0\n", "8", "0.2", "1", "-1"), 183,
             "clear cover over the strands of pile section 1 is -1 in;"},
        Case{"chamfer that cuts off the corner strands", Prestressed("7\n40\n24\n6\n", "8", "0.2", "1", "1"), 183,
             "clear cover over strand 1 of pile section 1 is -2.72487 in;"},
        Case{"octagon that cuts off the corner strands", Prestressed("9\n40\n24\n", "8", "0.2", "1", "1"), 183,
             "clear cover over strand 1 of pile section 1 is -3.45291 in;"},
        // Eight 0.153 sq. in. strands of 270 ksi break at 8 x 0.153 x 270000 lb.
        Case{"prestressing force at the breaking force of the strands",
             Prestressed("5\n40\n24\n", "8", "0.2", "0", "3", "330480"), 183,
             "initial prestressing force (lb) of pile section 1 is 330480;"},
        Case{"negative chamfer", Prestressed("7\n40\n24\n-1\n", "8", "0.2", "1"), 183,
             "corner chamfer of pile section 1 is -1 in;"},
        Case{"strand entered outside the circle", Manual_Strands("5\n40\n24\n", {{0, 8}, {12, 0}}), 183,
             "clear cover over strand 2 of pile section 1 is -0.25 in;"},
        Case{"strand entered in the void", Manual_Strands("10\n40\n24\n12\n", {{8, 0}, {0, 5}}), 183,
             "clear distance of strand 2 from the void of pile section 1 is -1.25 in;"},
        Case{"bar entered outside the rectangle", Rectangle_Bars({0, 9}), 183,
             "clear cover over bar 2 of pile section 1 is -0.5 in;"},
        Case{"bars on a circle wider than the rectangle", Rectangle_Circle("36", "12"), 183,
             "clear cover over bar 1 of pile section 1 is -9 in;"},
        Case{"cage offset that pushes bars out", Shaft_Offset("10"), 183,
             "clear cover over bar 1 of pile section 1 is -0.113915 in;"},
        // An elastic or elastic-plastic section's EI, modulus times inertia,
        // must be above 0 all along it; where it tapers its inertia follows
        // from its widths and depths or walls.
        Case{"negative modulus of an elastic pipe", Elastic_Pipe("-29000000", "2549.35", "2549.35"), 183,
             "elastic modulus of pile section 1 is -2.9e+07 psi;"},
        Case{"elastic modulus of 0", Elastic_Pipe("0", "2549.35", "2549.35"), 183,
             "elastic modulus of pile section 1 is 0 psi;"},
        Case{"negative top inertia alone", Elastic_Pipe("29000000", "-2549.35", "2549.35"), 183,
             "moment of inertia at the top of pile section 1 is -2549.35 in^4;"},
        Case{"bottom inertia of 0", Elastic_Rectangle("24", "0"), 183,
             "moment of inertia at the bottom of pile section 1 is 0 in^4;"},
        Case{"H-pile inertia of 0, elastic-plastic",
             Elastic(12, 4, "29000000", "14.6\n13.6\n0.805\n0.805\n26.1\n0\n"), 183,
             "moment of inertia of pile section 1 is 0 in^4;"},
        Case{"tapered rectangle of no depth at the bottom", Elastic_Rectangle("0", "13824"), 183,
             "section depth at the bottom of pile section 1 is 0 in;"},
        Case{"tapered pipe whose wall reaches its diameter", Elastic_Pipe("29000000", "2549.35", "1000", "20", "20"),
             183, "wall thickness at the bottom of pile section 1 is 20 in;"},
        Case{"tapered elastic-plastic circle of negative width",
             Elastic(12, 2, "29000000", "-24\n20\n452.4\n314.2\n16286\n7854\n"), 183,
             "width at the top of pile section 1 is -24 in;"},
        // Every area, width, depth and thickness a shape enters must be above
        // 0, tapered or not: the first one that is not is named.
        Case{"rectangle of no width at the top", Elastic(11, 1, "29000000", "0\n12\n24\n24\n288\n288\n13824\n13824\n"),
             183, "width at the top of pile section 1 is 0 in;"},
        Case{"untapered rectangle of no depth", Elastic(11, 1, "29000000", "12\n12\n0\n0\n288\n288\n13824\n13824\n"),
             183, "section depth at the top of pile section 1 is 0 in;"},
        Case{"rectangle of negative area at the bottom",
             Elastic(12, 1, "29000000", "12\n12\n24\n24\n288\n-288\n13824\n13824\n"), 183,
             "area at the bottom of pile section 1 is -288 sq. in.;"},
        Case{"circle of negative width at the bottom",
             Elastic(11, 2, "29000000", "24\n-24\n452.4\n452.4\n16286\n16286\n"), 183,
             "width at the bottom of pile section 1 is -24 in;"},
        Case{"circle of no area at the top", Elastic(12, 2, "29000000", "24\n24\n0\n452.4\n16286\n16286\n"), 183,
             "area at the top of pile section 1 is 0 sq. in.;"},
        Case{"untapered pipe of no wall", Elastic(11, 3, "29000000", "24\n24\n0\n0\n36.91\n36.91\n2549.35\n2549.35\n"),
             183, "wall thickness at the top of pile section 1 is 0 in;"},
        Case{"pipe of negative wall at the bottom",
             Elastic(11, 3, "29000000", "24\n24\n0.5\n-0.5\n36.91\n36.91\n2549.35\n2549.35\n"), 183,
             "wall thickness at the bottom of pile section 1 is -0.5 in;"},
        Case{"pipe of negative area at the bottom",
             Elastic(12, 3, "29000000", "24\n24\n0.5\n0.5\n36.91\n-36.91\n2549.35\n2549.35\n"), 183,
             "area at the bottom of pile section 1 is -36.91 sq. in.;"},
        Case{"strong-axis H-pile of no flange width", Elastic(11, 4, "29000000", "0\n13.6\n0.805\n0.805\n26.1\n904\n"),
             183, "flange width of pile section 1 is 0 in;"},
        Case{"weak-axis H-pile of negative section depth",
             Elastic(11, 5, "29000000", "14.6\n-13.6\n0.805\n0.805\n26.1\n904\n"), 183,
             "section depth of pile section 1 is -13.6 in;"},
        Case{"H-pile of no flange thickness", Elastic(12, 5, "29000000", "14.6\n13.6\n0\n0.805\n26.1\n904\n"), 183,
             "flange thickness of pile section 1 is 0 in;"},
        Case{"H-pile of negative web thickness", Elastic(11, 4, "29000000", "14.6\n13.6\n0.805\n-0.805\n26.1\n904\n"),
             183, "web thickness of pile section 1 is -0.805 in;"},
        Case{"H-pile of no area", Elastic(12, 4, "29000000", "14.6\n13.6\n0.805\n0.805\n0\n904\n"), 183,
             "area of pile section 1 is 0 sq. in.;"},
        Case{"embedded pole of negative area at the top",
             Elastic(11, 6, "1500000", "12\n12\n-113.1\n113.1\n1017.9\n1017.9\n24\n"), 183,
             "area at the top of pile section 1 is -113.1 sq. in.;"},
        Case{"embedded pole in a hole of no diameter",
             Elastic(12, 6, "1500000", "12\n12\n113.1\n113.1\n1017.9\n1017.9\n0\n"), 183,
             "drilled hole diameter of pile section 1 is 0 in;"}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// The error block in the layout of the other implementation-defined input
// errors: heading, empty line, Problem, its reason, Solution.
TEST(ImpossibleSectionValueBlock, FollowsTheInputErrorLayout) {
    Reset_All_Records();
    const test::RunResult r = test::Run_Input(test::Test_Data("repro/negative-casing-wall-status0/in.dat"));
    EXPECT_EQ(r.status, 183);
    const std::string block =
        "**** Input Data Error No. 83 ****\n\n"
        "Problem:  The casing wall thickness of pile section 1 is -1 in;\n"
        "          it must be above 0 and below half the outside diameter of the casing.\n"
        "Solution: Correct the casing wall thickness of pile section 1 in the input data file.\n";
    EXPECT_NE(r.messages.find(block), std::string::npos) << r.messages;
    EXPECT_NE(r.report.find(block), std::string::npos);
    EXPECT_NE(r.report.find("Tovak ended prematurely due to input error number INP00083"), std::string::npos);
}

// The reproducer of the core diameter near the largest number: no value
// that is not a number reaches a file, the run stops at reading.
TEST(ImpossibleSectionValueBlock, HugeCoreDiameterStopsAtReading) {
    Reset_All_Records();
    const test::RunResult r = test::Run_Input(test::Test_Data("repro/core-diameter-1e300-nan-status0/in.dat"));
    EXPECT_EQ(r.status, 183);
    for (const std::string* text : {&r.report, &r.plot, &r.messages}) {
        EXPECT_EQ(text->find("NaN"), std::string::npos);
        EXPECT_EQ(text->find("Infinity"), std::string::npos);
    }
}

// The reproducer of strands auto-placed inside the void of a hollow pile:
// stopped at reading, no capacity computed.
TEST(ImpossibleSectionValueBlock, StrandsInsideTheVoidStopAtReading) {
    Reset_All_Records();
    const test::RunResult r = test::Run_Input(test::Test_Data("repro/strands-inside-the-void-status0/in.dat"));
    EXPECT_EQ(r.status, 183);
    const std::string block =
        "Problem:  The clear distance of strand 1 from the void of pile section 1 is -0.5 in;\n"
        "          it must be at least 0: the strand must lie wholly in the concrete, outside the void.\n"
        "Solution: Correct the clear distance of strand 1 from the void of pile section 1 in the input data file.\n";
    EXPECT_NE(r.messages.find(block), std::string::npos) << r.messages;
    EXPECT_EQ(r.report.find("Axial Thrust Force = "), std::string::npos);
}

// The reproducer of the elastic pipe of negative modulus, a lateral run that
// computed a negative EI at status 0; and a value of an SI section named as
// entered, in mm^4.
TEST(ImpossibleSectionValueBlock, ElasticSectionWithoutStiffnessStopsAtReading) {
    Reset_All_Records();
    const test::RunResult r = test::Run_Input(test::Test_Data("repro/negative-modulus-elastic-section/in.dat"));
    EXPECT_EQ(r.status, 183);
    const std::string block =
        "Problem:  The elastic modulus of pile section 1 is -2.9e+07 psi;\n"
        "          it must be above 0, else the bending stiffness EI of the section is not above 0.\n"
        "Solution: Correct the elastic modulus of pile section 1 in the input data file.\n";
    EXPECT_NE(r.messages.find(block), std::string::npos) << r.messages;
    EXPECT_NE(r.report.find(block), std::string::npos);
    EXPECT_EQ(r.report.find("Summary of Pile Response"), std::string::npos);

    Reset_All_Records();
    const test::RunResult si = test::Run_Input(test::Replaced(
        EI_Only_Run(Elastic_Pipe("200000000", "-1e9", "1e9")), "Units USCS", "Units SI"));
    EXPECT_EQ(si.status, 183);
    EXPECT_TRUE(test::Contains(si.messages, "Problem:  The moment of inertia at the top of pile section 1 is -1e+09 mm^4;"))
        << si.messages;
}

// The reproducer of the elastic pipe of negative area, a lateral run that
// ended at status 0; its control with the area positive runs. An SI value
// is named as entered, in sq. mm.
TEST(ImpossibleSectionValueBlock, ElasticSectionOfNegativeAreaStopsAtReading) {
    Reset_All_Records();
    const test::RunResult r = test::Run_Input(test::Repro_File("negative-area-elastic-section", "in.dat"));
    EXPECT_EQ(r.status, 183);
    const std::string block =
        "**** Input Data Error No. 83 ****\n\n"
        "Problem:  The area at the top of pile section 1 is -36.9 sq. in.;\n"
        "          it must be above 0: no section has an area or a dimension of 0 or less.\n"
        "Solution: Correct the area at the top of pile section 1 in the input data file.\n";
    EXPECT_NE(r.messages.find(block), std::string::npos) << r.messages;
    EXPECT_NE(r.report.find(block), std::string::npos);
    EXPECT_EQ(r.report.find("Summary of Pile Response"), std::string::npos);

    Reset_All_Records();
    EXPECT_EQ(test::Run_Input(test::Repro_File("negative-area-elastic-section", "control-area-positive.dat")).status, 0);

    Reset_All_Records();
    const test::RunResult si = test::Run_Input(test::Replaced(
        EI_Only_Run(Elastic(11, 3, "200000000", "600\n600\n12\n12\n-22167\n-22167\n1e9\n1e9\n")), "Units USCS",
        "Units SI"));
    EXPECT_EQ(si.status, 183);
    EXPECT_TRUE(test::Contains(si.messages, "Problem:  The area at the top of pile section 1 is -22167 sq. mm;"))
        << si.messages;
}

// Possible sections next to the bounds still run: a core inside the casing,
// a loss of prestress of 0, a hollow square pile with a void and strands on
// both layouts, a user curve of positive stiffness.
TEST(ImpossibleSectionValueBlock, PossibleSectionsAtTheBoundsRun) {
    for (const std::string& section :
         {Cased_Core("20", "0.5"), Casing_Shaft("0.5"), Prestressed("5\n40\n24\n", "8", "0", "0"),
          Prestressed("8\n40\n24\n10\n2\n", "12", "0.2", "2"), Prestressed("7\n40\n24\n0\n", "16", "0.2", "1"), User_EI("1e10", "5e9"),
          // Bars and strands touching a face, the void or the chamfer still fit.
          Rectangle_Bars({-8.5, 8.5}), Prestressed("7\n40\n24\n0\n", "8", "0.2", "1", "0"),
          Manual_Strands("6\n40\n24\n12\n", {{6.25, 0}, {-11.75, 0}}), Rectangle_Circle("24", "24"),
          Prestressed("9\n40\n24\n", "8", "0.2", "0", "3"), Shaft_Offset("2"),
          Prestressed("5\n40\n24\n", "8", "0.2", "0", "3", "330000"),
          // Elastic sections of EI above 0 all along: an untapered pipe and
          // rectangle, an elastic-plastic embedded pole, a tapered pipe whose
          // wall stays below half its width, an elastic-plastic H-pile.
          Elastic_Pipe("29000000", "2549.35", "2549.35", "24", "0.5"),
          Elastic(11, 1, "29000000", "12\n12\n24\n24\n288\n288\n13824\n13824\n"),
          Elastic(12, 6, "1500000", "12\n12\n113.1\n113.1\n1017.9\n1017.9\n24\n"),
          Elastic_Pipe("29000000", "2549.35", "1000", "20", "9.9"),
          Elastic(12, 4, "29000000", "14.6\n13.6\n0.805\n0.805\n26.1\n904\n")}) {
        Reset_Engine_State();
        const test::RunResult r = test::Run_Input(EI_Only_Run(section));
        EXPECT_EQ(r.status, 0) << section << "\n" << r.messages;
    }
}

// A pipe tapering from 24 to 12 in has a bore only while each end's wall
// stays below half that end's width: at half the bore is 0, above it
// negative, and the wall of the end that reaches it is named. The other
// end's wall is 0.5 in.
TEST(ImpossibleSectionValueBlock, TaperedPipeWallAtHalfItsWidthStops) {
    struct WallCase {
        const char* what;
        const char* top_wall;
        const char* bottom_wall;
        int status;
        const char* problem;  // after "Problem:  The "; empty where the run goes on
    };
    const WallCase cases[] = {
        {"top just below half", "11.99", "0.5", 0, ""},
        {"top at half", "12", "0.5", 183, "wall thickness at the top of pile section 1 is 12 in;"},
        {"top above half", "12.01", "0.5", 183, "wall thickness at the top of pile section 1 is 12.01 in;"},
        {"bottom just below half", "0.5", "5.99", 0, ""},
        {"bottom at half", "0.5", "6", 183, "wall thickness at the bottom of pile section 1 is 6 in;"},
        {"bottom above half", "0.5", "7.2", 183, "wall thickness at the bottom of pile section 1 is 7.2 in;"},
    };
    const std::string rule = "          it must be below half the width at that end where the pipe tapers, else "
                             "the pipe has no inside diameter.\n";
    for (const WallCase& c : cases) {
        Reset_All_Records();
        const std::string walls = std::string(c.top_wall) + "\n" + c.bottom_wall + "\n";
        const test::RunResult r =
            test::Run_Input(EI_Only_Run(Elastic(11, 3, "29000000", "24\n12\n" + walls + "36.91\n18\n2549.35\n300\n")));
        EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.messages;
        if (c.status == 0) {
            EXPECT_EQ(r.messages.find("Input Data Error"), std::string::npos) << c.what;
            continue;
        }
        const std::string problem = std::string("Problem:  The ") + c.problem + "\n" + rule;
        EXPECT_NE(r.messages.find(problem), std::string::npos) << c.what << "\n" << r.messages;
        EXPECT_NE(r.report.find(problem), std::string::npos) << c.what;
        EXPECT_EQ(r.report.find("Axial Thrust Force = "), std::string::npos) << c.what;
    }
}

}  // namespace
}  // namespace tovak
