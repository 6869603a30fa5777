/*
** Section set-up. The loading angle is 0 for every thrust, so the frame is
** the identity, but the coordinates still go through it so that the slice
** model always reads the transformed arrays.
*/
#include "section/moment_curvature_setup.h"

#include <cmath>

#include "engine/error_stop.h"
#include "engine/model/codes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_status.h"
#include "engine/model/section_work_record.h"
#include "engine/model/unit_factors.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"
#include "section/material_laws.h"
#include "section/section_geometry.h"
#include "section/section_kinds.h"
#include "section/slice_model.h"

namespace tovak {
namespace {

// These four are single-precision values widened to double, so 0.85 is really 0.85000002. Writing
// them as plain double literals would change the last digits of the capacities.
constexpr double kPciConcreteFactor = double(0.85f);
constexpr double kPciPrestressFactor = double(0.60f);
constexpr double kPciServiceConcreteFactor = double(0.33f);
constexpr double kPciServicePrestressFactor = double(0.27f);

// Outlines that the set-up rotates into the loading frame.
bool Polygon_Outline(const SectionKindRow& row) {
    // A rectangle counts as a polygon because the set-up writes its four corners into the same
    // outline arrays. Other outlines skip the rotation and keep the entered depth.
    return row.outline == KindOutline::Rectangle || row.outline == KindOutline::Polygon;
}

// Cores that the kind places in the loading frame.
int Cores_Of_Kind(const SectionKindRow& row, const WorkingSectionRecord& w) {
    // First always means one core, whatever the entered count. Each follows that count, with a
    // negative one taken as 0, and the caller then skips the rotation.
    switch (row.cores) {
        case KindCores::First: return 1;
        case KindCores::Each: return w.i_Number_Of_Cores > 0 ? w.i_Number_Of_Cores : 0;
        case KindCores::None: return 0;
    }
    // Reached only by a value outside the enumeration, which is treated as having no cores.
    return 0;
}

// Q and the text of the printed moment estimate Mn = Q D As fpu.
void Moment_Estimate(double& Q, std::string_view& text) {
    const int s = RunStatus.i_Current_Section;
    // The section number is checked before the table is indexed; outside its range the input type
    // passed on is 0.
    const int input_type = s >= 1 && s <= kMaxSections ? PileSectionTable.Section(s).i_Section_Type_Input : 0;
    Moment_Estimate_Of(RunStatus.i_Section_Variant, input_type, Q, text);
}

// Prints values the caller has just stored in the record, so it must follow the prestrains and
// capacities. The areas, concrete stress and moment estimate come as arguments because the record
// does not keep them under these names.
void Print_Loss_Of_Prestress(double Ac, double As, double fpc, double Mn) {
    const WorkingSectionRecord& w = SectionWorkRecord;
    const std::string_view force = w.SectionForceLabel.view();
    const std::string_view length = w.SectionLengthLabel.view();
    // The labels are cut to the widths of the A5 and A7 fields that print them. A shorter label
    // passes through whole, since substr stops at the end.
    const std::string_view force5 = force.substr(0, 5);
    const std::string_view force7 = force.substr(0, 7);
    const std::string_view length5 = length.substr(0, 5);
    Write_Layout(Report, "(/,'Computation of Loss of Prestress:',/,'---------------------------------',/)");
    // The force is entered in pounds and printed in kips in US customary
    // units; otherwise it is entered in the force unit the block prints (kN
    // in SI) and printed as entered.
    const auto printed = [&](double f) { return w.i_Section_Units == kUnitsUS ? f / kPoundsPerKip : f; };
    Write_Layout(Report, "('Initial Prestressing Force',T56,'= ',F12.3,A5)", printed(w.PrestressForce), force5);
    Write_Layout(Report, "('Fraction of Loss of Prestress',T56,'= ',F12.3)", w.PrestressLossFraction);
    Write_Layout(Report, "('Effective Prestressing Force',T56,'= ',F12.3,A5)",
                 printed(w.PrestressForce * (1.0 - w.PrestressLossFraction)), force5);
    // Outside US units the areas get six decimals instead of three: a steel area of 0.0012 square
    // metres would otherwise print as 0.001.
    if (w.i_Section_Units == kUnitsUS) {
        Write_Layout(Report, "('Area of Concrete, Ac      ',T56,'= ',F12.3,' Sq.',A5)", Ac, length5);
        Write_Layout(Report, "('Area of Steel, As         ',T56,'= ',F12.3,' Sq.',A5)", As, length5);
    } else {
        Write_Layout(Report, "('Area of Concrete, Ac      ',T56,'= ',F12.6,' Sq.',A5)", Ac, length5);
        Write_Layout(Report, "('Area of Steel, As         ',T56,'= ',F12.6,' Sq.',A5)", As, length5);
    }
    Write_Layout(Report, "('Stress in Concrete After Losses, f_pc',T56,'= ',F12.3,A)", fpc,
                 w.SectionStressLabel.trimmed());
    // SteelPrestrain is negative for a positive force, so this stress and the steel strain below
    // print with a minus sign, tension being negative here.
    Write_Layout(Report, "('Stress in Steel After Losses',T56,'= ',F12.3,A)", w.SteelPrestrain * w.RebarModulus,
                 w.SectionStressLabel.trimmed());
    Write_Layout(Report, "('Compressive Strain in Concrete',T56,'= ',F12.7)", w.ConcretePrestrain);
    Write_Layout(Report, "('Tensile Strain in Steel  ',T56,'= ',F12.7,/)", w.SteelPrestrain);
    Write_Layout(Report,
                 "('Estimated Structural Capacities Computed Using PCI Equations:',/,"
                 "'-------------------------------------------------------------',/)");
    Write_Layout(Report, "('Nom. Axial Cap., Pn = (0.85 f''c - 0.60 f_pc) Ag',T56,'= ',F12.3,A5)",
                 w.NominalAxialCapacity, force5);
    // This capacity is worked out for the printout alone and stored nowhere. Ac + As stands for
    // the gross area Ag, as it does in the nominal capacity.
    Write_Layout(Report, "('Unfac. Axial Load Cap. N  = (0.33 f''c - 0.27 f_pc) Ag',T56,'= ',F12.3,A5)",
                 (Ac + As) * (kPciServiceConcreteFactor * w.ConcreteStrength - kPciServicePrestressFactor * fpc),
                 force5);
    Write_Layout(Report, "('Axial Capacity in Tension, Nt = As fpu',T56,'= ',F12.3,A7)", w.TensileAxialCapacity,
                 force7);
    Write_Layout(Report, "('Nom. Moment Capacity, ',A,T56,'= ',F12.3,A7,/)", w.MomentEstimateText.trimmed(), Mn,
                 UnitLabels.WideMomentLabel.trimmed());
    Write_Layout(Report, "('Note:  The estimate of nominal moment capacity is based on equations that    ')");
    Write_Layout(Report, "('assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ')");
    Write_Layout(Report, "('of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ')");
    Write_Layout(Report, "('zero. When input values for these factors are different, the estimated value ')");
    Write_Layout(Report, "('of nominal moment capacity will differ from the capacity computed by Tovak   ')");
    Write_Layout(Report, "('and should be considered only as an approximate check.',/)");
}

}  // namespace

// Adds up the slice areas, turns the force left after losses into one uniform strain for the
// concrete and one for the steel, and derives the capacities from them. It needs the slice areas,
// the material constants and rd_Depth already set.
void Calculate_Strains_Due_To_Prestressing() {
    WorkingSectionRecord& w = SectionWorkRecord;
    w.i_Current_Point = 1;
    const int N = w.i_Number_Of_Slices;
    assert(N >= 1 && N <= kSectionSlices);
    double Ac = 0.0, As = 0.0;
    for (int i = 1; i <= N; ++i) {
        Ac += w.ConcreteSliceArea(i);
        As += w.RebarSliceArea(i);
    }
    // Written as a negated test so that a NaN area fails as well as zero or a negative one. The
    // area is a divisor below, and returning here leaves the prestrains and capacities of the
    // record untouched.
    if (!(Ac > 0.0)) {
        Write_Layout(Report,
                     "('**** Runtime Error No. 14 ****',/,/,'An error occurred in prestressing computations',/,"
                     "'The computed area of concrete in the section is less than 0.0 = ',F15.5)",
                     Ac);
        Stop_With_Error_Code("RUN00014", 214);
        return;
    }
    // The steel area divides the force in the same way, so a section without strand area stops
    // here too.
    if (!(As > 0.0)) {
        Write_Layout(Report,
                     "('**** Runtime Error No. 15 ****',/,/,'An error occurred in prestressing computations',/,"
                     "'The computed area of steel in the section is less than 0.0 = ',F15.5)",
                     As);
        Stop_With_Error_Code("RUN00015", 215);
        return;
    }
    w.SliceStrain.fill(0.0);
    // The loss is a fraction, not a percentage: 0.2 of 150,000 leaves 120,000, still in the unit
    // the force was entered in.
    const double Pe = (1.0 - w.PrestressLossFraction) * w.PrestressForce;
    // With US units the moduli and strengths are in kips per square inch, so the factor brings the
    // modulus to pounds before it divides the force.
    const double k = w.i_Section_Units == kUnitsUS ? 1000.0 : 1.0;  // the force is in pounds with US units
    // Compression is positive, so the steel strain takes a minus sign. With Pe = 120,000 pounds,
    // As = 2 and a modulus of 29,000, it is 120,000 / (-29,000,000 x 2) = -0.00207.
    w.SteelPrestrain = Pe / (-(k * w.RebarModulus) * As);
    // The same force over Ac = 200 with a concrete modulus of 4,000 gives 0.00015, and so a
    // concrete stress of 0.6 on the next line.
    w.ConcretePrestrain = Pe / (k * Ac * w.ConcreteModulus);
    const double fpc = w.ConcretePrestrain * w.ConcreteModulus;
    // Continuing with a strength of 6, this is (0.85 x 6 - 0.60 x 0.6) x 202, or about 957.5 kips.
    // The stress from prestress takes up part of the concrete strength before any thrust is
    // applied.
    w.NominalAxialCapacity = (kPciConcreteFactor * w.ConcreteStrength - kPciPrestressFactor * fpc) * (Ac + As);
    w.TensileAxialCapacity = -As * w.RebarYieldStress;
    // The axial-tension rule of the curve needs the strand area and a
    // cracking load; the capacities of the other kinds are not computed for
    // these sections, so they are set here rather than read from the
    // section before.
    w.TotalSteelArea = As;
    w.TensionCrackingLoad = 0.0;
    double Q = 0.0;
    std::string_view text;
    Moment_Estimate(Q, text);
    w.MomentEstimateText = text;
    // Uses rd_Depth as the set-up left it, which for a polygon is the height of the turned
    // outline. The result is printed as an estimate and not stored as the capacity of any thrust.
    const double Mn = Q * w.rd_Depth * As * w.RebarYieldStress;
    // The flag limits the printing alone; strains and capacities are computed afresh on every
    // call. It has to be cleared for a new section if that section is to get its own block.
    if (!RunStatus.b_PrestressReportPrinted) {
        Print_Loss_Of_Prestress(Ac, As, fpc, Mn);
        RunStatus.b_PrestressReportPrinted = true;
    }
}

void Initialize_EI_Vars(double angle, int model) {
    WorkingSectionRecord& w = SectionWorkRecord;
    const SectionKindRow& row = Current_Kind_Row();
    const bool rectangle = row.outline == KindOutline::Rectangle;
    // This is the entered depth. For rectangles and polygons it is replaced further down by the
    // height of the transformed outline.
    w.rd_Depth = w.SectionDepth;
    w.rd_Width = rectangle ? w.SectionWidth : w.SectionDepth;

    // A positive angle turns the section counterclockwise. The matrix is filled before the
    // Rotate_Polygon calls, which are handed neither the angle nor the matrix.
    const double c = std::cos(angle), s = std::sin(angle);
    w.RotationMatrix(1, 1) = c;
    w.RotationMatrix(1, 2) = -s;
    w.RotationMatrix(2, 1) = s;
    w.RotationMatrix(2, 2) = c;
    // Builds the corners about the section's centre, counterclockwise from the lower left. A width
    // of 20 and depth of 30 give (-10,-15), (10,-15), (10,15) and (-10,15). The arrays are cleared
    // first so that no points of an earlier outline remain behind the four.
    if (rectangle) {
        const double W = w.rd_Width, D = w.rd_Depth;
        w.SectionOutlineX.fill(0.0);
        w.SectionOutlineY.fill(0.0);
        const double xs[4] = {-W / 2, W / 2, W / 2, -W / 2};
        const double ys[4] = {-D / 2, -D / 2, D / 2, D / 2};
        for (int i = 1; i <= 4; ++i) {
            w.SectionOutlineX(i) = xs[i - 1];
            w.SectionOutlineY(i) = ys[i - 1];
        }
        w.i_Number_Of_Outline_Points = 4;
    }
    if (Polygon_Outline(row))
        Rotate_Polygon(w.SectionOutlineX, w.SectionOutlineY, w.TransformedOutlineX, w.TransformedOutlineY,
                       w.i_Number_Of_Outline_Points);
    if (Has_Part(row, KindPart::Bars)) Rotate_Polygon(w.BarX, w.BarY, w.TransformedBarX, w.TransformedBarY, w.NumBars);
    const int cores = Cores_Of_Kind(row, w);
    if (cores > 0) Rotate_Polygon(w.CoreCentreX, w.CoreCentreY, w.TransformedCoreX, w.TransformedCoreY, cores);
    // The depth follows the loading direction: the 20 by 30 rectangle turned by a right angle
    // would have a depth of 20. This must come before the slice boundaries are set, so that slices
    // and depth describe the same outline.
    if (Polygon_Outline(row)) {
        fn_Polygon_Y_Range(w.TransformedOutlineX, w.TransformedOutlineY, w.i_Number_Of_Outline_Points, w.rd_Ymin,
                           w.rd_Ymax);
        w.rd_Depth = w.rd_Ymax - w.rd_Ymin;
    }

    Set_Slice_Boundaries();
    Calculate_Slice_Areas();
    Calculate_Slice_Centroids();
    Set_Concrete_Parameters(model);

    // The prestressing step comes last because it reads the slice areas and the concrete modulus.
    // It runs for loading direction 1 alone, so further directions keep the prestrains found
    // there.
    if (w.i_Reinforcement_Type >= kFirstPrestressingType && w.i_Loading_Direction == 1)
        Calculate_Strains_Due_To_Prestressing();
}

}  // namespace tovak
