/*
** Matlock's static soft-clay curve written out from its formulas, for the
** independent solutions of piles whose upper layer is soft clay (J = 0.5,
** flat ground, the layer at the top of the profile, US customary units).
*/
#ifndef TOVAK_TESTS_SOIL_PY_SOFT_CLAY_REFERENCE_H
#define TOVAK_TESTS_SOIL_PY_SOFT_CLAY_REFERENCE_H

#include <algorithm>
#include <cmath>

namespace tovak::test {

// p(y) at depth z below the ground surface, for strength c (psi), effective
// unit weight gamma (pci), epsilon-50 e50 and width b (in).
inline double Soft_Clay_Static_P(double y, double z, double c, double gamma, double e50, double b) {
    const double y50 = 2.5 * e50 * b;
    const double Np = 3.0 + gamma * z / c + 0.5 * z / b;
    const double pu = std::min(Np, 9.0) * c * b;
    // Below 1e-5 y50 the tangent of the power law there.
    if (y < 1e-5 * y50) return 0.5 * pu * std::cbrt(1e-5) / (3.0 * 1e-5 * y50) * y;
    return y <= 8.0 * y50 ? 0.5 * pu * std::cbrt(y / y50) : pu;
}

}  // namespace tovak::test

#endif
