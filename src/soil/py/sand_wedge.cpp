/*
** Wedge and flow resistance of sand, shared by the sand-type criteria.
*/
#include "soil/py/sand_wedge.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/model/pile_nodes.h"
#include "engine/model/soil_layer_table.h"
#include "soil/py/py_frame.h"

namespace tovak {

// Turns a friction angle into the trigonometric terms of a failure wedge, and those terms with
// unit weight, depth and width into wedge and flow resistance per unit length of pile. The angles
// come first, since both resistances read them. On sloping ground the margin must be tested before
// the sloping active coefficient is taken.
SandAngles Sand_Angles(double phi, double K0) {
    SandAngles a;
    a.phi = phi;
    a.alpha = phi / 2.0;
    a.beta = std::numbers::pi / 4.0 + phi / 2.0;
    a.K0 = K0;
    const double tb = std::tan(a.beta), ta = std::tan(std::numbers::pi / 4.0 - a.alpha);
    a.Kp = tb * tb;
    a.Ka = ta * ta;
    a.tan_phi = std::tan(a.phi);
    a.tan_alpha = std::tan(a.alpha);
    a.tan_beta = tb;
    a.sin_beta = std::sin(a.beta);
    a.cos_alpha = std::cos(a.alpha);
    a.tan_beta_minus_phi = std::tan(a.beta - a.phi);
    return a;
}

const SandAngles& Sand_Angles_At_Node(int k, double phi, double K0) {
    struct Kept {
        bool computed = false;
        SandAngles a;
    };
    // One slot per node, kept between calls; the returned reference sees new values once the same
    // node is asked for with another phi or K0.
    static constinit std::array<Kept, kMaxNodes + 1> kept{};
    Kept& n = kept.at(static_cast<std::size_t>(k));
    // Compared as given: a phi that is not a number is never the one kept.
    if (!n.computed || !(n.a.phi == phi) || !(n.a.K0 == K0)) {
        n.a = Sand_Angles(phi, K0);
        n.computed = true;
    }
    return n.a;
}

double Sand_Slope_Margin(double theta, double phi) {
    const double ct = std::cos(std::fabs(theta)), cp = std::cos(phi);
    return ct * ct - cp * cp;
}

// A slope steeper than phi makes the margin negative and the root not-a-number: 30 degrees on phi
// 20 gives 0.750 - 0.883 = -0.133.
double Sand_Sloping_Ka(double theta, double phi) {
    const double ct = std::cos(std::fabs(theta));
    const double r = std::sqrt(Sand_Slope_Margin(theta, phi));
    return ct * (ct - r) / (ct + r);
}

double Sand_Wedge_Resistance(const SandAngles& a, double gamma, double z, double b, double Ka, double G, double D2) {
    const double tphi = a.tan_phi, sb = a.sin_beta, tb = a.tan_beta, ta = a.tan_alpha;
    const double tbp = a.tan_beta_minus_phi;
    return gamma * z *
           (a.K0 * z * tphi * sb * G / (tbp * a.cos_alpha) + tb / tbp * (b * D2 + z * tb * ta * D2 * D2) +
            a.K0 * z * tb * (tphi * sb - ta) * G - Ka * b);
}

// f must not be zero. Level ground, t = 0, gives 1; t = 0.5 with f = 1.5 gives D1 = 1/3 and about
// 0.815.
double Sand_Sloping_G(double t, double f) {
    const double D1 = t / f;
    return 4.0 * D1 * D1 * D1 - 3.0 * D1 * D1 + 1.0;
}

double Sand_Flow_Resistance(const SandAngles& a, double gamma, double depth, double b) {
    const double tb = a.tan_beta;
    const double tb4 = tb * tb * tb * tb;
    return b * gamma * depth * (a.Ka * (tb4 * tb4 - 1.0) + a.K0 * a.tan_phi * tb4);
}

double Sand_Layer_Subgrade_Modulus(int L, double xv, bool& default_k) {
    SoilLayerTableRecord& layers = SoilLayerTable;
    // The flag is only ever set here, and the zero returned with it is for the caller to replace.
    if (layers.KLayerTop(L) <= 0.0) {
        default_k = true;
        layers.KLayerTop(L) = 0.0;
        layers.KLayerBottom(L) = 0.0;
    }
    const double top = layers.KLayerTop(L), bottom = layers.KLayerBottom(L);
    // Equal ends skip the division by layer thickness. Otherwise k is linear in depth and not
    // clamped: 20 to 40 over depths 10 to 20 gives 30 at 15.
    if (top == bottom) return top;
    return top + (bottom - top) * (xv - layers.XLayerTop(L)) / (layers.XLayerBottom(L) - layers.XLayerTop(L));
}

}  // namespace tovak
