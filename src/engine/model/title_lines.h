/*
** TitleLines: the five lines of the TITLE section, each 256 characters as it
** stands in the file (leading blanks kept, padded with blanks). Read by the
** echo and copied into the section reports' headings.
*/
#ifndef TOVAK_ENGINE_MODEL_TITLE_LINES_H
#define TOVAK_ENGINE_MODEL_TITLE_LINES_H

#include "engine/model/fixed_text.h"
#include "engine/model/one_based.h"

namespace tovak {

inline constexpr int kTitleLines = 5;
inline constexpr int kTitleLineLength = 256;

struct TitleLinesRecord {
    Table<FixedText<kTitleLineLength>, kTitleLines> TitleLine;
};

inline constinit TitleLinesRecord TitleLines;

}  // namespace tovak

#endif
