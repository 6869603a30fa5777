/*
** The slice model: boundaries, centroids and the area of every material in
** every slice, and the smallest clear bar spacing of the bar table.
**
** A circular component (a bar, a core circle, the inside of a casing) is
** spread over the slices by circular segments measured from its top, the
** slice of its bottom taking what is left of its area, so the parts always
** add up to the component's area. Net concrete is the outline less every
** component cut out of it.
*/
#include "section/slice_model.h"

#include <algorithm>
#include <cmath>

#include "engine/model/pile_section_table.h"
#include "engine/model/run_status.h"
#include "engine/report/format.h"
#include "section/section_geometry.h"
#include "section/section_kinds.h"

namespace tovak {
namespace {

// Slices of the section: N, proved in range once for all loops.
int Slices() {
    const int N = SectionWorkRecord.i_Number_Of_Slices;
    assert(N >= 1 && N <= kSectionSlices);
    return N;
}

// Area of a full circle of diameter D.
double Circle_Area(double D) { return kSectionPi * D * D / 4.0; }

// into(i) -= part(i) for every slice.
void Subtract_Slices(SliceArray& into, const SliceArray& part) {
    for (int i = 1; i <= Slices(); ++i) into(i) -= part(i);
}

double Clear_Spacing(int a, int b) {
    const WorkingSectionRecord& w = SectionWorkRecord;
    const double dx = w.BarX(a) - w.BarX(b), dy = w.BarY(a) - w.BarY(b);
    return std::sqrt(dx * dx + dy * dy) - 0.5 * (w.BarDiameter(a) + w.BarDiameter(b));
}

// Concrete of the outline, before any component is taken out.
void Outline_Concrete_Areas() {
    WorkingSectionRecord& w = SectionWorkRecord;
    const int N = Slices();
    switch (Current_Kind_Row().outline) {
        case KindOutline::Rectangle:
            for (int i = 1; i <= N; ++i) w.ConcreteSliceArea(i) = w.rd_Depth * w.rd_Width / w.rd_Number_Of_Slices;
            break;
        case KindOutline::Polygon:
            for (int i = 1; i <= N; ++i)
                w.ConcreteSliceArea(i) = fn_Polygon_Area_Between(w.TransformedOutlineX, w.TransformedOutlineY,
                                                                 w.i_Number_Of_Outline_Points, w.SliceY(i),
                                                                 w.SliceY(i - 1));
            break;
        case KindOutline::Circle: {
            double above = 0.0;  // the circle above the top boundary of slice i
            for (int i = 1; i <= N; ++i) {
                const double C = fn_Circular_Segment_Area(w.rd_Depth, i * w.rd_Slice_Thickness);
                w.ConcreteSliceArea(i) = i == 1 ? C : C - above;
                above = C;
            }
            break;
        }
        case KindOutline::SteelRing:  // the steel pipe pile has no concrete
        case KindOutline::None: break;
    }
}

}  // namespace

void Set_Slice_Boundaries() {
    WorkingSectionRecord& w = SectionWorkRecord;
    const int N = Slices();
    switch (Current_Kind_Row().outline) {
        case KindOutline::Rectangle:
        case KindOutline::Polygon:
            w.rd_Slice_Thickness = std::abs(w.rd_Ymax - w.rd_Ymin) / w.rd_Number_Of_Slices;
            for (int i = 0; i <= N; ++i) w.SliceY(i) = w.rd_Ymax - i * w.rd_Slice_Thickness;
            break;
        case KindOutline::Circle:
        case KindOutline::SteelRing:
            w.rd_Slice_Thickness = w.SectionDepth / w.rd_Number_Of_Slices;
            for (int i = 0; i <= N; ++i) w.SliceY(i) = 0.5 * w.SectionDepth - i * w.rd_Slice_Thickness;
            break;
        case KindOutline::None: break;
    }
}

void Calculate_Slice_Centroids() {
    WorkingSectionRecord& w = SectionWorkRecord;
    const int N = Slices();
    w.SliceCentroid(1) = w.rd_Depth / (2.0 * w.rd_Number_Of_Slices);
    for (int i = 2; i <= N; ++i) w.SliceCentroid(i) = w.SliceCentroid(i - 1) + w.rd_Depth / w.rd_Number_Of_Slices;
}

void Distribute_Circle_Area(double top, double bottom, double Ds, double A, SliceArray& into, int& first_slice,
                            int& last_slice) {
    const WorkingSectionRecord& w = SectionWorkRecord;
    const int itop = fn_FindSliceY(top);
    const int ibot = fn_FindSliceY(bottom);
    first_slice = itop;
    last_slice = ibot;
    if (itop == ibot) {
        into(itop) += A;
        return;
    }
    // C(i): the part of the circle above the lower boundary of slice i.
    double above = 0.0;
    for (int i = itop; i <= ibot; ++i) {
        const double C = i == ibot ? A : fn_Circular_Segment_Area(Ds, top - w.SliceY(i));
        into(i) += C - above;
        above = C;
    }
}

void Calculate_Slice_Areas() {
    WorkingSectionRecord& w = SectionWorkRecord;
    const SectionKindRow& row = Current_Kind_Row();
    Outline_Concrete_Areas();
    // Each component is cut out of the concrete in this one order (casing,
    // bars, cores): the net concrete of a slice is the outline's area less
    // the parts in that order, whatever the kind.
    if (Has_Part(row, KindPart::Casing)) Calculate_Casing_Slice_Areas();
    if (Has_Part(row, KindPart::Bars)) Calculate_Rebar_Slice_Areas();
    if (row.cores == KindCores::First) Calculate_Core_Slice_Areas(1);
    if (row.cores == KindCores::Each)
        for (int k = 1; k <= std::min(w.i_Number_Of_Cores, kMaxSectionCores); ++k) Calculate_Core_Slice_Areas(k);
    if (row.outline == KindOutline::SteelRing) return;
    w.TotalConcreteArea = 0.0;
    w.TotalRebarArea = 0.0;
    for (int i = 1; i <= Slices(); ++i) {
        w.TotalConcreteArea += w.ConcreteSliceArea(i);
        w.TotalRebarArea += w.RebarSliceArea(i);
    }
}

void Calculate_Rebar_Slice_Areas() {
    WorkingSectionRecord& w = SectionWorkRecord;
    w.RebarSliceArea.fill(0.0);
    if (w.NumBars > kMaxBars)
        Write_Layout(Report,
                     "(TR2,'Error in Calculate_Rebar_Slice_Areas - NumBars out of valid range = ',I0,"
                     "' (more than ',I0,' bars)')",
                     w.NumBars, kMaxBars);
    if (w.NumBars < 0) return;
    const int bars = std::min(w.NumBars, kMaxBars);
    for (int b = 1; b <= bars; ++b) {
        const double top = w.TransformedBarY(b) + 0.5 * w.BarDiameter(b);
        const double bottom = top - w.BarDiameter(b);
        // Spread as a circle of the bar's own area, which a nominal diameter
        // need not match.
        const double Dbar = std::sqrt(4.0 * w.BarArea(b) / kSectionPi);
        int first = 0, last = 0;
        Distribute_Circle_Area(top, bottom, Dbar, w.BarArea(b), w.RebarSliceArea, first, last);
    }
    Subtract_Slices(w.ConcreteSliceArea, w.RebarSliceArea);
}

void Calculate_Casing_Slice_Areas() {
    WorkingSectionRecord& w = SectionWorkRecord;
    const int N = Slices();
    const double D = w.rd_Depth, t = w.CasingThickness;
    w.CasingSliceArea.fill(0.0);
    double above = 0.0;
    for (int i = 1; i <= N; ++i) {
        const double C = i == N ? Circle_Area(D) : fn_Circular_Segment_Area(D, 0.5 * D - w.SliceY(i));
        w.CasingSliceArea(i) = C - above;
        above = C;
    }
    if (t <= 0.0) {
        w.CasingSliceArea.fill(0.0);
        return;
    }
    const double Ds = D - 2.0 * t;
    SliceArray inner;
    int first = 0, last = 0;
    Distribute_Circle_Area(0.5 * D - t, -0.5 * D + t, Ds, Circle_Area(Ds), inner, first, last);
    Subtract_Slices(w.CasingSliceArea, inner);
    if (Current_Kind_Row().outline != KindOutline::SteelRing) Subtract_Slices(w.ConcreteSliceArea, w.CasingSliceArea);
}

void Calculate_Core_Slice_Areas(int k) {
    WorkingSectionRecord& w = SectionWorkRecord;
    const double Do = w.CoreOuterDiameter(k), yc = w.TransformedCoreY(k), t = w.CoreWallThickness;
    w.CoreSteelSliceArea.fill(0.0);
    w.CoreConcreteSliceArea.fill(0.0);
    const double top = yc + 0.5 * Do;
    Distribute_Circle_Area(top, top - Do, Do, 0.25 * kSectionPi * Do * Do, w.CoreSteelSliceArea,
                           w.i_Insert_First_Slice, w.i_Insert_Last_Slice);
    Subtract_Slices(w.ConcreteSliceArea, w.CoreSteelSliceArea);
    if (t <= 0.0 && !w.b_FillCoreWithConcrete) {
        w.CoreSteelSliceArea.fill(0.0);
        return;
    }
    const double Di = Do - 2.0 * t;
    SliceArray inside;
    int first = 0, last = 0;
    Distribute_Circle_Area(yc + 0.5 * Do - t, yc - 0.5 * Do + t, Di, Circle_Area(Di), inside, first, last);
    Subtract_Slices(w.CoreSteelSliceArea, inside);
    if (w.i_Core_Concrete_Model != kNoConcrete && w.b_FillCoreWithConcrete) w.CoreConcreteSliceArea = inside;
}

int Bars_Per_Bundle() {
    if (!SectionWorkRecord.b_RebarInCircle) return 1;
    const int s = RunStatus.i_Current_Section;
    if (s < 1 || s > kMaxSections) return 1;
    return std::clamp(PileSectionTable.Section(s).i_Bars_Per_Bundle, 1, 3);
}

namespace {

// The search of fn_Min_Bar_Spacing over the first n bars (n of 2 or more);
// false when no two bars of different bundles stand apart. Bars placed on a
// circle in bundles stand consecutive, the bars of one bundle touching: the
// spacing that matters is the clear spacing between bundles. Bars entered
// one by one that touch or overlap are taken as a bundle of their own; the
// rounding of their positions can make that spacing a hair below zero,
// which is no spacing between bars.
bool Find_Spacing_Between_Bundles(int n, double& s, int& a, int& b) {
    const int k = Bars_Per_Bundle();
    constexpr double kTouching = double(1e-4f);
    bool found = false;
    for (int i = 1; i <= n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            if ((i - 1) / k == (j - 1) / k) continue;
            const double d = Clear_Spacing(i, j);
            if (d <= kTouching) continue;
            if (!found || d < s) {
                found = true;
                s = d;
                a = i;
                b = j;
            }
        }
    }
    return found;
}

}  // namespace

bool Bars_Form_One_Bundle() {
    const int n = std::min(SectionWorkRecord.NumBars, kMaxBars);
    if (n < 2) return false;
    double s = 0.0;
    int a = 0, b = 0;
    return !Find_Spacing_Between_Bundles(n, s, a, b);
}

void fn_Min_Bar_Spacing(double& s, int& a, int& b) {
    const int n = std::min(SectionWorkRecord.NumBars, kMaxBars);
    s = 0.0;
    a = b = 1;
    if (n < 2) {
        a = b = SectionWorkRecord.NumBars;
        return;
    }
    // No two bundles apart (one bundle, or every bar touching another): the
    // bars have no clear spacing between them.
    if (!Find_Spacing_Between_Bundles(n, s, a, b)) {
        s = 0.0;
        a = 1;
        b = 2;
    }
}

}  // namespace tovak
