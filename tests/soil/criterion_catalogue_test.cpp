// The criterion catalogue: every code has its row under the names the
// reports and the name table use, and every row agrees with itself (the
// value line it reads, the summary columns it fills, the echo block and the
// passes it takes part in), so a row that names a field it never reads, or
// two fields that land in one slot, fails here rather than in a report.
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/model/records.h"
#include "engine/model/soil_criterion_names.h"
#include "engine/model/soil_layer_table.h"
#include "soil/py/criterion_catalogue.h"

namespace tovak {
namespace {

TEST(CriterionCatalogue, EveryCodeHasItsRowAndNames) {
    struct Case {
        int code;
        std::string_view name, long_name;
        bool has_routine;
    };
    const Case cases[] = {
        {1, "SoftClay  ", "Soft Clay", true},
        {2, "StfClyBW  ", "Stiff Clay with Free Water", true},
        {3, "StfClyAW  ", "Stiff Clay w/o Free Water", true},
        {4, "StfClyAK  ", "Stiff Clay w/o Free Water, using k", true},
        {5, "Sand      ", "Sand (Reese, et al.)", true},
        {6, "API Sand  ", "API Sand", true},
        {7, "Liq Sand  ", "Liquefied Sand", true},
        {8, "WeakRock  ", "Weak Rock", true},
        {9, "Vuggy LS  ", "Vuggy Limestone", true},
        {10, "Piedmont  ", "Piedmont Residual", true},
        {11, "Cem Silt  ", "Cemented Silt", true},
        {12, "KS Loess  ", "Loess", true},
        {13, "Elast SG  ", "Elastic Subgrade", true},
        {14, "User p-y  ", "User Input p-y Curves", true},
        {15, "SoftClyJ  ", "Soft Clay with User-defined J", true},
        {16, "MassRock  ", "Massive Rock", true},
        {17, "Frz Soil  ", "Frozen Soil", false},
    };
    Reset_All_Records();
    Set_Soil_Criterion_Names();
    for (const Case& c : cases) {
        const SoilCriterion* row = Soil_Criterion(c.code);
        ASSERT_NE(row, nullptr) << c.code;
        EXPECT_EQ(row->code, c.code);
        EXPECT_EQ(row->name, c.name) << c.code;
        EXPECT_EQ(row->long_name, c.long_name) << c.code;
        EXPECT_EQ(row->routine != nullptr, c.has_routine) << c.code;
        EXPECT_EQ(SoilCriterionNames.Name(c.code).view(), c.name) << c.code;

        SoilLayerTable.i_SoilLayer_py_Type(3) = c.code;
        EXPECT_EQ(Layer_Criterion(3), row) << c.code;
        EXPECT_EQ(Find_PY_Criterion(3), c.has_routine ? row : nullptr) << c.code;
    }
    // The codes of the name table beyond the catalogue name no criterion.
    for (int code = kCriterionCodes + 1; code <= kSoilCriterionNames; ++code) {
        EXPECT_EQ(Soil_Criterion(code), nullptr) << code;
        EXPECT_EQ(SoilCriterionNames.Name(code).view(), "Undefined ") << code;
    }
    EXPECT_EQ(Soil_Criterion(0), nullptr);
    EXPECT_EQ(Soil_Criterion(-1), nullptr);
    EXPECT_EQ(Layer_Criterion(0), nullptr);
    EXPECT_EQ(Layer_Criterion(kMaxLayers + 1), nullptr);
    SoilLayerTable.i_SoilLayer_py_Type(3) = kCriterionCodes + 1;
    EXPECT_EQ(Layer_Criterion(3), nullptr);
}

TEST(CriterionCatalogue, NamesAreUniqueAndFitTheirFields) {
    std::set<std::string_view> names, long_names;
    for (int code = 1; code <= kCriterionCodes; ++code) {
        const SoilCriterion& c = *Soil_Criterion(code);
        // Ten characters in the name table, eight of them significant.
        EXPECT_EQ(c.name.size(), 10u) << code;
        EXPECT_EQ(c.name.substr(8), "  ") << code;
        EXPECT_NE(c.name.substr(0, 1), " ") << code;
        EXPECT_NE(c.name, "Undefined ") << code;
        // The summary prints the long name in 34 characters.
        EXPECT_FALSE(c.long_name.empty()) << code;
        EXPECT_LE(c.long_name.size(), 34u) << code;
        EXPECT_TRUE(names.insert(c.name).second) << "short name twice: " << c.name;
        EXPECT_TRUE(long_names.insert(c.long_name).second) << "long name twice: " << c.long_name;
    }
}

// The fields a rule of the p-y passes reads at the layer's points.
bool Reads_What_Its_Rules_Need(const SoilCriterion& c) {
    bool ok = true;
    switch (c.equivalent_depth) {
        case EquivalentDepthRule::SoftClayWithJ: ok = ok && Reads_Field(c, SoilField::JFactor); [[fallthrough]];
        case EquivalentDepthRule::SoftClay:
        case EquivalentDepthRule::StiffClayWithoutWater:
        case EquivalentDepthRule::StiffClayWithWater: ok = ok && Reads_Field(c, SoilField::Cohesion); break;
        case EquivalentDepthRule::CementedSilt: ok = ok && Reads_Field(c, SoilField::Cohesion); [[fallthrough]];
        case EquivalentDepthRule::Sand: ok = ok && Reads_Field(c, SoilField::FrictionAngle); break;
        case EquivalentDepthRule::None: break;
    }
    // Cemented silt's class at an interface follows its strength.
    if (c.soil_class == SoilClass::CohesiveWhenStrength) ok = ok && Reads_Field(c, SoilField::Cohesion);
    return ok;
}

TEST(CriterionCatalogue, EveryRowAgreesWithItself) {
    Reset_All_Records();
    for (int code = 1; code <= kCriterionCodes; ++code) {
        const SoilCriterion& c = *Soil_Criterion(code);
        SCOPED_TRACE(std::string(c.name));
        const auto fields = Value_Fields(c);

        // A criterion without a value line (frozen soil) has nothing to show
        // and nothing to compute.
        if (fields.empty()) {
            EXPECT_EQ(c.echo, EchoBlock::None);
            EXPECT_TRUE(Summary_Cells(c).empty());
            EXPECT_EQ(c.routine, nullptr);
            continue;
        }
        EXPECT_NE(c.routine, nullptr);
        EXPECT_NE(c.echo, EchoBlock::None);

        // Every block echoes the unit weights: every line reads them first
        // (the user curve's line does so itself).
        if (fields.front() == SoilField::UserCurve) EXPECT_EQ(fields.size(), 1u);
        else EXPECT_EQ(fields.front(), SoilField::EffUnitWeight);

        // Each field once, each in a slot of its own, and at most one strain.
        std::set<const void*> slots;
        std::set<SoilField> seen;
        for (SoilField f : fields) {
            EXPECT_TRUE(seen.insert(f).second) << "field twice";
            EXPECT_FALSE(Soil_Field_Name(f).empty()) << "a field the messages cannot name";
            if (f == SoilField::UserCurve) continue;
            for (int P : {1, 2}) {
                const SoilFieldSlot s = Soil_Field_Slot(f, 1, P);
                const void* slot = s.real != nullptr ? static_cast<const void*>(s.real) : s.integer;
                ASSERT_NE(slot, nullptr) << "a field without a slot";
                EXPECT_TRUE(slots.insert(slot).second) << "two fields in one slot";
                EXPECT_TRUE((s.real == nullptr) != (s.integer == nullptr));
            }
        }
        EXPECT_FALSE(Reads_Field(c, SoilField::Epsilon50) && Reads_Field(c, SoilField::Krm));

        // The summary shows only what the line read, each column once, a
        // number in every column but the field test's.
        std::set<SummaryColumn> columns;
        for (const SummaryCell& cell : Summary_Cells(c)) {
            EXPECT_TRUE(columns.insert(cell.column).second) << "column twice";
            EXPECT_TRUE(Reads_Field(c, cell.field)) << "summary field not read";
            EXPECT_EQ(Summary_Field(c, cell.column), cell.field);
            if (cell.column == SummaryColumn::FieldTest)
                EXPECT_TRUE(cell.field == SoilField::ConeTipResistance || cell.field == SoilField::FieldTestType);
            else
                EXPECT_NE(Soil_Field_Slot(cell.field, 1, 1).real, nullptr) << "summary column of a whole number";
        }
        EXPECT_TRUE(Reads_What_Its_Rules_Need(c));
    }
}

TEST(CriterionCatalogue, FieldSlotsFollowThePointOfTheLine) {
    Reset_All_Records();
    SoilLayerTableRecord& s = SoilLayerTable;
    // Per-point fields at the point; the layer's k at the top or the bottom.
    EXPECT_EQ(Soil_Field_Slot(SoilField::Cohesion, 3, 5).real, &s.CohesionOrQu(5));
    EXPECT_EQ(Soil_Field_Slot(SoilField::RockStrength, 3, 6).real, &s.CohesionOrQu(6));
    EXPECT_EQ(Soil_Field_Slot(SoilField::SubgradeK, 3, 5).real, &s.KLayerTop(3));
    EXPECT_EQ(Soil_Field_Slot(SoilField::RockModulus, 3, 6).real, &s.KLayerBottom(3));
    EXPECT_EQ(Soil_Field_Slot(SoilField::FieldTestType, 3, 6).integer, &s.i_Field_Test_Type(6));
    EXPECT_EQ(Soil_Field_Slot(SoilField::RockType, 40, 79).integer, &s.i_Rock_Type(79));
    EXPECT_EQ(Soil_Field_Slot(SoilField::UserCurve, 1, 1).real, nullptr);
    EXPECT_EQ(Soil_Field_Slot(SoilField::UserCurve, 1, 1).integer, nullptr);
}

}  // namespace
}  // namespace tovak
