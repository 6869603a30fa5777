/*
** Plane geometry of the slice model: points into the loading frame, the
** vertical extent of a polygon, the area of a polygon below a level or
** between two levels, the area of a circular segment, and the slice that
** holds a level.
**
** A polygon is a pair of coordinate arrays of 300 values with a vertex count
** n; vertex n joins back to vertex 1. Outlines are counter-clockwise, so
** their areas come out positive. The y axis is the loading direction; slices
** are horizontal bands of y. Nothing here keeps state between calls.
*/
#ifndef TOVAK_SECTION_SECTION_GEOMETRY_H
#define TOVAK_SECTION_SECTION_GEOMETRY_H

#include "engine/model/section_work_record.h"

namespace tovak {

// Sets all 300 x and y values of the destination to 0, then writes points
// 1 .. n of the source (at most 300) transformed by RotationMatrix of
// SectionWorkRecord: x' = M(1,1) x + M(1,2) y, y' = M(2,1) x + M(2,2) y.
// A count that is not positive leaves the destination all zero.
void Rotate_Polygon(const PolygonArray& x, const PolygonArray& y, PolygonArray& x_out, PolygonArray& y_out,
                    int n);

// Lowest and highest y of vertices 1 .. n; for n below 2 both are y(1).
void fn_Polygon_Y_Range(const PolygonArray& x, const PolygonArray& y, int n, double& y_min, double& y_max);

// Area of the part of the polygon with y not above `level`. A vertex is
// inside when level >= y (a y that is not a number is outside). The clipped
// polygon is freed of a closing duplicate and of near-duplicate vertices;
// with fewer than 3, or more than i_Number_Of_Slices, vertices left the area
// is 0.
double fn_Polygon_Area_Below(const PolygonArray& x, const PolygonArray& y, int n, double level);

// fn_Polygon_Area_Below(upper) - fn_Polygon_Area_Below(lower).
double fn_Polygon_Area_Between(const PolygonArray& x, const PolygonArray& y, int n, double lower, double upper);

// Area of the segment of height h cut from a circle of diameter D: 0 for a
// height of 0 or less, the whole circle for a height of D or more.
double fn_Circular_Segment_Area(double D, double h);

// The slice 1 .. N that holds the level y: the first r with
// SliceY(r - 1) >= y > SliceY(r). A level above the top of the section is
// held by slice 1, a level at or below the bottom (or one that is not a
// number) by slice N.
int fn_FindSliceY(double y);

}  // namespace tovak

#endif
