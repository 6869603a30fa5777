/*
** Report writers: the pieces report tables are assembled from. All write to
** the report (channel 6). Print_Real_Number, Print_Integer_Number,
** Print_Blanks and Print_Text_Cell leave the line open so the next write
** continues it; End_Output_Line ends it; the text-line writers write whole
** lines (continuing an open one).
*/
#ifndef TOVAK_ENGINE_REPORT_REPORT_WRITERS_H
#define TOVAK_ENGINE_REPORT_REPORT_WRITERS_H

#include <span>
#include <string>
#include <string_view>

namespace tovak {

// One blank and x in w - 1 characters, fixed or exponent form chosen by
// magnitude; "  Not-a-Number" in A(w) for a value that is not a number
// (infinities included). Needs w >= 8.
void Print_Real_Number(double x, int w);
// The cells of Print_Real_Number for each value in turn, all of width w.
void Print_Real_Numbers(std::span<const double> values, int w);
// The field Print_Real_Number writes, as text.
std::string Real_Number_Field(double x, int w);

// i in a field Iw; a width outside 1 .. 16 is first replaced by 10, in the
// caller's variable too.
void Print_Integer_Number(int i, int& w);
void Print_Blanks(int n);
void Print_Text_Cell(std::string_view text10);
// Ends the open line; writes an empty line when none is open.
void End_Output_Line();
// The whole text, trailing blanks included, as one line.
void Print_Text_Line(std::string_view text);
// A blank, then the text without its trailing blanks, as one line.
void Print_Trimmed_Text_Line(std::string_view text);

}  // namespace tovak

#endif
