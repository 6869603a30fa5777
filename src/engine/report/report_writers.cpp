/*
** Report writers.
*/
#include "engine/report/report_writers.h"

#include <cassert>
#include <cmath>

#include "engine/fast_paths.h"
#include "engine/model/fixed_text.h"
#include "engine/report/channels.h"
#include "engine/report/format.h"
#include "engine/report/non_finite_net.h"

namespace tovak {
namespace {

void Append(std::string_view s) { Append_To_Line(Report, s); }

// A power of ten rounded to single precision, widened back: the thresholds of
// the form selection are single-precision values.
double Single_Power_Of_Ten(int e) { return static_cast<double>(static_cast<float>(std::pow(10.0, e))); }

// The form thresholds of width w. They depend on the width alone, and the
// numbers of a table come in one width, so they are computed again only when
// the width changes: three powers per number were a visible part of a report.
struct FormThresholds {
    double t1 = 0.0, t2 = 0.0, t3 = 0.0;
};
const FormThresholds& Thresholds_Of_Width(int w) {
    static int width = 0;
    static FormThresholds t;
    if (w != width) {
        // T1: 10**(w-3) - 1 in single precision, so for w >= 11 the 1 is lost.
        t.t1 = static_cast<double>(static_cast<float>(Single_Power_Of_Ten(w - 3)) - 1.0f);
        t.t2 = Single_Power_Of_Ten(9 - w);
        t.t3 = Single_Power_Of_Ten(7 - w);
        width = w;
    }
    return t;
}

// The field of a real-number cell after its blank: F or ES of w - 1
// characters with d decimals, of `value` (0 for a value too small to show).
struct RealCellForm {
    bool not_a_number = false;  // "  Not-a-Number" in A(w) instead
    bool scientific = false;
    int d = 0;
    double value = 0.0;
};

[[gnu::always_inline]] inline RealCellForm Real_Cell_Form(double x, int w) {
    assert(w >= 8);
    double y = std::fabs(x) < 1e-12 ? 0.0 : x;
    if (!std::isfinite(y)) return {true};
    const auto [t1, t2, t3] = Thresholds_Of_Width(w);
    const double a = std::fabs(y);
    if (a == 0.0 || a < 1e-25) return {false, false, w - 8, 0.0};
    if (a > t1) return {false, true, w - 8, y};
    if (a > 10000.0) return {false, false, 0, y};
    if (a > t2) return {false, false, w - 7, y};
    if (a >= t3) return {false, false, w - 5, y};
    return {false, true, w - 8, y};
}

// The field of Print_Real_Number, into out.
void Real_Number_Chars(FieldText& out, double x, int w) {
    const RealCellForm form = Real_Cell_Form(x, w);
    if (form.not_a_number) {
        Text_Field(out, "  Not-a-Number", w);
        return;
    }
    out.Append(" ");
    if (form.scientific) Scientific_Field(out, form.value, w - 1, form.d);
    else Fixed_Field(out, form.value, w - 1, form.d);
}

// The same field straight into `cell` (room for w characters): its
// w characters, or 0 for a field only Real_Number_Chars writes (a value
// not finite, one that does not fit its field, a field too wide).
std::size_t Plain_Real_Number_Cell(double x, int w, char* cell) {
    if (w - 1 > kPlainFieldRoom) return 0;
    const RealCellForm form = Real_Cell_Form(x, w);
    if (form.not_a_number) return 0;
    cell[0] = ' ';
    if (Plain_Number_Field(form.value, form.scientific, w - 1, form.d, cell + 1) == 0) return 0;
    return static_cast<std::size_t>(w);
}

}  // namespace

std::string Real_Number_Field(double x, int w) {
    if (Fast_Paths_On()) {
        char cell[kPlainFieldRoom + 1];
        if (const std::size_t n = Plain_Real_Number_Cell(x, w, cell); n != 0) return std::string(cell, n);
    }
    FieldText field;
    Real_Number_Chars(field, x, w);
    return std::string(field.View());
}

void Print_Real_Number(double x, int w) {
    if (Fast_Paths_On()) {
        // A finite value: nothing to note, and nothing written without a file.
        char cell[kPlainFieldRoom + 1];
        if (const std::size_t n = Plain_Real_Number_Cell(x, w, cell); n != 0) {
            Append_To_Line(Report, std::string_view(cell, n));
            return;
        }
    }
    if (!Channel_Is_Open(Report)) return;
    if (!std::isfinite(x))
        Note_Non_Finite_Field(Report, Channel_Lines_Written(Report) + 1,
                              static_cast<int>(Open_Line_Buffer(Report).size()) + 1, w);
    FieldText field;
    Real_Number_Chars(field, x, w);
    Append(field.View());
}

void Print_Real_Numbers(std::span<const double> values, int w) {
    if (Fast_Paths_On()) {
        // The plain cells in one piece; from the first that is not plain
        // on, one by one.
        constexpr std::size_t kRowRoom = 1024;
        char row[kRowRoom];
        std::size_t size = 0;
        std::size_t k = 0;
        for (; k < values.size() && size + static_cast<std::size_t>(w) <= kRowRoom; ++k) {
            const std::size_t n = Plain_Real_Number_Cell(values[k], w, row + size);
            if (n == 0) break;
            size += n;
        }
        if (size > 0) Append_To_Line(Report, std::string_view(row, size));
        values = values.subspan(k);
    }
    for (double x : values) Print_Real_Number(x, w);
}

void Print_Integer_Number(int i, int& w) {
    if (w < 1 || w > 16) w = 10;
    FieldText field;
    Integer_Field(field, i, w);
    Append(field.View());
}

void Print_Blanks(int n) {
    if (n <= 0 || !Channel_Is_Open(Report)) return;
    Open_Line_Buffer(Report).append(static_cast<std::size_t>(n), ' ');
    Mark_Line_Open(Report);
}

void Print_Text_Cell(std::string_view text10) { Append(FixedText<10>(text10).view()); }

void End_Output_Line() { End_Line(Report); }

void Print_Text_Line(std::string_view text) { Write_Line(Report, text); }

void Print_Trimmed_Text_Line(std::string_view text) {
    std::string line(" ");
    line += Trim_Trailing_Blanks(text);
    Write_Line(Report, line);
}

}  // namespace tovak
