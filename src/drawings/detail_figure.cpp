// Detail cross-section figure: the frame (rows, scale, extents, window), the opening and closing
// of the figure and of the position's plot file, and the order of the drawing's parts.  The
// plot file holds only the figure of the latest call with the plot flag: the file of an earlier
// run is removed before it is written again.
#include "drawings/detail_figure.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "base/base.h"
#include "printlist/printlist.h"
#include "toolkit/toolkit.h"
#include "drawings/detail_figure_internal.h"
#include "drawings/print_primitives_internal.h"

namespace {

bool Is_Hollow(int type) { return type == PROFILE_RHS || type == PROFILE_BOX; }

const double kFRailHeadHeight = 41.0;  // head of the form-F rails (DIN 536-2)

void Set_Rows(DetailFrame& f) {
    const DrawingModel& m = *f.model;
    const ProfileRecord& g = m.girder;
    const bool notches = m.notch_count > 0;
    f.dl = Get_Drawing_Stiffener_Count(&m.groups[DRAWING_GROUP_WEB]) > 0 ? 1.0 : 0.8;
    // A flange's chain of effective widths keeps its staggered texts between its line and the
    // flange: the rows of a hollow girder with flange stiffeners stand 0.8 apart.
    f.db = Is_Hollow(g.type) && (Get_Drawing_Stiffener_Count(&m.groups[DRAWING_GROUP_BOTTOM]) > 0 ||
                                 Get_Drawing_Stiffener_Count(&m.groups[DRAWING_GROUP_TOP]) > 0)
               ? 0.8
               : 0.6;
    if (notches) f.dl = 0.6, f.db = 0.6;
    if (Is_Profile_Type_of_Family(PROFILE_I, g.type)) {
        f.aL = 2, f.aR = 5, f.r = 1;
    } else if (g.type == PROFILE_FLAT_BAR) {
        f.aL = 2, f.aR = 5, f.r = 0;
    } else if (Is_Hollow(g.type)) {
        f.aL = 3, f.aR = 6;
        const bool zones = (Get_Drawing_Stiffener_Count(&m.groups[DRAWING_GROUP_TOP]) > 0 &&
                            Has_Detail_Zone_Wider(f, DRAWING_GROUP_TOP, 0.1)) ||
                           (Get_Drawing_Stiffener_Count(&m.groups[DRAWING_GROUP_BOTTOM]) > 0 &&
                            Has_Detail_Zone_Wider(f, DRAWING_GROUP_BOTTOM, 0.1));
        f.r = zones ? 3 : 2;
    } else {
        f.aL = 3, f.aR = 6, f.r = 3;
    }
    f.e = f.stress_diagram ? 3 : 0;
    if (!f.stress_diagram) f.aR = f.aL;
}

void Set_Extents(DetailFrame& f) {
    const DrawingModel& m = *f.model;
    const ProfileRecord& g = m.girder;
    if (m.end_plate_shown) {
        f.W = m.end_plate.width, f.H = m.end_plate.length;
        return;
    }
    f.W = Get_Detail_Girder_Width(m);
    f.H = f.h_above + g.h;
}

void Set_Scale(DetailFrame& f, double scale, double width, double height) {
    if (scale > 0.001) {
        f.k = 0.1 / scale;
    } else {
        double available = width - 2 * f.aL * f.dl - f.dl * f.e;
        if (available < 2.8) available = 2.8;  // at least 2 cm remain for the drawing
        f.k = Calc_Drawing_Scale_Factor(f.W, f.H, available - 0.8, height - 0.8 - 2 * f.r * f.db, 1);
    }
    f.s = 1.0 / f.k;
    f.n = f.s / 10.0;
    f.small = f.s * 0.05;
}

// Creates the plot file anew, written whole or not at all: it replaces the plot file of an
// earlier run only when complete (End_Plenko_Plot_File).  Null when it cannot be created; the
// failure is kept with its reason and named at the end of the run.
FILE* Open_Plot_File(void) {
    const char* path = Get_Position_File_Names().plot_path;
    return path[0] != '\0' ? Open_Whole_File(path) : nullptr;
}

}  // namespace

// Height above the girder and the drawn foot height of what stands on it (or, for a support,
// the block below it).
void Get_Detail_Heights_Above(const DrawingModel& m, double* above, double* foot) {
    *above = *foot = 0.0;
    if (m.load_at_bottom == 0) {
        if (m.wheel_load == 1) {
            *above = m.rail.worn_height;
            const bool headed = m.rail.kind == RAIL_FORM_A || m.rail.kind == RAIL_FORM_F;
            *foot = headed ? std::min(m.rail.worn_height, m.girder.t_fo) : m.rail.worn_height;
        } else if (m.load_kind == 0) {
            *above = *foot = m.carrier_height;
        } else if (m.load_kind == 1) {
            *above = *foot = std::max(0.3 * m.girder.h, 4.0 * m.plate_weld);
        }
    } else if (m.wheel_load == 0 && m.load_kind == 2) {
        *above = 0.3 * m.girder.h;  // the support block below the girder
    }
}

double Get_Detail_Girder_Width(const DrawingModel& m) {
    const ProfileRecord& g = m.girder;
    if (g.type == PROFILE_BOX) return std::max(g.b_fu + 2 * g.b_ueu, g.b_fo + 2 * g.b_ueo);
    // A single plate leaves room for its stiffeners on both faces.
    if (g.type == PROFILE_FLAT_BAR) return 2 * (std::max(g.h, m.groups[DRAWING_GROUP_WEB].profile.b_fo) + g.t_w / 2);
    return std::max(g.b_fo, g.b_fu);
}

double Get_Detail_Rail_Head_Height(const RailRecord& rail) {
    return rail.kind == RAIL_FORM_F ? kFRailHeadHeight : std::min(rail.worn_height, 0.4 * rail.head_width);
}

DetailWebLines Get_Detail_Web_Lines(const DetailFrame& f) {
    const ProfileRecord& g = f.model->girder;
    DetailWebLines w = {f.origin_x, f.origin_x, g.t_w, 0.0, Is_Hollow(g.type)};
    if (w.hollow) {
        w.alpha = Calc_Profile_Web_Inclination(&g);
        w.t_h = g.t_w / std::cos(w.alpha);
        w.left = f.origin_x - (g.b_fo - w.t_h) / 2;
        w.right = f.origin_x + (g.b_fo - w.t_h) / 2;
    }
    return w;
}

int Get_Detail_Stiffener_Positions(const DrawingStiffenerGroup& group, double* positions) {
    const int n = Get_Drawing_Stiffener_Count(&group);
    double position = 0.0;
    for (int j = 0; j < n; ++j) positions[j] = position += group.distances[j];
    return n;
}

double Get_Detail_Stiffener_Width(const ProfileRecord& p) {
    return p.type == PROFILE_C || p.type == PROFILE_U ? p.b_fo : p.h;
}

DetailStiffenerPose Get_Detail_Stiffener_Pose(const ProfileRecord& p) {
    switch (p.type) {
        case PROFILE_FLAT_BAR: return {-90.0, 1, 0, p.t_w / 2};
        case PROFILE_ANGLE: return {180.0, 0, 0, -p.t_w / 2};
        case PROFILE_C: case PROFILE_U: return {180.0, 0, 0, 0.0};
        default: return {-90.0, 0, 0, 0.0};
    }
}

double Get_Detail_Stiffener_Root_Half(const ProfileRecord& p) {
    if (p.type == PROFILE_C || p.type == PROFILE_U) return p.h / 2;
    if (p.type == PROFILE_TRAPEZOID) return p.b_fu / 2;
    return p.t_w / 2;
}

bool Has_Detail_Zone_Wider(const DetailFrame& f, int group, double limit) {
    const int n = Get_Drawing_Stiffener_Count(&f.model->groups[group]);
    for (int j = 0; j <= n; ++j)
        if (f.model->ineffective[group][0][j] > limit) return true;
    return false;
}

double Get_Detail_Lettering(const DetailFrame& f) {
    if (f.k <= 1e-12) return 0.0;
    return f.paper > 1e-12 ? std::max(0.3 / f.k, OLI_LEAST_FIGURE_TEXT_CM / f.paper) : 0.3 / f.k;
}

void Draw_Detail_Cross_Section_Figure(DrawingModel* model, double dy, double dz, FILE* stream, double scale,
                                      double width, double height, int plot, double top_value, double bottom_value) {
    if (model == nullptr || stream == nullptr) return;
    const DrawingModel& m = *model;
    DetailFrame f = {};
    f.model = model, f.stream = stream;
    f.dy = dy, f.dz = dz, f.top_value = top_value, f.bottom_value = bottom_value;
    f.plot = plot;
    f.load_flag = m.wheel_load == 0 && m.load_kind >= 0 && m.load_kind <= 3;
    f.stress_diagram = top_value > 0.001 || bottom_value > 0.001;
    Init_Plot_Colour_Table();
    Get_Detail_Heights_Above(m, &f.h_above, &f.h_foot);
    Set_Rows(f);
    Set_Extents(f);
    Set_Scale(f, scale, width, height);
    model->scale_used = f.n;

    End_OLI_Paragraph(stream);
    Init_GUI_Colours();
    f.origin_x = f.W / 2;
    f.y_g = m.end_plate_shown ? m.plate_top_offset : 0.0;
    if (m.load_at_bottom == 0) f.y_g += f.h_above + (std::fabs(m.load_eccentricity) > 0.1 ? f.db * f.s : 0.0);
    ProfileDrawingPlacement& pl = f.placement;
    Reset_Profile_Drawing_Placement(&pl);
    pl.origin_x = f.origin_x, pl.origin_z = f.y_g, pl.scale = f.s;
    pl.fill_colour = DETAIL_GIRDER_BLUE, pl.pen = 2, pl.line_colour = DETAIL_BLACK;
    pl.profile = &m.girder;

    const double mV = f.r * f.db + 0.4;
    auto across = [&]() {
        f.x0 = -f.s * (f.aL * f.dl + 0.4);
        f.x1 = f.W + f.s * (f.aR * f.dl + 0.4);
    };
    across();
    // A flange's chain of effective widths takes the room its texts need (Draw_Flange_Chains).
    bool zone_rows[2] = {false, false};
    for (int i = 0; i < 2 && Is_Hollow(m.girder.type); ++i) {
        const int group = i == 0 ? DRAWING_GROUP_TOP : DRAWING_GROUP_BOTTOM;
        zone_rows[i] = Get_Drawing_Stiffener_Count(&m.groups[group]) > 0 && Has_Detail_Zone_Wider(f, group, 0.1);
    }
    f.zone_gap[0] = f.zone_gap[1] = f.row_pitch = f.db;
    // beyond the rows of db the frame counts: the flange chains' rows further apart, the rows of
    // effective widths further still
    const int chain_rows = Is_Hollow(m.girder.type) ? f.r : 0;
    auto beyond = [&](int i) {
        return chain_rows * (f.row_pitch - f.db) + (zone_rows[i] ? f.zone_gap[i] - f.row_pitch : 0.0);
    };
    f.y0 = f.H + f.s * mV;
    f.y1 = -f.s * mV;
    // The layout may draw the figure smaller than its print units (held to the page, and down to
    // six tenths of that at the end of a page); its dimension texts are judged at that size.
    auto least_paper = [&]() { return f.k * Oli_Figure_Least_Share((f.x1 - f.x0) * f.k, std::fabs(f.y0 - f.y1) * f.k); };
    f.paper = least_paper();
    if (m.show_labels && f.paper > 1e-12) {
        // Above the top row of dimensions room for their texts in the least lettering at that
        // size, 0.05 cm clear of the text above the figure: the text's middle 0.16 off its line,
        // its base line 0.375 of the 0.21 asked nearer, its top 0.75 of 0.25 cm beyond.
        for (int pass = 0; pass < 3; ++pass) {
            // rows of dimensions apart as far as their texts need at the least share
            const double pitch = Get_Detail_Row_Pitch(f);
            f.row_pitch = std::max(f.row_pitch, pitch);
            f.dl = std::max(f.dl, pitch);
            across();
            for (int i = 0; i < 2; ++i)
                if (zone_rows[i])
                    f.zone_gap[i] = std::max({f.zone_gap[i], f.row_pitch,
                                              Get_Detail_Zone_Gap(f, i == 0 ? DRAWING_GROUP_TOP : DRAWING_GROUP_BOTTOM)});
            const double rows_above = f.r * f.db + beyond(0);
            const double above = rows_above + 0.16 - 0.375 * 0.21 + (0.75 * OLI_LEAST_FIGURE_TEXT_CM + 0.05) / (f.paper / f.k);
            f.y0 = f.H + f.s * (mV + beyond(1));
            f.y1 = -f.s * std::max(mV + beyond(0), above);
            f.paper = least_paper();
        }
    }
    FigureFlags captions{};
    for (int k = 0; k < 3; ++k) std::memcpy(captions.captions[3 + k], m.captions[k], sizeof m.captions[k]);
    Begin_OLI_Figure(stream, f.x0, f.y0, f.x1, f.y1, f.k, f.k, 0.0, m.captions[0][0] != '\0' ? &captions : nullptr);
    Set_OLI_Extended_Commands(1);

    FILE* plot_file = nullptr;
    if (plot) {
        plot_file = Open_Plot_File();
        if (plot_file != nullptr) {
            const PositionFileNames& names = Get_Position_File_Names();
            char title[300];
            std::snprintf(title, sizeof title, "%s: %s", names.number, names.title);
            Begin_Plenko_Plot_File(plot_file, f.x0, f.y0, f.x1, f.y1, f.k, 0.0, title);
        }
    }
    Write_Print_Figure_Setup();
    if (plot_file != nullptr) {
        Set_Plenko_Font(0);
        Set_Plenko_Layer(0);
        Set_Plenko_Line_Type(0);
        Set_Plenko_Pen(0);
        Set_Plenko_Filling(-1);
    }
    if (scale > 0.001 && m.show_scale) {
        Set_Plot_Colour(DETAIL_GREEN);
        Write_OLI_Text_Aligned(-f.s * (2 * f.dl + 0.4), f.y1, 0, 3, "Maßstab 1:%.1lf"_cp, f.n);
        Set_Plot_Colour(DETAIL_BLACK);
    }

    Draw_Detail_End_Plate(f);
    Draw_Detail_Rib(f);
    Draw_Detail_Girder(f);
    Draw_Detail_Stiffener_Groups(f);
    Draw_Detail_Stiffener_Chains(f);
    Draw_Detail_Rail_And_Carrier(f);
    Draw_Detail_Loads(f);
    Draw_Detail_Centroid(f);
    Draw_Detail_Stress_Diagram(f);
    Draw_Detail_Notch_Points(f);

    Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " -1\n");
    if (plot_file != nullptr) End_Plenko_Plot_File();
}
