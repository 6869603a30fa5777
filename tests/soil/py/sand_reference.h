/*
** The sand resistances evaluated by hand for the tests of the sand-type
** criteria: Reese's tables of A and B, the wedge resistance (level or
** sloping ground, after Reese and others) and the flow resistance, written
** out from the published formulas independently of the engine's code.
*/
#ifndef TOVAK_TESTS_SOIL_PY_SAND_REFERENCE_H
#define TOVAK_TESTS_SOIL_PY_SAND_REFERENCE_H

#include <cmath>
#include <numbers>

namespace tovak::test {

// Reese's A and B over z / b (static As, Bs; cyclic Ac, Bc), linear between
// the points, the last value beyond the last.
inline constexpr double kReeseAs[10] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
inline constexpr double kReeseBs[10] = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50};
inline constexpr double kReeseAc[10] = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88};
inline constexpr double kReeseBc[10] = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55};
inline double Reese_Table(const double (&v)[10], double r) {
    static const double xb[10] = {0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6};
    if (r >= 6.0) return v[9];
    int i = 1;
    while (xb[i] <= r) ++i;
    return v[i - 1] + (v[i] - v[i - 1]) * (r - xb[i - 1]) / (xb[i] - xb[i - 1]);
}

// Wedge (shallow) and flow (deep) resistance of sand with friction angle
// phi (radians), K0 = 0.4, at depth z for width b and unit weight gamma. On a
// slope theta the wedge takes the sloping active coefficient and the factors
// f = 1 + t (deflection Y and slope of the same sign) or 1 - t.
struct SandResistance {
    double wedge, flow;
};
inline SandResistance Sand_Resistance(double phi, double gamma, double z, double b, double theta = 0.0,
                                      double Y = 1.0) {
    const double a = phi / 2.0, be = std::numbers::pi / 4.0 + a, K0 = 0.4;
    const double Ka = std::pow(std::tan(std::numbers::pi / 4.0 - a), 2);
    double Kw = Ka, G = 1.0, D2 = 1.0;
    if (theta != 0.0) {
        const double ct = std::cos(theta), d = ct * ct - std::cos(phi) * std::cos(phi);
        Kw = ct * (ct - std::sqrt(d)) / (ct + std::sqrt(d));
        const double t = std::tan(std::fabs(theta)) * std::tan(be);
        const double f = (Y > 0) == (theta > 0) ? 1.0 + t : 1.0 - t;
        G = 4.0 * std::pow(t / f, 3) - 3.0 * std::pow(t / f, 2) + 1.0;
        D2 = 1.0 / f;
    }
    const double tp = std::tan(phi), tb = std::tan(be), ta = std::tan(a), sb = std::sin(be);
    const double wedge = gamma * z *
                         (K0 * z * tp * sb * G / (std::tan(be - phi) * std::cos(a)) +
                          tb / std::tan(be - phi) * (b * D2 + z * tb * ta * D2 * D2) + K0 * z * tb * (tp * sb - ta) * G -
                          Kw * b);
    const double flow = b * gamma * z * (Ka * (std::pow(tb, 8) - 1.0) + K0 * tp * std::pow(tb, 4));
    return {wedge, flow};
}

// The API default k above the water table, pci, for phi in degrees from
// 27.6 to 45.
inline double Api_Default_K_Above_Water(double phi_deg) { return (0.4168 * phi_deg - 8.1254) * phi_deg - 83.664; }

}  // namespace tovak::test

#endif
