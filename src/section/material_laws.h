/*
** Stress-strain laws of the section materials, evaluated slice by slice:
** concrete (and the concrete that fills a steel core), reinforcing bars,
** prestressing strands and high-strength bars, the steel core or H-pile
** insert, and the casing or steel pipe wall.
**
** Every law reads the strain state of SectionWorkRecord (SliceStrain, and for
** the concrete the trial neutral-axis depth and the curvature of the current
** point and thrust) and writes the stresses of all slices; the force sums
** multiply them by the slice areas, so slices without a material simply
** contribute nothing. The laws are written in ksi; SI sections (kPa) go
** through the factor 6894.757. Compression is positive. The stress routines
** run for every trial of the neutral-axis search: they allocate nothing.
**
** Marks: b_ConcreteCracked ("C") describes the last evaluation; the core
** concrete can only add to it. b_SteelYielded ("Y") is only ever set here;
** the moment-curvature computation clears it per thrust.
*/
#ifndef TOVAK_SECTION_MATERIAL_LAWS_H
#define TOVAK_SECTION_MATERIAL_LAWS_H

#include <cmath>

#include "engine/model/section_work_record.h"
#include "engine/model/unit_factors.h"

namespace tovak {

// psi in one kPa: takes an SI strength into the psi of the square-root laws.
inline constexpr double kPsiPerKpa = 0.14503774046897888;

// ConcreteModulus Ec, ConcreteTensileStrength ft (negative), StrainAtPeakStress
// eps0 and TensileStrainAtFracture eps_cr of the concrete model `model` from
// ConcreteStrength f'c: Ec = 57 sqrt(1000 f'c), ft = -7.5 or -4 sqrt(f'c psi)
// (bars or prestressed), eps0 = 1.7 f'c / Ec. Model 1 (no concrete) sets only
// Ec = 0. SI sections pass f'c, RebarYieldStress and RebarModulus through ksi
// and back to kPa. Called at every set-up of the section.
void Set_Concrete_Parameters(int model);

// ConcreteStress of every slice and b_ConcreteCracked of this trial. The
// trial starts cracked when the tension face is strained beyond eps_cr;
// otherwise tension follows the mirrored parabola until the first slice whose
// stress falls below ft (or every tension slice when b_TensionCracked), and
// from there on no slice carries tension. Compression: parabola to eps0, a
// line down to 0.85 f'c at 0.0038, then the token 0.001. A section without
// concrete gets zero stresses and keeps its crack flag.
void Compute_Concrete_Stresses();

// The concrete law of one slice, as Compute_Concrete_Stresses runs it from
// the first slice down: `cracked` is carried from slice to slice (it starts
// as Concrete_Cracked_At_Face()). The search for the neutral axis sums the
// forces of its trials through it without writing the slice arrays.
struct ConcreteLaw {
    double fc = 0.0, ft = 0.0, eps0 = 0.0;
    bool tension_cracked = false;

    static constexpr double kCrushingStrain = double(0.0038f);
    static constexpr double kDescendingDrop = double(0.15f);  // of f'c, from eps0 to the crushing strain
    static constexpr double kCrushedStress = double(0.001f);  // token stress of crushed concrete

    // f'c (2x - x^2): the parabola at x = strain / eps0.
    static double Parabola(double fc, double x) { return fc * (2.0 * x - x * x); }

    double Stress(double e, bool& cracked) const {
        if (e <= 0.0) {
            if (cracked) return 0.0;
            const double s = -Parabola(fc, std::abs(e / eps0));
            if (s < ft || tension_cracked) {
                cracked = true;
                return 0.0;
            }
            return s;
        }
        if (e <= kCrushingStrain) {
            const double x = e / eps0;
            return x < 1.0 ? Parabola(fc, x) : fc - kDescendingDrop * fc * (e - eps0) / (kCrushingStrain - eps0);
        }
        return kCrushedStress;
    }
};

// The parabolic concrete of the section being computed, and whether a trial
// starts cracked: its tension face strained beyond eps_cr.
ConcreteLaw Current_Concrete_Law();
bool Concrete_Cracked_At_Face();

// Elastic-perfectly plastic steel; `limited` is set when the stress is cut
// at the yield stress.
inline double Elastic_Plastic_Stress(double E, double fy, double strain, bool& limited) {
    const double s = E * strain;
    if (s > fy) {
        limited = true;
        return fy;
    }
    if (s < -fy) {
        limited = true;
        return -fy;
    }
    return s;
}

// CoreConcreteStress of the concrete inside a steel core (core model 2): the
// parabola alone in compression, never below zero, 0.001 beyond 0.0038; in
// tension as the outer concrete but without b_TensionCracked. May set
// b_ConcreteCracked, never clears it. Core model 1: nothing is written.
void Compute_Core_Concrete_Stresses();

// RebarStress of every slice by i_Reinforcement_Type: bars (2) elastic-
// perfectly plastic with RebarModulus and RebarYieldStress; strands (4, 5, 6)
// and high-strength bars (7, 8, 9) by their own laws of the strain plus
// SteelPrestrain. Only bars that yield set b_SteelYielded: a slice that holds
// no bar area sets no mark. Other codes leave every stress 0.
void Compute_Rebar_Stresses();

// InsertStress of the core pipe over i_Insert_First_Slice .. i_Insert_Last_Slice,
// elastic-perfectly plastic with InsertModulus and InsertYieldStress; a core
// without a steel wall (CoreWallThickness <= 0) writes nothing.
void Compute_Core_Steel_Stresses();

// The same for an embedded H-pile, without the wall test.
void Compute_HPile_Stresses();

// CasingStress of every slice: the casing or the steel pipe wall, elastic-
// perfectly plastic with CasingModulus and CasingYieldStress.
void Compute_Casing_Stresses();

}  // namespace tovak

#endif
