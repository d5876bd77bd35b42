// Test viewer of print-list figures on the software screen, and the expected-file comparison.
// The viewer keeps its drawing state (colour, line weight and type, pattern, text height and
// angle) per figure, with one saved copy for commands 30 and 31.
#include "figure_render.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/platform.h"

namespace {

struct ViewState {
    int colour = 0x000000;
    double weight = 0;   // line weight, print units
    int dashed = 0;      // screen line style
    int pattern = 64;  // a figure starts with the solid fill until a pattern is chosen
    double text_height = 0.3;
    double text_angle = 0;  // degrees
};

struct Viewer {
    double x0 = 0, x1 = 1, y0 = 0, y1 = 1;  // window in print units
    double scale = 40;                      // pixels per print unit
    int left = 0, bottom = 0;               // pixel of the window's first corner
    ViewState state, saved;

    int Px(double x) const { return left + static_cast<int>(std::lround((x - x0) / (x1 - x0) * std::fabs(x1 - x0) * scale)); }
    int Py(double y) const { return bottom - static_cast<int>(std::lround((y - y0) / (y1 - y0) * std::fabs(y1 - y0) * scale)); }
};

// Grey of a fill pattern: 0 is the blank fill, 64 the full one.
int Pattern_Colour(int pattern) {
    if (pattern <= 0) return 0xFFFFFF;
    int level = 230 - std::min(pattern, 64) * 230 / 64;
    return (level << 16) | (level << 8) | level;
}

// The text between the bytes 0xAE and 0xAF, with the print-list mark-up (0xCE and its code
// byte) taken out.
std::string Text_Of(const std::string& line) {
    std::size_t open = line.find('\xAE'), close = line.rfind('\xAF');
    if (open == std::string::npos || close == std::string::npos || close < open) return "";
    std::string raw = line.substr(open + 1, close - open - 1), text;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\xCE') {
            ++i;
            continue;
        }
        text += raw[i];
    }
    return text;
}

void Select_Font(const Viewer& v) {
    double pixels = v.state.text_height * v.scale;
    pxSFnt(pixels < 13 ? 0x1002 : pixels < 15 ? 0x1000 : 0x1001);
}

void Draw_Line(const Viewer& v, double ax, double ay, double bx, double by) {
    int width = std::max(1, static_cast<int>(std::lround(v.state.weight * v.scale)));
    pxCol(v.state.colour);
    if (v.state.dashed != 0 || width == 1) {
        pxSLn(v.state.dashed);
        pxLine(v.Px(ax), v.Py(ay), v.Px(bx), v.Py(by));
        pxSLn(0);
    } else {
        pxTkLn(v.Px(ax), v.Py(ay), v.Px(bx), v.Py(by), width);
    }
}

void Fill_Points(const Viewer& v, const std::vector<double>& xs, const std::vector<double>& ys) {
    std::vector<int> px, py;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        px.push_back(v.Px(xs[i]));
        py.push_back(v.Py(ys[i]));
    }
    if (px.size() < 3) return;
    pxCol(Pattern_Colour(v.state.pattern));
    pxFill(static_cast<int>(px.size()), px.data(), py.data());
}

// Text at the point; anchor 200 + 1/2/4 (left, centre, right) + 0/8/24 (top, middle, base)
// + 256 turned by 90 degrees; the command's angle turns the text by quarter turns.
void Draw_Text(const Viewer& v, double x, double y, int anchor, const std::string& text) {
    if (text.empty()) return;
    int code = anchor >= 200 ? anchor - 200 : 1 + 24;
    int flags = 0;
    bool turned = code >= 256;
    if (turned) code -= 256;
    int h = code & 7, vertical = code - h;
    flags |= h == 4 ? 4 : h == 2 ? 2 : 1;
    flags |= vertical == 0 ? 0x08 : vertical == 8 ? 0x10 : 0x20;
    double a = std::fmod(std::fmod(v.state.text_angle, 360.0) + 360.0, 360.0);
    if (turned || (a >= 45 && a < 135)) flags |= 256;
    else if (a >= 135 && a < 225) flags |= 512;
    else if (a >= 225 && a < 315) flags |= 1024;
    Select_Font(v);
    pxCol(v.state.colour);
    int px = v.Px(x), py = v.Py(y);
    pxBTxt(px, py, px, py, text.c_str(), static_cast<int>(text.size()), flags);
}

std::vector<double> Numbers(std::istringstream& in) {
    std::vector<double> values;
    for (double d; in >> d;) values.push_back(d);
    return values;
}

// Draws one command line.
void Draw_Command(Viewer& v, const std::string& line) {
    std::istringstream in(line);
    int command;
    if (!(in >> command)) return;
    std::size_t text_at = line.find('\xAE');
    std::istringstream numbers(text_at == std::string::npos ? line : line.substr(0, text_at));
    numbers >> command;
    std::vector<double> n = Numbers(numbers);
    switch (command) {
        case 1:
            if (n.size() >= 4) Draw_Line(v, n[0], n[1], n[2], n[3]);
            break;
        case 2:
        case 3:
            if (n.size() >= 2) Draw_Text(v, n[0], n[1], 201 + 24, Text_Of(line));
            break;
        case 9:
        case 10:
            if (n.size() >= 5) Draw_Text(v, n[0], n[1], static_cast<int>(n[4]), Text_Of(line));
            break;
        case 6:
            if (!n.empty()) v.state.weight = n[0];
            break;
        case 13:
            if (!n.empty()) v.state.text_height = n[0];
            break;
        case 14:
            if (!n.empty()) v.state.text_angle = n[0];
            break;
        case 18: {
            if (n.empty()) break;
            std::size_t count = static_cast<std::size_t>(n[0]);
            std::vector<double> xs, ys;
            for (std::size_t i = 0; i < count && 2 + 2 * i < n.size(); ++i) {
                xs.push_back(n[1 + 2 * i]);
                ys.push_back(n[2 + 2 * i]);
            }
            Fill_Points(v, xs, ys);
            break;
        }
        case 20:
            if (!n.empty()) v.state.pattern = static_cast<int>(n[0]);
            break;
        case 24:  // first x, second y, second x, first y
            if (n.size() >= 4) Fill_Points(v, {n[0], n[2], n[2], n[0]}, {n[3], n[3], n[1], n[1]});
            break;
        case 27:  // a symbol of the viewer's font folder: a diameter mark
            if (n.size() >= 2) {
                pxCol(v.state.colour);
                int r = std::max(3, static_cast<int>(0.08 * v.scale));
                pxCrcl(v.Px(n[0]) + r, v.Py(n[1]) - r, r);
                pxLine(v.Px(n[0]), v.Py(n[1]), v.Px(n[0]) + 2 * r, v.Py(n[1]) - 2 * r);
            }
            break;
        case 30:
            v.saved = v.state;
            break;
        case 31:
            v.state = v.saved;
            break;
        case 38:
            if (!n.empty()) {
                int count = static_cast<int>(n[0]);
                double first = n.size() > 1 ? n[1] : 0;
                v.state.dashed = count == 0 ? 0 : count >= 4 ? 4 : first < 0.02 ? 1 : first < 0.05 ? 2 : 3;
            }
            break;
        case 50:
            if (n.size() >= 3) {
                auto c = [](double d) { return std::clamp(static_cast<int>(d), 0, 255); };
                v.state.colour = (c(n[0]) << 16) | (c(n[1]) << 8) | c(n[2]);
            }
            break;
        case 75:  // a picture: a framed mark at its two values with the file reference
            if (n.size() >= 3) {
                int x = v.Px(n[1]), y = v.Py(n[2]), w = static_cast<int>(2.5 * v.scale), h = static_cast<int>(1.5 * v.scale);
                pxCol(0x808080);
                pxFrame(x, y - h, x + w, y);
                pxLine(x, y - h, x + w, y);
                pxLine(x, y, x + w, y - h);
                Draw_Text(v, n[1] + 1.25, n[2] - 0.1, 202, Text_Of(line));
            }
            break;
        default:
            break;
    }
}

// The lines of the figure with the given index: header lines first, then the commands.
bool Figure_Lines(const std::string& text, int index, std::vector<std::string>* lines) {
    std::istringstream in(text);
    std::string line;
    int found = -1;
    while (std::getline(in, line))
        if (line.rfind("#SHOWGRAFIC", 0) == 0 && ++found == index) break;
    if (found != index) return false;
    while (std::getline(in, line)) {
        if (line == " -1" || line == "0") break;
        lines->push_back(line);
    }
    return true;
}

}  // namespace

bool Render_OLI_Figure(const std::string& text, int index) {
    std::vector<std::string> lines;
    if (!Figure_Lines(text, index, &lines) || lines.size() < 4) return false;
    // Header: two caption groups (each "a b c" and its present captions), the mode line ("-1",
    // or "[-999 flags] mode"), an extended window with flag 0x10000, the window, a mode-3 value.
    std::size_t k = 0;
    for (int group = 0; group < 2 && k < lines.size(); ++group) {
        std::istringstream flags(lines[k++]);
        int present = 0;
        for (int f; flags >> f;) present += f != 0;
        k += static_cast<std::size_t>(present);
    }
    if (k >= lines.size()) return false;
    std::istringstream mode_line(lines[k++]);
    int first = 0, flags = 0, mode = -1;
    mode_line >> first;
    if (first == -999) mode_line >> flags >> mode;
    else mode = first;
    if (flags & 0x10000) ++k;
    if (k >= lines.size()) return false;
    Viewer v;
    std::istringstream window(lines[k++]);
    window >> v.x0 >> v.x1 >> v.y0 >> v.y1;
    if (mode == 3) ++k;
    if (v.x0 == v.x1) v.x1 = v.x0 + 1;
    if (v.y0 == v.y1) v.y1 = v.y0 + 1;
    double w = std::fabs(v.x1 - v.x0), h = std::fabs(v.y1 - v.y0);
    const int margin = 60;
    v.scale = std::min({60.0, (Get_NPIXEL_X() - 2 * margin) / w, (Get_NPIXEL_Y() - 2 * margin) / h});
    v.left = margin;
    v.bottom = margin + static_cast<int>(std::lround(h * v.scale));
    Screen_Clear(0xFFFFFF);
    pxCol(0xC0C0C0);  // the window on paper
    pxFrame(v.Px(v.x0), v.Py(v.y1), v.Px(v.x1), v.Py(v.y0));
    for (; k < lines.size(); ++k) Draw_Command(v, lines[k]);
    return true;
}

std::string Save_OLI_Figure_Png(const std::string& text, const std::string& name, int index) {
    if (!Render_OLI_Figure(text, index)) return "";
    mkdir("figures", 0777);
    std::string path = "figures/" + name + ".png";
    return Screen_Save_Png(path.c_str()) == 0 ? path : "";
}

void Expect_Matches_Expected_File(const std::string& text, const std::string& name) {
    Expect_Matches_Expected_File_In("printlist", text, name);
}

void Expect_Matches_Expected_File_In(const std::string& folder, const std::string& text, const std::string& name) {
    std::string path = std::string(STEGBLECH_SOURCE_DIR) + "/tests/" + folder + "/expected/" + name;
    if (std::getenv("STEGBLECH_UPDATE_EXPECTED") != nullptr) {
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.good()) << "no expected file " << path;
    std::stringstream s;
    s << in.rdbuf();
    std::string expected = s.str();
    if (expected == text) return;
    std::istringstream a(expected), b(text);
    std::string la, lb;
    for (int line = 1;; ++line) {
        bool more_a = static_cast<bool>(std::getline(a, la)), more_b = static_cast<bool>(std::getline(b, lb));
        if (!more_a && !more_b) break;
        if (la != lb || more_a != more_b) {
            ADD_FAILURE() << name << " differs at line " << line << ":\n expected: " << (more_a ? la : "<end>")
                          << "\n written:  " << (more_b ? lb : "<end>");
            return;
        }
    }
    ADD_FAILURE() << name << " differs (line ends)";
}

void Expect_Figure(const std::string& text, const std::string& name, int figures) {
    Expect_Figure_In("printlist", text, name, figures);
}

void Expect_Figure_In(const std::string& folder, const std::string& text, const std::string& name, int figures) {
    Expect_Matches_Expected_File_In(folder, text, name + ".oli");
    for (int i = 0; i < figures; ++i) {
        std::string png = i == 0 ? name : name + "_" + std::to_string(i + 1);
        EXPECT_NE(Save_OLI_Figure_Png(text, png, i), "") << png;
    }
}
