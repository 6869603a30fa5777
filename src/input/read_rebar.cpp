/*
** Reinforcing-bar lines of the concrete sections.
*/
#include "input/read_rebar.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/model/run_status.h"
#include "engine/report/format.h"
#include "input/bar_circle.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/section_input.h"

namespace tovak {
namespace {

bool Bars_Fit(long long bars) {
    if (bars <= kMaxBars) return true;
    Stop_Table_Full("the bars of a section", kMaxBars);
    return false;
}

void Read_Bar_Circle(PileSectionRecord& s) {
    s.b_Rebar_In_Circle = true;
    if (!Read_Steel_Lines(s.RebarYieldStress, s.RebarModulus, "bars")) return;
    int bundles = 0;
    int per_bundle = 0;
    if (!Read_Free_Format({bundles})) return;
    if (!Read_Free_Format({per_bundle})) return;
    // The bar count is proved to fit before anything of the bars is stored;
    // the bar circle judges the bundle and per-bundle counts themselves. A
    // product of two negative counts is kept out of the int range's wrap.
    const long long bars = static_cast<long long>(bundles) * per_bundle;
    if (!Bars_Fit(bars)) return;
    s.i_Number_of_Bundles = bundles;
    s.i_Bars_Per_Bundle = per_bundle;
    s.NumBars = static_cast<int>(std::max(bars, static_cast<long long>(std::numeric_limits<int>::min())));
    if (!Read_Free_Format({s.BarDiameter})) return;
    if (!Read_Free_Format({s.BarArea})) return;
    if (!Read_Free_Format({s.RebarCover})) return;
    if (!Read_Free_Format({s.CageOffset})) return;
    Convert_Millimetres(s.BarDiameter);
    Convert_Millimetres(s.RebarCover);
    Convert_Millimetres(s.CageOffset);
    Convert_Square_Millimetres(s.BarArea);
    for (int i = 1; i <= s.NumBars; ++i) {
        s.BarDiameters(i) = s.BarDiameter;
        s.BarAreas(i) = s.BarArea;
    }
    bool placed = false;
    Compute_Bar_Positions_On_Circle(s.BarX, s.BarY, s.SectionDiameter, s.RebarCover, s.BarDiameter,
                                    s.i_Number_of_Bundles, s.i_Bars_Per_Bundle, placed);
    if (placed && s.CageOffset != 0.0) {
        for (int i = 1; i <= s.NumBars; ++i) s.BarY(i) += s.CageOffset;
    }
}

void Read_Noncircular_Bars(PileSectionRecord& s) {
    s.b_Rebar_In_Circle = false;
    if (!Read_Steel_Lines(s.RebarYieldStress, s.RebarModulus, "bars")) return;
    int bars = 0;
    if (!Read_Free_Format({bars})) return;
    if (!Bars_Fit(bars)) return;
    s.NumBars = bars;
    CountedEntries bar_lines("bar", bars);
    for (int i = 1; i <= bars; ++i) {
        bar_lines.Reading(i);
        int number = 0;  // read as a whole number, not compared with i
        int index = 0;
        double diameter = 0.0, area = 0.0, x = 0.0, y = 0.0;
        if (!Read_Free_Format({number, index, diameter, area, x, y})) return;
        Convert_Millimetres(diameter);
        Convert_Square_Millimetres(area);
        Convert_Millimetres(x);
        Convert_Millimetres(y);
        s.i_Bar_Index(i) = index;
        s.BarDiameters(i) = diameter;
        s.BarAreas(i) = area;
        s.BarX(i) = x;
        s.BarY(i) = y;
    }
}

}  // namespace

void Read_Rebar() {
    Write_Layout(Message, "('Reading rebar property data for Section ',I0)", RunStatus.i_Current_Section);
    PileSectionRecord& s = Section_Being_Read();
    std::string option;
    if (!Read_Whole_Line(option)) return;
    if (option == "No rebar") {
        s.NumBars = 0;
        return;
    }
    // Either arrangement line lets the bar lines follow; nothing is copied
    // from the section above.
    if (option != "Rebar Arrangement Same As Section Above" &&
        option != "Rebar Arrangement Not Same As Section Above") {
        Write_Layout(Report,
                     "(/,'INPUT ERROR - Unrecognized command for rebar continuation from section above option')");
        Stop_Section_Data_Error();
        return;
    }
    std::string pattern;
    if (!Read_Whole_Line(pattern)) return;
    if (pattern == "Rebar in circle") {
        Read_Bar_Circle(s);
    } else if (pattern == "Rebar in noncircular pattern") {
        Read_Noncircular_Bars(s);
    } else {
        // Any other pattern would leave the bar lines to be read as the next
        // section's lines.
        Stop_Unreadable_Value("\"Rebar in circle\" or \"Rebar in noncircular pattern\"");
    }
}

}  // namespace tovak
