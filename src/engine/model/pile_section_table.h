/*
** PileSectionTable: the stored pile sections (1 .. 20) with the pile-property
** depth table (2 .. 40 points) and the section of every node.
**
** A stored section holds its input as the SECTIONS reader leaves it: US
** customary lengths in feet and cross-section dimensions in inches, SI
** cross-section dimensions already in metres (entered in millimetres), general
** units as entered. A field that a section's type does not set keeps what the
** slot held before. The section stage reads the records in place, by section
** number; it never copies them.
*/
#ifndef TOVAK_ENGINE_MODEL_PILE_SECTION_TABLE_H
#define TOVAK_ENGINE_MODEL_PILE_SECTION_TABLE_H

#include "engine/model/one_based.h"
#include "engine/model/pile_nodes.h"

namespace tovak {

inline constexpr int kMaxSections = 20;
inline constexpr int kMaxSectionPoints = 40;
inline constexpr int kSectionNodeSlots = 24;  // first and last node per section
inline constexpr int kMaxBars = 300;                // bars or strands of one section
inline constexpr int kMaxConcreteCurvePoints = 100;
inline constexpr int kMaxUserCurveThrusts = 100;
inline constexpr int kMaxUserCurvePoints = 150;

using SectionPointArray = Table<double, kMaxSectionPoints>;
using BarArray = Table<double, kMaxBars>;
using ConcreteCurveArray = Table<double, kMaxConcreteCurvePoints>;
// Point p of user-entered curve t is (p, t).
using UserCurveArray = MarkedTable2<double, kMaxUserCurvePoints, kMaxUserCurveThrusts>;

// One stored section. Input types: 0 rectangular concrete, 1 drilled shaft,
// 2 with permanent casing, 3 with casing and core, 4 steel pipe, 5 to 10
// prestressed (circular, square, octagonal; solid, hollow), 11 elastic,
// 12 elastic with moment capacity, 13 user-entered EI curves, 14 micropile.
struct PileSectionRecord {
    double SectionLength = 0.0;   // ft, m
    double RectWidth = 0.0;       // type 0: side facing the soil, the pile width
    double RectDepth = 0.0;       // type 0: depth in the direction of the load
    double SectionDiameter = 0.0; // diameter, outside casing or pipe diameter, width of square or octagon,
                                  // copy of RectDepth (0), drilled-hole diameter (11, 12 shape 6)
    double CornerChamfer = 0.0;   // 7, 8
    double XSectionTop = 0.0;     // 0, 11, 12: depth of the top below the pile head (ft, m)
    double XSectionBottom = 0.0;  // 0, 11, 12
    double CasingThickness = 0.0; // 2, 3: casing wall; 4: pipe wall
    double CasingYieldStress = 0.0;
    double CasingModulus = 0.0;
    double CoreDiameter = 0.0;    // 3: outside diameter of the steel core
    double CoreThickness = 0.0;
    double VoidDiameter = 0.0;    // 6, 8, 10
    double CoreYieldStress = 0.0;
    double CoreModulus = 0.0;
    double RebarYieldStress = 0.0;
    double RebarModulus = 0.0;    // bars: as entered; strands: ksi (US) or kPa from the tendon catalogue
    double BarDiameter = 0.0;     // one bar of a bar circle; 0 when its magnitude exceeded 100
    double BarArea = 0.0;         // one bar of a bar circle
    double RebarCover = 0.0;      // clear cover over a bar circle
    double StrandUltimateStrength = 0.0;  // fpu in psi in every system of units
    double StrandDiameter = 0.0;  // strand 1, automatic positions only
    double StrandArea = 0.0;      // strand 1, automatic positions only
    double StrandCover = 0.0;     // automatic positions only
    BarArray BarDiameters;        // bar or strand i
    BarArray BarAreas;
    BarArray BarX;                // from the centre of the section
    BarArray BarY;
    double CageOffset = 0.0;      // of a bar circle, added to the y coordinates
    double ConcreteStrength = 0.0;
    double ConcreteTensileStrength = 0.0;  // entered override of the default
    double AggregateSize = 0.0;
    ConcreteCurveArray ConcreteCurveStrain;
    ConcreteCurveArray ConcreteCurveStress;
    double InitialPrestressForce = 0.0;
    double PrestressLossFraction = 0.0;
    double ElasticDepthTop = 0.0;      // rectangle depth, pipe wall, H-pile section depth
    double ElasticDepthBottom = 0.0;
    double FlangeThickness = 0.0;
    double WebThickness = 0.0;
    double ElasticModulus = 0.0;
    double ElasticWidthTop = 0.0;      // width or diameter; flange width of an H-pile
    double ElasticWidthBottom = 0.0;   // not set for H-piles
    double ElasticAreaTop = 0.0;
    double ElasticAreaBottom = 0.0;
    double ElasticInertiaTop = 0.0;
    double ElasticInertiaBottom = 0.0;
    double PlasticMomentTop = 0.0;     // 12: moment units of the run, never converted
    double PlasticMomentBottom = 0.0;
    // Nominal axial compression capacity, set by the section stage; the
    // buckling analysis keeps its loads below that of section 1.
    double AxialCompressionCapacity = 0.0;
    Table<double, kMaxUserCurveThrusts> UserCurveThrust;
    UserCurveArray UserCurveEI;
    UserCurveArray UserCurveMoment;
    UserCurveArray UserCurveCurvature;
    int i_Section_Type_Input = 0;      // 0 .. 14 (-3 and -13 are stored as 3 and 13)
    int i_Elastic_Shape = 0;           // 1 rectangular, 2 circular, 3 pipe, 4 strong H, 5 weak H, 6 embedded pole
    int NumBars = 0;                   // 0 for "No rebar"
    int i_Bars_Per_Bundle = 0;
    int i_Number_of_Bundles = 0;
    Table<int, kMaxBars> i_Bar_Index;  // noncircular pattern, printed in the bar table
    int i_Number_of_Strands = 0;
    int i_Tendon_Kind = 0;             // 0 .. 5 of the tendon catalogue
    int i_Strand_Size = 0;             // automatic positions
    int i_Strand_Layout = 0;           // 0 circle, 1 and 2 square layouts
    Table<int, kMaxBars> i_Strand_Sizes;
    int i_Concrete_Curve_Points = 0;
    int i_User_Curve_Thrusts = 0;
    Table<int, kMaxUserCurveThrusts> i_User_EI_Points;
    bool b_Autoposition_Strands = false;
    bool b_Default_Tensile_Strength = false;
    bool b_User_Concrete_Curve = false;
    bool b_Rebar_In_Circle = false;
    bool b_User_Curve_Moment_EI = false;
    bool b_User_Curve_Moment_Curvature = false;
    bool b_Core_Filled = false;        // type 3: core filled with concrete (false: void core)
};

struct PileSectionTableRecord {
    int i_Number_of_Sections = 0;
    // Pile-property depth table: point 2n-1 is the top of section n, point 2n its bottom.
    int i_Section_Points = 0;
    SectionPointArray XSectionPointDepth;
    SectionPointArray SectionPointWidth;
    SectionPointArray SectionPointPoleWidth;
    SectionPointArray SectionPointInertia;
    SectionPointArray SectionPointModulus;
    SectionPointArray SectionPointArea;
    Table<int, kMaxNodeSlots> i_SectionOfNode;
    Table<int, kSectionNodeSlots> i_FirstNodeOfSection;
    Table<int, kSectionNodeSlots> i_LastNodeOfSection;
    // Marked: the reset that begins a call clears the slots as far as any
    // writer was handed them, and no further.
    MarkedTable<PileSectionRecord, kMaxSections> Section;
    // Sections 1 .. this have been read by the run. A file that gives
    // SECTIONS twice has a slot cleared before it is read again, and the
    // conversion of units reaches no further.
    int i_Highest_Section_Used = 0;
};

inline constinit PileSectionTableRecord PileSectionTable;

}  // namespace tovak

#endif
