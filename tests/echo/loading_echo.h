/*
** Shared by the tests of the loading blocks of the echo: the heading of a
** block, line lists joined, and a fixture writing in US customary units.
*/
#ifndef TOVAK_TESTS_ECHO_LOADING_ECHO_H
#define TOVAK_TESTS_ECHO_LOADING_ECHO_H

#include <string>
#include <vector>

#include "echo/echo_layout.h"
#include "engine/model/codes.h"
#include "engine/report/unit_labels.h"
#include "support/output_channels.h"

namespace tovak::test {

using Text = std::vector<std::string>;

// The three empty lines, the rule, the title after `tr` blanks, the rule.
inline Text Heading(int tr, const std::string& title) {
    return {"", "", "", Rule(), std::string(static_cast<std::size_t>(tr), ' ') + title, Rule()};
}

inline Text Join(Text a, const Text& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

class LoadingEcho : public OutputChannelsTest {
protected:
    void SetUp() override {
        OutputChannelsTest::SetUp();
        Set_Unit_Labels(kUnitsUS);
    }
};

}  // namespace tovak::test

#endif
