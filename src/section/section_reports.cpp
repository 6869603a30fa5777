/*
** Section reports: fixed report blocks around a section's computation. All
** of them write to the report only and raise no error. The concrete block,
** the table headings and the bar table take their US or SI form from
** i_Section_Units of the working section; the strand details take theirs
** from IUNITS. Numbers without a layout of their own are written by
** Print_Real_Number in a field of 12.
**
** Tables of 300 bars: a bar or strand count beyond the capacity of the bar
** arrays (which the reader rejects) prints and installs the first 300 only;
** NumBars keeps the count, as the slice model expects.
*/
#include "section/section_reports.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/model/codes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/section_work_record.h"
#include "engine/model/unit_factors.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"
#include "engine/report/report_writers.h"
#include "section/section_kinds.h"
#include "section/slice_model.h"

namespace tovak {
namespace {

// Formats the blocks from SectionWorkRecord, with the row of the current kind choosing which block
// and which columns apply. Print_Strand_Details runs the other way: it first copies a stored
// section's strands into that record. For a prestressed section it must therefore come before the
// concrete properties and the curvature heading, which pick their texts by the reinforcement code
// it installs. Layouts that end in $ leave the output line open, so the value, its unit and the
// end of the line come from the calls that follow, in that order.
constexpr int kValueField = 12;
// A bar coordinate whose magnitude is not above this prints as zero.
constexpr double kZeroCoordinate = double(9.9999e-6f);

// The open label layout, then the value.
void Write_Label_Value(std::string_view label, double value) {
    // The label has to end in $, otherwise the value would start a new line. The line is still
    // open on return, so the caller must close it with a unit layout or End_Output_Line.
    Write_Layout(Report, label);
    Print_Real_Number(value, kValueField);
}

// A stress of the concrete block: psi with a blank and the trimmed stress
// label in US sections, as held with the section's stress label otherwise.
void Write_Concrete_Stress(std::string_view label, double value) {
    // US sections hold these stresses in ksi, so 4 ksi prints as 4000. The unit then comes from
    // UnitLabels, because the section's own label belongs to the ksi value. Both branches end with
    // a layout without $, which closes the line.
    if (Section_Units_US()) {
        Write_Label_Value(label, value * kPsiPerKsi);
        Write_Layout(Report, "(' ',A)", UnitLabels.StressLabel.trimmed());
    } else {
        Write_Label_Value(label, value);
        Write_Layout(Report, "(A)", SectionWorkRecord.SectionStressLabel);
    }
}

// ---- Column headings of the moment-curvature tables --------------------

// The heading of each set of columns, in its US and SI forms.
struct HeadingLayouts {
    KindColumns columns;
    std::string_view us, si;
};

// Print_Moment_Curvature_Header searches this table by column set, and a set stands here once, so
// at most one heading is written. KindColumns::None has no row and is turned away before the
// search. Every layout makes four lines through its slashes. A new column set needs a row here, or
// its table would print without a heading.
constexpr HeadingLayouts kHeadings[] = {
    {KindColumns::ConcreteAndSteel,
     "('    Bending       Bending       Bending       Depth to      Max Comp      Max Tens    Max Concrete   Max "
     "Steel    Run',/,"
     "'   Curvature      Moment       Stiffness       N Axis        Strain        Strain        Stress        Stress  "
     "   Msg',/,"
     "'    rad/in.       in-kip        kip-in2          in          in/in         in/in          ksi           ksi    "
     "       ',/,"
     "' ------------- ------------- ------------- ------------- ------------- ------------- ------------- "
     "-------------  ---  ')",
     "('    Bending       Bending       Bending       Depth to      Max Comp      Max Tens    Max Concrete   Max "
     "Steel    Run',/,"
     "'   Curvature      Moment       Stiffness       N Axis        Strain        Strain        Stress        Stress  "
     "   Msg',/,"
     "'     rad/m         kN-m          kN-m2           m            m/m           m/m           kPa           kPa    "
     "      ',/,"
     "' ------------- ------------- ------------- ------------- ------------- ------------- ------------- "
     "-------------  ---')"},
    {KindColumns::WithCasing,
     "('    Bending       Bending       Bending       Depth to      Max Comp      Max Tens    Max Concrete   Max "
     "Steel     Max Casing   Run',/,"
     "'   Curvature      Moment       Stiffness       N Axis        Strain        Strain        Stress        Stress  "
     "      Stress     Msg',/,"
     "'    rad/in.       in-kip        kip-in2          in          in/in         in/in          ksi           ksi    "
     "       ksi          ',/,"
     "' ------------- ------------- ------------- ------------- ------------- ------------- ------------- "
     "------------- -------------  ---')",
     "('    Bending       Bending       Bending       Depth to      Max Comp      Max Tens    Max Concrete   Max "
     "Steel     Max Casing   Run',/,"
     "'   Curvature      Moment       Stiffness       N Axis        Strain        Strain        Stress        Stress  "
     "      Stress     Msg',/,"
     "'     rad/m         kN-m          kN-m2           m            m/m           m/m           kPa           kPa    "
     "       kPa          ',/,"
     "' ------------- ------------- ------------- ------------- ------------- ------------- ------------- "
     "------------- -------------  ---')"},
    {KindColumns::WithCasingAndCore,
     "('    Bending       Bending       Bending       Depth to      Max Comp      Max Tens    Max Concrete   Max "
     "Steel     Max Casing    Max Core     Run',/,"
     "'   Curvature      Moment       Stiffness       N Axis        Strain        Strain        Stress        Stress  "
     "      Stress        Stress     Msg',/,"
     "'    rad/in.       in-kip        kip-in2          in          in/in         in/in          ksi           ksi    "
     "       ksi           ksi          ',/,"
     "' ------------- ------------- ------------- ------------- ------------- ------------- ------------- "
     "------------- ------------- -------------  ---')",
     "('    Bending       Bending       Bending       Depth to      Max Comp      Max Tens    Max Concrete   Max "
     "Steel     Max Casing    Max Core     Run',/,"
     "'   Curvature      Moment       Stiffness       N Axis        Strain        Strain        Stress        Stress  "
     "      Stress        Stress     Msg',/,"
     "'     rad/m         kN-m          kN-m2           m            m/m           m/m           kPa           kPa    "
     "       kPa           kPa          ',/,"
     "' ------------- ------------- ------------- ------------- ------------- ------------- ------------- "
     "------------- ------------- -------------  ---')"},
    {KindColumns::PipeStress,
     "('    Bending       Bending       Bending       Depth to     Max Total    Run',/,"
     "'   Curvature      Moment       Stiffness       N Axis        Stress     Msg',/,"
     "'    rad/in.       in-kip        kip-in2          in           ksi          ',/,"
     "' ------------- ------------- ------------- ------------- -------------  ---')",
     "('    Bending       Bending       Bending       Depth to     Max Total    Run',/,"
     "'   Curvature      Moment       Stiffness       N Axis        Stress     Msg',/,"
     "'     rad/m         kN-m          kN-m2           m            kPa          ',/,"
     "' ------------- ------------- ------------- ------------- -------------  ---')"},
};

// The heading of a square pile with strands: the same columns written as
// four records, whose US units line has one trailing blank fewer and whose
// US rule ends at its "---".
void Write_Square_Strand_Heading() {
    // Four separate writes give four records, and only the units line depends on the section's
    // units.
    Write_Layout(Report,
                 "('    Bending       Bending       Bending       Depth to      Max Comp      Max Tens    Max Concrete "
                 "  Max Steel    Run')");
    Write_Layout(Report,
                 "('   Curvature      Moment       Stiffness       N Axis        Strain        Strain        Stress     "
                 "   Stress     Msg')");
    // The else branch means SI, because Print_Moment_Curvature_Header has already returned for
    // units that are neither US nor SI.
    if (Section_Units_US())
        Write_Layout(Report,
                     "('    rad/in.       in-kip        kip-in2          in          in/in         in/in          ksi  "
                     "         ksi          ')");
    else
        Write_Layout(Report,
                     "('     rad/m         kN-m          kN-m2           m            m/m           m/m           kPa  "
                     "         kPa          ')");
    Write_Layout(Report,
                 "(' ------------- ------------- ------------- ------------- ------------- ------------- "
                 "------------- -------------  ---')");
}

// ---- Strand details ------------------------------------------------------

// Reinforcement code of tendon kind 0 .. 5 (PCI 250, PCI 270, PCI 300,
// smooth 145 and 160 ksi bars, deformed bars); 0 for another kind.
int Reinforcement_Of_Tendon(int kind) {
    // The position in this array is the tendon kind, so its order must stay in step with
    // kTendonTypeLines: kind 3 gives kSmoothBars145 here and the "Smooth 145 ksi bars" line there.
    // The range test comes before the indexing, and the 0 for another kind tells
    // Print_Strand_Details to leave the reinforcement code as it was.
    constexpr int codes[kTendonKinds] = {kStrand250, kStrand270, kStrand300, kSmoothBars145, kSmoothBars160, kDeformedBars};
    return Is_Tendon_Kind(kind) ? codes[kind] : 0;
}

// Indexed by the tendon kind without a test of its own, so a caller has to check Is_Tendon_Kind
// first.
constexpr std::string_view kTendonTypeLines[kTendonKinds] = {
    "('Strand Type',T56,'=    PCI 250')",
    "('Strand Type',T56,'=    PCI 270')",
    "('Strand Type',T56,'=    PCI 300')",
    "('Strand Type',T56,'= Smooth 145 ksi bars')",
    "('Strand Type',T56,'= Smooth 160 ksi bars')",
    "('Strand Type',T56,'= Deformed bars (150-160 ksi)')",
};

void Write_Strand_Law_Note(int code) {
    // The choice is by reinforcement code, not by tendon kind, and codes other than the three
    // strand grades print no law.
    switch (code) {
        case kStrand250:
            Write_Layout(Report, "('Stress-strain curve for reinforcement defined using PCI 250 Lo-lax equation')");
            // Only the text of the law is written; no stress is computed here. At a strain of
            // 0.010 it reads 248 - 0.058/0.004 = 233.5 ksi, below the limit of 0.98 x 250 = 245
            // ksi.
            Write_Layout(Report, "('If eps > 0.008, fps = 248 - 0.058/(eps-0.006) < 0.98 fpu (ksi)')");
            break;
        case kStrand270:
            Write_Layout(Report, "('Stress-strain curve for reinforcement defined ssing PCI 270 Lo-lax equation')");
            Write_Layout(Report, "('If eps > 0.008 fpu = 268 - 0.075/(eps-0.0065) < 0.98 fpu (ksi)')");
            break;
        case kStrand300:
            Write_Layout(Report, "('Stress-strain curve for reinforcement defined using grade 300 equation')");
            Write_Layout(Report, "('If eps > 0.0088846 fpu = 300.0-(0.0835/(eps-0.0071))) < 300 (ksi)')");
            break;
        default: break;
    }
}

}  // namespace

void Print_Concrete_Properties() {
    const WorkingSectionRecord& w = SectionWorkRecord;
    // The pipe's row follows the steel curve rules, so not even the heading is printed for it.
    if (Current_Kind_Row().curve == KindCurve::SteelPipe) return;
    Write_Layout(Report, "(/,'Concrete Properties:',/,'--------------------',/)");
    // Another concrete model gets the heading alone, since the six constants below belong to the
    // parabolic curve.
    if (w.i_Concrete_Model != kParabolicConcrete) return;
    Write_Concrete_Stress("('Compressive Strength of Concrete',T56,'= ',$)", w.ConcreteStrength);
    Write_Concrete_Stress("('Modulus of Elasticity of Concrete',T56,'= ',$)", w.ConcreteModulus);
    // The same field is printed under either label. The label follows the reinforcement code, so
    // any code other than reinforcing bars is reported as prestressed concrete.
    Write_Concrete_Stress(w.i_Reinforcement_Type == kReinforcingBars
                              ? "('Modulus of Rupture of Concrete',T56,'= ',$)"
                              : "('Modulus of Rupture of Prestressed Concrete',T56,'= ',$)",
                          w.ConcreteTensileStrength);
    // A strain has no unit, so nothing follows the value and End_Output_Line has to close the
    // line. The aggregate size below is closed by its unit layout instead.
    Write_Label_Value("('Compression Strain at Peak Stress',T56,'= ',$)", w.StrainAtPeakStress);
    End_Output_Line();
    Write_Label_Value("('Tensile Strain at Fracture of Concrete',T56,'= ',$)", w.TensileStrainAtFracture);
    End_Output_Line();
    Write_Label_Value("('Maximum Coarse Aggregate Size',T56,'= ',$)", w.AggregateSize);
    Write_Layout(Report, "(A)", w.SectionLengthLabel);
}

void Print_Moment_Curvature_Header(int& mode) {
    const WorkingSectionRecord& w = SectionWorkRecord;
    // A thrust index outside the table (no thrust being computed) has no
    // thrust to print.
    if ((mode == 0 || mode == 1) && SectionThrustArray::in_range(w.i_Current_Thrust))
        Write_Layout(Report, "(/,/,'Axial Thrust Force = ',F10.3,A7,/)", w.SectionThrust(w.i_Current_Thrust),
                     w.SectionForceLabel);
    // General units have no heading layouts, so the routine ends here with at most the thrust line
    // written.
    if (!Section_Units_US() && !Section_Units_SI()) return;
    const SectionKindRow& row = Current_Kind_Row();
    // The columns depend on the reinforcement as well as the kind: a kind whose row asks for bars
    // gives None when the section holds strands, and then no heading is printed.
    const KindColumns columns = Table_Columns(row, w.i_Reinforcement_Type);
    if (columns == KindColumns::None) return;
    // Codes above kReinforcingBars count as prestressing here. The return matters, because the
    // search below would print a second heading for the same columns.
    if (row.strand_heading_in_four_records && w.i_Reinforcement_Type > kReinforcingBars) {
        Write_Square_Strand_Heading();
        return;
    }
    for (const HeadingLayouts& h : kHeadings)
        if (h.columns == columns) Write_Layout(Report, Section_Units_US() ? h.us : h.si);
}

void Print_Run_Message_Definitions(int& code) {
    // The code works as a switch: with any value but 1 the report gets no definitions.
    if (code != 1) return;
    // A pipe has no concrete or bars, so of the marks only Y applies, and there it means yielding
    // of the pipe wall.
    if (Current_Kind_Row().curve == KindCurve::SteelPipe) {
        Write_Layout(Report, "(/,'Definition of Run Messages:',/,/,TR3,'Y = part of pipe section has yielded.')");
        return;
    }
    Write_Layout(Report, "(//,'Definitions of Run Messages and Notes:',/,'--------------------------------------',/)");
    Write_Layout(Report, "('   C = concrete in section has cracked in tension.')");
    Write_Layout(Report, "('   Y = stress in reinforcing steel has reached yield stress.')");
    // These lines are printed for every kind except the pipe, whether or not its row has the T
    // mark checked. They explain the marks and decide nothing.
    Write_Layout(Report,
                 "('   T = ACI 318-08 criteria for tension-controlled section met, tensile strain in ',/,"
                 "'       reinforcement exceeds 0.005 while simultaneously compressive strain in ',/,"
                 "'       concrete more than than 0.003. See ACI 318-08, Section 10.3.4.')");
    Write_Layout(Report,
                 "('   Z = depth of tensile zone in concrete section is less than 10 percent of section depth.',/)");
    // This ties the first three table columns together: a moment of 1000 in-kip at a curvature of
    // 0.00001 rad/in. gives a stiffness of 1.0E8 kip-in2.
    Write_Layout(Report, "('Bending Stiffness (EI) = Computed Bending Moment / Curvature.')");
    Write_Layout(Report, "('Position of neutral axis is measured from edge of compression side of pile.')");
    Write_Layout(Report, "('Compressive stresses and strains are positive in sign.')");
    Write_Layout(Report, "('Tensile stresses and strains are negative in sign.')");
}

void Print_Rebar_Table() {
    const WorkingSectionRecord& w = SectionWorkRecord;
    // Without bars the whole block is left out, including the note on positions and the spacing.
    if (w.NumBars < 1) return;
    // General units match neither branch, so the rows follow without a column heading.
    if (Section_Units_US())
        Write_Layout(Report,
                     "('Reinforcing Bar Dimensions and Positions Used in Computations:',//,"
                     "'     Bar          Bar Diam.      Bar Area          X              Y     ',/,"
                     "'    Number         inches         sq. in.        inches         inches  ',/,"
                     "'  ----------     ----------     ----------     ----------     ----------')");
    else if (Section_Units_SI())
        Write_Layout(Report,
                     "('Reinforcing Bar Dimensions and Positions Used in Computations:',//,"
                     "'     Bar          Bar Diam.      Bar Area          X              Y     ',/,"
                     "'    Number         meters         sq. m.         meters         meters  ',/,"
                     "'  ----------     ----------     ----------     ----------     ----------')");
    // Rounding residue would otherwise print as a tiny number: 10 times the cosine of a quarter
    // turn is about 6E-16 in double precision, and prints as 0.00000. The fixed text is 12
    // characters wide, the same as kValueField, and ends in $, so the columns stay aligned and the
    // row stays open.
    const auto coordinate = [](double v) {
        if (std::abs(v) > kZeroCoordinate) Print_Real_Number(v, kValueField);
        else Write_Layout(Report, "('     0.00000',$)");
    };
    const int rows = std::min(w.NumBars, kMaxBars);
    for (int i = 1; i <= rows; ++i) {
        // The widths follow the rule under the heading: 7 + 8 + 12 ends the diameter at column 27,
        // and the later columns take 3 + 12 = 15 more, ending at 42, 57 and 72. Changing one width
        // means changing the heading too.
        int width = 7;
        Print_Integer_Number(i, width);
        Print_Blanks(8);
        Print_Real_Number(w.BarDiameter(i), kValueField);
        Print_Blanks(3);
        // Bars on a circle share one size, so their area comes from SingleBarArea and not from the
        // array. The same flag picks the note on positions below.
        Print_Real_Number(w.b_RebarInCircle ? w.SingleBarArea : w.BarArea(i), kValueField);
        Print_Blanks(3);
        coordinate(w.BarX(i));
        Print_Blanks(3);
        coordinate(w.BarY(i));
        End_Output_Line();
    }
    End_Output_Line();
    End_Output_Line();
    if (w.b_RebarInCircle)
        Write_Layout(Report, "('NOTE: The positions of the above rebars were computed by Tovak',/)");
    else
        Write_Layout(Report, "('NOTE: The positions of the above rebars were input by the user',/)");
    // A spacing needs two bars, so a single bar ends the block here.
    if (w.NumBars < 2) return;
    // The bars of a bundle touch: one bundle has no clear spacing to print,
    // nor a ratio of it to the aggregate.
    if (Bars_Form_One_Bundle()) {
        Write_Layout(Report,
                     "('Minimum spacing between bundles of bars: Bars 1 to ',I0,' form one bundle, so no spacing "
                     "between bundles applies',/)",
                     w.NumBars);
        return;
    }
    double s = 0.0;
    int a = 0, b = 0;
    // The call fills all three arguments: s gets the smallest clear spacing, a and b the numbers
    // of the two bars that have it. The bundle test above must come first, as it takes out the
    // case without a spacing.
    fn_Min_Bar_Spacing(s, a, b);
    Write_Label_Value("('Minimum spacing between any two bars not equal to zero = ',$)", s);
    // The unit layout also closes the line opened by the label. The last branch stands for SI,
    // after US and general units have been tested.
    if (Section_Units_US()) Write_Layout(Report, "(' inches between Bars ',I0,' and ',I0,/)", a, b);
    else if (General_Units()) Write_Layout(Report, "(' L between Bars ',I0,' and ',I0,/)", a, b);
    else Write_Layout(Report, "(' meters between Bars ',I0,' and ',I0,/)", a, b);
    // A zero aggregate size would be a division by zero, so the ratio is left out. Otherwise 3 in.
    // of spacing with 0.75 in. aggregate prints a ratio of 4.
    if (w.AggregateSize != 0.0) {
        Write_Label_Value("('Spacing to aggregate size ratio = ',$)", s / w.AggregateSize);
        End_Output_Line();
        // The first call ends the ratio's line; this one leaves an empty line after the block.
        End_Output_Line();
    }
}

void Print_Strand_Details() {
    const int s = RunStatus.i_Current_Section;
    // An index outside the table returns before anything is installed, so the working section
    // keeps the bars and material values it had.
    if (s < 1 || s > kMaxSections) return;
    const PileSectionRecord& p = PileSectionTable.Section(s);
    WorkingSectionRecord& w = SectionWorkRecord;

    w.RebarModulus = p.RebarModulus;
    const double fpu = p.StrandUltimateStrength;  // psi
    // The ultimate strength takes the place of the yield stress and is converted to the units of
    // the run: 270000 psi becomes 270 ksi in US units or about 1.86E6 kPa in SI. In other units
    // the stored number passes unchanged.
    if (RunOptions.IUNITS == kUnitsUS) w.RebarYieldStress = fpu / kPsiPerKsi;
    else if (RunOptions.IUNITS == kUnitsSI) w.RebarYieldStress = fpu * kPascalsPerPsi / 1000.0;
    else w.RebarYieldStress = fpu;
    w.PrestressForce = p.InitialPrestressForce;
    w.PrestressLossFraction = p.PrestressLossFraction;
    w.ConcreteCover = p.StrandCover;
    // An unknown tendon kind gives 0 and leaves the earlier code in place. This has to come before
    // Write_Strand_Law_Note, which is passed the code from the working record.
    if (const int code = Reinforcement_Of_Tendon(p.i_Tendon_Kind); code != 0) w.i_Reinforcement_Type = code;

    Write_Layout(Report, "(/,'Prestressing Strand Details:',/,'----------------------------',/)");
    // The test keeps the index of kTendonTypeLines in range. An unknown kind loses both its type
    // line and its stress line.
    if (Is_Tendon_Kind(p.i_Tendon_Kind)) {
        Write_Layout(Report, kTendonTypeLines[p.i_Tendon_Kind]);
        Write_Layout(Report, "('Yield Stress, fpu',T56,'= ',F10.0,TR1,A)", w.RebarYieldStress,
                     w.SectionStressLabel.trimmed());
    }
    Write_Strand_Law_Note(w.i_Reinforcement_Type);

    const int count = p.i_Number_of_Strands;
    Write_Layout(Report, "('Number of Reinforcing Strands',T56,'= ',I10)", count);
    // The full count is stored, not the capped one; only the loop at the end limits itself to the
    // array capacity.
    w.NumBars = count;
    if (RunOptions.IUNITS == kUnitsUS) {
        Write_Layout(Report, "('Cross-sectional Area of Single Strand',T56,'= ',F10.3,A)", p.StrandArea,
                     w.SectionAreaLabel.trimmed());
        Write_Layout(Report, "('Concrete Cover Thickness Over Strands',T56,'= ',F10.3,A)", w.ConcreteCover,
                     w.SectionLengthLabel.trimmed());
    } else {
        // Strand areas in square meters are very small: 0.153 sq. in. is about 0.0000987 sq. m,
        // which three decimals would print as 0.000. Runs in any units other than US take these
        // finer forms.
        Write_Layout(Report, "('Cross-sectional Area of Single Strand',T56,'= ',F10.7,A)", p.StrandArea,
                     w.SectionAreaLabel.trimmed());
        Write_Layout(Report, "('Concrete Cover Thickness Over Strands',T56,'= ',F10.5,A)", w.ConcreteCover,
                     w.SectionLengthLabel.trimmed());
    }

    const std::string_view unit = UnitLabels.LengthLabel.trimmed();
    // One length label fills four places: the diameter, the area after "Sq. ", and the X and Y
    // columns.
    Write_Layout(Report,
                 "(/,'Prestressing Strand Geometry:',/,'-----------------------------',//,"
                 "'Strand     Diameter       Area            X             Y',/,"
                 "'  No.',T12,A,T29,'Sq. ',A,T43,A,T57,A,/,"
                 "'------    ---------    ----------    ----------    ----------')",
                 unit, unit, unit, unit);
    const int rows = std::min(count, kMaxBars);
    // The strand is copied into the working record first and printed from there, so the report
    // shows the values the computation will use. Bar entries past the last strand are not touched.
    for (int i = 1; i <= rows; ++i) {
        w.BarDiameter(i) = p.BarDiameters(i);
        w.BarX(i) = p.BarX(i);
        w.BarY(i) = p.BarY(i);
        // Strands placed automatically have one common area; strands entered one by one bring
        // their own.
        w.BarArea(i) = p.b_Autoposition_Strands ? p.StrandArea : p.BarAreas(i);
        Write_Layout(Report, std::string_view(RunOptions.IUNITS == kUnitsUS ? "(I4,4F14.3)" : "(I4,4F14.6)"), i, w.BarDiameter(i),
                     w.BarArea(i), w.BarX(i), w.BarY(i));
    }
}

}  // namespace tovak
