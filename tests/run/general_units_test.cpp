// General units: a file in inches and pounds, or in metres and kilonewtons,
// computes what its US customary twin computes; what needs a unit the file
// does not name is refused by name; and no unit word of another system is
// printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/model/analysis_results.h"
#include "support/lateral_input.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::Contains;

enum class Units { US, Inches, Metres };

// What a value is, for its conversion from the US customary file.
enum class Kind { UnitWeight, SoilStrength, Stress, SubgradeK, Plain };

constexpr double kFeetToInches = 12.0;

double Converted(double us, Kind kind, Units u) {
    const double lb = test::kPoundToKilonewton, ft = test::kFootToMetre;
    switch (kind) {
        case Kind::UnitWeight:
            return u == Units::Inches ? us / 1728.0 : u == Units::Metres ? us * lb / (ft * ft * ft) : us;
        case Kind::SoilStrength: return u == Units::Inches ? us / 144.0 : u == Units::Metres ? us * lb / (ft * ft) : us;
        case Kind::Stress: return u == Units::Metres ? us * test::kPsiToKpa : us;
        case Kind::SubgradeK: return u == Units::Metres ? us * test::kPciToKnPerM3 : us;
        case Kind::Plain: return us;
    }
    return us;
}

double Depth(double ft, Units u) {
    return u == Units::Inches ? ft * kFeetToInches : u == Units::Metres ? ft * test::kFootToMetre : ft;
}
double Length(double in, Units u) { return u == Units::Metres ? in * test::kInchToMetre : in; }
double Force(double lb, Units u) { return u == Units::Metres ? lb * test::kPoundToKilonewton : lb; }
double Moment(double in_lb, Units u) { return Length(Force(in_lb, u), u); }

struct SoilRow {
    const char* name;
    int code;
    std::vector<double> top, bottom;  // US customary values
    std::vector<Kind> kinds;
    const char* refused_as = nullptr;  // in general units: the criterion error 63 names
};

std::string Values(const std::vector<double>& v, const std::vector<Kind>& kinds, Units u) {
    std::string line;
    for (std::size_t i = 0; i < v.size(); ++i) line += (i ? " " : "") + test::Num(Converted(v[i], kinds[i], u));
    return line;
}

// A 24-in. steel pipe, 60 ft long, in one layer to 70 ft, under two load
// cases, with p-y curves printed at 5 and 20 ft; `options` names the
// analyses asked for (and a length study of case 2), `extra` holds their
// sections, inserted before LOADING; with `above`, that layer lies over the
// soil to 15 ft.
std::string Pipe_Input(Units u, const SoilRow& soil, const std::string& options = "", const std::string& extra = "",
                       const SoilRow* above = nullptr) {
    std::ostringstream f;
    f << "TOVAKP7\nTITLE\ngeneral units twin\n\n\n\n\nOPTIONS\n"
      << (u == Units::US ? "Units USCS\n" : "Units GENERAL\n")
      << "UseLRFD NO\n"
      << (Contains(options, "kmatrix") ? "ComputeKmatrix YES\n" : "ComputeKmatrix NO\n")
      << "UseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\nComputeEIOnly NO\nLoading STATIC     1\n"
      << "Iterations 1000\nMaxDeflection " << test::Num(Length(100.0, u)) << "\nTolerance "
      << test::Num(Length(1e-9, u)) << "\nIncrements 100\nPrintSummaryOnly NO\nPrintIncrement 5\n"
      << "PrintPYCurves YES\nComputeInteraction NO\n"
      << (Contains(options, "pushover") ? "ComputePushover YES\n" : "ComputePushover NO\n")
      << (Contains(options, "buckling") ? "ComputePileBuckling YES\n" : "ComputePileBuckling NO\n")
      << "SECTIONS\n1\n1\n4\n"
      << test::Num(Depth(60.0, u)) << "\n" << test::Num(Length(24.0, u)) << "\n" << test::Num(Length(0.5, u)) << "\n"
      << test::Num(Converted(36000.0, Kind::Stress, u)) << "\n" << test::Num(Converted(29.0e6, Kind::Stress, u))
      << "\nSOIL LAYERS\n" << (above ? "2\n" : "1\n");
    if (above)
        f << above->code << " 0 " << test::Num(Depth(15.0, u)) << "\n"
          << Values(above->top, above->kinds, u) << "\n" << Values(above->bottom, above->kinds, u) << "\n";
    f << soil.code << (above ? " " + test::Num(Depth(15.0, u)) + " " : " 0 ") << test::Num(Depth(70.0, u)) << "\n"
      << Values(soil.top, soil.kinds, u) << "\n" << Values(soil.bottom, soil.kinds, u) << "\n"
      << extra << "LOADING\n2\n"
      << "1 1 " << test::Num(Force(10000.0, u)) << " 0 " << test::Num(Force(100000.0, u)) << " 1\n"
      << "2 1 " << test::Num(Force(30000.0, u)) << " " << test::Num(Moment(120000.0, u)) << " "
      << test::Num(Force(100000.0, u)) << (Contains(options, "length") ? " 0" : " 1") << "\n0\n"
      << "DEPTHS OF PRINTED P-Y CURVES\n2\n1 " << test::Num(Depth(5.0, u)) << "\n2 " << test::Num(Depth(20.0, u))
      << "\nEND\n";
    return f.str();
}

// The (y, p) points of the plot file's curve records.
std::vector<std::pair<double, double>> Curve_Points(const test::RunResult& r) {
    std::vector<std::pair<double, double>> points;
    for (const std::string& line : r.plot_lines())
        if (Contains(line, "Line 8("))
            points.emplace_back(std::stod(line.substr(0, 15)), std::stod(line.substr(15, 15)));
    return points;
}

void Expect_Near(double value, double reference, const std::string& what) {
    // The twins differ only by the rounding of the converted input values.
    EXPECT_NEAR(value, reference, 1e-6 * std::fabs(reference) + 1e-300) << what;
}

// Each criterion given every value it needs, in US customary units and in
// general units of inches and pounds and of metres and kilonewtons: head
// deflection, greatest moment and printed curve points agree through the
// unit factors. Loess takes a reference deflection of its own, a length, and
// liquefied sand a curve fitted in mm and kN/m: both are refused in general
// units with run-time error 63.
TEST(GeneralUnits, TwinsComputeWhatTheUSFileComputesAndLoessIsRefused) {
    using K = Kind;
    const SoilRow rows[] = {
        {"API sand, k given", 6, {62.4, 35.0, 60.0}, {62.4, 35.0, 60.0}, {K::UnitWeight, K::Plain, K::SubgradeK}},
        {"stiff clay with free water, e50 and k given", 2, {60.0, 1000.0, 0.006, 500.0},
         {60.0, 3000.0, 0.004, 1500.0}, {K::UnitWeight, K::SoilStrength, K::Plain, K::SubgradeK}},
        {"stiff clay without free water, e50 given", 3, {115.0, 2000.0, 0.005}, {115.0, 3000.0, 0.004},
         {K::UnitWeight, K::SoilStrength, K::Plain}},
        {"stiff clay using k, e50 and k given", 4, {115.0, 2000.0, 0.005, 1000.0}, {115.0, 3000.0, 0.004, 2000.0},
         {K::UnitWeight, K::SoilStrength, K::Plain, K::SubgradeK}},
        {"cemented silt, k given", 11, {100.0, 400.0, 30.0, 0.01, 300.0}, {100.0, 400.0, 30.0, 0.01, 300.0},
         {K::UnitWeight, K::SoilStrength, K::Plain, K::Plain, K::SubgradeK}},
        {"elastic subgrade", 13, {50.0, 500.0}, {50.0, 900.0}, {K::UnitWeight, K::SubgradeK}},
        {"loess", 12, {100.0, 500.0}, {100.0, 800.0}, {K::UnitWeight, K::Stress}, "loess (KS Loess)"},
        {"liquefied sand", 7, {60.0}, {60.0}, {K::UnitWeight}, "liquefied sand (Liq Sand)"},
    };
    for (const SoilRow& row : rows) {
        SCOPED_TRACE(row.name);
        const bool refused = row.refused_as != nullptr;
        const test::RunResult us = test::Run_Input(Pipe_Input(Units::US, row));
        // A pile wholly in liquefied sand has no spring (run-time error 48):
        // the refusal in general units comes before any solution.
        ASSERT_EQ(us.status, row.code == 7 ? 248 : 0) << us.report;
        double y[2], m[2];
        for (int k = 1; k <= 2; ++k) y[k - 1] = AnalysisResults.YTopCase(k), m[k - 1] = AnalysisResults.MMaxCase(k);
        const auto points = Curve_Points(us);
        ASSERT_EQ(points.size(), row.code == 7 ? 0u : 34u);
        for (Units u : {Units::Inches, Units::Metres}) {
            SCOPED_TRACE(u == Units::Inches ? "inches and pounds" : "metres and kN");
            const test::RunResult g = test::Run_Input(Pipe_Input(u, row));
            if (refused) {
                EXPECT_EQ(g.status, 263);
                for (const std::string& text : {g.report, g.messages}) {
                    EXPECT_TRUE(Contains(text, "**** Runtime Error No. 63 ****")) << text;
                    EXPECT_TRUE(Contains(text, "Soil layer 1 is a " + std::string(row.refused_as) +
                                                   ", and general units have been"))
                        << text;
                }
                EXPECT_FALSE(Contains(g.plot, "Line 10(")) << "no load case is solved";
                continue;
            }
            ASSERT_EQ(g.status, 0) << g.report;
            for (int k = 1; k <= 2; ++k) {
                Expect_Near(AnalysisResults.YTopCase(k), Length(y[k - 1], u), "head deflection " + std::to_string(k));
                Expect_Near(AnalysisResults.MMaxCase(k), Moment(m[k - 1], u), "moment " + std::to_string(k));
            }
            const auto gp = Curve_Points(g);
            ASSERT_EQ(gp.size(), points.size());
            for (std::size_t i = 0; i < gp.size(); ++i) {
                // The plot file holds eight digits.
                EXPECT_NEAR(gp[i].first, Length(points[i].first, u), 1e-7 * std::fabs(Length(points[i].first, u)));
                const double p = Force(points[i].second, u) / Length(1.0, u);
                EXPECT_NEAR(gp[i].second, p, 1e-7 * std::fabs(p) + 1e-12) << "point " << i;
            }
        }
    }
}

// A criterion whose default is stated in US customary or SI units only (a k
// or e50 left 0 for a default by strength class, Piedmont's field-test
// correlations) has nothing to compute with in general units: run-time error
// 63 names the layer and the value, whether the layer is alone or lies
// under another; its US customary twin runs.
TEST(GeneralUnits, ALayerWithoutAValueToComputeWithIsRefusedByName) {
    using K = Kind;
    struct Row {
        SoilRow soil;
        const char* value;  // the value the message names (none for Piedmont)
    };
    const std::vector<K> clay = {K::UnitWeight, K::SoilStrength, K::Plain}, clay_k = {K::UnitWeight, K::SoilStrength,
                                                                                     K::Plain, K::SubgradeK};
    const char* kNoWater = "stiff clay without free water (StfClyAW)";
    const char* kUsingK = "stiff clay without free water using k (StfClyAK)";
    const char* kWater = "stiff clay with free water (StfClyBW)";
    const Row rows[] = {
        {{"stiff clay without free water, e50 0", 3, {115.0, 2000.0, 0.0}, {115.0, 2000.0, 0.0}, clay, kNoWater},
         "strain e50"},
        {{"stiff clay using k, k 0", 4, {115.0, 2000.0, 0.007, 0.0}, {115.0, 2000.0, 0.007, 0.0}, clay_k, kUsingK},
         "subgrade modulus k"},
        {{"stiff clay using k, e50 0", 4, {115.0, 2000.0, 0.0, 1000.0}, {115.0, 2000.0, 0.0, 1000.0}, clay_k, kUsingK},
         "strain e50"},
        {{"stiff clay with free water, k 0", 2, {60.0, 2000.0, 0.005, 0.0}, {60.0, 2000.0, 0.005, 0.0}, clay_k, kWater},
         "subgrade modulus k"},
        {{"stiff clay with free water, e50 0", 2, {60.0, 2000.0, 0.0, 500.0}, {60.0, 2000.0, 0.0, 500.0}, clay_k, kWater},
         "strain e50"},
        {{"cemented silt, k 0", 11, {100.0, 400.0, 30.0, 0.01, 0.0}, {100.0, 400.0, 30.0, 0.01, 0.0},
          {K::UnitWeight, K::SoilStrength, K::Plain, K::Plain, K::SubgradeK}, "cemented silt (Cem Silt)"},
         "subgrade modulus k"},
        {{"Piedmont residual soil, SPT", 10, {110.0, 1.0, 20.0, 0.0, 0.0, 0.0}, {110.0, 1.0, 20.0, 0.0, 0.0, 0.0},
          {K::UnitWeight, K::Plain, K::Plain, K::Plain, K::Plain, K::Plain}, "Piedmont residual soil (Piedmont)"},
         nullptr},
    };
    const SoilRow sand = {"API sand, k given", 6, {62.4, 35.0, 60.0}, {62.4, 35.0, 60.0},
                          {K::UnitWeight, K::Plain, K::SubgradeK}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.soil.name);
        for (const SoilRow* above : {static_cast<const SoilRow*>(nullptr), &sand}) {
            SCOPED_TRACE(above ? "under a sand layer" : "alone");
            const test::RunResult us = test::Run_Input(Pipe_Input(Units::US, row.soil, "", "", above));
            ASSERT_EQ(us.status, 0) << us.report;
            const std::string layer = above ? "2" : "1";
            for (Units u : {Units::Inches, Units::Metres}) {
                SCOPED_TRACE(u == Units::Inches ? "inches and pounds" : "metres and kN");
                const test::RunResult g = test::Run_Input(Pipe_Input(u, row.soil, "", "", above));
                EXPECT_EQ(g.status, 263) << g.report;
                for (const std::string& text : {g.report, g.messages}) {
                    EXPECT_TRUE(Contains(text, "Soil layer " + layer + " is a " + row.soil.refused_as +
                                                   ", and general units have been"))
                        << text;
                    if (row.value) {
                        EXPECT_TRUE(Contains(text, "A " + std::string(row.value) + " of 0 asks for a default")) << text;
                    }
                }
                EXPECT_FALSE(Contains(g.plot, "Line 10(")) << "no load case is solved";
            }
        }
    }
}

// A prestressed section stops before its strands are placed (their catalogue
// is in inches), as the other concrete sections stop: run-time error 57; a
// steel whose yield stress passes its modulus is error 83 without a unit.
TEST(GeneralUnits, ConcreteSectionsAndImpossibleValuesAreRefusedWithoutUnits) {
    for (const char* units : {"gin", "gm"}) {
        SCOPED_TRACE(units);
        const std::string input =
            test::Repro_File("general-units-prestressed-in-metres-error44", std::string(units) + "/in.dat");
        const test::RunResult r = test::Run_Input(input);
        EXPECT_EQ(r.status, 257) << r.report;
        EXPECT_TRUE(
            Contains(r.report, "Problem:  Pile section 1 is computed from its cross-section in general units."));
        EXPECT_FALSE(Contains(r.messages, "Reading prestressing strand data")) << r.messages;
    }
    const test::RunResult r = test::Run_Input(test::Repro_File("general-units-error83-us-words", "gin/in.dat"));
    EXPECT_EQ(r.status, 183);
    EXPECT_TRUE(Contains(r.report, "Problem:  The yield stress of the pipe of pile section 1 is 3e+07;\n")) << r.report;
}

// The value printed on a report line that starts with `label`, and its unit.
std::pair<double, std::string> Labelled_Value(const test::RunResult& r, const std::string& label) {
    for (const std::string& line : r.report_lines())
        if (line.rfind(label, 0) == 0) {
            std::istringstream in(line.substr(line.find("= ") + 2));
            double v = 0.0;
            std::string unit;
            in >> v >> unit;
            return {v, unit};
        }
    ADD_FAILURE() << "no line " << label;
    return {0.0, ""};
}

// Words of US customary or SI units a general run must not print, in the
// report or the plot file: a unit word standing alone or in parentheses, or
// on either side of a slash or dash ("kN/m", "in-lb", "(m)"). The bare word
// "in" is taken only inside such a unit, as it is also English.
bool Names_Foreign_Unit(const std::string& line) {
    static const std::set<std::string> words = {"kN", "kPa", "meter", "meters", "lb", "lbs", "inch", "inches",
                                                "psi", "kip", "kips", "mm", "m", "pcf", "pci", "psf", "ft", "feet"};
    static const std::set<std::string> short_words = {"in"};
    std::string token;
    const auto foreign = [&](const std::string& t) {
        std::vector<std::string> parts;
        std::string part;
        for (char c : t + "/") {
            if (c == '/' || c == '-' || c == '*' || c == '^') {
                if (!part.empty()) parts.push_back(part);
                part.clear();
            } else {
                part += c;
            }
        }
        for (const std::string& q : parts)
            if (words.contains(q) || (parts.size() > 1 && short_words.contains(q))) return true;
        return false;
    };
    for (std::size_t i = 0; i <= line.size(); ++i) {
        const char c = i < line.size() ? line[i] : ' ';
        if (c == '(' && line.compare(i, 3, "(m)") == 0) return true;
        if (c == '(' && line.compare(i, 4, "(in)") == 0) return true;
        if (c == ' ' || c == ',' || c == '(' || c == ')' || c == '=' || c == ':' || c == ';') {
            if (!token.empty() && foreign(token)) return true;
            token.clear();
        } else {
            token += c;
        }
    }
    return false;
}

void Expect_No_Foreign_Unit(const std::vector<std::string>& lines, const std::string& file, const std::string& input) {
    for (std::string line : lines) {
        line.erase(line.find_last_not_of(' ') + 1);
        if (!line.empty() && Contains(input, line)) continue;  // the title echoed
        EXPECT_FALSE(Names_Foreign_Unit(line)) << file << ": " << line;
    }
}

// A general run in inches with printed API-sand curves, a length study, the
// pile-head stiffness matrix, pushover and buckling, an LRFD run, an EI-only
// run, sand and a Piedmont echo: every label names F and L, or no unit; US
// and SI keep theirs.
TEST(GeneralUnits, LabelsOfAGeneralRunNameNoUnitOfAnotherSystem) {
    const SoilRow sand = {"API sand", 6, {62.4, 35.0, 60.0}, {62.4, 35.0, 60.0},
                          {Kind::UnitWeight, Kind::Plain, Kind::SubgradeK}};
    const std::string analyses =
        "FOUNDATION STIFFNESS\n2\n4\n1\n1.5\n0.01\n"
        "PILE PUSHOVER ANALYSIS DATA\n2\n2\n3\n0.5\n1.0\n2.0\n0.0\n"
        "PILE BUCKLING ANALYSIS DATA\n2\n10\n1000.0\n0.0\n0.0\n30000000.0\n500000.0\n";
    const std::string input = Pipe_Input(Units::Inches, sand, "kmatrix pushover buckling length", analyses);
    const test::RunResult g = test::Run_Input(input);
    ASSERT_GE(g.status, -399) << g.report;
    ASSERT_LE(g.status, 0) << g.report;
    Expect_No_Foreign_Unit(g.report_lines(), "report", input);
    Expect_No_Foreign_Unit(g.plot_lines(), "plot", input);
    for (const char* label :
         {"    y, L                p, F/L       ", "        L         radians        F            F-L         F/L",
          "   Number            F              L             F-L             F     ",
          "      L             L           F-L             F  "})
        EXPECT_TRUE(Contains(g.report, label)) << label;
    EXPECT_EQ(Labelled_Value(g, "Fitting parameter a (slope)").second, "1/F");
    EXPECT_EQ(Labelled_Value(g, "Fitting parameter b (intercept)").second, "L/F");
    for (const char* label : {"Line 8(1): y(L), p(F/L), for API sand",
                              ") : nodal depth, y(L), M(F-L), V(F), p(F/L), EI(F-L2)",
                              "Line 5 : Moment (F-L), EI (F-L^2), Curvature (rad/L) for Sect#=1",
                              "Line 12: pile length (L), Ytop (L), Max Moment(F-L), Max Shear(F)",
                              "Line 13: TopV(F), TopY(L), Max Moment(F-L), Max Shear(F), Rotation(rad)",
                              "Line 17: Num. Buckling points, Buckling capacity (F), a slope, b intercept"})
        EXPECT_TRUE(Contains(g.plot, label)) << label;

    const std::string lrfd =
        test::Replaced(test::Test_Data("lrfd-battered-two-load-types.dat"), "Units USCS", "Units GENERAL");
    const test::RunResult l = test::Run_Input(lrfd);
    ASSERT_EQ(l.status, 0) << l.report;
    Expect_No_Foreign_Unit(l.report_lines(), "LRFD report", lrfd);
    Expect_No_Foreign_Unit(l.plot_lines(), "LRFD plot", lrfd);
    EXPECT_EQ(Labelled_Value(l, "Factored Moment").second, "F-L");

    // The section's bending stiffness alone.
    const std::string ei_only = test::Replaced(Pipe_Input(Units::Inches, sand), "ComputeEIOnly NO", "ComputeEIOnly YES");
    const test::RunResult e = test::Run_Input(ei_only);
    ASSERT_LE(e.status, 0) << e.report;
    Expect_No_Foreign_Unit(e.report_lines(), "EI-only report", ei_only);
    Expect_No_Foreign_Unit(e.plot_lines(), "EI-only plot", ei_only);

    // Sand prints the pile's width as entered, in L (SI alone enters it in
    // mm); a Piedmont layer's echo counts blows per no length it could name
    // (the layer is then refused, before its curves).
    const SoilRow reese = {"sand", 5, {62.4, 35.0, 60.0}, {62.4, 35.0, 60.0},
                           {Kind::UnitWeight, Kind::Plain, Kind::Plain}};
    const SoilRow piedmont = {"Piedmont", 10, {110.0, 1.0, 20.0, 0.0, 0.0, 0.0}, {110.0, 1.0, 20.0, 0.0, 0.0, 0.0},
                              {Kind::UnitWeight, Kind::Plain, Kind::Plain, Kind::Plain, Kind::Plain, Kind::Plain}};
    for (Units u : {Units::Inches, Units::Metres}) {
        SCOPED_TRACE(u == Units::Inches ? "inches and pounds" : "metres and kN");
        const std::string sand_input = Pipe_Input(u, reese);
        const test::RunResult r = test::Run_Input(sand_input);
        ASSERT_LE(r.status, 0) << r.report;
        // The curve's m and n are parameters, not metres.
        std::vector<std::string> lines = r.report_lines();
        std::erase_if(lines, [](const std::string& l) { return l.rfind("m = ", 0) == 0 || l.rfind("n = ", 0) == 0; });
        Expect_No_Foreign_Unit(lines, "sand report", sand_input);
        const auto [b, unit] = Labelled_Value(r, "Pile Diameter, b");
        EXPECT_NEAR(b, Length(24.0, u), 5e-4);  // F12.3
        EXPECT_EQ(unit, "L");
        const test::RunResult p = test::Run_Input(Pipe_Input(u, piedmont));
        EXPECT_EQ(p.status, 263);
        int counts = 0;
        for (const std::string& line : p.report_lines()) {
            if (!Contains(line, "SPT N60 at")) continue;
            ++counts;
            EXPECT_EQ(line.substr(line.find_last_not_of(' ') - 4), "blows") << line;
            EXPECT_FALSE(Names_Foreign_Unit(line)) << line;
        }
        EXPECT_EQ(counts, 2);
    }

    // US customary and SI keep their own words.
    const test::RunResult us = test::Run_Input(Pipe_Input(Units::US, sand));
    EXPECT_TRUE(Contains(us.report, "    y, inches           p, lb/inch   "));
    EXPECT_TRUE(Contains(us.plot, "Line 8(1): y(in), p(lb/in), for API sand"));
    const std::vector<std::string> us_lines = us.report_lines();
    EXPECT_TRUE(std::any_of(us_lines.begin(), us_lines.end(), Names_Foreign_Unit)) << "the test finds unit words";
}

// Labels carry the units of their values: the buckling fit's a is per unit
// force and b a length per force; weak rock's K_ir is a modulus, like Eir.
// Each SI value is its US twin's through the factor of the printed unit (to
// the five printed digits).
TEST(UnitLabels, BucklingFitAndWeakRockModulusNameTheUnitsOfTheirValues) {
    const double lb = test::kPoundToKilonewton, in = test::kInchToMetre;
    struct Row {
        const char* fixture;
        const char* label;
        const char* us_unit;
        const char* si_unit;
        double factor;  // SI value per US value
    };
    const Row rows[] = {
        {"si-twin-buckling-fit-labels", "Fitting parameter a (slope)", "1/lb", "1/kN", 1.0 / lb},
        {"si-twin-buckling-fit-labels", "Fitting parameter b (intercept)", "in/lb", "m/kN", in / lb},
        {"si-twin-weak-rock-kir-label", "K_ir", "lb/in**2", "kN/m**2", test::kPsiToKpa},
        {"si-twin-weak-rock-kir-label", "Eir", "lb/in**2", "kN/m**2", test::kPsiToKpa},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const test::RunResult us = test::Run_Input(test::Repro_File(row.fixture, "us/in.dat"));
        const auto [us_number, us_unit] = Labelled_Value(us, row.label);
        const test::RunResult si = test::Run_Input(test::Repro_File(row.fixture, "si/in.dat"));
        const auto [si_number, si_unit] = Labelled_Value(si, row.label);
        EXPECT_EQ(us_unit, row.us_unit);
        EXPECT_EQ(si_unit, row.si_unit);
        EXPECT_NEAR(si_number, us_number * row.factor, 1e-4 * std::fabs(us_number * row.factor));
    }
}

}  // namespace
}  // namespace tovak
