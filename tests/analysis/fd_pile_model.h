/*
** The engine's finite-difference model of a uniform elastic pile, set out
** independently as one dense system: unknowns y(-1), y(0), y(1) .. y(v) with
** the interior rows, the two tip rows (zero moment, zero shear) and two head
** rows (the shear, and the moment or the slope). Its critical thrust, where
** the system becomes singular, is found from the sign of its determinant;
** and it can be solved for a head shear.
**
**   interior row k:  R y(k-2) + (Ph2 - 4R) y(k-1) + (6R - 2Ph2 + E h^4) y(k)
**                    + (Ph2 - 4R) y(k+1) + R y(k+2) = 0            (k <= v-2)
**   row v-1:  R y(v-3) + (Ph2 - 4R) y(v-2) + (5R - 2Ph2 + E h^4) y(v-1) + (Ph2 - 2R) y(v)
**   row v:    2R y(v-2) - 2(2R - Ph2) y(v-1) + (2R - 2Ph2 + E h^4 + 2 kt h^3) y(v)
**   shear:    y(3) - g y(2) + g y(0) - y(-1) = 2 V h^3 / R,   g = 2 - Ph2 / R
**             (or the given deflection y(1) = Y)
**   moment:   y(2) - 2 y(1) + y(0) = M h^2 / R;   slope: y(2) - y(0) = 2 h S
**   rotational restraint K (moment K times slope), c = h K / (2 R):
**             (1 - c) y(2) - 2 y(1) + (1 + c) y(0) = 0
** with R = EI, E the foundation modulus, h the increment, Ph2 = P h^2 and
** kt the stiffness of a spring at the tip (tip shear kt y(v)). Assembled and
** eliminated in the scalar type asked for: in long double the solution of a
** short pile rigid against its soil keeps the digits a double solution of
** the same equations cannot (its springs are 1e-13 of its bending terms).
*/
#ifndef TOVAK_TESTS_ANALYSIS_FD_PILE_MODEL_H
#define TOVAK_TESTS_ANALYSIS_FD_PILE_MODEL_H

#include <cmath>
#include <utility>
#include <vector>

namespace tovak::test {

// The head's two conditions; with a given deflection the shear row is
// replaced by y(1) = Y (the value passed as V).
enum class FdHead { ShearAndMoment, ShearAndSlope, DeflectionAndMoment, DeflectionAndSlope, ShearAndRotation };

struct FdPile {
    double EI = 0, Es = 0, L = 0;
    int increments = 40;
    FdHead head = FdHead::ShearAndMoment;
    double tip_spring = 0;
    double rotational_stiffness = 0;  // ShearAndRotation

    int Nodes() const { return increments + 1; }
    // Column of y(j), j = -1 .. v.
    static int Col(int j) { return j + 1; }

    // The system at thrust P with a head shear V (moment or slope 0).
    template <class Real>
    void Assemble(double P, double V, std::vector<std::vector<Real>>& A, std::vector<Real>& f) const {
        const int v = Nodes(), n = v + 2;
        const Real h = Real(L) / increments, R = EI, Ph2 = P * h * h, Eh4 = Es * h * h * h * h;
        A.assign(n, std::vector<Real>(n, Real(0)));
        f.assign(n, Real(0));
        int row = 0;
        for (int k = 1; k <= v - 2; ++k, ++row) {
            const Real c[5] = {R, Ph2 - 4 * R, 6 * R - 2 * Ph2 + Eh4, Ph2 - 4 * R, R};
            for (int j = 0; j < 5; ++j) A[row][Col(k - 2 + j)] += c[j];
        }
        {
            const int k = v - 1;
            const Real c[4] = {R, Ph2 - 4 * R, 5 * R - 2 * Ph2 + Eh4, Ph2 - 2 * R};
            for (int j = 0; j < 4; ++j) A[row][Col(k - 2 + j)] += c[j];
            ++row;
        }
        A[row][Col(v - 2)] = 2 * R;
        A[row][Col(v - 1)] = -2 * (2 * R - Ph2);
        A[row][Col(v)] = 2 * R - 2 * Ph2 + Eh4 + 2 * tip_spring * h * h * h;
        ++row;
        const bool deflection = head == FdHead::DeflectionAndMoment || head == FdHead::DeflectionAndSlope;
        if (deflection) {
            A[row][Col(1)] = 1;
            f[row] = V;
        } else {
            const Real g = 2 - Ph2 / R;
            A[row][Col(3)] = 1;
            A[row][Col(2)] = -g;
            A[row][Col(0)] = g;
            A[row][Col(-1)] = -1;
            f[row] = 2 * V * h * h * h / R;
        }
        ++row;
        if (head == FdHead::ShearAndMoment || head == FdHead::DeflectionAndMoment) {
            A[row][Col(2)] = 1;
            A[row][Col(1)] = -2;
            A[row][Col(0)] = 1;
        } else if (head == FdHead::ShearAndRotation) {
            const Real c = h * rotational_stiffness / (2 * R);
            A[row][Col(2)] = 1 - c;
            A[row][Col(1)] = -2;
            A[row][Col(0)] = 1 + c;
        } else {
            A[row][Col(2)] = 1;
            A[row][Col(0)] = -1;
        }
    }

    // Gaussian elimination with partial pivoting: the sign of the
    // determinant, and the solution when `f` is given.
    template <class Real>
    static int Eliminate(std::vector<std::vector<Real>> A, std::vector<Real>* f) {
        const int n = static_cast<int>(A.size());
        int sign = 1;
        for (int j = 0; j < n; ++j) {
            int p = j;
            for (int r = j + 1; r < n; ++r)
                if (std::fabs(A[r][j]) > std::fabs(A[p][j])) p = r;
            if (p != j) {
                std::swap(A[p], A[j]);
                if (f) std::swap((*f)[p], (*f)[j]);
                sign = -sign;
            }
            if (A[j][j] < 0) sign = -sign;
            for (int r = j + 1; r < n; ++r) {
                const Real m = A[r][j] / A[j][j];
                if (m == 0.0) continue;
                for (int l = j; l < n; ++l) A[r][l] -= m * A[j][l];
                if (f) (*f)[r] -= m * (*f)[j];
            }
        }
        if (f) {
            for (int j = n - 1; j >= 0; --j) {
                Real s = (*f)[j];
                for (int l = j + 1; l < n; ++l) s -= A[j][l] * (*f)[l];
                (*f)[j] = s / A[j][j];
            }
        }
        return sign;
    }

    int Determinant_Sign(double P) const {
        std::vector<std::vector<double>> A;
        std::vector<double> f;
        Assemble(P, 0.0, A, f);
        return Eliminate<double>(A, nullptr);
    }

    // The smallest thrust at which the determinant changes sign: a scan in
    // steps of upper / 2000, then bisection to round-off.
    double Critical_Thrust(double upper) const {
        const int s0 = Determinant_Sign(0.0);
        double lo = 0.0, hi = 0.0;
        for (int i = 1; i <= 2000; ++i) {
            hi = upper * i / 2000;
            if (Determinant_Sign(hi) != s0) break;
            lo = hi;
        }
        for (int it = 0; it < 200 && hi - lo > 1e-12 * hi; ++it) {
            const double mid = (lo + hi) / 2;
            (Determinant_Sign(mid) == s0 ? lo : hi) = mid;
        }
        return (lo + hi) / 2;
    }

    // Head deflection y(1) under shear V at thrust P.
    double Head_Deflection(double P, double V) const {
        std::vector<std::vector<double>> A;
        std::vector<double> f;
        Assemble(P, V, A, f);
        Eliminate(A, &f);
        return f[Col(1)];
    }

    // The deflections y(-1) .. y(v) under shear V at thrust P (y(j) at
    // Col(j)), the equations solved in long double.
    std::vector<long double> Deflections_In_Long_Double(double P, double V) const {
        std::vector<std::vector<long double>> A;
        std::vector<long double> f;
        Assemble(P, V, A, f);
        Eliminate(A, &f);
        return f;
    }
};

}  // namespace tovak::test

#endif
