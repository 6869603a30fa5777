/*
** The slice model of a computed section: 100 horizontal slices across the
** loading direction, slice 1 at the top (the compression face), with the
** area of every material in every slice.
**
** All routines work on SectionWorkRecord. They read the section kind, the
** depth, width and extent that the set-up puts into the loading frame
** (rd_Depth, rd_Width, rd_Ymin, rd_Ymax, SectionDepth) and the transformed
** outline, bar and core coordinates; areas are in square inches or square
** metres. The set-up rebuilds everything on every call.
*/
#ifndef TOVAK_SECTION_SLICE_MODEL_H
#define TOVAK_SECTION_SLICE_MODEL_H

#include "engine/model/section_work_record.h"

namespace tovak {

// rd_Slice_Thickness and SliceY(0 .. N): from rd_Ymax down to rd_Ymin for the
// polygon kinds 1, 2, 10, 11; from SectionDepth / 2 down to -SectionDepth / 2
// for the circular kinds 3, 5, 6, 7, 9. Other kinds are left as they are.
void Set_Slice_Boundaries();

// SliceCentroid(i): depth of the centre of slice i below the top.
void Calculate_Slice_Centroids();

// Splits the area A of a circle whose top and bottom lie at the given levels
// over the slices it spans, using segments of a circle of diameter Ds
// measured from the top; the slice that holds the bottom receives the rest of
// A. Adds the parts into `into` and returns the first and last slice spanned.
void Distribute_Circle_Area(double top, double bottom, double Ds, double A, SliceArray& into, int& first_slice,
                            int& last_slice);

// Every slice area of the current kind, then TotalConcreteArea and
// TotalRebarArea (not for the steel pipe pile, kind 9).
void Calculate_Slice_Areas();

// RebarSliceArea from the bars (each spread as a circle of its own area),
// taken out of the concrete. More than 300 bars writes its report line and
// uses the 300 the bar arrays hold.
void Calculate_Rebar_Slice_Areas();

// CasingSliceArea: the ring of the casing or pipe wall; taken out of the
// concrete except for the steel pipe pile. A wall that is not positive gives
// no casing.
void Calculate_Casing_Slice_Areas();

// Core k: its whole circle out of the concrete; the steel annulus (none for a
// void core) in CoreSteelSliceArea, the concrete of a filled core in
// CoreConcreteSliceArea; i_Insert_First_Slice and i_Insert_Last_Slice.
void Calculate_Core_Slice_Areas(int k);

// Bars to a bundle of the working section's bar circle, 1 for bars entered
// by position and for strands.
int Bars_Per_Bundle();
// The working section's bars, two or more, are one bundle: the bars of one
// bundle of a bar circle, or bars that all touch or overlap (no two of them
// of different bundles stand apart). There is no spacing between bundles.
bool Bars_Form_One_Bundle();

// Smallest clear spacing s between two bars of different bundles, from the
// bar positions as placed (BarX, BarY), and the bar numbers a < b of that
// pair: bars of one bundle of a bar circle, and bars closer than 1e-4
// (touching or overlapping), are passed over. Never negative: 0 for the pair
// (1, 2) when no two bars stand apart. Fewer than 2 bars: s = 0,
// a = b = NumBars.
void fn_Min_Bar_Spacing(double& s, int& a, int& b);

}  // namespace tovak

#endif
