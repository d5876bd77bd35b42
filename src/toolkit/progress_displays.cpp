// Deadline, sand clock, progress bars, the saved screen rectangle and the zoom rectangle.
//
// State (file-static, reset by Reset_Progress_Displays): the deadline, the sand clock's frame,
// position and background, the six bar slots with their colours, the one saved rectangle (its
// corners and a copy of its pixels, so that it can be put back more than once) and the zoom
// settings.
//
// The deadline runs on a steady wall clock: the processor time of clock() stands still while the
// program sleeps or waits, so a deadline on it would not pass while the user watches.
//
// The sand clock's frames come from "animsandclock.bmp" (12 cells 31 pixels wide, grey 192
// transparent) when it exists; the program does not ship it, so without it the frames are drawn
// with code (Draw_Sand_Clock_Frame).
#include "toolkit/progress_displays.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/platform.h"

namespace {

double Progress_Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

struct ProgressBar {
    int in_use = 0;
    int x = 0, y = 0, length = 0, box = 0, current = 0;
    double delay = 0.0;
};

struct SavedRect {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    std::vector<int> pixels;
};

struct ProgressState {
    double deadline = 0.0;
    int clock_frame = 0, clock_x = 0, clock_y = 0, clock_background = 0;
    ProgressBar bars[6];
    int fill[4] = {0, 0, 0, 0};
    int bottom = 0, black = 0, light = 0, empty = 0;
    SavedRect saved;
    int zoom_steps = 10, zoom_pause = 15;
};

ProgressState& Progress() {
    static ProgressState state;
    return state;
}

// Puts the saved pixels back, whatever the viewport and raster operation.
void Put_Saved_Back(const SavedRect& r) {
    if (r.x2 < r.x1) return;
    const int keep = pxQFgc();
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxView(0, 0, Get_NPIXEL_X() - 1, Get_NPIXEL_Y() - 1);
    std::size_t k = 0;
    for (int y = r.y1; y <= r.y2; ++y)
        for (int x = r.x1; x <= r.x2; ++x, ++k)
            if (r.pixels[k] >= 0) {
                pxCol(r.pixels[k]);
                pxPixel(x, y);
            }
    pxView(v[0], v[1], v[2], v[3]);
    pxCol(keep);
}

void Fill_Progress_Rect(int x1, int y1, int x2, int y2, int colour) {
    pxCol(colour);
    pxRect(x1, y1, x2, y2);
}

void Zoom_Outline(int x1, int y1, int x2, int y2) {
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

}  // namespace

// ---- Deadline ----

void Set_Deadline(double seconds) { Progress().deadline = Progress_Now() + seconds; }

int Deadline_Passed(void) { return Progress_Now() >= Progress().deadline ? 1 : 0; }

// ---- Sand clock ----

void Draw_Sand_Clock_Frame(int k, int x, int y) {
    const int keep = pxQFgc();
    const int wood = 0x8B5A2B, glass = 0x404040, sand = 0xD8B040;
    Fill_Progress_Rect(x, y, x + 30, y + 3, wood);
    Fill_Progress_Rect(x, y + 58, x + 30, y + 61, wood);
    // Half width of the glass at a row: 12 pixels at the caps, 1 at the neck (row 30).
    auto half = [](int row) { return 1 + (std::abs(row - 30) - 1) * 11 / 25; };
    const int upper = 24 * (11 - k) / 11, lower = 25 * k / 11;  // rows of sand in each bulb
    for (int row = 5; row <= 56; ++row) {
        if (row == 30 || row == 31) continue;
        const int w = std::max(1, half(row < 30 ? row : row + 1));
        const bool in_sand = row < 30 ? row >= 30 - upper : row > 56 - lower;
        if (in_sand) Fill_Progress_Rect(x + 15 - w + 1, y + row, x + 15 + w - 1, y + row, sand);
        pxCol(glass);
        pxPixel(x + 15 - w, y + row);
        pxPixel(x + 15 + w, y + row);
    }
    pxCol(glass);
    pxPixel(x + 14, y + 30), pxPixel(x + 16, y + 30), pxPixel(x + 14, y + 31), pxPixel(x + 16, y + 31);
    if (k > 0 && k < 11) Fill_Progress_Rect(x + 15, y + 28, x + 15, y + 56 - lower, sand);  // the running stream
    pxCol(keep);
}

void Start_Sand_Clock(int x, int y, int background) {
    ProgressState& p = Progress();
    p.clock_frame = 0;
    p.clock_x = x, p.clock_y = y, p.clock_background = background;
    p.deadline = Progress_Now();
}

void Step_Sand_Clock(void) {
    ProgressState& p = Progress();
    if (!Deadline_Passed()) return;
    const int keep = pxQFgc();
    const int x = p.clock_x, y = p.clock_y;
    Fill_Progress_Rect(x, y, x + 31, y + 61, p.clock_background);
    pxCol(keep);
    if (pxDrawPartialTransparentDIB("animsandclock.bmp", 31 * p.clock_frame, 0, 31 * p.clock_frame + 30, -1, x, y,
                                    x + 31, y + 61, 201, -1, 192, 192, 192) != 0)
        Draw_Sand_Clock_Frame(p.clock_frame, x, y);
    pxFlsh();
    p.clock_frame = (p.clock_frame + 1) % 12;
    Set_Deadline(0.05);
}

int Get_Sand_Clock_Frame(void) { return Progress().clock_frame; }

// ---- Progress bars ----

int Open_Progress_Bar(int x, int y, int length, int box) {
    ProgressState& p = Progress();
    int slot = 0;
    while (slot < 6 && p.bars[slot].in_use) ++slot;
    if (slot == 6) return -1;
    p.bars[slot] = ProgressBar{1, x, y, length, box, 0, 0.0};
    p.fill[0] = Nearest_RGB_Color(32, 96, 192);
    p.fill[1] = Nearest_RGB_Color(0, 127, 207);
    p.fill[2] = Nearest_RGB_Color(113, 175, 229);
    p.fill[3] = Nearest_RGB_Color(166, 202, 240);
    p.bottom = Nearest_RGB_Color(32, 64, 128);
    p.black = Nearest_RGB_Color(0, 0, 0);
    p.light = Nearest_RGB_Color(255, 251, 240);
    p.empty = Nearest_RGB_Color(235, 245, 225);
    const int keep = pxQFgc();
    if (box) {
        Save_And_Clear_Screen_Rect(x - 10, y - 10, x + length + 20, y + 28);
        Draw_Prop_Sheet_Box(x - 10, y - 10, x + length + 10, y + 18);
    }
    Fill_Progress_Rect(x, y, x + length, y + 7, p.empty);
    pxCol(p.black);
    pxLine(x - 1, y - 1, x + length, y - 1);
    pxLine(x - 1, y - 1, x - 1, y + 7);
    pxCol(p.light);
    pxLine(x, y + 8, x + length + 1, y + 8);
    pxLine(x + length + 1, y, x + length + 1, y + 7);
    pxCol(keep);
    pxFlsh();
    return slot;
}

void Set_Progress_Bar(int slot, double fraction) {
    if (slot < 0 || slot > 5) return;
    ProgressState& p = Progress();
    ProgressBar& b = p.bars[slot];
    if (!b.in_use) return;
    const double filled = std::clamp(fraction, 0.0, 1.0) * b.length;
    const int now = std::clamp(static_cast<int>(filled), 0, b.length);
    if (now == b.current) return;
    const int keep = pxQFgc();
    if (now > b.current) {
        // Rows shaded like a rounded bar: dark at the edges, light in the middle.
        const int rows[8] = {p.fill[0], p.fill[1], p.fill[2], p.fill[3], p.fill[2], p.fill[1], p.fill[0], p.bottom};
        for (int r = 0; r < 8; ++r) Fill_Progress_Rect(b.x + b.current, b.y + r, b.x + now, b.y + r, rows[r]);
    } else {
        Fill_Progress_Rect(b.x + now, b.y, b.x + b.current, b.y + 7, p.empty);
    }
    // The black mark at the end of the fill.
    pxCol(p.black);
    pxLine(b.x + now, b.y, b.x + now, b.y + 7);
    pxCol(keep);
    b.current = now;
    pxFlsh();
    if (b.delay > 0) std::this_thread::sleep_for(std::chrono::duration<double>(b.delay));
}

void Set_Progress_Bar_Delay(int slot, double seconds) {
    if (slot < 0 || slot > 5 || !Progress().bars[slot].in_use) return;
    Progress().bars[slot].delay = seconds;
}

void Close_Progress_Bar(int slot) {
    if (slot < 0 || slot > 5) return;
    ProgressBar& b = Progress().bars[slot];
    if (!b.in_use) return;
    if (b.box) {
        Restore_Saved_Screen_Rect();
    } else {
        const int keep = pxQFgc();
        Fill_Progress_Rect(b.x - 1, b.y - 1, b.x + b.length + 1, b.y + 8, GetRVQColor(-1));
        pxCol(keep);
    }
    b.in_use = 0;
    pxFlsh();
}

int Get_Progress_Bar_Fill(int slot) {
    if (slot < 0 || slot > 5 || !Progress().bars[slot].in_use) return -1;
    return Progress().bars[slot].current;
}

// ---- Saved rectangle ----

void Save_And_Clear_Screen_Rect(int x1, int y1, int x2, int y2) {
    SavedRect& r = Progress().saved;
    r.x1 = std::min(x1, x2), r.y1 = std::min(y1, y2), r.x2 = std::max(x1, x2), r.y2 = std::max(y1, y2);
    r.pixels.clear();
    for (int y = r.y1; y <= r.y2; ++y)
        for (int x = r.x1; x <= r.x2; ++x) r.pixels.push_back(Screen_Pixel(x, y));
    const int keep = pxQFgc();
    Fill_Progress_Rect(r.x1, r.y1, r.x2, r.y2, GetRVQColor(-1));
    pxCol(keep);
}

void Restore_Saved_Screen_Rect(void) {
    Put_Saved_Back(Progress().saved);
    pxFlsh();
}

// ---- Zoom rectangle ----

void Set_Zoom_Rectangle_Animation(int steps, int pause_ms) {
    ProgressState& p = Progress();
    if (steps < 0) {
        p.zoom_steps = 10;
        p.zoom_pause = 15;
    } else {
        p.zoom_steps = steps;
        p.zoom_pause = pause_ms;
    }
}

void Animate_Zoom_Rectangle(int x1, int y1, int x2, int y2, int to_x1, int to_y1, int to_x2, int to_y2) {
    const ProgressState& p = Progress();
    const int keep = pxQFgc();
    // Exclusive-or in white inverts the pixels under the outline: visible on any background, and
    // drawn a second time it leaves the screen as it was.
    pxCol(0xFFFFFF);
    pxSBop(3);
    for (int i = 0; i <= p.zoom_steps; ++i) {
        const double t = static_cast<double>(i) / (p.zoom_steps + 1);
        const int a = static_cast<int>(x1 + t * (to_x1 - x1)), b = static_cast<int>(y1 + t * (to_y1 - y1));
        const int c = static_cast<int>(x2 + t * (to_x2 - x2)), d = static_cast<int>(y2 + t * (to_y2 - y2));
        Zoom_Outline(a, b, c, d);
        pxFlsh();
        if (p.zoom_pause > 0) RIVIruri(p.zoom_pause);
        Zoom_Outline(a, b, c, d);
    }
    pxCol(keep);
    pxSBop(0);
}

void Reset_Progress_Displays(void) { Progress() = ProgressState{}; }
