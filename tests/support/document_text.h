/*
** The engine's documents (the files of docs/) as the document tests read them: their
** lines, their words in one string, and the value of a labelled report line.
*/
#ifndef TOVAK_TESTS_SUPPORT_DOCUMENT_TEXT_H
#define TOVAK_TESTS_SUPPORT_DOCUMENT_TEXT_H

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/run_fixture.h"

namespace tovak::test {

inline std::vector<std::string> Document_Lines(const char* name = "input-format.md") {
    return Split_Lines(Read_File(std::filesystem::path(TOVAK_SOURCE_DIR).parent_path() / "docs" / name));
}

// The words of a document's lines, joined and each run of blanks taken as
// one, so that a statement is found wherever its lines break.
inline std::string Document_Words(const std::vector<std::string>& lines) {
    std::string words;
    for (const std::string& line : lines) {
        for (char c : line + " ") {
            if (c == ' ' && (words.empty() || words.back() == ' ')) continue;
            words.push_back(c);
        }
    }
    return words;
}

// The words of the document `name` of docs/.
inline std::string Document_Words(const char* name = "input-format.md") { return Document_Words(Document_Lines(name)); }

// The number after "= " on the first report line whose label (the text
// before the "=" of column 56, blanks trimmed) is `label`; false when no
// line has it.
inline bool Labelled_Value(const std::vector<std::string>& lines, const std::string& label, double& value) {
    for (const std::string& line : lines) {
        if (line.size() < 57 || line.compare(55, 2, "= ") != 0) continue;
        const std::size_t end = line.find_last_not_of(' ', 54);
        if (end == std::string::npos || line.compare(0, end + 1, label) != 0) continue;
        value = std::stod(line.substr(57));
        return true;
    }
    return false;
}

// The value of the labelled line `label`; the test fails without one.
inline double Value_Of(const std::vector<std::string>& lines, const std::string& label) {
    double v = 0.0;
    EXPECT_TRUE(Labelled_Value(lines, label, v)) << "no line " << label;
    return v;
}

}  // namespace tovak::test

#endif
