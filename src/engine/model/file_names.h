/*
** FileNames: the four run-file paths read from NAMES.DAT, the list of
** moment-versus-EI report file names, and the version text of the banner.
** Written only by LGO.
*/
#ifndef TOVAK_ENGINE_MODEL_FILE_NAMES_H
#define TOVAK_ENGINE_MODEL_FILE_NAMES_H

#include "engine/model/fixed_text.h"
#include "engine/model/one_based.h"

namespace tovak {

inline constexpr int kMaxMEIFiles = 100;
inline constexpr int kPathLength = 256;

struct FileNamesRecord {
    FixedText<kPathLength> InputFileName;
    FixedText<kPathLength> ReportFileName;
    FixedText<kPathLength> PlotFileName;
    FixedText<kPathLength> MessageFileName;
    int i_Number_of_MEI_Files = 0;
    Table<FixedText<kPathLength>, kMaxMEIFiles> MEIReportFileName;
    FixedText<11> VersionText;
};

inline constinit FileNamesRecord FileNames;

}  // namespace tovak

#endif
