// The summary of soil properties: columns chosen by the criteria present,
// "default" cells, field-test cells, general units without heading.
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "echo/echo_blocks.h"
#include "echo/echo_layout.h"
#include "engine/model/codes.h"
#include "engine/model/run_options.h"
#include "engine/model/soil_layer_table.h"
#include "engine/report/unit_labels.h"
#include "soil/py/criterion_catalogue.h"
#include "support/output_channels.h"

namespace tovak {
namespace {

using test::Pad;
using Lines_t = std::vector<std::string>;

// Compares the table that Print_Soil_Properties_Summary writes to the Report channel with expected
// text, character by character. A test first calls Profile, which sets the criterion names, the
// unit labels and the layers, then stores single field values in the global SoilLayerTable,
// prints, and reads the lines back. The expected lines are put together from Heading, Row and the
// two lead functions, so the widths used there are part of what is tested. The last test works
// from the criterion catalogue instead and checks the position of each value in its row.
const std::string kNone = "    --    ";
const std::string kDefault = "  default ";
// The in-situ test and its value fill two columns, 10 + 3 + 10 = 23 characters, but go to Row as
// one cell, so the blanks after a cell follow the pair.
const std::string kPairNone = kNone + "   " + kNone;
// Fills a heading line where a present column has no text. It is as wide as a cell of 10 with its
// three blanks, so the texts after it keep their place.
const std::string kBlank13(13, ' ');

// A heading line: its leading text, the 13-character text of every present
// column and the closing blank.
std::string Heading(const std::string& lead, std::initializer_list<std::string> texts) {
    // The texts are joined as given, without padding: ten columns add 130 characters, and one text
    // of another length would shift all that follow.
    std::string s = lead;
    for (const std::string& t : texts) s.append(t);
    return s.append(" ");
}

// A row: the leading 45 columns, depth and unit weight, then every cell
// followed by three blanks (but the last when `last_closed`).
std::string Row(const std::string& lead, const std::string& depth, const std::string& weight,
                std::initializer_list<std::string> cells, bool last_closed = false) {
    std::string s = lead;
    // Depth and weight have to arrive 10 characters wide. After a lead of 45 the first cell then
    // starts at 45 + 10 + 3 + 10 + 3 = 71, counted from 0.
    s.append(depth).append(3, ' ').append(weight).append(3, ' ');
    std::size_t i = 0;
    for (const std::string& c : cells) {
        s.append(c);
        // The counter moves only with `last_closed`. Of five cells, four get their blanks and the
        // fifth, where ++i gives 5, gets none. The tests pass true when column 12 is present and
        // therefore last.
        if (!(last_closed && ++i == cells.size())) s.append(3, ' ');
    }
    return s;
}
// The number is written without a field width, so a layer number of two digits would make the lead
// one character longer; the callers here pass 1 to 5.
std::string Top_Lead(int L, const std::string& long_name) {
    std::string s = "  " + std::to_string(L);
    s.append(5, ' ').append(Pad(long_name, 35)).append(3, ' ');
    return s;
}
// The bottom row of a layer repeats neither the number nor the name.
std::string Bottom_Lead() { return std::string(45, ' '); }

// Works on the global RunOptions and SoilLayerTable, so a test has to store its own values after
// Profile and before it prints.
class SoilSummary : public test::OutputChannelsTest {
protected:
    // Stacks one layer of thickness 10 for each code, in the order of the list. Point 2L - 1 is
    // the top of layer L and point 2L its bottom: layer 3 reaches from 20 to 30 and owns points 5
    // and 6. Property fields other than the unit weight are left for the test to set.
    void Profile(int units, std::initializer_list<int> codes) {
        Set_Soil_Criterion_Names();
        Set_Unit_Labels(units);
        // The unit system is held twice, in the labels and in this option; both get the same value
        // here so that they agree.
        RunOptions.IUNITS = units;
        SoilLayerTableRecord& t = SoilLayerTable;
        t.i_Number_of_Layers = static_cast<int>(codes.size());
        t.i_Number_of_Layer_Points = 2 * t.i_Number_of_Layers;
        int L = 0;
        for (int code : codes) {
            ++L;
            t.i_SoilLayer_py_Type(L) = code;
            t.XLayerTop(L) = 10.0 * (L - 1);
            t.XLayerBottom(L) = 10.0 * L;
            t.EffUnitWeight(2 * L - 1) = 110.0;
            t.EffUnitWeight(2 * L) = 120.0;
        }
    }
};

// Soft clay, sand, weak rock, Piedmont and frozen soil: columns 1 to 5 and
// 7 to 11 are present, 6 and 12 are not.
TEST_F(SoilSummary, FiveLayerProfile) {
    // Mind the two kinds of index below: CohesionOrQu(5) and (6) are the points of layer 3, while
    // KLayerTop(3) and KLayerBottom(3) take the layer number itself.
    Profile(kUnitsUS, {1, 5, 8, 10, 17});
    SoilLayerTableRecord& t = SoilLayerTable;
    t.CohesionOrQu(1) = 500.0;
    t.CohesionOrQu(2) = 800.0;
    // Each point is judged alone: the 0 at the top prints as "default", the 0.01 at the bottom as
    // 0.01000.
    t.Epsilon50OrKrm(1) = 0.0;
    t.Epsilon50OrKrm(2) = 0.01;
    t.KLayerTop(1) = 77.0;  // soft clay has no k column of its own
    t.FrictionAngle(3) = 30.0;
    t.FrictionAngle(4) = 35.0;
    t.KLayerTop(2) = 0.0;
    t.KLayerBottom(2) = 150.0;
    // One field can feed different columns. CohesionOrQu is the cohesion in column 1 for the clay,
    // but qu in column 3 for weak rock.
    t.CohesionOrQu(5) = 1000.0;
    t.CohesionOrQu(6) = 1200.0;
    t.RockRQD(5) = 50.0;
    t.RockRQD(6) = 60.0;
    // KLayerTop is shared in the same way: kpy in column 7 for sand, the rock mass modulus in
    // column 8 for weak rock. 50000 prints without decimals, and the 0 at the bottom as "default".
    t.KLayerTop(3) = 50000.0;
    t.KLayerBottom(3) = 0.0;
    // For weak rock this field is krm in column 9, not the strain factor in column 5, and 0.0005
    // takes the exponent form 5.00E-04.
    t.Epsilon50OrKrm(5) = 0.0005;
    t.Epsilon50OrKrm(6) = 0.0005;
    // The test type belongs to a point, so one layer can mix tests: 2 shows CPT with
    // ConeTipResistance(7), 3 shows DMT with DilatometerModulus(8).
    t.i_Field_Test_Type(7) = 2;
    t.i_Field_Test_Type(8) = 3;
    t.ConeTipResistance(7) = 150.0;
    t.DilatometerModulus(8) = 4000.0;
    Print_Soil_Properties_Summary();

    // Frozen soil fills none of these columns, yet it keeps its two rows, with dashes in every
    // cell.
    const Lines_t expected = {
        "",
        "",
        test::Rule(),
        Pad("", 28).append("Summary of Soil Properties"),
        test::Rule(),
        "",
        Heading("                      Layer                     Layer      Effective   ",
                {" Undrained   ", " Angle of    ", "  Uniaxial   ", "   RQD %     ", "  Strain     ", kBlank13,
                 " Rock Mass   ", kBlank13, "  In-situ    ", "  In-situ    "}),
        Heading("Layer               Soil Type                   Depth       Unit Wt.   ",
                {" Cohesion    ", " Friction    ", "    qu       ", "     or      ", "  Factor     ", "   kpy       ",
                 "Rock Emass   ", "   krm       ", "   Test      ", "   Test      "}),
        Heading(" Num.         (p-y Curve Criteria)               ft           pcf      ",
                {"    psf      ", "    deg.     ", "    psi      ", "    GSI      ", "Epsilon 50   ", "   pci       ",
                 "   psi       ", kBlank13, "   Type      ", " Property    "}),
        Heading("-----   ----------------------------------   ----------   ----------   ",
                {"----------   ", "----------   ", "----------   ", "----------   ", "----------   ",
                 "----------   ", "----------   ", "----------   ", "----------   ", "----------   "}),
        Row(Top_Lead(1, "Soft Clay"), "      0.00", "   110.000",
            {"   500.000", kNone, kNone, kNone, kDefault, kNone, kNone, kNone, kPairNone}),
        Row(Bottom_Lead(), "    10.000", "   120.000",
            {"   800.000", kNone, kNone, kNone, "   0.01000", kNone, kNone, kNone, kPairNone}),
        Row(Top_Lead(2, "Sand (Reese, et al.)"), "    10.000", "   110.000",
            {kNone, "    30.000", kNone, kNone, kNone, kDefault, kNone, kNone, kPairNone}),
        Row(Bottom_Lead(), "    20.000", "   120.000",
            {kNone, "    35.000", kNone, kNone, kNone, "   150.000", kNone, kNone, kPairNone}),
        Row(Top_Lead(3, "Weak Rock"), "    20.000", "   110.000",
            {kNone, kNone, "  1000.000", "    50.000", kNone, kNone, "    50000.", "  5.00E-04", kPairNone}),
        Row(Bottom_Lead(), "    30.000", "   120.000",
            {kNone, kNone, "  1200.000", "    60.000", kNone, kNone, kDefault, "  5.00E-04", kPairNone}),
        Row(Top_Lead(4, "Piedmont Residual"), "    30.000", "   110.000",
            {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, std::string("    CPT      ").append("   150.000")}),
        Row(Bottom_Lead(), "    40.000", "   120.000",
            {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, std::string("    DMT      ").append("  4000.000")}),
        Row(Top_Lead(5, "Frozen Soil"), "    40.000", "   110.000",
            {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kPairNone}),
        Row(Bottom_Lead(), "    50.000", "   120.000",
            {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kPairNone}),
    };
    EXPECT_EQ(Lines(Report), expected);
}

// SI heading texts; columns 6 and 12 (J and elastic subgrade); massive rock
// in columns 3 and 4; no blanks after column 12.
TEST_F(SoilSummary, SiHeadingAndLastColumn) {
    // These criteria bring in columns 1, 3, 4, 6 and 12. An absent column takes no room, so column
    // 6 follows directly after column 4.
    Profile(kUnitsSI, {15, 13, 16});
    SoilLayerTableRecord& t = SoilLayerTable;
    t.CohesionOrQu(1) = 20.0;
    t.CohesionOrQu(2) = 30.0;
    t.JFactor(1) = 0.5;
    t.JFactor(2) = 0.25;
    t.ElasticSubgradeK(3) = 5000.0;
    t.ElasticSubgradeK(4) = 6000.0;
    // Massive rock has its own fields but shares columns 3 and 4, which the other profile fills
    // from CohesionOrQu and RockRQD.
    t.MassRockQu(5) = 20000.0;
    t.MassRockQu(6) = 30000.0;
    t.MassRockGSI(5) = 40.0;
    t.MassRockGSI(6) = 45.0;
    Print_Soil_Properties_Summary();
    // The weights stay 110.000 and 120.000 under kN/m3: the unit system changes the heading texts,
    // and the stored numbers are not converted.
    const Lines_t expected = {
        "",
        "",
        test::Rule(),
        Pad("", 28).append("Summary of Soil Properties"),
        test::Rule(),
        "",
        Heading("                      Layer                     Layer      Effective   ",
                {" Undrained   ", "  Uniaxial   ", "   RQD %     ", kBlank13, "  Elastic    "}),
        Heading("Layer               Soil Type                   Depth       Unit Wt.   ",
                {" Cohesion    ", "    qu       ", "     or      ", "     J       ", " Subgrade    "}),
        Heading(" Num.         (p-y Curve Criteria)                m          kN/m3     ",
                {"    kPa      ", "    kPa      ", "    GSI      ", kBlank13, " Mod. kPa    "}),
        Heading("-----   ----------------------------------   ----------   ----------   ",
                {"----------   ", "----------   ", "----------   ", "----------   ", "----------   "}),
        Row(Top_Lead(1, "Soft Clay with User-defined J"), "      0.00", "   110.000",
            {"    20.000", kNone, kNone, "     0.500", kNone}, true),
        Row(Bottom_Lead(), "    10.000", "   120.000", {"    30.000", kNone, kNone, "     0.250", kNone}, true),
        Row(Top_Lead(2, "Elastic Subgrade"), "    10.000", "   110.000", {kNone, kNone, kNone, kNone, "  5000.000"},
            true),
        Row(Bottom_Lead(), "    20.000", "   120.000", {kNone, kNone, kNone, kNone, "  6000.000"}, true),
        Row(Top_Lead(3, "Massive Rock"), "    20.000", "   110.000", {kNone, "    20000.", "    40.000", kNone, kNone},
            true),
        Row(Bottom_Lead(), "    30.000", "   120.000", {kNone, "    30000.", "    45.000", kNone, kNone}, true),
    };
    EXPECT_EQ(Lines(Report), expected);
}

// General units: the rows alone. A Piedmont point without a known test
// writes three blanks for the pair, so the rest of its row moves left.
TEST_F(SoilSummary, GeneralUnitsRowsOnlyAndUnknownFieldTest) {
    Profile(kUnitsGeneral, {10, 12, 13});
    SoilLayerTableRecord& t = SoilLayerTable;
    t.i_Field_Test_Type(1) = 1;
    // Type 5 gives an empty pair. Row still adds three blanks, so the next cell starts at 71 + 3 =
    // 74 instead of 71 + 23 + 3 = 97.
    t.i_Field_Test_Type(2) = 5;
    t.SptN60(1) = 12.0;
    // The Loess rows are expected to show CPT with this value, although the test sets no
    // field-test type for points 3 and 4.
    t.ConeTipResistance(3) = 1000.0;
    t.ConeTipResistance(4) = 2000.0;
    t.ElasticSubgradeK(5) = 100.0;
    t.ElasticSubgradeK(6) = 200.0;
    Print_Soil_Properties_Summary();
    const Lines_t expected = {
        Row(Top_Lead(1, "Piedmont Residual"), "      0.00", "   110.000", {std::string("    SPT      ").append("    12.000"), kNone}, true),
        Row(Bottom_Lead(), "    10.000", "   120.000", {"", kNone}, true),
        Row(Top_Lead(2, "Loess"), "    10.000", "   110.000", {std::string("    CPT      ").append("  1000.000"), kNone}, true),
        Row(Bottom_Lead(), "    20.000", "   120.000", {std::string("    CPT      ").append("  2000.000"), kNone}, true),
        Row(Top_Lead(3, "Elastic Subgrade"), "    20.000", "   110.000", {kPairNone, "   100.000"}, true),
        Row(Bottom_Lead(), "    30.000", "   120.000", {kPairNone, "   200.000"}, true),
    };
    EXPECT_EQ(Lines(Report), expected);
}

// Only an exact 0 shows "default"; 1e-12 is shown as the number.
TEST_F(SoilSummary, DefaultOnlyForAnExactZero) {
    Profile(kUnitsGeneral, {1});
    SoilLayerTableRecord& t = SoilLayerTable;
    t.CohesionOrQu(1) = 500.0;
    t.CohesionOrQu(2) = 800.0;
    // A comparison with a tolerance would turn this value into "default" and fail the test; the
    // expected text is 1.00E-12.
    t.Epsilon50OrKrm(1) = 1e-12;
    t.Epsilon50OrKrm(2) = 0.0;
    Print_Soil_Properties_Summary();
    const Lines_t expected = {
        Row(Top_Lead(1, "Soft Clay"), "      0.00", "   110.000", {"   500.000", "  1.00E-12"}),
        Row(Bottom_Lead(), "    10.000", "   120.000", {"   800.000", kDefault}),
    };
    EXPECT_EQ(Lines(Report), expected);
}

// A profile of one layer per criterion: every column a row names shows, in
// its place, the value of the field the row names at the top and the bottom
// point; a value the line read for no column shows nowhere.
TEST_F(SoilSummary, EveryRowShowsItsFieldsInItsColumns) {
    // The empty list is passed for the names and units alone; the loop below fills the layers,
    // using the layer number as criterion code.
    Profile(kUnitsGeneral, {});
    SoilLayerTableRecord& t = SoilLayerTable;
    t.i_Number_of_Layers = kCriterionCodes;
    // A value of four digits, distinct for every field and point of a layer.
    auto marker = [](SoilField f, int P) { return 1000 + 10 * static_cast<int>(f) + (P % 2 == 1 ? 1 : 2); };
    for (int L = 1; L <= kCriterionCodes; ++L) {
        t.i_SoilLayer_py_Type(L) = L;
        t.XLayerTop(L) = 10.0 * (L - 1);
        t.XLayerBottom(L) = 10.0 * L;
        for (int P : {2 * L - 1, 2 * L}) {
            t.EffUnitWeight(P) = 110.0;
            for (SoilField f : Value_Fields(*Soil_Criterion(L))) {
                const SoilFieldSlot slot = Soil_Field_Slot(f, L, P);
                // The unit weight stands before the cells and has no column number to check, so it
                // keeps its 110.0.
                if (f == SoilField::EffUnitWeight) continue;
                if (slot.real != nullptr) *slot.real = marker(f, P);
                // With type 2 the pair shows the cone tip resistance, so a marker in the field of
                // another test must not appear.
                if (f == SoilField::FieldTestType) *slot.integer = 2;  // a CPT at both points
            }
        }
    }
    Print_Soil_Properties_Summary();
    const Lines_t lines = Lines(Report);
    // Without a heading, line P - 1 is the row of point P. The assertion ends the test before a
    // short report could be read past its end.
    ASSERT_EQ(lines.size(), 2u * kCriterionCodes);
    // Positions computed from these two numbers hold only while all columns are present, since an
    // absent one would pull the later ones left.
    constexpr std::size_t kFirstCell = 71, kCellStep = 13;
    for (int L = 1; L <= kCriterionCodes; ++L) {
        const SoilCriterion& c = *Soil_Criterion(L);
        for (int P : {2 * L - 1, 2 * L}) {
            const std::string& row = lines[static_cast<std::size_t>(P - 1)];
            SCOPED_TRACE(std::string(c.name) + " row " + row);
            for (SoilField f : Value_Fields(c)) {
                // Leaves out the fields that got no marker: the unit weight and those without a
                // real slot.
                if (f == SoilField::EffUnitWeight || Soil_Field_Slot(f, L, P).real == nullptr) continue;
                const std::string value = std::to_string(marker(f, P)) + ".000";
                const std::size_t at = row.find(value);
                // The field shown by the field-test column is its value, in column 11.
                int column = 0;
                // The column stays 0 when no cell of the criterion shows the field. The field-test
                // cell covers two columns, the type and then the value, so the cone tip resistance
                // is expected in 11.
                for (const SummaryCell& cell : Summary_Cells(c))
                    if (cell.field == f || (cell.field == SoilField::FieldTestType && f == SoilField::ConeTipResistance))
                        column = cell.column == SummaryColumn::FieldTest ? 11 : static_cast<int>(cell.column);
                if (column == 0) {
                    EXPECT_EQ(at, std::string::npos) << "field " << static_cast<int>(f) << " shown without a column";
                    continue;
                }
                ASSERT_NE(at, std::string::npos) << "field " << static_cast<int>(f) << " not shown";
                // Cells are aligned to the right, so the end of the value is compared: in column 3
                // it lies at 71 + 2 * 13 + 10 = 107.
                EXPECT_EQ(at + value.size(), kFirstCell + (column - 1) * kCellStep + 10) << "column " << column;
            }
        }
    }
}

}  // namespace
}  // namespace tovak
