/*
** Bars in bundles on a circle, with run-time errors 39 to 44.
*/
#include "input/bar_circle.h"

#include <cmath>

#include "engine/model/run_status.h"
#include "engine/report/format.h"

namespace tovak {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kHalfRootThree = 0.8660254037844386;
// Bar diameters are compared with this by magnitude, in whatever length unit the caller passes.
constexpr double kLargestBarDiameter = 100.0;

// Writes the message block of run-time error n and records 200 + n.
void Bar_Circle_Error(int n) {
    switch (n) {
        case 39:
            Write_Layout(Report,
                         "('**** RUNTIME ERROR NO. 39 ****',//,'PROBLEM:  Input error for calculation of rebar "
                         "positions.',/,'          Rebar diameter is greater than pile diameter.',/,"
                         "'SOLUTION: Correct pile geometry data.',/)");
            break;
        case 40:
            Write_Layout(Report,
                         "('**** RUNTIME ERROR NO. 40 ****',//,'PROBLEM:  Input error for calculation of rebar "
                         "positions.',/,'          Pile diameter is less than zero.',/,"
                         "'SOLUTION: Correct pile geometry data.',/)");
            break;
        case 41:
            Write_Layout(Report,
                         "('**** RUNTIME ERROR NO. 41 ****',//,'PROBLEM:  Input error for calculation of rebar "
                         "positions.',/,'          Clear cover over rebar is less than zero.',/,"
                         "'SOLUTION: Correct pile geometry data.',/)");
            break;
        case 42:
            Write_Layout(Report,
                         "('**** RUNTIME ERROR NO. 42 ****',//,'PROBLEM:  Input error for calculation of rebar "
                         "positions.',/,'          Number of bar bundles is less than zero or greater than 300.',/,"
                         "'SOLUTION: Correct pile geometry data.',/)");
            break;
        case 43:
            Write_Layout(Report,
                         "('**** RUNTIME ERROR NO. 43 ****',//,'PROBLEM:  Input error for calculation of rebar "
                         "positions.',/,'          Number of bars per bundle is less than zero or greater than 3.',/,"
                         "'SOLUTION: Correct pile geometry data.',/)");
            break;
        case 44:
            Write_Layout(Report,
                         "('**** RUNTIME ERROR NO. 44 ****',//,'PROBLEM:  Calculation error for rebar positions.',/,"
                         "'          Computed diameter of rebar circle is less than or equal to zero.',/,"
                         "'SOLUTION: Correct pile geometry data.',/)");
            break;
        default:
            break;
    }
    // Each call overwrites the status, so when several errors are found in one run of the checks
    // the last one stays: c = 0 with k = 4 writes messages 41 and 43 and leaves 243.
    RunStatus.i_Error_Status = 200 + n;
}

void Place(BarArray& x, BarArray& y, int bar, double radius, double angle) {
    x(bar) = radius * std::cos(angle);
    y(bar) = radius * std::sin(angle);
}

}  // namespace

void Compute_Bar_Positions_On_Circle(BarArray& x, BarArray& y, double D, double c, double& d, int m, int k,
                                     bool& success) {
    // This test uses d as the caller passed it, before an oversized value is set to 0. It also
    // comes ahead of the test on D, so D = 0 with d = 1 reports 39, and 40 needs d <= D <= 0.
    if (d > D) {
        Bar_Circle_Error(39);
        success = false;
        return;
    }
    if (D <= 0.0) {
        Bar_Circle_Error(40);
        success = false;
        return;
    }
    const bool bundles_ok = m >= 1 && m <= kMaxBars;
    const bool per_bundle_ok = k >= 1 && k <= 3;
    if (c <= 0.0) Bar_Circle_Error(41);
    // m*k bars must fit the 300 slots as well as m bundles; the message about
    // the bundle count is the nearest the routine has.
    if (!bundles_ok || (per_bundle_ok && m * k > kMaxBars)) Bar_Circle_Error(42);
    if (!per_bundle_ok) Bar_Circle_Error(43);
    if (std::fabs(d) > kLargestBarDiameter) d = 0.0;
    // Radius to the bar centres: D = 36, d = 1 and c = 3 give 17.5 - 3 = 14.5.
    const double r = (D - d) / 2.0 - c;
    // Stays 0 when r is not positive, which avoids the division and leaves no angular spread
    // within a bundle.
    double ratio = 0.0;
    if (r > 0.0) {
        ratio = d / r;
    } else {
        Bar_Circle_Error(44);
    }

    x.fill(0.0);
    y.fill(0.0);
    // Errors 41 to 44 do not clear this flag, so a caller learns of them from the run status.
    success = true;
    // Keeps every slot index within the arrays. For example, m = 150 with k = 3 would need 450
    // slots, so both arrays stay all zero.
    if (!bundles_ok || !per_bundle_ok || m * k > kMaxBars) return;

    const double step = kTwoPi / m;
    // Half the angle between two touching bars, taking d as an arc: with d = 1 and r = 14.5 it is
    // about 0.0345 radians to each side of the bundle's axis.
    const double delta = ratio / 2.0;
    // The third bar nests against the inner side of the pair, at the height of an equilateral
    // triangle of side d: 14.5 - 0.866 = 13.634.
    const double r3 = r - d * kHalfRootThree;
    if (m == 1 && k == 1) return;  // the one bar at the centre
    // A lone pair touches at the centre, and its y values keep the zeros of the fill. A lone
    // bundle of three goes through the loop instead, on the circle.
    if (m == 1 && k == 2) {
        x(1) = -d / 2.0;
        x(2) = d / 2.0;
        return;
    }
    for (int j = 1; j <= m; ++j) {
        const double theta = (j - 1) * step;
        switch (k) {
            case 1:
                Place(x, y, j, r, theta);
                break;
            case 2:
                Place(x, y, 2 * j - 1, r, theta - delta);
                Place(x, y, 2 * j, r, theta + delta);
                break;
            // Only k = 3 arrives here. Bundle 2 fills slots 4 and 5 with the outer pair and slot 6
            // with the inner bar.
            default:
                Place(x, y, 3 * j - 2, r, theta - delta);
                Place(x, y, 3 * j - 1, r, theta + delta);
                Place(x, y, 3 * j, r3, theta);
                break;
        }
    }
}

}  // namespace tovak
