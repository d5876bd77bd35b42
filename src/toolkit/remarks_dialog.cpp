// Remarks dialog and program-hints page.  The dialog's descriptor and page are static and set
// to their defaults once; the working copy of the remark lives only while the dialog runs.  The
// hints page keeps one static flag that its button sets and its next build consumes.
#include "toolkit/remarks_dialog.h"

#include <cstdio>
#include <cstring>

#include "base/base.h"
#include "platform/platform.h"
#include "toolkit/page_dialogs.h"
#include "toolkit/page_internal.h"
#include "toolkit/page_style.h"
#include "toolkit/view_areas.h"

namespace {

constexpr int kRemarksSize = 5000;

char* Working_Remarks = nullptr;
int Reactivate_Hints = 0;

int Half_Away(int w) { return w >= 0 ? (w + 1) / 2 : -((-w + 1) / 2); }

void Build_Remarks_Page(int area, int) {
    static int always_active = 1;
    always_active = 1;
    Add_Text_Editor_to_View_Area(area, 10, 10, 430, 210, Working_Remarks, kRemarksSize, Nearest_RGB_Color(0, 0, 0),
                                 Nearest_RGB_Color(255, 255, 255), 1, &always_active);
}

// A black or coloured line centred on the page width at y.
void Put_Centred_Line(int width, int y, const char* text, bool shadow) {
    const int x = Half_Away(width - (Page_Text_Width(text, Get_Page_Font()) + 3));
    if (shadow)
        Add_Shadow_Label(x, y, text, nullptr);
    else
        Add_Page_Label(x, y, text, nullptr);
}

}  // namespace

int Edit_Preliminary_Remarks(char** text) {
    static DialogDescriptor descriptor;
    static DialogPage page;
    static bool initialised = false;
    if (text == nullptr) return 0;
    if (!initialised) {
        Init_Dialog_Descriptor(&descriptor);
        Init_Dialog_Pages(1, &page);
        initialised = true;
    }
    Working_Remarks = Copy_Text_Block(*text, kRemarksSize);
    if (Working_Remarks == nullptr) return 0;
    Copy_String_Zero_Padded(page.caption, "Vorbemerkung"_cp, sizeof page.caption);
    page.horizontal_slider = page.vertical_slider = 0;
    page.builder = Build_Remarks_Page;
    Copy_String_Zero_Padded(descriptor.title, "Vorbemerkung"_cp, sizeof descriptor.title);
    descriptor.width = 440;
    descriptor.height = 220;
    descriptor.type = 0;
    const int result = Run_Single_Page_Dialog(&descriptor, &page);
    if (result == 1) {
        // Remarks are text blocks (plain heap), so the old one goes back the way it came.
        char* edited = Copy_Text_Block(Working_Remarks, static_cast<int>(std::strlen(Working_Remarks)));
        if (edited != nullptr) {
            Free_Text_Block(*text);
            *text = edited;
        }
    }
    Working_Remarks = Free_Text_Block(Working_Remarks);
    return result;
}

void Add_Program_Hints_Page(int area, int* flags, int width) {
    Begin_Page_Items(area);
    if (flags == nullptr) return;
    if (Reactivate_Hints == 1)
        for (int i = 0; i < 4; ++i) flags[i] = 1;
    Reactivate_Hints = 0;
    int n = 0;
    for (int i = 0; i < 4; ++i) n += flags[i] == 0;
    Set_Page_Font(0x1000);

    const int black = Nearest_RGB_Color(0, 0, 0), green = Nearest_Color_Index(0, 95, 0);
    char line[256];
    std::snprintf(line, sizeof line, "%s%s%s%s", "Von insgesamt "_cp, Spell_Small_Count(4),
                  " möglichen Programmhinweisen "_cp, n < 2 ? "ist" : "sind");
    Set_Page_Text_Colour(black);
    Put_Centred_Line(width, 50, line, false);
    Set_Page_Text_Colour(green);
    Put_Centred_Line(width, 75, Spell_Small_Count(n), true);
    Set_Page_Text_Colour(black);
    Put_Centred_Line(width, 100, "deaktiviert."_cp, false);

    static int button_active = 0;
    button_active = n > 0;
    char tooltip[64];
    std::snprintf(tooltip, sizeof tooltip, "%d %s wieder aktivieren"_cp, n, n < 2 ? "Hinweis" : "Hinweise");
    Add_Bitmap_Button_to_View_Area(area, Half_Away(width - 212), 130, 212, 21, "but_hinweise_reaktivieren.bmp", 0,
                                   Nearest_Color_Index(255, 251, 240), 18, tooltip, 1, &Reactivate_Hints,
                                   &button_active);

    // The explanation box: a light grey field framed in dark green, its heading on a patch of
    // page background that interrupts the upper frame line.
    const int x0 = Half_Away(width - 365);
    Add_Filled_Rectangle_to_View_Area(area, x0 - 3, 202, x0 + 362, 262, Nearest_Color_Index(240, 240, 240));
    Add_Line_to_View_Area(area, x0 - 3, 202, x0 + 362, 202, green);
    Add_Line_to_View_Area(area, x0 + 362, 202, x0 + 362, 262, green);
    Add_Line_to_View_Area(area, x0 + 362, 262, x0 - 3, 262, green);
    Add_Line_to_View_Area(area, x0 - 3, 262, x0 - 3, 202, green);
    const char* heading = "Programmhinweise"_cp;
    const int background = Nearest_Color_Index(255, 251, 240);
    Set_Page_Fill_Colour(background);
    Add_Filled_Rectangle_to_View_Area(area, x0 + 2, 210, x0 + 11 + Page_Text_Width(heading, 0x1000), 193, background);
    Add_Shadow_Label(x0 + 5, 205, heading, nullptr);
    static const char* const lines[] = {
        "Programmhinweise machen den Anwender darauf aufmerksam, dass die"_cp,
        "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht"_cp,
        "entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen"_cp,
        "führen."_cp,
    };
    for (int i = 0; i < 4; ++i) Add_Small_Label(x0 + 5, 221 + 10 * i, lines[i], nullptr);
}

void Reset_Program_Hints_Page(void) { Reactivate_Hints = 0; }
