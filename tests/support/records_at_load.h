// Whether the records are as at load, every byte zero: what the reset that
// begins a later call must leave, whatever the call before wrote.
#ifndef TOVAK_TESTS_SUPPORT_RECORDS_AT_LOAD_H
#define TOVAK_TESTS_SUPPORT_RECORDS_AT_LOAD_H

#include <algorithm>
#include <string>
#include <typeinfo>

#include "engine/model/records.h"

namespace tovak::test {

// The first record that holds a byte other than zero, by its place in the
// list of records (from 1), or 0 when every byte of every record is zero.
inline int First_Record_Not_At_Load() {
    int n = 0, first = 0;
    For_Each_Record([&](auto& record) {
        ++n;
        const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
        if (first == 0 && std::any_of(bytes, bytes + sizeof record, [](unsigned char b) { return b != 0; }))
            first = n;
    });
    return first;
}

// The same, told: "" when every record is as at load, else the record's
// type and the offset of its first byte that is not zero.
inline std::string Record_Not_At_Load() {
    std::string found;
    For_Each_Record([&](auto& record) {
        if (!found.empty()) return;
        const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
        const auto* at = std::find_if(bytes, bytes + sizeof record, [](unsigned char b) { return b != 0; });
        if (at != bytes + sizeof record)
            found = std::string(typeid(record).name()) + " byte " + std::to_string(at - bytes) + " of " +
                    std::to_string(sizeof record);
    });
    return found;
}

}  // namespace tovak::test

#endif
