/*
** Strength at depth across layer interfaces.
**
** Inside a layer the strength is interpolated between the layer's points. At
** a depth on an interior point (within the tolerance) the interface of two
** consecutive layers is found and the value follows the soil classes of the
** two layers: from the side that is cohesive or rock, the mean when both are
** of the same one of these classes, the mean of the rock's qu and twice the
** clay's c when a clay meets a rock; at the pile tip the upper layer's value.
** Where neither side is cohesive or rock (a cemented silt without c over a
** sand, say) the side whose criterion reads a strength gives it: only such a
** criterion asks for the strength, so the node takes its own layer's value.
** Every criterion has a class, so any pair of layers an input can give is
** answered; a pair that still finds no side (no input reaches it) stops with
** run-time error 30 naming both layers and the depth.
** On the edge of a gap between two layers the value is the edge point's.
** Layers that overlap are refused when they are read; the lookup stops with
** status 999 should such data reach it.
*/
#include "soil/strength_at_depth.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/error_stop.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/py_depth_values.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/unit_labels.h"
#include "engine/report/channels.h"
#include "engine/report/format.h"
#include "soil/py/criterion_catalogue.h"

namespace tovak {
namespace {

constexpr double kStrengthTolerance = 1e-6;

// The two lookups differ only in the array they read and in the wording of
// their messages.
enum class StrengthKind { Cohesion, MassiveRockQu };

// The class of layer L's criterion; a cemented silt is cohesive when its
// strength at the boundary point P is above 0.
SoilClass Soil_Class(int L, int P) {
    const SoilCriterion* c = Layer_Criterion(L);
    if (c == nullptr) return SoilClass::Unclassified;
    if (c->soil_class != SoilClass::CohesiveWhenStrength) return c->soil_class;
    const SoilLayerTableRecord& layers = SoilLayerTable;
    return layers.CohesionOrQu.in_range(P) && layers.CohesionOrQu(P) > 0.0 ? SoilClass::Cohesive : SoilClass::Cohesionless;
}

std::string_view Length_Label() { return UnitLabels.LengthLabel.trimmed(); }

// Whether layer L's criterion reads the strength this lookup returns on its
// value line: a clay's c or a rock's qu, or massive rock's own qu.
bool Reads_Strength(int L, StrengthKind kind) {
    const SoilCriterion* c = Layer_Criterion(L);
    if (c == nullptr) return false;
    if (kind == StrengthKind::MassiveRockQu) return Reads_Field(*c, SoilField::MassRockQu);
    return Reads_Field(*c, SoilField::Cohesion) || Reads_Field(*c, SoilField::RockStrength);
}

void Stop_Below_Data(StrengthKind kind, double x, double deepest) {
    const bool rock = kind == StrengthKind::MassiveRockQu;
    for (Channel ch : {Report, Message}) {
        Write_Layout(ch, "('**** Input Data Error No. 5 ****',/)");
        if (rock && ch == Message)
            Write_Layout(ch,
                         "('An error was detected that is related to an incompatibility ',/,"
                         "'between the input data defining pile embedment depth and rock ',/,"
                         "'uniaxial compressive strength values versus depth.',/)");
        else if (rock)
            Write_Layout(ch,
                         "('An error was detected that is related to an incompatibility between ',/,"
                         "'the input data defining pile embedment depth and values of uniaxial ',/,"
                         "'compressive strength of rock versus depth.',/)");
        else
            Write_Layout(ch,
                         "('An error was detected that is related to an incompatibility between ',/,"
                         "'the input data defining pile embedment depth and values of shear ',/,"
                         "'strength of soil versus depth.',/)");
        Write_Layout(ch, "('Problem:  The value for a pile station depth is ',ES12.4,' ',A)", x, Length_Label());
        Write_Layout(ch, "('This depth is below the deepest extent of the input curve for ')");
        if (rock)
            Write_Layout(ch, "('uniaxial compressive strength versus depth at ',F10.3,' ',A,/)", deepest,
                         Length_Label());
        else
            Write_Layout(ch, "('shear strength of soil versus depth at ',F10.3,' ',A,/)", deepest, Length_Label());
        if (rock && ch == Message)
            Write_Layout(ch,
                         "('Solution:  Please revise the input data by either extending ',/,"
                         "'the maximum depth for uniaxial compressive strength or shorten the ',/,"
                         "'pile to be entirely within the defined soil layers.',/)");
        else if (rock)
            Write_Layout(ch,
                         "('Solution:  Please revise the input data by either extending the ',/,"
                         "'maximum depth for uniaxial compressive strength or shorten the ',/,"
                         "'pile to be entirely within the defined soil layers.',/)");
        else
            Write_Layout(ch,
                         "('Solution:  Please revise the input data by either extending the ',/,"
                         "'maximum depth for shear strength of soil or shorten the ',/,"
                         "'pile to be entirely within the defined soil layers.',/)");
    }
    Stop_With_Error_Code("INP00005", 105);
}

void Stop_Zero_Depth_Increment(double x) {
    for (Channel ch : {Report, Message})
        Write_Layout(ch,
                     "('**** Input Data Error No. 60 ****',/,/,"
                     "'An error was found in the strength of soil input data when interpolating ',/,"
                     "'to obtain values of cohesion or uniaxial compressive strength.',/,/,"
                     "'Problem:  The depth increment between the upper and lower soil depths in a ',/,"
                     "'layer is zero.  The depth of computation is ',F10.3,/,/,"
                     "'Solution:  Examine the program output file to find the depth in question',/,"
                     "'and correct the soil layer depth values. ',/)",
                     x);
    Stop_With_Error_Code("INP00060", 160);
}

// Lines of the two diagnostic dumps, written as a list-directed write lays
// them out: a blank opens the record, texts follow as they stand, integers
// take 12 columns, reals 25, and a logical is T or F after a blank.
void List_Line(std::string_view text) { Write_Layout(Report, "(1X,A)", text); }
void List_Line(std::string_view text, double v) { Write_Layout(Report, "(1X,A,ES25.16)", text, v); }
void List_Line(std::string_view text, int v) { Write_Layout(Report, "(1X,A,I12)", text, v); }
void List_Line(std::string_view text, bool v) { Write_Layout(Report, "(1X,A,L2)", text, v); }

int Criterion_Code(int L) {
    return SoilLayerTable.i_SoilLayer_py_Type.in_range(L) ? SoilLayerTable.i_SoilLayer_py_Type(L) : 0;
}

std::string_view Criterion_Name(int L) {
    const SoilCriterion* c = Layer_Criterion(L);
    return c != nullptr ? c->long_name : std::string_view("no criterion");
}

void Stop_Unmatched_Classes(StrengthKind kind, double x, int j, SoilClass upper, SoilClass lower, int i,
                            bool at_tip) {
    const bool rock = kind == StrengthKind::MassiveRockQu;
    // What the user can act on first, on both channels; the dump after it
    // is for the engine's maintainers.
    for (Channel ch : {Report, Message}) {
        Write_Layout(ch, "(/,'**** Runtime Error No. 30 ****',/)");
        Write_Layout(ch, "('Problem:  At the depth of ',F0.3,' ',A,' soil layer ',I0,' (',A,') meets soil layer ',I0,"
                         "' (',A,'),',/,'and neither gives the ',A,' there.',/)",
                     x, Length_Label(), j, Criterion_Name(j), j + 1, Criterion_Name(j + 1),
                     rock ? "uniaxial compressive strength of massive rock" : "strength of the soil");
        Write_Layout(ch, "('Solution:  No input should lead here: please send the input data file to',/,"
                         "'Tovak support.',/)");
    }
    Write_Layout(Report, "(/)");
    List_Line(" ***** Runtime Error No. 30 *****");
    Write_Layout(Report, "()");
    List_Line(rock ? " Please report this error and send the input data file to Tovak support by e-mail."
                   : " Please report this error to Tovak support by e-mail.");
    Write_Layout(Report, "()");
    List_Line(rock ? " X value for f(qu) = " : " X value for f(c) = ", x);
    List_Line(" Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)");
    List_Line(" Soil type above        = ", static_cast<int>(upper));
    List_Line(" Soil type below        = ", static_cast<int>(lower));
    List_Line(" cohesionless           = ", 2);
    List_Line(" cohesive               = ", 1);
    Write_Layout(Report, "(1X,A,I12,A)", " JBOT index             = ", i,
                 " = index number of strength value below depth in question");
    Write_Layout(Report, "(1X,A,L2,A)", " At tip condition       = ", at_tip, ", T = true, F = false");
    List_Line(" i_SoilLayer_py_Type(JBOT/2)          = ", Criterion_Code(i / 2));
    List_Line(" i_SoilLayer_py_Type(JBOT/2+1)        = ", Criterion_Code(i / 2 + 1));
    Stop_With_Error_Code("RUN00024", 230);
}

void Stop_Interface_Not_Found(StrengthKind kind, double x, bool at_tip, int layer_count) {
    const bool rock = kind == StrengthKind::MassiveRockQu;
    const SoilLayerTableRecord& layers = SoilLayerTable;
    Write_Layout(Report, "(/)");
    List_Line("Internal error in function C (undrained shear strength)");
    List_Line("The layer interface cannot be located");
    List_Line("Please report this engine fault to Tovak support");
    Write_Layout(Report, "()");
    List_Line("Elevation             = ", x);
    List_Line(rock ? "b_XElevAtLayerInterface         = " : "b_AtInterface         = ", true);
    List_Line(rock ? "b_XElevInPileMiddle            = " : "b_InMiddle            = ", false);
    List_Line(rock ? "b_XElevAtPileTip               = " : "b_AtTip               = ", at_tip);
    List_Line("b_AtNode              = ", true);
    // The last pair the search tried: the deepest layer and the slot below it.
    List_Line("Layer index above     = ", layer_count);
    List_Line("Layer index below     = ", layer_count + 1);
    const double bottom = layers.XLayerBottom.in_range(layer_count) ? layers.XLayerBottom(layer_count) : 0.0;
    const double top = layers.XLayerTop.in_range(layer_count + 1) ? layers.XLayerTop(layer_count + 1) : 0.0;
    List_Line("DABS(X-XLayerBottom(KTOP))    = ", std::fabs(x - bottom));
    List_Line("DABS(X-XLayerTop(KBOT))    = ", std::fabs(x - top));
    Stop_With_Error_Code("RUN00999", 999);
}

// The interior layer point within the tolerance of depth x that lies on the
// edge of a gap between two consecutive layers (the bottom of the upper one,
// or the top of the lower one entered below it); 0 when there is none.
int Gap_Edge_Point(double x) {
    const SoilLayerTableRecord& layers = SoilLayerTable;
    const LayerPointArray& D = layers.XPointDepth;
    const int N = std::clamp(layers.i_Number_of_Layer_Points, 0, kMaxLayerPoints);
    const double tol = kStrengthTolerance;
    for (int k = 2; k <= N - 1; ++k) {
        if (std::fabs(x - D(k)) > tol) continue;
        // Points 2L and 2L + 1 are the bottom of layer L and the top of L + 1;
        // a gap narrower than the tolerance is still a gap to the other lookups.
        const int bottom = k % 2 == 0 ? k : k - 1;
        if (Layers_Leave_Gap(layers, bottom / 2)) return k;
    }
    return 0;
}

double Strength_At_Depth(double x, const LayerPointArray& v, StrengthKind kind) {
    const SoilLayerTableRecord& layers = SoilLayerTable;
    const LayerPointArray& D = layers.XPointDepth;
    const int N = std::clamp(layers.i_Number_of_Layer_Points, 0, kMaxLayerPoints);
    const double tol = kStrengthTolerance;

    bool& at_node = PyDepthValues.b_AtNode;
    at_node = false;
    for (int i = 2; i <= N - 1; ++i)
        if (std::fabs(x - D(i)) <= tol) {
            at_node = true;
            break;
        }
    const bool at_tip = x == PileNodes.XPileLength;

    int i = 0;
    for (int k = 2; k <= N; ++k)
        if (D(k) + tol >= x) {
            i = k;
            break;
        }
    if (i == 0) {
        Stop_Below_Data(kind, x, N >= 1 ? D(N) : 0.0);
        return 0.0;
    }
    if (std::fabs(x - D(N)) <= tol) return v(N);
    if (!at_node) {
        if (D(i) - D(i - 1) <= 0.0) {
            Stop_Zero_Depth_Increment(x);
            return 0.0;
        }
        return v(i - 1) + (x - D(i - 1)) * (v(i) - v(i - 1)) / (D(i) - D(i - 1));
    }

    // On an interior point: the boundary of two consecutive layers.
    const int layer_count = std::clamp(layers.i_Number_of_Layers, 0, kMaxLayers);
    int j = 0;
    for (int m = 1; m <= layer_count - 1; ++m)
        if (std::fabs(x - layers.XLayerBottom(m)) < tol && std::fabs(x - layers.XLayerTop(m + 1)) < tol) {
            j = m;
            break;
        }
    // On the edge of a gap between two layers (the run bridges it from the
    // upper layer's bottom value to the lower layer's top value) the value
    // is the edge point's own, the end of that bridge.
    if (j == 0) {
        if (const int k = Gap_Edge_Point(x); k != 0) return v(k);
    }
    // The point found lies at or above the interior point within the
    // tolerance, so i < N and point i + 1 exists.
    if (j == 0 || i >= N) {
        Stop_Interface_Not_Found(kind, x, at_tip, layer_count);
        return 0.0;
    }
    const double vu = v(i), vl = v(i + 1);
    const SoilClass upper = Soil_Class(j, i), lower = Soil_Class(j + 1, i + 1);
    if (at_tip) return vu;
    using enum SoilClass;
    const auto side = [](SoilClass c) { return c == Cohesive || c == Rock; };
    const auto other = [](SoilClass c) {
        return c == Cohesionless || c == UserCurves || c == Elastic || c == WithoutStrength;
    };
    if (upper == Cohesive && lower == Cohesive) return (vu + vl) / 2.0;
    if (upper == Rock && lower == Rock) return (vu + vl) / 2.0;
    if (upper == Cohesive && lower == Rock) return (2.0 * vu + vl) / 2.0;
    if (upper == Rock && lower == Cohesive) return (vu + 2.0 * vl) / 2.0;
    if (side(upper) && other(lower)) return vu;
    if (other(upper) && side(lower)) return vl;
    if (other(upper) && other(lower)) {
        if (Reads_Strength(j, kind)) return vu;
        if (Reads_Strength(j + 1, kind)) return vl;
    }
    Stop_Unmatched_Classes(kind, x, j, upper, lower, i, at_tip);
    return 0.0;
}

}  // namespace

double fn_c(double x) { return Strength_At_Depth(x, SoilLayerTable.CohesionOrQu, StrengthKind::Cohesion); }

double fn_HB_qu_at_DepthX(double x) {
    return Strength_At_Depth(x, SoilLayerTable.MassRockQu, StrengthKind::MassiveRockQu);
}

}  // namespace tovak
