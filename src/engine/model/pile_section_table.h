/*
** PileSectionTable: the stored pile sections (1 .. 20) with the pile-property
** depth table (2 .. 40 points) and the section of every node.
*/
#ifndef TOVAK_MODEL_PILE_SECTION_TABLE_H
#define TOVAK_MODEL_PILE_SECTION_TABLE_H

#include "engine/model/one_based.h"

namespace tovak {

inline constexpr int kMaxSections = 20;
inline constexpr int kMaxSectionPoints = 40;

struct PileSectionTableRecord {
    int i_Number_of_Sections = 0;
    int i_Section_Points = 0;  // points of the pile-property depth table
};

inline PileSectionTableRecord PileSectionTable;

}  // namespace tovak

#endif
