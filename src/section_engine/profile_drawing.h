// Profile drawings: a profile outline model, a solid round bar or the current outline polygon set
// drawn on the software screen (input pages that show the chosen profile) or written as graphic
// commands of a print-list figure (printed protocols).
//
// A model is drawn line by line: each line's region (its outline from the engine) is filled and
// its visible edges are stroked; an edge that ends in a node where more than one line meets is
// left out, so the cuts inside joints stay invisible while free ends stay closed.  The outline
// polygons are drawn contour by contour with their holes filled white.
//
// Screen: a section point (y, z) lies at pixel x = x0 + s (y_ref - y), pixel y = y0 + s (z - z_ref)
// (the section's y axis to the left, z downwards); every screen drawing sets this transform, and
// the ruler reads it through the four Map_ functions until the next drawing.  Graphic commands:
// a point lies at (x0 + s (y_max - y), y0 + s (z_max - z)) in the figure's window, whose vertical
// axis points upwards.  In both s is the largest scale at which the extents fit the rectangle.
//
// The model's outlines come from the engine's outline analysis (profile_outline_model.h): it
// draws nothing unless DWQBOutlineMode is on.
#pragma once

#include <cstdio>

#include "section_engine/profile_outline_model.h"

// A colour argument of Set_Profile_Screen_Style that asks for the default.
constexpr int PROFILE_DEFAULT_COLOUR = 0x40000000;

// Colours of the screen drawings (screen colour values) and the ruler switch.
struct ProfileScreenStyle {
    int fill_colour;          // default RGB (129, 157, 186)
    int line_colour;          // default RGB (0, 0, 0)
    int rulers;               // non-zero: rulers along the drawing (default 1)
    int first_ruler_colour;   // default RGB (237, 228, 203)
    int second_ruler_colour;  // default RGB (168, 137, 57)
};

// Colours, pen and pattern of the graphic commands of a model.
struct ProfileGraphicStyle {
    int fill_red, fill_green, fill_blue;  // default 79, 133, 162
    int line_red, line_green, line_blue;  // default 0, 0, 0
    int pen;                              // default 2
    int pattern;                          // default 0
};

// The transform of the last screen drawing.
struct ProfileScreenTransform {
    int x0, y0;    // left and top pixel
    float y_ref;   // the largest y of the drawing
    float z_ref;   // the smallest z
    float scale;   // pixels per unit
};

// ---- Styles ----
// Sets the screen colours and the ruler switch; PROFILE_DEFAULT_COLOUR gives a colour its
// default.  Returns the ruler switch.
int Set_Profile_Screen_Style(int fill_colour, int line_colour, int rulers, int first_ruler_colour,
                             int second_ruler_colour);
const ProfileScreenStyle& Get_Profile_Screen_Style(void);
// Sets the colours (0..255 each), pen and pattern of the graphic commands.
void Set_Profile_Graphic_Style(int fill_red, int fill_green, int fill_blue, int line_red, int line_green, int line_blue,
                               int pen, int pattern);
const ProfileGraphicStyle& Get_Profile_Graphic_Style(void);
// Both styles back to their defaults and the transform to zero (tests).
void Reset_Profile_Drawing(void);

// ---- Screen ----
// Calculates the model's outline and draws it into the pixel rectangle, with rulers when they
// are switched on.  Nothing for a null model or when the model's width or height is not positive.
void Draw_Profile_Outline_Model(ProfileOutlineModel* model, int left, int top, int right, int bottom);
// The same; the name of the callers that may hold no model.
void Draw_Profile_Outline_Model_If_Any(ProfileOutlineModel* model, int left, int top, int right, int bottom);
// A solid round bar of the diameter (a profile without outline model): a 60-gon around the
// origin scaled so that the diameter fits the rectangle, filled, stroked and with rulers as a
// model.  Nothing for a diameter that is not positive.
void Draw_Round_Bar_Profile(double diameter, int left, int top, int right, int bottom);
// The profile of the database under its name: its outline model drawn as above and freed; a
// profile without outline model (the solid round bar, type letter O) as a round bar of its first
// value as diameter.  Nothing for a name that the database does not hold.
void Draw_Database_Profile(const char* name, int left, int top, int right, int bottom);
const ProfileScreenTransform& Get_Profile_Screen_Transform(void);
// The coordinate functions of the transform, handed to the ruler: a section value to its pixel
// (truncated towards zero), and a pixel back to the section value.
int Map_Y_to_Screen_X(float y);
int Map_Z_to_Screen_Y(float z);
float Map_Screen_X_to_Y(int x);
float Map_Screen_Y_to_Z(int y);

// ---- Graphic commands ----
// Calculates the model's outline and writes its graphic commands (pen, pattern, then per line
// the filled region and its visible edges, in the graphic style) into the window (x0, y0)-(x1, y1)
// of the open figure.  Nothing for a null stream or model, or extents that are not positive.
void Print_Profile_Outline_Graphic(FILE* stream, ProfileOutlineModel* model, double x0, double y0, double x1,
                                   double y1);
// The solid round bar as graphic commands: the filled 60-gon and its 60 edges, in the fixed
// colours of the database drawing (fill 79 133 162, outline black, pen 2).  Nothing for a null
// stream or a diameter that is not positive.
void Print_Round_Bar_Profile_Graphic(FILE* stream, double diameter, double x0, double y0, double x1, double y1);
// The database profile of the name as graphic commands (as Draw_Database_Profile).
void Print_Database_Profile_Graphic(FILE* stream, const char* name, double x0, double y0, double x1, double y1);
// The current outline polygon set (outline_polygons.h) as graphic commands: every outer contour
// filled green with its holes filled white, every loop stroked black.  Nothing for a null
// stream, a set without contours or extents that are not positive.
void Print_Profile_Outline_Polygons_Graphic(FILE* stream, double x0, double y0, double x1, double y1);
