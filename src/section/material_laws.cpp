/*
** Stress-strain laws of the section materials. The constants are the
** single-precision values the laws have always used, widened to double.
*/
#include "section/material_laws.h"

#include <algorithm>
#include <cmath>

#include "engine/model/codes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_status.h"

namespace tovak {
namespace {

constexpr double kCrushingStrain = ConcreteLaw::kCrushingStrain;
constexpr double kCrushedStress = ConcreteLaw::kCrushedStress;
constexpr double kPeakStrainFactor = double(1.7f);
constexpr double kBarTensileFactor = double(0.0075f);       // ft = -7.5 sqrt(f'c psi)
constexpr double kPrestressedTensileFactor = double(0.004f);  // ft = -4 sqrt(f'c psi)
constexpr double kStrandModulus = 28500.0;           // ksi
constexpr double kHighStrengthBarModulus = 29000.0;  // ksi

// A strand law: the line 28,500 x up to eps_b, then fpu - a / (|x| - b).
struct StrandLaw {
    double eps_b, fpu, a, b;
    bool line_at_minus_eps_b;  // x = -eps_b exactly is still on the line
};
constexpr StrandLaw kStrand250Law{double(0.0076f), 250.0, double(0.04f), double(0.0064f), false};
constexpr StrandLaw kStrand270Law{double(0.0086f), 270.0, double(0.04f), double(0.007f), true};
constexpr StrandLaw kStrand300Law{double(0.0088846f), 300.0, double(0.0835f), double(0.0071f), false};

// fy (ksi) of deformed high-strength bars by the catalogue size of bar 1.
double Deformed_Bar_Strength(int size) {
    constexpr double kBySize[] = {157.0, 150.0, 160.0, 150.0, 160.0, 150.0};
    return size >= 0 && size <= 5 ? kBySize[size] : 150.0;
}

int Slices() {
    const int N = SectionWorkRecord.i_Number_Of_Slices;
    assert(N >= 1 && N <= kSectionSlices);
    return N;
}

double Parabola(double fc, double x) { return ConcreteLaw::Parabola(fc, x); }

// Strain at the tension face of this trial, with the concrete's prestrain.
double Tension_Face_Strain() {
    const WorkingSectionRecord& w = SectionWorkRecord;
    const double phi = w.BendingCurvature(w.i_Current_Point, w.i_Current_Thrust);
    return phi * (w.TrialNeutralAxisDepth - w.rd_Depth) + w.ConcretePrestrain;
}

double Strand_Stress(const StrandLaw& law, double x) {
    const bool on_line = x <= law.eps_b && (law.line_at_minus_eps_b ? x >= -law.eps_b : x > -law.eps_b);
    if (on_line) return kStrandModulus * x;
    const double sign = x < 0.0 ? -1.0 : 1.0;
    return sign * (law.fpu - law.a / (std::abs(x) - law.b));
}

double High_Strength_Bar_Stress(double fy, double x) {
    if (x > fy / kHighStrengthBarModulus) return fy;
    if (x <= -fy / kHighStrengthBarModulus) return -fy;
    return kHighStrengthBarModulus * x;
}

// fy of the high-strength bars of the section, by code.
double High_Strength_Bar_Strength(int code) {
    if (code == kSmoothBars145) return 145.0;
    if (code == kSmoothBars160) return 160.0;
    const int s = RunStatus.i_Current_Section;
    const int size = s >= 1 && s <= kMaxSections ? PileSectionTable.Section(s).i_Strand_Sizes(1) : -1;
    return Deformed_Bar_Strength(size);
}

// The steel insert's stresses over its slices, as far as they lie in the section.
void Insert_Stresses() {
    WorkingSectionRecord& w = SectionWorkRecord;
    const int first = std::max(w.i_Insert_First_Slice, 1);
    const int last = std::min(w.i_Insert_Last_Slice, Slices());
    for (int i = first; i <= last; ++i) {
        bool limited = false;
        w.InsertStress(i) = Elastic_Plastic_Stress(w.InsertModulus, w.InsertYieldStress, w.SliceStrain(i), limited);
        if (limited) w.b_SteelYielded = true;
    }
}

}  // namespace

void Set_Concrete_Parameters(int model) {
    WorkingSectionRecord& w = SectionWorkRecord;
    const bool si = Section_Units_SI();
    if (si) {
        w.ConcreteStrength /= kKpaPerKsi;
        w.RebarYieldStress /= kKpaPerKsi;
        w.RebarModulus /= kKpaPerKsi;
    }
    if (model == kNoConcrete) {
        w.ConcreteModulus = 0.0;
    } else if (model == kParabolicConcrete) {
        const double fc = w.ConcreteStrength;
        const double s = std::sqrt(1000.0 * fc);  // sqrt of f'c in psi
        w.ConcreteModulus = 57.0 * s;
        w.ConcreteTensileStrength =
            -(w.i_Reinforcement_Type == kReinforcingBars ? kBarTensileFactor : kPrestressedTensileFactor) * s;
        w.StrainAtPeakStress = kPeakStrainFactor * fc / w.ConcreteModulus;
        w.TensileStrainAtFracture =
            -w.StrainAtPeakStress * (1.0 - std::sqrt(1.0 + w.ConcreteTensileStrength / fc));
    }
    if (si) {
        w.ConcreteStrength *= kKpaPerKsi;
        w.RebarYieldStress *= kKpaPerKsi;
        w.RebarModulus *= kKpaPerKsi;
        w.ConcreteModulus *= kKpaPerKsi;
        w.ConcreteTensileStrength *= kKpaPerKsi;
    }
}

ConcreteLaw Current_Concrete_Law() {
    const WorkingSectionRecord& w = SectionWorkRecord;
    return ConcreteLaw{w.ConcreteStrength, w.ConcreteTensileStrength, w.StrainAtPeakStress, w.b_TensionCracked};
}

bool Concrete_Cracked_At_Face() { return Tension_Face_Strain() < SectionWorkRecord.TensileStrainAtFracture; }

void Compute_Concrete_Stresses() {
    WorkingSectionRecord& w = SectionWorkRecord;
    if (w.i_Concrete_Model != kParabolicConcrete) {
        w.ConcreteStress.fill(0.0);
        return;
    }
    // The law in a local, as in the force sums: the stores of the stresses
    // would make the compiler read the record's values again at every slice.
    const ConcreteLaw law = Current_Concrete_Law();
    bool cracked = Concrete_Cracked_At_Face();
    const int N = Slices();
    for (int i = 1; i <= N; ++i) w.ConcreteStress(i) = law.Stress(w.SliceStrain(i), cracked);
    w.b_ConcreteCracked = cracked;
}

void Compute_Core_Concrete_Stresses() {
    WorkingSectionRecord& w = SectionWorkRecord;
    if (w.i_Core_Concrete_Model != kParabolicConcrete) return;
    const double fc = w.ConcreteStrength, ft = w.ConcreteTensileStrength, eps0 = w.StrainAtPeakStress;
    if (Tension_Face_Strain() < w.TensileStrainAtFracture) w.b_ConcreteCracked = true;
    for (int i = 1; i <= Slices(); ++i) {
        const double e = w.SliceStrain(i);
        double stress = 0.0;
        if (e <= 0.0) {
            if (!w.b_ConcreteCracked) {
                const double s = -Parabola(fc, std::abs(e / eps0));
                if (s < ft)
                    w.b_ConcreteCracked = true;
                else
                    stress = s;
            }
        } else if (e <= kCrushingStrain) {
            // The parabola alone falls below zero past 2 eps0, which would
            // make compressed concrete pull; there it carries nothing.
            stress = std::max(Parabola(fc, e / eps0), 0.0);
        } else {
            stress = kCrushedStress;
        }
        w.CoreConcreteStress(i) = stress;
    }
}

void Compute_Rebar_Stresses() {
    WorkingSectionRecord& w = SectionWorkRecord;
    w.RebarStress.fill(0.0);
    const int N = Slices();
    const int code = w.i_Reinforcement_Type;
    switch (code) {
        case kReinforcingBars: {
            const double E = w.RebarModulus, fy = w.RebarYieldStress;
            const bool bars = w.NumBars > 0;
            bool yielded = false;
            for (int i = 1; i <= N; ++i) {
                bool limited = false;
                w.RebarStress(i) = Elastic_Plastic_Stress(E, fy, w.SliceStrain(i), limited);
                // The law runs on every slice; only a slice that holds bar
                // area has a bar that yields.
                if (limited && bars && w.RebarSliceArea(i) > 0.0) yielded = true;
            }
            if (yielded) w.b_SteelYielded = true;
            return;
        }
        case kStrand250:
        case kStrand270:
        case kStrand300: {
            const StrandLaw& law = code == kStrand250 ? kStrand250Law : code == kStrand270 ? kStrand270Law : kStrand300Law;
            for (int i = 1; i <= N; ++i) w.RebarStress(i) = Strand_Stress(law, w.SliceStrain(i) + w.SteelPrestrain);
            break;
        }
        case kSmoothBars145:
        case kSmoothBars160:
        case kDeformedBars: {
            const double fy = High_Strength_Bar_Strength(code);
            for (int i = 1; i <= N; ++i)
                w.RebarStress(i) = High_Strength_Bar_Stress(fy, w.SliceStrain(i) + w.SteelPrestrain);
            break;
        }
        default:
            return;
    }
    if (Section_Units_SI())
        for (int i = 1; i <= N; ++i) w.RebarStress(i) *= kKpaPerKsi;
}

void Compute_Core_Steel_Stresses() {
    if (SectionWorkRecord.CoreWallThickness <= 0.0) return;
    Insert_Stresses();
}

void Compute_HPile_Stresses() { Insert_Stresses(); }

void Compute_Casing_Stresses() {
    WorkingSectionRecord& w = SectionWorkRecord;
    for (int i = 1; i <= Slices(); ++i) {
        bool limited = false;
        w.CasingStress(i) = Elastic_Plastic_Stress(w.CasingModulus, w.CasingYieldStress, w.SliceStrain(i), limited);
        if (limited) w.b_SteelYielded = true;
    }
}

}  // namespace tovak
