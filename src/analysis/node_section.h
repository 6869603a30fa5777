/*
** The pile section that holds a node, as the lateral solution sees it: its
** input type and elastic shape. A node whose section number is not a valid
** section (0 before the nodes are assigned) has no type: the lookups below
** never index the section table with it.
*/
#ifndef TOVAK_ANALYSIS_NODE_SECTION_H
#define TOVAK_ANALYSIS_NODE_SECTION_H

#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"

namespace tovak {

// The type of a node without a valid section: no section type.
inline constexpr int kNoSectionType = -1;

// Section number of node i, or 0 when the node or its section number is out of range.
inline int Section_Of_Node(int i) {
    if (!Table<int, kMaxNodeSlots>::in_range(i)) return 0;
    const int s = PileSectionTable.i_SectionOfNode(i);
    return (s >= 1 && s <= kMaxSections) ? s : 0;
}

// Input type of the section of node i; kNoSectionType for a node without a valid section.
inline int Section_Type_Of_Node(int i) {
    const int s = Section_Of_Node(i);
    return s == 0 ? kNoSectionType : PileSectionTable.Section(s).i_Section_Type_Input;
}

// Elastic shape of the section of node i; 0 for a node without a valid section.
inline int Elastic_Shape_Of_Node(int i) {
    const int s = Section_Of_Node(i);
    return s == 0 ? 0 : PileSectionTable.Section(s).i_Elastic_Shape;
}

// Elastic sections (elastic and elastic-plastic) keep their own stiffness at
// node 2; every other section takes the head's.
inline bool Node_Is_Elastic_Section(int i) {
    return Is_EI_Given(Section_Type_Of_Node(i));
}

// Whether the stiffnesses of nodes i and j differ by the shape of their
// section alone (a taper): both lie in one elastic or elastic-plastic section
// and neither has yielded. Where a node has yielded, or the nodes lie in two
// sections, the difference is a hinge or a step, not a taper.
inline bool Stiffness_Follows_Shape(int i, int j) {
    const PileNodesRecord& pn = PileNodes;
    const int s = Section_Of_Node(i);
    return s != 0 && s == Section_Of_Node(j) && Node_Is_Elastic_Section(i) && !pn.b_Plastic_Node(i) &&
           !pn.b_Plastic_Node(j);
}

// The bending stiffness of the imaginary node above the head, R(0), which the
// first row of the difference equations and the head-shear row take with the
// deflections above the head: nodes 1 and 2 continued upward at their ratio
// where their stiffnesses follow the section's shape, so a tapered pile keeps
// its taper to the head and its head shear the term EI' y''; the head's own
// stiffness elsewhere (a step into another section, a yielded head, or a
// section that takes the head's stiffness at node 2). Equal stiffnesses give
// exactly the head's own.
inline double Stiffness_Above_Head() {
    const NodeArray& R = PileNodes.EINode;
    if (!Stiffness_Follows_Shape(1, 2) || !(R(1) > 0.0) || !(R(2) > 0.0)) return R(1);
    return R(1) * (R(1) / R(2));
}

// The two stiffnesses the tip row takes the moment of node v-1 with (the row
// holds their sum where a pile of one stiffness holds 2 R): the moment of
// node v-1 is R(v-1) times its curvature, and the tip's zero moment and its
// shear leave no other stiffness in the row. Where the stiffnesses of nodes
// v-1 and v follow the section's shape (a tapered elastic section) the row
// takes R(v-1) twice, so the shear above the tip is the tip shear to second
// order in the increment; elsewhere it takes R(v-1) and R(v), whose
// difference there is the bending-stiffness update's or a step, not a taper.
// Equal stiffnesses give the same row either way.
struct TipRowStiffnesses {
    double upper = 0.0;  // R(v-1)
    double lower = 0.0;  // R(v-1) where the two follow the section's shape, else R(v)
};

inline TipRowStiffnesses Tip_Row_Stiffnesses() {
    const PileNodesRecord& pn = PileNodes;
    const int v = pn.i_Number_of_Nodes;
    const NodeArray& R = pn.EINode;
    return {.upper = R(v - 1), .lower = Stiffness_Follows_Shape(v - 1, v) ? R(v - 1) : R(v)};
}

}  // namespace tovak

#endif
