/*
** Named codes of the engine: the units code, the analysis type, the pile-head
** condition types, the section input types and elastic shapes, and the
** node-slot count that
** the per-case and per-run clears cover. Every comparison against one of
** these codes uses the names here, never the bare number, and a question
** asked of a section type or shape is asked through its predicate here.
*/
#ifndef TOVAK_ENGINE_MODEL_CODES_H
#define TOVAK_ENGINE_MODEL_CODES_H

#include "engine/model/run_options.h"

namespace tovak {

// Units code IUNITS of the OPTIONS section.
inline constexpr int kUnitsUS = 1;       // US customary: feet and pounds in, inches and pounds computed
inline constexpr int kUnitsSI = 2;       // SI: metres and kilonewtons
inline constexpr int kUnitsGeneral = 3;  // general units: no conversion, no unit-dependent defaults

inline bool US() { return RunOptions.IUNITS == kUnitsUS; }
inline bool SI() { return RunOptions.IUNITS == kUnitsSI; }
inline bool General_Units() { return RunOptions.IUNITS == kUnitsGeneral; }

// Analysis type i_Analysis_Type.
inline constexpr int kAnalysisEIOnly = 2;   // bending stiffness of the sections only
inline constexpr int kAnalysisLateral = 3;  // lateral analysis of the pile

// Pile-head condition type (i_Load_Type of a load case, i_Head_Load_Type of
// the solution): the two values given at the head.
enum HeadCondition : int {
    kHeadShearMoment = 1,
    kHeadShearSlope = 2,
    kHeadShearRotationalStiffness = 3,
    kHeadDeflectionMoment = 4,
    kHeadDeflectionSlope = 5,
};
inline constexpr int kHeadConditions = 5;  // the codes run 1 .. kHeadConditions
inline bool Is_Head_Condition(int type) { return type >= kHeadShearMoment && type <= kHeadDeflectionSlope; }

// Section input type i_Section_Type_Input. The predicates below name runs
// of consecutive codes (0 to 3, 5 to 10, 0 to 10): a code added or moved
// must keep those runs, or the predicates list their codes instead.
enum SectionType : int {
    kRectangularConcrete = 0,
    kDrilledShaft = 1,
    kShaftWithCasing = 2,
    kShaftWithCasingAndCore = 3,
    kSteelPipe = 4,
    kCircularSolidPrestressed = 5,
    kCircularHollowPrestressed = 6,
    kSquareSolidPrestressed = 7,
    kSquareHollowPrestressed = 8,
    kOctagonalSolidPrestressed = 9,
    kOctagonalHollowPrestressed = 10,
    kElasticSection = 11,
    kElasticPlasticSection = 12,
    kUserCurvesSection = 13,
    kMicropile = 14,
};

// The questions asked of a section type, each answered here alone.
//
// A code the reader accepts (-3 and -13 are stored as 3 and 13).
constexpr bool Is_Section_Type(int type) { return type >= kRectangularConcrete && type <= kMicropile; }
// Concrete reinforced with bars: concrete lines, then bar lines.
constexpr bool Is_Bar_Reinforced(int type) { return type >= kRectangularConcrete && type <= kShaftWithCasingAndCore; }
// A drilled shaft inside a permanent steel casing, with a core or without.
constexpr bool Is_Cased_Shaft(int type) { return type == kShaftWithCasing || type == kShaftWithCasingAndCore; }
// Concrete with prestressing strands: concrete lines, then strand lines.
constexpr bool Is_Prestressed(int type) {
    return type >= kCircularSolidPrestressed && type <= kOctagonalHollowPrestressed;
}
// A prestressed pile with a centred void.
constexpr bool Is_Hollow_Prestressed(int type) {
    return type == kCircularHollowPrestressed || type == kSquareHollowPrestressed ||
           type == kOctagonalHollowPrestressed;
}
// Moment-curvature relation computed from its cross-section (the concrete
// and steel types): it has an axial capacity and a moment-versus-EI file per
// thrust. The elastic types, the user curves and the micropile have none.
constexpr bool Is_Computed_From_Cross_Section(int type) {
    return Is_Bar_Reinforced(type) || type == kSteelPipe || Is_Prestressed(type);
}
// EI given: the elastic and elastic-plastic types enter E and I (by their
// shape) and keep that stiffness at their nodes.
constexpr bool Is_EI_Given(int type) { return type == kElasticSection || type == kElasticPlasticSection; }
// Never yields: the elastic type has no finite moment capacity.
constexpr bool Never_Yields(int type) { return type == kElasticSection; }

// Computation variant RunStatus.i_Section_Variant that the section stage
// gives each input type: square and octagonal prestressed piles share one
// variant, solid or hollow; types 11 to 13 skip 10 and 11.
enum SectionVariant : int {
    kVariantRectangularConcrete = 1,
    kVariantDrilledShaft = 2,
    kVariantShaftWithCasing = 3,
    kVariantShaftWithCasingAndCore = 4,
    kVariantSteelPipe = 5,
    kVariantCircularSolidPrestressed = 6,
    kVariantCircularHollowPrestressed = 7,
    kVariantPolygonSolidPrestressed = 8,
    kVariantPolygonHollowPrestressed = 9,
    kVariantElastic = 12,
    kVariantElasticPlastic = 13,
    kVariantUserCurves = 14,
};

// Tendon kind i_Tendon_Kind of a prestressed section, 0 .. kTendonKinds - 1:
// PCI 250, 270 and 300 strands, smooth 145 and 160 ksi bars, deformed bars.
inline constexpr int kTendonKinds = 6;
inline bool Is_Tendon_Kind(int kind) { return kind >= 0 && kind < kTendonKinds; }

// Shape code i_Elastic_Shape of an elastic or elastic-plastic section.
// Is_Elastic_Shape below takes the codes for the run 1 to 6.
enum ElasticShape : int {
    kRectangular = 1,
    kCircular = 2,
    kCircularPipe = 3,
    kStrongHPile = 4,  // strong-axis H-pile: the flange faces the soil
    kWeakHPile = 5,    // weak-axis H-pile: the section depth faces the soil
    kEmbeddedPole = 6, // embedded circular pole: the soil sees the drilled hole
};

// A shape code the reader accepts.
constexpr bool Is_Elastic_Shape(int shape) { return shape >= kRectangular && shape <= kEmbeddedPole; }
// An H-pile, about either axis: one flange width, section depth, area,
// inertia and plastic moment for the whole section.
constexpr bool Is_H_Pile(int shape) { return shape == kStrongHPile || shape == kWeakHPile; }
// Capacity per node: an elastic-plastic section whose capacity follows its
// taper, so that its capacity is read at a node (McapNode); an H-pile's, as
// every other section's, from its moment-curvature table.
constexpr bool Has_Capacity_Per_Node(int type, int shape) {
    return type == kElasticPlasticSection && Is_Elastic_Shape(shape) && !Is_H_Pile(shape);
}

// Slots of the node arrays that the clears at run start and per load case
// cover: every node of the longest pile, the imaginary node below its tip and
// the spare slots after it.
inline constexpr int kNodeSlots = 505;

}  // namespace tovak

#endif
