/*
** WarningLog: occurrence counts per warning identifier (1 .. 4000, each count
** capped at 4000) and the count left by the last registration, which tells the
** end of the run that a warning was registered. Cleared at every call of LGO;
** the counts again at the start of every load case.
*/
#ifndef TOVAK_ENGINE_MODEL_WARNING_LOG_H
#define TOVAK_ENGINE_MODEL_WARNING_LOG_H

#include "engine/model/one_based.h"

namespace tovak {

inline constexpr int kMaxWarningId = 4000;
inline constexpr int kMaxWarningCount = 4000;

struct WarningLogRecord {
    Table<int, kMaxWarningId> i_Warning_Count_By_Id;
    int i_Warning_Count = 0;
};

inline constinit WarningLogRecord WarningLog;

}  // namespace tovak

#endif
