// The massive-rock classification: the rock line and the stored Hoek-Brown
// constant of every rock-type code, and codes that are no rock type.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "echo/echo_blocks.h"
#include "engine/model/soil_layer_table.h"
#include "support/output_channels.h"

namespace tovak {
namespace {

// Checks Assign_Hoek_Brown_mi, which takes a layer number, reads the rock-type code at that
// layer's top point and stores a constant in SoilLayerTable.mi. Codes 1 to 42 name a rock, codes
// 43 to 71 give the code minus 39, and other codes leave the layer as it was. The tests fill the
// shared table, make the call, then compare mi and, in two of the three, the report lines. For the
// named rocks the expected values come from kClassified, where a row's position is its code.
class HoekBrownMi : public test::OutputChannelsTest {};

struct RockType {
    const char* rock;  // "(class) name"
    // An integer because std::to_string builds the expected line from it: 12 gives "12", while a
    // double would give "12.000000".
    int mi;
};

// The classified rocks in code order, 1 .. 42.
const RockType kClassified[] = {
    {"(sedimentary) anhydrite", 12}, {"(sedimentary) breccias", 20}, {"(sedimentary) chalk", 7},
    {"(sedimentary) claystones", 4}, {"(sedimentary) conglomerates", 21}, {"(sedimentary) dolomites", 9},
    {"(sedimentary) greywackes", 18}, {"(sedimentary) gypsum", 10}, {"(sedimentary) marls", 7},
    {"(sedimentary) sandstones", 17}, {"(sedimentary) siltstones", 7}, {"(sedimentary) shales", 6},
    {"(sedimentary) crystalline limestones", 12}, {"(sedimentary) micritic limestones", 8},
    {"(sedimentary) sparitic limestones", 10}, {"(metamorphic) amphibolites", 26}, {"(metamorphic) gneiss", 28},
    {"(metamorphic) hornfels", 19}, {"(metamorphic) marble", 9}, {"(metamorphic) metasandstone", 19},
    {"(metamorphic) migmatite", 29}, {"(metamorphic) phyllites", 7}, {"(metamorphic) quartzites", 20},
    {"(metamorphic) schists", 10}, {"(metamorphic) slates", 7}, {"(igneous) agglomerate", 19},
    {"(igneous) andesite", 25}, {"(igneous) basalt", 25}, {"(igneous) breccia", 19}, {"(igneous) dacite", 25},
    {"(igneous) diabase", 15}, {"(igneous) diorite", 25}, {"(igneous) dolerite", 16}, {"(igneous) gabbro", 27},
    {"(igneous) granite", 32}, {"(igneous) granodiorite", 29}, {"(igneous) norite", 20},
    {"(igneous) obsidian", 19}, {"(igneous) perioditite", 25}, {"(igneous) porphyries", 20},
    {"(igneous) rhyolite", 25}, {"(igneous) tuff", 13},
};

TEST_F(HoekBrownMi, EveryRockTypeCode) {
    // The loop below reads row code - 1 for codes up to 42, so with a row missing it would run
    // past the end.
    static_assert(sizeof(kClassified) / sizeof(kClassified[0]) == 42);
    for (int code = 1; code <= 71; ++code) {
        Fresh_Case();
        // Layer 3, classified by its top point 5; the bottom point says otherwise.
        SoilLayerTable.i_Rock_Type(5) = code;
        // Another valid code, so that reading the bottom point shows up. Codes 13 and 51 share the
        // constant 12 with code 1, so for them only the report line can tell the two points apart.
        SoilLayerTable.i_Rock_Type(6) = code == 1 ? 2 : 1;
        // Every expected constant is positive, so a call that stores nothing is caught.
        SoilLayerTable.mi(3) = -1.0;
        Assign_Hoek_Brown_mi(3);
        std::string line;
        double mi = 0.0;
        if (code <= 42) {
            line = std::string(" The rock type is ") + kClassified[code - 1].rock +
                   ", Hoek-Brown Material Constant mi = " + std::to_string(kClassified[code - 1].mi);
            mi = kClassified[code - 1].mi;
        } else {
            // Code 43 gives 4 and code 71 gives 32.
            mi = code - 39;
            line = " The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = " +
                   std::to_string(code - 39);
        }
        EXPECT_EQ(Lines(Report), std::vector<std::string>{line}) << "code " << code;
        EXPECT_EQ(SoilLayerTable.mi(3), mi) << "code " << code;
    }
}

TEST_F(HoekBrownMi, SameConstantFromDifferentCodes) {
    const struct {
        int code;
        double mi;
    } cases[] = {{1, 12.0}, {13, 12.0}, {51, 12.0}, {43, 4.0}, {71, 32.0}};
    for (const auto& c : cases) {
        SoilLayerTable.i_Rock_Type(1) = c.code;
        Assign_Hoek_Brown_mi(1);
        EXPECT_EQ(SoilLayerTable.mi(1), c.mi) << "code " << c.code;
    }
}

TEST_F(HoekBrownMi, NoRockTypeWritesNothingAndKeepsMi) {
    // 0 and 72 are the nearest codes outside 1 to 71.
    for (int code : {0, 72, -5}) {
        Fresh_Case();
        SoilLayerTable.i_Rock_Type(1) = code;
        SoilLayerTable.mi(1) = 17.0;
        Assign_Hoek_Brown_mi(1);
        EXPECT_TRUE(Lines(Report).empty()) << "code " << code;
        EXPECT_EQ(SoilLayerTable.mi(1), 17.0) << "code " << code;
    }
}

}  // namespace
}  // namespace tovak
