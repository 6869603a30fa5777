/*
** The frame every p-y criterion routine shares: the depths of a node, the
** mode, the deflection entering the curve, the soil-movement load, and the
** pieces of the printed curve (labelled lines, curve rows, plot records).
*/
#ifndef TOVAK_SOIL_PY_PY_FRAME_H
#define TOVAK_SOIL_PY_PY_FRAME_H

#include <string>
#include <string_view>

namespace tovak {

// True in print mode (the printed curves of the first load case).
bool PY_Print_Mode();

// Depths of node (or printed depth) k: x along the pile, xv for soil values
// (the vertical depth in store mode, the printed depth in print mode), z0
// below the ground surface.
struct PyNodeDepths {
    double x = 0.0;
    double xv = 0.0;
    double z0 = 0.0;
};
PyNodeDepths PY_Node_Depths(int k);

// Print mode: the deflection of the last solution at printed depth k
// (XNode(k)), interpolated linearly in the node grid's vertical depths;
// YNode(1) at or above the first node, the last node's below the last. The
// sloping-ground factors of the printed curves take their sign from it.
double PY_Deflection_At_Printed_Depth(int k);

// |YNode(k) - YSoilNode(k)| / ym: the deflection entering the curve.
double PY_Relative_Deflection(int k, double ym);

// With a soil-movement profile, the load of node k: the moving soil pushing
// through the spring plus the distributed load at x. Returns false when the
// lookup of the distributed load stopped the run.
bool PY_Store_Soil_Movement_Load(int k, double x);

// The unit texts of the printed blocks.
std::string PY_Depth_Unit();        // "ft" in US customary units, else the length label
double PY_Depth_For_Print(double depth);  // feet in US customary units
std::string PY_Length_Unit();       // the length label, trimmed
std::string PY_Force_Per_Length_Unit();

// A labelled line of a printed block: the label, "= " at column 56 and the value.
void PY_Print_Labelled_Real(std::string_view label, std::string_view field, double value, std::string_view unit);
void PY_Print_Labelled_Integer(std::string_view label, int value);

// One point of a printed curve: 3 blanks, y, 5 blanks, p (each in width 12).
void PY_Print_Curve_Point(double y, double p);

}  // namespace tovak

#endif
