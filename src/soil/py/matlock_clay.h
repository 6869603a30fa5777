/*
** Matlock's soft-clay curves, shared by the soft-clay criterion (J = 0.5) and
** the soft-clay criterion with a user J. The algorithm lives here once; each
** criterion's source gives the few rules in which the two differ and its own
** report block, error blocks and plot texts.
*/
#ifndef TOVAK_SOIL_PY_MATLOCK_CLAY_H
#define TOVAK_SOIL_PY_MATLOCK_CLAY_H

#include <string_view>

#include "soil/py/py_frame.h"

namespace tovak {

// The values of one node (or printed depth) that the report blocks show.
struct MatlockClayNode {
    int layer = 0;
    int k = 0;          // node, or printed depth
    int first = 0;      // first and last node of the range
    int last = 0;
    PyNodeDepths d;
    double Xr = 0.0;    // transition depth
    double z = 0.0;     // depth at which the curve is evaluated
    double b = 0.0;
    double gamma = 0.0; // average effective unit weight
    double c = 0.0;
    double e50 = 0.0;   // as used (input or default)
    double J = 0.0;
    double Np = 0.0;    // flat ground, before the sloping factor
    double y50 = 0.0;
    double pm = 1.0;
    double ym = 1.0;
    double positive_factor = 1.0;  // sloping-ground factors of the report
    double negative_factor = 1.0;
    double S = 1.0;                // factor applied
    double pu = 0.0;
    double pc = 0.0;
};

struct MatlockClayVariant {
    bool looks_up_J;                 // J from the layer points at every node (else JDefault)
    bool z0_below_transition;        // z := z0 where xv exceeds the transition depth
    int no_default_e50_status;       // set directly in general units when e50 <= 0
    PyNotANumberBlock nan_initial;   // modulus for small deflections not a number
    PyNotANumberBlock nan_secant;    // secant modulus not a number
    // c below 1e-10 at a node after the first, or below 0 at the first: the
    // criterion's input error.
    // Its block (the layout up to the c(x) value, without the closing
    // parenthesis), its code and its number.
    std::string_view zero_cohesion_block;
    std::string_view zero_cohesion_code;
    int zero_cohesion_number;
    // The report block up to the multipliers, and plot Line 7.
    void (*print_description)(const MatlockClayNode& n);
    // The sloping-ground factors and the ultimate resistances.
    void (*print_resistances)(const MatlockClayNode& n);
    // One point of the curve: its report line and plot Line 8.
    void (*print_point)(int point, double y, double p);
};

// The closing line of both criteria's not-a-number blocks.
inline constexpr std::string_view kMatlockNotANumberAdvice =
    "This problem is usually due to a required soil property or a y-multiplier equal to zero.";

// True when the printed blocks take the cyclic heading.
bool Matlock_Cyclic_Heading();

// Number of points of a printed curve.
inline constexpr int kMatlockCurvePoints = 17;

// One call of a Matlock criterion routine for layer L (store or print mode).
void Compute_PY_Matlock_Clay(int L, const MatlockClayVariant& variant);

// The static resistance c b Np of flat ground that the report blocks show.
// Np divides by c, so where c is zero (accepted at the top of a range) the
// product is taken multiplied out, 3 c b + gamma' z b + J c z, which stays
// finite.
double Matlock_Static_Flat_Pu(const MatlockClayNode& n);

// The default epsilon-50 by strength class (c in psi in US customary units,
// kPa in SI; general units have no default).
double Matlock_Default_E50(double c, int iunits);

}  // namespace tovak

#endif
