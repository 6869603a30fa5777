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

// The bending stiffness of the imaginary node above the head, R(0), which the
// first row of the difference equations and the head-shear row take with the
// deflections above the head: nodes 1 and 2 continued upward at their ratio
// where both lie in one section, so a tapered pile keeps its taper to the
// head and its head shear the term EI' y''; the head's own stiffness where
// node 2 lies in another section (a step, not a taper). Equal stiffnesses
// give exactly the head's own.
inline double Stiffness_Above_Head() {
    const NodeArray& R = PileNodes.EINode;
    if (Section_Of_Node(1) != Section_Of_Node(2) || !(R(1) > 0.0) || !(R(2) > 0.0)) return R(1);
    return R(1) * (R(1) / R(2));
}

}  // namespace tovak

#endif
