/*
** The shared frame of the p-y criterion routines.
*/
#include "soil/py/py_frame.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/error_stop.h"
#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/py_depth_values.h"
#include "engine/model/run_options.h"
#include "engine/model/soil_movement_profile.h"
#include "engine/model/unit_factors.h"
#include "engine/model/unit_labels.h"
#include "engine/kept_slots.h"
#include "engine/pile_properties.h"
#include "engine/model/run_status.h"
#include "engine/report/format.h"
#include "engine/report/report_writers.h"
#include "engine/warning_log.h"
#include "soil/layering_correction.h"
#include "soil/soil_properties.h"
#include "soil/strength_at_depth.h"

namespace tovak {

// Gives the p-y criterion routines their node inputs, curve depths, slope factors, modulus storage
// and printed lines, and lets later passes over a layer reuse what an earlier pass worked out. The
// lookups hand a value to the caller and also leave it in the shared PyDepthValues, which the
// layering correction reads, so their order matters. Results are kept in two ways: single inputs
// in slots keyed by a node's depths, and whole layers with the state before and after the pass.
// Each call of PY_Keep_Node_Inputs begins a new generation, which retires the layers kept before
// it. Where a routine returns false after a lookup, the run has stopped and the caller must end
// its pass.
double PY_Deflection_At_Printed_Depth(int k) {
    const PileNodesRecord& nodes = PileNodes;
    const int n = std::min(nodes.i_Number_of_Nodes, kMaxNodes);
    if (n < 1) return 0.0;
    const double d = nodes.XNode(k);
    if (d <= nodes.XVertNode(1)) return nodes.YNode(1);
    for (int j = 2; j <= n; ++j) {
        if (nodes.XVertNode(j) < d) continue;
        const double dx = nodes.XVertNode(j) - nodes.XVertNode(j - 1);
        if (dx <= 0.0) return nodes.YNode(j);
        // With nodes at 10 and 20 deflecting 0.5 and 0.3, a printed depth of 14 gives 0.5 + (-0.2)
        // * 4 / 10 = 0.42.
        return nodes.YNode(j - 1) + (nodes.YNode(j) - nodes.YNode(j - 1)) * (d - nodes.XVertNode(j - 1)) / dx;
    }
    return nodes.YNode(n);
}


namespace {

// A node's inputs depend, among what may change through a step, on its two
// depths alone: the multipliers on x along the pile, the soil values on the
// depth xv (the soil profile, the ground surface and the pile length are
// fixed while keeping is on). So the key is the pair, bit for bit.
struct NodeInputsKey {
    DepthBits x, xv;
    bool operator==(const NodeInputsKey&) const = default;
};
KeptSlots<NodeInputsKey, KeptNodeInputs, kMaxNodeSlots> g_node_inputs;

}  // namespace

KeptNodeInputs* PY_Kept_Node_Inputs(const PyNode& n) {
    // A printed depth counts with the same k as the nodes, so taking a slot for it would displace
    // what node k has kept.
    if (n.print) return nullptr;
    return g_node_inputs.Take(n.k, {DepthBits(n.d.x), DepthBits(n.d.xv)});
}

namespace {
bool g_keeping = false;
// Starts at 1 so that a zeroed KeptLayer or state slot cannot match, even before the first switch.
std::uint64_t g_step_generation = 1;
}  // namespace

std::uint64_t PY_Step_Generation() { return g_step_generation; }

void PY_Keep_Node_Inputs(bool keep) {
    g_node_inputs.Start(keep);
    g_keeping = keep;
    // Counted up when keeping goes off as well as on. The kept layers need no clearing: their
    // stored generation simply no longer matches.
    ++g_step_generation;
}

namespace {

// What a layer's pass starts from, besides its nodes' depths, or leaves: the
// layer integrals of layers 1 .. L and their copies (the layering correction
// reads those above L, and fills in a vanishing one from its copy), the
// equivalent depth of L's top, the rock layers above, the working soil values.
struct LayerBounds {
    // Indexed by layer number from 1, so element 0 is unused. Held as bit patterns to make the
    // later comparison exact.
    std::array<std::uint64_t, kMaxLayers + 1> integral{}, copy{};
    std::uint64_t equivalent_top = 0;
    int rock_layers_above = 0;
    PyDepthValuesRecord values;
};

// One layer's finished pass. `before` is only compared, to decide whether the pass can be reused;
// `after`, `pile` and `warnings` are what reuse puts back.
struct KeptLayer {
    std::uint64_t generation = 0;  // no generation is 0
    int first = 0, last = 0;
    LayerBounds before, after;
    // The order is width, pole width, inertia, area, EI. PY_Finish_Keeping_Layer writes it and
    // PY_Finish_Kept_Layer reads it by position, so both must change together.
    std::array<double, 5> pile{};  // the pile properties the last node left
    WarningRuns warnings;
};
std::array<KeptLayer, kMaxLayers + 1> g_kept_layers{};
// One work table for all layers, indexed by node number. A kept pass fills it first, so a pass
// given up halfway leaves EsNode untouched.
std::array<double, kMaxNodeSlots + 1> g_kept_moduli{};

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// Compares bits rather than using ==, so 0.0 and -0.0 differ while a not-a-number left unchanged
// still matches. A field added to the record must be added here too, or a pass could be reused
// although that field has changed.
bool Same_Values(const PyDepthValuesRecord& a, const PyDepthValuesRecord& b) {
    const auto same = [](double x, double y) { return Bits(x) == Bits(y); };
    return same(a.DiameterAtX, b.DiameterAtX) && same(a.CohesionAtX, b.CohesionAtX) &&
           same(a.AvgCohesionAtX, b.AvgCohesionAtX) && same(a.AvgGammaAtX, b.AvgGammaAtX) &&
           same(a.JAtX, b.JAtX) && same(a.JDefault, b.JDefault) && same(a.PhiAtX, b.PhiAtX) &&
           same(a.AlphaAtX, b.AlphaAtX) && same(a.BetaAtX, b.BetaAtX) && same(a.K0AtX, b.K0AtX) &&
           same(a.KaAtX, b.KaAtX) && same(a.KpAtX, b.KpAtX) && same(a.ZBelowGroundAtX, b.ZBelowGroundAtX) &&
           a.b_AtNode == b.b_AtNode;
}

void Take_Bounds(int L, LayerBounds& b) {
    const SoilLayerTableRecord& t = SoilLayerTable;
    // Entries above L keep whatever they held. That does no harm, since Starts_From reads the same
    // 1 .. L.
    for (int j = 1; j <= L; ++j) {
        b.integral[static_cast<std::size_t>(j)] = Bits(t.FIntegralLayer(j));
        b.copy[static_cast<std::size_t>(j)] = Bits(t.FIntegralLayerCopy(j));
    }
    b.equivalent_top = Bits(t.XEquivDepthLayerTop(L));
    b.rock_layers_above = t.i_Rock_Layers_Above;
    b.values = PyDepthValues;
}

// Whether layer L's pass starts now from bounds b.
bool Starts_From(int L, const LayerBounds& b) {
    const SoilLayerTableRecord& t = SoilLayerTable;
    if (b.equivalent_top != Bits(t.XEquivDepthLayerTop(L)) || b.rock_layers_above != t.i_Rock_Layers_Above ||
        !Same_Values(b.values, PyDepthValues))
        return false;
    for (int j = 1; j <= L; ++j) {
        const auto i = static_cast<std::size_t>(j);
        if (b.integral[i] != Bits(t.FIntegralLayer(j)) || b.copy[i] != Bits(t.FIntegralLayerCopy(j))) return false;
    }
    return true;
}

KeptLayer& Kept_Layer(int L) { return g_kept_layers[static_cast<std::size_t>(L)]; }

}  // namespace

// Soil movement rules keeping out because a kept pass stores moduli only and never calls
// PY_Store_Soil_Movement_Load. The tests on L and the range are what make the later indexing by
// layer and node valid, so the other layer routines rely on this one having returned true.
bool PY_May_Keep_Layer(int L, const PyNode& n, bool keeps) {
    return keeps && g_keeping && Fast_Paths_On() && !n.print && !Soil_Movement_Applied() && !Error_Stop() && L >= 1 &&
           L <= kMaxLayers && n.first >= 1 && n.last <= kMaxNodeSlots && n.first <= n.last;
}

void PY_Start_Keeping_Layer(int L, const PyNode& n) {
    KeptLayer& kept = Kept_Layer(L);
    // Cleared before anything else, so a pass that breaks off leaves the layer unusable until
    // PY_Finish_Keeping_Layer sets the generation again.
    kept.generation = 0;
    kept.first = n.first;
    kept.last = n.last;
    // Must be taken before the first node runs, since that node may clear the layer's integral and
    // its lookups overwrite PyDepthValues.
    Take_Bounds(L, kept.before);
    kept.warnings = WarningRuns{};
    // Warnings go into this entry until the capture is ended, so every start needs its finish,
    // even when the pass stops early.
    Capture_Warnings(&kept.warnings);
}

void PY_Finish_Keeping_Layer(int L, bool complete) {
    // Ended before the early return below; otherwise warnings of later layers would be added to
    // this one.
    Capture_Warnings(nullptr);
    KeptLayer& kept = Kept_Layer(L);
    // The generation stays 0 here, so the next pass over the layer runs node by node again.
    if (!complete || kept.warnings.overflow) return;
    Take_Bounds(L, kept.after);
    const PileNodesRecord& p = PileNodes;
    kept.pile = {p.PileWidthAtX, p.PilePoleWidthAtX, p.PileInertiaAtX, p.PileAreaAtX, p.PileEIAtX};
    kept.generation = g_step_generation;
}

bool PY_Layer_Starts_As_Kept(int L, const PyNode& n) {
    const KeptLayer& kept = Kept_Layer(L);
    // The range is compared as well, because the same layer over other nodes would leave other
    // integrals and end properties.
    return kept.generation == g_step_generation && kept.first == n.first && kept.last == n.last &&
           Starts_From(L, kept.before);
}

void PY_Finish_Kept_Layer(int L) {
    const KeptLayer& kept = Kept_Layer(L);
    Replay_Warnings(kept.warnings);
    SoilLayerTableRecord& t = SoilLayerTable;
    // The layers above L are put back too, since the layering correction may have filled in a
    // vanishing integral among them.
    for (int j = 1; j <= L; ++j) t.FIntegralLayer(j) = std::bit_cast<double>(kept.after.integral[static_cast<std::size_t>(j)]);
    t.XEquivDepthLayerTop(L) = std::bit_cast<double>(kept.after.equivalent_top);
    // The next layer's start is compared with these values. Left as they were, they could differ
    // from what that layer started from when it was kept, and its reuse would be lost.
    PyDepthValues = kept.after.values;
    PileNodesRecord& p = PileNodes;
    p.PileWidthAtX = kept.pile[0];
    p.PilePoleWidthAtX = kept.pile[1];
    p.PileInertiaAtX = kept.pile[2];
    p.PileAreaAtX = kept.pile[3];
    p.PileEIAtX = kept.pile[4];
}

double* PY_Kept_Moduli(int first, int last) {
    // An empty range is allowed, with first one above last.
    assert(first >= 1 && last <= kMaxNodeSlots && first <= last + 1);
    // Node k is found at offset k - first: for a range from 12, node 15 is at offset 3.
    return g_kept_moduli.data() + first;
}

bool PY_Pile_Width(const PyNode& n, double& b) {
    // In store mode x is the node's own depth XNode(k), whose properties the
    // node lookup keeps.
    if (n.print) Compute_Pile_Properties_At_Depth(n.d.x);
    else Compute_Pile_Properties_At_Node(n.k);
    // Tested before the copy, so a failed lookup leaves b and DiameterAtX as they were.
    if (Error_Stop()) return false;
    b = PyDepthValues.DiameterAtX = PileNodes.PileWidthAtX;
    return true;
}

bool PY_Strength_Afresh(const PyNode& n, double& c, bool& at_layer_point) {
    KeptNodeInputs* kept = n.kept;
    c = PyDepthValues.CohesionAtX = fn_c(n.d.xv);
    // Read only after fn_c, which leaves the flag in the shared record for the depth just looked
    // up.
    at_layer_point = PyDepthValues.b_AtNode;
    if (Error_Stop()) return false;
    if (kept != nullptr) {
        kept->c = c;
        kept->at_layer_point = at_layer_point;
        kept->strength = true;
    }
    return true;
}

// For callers that do not need the layer-point flag; PyDepthValues.b_AtNode is set all the same.
bool PY_Strength(const PyNode& n, double& c) {
    bool at_layer_point = false;
    return PY_Strength(n, c, at_layer_point);
}

bool PY_Friction_Angle_Afresh(const PyNode& n, double& phi_deg, double& phi) {
    KeptNodeInputs* kept = n.kept;
    phi_deg = fn_phi_at_DepthX(n.d.xv);
    // On a stop the caller already has phi_deg, but phi and PhiAtX keep their earlier values. The
    // kept path in PY_Friction_Angle behaves alike.
    if (Error_Stop()) return false;
    phi = PyDepthValues.PhiAtX = Degrees_To_Radians(phi_deg);
    if (kept != nullptr) {
        kept->phi_deg = phi_deg;
        kept->phi = phi;
        kept->friction = true;
    }
    return true;
}

bool PY_Unit_Weight_Afresh(const PyNode& n, double& gamma) {
    KeptNodeInputs* kept = n.kept;
    gamma = PyDepthValues.AvgGammaAtX = fn_AvgGamma_at_DepthX(n.d.xv);
    if (Error_Stop()) return false;
    if (kept != nullptr) {
        kept->gamma = gamma;
        kept->unit_weight = true;
    }
    return true;
}

bool PY_Multipliers_Afresh(const PyNode& n, double& pm, double& ym) {
    KeptNodeInputs* kept = n.kept;
    pm = fn_pMult_at_DepthX(n.d.x);
    if (Error_Stop()) return false;
    ym = fn_yMult_at_DepthX(n.d.x);
    if (Error_Stop()) return false;
    // One mark covers both multipliers, so it is set only after the second lookup has passed as
    // well.
    if (kept != nullptr) {
        kept->pm = pm;
        kept->ym = ym;
        kept->multipliers = true;
    }
    return true;
}

double PY_E50_Afresh(const PyNode& n) {
    KeptNodeInputs* kept = n.kept;
    const double e50 = fn_e50_at_DepthX(n.d.xv);
    if (kept != nullptr) {
        kept->e50_value = e50;
        // The mark, not the value, tells that the lookup was made, so an e50 of 0 is kept like any
        // other.
        kept->e50 = true;
    }
    return e50;
}

namespace {
// Below this a slope or a deflection counts as neither sign.
constexpr double kSignTolerance = 1e-20;
}  // namespace

const PySlopingFactors& PY_Clay_Sloping_Factors(double sin45) {
    // The factors of the last slope each value of sin 45 degrees was given
    // with: the slope is the same at every node and through the iterations.
    struct Kept {
        bool computed = false;
        double theta = 0.0, sin45 = 0.0;
        PySlopingFactors f;
    };
    static constinit std::array<Kept, 2> kept{};
    const double theta = PileNodes.EffectiveSlopeAngle;
    // The second slot serves when the first holds another sin45, so two clays with different
    // values do not displace each other. The returned reference points into a slot, and a later
    // call with a new slope overwrites it.
    Kept& slot = kept[0].computed && kept[0].sin45 != sin45 ? kept[1] : kept[0];
    if (slot.computed && slot.theta == theta && slot.sin45 == sin45) return slot.f;
    const double a = std::fabs(theta);
    PySlopingFactors& f = slot.f;
    f.F1 = 1.0 / (1.0 + std::tan(a));
    // The slope must stay below pi/4, where the cosine in the divisor reaches zero. For 10
    // degrees, F1 is about 0.850 and F2 about 1.214.
    f.F2 = std::cos(a) * sin45 / std::cos(std::numbers::pi / 4.0 + a);
    // A positive slope gives positive deflections F1; otherwise the two swap, so a slope of -10
    // degrees reports about 1.214 for positive y.
    f.positive_y = theta > kSignTolerance ? f.F1 : f.F2;
    f.negative_y = theta > kSignTolerance ? f.F2 : f.F1;
    slot.computed = true;
    slot.theta = theta;
    slot.sin45 = sin45;
    return f;
}

double PY_Sloping_Factor(double Y, const PySlopingFactors& f, SmallDeflectionSign rule) {
    const double theta = PileNodes.EffectiveSlopeAngle;
    const bool up = theta > kSignTolerance, down = theta < -kSignTolerance;
    const bool positive = Y > kSignTolerance;
    // For an upward slope and Y = 1e-21, None leads to a factor of 1 while Negative leads to F2. A
    // Y of exactly 0 behaves the same way.
    const bool negative = rule == SmallDeflectionSign::None ? Y < -kSignTolerance : Y <= kSignTolerance;
    if (positive) return up ? f.F1 : down ? f.F2 : 1.0;
    if (negative) return up ? f.F2 : down ? f.F1 : 1.0;
    return 1.0;
}

void PY_Report_Not_A_Number(const PyNotANumberBlock& block, int k) {
    Write_Layout(Report, "(A,/,/,A,I0,/,/,A)", block.heading, block.text, k, block.advice);
}

bool PY_Store_Modulus(int k, double Es, const PyNotANumberBlock* block) {
    PileNodes.EsNode(k) = Es;
    // The modulus is already stored when this test is made. An infinite value takes the error path
    // just as not-a-number does, and without a block nothing is tested.
    if (block == nullptr || std::isfinite(Es)) return true;
    PY_Report_Not_A_Number(*block, k);
    RunStatus.i_Error_Status = block->status;
    return false;
}

double PY_Layer_Point_Value(int L, const LayerPointArray& v, double xv) {
    // Layer L owns points 2L - 1 (top) and 2L (bottom), so layer 3 uses points 5 and 6.
    const double d_top = SoilLayerTable.XPointDepth(2 * L - 1), d_bot = SoilLayerTable.XPointDepth(2 * L);
    if (d_bot == d_top) return v(2 * L - 1);
    return Interpolate_Between_Points(xv, d_top, d_bot, v(2 * L - 1), v(2 * L));
}




bool PY_Begin_Range(int L, PyNode& n) {
    const PileNodesRecord& nodes = PileNodes;
    n.layer = L;
    n.first = nodes.i_TopNodeInRange;
    n.last = nodes.i_BottomNodeInRange;
    n.print = PY_Print_Mode();
    n.h = nodes.XPileLength / RunOptions.i_Pile_Increments;
    // `n` is filled in even when this returns false. A range whose last node lies before its first
    // passes the test, and the node loop then does nothing.
    return n.first >= 1 && n.last <= kMaxNodes && L >= 1 && L <= kMaxLayers;
}


double PY_Curve_Depth(const PyNode& n, double above_head, bool once_per_run) {
    const SoilLayerTableRecord& layers = SoilLayerTable;
    const int L = n.layer;
    double z = n.d.z0;
    if (L <= 1) return z;
    // With a rock layer above, z stays the plain depth below the ground surface.
    if (layers.i_Rock_Layers_Above == 0) {
        // Computed at the first node and read from the table by the rest, so the nodes must be run
        // in order from n.first.
        if (!n.print && n.is_first() &&
            (!once_per_run || layers.XEquivDepthLayerTop(L) == kEquivDepthNotComputed))
            Compute_Equivalent_Depth_Of_Layer_Top(L);
        // For xv = 150, a layer top at 120 and an equivalent depth of 90, the curve is evaluated
        // at 120.
        z = n.d.xv - layers.XLayerTop(L) + layers.XEquivDepthLayerTop(L);
    }
    // Comes last because it replaces either depth found above. With layer 1 starting at -12 and xv
    // = 20, z becomes 32.
    if (layers.XLayerBottom(1) < -above_head || layers.XLayerBottom(2) < -above_head) z = n.d.xv - layers.XLayerTop(1);
    return z;
}

bool PY_Store_Soil_Movement_Load(int k, double x) {
    if (!Soil_Movement_Applied()) return true;
    const double q = fn_DistLoad_at_DepthX(x);
    if (Error_Stop()) return false;
    // Reads EsNode(k), so the modulus must be stored first. A soil movement of 0.5 and a modulus
    // of 2000 give 1000, to which q is added.
    PileNodes.QLoadNode(k) = PileNodes.YSoilNode(k) * PileNodes.EsNode(k) + q;
    return true;
}

std::string PY_Depth_Unit() {
    return US() ? std::string("ft") : std::string(UnitLabels.LengthLabel.trimmed());
}

// US depths are held in inches, so 120 prints as 10; other units pass through unchanged.
double PY_Depth_For_Print(double depth) { return US() ? depth / kInchesPerFoot : depth; }

std::string PY_Length_Unit() { return std::string(UnitLabels.LengthLabel.trimmed()); }

std::string PY_Force_Per_Length_Unit() {
    return std::string(UnitLabels.ForceLabel.trimmed()) + std::string(UnitLabels.SlashLabel.trimmed()) +
           std::string(UnitLabels.LengthLabel.trimmed());
}

void PY_Stop_In_General_Units(int L, std::string_view criterion, std::initializer_list<std::string_view> why) {
    // The whole text goes to both channels before the stop is raised.
    for (Channel ch : {Report, Message}) {
        Write_Layout(ch,
                     "(/,/,'**** Runtime Error No. 63 ****',/,/,"
                     "'Problem:  Soil layer ',I0,' is a ',A,', and general units have been',/,"
                     "'          selected, whose units Tovak is not told.')",
                     L, criterion);
        for (std::string_view line : why) Write_Layout(ch, "(10X,A)", line);
        Write_Layout(ch, "(/,'Solution: Use US customary or SI units for a profile with this soil.',/)");
    }
    Stop_With_Error_Code("RUN00063", 263);
}

void PY_Stop_No_Default_In_General_Units(int L, std::string_view criterion, std::string_view value) {
    // Held in a named string because the list passed on holds only views, which need the text to
    // outlive the call.
    const std::string first = "A " + std::string(value) + " of 0 asks for a default by strength class,";
    PY_Stop_In_General_Units(L, criterion, {first, "whose classes are in psi or kPa: enter a value for the layer."});
}

void PY_Print_Labelled_Real(std::string_view label, std::string_view field, double value, std::string_view unit) {
    // A field of F10.3 with a unit gives (A,T56,'= ',F10.3,' ',A). Without one the last two items
    // are dropped, so the write below must pass one argument fewer.
    const std::string layout = "(A,T56,'= '," + std::string(field) + (unit.empty() ? ")" : ",' ',A)");
    if (unit.empty())
        Write_Layout(Report, layout, label, value);
    else
        Write_Layout(Report, layout, label, value, unit);
}

void PY_Print_Labelled_Integer(std::string_view label, int value) {
    Write_Layout(Report, "(A,T56,'= ',I10)", label, value);
}

// The row takes 3 + 12 + 5 + 12 = 32 columns and stays open until End_Output_Line.
void PY_Print_Curve_Point(double y, double p) {
    Print_Blanks(3);
    Print_Real_Number(y, 12);
    Print_Blanks(5);
    Print_Real_Number(p, 12);
    End_Output_Line();
}

}  // namespace tovak
