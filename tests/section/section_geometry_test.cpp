// Plane geometry of the slice model: polygon areas below and between levels
// against hand-computed areas of rectangles, triangles, chamfered squares
// and octagons (levels through vertices and edges included); circular
// segments against the closed form; the loading-frame rotation; the slice
// that holds a level, a level above the section included.
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/section_work_record.h"
#include "section/section_geometry.h"
#include "section/section_setup.h"

namespace tovak {
namespace {

using std::numbers::pi;
using test::Vertex;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class SectionGeometry : public ::testing::Test {
protected:
    void SetUp() override { test::Set_Slice_Counts(); }
    PolygonArray x_, y_;
};

struct AreaCase {
    std::string name;
    std::vector<Vertex> polygon;
    double lower;  // NaN: the area below `upper` alone
    double upper;
    double expected;
};

// A square W x D about the origin; a right triangle with a vertical and a
// sloping edge; a square of width 24 with corners chamfered by 3 (b = 9);
// the regular octagon of width 24 (b = 0.2071 W in single precision).
constexpr double W = 12.0, D = 20.0;
const std::vector<Vertex> kSquare{{-W / 2, -D / 2}, {W / 2, -D / 2}, {W / 2, D / 2}, {-W / 2, D / 2}};
const std::vector<Vertex> kTriangle{{0, 0}, {6, 0}, {0, 6}};
std::vector<Vertex> Cut_Square(double width, double b) {
    const double h = width / 2;
    return {{b, -h}, {h, -b}, {h, b}, {b, h}, {-b, h}, {-h, b}, {-h, -b}, {-b, -h}};
}
constexpr double kOctagonB = 24.0 * double(0.2071f);
// Area of a cut square of half-width h below a level y: the bottom trapezoid
// (h^2 - b^2), the full-width band up to y, less what lies above y in the top
// trapezoid.
double Cut_Square_Below(double h, double b, double y) {
    if (y <= -b) return (y + h) * (y + h) + 2 * b * (y + h);
    if (y <= b) return h * h - b * b + 2 * h * (y + b);
    return 4 * h * h - 2 * (h - b) * (h - b) - (h + 2 * b - y) * (h - y);
}

TEST_F(SectionGeometry, PolygonAreasBelowAndBetweenLevels) {
    const double h = 12.0;
    const std::vector<AreaCase> cases{
        {"square below its mid-level is half", kSquare, kNaN, 0.0, W * D / 2},
        {"square below its top is whole", kSquare, kNaN, D / 2, W * D},
        {"square below a level above it is whole", kSquare, kNaN, 50.0, W * D},
        {"square below its bottom is empty", kSquare, kNaN, -D / 2, 0.0},
        {"square below a level under it is empty", kSquare, kNaN, -50.0, 0.0},
        {"square between two inner levels is a band", kSquare, -3.0, 5.5, W * 8.5},
        {"square between its bottom and top is whole", kSquare, -D / 2, D / 2, W * D},
        {"triangle cut through the sloping edge", kTriangle, kNaN, 3.0, 18.0 - 4.5},
        {"triangle cut near its apex", kTriangle, kNaN, 5.9, 18.0 - 0.005},
        {"triangle between its base and a level", kTriangle, 0.0, 1.5, 18.0 - 0.5 * 4.5 * 4.5},
        {"chamfered square whole", Cut_Square(24, 9), -h, h, test::Cut_Square_Area(24, 9)},
        {"chamfered square below a lower vertex level", Cut_Square(24, 9), kNaN, -9.0, h * h - 81.0},
        {"chamfered square below its mid-level", Cut_Square(24, 9), kNaN, 0.0, test::Cut_Square_Area(24, 9) / 2},
        {"chamfered square below an upper vertex level", Cut_Square(24, 9), kNaN, 9.0, Cut_Square_Below(h, 9, 9)},
        {"chamfered square cut through the top chamfers", Cut_Square(24, 9), kNaN, 10.5,
         Cut_Square_Below(h, 9, 10.5)},
        {"chamfered square cut through the bottom chamfers", Cut_Square(24, 9), kNaN, -10.0,
         Cut_Square_Below(h, 9, -10.0)},
        {"octagon whole", Cut_Square(24, kOctagonB), -50.0, 50.0, test::Cut_Square_Area(24, kOctagonB)},
        {"octagon below its mid-level", Cut_Square(24, kOctagonB), kNaN, 0.0,
         test::Cut_Square_Area(24, kOctagonB) / 2},
        {"octagon band across a vertex level", Cut_Square(24, kOctagonB), kOctagonB - 1.0, kOctagonB + 1.0,
         Cut_Square_Below(h, kOctagonB, kOctagonB + 1.0) - Cut_Square_Below(h, kOctagonB, kOctagonB - 1.0)},
        {"octagon below a level just above its lowest edge", Cut_Square(24, kOctagonB), kNaN, -11.0,
         Cut_Square_Below(h, kOctagonB, -11.0)},
        {"a level that is not a number leaves nothing inside", kSquare, kNaN, kNaN, 0.0},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        x_.fill(0.0);
        y_.fill(0.0);
        for (std::size_t i = 0; i < c.polygon.size(); ++i) {
            x_(static_cast<int>(i) + 1) = c.polygon[i].x;
            y_(static_cast<int>(i) + 1) = c.polygon[i].y;
        }
        const int n = static_cast<int>(c.polygon.size());
        const double area = std::isnan(c.lower) ? fn_Polygon_Area_Below(x_, y_, n, c.upper)
                                                : fn_Polygon_Area_Between(x_, y_, n, c.lower, c.upper);
        EXPECT_NEAR(area, c.expected, 1e-9 * std::max(1.0, std::abs(c.expected)));
    }
}

TEST_F(SectionGeometry, DegeneratePolygonsHaveNoArea) {
    // Two vertices, or a cut that leaves a sliver of two points, are no polygon.
    test::Set_Polygon(x_, y_, {{0, 0}, {5, 5}});
    EXPECT_EQ(fn_Polygon_Area_Below(x_, y_, 2, 10.0), 0.0);
    test::Set_Polygon(x_, y_, {{-W / 2, -D / 2}, {W / 2, -D / 2}, {W / 2, D / 2}, {-W / 2, D / 2}});
    EXPECT_EQ(fn_Polygon_Area_Below(x_, y_, 4, -D / 2), 0.0);
    // A clockwise outline measures negative.
    test::Set_Polygon(x_, y_, {{-W / 2, -D / 2}, {-W / 2, D / 2}, {W / 2, D / 2}, {W / 2, -D / 2}});
    EXPECT_NEAR(fn_Polygon_Area_Below(x_, y_, 4, D / 2), -W * D, 1e-12);
}

TEST_F(SectionGeometry, PolygonYRange) {
    test::Set_Polygon(x_, y_, {{4, -12}, {12, -4}, {12, 4}, {4, 12.5}, {-4, 12}, {-12, 4}});
    double lo = 0, hi = 0;
    fn_Polygon_Y_Range(x_, y_, 6, lo, hi);
    EXPECT_EQ(lo, -12.0);
    EXPECT_EQ(hi, 12.5);
    fn_Polygon_Y_Range(x_, y_, 1, lo, hi);
    EXPECT_EQ(lo, -12.0);
    EXPECT_EQ(hi, -12.0);
}

TEST_F(SectionGeometry, RotationIntoTheLoadingFrame) {
    WorkingSectionRecord& w = SectionWorkRecord;
    PolygonArray xo, yo;
    xo.fill(7.0);
    yo.fill(7.0);
    test::Set_Polygon(x_, y_, {{1, 2}, {3, -4}});
    // A quarter turn: (x, y) -> (-y, x); everything past the points is cleared.
    w.RotationMatrix(1, 1) = 0.0;
    w.RotationMatrix(1, 2) = -1.0;
    w.RotationMatrix(2, 1) = 1.0;
    w.RotationMatrix(2, 2) = 0.0;
    Rotate_Polygon(x_, y_, xo, yo, 2);
    EXPECT_EQ(xo(1), -2.0);
    EXPECT_EQ(yo(1), 1.0);
    EXPECT_EQ(xo(2), 4.0);
    EXPECT_EQ(yo(2), 3.0);
    EXPECT_EQ(xo(3), 0.0);
    EXPECT_EQ(yo(kMaxPolygonPoints), 0.0);
    xo.fill(7.0);
    Rotate_Polygon(x_, y_, xo, yo, 0);
    EXPECT_EQ(xo(1), 0.0);
    EXPECT_EQ(yo(2), 0.0);
}

// Area of the segment of height h of a circle of radius R.
double Segment(double R, double h) { return R * R * std::acos((R - h) / R) - (R - h) * std::sqrt(2 * R * h - h * h); }

TEST_F(SectionGeometry, CircularSegmentAreas) {
    struct Case {
        const char* name;
        double D, h, expected;
    };
    const Case cases[]{
        {"half the diameter gives half the circle", 10, 5, pi * 100 / 8},
        {"the diameter gives the circle", 10, 10, pi * 100 / 4},
        {"more than the diameter gives the circle", 10, 15, pi * 100 / 4},
        {"no height gives nothing", 10, 0, 0},
        {"a negative height gives nothing", 10, -1, 0},
        {"a thin cap", 36, 0.36, Segment(18, 0.36)},
        {"a quarter of the diameter", 10, 2.5, Segment(5, 2.5)},
        {"three quarters of the diameter", 10, 7.5, Segment(5, 7.5)},
        {"a bar of one square inch", std::sqrt(4 / pi), 0.3, Segment(0.5 * std::sqrt(4 / pi), 0.3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(fn_Circular_Segment_Area(c.D, c.h), c.expected, 1e-12 * std::max(1.0, c.expected));
    }
}

TEST_F(SectionGeometry, SliceThatHoldsALevel) {
    WorkingSectionRecord& w = SectionWorkRecord;
    // A circular section of diameter 10: boundaries 5, 4.9, ..., -5.
    for (int i = 0; i <= kSectionSlices; ++i) w.SliceY(i) = 5.0 - i * 0.1;
    struct Case {
        const char* name;
        double y;
        int slice;
    };
    const Case cases[]{
        {"the top is in slice 1", w.SliceY(0), 1},
        {"just below the top", 4.99, 1},
        {"a boundary belongs to the slice below it", w.SliceY(3), 4},
        {"inside a slice", w.SliceY(41) + 0.05, 41},
        {"the bottom is in the last slice", w.SliceY(100), 100},
        {"below the bottom is in the last slice", -7.0, 100},
        {"a level that is not a number is in the last slice", kNaN, 100},
        {"just above the top is in the top slice", 5.0001, 1},
        {"far above the top is in the top slice", 40.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fn_FindSliceY(c.y), c.slice);
    }
}

}  // namespace
}  // namespace tovak
