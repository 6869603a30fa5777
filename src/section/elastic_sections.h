/*
** Sections that are not computed from their cross-section: the elastic pile
** with a given moment capacity (elastic-perfectly-plastic). So far only
** its node capacities are built; its moment-curvature tables, plot records
** and report line are not.
*/
#ifndef TOVAK_SECTION_ELASTIC_SECTIONS_H
#define TOVAK_SECTION_ELASTIC_SECTIONS_H

namespace tovak {

// Elastic-plastic section s (input type 12). In a lateral analysis every node
// the section holds gets its moment capacity McapNode and its bending
// stiffness EINode, interpolated along the section from the section's top
// and bottom values, with one run-message line per node. Reads the stored
// section s, the node depths and the first and last node of the section,
// which the driver sets before the section stage. A section that holds no
// node, and a bending-stiffness-only run, touch no node. Raises no error.
void Compute_Elastic_Plastic_EI(int s);

}  // namespace tovak

#endif
