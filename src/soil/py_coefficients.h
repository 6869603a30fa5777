/*
** Coefficient functions shared by several p-y criteria and the layering
** correction: Reese's sand coefficients A and B versus depth over pile width,
** the stiff-clay coefficients As and Ac, and the default subgrade modulus of
** sand after the API curves. None keeps state; only the default modulus can
** fail.
*/
#ifndef TOVAK_SOIL_PY_COEFFICIENTS_H
#define TOVAK_SOIL_PY_COEFFICIENTS_H

#include <array>

namespace tovak {

using SandCoefficientTable = std::array<double, 10>;

// The sand tables over depth / width; single-precision values widened.
extern const SandCoefficientTable SandTableXoverB;
extern const SandCoefficientTable SandTableAs;  // A, static loading
extern const SandCoefficientTable SandTableBs;  // B, static loading
extern const SandCoefficientTable SandTableAc;  // A, cyclic loading
extern const SandCoefficientTable SandTableBc;  // B, cyclic loading

// The ordinate at depth / width, linear between the table's points; the last
// ordinate beyond the last abscissa, the first segment extended above it.
double fn_Coef_at_XoverB(double depth, double width, const SandCoefficientTable& ordinates,
                         const SandCoefficientTable& abscissas);

// As and Ac of stiff clay with free water at r = depth / width.
double fn_As_Stiff_Clay(double r);
double fn_Ac_Stiff_Clay(double r);

// Whether the average effective unit weight gamma (pci in US customary
// units, kN/m3 in SI) lies above the water table for the default subgrade
// moduli: gamma above 0.045 pci, in SI the same bound converted exactly;
// never in general units, which have no such defaults.
bool Above_Water_Table(double gamma, int iunits);

// Default subgrade modulus of sand (pci in US customary units, kN/m3 in SI)
// for friction angle phi (radians) and average effective unit weight gamma,
// above or below the water table as gamma tells. General units: run-time
// error 13 and 0; any other units code: 0.
double fn_API_Sand_Default_k(double phi, double gamma, int iunits);

}  // namespace tovak

#endif
