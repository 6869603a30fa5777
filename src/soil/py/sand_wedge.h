/*
** The friction resistances that the Reese sand, API sand and cemented-silt
** criteria share: the earth-pressure coefficients of a friction angle, the
** wedge resistance near the surface (level ground, or with the sloping-ground
** factors of Reese and others) and the flow resistance at depth, plain
** formulas over their arguments; the angles a node keeps; and the subgrade
** modulus of a sand layer.
*/
#ifndef TOVAK_SOIL_PY_SAND_WEDGE_H
#define TOVAK_SOIL_PY_SAND_WEDGE_H

namespace tovak {

// Thresholds the sand-type criteria share.
namespace sand_limits {
inline constexpr double kZeroFriction = 1e-10;  // a friction angle (radians) below this counts as zero
inline constexpr double kLowFriction = 20.0;    // degrees outside this range are warned about
inline constexpr double kHighFriction = 48.0;
inline constexpr double kNoSlopeMargin = 1e-10;  // a slope margin below this: the slope reaches phi
inline constexpr double kLevelGround = 1e-10;    // slopes (radians) at or below this are level ground
inline constexpr double kSignThreshold = 1e-14;  // the sign threshold of deflection and slope
inline constexpr double kPositiveFactor = 1e-20;   // a sloping factor above this: the sloping wedge
inline constexpr double kVanishingFactor = 1e-10;  // at or below this the flow resistance stands in
inline constexpr double kSmallDeflection = 1e-14;  // below this the modulus is the initial slope
inline constexpr double kBottomAboveHead = -1e-8;  // a layer bottom above the pile head
}  // namespace sand_limits

// The angles and coefficients of friction angle phi (radians) with the
// at-rest coefficient K0: alpha = phi / 2, beta = pi / 4 + phi / 2, Kp =
// tan^2 beta and the Rankine active coefficient Ka = tan^2(pi / 4 - alpha);
// and the functions of the angles that the resistances take.
struct SandAngles {
    double phi = 0.0;
    double alpha = 0.0;
    double beta = 0.0;
    double K0 = 0.0;
    double Kp = 0.0;
    double Ka = 0.0;
    double tan_phi = 0.0;
    double tan_alpha = 0.0;
    double tan_beta = 0.0;
    double sin_beta = 0.0;
    double cos_alpha = 0.0;
    double tan_beta_minus_phi = 0.0;
};
SandAngles Sand_Angles(double phi, double K0);

// Sand_Angles(phi, K0) for node (or printed depth) k. The angles depend only
// on the layer and the node's depth, not on the iteration: each node keeps
// those it was last given and computes them again only for another phi or K0.
const SandAngles& Sand_Angles_At_Node(int k, double phi, double K0);

// cos^2|theta| - cos^2 phi: not positive when the slope reaches the friction angle.
double Sand_Slope_Margin(double theta, double phi);
// The active coefficient for ground sloping at |theta| (the Rankine form):
// cos|theta| (cos|theta| - sqrt d) / (cos|theta| + sqrt d), d the slope margin.
double Sand_Sloping_Ka(double theta, double phi);

// The wedge resistance at depth z for width b and unit weight gamma, with the
// active coefficient Ka and the sloping-ground terms G (on the two K0 terms)
// and D2 = 1 / f (b D2 + z tan beta tan alpha D2^2); G = D2 = 1 is level ground.
double Sand_Wedge_Resistance(const SandAngles& a, double gamma, double z, double b, double Ka, double G = 1.0,
                             double D2 = 1.0);
// G = 4 D1^3 - 3 D1^2 + 1 with D1 = t / f, the sloping-ground factor of the K0 terms.
double Sand_Sloping_G(double t, double f);

// The flow resistance b gamma depth [Ka (tan^8 beta - 1) + K0 tan phi
// tan^4 beta] with the Rankine Ka.
double Sand_Flow_Resistance(const SandAngles& a, double gamma, double depth, double b);

// The subgrade modulus k of sand layer L at soil depth xv, linear between
// KLayerTop(L) and KLayerBottom(L) (the top value when the two are equal). A
// top value of 0 or below asks for the default: both values of the layer are
// then set to 0, `default_k` is set and 0 is returned.
double Sand_Layer_Subgrade_Modulus(int L, double xv, bool& default_k);

}  // namespace tovak

#endif
