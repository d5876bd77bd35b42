// Frame of the detail cross-section figure shared by its parts: the layout rows, the scale, the
// extents and the girder's reference point, and the drawing parts in the order the figure calls
// them.  Model lengths in mm with x to the right and y downwards; paper lengths in cm.
#pragma once

#include <cstdio>

#include "drawings/drawing_model.h"
#include "drawings/profile_print_figure.h"

struct DetailFrame {
    const DrawingModel* model;
    FILE* stream;
    double dy, dz;                    // centroid offsets
    double top_value, bottom_value;   // stress diagram
    int plot;                         // plot flag: the numbers on the chains
    bool load_flag;                   // a single load through a load-carrying member (kinds 0 to 3)
    bool stress_diagram;
    double h_above, h_foot;           // height above the girder and the drawn foot height
    double dl, db;                    // row width and row height, cm (wider where the texts need it)
    int aL, aR, r, e;                 // rows left, right, above/below, stress rows
    double W, H;                      // extents of the drawing
    double k, s, n, small;            // cm per mm, mm per cm, mm per paper mm, half a paper mm
    double paper;                     // cm on the page per mm at the least share the layout draws it
    double origin_x, y_g;             // the girder's reference point (top middle)
    double x0, y0, x1, y1;            // window
    // Print cm from the line of a flange's chain of effective widths to what stands on its
    // texts' side (above a top flange the stiffeners' row beyond, below a bottom flange the
    // flange): room for its texts and the short ones staggered beyond them (db where none).
    double zone_gap[2];               // top, bottom flange
    double row_pitch;                 // print cm between the rows of a flange's chains (db at least)
    ProfileDrawingPlacement placement;  // the girder's placement
};

// Geometry that the print figure and the screen sketch share (mm).
// Height above the girder of what stands on it (rail, load beam, welded plate) and the foot
// height drawn for it; for a support under the bottom flange the height of its block below the
// girder and foot 0; both 0 when nothing stands there.
void Get_Detail_Heights_Above(const DrawingModel& model, double* above, double* foot);
// Width of the girder's drawing: the widest flange, a box girder with its overhangs, a single
// plate (flat bar) with room for its stiffeners on both faces.
double Get_Detail_Girder_Width(const DrawingModel& model);
// Height of the head of a rail of form A (0.4 b_k, at most the worn height) or F (41 mm).
double Get_Detail_Rail_Head_Height(const RailRecord& rail);

// Web lines of the stiffened plates: for rectangular hollow and box girders the left and right
// web's centre lines at the top, the horizontal web width t_h = t_w / cos alpha and the web
// inclination alpha; otherwise the web axis, t_w and 0.
struct DetailWebLines {
    double left, right, t_h, alpha;
    bool hollow;  // types 8 and 16
};
DetailWebLines Get_Detail_Web_Lines(const DetailFrame& f);
// Positions of a group's stiffeners (running sum of its distances) into positions (room for
// DRAWING_STIFFENER_SLOTS); returns the count held to the slots.
int Get_Detail_Stiffener_Positions(const DrawingStiffenerGroup& group, double* positions);
// Width of a stiffener out from its plate: b_fo for C and U, else h.
double Get_Detail_Stiffener_Width(const ProfileRecord& profile);
// Placement of a stiffener on the right face of a web by its type (the profile figures' angle in
// degrees and flips) and the offset o of its reference point along the web from the stiffener's
// centre line: flat bar -90 degrees mirrored, o = t/2; L 180, o = -t/2; C and U 180;
// any other -90.
struct DetailStiffenerPose {
    double angle;
    int flip_horizontal, flip_vertical;
    double o;
};
DetailStiffenerPose Get_Detail_Stiffener_Pose(const ProfileRecord& profile);
// Half the foot of a stiffener on its plate (where its fillet welds sit): t_w / 2, for C and U
// h / 2, for a trapezoid b_fu / 2.
double Get_Detail_Stiffener_Root_Half(const ProfileRecord& profile);
// Height in mm of the figure's lettering (0.3 print cm) at the least share the layout draws the
// figure at, held up to the least lettering there (0 without a scale).
double Get_Detail_Lettering(const DetailFrame& f);
// Across its line (print cm, on its texts' side) of a short dimension's text in a flange's chain of
// effective widths, staggered beyond the texts that fit in its row 1, 2, ...: each row's box
// 0.05 page cm clear of the one before at the least share the layout draws the figure at (the
// first 0.56 at the least).
double Get_Detail_Staggered_Across(const DetailFrame& f, int row);
// The room the chain of effective widths of a flange (DRAWING_GROUP_TOP or _BOTTOM) needs on its
// texts' side (print cm): its outermost staggered row's boxes, 0.05 page cm and an end mark's
// reach beyond them.
double Get_Detail_Zone_Gap(const DetailFrame& f, int index);
// The room between two rows of dimensions (print cm): a text that fits over its line in the least
// lettering at the least share, 0.05 page cm and an end mark's reach.
double Get_Detail_Row_Pitch(const DetailFrame& f);
// True when an ineffective zone of the group (entries 0 to count) is wider than the limit.
bool Has_Detail_Zone_Wider(const DetailFrame& f, int group, double limit);

// Parts of the drawing (Draw_Detail_Cross_Section_Figure calls them in this order).
void Draw_Detail_End_Plate(const DetailFrame& f);
void Draw_Detail_Rib(const DetailFrame& f);
void Draw_Detail_Girder(DetailFrame& f);
void Draw_Detail_Stiffener_Groups(const DetailFrame& f);
void Draw_Detail_Stiffener_Chains(const DetailFrame& f);
void Draw_Detail_Rail_And_Carrier(const DetailFrame& f);
void Draw_Detail_Loads(const DetailFrame& f);
void Draw_Detail_Centroid(const DetailFrame& f);
void Draw_Detail_Stress_Diagram(const DetailFrame& f);
void Draw_Detail_Notch_Points(const DetailFrame& f);

// Colour rows and patterns of the figure.
enum {
    DETAIL_BLACK = 0,
    DETAIL_WELD_GREY = 2,
    DETAIL_LOAD_LIGHT = 3,
    DETAIL_LOAD_RED = 4,
    DETAIL_GIRDER_BLUE = 5,
    DETAIL_STIFFENER_BLUE = 6,
    DETAIL_DARK_BLUE = 7,
    DETAIL_GREEN = 10,
    DETAIL_BROWN = 13,
    DETAIL_LIGHT_GREY = 15,
    DETAIL_PLATE_VIOLET = 16,
};
