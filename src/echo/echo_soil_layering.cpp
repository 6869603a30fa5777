/*
** Input echo: "Soil and Rock Layering Information". One block per soil layer,
** the one its criterion's row of the catalogue names: the depths, the unit
** weights and the criterion's values at the layer's top point 2L-1 and bottom
** point 2L, with the notes that announce internal defaults, the depth warning
** of liquefied sand and the rock type of massive rock; then how far the
** lowest layer reaches below the pile tip, a note on every gap left
** between two layers and one on every frozen-soil layer above another.
**
** Values are shown as entered (the US conversion follows the echo); unit
** texts are written without their trailing blanks.
*/
#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>
#include <string>
#include <string_view>
#include <vector>

#include "echo/echo_blocks.h"
#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/unit_labels.h"
#include "engine/model/user_py_curves.h"
#include "engine/report/format.h"
#include "engine/report/report_writers.h"
#include "engine/warning_log.h"
#include "soil/py/criterion_catalogue.h"

namespace tovak {
namespace {

// Below this magnitude a value asks for the criterion's internal default.
constexpr double kDefaultValueMagnitude = 1e-10;
// Depth of a liquefied-sand layer's bottom below the ground surface beyond
// which the criterion is not recommended: 6 m, in feet as a single-precision
// value.
constexpr double kLiquefiedSandDepthLimitFt = 19.685039520263672;
constexpr double kLiquefiedSandDepthLimitM = 6.0;
constexpr int kWarningLiquefiedSandDepth = 354;

std::string_view Length_Text() { return UnitLabels.InputLengthLabel.trimmed(); }
std::string_view Unit_Weight_Text() { return UnitLabels.InputUnitWeightLabel.trimmed(); }
std::string_view Soil_Stress_Text() { return UnitLabels.InputStressLabel.trimmed(); }
std::string_view Rock_Stress_Text() { return UnitLabels.StressLabel.trimmed(); }
std::string_view Subgrade_Modulus_Text() { return UnitLabels.UnitWeightLabel.trimmed(); }
// The echo's small length is the section unit ("in", "m"), not the
// millimetre label of SI section input.
std::string_view Small_Length_Text() { return UnitLabels.LengthLabel.trimmed(); }
std::string_view Force_Text() { return UnitLabels.ForceLabel.trimmed(); }

// The label with "= " in column 56, and the value in a field of 12; the line
// stays open for its suffix.
void Write_Value(std::string_view label, double value) {
    Write_Layout(Report, "(A,T56,'= ',$)", label);
    Print_Real_Number(value, 12);
}

// A value line ending in a blank and the unit text.
void Write_Value_Line(std::string_view label, double value, std::string_view unit) {
    Write_Value(label, value);
    Write_Layout(Report, "(' ',A)", unit);
}

// A value line ending in a single blank.
void Write_Plain_Value_Line(std::string_view label, double value) {
    Write_Value(label, value);
    Write_Layout(Report, "(' ',A)");
}

void Write_Depths_And_Unit_Weights(int L) {
    const SoilLayerTableRecord& t = SoilLayerTable;
    Write_Value_Line("   Distance from top of pile to top of layer", t.XLayerTop(L), Length_Text());
    Write_Value_Line("   Distance from top of pile to bottom of layer", t.XLayerBottom(L), Length_Text());
    Write_Value_Line("   Effective unit weight at top of layer", t.EffUnitWeight(2 * L - 1), Unit_Weight_Text());
    Write_Value_Line("   Effective unit weight at bottom of layer", t.EffUnitWeight(2 * L), Unit_Weight_Text());
}

void Write_Cohesion(int L) {
    const SoilLayerTableRecord& t = SoilLayerTable;
    Write_Value_Line("   Undrained cohesion at top of layer", t.CohesionOrQu(2 * L - 1), Soil_Stress_Text());
    Write_Value_Line("   Undrained cohesion at bottom of layer", t.CohesionOrQu(2 * L), Soil_Stress_Text());
}

void Write_Epsilon50(int L) {
    const SoilLayerTableRecord& t = SoilLayerTable;
    Write_Plain_Value_Line("   Epsilon-50 at top of layer", t.Epsilon50OrKrm(2 * L - 1));
    Write_Plain_Value_Line("   Epsilon-50 at bottom of layer", t.Epsilon50OrKrm(2 * L));
}

void Write_J_Factor(int L) {
    const SoilLayerTableRecord& t = SoilLayerTable;
    Write_Plain_Value_Line("   p-y J factor at top of layer", t.JFactor(2 * L - 1));
    Write_Plain_Value_Line("   p-y J factor at bottom of layer", t.JFactor(2 * L));
}

void Write_Subgrade_K(int L) {
    const SoilLayerTableRecord& t = SoilLayerTable;
    Write_Value_Line("   Subgrade k at top of layer", t.KLayerTop(L), Subgrade_Modulus_Text());
    Write_Value_Line("   Subgrade k at bottom of layer", t.KLayerBottom(L), Subgrade_Modulus_Text());
}

void Write_Friction_Angle(int L) {
    const SoilLayerTableRecord& t = SoilLayerTable;
    Write_Value("   Friction angle at top of layer", t.FrictionAngle(2 * L - 1));
    Write_Layout(Report, "(' deg.')");
    Write_Value("   Friction angle at bottom of layer", t.FrictionAngle(2 * L));
    Write_Layout(Report, "(' deg.')");
}

void Write_Uniaxial_Strength(int L) {
    const SoilLayerTableRecord& t = SoilLayerTable;
    Write_Value_Line("   Uniaxial compressive strength at top of layer", t.CohesionOrQu(2 * L - 1), Rock_Stress_Text());
    Write_Value_Line("   Uniaxial compressive strength at bottom of layer", t.CohesionOrQu(2 * L), Rock_Stress_Text());
}

// The notes stand between the block's two closing empty lines. Only the top
// value of epsilon-50 is looked at; a value that is not a number asks for no
// default.
bool Epsilon50_Defaults(int L) { return std::fabs(SoilLayerTable.Epsilon50OrKrm(2 * L - 1)) <= kDefaultValueMagnitude; }
bool Subgrade_K_Defaults(int L) {
    return std::fabs(SoilLayerTable.KLayerTop(L)) <= kDefaultValueMagnitude &&
           std::fabs(SoilLayerTable.KLayerBottom(L)) <= kDefaultValueMagnitude;
}

// The epsilon-50 note; with `empty_line_after` its layout ends in an empty line.
void Write_Epsilon50_Note(int L, bool empty_line_after) {
    if (!Epsilon50_Defaults(L)) return;
    if (empty_line_after)
        Write_Layout(Report, "('   NOTE: Internal default values for Epsilon-50 will be computed for this soil layer.',/)");
    else
        Write_Layout(Report, "('   NOTE: Internal default values for Epsilon-50 will be computed for this soil layer.')");
}

void Write_Subgrade_K_Note(int L) {
    if (!Subgrade_K_Defaults(L)) return;
    Write_Layout(Report, "('   NOTE: Internal default values for subgrade k will be computed for this soil layer.')");
}

void Echo_Liquefied_Sand_Depth(int L) {
    const double depth = SoilLayerTable.XLayerBottom(L) - PileNodes.XGroundSurface;
    if (US() && depth > kLiquefiedSandDepthLimitFt) {
        Write_Layout(Report, "('   Warning : The depth of this layer is deeper than the recommended depth limit ')");
        Write_Layout(Report, "('             for using the p-y criteria for liquefied sand.',/)");
        Write_Layout(Report, "('   Please consult the Tovak Technical Manual for additional background ')");
        Write_Layout(Report,
                     "('   information regarding limitations on the use of the liquefied sand criteria.',/)");
    } else if (SI() && depth > kLiquefiedSandDepthLimitM) {
        Write_Layout(Report, "('   Warning : The depth of this layer is deeper than the recommended depth ')");
        Write_Layout(Report, "('             limit for using the p-y criteria for liquefied sand.',/)");
        Write_Layout(Report, "('   Please consult the Tovak Technical Manual for additional background ')");
        Write_Layout(Report, "('   information regarding limitations on the use of the liquefied sand ')");
        Write_Layout(Report, "('   criteria.',/)");
    } else {
        return;
    }
    Register_Warning(-kWarningLiquefiedSandDepth);
}

void Echo_Weak_Rock_Values(int L) {
    const SoilLayerTableRecord& t = SoilLayerTable;
    Write_Uniaxial_Strength(L);
    Write_Value_Line("   Initial modulus of rock at top of layer", t.KLayerTop(L), Rock_Stress_Text());
    Write_Value_Line("   Initial modulus of rock at bottom of layer", t.KLayerBottom(L), Rock_Stress_Text());
    Write_Value("   RQD of rock at top of layer", t.RockRQD(2 * L - 1));
    Write_Layout(Report, "(' %')");
    Write_Value("   RQD of rock at bottom of layer", t.RockRQD(2 * L));
    Write_Layout(Report, "(' %')");
    Write_Value("   k rm of rock at top of layer", t.Epsilon50OrKrm(2 * L - 1));
    End_Output_Line();
    Write_Value("   k rm of rock at bottom of layer", t.Epsilon50OrKrm(2 * L));
    End_Output_Line();
}

// The field-test lines of a Piedmont layer, chosen by the test of its top point.
void Echo_Piedmont_Field_Test(int L) {
    const SoilLayerTableRecord& t = SoilLayerTable;
    const int top = 2 * L - 1, bottom = 2 * L;
    switch (t.i_Field_Test_Type(top)) {
        case 1: {
            Write_Layout(Report, "('   The type of field test is the Standard Penetration Test (SPT)')");
            // The count is per foot of penetration (0.3 m in SI); general units
            // name no length it could be per.
            const std::string_view blows = US() ? " blows/ft" : SI() ? " blows/0.3 m" : " blows";
            Write_Value("   SPT N60 at top of layer", t.SptN60(top));
            Write_Layout(Report, "(A)", blows);
            Write_Value("   SPT N60 at bottom of layer", t.SptN60(bottom));
            Write_Layout(Report, "(A)", blows);
            break;
        }
        case 2:
            Write_Layout(Report, "('   The type of field test is the Cone Penetration Test (CPT)')");
            Write_Value_Line("   Cone tip resistance at top of layer", t.ConeTipResistance(top), Rock_Stress_Text());
            Write_Value_Line("   Cone tip resistance at bottom of layer", t.ConeTipResistance(bottom),
                             Rock_Stress_Text());
            break;
        case 3:
            Write_Layout(Report, "('   The type of field test is the Dilatometer Test (DMT)')");
            Write_Value_Line("   Dilatometer modulus at top of layer", t.DilatometerModulus(top), Rock_Stress_Text());
            Write_Value_Line("   Dilatometer modulus at bottom of layer", t.DilatometerModulus(bottom),
                             Rock_Stress_Text());
            break;
        case 4:
            Write_Layout(Report, "('   The type of field test is the Pressuremeter Test (PMT)')");
            Write_Value_Line("   Pressuremeter modulus at top of layer", t.PressuremeterModulus(top),
                             Rock_Stress_Text());
            Write_Value_Line("   Pressuremeter modulus at bottom of layer", t.PressuremeterModulus(bottom),
                             Rock_Stress_Text());
            break;
        default:
            break;
    }
}

void Echo_Elastic_Subgrade(int L) {
    const SoilLayerTableRecord& t = SoilLayerTable;
    const UnitLabelsRecord& u = UnitLabels;
    Write_Value("   Elastic subgrade at top of layer", t.ElasticSubgradeK(2 * L - 1));
    Write_Layout(Report, "(' ',5A)", Force_Text(), u.SlashLabel, Small_Length_Text(), u.PowerLabel, u.CubedLabel);
    Write_Value("   Elastic subgrade at bottom of layer", t.ElasticSubgradeK(2 * L));
    Write_Layout(Report, "(' ',5A)", Force_Text(), u.SlashLabel, Small_Length_Text(), u.PowerLabel, u.CubedLabel);
}

// The user-entered curve of one layer point, after its heading.
void Echo_User_Curve_Rows(int point) {
    const UserPyCurvesRecord& c = UserPyCurves;
    const UnitLabelsRecord& u = UnitLabels;
    Write_Layout(Report, "('Point                y                     p     ')");
    Write_Layout(Report, "(' No.',T22,A,T42,3A)", Small_Length_Text(), Force_Text(), u.SlashLabel,
                 Small_Length_Text());
    Write_Layout(Report, "('-----          ------------          ------------')");
    // The reader holds the count to the pairs of a curve.
    for (int k = 1; k <= c.i_User_Curve_Points(point) && k <= kMaxUserCurvePairs; ++k) {
        int width = 3;
        Print_Integer_Number(k, width);
        Print_Blanks(12);
        Print_Real_Number(c.UserCurveY(point, k), 12);
        Print_Blanks(10);
        Print_Real_Number(c.UserCurveP(point, k), 12);
        End_Output_Line();
    }
}

void Echo_User_Curves(int L) {
    const UserPyCurvesRecord& c = UserPyCurves;
    // Here the length text is written in its two characters.
    const std::string_view length = UnitLabels.InputLengthLabel.view();
    End_Output_Line();
    Write_Layout(Report, "(//,'User-input p-y curve at top of layer ',I0,',    Depth = ',F10.3,TR1,A,/)", L,
                 c.UserCurveP(2 * L - 1, 0), length);
    Echo_User_Curve_Rows(2 * L - 1);
    Write_Layout(Report, "(/,'User-input p-y curve at bottom of layer ',I0,', Depth = ',F10.3,TR1,A,/)", L,
                 c.UserCurveP(2 * L, 0), length);
    Echo_User_Curve_Rows(2 * L);
}

void Two_Empty_Lines() {
    End_Output_Line();
    End_Output_Line();
}

// The block of layer L, as its criterion's row names it; frozen soil has none.
void Echo_Layer(int L) {
    const SoilCriterion* c = Layer_Criterion(L);
    if (c == nullptr) return;
    switch (c->echo) {
        case EchoBlock::SoftClay:
            Write_Layout(Report, "('Layer ',I0,' is soft clay, p-y criteria by Matlock, 1970',/)", L);
            Write_Depths_And_Unit_Weights(L);
            Write_Cohesion(L);
            Write_Epsilon50(L);
            End_Output_Line();
            Write_Epsilon50_Note(L, true);
            End_Output_Line();
            break;
        case EchoBlock::SoftClayWithJ:
            Write_Layout(Report, "('Layer ',I0,' is soft clay with user-defined J, p-y criteria by Matlock, 1970',/)",
                         L);
            Write_Depths_And_Unit_Weights(L);
            Write_Cohesion(L);
            Write_Epsilon50(L);
            Write_J_Factor(L);
            End_Output_Line();
            Write_Epsilon50_Note(L, true);
            End_Output_Line();
            break;
        case EchoBlock::StiffClayWithFreeWater:
        case EchoBlock::StiffClayUsingK:
            // The block of stiff clay without free water using k shares the title
            // of stiff clay with free water; only its notes are laid out apart.
            Write_Layout(Report, "('Layer ',I0,' is stiff clay with water-induced erosion',/)", L);
            Write_Depths_And_Unit_Weights(L);
            Write_Cohesion(L);
            Write_Epsilon50(L);
            Write_Subgrade_K(L);
            End_Output_Line();
            Write_Epsilon50_Note(L, c->echo == EchoBlock::StiffClayWithFreeWater);
            Write_Subgrade_K_Note(L);
            End_Output_Line();
            break;
        case EchoBlock::StiffClayWithoutFreeWater:
            Write_Layout(Report, "('Layer ',I0,' is stiff clay without free water',/)", L);
            Write_Depths_And_Unit_Weights(L);
            Write_Cohesion(L);
            Write_Epsilon50(L);
            End_Output_Line();
            Write_Epsilon50_Note(L, false);
            End_Output_Line();
            break;
        case EchoBlock::ReeseSand:
        case EchoBlock::ApiSand:
            if (c->echo == EchoBlock::ReeseSand)
                Write_Layout(Report, "('Layer ',I0,' is sand, p-y criteria by Reese et al., 1974',/)", L);
            else
                Write_Layout(Report, "('Layer ',I0,' is sand, p-y criteria by API RP-2A, 1987',/)", L);
            Write_Depths_And_Unit_Weights(L);
            Write_Friction_Angle(L);
            Write_Subgrade_K(L);
            End_Output_Line();
            Write_Subgrade_K_Note(L);
            End_Output_Line();
            break;
        case EchoBlock::LiquefiedSand:
            Write_Layout(Report, "('Layer ',I0,' is liquefiable sand, by Rollins et al., 2004',/)", L);
            Write_Depths_And_Unit_Weights(L);
            End_Output_Line();
            Echo_Liquefied_Sand_Depth(L);
            End_Output_Line();
            break;
        case EchoBlock::WeakRock:
            Write_Layout(Report, "('Layer ',I0,' is weak rock, p-y criteria by Reese, 1997',/)", L);
            Write_Depths_And_Unit_Weights(L);
            Echo_Weak_Rock_Values(L);
            Two_Empty_Lines();
            break;
        case EchoBlock::VuggyLimestone:
            Write_Layout(Report, "('Layer ',I0,' is strong rock (vuggy limestone)',/)", L);
            Write_Depths_And_Unit_Weights(L);
            Write_Uniaxial_Strength(L);
            Two_Empty_Lines();
            break;
        case EchoBlock::CementedSilt:
            Write_Layout(Report, "('Layer ',I0,' is cemented silt with cohesion and friction',/)", L);
            Write_Depths_And_Unit_Weights(L);
            Write_Cohesion(L);
            Write_Friction_Angle(L);
            Write_Epsilon50(L);
            Write_Subgrade_K(L);
            End_Output_Line();
            Write_Epsilon50_Note(L, false);
            Write_Subgrade_K_Note(L);
            End_Output_Line();
            break;
        case EchoBlock::Loess: {
            const SoilLayerTableRecord& t = SoilLayerTable;
            Write_Layout(Report, "('Layer ',I0,' is loess silt',/)", L);
            Write_Depths_And_Unit_Weights(L);
            Write_Value_Line("   Cone tip resistance at top of layer", t.ConeTipResistance(2 * L - 1),
                             Rock_Stress_Text());
            Write_Value_Line("   Cone tip resistance at bottom of layer", t.ConeTipResistance(2 * L),
                             Rock_Stress_Text());
            Two_Empty_Lines();
            break;
        }
        case EchoBlock::Piedmont:
            Write_Layout(Report, "('Layer ',I0,' is Piedmont residual soil',/)", L);
            Write_Depths_And_Unit_Weights(L);
            Echo_Piedmont_Field_Test(L);
            Two_Empty_Lines();
            break;
        case EchoBlock::ElasticSubgrade:
            Write_Layout(Report, "('Layer ',I0,' is modelled using an elastic subgrade modulus',/)", L);
            Write_Depths_And_Unit_Weights(L);
            Echo_Elastic_Subgrade(L);
            Two_Empty_Lines();
            break;
        case EchoBlock::UserCurves:
            Write_Layout(Report, "('Layer ',I0,' is modelled using user-specified p-y curves',/)", L);
            Write_Depths_And_Unit_Weights(L);
            Echo_User_Curves(L);
            Two_Empty_Lines();
            break;
        case EchoBlock::MassiveRock:
            Write_Layout(Report, "('Layer ',I0,' is massive rock, p-y criteria by Liang et al., 2009',/)", L);
            Write_Depths_And_Unit_Weights(L);
            Assign_Hoek_Brown_mi(L);
            Two_Empty_Lines();
            break;
        case EchoBlock::None:
            break;
    }
}

// Joins a depth to its unit in a note's text, so that no line break falls
// between them; written as a blank.
constexpr char kNoBreak = '\x01';

// A depth of a note in `d` decimals with its unit.
std::string Note_Depth(double depth, int d) {
    std::string s = Format_Fixed(depth, 0, d);
    s += kNoBreak;
    s += Length_Text();
    return s;
}

// A line of a note, its depths joined to their units by a blank.
void Write_Note_Line(std::string line) {
    std::replace(line.begin(), line.end(), kNoBreak, ' ');
    Write_Layout(Report, "(A)", line);
}

// A note of free text: "   NOTE: " before its first line, nine blanks
// before the others, and lines broken between words before column 81.
void Write_Note(const std::string& text) {
    constexpr std::size_t kWidth = 80;
    std::string line = "   NOTE:";
    bool has_word = false;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = std::string_view(text).substr(at, end - at);
        if (has_word && line.size() + 1 + word.size() > kWidth) {
            Write_Note_Line(line);
            line = std::string(8, ' ');
        }
        line += ' ';
        line += word;
        has_word = true;
        at = end + 1;
    }
    Write_Note_Line(line);
}

// How the run takes a value of the layer below a gap at the nodes of the
// gap, which belong to that layer: the lookups that read the profile's
// points interpolate from the bottom point of the layer above (strength,
// friction angle, strains, J, RQD; the average unit weight bridges the gap
// with the same line), the criteria that read their own layer's two points
// extend that line upward (elastic subgrade, cone and field tests), and an
// entered k or a rock modulus runs between the layer's top and bottom, the
// top closed to the gap's upper edge.
enum class GapRule { NotUsed, Interpolated, OwnLineExtended, FromClosedTop };

GapRule Gap_Rule(int L, SoilField f) {
    const SoilLayerTableRecord& t = SoilLayerTable;
    switch (f) {
        case SoilField::EffUnitWeight:
        case SoilField::Cohesion:
        case SoilField::RockStrength:
        case SoilField::MassRockQu:
        case SoilField::FrictionAngle:
        case SoilField::Epsilon50:
        case SoilField::Krm:
        case SoilField::RockRQD:
        case SoilField::JFactor: return GapRule::Interpolated;
        case SoilField::ElasticSubgradeK:
        case SoilField::ConeTipResistance: return GapRule::OwnLineExtended;
        // A Piedmont layer reads the value of the test its top point names.
        case SoilField::SptN60: return t.i_Field_Test_Type(2 * L - 1) == 1 ? GapRule::OwnLineExtended : GapRule::NotUsed;
        case SoilField::DilatometerModulus:
            return t.i_Field_Test_Type(2 * L - 1) == 3 ? GapRule::OwnLineExtended : GapRule::NotUsed;
        case SoilField::PressuremeterModulus:
            return t.i_Field_Test_Type(2 * L - 1) == 4 ? GapRule::OwnLineExtended : GapRule::NotUsed;
        // A k of 0 or below asks for the default, which follows the values
        // interpolated at the node.
        case SoilField::SubgradeK: return t.KLayerTop(L) > 0.0 ? GapRule::FromClosedTop : GapRule::NotUsed;
        case SoilField::RockModulus: return GapRule::FromClosedTop;
        case SoilField::FieldTestType:
        case SoilField::RockType:
        case SoilField::MassRockGSI:
        case SoilField::MassRockValue5:
        case SoilField::UserCurve:
        case SoilField::None: break;
    }
    return GapRule::NotUsed;
}

// The names of the values of layer L that follow `rule` across a gap above it.
std::vector<std::string_view> Values_Taken(int L, const SoilCriterion& c, GapRule rule) {
    std::vector<std::string_view> names;
    for (SoilField f : Value_Fields(c)) {
        // A cone tip resistance of Piedmont stands for its CPT only.
        if (f == SoilField::ConeTipResistance && c.echo == EchoBlock::Piedmont &&
            SoilLayerTable.i_Field_Test_Type(2 * L - 1) != 2)
            continue;
        if (Gap_Rule(L, f) == rule) names.push_back(Soil_Field_Name(f));
    }
    return names;
}

// Whether `depth` in `d` decimals reads back as itself (a reading that
// no locale changes).
bool Reads_Back(double depth, int d) {
    const std::string text = Format_Fixed(depth, 0, d);
    double back = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), back);
    return error == std::errc() && end == text.data() + text.size() && back == depth;
}

// The decimals, three at least, in which a depth of a note reads back as
// the depth entered; a gap narrower than a thousandth shows so.
int Entered_Decimals(double depth) {
    constexpr int kMostDecimals = 20;
    int d = 3;
    while (d < kMostDecimals && !Reads_Back(depth, d)) ++d;
    return d;
}

// Layer L + 1 entered below the bottom of layer L leaves a gap. The run
// closes the layer tops over it (the echo prints the closed top) but keeps
// the point depths as entered; the note says what the nodes of the gap take,
// value by value, as the criterion of layer L + 1 reads them.
void Echo_Layer_Gap(int L) {
    const SoilLayerTableRecord& t = SoilLayerTable;
    if (!Layers_Leave_Gap(t, L)) return;
    const double bottom = t.XPointDepth(2 * L), top = t.XPointDepth(2 * L + 1);
    const int d = std::max(Entered_Decimals(bottom), Entered_Decimals(top));
    const std::string from = Note_Depth(bottom, d), to = Note_Depth(top, d);
    const std::string upper = std::to_string(L), lower = std::to_string(L + 1);
    std::string text = "Soil layers " + upper + " and " + lower + " leave a gap: layer " + upper + " was entered to " +
                       from + ", layer " + lower + " from " + to + ". The top of layer " + lower +
                       " was closed to " + from + ".";
    std::vector<std::string> taken;
    if (const SoilCriterion* c = Layer_Criterion(L + 1); c != nullptr) {
        if (const auto v = Values_Taken(L + 1, *c, GapRule::Interpolated); !v.empty())
            taken.push_back("its " + Listed(v) + " interpolated between the bottom point of layer " + upper +
                            " and the top point of layer " + lower + " as entered");
        if (const auto v = Values_Taken(L + 1, *c, GapRule::OwnLineExtended); !v.empty())
            taken.push_back("its " + Listed(v) + " on the line through its own two points, extended upward");
        if (const auto v = Values_Taken(L + 1, *c, GapRule::FromClosedTop); !v.empty())
            taken.push_back("its " + Listed(v) + " from its top value at " + from + " to its bottom value");
        // The curves interpolate only between their own depths.
        if (c->echo == EchoBlock::UserCurves)
            taken.push_back("no soil resistance above its top curve at " + to);
    }
    if (!taken.empty()) {
        text += " Between " + from + " and " + to + " layer " + lower + " takes " + taken.front();
        for (std::size_t i = 1; i < taken.size(); ++i) text += (i + 1 == taken.size() ? ", and " : ", ") + taken[i];
        text += ".";
    }
    Write_Note(text);
    Write_Layout(Report, "('         Please enter soil layers that follow each other without a gap.',/)");
}

// Frozen soil has no value lines, so its points hold no unit weight: the
// average effective unit weight of every layer below it counts 0 over its
// depth (a criterion without a value line weighs nothing). Said only where a
// layer lies below it.
void Echo_Frozen_Soil_Weight(int L) {
    const SoilLayerTableRecord& t = SoilLayerTable;
    const SoilCriterion* c = Layer_Criterion(L);
    if (c == nullptr || !Value_Fields(*c).empty() || L >= t.i_Number_of_Layers) return;
    const double top = t.XPointDepth(2 * L - 1), bottom = t.XPointDepth(2 * L);
    const int d = std::max(Entered_Decimals(top), Entered_Decimals(bottom));
    Write_Note("Layer " + std::to_string(L) + " is frozen soil, which takes no values: the average effective unit "
               "weight of the layers below it counts 0 between " + Note_Depth(top, d) + " and " +
               Note_Depth(bottom, d) + ".");
    End_Output_Line();
}

}  // namespace

void Echo_Soil_Layering() {
    const int n = SoilLayerTable.i_Number_of_Layers;
    Write_Layout(Report, "(80('-'),/,TR23,'Soil and Rock Layering Information',/,80('-'),/)");
    Write_Layout(Report, "('The soil profile is modelled using ',I0,' layers',/)", n);
    // The reader holds the count to the 40 layers.
    for (int L = 1; L <= n && L <= kMaxLayers; ++L) Echo_Layer(L);
    // Without a layer there is no lowest layer to measure.
    if (n < 1 || n > kMaxLayers) return;
    Write_Layout(Report, "('   (Depth of lowest soil layer extends ',F7.2,TR1,A,' below pile tip)',/)",
                 SoilLayerTable.XLayerBottom(n) - PileNodes.XPileLength, Length_Text());
    for (int L = 1; L < n; ++L) Echo_Layer_Gap(L);
    for (int L = 1; L < n; ++L) Echo_Frozen_Soil_Weight(L);
}

}  // namespace tovak
