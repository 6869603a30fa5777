/*
** Coefficient functions of the p-y criteria. Every constant is the
** single-precision value the curves were fitted with, widened to double.
*/
#include "soil/py_coefficients.h"

#include <algorithm>
#include <optional>

#include "engine/error_stop.h"
#include "engine/model/codes.h"
#include "engine/model/unit_factors.h"
#include "engine/report/channels.h"
#include "engine/report/format.h"

namespace tovak {

// All five tables share one index, so entry i of each ordinate table belongs to abscissa i here.
// The abscissas must strictly increase because the interpolation divides by their differences, and
// their spacing widens from 0.5 to 1 after 3.
const SandCoefficientTable SandTableXoverB = {double(0.0f), double(0.5f), double(1.0f), double(1.5f), double(2.0f),
                                              double(2.5f), double(3.0f), double(4.0f), double(5.0f), double(6.0f)};
const SandCoefficientTable SandTableAs = {double(2.83f), double(2.48f), double(2.11f), double(1.76f), double(1.48f),
                                          double(1.23f), double(1.06f), double(0.90f), double(0.88f), double(0.88f)};
const SandCoefficientTable SandTableBs = {double(2.14f), double(1.83f), double(1.54f), double(1.27f), double(1.05f),
                                          double(0.86f), double(0.71f), double(0.53f), double(0.50f), double(0.50f)};
const SandCoefficientTable SandTableAc = {double(0.75f), double(0.93f), double(1.07f), double(1.11f), double(1.03f),
                                          double(0.98f), double(0.94f), double(0.90f), double(0.88f), double(0.88f)};
const SandCoefficientTable SandTableBc = {double(0.53f), double(0.72f), double(0.83f), double(0.86f), double(0.82f),
                                          double(0.77f), double(0.70f), double(0.55f), double(0.55f), double(0.55f)};

// With the static A table at depth / width = 3.5, the first abscissa above is 4.0 (i = 7), which
// gives 1.06 + (0.90 - 1.06) * 0.5 / 1.0 = 0.98. The width must not be zero.
double fn_Coef_at_XoverB(double depth, double width, const SandCoefficientTable& ordinates,
                         const SandCoefficientTable& abscissas) {
    const double r = depth / width;
    // The test is strict: a ratio of exactly 6 finds no abscissa above it in the scan, keeps i = 9
    // and interpolates to the last ordinate.
    if (r > abscissas[9]) return ordinates[9];
    // Zero-based: segment (i - 1, i) with the first abscissa(i) above r.
    std::size_t i = 9;
    for (std::size_t k = 1; k <= 9; ++k)
        if (abscissas[k] > r) {
            i = k;
            break;
        }
    return ordinates[i - 1] +
           (ordinates[i] - ordinates[i - 1]) * (r - abscissas[i - 1]) / (abscissas[i] - abscissas[i - 1]);
}

// A cubic in r with its terms regrouped, starting at 0.2345 for r = 0. At r = 3.3 it gives about
// 0.603, so the minimum keeps the join with the constant 0.6 from overshooting.
double fn_As_Stiff_Clay(double r) {
    if (r > double(3.3f)) return double(0.6f);
    const double v = (double(0.0068981f) * r * r + double(0.2958796f)) * r + (double(0.2345f) - double(0.0786111f) * r * r);
    return std::min(double(0.6f), v);
}

// Built like the As function: 0.2 at r = 0, 0.29 at r = 1, and about 0.3006 at r = 1.5, which the
// minimum cuts to 0.3.
double fn_Ac_Stiff_Clay(double r) {
    if (r > double(1.5f)) return double(0.3f);
    const double v = (double(0.011667f) * r * r + double(0.153333f)) * r + (double(0.2f) - double(0.075f) * r * r);
    return std::min(double(0.3f), v);
}

bool Above_Water_Table(double gamma, int iunits) {
    const double pci = double(0.045f);  // the single-precision value widened
    const std::optional<double> bound = US_Bound_In_Units(pci, kExactKnPerM3PerPci, iunits);
    // A weight equal to the bound counts as below the water table.
    return bound && gamma > *bound;
}

double fn_API_Sand_Default_k(double phi, double gamma, int iunits) {
    if (iunits == kUnitsGeneral) {
        for (Channel ch : {Report, Message})
            Write_Layout(ch,
                         "(/,/,'**** Runtime Error No. 13 ****',/,/,"
                         "'Problem:  General units have been selected for use in computations in      ',/,"
                         "'combination with default values of k for a layer classified as API sand    ',/,"
                         "'criteria. This combination of data cannot be used because Tovak cannot     ',/,"
                         "'compute default values of subgrade modulus in general units.               ',/,/,"
                         "'Solution:  You must select either US customary for SI units for the        ',/,"
                         "'units of computation to use a default value for subgrade subgrade modulus  ',/,"
                         "'for the API sand criteria or enter an appropriate proper value by entering ',/,"
                         "'a non-zero for k.')");
        Stop_With_Error_Code("RUN00013", 213);
        return 0.0;
    }
    // Past this line the units are either US or SI, so a false si means US.
    if (iunits != kUnitsUS && iunits != kUnitsSI) return 0.0;
    const bool si = iunits == kUnitsSI;
    const double deg = Radians_To_Degrees(phi);
    const bool above_water = Above_Water_Table(gamma, iunits);
    const double lower = double(27.6423f);
    // The plateaus continue the polynomials from their values at 45 degrees, about 394.7 and 228.8
    // pci; the SI figures are already converted.
    if (deg > 45.0) {
        if (above_water) return si ? double(107143.71f) : double(394.71298f);
        return si ? double(62097.758f) : double(228.76556f);
    }
    double k;
    // A line through zero replaces the polynomials at small angles, where they turn negative: the
    // one for above water gives about -26 at 25 degrees. Both lines meet their polynomial at the
    // lower limit, near 10.207.
    if (deg < lower)
        k = (above_water ? double(10.206787f) : double(10.206726f)) * deg / lower;
    else if (above_water)
        k = (double(0.4168f) * deg - double(8.1254f)) * deg - double(83.664f);
    else
        k = ((double(0.0166f) * deg - double(1.55262f)) * deg + double(58.42955f)) * deg - double(769.18353f);
    // The fits are in pci, so SI converts only here. At 35 degrees above water, k is about 142.5
    // pci, or roughly 38,690 kN/m3.
    return si ? k * double(271.44714f) : k;
}

}  // namespace tovak
