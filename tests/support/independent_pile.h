/*
** An independent solution of a laterally loaded pile on nonlinear springs,
** for checking whole runs: it shares no code with the engine's solver or its
** criteria, only the differential equation.
**
**     EI y'''' + P y'' + p(y, x) = 0,   M = EI y'',   V = EI y''' + P y'
**
** x runs down from the pile head (0) to the tip (L), P is the axial load
** (compression positive) and p(y, x) the soil resistance per length, of the
** sign of y. The head takes a shear and either a moment (free head) or a
** zero slope (fixed head); the tip is free (M = V = 0). The equation is
** set out by central differences on a fine grid with two imaginary nodes at
** each end, and the springs p / y are found by secant iteration. On the
** grid sizes used here the discretisation error is far below the engine's:
** the comparison then measures the engine's curves and its solution, not
** this grid.
*/
#ifndef TOVAK_TESTS_SUPPORT_INDEPENDENT_PILE_H
#define TOVAK_TESTS_SUPPORT_INDEPENDENT_PILE_H

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tovak::test {

enum class IndependentHead {
    Free,   // shear and moment given
    Fixed,  // shear given, slope zero
};

struct IndependentPile {
    double EI = 0.0;
    double L = 0.0;
    double axial = 0.0;  // compression positive
    IndependentHead head = IndependentHead::Free;
    double head_shear = 0.0;
    double head_moment = 0.0;  // free head only
    // Soil resistance per length at deflection y and depth x below the head.
    std::function<double(double y, double x)> p;
    // Finer grids lose more to round-off (the differences of the fourth
    // derivative) than they gain: 1000 keeps both near 1e-6 of the result.
    int increments = 1000;
    // Iteration ends when no deflection changes by more than this fraction
    // of the largest deflection; after max_iterations a change below
    // settled_change is accepted.
    double tolerance = 1.0e-11;
    int max_iterations = 300;
    double settled_change = 1.0e-5;
};

struct IndependentSolution {
    std::vector<double> x, y, M;  // nodes 0 .. increments
    double head_deflection = 0.0;
    double largest_moment = 0.0;  // largest magnitude, sign kept
    double depth_of_largest_moment = 0.0;
    int iterations = 0;
    double last_change = 0.0;  // of the last iteration, relative to the largest deflection
};

namespace independent_detail {

// A banded system A u = f with at most kBand entries each side of the
// diagonal, solved by Gaussian elimination with partial pivoting (the rows
// of the end conditions are not diagonally dominant). Pivoting widens the
// upper band by kBand, which the row storage allows for.
class BandedSystem {
public:
    static constexpr int kBand = 4;
    explicit BandedSystem(int n) : n_(n), a_(static_cast<std::size_t>(n) * kWidth, 0.0), f_(n, 0.0) {}

    double& at(int row, int col) {
        const int off = col - row + kBand;
        if (off < 0 || off >= kWidth) throw std::out_of_range("banded system: entry outside the band");
        return a_[static_cast<std::size_t>(row) * kWidth + off];
    }
    double& rhs(int row) { return f_[row]; }

    std::vector<double> Solve() {
        for (int j = 0; j < n_; ++j) {
            int p = j;
            for (int r = j + 1; r <= std::min(n_ - 1, j + kBand); ++r)
                if (std::fabs(at(r, j)) > std::fabs(at(p, j))) p = r;
            if (at(p, j) == 0.0) throw std::runtime_error("banded system: singular");
            if (p != j) {
                // Columns left of j hold only the eliminated part, which the
                // back substitution does not need.
                for (int c = j; c <= std::min(n_ - 1, j + 2 * kBand); ++c) std::swap(at(j, c), at(p, c));
                std::swap(f_[j], f_[p]);
            }
            for (int r = j + 1; r <= std::min(n_ - 1, j + kBand); ++r) {
                const double m = at(r, j) / at(j, j);
                if (m == 0.0) continue;
                for (int c = j; c <= std::min(n_ - 1, j + 2 * kBand); ++c) at(r, c) -= m * at(j, c);
                f_[r] -= m * f_[j];
            }
        }
        std::vector<double> u(n_, 0.0);
        for (int j = n_ - 1; j >= 0; --j) {
            double s = f_[j];
            for (int c = j + 1; c <= std::min(n_ - 1, j + 2 * kBand); ++c) s -= at(j, c) * u[c];
            u[j] = s / at(j, j);
        }
        return u;
    }

private:
    // Rows keep kBand entries below the diagonal and 2 kBand above it.
    static constexpr int kWidth = 3 * kBand + 1;
    int n_;
    std::vector<double> a_, f_;
};

}  // namespace independent_detail

// The secant spring p(y) / y at deflection y; at y = 0 the slope of the curve
// at a deflection far below any that matters.
inline double Independent_Secant(const IndependentPile& pile, double y, double x) {
    const double yy = std::fabs(y) < 1.0e-12 ? 1.0e-12 : std::fabs(y);
    return pile.p(yy, x) / yy;
}

inline IndependentSolution Solve_Independent_Pile(const IndependentPile& pile) {
    const int n = pile.increments;
    const double h = pile.L / n, EI = pile.EI, P = pile.axial;
    const double h2 = h * h, h3 = h2 * h, h4 = h3 * h;
    // Unknown j is y at node j - 2: nodes -2 .. n + 2.
    const int N = n + 5;
    std::vector<double> y(n + 1, 0.0), Es(n + 1, 0.0);
    for (int i = 0; i <= n; ++i) Es[i] = Independent_Secant(pile, 0.0, i * h);

    IndependentSolution s;
    std::vector<double> u;
    for (s.iterations = 1; s.iterations <= pile.max_iterations; ++s.iterations) {
        independent_detail::BandedSystem A(N);
        // Row 0: head shear; row 1: head moment or slope.
        A.at(0, 0) = -EI / (2 * h3);
        A.at(0, 1) = EI / h3 - P / (2 * h);
        A.at(0, 3) = -EI / h3 + P / (2 * h);
        A.at(0, 4) = EI / (2 * h3);
        A.rhs(0) = pile.head_shear;
        if (pile.head == IndependentHead::Free) {
            A.at(1, 1) = EI / h2;
            A.at(1, 2) = -2 * EI / h2;
            A.at(1, 3) = EI / h2;
            A.rhs(1) = pile.head_moment;
        } else {
            A.at(1, 1) = -1.0 / (2 * h);
            A.at(1, 3) = 1.0 / (2 * h);
        }
        // Rows 2 .. n + 2: the equation at node i (unknowns i .. i + 4).
        for (int i = 0; i <= n; ++i) {
            const int r = i + 2;
            A.at(r, i) = EI / h4;
            A.at(r, i + 1) = -4 * EI / h4 + P / h2;
            A.at(r, i + 2) = 6 * EI / h4 - 2 * P / h2 + Es[i];
            A.at(r, i + 3) = -4 * EI / h4 + P / h2;
            A.at(r, i + 4) = EI / h4;
        }
        // Tip: zero moment and zero shear.
        A.at(n + 3, n + 1) = 1.0;
        A.at(n + 3, n + 2) = -2.0;
        A.at(n + 3, n + 3) = 1.0;
        A.at(n + 4, n) = -EI / (2 * h3);
        A.at(n + 4, n + 1) = EI / h3 - P / (2 * h);
        A.at(n + 4, n + 3) = -EI / h3 + P / (2 * h);
        A.at(n + 4, n + 4) = EI / (2 * h3);
        u = A.Solve();

        double change = 0.0, largest = 0.0;
        for (int i = 0; i <= n; ++i) {
            change = std::max(change, std::fabs(u[i + 2] - y[i]));
            largest = std::max(largest, std::fabs(u[i + 2]));
            y[i] = u[i + 2];
        }
        s.last_change = largest > 0.0 ? change / largest : 0.0;
        if (s.last_change <= pile.tolerance) break;
        for (int i = 0; i <= n; ++i) Es[i] = Independent_Secant(pile, y[i], i * h);
    }
    // A curve whose secant modulus jumps (a straight start meeting a power
    // law) can leave a node near a zero crossing flipping across the jump
    // for ever; the rest of the pile has settled by then.
    if (s.iterations > pile.max_iterations && s.last_change > pile.settled_change)
        throw std::runtime_error("independent pile: no convergence");

    s.x.resize(n + 1);
    s.M.resize(n + 1);
    s.y = y;
    for (int i = 0; i <= n; ++i) {
        s.x[i] = i * h;
        s.M[i] = EI * (u[i + 1] - 2 * u[i + 2] + u[i + 3]) / h2;
        if (std::fabs(s.M[i]) > std::fabs(s.largest_moment)) {
            s.largest_moment = s.M[i];
            s.depth_of_largest_moment = s.x[i];
        }
    }
    s.head_deflection = y[0];
    return s;
}

}  // namespace tovak::test

#endif
