/*
** Physical ranges of values read, with input-data error 84.
*/
#include "input/physical_ranges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "engine/model/codes.h"
#include "engine/model/run_options.h"
#include "engine/report/format.h"
#include "input/input_errors.h"

namespace tovak {
namespace {

constexpr double kNone = std::numeric_limits<double>::infinity();

// What the range allows below its lower bound.
enum class Below {
    Refused,      // nothing
    Zero,         // exactly 0 (a value with its own rule for 0)
    NotPositive,  // 0 and less (a value whose rule for 0 covers the negatives)
};

struct Range {
    const char* us_unit;
    const char* si_unit;
    double us_low, us_high;
    double si_low, si_high;
    Below below;
    bool magnitude;  // the bounds hold for the magnitude of the value
};

// Rows in the order of PhysicalQuantity. SI bounds are the US ones
// converted and rounded (1 psi = 6.895 kPa, 1 lb = 0.004448 kN, 1 in =
// 25.4 mm, 1 ft = 0.3048 m, 1 in-lb = 1.13e-4 kN-m).
constexpr std::array<Range, 10> kRanges = {{
    {"psi", "kPa", -kNone, 1.0e7, -kNone, 6.9e7, Below::Refused, false},         // SteelStress
    {"psi", "kPa", -kNone, 1.0e8, -kNone, 6.9e8, Below::Refused, false},         // SteelModulus
    {"psi", "kPa", -kNone, 1.0e5, -kNone, 6.9e5, Below::Refused, false},         // ConcreteStrength
    {"lb", "kN", 0.0, 1.0e8, 0.0, 4.4e5, Below::Refused, false},                 // PrestressForce
    {"in", "m", 0.0, 1.0e4, 0.0, 254.0, Below::Refused, true},                   // HeadDeflection
    {"ft", "m", 1.0e-6, 1.0e6, 1.0e-6, 3.0e5, Below::Zero, true},                // Depth
    {"", "", 1.0e-6, 1.0e6, 1.0e-6, 1.0e6, Below::Refused, false},               // Multiplier
    {"in", "mm", 1.0e-3, kNone, 0.0254, kNone, Below::Zero, false},              // AggregateSize
    {"", "", 1.0e-3, 1.0, 1.0e-3, 1.0, Below::NotPositive, false},               // ResistanceFactor
    {"in-lb", "kN-m", 1.0, 1.0e12, 1.0e-4, 1.1e8, Below::NotPositive, false},    // MomentCapacity
}};

struct Bounds {
    double low, high;
    std::string unit;  // with its leading blank, or empty
};

Bounds Bounds_Of(const Range& r) {
    if (RunOptions.IUNITS == kUnitsUS) return {r.us_low, r.us_high, *r.us_unit ? std::string(" ") + r.us_unit : ""};
    if (RunOptions.IUNITS == kUnitsSI) return {r.si_low, r.si_high, *r.si_unit ? std::string(" ") + r.si_unit : ""};
    return {std::min(r.us_low, r.si_low), std::max(r.us_high, r.si_high), ""};
}

std::string Range_Text(const Range& r, const Bounds& b) {
    std::string text;
    if (r.below == Below::Zero) text = "0, or ";
    if (r.below == Below::NotPositive) text = "0 or less, or ";
    if (r.magnitude) text += "a magnitude ";
    if (b.low == -kNone || (b.low == 0.0 && r.magnitude))
        return text + (r.magnitude ? "of at most " : "at most ") + Format_Shortest(b.high) + b.unit;
    if (b.high == kNone) return text + "at least " + Format_Shortest(b.low) + b.unit;
    return text + "from " + Format_Shortest(b.low) + " to " + Format_Shortest(b.high) + b.unit;
}

}  // namespace

bool In_Physical_Range(std::string_view name, double value, PhysicalQuantity q) {
    const Range& r = kRanges[static_cast<std::size_t>(q)];
    const Bounds b = Bounds_Of(r);
    const double x = r.magnitude ? std::fabs(value) : value;
    bool inside = x >= b.low && x <= b.high;
    if (r.below == Below::Zero && value == 0.0) inside = true;
    if (r.below == Below::NotPositive && value <= 0.0) inside = true;
    if (inside) return true;
    const std::string quantity =
        b.unit.empty() ? std::string(name) : std::string(name) + " (" + b.unit.substr(1) + ")";
    Stop_Value_Out_Of_Range(quantity, value, Range_Text(r, b));
    return false;
}

}  // namespace tovak
