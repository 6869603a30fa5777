/*
** Massive-rock classification: the rock-type code of a massive-rock layer
** names the rock and gives its Hoek-Brown material constant mi. This is the
** one place the code is interpreted; the constant is stored with the layer.
*/
#include <string_view>

#include "echo/echo_blocks.h"
#include "engine/model/soil_layer_table.h"
#include "engine/report/format.h"

namespace tovak {
namespace {

struct HoekBrownRockType {
    std::string_view rock_class;
    std::string_view rock_name;
    int mi;
};

constexpr int kClassifiedRockTypes = 42;
constexpr int kLastRockTypeCode = 71;
// Codes after the classified rocks carry a constant of their own choosing:
// mi = code - 39, so 43 .. 71 give 4 .. 32.
constexpr int kUserDefinedMiOffset = 39;

constexpr HoekBrownRockType kHoekBrownRockTypes[kClassifiedRockTypes] = {
    {"sedimentary", "anhydrite", 12},
    {"sedimentary", "breccias", 20},
    {"sedimentary", "chalk", 7},
    {"sedimentary", "claystones", 4},
    {"sedimentary", "conglomerates", 21},
    {"sedimentary", "dolomites", 9},
    {"sedimentary", "greywackes", 18},
    {"sedimentary", "gypsum", 10},
    {"sedimentary", "marls", 7},
    {"sedimentary", "sandstones", 17},
    {"sedimentary", "siltstones", 7},
    {"sedimentary", "shales", 6},
    {"sedimentary", "crystalline limestones", 12},
    {"sedimentary", "micritic limestones", 8},
    {"sedimentary", "sparitic limestones", 10},
    {"metamorphic", "amphibolites", 26},
    {"metamorphic", "gneiss", 28},
    {"metamorphic", "hornfels", 19},
    {"metamorphic", "marble", 9},
    {"metamorphic", "metasandstone", 19},
    {"metamorphic", "migmatite", 29},
    {"metamorphic", "phyllites", 7},
    {"metamorphic", "quartzites", 20},
    {"metamorphic", "schists", 10},
    {"metamorphic", "slates", 7},
    {"igneous", "agglomerate", 19},
    {"igneous", "andesite", 25},
    {"igneous", "basalt", 25},
    {"igneous", "breccia", 19},
    {"igneous", "dacite", 25},
    {"igneous", "diabase", 15},
    {"igneous", "diorite", 25},
    {"igneous", "dolerite", 16},
    {"igneous", "gabbro", 27},
    {"igneous", "granite", 32},
    {"igneous", "granodiorite", 29},
    {"igneous", "norite", 20},
    {"igneous", "obsidian", 19},
    {"igneous", "perioditite", 25},  // spelt as the report has always printed it
    {"igneous", "porphyries", 20},
    {"igneous", "rhyolite", 25},
    {"igneous", "tuff", 13},
};

}  // namespace

void Assign_Hoek_Brown_mi(int L) {
    SoilLayerTableRecord& t = SoilLayerTable;
    if (!t.mi.in_range(L)) return;
    const int code = t.i_Rock_Type(2 * L - 1);
    if (code >= 1 && code <= kClassifiedRockTypes) {
        const HoekBrownRockType& r = kHoekBrownRockTypes[code - 1];
        Write_Layout(Report, "(' The rock type is (',A,') ',A,', Hoek-Brown Material Constant mi = ',I0)",
                     r.rock_class, r.rock_name, r.mi);
        t.mi(L) = r.mi;
    } else if (code > kClassifiedRockTypes && code <= kLastRockTypeCode) {
        const int mi = code - kUserDefinedMiOffset;
        Write_Layout(Report, "(' The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = ',I0)",
                     mi);
        t.mi(L) = mi;
    }
    // Any other code is no rock type: no line, and mi keeps its value.
}

}  // namespace tovak
