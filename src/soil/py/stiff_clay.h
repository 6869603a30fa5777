/*
** What the three stiff-clay criteria share: the subgrade modulus k of a
** layer, the two-node average strength kept for the layering correction,
** and the stop for a modulus that no spring can have.
**
** It also holds the quarter-power curves of Welch and Reese, shared by stiff
** clay without free water and stiff clay without free water using k: the
** algorithm lives here once; each criterion's source gives the rules in
** which the two differ and its own report block, error block and plot texts.
*/
#ifndef TOVAK_SOIL_PY_STIFF_CLAY_H
#define TOVAK_SOIL_PY_STIFF_CLAY_H

#include <limits>
#include <string_view>

#include "soil/py/py_frame.h"

namespace tovak {

// Number of points of every printed stiff-clay curve.
inline constexpr int kStiffClayCurvePoints = 17;

// A layer 1 or 2 ending above the pile head by more than this sends every
// curve to the depth below the top of layer 1.
inline constexpr double kStiffClayLayerAboveHead = 1e-8;

// Below this, c counts as zero at a node after the first of the range.
inline constexpr double kStiffClayZeroCohesion = 1e-10;

// The subgrade modulus of layer L at soil depth xv, on the line through
// KLayerTop(L) and KLayerBottom(L); a bottom value of 0 or below is first
// replaced by the top value in the record itself, so the layer has one k. No
// default is applied here.
double Stiff_Clay_Layer_K(int L, double xv);

// The strength c at node n (PY_Strength) with the stiff clays' test: a zero
// strength is accepted at the first node (a clay whose strength grows from
// nothing at its top), a negative one nowhere, since it would make a
// negative spring. Else the criterion's input error `zero_block` goes to
// the run-message file and the report, the run stops with `code` and
// `number`, and false is returned.
bool Stiff_Clay_Strength(const PyNode& n, std::string_view zero_block, std::string_view code, int number, double& c,
                         bool& at_layer_point);

// Stores Es as EsNode(k) in store mode. A negative or infinite modulus (a
// negative subgrade modulus or p-multiplier, a sloping-ground factor past
// its range) would make the solver return a solution of no meaning:
// run-time error 51 writes its block to the run-message file and the report
// and stops the run, and false is returned. A modulus that is not a number
// is stored as it is: the initial pass sets it to 0, and in the iterations
// the solution it spoils stops the run with run-time error 28.
bool Stiff_Clay_Store_Modulus(int L, int k, double Es);
// Whether Es is a modulus Stiff_Clay_Store_Modulus stores without stopping.
// Inline: a pass over kept states asks it at every node.
// (Not a number, or neither negative nor infinite: the two tests below are
// false for a NaN.)
inline bool Stiff_Clay_Storable_Modulus(double Es) { return !(Es < 0.0) && Es != std::numeric_limits<double>::infinity(); }

// ---- Welch and Reese: p = 0.5 pu (y / y50)^(1/4), pu reached at 16 y50

// The values of one node (or printed depth) that the report blocks show.
struct WelchReeseNode {
    int layer = 0;
    int k = 0;  // node, or printed depth
    PyNodeDepths d;
    double z = 0.0;      // depth at which the curve is evaluated
    double b = 0.0;
    double c = 0.0;
    double gamma = 0.0;  // average effective unit weight
    double e50 = 0.0;    // as used (input or default)
    double ca_layer_1 = 0.0;  // in layer 1: the average strength from the ground surface
    double ks = 0.0;     // subgrade modulus as used (with k only)
    double pct = 0.0;    // wedge resistance, sloping-ground factor applied
    double pcd = 0.0;    // flow resistance
    double pu = 0.0;
    double y50 = 0.0;
    double pm = 1.0;
    double ym = 1.0;
};

struct WelchReeseVariant {
    // With k: the initial line k z y bounds the curve and is the modulus at
    // zero deflection; k from the layer, or by strength class when its top
    // value is exactly 0. Without: the secant at 2e-5 b, with the multipliers.
    bool with_k;
    // The number of cycles raised to 1 when below 1 (else only when exactly 0).
    bool cycles_at_least_one;
    int warning_low_us, warning_high_us, warning_low_si, warning_high_si;
    // The criterion's name and short name, for the refusal of a default in
    // general units.
    std::string_view name;
    // The input error of a strength that makes no spring, as a whole layout.
    std::string_view zero_cohesion_block;
    // The report block, plot Line 7 and the column header.
    void (*print_description)(const WelchReeseNode& n);
    // One point of the curve: its report line and plot Line 8.
    void (*print_point)(int point, double y, double p);
};

// One call of a Welch-Reese criterion routine for layer L (store or print mode).
void Compute_PY_Welch_Reese_Clay(int L, const WelchReeseVariant& variant);

// The strength class 0 .. 3 of c (psi in US customary units, kPa in SI; general
// units have no defaults) that picks the default epsilon-50 and k of the
// Welch-Reese clays and of cemented silt: one set of bounds, in kPa the psi
// bounds converted exactly.
int Welch_Reese_Strength_Class(double c, int iunits);

// The default epsilon-50 by strength class.
double Welch_Reese_Default_E50(double c, int iunits);

// The default subgrade modulus by strength class and loading (pci, kN/m3).
double Welch_Reese_Default_K(double c, int iunits, bool cyclic);

}  // namespace tovak

#endif
