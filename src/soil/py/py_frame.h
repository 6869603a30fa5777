/*
** The frame every p-y criterion routine shares: the depths of a node, the
** mode, the node's pile and soil inputs with their error tests, the
** deflection entering the curve, the sloping-ground factors of the clays,
** storing the secant modulus with its not-a-number stop, the soil-movement
** load, and the pieces of the printed curve (labelled lines, curve rows).
** A criterion's own source then holds only its formulas, its report block
** and its error texts.
*/
#ifndef TOVAK_SOIL_PY_PY_FRAME_H
#define TOVAK_SOIL_PY_PY_FRAME_H

#include <string>
#include <string_view>

#include "engine/model/soil_layer_table.h"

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

// The node's inputs, each followed by the error test of its lookup, so a
// criterion calls them in its own order. False when the lookup stopped the
// run.
// Pile width b at x, kept as PyDepthValues.DiameterAtX.
bool PY_Pile_Width(double x, double& b);
// Average effective unit weight from the ground surface to xv, kept as
// PyDepthValues.AvgGammaAtX.
bool PY_Unit_Weight(double xv, double& gamma);
// p- and y-multipliers at x (1 where no modifier applies).
bool PY_Multipliers(double x, double& pm, double& ym);

// The value of a per-point array of SoilLayerTable at soil depth xv, on the
// straight line through layer L's top and bottom points (XPointDepth) and
// extended beyond them. A layer whose two points lie at one depth has no
// slope to follow: it keeps its top value.
double PY_Layer_Point_Value(int L, const LayerPointArray& v, double xv);

// |YNode(k) - YSoilNode(k)| / ym: the deflection entering the curve.
double PY_Relative_Deflection(int k, double ym);

// When the run applies soil movement, the load of node k: the moving soil pushing
// through the spring plus the distributed load at x. Returns false when the
// lookup of the distributed load stopped the run.
bool PY_Store_Soil_Movement_Load(int k, double x);

// The clays' sloping-ground factors for the effective slope theta: F1 =
// 1 / (1 + tan a) where deflection and slope have the same sign, F2 =
// cos a sin45 / cos(pi/4 + a) where they differ (a = |theta|; each clay
// gives its own value of sin 45 degrees), and the two factors a report
// shows for positive and negative deflections.
struct PySlopingFactors {
    double F1 = 1.0;
    double F2 = 1.0;
    double positive_y = 1.0;
    double negative_y = 1.0;
};
PySlopingFactors PY_Clay_Sloping_Factors(double sin45);

// Which sign a deflection Y near zero counts as, when the factor is chosen.
enum class SmallDeflectionSign {
    None,      // |Y| <= 1e-20 takes no factor (S = 1)
    Negative,  // Y <= 1e-20 counts as negative
};
// The factor S of deflection Y: F1 or F2 by the signs of Y and theta, 1
// where either counts as neither sign.
double PY_Sloping_Factor(double Y, const PySlopingFactors& f, SmallDeflectionSign rule);

// The block a criterion writes to the report when a modulus it stores is
// not a number, and the status it then sets directly.
struct PyNotANumberBlock {
    int status = 0;
    std::string_view heading;  // "**** Runtime Error No. n ****"
    std::string_view text;     // "... not-a-number for node number ", followed by k
    std::string_view advice;   // the closing line
};
void PY_Report_Not_A_Number(const PyNotANumberBlock& block, int k);
// Stores Es as EsNode(k). With a block, a modulus that is not a number
// writes it, sets its status and returns false.
bool PY_Store_Modulus(int k, double Es, const PyNotANumberBlock* block);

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
