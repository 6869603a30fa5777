/*
** Input echo: "Summary of Soil Properties". Two rows per soil layer (its top
** and bottom points) with the layer's criterion, depths and unit weights and
** the optional columns that the criteria of the profile fill (each
** criterion's row of the catalogue names its columns and the fields that fill
** them); a cell of a column that the layer's criterion does not fill shows
** "    --    ".
** With general units the table has no heading.
*/
#include <string_view>

#include "echo/echo_blocks.h"
#include "engine/model/codes.h"
#include "engine/model/one_based.h"
#include "engine/model/run_options.h"
#include "engine/model/soil_layer_table.h"
#include "engine/report/format.h"
#include "engine/report/report_writers.h"
#include "soil/py/criterion_catalogue.h"

namespace tovak {
namespace {

constexpr int kFieldTestTypeColumn = 10;  // with its value in column 11
constexpr int kLastColumn = 12;
constexpr std::string_view kEmptyCell = "    --    ";
constexpr std::string_view kDefaultCell = "  default ";

// Printed column c (1 .. 12) is the catalogue's column of that number; the
// two columns of the in-situ test are one column there.
SummaryColumn Column_Of(int c) {
    return c == kFieldTestTypeColumn + 1 ? SummaryColumn::FieldTest : static_cast<SummaryColumn>(c);
}

// The field that fills printed column c in a layer of criterion crit, or None.
SoilField Column_Field(const SoilCriterion* crit, int c) {
    return crit == nullptr ? SoilField::None : Summary_Field(*crit, Column_Of(c));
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
        const SoilCriterion* crit = Layer_Criterion(L);
        for (int c = 1; c <= kSummaryColumns; ++c)
            if (Column_Field(crit, c) != SoilField::None) present(c) = true;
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

// Columns 10 and 11 of layer L's row at point P: the field-test type and
// its value.
void Write_Field_Test_Cells(const SoilCriterion* crit, int L, int P) {
    const SoilLayerTableRecord& t = SoilLayerTable;
    switch (Column_Field(crit, kFieldTestTypeColumn)) {
        case SoilField::ConeTipResistance:
            Write_Layout(Report, "('    CPT      ',$)");
            Print_Real_Number(*Soil_Field_Slot(SoilField::ConeTipResistance, L, P).real, 10);
            break;
        case SoilField::FieldTestType:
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
            break;
        default:
            Print_Text_Cell(kEmptyCell);
            Print_Blanks(3);
            Print_Text_Cell(kEmptyCell);
            break;
    }
    Print_Blanks(3);
}

// Column c of layer L's row at point P (the top or the bottom of the layer):
// the value of the field the criterion fills it with.
void Write_Cell(const SoilCriterion* crit, int L, int P, int c) {
    const SoilField field = Column_Field(crit, c);
    const SoilFieldSlot slot = Soil_Field_Slot(field, L, P);
    if (slot.real == nullptr) {
        Print_Text_Cell(kEmptyCell);
        return;
    }
    switch (Column_Of(c)) {
        case SummaryColumn::StrainFactor:
        case SummaryColumn::Kpy:
        case SummaryColumn::RockMassModulus: Write_Defaulted_Cell(*slot.real); break;
        default: Write_Value_Cell(*slot.real); break;
    }
}

void Write_Columns(const PresentColumns& present, const SoilCriterion* crit, int L, bool top) {
    const int P = top ? 2 * L - 1 : 2 * L;
    for (int c = 1; c <= kSummaryColumns; ++c) {
        if (!present(c)) continue;
        if (c == kFieldTestTypeColumn) {
            Write_Field_Test_Cells(crit, L, P);
            ++c;  // column 11 is written with its type
            continue;
        }
        Write_Cell(crit, L, P, c);
        if (c != kLastColumn) Print_Blanks(3);
    }
}

void Write_Layer_Rows(const PresentColumns& present, int L) {
    const SoilLayerTableRecord& t = SoilLayerTable;
    const int code = t.i_SoilLayer_py_Type(L);
    const SoilCriterion* crit = Layer_Criterion(L);
    int width = 3;
    Print_Integer_Number(L, width);
    Print_Blanks(5);
    Print_Soil_Criterion_Name(code);
    Print_Blanks(3);
    Print_Real_Number(t.XLayerTop(L), 10);
    Print_Blanks(3);
    Print_Real_Number(t.EffUnitWeight(2 * L - 1), 10);
    Print_Blanks(3);
    Write_Columns(present, crit, L, true);
    End_Output_Line();
    Print_Blanks(45);
    Print_Real_Number(t.XLayerBottom(L), 10);
    Print_Blanks(3);
    Print_Real_Number(t.EffUnitWeight(2 * L), 10);
    Print_Blanks(3);
    Write_Columns(present, crit, L, false);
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
