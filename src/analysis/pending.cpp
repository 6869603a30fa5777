/*
** Entry points of the analysis whose computations have not landed yet. Each
** moves to its own source when it is built. Until then a run that asks for
** one says so in the report and the run-message file, so that nobody takes
** a missing table for a computed one.
*/
#include "analysis/analysis.h"

#include <string_view>

#include "engine/report/format.h"

namespace tovak {
namespace {

void Say_Not_Available(std::string_view what) {
    for (Channel ch : {Report, Message})
        Write_Layout(ch, "(/,'The ',A,' is not available in this version of Tovak and was not computed.',/)", what);
}

}  // namespace

void Compute_Pushover() { Say_Not_Available("pushover analysis"); }

}  // namespace tovak
