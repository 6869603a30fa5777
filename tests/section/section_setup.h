// Test helpers for the section routines: a working section of a given kind
// laid out in the loading frame of the first thrust (angle 0) and sliced, as
// the set-up before a moment-curvature computation leaves it; and the
// polygons of the prestressed outlines.
#ifndef TOVAK_TESTS_SECTION_SECTION_SETUP_H
#define TOVAK_TESTS_SECTION_SECTION_SETUP_H

#include <initializer_list>

#include "engine/model/section_work_record.h"
#include "section/section_geometry.h"
#include "section/section_kinds.h"
#include "section/slice_model.h"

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

// Sets the loading frame of the section (angle 0: the identity), the
// rectangle of kinds 1 and 2, the depth of the polygon kinds, and slices the
// section: boundaries, areas, centroids. The caller has set the kind, the
// shape, the bars and the cores.
inline void Slice_Section() {
    WorkingSectionRecord& w = SectionWorkRecord;
    Set_Slice_Counts();
    const KindOutline outline = Current_Kind_Row().outline;
    const bool rectangle = outline == KindOutline::Rectangle;
    const bool polygon = rectangle || outline == KindOutline::Polygon;
    w.rd_Depth = w.SectionDepth;
    w.rd_Width = rectangle ? w.SectionWidth : w.SectionDepth;
    w.RotationMatrix(1, 1) = 1.0;
    w.RotationMatrix(1, 2) = 0.0;
    w.RotationMatrix(2, 1) = 0.0;
    w.RotationMatrix(2, 2) = 1.0;
    if (rectangle) {
        const double W = w.rd_Width, D = w.rd_Depth;
        Set_Polygon(w.SectionOutlineX, w.SectionOutlineY,
                    {{-W / 2, -D / 2}, {W / 2, -D / 2}, {W / 2, D / 2}, {-W / 2, D / 2}});
        w.i_Number_Of_Outline_Points = 4;
    }
    if (polygon) {
        Rotate_Polygon(w.SectionOutlineX, w.SectionOutlineY, w.TransformedOutlineX, w.TransformedOutlineY,
                       w.i_Number_Of_Outline_Points);
        fn_Polygon_Y_Range(w.TransformedOutlineX, w.TransformedOutlineY, w.i_Number_Of_Outline_Points, w.rd_Ymin,
                           w.rd_Ymax);
        w.rd_Depth = w.rd_Ymax - w.rd_Ymin;
    }
    Rotate_Polygon(w.BarX, w.BarY, w.TransformedBarX, w.TransformedBarY, w.NumBars);
    Rotate_Polygon(w.CoreCentreX, w.CoreCentreY, w.TransformedCoreX, w.TransformedCoreY, kMaxSectionCores);
    Set_Slice_Boundaries();
    Calculate_Slice_Areas();
    Calculate_Slice_Centroids();
}

// Bars of one size.
inline void Set_Bars(double diameter, double area, std::initializer_list<Vertex> positions) {
    WorkingSectionRecord& w = SectionWorkRecord;
    w.NumBars = 0;
    for (const Vertex& p : positions) {
        ++w.NumBars;
        w.BarX(w.NumBars) = p.x;
        w.BarY(w.NumBars) = p.y;
        w.BarDiameter(w.NumBars) = diameter;
        w.BarArea(w.NumBars) = area;
    }
}

// One core at the centre of the section.
inline void Set_Core(double outer_diameter, double wall, bool filled) {
    WorkingSectionRecord& w = SectionWorkRecord;
    w.i_Number_Of_Cores = 1;
    w.CoreCentreX(1) = 0.0;
    w.CoreCentreY(1) = 0.0;
    w.CoreOuterDiameter(1) = outer_diameter;
    w.CoreWallThickness = wall;
    w.b_FillCoreWithConcrete = filled;
}

inline double Sum(const SliceArray& a) {
    double s = 0.0;
    for (int i = 1; i <= kSectionSlices; ++i) s += a(i);
    return s;
}

}  // namespace tovak::test

#endif
