/*
** The cells of a one-based table over a range proved once.
**
** A loop over a range of a table (a layer's nodes, a profile's points) that
** checks its first and last index here reads the cells between them by
** offset, without the table's check at every index. The check is the
** table's own: a wrong range stops the run here, as a wrong index would.
*/
#ifndef TOVAK_SOIL_RANGE_CELLS_H
#define TOVAK_SOIL_RANGE_CELLS_H

#include <cassert>

#include "engine/model/one_based.h"

namespace tovak {

// The cells first .. last of t, cell i at offset i - first. An empty range
// (last = first - 1) is none to read.
template <class T, int N>
const T* Range_Cells(const Table<T, N>& t, int first, int last) {
    assert(first >= 1 && last <= N && first <= last + 1);
    return t.slot.data() + (first - 1);
}
template <class T, int N>
T* Range_Cells(Table<T, N>& t, int first, int last) {
    assert(first >= 1 && last <= N && first <= last + 1);
    return t.slot.data() + (first - 1);
}

}  // namespace tovak

#endif
