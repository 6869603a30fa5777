/*
** PyOutputDepths: the depths at which p-y curves are printed (feet or metres
** as read, inches after the US conversion). After the reader, entries
** 1 .. i_Number_of_PY_Depths are ascending and no two lie within 1e-6 of each
** other; the echo may rebuild the list. The user deflection values of every
** entry are cleared by the reader and filled by no input line: values after
** a depth on its line are counted, not stored.
*/
#ifndef TOVAK_ENGINE_MODEL_PY_OUTPUT_DEPTHS_H
#define TOVAK_ENGINE_MODEL_PY_OUTPUT_DEPTHS_H

#include "engine/model/one_based.h"

namespace tovak {

inline constexpr int kMaxPyDepths = 100;
inline constexpr int kMaxUserYPerDepth = 50;

struct PyOutputDepthsRecord {
    int i_Number_of_PY_Depths = 0;
    Table<double, kMaxPyDepths> XPYOutputDepth;
    Table2<double, kMaxUserYPerDepth, kMaxPyDepths> UserYAtPYDepth;  // (value j, entry k)
    Table<int, kMaxPyDepths> i_User_Y_Points;
    Table<int, kMaxPyDepths> i_PY_Depth_Reserved;  // read by nothing
    // The file held DEPTHS OF PRINTED P-Y CURVES after PrintPYCurves YES and
    // its count line was read, whatever count it gave.
    bool b_Depths_Read = false;
    // Depth lines of that section that gave numbers after their depth (the
    // y-values the layout allows, which are not used), and the input line
    // of the first of them.
    int i_Depth_Lines_With_Values = 0;
    int i_First_Line_With_Values = 0;
};

inline constinit PyOutputDepthsRecord PyOutputDepths;

}  // namespace tovak

#endif
