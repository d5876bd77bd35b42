// Profile drawings on the software screen and as graphic commands of the print list.
//
// State: the screen style and the graphic style (kept for the run, set by their setters) and the
// screen transform of the last screen drawing, which the ruler's coordinate functions read.
#include "section_engine/profile_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/platform.h"
#include "printlist/printlist.h"
#include "catalogues/catalogues.h"
#include "section_engine/outline_models.h"
#include "section_engine/profile_outline_model.h"
#include "section_engine/outline_polygons.h"

namespace {

// An outline point this close to a node (in both coordinates) is the node itself.
constexpr double kNodeTolerance = 1e-7;
// The round bar is drawn as a regular 60-gon: 60 steps of 6 degrees (pi / 30).
constexpr int kBarPoints = 60;
constexpr double kBarAngleStep = 0.10471975511965977;
// Rulers: all four sides, 4 divisions, bands of 17 pixels in a margin of 20 around the drawing.
constexpr int kRulerSides = 15;
constexpr int kRulerDivisions = 4;
constexpr int kRulerBand = 17;
constexpr int kRulerMargin = 20;

// A function rather than a constant because each colour goes through Nearest_RGB_Color; the setter
// and the reset call it afresh instead of keeping a copy of the first result.
ProfileScreenStyle Default_Screen_Style() {
    return {Nearest_RGB_Color(129, 157, 186), Nearest_RGB_Color(0, 0, 0), 1, Nearest_RGB_Color(237, 228, 203),
            Nearest_RGB_Color(168, 137, 57)};
}

// Order of the values: fill red, green, blue, then line red, green, blue, then pen and pattern.
// That makes a black outline with pen 2 and pattern 0.
constexpr ProfileGraphicStyle kDefaultGraphicStyle = {79, 133, 162, 0, 0, 0, 2, 0};

ProfileScreenStyle screen_style = Default_Screen_Style();
ProfileGraphicStyle graphic_style = kDefaultGraphicStyle;
// All zero until a screen drawing sets it. The pixel-to-section functions divide by its scale, so
// they give usable values only after a drawing.
ProfileScreenTransform transform = {};

// 1 when the outline point is one of the line's nodes at which more than one line meets.
bool At_Joint(const ProfileOutlineModel& model, const ProfileOutlineLine& line, double y, double z) {
    for (int index : {line.start_node, line.end_node}) {
        const ProfileOutlineNode& n = model.nodes[index];
        // The use count keeps free ends apart from joints: a node used by a single line never
        // counts, so the edges at the open end of a plate are still drawn.
        if (n.use_count > 1 && std::fabs(y - n.y) <= kNodeTolerance && std::fabs(z - n.z) <= kNodeTolerance) return true;
    }
    return false;
}

// Whether the edge from outline point j to the next (the last closing to the first) is drawn.
bool Edge_Visible(const ProfileOutlineModel& model, const ProfileOutlineLine& line, int j) {
    // The modulo closes the outline: with 6 points, j = 5 gives k = 0, so the outline needs no
    // repeated first point.
    const int k = (j + 1) % line.outline_point_count;
    // One end at a joint is enough to hide the edge. Both edges that meet at a shared node
    // therefore disappear, and joined lines look like one piece instead of showing a seam.
    return !At_Joint(model, line, line.outline_y[j], line.outline_z[j]) &&
           !At_Joint(model, line, line.outline_y[k], line.outline_z[k]);
}

// Fit_Scale divides by both extents, so callers must pass this test first. An empty model, or one
// that is flat in either direction, fails it.
bool Has_Extents(const ProfileOutlineModel* model) {
    return model->y_max - model->y_min > 0.0 && model->z_max - model->z_min > 0.0;
}

// The largest scale at which a width w and a height h fit the available width and height.
double Fit_Scale(double available_width, double available_height, double w, double h) {
    // The smaller ratio wins, so one scale serves both directions and nothing is distorted. For
    // 400 by 300 available and a section 100 wide and 200 high, min(4, 1.5) = 1.5 gives a drawing
    // of 150 by 300. The spare width stays on one side, as nothing is centred.
    return std::min(available_width / w, available_height / h);
}

// Sets the screen transform; then the rulers around the drawing when they are switched on.
void Set_Screen_Transform(int left, int top, double y_max, double z_min, double scale, double y_min, double z_max) {
    // This has to come before the ruler calls, because the viewport below is computed with the
    // mapping functions that read it. It is stored even when the rulers are off.
    transform = {left, top, static_cast<float>(y_max), static_cast<float>(z_min), static_cast<float>(scale)};
    if (!screen_style.rulers) return;
    Set_Lineal_Type(kRulerSides);
    Set_Lineal_Color(screen_style.first_ruler_colour, screen_style.second_ruler_colour, kRulerDivisions);
    // The mapping runs against y, so y_min gives the right edge and z_max the bottom edge; left
    // and top already belong to y_max and z_min.
    Set_Lineal_Viewport(kRulerBand, left - kRulerMargin, top - kRulerMargin,
                        Map_Y_to_Screen_X(static_cast<float>(y_min)) + kRulerMargin,
                        Map_Z_to_Screen_Y(static_cast<float>(z_max)) + kRulerMargin);
    // The functions take no context and read the shared transform when called, so they describe
    // the latest screen drawing, not necessarily the one they were installed for.
    Set_Lineal_Transform(Map_Y_to_Screen_X, Map_Z_to_Screen_Y, Map_Screen_X_to_Y, Map_Screen_Y_to_Z);
    Draw_Lineal();
}

// A polygon of section points turned into pixels.
struct PixelPolygon {
    std::vector<int> x, y;
    void Add(double py, double pz) {
        x.push_back(Map_Y_to_Screen_X(static_cast<float>(py)));
        y.push_back(Map_Z_to_Screen_Y(static_cast<float>(pz)));
    }
    int Count() const { return static_cast<int>(x.size()); }
    // Leaves the fill colour set as the foreground colour. Callers must choose the line colour
    // before drawing edges and restore the old colour at the end.
    void Fill(int colour) const {
        pxFgc(colour);
        pxFill(Count(), x.data(), y.data());
    }
    // Draws in the current foreground colour. The last edge wraps to point 0, so the polygon is
    // stored without a closing copy.
    void Edge(int j) const {
        const int k = (j + 1) % Count();
        pxLine(x[j], y[j], x[k], y[k]);
    }
};

// Each line is filled and edged before the next one starts, so where lines overlap, a later fill
// covers earlier edges. The caller's foreground colour is saved first and put back at the end.
void Draw_Model_Lines(const ProfileOutlineModel& model) {
    const int colour = pxQFgc();
    for (int i = 0; i < model.line_count; ++i) {
        const ProfileOutlineLine& line = model.lines[i];
        if (line.outline_point_count <= 1) continue;
        PixelPolygon polygon;
        for (int j = 0; j < line.outline_point_count; ++j) polygon.Add(line.outline_y[j], line.outline_z[j]);
        polygon.Fill(screen_style.fill_colour);
        pxFgc(screen_style.line_colour);
        // Polygon and outline share the index j, because every outline point was added above in
        // order, even those at joints; skipping a point there would shift the edges.
        for (int j = 0; j < line.outline_point_count; ++j)
            if (Edge_Visible(model, line, j)) polygon.Edge(j);
    }
    pxFgc(colour);
}

// Placement of section points in a figure window: (x0 + s (y_max - y), y0 + s (z_max - z)).
struct GraphicPlacement {
    // y is mirrored as on the screen, but z is measured from z_max, whereas the screen transform
    // measures it from z_min. The corner (y_max, z_max) lands on (x0, y0).
    double x0, y0, y_max, z_max, scale;
    double X(double y) const { return x0 + scale * (y_max - y); }
    double Y(double z) const { return y0 + scale * (z_max - z); }
};

// The count in the command must equal the number of coordinate lines after it, so both come from
// the same argument.
void Write_Polygon(FILE* stream, const GraphicPlacement& at, int count, const double* ys, const double* zs) {
    Write_OLI_Graphic_Command(stream, " 18 %d\n", count);
    for (int j = 0; j < count; ++j) Write_OLI_Graphic_Command(stream, " %f %f\n", at.X(ys[j]), at.Y(zs[j]));
}

// One edge: both points on one command line.
void Write_Edge(FILE* stream, const GraphicPlacement& at, double ya, double za, double yb, double zb) {
    Write_OLI_Graphic_Command(stream, "1 %f %f", at.X(ya), at.Y(za));
    Write_OLI_Graphic_Command(stream, " %f %f\n", at.X(yb), at.Y(zb));
}

// The filled area of the following polygon: colour, then the fill pattern 33.
void Write_Fill_Colour(FILE* stream, int red, int green, int blue) {
    Write_OLI_Graphic_Command(stream, " 61\n");
    Write_OLI_Graphic_Command(stream, " 50 %d %d %d\n", red, green, blue);
    Write_OLI_Graphic_Command(stream, " 59\n");
    Write_OLI_Graphic_Command(stream, " 20 33\n");
}

// Belongs between a polygon and its edges, so that the edges no longer use the fill colour. Unlike
// the fill sequence it ends with 60 and sets no pattern.
void Write_Line_Colour(FILE* stream, int red, int green, int blue) {
    Write_OLI_Graphic_Command(stream, " 61\n");
    Write_OLI_Graphic_Command(stream, " 50 %d %d %d\n", red, green, blue);
    Write_OLI_Graphic_Command(stream, " 60\n");
}

// The 60 corners of the round bar of radius r around the origin.
void Round_Bar_Points(double r, double* ys, double* zs) {
    // Corner 0 is (r, 0) and corner 15, at 15 * 6 = 90 degrees, is (0, r). The last one, 59, lies
    // at 354 degrees, so the first is not repeated and users must wrap around to close the bar.
    for (int k = 0; k < kBarPoints; ++k) {
        ys[k] = r * std::cos(k * kBarAngleStep);
        zs[k] = r * std::sin(k * kBarAngleStep);
    }
}

}  // namespace

int Set_Profile_Screen_Style(int fill_colour, int line_colour, int rulers, int first_ruler_colour,
                             int second_ruler_colour) {
    const ProfileScreenStyle d = Default_Screen_Style();
    // The choice is made for each colour separately, and the fallback is the built-in default, not
    // the colour set before.
    auto pick = [](int colour, int fallback) { return colour == PROFILE_DEFAULT_COLOUR ? fallback : colour; };
    screen_style = {pick(fill_colour, d.fill_colour), pick(line_colour, d.line_colour), rulers,
                    pick(first_ruler_colour, d.first_ruler_colour), pick(second_ruler_colour, d.second_ruler_colour)};
    return rulers;
}

// The reference is to the live style, so a later setter or reset changes what the caller sees
// through it; copy it to keep the old values.
const ProfileScreenStyle& Get_Profile_Screen_Style(void) { return screen_style; }

// Stores all values as given; there is no default marker as for the screen colours.
// Reset_Profile_Drawing brings the defaults back.
void Set_Profile_Graphic_Style(int fill_red, int fill_green, int fill_blue, int line_red, int line_green, int line_blue,
                               int pen, int pattern) {
    graphic_style = {fill_red, fill_green, fill_blue, line_red, line_green, line_blue, pen, pattern};
}

const ProfileGraphicStyle& Get_Profile_Graphic_Style(void) { return graphic_style; }

void Reset_Profile_Drawing(void) {
    screen_style = Default_Screen_Style();
    graphic_style = kDefaultGraphicStyle;
    transform = {};
}

void Draw_Profile_Outline_Model(ProfileOutlineModel* model, int left, int top, int right, int bottom) {
    if (model == nullptr) return;
    // The extents tested next and the outline points drawn later are read after this call, which
    // works on the caller's model; that is why the parameter is not const.
    Calc_Profile_Outline_Model(model);
    if (!Has_Extents(model)) return;
    const double s = Fit_Scale(right - left, bottom - top, model->y_max - model->y_min, model->z_max - model->z_min);
    Set_Screen_Transform(left, top, model->y_max, model->z_min, s, model->y_min, model->z_max);
    Draw_Model_Lines(*model);
}

void Draw_Profile_Outline_Model_If_Any(ProfileOutlineModel* model, int left, int top, int right, int bottom) {
    Draw_Profile_Outline_Model(model, left, top, right, bottom);
}

void Draw_Round_Bar_Profile(double diameter, int left, int top, int right, int bottom) {
    // Written as a negation so that a diameter that is not a number is rejected along with zero
    // and negative ones.
    if (!(diameter > 0.0)) return;
    const double r = diameter / 2.0;
    // The bar is centred on the origin, so its extents are -r to r both ways and its width and
    // height both equal the diameter.
    Set_Screen_Transform(left, top, r, -r, Fit_Scale(right - left, bottom - top, diameter, diameter), -r, r);
    double ys[kBarPoints], zs[kBarPoints];
    Round_Bar_Points(r, ys, zs);
    PixelPolygon polygon;
    for (int k = 0; k < kBarPoints; ++k) polygon.Add(ys[k], zs[k]);
    const int colour = pxQFgc();
    polygon.Fill(screen_style.fill_colour);
    pxFgc(screen_style.line_colour);
    for (int k = 0; k < kBarPoints; ++k) polygon.Edge(k);
    pxFgc(colour);
}

const ProfileScreenTransform& Get_Profile_Screen_Transform(void) { return transform; }

// The cast cuts the fraction off towards zero. With y_ref 50, scale 2 and x0 100, y = 20 gives (50
// - 20) * 2 + 100 = 160.
int Map_Y_to_Screen_X(float y) { return static_cast<int>((transform.y_ref - y) * transform.scale + transform.x0); }
int Map_Z_to_Screen_Y(float z) { return static_cast<int>((z - transform.z_ref) * transform.scale + transform.y0); }
// Inverse of Map_Y_to_Screen_X: with the same numbers, pixel 160 gives 50 - 60 / 2 = 20. The
// fraction lost in the cast does not come back, so a round trip can be off by up to a pixel.
float Map_Screen_X_to_Y(int x) { return transform.y_ref - (x - transform.x0) / transform.scale; }
float Map_Screen_Y_to_Z(int y) { return (y - transform.y0) / transform.scale + transform.z_ref; }

void Print_Profile_Outline_Graphic(FILE* stream, ProfileOutlineModel* model, double x0, double y0, double x1,
                                   double y1) {
    if (stream == nullptr || model == nullptr) return;
    Calc_Profile_Outline_Model(model);
    if (!Has_Extents(model)) return;
    // The placement is local to this call, so printing leaves the screen transform, and with it
    // the rulers' coordinates, unchanged.
    const GraphicPlacement at = {
        x0, y0, model->y_max, model->z_max,
        Fit_Scale(x1 - x0, y1 - y0, model->y_max - model->y_min, model->z_max - model->z_min)};
    const ProfileGraphicStyle& g = graphic_style;
    Write_OLI_Graphic_Command(stream, "  4 %d\n", g.pen);
    Write_OLI_Graphic_Command(stream, " 20 %d\n", g.pattern);
    for (int i = 0; i < model->line_count; ++i) {
        const ProfileOutlineLine& line = model->lines[i];
        const int n = line.outline_point_count;
        if (n < 2) continue;
        // Colour and pattern are written again for every line, because the line colour written for
        // the previous line's edges would otherwise still apply to this fill.
        Write_Fill_Colour(stream, g.fill_red, g.fill_green, g.fill_blue);
        Write_OLI_Graphic_Command(stream, " 60\n");
        Write_Polygon(stream, at, n, line.outline_y, line.outline_z);
        Write_Line_Colour(stream, g.line_red, g.line_green, g.line_blue);
        for (int j = 0; j < n; ++j)
            if (Edge_Visible(*model, line, j))
                Write_Edge(stream, at, line.outline_y[j], line.outline_z[j], line.outline_y[(j + 1) % n],
                           line.outline_z[(j + 1) % n]);
    }
}

// Pen and colours are fixed here and equal the default graphic style, so Set_Profile_Graphic_Style
// does not affect round bars.
void Print_Round_Bar_Profile_Graphic(FILE* stream, double diameter, double x0, double y0, double x1, double y1) {
    if (stream == nullptr || !(diameter > 0.0)) return;
    const double r = diameter / 2.0;
    const GraphicPlacement at = {x0, y0, r, r, Fit_Scale(x1 - x0, y1 - y0, diameter, diameter)};
    double ys[kBarPoints], zs[kBarPoints];
    Round_Bar_Points(r, ys, zs);
    Write_OLI_Graphic_Command(stream, " 4 2\n");
    Write_Fill_Colour(stream, 79, 133, 162);
    Write_OLI_Graphic_Command(stream, " 60\n");
    Write_Polygon(stream, at, kBarPoints, ys, zs);
    Write_Line_Colour(stream, 0, 0, 0);
    for (int k = 0; k < kBarPoints; ++k)
        Write_Edge(stream, at, ys[k], zs[k], ys[(k + 1) % kBarPoints], zs[(k + 1) % kBarPoints]);
}

// Prints the program-wide polygon set as it stands, so that set must have been calculated or built
// beforehand. Without an outer contour the extents call returns 0 and nothing is written.
void Print_Profile_Outline_Polygons_Graphic(FILE* stream, double x0, double y0, double x1, double y1) {
    double y_min = 0.0, y_max = 0.0, z_min = 0.0, z_max = 0.0;
    if (stream == nullptr || !Get_Profile_Outline_Extents(&y_min, &y_max, &z_min, &z_max)) return;
    if (!(y_max - y_min > 0.0) || !(z_max - z_min > 0.0)) return;
    const GraphicPlacement at = {x0, y0, y_max, z_max, Fit_Scale(x1 - x0, y1 - y0, y_max - y_min, z_max - z_min)};
    Write_OLI_Graphic_Command(stream, " 4 2\n");
    const int contours = Get_Profile_Outline_Contour_Count();
    for (int c = 0; c < contours; ++c) {
        Write_Fill_Colour(stream, 104, 156, 104);
        // Loop 0 is the contour and loops 1 and up are its holes. The contour must come first,
        // since the holes are painted over its fill.
        const int loops = 1 + Get_Profile_Outline_Hole_Count(c);
        for (int loop = 0; loop < loops; ++loop) {
            if (loop > 0) {  // the hole is filled white
                Write_OLI_Graphic_Command(stream, " 61\n");
                Write_OLI_Graphic_Command(stream, " 50 255 255 255\n");
                Write_OLI_Graphic_Command(stream, " 59\n");
                Write_OLI_Graphic_Command(stream, " 20  0\n");
            }
            // The edge count is also the number of distinct points, as the closing copy is left
            // out; the modulo in the edge loop closes the outline again.
            const int n = Get_Profile_Outline_Loop_Edge_Count(c, loop);
            std::vector<double> ys(static_cast<std::size_t>(n)), zs(static_cast<std::size_t>(n));
            for (int k = 0; k < n; ++k) {
                double arc_height = 0.0;
                // The arc height is fetched only because the call returns it. Edges are written as
                // straight lines, so round shapes need a set whose arcs were already split into
                // points.
                Get_Profile_Outline_Point(c, loop, k, &ys[k], &zs[k], &arc_height);
            }
            Write_OLI_Graphic_Command(stream, " 60\n");
            Write_Polygon(stream, at, n, ys.data(), zs.data());
            Write_Line_Colour(stream, 0, 0, 0);
            for (int k = 0; k < n; ++k) Write_Edge(stream, at, ys[k], zs[k], ys[(k + 1) % n], zs[(k + 1) % n]);
        }
    }
}

namespace {

// The database record of the name with its outline model (null for a round bar); false when the
// database does not hold the name.
bool Database_Profile(const char* name, ProfileOutlineModel** model, double* diameter) {
    const ProfileDatabaseRecord* record = name != nullptr ? Get_Profile_Database_Record(name) : nullptr;
    // Returns before either output is written; callers initialise both and stop on false.
    if (record == nullptr) return false;
    *model = Make_Database_Profile_Outline_Model(record);
    *diameter = *model == nullptr && record->type_letter == 'O' ? record->values[0] : 0.0;
    // Also true when there is neither a model nor a round bar. The diameter is then 0, and the
    // round bar functions return without drawing anything.
    return true;
}

}  // namespace

void Draw_Database_Profile(const char* name, int left, int top, int right, int bottom) {
    ProfileOutlineModel* model = nullptr;
    double diameter = 0.0;
    if (!Database_Profile(name, &model, &diameter)) return;
    if (model != nullptr) {
        Draw_Profile_Outline_Model(model, left, top, right, bottom);
        // The model was made for this call alone and drawing does not release it, so it is freed
        // here, after its last use.
        Free_Profile_Outline_Model(model);
    } else {
        Draw_Round_Bar_Profile(diameter, left, top, right, bottom);
    }
}

void Print_Database_Profile_Graphic(FILE* stream, const char* name, double x0, double y0, double x1, double y1) {
    // Tested before the lookup, so that no model is created when there is nowhere to print it.
    if (stream == nullptr) return;
    ProfileOutlineModel* model = nullptr;
    double diameter = 0.0;
    if (!Database_Profile(name, &model, &diameter)) return;
    if (model != nullptr) {
        Print_Profile_Outline_Graphic(stream, model, x0, y0, x1, y1);
        Free_Profile_Outline_Model(model);
    } else {
        Print_Round_Bar_Profile_Graphic(stream, diameter, x0, y0, x1, y1);
    }
}
