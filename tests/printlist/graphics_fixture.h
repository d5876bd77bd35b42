// Fixture of the graphics-writer tests: clean graphic and plot states, the print list and the
// plot file in temporary files, and helpers to read back what a primitive wrote.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "print_list_capture.h"
#include "printlist/graphic_lines.h"
#include "printlist/graphics_writer.h"
#include "printlist/plot_file.h"
#include "printlist/print_list_writer.h"

class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_OLI_Writer();  // no writer state of an earlier test (an open paragraph, a pending end)
        Reset_OLI_Graphic_State();
        Reset_Plot_File_State();
    }
    void TearDown() override {
        Reset_OLI_Graphic_State();
        Reset_Plot_File_State();  // the plot capture closes its own file
    }

    // A figure over the window with the scales; what it writes is taken as already seen.
    void Begin(double x0, double y0, double x1, double y1, double x_scale, double y_scale, double angle = 0.0) {
        Begin_OLI_Figure(out.stream(), x0, y0, x1, y1, x_scale, y_scale, angle, nullptr);
        Mark();
    }
    // Opens the plot file for the window (scale 1); its header is taken as seen.
    void Open_Plot(double x0, double y0, double x1, double y1) {
        Begin_Plenko_Plot_File(plot.stream(), x0, y0, x1, y1, 1.0, 0.0, "Test");
        plot_seen_ = plot.Text().size();
    }
    // Everything written since the last mark, and a new mark.
    std::string Written() {
        std::string text = out.Text();
        std::string part = text.substr(seen_);
        seen_ = text.size();
        return part;
    }
    std::string Plot_Written() {
        std::string text = plot.Text();
        std::string part = text.substr(plot_seen_);
        plot_seen_ = text.size();
        return part;
    }
    void Mark() {
        seen_ = out.Text().size();
        plot_seen_ = plot.Text().size();
    }

    PrintListCapture out;
    PrintListCapture plot;

private:
    std::size_t seen_ = 0;
    std::size_t plot_seen_ = 0;
};

// The lines of a text (without their line ends).
inline std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Lines that begin with the prefix.
inline std::vector<std::string> Lines_Starting(const std::string& text, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : Lines_Of(text))
        if (line.compare(0, prefix.size(), prefix) == 0) found.push_back(line);
    return found;
}

// printf into a std::string (for expected command lines computed from the geometry).
template <typename... Args>
std::string Format(const char* format, Args... args) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

// The numbers of a command line after its command word.
inline std::vector<double> Numbers_Of(const std::string& line) {
    std::vector<double> values;
    std::istringstream in(line);
    std::string word;
    in >> word;
    for (double v; in >> v;) values.push_back(v);
    return values;
}
