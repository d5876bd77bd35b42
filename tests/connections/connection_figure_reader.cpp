// Reading back connection figures and rendering them to PDF for the connection tests.
#include "connections/connection_figure_reader.h"

#include <sys/stat.h>

#include <sstream>

#include "base/base.h"
#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "printlist/printlist.h"

namespace {

bool Near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

bool Same_Point(const FigurePoint& a, const FigurePoint& b, double tolerance) {
    return Near(a.x, b.x, tolerance) && Near(a.y, b.y, tolerance);
}

// Distance of p from the segment a-b.
double Off_Segment(FigurePoint p, FigurePoint a, FigurePoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

}  // namespace

bool ConnectionFigure::Has_Polygon(const std::vector<FigurePoint>& points, double tolerance) const {
    for (const auto& p : polygons) {
        if (p.size() != points.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < p.size() && same; ++i) same = Same_Point(p[i], points[i], tolerance);
        if (same) return true;
    }
    return false;
}

bool ConnectionFigure::Has_Rectangle(double x0, double y0, double x1, double y1, double tolerance) const {
    const FigurePoint lo{std::fmin(x0, x1), std::fmin(y0, y1)}, hi{std::fmax(x0, x1), std::fmax(y0, y1)};
    for (const auto& r : rectangles)
        if (Same_Point(r[0], lo, tolerance) && Same_Point(r[1], hi, tolerance)) return true;
    return false;
}

bool ConnectionFigure::Has_Line(double x0, double y0, double x1, double y1, double tolerance) const {
    const FigurePoint a{x0, y0}, b{x1, y1};
    for (const auto& l : lines)
        if ((Same_Point(l[0], a, tolerance) && Same_Point(l[1], b, tolerance)) ||
            (Same_Point(l[0], b, tolerance) && Same_Point(l[1], a, tolerance)))
            return true;
    return false;
}

int ConnectionFigure::Lines_On(double x0, double y0, double x1, double y1, double tolerance) const {
    int n = 0;
    for (const auto& l : lines)
        if (Off_Segment(l[0], {x0, y0}, {x1, y1}) <= tolerance && Off_Segment(l[1], {x0, y0}, {x1, y1}) <= tolerance &&
            !Same_Point(l[0], l[1], tolerance))
            ++n;
    return n;
}

int ConnectionFigure::Count_Text(const std::string& text) const {
    int n = 0;
    for (const auto& t : texts) n += t == text;
    return n;
}

bool ConnectionFigure::Has_Text_At(const std::string& text, double x, double y, double tolerance) const {
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i] == text && Same_Point(text_points[i], {x, y}, tolerance)) return true;
    return false;
}

ConnectionFigure Read_Connection_Figure(const std::string& text, double F) {
    ConnectionFigure f;
    const std::size_t start = text.find("#SHOWGRAFIC\n");
    if (start == std::string::npos) return f;
    f.found = true;
    std::vector<std::string> lines = Lines_Of(text.substr(start));
    // #SHOWGRAFIC, two caption lines, -1, the window, then the commands up to " -1".
    if (lines.size() < 5) return f;
    std::istringstream window(lines[4]);
    for (double& w : f.window) window >> w;
    for (std::size_t i = 5; i < lines.size() && lines[i] != " -1"; ++i) {
        const std::string& l = lines[i];
        const std::size_t open = l.find('\xAE');
        if (open != std::string::npos) {
            f.texts.push_back(l.substr(open + 1, l.find('\xAF', open) - open - 1));
            std::istringstream head(l.substr(0, open));
            int command = 0;
            FigurePoint p{0, 0};
            head >> command >> p.x >> p.y;
            f.text_points.push_back({p.x / F, p.y / F});
            continue;
        }
        std::istringstream in(l);
        int command = 0;
        if (!(in >> command)) continue;
        if (command == 18) {
            int n = 0;
            in >> n;
            std::vector<FigurePoint> points(static_cast<std::size_t>(n));
            for (auto& p : points) in >> p.x >> p.y, p.x /= F, p.y /= F;
            f.polygons.push_back(points);
        } else if (command == 24) {
            double x0, y1, x1, y0;
            in >> x0 >> y1 >> x1 >> y0;
            f.rectangles.push_back({{std::fmin(x0, x1) / F, std::fmin(y0, y1) / F},
                                    {std::fmax(x0, x1) / F, std::fmax(y0, y1) / F}});
        } else if (command == 1) {
            double x0, y0, x1, y1;
            in >> x0 >> y0 >> x1 >> y1;
            f.lines.push_back({{x0 / F, y0 / F}, {x1 / F, y1 / F}});
        }
    }
    return f;
}

std::string Write_Figures_Pdf(const std::string& name, const std::function<void(FILE*)>& draw) {
    mkdir("figures", 0755);
    Reset_OLI_Writer();
    Reset_OLI_Heading_Writer();
    Reset_OLI_Graphic_State();
    Set_Base_Path(("figures/" + name).c_str());
    Set_Print_List_Suffix(".OLI");
    FILE* f = Open_Position_Print_List("1", "Anschluss", 0, 6.0, 0);
    if (f == nullptr) return "";
    draw(f);
    Close_OLI_Open_Text(f);
    if (!Close_Position_Print_List(f)) return "";
    const std::string oli = "figures/" + name + ".OLI", pdf = "figures/" + name + ".pdf";
    OliRenderReport report;
    if (Render_Oli_File_To_Pdf(oli.c_str(), pdf.c_str(), &report) != 0 || !report.diagnostics.empty()) return "";
    return pdf;
}
