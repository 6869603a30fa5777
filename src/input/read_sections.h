/*
** Reader of the SECTIONS section: the pile section table, the pile-property
** depth table and the pile length.
*/
#ifndef TOVAK_INPUT_READ_SECTIONS_H
#define TOVAK_INPUT_READ_SECTIONS_H

namespace tovak {

void Read_Sections();

}  // namespace tovak

#endif
