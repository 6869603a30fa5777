/*
** The criterion catalogue: the rows, and the lookups every consumer uses.
*/
#include "soil/py/criterion_catalogue.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

#include "engine/model/codes.h"
#include "engine/model/run_options.h"
#include "engine/model/soil_criterion_names.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/unit_factors.h"
#include "soil/py/py_criteria.h"

namespace tovak {
namespace {

using F = SoilField;
using S = SummaryColumn;

// Ties each p-y criterion code to its value fields, echo block, summary cells, compute routine and
// rock and depth rules, so that callers ask the table instead of switching on codes. A layer
// number leads through the layer table's type code to a row, and null means that no row applies.
// The row's field lists then say what to read or print, and Soil_Field_Slot turns a field into the
// place in the shared layer table where its value lives. The rows are constant; what changes at
// run time is the layer table, the name table and the running count of rock layers.
constexpr std::array<SoilCriterion, kCriterionCodes> kCatalogue = {{
    {.code = 1, .name = "SoftClay  ", .long_name = "Soft Clay",
     .fields = {F::EffUnitWeight, F::Cohesion, F::Epsilon50},
     .echo = EchoBlock::SoftClay,
     .summary = {{{S::Cohesion, F::Cohesion}, {S::StrainFactor, F::Epsilon50}}},
     .routine = Compute_PY_Soft_Clay, .soil_class = SoilClass::Cohesive,
     .equivalent_depth = EquivalentDepthRule::SoftClay},
    {.code = 2, .name = "StfClyBW  ", .long_name = "Stiff Clay with Free Water",
     .fields = {F::EffUnitWeight, F::Cohesion, F::Epsilon50, F::SubgradeK},
     .echo = EchoBlock::StiffClayWithFreeWater,
     .summary = {{{S::Cohesion, F::Cohesion}, {S::StrainFactor, F::Epsilon50}, {S::Kpy, F::SubgradeK}}},
     .routine = Compute_PY_Stiff_Clay_With_Free_Water, .soil_class = SoilClass::Cohesive,
     .equivalent_depth = EquivalentDepthRule::StiffClayWithWater},
    {.code = 3, .name = "StfClyAW  ", .long_name = "Stiff Clay w/o Free Water",
     .fields = {F::EffUnitWeight, F::Cohesion, F::Epsilon50},
     .echo = EchoBlock::StiffClayWithoutFreeWater,
     .summary = {{{S::Cohesion, F::Cohesion}, {S::StrainFactor, F::Epsilon50}}},
     .routine = Compute_PY_Stiff_Clay_Without_Free_Water, .soil_class = SoilClass::Cohesive,
     .equivalent_depth = EquivalentDepthRule::StiffClayWithoutWater},
    {.code = 4, .name = "StfClyAK  ", .long_name = "Stiff Clay w/o Free Water, using k",
     .fields = {F::EffUnitWeight, F::Cohesion, F::Epsilon50, F::SubgradeK},
     .echo = EchoBlock::StiffClayUsingK,
     .summary = {{{S::Cohesion, F::Cohesion}, {S::StrainFactor, F::Epsilon50}, {S::Kpy, F::SubgradeK}}},
     .routine = Compute_PY_Stiff_Clay_Without_Free_Water_With_K, .soil_class = SoilClass::Cohesive,
     .equivalent_depth = EquivalentDepthRule::StiffClayWithoutWater},
    {.code = 5, .name = "Sand      ", .long_name = "Sand (Reese, et al.)",
     .fields = {F::EffUnitWeight, F::FrictionAngle, F::SubgradeK},
     .echo = EchoBlock::ReeseSand,
     .summary = {{{S::FrictionAngle, F::FrictionAngle}, {S::Kpy, F::SubgradeK}}},
     .routine = Compute_PY_Reese_Sand, .soil_class = SoilClass::Cohesionless,
     .equivalent_depth = EquivalentDepthRule::Sand},
    {.code = 6, .name = "API Sand  ", .long_name = "API Sand",
     .fields = {F::EffUnitWeight, F::FrictionAngle, F::SubgradeK},
     .echo = EchoBlock::ApiSand,
     .summary = {{{S::FrictionAngle, F::FrictionAngle}, {S::Kpy, F::SubgradeK}}},
     .routine = Compute_PY_API_Sand, .soil_class = SoilClass::Cohesionless,
     .equivalent_depth = EquivalentDepthRule::Sand},
    {.code = 7, .name = "Liq Sand  ", .long_name = "Liquefied Sand",
     .fields = {F::EffUnitWeight},
     .echo = EchoBlock::LiquefiedSand,
     .routine = Compute_PY_Liquefied_Sand, .soil_class = SoilClass::Cohesionless},
    {.code = 8, .name = "WeakRock  ", .long_name = "Weak Rock",
     .fields = {F::EffUnitWeight, F::RockStrength, F::RockModulus, F::RockRQD, F::Krm},
     .echo = EchoBlock::WeakRock,
     .summary = {{{S::UniaxialStrength, F::RockStrength}, {S::RqdOrGsi, F::RockRQD},
                  {S::RockMassModulus, F::RockModulus}, {S::Krm, F::Krm}}},
     .routine = Compute_PY_Weak_Rock, .rock = RockRule::CountThenMark, .soil_class = SoilClass::Rock,
     .weak_rock_run = true},
    // Vuggy limestone also runs at every node of the preset, before the initial pass.
    {.code = 9, .name = "Vuggy LS  ", .long_name = "Vuggy Limestone",
     .fields = {F::EffUnitWeight, F::RockStrength},
     .echo = EchoBlock::VuggyLimestone,
     .summary = {{{S::UniaxialStrength, F::RockStrength}}},
     .routine = Compute_PY_Vuggy_Limestone, .rock = RockRule::MarkThenCount, .runs_at_preset = true,
     .soil_class = SoilClass::Rock, .weak_rock_run = true},
    {.code = 10, .name = "Piedmont  ", .long_name = "Piedmont Residual",
     .fields = {F::EffUnitWeight, F::FieldTestType, F::SptN60, F::ConeTipResistance, F::DilatometerModulus,
                F::PressuremeterModulus},
     .echo = EchoBlock::Piedmont,
     .summary = {{{S::FieldTest, F::FieldTestType}}},
     .routine = Compute_PY_Piedmont_Residual, .rock = RockRule::MarkThenCount,
     .soil_class = SoilClass::WithoutStrength},
    {.code = 11, .name = "Cem Silt  ", .long_name = "Cemented Silt",
     .fields = {F::EffUnitWeight, F::Cohesion, F::FrictionAngle, F::Epsilon50, F::SubgradeK},
     .echo = EchoBlock::CementedSilt,
     .summary = {{{S::Cohesion, F::Cohesion}, {S::FrictionAngle, F::FrictionAngle},
                  {S::StrainFactor, F::Epsilon50}, {S::Kpy, F::SubgradeK}}},
     .routine = Compute_PY_Cemented_Silt, .soil_class = SoilClass::CohesiveWhenStrength,
     .equivalent_depth = EquivalentDepthRule::CementedSilt},
    {.code = 12, .name = "KS Loess  ", .long_name = "Loess",
     .fields = {F::EffUnitWeight, F::ConeTipResistance},
     .echo = EchoBlock::Loess,
     .summary = {{{S::FieldTest, F::ConeTipResistance}}},
     .routine = Compute_PY_Loess, .soil_class = SoilClass::Cohesionless},
    {.code = 13, .name = "Elast SG  ", .long_name = "Elastic Subgrade",
     .fields = {F::EffUnitWeight, F::ElasticSubgradeK},
     .echo = EchoBlock::ElasticSubgrade,
     .summary = {{{S::ElasticSubgrade, F::ElasticSubgradeK}}},
     .routine = Compute_PY_Elastic_Subgrade, .rock = RockRule::MarkThenCount, .soil_class = SoilClass::Elastic},
    // The iterations neither test nor mark after the user-curve routine.
    {.code = 14, .name = "User p-y  ", .long_name = "User Input p-y Curves",
     .fields = {F::UserCurve},
     .echo = EchoBlock::UserCurves,
     .routine = Compute_PY_User_Curves, .tested_in_iterations = false, .soil_class = SoilClass::UserCurves},
    // Its epsilon-50 is read and checked but has no column of the summary.
    {.code = 15, .name = "SoftClyJ  ", .long_name = "Soft Clay with User-defined J",
     .fields = {F::EffUnitWeight, F::Cohesion, F::Epsilon50, F::JFactor},
     .echo = EchoBlock::SoftClayWithJ,
     .summary = {{{S::Cohesion, F::Cohesion}, {S::JFactor, F::JFactor}}},
     .routine = Compute_PY_Soft_Clay_With_J, .soil_class = SoilClass::Cohesive,
     .equivalent_depth = EquivalentDepthRule::SoftClayWithJ},
    {.code = 16, .name = "MassRock  ", .long_name = "Massive Rock",
     .fields = {F::EffUnitWeight, F::MassRockQu, F::RockType, F::MassRockGSI, F::MassRockValue5},
     .echo = EchoBlock::MassiveRock,
     .summary = {{{S::UniaxialStrength, F::MassRockQu}, {S::RqdOrGsi, F::MassRockGSI}}},
     .routine = Compute_PY_Massive_Rock, .rock = RockRule::MarkThenCount, .soil_class = SoilClass::Rock},
    // Frozen soil has a name and no value line, block or routine.
    {.code = 17, .name = "Frz Soil  ", .long_name = "Frozen Soil", .soil_class = SoilClass::WithoutStrength,
     .held_modulus_psi = 50000.0},
}};

// The row of code c stands at index c - 1.
constexpr bool Keyed_By_Code() {
    // Runs at compile time. Index 0 must hold code 1 and index 16 code 17, because the lookup goes
    // straight to a position and does not search.
    for (std::size_t i = 0; i < kCatalogue.size(); ++i)
        if (kCatalogue[i].code != static_cast<int>(i) + 1) return false;
    return true;
}
// A row inserted or moved without renumbering stops the build here; otherwise a layer would
// silently get another criterion's routine and fields.
static_assert(Keyed_By_Code(), "catalogue rows out of code order");
// Set_Soil_Criterion_Names stops at the end of the name table, so a criterion beyond it would
// never have its name stored.
static_assert(kCriterionCodes <= kSoilCriterionNames, "more criteria than the name table holds");

// The span points into the caller's array and copies nothing, so it is valid only as long as that
// array. The functions below pass members of a row, which ties the span to the row's lifetime.
template <typename T, std::size_t N, typename End>
std::span<const T> Up_To_End(const std::array<T, N>& list, End is_end) {
    // The bound is tested before the element is read, so a completely filled list, which has no
    // end mark, gives all N entries without reading past the array.
    std::size_t n = 0;
    while (n < N && !is_end(list[n])) ++n;
    return std::span<const T>(list.data(), n);
}

}  // namespace

// The pointer refers to static storage and stays valid for the whole run. Code 11 gives index 10,
// the cemented silt row.
const SoilCriterion* Soil_Criterion(int code) {
    // Codes come from the layer table at run time, so 0, negative and too large values are
    // answered with null and not used as an index.
    if (code < 1 || code > kCriterionCodes) return nullptr;
    return &kCatalogue[static_cast<std::size_t>(code - 1)];
}

// Null has two causes: the layer number lies outside the type array, or the layer's code has no
// row. Callers cannot tell them apart from the result.
const SoilCriterion* Layer_Criterion(int layer) {
    if (!SoilLayerTable.i_SoilLayer_py_Type.in_range(layer)) return nullptr;
    return Soil_Criterion(SoilLayerTable.i_SoilLayer_py_Type(layer));
}

// Stricter than Layer_Criterion: a row without a routine also gives null. Frozen soil, code 17, is
// therefore found there but not here, and a caller that gets a row may call its routine without
// testing it.
const SoilCriterion* Find_PY_Criterion(int layer) {
    const SoilCriterion* c = Layer_Criterion(layer);
    return c != nullptr && c->routine != nullptr ? c : nullptr;
}

// A result of 0 means that node k takes no held modulus. Row 17 sets one, 50000 psi, in place of a
// routine.
double Held_Soil_Modulus(int k) {
    const SoilLayerTableRecord& s = SoilLayerTable;
    // The cap keeps L within kMaxLayers even if the stored number of layers is larger.
    const int layers = std::min(s.i_Number_of_Layers, kMaxLayers);
    // A top node of 0 marks a layer to pass over. Both node limits are inclusive, so a node on a
    // shared boundary belongs to two layers; the search goes on past one without a held modulus,
    // and the first layer that has one decides.
    for (int L = 1; L <= layers; ++L) {
        // The node's own layer first: it is asked for every node.
        if (s.i_TopNodeInLayer(L) == 0 || k < s.i_TopNodeInLayer(L) || k > s.i_BottomNodeInLayer(L)) continue;
        const SoilCriterion* c = Layer_Criterion(L);
        if (c == nullptr || c->held_modulus_psi <= 0.0) continue;
        // The row keeps its figure in psi and it is converted at each lookup, so one number serves
        // all unit systems. The dereference relies on a value coming back, also for general units.
        return *US_Bound_In_Units(c->held_modulus_psi, kExactKpaPerPsi, RunOptions.IUNITS,
                                  InGeneralUnits::AsWritten);
    }
    return 0.0;
}

// The order of the fields is the order in the row, and an entry placed after the first None would
// not be seen.
std::span<const SoilField> Value_Fields(const SoilCriterion& c) {
    return Up_To_End(c.fields, [](SoilField f) { return f == SoilField::None; });
}

std::span<const SummaryCell> Summary_Cells(const SoilCriterion& c) {
    return Up_To_End(c.summary, [](const SummaryCell& s) { return s.column == SummaryColumn::None; });
}

// Asking for SoilField::None gives false, since the searched span ends before that mark.
bool Reads_Field(const SoilCriterion& c, SoilField field) {
    for (SoilField f : Value_Fields(c))
        if (f == field) return true;
    return false;
}

// One column can draw on different fields: FieldTest gives FieldTestType for Piedmont, code 10,
// but ConeTipResistance for loess, code 12. The first matching cell wins.
SoilField Summary_Field(const SoilCriterion& c, SummaryColumn column) {
    for (const SummaryCell& s : Summary_Cells(c))
        if (s.column == column) return s.field;
    return SoilField::None;
}

// P counts layer ends, two to a layer: layer 3 has its top at P = 5 and its bottom at P = 6. The
// result points into the shared layer table, so writing through it changes the data that the p-y
// routines read.
SoilFieldSlot Soil_Field_Slot(SoilField field, int L, int P) {
    SoilLayerTableRecord& s = SoilLayerTable;
    // L and P must agree because the k values are addressed by L and the others by P. The check
    // disappears when NDEBUG is defined, so callers have to keep to the rule themselves.
    assert(P == 2 * L - 1 || P == 2 * L);
    const bool top = P == 2 * L - 1;
    switch (field) {
        case SoilField::EffUnitWeight: return {.real = &s.EffUnitWeight(P)};
        // Cohesion and rock strength share one array. No row lists both, so the layer's criterion
        // decides what the number means.
        case SoilField::Cohesion:
        case SoilField::RockStrength: return {.real = &s.CohesionOrQu(P)};
        // Shared in the same way: weak rock, code 8, keeps its k_rm where other rows keep
        // epsilon-50.
        case SoilField::Epsilon50:
        case SoilField::Krm: return {.real = &s.Epsilon50OrKrm(P)};
        case SoilField::SubgradeK:
        // Here top and bottom are two arrays with one entry per layer. The cemented silt routine
        // replaces a bottom k of 0 by a positive top k in this same storage, so a value read after
        // a run can differ from the input.
        case SoilField::RockModulus: return {.real = top ? &s.KLayerTop(L) : &s.KLayerBottom(L)};
        case SoilField::FrictionAngle: return {.real = &s.FrictionAngle(P)};
        case SoilField::RockRQD: return {.real = &s.RockRQD(P)};
        // This field and RockType are whole-number codes and fill the integer pointer; a caller
        // must look at which pointer is set before reading.
        case SoilField::FieldTestType: return {.integer = &s.i_Field_Test_Type(P)};
        case SoilField::SptN60: return {.real = &s.SptN60(P)};
        case SoilField::ConeTipResistance: return {.real = &s.ConeTipResistance(P)};
        case SoilField::DilatometerModulus: return {.real = &s.DilatometerModulus(P)};
        case SoilField::PressuremeterModulus: return {.real = &s.PressuremeterModulus(P)};
        case SoilField::ElasticSubgradeK: return {.real = &s.ElasticSubgradeK(P)};
        case SoilField::JFactor: return {.real = &s.JFactor(P)};
        case SoilField::MassRockQu: return {.real = &s.MassRockQu(P)};
        case SoilField::RockType: return {.integer = &s.i_Rock_Type(P)};
        case SoilField::MassRockGSI: return {.real = &s.MassRockGSI(P)};
        case SoilField::MassRockValue5: return {.real = &s.MassRockValue5(P)};
        case SoilField::None:
        case SoilField::UserCurve: break;
    }
    // None and UserCurve have no single value here, so the slot comes back empty and must be
    // tested before use.
    return {};
}

// The texts are for messages and cannot be turned back into a field: RockStrength and MassRockQu
// give the same words.
std::string_view Soil_Field_Name(SoilField field) {
    switch (field) {
        case SoilField::EffUnitWeight: return "effective unit weight";
        case SoilField::Cohesion: return "cohesion c";
        case SoilField::RockStrength: return "uniaxial strength qu";
        case SoilField::Epsilon50: return "epsilon-50";
        case SoilField::Krm: return "k_rm";
        case SoilField::SubgradeK: return "subgrade modulus k";
        case SoilField::RockModulus: return "rock modulus Eir";
        case SoilField::FrictionAngle: return "friction angle";
        case SoilField::RockRQD: return "RQD";
        case SoilField::FieldTestType: return "field test kind";
        case SoilField::SptN60: return "SPT N60";
        case SoilField::ConeTipResistance: return "cone tip resistance qc";
        case SoilField::DilatometerModulus: return "dilatometer modulus";
        case SoilField::PressuremeterModulus: return "pressuremeter modulus";
        case SoilField::ElasticSubgradeK: return "elastic subgrade modulus";
        case SoilField::JFactor: return "J";
        case SoilField::MassRockQu: return "uniaxial strength qu";
        case SoilField::RockType: return "rock-type code";
        case SoilField::MassRockGSI: return "GSI";
        case SoilField::MassRockValue5: return "fifth value";
        case SoilField::UserCurve: return "number of pairs";
        case SoilField::None: break;
    }
    return {};
}

// Names are ten characters wide, padded with blanks, "Undefined " included; a new row should keep
// that width.
void Set_Soil_Criterion_Names() {
    for (int i = 1; i <= kSoilCriterionNames; ++i) {
        const SoilCriterion* c = Soil_Criterion(i);
        SoilCriterionNames.Name(i) = c != nullptr ? c->name : std::string_view("Undefined ");
    }
}

// Call it once per layer, from the top down, with the count at zero before the first: a repeated
// call counts the same rock again. The mark is only ever set here, not cleared.
void Update_Rock_Count(const SoilCriterion& c, int layer) {
    SoilLayerTableRecord& s = SoilLayerTable;
    // Counting first makes a weak rock layer mark itself: as the top layer it raises the count to
    // 1 and passes the next test.
    if (c.rock == RockRule::CountThenMark) ++s.i_Rock_Layers_Above;
    if (s.i_Rock_Layers_Above > 0) s.b_Below_Rock_Layer(layer) = true;
    // Counting last leaves the first such layer unmarked: with massive rock in layer 1 and sand in
    // layer 2, the count is 0 when layer 1 is tested and 1 for layer 2, so only the sand is
    // marked.
    if (c.rock == RockRule::MarkThenCount) ++s.i_Rock_Layers_Above;
}

}  // namespace tovak
