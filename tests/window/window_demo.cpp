// A small page of the dialog toolkit in the real window, for the end-to-end test of the window
// (tests/shell/toolkit_window_test.sh): a sheet with a view area that scrolls with a vertical
// slider, a text field, a number field and a check box, with OK and cancel.  OK also passes the
// text field's value through the window system's clipboard.
//
// The test compares the window's screenshot with the frames the program hands to the window
// (STEGBLECH_SCREEN_DUMP, platform/input_events.h).  OK writes the fields' values to standard
// output (UTF-8) and ends with code 0; cancel ends with code 1.
//
// With the argument "meldungen" it shows instead (tests/shell/dialogs_window_test.sh) a list of
// messages in its dialog, then a wait notice for a moment, then a progress window whose counter
// runs until the user cancels it; it writes what it saw and ends with code 0.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/base.h"
#include "platform/platform.h"
#include "toolkit/toolkit.h"

namespace {

constexpr int kAreaEvent = 100;
constexpr int kOk = 8;
constexpr int kCancel = 9;

char Name[31];
double Length = 12.5;
int Stiffened = 1;
int Active = 1;

std::string Trimmed(const char* text) {
    std::string s(text);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

void Build_Page(int area) {
    // A text field may grow to the length of its buffer's text: pad it to the wanted 30.
    std::snprintf(Name, sizeof Name, "%-30s", Trimmed(Name).c_str());
    Clear_Scrollable_View_Area(area);
    Add_Text_to_View_Area(area, 10, 24, "Träger"_cp, 0x11000, 0, 0);
    Add_Text_to_View_Area(area, 10, 54, "Bezeichnung"_cp, 0x1000, 0, 0);
    Add_Text_Field_to_View_Area(area, 150, 54, Name, 0x1000, 0, &Active);
    Add_Text_to_View_Area(area, 10, 84, "Länge [m]"_cp, 0x1000, 0, 0);
    Add_Float_Field_to_View_Area(area, 150, 84, &Length, "%8.3f", 0x1000, 0, &Active);
    Add_Check_Box_to_View_Area(area, 30, 114, "Quersteifen"_cp, 0x1000, 0, &Stiffened, &Active);
    for (int i = 1; i <= 30; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "Feld %2d: a = %d mm", i, 1000 + 250 * i);
        Add_Text_to_View_Area(area, 10, 134 + 25 * i, line, 0x1000, 0, 0);
    }
    Show_Scrollable_View_Area(area);
}

int Run_Demo(void*) {
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    std::snprintf(Name, sizeof Name, "%s", "Hauptträger"_cp);
    Define_Prop_Sheet(200, 150, 760, 620, 1, 0, "Ansicht mit Schieber", 10, 1);
    Add_Single_Button_to_PS(210, 585, 1, kCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(690, 585, 1, kOk, nullptr, SYMBOLIC_OK_RASTER, 0);
    const int page = Add_Escape_Area_to_PS(212, 192, 731, 571, 1, kAreaEvent);
    Set_Escape_Area_to_MouseMoveEvent(page, 1);
    const int area = Create_Scrollable_View_Area(212, 192, 748, 571, 0, 1);
    Build_Page(area);
    Activate_Prop_Sheet();
    for (;;) {
        const int event = Edit_Prop_Sheet();
        if (event == kAreaEvent) {
            if (Handle_Scrollable_View_Area_Event(area)) Build_Page(area);
        } else if (event == kOk) {
            const std::string name = Trimmed(Name);
            const std::string utf8 = Shown_Text_To_Utf8(name.c_str(), name.size());
            std::printf("Bezeichnung=%s\nLaenge=%.3f\nQuersteifen=%d\n", utf8.c_str(), Length, Stiffened);
            // The name through the window system's clipboard and back.
            char back[64] = "";
            if (Set_Clipboard_Text(name.c_str()) == 0 && Get_Clipboard_Text(back, sizeof back) >= 0)
                std::printf("Ablage=%s\n", Shown_Text_To_Utf8(back, std::strlen(back)).c_str());
            std::fflush(stdout);
            return 0;
        } else if (event == kCancel) {
            return 1;
        }
    }
}

// Messages, wait notice and progress window in turn.
int Run_Messages(void*) {
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    const int list = Open_Message_List();
    Set_Message_List_Title(list, "Hinweise");
    Collect_Message("^bBeulfeld 2: Steife zu weich");
    Collect_Message("Die Mindeststeifigkeit nach EN 1993-1-5 ist nicht eingehalten.");
    const int answer = Show_Message_List(list, MESSAGE_MODE_PAGE);
    std::printf("Meldungen=%d\n", answer);
    std::fflush(stdout);

    Show_Wait_Notice("Berechnung der Beulwerte %d von %d", 1, 3);
    std::printf("Warten=%d\n", Is_Wait_Notice_Shown());
    std::fflush(stdout);
    for (int i = 2; i <= 3; ++i) {
        RIVIruri(400);
        Update_Wait_Notice("Berechnung der Beulwerte %d von %d", i, 3);
    }
    RIVIruri(400);
    Close_Wait_Notice();

    Enable_Progress_Window();
    ProgressDefinition definition;
    Init_Progress_Definition(&definition, 1);
    std::snprintf(definition.title, sizeof definition.title, "%s", "Lastkombinationen");
    std::snprintf(definition.counters[0].label, sizeof definition.counters[0].label, "%s", "Kombination");
    definition.counters[0].maximum = 100000;
    Open_Progress_Window(&definition);
    std::printf("Fortschritt=%d\n", Is_Progress_Window_Open());
    std::fflush(stdout);
    int steps = 0;
    while (!Is_Progress_Cancelled() && steps < 100000) {
        Step_Progress(0);
        ++steps;
        RIVIruri(250);  // a step a quarter of a second: each counter value stands long enough to be seen
    }
    Close_Progress_Window();
    std::printf("Abgebrochen=%d\n", steps < 100000 ? 1 : 0);
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    char reason[512];
    const bool messages = argc > 1 && std::strcmp(argv[1], "meldungen") == 0;
    const int result =
        Run_In_Window(messages ? Run_Messages : Run_Demo, nullptr, "Stegblech Fensterprobe", reason, sizeof reason);
    if (result == WINDOW_NOT_AVAILABLE) {
        std::fprintf(stderr, "kein Fenster: %s\n", reason);
        return 2;
    }
    return result;
}
