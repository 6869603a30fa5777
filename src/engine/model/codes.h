/*
** Named codes of the engine: the units code, the analysis type, the pile-head
** condition types, the section input types and elastic shapes, and the
** node-slot count that
** the per-case and per-run clears cover. Every comparison against one of
** these codes uses the names here, never the bare number.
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

// Section input type i_Section_Type_Input.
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
enum ElasticShape : int {
    kRectangular = 1,
    kCircular = 2,
    kCircularPipe = 3,
    kStrongHPile = 4,  // strong-axis H-pile: the flange faces the soil
    kWeakHPile = 5,    // weak-axis H-pile: the section depth faces the soil
    kEmbeddedPole = 6, // embedded circular pole: the soil sees the drilled hole
};

// Slots of the node arrays that the clears at run start and per load case
// cover: every node of the longest pile, the imaginary node below its tip and
// the spare slots after it.
inline constexpr int kNodeSlots = 505;

}  // namespace tovak

#endif
