// Rows of the kept exchange-file text of an imported section: numbers read within one line, with
// the ranges every reader of the geometry relies on, and the node table of the NODES block.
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

int Read_Imported_Nodes(const ImportedSection* section, double ey, double ez, std::vector<ImportedNodeRow>* nodes) {
    int n = 0;
    if (!Find_Imported_Section_Block(section, "NODES", &n)) return 0;
    for (int k = 0; k < n; ++k) {
        ImportedNodeRow node{};
        if (Scan_Imported_Row(Next_Imported_Section_Line(), "idd", &node.number, &node.y, &node.z) != 3) return 0;
        node.y -= ey;
        node.z -= ez;
        nodes->push_back(node);
    }
    return 1;
}

int Find_Imported_Node(const std::vector<ImportedNodeRow>& nodes, int number) {
    for (int k = static_cast<int>(nodes.size()) - 1; k >= 0; --k)
        if (nodes[k].number == number) return k;
    return -1;
}
