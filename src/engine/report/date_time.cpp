/*
** Date and time of the analysis.
*/
#include "engine/report/date_time.h"

#include <chrono>
#include <ctime>
#include <optional>

#include "engine/report/format.h"

namespace tovak {
namespace {

// Supplies the date block of the report from the system clock, or from this override while it is
// set; the elapsed-time clock ignores the override.
std::optional<LocalDateTime> g_fixed;

// Each text ends in a blank because the A field has no width and the day follows it directly.
constexpr const char* kMonthTexts[12] = {
    "Date:  January ", "Date:  February ", "Date:  March ",     "Date:  April ",
    "Date:  May ",     "Date:  June ",     "Date:  July ",      "Date:  August ",
    "Date:  September ", "Date:  October ", "Date:  November ", "Date:  December "};

}  // namespace

LocalDateTime Local_Date_Time() {
    if (g_fixed) return *g_fixed;
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm counts years from 1900 and months from 0: 124 and 2 become 2024 and 3.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void Set_Fixed_Date_Time(const LocalDateTime& t) { g_fixed = t; }
void Clear_Fixed_Date_Time() { g_fixed.reset(); }

// Steady, so setting the system time during a run cannot make a difference negative.
double Wall_Clock_Seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Print_Date_And_Time() {
    LocalDateTime t = Local_Date_Time();
    Write_Layout(Report, "(80('-'),/,27X,'Date and Time of Analysis',/,80('-'),/)");
    // A fixed date is stored unchecked, and a month outside 1 to 12 would index past kMonthTexts;
    // the heading is already written by then.
    if (t.month < 1 || t.month > 12) return;
    Write_Layout(Report, "(15X,A,I0,', ',I4,5X,'Time:  ',I2,':',I2.2,':',I2.2)", kMonthTexts[t.month - 1], t.day,
                 t.year, t.hour, t.minute, t.second);
}

}  // namespace tovak
