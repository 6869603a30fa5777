/*
** The tendon catalogue as data. The diameters and areas are single-precision
** values and are stored widened to double (0.34 is 0.3400000035762787).
*/
#include "input/tendon_catalogue.h"

#include "engine/model/codes.h"
#include "input/section_input.h"

namespace tovak {
namespace {

struct TendonSize {
    float diameter;  // in
    float area;      // in2
    double fpu;      // psi; only the deformed bars set it by size
};

struct TendonKind {
    double fpu;          // psi; 0 when it is set by the size
    double modulus_us;   // ksi
    double modulus_si;   // kPa, also for general units
    int sizes;
    TendonSize size[8];
};

constexpr double kStrandModulusUS = 28000.0;
constexpr double kStrandModulusSI = 193053200.0;
constexpr double kBarModulusUS = 29000.0;
constexpr double kBarModulusSI = 199947760.0;

// Kinds 3 and 4 share their sizes and differ in strength only.
constexpr TendonKind Smooth_Bars(double fpu) {
    return {fpu, kBarModulusUS, kBarModulusSI, 6,
            {{0.75f, 0.442f, 0}, {0.875f, 0.601f, 0}, {1.0f, 0.785f, 0}, {1.125f, 0.994f, 0}, {1.25f, 1.227f, 0},
             {1.375f, 1.485f, 0}}};
}

constexpr TendonKind kCatalogue[kTendonKinds] = {
    {250000.0, kStrandModulusUS, kStrandModulusSI, 7,
     {{0.34f, 0.058f, 0}, {0.25f, 0.036f, 0}, {0.3125f, 0.058f, 0}, {0.375f, 0.08f, 0}, {0.4375f, 0.108f, 0},
      {0.5f, 0.144f, 0}, {0.6f, 0.216f, 0}}},
    {270000.0, kStrandModulusUS, kStrandModulusSI, 8,
     {{0.34f, 0.058f, 0}, {0.375f, 0.085f, 0}, {0.4375f, 0.115f, 0}, {0.5f, 0.153f, 0}, {0.5f, 0.167f, 0},
      {0.5625f, 0.192f, 0}, {0.6f, 0.217f, 0}, {0.7f, 0.294f, 0}}},
    {300000.0, kStrandModulusUS, kStrandModulusSI, 5,
     {{0.375f, 0.085f, 0}, {0.438f, 0.115f, 0}, {0.5f, 0.153f, 0}, {0.5f, 0.167f, 0}, {0.6f, 0.217f, 0}}},
    Smooth_Bars(145000.0),
    Smooth_Bars(160000.0),
    {0.0, kBarModulusUS, kBarModulusSI, 6,
     {{0.625f, 0.28f, 157000.0}, {1.0f, 0.85f, 150000.0}, {1.0f, 0.85f, 160000.0}, {1.25f, 1.25f, 150000.0},
      {1.25f, 1.25f, 160000.0}, {1.375f, 1.58f, 150000.0}}},
};

constexpr int kDeformedBars = 5;
// Inches to metres as the single-precision constant the catalogue was built with.
constexpr double kInchToMetre = static_cast<double>(0.0254f);

}  // namespace

int Tendon_Size_Count(int tendon_kind) {
    if (tendon_kind < 0 || tendon_kind >= kTendonKinds) return 0;
    return kCatalogue[tendon_kind].sizes;
}

void Set_Tendon_Properties(int strand, int tendon_kind, int size_index) {
    PileSectionRecord& s = Section_Being_Read();
    if (tendon_kind >= 0 && tendon_kind < kTendonKinds) {
        const TendonKind& kind = kCatalogue[tendon_kind];
        if (tendon_kind != kDeformedBars) s.StrandUltimateStrength = kind.fpu;
        s.RebarModulus = US() ? kind.modulus_us : kind.modulus_si;
        if (size_index >= 0 && size_index < kind.sizes) {
            const TendonSize& size = kind.size[size_index];
            s.BarDiameters(strand) = static_cast<double>(size.diameter);
            s.BarAreas(strand) = static_cast<double>(size.area);
            if (tendon_kind == kDeformedBars) s.StrandUltimateStrength = size.fpu;
        }
    }
    if (SI()) {
        s.BarDiameters(strand) = s.BarDiameters(strand) * kInchToMetre;
        s.BarAreas(strand) = s.BarAreas(strand) * kInchToMetre * kInchToMetre;
    }
}

}  // namespace tovak
