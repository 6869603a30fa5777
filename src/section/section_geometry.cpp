/*
** Plane geometry of the slice model. The clipping of a polygon at a level
** works on a scratch polygon owned by fn_Polygon_Area_Below and rebuilt on
** every call; nothing is allocated.
*/
#include "section/section_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tovak {
namespace {

// Squared distance below which two clipped vertices are one.
constexpr double kNearDuplicate = double(1e-8f);
// Half-cosines this close to 0 give a half-angle of exactly pi / 2.
constexpr double kRightAngleCosine = 1e-12;
// Half-cosines beyond +-1 by rounding are put back on +-1.
constexpr double kCosineClamp = double(0.99f);

// Each edge appends at most two vertices, so the scratch holds twice the
// largest polygon: no vertex count can write past its end.
constexpr int kClipCapacity = 2 * kMaxPolygonPoints;

struct ClipBuffer {
    std::array<double, kClipCapacity> x{};
    std::array<double, kClipCapacity> y{};
    int m = 0;

    void append(double xv, double yv) {
        assert(m < kClipCapacity);
        x[static_cast<std::size_t>(m)] = xv;
        y[static_cast<std::size_t>(m)] = yv;
        ++m;
    }
    // One-based access, as the vertices are numbered.
    double& X(int k) { return x[static_cast<std::size_t>(k - 1)]; }
    double& Y(int k) { return y[static_cast<std::size_t>(k - 1)]; }
};

int Clamped_Count(int n) { return std::clamp(n, 0, kMaxPolygonPoints); }

// Appends 0, 1 or 2 vertices for the edge from vertex s to vertex e of the
// polygon clipped at `level`: the start vertex when the buffer is still
// empty and the start is inside, the crossing point when the edge crosses the
// level, and the end vertex when it is inside.
void Clip_Polygon_Edge(const PolygonArray& x, const PolygonArray& y, ClipBuffer& clip, int s, int e,
                       const std::array<bool, kMaxPolygonPoints + 1>& inside, double level) {
    const bool s_in = inside[static_cast<std::size_t>(s)];
    const bool e_in = inside[static_cast<std::size_t>(e)];
    if (!s_in && !e_in) return;
    auto crossing_x = [&]() {
        if (x(e) == x(s)) return x(s);
        return x(s) + (level - y(s)) / ((y(e) - y(s)) / (x(e) - x(s)));
    };
    if (s_in) {
        if (clip.m == 0) clip.append(x(s), y(s));
        if (e_in)
            clip.append(x(e), y(e));
        else
            clip.append(crossing_x(), level);
    } else {
        clip.append(crossing_x(), level);
        clip.append(x(e), y(e));
    }
}

// Removes vertex u of the buffer; the later ones move down one place.
void Remove_Clip_Vertex(ClipBuffer& clip, int u) {
    for (int k = u; k < clip.m; ++k) {
        clip.X(k) = clip.X(k + 1);
        clip.Y(k) = clip.Y(k + 1);
    }
    --clip.m;
}

}  // namespace

void Rotate_Polygon(const PolygonArray& x, const PolygonArray& y, PolygonArray& x_out, PolygonArray& y_out,
                    int n) {
    const Table2<double, 2, 2>& M = SectionWorkRecord.RotationMatrix;
    x_out.fill(0.0);
    y_out.fill(0.0);
    for (int i = 1; i <= Clamped_Count(n); ++i) {
        const double xi = x(i), yi = y(i);
        x_out(i) = M(1, 1) * xi + M(1, 2) * yi;
        y_out(i) = M(2, 1) * xi + M(2, 2) * yi;
    }
}

void fn_Polygon_Y_Range(const PolygonArray&, const PolygonArray& y, int n, double& y_min, double& y_max) {
    y_min = y(1);
    y_max = y(1);
    for (int i = 2; i <= Clamped_Count(n); ++i) {
        y_min = std::min(y_min, y(i));
        y_max = std::max(y_max, y(i));
    }
}

double fn_Polygon_Area_Below(const PolygonArray& x, const PolygonArray& y, int n, double level) {
    n = Clamped_Count(n);
    if (n < 1) return 0.0;
    std::array<bool, kMaxPolygonPoints + 1> inside{};  // vertex i at [i]
    for (int i = 1; i <= n; ++i) inside[static_cast<std::size_t>(i)] = level >= y(i);

    ClipBuffer clip;
    for (int i = 1; i < n; ++i) Clip_Polygon_Edge(x, y, clip, i, i + 1, inside, level);
    Clip_Polygon_Edge(x, y, clip, n, 1, inside, level);

    if (clip.m >= 1 && clip.X(clip.m) == clip.X(1) && clip.Y(clip.m) == clip.Y(1)) --clip.m;

    // A crossing point on a vertex, or two crossings a rounding apart, would
    // leave a degenerate edge; the comparison steps back after a removal so
    // that a run of close vertices collapses to one.
    for (int o = 1; o < clip.m; ++o) {
        for (int u = o + 1; u <= clip.m; ++u) {
            const double dx = clip.X(o) - clip.X(u), dy = clip.Y(o) - clip.Y(u);
            if (dx * dx + dy * dy < kNearDuplicate) {
                Remove_Clip_Vertex(clip, u);
                if (o > 1) --o;
            }
        }
    }

    const int m = clip.m;
    if (m < 3 || m > SectionWorkRecord.i_Number_Of_Slices) return 0.0;
    double sum = clip.Y(1) * clip.X(m) - clip.X(1) * clip.Y(m);
    for (int k = 1; k < m; ++k) sum += clip.X(k) * clip.Y(k + 1) - clip.X(k + 1) * clip.Y(k);
    return 0.5 * sum;
}

double fn_Polygon_Area_Between(const PolygonArray& x, const PolygonArray& y, int n, double lower, double upper) {
    return fn_Polygon_Area_Below(x, y, n, upper) - fn_Polygon_Area_Below(x, y, n, lower);
}

double fn_Circular_Segment_Area(double D, double h) {
    double a = 1.0 - h / (0.5 * D);  // cosine of the half-angle
    if (std::abs(a) > 1.0) {
        if (a > kCosineClamp) a = 1.0;
        if (a < -kCosineClamp) a = -1.0;
    }
    double beta;
    if (std::abs(a) < kRightAngleCosine) {
        beta = 0.5 * kSectionPi;
    } else {
        beta = std::atan(std::sqrt(std::abs(1.0 - a * a)) / a);
        if (a < 0.0) beta += kSectionPi;
    }
    const double theta = 2.0 * beta;
    return 0.125 * D * D * (theta - std::sin(theta));
}

int fn_FindSliceY(double y) {
    const WorkingSectionRecord& w = SectionWorkRecord;
    const int N = w.i_Number_Of_Slices;
    assert(N >= 1 && N <= kSectionSlices);
    // A level above the top belongs to the top slice: taken literally the
    // search would fall through to the bottom slice and put a bar that
    // stands above the section at the opposite face.
    if (y > w.SliceY(0)) return 1;
    for (int r = 1; r <= N; ++r)
        if (w.SliceY(r - 1) >= y && y > w.SliceY(r)) return r;
    return N;
}

}  // namespace tovak
