/*
** KeywordLines: the keyword lines of the input data file met by the
** reading, so far: for each keyword, how many times, and the numbers of its
** first and last keyword lines, and which keyword came last. Line numbers
** grow down the file, so they also give the order in which sections came.
**
** Written by the keyword loop alone (Read_Input_Data), as it meets each
** keyword line and before it hands the input to the section's reader; read
** by the checks of what the file held (the sections a run needs, the
** thrusts of a LOADING section, the messages of a line out of place) and by
** the error blocks that name the section being read. The keywords are
** numbered by the reader's table (input/keywords.h).
*/
#ifndef TOVAK_ENGINE_MODEL_KEYWORD_LINES_H
#define TOVAK_ENGINE_MODEL_KEYWORD_LINES_H

#include "engine/model/one_based.h"

namespace tovak {

inline constexpr int kMaxKeywords = 18;  // the keywords of the reader, END included

struct KeywordLinesRecord {
    Table<int, kMaxKeywords> i_Times_Met;   // per keyword number
    Table<int, kMaxKeywords> i_First_Line;  // 0 while not met
    Table<int, kMaxKeywords> i_Last_Line;   // 0 while not met
    // The keyword of the last keyword line met: the section being read, or
    // the last handed over (END once met); 0 before the first.
    int i_Last_Keyword = 0;
};

inline constinit KeywordLinesRecord KeywordLines;

// Whether the reading has met keyword `k` so far.
inline bool Keyword_Met(int k) { return KeywordLines.i_Times_Met(k) > 0; }

// Whether keyword `later` has been met after the last line of `earlier`
// (both met).
inline bool Keyword_Met_After(int later, int earlier) {
    return Keyword_Met(earlier) && KeywordLines.i_Last_Line(later) > KeywordLines.i_Last_Line(earlier);
}

}  // namespace tovak

#endif
