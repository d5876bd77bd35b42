// Notch-category table of the fatigue parameters: the selected notch points with their
// coordinates, the detail categories present in the list (EN 1993-1-9 Tables 8.1 to 8.10) and
// where they lie, written as a raw "#SHOWTABLE" block (points at one place with the same
// categories in one row "2, 3"), then the note on such points and the legend of the row marks.
// No state.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "variant_records/fatigue_parameters.h"
#include "printlist/printlist.h"

namespace {

bool Is_Printed(const NotchPoint& n) { return n.point_kind >= 0 && n.selected; }

const char* Location_Text(const NotchPoint& n) {
    int f = n.location_flags;
    switch (n.point_kind) {
        case NOTCH_GIRDER:
            if (f & NOTCH_WEB) return "  am Trägersteg       "_cp;
            if (f & NOTCH_TOP_FLANGE) return "  am Obergurt         ";
            if (f & NOTCH_BOTTOM_FLANGE) return "  am Untergurt        ";
            return "";
        case NOTCH_TRANSVERSE_STIFFENER: return "  infolge Quersteife  ";
        case NOTCH_LONGITUDINAL_STIFFENER: return "  infolge Längssteife "_cp;
        case NOTCH_CRANE_RUNWAY: return "  infolge Kranbahn    ";
        case NOTCH_END_PLATE_CONNECTION:
            if (f & NOTCH_WEB) return "  am Blech (Steg)     ";
            if (f & NOTCH_TOP_FLANGE) return "  am Blech (Obergurt) ";
            if (f & NOTCH_BOTTOM_FLANGE) return "  am Blech (Untergurt)";
            if (f & NOTCH_END_PLATE) return "  am Blech            ";
            if (f & NOTCH_RIB) return "  an der Rippe        ";
            return "";
        default: return "";
    }
}

// Printed points i and j stand at one place with the same detail categories and the same kind
// of notch (a rolled profile without tip radii puts 2 and 3 at the flange's edge): one row
// names both, as the fatigue protocol lists them once.
bool Same_Point(const NotchPoint& a, const NotchPoint& b) {
    return Is_Printed(a) && Is_Printed(b) && std::fabs(a.y_f - b.y_f) < 0.01 && std::fabs(a.z_f - b.z_f) < 0.01 &&
           a.delta_sigma_x_Rd == b.delta_sigma_x_Rd && a.delta_tau_Rd == b.delta_tau_Rd &&
           a.delta_sigma_z_Rd == b.delta_sigma_z_Rd && a.point_kind == b.point_kind &&
           a.location_flags == b.location_flags &&
           std::strncmp(a.detail_text, b.detail_text, NOTCH_DETAIL_TEXT_SIZE) == 0;
}

// The label of the row of point i (0-based) with the later points that coincide with it ("2, 3");
// empty when the point is not printed or an earlier point's row names it.
std::string Row_Label(const FatigueParameters& p, int used, int i) {
    const NotchPoint& n = p.notch_points[i];
    if (!Is_Printed(n)) return "";
    for (int j = 0; j < i; ++j)
        if (Same_Point(p.notch_points[j], n)) return "";
    std::string label = std::to_string(i + 1);
    for (int j = i + 1; j < used; ++j)
        if (Same_Point(n, p.notch_points[j])) label += ", " + std::to_string(j + 1);
    return label;
}

}  // namespace

void Write_Fatigue_Notch_Table(const FatigueParameters* p, FILE* stream) {
    if (p == nullptr || stream == nullptr) return;
    int used = p->notch_point_count < 0 ? 0 : (p->notch_point_count > NOTCH_POINT_SLOTS ? NOTCH_POINT_SLOTS
                                                                                        : p->notch_point_count);
    int printed = 0;
    bool has_x = false, has_tau = false, has_z = false;
    // The rows' labels; the point column widens beyond its 4 characters for a long one ("2, 3",
    // "12, 13" and its mark) so that a blank stays before it, and the table's rules move with it.
    std::vector<std::string> labels(static_cast<std::size_t>(used));
    int width = 4;
    for (int i = 0; i < used; ++i) {
        const NotchPoint& n = p->notch_points[i];
        labels[static_cast<std::size_t>(i)] = Row_Label(*p, used, i);
        const std::string& label = labels[static_cast<std::size_t>(i)];
        if (label.empty()) continue;
        const bool mark = (n.location_flags & NOTCH_WELD) ||
                          (n.point_kind == NOTCH_END_PLATE_CONNECTION && (n.location_flags & NOTCH_BOLT));
        width = std::max(width, static_cast<int>(label.size()) + (mark ? 1 : 0) + 1);
        ++printed;
        has_x = has_x || std::fabs(n.delta_sigma_x_Rd) > 0.001;
        has_tau = has_tau || std::fabs(n.delta_tau_Rd) > 0.001;
        has_z = has_z || std::fabs(n.delta_sigma_z_Rd) > 0.001;
    }
    int columns = (has_x ? 1 : 0) + (has_tau ? 1 : 0) + (has_z ? 1 : 0);
    double d = 8.0 * (columns + 2);
    bool standard = p->notch_categories_standard != 0;

    End_OLI_Paragraph(stream);
    StdioFprintf out = RVQ_Fprintf();
    out(stream, "#SHOWTABLE\n0 1 0\n Kerbfälle: Ermüdungsfestigkeiten bei N = 2%s10╬/6╬r Schwingspielen:\n1 1 -1 -1 5"_cp,
        MultiplyDotText);
    if (printed > 20) out(stream, " 0 0 0 0 0 0 0 %d", 2);
    const double shift = width - 4;
    out(stream, "\n%.1lf %.1lf %.1lf %.1lf %.1lf\n", 4.4 + shift, 4.6 + shift, 20.5 + shift, d + 4.5 + shift,
        d + 25.5 + shift);

    out(stream, " %-*s", width, "Pkt");
    out(stream, "     y╬\\f╬r      z╬\\f╬r "_cp);
    if (has_x) out(stream, "   ú╠╬\\C,x╬r"_cp);
    if (has_tau) out(stream, "    úÍ╬\\C╬r "_cp);
    if (has_z) out(stream, "   ú╠╬\\C,z╬r"_cp);
    out(stream, "  Kerbpunkt           ");
    if (standard) out(stream, " EC 3-1-9, Tab.");
    out(stream, "\n");

    out(stream, " %*s", width, "");
    out(stream, "     mm      mm ");
    for (int c = 0; c < columns; ++c) out(stream, "   N/mm²"_cp);
    out(stream, "                      ");
    if (standard) out(stream, "           ");
    out(stream, "\n");

    bool weld_mark = false, bolt_mark = false, raised_mark = false;
    bool coinciding = false;
    for (int i = 0; i < used; ++i) {
        const NotchPoint& n = p->notch_points[i];
        const std::string& label = labels[static_cast<std::size_t>(i)];
        if (label.empty()) continue;
        coinciding = coinciding || label.find(',') != std::string::npos;
        out(stream, " ");
        if (n.location_flags & NOTCH_WELD) {
            out(stream, "°%*s"_cp, width - 1, label.c_str());
            weld_mark = true;
        } else if (n.point_kind == NOTCH_END_PLATE_CONNECTION && (n.location_flags & NOTCH_BOLT)) {
            out(stream, "x%*s", width - 1, label.c_str());
            bolt_mark = true;
        } else {
            out(stream, "%*s", width, label.c_str());
        }
        if (n.location_flags & NOTCH_Z_CATEGORY_RAISED) raised_mark = true;
        out(stream, "%8.1lf%8.1lf", n.y_f, n.z_f);
        if (has_x) out(stream, "%8.1lf", n.delta_sigma_x_Rd);
        if (has_tau) out(stream, "%8.1lf", n.delta_tau_Rd);
        if (has_z) out(stream, "%8.1lf", n.delta_sigma_z_Rd);
        out(stream, "%s", Location_Text(n));
        if (standard) out(stream, "%-30.*s", NOTCH_DETAIL_TEXT_SIZE - 1, n.detail_text);
        out(stream, "\n");
    }
    out(stream, "#END_OF_TEXT\n");
    OLI_setYPositionCM(stream, 1, -0.5f);

    if (coinciding) {
        for (const std::string& label : labels)
            if (label.find(',') != std::string::npos)
                Write_OLI_Line(stream, "%sPkt. %s fallen zusammen (gleiche Lage und Kerbfälle): einmal aufgeführt\n"_cp,
                               LinePrefixText, label.c_str());
    }
    if (!(weld_mark || bolt_mark || raised_mark)) return;
    Write_OLI_Line(stream, "%s╬S"_cp, LinePrefixText);
    const char* separator = "";
    if (weld_mark) {
        Write_OLI_Line(stream, "%s°: Nachweis der Schweißnaht"_cp, separator);
        separator = ",  ";
    }
    if (bolt_mark) {
        Write_OLI_Line(stream, "%sx: Nachweis der Schraube", separator);
        separator = ",  ";
    }
    if (raised_mark) Write_OLI_Line(stream, "%s*: Kerbfall ú╠╬\\C,z╬r╬S um eine Kategorie erhöht"_cp, separator);
    Write_OLI_Line(stream, "\n");
}
