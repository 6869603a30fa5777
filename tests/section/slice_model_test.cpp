// The slice model: for every section kind the slice areas of all materials
// add up to the gross area of the section, and each material to its own
// hand-computed area; the caps and bands of single slices; where a bar, a
// casing and a core put their area (a bar above the section's top included);
// the slice centroids; the smallest clear bar spacing; and a bar count
// beyond the bar arrays.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/pile_section_table.h"
#include "engine/model/run_status.h"
#include "engine/model/section_work_record.h"
#include "section/section_geometry.h"
#include "section/section_setup.h"
#include "section/slice_model.h"
#include "support/output_channels.h"

namespace tovak {
namespace {

using std::numbers::pi;
using test::Sum;

double Circle(double D) { return pi * D * D / 4; }

// A working section of the kind with everything the kinds below set.
void Start_Section(int kind, double depth, double width = 0.0) {
    WorkingSectionRecord& w = SectionWorkRecord;
    w.i_Pile_Section_Type = kind;
    w.SectionDepth = depth;
    w.SectionWidth = width;
    w.NumBars = 0;
    w.CasingThickness = 0.0;
    w.i_Number_Of_Cores = 0;
    w.CoreOuterDiameter(1) = 0.0;
    w.CoreWallThickness = 0.0;
    w.b_FillCoreWithConcrete = false;
    w.i_Core_Concrete_Model = kNoConcrete;
}

// Twelve bars of one square inch on a circle of radius r.
void Bar_Circle(double r) {
    std::vector<test::Vertex> at;
    for (int i = 0; i < 12; ++i) at.push_back({r * std::cos(i * pi / 6), r * std::sin(i * pi / 6)});
    WorkingSectionRecord& w = SectionWorkRecord;
    w.NumBars = 0;
    for (const test::Vertex& v : at) {
        ++w.NumBars;
        w.BarX(w.NumBars) = v.x;
        w.BarY(w.NumBars) = v.y;
        w.BarDiameter(w.NumBars) = 1.128;
        w.BarArea(w.NumBars) = 1.0;
    }
}

struct KindCase {
    std::string name;
    void (*build)();
    double gross;         // the outline less any void
    double bars, casing, core_steel, core_concrete;
};

TEST(SliceModel, SliceAreasOfEveryKindAddUpToTheSection) {
    const double octagon_b = 24.0 * double(0.2071f);
    const std::vector<KindCase> cases{
        {"square pile with four bars",
         [] {
             Start_Section(kKindSquarePile, 20, 12);
             test::Set_Bars(1.0, 0.79, {{-4, -7}, {4, -7}, {4, 7}, {-4, 7}});
         },
         240.0, 4 * 0.79, 0, 0, 0},
        {"square hollow prestressed pile",
         [] {
             Start_Section(kKindSquarePileWithCore, 24, 24);
             test::Set_Bars(0.5, 0.153, {{-9, -9}, {0, -9}, {9, -9}, {9, 0}, {9, 9}, {0, 9}, {-9, 9}, {-9, 0}});
             test::Set_Core(12, 0, false);
         },
         576.0 - Circle(12), 8 * 0.153, 0, 0, 0},
        {"drilled shaft", [] { Start_Section(kKindRoundPile, 36); Bar_Circle(14); }, Circle(36), 12, 0, 0, 0},
        {"circular hollow prestressed pile",
         [] {
             Start_Section(kKindShaftWithPipeInsert, 36);
             Bar_Circle(14);
             test::Set_Core(18, 0, false);
         },
         Circle(36) - Circle(18), 12, 0, 0, 0},
        {"drilled shaft with permanent casing",
         [] {
             Start_Section(kKindShaftWithCasing, 36);
             SectionWorkRecord.CasingThickness = 0.5;
             Bar_Circle(14);
         },
         Circle(36), 12, Circle(36) - Circle(35), 0, 0},
        {"drilled shaft with casing and a filled core",
         [] {
             Start_Section(kKindShaftWithCasingAndCore, 48);
             SectionWorkRecord.CasingThickness = 0.5;
             Bar_Circle(20);
             test::Set_Core(12, 0.5, true);
             SectionWorkRecord.i_Core_Concrete_Model = kParabolicConcrete;
         },
         Circle(48), 12, Circle(48) - Circle(47), Circle(12) - Circle(11), Circle(11)},
        {"drilled shaft with casing and a void core",
         [] {
             Start_Section(kKindShaftWithCasingAndCore, 48);
             SectionWorkRecord.CasingThickness = 0.5;
             Bar_Circle(20);
             test::Set_Core(12, 0.5, false);
             SectionWorkRecord.i_Core_Concrete_Model = kParabolicConcrete;
         },
         Circle(48) - Circle(11), 12, Circle(48) - Circle(47), Circle(12) - Circle(11), 0},
        {"chamfered square prestressed pile",
         [] {
             Start_Section(kKindNoncircularShaft, 24, 24);
             test::Set_Cut_Square_Outline(24, 9);
             test::Set_Bars(0.5, 0.153, {{-8, -8}, {8, -8}, {8, 8}, {-8, 8}});
         },
         test::Cut_Square_Area(24, 9), 4 * 0.153, 0, 0, 0},
        {"octagonal prestressed pile",
         [] {
             Start_Section(kKindNoncircularShaft, 24, 24);
             test::Set_Cut_Square_Outline(24, 24.0 * double(0.2071f));
             test::Set_Bars(0.5, 0.153, {{0, -9}, {9, 0}, {0, 9}, {-9, 0}});
         },
         test::Cut_Square_Area(24, octagon_b), 4 * 0.153, 0, 0, 0},
        {"octagonal hollow prestressed pile",
         [] {
             Start_Section(kKindCompositeShaft, 24, 24);
             test::Set_Cut_Square_Outline(24, 24.0 * double(0.2071f));
             test::Set_Bars(0.5, 0.153, {{0, -9}, {9, 0}, {0, 9}, {-9, 0}});
             test::Set_Core(12, 0, false);
         },
         test::Cut_Square_Area(24, octagon_b) - Circle(12), 4 * 0.153, 0, 0, 0},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.build();
        test::Slice_Section();
        const WorkingSectionRecord& w = SectionWorkRecord;
        const double tol = 1e-9 * c.gross;
        // A kind sums only its own components; the arrays of the others keep
        // what an earlier section left in them.
        const int kind = w.i_Pile_Section_Type;
        const bool casing = kind == kKindShaftWithCasing || kind == kKindShaftWithCasingAndCore;
        const bool core = kind == kKindSquarePileWithCore || kind == kKindShaftWithPipeInsert ||
                          kind == kKindShaftWithCasingAndCore || kind == kKindCompositeShaft;
        EXPECT_NEAR(w.TotalConcreteArea, Sum(w.ConcreteSliceArea), tol);
        EXPECT_NEAR(w.TotalRebarArea, Sum(w.RebarSliceArea), tol);
        EXPECT_NEAR(w.TotalRebarArea, c.bars, 1e-12);
        const double casing_area = casing ? Sum(w.CasingSliceArea) : 0.0;
        const double core_steel = core ? Sum(w.CoreSteelSliceArea) : 0.0;
        const double core_concrete = core ? Sum(w.CoreConcreteSliceArea) : 0.0;
        EXPECT_NEAR(casing_area, c.casing, tol);
        EXPECT_NEAR(core_steel, c.core_steel, tol);
        EXPECT_NEAR(core_concrete, c.core_concrete, tol);
        EXPECT_NEAR(w.TotalConcreteArea + w.TotalRebarArea + casing_area + core_steel + core_concrete, c.gross, tol);
        // Net concrete is never negative (a slice inside the casing wall has none).
        for (int i = 1; i <= kSectionSlices; ++i) EXPECT_GE(w.ConcreteSliceArea(i), -tol) << "slice " << i;
    }
}

TEST(SliceModel, SteelPipeWallIsARingOverAllSlices) {
    Start_Section(kKindSteelPipePile, 24);
    SectionWorkRecord.CasingThickness = 0.5;
    SectionWorkRecord.ConcreteSliceArea.fill(-1.0);  // no concrete: left alone
    test::Slice_Section();
    const WorkingSectionRecord& w = SectionWorkRecord;
    EXPECT_NEAR(Sum(w.CasingSliceArea), Circle(24) - Circle(23), 1e-9);
    for (int i = 1; i <= kSectionSlices; ++i) EXPECT_GT(w.CasingSliceArea(i), 0.0) << "slice " << i;
    EXPECT_NEAR(w.CasingSliceArea(1), w.CasingSliceArea(100), 1e-12);
    EXPECT_EQ(w.ConcreteSliceArea(50), -1.0);
}

TEST(SliceModel, SlicesOfSquaresAndCircles) {
    const WorkingSectionRecord& w = SectionWorkRecord;
    Start_Section(kKindSquarePile, 20, 12);
    test::Slice_Section();
    EXPECT_DOUBLE_EQ(w.rd_Slice_Thickness, 0.2);
    for (int i = 1; i <= kSectionSlices; ++i) EXPECT_DOUBLE_EQ(w.ConcreteSliceArea(i), 2.4) << "slice " << i;
    for (int i : {1, 37, 100}) EXPECT_NEAR(w.SliceCentroid(i), 0.1 + (i - 1) * 0.2, 1e-12) << "slice " << i;

    // A solid circle: equal caps at both faces, the largest bands at mid-depth.
    Start_Section(kKindRoundPile, 36);
    test::Slice_Section();
    const double R = 18, h = 0.36;
    const double cap = R * R * std::acos((R - h) / R) - (R - h) * std::sqrt(2 * R * h - h * h);
    EXPECT_NEAR(w.ConcreteSliceArea(1), cap, 1e-10);
    EXPECT_NEAR(w.ConcreteSliceArea(100), cap, 1e-10);
    EXPECT_NEAR(w.TotalConcreteArea, Circle(36), 1e-9);
    EXPECT_NEAR(w.ConcreteSliceArea(50), w.ConcreteSliceArea(51), 1e-10);
    for (int i = 1; i < 50; ++i) EXPECT_LT(w.ConcreteSliceArea(i), w.ConcreteSliceArea(i + 1)) << "slice " << i;
}

struct BarCase {
    std::string name;
    double y, diameter;               // bar centre and diameter, section of depth 100 (slices of 1)
    std::vector<int> slices;          // the slices that receive area, in order
};

// Bars whose area matches their diameter, in a shaft whose slice boundaries
// lie exactly at 50, 49, ..., -50.
TEST(SliceModel, WhereABarPutsItsArea) {
    const std::vector<BarCase> cases{
        {"a bar inside one slice gives it all its area", 46.5, 0.5, {4}},
        {"a bar whose top lies on a boundary starts below it", 46.75, 0.5, {4}},
        {"a bar across three boundaries", 0.0, 2.5, {49, 50, 51, 52}},
        {"a bar across the top stays in the top slice", 50.0, 0.5, {1}},
        {"a bar across the top and a boundary", 49.5, 1.5, {1, 2}},
        {"a bar wholly above the top stays in the top slice", 60.0, 0.5, {1}},
        {"a bar wholly below the bottom stays in the bottom slice", -60.0, 0.5, {100}},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.name);
        const double area = Circle(c.diameter);
        Start_Section(kKindRoundPile, 100);
        test::Set_Bars(c.diameter, area, {{0, c.y}});
        test::Slice_Section();
        const WorkingSectionRecord& w = SectionWorkRecord;
        std::vector<int> got;
        for (int i = 1; i <= kSectionSlices; ++i)
            if (w.RebarSliceArea(i) != 0.0) got.push_back(i);
        EXPECT_EQ(got, c.slices);
        EXPECT_NEAR(Sum(w.RebarSliceArea), area, 1e-14);
        EXPECT_NEAR(w.TotalConcreteArea + w.TotalRebarArea, Circle(100), 1e-9 * Circle(100));
    }
}

TEST(SliceModel, CasingAndCoreComponents) {
    const WorkingSectionRecord& w = SectionWorkRecord;
    // A casing of no thickness: no casing at all, the concrete the whole circle.
    Start_Section(kKindShaftWithCasing, 36);
    test::Slice_Section();
    EXPECT_EQ(Sum(w.CasingSliceArea), 0.0);
    EXPECT_NEAR(w.TotalConcreteArea, Circle(36), 1e-9);

    // A core of diameter 12 in a shaft of 48: slices of 0.48 from 24 down, the
    // core from 6 (slice 38) to -6 (slice 63).
    Start_Section(kKindShaftWithCasingAndCore, 48);
    test::Set_Core(12, 0.5, true);
    SectionWorkRecord.i_Core_Concrete_Model = kParabolicConcrete;
    test::Slice_Section();
    EXPECT_EQ(w.i_Insert_First_Slice, 38);
    EXPECT_EQ(w.i_Insert_Last_Slice, 63);
    for (int i : {37, 64}) {
        EXPECT_EQ(w.CoreSteelSliceArea(i), 0.0) << "slice " << i;
        EXPECT_EQ(w.CoreConcreteSliceArea(i), 0.0) << "slice " << i;
    }
    // The top slice of the core holds only its wall.
    EXPECT_GT(w.CoreSteelSliceArea(38), 0.0);
    EXPECT_EQ(w.CoreConcreteSliceArea(38), 0.0);

    // A filled core whose concrete has no model carries no core concrete.
    Start_Section(kKindShaftWithCasingAndCore, 48);
    test::Set_Core(12, 0.5, true);
    test::Slice_Section();
    EXPECT_EQ(Sum(w.CoreConcreteSliceArea), 0.0);
    EXPECT_NEAR(Sum(w.CoreSteelSliceArea), Circle(12) - Circle(11), 1e-9);
    EXPECT_NEAR(w.TotalConcreteArea, Circle(48) - Circle(12), 1e-9);
}

TEST(SliceModel, SmallestClearBarSpacing) {
    struct Case {
        std::string name;
        std::vector<test::Vertex> bars;
        double s;
        int a, b;
    };
    const std::vector<Case> cases{
        {"evenly spaced bars", {{0, 0}, {5, 0}, {10, 0}}, 4.0, 1, 2},
        {"a later pair closer than the first", {{0, 0}, {10, 0}, {13, 0}}, 2.0, 2, 3},
        {"touching bars at the start are passed over", {{0, 0}, {1, 0}, {10, 0}}, 8.0, 2, 3},
        {"touching bars after the start are passed over", {{0, 0}, {6, 0}, {7, 0}}, 5.0, 1, 2},
        {"overlapping bars are passed over, never a negative spacing", {{0, 0}, {0.9997, 0}, {4, 0}}, 2.0003, 2, 3},
        {"every bar touching another: no spacing", {{0, 0}, {1, 0}}, 0.0, 1, 2},
        {"one bar", {{0, 0}}, 0.0, 1, 1},
        {"no bars", {}, 0.0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkingSectionRecord& w = SectionWorkRecord;
        w.b_RebarInCircle = false;
        w.NumBars = 0;
        for (const test::Vertex& v : c.bars) {
            ++w.NumBars;
            w.BarX(w.NumBars) = v.x;
            w.BarY(w.NumBars) = v.y;
            w.BarDiameter(w.NumBars) = 1.0;
        }
        double s = -1;
        int a = -1, b = -1;
        fn_Min_Bar_Spacing(s, a, b);
        EXPECT_NEAR(s, c.s, 1e-12);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
    }
}

// Bars placed on a circle in bundles: the bars of one bundle are passed over
// whatever their computed spacing (a hair above the touching limit here), so
// the spacing is the clear spacing between bundles.
TEST(SliceModel, SmallestClearBarSpacingIsBetweenBundles) {
    WorkingSectionRecord& w = SectionWorkRecord;
    const double x[] = {0.0, 1.0002, 5.0, 6.0002};
    w.NumBars = 4;
    for (int i = 1; i <= 4; ++i) {
        w.BarX(i) = x[i - 1];
        w.BarY(i) = 0.0;
        w.BarDiameter(i) = 1.0;
    }
    RunStatus.i_Current_Section = 1;
    PileSectionTable.Section(1).i_Bars_Per_Bundle = 2;
    double s = -1;
    int a = -1, b = -1;
    w.b_RebarInCircle = true;
    fn_Min_Bar_Spacing(s, a, b);
    EXPECT_NEAR(s, 5.0 - 1.0002 - 1.0, 1e-12);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    // The same bars entered one by one are four bars.
    w.b_RebarInCircle = false;
    fn_Min_Bar_Spacing(s, a, b);
    EXPECT_NEAR(s, 0.0002, 1e-12);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

class SliceModelReport : public test::OutputChannelsTest {};

// A bar count beyond the bar arrays is reported; the bars the arrays hold are
// sliced, and nothing past them is read.
TEST_F(SliceModelReport, MoreBarsThanTheArraysHold) {
    Start_Section(kKindRoundPile, 36);
    WorkingSectionRecord& w = SectionWorkRecord;
    for (int b = 1; b <= kMaxBars; ++b) {
        w.BarX(b) = 0.0;
        w.BarY(b) = -10.0 + 20.0 * (b - 1) / (kMaxBars - 1);
        w.BarDiameter(b) = 0.1;
        w.BarArea(b) = 0.01;
    }
    w.NumBars = kMaxBars;
    test::Slice_Section();
    const double sliced = w.TotalRebarArea;
    w.NumBars = kMaxBars + 1;
    test::Slice_Section();
    EXPECT_NEAR(w.TotalRebarArea, 0.01 * kMaxBars, 1e-12);
    EXPECT_EQ(w.TotalRebarArea, sliced);
    EXPECT_EQ(Lines(Report), (std::vector<std::string>{
                                 "  Error in Calculate_Rebar_Slice_Areas - NumBars out of valid range = 301 (more than "
                                 "300 bars)"}));
}

}  // namespace
}  // namespace tovak
