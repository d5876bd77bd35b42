// TEMPORARY: weak stand-ins for GUI-library calls whose implementation is still being written
// on the main line (scrollable areas and sliders, element activity, field editors, user
// strings).  The real definitions replace these at link time; this file goes when they land.
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/platform.h"

namespace {

struct PendingArea {
    int x1, y1, x2, y2;
    int width = 0, height = 0, sx = 0, sy = 0;
    ScrollableAreaCallback callback = nullptr;
    void* user = nullptr;
};
std::map<int, PendingArea> Areas;
std::map<int, int> Activity;
int Next_Handle = 1000;

}  // namespace

#define WEAK __attribute__((weak))

WEAK int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int, int, int, int, ScrollableAreaCallback callback,
                                   void* user, int) {
    if (Get_Open_Prop_Sheet_Count() == 0) return -1;
    PendingArea a{};
    a.x1 = x1, a.y1 = y1, a.x2 = x2, a.y2 = y2, a.callback = callback, a.user = user;
    Areas[++Next_Handle] = a;
    Activity[Next_Handle] = 1;
    return Next_Handle;
}
WEAK int Add_VSlider_to_Scrollable_Area(int, int, int, int, int) {
    Activity[++Next_Handle] = 1;
    return Next_Handle;
}
WEAK int Add_HSlider_to_Scrollable_Area(int, int, int, int, int) {
    Activity[++Next_Handle] = 1;
    return Next_Handle;
}
WEAK void Set_VSlider_Speed(int, double, double) {}
WEAK void Set_HSlider_Speed(int, double, double) {}
WEAK void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height) {
    auto it = Areas.find(area);
    if (it == Areas.end()) return;
    it->second.width = width;
    it->second.height = height;
}
WEAK void Set_Scrollable_Area_PS(int area, int x, int y) {
    auto it = Areas.find(area);
    if (it == Areas.end()) return;
    PendingArea& a = it->second;
    a.sx = std::max(0, std::min(x, a.width - (a.x2 - a.x1)));
    a.sy = std::max(0, std::min(y, a.height - (a.y2 - a.y1)));
}
WEAK void Inquire_Scrollable_Area_PS(int area, int* x, int* y) {
    auto it = Areas.find(area);
    if (it == Areas.end()) return;
    *x = it->second.sx;
    *y = it->second.sy;
}
WEAK void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int, int, int, int) {
    auto it = Areas.find(area);
    if (it == Areas.end()) return;
    it->second.x1 = x1, it->second.y1 = y1, it->second.x2 = x2, it->second.y2 = y2;
}
WEAK void Set_Scrollable_Area_PS_Frameflag(int, int) {}
WEAK void Change_Activity_PS(int element, int state) {
    Activity[element] = state;
    auto it = Areas.find(element);
    if (it == Areas.end() || state != 1 || it->second.callback == nullptr) return;
    const PendingArea& a = it->second;
    a.callback(0, a.sx, a.sy, a.x1, a.y1, a.x2, a.y2, a.user);
}
WEAK int Get_Element_Activity(int element) {
    auto it = Activity.find(element);
    return it == Activity.end() ? -2 : it->second;
}
WEAK void Inquire_Prop_Sheet_Displacement(int* dx, int* dy) {
    *dx = 0;
    *dy = 0;
}
WEAK int Short_Edit_Float(int, int, const char*, double*) { return 0; }
WEAK int Short_Edit_Text(int, int, char*, int, int) { return 0; }
WEAK void Set_Short_Edit_Text_Scrollmode(int) {}
WEAK int RVQGetUserString(const char* name, char* buffer, int size) {
    char key[128] = "STEGBLECH_USER_";
    std::strncat(key, name, sizeof key - 16);
    const char* value = std::getenv(key);
    if (value == nullptr) return 0;
    std::strncpy(buffer, value, static_cast<std::size_t>(size - 1));
    buffer[size - 1] = '\0';
    return 1;
}
