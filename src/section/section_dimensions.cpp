/*
** Dimension blocks of the sections computed from their cross-section.
**
** Each block is a title, a rule of dashes with an empty line under it, the
** length line and one line per dimension or material value. A value line is
** assembled from three writes: its label layout (tab to column 56, "= ",
** line left open), the number in a field of 12 (10 where stated), and the
** unit text that ends the line, in one of the forms
**   W  the whole 8-character working text, trailing blanks included;
**   T  a blank and the text without its trailing blanks;
** or a fixed layout. The prestressed blocks carry number and unit inside
** their layouts.
**
** Stresses: the working stresses are ksi (US customary) or kPa. The US
** customary lines of the concrete sections print psi (the working value
** times 1000, unit " psi" in form T); the steel pipe prints ksi. The SI lines
** print the working value with the section stress text in form W, except
** the casing stresses of the cased shaft (form T).
**
** Ratios whose base area input can make exactly 0 (a diameter or width of 0,
** a casing that fills the whole shaft) are printed as 0; a negative f'c
** prints a modulus of rupture of 0. Nothing here raises an error.
*/
#include "section/section_dimensions.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/model/codes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_status.h"
#include "engine/model/section_work_record.h"
#include "engine/model/unit_factors.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"
#include "engine/report/report_writers.h"

namespace tovak {
namespace {

constexpr double kPi = kSectionPi;
constexpr double kRuptureFactorUS = -7.5;                // fr = -7.5 sqrt(f'c), f'c in psi
constexpr double kRuptureFactorSI = -51.71067877581686;  // the same law with f'c and fr in kPa

constexpr std::string_view kOneBar = " bar    ";
constexpr std::string_view kBars = " bars   ";
constexpr std::string_view kPercent = " percent";

// q / base, or 0 when base is exactly 0 (the ratio has no meaning then).
double Ratio_Or_Zero(double q, double base) { return base == 0.0 ? 0.0 : q / base; }

// Area of a circle of diameter D, and area and moment of inertia of a ring
// of outside diameter D and wall t. Circle and ring multiply in the same
// order, so a wall of D / 2 leaves exactly no concrete.
double Circle_Area(double D) { return 0.25 * kPi * (D * D); }
double Ring_Area(double D, double t) { return 0.25 * kPi * (D * D - (D - 2.0 * t) * (D - 2.0 * t)); }
double Ring_Inertia(double D, double t) {
    const double Di = D - 2.0 * t;
    return kPi / 64.0 * (D * D * D * D - Di * Di * Di * Di);
}

// Number in 12 columns, then the unit in form W.
void End_With_W(double x, const SectionLabel& unit) {
    Print_Real_Number(x, 12);
    Print_Text_Line(unit.view());
}

// The unit form of an SI stress: the whole section text, or trimmed.
enum class SIStressForm { W, T };

// A stress number as printed (psi for US customary, the working kPa
// otherwise), then its unit: " psi" in form T, or the section stress text.
void End_With_Printed_Stress(double printed, SIStressForm form) {
    Print_Real_Number(printed, 12);
    if (US())
        Print_Trimmed_Text_Line(UnitLabels.StressLabel.view());
    else if (form == SIStressForm::T)
        Print_Trimmed_Text_Line(SectionWorkRecord.SectionStressLabel.view());
    else
        Print_Text_Line(SectionWorkRecord.SectionStressLabel.view());
}

// A working stress as the concrete sections print it: ksi times 1000 for US
// customary.
void End_With_Stress(double working, SIStressForm form = SIStressForm::W) {
    End_With_Printed_Stress(US() ? kPsiPerKsi * working : working, form);
}

void End_With_Bar_Count(int n) {
    int width = 12;
    Print_Integer_Number(n, width);
    Print_Text_Line(n == 1 ? kOneBar : kBars);
}

// "Length of Section" in feet (US customary), metres (SI) or the length unit
// L of general units, field of `width`.
void Length_Line(const PileSectionRecord& sec, int width) {
    Write_Layout(Report, "('Length of Section',T56,'= ',$)");
    if (US()) {
        Print_Real_Number(sec.SectionLength / 12.0, width);
        Write_Layout(Report, "(' ft')");
    } else if (General_Units()) {
        Print_Real_Number(sec.SectionLength, width);
        Write_Layout(Report, "(' L')");
    } else {
        Print_Real_Number(sec.SectionLength, width);
        Write_Layout(Report, "(' m')");
    }
}

// The three lines of a bar circle's spacing against the aggregate size.
void Spacing_And_Aggregate_Lines(const PileSectionRecord& sec, double s) {
    const WorkingSectionRecord& w = SectionWorkRecord;
    Write_Layout(Report, "('Edge-to-Edge Bar Spacing',T56,'= ',$)");
    End_With_W(s, w.SectionLengthLabel);
    Write_Layout(Report, "('Maximum Concrete Aggregate Size',T56,'= ',$)");
    End_With_W(sec.AggregateSize, w.SectionLengthLabel);
    if (sec.AggregateSize > 0.0)
        Write_Layout(Report, "('Ratio of Bar Spacing to Aggregate Size',T56,'= ',F12.2)", s / sec.AggregateSize);
}

void Cage_Offset_Line(const PileSectionRecord& sec) {
    Write_Layout(Report, "('Offset of Center of Rebar Cage from Center of Pile',T56,'= ',$)");
    End_With_W(sec.CageOffset, SectionWorkRecord.SectionLengthLabel);
}

void Rebar_Stress_Lines() {
    const WorkingSectionRecord& w = SectionWorkRecord;
    Write_Layout(Report, "('Yield Stress of Reinforcing Bars',T56,'= ',$)");
    End_With_Stress(w.RebarYieldStress);
    Write_Layout(Report, "('Modulus of Elasticity of Reinforcing Bars',T56,'= ',$)");
    End_With_Stress(w.RebarModulus);
}

void Rectangular_Pile(const PileSectionRecord& sec, double As) {
    const WorkingSectionRecord& w = SectionWorkRecord;
    Write_Layout(Report, "(/,'Dimensions and Properties of Rectangular Concrete Pile:')");
    Write_Layout(Report, "(55('-'),/)");
    Length_Line(sec, 12);
    Write_Layout(Report, "('Depth of Section',T56,'= ',$)");
    End_With_W(sec.RectDepth, w.SectionLengthLabel);
    Write_Layout(Report, "('Width of Section',T56,'= ',$)");
    End_With_W(sec.RectWidth, w.SectionLengthLabel);
    Write_Layout(Report, "('Number of Reinforcing Bars',T56,'= ',$)");
    End_With_Bar_Count(w.NumBars);
    Rebar_Stress_Lines();
    Write_Layout(Report, "('Compressive Strength of Concrete',T56,'= ',$)");
    End_With_Stress(w.ConcreteStrength);

    // The modulus of rupture, negative (tension); f'c in ksi or kPa.
    const double f = std::max(0.0, w.ConcreteStrength);
    const double fr = US() ? kRuptureFactorUS * std::sqrt(kPsiPerKsi * f)
                           : kRuptureFactorSI * std::sqrt(1000.0 * f / kKpaPerKsi);
    Write_Layout(Report, "('Modulus of Rupture of Concrete',T56,'= ',$)");
    End_With_Printed_Stress(fr, SIStressForm::W);  // already psi for US customary

    const double Ag = sec.RectWidth * sec.RectDepth;
    Write_Layout(Report, "('Gross Area of Pile',T56,'= ',$)");
    End_With_W(Ag, w.SectionAreaLabel);
    Write_Layout(Report, "('Total Area of Reinforcing Steel',T56,'= ',$)");
    End_With_W(As, w.SectionAreaLabel);
    Write_Layout(Report, "('Area Ratio of Steel Reinforcement',T56,'= ',$)");
    Print_Real_Number(Ratio_Or_Zero(As, 0.01 * Ag), 12);
    Print_Text_Line(kPercent);
}

void Drilled_Shaft(const PileSectionRecord& sec, double As, double s) {
    const WorkingSectionRecord& w = SectionWorkRecord;
    const double D = sec.SectionDiameter;
    const bool circle = w.b_RebarInCircle;
    Write_Layout(Report, "(/,'Dimensions and Properties of Drilled Shaft (Bored Pile):')");
    Write_Layout(Report, "(56('-'),/)");
    Length_Line(sec, 12);
    Write_Layout(Report, "('Shaft Diameter ',T56,'= ',$)");
    End_With_W(D, w.SectionLengthLabel);
    if (circle) {
        Write_Layout(Report, "('Concrete Cover Thickness',T56,'= ',$)");
        End_With_W(sec.RebarCover, w.SectionLengthLabel);
    }
    Write_Layout(Report, "('Number of Reinforcing Bars',T56,'= ',$)");
    End_With_Bar_Count(w.NumBars);
    Rebar_Stress_Lines();
    const double Ag = Circle_Area(D);
    Write_Layout(Report, "('Gross Area of Shaft',T56,'= ',$)");
    End_With_W(Ag, w.SectionAreaLabel);
    Write_Layout(Report, "('Total Area of Reinforcing Steel',T56,'= ',$)");
    End_With_W(As, w.SectionAreaLabel);
    Write_Layout(Report, "('Area Ratio of Steel Reinforcement ',T56,'= ',F12.2,' percent')",
                 100.0 * Ratio_Or_Zero(As, Ag));
    if (circle) Spacing_And_Aggregate_Lines(sec, s);
    Cage_Offset_Line(sec);
}

void Shaft_With_Casing(const PileSectionRecord& sec, double As, double s) {
    const WorkingSectionRecord& w = SectionWorkRecord;
    const double D = sec.SectionDiameter, t = sec.CasingThickness;
    const bool circle = w.b_RebarInCircle;
    const double Acas = Ring_Area(D, t);
    Write_Layout(Report, "(/,'Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:')");
    Write_Layout(Report, "(78('-'),/)");
    Length_Line(sec, 12);
    Write_Layout(Report, "('Outer Diameter of Casing',T56,'= ',$)");
    End_With_W(D, w.SectionLengthLabel);
    if (circle) {
        Write_Layout(Report, "('Concrete Cover Thickness Inside Casing',T56,'= ',$)");
        End_With_W(sec.RebarCover, w.SectionLengthLabel);
    }
    Write_Layout(Report, "('Casing Wall Thickness',T56,'= ',$)");
    End_With_W(w.CasingThickness, w.SectionLengthLabel);
    Write_Layout(Report, "('Moment of Inertia of Steel Casing',T56,'= ',$)");
    End_With_W(Ring_Inertia(D, t), w.SectionInertiaLabel);
    Write_Layout(Report, "('Yield Stress of Casing',T56,'= ',$)");
    End_With_Stress(w.CasingYieldStress, SIStressForm::T);
    Write_Layout(Report, "('Elastic Modulus of Casing',T56,'= ',$)");
    End_With_Stress(w.CasingModulus, SIStressForm::T);
    Write_Layout(Report, "('Number of Reinforcing Bars',T56,'= ',$)");
    End_With_Bar_Count(w.NumBars);
    Write_Layout(Report, "('Area of Single Reinforcing Bar',T56,'= ',$)");
    End_With_W(w.SingleBarArea, w.SectionAreaLabel);
    if (circle) Spacing_And_Aggregate_Lines(sec, s);
    Cage_Offset_Line(sec);
    Rebar_Stress_Lines();
    const double Ac = Circle_Area(D) - Acas - As;
    const double Ast = Acas + As;
    Write_Layout(Report, "('Area of Concrete',T56,'= ',$)");
    End_With_W(Ac, w.SectionAreaLabel);
    Write_Layout(Report, "('Cross-sectional Area of Steel Casing',T56,'= ',$)");
    End_With_W(Acas, w.SectionAreaLabel);
    Write_Layout(Report, "('Area of All Steel (Casing and Bars)',T56,'= ',$)");
    End_With_W(Ast, w.SectionAreaLabel);
    Write_Layout(Report, "('Area Ratio of All Steel',T56,'= ',F12.2,' percent')", 100.0 * Ratio_Or_Zero(Ast, Ac));
}

void Shaft_With_Casing_And_Core(const PileSectionRecord& sec, double As, double s) {
    const WorkingSectionRecord& w = SectionWorkRecord;
    const double D = sec.SectionDiameter, t = sec.CasingThickness;
    const double Dk = sec.CoreDiameter, tk = sec.CoreThickness;
    const bool filled = w.b_FillCoreWithConcrete;
    const bool bars = w.NumBars > 0;
    const double Acas = Ring_Area(D, t);
    const double Ak = w.CoreSteelArea;
    if (filled)
        Write_Layout(Report,
                     "(/,'Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Filled Core:')");
    else
        Write_Layout(Report,
                     "(/,'Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Hollow Core:')");
    Write_Layout(Report, "(84('-'),/)");
    Length_Line(sec, 12);
    Write_Layout(Report, "('Outside Diameter of Casing',T56,'= ',$)");
    End_With_W(D, w.SectionLengthLabel);
    if (w.b_RebarInCircle) {
        Write_Layout(Report, "('Concrete Cover Thickness Inside Casing',T56,'= ',$)");
        End_With_W(sec.RebarCover, w.SectionLengthLabel);
    }
    Write_Layout(Report, "('Casing Wall Thickness',T56,'= ',$)");
    End_With_W(t, w.SectionLengthLabel);
    Write_Layout(Report, "('Moment of Inertia of Steel Casing',T56,'= ',$)");
    End_With_W(Ring_Inertia(D, t), w.SectionInertiaLabel);
    Write_Layout(Report, "('Outside Diameter of Core',T56,'= ',$)");
    End_With_W(Dk, w.SectionLengthLabel);
    Write_Layout(Report, "('Core Wall Thickness',T56,'= ',$)");
    End_With_W(tk, w.SectionLengthLabel);
    Write_Layout(Report, "('Moment of Inertia of Steel Core',T56,'= ',$)");
    End_With_W(Ring_Inertia(Dk, tk), w.SectionInertiaLabel);
    Write_Layout(Report, "('Yield Stress of Casing',T56,'= ',$)");
    End_With_Stress(w.CasingYieldStress);
    Write_Layout(Report, "('Elastic Modulus of Casing',T56,'= ',$)");
    End_With_Stress(w.CasingModulus);
    Write_Layout(Report, "('Yield Stress of Core',T56,'= ',$)");
    End_With_Stress(w.InsertYieldStress);
    Write_Layout(Report, "('Elastic Modulus of Core',T56,'= ',$)");
    End_With_Stress(w.InsertModulus);
    Write_Layout(Report, "('Number of Reinforcing Bars',T56,'= ',$)");
    End_With_Bar_Count(w.NumBars);
    if (bars) {
        Write_Layout(Report, "('Area of Single Reinforcing Bar',T56,'= ',$)");
        End_With_W(w.SingleBarArea, w.SectionAreaLabel);
        Write_Layout(Report, "('Area of All Reinforcing Bars',T56,'= ',$)");
        End_With_W(As, w.SectionAreaLabel);
        if (w.b_RebarInCircle) Spacing_And_Aggregate_Lines(sec, s);
        Cage_Offset_Line(sec);
        Rebar_Stress_Lines();
    }
    const double Ac = filled ? Circle_Area(D) - Acas - Ak - As : Circle_Area(D) - Circle_Area(Dk) - Acas - As;
    const double Ast = Acas + Ak + As;
    Write_Layout(Report, "('Area of Concrete',T56,'= ',$)");
    End_With_W(Ac, w.SectionAreaLabel);
    Write_Layout(Report, "('Cross-sectional Area of Steel Casing',T56,'= ',$)");
    End_With_W(Acas, w.SectionAreaLabel);
    Write_Layout(Report, "('Cross-sectional Area of Steel Core',T56,'= ',$)");
    End_With_W(Ak, w.SectionAreaLabel);
    Write_Layout(Report, "('Area of All Steel (Casing, Core, and Bars)',T56,'= ',$)");
    End_With_W(Ast, w.SectionAreaLabel);
    Write_Layout(Report, "('Area Ratio of All Steel',T56,'= ',F12.2,' percent')", 100.0 * Ratio_Or_Zero(Ast, Ac));
    End_Output_Line();
    if (filled)
        Write_Layout(Report, "('Note that the core is assumed to be filled with concrete')");
    else
        Write_Layout(Report, "('Note that the core is assumed to be void of concrete')");
}

// The pipe prints its working stresses (ksi or kPa) in both systems of units.
void Steel_Pipe(const PileSectionRecord& sec) {
    const WorkingSectionRecord& w = SectionWorkRecord;
    const double D = w.SectionDepth, t = w.CasingThickness;
    const double Fy = w.CasingYieldStress, E = w.CasingModulus;
    const double Di = D - 2.0 * t;
    const double A = 0.25 * kPi * (D * D - Di * Di);
    const double I = kPi / 64.0 * (D * D * D * D - Di * Di * Di * Di);
    const double Z = (D * D * D - Di * Di * Di) / 6.0;
    Write_Layout(Report, "(/,'Dimensions and Properties of Steel Pipe Pile:')");
    Write_Layout(Report, "(45('-'),/)");
    Length_Line(sec, 12);
    Write_Layout(Report, "('Outer Diameter of Pipe',T56,'= ',$)");
    End_With_W(D, w.SectionLengthLabel);
    Write_Layout(Report, "('Pipe Wall Thickness',T56,'= ',$)");
    End_With_W(t, w.SectionLengthLabel);
    Write_Layout(Report, "('Yield Stress of Pipe',T56,'= ',$)");
    End_With_W(Fy, w.SectionStressLabel);
    Write_Layout(Report, "('Elastic Modulus',T56,'= ',$)");
    End_With_W(E, w.SectionStressLabel);
    Write_Layout(Report, "('Cross-sectional Area',T56,'= ',$)");
    End_With_W(A, w.SectionAreaLabel);
    Write_Layout(Report, "('Moment of Inertia',T56,'= ',$)");
    End_With_W(I, w.SectionInertiaLabel);
    Write_Layout(Report, "('Elastic Bending Stiffness',T56,'= ',$)");
    Print_Real_Number(E * I, 12);
    Print_Trimmed_Text_Line(UnitLabels.StiffnessLabel.view());
    Write_Layout(Report, "('Plastic Modulus, Z',T56,'= ',$)");
    Print_Real_Number(Z, 12);
    Write_Layout(Report, "(2A)", w.SectionLengthLabel.trimmed(), "^3");
    Write_Layout(Report, "('Plastic Moment Capacity = Fy Z',T56,'= ',$)");
    Print_Real_Number(Fy * Z, 12);
    Write_Layout(Report, "(A)", UnitLabels.WideMomentLabel.trimmed());
}

// Prestressed shapes: number and unit inside the layouts, L the trimmed
// length text ("in" or "m").
void Prestressed_Pile(const PileSectionRecord& sec, int type) {
    const std::string_view L = UnitLabels.LengthLabel.trimmed();
    const double W = sec.SectionDiameter;
    switch (type) {
        case kCircularSolidPrestressed:
            Write_Layout(Report, "(/,'Dimensions and Properties of Circular Prestressed Pile:')");
            Write_Layout(Report, "(55('-'),/)");
            Length_Line(sec, 12);
            Write_Layout(Report, "('Diameter',T56,'= ',F10.3,TR1,A,/)", W, L);
            break;
        case kCircularHollowPrestressed:
            Write_Layout(Report, "(/,'Dimensions and Properties of Hollow Core Circular Prestressed Pile:')");
            Write_Layout(Report, "(67('-'),/)");
            Length_Line(sec, 12);
            Write_Layout(Report, "('Outside Diameter',T56,'= ',F10.3,TR1,A)", W, L);
            Write_Layout(Report, "('Inside Diameter',T56,'= ',F10.3,TR1,A,/)", SectionWorkRecord.CoreOuterDiameter(1),
                         L);
            break;
        case kSquareSolidPrestressed:
            Write_Layout(Report,
                         "('Dimensions of Square Prestressed Pile Section:',/,"
                         "'----------------------------------------------',/)");
            Length_Line(sec, 10);
            Write_Layout(Report, "('Pile Width',T56,'= ',F10.3,A4)", W, L);
            Write_Layout(Report, "('Corner Chamfer',T56,'= ',F10.3,A4,/)", sec.CornerChamfer, L);
            break;
        case kSquareHollowPrestressed:
            Write_Layout(Report,
                         "(/,'Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:')");
            Write_Layout(Report, "(78('-'),/)");
            Length_Line(sec, 10);
            Write_Layout(Report, "('Pile Width',T56,'= ',F10.3,TR1,A)", W, L);
            Write_Layout(Report, "('Corner Chamfer',T56,'= ',F10.3,TR1,A,/)", sec.CornerChamfer, L);
            Write_Layout(Report, "('Inside Void Diameter',T56,'= ',F10.3,TR1,A)", sec.VoidDiameter, L);
            break;
        case kOctagonalSolidPrestressed:
            Write_Layout(Report, "(/,'Dimensions and Properties of Octagonal Prestressed Pile:')");
            Write_Layout(Report, "(56('-'),/)");
            Length_Line(sec, 10);
            Write_Layout(Report, "('Pile Width',T56,'= ',F10.3,TR1,A)", W, L);
            break;
        case kOctagonalHollowPrestressed:
            Write_Layout(Report,
                         "(/,'Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:')");
            Write_Layout(Report, "(81('-'),/)");
            Length_Line(sec, 10);
            Write_Layout(Report, "('Pile Width',T56,'= ',F10.3,TR1,A)", W, L);
            Write_Layout(Report, "('Inside Void Diameter',T56,'= ',F10.3,TR1,A)", sec.VoidDiameter, L);
            break;
        default: break;
    }
}

// The stored record of the current section, or null when the number is out of range.
const PileSectionRecord* Current_Section() {
    const int s = RunStatus.i_Current_Section;
    if (!PileSectionTable.Section.in_range(s)) return nullptr;
    return &PileSectionTable.Section(s);
}

}  // namespace

void Print_Section_Dimensions(double bar_area, double bar_spacing) {
    const PileSectionRecord* sec = Current_Section();
    if (sec == nullptr) return;
    switch (sec->i_Section_Type_Input) {
        case kRectangularConcrete: Rectangular_Pile(*sec, bar_area); break;
        case kDrilledShaft: Drilled_Shaft(*sec, bar_area, bar_spacing); break;
        case kShaftWithCasing: Shaft_With_Casing(*sec, bar_area, bar_spacing); break;
        case kShaftWithCasingAndCore: Shaft_With_Casing_And_Core(*sec, bar_area, bar_spacing); break;
        case kSteelPipe: Steel_Pipe(*sec); break;
        case kCircularSolidPrestressed:
        case kCircularHollowPrestressed:
        case kSquareSolidPrestressed:
        case kSquareHollowPrestressed:
        case kOctagonalSolidPrestressed:
        case kOctagonalHollowPrestressed: Prestressed_Pile(*sec, sec->i_Section_Type_Input); break;
        default: break;  // elastic, elastic-plastic, user curves, micropile: no block
    }
}

void Print_Input_Bar_Table() {
    const PileSectionRecord* sec = Current_Section();
    if (sec == nullptr) return;
    const WorkingSectionRecord& w = SectionWorkRecord;
    Write_Layout(Report, "('Reinforcing Bar Details:',/)");
    Write_Layout(Report,
                 "('   Bar              Bar           Bar Diam.        Bar Area          Bar X            Bar Y')");
    Write_Layout(Report, "('  Number           Index',T38,A,T53,A,T73,A,T89,A)", w.SectionLengthLabel,
                 w.SectionAreaLabel, w.SectionLengthLabel, w.SectionLengthLabel);
    Write_Layout(Report,
                 "('----------     ------------     ------------     ------------     ------------     "
                 "------------')");
    const int n = std::min(w.NumBars, kMaxBars);
    for (int i = 1; i <= n; ++i)
        Write_Layout(Report, "(I5,I17,TR5,4(TR5,F12.6))", i, sec->i_Bar_Index(i), sec->BarDiameters(i),
                     sec->BarAreas(i), sec->BarX(i), sec->BarY(i));
}

}  // namespace tovak
