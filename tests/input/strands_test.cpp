// Prestressing strands: the tendon catalogue, the square layouts and the
// strand lines of the prestressed sections.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/codes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "input/read_sections.h"
#include "input/strand_layouts.h"
#include "input/tendon_catalogue.h"
#include "section_input_fixture.h"
#include "support/report_lines.h"

namespace tovak {
namespace {

// Bound for strand positions, which come from divisions, sines and cosines. Values that are only
// read, scaled or looked up are mostly compared with EXPECT_EQ instead.
constexpr double kTol = 1e-12;
// The single-precision factor widened to double, not the double 0.0254. The exact comparisons
// below need the same rounding that the catalogue gets, so writing 0.0254 here would break them.
const double kInchToMetre = static_cast<double>(0.0254f);

// Returns a reference into the global section table, not a copy. A reference taken before a second
// read therefore shows what that read stored.
PileSectionRecord& Section(int n) { return PileSectionTable.Section(n); }

// ---- tendon catalogue

TEST(TendonCatalogue, EntriesInEachSystemOfUnits) {
    // The expected values of one catalogue entry: diameter and area belong to a single strand,
    // while fpu and modulus are held once for the whole section.
    struct Case {
        const char* name;
        int iunits, kind, size;
        double diameter, area, fpu, modulus;
    };
    // Products such as 0.217f * f * f are evaluated in double from left to right. The results are
    // compared exactly, so regrouping the factors could change the last bit and fail the test.
    const double f = kInchToMetre;
    // The strength stays on one scale in every system of units: 270000 is expected in the SI row
    // too, while diameter, area and modulus are converted there. In the general-units row only the
    // modulus is the SI one; diameter 1.0 and area 0.785 stay in inches.
    const Case cases[] = {
        {"PCI 270 size 6, SI", kUnitsSI, 1, 6, 0.6f * f, 0.217f * f * f, 270000, 193053200},
        {"deformed bar size 0, US", kUnitsUS, 5, 0, 0.625f, 0.28f, 157000, 29000},
        {"deformed bar size 3, US", kUnitsUS, 5, 3, 1.25f, 1.25f, 150000, 29000},
        {"PCI 300 size 1 is 0.438 in", kUnitsUS, 2, 1, 0.438f, 0.115f, 300000, 28000},
        {"PCI 250 size 0 is the 0.34 in strand", kUnitsUS, 0, 0, 0.34f, 0.058f, 250000, 28000},
        {"smooth 160 ksi bars share the 145 ksi sizes", kUnitsUS, 4, 5, 1.375f, 1.485f, 160000, 29000},
        {"general units take the SI modulus", kUnitsGeneral, 3, 2, 1.0, 0.785f, 145000, 199947760},
    };
    // Set_Tendon_Properties has no section argument. The current section decides which record it
    // fills, so this must be set before the calls whose results are read from Section(1).
    RunStatus.i_Current_Section = 1;
    for (const Case& c : cases) {
        RunOptions.IUNITS = c.iunits;
        // Strand 4 is used rather than 1 to show that the first argument selects the array
        // element. Each case overwrites the values of the one before.
        Set_Tendon_Properties(4, c.kind, c.size);
        const PileSectionRecord& s = Section(1);
        EXPECT_EQ(s.BarDiameters(4), c.diameter) << c.name;
        EXPECT_EQ(s.BarAreas(4), c.area) << c.name;
        EXPECT_EQ(s.StrandUltimateStrength, c.fpu) << c.name;
        EXPECT_EQ(s.RebarModulus, c.modulus) << c.name;
    }
    // Single-precision values widened, as the catalogue holds them.
    RunOptions.IUNITS = kUnitsUS;
    // The expected number is 0.34f written out in double digits. A catalogue holding the double
    // 0.34 would differ by about 3.6e-9 and fail the exact comparison.
    Set_Tendon_Properties(1, 0, 0);
    EXPECT_EQ(Section(1).BarDiameters(1), 0.3400000035762787);
    RunOptions.IUNITS = kUnitsSI;
    // 0.6 in is 0.01524 m, but both factors are rounded to single precision. The product is off by
    // more than kTol, hence the wider bound of 1e-8.
    Set_Tendon_Properties(1, 1, 6);
    EXPECT_NEAR(Section(1).BarDiameters(1), 0.01524, 1e-8);
}

// Valid sizes run from 0 to the count less one: kind 2 has 5 sizes, so its size 5 is refused in
// StrandErrors below. The array is indexed by kind and must have an entry for each of the
// kTendonKinds. A kind outside the range counts zero sizes instead of failing.
TEST(TendonCatalogue, SizeCounts) {
    const int counts[] = {7, 8, 5, 6, 6, 6};
    for (int kind = 0; kind < kTendonKinds; ++kind) EXPECT_EQ(Tendon_Size_Count(kind), counts[kind]) << kind;
    EXPECT_EQ(Tendon_Size_Count(-1), 0);
    EXPECT_EQ(Tendon_Size_Count(6), 0);
}

// ---- square layouts

struct Point {
    double x, y;
};

// Runs one layout and returns the strands it placed, in strand order. Both arrays are first filled
// with -99, so the number of strands is found from what was written and not from n. A refused
// layout gives an empty vector. No test may use a square on which a strand has x = -99.
std::vector<Point> Layout(int which, double W, double c, double d, int n, bool* ok = nullptr) {
    BarArray x, y;
    x.fill(-99);
    y.fill(-99);
    bool success = false;
    if (which == 1) {
        Autoposition_Strands_Layout1(x, y, W, c, d, n, success);
    } else {
        Autoposition_Strands_Layout2(x, y, W, c, d, n, success);
    }
    if (ok) *ok = success;
    std::vector<Point> p;
    // Strands are numbered from 1. The bound is tested before x(i) is read, because with kMaxBars
    // strands no -99 is left to end the loop.
    for (int i = 1; i <= kMaxBars && x(i) != -99; ++i) p.push_back({x(i), y(i)});
    return p;
}

// Compares strand by strand, so the order of placement is checked as well as the pattern. The size
// assertion leaves this helper before an index can run past the shorter list; the caller then goes
// on to its next case.
void Expect_Points(const std::vector<Point>& got, const std::vector<Point>& want, const std::string& name) {
    ASSERT_EQ(got.size(), want.size()) << name;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, kTol) << name << " strand " << i + 1;
        EXPECT_NEAR(got[i].y, want[i].y, kTol) << name << " strand " << i + 1;
    }
}

TEST(SquareLayouts, HandCountedPatterns) {
    // On a side from -1 to 1, two extra strands between the corners make three spaces of 2/3,
    // which puts them at -1/3 and 1/3.
    const double t = 1.0 / 3, u = 2.0 / 3;
    // Numbering starts at the bottom left corner and runs counter-clockwise: bottom side, right
    // side, top side, left side. A centre strand comes last.
    const std::vector<Point> eight = {{-4, -4}, {0, -4}, {4, -4}, {4, 0}, {4, 4}, {0, 4}, {-4, 4}, {-4, 0}};
    std::vector<Point> nine = eight;
    nine.push_back({0, 0});
    struct Case {
        const char* name;
        int layout;
        double W, c, d;
        int n;
        std::vector<Point> want;
    };
    // W 12, d 1, c 1.5 give a = 4; W 4, d 0, c 1 give a = 1.
    const Case cases[] = {
        {"layout 1, 8 strands", 1, 12, 1.5, 1, 8, eight},
        {"layout 2, 8 strands", 2, 12, 1.5, 1, 8, eight},
        {"layout 1, 9 strands: the ninth at the centre", 1, 12, 1.5, 1, 9, nine},
        {"layout 2, 9 strands", 2, 12, 1.5, 1, 9, nine},
        {"layout 1, 10 strands: extras on bottom and top", 1, 4, 1, 0, 10,
         {{-1, -1}, {-t, -1}, {t, -1}, {1, -1}, {1, 0}, {1, 1}, {t, 1}, {-t, 1}, {-1, 1}, {-1, 0}}},
        {"layout 2, 10 strands: extras on the vertical sides", 2, 4, 1, 0, 10,
         {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, u}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -u}}},
        {"layout 1, 12 strands: even sides shifted", 1, 4, 1, 0, 12,
         {{-1, -1}, {-t, -1}, {t, -1}, {1, -1}, {1, 0}, {1, u}, {1, 1}, {t, 1}, {-t, 1}, {-1, 1}, {-1, 0},
          {-1, -u}}},
        {"one strand at the centre", 1, 4, 1, 0, 1, {{0, 0}}},
        {"4 strands at the corners", 2, 4, 1, 0, 4, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},
        {"negative a mirrors the square", 1, 1, 1, 0, 4, {{0.5, 0.5}, {-0.5, 0.5}, {-0.5, -0.5}, {0.5, -0.5}}},
    };
    for (const Case& c : cases) Expect_Points(Layout(c.layout, c.W, c.c, c.d, c.n), c.want, c.name);

    // 16 strands: five on the bottom and top, three on each vertical side.
    for (int layout : {1, 2}) {
        // The bottom side takes indices 0 to 4 with both corners, so the right side starts at
        // index 5. Its three strands divide a height of 2 into four spaces of 0.5.
        const std::vector<Point> p = Layout(layout, 4, 1, 0, 16);
        ASSERT_EQ(p.size(), 16u);
        const double right[] = {-0.5, 0.0, 0.5};
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(p[5 + k].x, 1.0, kTol);
            EXPECT_NEAR(p[5 + k].y, right[k], kTol);
        }
    }
}

TEST(SquareLayouts, EveryCountPlacesExactlyItsStrandsOnTheSquare) {
    for (int layout : {1, 2}) {
        // Starts at 4, the smallest count that makes a square, and goes up to the full capacity of
        // the arrays.
        for (int n = 4; n <= kMaxBars; ++n) {
            bool ok = false;
            const std::vector<Point> p = Layout(layout, 4, 1, 0, n, &ok);
            ASSERT_TRUE(ok);
            ASSERT_EQ(p.size(), static_cast<std::size_t>(n)) << "layout " << layout << ", " << n;
            for (const Point& q : p) {
                const bool centre = q.x == 0.0 && q.y == 0.0;
                // W 4, c 1 and d 0 give a = 1, so a strand on a side has at least one coordinate
                // of magnitude 1. The centre is accepted separately because some counts, such as
                // 9, leave one strand there.
                const bool on_square = std::fabs(std::fabs(q.x) - 1) < 1e-12 || std::fabs(std::fabs(q.y) - 1) < 1e-12;
                ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && (centre || on_square))
                    << "layout " << layout << ", " << n;
            }
        }
    }
}

// Two or three strands make no square: layout 2 would divide by a zero
// spacing, layout 1 would place four strands. Neither writes anything.
TEST(SquareLayouts, TwoOrThreeStrandsAreRefused) {
    for (int layout : {1, 2}) {
        for (int n : {2, 3}) {
            // Starts as true so that a false result must have come through Layout. The empty
            // vector shows that the coordinate array kept its fill values.
            bool ok = true;
            EXPECT_TRUE(Layout(layout, 12, 1.5, 1, n, &ok).empty()) << layout << ", " << n;
            EXPECT_FALSE(ok);
        }
    }
    // The count is also bounded from above. Zero passes this check, unlike 2 and 3.
    EXPECT_FALSE(Square_Layout_Takes(301));
    EXPECT_TRUE(Square_Layout_Takes(0));
}

// ---- strand lines of the prestressed sections

class PrestressedSections : public test::SectionInputTest {
protected:
    // Sets the units before the sections are read, because values are converted while reading.
    // Failures are left in RunStatus and the report, so each test has to check the status itself.
    // It may be called more than once in a test.
    void Read(const std::string& text, int iunits) {
        Open_Input(text, iunits);
        Read_Sections();
    }
};

// Concrete lines shared by the fixtures below.
const std::string kConcrete =
    "6000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";

// The input gives the number of sections, then for each section its number, type, length and
// dimensions, the concrete lines, and the strand lines: option, kind, size, count, force, loss,
// cover and layout code. Code 0 is the circle, 1 and 2 the square layouts.
TEST_F(PrestressedSections, CircleLayoutUS) {
    // Circular solid pile, 24 in, 8 PCI 270 strands of 0.5 in (size 3), cover 3 in, on a circle.
    Read("1\n1\n5\n40\n24\n" + kConcrete + "Autoposition strands\n1\n3\n8\n400\n0.2\n3\n0\n", kUnitsUS);
    ASSERT_EQ(RunStatus.i_Error_Status, 0);
    const PileSectionRecord& s = Section(1);
    EXPECT_EQ(s.i_Section_Type_Input, kCircularSolidPrestressed);
    EXPECT_EQ(s.SectionDiameter, 24.0);
    EXPECT_TRUE(s.b_Autoposition_Strands);
    EXPECT_EQ(s.i_Number_of_Strands, 8);
    EXPECT_EQ(s.InitialPrestressForce, 400.0);
    EXPECT_EQ(s.PrestressLossFraction, 0.2);
    EXPECT_EQ(s.StrandCover, 3.0);
    EXPECT_EQ(s.StrandDiameter, static_cast<double>(0.5f));
    EXPECT_EQ(s.StrandArea, static_cast<double>(0.153f));
    EXPECT_EQ(s.StrandUltimateStrength, 270000.0);
    // The tendon's modulus is stored in the field for bars; the section has no separate strand
    // modulus checked here.
    EXPECT_EQ(s.RebarModulus, 28000.0);
    // r = (24 - 0.5)/2 - 3 = 8.75, strands 45 degrees apart from the x axis.
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(s.i_Strand_Sizes(i), 3);
        EXPECT_EQ(s.BarAreas(i), static_cast<double>(0.153f));
        EXPECT_NEAR(s.BarX(i), 8.75 * std::cos((i - 1) * std::numbers::pi / 4), kTol);
        EXPECT_NEAR(s.BarY(i), 8.75 * std::sin((i - 1) * std::numbers::pi / 4), kTol);
    }
    // Points 1 and 2 are the two ends of section 1, and a single diameter line sets the width at
    // both.
    EXPECT_EQ(PileSectionTable.SectionPointWidth(1), 24.0);
    EXPECT_EQ(PileSectionTable.SectionPointWidth(2), 24.0);
    EXPECT_EQ(Message_Lines(), (std::vector<std::string>{"Reading section properties for Section 1",
                                                         "Reading concrete property data for Section 1",
                                                         "Reading prestressing strand data for Section 1"}));
}

TEST_F(PrestressedSections, SquareLayoutsSI) {
    // Square solid pile 305 mm with 25 mm chamfer, layout 1; square hollow pile
    // 457 mm with a 250 mm void, no chamfer, layout 2; 8 PCI 270 0.6 in strands each.
    const std::string strands = "Autoposition strands\n1\n6\n8\n1500\n0.18\n75\n";
    // The 1 after the first strand lines is that section's layout code; the 2 that follows is
    // already the number of the second section. The lengths 12 and 10 are not scaled, while the
    // millimetre dimensions are.
    Read("2\n1\n7\n12\n305\n25\n" + kConcrete + strands + "1\n2\n8\n10\n457\n250\n0\n" + kConcrete + strands +
             "2\n",
         kUnitsSI);
    ASSERT_EQ(RunStatus.i_Error_Status, 0);
    const double d = 0.6f * kInchToMetre;
    const PileSectionRecord& a = Section(1);
    EXPECT_EQ(a.SectionDiameter, 0.305);
    EXPECT_EQ(a.CornerChamfer, 0.025);
    EXPECT_EQ(a.StrandCover, 0.075);
    EXPECT_EQ(a.StrandDiameter, d);
    EXPECT_EQ(a.RebarModulus, 193053200.0);
    // Cover is measured to the strand's edge, so half a diameter comes off as well: (0.305 -
    // 0.01524) / 2 - 0.075 is about 0.0699 m. With 8 strands, strand 1 is the bottom left corner
    // and strand 4 the middle of the right side.
    const double ha = (0.305 - d) / 2 - 0.075;
    EXPECT_NEAR(a.BarX(1), -ha, kTol);
    EXPECT_NEAR(a.BarY(1), -ha, kTol);
    EXPECT_NEAR(a.BarX(4), ha, kTol);
    EXPECT_NEAR(a.BarY(4), 0.0, kTol);
    const PileSectionRecord& b = Section(2);
    EXPECT_EQ(b.i_Section_Type_Input, kSquareHollowPrestressed);
    EXPECT_EQ(b.VoidDiameter, 0.25);
    EXPECT_EQ(b.CornerChamfer, 0.0);
    EXPECT_EQ(b.i_Strand_Layout, 2);
    // About 0.1459 m by the same rule. Strand 5 is the top right corner.
    const double hb = (0.457 - d) / 2 - 0.075;
    EXPECT_NEAR(b.BarX(5), hb, kTol);
    EXPECT_NEAR(b.BarY(5), hb, kTol);
    // Section 2 owns points 3 and 4. Its top is at the 12 of length of the section above, and its
    // bottom at 12 + 10 = 22.
    EXPECT_EQ(PileSectionTable.XSectionPointDepth(3), 12.0);
    EXPECT_EQ(PileSectionTable.XSectionPointDepth(4), 22.0);
    EXPECT_EQ(PileSectionTable.SectionPointWidth(3), 0.457);
}

TEST_F(PrestressedSections, ManualStrandsInBothUnits) {
    // Octagonal hollow pile with four deformed bars of size 1 placed by hand.
    const std::string text = "1\n1\n10\n30\n600\n300\n" + kConcrete +
                             "Manually-positioned strands\n5\n4\n2000\n0.1\n"
                             "1 1 200 0\n2 1 0 200\n3 1 -200 0\n4 1 0 -200\n";
    // Each manual line gives strand number, size, x and y. No cover or layout code follows the
    // loss fraction.
    Read(text, kUnitsSI);
    ASSERT_EQ(RunStatus.i_Error_Status, 0);
    const PileSectionRecord& s = Section(1);
    EXPECT_FALSE(s.b_Autoposition_Strands);
    EXPECT_EQ(s.SectionDiameter, 0.6);
    EXPECT_EQ(s.VoidDiameter, 0.3);
    EXPECT_EQ(s.BarX(1), 0.2);
    EXPECT_EQ(s.BarY(2), 0.2);
    EXPECT_EQ(s.BarX(3), -0.2);
    EXPECT_EQ(s.i_Strand_Sizes(4), 1);
    // Positions are converted from the millimetres entered, but diameter and area come from the
    // catalogue's inches: 200 becomes 0.2, and a size 1 bar of 1 in becomes 0.0254 m.
    EXPECT_EQ(s.BarDiameters(4), 1.0 * kInchToMetre);
    EXPECT_EQ(s.BarAreas(4), static_cast<double>(0.85f) * kInchToMetre * kInchToMetre);
    EXPECT_EQ(s.StrandUltimateStrength, 150000.0);
    EXPECT_EQ(s.RebarModulus, 199947760.0);
    EXPECT_EQ(s.StrandDiameter, 0.0);  // manual positions set neither diameter nor area
    EXPECT_EQ(s.StrandArea, 0.0);

    // The same text read in US units overwrites the same record with the numbers as entered, so s
    // above now shows these values too.
    Read(text, kUnitsUS);
    ASSERT_EQ(RunStatus.i_Error_Status, 0);
    EXPECT_EQ(Section(1).SectionDiameter, 600.0);
    EXPECT_EQ(Section(1).BarX(1), 200.0);
    EXPECT_EQ(Section(1).BarDiameters(4), 1.0);
    EXPECT_EQ(Section(1).RebarModulus, 29000.0);
}

// Only the leading report lines are compared, so text after them may change without failing a
// case.
TEST_F(PrestressedSections, StrandErrors) {
    struct Case {
        const char* name;
        std::string strand_lines;
        int status;
        std::vector<std::string> report_starts;
    };
    // The option line is matched with its letter case, so "autoposition strands" is unknown. The
    // out-of-order case gives strand 3 on the second line and is reported under the expected
    // number, 2. Sizes 5 and 8 are the first past the ends of their kinds. Status 182 stands for
    // input-data error 82, and 241 for run-time error 41.
    const Case cases[] = {
        {"unknown option", "autoposition strands\n", 195,
         {"INPUT ERROR - Unrecognized input for strand no. 1", ""}},
        {"strand line out of order", "Manually-positioned strands\n1\n3\n100\n0.1\n1 6 5 0\n3 6 0 5\n2 6 -5 0\n",
         195, {"INPUT ERROR - Input lines out-of-order for strand no. 2"}},
        {"square layout of 2 strands", "Autoposition strands\n1\n6\n2\n100\n0.1\n2\n2\n", 195,
         {"", "INPUT ERROR - Square strand layout needs 1 strand or at least 4 strands", ""}},
        {"square layout of 3 strands", "Autoposition strands\n1\n6\n3\n100\n0.1\n2\n1\n", 195,
         {"", "INPUT ERROR - Square strand layout needs 1 strand or at least 4 strands", ""}},
        {"tendon kind 6", "Autoposition strands\n6\n0\n8\n100\n0.1\n2\n0\n", 180, {"", ""}},
        {"size 5 of PCI 300", "Autoposition strands\n2\n5\n8\n100\n0.1\n2\n0\n", 180, {"", ""}},
        {"manual size 8 of PCI 270", "Manually-positioned strands\n1\n1\n100\n0.1\n1 8 5 0\n", 180, {"", ""}},
        {"layout code 3", "Autoposition strands\n1\n6\n8\n100\n0.1\n2\n3\n", 180, {"", ""}},
        {"301 strands on a circle", "Autoposition strands\n1\n6\n301\n100\n0.1\n2\n0\n", 182, {"", ""}},
        {"301 manual strands", "Manually-positioned strands\n1\n301\n100\n0.1\n", 182, {"", ""}},
        {"circle with zero cover", "Autoposition strands\n1\n6\n8\n100\n0.1\n0\n0\n", 241,
         {"**** RUNTIME ERROR NO. 41 ****"}},
    };
    for (const Case& c : cases) {
        // The report is compared from its first line, so each read has to begin with an empty
        // report and a cleared status.
        Read("1\n1\n5\n40\n24\n" + kConcrete + c.strand_lines, kUnitsUS);
        EXPECT_EQ(RunStatus.i_Error_Status, c.status) << c.name;
        const std::vector<std::string> lines = Report_Lines();
        ASSERT_GE(lines.size(), c.report_starts.size()) << c.name;
        for (std::size_t i = 0; i < c.report_starts.size(); ++i) EXPECT_EQ(lines[i], c.report_starts[i]) << c.name;
    }
}

// The dimension lines of every prestressed type; SI millimetres become metres,
// general units stay as entered.
TEST_F(PrestressedSections, DimensionLinesOfEachType) {
    struct Case {
        int type;
        std::string dimensions;
        int iunits;
        double width, void_diameter, chamfer;
    };
    // The dimension lines come in the order width, void, chamfer, and a type omits those it does
    // not have: a solid square takes width and chamfer, a hollow circle width and void.
    const Case cases[] = {
        {kCircularSolidPrestressed, "610\n", kUnitsSI, 0.61, 0, 0},
        {kCircularHollowPrestressed, "610\n380\n", kUnitsSI, 0.61, 0.38, 0},
        {kSquareSolidPrestressed, "356\n19\n", kUnitsSI, 0.356, 0, 0.019},
        {kSquareHollowPrestressed, "457\n250\n19\n", kUnitsSI, 0.457, 0.25, 0.019},
        {kOctagonalSolidPrestressed, "508\n", kUnitsSI, 0.508, 0, 0},
        {kOctagonalHollowPrestressed, "610\n300\n", kUnitsSI, 0.61, 0.3, 0},
    };
    for (const Case& c : cases) {
        // The record outlives a case. Without these resets the void of 0.38 from the hollow circle
        // could still be there when the solid square expects 0.
        Section(1).VoidDiameter = 0.0;
        Section(1).CornerChamfer = 0.0;
        Read("1\n1\n" + std::to_string(c.type) + "\n10\n" + c.dimensions + kConcrete +
                 "Autoposition strands\n1\n6\n12\n1000\n0.2\n75\n0\n",
             c.iunits);
        ASSERT_EQ(RunStatus.i_Error_Status, 0) << c.type;
        // Reaching the end shows that the type took exactly its own dimension lines; one too many
        // or too few would shift everything after them.
        EXPECT_EQ(Next_Input_Line(), "<end of file>") << c.type;
        const PileSectionRecord& s = Section(1);
        EXPECT_EQ(s.i_Section_Type_Input, c.type);
        EXPECT_EQ(s.SectionDiameter, c.width) << c.type;
        EXPECT_EQ(s.VoidDiameter, c.void_diameter) << c.type;
        EXPECT_EQ(s.CornerChamfer, c.chamfer) << c.type;
        EXPECT_EQ(PileSectionTable.SectionPointWidth(1), c.width) << c.type;
        EXPECT_EQ(s.i_Number_of_Strands, 12) << c.type;
    }
}

// In general units the strands are refused before one is placed: the
// catalogue's diameters are inches, and no concrete section is computed in
// general units (run-time error 57).
TEST_F(PrestressedSections, GeneralUnitsStopBeforeAnyStrandIsPlaced) {
    Read("1\n1\n" + std::to_string(kOctagonalHollowPrestressed) + "\n10\n610\n300\n" + kConcrete +
             "Autoposition strands\n1\n6\n12\n1000\n0.2\n75\n0\n",
         kUnitsGeneral);
    // Run-time error 57 appears as status 257. The width checked next is already stored, so the
    // stop comes after the dimension lines, and 610 is unscaled.
    EXPECT_EQ(RunStatus.i_Error_Status, 257);
    EXPECT_EQ(Section(1).SectionDiameter, 610.0);
    EXPECT_EQ(Section(1).i_Number_of_Strands, 0);
    EXPECT_EQ(Section(1).BarDiameters(1), 0.0);
    EXPECT_TRUE(test::Has_Line(Report_Lines(),
                               "Problem:  Pile section 1 is computed from its cross-section in general units."));
}

// Over capacity: the count is refused before any strand is stored.
TEST_F(PrestressedSections, TooManyStrandsStoreNothing) {
    Read("1\n1\n5\n40\n24\n" + kConcrete + "Autoposition strands\n1\n6\n301\n100\n0.1\n2\n0\n", kUnitsUS);
    EXPECT_EQ(RunStatus.i_Error_Status, 182);
    EXPECT_EQ(Section(1).i_Number_of_Strands, 0);
    EXPECT_EQ(Section(1).BarDiameters(1), 0.0);
    const std::vector<std::string> lines = Report_Lines();
    // The whole report is searched because its first lines are blank for this error.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "**** Input Data Error No. 82 ****"), lines.end());
}

}  // namespace
}  // namespace tovak
