/*
** Square strand layouts.
*/
#include "input/strand_layouts.h"

namespace tovak {
namespace {

// n = 4q + r. nb strands on the bottom and on the top side (corners
// included), nv on each vertical side (corners excluded).
void Square_Layout(BarArray& x, BarArray& y, double W, double c, double d, int n, bool extra_on_vertical_sides,
                   bool& success) {
    if (!Square_Layout_Takes(n)) {
        success = false;
        return;
    }
    success = true;
    if (n < 1) return;
    if (n == 1) {
        x(1) = 0.0;
        y(1) = 0.0;
        return;
    }
    const double a = (W - d) / 2.0 - c;
    const int q = n / 4;
    const int r = n % 4;
    int nb = q + 1;
    int nv = q - 1;
    if (r >= 2) {
        if (extra_on_vertical_sides) {
            ++nv;
        } else {
            ++nb;
        }
    }
    // n >= 4, so nb >= 2 and nv >= 0: neither spacing divides by zero.
    const double hb = 2.0 * a / (nb - 1);
    const double hv = 2.0 * a / (nv + 1);
    const int offset = (nv - 1) / 2 + 1;  // even nv: half a spacing towards the upper right corner
    int i = 0;
    auto put = [&](double xi, double yi) {
        ++i;
        x(i) = xi;
        y(i) = yi;
    };
    for (int k = 0; k <= nb - 1; ++k) put(-a + k * hb, -a);
    for (int k = 1; k <= nv; ++k) put(a, (k - offset) * hv);
    put(a, a);
    for (int k = 1; k <= nb - 1; ++k) put(a - k * hb, a);
    for (int k = 1; k <= nv; ++k) put(-a, -(k - offset) * hv);
    if (r == 1 || r == 3) put(0.0, 0.0);
}

}  // namespace

bool Square_Layout_Takes(int n) { return n != 2 && n != 3 && n <= kMaxBars; }

void Autoposition_Strands_Layout1(BarArray& x, BarArray& y, double W, double c, double d, int n, bool& success) {
    Square_Layout(x, y, W, c, d, n, false, success);
}

void Autoposition_Strands_Layout2(BarArray& x, BarArray& y, double W, double c, double d, int n, bool& success) {
    Square_Layout(x, y, W, c, d, n, true, success);
}

}  // namespace tovak
