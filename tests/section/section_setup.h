// Test helpers for the section routines: a working section of a given kind
// laid out in the loading frame of the first thrust (angle 0) and sliced, as
// the set-up before a moment-curvature computation leaves it; and the
// polygons of the prestressed outlines.
#ifndef TOVAK_TESTS_SECTION_SETUP_H
#define TOVAK_TESTS_SECTION_SETUP_H

#include <initializer_list>

#include "engine/model/section_work_record.h"
#include "section/section_geometry.h"

namespace tovak::test {

struct Vertex {
    double x, y;
};

inline void Set_Polygon(PolygonArray& x, PolygonArray& y, std::initializer_list<Vertex> vertices) {
    x.fill(0.0);
    y.fill(0.0);
    int i = 0;
    for (const Vertex& v : vertices) {
        ++i;
        x(i) = v.x;
        y(i) = v.y;
    }
}

// The 8-vertex outline of a square of width W with corners cut back to b
// from the centre line (b = W / 2 - chamfer; a regular octagon has
// b = 0.2071 W), counter-clockwise from the lower right.
inline void Set_Cut_Square_Outline(double W, double b) {
    WorkingSectionRecord& w = SectionWorkRecord;
    const double h = 0.5 * W;
    Set_Polygon(w.SectionOutlineX, w.SectionOutlineY,
                {{b, -h}, {h, -b}, {h, b}, {b, h}, {-b, h}, {-h, b}, {-h, -b}, {-b, -h}});
    w.i_Number_Of_Outline_Points = 8;
}

// Area of that outline: the square less four corner triangles.
inline double Cut_Square_Area(double W, double b) {
    const double h = 0.5 * W;
    return W * W - 2.0 * (h - b) * (h - b);
}

// The sizes the section stage gives every section.
inline void Set_Slice_Counts() {
    WorkingSectionRecord& w = SectionWorkRecord;
    w.i_Number_Of_Slices = kSectionSlices;
    w.rd_Number_Of_Slices = 100.0;
    w.i_Max_Curvature_Points = 150;
    w.Pi = kSectionPi;
}

inline double Sum(const SliceArray& a) {
    double s = 0.0;
    for (int i = 1; i <= kSectionSlices; ++i) s += a(i);
    return s;
}

}  // namespace tovak::test

#endif
