// Figure and list of lines of the weld-line cross-section, and the check that draws it between
// the table of lines and the forces.  No state of its own.
#include "drawings/weld_line_figure.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "base/base.h"
#include "printlist/printlist.h"
#include "toolkit/toolkit.h"
#include "drawings/profile_print_figure.h"

namespace {

const int kOutline = 0, kFill = 5, kFilletLine = 6, kNumber = 4, kOtherLine = 13;

// Width and height of the figure by type.
void Figure_Extent(const ProfileRecord& p, double* width, double* height) {
    *width = *height = 0.0;
    switch (p.type) {
        case PROFILE_FLAT_BAR: *width = p.t_w, *height = p.h; break;
        case PROFILE_ROUND_BAR: case PROFILE_TUBE: *width = *height = p.h; break;
        case PROFILE_ANGLE: *width = p.h, *height = p.b_fo; break;
        case PROFILE_C: case PROFILE_U: case PROFILE_RHS: case PROFILE_T: case PROFILE_Z: case PROFILE_HALF_I:
            *width = p.b_fo, *height = p.h;
            break;
        default:
            if (Is_Profile_Type_of_Family(PROFILE_I, p.type)) *width = std::max(p.b_fo, p.b_fu), *height = p.h;
            break;
    }
}

// A point of the line table in figure coordinates: the centroid axis y = 0 lies at x = -y_s
// (the centroid's distance from the left edge); the angle section is drawn with leg 1 lying.
void Figure_Point(const ProfileRecord& p, double y, double depth, double* x, double* z) {
    if (p.type == PROFILE_ANGLE) {
        *x = p.h - depth;
        *z = p.b_fo + p.y_s + y;
        return;
    }
    const double reference = p.type == PROFILE_ROUND_BAR || p.type == PROFILE_TUBE ? p.h / 2 : -p.y_s;
    *x = reference - y;
    *z = depth;
}

// The index of a point beside it: to the right of a point left of the centroid, to the left of
// one right of it, on it otherwise.
void Point_Index(double x, double z, double y, double e, int index) {
    if (y > 0.001)
        Write_OLI_Text_Aligned(x + e, z, 2, 3, "%d", index);
    else if (y < -0.001)
        Write_OLI_Text_Aligned(x - e, z, 2, 1, "%d", index);
    else
        Write_OLI_Text_Aligned(x, z, 2, 4, "%d", index);
}

void Marker(double x, double z, double d) {
    Fill_OLI_Circle(x, z, d);
    Draw_OLI_Arc(x, z, d, 0.0, 360.0);
}

// The number of a line beside its middle, on the outside of the profile.
void Line_Number(double x0, double z0, double x1, double z1, double centre_x, double centre_z, double e, int number) {
    const double xm = (x0 + x1) / 2, zm = (z0 + z1) / 2;
    Set_Plot_Colour(kNumber);
    if (std::fabs(x1 - x0) < std::fabs(z1 - z0)) {  // along z: beside the line
        if (xm <= centre_x)
            Write_OLI_Text_Aligned(xm - 2 * e, zm, 4, 1, "%d", number);
        else
            Write_OLI_Text_Aligned(xm + 2 * e, zm, 4, 3, "%d", number);
    } else if (zm <= centre_z) {  // along y: above or below
        Write_OLI_Text_Aligned(xm, zm - 2 * e, 2, 4, "%d", number);
    } else {
        Write_OLI_Text_Aligned(xm, zm + 2 * e, 0, 4, "%d", number);
    }
}

}  // namespace

void Draw_Weld_Line_Figure(const WeldLineSection* section, const WeldLineGroupRecord* group, FILE* stream,
                           int level) {
    if (section == nullptr || group == nullptr || stream == nullptr) return;
    const WeldLineSection& s = *section;
    const WeldLineGroupRecord& g = *group;
    const ProfileRecord& p = g.profile;
    if (level >= 1) {
        End_OLI_Paragraph(stream);
        OLI_reserveSpaceCM(stream, 6.0f);
        Write_OLI_Line(stream, "%s╬HBerechnungsquerschnitt:\n"_cp, LinePrefixText);
    }
    Init_Plot_Colour_Table();
    End_OLI_Paragraph(stream);
    OLI_storeYPosition(stream, 1);
    ProfileDrawingPlacement placement;
    Reset_Profile_Drawing_Placement(&placement);
    placement.line_colour = kOutline, placement.fill_colour = kFill, placement.pen = 1;
    placement.profile = &p;
    const double scale = Draw_Profile_Print_Figure(&placement, stream, 0, 1, 0);
    if (scale <= 0.001) return;

    double width = 0.0, height = 0.0;
    Figure_Extent(p, &width, &height);
    OLI_restoreYPosition(stream, 1);
    Begin_OLI_Figure(stream, -0.4 * scale, height + 0.4 * scale, width + 0.4 * scale, -0.4 * scale, 1.0 / scale,
                     1.0 / scale, 0.0, nullptr);
    Set_OLI_Extended_Commands(1);
    Save_OLI_Graphic_State();
    Set_OLI_Hatch_Pattern(64);
    FILE* graphic = Get_OLI_Graphic_Stream();
    Write_OLI_Graphic_Command(graphic, " 7 %d\n", 10);
    const double d = 0.1 * scale, e = 0.05 * scale;
    const bool round = p.type == PROFILE_ROUND_BAR || p.type == PROFILE_TUBE;
    double centre_x = 0.0, centre_z = 0.0;
    Figure_Point(p, 0.0, p.z_s, &centre_x, &centre_z);
    for (int slot = 0; slot < WELD_LINE_SLOTS; ++slot) {
        const WeldLineEntry& line = s.line[slot];
        const int colour = g.weld_type == WELD_FILLET && !g.line_at_middle[slot] ? kFilletLine : kOtherLine;
        double xs[WELD_LINE_POINTS], zs[WELD_LINE_POINTS];
        bool drawn[WELD_LINE_POINTS] = {};
        for (int k = 0; k < WELD_LINE_POINTS; ++k) {
            if (line.point_depth[k] <= -0.001) continue;
            Figure_Point(p, line.point_y[k], line.point_depth[k], &xs[k], &zs[k]);
            drawn[k] = true;
        }
        if (!round && drawn[0] && drawn[1] && line.l > 0.001)
            Line_Number(xs[0], zs[0], xs[1], zs[1], centre_x, centre_z, e, s.number[slot]);
        for (int k = 0; k < WELD_LINE_POINTS; ++k) {
            if (!drawn[k]) continue;
            Set_Plot_Colour(static_cast<unsigned>(colour));
            Marker(xs[k], zs[k], d);
            Point_Index(xs[k], zs[k], line.point_y[k], e, k);
        }
        if (!round && drawn[0] && drawn[1]) {
            const int pen = std::clamp(static_cast<int>(scale * line.a), 2, 5);
            Plot_Coloured_Line(xs[0], zs[0], xs[1], zs[1], colour, pen);
        }
        if (round && slot == 0 && line.l > 0.001)
            Plot_Coloured_Circle(p.h / 2, p.h / 2, p.h / 2, -1, 0, 1, colour);
    }
    Restore_OLI_Graphic_State();
    Write_OLI_Graphic_Command(graphic, " -1\n");

    // The list of lines beside the figure when it is narrower than 13 cm, else below it.
    const double column = width / scale + 1.2;
    const bool beside = column < 13.0;
    double tabs[3];
    if (beside) {
        OLI_restoreYPosition(stream, 1);
        tabs[0] = column, tabs[1] = column + 1.5, tabs[2] = column + 4.0;
    } else {
        OLI_setYPositionCM(stream, 1, -0.7f);
        tabs[0] = 0.4, tabs[1] = 1.9, tabs[2] = 4.4;
    }
    OLI_setYPositionCM(stream, 1, Is_Profile_Type_of_Family(PROFILE_I, p.type) && g.all_around ? 0.2f : 0.5f);
    Set_OLI_Tab_Stops(1, nullptr, tabs, 3);
    Write_OLI_Line(stream, s.line_mode ? "%s╬HQuerschnittslinien:\n"_cp : "%s╬HSchweißnähte:\n"_cp, LinePrefixText);
    auto list_line = [&](int slot, int number) {
        Write_OLI_Line(stream, "%s╬t%s %d: "_cp, LinePrefixText, s.label, number);
        const int mirror = s.symmetry ? Get_Weld_Line_Mirror_Slot(slot) : -1;
        if (mirror >= 0) {
            Write_OLI_Line(stream, "╬tsiehe %s %d"_cp, s.label, s.number[mirror]);
        } else {
            Write_OLI_Line(stream, "╬ta╬\\w╬r = %.1lf mm"_cp, s.line[slot].a);
            Write_OLI_Line(stream, "╬tl╬\\w╬r = %.1lf mm"_cp, s.line[slot].l);
        }
        Write_OLI_Line(stream, "\n");
    };
    if (round) {
        if (s.line[0].point_depth[0] > -0.001 && s.line[0].l > 0.001) list_line(0, s.number[0]);
    } else {
        for (int n = 1; n <= WELD_LINE_TABLE_SLOTS; ++n) {
            const int slot = Find_Weld_Line_Slot(&s, n);
            if (slot >= 0 && s.line[slot].l > 0.001 && s.line[slot].point_depth[0] > -0.001) list_line(slot, n);
        }
    }
    End_OLI_Paragraph(stream);
    if (beside) {
        OLI_setYPositionCM(stream, 4, 0.0f);
        OLI_setYPositionCM(stream, 1, -0.5f);
    } else {
        OLI_setYPositionCM(stream, 1, 0.2f);
    }
}

int Check_Weld_Line_Cross_Section(WeldLineGroupRecord* group, FILE* stream, int level, int show_limits,
                                  int draw_figure, int print_distribution) {
    if (group == nullptr) return 1;
    WeldLineSection section;
    if (!Begin_Weld_Line_Cross_Section(&section, group, stream, level, show_limits)) return section.result;
    if (draw_figure && stream != nullptr) Draw_Weld_Line_Figure(&section, group, stream, level);
    return Finish_Weld_Line_Cross_Section(&section, group, stream, level, show_limits, print_distribution);
}
