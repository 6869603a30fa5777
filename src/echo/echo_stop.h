/*
** The stop of an echo check: its message block goes to the run-message file
** and then, with the same layout, to the report; then Stop_With_Error_Code.
*/
#ifndef TOVAK_ECHO_ECHO_STOP_H
#define TOVAK_ECHO_ECHO_STOP_H

#include <string_view>

#include "engine/error_stop.h"
#include "engine/report/format.h"

namespace tovak {

template <typename... Args>
void Stop_With_Block(std::string_view layout, std::string_view code8, int number, const Args&... values) {
    Write_Layout(Message, layout, values...);
    Write_Layout(Report, layout, values...);
    Stop_With_Error_Code(code8, number);
}

}  // namespace tovak

#endif
