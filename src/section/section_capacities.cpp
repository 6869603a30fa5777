/*
** Axial and tensile capacities. The areas are those of the section as
** entered (gross circle, casing ring, core annulus), not of the slice model.
*/
#include "section/section_capacities.h"

#include <cmath>

#include "engine/model/codes.h"
#include "engine/model/run_options.h"
#include "engine/model/section_work_record.h"
#include "engine/report/format.h"
#include "section/material_laws.h"
#include "section/section_kinds.h"

namespace tovak {
namespace {

// Turns the areas and strengths held in SectionWorkRecord into closed-form capacities, stores them
// back there and writes them to the report. Both public functions get their areas from Areas() and
// choose a formula by the capacities rule of the current kind's row, so a new rule needs a case in
// both switches. Neither function reads a result of the other, but the shape, material, bar,
// casing and core fields must be filled before either call.
constexpr double kConcreteFactor = double(0.85f);
// These float literals are widened to double and keep their single-precision rounding; plain
// double literals would shift results at about the eighth significant digit.
constexpr double kTensileFactorUS = double(-0.0075f);
constexpr double kPeakStrainFactor = double(1.7f);
// The same laws (7.5 sqrt(f'c) and 57,000 sqrt(f'c) in psi) with f'c in kPa.
constexpr double kTensileFactorSI = -51.71067953109741;
constexpr double kModulusFactorSI = 393001.16443634033;

struct SectionAreas {
    double As = 0.0;     // bars
    double Ag = 0.0;     // gross circle
    double Ain = 0.0;    // inside the casing
    double Acas = 0.0;   // casing ring
    double Acore = 0.0;  // core steel annulus
    double Dc = 0.0, tc = 0.0;
};

// Without a casing wall (t = 0), Ain equals Ag and Acas is 0.
SectionAreas Areas() {
    const WorkingSectionRecord& w = SectionWorkRecord;
    SectionAreas a;
    for (int i = 1; i <= w.NumBars; ++i) a.As += w.BarArea(i);
    const double D = w.SectionDepth, t = w.CasingThickness;
    a.Ag = kSectionPi * D * D / 4.0;
    a.Ain = kSectionPi * (D - 2.0 * t) * (D - 2.0 * t) / 4.0;
    a.Acas = kSectionPi * (D * D - (D - 2.0 * t) * (D - 2.0 * t)) / 4.0;
    a.Dc = w.CoreOuterDiameter(1);
    a.tc = w.CoreWallThickness;
    a.Acore = kSectionPi * (a.Dc * a.Dc - (a.Dc - 2.0 * a.tc) * (a.Dc - 2.0 * a.tc)) / 4.0;
    return a;
}

}  // namespace

void Compute_Axial_Capacities() {
    WorkingSectionRecord& w = SectionWorkRecord;
    w.TotalSteelArea = 0.0;
    Write_Layout(Report, "(/,'Axial Structural Capacities:',/,'----------------------------',/)");
    const SectionAreas a = Areas();
    const double fc = w.ConcreteStrength, fy = w.RebarYieldStress;
    const KindCapacities rule = Current_Kind_Row().capacities;
    double Pn = 0.0;
    switch (rule) {
        case KindCapacities::Rectangle:
            Pn = kConcreteFactor * fc * (w.SectionDepth * w.SectionWidth - a.As) + fy * a.As;
            break;
        case KindCapacities::RoundWithBars:
            // Leaving here skips the store of Pn, after the heading is written and the steel area
            // zeroed.
            if (w.i_Reinforcement_Type != kReinforcingBars) return;
            Pn = kConcreteFactor * fc * (a.Ag - a.As) + fy * a.As;
            break;
        case KindCapacities::Casing:
            Pn = w.CasingYieldStress * a.Acas + kConcreteFactor * fc * (a.Ain - a.As) + fy * a.As;
            break;
        case KindCapacities::CasingAndCore: {
            // A filled core displaces only its steel; a hollow one displaces its whole outer
            // circle. With D = 40, t = 1, Dc = 20 and tc = 1, in units of pi/4 and before bars,
            // that leaves 1444 - 76 = 1368 or 1444 - 400 = 1044.
            const double Ac = w.b_FillCoreWithConcrete ? a.Ain - a.Acore - a.As
                                                       : a.Ain - kSectionPi * a.Dc * a.Dc / 4.0 - a.As;
            Pn = w.CasingYieldStress * a.Acas + w.InsertYieldStress * a.Acore + fy * a.As + kConcreteFactor * fc * Ac;
            break;
        }
        case KindCapacities::SteelPipe: Pn = w.CasingYieldStress * a.Acas; break;
        case KindCapacities::FromPrestress:
        case KindCapacities::None: return;
    }
    // Every rule but the pipe's has bars.
    if (rule != KindCapacities::SteelPipe) w.TotalSteelArea = a.As;
    w.NominalAxialCapacity = Pn;
    if (rule == KindCapacities::SteelPipe)
        Write_Layout(Report, "('Nom. Axial Structural Capacity = Fy As',T56,'= ',F12.3,A)", Pn, w.SectionForceLabel);
    else
        Write_Layout(Report, "('Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As',T56,'= ',F12.3,A)", Pn,
                     w.SectionForceLabel);
}

void Compute_Tensile_Capacities() {
    WorkingSectionRecord& w = SectionWorkRecord;
    const double fc = w.ConcreteStrength;
    double ft = 0.0, Ec = 0.0;
    if (US()) {
        // The root is taken in psi and the factors carry the division by 1000, so ft and Ec come
        // out in ksi: f'c = 4 gives s = 63.25, ft = -0.474 and Ec = 3605.
        const double s = std::sqrt(1000.0 * fc);
        ft = kTensileFactorUS * s;
        Ec = 57.0 * s;
    } else {
        // The root is again of psi, while the SI factors include the step to kPa: 7.5 x 6.894757 =
        // 51.7107.
        const double s = std::sqrt(kPsiPerKpa * fc);
        ft = kTensileFactorSI * s;
        Ec = kModulusFactorSI * s;
    }
    const double eps0 = kPeakStrainFactor * fc / Ec;
    // Cracking strain from the parabola 2x - x^2 = |ft| / f'c, with x the strain over eps0,
    // mirrored into tension. ft is already negative, hence the plus sign under the root. For f'c =
    // 4 ksi, eps0 = 0.001886 and eps_cr = -0.000115.
    const double eps_cr = -eps0 * (1.0 - std::sqrt(1.0 + ft / fc));
    w.ConcreteModulus = Ec;
    w.ConcreteTensileStrength = ft;
    w.StrainAtPeakStress = eps0;
    w.TensileStrainAtFracture = eps_cr;
    // Cleared before the switch, so the pipe and the kinds that return early keep a cracking load
    // of 0.
    w.TensionCrackingLoad = 0.0;

    const SectionAreas a = Areas();
    const double fy = w.RebarYieldStress, Es = w.RebarModulus;
    const KindCapacities rule = Current_Kind_Row().capacities;
    double Nt = 0.0, Pcr = 0.0;
    switch (rule) {
        case KindCapacities::Rectangle: {
            const double Ac = w.SectionDepth * w.SectionWidth - a.As;
            Nt = -fy * a.As;
            // Steel and concrete share the cracking strain, so each area counts by its modulus.
            Pcr = eps_cr * (Es * a.As + Ec * Ac);
            break;
        }
        case KindCapacities::RoundWithBars: {
            // The concrete constants are already stored at this point; only the capacity, steel
            // area and report lines are skipped.
            if (w.i_Reinforcement_Type != kReinforcingBars) return;
            const double Ac = a.Ag - a.As;
            Nt = -fy * a.As;
            Pcr = eps_cr * (Es * a.As + Ec * Ac);
            break;
        }
        case KindCapacities::Casing: {
            const double Ac = a.Ag - a.Acas - a.As;
            Nt = -(w.CasingYieldStress * a.Acas + fy * a.As);
            Pcr = eps_cr * (Es * (a.Acas + a.As) + Ec * Ac);
            break;
        }
        case KindCapacities::CasingAndCore: {
            double Ac = a.Ag - a.Acas - a.Acore - a.As;
            // Ag - Acas - Acore still contains the core's interior, so a hollow core loses that
            // circle too. This gives the same concrete area as the compression rule.
            if (!w.b_FillCoreWithConcrete) Ac -= kSectionPi * (a.Dc - 2.0 * a.tc) * (a.Dc - 2.0 * a.tc) / 4.0;
            Nt = -(w.CasingYieldStress * a.Acas + w.InsertYieldStress * a.Acore + fy * a.As);
            Pcr = eps_cr * (Es * (a.Acas + a.Acore + a.As) + Ec * Ac);
            break;
        }
        case KindCapacities::SteelPipe: Nt = -w.CasingYieldStress * a.Acas; break;
        case KindCapacities::FromPrestress:
        case KindCapacities::None: return;
    }
    if (rule != KindCapacities::SteelPipe) w.TotalSteelArea = a.As;
    w.TensileAxialCapacity = Nt;
    w.TensionCrackingLoad = Pcr;
    if (rule == KindCapacities::SteelPipe) {
        Write_Layout(Report, "('Nominal Axial Tensile Capacity  ',T56,'= ',F12.3,A,//)", Nt, w.SectionForceLabel);
        return;
    }
    Write_Layout(Report, "('Tensile Load for Cracking of Concrete',T56,'= ',F12.3,A)", Pcr, w.SectionForceLabel);
    if (rule == KindCapacities::Casing)
        Write_Layout(Report, "('Nominal Axial Tensile Capacity       ',T56,'= ',F12.3,A,//)", Nt, w.SectionForceLabel);
    else
        Write_Layout(Report, "('Nominal Axial Tensile Capacity  ',T56,'= ',F12.3,A,//)", Nt, w.SectionForceLabel);
}

}  // namespace tovak
