/*
** Input echo: "Summary of Soil Properties". Two rows per soil layer (its top
** and bottom points) with the layer's criterion, depths and unit weights and
** the optional columns that the criteria of the profile call for; a cell of
** a column that the layer's criterion does not fill shows "    --    ".
** With general units the table has no heading.
*/
#include <initializer_list>
#include <string_view>

#include "echo/echo_blocks.h"
#include "engine/model/codes.h"
#include "engine/model/fixed_text.h"
#include "engine/model/one_based.h"
#include "engine/model/run_options.h"
#include "engine/model/soil_criterion_names.h"
#include "engine/model/soil_layer_table.h"
#include "engine/report/format.h"
#include "engine/report/report_writers.h"

namespace tovak {
namespace {

constexpr int kSummaryColumns = 12;
constexpr int kFieldTestTypeColumn = 10;  // with its value in column 11
constexpr int kLastColumn = 12;
constexpr std::string_view kEmptyCell = "    --    ";
constexpr std::string_view kDefaultCell = "  default ";

// The criteria that fill each optional column.
bool Fills_Column(const FixedText<10>& name, int column) {
    auto any = [&name](std::initializer_list<std::string_view> names) {
        for (std::string_view n : names)
            if (name == n) return true;
        return false;
    };
    switch (column) {
        case 1: return any({"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "SoftClyJ"});
        case 2: return any({"Sand", "API Sand", "Cem Silt"});
        case 3: return any({"Vuggy LS", "WeakRock", "MassRock"});
        case 4: return any({"WeakRock", "MassRock"});
        case 5: return any({"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt"});
        case 6: return any({"SoftClyJ"});
        case 7: return any({"Sand", "API Sand", "StfClyBW", "StfClyAK", "Cem Silt"});
        case 8: return any({"WeakRock"});
        case 9: return any({"WeakRock"});
        case 10:
        case 11: return any({"Piedmont", "KS Loess"});
        case 12: return any({"Elast SG"});
        default: return false;
    }
}

struct ColumnHeading {
    std::string_view line1, line2, line3_us, line3_si;
};

constexpr ColumnHeading kHeadings[kSummaryColumns] = {
    {" Undrained   ", " Cohesion    ", "    psf      ", "    kPa      "},
    {" Angle of    ", " Friction    ", "    deg.     ", "    deg.     "},
    {"  Uniaxial   ", "    qu       ", "    psi      ", "    kPa      "},
    {"   RQD %     ", "     or      ", "    GSI      ", "    GSI      "},
    {"  Strain     ", "  Factor     ", "Epsilon 50   ", "Epsilon 50   "},
    {"             ", "     J       ", "  Factor     ", "             "},
    {"             ", "   kpy       ", "   pci       ", "   kN/m3     "},
    {" Rock Mass   ", "Rock Emass   ", "   psi       ", "    kPa      "},
    {"             ", "   krm       ", "             ", "             "},
    {"  In-situ    ", "   Test      ", "   Type      ", "   Type      "},
    {"  In-situ    ", "   Test      ", " Property    ", " Property    "},
    {"  Elastic    ", " Subgrade    ", " Mod. pci    ", " Mod. kPa    "},
};

using PresentColumns = Table<bool, kSummaryColumns>;

PresentColumns Select_Columns(int layers) {
    PresentColumns present;
    present.fill(false);
    for (int L = 1; L <= layers; ++L) {
        const FixedText<10> name = Soil_Criterion_Name(SoilLayerTable.i_SoilLayer_py_Type(L));
        for (int c = 1; c <= kSummaryColumns; ++c)
            if (Fills_Column(name, c)) present(c) = true;
    }
    return present;
}

void Write_Heading_Line(std::string_view leading, const PresentColumns& present,
                        std::string_view ColumnHeading::*line) {
    Write_Layout(Report, "(A,$)", leading);
    for (int c = 1; c <= kSummaryColumns; ++c)
        if (present(c)) Write_Layout(Report, "(A,$)", kHeadings[c - 1].*line);
    Write_Layout(Report, "(' ')");
}

void Write_Heading(const PresentColumns& present) {
    Write_Layout(Report, "(/,/,80('-'),/,T28,'Summary of Soil Properties',/,80('-'),/)");
    Write_Heading_Line("                      Layer                     Layer      Effective   ", present,
                       &ColumnHeading::line1);
    Write_Heading_Line("Layer               Soil Type                   Depth       Unit Wt.   ", present,
                       &ColumnHeading::line2);
    if (US())
        Write_Heading_Line(" Num.         (p-y Curve Criteria)               ft           pcf      ", present,
                           &ColumnHeading::line3_us);
    else
        Write_Heading_Line(" Num.         (p-y Curve Criteria)                m          kN/m3     ", present,
                           &ColumnHeading::line3_si);
    Write_Layout(Report, "('-----   ----------------------------------   ----------   ----------   ',$)");
    for (int c = 1; c <= kSummaryColumns; ++c)
        if (present(c)) Write_Layout(Report, "('----------   ',$)");
    Write_Layout(Report, "(' ')");
}

void Write_Value_Cell(double value) { Print_Real_Number(value, 10); }
// A value where exactly 0 asks for the criterion's default.
void Write_Defaulted_Cell(double value) {
    if (value == 0.0) Print_Text_Cell(kDefaultCell);
    else Print_Real_Number(value, 10);
}

// Columns 10 and 11 of a row at point P: the field-test type and its value.
void Write_Field_Test_Cells(const FixedText<10>& name, int P) {
    const SoilLayerTableRecord& t = SoilLayerTable;
    if (name == "KS Loess") {
        Write_Layout(Report, "('    CPT      ',$)");
        Print_Real_Number(t.ConeTipResistance(P), 10);
    } else if (name == "Piedmont") {
        switch (t.i_Field_Test_Type(P)) {
            case 1:
                Write_Layout(Report, "('    SPT      ',$)");
                Print_Real_Number(t.SptN60(P), 10);
                break;
            case 2:
                Write_Layout(Report, "('    CPT      ',$)");
                Print_Real_Number(t.ConeTipResistance(P), 10);
                break;
            case 3:
                Write_Layout(Report, "('    DMT      ',$)");
                Print_Real_Number(t.DilatometerModulus(P), 10);
                break;
            case 4:
                Write_Layout(Report, "('    PMT      ',$)");
                Print_Real_Number(t.PressuremeterModulus(P), 10);
                break;
            default:
                // No test: only the blanks after the pair, so the rest of the
                // row stands further left.
                break;
        }
    } else {
        Print_Text_Cell(kEmptyCell);
        Print_Blanks(3);
        Print_Text_Cell(kEmptyCell);
    }
    Print_Blanks(3);
}

// Column c of layer L's row at point P (the top or the bottom of the layer).
void Write_Cell(const FixedText<10>& name, int L, int P, bool top, int c) {
    const SoilLayerTableRecord& t = SoilLayerTable;
    if (!Fills_Column(name, c)) {
        Print_Text_Cell(kEmptyCell);
        return;
    }
    const double k = top ? t.KLayerTop(L) : t.KLayerBottom(L);
    switch (c) {
        case 1: Write_Value_Cell(t.CohesionOrQu(P)); break;
        case 2: Write_Value_Cell(t.FrictionAngle(P)); break;
        case 3: Write_Value_Cell(name == "MassRock" ? t.MassRockQu(P) : t.CohesionOrQu(P)); break;
        case 4: Write_Value_Cell(name == "MassRock" ? t.MassRockGSI(P) : t.RockRQD(P)); break;
        case 5: Write_Defaulted_Cell(t.Epsilon50OrKrm(P)); break;
        case 6: Write_Value_Cell(t.JFactor(P)); break;
        case 7:
        case 8: Write_Defaulted_Cell(k); break;
        case 9: Write_Value_Cell(t.Epsilon50OrKrm(P)); break;
        case 12: Write_Value_Cell(t.ElasticSubgradeK(P)); break;
        default: break;
    }
}

void Write_Columns(const PresentColumns& present, const FixedText<10>& name, int L, bool top) {
    const int P = top ? 2 * L - 1 : 2 * L;
    for (int c = 1; c <= kSummaryColumns; ++c) {
        if (!present(c)) continue;
        if (c == kFieldTestTypeColumn) {
            Write_Field_Test_Cells(name, P);
            ++c;  // column 11 is written with its type
            continue;
        }
        Write_Cell(name, L, P, top, c);
        if (c != kLastColumn) Print_Blanks(3);
    }
}

void Write_Layer_Rows(const PresentColumns& present, int L) {
    const SoilLayerTableRecord& t = SoilLayerTable;
    const int code = t.i_SoilLayer_py_Type(L);
    const FixedText<10> name = Soil_Criterion_Name(code);
    int width = 3;
    Print_Integer_Number(L, width);
    Print_Blanks(5);
    Print_Soil_Criterion_Name(code);
    Print_Blanks(3);
    Print_Real_Number(t.XLayerTop(L), 10);
    Print_Blanks(3);
    Print_Real_Number(t.EffUnitWeight(2 * L - 1), 10);
    Print_Blanks(3);
    Write_Columns(present, name, L, true);
    End_Output_Line();
    Print_Blanks(45);
    Print_Real_Number(t.XLayerBottom(L), 10);
    Print_Blanks(3);
    Print_Real_Number(t.EffUnitWeight(2 * L), 10);
    Print_Blanks(3);
    Write_Columns(present, name, L, false);
    End_Output_Line();
}

}  // namespace

void Print_Soil_Properties_Summary() {
    // The reader holds the count to the 40 layers.
    int layers = SoilLayerTable.i_Number_of_Layers;
    if (layers > kMaxLayers) layers = kMaxLayers;
    const PresentColumns present = Select_Columns(layers);
    if (US() || SI()) Write_Heading(present);
    for (int L = 1; L <= layers; ++L) Write_Layer_Rows(present, L);
}

}  // namespace tovak
