// Reading back the graphic block of a connection drawing: the window, the filled polygons and
// rectangles, the lines and the texts in model units (mm of the drawing), so that the tests can
// compare the drawn geometry with values worked out by hand; and a print list of figures
// rendered to a PDF page for people to look at.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "printlist/graphics_fixture.h"

struct FigurePoint {
    double x, y;
};

struct ConnectionFigure {
    bool found = false;
    double window[4] = {0, 0, 0, 0};  // x0 x1 y0 y1 in print units
    std::vector<std::vector<FigurePoint>> polygons;
    std::vector<std::vector<FigurePoint>> rectangles;  // two corners, lower left and upper right
    std::vector<std::vector<FigurePoint>> lines;
    std::vector<std::string> texts;
    std::vector<FigurePoint> text_points;  // anchor of each text (commands 2, 3, 9, 10)

    bool Has_Polygon(const std::vector<FigurePoint>& points, double tolerance = 0.002) const;
    bool Has_Rectangle(double x0, double y0, double x1, double y1, double tolerance = 0.002) const;
    bool Has_Line(double x0, double y0, double x1, double y1, double tolerance = 0.002) const;
    // Number of lines that lie on the segment (both ends on it).
    int Lines_On(double x0, double y0, double x1, double y1, double tolerance = 0.002) const;
    int Count_Text(const std::string& text) const;
    // True when the text stands at the point.
    bool Has_Text_At(const std::string& text, double x, double y, double tolerance = 0.002) const;
};

// The first graphic block of the text read at the scale F (print units per model unit).
ConnectionFigure Read_Connection_Figure(const std::string& text, double F);

// Writes a print list with the figures that draw() writes into figures/<name>.OLI below the
// working folder of the tests and renders it to figures/<name>.pdf; the PDF's path, or "" when
// either could not be written.
std::string Write_Figures_Pdf(const std::string& name, const std::function<void(FILE*)>& draw);
