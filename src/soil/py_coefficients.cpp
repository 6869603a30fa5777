/*
** Coefficient functions of the p-y criteria. Every constant is the
** single-precision value the curves were fitted with, widened to double.
*/
#include "soil/py_coefficients.h"

#include <algorithm>
#include <numbers>

#include "engine/error_stop.h"
#include "engine/report/channels.h"
#include "engine/report/format.h"

namespace tovak {
namespace {

constexpr double F(float v) { return static_cast<double>(v); }

}  // namespace

const SandCoefficientTable SandTableXoverB = {F(0.0f), F(0.5f), F(1.0f), F(1.5f), F(2.0f),
                                              F(2.5f), F(3.0f), F(4.0f), F(5.0f), F(6.0f)};
const SandCoefficientTable SandTableAs = {F(2.83f), F(2.48f), F(2.11f), F(1.76f), F(1.48f),
                                          F(1.23f), F(1.06f), F(0.90f), F(0.88f), F(0.88f)};
const SandCoefficientTable SandTableBs = {F(2.14f), F(1.83f), F(1.54f), F(1.27f), F(1.05f),
                                          F(0.86f), F(0.71f), F(0.53f), F(0.50f), F(0.50f)};
const SandCoefficientTable SandTableAc = {F(0.75f), F(0.93f), F(1.07f), F(1.11f), F(1.03f),
                                          F(0.98f), F(0.94f), F(0.90f), F(0.88f), F(0.88f)};
const SandCoefficientTable SandTableBc = {F(0.53f), F(0.72f), F(0.83f), F(0.86f), F(0.82f),
                                          F(0.77f), F(0.70f), F(0.55f), F(0.55f), F(0.55f)};

double fn_Coef_at_XoverB(double depth, double width, const SandCoefficientTable& ordinates,
                         const SandCoefficientTable& abscissas) {
    const double r = depth / width;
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

double fn_As_Stiff_Clay(double r) {
    if (r > F(3.3f)) return F(0.6f);
    const double v = (F(0.0068981f) * r * r + F(0.2958796f)) * r + (F(0.2345f) - F(0.0786111f) * r * r);
    return std::min(F(0.6f), v);
}

double fn_Ac_Stiff_Clay(double r) {
    if (r > F(1.5f)) return F(0.3f);
    const double v = (F(0.011667f) * r * r + F(0.153333f)) * r + (F(0.2f) - F(0.075f) * r * r);
    return std::min(F(0.3f), v);
}

double fn_API_Sand_Default_k(double phi, double gamma, int iunits) {
    if (iunits == 3) {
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
    if (iunits != 1 && iunits != 2) return 0.0;
    const bool si = iunits == 2;
    const double deg = phi * 180.0 / std::numbers::pi;
    const bool above_water = si ? gamma > F(12.225f) : gamma > F(0.045f);
    const double lower = F(27.6423f);
    if (deg > 45.0) {
        if (above_water) return si ? F(107143.71f) : F(394.71298f);
        return si ? F(62097.758f) : F(228.76556f);
    }
    double k;
    if (deg < lower)
        k = (above_water ? F(10.206787f) : F(10.206726f)) * deg / lower;
    else if (above_water)
        k = (F(0.4168f) * deg - F(8.1254f)) * deg - F(83.664f);
    else
        k = ((F(0.0166f) * deg - F(1.55262f)) * deg + F(58.42955f)) * deg - F(769.18353f);
    return si ? k * F(271.44714f) : k;
}

}  // namespace tovak
