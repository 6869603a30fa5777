/*
** Unit factors shared by the conversion of US customary input, the SI
** millimetres of the readers, the reports that show values in input units
** again, and the interface between the lateral solution and the section
** tables; and the angle conversions.
**
** A factor replaces a literal only where the arithmetic stays the same to the
** last bit: x / 12.0 may become x / kInchesPerFoot, but x * 180.0 / pi is not
** x * kDegreesPerRadian. The angle helpers keep the order multiply, then
** divide.
*/
#ifndef TOVAK_ENGINE_MODEL_UNIT_FACTORS_H
#define TOVAK_ENGINE_MODEL_UNIT_FACTORS_H

#include <numbers>
#include <optional>

#include "engine/model/codes.h"

namespace tovak {

inline constexpr double kInchesPerFoot = 12.0;
inline constexpr double kPsfToPsi = 144.0;   // psf = psi x 144: divide psf by it
inline constexpr double kPcfToPci = 1728.0;  // pcf = pci x 1728: divide pcf by it
inline constexpr double kPoundsPerKip = 1000.0;
inline constexpr double kPsiPerKsi = 1000.0;
// kPa per ksi, the single-precision value the section laws and reports have
// always used (not the float nearest to 6894.757, which is 6894.7568359375).
inline constexpr double kKpaPerKsi = 6894.75732421875;
inline constexpr double kMillimetresPerMetre = 1000.0;
inline constexpr double kSquareMillimetresPerSquareMetre = 1000000.0;
inline constexpr double kMillimetres4PerMetre4 = 1000000000000.0;
inline constexpr double kPascalsPerPsi = 6894.757;  // the tendon catalogue's fpu (psi) in SI
inline constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// The exact definitions of the US customary units in SI (1 in = 0.0254 m,
// 1 lb = 4.4482216152605 N): a bound written once in US customary units is
// the same bound in SI through these, so a file and its converted twin are
// judged alike.
inline constexpr double kExactMetresPerInch = 0.0254;
inline constexpr double kExactKilonewtonsPerPound = 4.4482216152605e-3;
inline constexpr double kExactKpaPerPsi = kExactKilonewtonsPerPound / (kExactMetresPerInch * kExactMetresPerInch);
inline constexpr double kExactKnPerM3PerPci =
    kExactKilonewtonsPerPound / (kExactMetresPerInch * kExactMetresPerInch * kExactMetresPerInch);
inline constexpr double kExactMetresPerFoot = 0.3048;
inline constexpr double kExactKnPerM3PerPcf =
    kExactKilonewtonsPerPound / (kExactMetresPerFoot * kExactMetresPerFoot * kExactMetresPerFoot);
inline constexpr double kExactKnmPerInLb = kExactKilonewtonsPerPound * kExactMetresPerInch;

// What general units take of a quantity stated in US customary units.
enum class InGeneralUnits {
    // The rule: nothing. A general-units file does not say which units its
    // values are in, so a bound or a default stated in US units is no number
    // there: a check against it is not made, a default chosen by it is not
    // given (no warning of strength, unit weight or convergence tolerance,
    // no balance verdict, no default k or e50, no field-test correlation).
    Nothing,
    // The one exception: the preset soil modulus that a frozen-soil layer
    // holds is the same number in every system of units that does not
    // convert it, so general units take it as written.
    AsWritten,
};

// A quantity stated once in US customary units (us), in the system of units
// `iunits`: US customary as written; SI through the exact definitions above
// (si_per_us, one of the kExact factors), one multiplication, so that an SI
// file is judged as its US twin; general units (and any other code) as the
// general argument says. Empty where the system has no such number.
inline constexpr std::optional<double> US_Bound_In_Units(double us, double si_per_us, int iunits,
                                                         InGeneralUnits general = InGeneralUnits::Nothing) {
    if (iunits == kUnitsUS) return us;
    if (iunits == kUnitsSI) return us * si_per_us;
    if (general == InGeneralUnits::AsWritten) return us;
    return std::nullopt;
}

// degrees * pi / 180, in that order.
inline constexpr double Degrees_To_Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
// radians * 180 / pi, in that order.
inline constexpr double Radians_To_Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

}  // namespace tovak

#endif
