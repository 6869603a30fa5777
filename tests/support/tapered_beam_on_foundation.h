/*
** Test support: the exact solution of an elastic beam whose bending
** stiffness EI(x) and foundation modulus k(x) (force per length per unit
** deflection) vary along it, without axial load, 0 <= x <= L:
**
**     (EI y'')'' + k y = 0,   M = EI y'',   V = (EI y'')'.
**
** Solved by shooting: the state (y, y', M, V) obeys y'' = M / EI, M' = V and
** V' = -k y; the four states that start from the unit vectors at the head
** are integrated to the tip by fourth-order Runge-Kutta, and the head state
** follows from the two conditions at each end (EndCondition of
** beam_on_foundation.h, with P = 0). With 4000 steps the integration is exact
** to about 1e-12 for the smooth tapers of the tests; the shooting is well
** conditioned while the beam is short against its characteristic length (the
** growing solutions rise as e^(beta L), beta = (k / 4 EI)^(1/4)): keep
** beta L below about 10.
*/
#ifndef TOVAK_TESTS_SUPPORT_TAPERED_BEAM_ON_FOUNDATION_H
#define TOVAK_TESTS_SUPPORT_TAPERED_BEAM_ON_FOUNDATION_H

#include <array>
#include <functional>
#include <utility>

#include "support/beam_on_foundation.h"

namespace tovak::test {

class TaperedBeamOnFoundation {
public:
    using Profile = std::function<double(double)>;
    using State = std::array<double, 4>;  // y, y', M, V

    TaperedBeamOnFoundation(Profile EI, Profile k, double L) : EI_(std::move(EI)), k_(std::move(k)), L_(L) {}

    void Solve(EndCondition head1, EndCondition head2, EndCondition tip1, EndCondition tip2) {
        // Columns: the tip state of each unit head state.
        std::array<State, 4> tip{};
        for (int j = 0; j < 4; ++j) {
            State s{};
            s[static_cast<std::size_t>(j)] = 1.0;
            tip[static_cast<std::size_t>(j)] = Integrate(s);
        }
        double m[4][5];
        const EndCondition conds[4] = {head1, head2, tip1, tip2};
        for (int r = 0; r < 4; ++r) {
            for (int j = 0; j < 4; ++j) {
                State u{};
                u[static_cast<std::size_t>(j)] = 1.0;
                const State& s = r < 2 ? u : tip[static_cast<std::size_t>(j)];
                m[r][j] = conds[r].cy * s[0] + conds[r].cs * s[1] + conds[r].cm * s[2] + conds[r].cv * s[3];
            }
            m[r][4] = conds[r].rhs;
        }
        head_ = Solve_Four_Equations(m);
    }

    // The head's deflection, slope, moment and shear.
    const State& Head() const { return head_; }
    // The tip's, integrated from the head's.
    State Tip() const { return Integrate(head_); }

private:
    State Rate(double x, const State& s) const { return {s[1], s[2] / EI_(x), s[3], -k_(x) * s[0]}; }

    State Integrate(State s) const {
        constexpr int kSteps = 4000;
        const double h = L_ / kSteps;
        const auto add = [](const State& a, const State& b, double f) {
            State r{};
            for (std::size_t i = 0; i < 4; ++i) r[i] = a[i] + f * b[i];
            return r;
        };
        for (int n = 0; n < kSteps; ++n) {
            const double x = n * h;
            const State k1 = Rate(x, s);
            const State k2 = Rate(x + h / 2, add(s, k1, h / 2));
            const State k3 = Rate(x + h / 2, add(s, k2, h / 2));
            const State k4 = Rate(x + h, add(s, k3, h));
            for (std::size_t i = 0; i < 4; ++i) s[i] += h / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
        }
        return s;
    }

    Profile EI_, k_;
    double L_;
    State head_{};
};

}  // namespace tovak::test

#endif
