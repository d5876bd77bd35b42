// Further screen operations of the GUI library's stand-in.  State: a stack of saved screen
// rectangles (corners and pixels), dropped when restored.
#include "platform/screen_boxes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace {

struct SavedRectangle {
    int x0, y0, x1, y1;
    // Row by row from the top left corner, one entry per position: corners (2,5) and (4,6) give 3
    // x 2 = 6 entries.
    std::vector<int> pixels;
};

std::vector<SavedRectangle>& Saved() {
    static std::vector<SavedRectangle> saved;
    return saved;
}

}  // namespace

void Save_Screen_Rectangle(int x0, int y0, int x1, int y1) {
    // Sorting the corners lets any two opposite ones be passed; the restore sorts its own the same
    // way, so both calls match.
    SavedRectangle r{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), {}};
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) r.pixels.push_back(Screen_Pixel(x, y));
    Saved().push_back(std::move(r));
}

int Restore_Screen_Rectangle(int x0, int y0, int x1, int y1) {
    auto& saved = Saved();
    const int a = std::min(x0, x1), b = std::min(y0, y1), c = std::max(x0, x1), d = std::max(y0, y1);
    // Searching from the newest entry down picks the latest save when several have the same
    // corners.
    for (std::size_t i = saved.size(); i-- > 0;) {
        const SavedRectangle& r = saved[i];
        if (r.x0 != a || r.y0 != b || r.x1 != c || r.y1 != d) continue;
        const int keep = pxQFgc();
        int cx0, cy0, cx1, cy1;
        pxQVwp(&cx0, &cy0, &cx1, &cy1);
        // pxPixel clips to the viewport, so a narrower one would leave part of the rectangle
        // unrestored.
        pxView(0, 0, Get_NPIXEL_X() - 1, Get_NPIXEL_Y() - 1);
        std::size_t k = 0;
        // k follows the order of saving and advances even over the -1 entries of off-screen
        // positions, which are not drawn.
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x, ++k)
                if (r.pixels[k] >= 0) {
                    pxCol(r.pixels[k]);
                    pxPixel(x, y);
                }
        pxView(cx0, cy0, cx1, cy1);
        pxCol(keep);
        // Must follow the last use of r, which refers into this vector.
        saved.resize(i);
        return 0;
    }
    return 1;
}

void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1) {
    const int keep = pxQFgc();
    // Fill before frame, since both cover the same edge pixels.
    pxCol(0xC0C0C0);
    pxBox(x0, y0, x1, y1);
    pxCol(0x404040);
    pxFrame(x0, y0, x1, y1);
    pxCol(keep);
}

void pxFgc(int colour) { pxCol(colour); }

void pxText(int x, int y, const char* text, int length) {
    if (text == nullptr || length <= 0) return;
    std::string part(text);
    if (static_cast<int>(part.size()) > length) part.resize(static_cast<std::size_t>(length));
    pxTxt(x, y, part.c_str());
}

int Get_Saved_Screen_Rectangle_Count(void) { return static_cast<int>(Saved().size()); }
