/*
** How an item of a free-format read is parsed as a number or a whole number.
*/
#include "input/free_values.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace tovak {

bool Parse_Real(std::string_view item, double& x) {
    if (item.empty() || item.size() > 64) return false;
    std::string s(item);
    for (char& c : s) {
        if (c == 'd' || c == 'D' || c == 'q' || c == 'Q') c = 'E';
        // Only the characters of a decimal number: no hexadecimal, no "inf" or "nan".
        const bool ok = (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
        if (!ok) return false;
    }
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v) || (errno == ERANGE && std::fabs(v) > 1.0)) return false;
    x = v;
    return true;
}

bool Parse_Integer(std::string_view item, int& i) {
    if (item.empty() || item.size() > 12) return false;
    std::size_t p = 0;
    if (item[0] == '+' || item[0] == '-') p = 1;
    if (p == item.size()) return false;
    long long v = 0;
    for (std::size_t k = p; k < item.size(); ++k) {
        if (item[k] < '0' || item[k] > '9') return false;
        v = v * 10 + (item[k] - '0');
    }
    if (item[0] == '-') v = -v;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    i = static_cast<int>(v);
    return true;
}

}  // namespace tovak
