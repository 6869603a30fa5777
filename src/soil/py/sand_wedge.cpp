/*
** Wedge and flow resistance of sand, shared by the sand-type criteria.
*/
#include "soil/py/sand_wedge.h"

#include <cmath>
#include <numbers>

#include "engine/model/soil_layer_table.h"

namespace tovak {

SandAngles Sand_Angles(double phi, double K0) {
    SandAngles a;
    a.phi = phi;
    a.alpha = phi / 2.0;
    a.beta = std::numbers::pi / 4.0 + phi / 2.0;
    a.K0 = K0;
    const double tb = std::tan(a.beta), ta = std::tan(std::numbers::pi / 4.0 - a.alpha);
    a.Kp = tb * tb;
    a.Ka = ta * ta;
    return a;
}

double Sand_Slope_Margin(double theta, double phi) {
    const double ct = std::cos(std::fabs(theta)), cp = std::cos(phi);
    return ct * ct - cp * cp;
}

double Sand_Sloping_Ka(double theta, double phi) {
    const double ct = std::cos(std::fabs(theta));
    const double r = std::sqrt(Sand_Slope_Margin(theta, phi));
    return ct * (ct - r) / (ct + r);
}

double Sand_Wedge_Resistance(const SandAngles& a, double gamma, double z, double b, double Ka, double G, double D2) {
    const double tphi = std::tan(a.phi), sb = std::sin(a.beta), tb = std::tan(a.beta), ta = std::tan(a.alpha);
    const double tbp = std::tan(a.beta - a.phi);
    return gamma * z *
           (a.K0 * z * tphi * sb * G / (tbp * std::cos(a.alpha)) + tb / tbp * (b * D2 + z * tb * ta * D2 * D2) +
            a.K0 * z * tb * (tphi * sb - ta) * G - Ka * b);
}

double Sand_Sloping_G(double t, double f) {
    const double D1 = t / f;
    return 4.0 * D1 * D1 * D1 - 3.0 * D1 * D1 + 1.0;
}

double Sand_Flow_Resistance(const SandAngles& a, double gamma, double depth, double b) {
    const double tb = std::tan(a.beta);
    const double tb4 = tb * tb * tb * tb;
    return b * gamma * depth * (a.Ka * (tb4 * tb4 - 1.0) + a.K0 * std::tan(a.phi) * tb4);
}

double Sand_Layer_Subgrade_Modulus(int L, double xv, bool& default_k) {
    SoilLayerTableRecord& s = SoilLayerTable;
    if (s.KLayerTop(L) <= 0.0) {
        default_k = true;
        s.KLayerTop(L) = 0.0;
        s.KLayerBottom(L) = 0.0;
    }
    const double top = s.KLayerTop(L), bottom = s.KLayerBottom(L);
    if (top == bottom) return top;
    return top + (bottom - top) * (xv - s.XLayerTop(L)) / (s.XLayerBottom(L) - s.XLayerTop(L));
}

}  // namespace tovak
