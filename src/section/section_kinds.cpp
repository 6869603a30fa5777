/*
** The rows of the section kinds and input types. Both tables are indexed by
** their code; the static checks below keep each row at its own code.
**
** The summation orders are those the printed digits were always computed
** with: the force sum of the cased shaft adds its casing before its bars
** while its moment sum adds the bars first, and the cased shaft with a core
** adds core steel and core concrete as one sum to the rest.
*/
#include "section/section_kinds.h"

#include <cstddef>

#include "engine/model/codes.h"
#include "engine/model/section_work_record.h"

namespace tovak {
namespace {

using P = KindPart;

// Answers for every kind code that has no place in the table. It has static storage, so a
// reference to it stays valid for the whole run just as one to a table row does.
constexpr SectionKindRow kEmptyKindRow{};

// Rows 0 to 11, each at the index equal to its kind code; the bare rows at 0, 4 and 8 are
// placeholders that keep the later rows in place. Members a row leaves out take the defaults of
// SectionKindRow, and the designated members must follow its declaration order. The order inside
// force_sum and moment_sum matters because floating-point addition rounds at each step, so
// swapping two parts can change the last digits. In the cased shaft with core, force_tail = 2
// marks the last two parts, Core and CoreConcrete.
constexpr std::array<SectionKindRow, kKindCompositeShaft + 1> kKindRows = {{
    {},
    {.kind = kKindSquarePile,
     .name = "square pile",
     .outline = KindOutline::Rectangle,
     .force_sum = {P::Concrete, P::Bars},
     .moment_sum = {P::Concrete, P::Bars},
     .capacities = KindCapacities::Rectangle,
     .columns = KindColumns::ConcreteAndSteel,
     .columns_when = KindColumnsWhen::BarsOrStrands,
     .strand_heading_in_four_records = true},
    {.kind = kKindSquarePileWithCore,
     .name = "square pile with core",
     .outline = KindOutline::Rectangle,
     .cores = KindCores::First,
     .force_sum = {P::Concrete, P::Bars, P::Core},
     .moment_sum = {P::Concrete, P::Bars, P::Core},
     .capacities = KindCapacities::FromPrestress,
     .columns = KindColumns::ConcreteAndSteel,
     .columns_when = KindColumnsWhen::Strands},
    {.kind = kKindRoundPile,
     .name = "round pile",
     .outline = KindOutline::Circle,
     .force_sum = {P::Concrete, P::Bars},
     .moment_sum = {P::Concrete, P::Bars},
     .capacities = KindCapacities::RoundWithBars,
     .columns = KindColumns::ConcreteAndSteel,
     .columns_when = KindColumnsWhen::BarsOrStrands,
     .tension_controlled_mark = true},
    {},  // shaft with an H-pile: no input type gives it
    {.kind = kKindShaftWithPipeInsert,
     .name = "shaft with pipe insert",
     .outline = KindOutline::Circle,
     .cores = KindCores::First,
     .force_sum = {P::Concrete, P::Bars, P::Core, P::CoreConcrete},
     .moment_sum = {P::Concrete, P::Bars, P::Core, P::CoreConcrete},
     .capacities = KindCapacities::FromPrestress,
     .columns = KindColumns::ConcreteAndSteel,
     .columns_when = KindColumnsWhen::Strands},
    {.kind = kKindShaftWithCasing,
     .name = "shaft with casing",
     .outline = KindOutline::Circle,
     .force_sum = {P::Concrete, P::Casing, P::Bars},
     .moment_sum = {P::Concrete, P::Bars, P::Casing},
     .capacities = KindCapacities::Casing,
     .columns = KindColumns::WithCasing,
     .columns_when = KindColumnsWhen::Bars},
    {.kind = kKindShaftWithCasingAndCore,
     .name = "shaft with casing and core",
     .outline = KindOutline::Circle,
     .cores = KindCores::First,
     .force_sum = {P::Concrete, P::Casing, P::Bars, P::Core, P::CoreConcrete},
     .force_tail = 2,
     .moment_sum = {P::Concrete, P::Bars, P::Casing, P::Core, P::CoreConcrete},
     .capacities = KindCapacities::CasingAndCore,
     .columns = KindColumns::WithCasingAndCore,
     .columns_when = KindColumnsWhen::Always},
    {},  // shaft with casing and an H-pile: no input type gives it
    {.kind = kKindSteelPipePile,
     .name = "steel pipe pile",
     .outline = KindOutline::SteelRing,
     .force_sum = {P::Casing},
     .moment_sum = {P::Casing},
     .capacities = KindCapacities::SteelPipe,
     .curve = KindCurve::SteelPipe,
     .columns = KindColumns::PipeStress,
     .columns_when = KindColumnsWhen::Always},
    {.kind = kKindNoncircularShaft,
     .name = "noncircular shaft",
     .outline = KindOutline::Polygon,
     .force_sum = {P::Concrete, P::Bars},
     .moment_sum = {P::Concrete, P::Bars},
     .capacities = KindCapacities::FromPrestress,
     .columns = KindColumns::ConcreteAndSteel,
     .columns_when = KindColumnsWhen::Strands},
    // The voids of a hollow polygon are cut from its concrete but carry no force.
    {.kind = kKindCompositeShaft,
     .name = "composite shaft",
     .outline = KindOutline::Polygon,
     .cores = KindCores::Each,
     .force_sum = {P::Concrete, P::Bars},
     .moment_sum = {P::Concrete, P::Bars},
     .capacities = KindCapacities::FromPrestress,
     .columns = KindColumns::ConcreteAndSteel,
     .columns_when = KindColumnsWhen::Strands},
}};

// Rows 0 to 14, one for each input type. kind and chamfered_kind differ only for the two square
// prestressed piles, whose outline becomes a polygon once the corners are cut. Square and
// octagonal piles share a variant, solid with solid and hollow with hollow, so a variant alone
// does not identify a row. An estimate factor and its text state the same number and must change
// together; the factors are float values widened to double, so 0.32f is about 0.31999999, not the
// double 0.32.
constexpr std::array<SectionTypeRow, kMicropile + 1> kTypeRows = {{
    {.type = kRectangularConcrete,
     .name = "rectangular concrete pile",
     .variant = kVariantRectangularConcrete,
     .kind = kKindSquarePile,
     .chamfered_kind = kKindSquarePile,
     .set_up = TypeSetUp::RectangularConcrete,
     .route = TypeRoute::MomentCurvature},
    {.type = kDrilledShaft,
     .name = "drilled shaft",
     .variant = kVariantDrilledShaft,
     .kind = kKindRoundPile,
     .chamfered_kind = kKindRoundPile,
     .set_up = TypeSetUp::ConcreteShaft,
     .route = TypeRoute::MomentCurvature},
    {.type = kShaftWithCasing,
     .name = "drilled shaft with casing",
     .variant = kVariantShaftWithCasing,
     .kind = kKindShaftWithCasing,
     .chamfered_kind = kKindShaftWithCasing,
     .set_up = TypeSetUp::ConcreteShaft,
     .route = TypeRoute::MomentCurvature},
    {.type = kShaftWithCasingAndCore,
     .name = "drilled shaft with casing and core",
     .variant = kVariantShaftWithCasingAndCore,
     .kind = kKindShaftWithCasingAndCore,
     .chamfered_kind = kKindShaftWithCasingAndCore,
     .set_up = TypeSetUp::ConcreteShaft,
     .route = TypeRoute::MomentCurvature},
    {.type = kSteelPipe,
     .name = "steel pipe",
     .variant = kVariantSteelPipe,
     .kind = kKindSteelPipePile,
     .chamfered_kind = kKindSteelPipePile,
     .set_up = TypeSetUp::SteelPipe,
     .route = TypeRoute::MomentCurvature},
    {.type = kCircularSolidPrestressed,
     .name = "circular prestressed pile",
     .variant = kVariantCircularSolidPrestressed,
     .kind = kKindRoundPile,
     .chamfered_kind = kKindRoundPile,
     .set_up = TypeSetUp::Prestressed,
     .route = TypeRoute::MomentCurvature,
     .estimate_factor = double(0.32f),
     .estimate_text = "Mn = 0.32 D As fpu "},
    {.type = kCircularHollowPrestressed,
     .name = "hollow circular prestressed pile",
     .variant = kVariantCircularHollowPrestressed,
     .kind = kKindShaftWithPipeInsert,
     .chamfered_kind = kKindShaftWithPipeInsert,
     .set_up = TypeSetUp::Prestressed,
     .route = TypeRoute::MomentCurvature,
     .hollow = true,
     .estimate_factor = double(0.34f),
     .estimate_text = "Mn = 0.34 D As fpu"},
    {.type = kSquareSolidPrestressed,
     .name = "square prestressed pile",
     .variant = kVariantPolygonSolidPrestressed,
     .kind = kKindSquarePile,
     .chamfered_kind = kKindNoncircularShaft,
     .set_up = TypeSetUp::Prestressed,
     .route = TypeRoute::MomentCurvature,
     .cut = TypeCut::Chamfer,
     .estimate_factor = double(0.37f),
     .estimate_text = "Mn = 0.37 D As fpu"},
    {.type = kSquareHollowPrestressed,
     .name = "hollow square prestressed pile",
     .variant = kVariantPolygonHollowPrestressed,
     .kind = kKindSquarePileWithCore,
     .chamfered_kind = kKindCompositeShaft,
     .set_up = TypeSetUp::Prestressed,
     .route = TypeRoute::MomentCurvature,
     .cut = TypeCut::Chamfer,
     .hollow = true,
     .estimate_factor = double(0.38f),
     .estimate_text = "Mn = 0.38 D As fpu"},
    {.type = kOctagonalSolidPrestressed,
     .name = "octagonal prestressed pile",
     .variant = kVariantPolygonSolidPrestressed,
     .kind = kKindNoncircularShaft,
     .chamfered_kind = kKindNoncircularShaft,
     .set_up = TypeSetUp::Prestressed,
     .route = TypeRoute::MomentCurvature,
     .cut = TypeCut::Octagon,
     .estimate_factor = double(0.32f),
     .estimate_text = "Mn = 0.32 D As fpu"},
    {.type = kOctagonalHollowPrestressed,
     .name = "hollow octagonal prestressed pile",
     .variant = kVariantPolygonHollowPrestressed,
     .kind = kKindCompositeShaft,
     .chamfered_kind = kKindCompositeShaft,
     .set_up = TypeSetUp::Prestressed,
     .route = TypeRoute::MomentCurvature,
     .cut = TypeCut::Octagon,
     .hollow = true,
     .estimate_factor = double(0.34f),
     .estimate_text = "Mn = 0.34 D As fpu"},
    // The sections given by their bending stiffness keep the kind an
    // earlier section left: they are never sliced.
    {.type = kElasticSection, .name = "elastic section", .variant = kVariantElastic, .route = TypeRoute::Elastic},
    {.type = kElasticPlasticSection,
     .name = "elastic-plastic section",
     .variant = kVariantElasticPlastic,
     .route = TypeRoute::ElasticPlastic},
    {.type = kUserCurvesSection,
     .name = "user-defined nonlinear EI section",
     .variant = kVariantUserCurves,
     .route = TypeRoute::UserCurves},
    // A micropile gives no cross-section: no variant, kind or computation.
    {.type = kMicropile, .name = "micropile"},
}};

// Runs at compile time over both tables, so a misplaced row stops the build instead of giving a
// section the properties of another.
constexpr bool Rows_At_Their_Codes() {
    // A kind of 0 marks a placeholder and passes at any index; every other row must carry its own
    // index. With rows 5 and 6 exchanged, index 5 would hold kind 6 and the check fails.
    for (std::size_t k = 0; k < kKindRows.size(); ++k)
        if (kKindRows[k].kind != 0 && kKindRows[k].kind != static_cast<int>(k)) return false;
    // Type 0 is a real input type, the rectangular pile, so this table has no placeholder
    // exception and each row must match its index.
    for (std::size_t t = 0; t < kTypeRows.size(); ++t)
        if (kTypeRows[t].type != static_cast<int>(t)) return false;
    return true;
}
static_assert(Rows_At_Their_Codes(), "a section kind or type row stands at another code");

}  // namespace

// Returns a row for any code, so callers need no null test: negative codes, codes above 11 and the
// placeholder codes all yield a row of defaults.
const SectionKindRow& Section_Kind_Row(int kind) {
    // The size is cast to int to keep the comparison signed, and negatives are turned away before
    // the cast to size_t below, where -1 would become a huge index.
    if (kind < 0 || kind >= static_cast<int>(kKindRows.size())) return kEmptyKindRow;
    return kKindRows[static_cast<std::size_t>(kind)];
}

// Looks up the working record anew on each call, so the kind must be set first, and a reference
// kept from an earlier call still shows the earlier kind. After a section given by its stiffness,
// which sets no kind, this is the row of whichever section set one last.
const SectionKindRow& Current_Kind_Row() { return Section_Kind_Row(SectionWorkRecord.i_Pile_Section_Type); }

// Unlike Section_Kind_Row, a type outside 0 to 14 gives a null pointer, which the caller must test
// before use.
const SectionTypeRow* Section_Type_Row(int type) {
    if (type < 0 || type >= static_cast<int>(kTypeRows.size())) return nullptr;
    return &kTypeRows[static_cast<std::size_t>(type)];
}

// The comparison with zero is exact: any other value, even a tiny or negative one, counts as a
// chamfer. A solid square prestressed pile with chamfer 0 is a square pile; with chamfer 1.5 it is
// a noncircular shaft.
int Kind_Of_Type(const SectionTypeRow& row, double chamfer) { return chamfer == 0.0 ? row.kind : row.chamfered_kind; }

// Views the static table without copying. The placeholders are included so that position equals
// kind code; a loop over the rows has to pass over those with kind 0.
std::span<const SectionKindRow> Section_Kind_Rows() { return kKindRows; }
std::span<const SectionTypeRow> Section_Type_Rows() { return kTypeRows; }

// Searches force_sum alone, which suffices because each row's moment_sum names the same parts, at
// most in another order; a new row must keep this so. The answer concerns parts that carry force,
// not geometry: the composite shaft has cores but no Core part, so asking for Core gives false.
bool Has_Part(const SectionKindRow& row, KindPart part) {
    for (KindPart p : row.force_sum)
        if (p == part) return true;
    return false;
}

// Combines the row's condition with the reinforcement code of the section. The cased shaft shows
// its columns with bars but not with strands, while the steel pipe shows its stress columns for
// any code.
KindColumns Table_Columns(const SectionKindRow& row, int reinforcement) {
    const bool bars = reinforcement == kReinforcingBars;
    // Every code from kFirstPrestressingType upward counts as strands, so a new prestressing type
    // must be numbered at or above it.
    const bool strands = reinforcement >= kFirstPrestressingType;
    bool shown = false;
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when a condition is added; until it is handled, shown stays false and no columns
    // appear.
    switch (row.columns_when) {
        case KindColumnsWhen::Never: shown = false; break;
        case KindColumnsWhen::Always: shown = true; break;
        case KindColumnsWhen::Bars: shown = bars; break;
        case KindColumnsWhen::Strands: shown = strands; break;
        case KindColumnsWhen::BarsOrStrands: shown = bars || strands; break;
    }
    return shown ? row.columns : KindColumns::None;
}

// Both outputs are overwritten on every call, whether or not a row is found. The type is tried
// first because the variant is ambiguous for polygon piles: the solid polygon variant with the
// octagonal type gives 0.32, with the square type 0.37.
void Moment_Estimate_Of(int variant, int type, double& factor, std::string_view& text) {
    const SectionTypeRow* row = Section_Type_Row(type);
    // A type that is out of range or belongs to another variant is disregarded, and the variant
    // alone decides.
    if (row == nullptr || row->variant != variant) {
        row = nullptr;
        for (const SectionTypeRow& r : kTypeRows)
            if (r.variant == variant) {
                // The first row in type order wins, so for the shared polygon variants the square
                // pile stands for both: 0.37 when solid, 0.38 when hollow. Reordering the types
                // would change this fallback.
                row = &r;
                break;
            }
    }
    // A variant found in no row gives factor 0 and an empty text.
    factor = row != nullptr ? row->estimate_factor : 0.0;
    text = row != nullptr ? row->estimate_text : std::string_view();
}

}  // namespace tovak
