// Rows of the kept exchange-file text of an imported section: numbers read within one line, with
// the ranges every reader of the geometry relies on.
#include "section_engine/imported_rows_internal.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool Usable_Value(double v) { return std::isfinite(v) && std::fabs(v) <= IMPORTED_VALUE_LIMIT; }

}  // namespace

int Scan_Imported_Row(const char* line, const char* fields, ...) {
    if (line == nullptr || fields == nullptr) return 0;
    const char* end = std::strchr(line, '\n');
    // A copy of the one line: the conversions below cannot run on into the next.
    const std::string row = end != nullptr ? std::string(line, end) : std::string(line);
    const char* p = row.c_str();
    va_list args;
    va_start(args, fields);
    int read = 0;
    for (const char* f = fields; *f != '\0'; ++f, ++read) {
        char* after = nullptr;
        errno = 0;
        if (*f == 'i') {
            const long v = std::strtol(p, &after, 10);
            if (after == p || errno == ERANGE || v < INT_MIN || v > INT_MAX) break;
            *va_arg(args, int*) = static_cast<int>(v);
        } else {
            const double v = std::strtod(p, &after);
            if (after == p || !Usable_Value(v)) break;
            *va_arg(args, double*) = v;
        }
        p = after;
    }
    va_end(args);
    return read;
}

int Get_Imported_Centroid(const ImportedSection* section, double* ey, double* ez) {
    double y = 0.0, z = 0.0;
    if (!Get_Imported_Section_Value(section, ".EY_", &y)) y = 0.0;
    if (!Get_Imported_Section_Value(section, ".EZ_", &z)) z = 0.0;
    if (!Usable_Value(y) || !Usable_Value(z)) return 0;
    *ey = y;
    *ez = z;
    return 1;
}
