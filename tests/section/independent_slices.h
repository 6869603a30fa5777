// An independent slice computation of a reinforced concrete section
// (rectangle or circle, elastic-plastic bars, the parabolic concrete law with
// its tension rules), written from the material laws and the slice rules
// alone: 100 slices of equal thickness, each bar spread over the slices as a
// circle of its own area, every material at the strain of its slice centre.
// The neutral axis is found by bisection, so the reference shares nothing
// with the Newton search it checks. US units: inches, kips, ksi.
#ifndef TOVAK_TESTS_SECTION_INDEPENDENT_SLICES_H
#define TOVAK_TESTS_SECTION_INDEPENDENT_SLICES_H

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tovak::test {

struct RefBar {
    double y, area;  // centre level above mid-depth, area
};

struct RefSection {
    bool circle = false;
    double depth = 0.0, width = 0.0;  // width of a rectangle
    double fc = 4.0, fy = 60.0, Es = 29000.0;
    std::vector<RefBar> bars;
};

struct RefPoint {
    double c = 0.0, M = 0.0, force = 0.0;
    bool cracked = false, yielded = false;
};

class RefSlices {
public:
    static constexpr int N = 100;

    explicit RefSlices(const RefSection& s) : s_(s) {
        const double D = s.depth, t = D / N;
        for (int k = 0; k < N; ++k) {
            const double top = 0.5 * D - k * t, bottom = top - t;
            centre_[k] = (k + 0.5) * t;
            const double gross = s.circle ? Segment(D, 0.5 * D - bottom) - Segment(D, 0.5 * D - top) : s.width * t;
            double steel = 0.0;
            for (const RefBar& b : s.bars) {
                const double d = std::sqrt(4.0 * b.area / std::numbers::pi);
                const double btop = b.y + 0.5 * d;
                steel += Segment(d, btop - bottom) - Segment(d, btop - top);
            }
            bar_[k] = steel;
            concrete_[k] = gross - steel;
        }
        Ec_ = 57.0 * std::sqrt(1000.0 * s.fc);
        ft_ = -double(0.0075f) * std::sqrt(1000.0 * s.fc);
        eps0_ = double(1.7f) * s.fc / Ec_;
        epscr_ = -eps0_ * (1.0 - std::sqrt(1.0 + ft_ / s.fc));
    }

    // Force (and moment about mid-depth) at curvature phi and depth c.
    RefPoint Evaluate(double phi, double c, bool tension_cracked) const {
        RefPoint p;
        p.c = c;
        const double D = s_.depth;
        bool cracked = phi * (c - D) < epscr_;
        for (int k = 0; k < N; ++k) {
            const double e = (c - centre_[k]) * phi;
            double sc = 0.0;
            if (e <= 0.0) {
                if (!cracked) {
                    const double x = std::abs(e / eps0_);
                    const double st = -s_.fc * (2.0 * x - x * x);
                    if (st < ft_ || tension_cracked) cracked = true;
                    else sc = st;
                }
            } else if (e <= 0.0038) {
                const double x = e / eps0_;
                sc = x < 1.0 ? s_.fc * (2.0 * x - x * x)
                             : s_.fc - 0.15 * s_.fc * (e - eps0_) / (0.0038 - eps0_);
            } else {
                sc = 0.001;
            }
            double ss = s_.Es * e;
            if (std::abs(ss) > s_.fy) {
                ss = std::copysign(s_.fy, ss);
                if (bar_[k] > 0.0) p.yielded = true;
            }
            const double f = sc * concrete_[k] + ss * bar_[k];
            p.force += f;
            p.M += f * (0.5 * D - centre_[k]);
        }
        p.cracked = cracked;
        return p;
    }

    // The depth at which the force equals P, by bisection between lo and hi.
    RefPoint Balance(double phi, double P, bool tension_cracked, double lo, double hi) const {
        double flo = Evaluate(phi, lo, tension_cracked).force - P;
        for (int n = 0; n < 200; ++n) {
            const double mid = 0.5 * (lo + hi);
            const double fm = Evaluate(phi, mid, tension_cracked).force - P;
            if ((fm < 0.0) == (flo < 0.0)) {
                lo = mid;
                flo = fm;
            } else {
                hi = mid;
            }
        }
        return Evaluate(phi, 0.5 * (lo + hi), tension_cracked);
    }

    // The root nearest c0: the force is discontinuous where the concrete
    // cracks, so a curvature can have two depths of equilibrium (cracked and
    // not); a curve follows the one next to its previous point.
    RefPoint Balance_Near(double phi, double P, bool tension_cracked, double c0) const {
        const double h = 0.002 * s_.depth;
        auto r = [&](double c) { return Evaluate(phi, c, tension_cracked).force - P; };
        const double r0 = r(c0);
        for (int k = 0; k < 100000; ++k) {
            const double lo = c0 - (k + 1) * h, hi = c0 + (k + 1) * h;
            if ((r(hi) < 0.0) != (r0 < 0.0)) return Balance(phi, P, tension_cracked, c0 + k * h, hi);
            if ((r(lo) < 0.0) != (r0 < 0.0)) return Balance(phi, P, tension_cracked, lo, c0 - k * h);
        }
        return Evaluate(phi, c0, tension_cracked);
    }

    double Ec() const { return Ec_; }

private:
    // Area of the segment of height h of a circle of diameter d.
    static double Segment(double d, double h) {
        const double R = 0.5 * d;
        if (h <= 0.0) return 0.0;
        if (h >= d) return std::numbers::pi * R * R;
        return R * R * std::acos((R - h) / R) - (R - h) * std::sqrt(2.0 * R * h - h * h);
    }

    RefSection s_;
    double centre_[N]{}, bar_[N]{}, concrete_[N]{};
    double Ec_ = 0.0, ft_ = 0.0, eps0_ = 0.0, epscr_ = 0.0;
};

}  // namespace tovak::test

#endif
