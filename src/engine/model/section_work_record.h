/*
** SectionWorkRecord: the working values of the pile section being computed.
**
** Every section routine works on this one record. It holds only what the
** section routines derive: the stored section of PileSectionTable is read in
** place by the current section number and never copied here. Several fields
** carry the name of a stored-record field with another meaning or unit
** (BarX, BarY, BarDiameter, BarArea, NumBars, RebarYieldStress,
** RebarModulus, ConcreteStrength, AggregateSize, CasingThickness,
** CasingYieldStress, CasingModulus, ConcreteTensileStrength): here they are
** the section's working values (stresses in ksi or kPa, BarDiameter and
** BarArea one per bar), never the stored ones.
**
** Units of the section computations: inches, kips, ksi and inch-kips (US
** customary) or metres, kN, kPa and kN-m (SI). Strains and stresses are
** positive in compression.
**
** Lifecycle: zero at load, overwritten section by section and never cleared
** wholesale. A field the current section does not set keeps the value of the
** section (or run) before it; later steps rely on that in places. The
** exceptions are the values that only some types set and the computation
** reads for every type: the prestrains and the prestress, the core and its
** filling start from 0 (no core) at every section.
*/
#ifndef TOVAK_ENGINE_MODEL_SECTION_WORK_RECORD_H
#define TOVAK_ENGINE_MODEL_SECTION_WORK_RECORD_H

#include <array>
#include <cassert>
#include <cstddef>

#include "engine/model/axial_thrust_list.h"
#include "engine/model/codes.h"
#include "engine/model/fixed_text.h"
#include "engine/model/moment_curvature_tables.h"
#include "engine/model/one_based.h"
#include "engine/model/pile_section_table.h"

namespace tovak {

inline constexpr int kSectionSlices = 100;        // slices of every computed section
inline constexpr int kMaxPolygonPoints = 300;     // outline, bar and core coordinate arrays
inline constexpr int kMaxSectionCores = 300;      // core centres (at most one core is ever set)
inline constexpr int kSectionLabelLength = 8;
inline constexpr int kMomentEstimateTextLength = 35;
inline constexpr double kSectionPi = 3.141592653589793;  // the section routines' pi

// Computation kind i_Pile_Section_Type: which components the slice, force
// and moment routines sum. Kinds 4 and 8 (H-pile inserts) are never produced.
enum SectionKind : int {
    kKindSquarePile = 1,
    kKindSquarePileWithCore = 2,
    kKindRoundPile = 3,              // drilled shaft or round pile
    kKindShaftWithHPile = 4,
    kKindShaftWithPipeInsert = 5,
    kKindShaftWithCasing = 6,
    kKindShaftWithCasingAndCore = 7,
    kKindShaftWithCasingAndHPile = 8,
    kKindSteelPipePile = 9,
    kKindNoncircularShaft = 10,      // outline polygon
    kKindCompositeShaft = 11,        // outline polygon with cores
};

// Concrete model codes i_Concrete_Model and i_Core_Concrete_Model.
inline constexpr int kNoConcrete = 1;
inline constexpr int kParabolicConcrete = 2;

// Reinforcement code i_Reinforcement_Type.
enum ReinforcementType : int {
    kNoReinforcement = 1,
    kReinforcingBars = 2,     // elastic-plastic bars
    kStrand250 = 4,           // strand of 250 ksi
    kStrand270 = 5,           // strand of 270 ksi
    kStrand300 = 6,           // strand of grade 300
    kSmoothBars145 = 7,       // smooth high-strength bars of 145 ksi
    kSmoothBars160 = 8,       // smooth high-strength bars of 160 ksi
    kDeformedBars = 9,        // deformed high-strength bars, 150 to 160 ksi by size
};
// Codes from here on are prestressing strands or high-strength bars.
inline constexpr int kFirstPrestressingType = 3;

using SliceArray = Table<double, kSectionSlices>;
using PolygonArray = Table<double, kMaxPolygonPoints>;
using SectionBarArray = Table<double, kMaxBars>;
using SectionThrustArray = Table<double, kMaxThrusts>;
// Work table of the moment-curvature computation: (curvature point, thrust).
using CurvatureWorkTable = MarkedTable2<double, kMaxCurvePoints, kMaxThrusts>;
using SectionLabel = FixedText<kSectionLabelLength>;

// Slice boundaries 0 .. 100: boundary 0 is the top of the section, boundary
// N its bottom, slice r lies between boundaries r - 1 and r.
struct SliceBoundaryArray {
    std::array<double, kSectionSlices + 1> slot{};

    double& at(int i) {
        assert(i >= 0 && i <= kSectionSlices);
        return slot[static_cast<std::size_t>(i)];
    }
    const double& at(int i) const {
        assert(i >= 0 && i <= kSectionSlices);
        return slot[static_cast<std::size_t>(i)];
    }
    double& operator()(int i) { return at(i); }
    const double& operator()(int i) const { return at(i); }
};

struct WorkingSectionRecord {
    // Identity and sizes, set by the section stage.
    int i_Pile_Section_Type = 0;     // computation kind 1 .. 11 (4 and 8 never produced)
    int i_Section_Units = 0;         // 1 US customary, 2 SI; other values keep the previous code
    int i_Number_Of_Slices = 0;      // N, always 100 once set
    double rd_Number_Of_Slices = 0.0;
    int i_Max_Curvature_Points = 0;  // 150
    double Pi = 0.0;                 // kSectionPi once set

    // Unit texts of the section reports, 8 characters each.
    SectionLabel SectionLengthLabel;
    SectionLabel SectionStressLabel;
    SectionLabel SectionForceLabel;
    SectionLabel SectionCurvatureLabel;
    SectionLabel SectionAreaLabel;
    SectionLabel SectionInertiaLabel;

    // Shape.
    double SectionDepth = 0.0;       // depth in the loading direction, or outside diameter
    double SectionWidth = 0.0;       // width of the rectangular kinds
    int i_Number_Of_Outline_Points = 0;
    PolygonArray SectionOutlineX;    // outline of kinds 10 and 11 (and the rectangle of 1 and 2), counter-clockwise
    PolygonArray SectionOutlineY;
    int i_Number_Of_Cores = 0;       // 0 or 1
    Table<double, kMaxSectionCores> CoreCentreX;
    Table<double, kMaxSectionCores> CoreCentreY;
    Table<double, kMaxSectionCores> CoreOuterDiameter;  // core k; the sums read core 1
    double CoreWallThickness = 0.0;  // not positive: a core without a steel wall (a void)
    bool b_FillCoreWithConcrete = false;
    double CasingThickness = 0.0;    // casing or pipe wall
    Table<double, kMaxThrusts> LoadingAngle;  // degrees, per thrust; only the first is ever set (0)

    // Materials: stresses in ksi (US customary) or kPa (SI).
    int i_Concrete_Model = 0;        // 1 no concrete, 2 the parabolic law
    int i_Core_Concrete_Model = 0;   // 1 no core concrete, 2 the core's parabola
    int i_Reinforcement_Type = 0;    // 1 none, 2 bars, 4 .. 9 strands and high-strength bars
    double ConcreteStrength = 0.0;   // f'c
    double AggregateSize = 0.0;
    double RebarYieldStress = 0.0;   // fy of bars, fpu of strands
    double RebarModulus = 0.0;
    double CasingYieldStress = 0.0;
    double CasingModulus = 0.0;
    double InsertYieldStress = 0.0;  // steel core or H-pile
    double InsertModulus = 0.0;
    double PipeArea = 0.0;           // steel pipe pile only; stresses as stored
    double PipeHalfDiameter = 0.0;
    double PipeYieldStress = 0.0;
    double PipeModulus = 0.0;

    // Reinforcement: bars, or the strands that the strand details install.
    int NumBars = 0;                 // 0 .. 300
    bool b_RebarInCircle = false;
    double ConcreteCover = 0.0;
    double SingleBarArea = 0.0;
    SectionBarArray BarX;            // bar i as placed, section frame
    SectionBarArray BarY;
    SectionBarArray BarDiameter;
    SectionBarArray BarArea;
    double PrestressForce = 0.0;     // initial prestressing force
    double PrestressLossFraction = 0.0;

    // Steel areas of the capacities, and the capacities.
    double CasingArea = 0.0;
    double CoreSteelArea = 0.0;
    double TotalSteelArea = 0.0;        // As of the bars
    double NominalAxialCapacity = 0.0;  // Pn
    double TensileAxialCapacity = 0.0;  // Nt, negative
    double TensionCrackingLoad = 0.0;   // Pcr, negative
    FixedText<kMomentEstimateTextLength> MomentEstimateText;

    // Thrusts of the computation.
    int i_Section_Thrusts = 0;
    SectionThrustArray SectionThrust;

    // Loading frame of the set-up.
    int i_Loading_Direction = 0;
    double rd_Depth = 0.0;           // depth in the loading direction
    double rd_Width = 0.0;
    Table2<double, 2, 2> RotationMatrix;
    PolygonArray TransformedOutlineX;
    PolygonArray TransformedOutlineY;
    PolygonArray TransformedBarX;
    PolygonArray TransformedBarY;
    PolygonArray TransformedCoreX;
    PolygonArray TransformedCoreY;
    double rd_Ymin = 0.0;            // extent of the transformed outline (polygon kinds)
    double rd_Ymax = 0.0;
    double ConcretePrestrain = 0.0;  // compression of the concrete from prestressing
    double SteelPrestrain = 0.0;     // strand strain after losses (negative)

    // Slice model.
    SliceBoundaryArray SliceY;       // top (0) down to bottom (N)
    double rd_Slice_Thickness = 0.0;
    SliceArray SliceCentroid;        // depth of each slice centre below the top
    SliceArray ConcreteSliceArea;    // net of bars, casing and core
    SliceArray RebarSliceArea;
    SliceArray CasingSliceArea;
    SliceArray CoreSteelSliceArea;
    SliceArray CoreConcreteSliceArea;
    double TotalConcreteArea = 0.0;
    double TotalRebarArea = 0.0;
    int i_Insert_First_Slice = 0;    // slices spanned by the core
    int i_Insert_Last_Slice = 0;

    // Concrete constants and stresses.
    double ConcreteModulus = 0.0;          // Ec
    double ConcreteTensileStrength = 0.0;  // ft, negative
    double StrainAtPeakStress = 0.0;       // eps0
    double TensileStrainAtFracture = 0.0;  // eps_cr, negative
    SliceArray ConcreteStress;
    SliceArray CoreConcreteStress;
    bool b_ConcreteCracked = false;        // the "C" mark
    bool b_TensionCracked = false;         // the thrust's axial tension cracks the whole section

    // Steel stresses.
    SliceArray RebarStress;
    SliceArray InsertStress;
    SliceArray CasingStress;
    bool b_SteelYielded = false;           // the "Y" mark

    // Strain state, component forces and moments of the neutral-axis search.
    double TrialNeutralAxisDepth = 0.0;
    double NeutralAxisStart = 0.0;
    SliceArray SliceStrain;                // strain at each slice centre, slice 1 at the compression face
    double ConcreteForce = 0.0;
    double RebarForce = 0.0;
    double CasingForce = 0.0;
    double CoreForce = 0.0;
    double CoreConcreteForce = 0.0;
    double TotalAxialForce = 0.0;
    SliceArray RebarSliceForce;
    SliceArray CasingSliceForce;
    SliceArray InsertSliceForce;
    double ConcreteMoment = 0.0;
    double RebarMoment = 0.0;
    double CasingMoment = 0.0;
    double CoreMoment = 0.0;
    double CoreConcreteMoment = 0.0;

    // Moment-curvature work tables, (point, thrust), and the per-thrust results.
    int i_Current_Thrust = 0;
    int i_Current_Point = 0;
    CurvatureWorkTable BendingCurvature;
    CurvatureWorkTable BendingMoment;
    CurvatureWorkTable BendingStiffness;
    CurvatureWorkTable DepthToNeutralAxis;
    CurvatureWorkTable MaxCompStrain;
    CurvatureWorkTable TensionFaceStrain;
    CurvatureWorkTable MaxConcreteStress;
    CurvatureWorkTable MaxSteelStress;
    CurvatureWorkTable MaxCasingStress;
    CurvatureWorkTable MaxCoreStress;
    CurvatureWorkTable MinBarStrain;
    MarkedTable2<FixedText<3>, kMaxCurvePoints, kMaxThrusts> RunMessageMarks;
    Table<int, kMaxThrusts> i_Points_Of_Thrust;
    Table<double, kMaxThrusts> ThrustMomentCapacity;
    Table<double, kMaxThrusts> StrainAtCapacity;
};

inline constinit WorkingSectionRecord SectionWorkRecord;

// The units code of the working section, as the section stage set it;
// neither before a stage has set one.
inline bool Section_Units_US() { return SectionWorkRecord.i_Section_Units == kUnitsUS; }
inline bool Section_Units_SI() { return SectionWorkRecord.i_Section_Units == kUnitsSI; }

}  // namespace tovak

#endif
