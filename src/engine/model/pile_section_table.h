/*
** PileSectionTable: the stored pile sections (1 .. 20) with the pile-property
** depth table (2 .. 40 points) and the section of every node.
*/
#ifndef TOVAK_MODEL_PILE_SECTION_TABLE_H
#define TOVAK_MODEL_PILE_SECTION_TABLE_H

#include "engine/model/one_based.h"
#include "engine/model/pile_nodes.h"

namespace tovak {

inline constexpr int kMaxSections = 20;
inline constexpr int kMaxSectionPoints = 40;
inline constexpr int kSectionNodeSlots = 24;  // first and last node per section

using SectionPointArray = Table<double, kMaxSectionPoints>;

struct PileSectionTableRecord {
    int i_Number_of_Sections = 0;
    // Pile-property depth table: point 2n-1 is the top of section n, point 2n its bottom.
    int i_Section_Points = 0;
    SectionPointArray XSectionPointDepth;
    SectionPointArray SectionPointWidth;
    SectionPointArray SectionPointPoleWidth;
    SectionPointArray SectionPointInertia;
    SectionPointArray SectionPointModulus;
    SectionPointArray SectionPointArea;
    Table<int, kMaxNodeSlots> i_SectionOfNode;
    Table<int, kSectionNodeSlots> i_FirstNodeOfSection;
    Table<int, kSectionNodeSlots> i_LastNodeOfSection;
    // The stored section records follow here.
    Table<int, kMaxSections> i_Section_Type_Input;  // input type 0 .. 14 of section n (11 elastic, 12 elastic-plastic)
    Table<int, kMaxSections> i_Elastic_Shape;       // shape 1 .. 6 of an elastic or elastic-plastic section
};

inline PileSectionTableRecord PileSectionTable;

}  // namespace tovak

#endif
