/*
** Section kinds as data. Every input type of a pile section is one row
** (SectionTypeRow): the computation variant and the kind it gives, how the
** stage sets it up and which computation it hands over to. Every kind of a
** computed section is one row (SectionKindRow): its outline, the cores it
** places, the components its force and moment sums add in their fixed
** order, its capacities rule and the columns of its moment-curvature table.
** The section routines read these rows instead of testing kinds and types
** one by one; only the dimension blocks, whose texts are each type's own,
** are still chosen by type.
**
** A kind that no input type gives (the two H-pile inserts), or a record
** that no section has set yet, reads the empty row: no outline, no
** component, no capacities and no columns, so no routine slices, sums or
** prints anything of its own for it.
*/
#ifndef TOVAK_SECTION_SECTION_KINDS_H
#define TOVAK_SECTION_SECTION_KINDS_H

#include <array>
#include <span>
#include <string_view>

namespace tovak {

// The outline that the slice model cuts into slices.
enum class KindOutline : int {
    None = 0,   // the empty row: no slices
    Rectangle,  // depth by width; the set-up writes its four corners
    Polygon,    // the outline polygon the stage set (chamfered square, octagon)
    Circle,     // a circle of the section depth
    SteelRing,  // the steel pipe: sliced as a circle, with no concrete
};

// The cores that the set-up places and the slice model cuts out.
enum class KindCores : int {
    None = 0,
    First,  // core 1, centred (a steel core, a pipe insert or a void)
    Each,   // cores 1 .. i_Number_Of_Cores
};

// A component of the force and moment sums.
enum class KindPart : int { None = 0, Concrete, Bars, Casing, Core, CoreConcrete };

inline constexpr int kMaxKindParts = 5;
using KindSum = std::array<KindPart, kMaxKindParts>;  // in summation order, None after the last

// How the axial and tensile capacities of the kind are computed.
enum class KindCapacities : int {
    None = 0,        // the empty row: only the heading
    Rectangle,       // 0.85 f'c (D W - As) + fy As
    RoundWithBars,   // the gross circle, with bars only
    Casing,          // casing ring, concrete inside it and bars
    CasingAndCore,   // casing, steel core, bars and the concrete between
    SteelPipe,       // the pipe ring alone
    FromPrestress,   // set by the prestressing computation instead
};

// Which rules the moment-curvature computation follows.
enum class KindCurve : int {
    Concrete = 0,  // crushing strain, cracking, the concrete block and summary
    SteelPipe,     // steps from the yield strain, its strain limit and summary
};

// The columns after depth to the neutral axis in the moment-curvature table.
enum class KindColumns : int {
    None = 0,
    ConcreteAndSteel,  // strains of both faces, concrete and steel stress
    WithCasing,        // and the casing stress
    WithCasingAndCore, // and the casing and core stresses
    PipeStress,        // the total stress of the pipe only
};

// The reinforcement with which the kind prints its columns.
enum class KindColumnsWhen : int { Never = 0, Always, Bars, Strands, BarsOrStrands };

struct SectionKindRow {
    int kind = 0;  // the code i_Pile_Section_Type this row describes
    std::string_view name{};
    KindOutline outline = KindOutline::None;
    KindCores cores = KindCores::None;
    KindSum force_sum{};
    int force_tail = 0;  // the last force_tail terms are summed apart and added as one
    KindSum moment_sum{};
    KindCapacities capacities = KindCapacities::None;
    KindCurve curve = KindCurve::Concrete;
    KindColumns columns = KindColumns::None;
    KindColumnsWhen columns_when = KindColumnsWhen::Never;
    bool strand_heading_in_four_records = false;  // its heading with strands: four records
    bool tension_controlled_mark = false;         // with bars, the T mark is checked
};

// What the stage does with the stored section before the computation.
enum class TypeSetUp : int {
    None = 0,             // no cross-section: elastic, user curves, micropile
    RectangularConcrete,  // bars as entered
    ConcreteShaft,        // bars on a circle or as entered, casing and core by kind
    SteelPipe,
    Prestressed,          // outline, void and strands
};

// The computation the stage hands over to.
enum class TypeRoute : int { None = 0, MomentCurvature, Elastic, ElasticPlastic, UserCurves };

// The outline cut of a prestressed shape.
enum class TypeCut : int {
    None = 0,
    Chamfer,  // a square cut by its corner chamfer (none: the plain square)
    Octagon,  // the regular octagon of the width
};

struct SectionTypeRow {
    int type = -1;  // the code i_Section_Type_Input this row describes
    std::string_view name{};
    int variant = 0;         // RunStatus.i_Section_Variant; 0 keeps the earlier one
    int kind = 0;            // i_Pile_Section_Type; 0 keeps the earlier one
    int chamfered_kind = 0;  // the kind when the corner chamfer is not 0
    TypeSetUp set_up = TypeSetUp::None;
    TypeRoute route = TypeRoute::None;  // None: the section cannot be computed
    TypeCut cut = TypeCut::None;
    bool hollow = false;  // a centred void of the void diameter
    // Moment estimate Mn = Q D As fpu of the loss-of-prestress block.
    double estimate_factor = 0.0;
    std::string_view estimate_text{};
};

// The row of kind `kind`; the empty row for a kind no input type gives.
const SectionKindRow& Section_Kind_Row(int kind);
// The row of the working section's kind.
const SectionKindRow& Current_Kind_Row();
// The row of input type `type`, or null for a code outside 0 .. 14.
const SectionTypeRow* Section_Type_Row(int type);
// The kind the input type gives a section with this corner chamfer.
int Kind_Of_Type(const SectionTypeRow& row, double chamfer);
// Every row, for the tests that prove the tables complete.
std::span<const SectionKindRow> Section_Kind_Rows();
std::span<const SectionTypeRow> Section_Type_Rows();

bool Has_Part(const SectionKindRow& row, KindPart part);
// The columns the kind prints with reinforcement code `reinforcement`.
KindColumns Table_Columns(const SectionKindRow& row, int reinforcement);
// The estimate of the section computed as variant `variant` from input
// type `type`: that type's row when it gives the variant, else the first
// row that does (none: a factor of 0 and no text).
void Moment_Estimate_Of(int variant, int type, double& factor, std::string_view& text);

}  // namespace tovak

#endif
