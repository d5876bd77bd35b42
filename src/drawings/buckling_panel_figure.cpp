// Buckling panel figure of the plate-buckling print list: the web panel in elevation with x along
// the girder from the panel's left edge and y downwards from the top of the rail (or of the top
// flange when there is no rail on it).  No state of its own.
#include "drawings/buckling_panel_figure.h"

#include <algorithm>

#include "base/base.h"
#include "printlist/printlist.h"
#include "toolkit/toolkit.h"
#include "drawings/drawing_model.h"
#include "drawings/print_primitives.h"
#include "drawings/print_primitives_internal.h"

namespace {

// Rows of the plot colour table and hatch patterns of the figure.
enum {
    PANEL_BLACK = 0,
    PANEL_BLUE = 5,          // the web panel and the flanges
    PANEL_DARK_BLUE = 7,     // longitudinal stiffeners
    PANEL_RAIL_VIOLET = 16,  // the crane rail, as in the detail cross-section figure
    PANEL_WEB_PATTERN = 34,
    PANEL_STIFFENER_PATTERN = 43,
    PANEL_SOLID_PATTERN = 64,
};

// A strip across the panel from depth y0 to y1; nothing for a strip of no depth.
void Draw_Strip(double a, double y0, double y1, int fill, int pattern, int pen) {
    if (y1 - y0 <= 0.001) return;
    Draw_Print_Framed_Rectangle(0.0, y0, a, y1, fill, pattern, pen, PANEL_BLACK);
}

}  // namespace

int Draw_Buckling_Panel_Figure(const PositionRecord* position, FILE* stream, double size) {
    if (position == nullptr || stream == nullptr || size < 0.001) return 0;
    const PositionRecord& p = *position;
    const ProfileRecord& g = p.girder_profile;
    const bool flat_bar = g.type == PROFILE_FLAT_BAR;
    if (!flat_bar && !Is_Profile_Type_of_Family(PROFILE_I, g.type)) return 0;

    const double a = p.plate_buckling_variant || p.transverse_stiffeners ? p.transverse_spacing : 0.0;
    // A rail on the top flange stands above the panel: its worn height shifts the girder down.
    const double d = p.crane_runway && p.wheel_load_position == 0 ? p.rail.worn_height : 0.0;
    const double r = d + g.h;

    // k: paper cm per model mm; e: model mm per paper cm.  A panel no longer than the girder is
    // high takes the detail figure's scale 1:size, a longer one is fitted into 14.6 x 6.6 cm.
    double k, e;
    if (a < g.h + 0.001) {
        e = 10.0 * size;
        k = 0.1 / size;
    } else {
        k = Calc_Drawing_Scale_Factor(a, r, 14.6, 6.6, 1);
        e = 1.0 / k;
    }

    End_OLI_Paragraph(stream);
    Init_GUI_Colours();
    Init_Plot_Colour_Table();  // the rows below do not depend on a figure drawn before this one
    Begin_OLI_Figure(stream, -0.4 * e, r + e, a + e, -0.4 * e, k, k, 0.0, nullptr);
    Set_OLI_Extended_Commands(1);
    Write_Print_Figure_Setup();

    Write_OLI_Text_Aligned(0.0, -0.4 * e, 0, 3, "%s", flat_bar ? "Beulfeld" : "Beulfeld (Steg)");

    const double top = d + g.t_fo, bottom = d + g.h - g.t_fu;  // edges of the clear web
    Draw_Print_Framed_Rectangle(0.0, top, a, bottom, PANEL_BLUE, PANEL_WEB_PATTERN, 2, PANEL_BLACK);
    // The flanges and the rail in elevation, so that the panel reads as the web between them.
    Draw_Strip(a, d, top, PANEL_BLUE, PANEL_SOLID_PATTERN, 2);
    Draw_Strip(a, bottom, r, PANEL_BLUE, PANEL_SOLID_PATTERN, 2);
    Draw_Strip(a, 0.0, d, PANEL_RAIL_VIOLET, PANEL_SOLID_PATTERN, 1);
    Set_Plot_Colour(PANEL_BLACK);

    // Panel length a below the girder, clear web height h_w on the right.
    Draw_OLI_Dimension_Line(a, r + 0.6 * e, 0.0, r + 0.6 * e, 0.1, 0);
    Draw_OLI_Dimension_Line(a + 0.6 * e, top, a + 0.6 * e, bottom, 0.1, 0);

    // Longitudinal stiffeners of the web: strips of their plate thickness at their depths (the
    // first d_st,0 below the girder's top edge, each further one d_st lower), whatever their
    // section; the count is held to the slots of a drawn stiffener group.
    const StiffenerGroup& web = p.stiffener_groups[0];
    if (p.longitudinal_stiffeners && web.count > 0) {
        const int n = std::min(web.count, static_cast<int>(DRAWING_STIFFENER_SLOTS));
        const double t = web.profile.t_w;
        double o = d + web.first_distance;
        for (int i = 0; i < n; ++i, o += web.spacing)
            Draw_Print_Framed_Rectangle(0.0, o - t / 2, a, o + t / 2, PANEL_DARK_BLUE, PANEL_STIFFENER_PATTERN, 1,
                                        PANEL_BLACK);
    }

    FILE* written = Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " -1\n");
    if (written == nullptr) return 0;
    return std::ferror(written) ? -1 : 1;
}
