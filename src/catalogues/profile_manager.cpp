// Profile manager link.  State: the default and filter arguments (heap texts owned here) and the
// answer buffer of the last run.
#include "catalogues/profile_manager.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "base/base.h"
#include "catalogues/profile_database.h"

namespace {

char* default_argument = nullptr;
char* filter_argument = nullptr;
char answer[101];

const char kNewTitle[] = "RVQ - Profilmanager 2.0";
const char kOldTitle[] = "RVQ - Profilmanager";

bool Use_New_Manager() { return Get_Profile_Manager_Enabled() && Is_Profile_Manager_Available(); }

int Manager_Window_Exists(bool new_manager) {
    return new_manager ? ZariZERIzedoz(kNewTitle, 23) : ZariZERIzedoz(kOldTitle, 19);
}

void Replace_Text(char*& slot, const char* text) {
    Free_Mem(MEM_HERE, slot);
    slot = text != nullptr ? Strdup_Mem(MEM_HERE, text) : nullptr;
}

// Reads the first line of the answer file into the answer buffer and deletes the file.
const char* Read_Answer(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) return nullptr;
    char line[101];
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    std::remove(path.c_str());
    if (!read) return nullptr;
    // Only a line end is cut off: a last line without one keeps its last character.
    std::size_t n = std::strlen(line);
    if (n > 0 && line[n - 1] == '\n') line[--n] = '\0';
    std::strncpy(answer, Copy_Trimmed_Text(line), sizeof answer - 1);
    answer[sizeof answer - 1] = '\0';
    return answer;
}

}  // namespace

void Set_Profile_Manager_Default(const char* text) {
    Replace_Text(default_argument, text);
    if (default_argument != nullptr)
        for (char* c = default_argument; *c != '\0'; ++c)
            if (*c == ' ') *c = '~';
}

void Set_Profile_Manager_Filter(const char* text) { Replace_Text(filter_argument, text); }

const char* Run_Profile_Manager(int mode) {
    const char* exec_setting = DOZIzoVir("EXEC");
    if (mode == 0) {
        if (exec_setting == nullptr) return nullptr;
        const std::string program = std::string(exec_setting) + "/PROFILE";
        const char* const arguments[] = {program.c_str(), nullptr};
        REDIvador(1, program.c_str(), arguments);
        return nullptr;
    }
    if (exec_setting == nullptr) return nullptr;
    const std::string exec = exec_setting;
    const bool new_manager = Use_New_Manager();
    if (Manager_Window_Exists(new_manager)) {
        Init_Message();
        Fill_Message("Der Profilmanager ist bereits aktiv.");
        Fill_Message("Bitte schließen Sie das Fenster"_cp);
        Fill_Message("und versuchen es erneut.");
        Draw_Message();
        return nullptr;
    }

    const std::string program = exec + (new_manager ? "/Deredud" : "/PROFILE");
    std::string default_text, filter_text;
    std::vector<const char*> arguments = {program.c_str(), "TRANSFER"};
    if (new_manager && default_argument != nullptr) {
        default_text = std::string("DEFAULT=") + default_argument;
        arguments.push_back(default_text.c_str());
    }
    if (new_manager && filter_argument != nullptr) {
        filter_text = std::string("FILTER=") + filter_argument;
        arguments.push_back(filter_text.c_str());
    }
    arguments.push_back(nullptr);
    // A manager that cannot be started gives no answer: no waiting, no stale answer file.
    if (REDIvador(1, program.c_str(), arguments.data()) < 0) return nullptr;

    const int cx = Get_NPIXEL_X() / 2, cy = Get_NPIXEL_Y() / 2;
    Save_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
    Draw_Prop_Sheet_Box(cx - 120, cy - 45, cx + 120, cy + 45);
    pxFgc(Nearest_Color_Index(192, 192, 192));
    pxRect(cx - 118, cy - 43, cx + 118, cy + 43);
    pxFgc(BLACK_CI);
    Pop_RFont(4096);
    pxText(cx - 25, cy - 5, "Warte auf Antwort", 17);
    pxText(cx - 25, cy + 13, "des Profilmanagers", 18);
    Push_RFont();
    for (int tries = 0; tries < 30 && !Manager_Window_Exists(new_manager); ++tries) RIVIruri(100);
    for (int frame = 0; Manager_Window_Exists(new_manager); frame = (frame + 1) % 18) {
        pxDrawPartialTransparentDIB("Anima1.bmp", frame * 63, 0, frame * 63 + 62, 62, cx - 100, cy - 30, cx - 38,
                                    cy + 32, 201, -1, -1, -1, -1);
        pxFlsh();
        RIVIruri(60);
    }
    Restore_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);

    const char* temp = DOZIzoVir("TEMP");
    if (temp == nullptr) return nullptr;
    return Read_Answer(std::string(temp) + "/PROFIL");
}

void Reset_Profile_Manager(void) {
    Free_Mem(MEM_HERE, default_argument);
    Free_Mem(MEM_HERE, filter_argument);
    default_argument = nullptr;
    filter_argument = nullptr;
    answer[0] = '\0';
}
