// The chooser of a set's part editors.

#include "nad/nad_part_chooser.h"

#include <cstdio>

#include "nad/nad_ec0_editor.h"
#include "nad/nad_ec2_editor.h"
#include "nad/nad_ec3_editor.h"
#include "nad/nad_ec5_editor.h"
#include "nad/nad_ec6_editor.h"
#include "nad/nad_set.h"
#include "platform/platform.h"

namespace {

struct PartEditor {
    const char* caption;
    int (*edit)(NADSet* set, int file_number);
};

const PartEditor kParts[] = {
    {"EN 1990  (Eurocode 0)", Edit_NAD_EC0_Factors},     {"EN 1992  (Eurocode 2)", Edit_NAD_EC2_Parameters},
    {"EN 1993  (Eurocode 3)", Edit_NAD_EC3_Parameters},  {"EN 1995  (Eurocode 5)", Edit_NAD_EC5_Parameters},
    {"EN 1996  (Eurocode 6)", Edit_NAD_EC6_Parameters},
};
constexpr int kPartCount = static_cast<int>(sizeof kParts / sizeof kParts[0]);
constexpr int kClose = 100;

}  // namespace

int Edit_NAD_Set_Parts(NADSet* set, int file_number) {
    if (set == nullptr) return 0;
    const int width = 300, height = 74 + 30 * kPartCount;
    const int x1 = Get_NPIXEL_X() / 2 - width / 2, y1 = Get_NPIXEL_Y() / 2 - height / 2;
    char title[120];
    std::snprintf(title, sizeof title, "Werte des NAD %s", set->name);
    int stored = 0;
    for (;;) {
        Define_Prop_Sheet(x1, y1, x1 + width - 1, y1 + height - 1, 1, 0, title, 0, 1);
        for (int i = 0; i < kPartCount; ++i)
            Add_Single_Button_to_PS(x1 + 40, y1 + 40 + 30 * i, 0, i + 1, kParts[i].caption, 0, 0);
        Add_Single_Button_to_PS(x1 + width - 100, y1 + height - 32, 0, kClose, "Schließen"_cp, 0, 0);
        Set_Windows_Break_Button(kClose);
        Activate_Prop_Sheet();
        int event = 0;
        // Enter, Escape and the window's close button leave the sheet as "Schließen" does
        do event = Edit_Prop_Sheet();
        while (event == 0);
        Undefine_Prop_Sheet();
        if (event < 1 || event > kPartCount) break;
        if (kParts[event - 1].edit(set, file_number) == 1) stored = 1;
    }
    return stored;
}
