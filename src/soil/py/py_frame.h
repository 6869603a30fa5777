/*
** The frame every p-y criterion routine shares: the node loop (the range
** guard, the depths of each node, the reset of the layer integral and the
** soil-movement load after a stored modulus), the depth at which a curve is
** evaluated, the node's pile and soil inputs with their error tests, the
** deflection entering the curve, the layer integral, the sloping-ground
** factors of the clays, the secant modulus and its not-a-number stop, and the
** pieces of the printed curve (labelled lines, curve rows). A criterion's own
** source then holds only its node parameters with its error tests, its curve
** p(y), its printed points, its report block and its error texts.
*/
#ifndef TOVAK_SOIL_PY_PY_FRAME_H
#define TOVAK_SOIL_PY_PY_FRAME_H

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/fast_paths.h"
#include "engine/kept_slots.h"
#include "engine/model/pile_nodes.h"

#include "engine/model/py_depth_values.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"

namespace tovak {

// True in print mode (the printed curves of the first load case). Inline,
// with the two below: every node of every pass asks for them.
inline bool PY_Print_Mode() { return RunOptions.i_PrintPYCurves != 0; }

// Depths of node (or printed depth) k: x along the pile, xv for soil values
// (the vertical depth in store mode, the printed depth in print mode), z0
// below the ground surface.
struct PyNodeDepths {
    double x = 0.0;
    double xv = 0.0;
    double z0 = 0.0;
};
inline PyNodeDepths PY_Node_Depths(int k) {
    PyNodeDepths d;
    d.x = PileNodes.XNode(k);
    d.xv = PY_Print_Mode() ? PileNodes.XNode(k) : PileNodes.XVertNode(k);
    d.z0 = d.xv - PileNodes.XGroundSurface;
    return d;
}

// ---- The node loop

// When the run applies soil movement, the load of node k: the moving soil pushing
// through the spring plus the distributed load at x. Returns false when the
// lookup of the distributed load stopped the run.
bool PY_Store_Soil_Movement_Load(int k, double x);

// The inputs a node's lookups keep through the iterations of a step.
struct KeptNodeInputs;

// One node (or printed depth) of the range a criterion routine works on.
struct PyNode {
    int layer = 0;
    int k = 0;       // node, or printed depth
    int first = 0;   // first and last node of the range
    int last = 0;
    bool print = false;
    double h = 0.0;  // node spacing: pile length over the increments
    PyNodeDepths d;
    // The node's kept inputs, found once by PY_Begin_Node for all its
    // lookups; none (every lookup made afresh) for a node not begun there.
    KeptNodeInputs* kept = nullptr;
    bool is_first() const { return k == first; }
};

// How a criterion's work on one node ended.
enum class PyNodeEnd {
    Stop,    // the run stopped (or the criterion gives up the range)
    Done,    // next node: a printed curve, or a modulus without soil-movement load
    Stored,  // the modulus is stored: next node after the soil-movement load
};

// What the loop does besides calling the criterion.
struct PyLoopRules {
    bool clears_layer_integral = true;  // store mode: the layer's integral is 0 at the first node
};

// The range of layer L's call: false where there is none to work on (a
// first node below 1, a last beyond the node capacity, a layer outside the
// table). Sets everything of `n` but k and its depths.
bool PY_Begin_Range(int L, PyNode& n);
// The kept inputs of node n, emptied where its depths moved; nullptr for a
// printed depth, a node outside the slots or while keeping is off, which
// are looked up afresh.
KeptNodeInputs* PY_Kept_Node_Inputs(const PyNode& n);
// Node n.k: the layer integral cleared where the rules ask, the depths and
// the node's kept inputs. Inline, as the integral's steps below: every node
// of a pass that is not over kept states begins here.
inline void PY_Begin_Node(PyNode& n, const PyLoopRules& rules) {
    if (rules.clears_layer_integral && !n.print && n.is_first()) SoilLayerTable.FIntegralLayer(n.layer) = 0.0;
    n.d = PY_Node_Depths(n.k);
    n.kept = PY_Kept_Node_Inputs(n);
}

// Runs `node_routine(n)` over the nodes (or printed depths) of n's range,
// and after a stored modulus the node's soil-movement load: false where a
// node stopped the pass.
template <class NodeRoutine>
bool PY_Run_Nodes(PyNode& n, const PyLoopRules& rules, NodeRoutine&& node_routine) {
    for (n.k = n.first; n.k <= n.last; ++n.k) {
        PY_Begin_Node(n, rules);
        const PyNodeEnd end = node_routine(n);
        if (end == PyNodeEnd::Stop) return false;
        if (end == PyNodeEnd::Stored && !PY_Store_Soil_Movement_Load(n.k, n.d.x)) return false;
    }
    return true;
}

// PY_Run_Nodes over layer L's range. Where there is a range,
// `before_nodes()` runs first: the criterion's tests of the whole layer,
// false when they stopped the run.
template <class BeforeNodes, class NodeRoutine>
void PY_Node_Loop(int L, const PyLoopRules& rules, BeforeNodes&& before_nodes, NodeRoutine&& node_routine) {
    PyNode n;
    if (!PY_Begin_Range(L, n) || !before_nodes()) return;
    PY_Run_Nodes(n, rules, node_routine);
}
template <class NodeRoutine>
void PY_Node_Loop(int L, const PyLoopRules& rules, NodeRoutine&& node_routine) {
    PY_Node_Loop(L, rules, [] { return true; }, node_routine);
}
template <class NodeRoutine>
void PY_Node_Loop(int L, NodeRoutine&& node_routine) {
    PY_Node_Loop(L, PyLoopRules{}, node_routine);
}

// The depth at which the curve of node n of layer L is evaluated: z0 in the
// first layer; below it, where no rock-type layer lies above, the equivalent
// depth of the layer top plus the depth below the layer top, and, where
// layer 1 or 2 ends above the pile head by more than `above_head`, the depth
// below the top of layer 1. The layering correction computes the equivalent
// depth in store mode at the range's first node (only while none has been
// computed with `once_per_run`) from the values the criterion has left in
// PyDepthValues.
double PY_Curve_Depth(const PyNode& n, double above_head, bool once_per_run = false);

// The modulus of a curve at the deflection y entering it: `initial` where y
// is below `small`, else the secant pm p(y) / (ym y).
struct PySecant {
    double Es = 0.0;
    bool initial = false;  // y was below `small`
};
template <class Curve>
[[gnu::always_inline]] inline PySecant PY_Secant(double y, double small, double initial, double pm, double ym, Curve&& p) {
    if (y < small) return {initial, true};
    return {pm * p(y) / (ym * y), false};
}

// The printed points of a curve: for i = 1 .. count, `write(i, y ym, p(y) pm)`
// with y = point(i).
template <class Point, class Curve, class Write>
void PY_Print_Points(int count, double pm, double ym, Point&& point, Curve&& p, Write&& write) {
    for (int i = 1; i <= count; ++i) {
        const double y = point(i);
        write(i, y * ym, p(y) * pm);
    }
}

// ---- The node's inputs

// Print mode: the deflection of the last solution at printed depth k
// (XNode(k)), interpolated linearly in the node grid's vertical depths;
// YNode(1) at or above the first node, the last node's below the last. The
// sloping-ground factors of the printed curves take their sign from it.
double PY_Deflection_At_Printed_Depth(int k);

// The node's inputs, each followed by the error test of its lookup, so a
// criterion calls them in its own order. False when the lookup stopped the
// run. Of what may change through a step they depend on the node's depths
// alone (the multipliers and the width on x, the soil values on xv; the soil
// profile, the ground surface and the pile are fixed through a step): while
// keeping is on (the iterations of a step), the first lookup of each node in
// store mode is kept with the two depths it was made at and found again,
// bit for bit, while the node stays at them, so the iterations look each
// node up once. Printed
// depths, and every lookup while keeping is off, are made afresh.
// Pile width b at x, kept as PyDepthValues.DiameterAtX (and the pile
// properties at x in PileNodes, as the property lookup sets them).
bool PY_Pile_Width(const PyNode& n, double& b);
// Strength c at soil depth xv (the undrained strength of a clay, qu of a
// rock), kept as PyDepthValues.CohesionAtX; `at_layer_point` tells whether
// xv lies at an interior layer point, where the criteria skip their
// strength warnings (kept as PyDepthValues.b_AtNode).
inline bool PY_Strength(const PyNode& n, double& c, bool& at_layer_point);
bool PY_Strength(const PyNode& n, double& c);
// Friction angle at soil depth xv, in degrees and in radians (kept as
// PyDepthValues.PhiAtX).
inline bool PY_Friction_Angle(const PyNode& n, double& phi_deg, double& phi);
// Average effective unit weight from the ground surface to xv, kept as
// PyDepthValues.AvgGammaAtX.
inline bool PY_Unit_Weight(const PyNode& n, double& gamma);
// p- and y-multipliers at x (1 where no modifier applies).
inline bool PY_Multipliers(const PyNode& n, double& pm, double& ym);
// Epsilon-50 at soil depth xv (0 asks for the criterion's default); the
// lookup never fails.
inline double PY_E50(const PyNode& n);
// Drops the kept node inputs and turns keeping on or off: on for the
// iterations of a step, through which the soil and the pile do not change.
void PY_Keep_Node_Inputs(bool keep);

// The value of a per-point array of SoilLayerTable at soil depth xv, on the
// straight line through layer L's top and bottom points (XPointDepth) and
// extended beyond them. A layer whose two points lie at one depth has no
// slope to follow: it keeps its top value.
double PY_Layer_Point_Value(int L, const LayerPointArray& v, double xv);

// |Y - Ysoil| / ym: the deflection entering the curve, of a node whose pile
// deflects by Y and whose soil moves by Ysoil.
inline double PY_Relative_Deflection(double Y, double Ysoil, double ym) { return std::fabs(Y - Ysoil) / ym; }
// The same of node k: YNode(k) and YSoilNode(k).
inline double PY_Relative_Deflection(int k, double ym) {
    return PY_Relative_Deflection(PileNodes.YNode(k), PileNodes.YSoilNode(k), ym);
}

// Adds the ultimate resistance pu of node n to the integral of its layer
// that the layering correction takes: by the trapezoid rule from the
// previous node, whose resistance `previous` carries and then takes pu, and
// (with `to_layer_bottom`) at the last node at pu on to the layer bottom.
inline void PY_Add_To_Layer_Integral(const PyNode& n, double pu, double& previous, bool to_layer_bottom = true) {
    SoilLayerTableRecord& layers = SoilLayerTable;
    const int L = n.layer;
    if (n.k != n.first) layers.FIntegralLayer(L) += (previous + pu) * n.h / 2.0;
    if (to_layer_bottom && n.k == n.last) layers.FIntegralLayer(L) += (layers.XLayerBottom(L) - n.d.x) * pu;
    previous = pu;
}
// Where the ground surface lies above the pile head, the first layer's
// integral is instead that of a resistance rising linearly over the layer
// from its value at the layer top to its value at the node: half the layer's
// thickness times `top_plus_node`, the sum of the two.
inline void PY_Surface_Layer_Integral(const PyNode& n, double top_plus_node) {
    // The pile head lies below the ground surface: the first layer's integral rule.
    const double head_below_ground = double(-1e-5f);
    SoilLayerTableRecord& layers = SoilLayerTable;
    if (n.layer == 1 && PileNodes.XGroundSurface < head_below_ground)
        layers.FIntegralLayer(1) = top_plus_node * 0.5 * (layers.XLayerBottom(1) - layers.XLayerTop(1));
}

// The clays' sloping-ground factors for the effective slope theta: F1 =
// 1 / (1 + tan a) where deflection and slope have the same sign, F2 =
// cos a sin45 / cos(pi/4 + a) where they differ (a = |theta|; each clay
// gives its own value of sin 45 degrees), and the two factors a report
// shows for positive and negative deflections.
struct PySlopingFactors {
    double F1 = 1.0;
    double F2 = 1.0;
    double positive_y = 1.0;
    double negative_y = 1.0;
};
// They depend only on the slope, so the last ones of each sin 45 are kept.
const PySlopingFactors& PY_Clay_Sloping_Factors(double sin45);

// Which sign a deflection Y near zero counts as, when the factor is chosen.
enum class SmallDeflectionSign {
    None,      // |Y| <= 1e-20 takes no factor (S = 1)
    Negative,  // Y <= 1e-20 counts as negative
};
// The factor S of deflection Y: F1 or F2 by the signs of Y and theta, 1
// where either counts as neither sign.
double PY_Sloping_Factor(double Y, const PySlopingFactors& f, SmallDeflectionSign rule);

// The block a criterion writes to the report when a modulus it stores is
// not a number, and the status it then sets directly.
struct PyNotANumberBlock {
    int status = 0;
    std::string_view heading;  // "**** Runtime Error No. n ****"
    std::string_view text;     // "... not-a-number for node number ", followed by k
    std::string_view advice;   // the closing line
};
void PY_Report_Not_A_Number(const PyNotANumberBlock& block, int k);
// Stores Es as EsNode(k). With a block, a modulus that is not a number
// writes it, sets its status and returns false.
bool PY_Store_Modulus(int k, double Es, const PyNotANumberBlock* block);

// The unit texts of the printed blocks.
std::string PY_Depth_Unit();        // "ft" in US customary units, else the length label
double PY_Depth_For_Print(double depth);  // feet in US customary units
std::string PY_Length_Unit();       // the length label, trimmed
std::string PY_Force_Per_Length_Unit();

// Run-time error 63, to the report and the run-message file: soil layer L,
// a `criterion` (its name and short name), holds a curve built on values in
// units of its own, which general units cannot be converted to; `why` are
// the lines that say which.
void PY_Stop_In_General_Units(int L, std::string_view criterion, std::initializer_list<std::string_view> why);

// Run-time error 63 for soil layer L, a `criterion` as above, whose `value`
// (its subgrade modulus k or its strain e50) was left 0 in general units: the
// default it asks for is chosen by strength classes stated in psi and kPa,
// which general units cannot be compared with.
void PY_Stop_No_Default_In_General_Units(int L, std::string_view criterion, std::string_view value);

// A labelled line of a printed block: the label, "= " at column 56 and the value.
void PY_Print_Labelled_Real(std::string_view label, std::string_view field, double value, std::string_view unit);
void PY_Print_Labelled_Integer(std::string_view label, int value);

// One point of a printed curve: 3 blanks, y, 5 blanks, p (each in width 12).
void PY_Print_Curve_Point(double y, double p);

// ---- A node's depth-only state, kept through the passes of a step

// What a criterion computes at a node from the node's depths and layer
// alone (its curve constants) is the same at every pass of a step, so the
// first pass keeps it and the later ones find it again. Nothing is kept or
// found while the fast paths are off (engine/fast_paths.h).

// A number of its own for every run of a step's iterations, taken each time
// the node inputs' keeping is turned on or off and never reset: a state is
// found only in the run of iterations that kept it, never in another step
// or another call.
std::uint64_t PY_Step_Generation();

// Node slots of one criterion's depth-only State, each found again only in
// the generation, the layer and at the depths (along the pile, vertical,
// and the curve's own depth z, which the layering correction sets) it was
// kept for; a printed depth and a node whose inputs are not kept keep nothing.
template <class State>
class PyDepthState {
public:
    const State* Find(const PyNode& n, double z) const {
        if (n.kept == nullptr || n.k < 1 || n.k > kMaxNodeSlots || !Fast_Paths_On()) return nullptr;
        const Slot& s = slots_[static_cast<std::size_t>(n.k)];
        return s.owner == Owner(PY_Step_Generation(), n.layer) && s.key == Key_Of(n, z) ? &s.state : nullptr;
    }
    // For the nodes first .. last of layer L in order (a range within the
    // node slots, checked once here), `each(i, state)` with i = k - first
    // and the state node k kept in this generation at its present depths,
    // at whatever curve depth: for a layer whose pass starts as the keeping
    // pass started, which gives every node the curve depth it had then.
    // False at the first node that kept none, or for which `each` is false,
    // for a layer outside the table and in print mode, which keep nothing.
    template <class Each>
    bool For_Each_Kept(int L, int first, int last, Each&& each) const {
        assert(first >= 1 && last <= kMaxNodeSlots && first <= last + 1);
        if (PY_Print_Mode()) return false;
        const std::uint64_t owner = Owner(PY_Step_Generation(), L);
        if (first > last) return owner != kNoOwner;  // a range of no node has every node kept
        const PileNodesRecord& nodes = PileNodes;
        const auto x = nodes.XNode.proved(first, last);
        const auto xv = nodes.XVertNode.proved(first, last);
        const Slot* slot = slots_.data() + first;
        const int count = last - first + 1;
        for (int i = 0; i < count; ++i) {
            const Slot& s = slot[i];
            if (s.owner != owner || s.key.x != DepthBits(x(first + i)) || s.key.xv != DepthBits(xv(first + i)) ||
                !each(i, s.state))
                return false;
        }
        return true;
    }
    void Keep(const PyNode& n, double z, const State& state) {
        if (n.kept == nullptr || n.k < 1 || n.k > kMaxNodeSlots || !Fast_Paths_On()) return;
        const std::uint64_t owner = Owner(PY_Step_Generation(), n.layer);
        if (owner != kNoOwner) slots_[static_cast<std::size_t>(n.k)] = {owner, Key_Of(n, z), state};
    }

private:
    // The generation and the layer a state was kept for, as one number
    // (layers 1 .. kMaxLayers take the low bits); kNoOwner, held by no slot,
    // for a layer outside the table. (Not 0, the owner of a slot never
    // kept: a lookup for such a layer would find that slot's empty state at
    // a node of depth 0.)
    static_assert(kMaxLayers < 64);
    static constexpr std::uint64_t kNoOwner = ~std::uint64_t(0);
    static std::uint64_t Owner(std::uint64_t generation, int L) {
        return L >= 1 && L <= kMaxLayers ? generation << 6 | static_cast<std::uint64_t>(L) : kNoOwner;
    }
    struct Key {
        DepthBits x, xv, z;
        bool operator==(const Key&) const = default;
    };
    struct Slot {
        std::uint64_t owner = 0;  // none: no generation is 0
        Key key{};
        State state{};
    };
    static Key Key_Of(const PyNode& n, double z) { return {DepthBits(n.d.x), DepthBits(n.d.xv), DepthBits(z)}; }
    std::array<Slot, static_cast<std::size_t>(kMaxNodeSlots) + 1> slots_{};
};

// ---- A layer's later passes over its kept states

// Whether layer L's pass over n's range may keep its states or take kept
// ones: a criterion that `keeps` them (on flat ground, say), keeping on,
// store mode, no soil movement, no stop, and a range within the node slots.
bool PY_May_Keep_Layer(int L, const PyNode& n, bool keeps);
// The pass that keeps: what it starts from (the layer integrals down to L
// and their copies, the equivalent depth of L's top, the count of rock
// layers above, PyDepthValues) is kept with its range, and its warnings are
// captured from here on.
void PY_Start_Keeping_Layer(int L, const PyNode& n);
// The end of that pass: the capture stops, and with `complete` (every node
// kept a state) what the pass left (the integrals, the equivalent depth,
// PyDepthValues, the pile properties of the last node) is kept with its
// warnings; else the layer keeps nothing.
void PY_Finish_Keeping_Layer(int L, bool complete);
// A later pass of the same generation starts from what the keeping pass
// started from, bit for bit: every node's curve depth and constants are
// those kept, so only the deflections have moved.
bool PY_Layer_Starts_As_Kept(int L, const PyNode& n);
// The end of a pass over kept states: the warnings of the keeping pass
// counted again and what it left put back.
void PY_Finish_Kept_Layer(int L);

// The moduli of nodes first .. last of a layer's pass over its kept states
// (a range within the node slots), stored only once every node has one:
// the cell of node k at offset k - first.
double* PY_Kept_Moduli(int first, int last);

// The one loop of a later pass over layer L's kept states, nodes first ..
// last (a range within the node slots): deflection to modulus, by
// `modulus(state, y, Es)` (false where the modulus is one the present path
// must handle). True where every node kept its state and took a modulus:
// the moduli are then stored.
template <class State, class Modulus>
bool PY_Kept_Pass(int L, int first, int last, const PyDepthState<State>& states, Modulus&& modulus) {
    if (first > last) return states.For_Each_Kept(L, first, last, [](int, const State&) { return true; });
    PileNodesRecord& nodes = PileNodes;
    const auto Y = nodes.YNode.proved(first, last);
    const auto Ysoil = nodes.YSoilNode.proved(first, last);
    double* Es = PY_Kept_Moduli(first, last);
    const bool all = states.For_Each_Kept(L, first, last, [&](int i, const State& s) {
        return modulus(s, PY_Relative_Deflection(Y(first + i), Ysoil(first + i), s.ym), Es[i]);
    });
    if (all) {
        const auto stored = nodes.EsNode.proved(first, last);
        for (int k = first; k <= last; ++k) stored(k) = Es[k - first];
    }
    return all;
}

// PY_Node_Loop for a criterion that keeps a node's depth-only State in
// `states` (where `keeps`: a pass that keeps none is PY_Node_Loop's): a
// later pass of a step whose every node kept its state and whose start is
// the keeping pass's runs `kept_pass(first, last)`, PY_Kept_Pass with the
// criterion's modulus (false where the layer must take the present path);
// every other pass runs `node_routine` by PY_Run_Nodes, as PY_Node_Loop
// does, and keeps the layer where it can.
template <class State, class NodeRoutine, class KeptPass>
void PY_Kept_Node_Loop(int L, const PyLoopRules& rules, bool keeps, const PyDepthState<State>& states,
                       NodeRoutine&& node_routine, KeptPass&& kept_pass) {
    PyNode n;
    if (!PY_Begin_Range(L, n)) return;
    const bool may_keep = PY_May_Keep_Layer(L, n, keeps);
    // The range lies within the node slots where the layer may keep.
    const int first = n.first, last = n.last;
    if (may_keep && PY_Layer_Starts_As_Kept(L, n) && kept_pass(first, last)) {
        PY_Finish_Kept_Layer(L);
        return;
    }
    if (may_keep) PY_Start_Keeping_Layer(L, n);
    const bool ran = PY_Run_Nodes(n, rules, node_routine);
    if (!may_keep) return;
    const bool complete = ran && states.For_Each_Kept(L, first, last, [](int, const State&) { return true; });
    PY_Finish_Keeping_Layer(L, complete);
}

// ---- The node's inputs found kept: inline, as every node of every
// iteration asks for them; the lookups made afresh keep what they find.

// The inputs of one node as its first lookups of a step found them, kept
// with the depths they were made at (engine/kept_slots.h). Each lookup has
// its own mark: a criterion makes only some of them, and one that stops the
// run keeps nothing.
struct KeptNodeInputs {
    bool strength = false, unit_weight = false, friction = false, multipliers = false, e50 = false;
    double c = 0.0;
    bool at_layer_point = false;
    double gamma = 0.0;
    double phi_deg = 0.0, phi = 0.0;
    double pm = 0.0, ym = 0.0;
    double e50_value = 0.0;
};  // all zero: the table needs no pages of the library's file

bool PY_Strength_Afresh(const PyNode& n, double& c, bool& at_layer_point);
bool PY_Friction_Angle_Afresh(const PyNode& n, double& phi_deg, double& phi);
bool PY_Unit_Weight_Afresh(const PyNode& n, double& gamma);
bool PY_Multipliers_Afresh(const PyNode& n, double& pm, double& ym);
double PY_E50_Afresh(const PyNode& n);

inline bool PY_Strength(const PyNode& n, double& c, bool& at_layer_point) {
    const KeptNodeInputs* kept = n.kept;
    if (kept == nullptr || !kept->strength) return PY_Strength_Afresh(n, c, at_layer_point);
    PyDepthValues.b_AtNode = kept->at_layer_point;
    c = PyDepthValues.CohesionAtX = kept->c;
    at_layer_point = kept->at_layer_point;
    return !Error_Stop();
}

inline bool PY_Friction_Angle(const PyNode& n, double& phi_deg, double& phi) {
    const KeptNodeInputs* kept = n.kept;
    if (kept == nullptr || !kept->friction) return PY_Friction_Angle_Afresh(n, phi_deg, phi);
    phi_deg = kept->phi_deg;
    if (Error_Stop()) return false;
    phi = PyDepthValues.PhiAtX = kept->phi;
    return true;
}

inline bool PY_Unit_Weight(const PyNode& n, double& gamma) {
    const KeptNodeInputs* kept = n.kept;
    if (kept == nullptr || !kept->unit_weight) return PY_Unit_Weight_Afresh(n, gamma);
    gamma = PyDepthValues.AvgGammaAtX = kept->gamma;
    return !Error_Stop();
}

inline bool PY_Multipliers(const PyNode& n, double& pm, double& ym) {
    const KeptNodeInputs* kept = n.kept;
    if (kept == nullptr || !kept->multipliers) return PY_Multipliers_Afresh(n, pm, ym);
    pm = kept->pm;
    if (Error_Stop()) return false;
    ym = kept->ym;
    return true;
}

inline double PY_E50(const PyNode& n) {
    const KeptNodeInputs* kept = n.kept;
    return kept != nullptr && kept->e50 ? kept->e50_value : PY_E50_Afresh(n);
}

}  // namespace tovak

#endif
