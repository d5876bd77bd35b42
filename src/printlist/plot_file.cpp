// Plot exchange file: header tables, entity records and the one PlotFileState.
//
// The state holds the open stream (null: no plot output), the scale and the current pen,
// filling, line type and font, each kept inside its range by its setter; the identifiers of
// points and entities restart at 1 with every header and only grow.  Numbers are written with
// "%lf" (six decimals) unless a record says otherwise; texts stand between the bytes 0xAE and
// 0xAF and are always written as data.
#include "printlist/plot_file.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "base/base.h"

namespace {

PlotFileState g_plot = {nullptr, 0.0, 5, 0, 0, 0, 0, 1, 1};

void Start_State(FILE* stream, double scale) {
    g_plot.stream = stream;
    g_plot.scale = scale;
    g_plot.pen = 0;
    g_plot.filling = 0;
    g_plot.line_type = 0;
    g_plot.font = 0;
    g_plot.next_point = 1;
    g_plot.next_entity = 1;
}

std::string Cut_Title(const char* title) {
    std::string t = title == nullptr ? std::string() : std::string(title);
    if (t.size() > 254) t.resize(254);
    return t;
}

// Extent of the window turned by the angle: the smallest x and y, width and height.
void Turned_Extent(double x0, double y0, double x1, double y1, double angle, double* min_x, double* min_y,
                   double* width, double* height) {
    double xs[4] = {x0, x1, x0, x1};
    double ys[4] = {y0, y0, y1, y1};
    Transform_Points_To_Local(xs, ys, 4, 0.0, 0.0, angle, 1.0);
    *min_x = *std::min_element(xs, xs + 4);
    *min_y = *std::min_element(ys, ys + 4);
    *width = *std::max_element(xs, xs + 4) - *min_x;
    *height = *std::max_element(ys, ys + 4) - *min_y;
}

void Write_Title_Block(FILE* f, const char* title, double width, double height) {
    std::fprintf(f, "xelo-Plenko (1.0)A\n%s\n%lf %lf\n0\n\n", title, width, height);
}

void Write_Pen_Lines(FILE* f, int count) {
    static const char* const widths[7] = {"0.180000", "0.200000", "0.350000", "0.500000",
                                          "0.750000", "1.000000", "0.020000"};
    for (int i = 0; i <= count; ++i)
        for (int k = 0; k < 7; ++k) std::fprintf(f, " %d  %s %d\n", 7 * i + k, widths[k], i);
}

void Write_Font_Table(FILE* f, bool grey) {
    static const char* const colour_fonts =
        " 0 « 0.18  normal  » 0 0 1.800000 0.700000 3.000000 0.000000 1\n"_cp
        " 1 « 0.18  kursiv  » 0 0 1.800000 0.700000 3.000000 15.000000 1\n"_cp
        " 2 « 0.20  normal  » 0 0 2.000000 0.700000 3.000000 0.000000 1\n"_cp
        " 3 « 0.20  kursiv  » 0 0 2.000000 0.700000 3.000000 15.000000 1\n"_cp
        " 4 « 0.35  normal  » 0 1 3.500000 0.700000 3.000000 0.000000 1\n"_cp
        " 5 « 0.35  kursiv  » 0 1 3.500000 0.700000 3.000000 15.000000 1\n"_cp
        " 6 « 0.50  normal  » 0 0 5.000000 0.700000 3.000000 0.000000 1\n"_cp
        " 7 « 0.50  kursiv  » 0 0 5.000000 0.700000 3.000000 15.000000 1\n"_cp
        " 8 « 0.70  normal  » 0 1 7.000000 0.700000 3.000000 0.000000 1\n"_cp
        " 9 « 0.70  kursiv  » 0 1 7.000000 0.700000 3.000000 15.000000 1\n"_cp
        " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1\n"_cp
        " 11 « 1.0   kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n"_cp;
    static const char* const grey_fonts =
        "  0 « 0.18  normal  » 0 0  1.800000 0.700000 3.000000 0.000000 1\n"_cp
        "  1 « 0.18  kursiv  » 0 0  1.800000 0.700000 3.000000 15.000000 1\n"_cp
        "  2 « 0.20  normal  » 0 0  2.000000 0.700000 3.000000 0.000000 1\n"_cp
        "  3 « 0.20  kursiv  » 0 0  2.000000 0.700000 3.000000 15.000000 1\n"_cp
        "  4 « 0.35  normal  » 0 1  3.500000 0.700000 3.000000 0.000000 1\n"_cp
        "  5 « 0.35  kursiv  » 0 1  3.500000 0.700000 3.000000 15.000000 1\n"_cp
        "  6 « 0.50  normal  » 0 0  5.000000 0.700000 3.000000 0.000000 1\n"_cp
        "  7 « 0.50  kursiv  » 0 0  5.000000 0.700000 3.000000 15.000000 1\n"_cp
        "  8 « 0.70  normal  » 0 1  7.000000 0.700000 3.000000 0.000000 1\n"_cp
        "  9 « 0.70  kursiv  » 0 1  7.000000 0.700000 3.000000 15.000000 1\n"_cp
        " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1\n"_cp
        " 11 « 1.00  kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n"_cp;
    std::fputs("-fonts 12\n", f);
    std::fputs(grey ? grey_fonts : colour_fonts, f);
}

// Items 6 to 8 of the header: coordinate system, layers, end of the tables.
void Write_Header_End(FILE* f, double scale, double origin_x, double origin_y) {
    std::fputs("-coordinates 1\n", f);
    std::fprintf(f, " 0 «1:%.0lf» %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n"_cp, 100.0 / scale, 100.0 / scale,
                 origin_x, origin_y);
    std::fputs("-layers 5\n 0 «Folie 1» 1 1 «Schnitt»\n 1 «Folie 2» 1 1 «Bewehrung»\n"_cp
               " 2 «Folie 3» 1 1 «Vermaßung»\n 3 «Folie 4» 1 1 «Schraffur»\n 4 «Folie 5» 1 1 «Texte»\n"_cp,
               f);
    std::fputs("*EOT\n\n", f);
}

void Write_Colour_Header(FILE* f, const char* title, double scale, double origin_x, double origin_y,
                         double width, double height) {
    int count = g_plot.colour_count;
    Write_Title_Block(f, title, width, height);
    std::fputs("*TABLES\n", f);
    std::fprintf(f, "-colors %d\n 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n 5  255 255 0\n", count);
    std::fprintf(f, "-pens %d\n", 7 * (count + 1));
    Write_Pen_Lines(f, count);
    std::fputs("-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n", f);
    Write_Font_Table(f, false);
    std::fprintf(f, "-fillings %d\n", 3 * (count + 1));
    for (int i = 0; i <= count; ++i) {
        std::fprintf(f, " %d -45.000000 1   0 1.000000 %d 0\n", 3 * i, 7 * i + 6);
        std::fprintf(f, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", 3 * i + 1, 7 * i + 6, 7 * i + 6);
        std::fprintf(f, " %d 0.000000 1   0 0.010000 %d 0\n", 3 * i + 2, 7 * i);
    }
    Write_Header_End(f, scale, origin_x, origin_y);
}

void Write_Grey_Header(FILE* f, const char* title, double scale, double origin_x, double origin_y,
                       double width, double height) {
    g_plot.colour_count = 5;
    int count = g_plot.colour_count;
    Write_Title_Block(f, title, width, height);
    std::fputs("*TABLES\n", f);
    std::fputs("-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n 5  230 230 230\n", f);
    std::fprintf(f, "-pens %d\n", 7 * (count + 1) + 1);
    Write_Pen_Lines(f, count);
    std::fprintf(f, " %d  0.0001 %d\n\n", 7 * (count + 1), 5);
    std::fputs("-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n4 1 0 0.1 20.0\n", f);
    Write_Font_Table(f, true);
    std::fprintf(f, "-fillings %d\n", count + 3);
    for (int j = 0; j <= count; ++j) std::fprintf(f, " %d 00.0 1 0 0.20000 %d 0\n", j, 7 * j + 2);
    std::fprintf(f, " %d 0.000000 1   0 1.000000 1 0\n", count + 1);
    std::fprintf(f, " %d 0.000000 1   0 10000.000000 1 4\n", count + 2);
    Write_Header_End(f, scale, origin_x, origin_y);
}

typedef void (*FullHeaderWriter)(FILE*, const char*, double, double, double, double, double);

void Begin_File(FILE* stream, double x0, double y0, double x1, double y1, double scale, double angle,
                const char* title, FullHeaderWriter full, PlenkoHeaderWriter own) {
    std::string t = Cut_Title(title);
    g_plot.stream = stream;
    g_plot.scale = scale;
    if (stream == nullptr) return;
    double min_x, min_y, width, height;
    Turned_Extent(x0, y0, x1, y1, angle, &min_x, &min_y, &width, &height);
    if (own != nullptr)
        own(stream, t.c_str(), -min_x, -min_y, width * scale, height * scale);
    else
        full(stream, t.c_str(), scale, -min_x * scale, -min_y * scale, width * scale, height * scale);
    std::fputs("*ENTITIES\n", stream);
    std::fputs("-setcoorsys 0\n", stream);
    std::fprintf(stream, "-setlayer %d\n", 0);
    Start_State(stream, scale);
}

// One edge of a contour; the format carries the flag and the radius part.
void Write_Edge(int k, int count, double x, double y, const char* format, double radius) {
    int point = g_plot.next_point + k;
    int end = k + 1 < count ? point + 1 : g_plot.next_point;
    std::fprintf(g_plot.stream, format, g_plot.next_entity + k, point, x, y, end, g_plot.pen, radius);
}

void Finish_Contour(int count) {
    g_plot.next_point += count;
    g_plot.next_entity += count;
}

}  // namespace

const PlotFileState& Get_Plot_File_State(void) { return g_plot; }

void Reset_Plot_File_State(void) {
    Start_State(nullptr, 0.0);
    g_plot.colour_count = 5;
}

void Begin_Plenko_Plot_File(FILE* stream, double x0, double y0, double x1, double y1, double scale,
                            double angle, const char* title) {
    Begin_File(stream, x0, y0, x1, y1, scale, angle, title, Write_Colour_Header, nullptr);
}

void Begin_Plenko_Grey_Plot_File(FILE* stream, double x0, double y0, double x1, double y1, double scale,
                                 double angle, const char* title) {
    Begin_File(stream, x0, y0, x1, y1, scale, angle, title, Write_Grey_Header, nullptr);
}

void Begin_Plenko_Plot_File_With_Header(FILE* stream, double x0, double y0, double x1, double y1,
                                        double scale, double angle, const char* title,
                                        PlenkoHeaderWriter header_writer) {
    if (header_writer == nullptr) {
        Begin_Plenko_Plot_File(stream, x0, y0, x1, y1, scale, angle, title);
        return;
    }
    Begin_File(stream, x0, y0, x1, y1, scale, angle, title, nullptr, header_writer);
}

int End_Plenko_Plot_File(void) {
    if (g_plot.stream == nullptr) return 0;
    std::fputs("*EOI\n\n", g_plot.stream);
    // A plot file opened whole (base/whole_files.h) takes its place only now, when complete.
    int result = Close_Whole_File(g_plot.stream) ? 0 : EOF;
    g_plot.stream = nullptr;
    return result;
}

void Set_Plenko_Pen(int n) { g_plot.pen = std::clamp(n, 0, 7 * (g_plot.colour_count + 1) - 1); }

void Set_Plenko_Filling(int n) {
    g_plot.filling = n < 0 ? -1 : std::min(n, 3 * (g_plot.colour_count + 1) - 1);
}

void Set_Plenko_Line_Type(int n) { g_plot.line_type = std::clamp(n, 0, 3); }
void Set_Plenko_Font(int n) { g_plot.font = std::clamp(n, 0, 11); }

void Set_Plenko_Layer(int n) {
    if (g_plot.stream == nullptr) return;
    std::fprintf(g_plot.stream, "-setlayer %d\n", std::clamp(n, 0, 4));
}

void Write_Plenko_Line_Record(double x0, double y0, double x1, double y1) {
    if (g_plot.stream == nullptr) return;
    int start = g_plot.next_point, end = start + 1;
    std::fprintf(g_plot.stream, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", g_plot.next_entity, start, x0, y0,
                 end, g_plot.pen, g_plot.line_type);
    std::fprintf(g_plot.stream, "-point @%d %lf %lf\n", end, x1, y1);
    g_plot.next_entity += 1;
    g_plot.next_point += 2;
}

void Write_Plenko_Text_Record(const char* text, int alignment, double x, double y, double angle) {
    if (g_plot.stream == nullptr) return;
    const char* t = text == nullptr ? "" : text;
    std::fprintf(g_plot.stream, "-text / 1 %d %d 2 1 %d %lf %lf %lf 1.2 0. 0.\n", static_cast<int>(std::strlen(t)) + 1,
                 g_plot.font, alignment, x, y, angle);
    std::fprintf(g_plot.stream, "    «%s»\n"_cp, t);
}

void Write_Plenko_Text_Record_Fixed(const char* text, int alignment, double x, double y, const char* angle_text) {
    if (g_plot.stream == nullptr) return;
    const char* t = text == nullptr ? "" : text;
    std::fprintf(g_plot.stream, "-text / 1 %d %d 2 1 %d %lf %lf %s 1.2 0. 0.\n", static_cast<int>(std::strlen(t)) + 1,
                 g_plot.font, alignment, x, y, angle_text);
    std::fprintf(g_plot.stream, "    «%s»\n"_cp, t);
}

void Write_Plenko_Group_Open(void) {
    if (g_plot.stream != nullptr) std::fputs("-opengroup\n", g_plot.stream);
}

void Write_Plenko_Group_Close(void) {
    if (g_plot.stream != nullptr) std::fputs("-closegroup\n", g_plot.stream);
}

int Begin_Plenko_Area(int further_contours, int first_edge_count) {
    if (g_plot.stream == nullptr || g_plot.filling < 0) return 0;
    std::fprintf(g_plot.stream, "-area / %d %d\n %d", further_contours, g_plot.filling, first_edge_count);
    return 1;
}

void Write_Plenko_Contour_Count(int edge_count) {
    if (g_plot.stream != nullptr) std::fprintf(g_plot.stream, " %d", edge_count);
}

void Write_Plenko_Polygon_Contour(int count, const double* xs, const double* ys) {
    if (g_plot.stream == nullptr || count < 1) return;
    for (int k = 0; k < count; ++k)
        Write_Edge(k, count, xs[k], ys[k], " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 1 0.0 )\n", 0.0);
    Finish_Contour(count);
}

void Write_Plenko_Rectangle_Contour(const double xs[4], const double ys[4]) {
    if (g_plot.stream == nullptr) return;
    for (int k = 0; k < 3; ++k) Write_Edge(k, 4, xs[k], ys[k], " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 0.0 )\n", 0.0);
    Write_Edge(3, 4, xs[3], ys[3], " 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 0 0.0 )\n", 0.0);
    Finish_Contour(4);
}

void Write_Plenko_Circle_Contour(double cx, double y_top, double y_bottom, double r) {
    if (g_plot.stream == nullptr) return;
    Write_Edge(0, 2, cx, y_top, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", r);
    Write_Edge(1, 2, cx, y_bottom, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", r);
    Finish_Contour(2);
}
