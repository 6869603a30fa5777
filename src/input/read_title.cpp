/*
** TITLE: five lines of text, taken whole. The five lines are always
** consumed, so a title line that reads like a keyword (or END) is title text.
*/
#include "engine/model/title_lines.h"
#include "engine/report/format.h"
#include "input/input_lines.h"
#include "input/section_readers.h"

namespace tovak {

void Read_Title() {
    Write_Layout(Message, "('Reading title data')");
    for (int i = 1; i <= kTitleLines; ++i) {
        std::string line;
        if (!Read_Whole_Line(line)) return;
        TitleLines.TitleLine(i) = line;
    }
}

}  // namespace tovak
