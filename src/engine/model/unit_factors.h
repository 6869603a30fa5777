/*
** Unit factors shared by the conversion of US customary input, the reports
** that show values in input units again, and the interface between the
** lateral solution and the section tables.
*/
#ifndef TOVAK_MODEL_UNIT_FACTORS_H
#define TOVAK_MODEL_UNIT_FACTORS_H

#include <numbers>

namespace tovak {

inline constexpr double kInchesPerFoot = 12.0;
inline constexpr double kPsfToPsi = 144.0;   // psf = psi x 144: divide psf by it
inline constexpr double kPcfToPci = 1728.0;  // pcf = pci x 1728: divide pcf by it
inline constexpr double kPoundsPerKip = 1000.0;
inline constexpr double kMillimetresPerMetre = 1000.0;
inline constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

}  // namespace tovak

#endif
