/*
** Test support for the lateral solution: an elastic pile set up directly in
** the shared records, and the exact solution of the continuous problem it
** approximates.
**
** Exact solution. An elastic beam-column of constant EI and axial load P
** (compression positive) on a foundation of constant modulus k (force per
** length per unit deflection), 0 <= x <= L:
**
**     EI y'''' + P y'' + k y = 0,   M = EI y'',   V = EI y''' + P y'.
**
** For P^2 < 4 EI k the characteristic roots are r = +-a +- i b with
**     a^2 - b^2 = -P / (2 EI),   a^2 + b^2 = sqrt(k / EI),
** so a = sqrt((sqrt(k/EI) - P/(2EI)) / 2), b = sqrt((sqrt(k/EI) + P/(2EI)) / 2).
** The solution is a combination of e^{-ax} cos bx, e^{-ax} sin bx and the
** same functions of L - x (each decays away from one end, which keeps the
** 4 x 4 system for the four end conditions well conditioned). With P = 0,
** a = b = beta = (k / 4EI)^(1/4) and the solution is Hetenyi's finite beam on
** an elastic foundation; the tests check it against Hetenyi's closed
** formulas, and the P != 0 form against a semi-infinite formula derived by
** hand (see the test of this header).
*/
#ifndef TOVAK_TESTS_SUPPORT_BEAM_ON_FOUNDATION_H
#define TOVAK_TESTS_SUPPORT_BEAM_ON_FOUNDATION_H

#include <array>
#include <cmath>
#include <complex>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/model/analysis_results.h"
#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"
#include "engine/model/tip_shear_curve.h"

namespace tovak::test {

// One end condition: cy y + cs y' + cm M + cv V = rhs at an end.
struct EndCondition {
    double cy = 0, cs = 0, cm = 0, cv = 0, rhs = 0;
};
inline EndCondition Deflection_Is(double y) { return {1, 0, 0, 0, y}; }
inline EndCondition Slope_Is(double s) { return {0, 1, 0, 0, s}; }
inline EndCondition Moment_Is(double m) { return {0, 0, 1, 0, m}; }
inline EndCondition Shear_Is(double v) { return {0, 0, 0, 1, v}; }
// M = K y' (the rotational restraint of head type 3).
inline EndCondition Moment_Is_Stiffness_Times_Slope(double k) { return {0, -k, 1, 0, 0}; }
// V = K y + V0 at the tip: the shear of a tip spring of stiffness K that
// resists the tip's deflection, offset by V0 (one straight piece of a
// tip-shear curve); K = 0 with V0 a fixed tip shear.
inline EndCondition Shear_Is_Stiffness_Times_Deflection(double k, double v0 = 0) { return {-k, 0, 0, 1, v0}; }

// The four unknowns of four linear equations whose augmented matrix is `m`
// (the right-hand sides in its last column), by elimination with partial
// pivoting; `m` is overwritten.
inline std::array<double, 4> Solve_Four_Equations(double (&m)[4][5]) {
    for (int j = 0; j < 4; ++j) {
        int p = j;
        for (int r = j + 1; r < 4; ++r)
            if (std::fabs(m[r][j]) > std::fabs(m[p][j])) p = r;
        for (int l = 0; l < 5; ++l) std::swap(m[j][l], m[p][l]);
        for (int r = j + 1; r < 4; ++r) {
            const double f = m[r][j] / m[j][j];
            for (int l = j; l < 5; ++l) m[r][l] -= f * m[j][l];
        }
    }
    std::array<double, 4> x{};
    for (int j = 3; j >= 0; --j) {
        double s = m[j][4];
        for (int l = j + 1; l < 4; ++l) s -= m[j][l] * x[static_cast<std::size_t>(l)];
        x[static_cast<std::size_t>(j)] = s / m[j][j];
    }
    return x;
}

// The tip shear a tip-shear curve gives at a tip deflection y: the curve
// (deflection, shear) points read as the format defines them, straight
// between points, its last shear beyond its last point, mirrored for a
// negative y.
inline double Curve_Shear(const std::vector<std::pair<double, double>>& c, double y) {
    const double w = std::fabs(y);
    double v = c.back().second;
    for (std::size_t i = 1; i < c.size(); ++i)
        if (c[i].first >= w) {
            v = c[i - 1].second + (w - c[i - 1].first) * (c[i].second - c[i - 1].second) / (c[i].first - c[i - 1].first);
            break;
        }
    return y < 0 ? -v : v;
}

class BeamOnFoundation {
public:
    BeamOnFoundation(double EI, double k, double P, double L) : EI_(EI), P_(P), L_(L) {
        const double w = std::sqrt(k / EI);
        a_ = std::sqrt((w - P / (2 * EI)) / 2);
        b_ = std::sqrt((w + P / (2 * EI)) / 2);
    }

    // Solves for two conditions at x = 0 and two at x = L.
    void Solve(EndCondition head1, EndCondition head2, EndCondition tip1, EndCondition tip2) {
        double m[4][5];
        const EndCondition conds[4] = {head1, head2, tip1, tip2};
        for (int r = 0; r < 4; ++r) {
            const double x = r < 2 ? 0.0 : L_;
            for (int j = 0; j < 4; ++j) {
                const double y = Basis(j, 0, x), y1 = Basis(j, 1, x), y2 = Basis(j, 2, x), y3 = Basis(j, 3, x);
                m[r][j] = conds[r].cy * y + conds[r].cs * y1 + conds[r].cm * EI_ * y2 + conds[r].cv * (EI_ * y3 + P_ * y1);
            }
            m[r][4] = conds[r].rhs;
        }
        C_ = Solve_Four_Equations(m);
    }

    double Derivative(int n, double x) const {
        double s = 0;
        for (int j = 0; j < 4; ++j) s += C_[j] * Basis(j, n, x);
        return s;
    }
    double Y(double x) const { return Derivative(0, x); }
    double Slope(double x) const { return Derivative(1, x); }
    double Moment(double x) const { return EI_ * Derivative(2, x); }
    double Shear(double x) const { return EI_ * Derivative(3, x) + P_ * Derivative(1, x); }

    // The moment of largest magnitude over the pile, sign kept: a dense scan,
    // then golden-section refinement around the best sample.
    double Largest_Moment() const {
        const int n = 4000;
        int best = 0;
        for (int i = 1; i <= n; ++i)
            if (std::fabs(Moment(L_ * i / n)) > std::fabs(Moment(L_ * best / n))) best = i;
        double lo = L_ * std::max(best - 1, 0) / n, hi = L_ * std::min(best + 1, n) / n;
        const double g = (std::sqrt(5.0) - 1) / 2;
        for (int it = 0; it < 200; ++it) {
            const double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
            if (std::fabs(Moment(x1)) > std::fabs(Moment(x2))) hi = x2;
            else lo = x1;
        }
        const double xm = (lo + hi) / 2;
        const double candidates[3] = {Moment(0.0), Moment(L_), Moment(xm)};
        double m = candidates[0];
        for (double c : candidates)
            if (std::fabs(c) > std::fabs(m)) m = c;
        return m;
    }

    double a() const { return a_; }
    double b() const { return b_; }

private:
    // n-th derivative of basis function j at x: e^{zx} (j = 0, 1: real and
    // imaginary part) and e^{z(L-x)} (j = 2, 3), z = -a + ib.
    double Basis(int j, int n, double x) const {
        const std::complex<double> z(-a_, b_);
        std::complex<double> f;
        if (j < 2) f = std::pow(z, n) * std::exp(z * x);
        else f = std::pow(-z, n) * std::exp(z * (L_ - x));
        return (j % 2 == 0) ? f.real() : f.imag();
    }

    double EI_, P_, L_, a_ = 0, b_ = 0;
    std::array<double, 4> C_{};
};

// A pile of one section of input type 0, constant EI on springs of constant
// modulus Es at every node, no load, no tip shear, all deflections 0, SI units.
// The pile-property depth table and the current pile properties describe a
// section of width B, inertia I and area A.
struct UniformPile {
    double EI = 2.0e5;
    double Es = 5000.0;
    double L = 12.0;
    double B = 1.0, I = 0.05, A = 0.785;
};

inline void Set_Up_Uniform_Pile(int increments, const UniformPile& p) {
    PileNodesRecord& pn = PileNodes;
    pn = PileNodesRecord{};
    RunOptions.IUNITS = kUnitsSI;
    pn.i_Number_of_Nodes = increments + 1;
    pn.XPileLength = p.L;
    pn.HIncrement = p.L / increments;
    for (int i = 1; i <= pn.i_Number_of_Nodes; ++i) {
        pn.XNode(i) = (i - 1) * pn.HIncrement;
        pn.EINode(i) = p.EI;
        pn.EsNode(i) = p.Es;
    }
    pn.XNode(pn.i_Number_of_Nodes) = p.L;
    pn.PileWidthAtX = p.B;
    pn.PileInertiaAtX = p.I;
    pn.PileAreaAtX = p.A;
    pn.PileEIAtX = p.EI;

    PileSectionTableRecord& st = PileSectionTable;
    st.i_Number_of_Sections = 1;
    st.i_Section_Points = 2;
    st.XSectionPointDepth(1) = 0.0;
    st.XSectionPointDepth(2) = p.L;
    for (int k = 1; k <= 2; ++k) {
        st.SectionPointWidth(k) = p.B;
        st.SectionPointInertia(k) = p.I;
        st.SectionPointModulus(k) = p.EI / p.I;
        st.SectionPointArea(k) = p.A;
    }
    st.Section(1).i_Section_Type_Input = kRectangularConcrete;
    for (int i = 1; i <= kMaxNodeSlots; ++i) st.i_SectionOfNode(i) = 1;
    TipShearCurve = TipShearCurveRecord{};
    AnalysisResults.StressMax = 0.0;
}

// The head condition `type` with its two values: the shear or the deflection
// c1, and the moment, slope or rotational stiffness c2.
inline void Set_Head_Conditions(int type, double c1, double c2) {
    PileNodesRecord& pn = PileNodes;
    pn.i_Head_Load_Type = type;
    switch (type) {
        case kHeadShearMoment: pn.HeadShear = c1; pn.HeadMoment = c2; break;
        case kHeadShearSlope: pn.HeadShear = c1; pn.HeadSlope = c2; break;
        case kHeadShearRotationalStiffness: pn.HeadShear = c1; pn.HeadRotationalStiffness = c2; break;
        case kHeadDeflectionMoment: pn.HeadDeflection = c1; pn.HeadMoment = c2; break;
        case kHeadDeflectionSlope: pn.HeadDeflection = c1; pn.HeadSlope = c2; break;
    }
}

}  // namespace tovak::test

#endif
