// The rows of the section input types and kinds: every input type has its
// row, every computed type gives a variant and kinds whose rows are
// complete (no kind falls to the empty row), the force and moment sums of a
// kind add the same components, and the printed moment estimate says the
// factor it is computed with.
#include <algorithm>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/model/codes.h"
#include "engine/model/records.h"
#include "engine/model/section_work_record.h"
#include "section/section_kinds.h"

namespace tovak {
namespace {

KindSum Sorted(KindSum sum) {
    std::sort(sum.begin(), sum.end());
    return sum;
}

bool Sums_Part(const KindSum& sum, KindPart part) { return std::find(sum.begin(), sum.end(), part) != sum.end(); }

int Terms(const KindSum& sum) {
    return static_cast<int>(std::count_if(sum.begin(), sum.end(), [](KindPart p) { return p != KindPart::None; }));
}

// Everything a kind given by an input type must say about itself.
void Expect_Complete_Kind(int kind) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    const SectionKindRow& row = Section_Kind_Row(kind);
    EXPECT_EQ(row.kind, kind);
    EXPECT_FALSE(row.name.empty());
    EXPECT_NE(row.outline, KindOutline::None);
    EXPECT_NE(row.capacities, KindCapacities::None);
    EXPECT_NE(row.columns, KindColumns::None);
    EXPECT_NE(row.columns_when, KindColumnsWhen::Never);
    const int terms = Terms(row.force_sum);
    ASSERT_GE(terms, 1);
    // The terms stand first, with nothing after the first blank.
    EXPECT_NE(row.force_sum[static_cast<std::size_t>(terms - 1)], KindPart::None);
    EXPECT_GE(row.force_tail, 0);
    EXPECT_LT(row.force_tail, terms);
    EXPECT_EQ(Sorted(row.force_sum), Sorted(row.moment_sum)) << "the moment sums other components than the force";
    // Concrete is summed exactly where the outline holds some, and the
    // steel pipe's rules go with its ring.
    EXPECT_EQ(Sums_Part(row.force_sum, KindPart::Concrete), row.outline != KindOutline::SteelRing);
    EXPECT_EQ(row.curve == KindCurve::SteelPipe, row.outline == KindOutline::SteelRing);
    EXPECT_EQ(row.capacities == KindCapacities::SteelPipe, row.outline == KindOutline::SteelRing);
    // A core that is summed is placed and sliced.
    if (Sums_Part(row.force_sum, KindPart::Core) || Sums_Part(row.force_sum, KindPart::CoreConcrete)) {
        EXPECT_NE(row.cores, KindCores::None);
    }
}

TEST(SectionKinds, EveryInputTypeHasItsRowAndEveryComputedTypeCompleteKinds) {
    EXPECT_EQ(Section_Type_Rows().size(), static_cast<std::size_t>(kMicropile + 1));
    for (int type = kRectangularConcrete; type <= kMicropile; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        const SectionTypeRow* row = Section_Type_Row(type);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->type, type);
        EXPECT_FALSE(row->name.empty());
        if (row->route == TypeRoute::MomentCurvature) {
            EXPECT_NE(row->variant, 0);
            EXPECT_NE(row->set_up, TypeSetUp::None);
            for (double chamfer : {0.0, 1.5}) Expect_Complete_Kind(Kind_Of_Type(*row, chamfer));
        } else {
            // Sections without a cross-section are never sliced: they keep
            // the kind an earlier section left.
            EXPECT_EQ(row->set_up, TypeSetUp::None);
            EXPECT_EQ(row->kind, 0);
            EXPECT_EQ(row->chamfered_kind, 0);
            EXPECT_EQ(row->variant == 0, row->route == TypeRoute::None);
        }
    }
    EXPECT_EQ(Section_Type_Row(kRectangularConcrete - 1), nullptr);
    EXPECT_EQ(Section_Type_Row(kMicropile + 1), nullptr);
    EXPECT_EQ(Section_Type_Row(kMicropile)->route, TypeRoute::None);
}

TEST(SectionKinds, KindsNoTypeGivesReadTheEmptyRow) {
    Reset_All_Records();
    for (int kind : {0, int(kKindShaftWithHPile), int(kKindShaftWithCasingAndHPile), kKindCompositeShaft + 1, -1}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        for (const SectionTypeRow& t : Section_Type_Rows())
            if (t.kind != 0) {
                EXPECT_NE(t.kind, kind) << t.name;
                EXPECT_NE(t.chamfered_kind, kind) << t.name;
            }
        const SectionKindRow& row = Section_Kind_Row(kind);
        EXPECT_EQ(row.kind, 0);
        EXPECT_EQ(row.outline, KindOutline::None);
        EXPECT_EQ(row.force_sum[0], KindPart::None);
        EXPECT_EQ(row.moment_sum[0], KindPart::None);
        EXPECT_EQ(Table_Columns(row, kReinforcingBars), KindColumns::None);
    }
    // A record no section has set yet reads the empty row too.
    EXPECT_EQ(Current_Kind_Row().kind, 0);
}

// "Mn = 0.37 D As fpu" is computed with 0.37 as a single-precision value;
// a variant shared by two types takes the type's own estimate, and the
// first type of the variant where the input type gives another variant.
TEST(SectionKinds, MomentEstimateSaysItsFactor) {
    int estimates = 0;
    for (const SectionTypeRow& row : Section_Type_Rows()) {
        if (row.set_up != TypeSetUp::Prestressed) {
            EXPECT_TRUE(row.estimate_text.empty()) << row.name;
            EXPECT_EQ(row.estimate_factor, 0.0) << row.name;
            continue;
        }
        ++estimates;
        SCOPED_TRACE(std::string(row.name));
        ASSERT_GE(row.estimate_text.size(), 18u);
        EXPECT_EQ(row.estimate_text.substr(0, 5), "Mn = ");
        EXPECT_EQ(row.estimate_text.substr(9, 9), " D As fpu");
        EXPECT_EQ(row.estimate_factor, double(std::stof(std::string(row.estimate_text.substr(5, 4)))));
        double factor = 0.0;
        std::string_view text;
        Moment_Estimate_Of(row.variant, row.type, factor, text);
        EXPECT_EQ(factor, row.estimate_factor);
        EXPECT_EQ(text, row.estimate_text);
    }
    EXPECT_EQ(estimates, 6);
    double factor = 1.0;
    std::string_view text;
    Moment_Estimate_Of(kVariantPolygonHollowPrestressed, kDrilledShaft, factor, text);
    EXPECT_EQ(text, Section_Type_Row(kSquareHollowPrestressed)->estimate_text);
    Moment_Estimate_Of(kVariantDrilledShaft, kDrilledShaft, factor, text);
    EXPECT_EQ(factor, 0.0);
    EXPECT_TRUE(text.empty());
}

}  // namespace
}  // namespace tovak
