/*
** Date and time: the report's date block and the wall clock of the run.
*/
#ifndef TOVAK_ENGINE_REPORT_DATE_TIME_H
#define TOVAK_ENGINE_REPORT_DATE_TIME_H

namespace tovak {

struct LocalDateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// The local date and time; a fixed value once Set_Fixed_Date_Time was called.
LocalDateTime Local_Date_Time();
// Fixes the date the report shows (tests compare exact lines).
void Set_Fixed_Date_Time(const LocalDateTime& t);
void Clear_Fixed_Date_Time();

// Wall-clock seconds from an arbitrary epoch; only differences are printed.
double Wall_Clock_Seconds();

// The "Date and Time of Analysis" block of the report.
void Print_Date_And_Time();

}  // namespace tovak

#endif
