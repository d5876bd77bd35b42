// Display options and the application catalogue.  State: the catalogue (read once per run,
// entries own their texts), the options, and the EN 1993 switches that every print recomputes.
#include "nad/display_options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/base.h"
#include "platform/platform.h"

namespace {

ApplicationCatalogue catalogue = {};
NADDisplayOptions options = {0, 0, -1, 0, 0};
EC3DisplaySwitches ec3_switches = {};

char* Copy(const char* text) { return Strdup_Mem(MEM_HERE, text); }

void Free_Entry(ApplicationCatalogueEntry* e) {
    Free_Mem(MEM_HERE, e->name);
    Free_Mem(MEM_HERE, e->service_text);
    for (char*& rule : e->rule_strings) Free_Mem(MEM_HERE, rule);
    *e = ApplicationCatalogueEntry{};
}

// Adds the entry of one catalogue file, when it declares the national-annex rules.
void Read_Catalogue_File(const std::string& path, const char* folder, int number) {
    if (catalogue.count >= APPLICATION_CATALOGUE_MAX) return;
    FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) return;
    int nads = 0;
    if (Find_Keyword_Line("#NADS", file, &nads) == 0 || nads == 0) {
        std::fclose(file);
        return;
    }
    ApplicationCatalogueEntry entry = {};
    if (nads < 0) {
        // Ten words, one per Eurocode part: a single character other than '1' declares no
        // rule string for that part.
        for (char*& rule : entry.rule_strings) {
            char word[256];
            if (std::fscanf(file, "%255s", word) != 1) break;
            if (std::strlen(word) > 1 || std::strcmp(word, "1") == 0) {
                rule = Copy(word);
                if (rule == nullptr) Abort_Out_Of_Memory();
            }
        }
        entry.rules_flag = 1;
    }
    // Each key stands on a line of its own; its text follows between the guillemets.
    char text[100];
    if (Find_Keyword_Line("#NAME", file, nullptr)) {
        Read_Guillemet_String(file, text);
        entry.name = Copy(text);
    } else {
        entry.name = Copy(folder);
    }
    if (Find_Keyword_Line("#SERVICE", file, nullptr)) {
        Read_Guillemet_String(file, text);
        entry.service_text = Copy(text);
    }
    if (Find_Keyword_Line("#GROUP", file, nullptr)) {
        Read_Guillemet_String(file, text);
        Free_Mem(MEM_HERE, entry.service_text);
        entry.service_text = Copy(text);
    }
    if (entry.service_text == nullptr) entry.service_text = Copy("Bauteil");
    if (entry.name == nullptr || entry.service_text == nullptr) Abort_Out_Of_Memory();
    Make_Upper_Case(entry.name);
    entry.application_number = number;
    catalogue.entries[catalogue.count++] = entry;
    std::fclose(file);
}

void Scan_Folder(const char* exec, const char* folder) {
    std::string pattern = std::string(exec) + "/" + folder + "/APP*.DEF";
    DOSFindRecord found;
    for (int r = DOSFindFirstFile(pattern.c_str(), &found); r == 0; r = DOSFindNext(&found)) {
        int number = 0;
        if (std::strlen(found.name) < 3 || std::sscanf(found.name + 3, "%4d", &number) != 1 || number <= 0)
            continue;
        Read_Catalogue_File(std::string(exec) + "/" + folder + "/" + found.name, folder, number);
    }
    DOSFindClose(&found);
}

const ApplicationCatalogueEntry* Chosen_Entry(void) {
    if (options.chosen_index < 0 || options.chosen_index >= catalogue.count) return nullptr;
    return &catalogue.entries[options.chosen_index];
}

}  // namespace

void Scan_Application_Catalogue(void) {
    if (options.scanned) return;
    const char* exec = std::getenv("EXEC");
    if (exec == nullptr) return;
    DOSFindRecord folder;
    if (DOSFindFirstDirectory((std::string(exec) + "/*").c_str(), &folder) != 0) {
        DOSFindCloseDirectory(&folder);
        return;
    }
    do Scan_Folder(exec, folder.name);
    while (DOSFindNextDirectory(&folder) == 0);
    DOSFindCloseDirectory(&folder);
    options.chosen_application = -1;
    Select_Display_Application();
    options.scanned = 1;
}

int Select_Display_Application(void) {
    if (options.chosen_application >= 0) return options.chosen_application;
    int running = CurOb_Application_Number();
    if (running != 0) {
        for (int i = 0; i < catalogue.count; ++i) {
            if (catalogue.entries[i].application_number != running) continue;
            options.optimise = 1;
            options.chosen_index = i;
            options.chosen_application = running;
            options.show_all = 0;
            return running;
        }
    }
    options.optimise = 0;
    options.chosen_index = 0;
    options.chosen_application = 0;
    options.show_all = 1;
    return 0;
}

int Is_Rule_Shown(int index, int position) {
    const ApplicationCatalogueEntry* entry = Chosen_Entry();
    if (options.optimise == 0 || index < 0 || index > 9 || entry == nullptr) return 1;
    const char* rule = entry->rule_strings[index];
    if (rule == nullptr) return 1;
    if (position < 0 || position >= static_cast<int>(std::strlen(rule))) return 0;
    return rule[position] != '0' ? 1 : 0;
}

int Has_Rule_Strings(void) {
    if (options.optimise == 0) return 1;
    const ApplicationCatalogueEntry* entry = Chosen_Entry();
    return entry != nullptr ? entry->rules_flag : 0;
}

const EC3DisplaySwitches* Compute_EC3_Display_Switches(void) {
    ec3_switches = EC3DisplaySwitches{};
    int* s = ec3_switches.S;
    if (Has_Rule_Strings() == 1) {
        for (int k = 0; k <= 10; ++k) s[k] = Is_Rule_Shown(3, 10 - k);
        return &ec3_switches;
    }
    switch (Select_Display_Application()) {
    case 150: s[7] = s[8] = s[9] = s[10] = 1; break;
    case 151: s[5] = s[6] = s[9] = s[10] = 1; break;
    case 152:
    case 153: s[8] = s[9] = s[10] = 1; break;
    case 154: s[4] = s[8] = s[9] = s[10] = 1; break;
    case 242:
    case 34: s[6] = s[10] = 1; break;
    default: break;
    }
    if (options.show_all)
        for (int k = 0; k <= 10; ++k) s[k] = 1;
    return &ec3_switches;
}

void Set_NAD_Display_Choice(int optimise, int chosen_index) {
    if (optimise == 1 && chosen_index >= 0 && chosen_index < catalogue.count) {
        options.optimise = 1;
        options.chosen_index = chosen_index;
        options.chosen_application = catalogue.entries[chosen_index].application_number;
        options.show_all = 0;
    } else {
        options.optimise = 0;
        options.chosen_application = 0;
        options.show_all = 1;
    }
}

const ApplicationCatalogue* Get_Application_Catalogue(void) { return &catalogue; }
const NADDisplayOptions* Get_NAD_Display_Options(void) { return &options; }

void Reset_NAD_Display_Options(void) {
    for (int i = 0; i < catalogue.count; ++i) Free_Entry(&catalogue.entries[i]);
    catalogue.count = 0;
    options = NADDisplayOptions{0, 0, -1, 0, 0};
    ec3_switches = EC3DisplaySwitches{};
}
