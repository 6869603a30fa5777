/*
** The criterion catalogue: one row per p-y criterion, keyed by the
** criterion code of a soil layer. A row holds everything the rest of the
** engine needs to know about a criterion: its short and long names, the
** fields its value lines fill, the block the input echo prints for it, the
** columns it fills in the summary of soil properties, its routine and the
** rules of the p-y passes (rock count, soil class, equivalent depth).
**
** The reader, the echo, the summary, the p-y passes and the criteria read
** the row; nobody compares criterion names. The echo block and the summary
** columns are named here as data; the echo owns their layouts. Adding a
** criterion is its source in this folder, its test and its row.
*/
#ifndef TOVAK_SOIL_PY_CRITERION_CATALOGUE_H
#define TOVAK_SOIL_PY_CRITERION_CATALOGUE_H

#include <array>
#include <span>
#include <string_view>

namespace tovak {

// The criterion codes of the catalogue, 1 .. kCriterionCodes. The name table
// has further codes that name no criterion ("Undefined").
inline constexpr int kCriterionCodes = 17;

// How a criterion counts as a rock-type layer for the layering correction
// and for the check of layers without nodes.
enum class RockRule {
    None,           // marks itself below rock when a rock-type layer lies above
    CountThenMark,  // weak rock: counts itself first, so it always marks itself
    MarkThenCount,  // vuggy limestone, massive rock, Piedmont, elastic subgrade
};

// The class of a layer where the strength lookup meets a layer interface,
// numbered as the lookup's diagnostic dump shows it. Every criterion of the
// catalogue has one the lookup can pair with any other.
enum class SoilClass : int {
    Unclassified = 0,  // a code outside the catalogue
    Cohesive = 1,
    Cohesionless = 2,
    Rock = 3,
    UserCurves = 4,
    Elastic = 5,
    // Cemented silt: cohesive where its strength at the point is above 0,
    // else cohesionless; the lookup resolves it to one of the two.
    CohesiveWhenStrength = 6,
    // A curve from field tests (Piedmont) or no curve (frozen soil): the
    // layer takes no strength of the profile, so the other side gives it.
    WithoutStrength = 7,
};

// The integral of the layer's own ultimate resistance that the layering
// correction matches to find the equivalent depth of the layer top.
enum class EquivalentDepthRule {
    None,                   // no correction: the layer keeps the depth it has
    SoftClay,               // Matlock with J = 0.5
    SoftClayWithJ,          // Matlock with the layer's J
    StiffClayWithoutWater,  // closed form
    StiffClayWithWater,     // stepped
    Sand,                   // stepped over Reese's A
    CementedSilt,           // the sand steps with the cohesive part added
};

// One value of a value line, named by its meaning. Several meanings share a
// slot of SoilLayerTable (a clay's cohesion and a rock's strength both live
// in CohesionOrQu); the meaning tells the reader's checks, the unit
// conversion and the summary which one a criterion gives.
enum class SoilField {
    None,                  // ends a row's list
    EffUnitWeight,         // EffUnitWeight(P)
    Cohesion,              // CohesionOrQu(P), a soil stress (psf in US input)
    RockStrength,          // CohesionOrQu(P), a uniaxial strength (psi in US input)
    Epsilon50,             // Epsilon50OrKrm(P), a strain: 1 or more is refused
    Krm,                   // Epsilon50OrKrm(P), weak rock's strain factor: 1 or more is refused
    SubgradeK,             // KLayerTop(L) on the top line, KLayerBottom(L) on the bottom line
    RockModulus,           // the same slots, weak rock's initial modulus Eir
    FrictionAngle,         // FrictionAngle(P), degrees: 90 or more is refused
    RockRQD,               // RockRQD(P)
    FieldTestType,         // i_Field_Test_Type(P), whole number
    SptN60,                // SptN60(P)
    ConeTipResistance,     // ConeTipResistance(P)
    DilatometerModulus,    // DilatometerModulus(P)
    PressuremeterModulus,  // PressuremeterModulus(P)
    ElasticSubgradeK,      // ElasticSubgradeK(P)
    JFactor,               // JFactor(P)
    MassRockQu,            // MassRockQu(P)
    RockType,              // i_Rock_Type(P), whole number
    MassRockGSI,           // MassRockGSI(P)
    MassRockValue5,        // MassRockValue5(P)
    // The user curve: unit weight and the number of pairs on the value line,
    // then that many lines of pairs (y, p). Stands alone in its row's list.
    UserCurve,
};

inline constexpr int kMaxValueFields = 6;

// The block of the soil-layering echo. Criteria that print the same block
// share its value; the echo holds the layout of each.
enum class EchoBlock {
    None,  // no block (frozen soil)
    SoftClay,
    SoftClayWithJ,
    StiffClayWithFreeWater,
    StiffClayWithoutFreeWater,
    StiffClayUsingK,  // the free-water block's title and lines, its own notes
    ReeseSand,
    ApiSand,
    LiquefiedSand,
    WeakRock,
    VuggyLimestone,
    CementedSilt,
    Loess,
    Piedmont,
    ElasticSubgrade,
    UserCurves,
    MassiveRock,
};

// The optional columns of the summary of soil properties, in printed order.
// FieldTest stands for the two columns of the in-situ test: its type and
// the property it gave.
enum class SummaryColumn : int {
    None = 0,  // ends a row's list
    Cohesion = 1,
    FrictionAngle = 2,
    UniaxialStrength = 3,
    RqdOrGsi = 4,
    StrainFactor = 5,
    JFactor = 6,
    Kpy = 7,
    RockMassModulus = 8,
    Krm = 9,
    FieldTest = 10,  // and column 11
    ElasticSubgrade = 12,
};

inline constexpr int kSummaryColumns = 12;
inline constexpr int kMaxSummaryCells = 4;

// A column a criterion fills and the field that fills it. The field test
// column shows the cone tip resistance as a CPT (ConeTipResistance), or the
// test that the point names (FieldTestType).
struct SummaryCell {
    SummaryColumn column = SummaryColumn::None;
    SoilField field = SoilField::None;
};

struct SoilCriterion {
    int code = 0;
    std::string_view name;       // short name, ten characters, as the name table holds it
    std::string_view long_name;  // as the summary prints it
    std::array<SoilField, kMaxValueFields> fields{};  // one value line, in order; empty: no value line
    EchoBlock echo = EchoBlock::None;
    std::array<SummaryCell, kMaxSummaryCells> summary{};
    void (*routine)(int layer) = nullptr;  // nullptr: the layer gets no p-y curve
    RockRule rock = RockRule::None;
    bool tested_in_iterations = true;  // the iterations test the error number and mark after the call
    bool runs_at_preset = false;       // also runs over its layer at every node of the moduli preset
    SoilClass soil_class = SoilClass::Unclassified;
    EquivalentDepthRule equivalent_depth = EquivalentDepthRule::None;
    // A weak-rock layer measures its depth into rock through the unbroken run
    // of layers directly above it that have this mark.
    bool weak_rock_run = false;
    // A criterion without a curve whose nodes hold one modulus whatever the
    // deflection (frozen soil): that modulus in lb/in2; 0 for none.
    double held_modulus_psi = 0.0;
};

// The row of criterion code `code`, or nullptr outside 1 .. kCriterionCodes.
const SoilCriterion* Soil_Criterion(int code);
// The row of layer L's criterion, or nullptr for a layer outside the table
// or a code outside the catalogue.
const SoilCriterion* Layer_Criterion(int layer);
// As Layer_Criterion, but nullptr also for a criterion without a routine
// (frozen soil): the row the p-y passes call.
const SoilCriterion* Find_PY_Criterion(int layer);

// The modulus that node k holds as a node of a layer of a criterion with a
// held modulus (frozen soil), in the units of computation: lb/in2, kN/m2 in
// SI (converted exactly, so a converted file holds the same soil) and the
// number itself in general units; 0 when no such layer holds the node.
double Held_Soil_Modulus(int k);

// The fields of the row's value line, up to its first None.
std::span<const SoilField> Value_Fields(const SoilCriterion& c);
// The summary columns of the row, up to its first None.
std::span<const SummaryCell> Summary_Cells(const SoilCriterion& c);
// Whether the row's value line fills `field`.
bool Reads_Field(const SoilCriterion& c, SoilField field);
// The field that fills `column` in the row, or None.
SoilField Summary_Field(const SoilCriterion& c, SummaryColumn column);

// The slot of SoilLayerTable that `field` names on the value line of layer L
// at point P (2L-1 top, 2L bottom). Exactly one of the two is set for a
// stored field; both are nullptr for None and UserCurve.
struct SoilFieldSlot {
    double* real = nullptr;
    int* integer = nullptr;
};
SoilFieldSlot Soil_Field_Slot(SoilField field, int L, int P);

// The name of `field` as messages give it ("effective unit weight",
// "rock-type code"); empty for None.
std::string_view Soil_Field_Name(SoilField field);

// Fills SoilCriterionNames from the catalogue (codes beyond it "Undefined ").
void Set_Soil_Criterion_Names();

// The rock-type count and the below-rock flag after layer L's routine ran.
void Update_Rock_Count(const SoilCriterion& c, int layer);

}  // namespace tovak

#endif
