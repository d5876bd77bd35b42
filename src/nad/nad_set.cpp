// The active national-annex set, the catalogue of the sets that can be chosen, and the problems
// of the last load.  State (all static, one instance): the set, the active name (heap, null until
// a set is chosen), the set number in force, the catalogue (names on the heap), the label buffer,
// and the load problems with their print-list texts.  Each load first resets the whole set to
// the neutral defaults, so no value of an earlier set survives it; a load that fails leaves the
// neutral defaults in force and says so through Get_NAD_Name and Get_NAD_Load_Notices.
#include "nad/nad_set.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/base.h"
#include "nad/display_options.h"
#include "nad/nad_binding.h"
#include "nad/nad_names.h"
#include "nad/nad_set_file.h"
#include "nad/nad_set_flags.h"
#include "platform/platform.h"

int NADTraceSwitch = 0;

namespace {

const char* const kGermany = "Deutschland";
const char* const kStandard = "EC-Standardparameter";
const char* const kLocalDefinitions = "lokale Definitionen";

// The set before its first load.
NADSet Unloaded_Set(void) {
    NADSet set{};
    set.number = set.user_set = set.flags = -1;
    return set;
}

NADSet active_set = Unloaded_Set();
int first_use = 1;  // the load-table definitions are read at the first reset of the active set
char* active_name = nullptr;
int active_number = 0;
int loaded_ok = 0;  // 1 when the chosen set's file was read soundly
int own_set = 0;    // 1 when the set holds the own values of a position's old block
NADCatalogue catalogue = {};
char label[NAD_LABEL_SIZE];
int load_problems = 0;
char notice_not_found[200];
char notice_file[200];
char notice_own[200];
// The set asked for that could not be had (Get_NAD_Refusal): its name, the file tried, the reason.
char refused_name[NAD_ACTIVE_NAME_MAX + 1];
char refused_path[1024];
const char* refused_reason = "";
int refused_problem = 0;

void Clear_Refusal(void) {
    refused_name[0] = refused_path[0] = '\0';
    refused_reason = "";
    refused_problem = 0;
}

// Notes the set that could not be had; a file problem outweighs a set that was not found (the
// set standing in for it could not be read either).
void Note_Refusal(int problem, const char* name, const char* path, const char* reason) {
    if (refused_problem != 0 && problem == NAD_PROBLEM_SET_NOT_FOUND) return;
    refused_problem = problem;
    std::snprintf(refused_name, sizeof refused_name, "%s", name != nullptr ? name : "");
    std::snprintf(refused_path, sizeof refused_path, "%s", path != nullptr ? path : "");
    refused_reason = reason;
}

// Why a set file could not be read, in the words of the messages.
const char* File_Problem_Reason(int status, const char* path) {
    if (status == NAD_SET_FILE_NEWER) return "stammt von einer neueren Programmversion";
    if (status == NAD_SET_FILE_DAMAGED) return "ist beschädigt"_cp;
    struct stat st;
    if (path == nullptr || path[0] == '\0' || stat(path, &st) != 0) return "fehlt";
    return "ist nicht lesbar";
}

// A copy of the name, cut to the 99 characters that names in files and positions hold and to
// its first line.
char* Copy_Name(const char* name) {
    char bounded[NAD_ACTIVE_NAME_MAX + 1];
    std::snprintf(bounded, sizeof bounded, "%s", name != nullptr ? name : "");
    bounded[NAD_Name_Line_Length(bounded)] = '\0';
    char* copy = Strdup_Mem(MEM_HERE, bounded);
    if (copy == nullptr) Abort_Out_Of_Memory();
    return copy;
}

void Set_Active_Name(const char* name) {
    char* copy = Copy_Name(name);
    Free_Mem(MEM_HERE, active_name);
    active_name = copy;
}

void Trace_Preparing(void) {
    if (NADTraceSwitch) std::printf("\nSET: Preparing %s ...\n", Text_For_Terminal(active_name).c_str());
}

void Add_Catalogue_Entry(const char* name, int set_number, int user_file) {
    if (catalogue.count >= NAD_CATALOGUE_MAX) return;
    catalogue.name[catalogue.count] = Copy_Name(name);
    catalogue.set_number[catalogue.count] = set_number;
    catalogue.user_file[catalogue.count] = user_file;
    ++catalogue.count;
}

// The two shipped entries, always the first two.
void Keep_Shipped_Entries(void) {
    if (catalogue.count == 0) {
        Add_Catalogue_Entry(kStandard, 19, 0);
        Add_Catalogue_Entry(kGermany, 18, 0);
        return;
    }
    for (int i = NAD_CATALOGUE_SHIPPED; i < catalogue.count; ++i) Free_Mem(MEM_HERE, catalogue.name[i]);
    if (catalogue.count > NAD_CATALOGUE_SHIPPED) catalogue.count = NAD_CATALOGUE_SHIPPED;
}

void Lazy_Start(void) {
    Scan_Application_Catalogue();
    if (active_name != nullptr) return;
    Scan_NAD_Catalogue();
    Set_Active_Name(kGermany);
    Trace_Preparing();
    Load_Active_NAD_Set();
}

// The set in force; a set that was never loaded (the active name was chosen without a load)
// is loaded now rather than standing in with neutral values under the chosen name.
NADSet* Prepared_Set(void) {
    Lazy_Start();
    if (active_set.number < 0) Load_Active_NAD_Set();
    return &active_set;
}

void Tell_File_Problem(int status, const char* chosen, const char* path) {
    bool newer = status == NAD_SET_FILE_NEWER;
    const int problem = newer ? NAD_PROBLEM_FILE_NEWER : NAD_PROBLEM_FILE_UNREADABLE;
    load_problems |= problem;
    const char* reason = File_Problem_Reason(status, path);
    // The neutral values are the standard values: a position asking for those is computed.
    const bool standard = std::strcmp(chosen, kStandard) == 0;
    if (!standard) Note_Refusal(problem, chosen, path, reason);
    if (newer)
        std::snprintf(notice_file, sizeof notice_file,
                      "Die Datei des NAD \"%s\" stammt von einer neueren Programmversion, "
                      "es gelten die EC-Standardparameter",
                      chosen);
    else
        std::snprintf(notice_file, sizeof notice_file,
                      "Die Datei des NAD \"%s\" ist nicht lesbar, es gelten die EC-Standardparameter", chosen);
    if (Get_Batch_Refresh_Flag()) return;  // the print list tells it
    char first[160];
    std::snprintf(first, sizeof first, "Die Datei des nationalen Anhangs \"%s\"", chosen);
    char third[96];
    std::snprintf(third, sizeof third, "%s.", reason);
    Init_Message();
    Set_Message_Title(newer ? "!! ACHTUNG !!" : "Lesefehler");
    Fill_Message(first);
    Fill_Message(Path_For_Display(path).c_str());
    Fill_Message(third);
    if (newer) Fill_Message("Bitte aktualisieren Sie das Programm.");
    if (standard) {
        Fill_Message("Es gelten die EC-Standardparameter.");
    } else {
        Fill_Message("Mit anderen Werten wird nicht gerechnet: die Position");
        Fill_Message("wird erst mit einem lesbaren nationalen Anhang berechnet.");
    }
    Draw_Message();
}

// An old position block whose values equal no set: its values become the set in force, and the
// user is told (a box outside the batch run, a line in the print list).
int Take_Own_Values(void) {
    if (first_use) Read_Load_Table_Definitions(&active_set.ec1);
    first_use = 0;
    Fill_NAD_Set_From_Old_NAD(&active_set);
    active_number = 17;
    loaded_ok = 1;
    own_set = 1;
    load_problems |= NAD_PROBLEM_OWN_VALUES;
    std::snprintf(notice_own, sizeof notice_own,
                  "Die Parameter des nationalen Anhangs der Position entsprechen keinem NAD, "
                  "es gelten ihre eigenen Werte (\"%s\")",
                  OwnNADSetName);
    if (Get_Batch_Refresh_Flag()) return 1;
    Init_Message();
    Set_Message_Title("Hinweis");
    Fill_Message("Die Parameter des nationalen Anhangs der Position");
    Fill_Message("entsprechen keinem bekannten NAD.");
    Fill_Message("Es gelten ihre eigenen Werte (\"lokale Definitionen\").");
    Draw_Message();
    return 1;
}

}  // namespace

void Set_NAD_Neutral_Defaults(NADSet* set) {
    if (set == nullptr) return;
    set->number = 19;
    set->user_set = 0;
    set->flags = 0;
    std::snprintf(set->name, sizeof set->name, "%s", "EC-Standard");
    Reset_NAD_EC0(&set->ec0);
    Reset_Load_Tables(&set->ec1);
    Reset_NAD_EC2(&set->ec2);
    Reset_NAD_EC3(&set->ec3);
    Reset_NAD_EC5(&set->ec5);
    Reset_NAD_EC6(&set->ec6);
    Reset_NAD_EC9(&set->ec9);
}

void Apply_NAD_Set_Flags(NADSet* set) {
    Apply_NAD_Flags_EC1(&set->ec1, set->flags);
    Apply_NAD_Flags_EC2(&set->ec2, set->flags);
    Apply_NAD_Flags_EC3(&set->ec3, set->flags);
    Apply_NAD_Flags_EC5(&set->ec5, set->flags);
    Apply_NAD_Flags_EC6(&set->ec6, set->flags);
    Apply_NAD_Flags_EC9(&set->ec9, set->flags);
}

NADEC0Record* Get_NAD_EC0(void) { return &Prepared_Set()->ec0; }
NADEC1Tables* Get_NAD_EC1_Tables(void) { return &Prepared_Set()->ec1; }
NADEC2Record* Get_NAD_EC2(void) { return &Prepared_Set()->ec2; }
NADEC3Record* Get_NAD_EC3(void) { return &Prepared_Set()->ec3; }
NADEC5Record* Get_NAD_EC5(void) { return &Prepared_Set()->ec5; }
NADEC6Record* Get_NAD_EC6(void) { return &Prepared_Set()->ec6; }
NADEC9Record* Get_NAD_EC9(void) { return &Prepared_Set()->ec9; }
int Get_NAD_Set_Flags(void) { return Prepared_Set()->flags; }

const char* Get_NAD_Name(void) {
    Prepared_Set();
    return loaded_ok ? active_name : kStandard;
}

int Get_NAD_Number(void) {
    Prepared_Set();
    return active_number;
}

const char* Get_NAD_Label(void) {
    const char* name = Get_NAD_Name();
    if (std::strcmp(name, kGermany) == 0 || std::strcmp(name, kStandard) == 0) return name;
    std::snprintf(label, sizeof label, "%s (benutzerdefiniert)", name);
    return label;
}

const char* Get_Active_NAD_Name(void) {
    Prepared_Set();
    return active_name;
}

const char* Scan_NAD_Catalogue(void) {
    Safeguard_Proper_Version();
    Keep_Shipped_Entries();
    const char* dram = std::getenv("DRAM");
    if (dram == nullptr) return active_name;
    for (int n = 1; catalogue.count < NAD_CATALOGUE_MAX; ++n) {
        char path[1024];
        if (std::snprintf(path, sizeof path, "%s/NADS/%d.NAD", dram, n) >= static_cast<int>(sizeof path)) break;
        FILE* file = std::fopen(path, "r");
        if (file == nullptr) break;  // the files are numbered without gaps
        char line[201];
        Read_Line(file, line, sizeof line);
        int number = 0;
        if (std::fscanf(file, " %d", &number) != 1) number = 0;
        char name[100];
        Read_Guillemet_String(file, name);
        Add_Catalogue_Entry(name, number, n);
        std::fclose(file);
    }
    if (active_name == nullptr) Set_Active_Name(kGermany);
    return active_name;
}

int Load_Active_NAD_Set(void) {
    load_problems = 0;
    own_set = 0;
    notice_not_found[0] = notice_file[0] = notice_own[0] = '\0';
    Clear_Refusal();
    if (catalogue.count < 2) Keep_Shipped_Entries();
    if (active_name == nullptr) Set_Active_Name(kGermany);
    if (std::strcmp(active_name, OwnNADSetName) == 0 && Is_Own_Old_NAD_Current()) return Take_Own_Values();
    int index = -1;
    for (int i = 0; i < catalogue.count && index < 0; ++i)
        if (std::strcmp(catalogue.name[i], active_name) == 0) index = i;
    int file_number;
    const char* base = kGermany;
    if (index >= 0) {
        active_number = catalogue.set_number[index];
        file_number = catalogue.user_file[index];
        if (file_number == 0 && index == NAD_CATALOGUE_STANDARD) base = "Standard";
    } else {
        if (NADTraceSwitch) std::printf("Can't find %s, taking Deutschland instead\n", Text_For_Terminal(active_name).c_str());
        load_problems |= NAD_PROBLEM_SET_NOT_FOUND;
        Note_Refusal(NAD_PROBLEM_SET_NOT_FOUND, active_name, "", "ist auf diesem Rechner nicht vorhanden");
        std::snprintf(notice_not_found, sizeof notice_not_found,
                      "Das NAD \"%s\" kann nicht gefunden werden, es gilt das NAD \"Deutschland\"", active_name);
        Set_Active_Name(kGermany);
        active_number = catalogue.set_number[NAD_CATALOGUE_GERMANY];
        file_number = catalogue.user_file[NAD_CATALOGUE_GERMANY];
    }
    if (first_use) Read_Load_Table_Definitions(&active_set.ec1);
    first_use = 0;
    Set_NAD_Neutral_Defaults(&active_set);
    char path[1024];
    int status = Load_NAD_Set_File_For_Checks(file_number, base, &active_set, path, sizeof path);
    if (status == NAD_SET_FILE_READ) {
        loaded_ok = 1;
        return 1;
    }
    // A set read in part is no set: the neutral defaults stand, under their own name.
    Set_NAD_Neutral_Defaults(&active_set);
    loaded_ok = 0;
    active_number = 19;
    Tell_File_Problem(status, active_name, path);
    return 0;
}

void Set_Active_NAD_Name(const char* name) {
    // The name may be the active name itself: the copy is made before the old one is freed.
    Set_Active_Name(name != nullptr ? name : kGermany);
}

int Select_NAD_By_Name(const char* name) {
    // The name may be one this module keeps (a catalogue entry, the active name): it is copied
    // before the scan and the new choice free those.
    char requested[NAD_ACTIVE_NAME_MAX + 1];
    std::snprintf(requested, sizeof requested, "%s", name != nullptr ? name : "");
    Scan_NAD_Catalogue();
    Free_Mem(MEM_HERE, active_name);
    active_name = nullptr;
    if (name == nullptr) {
        Set_Active_Name(kGermany);
        Trace_Preparing();
        return Load_Active_NAD_Set();
    }
    requested[NAD_Name_Line_Length(requested)] = '\0';
    bool local = std::strcmp(requested, kLocalDefinitions) == 0;
    Set_Active_Name(local && !Is_Own_Old_NAD_Current() ? kGermany : requested);
    Trace_Preparing();
    Load_Active_NAD_Set();
    if (local || std::strcmp(active_name, requested) == 0) return 0;
    return Show_NAD_Warning_Sheet(requested, active_name);
}

int Get_NAD_Load_Problems(void) { return load_problems; }

int Get_NAD_Load_Notices(const char* texts[2]) {
    int n = 0;
    if ((load_problems & NAD_PROBLEM_SET_NOT_FOUND) && texts != nullptr) texts[n++] = notice_not_found;
    if ((load_problems & (NAD_PROBLEM_FILE_UNREADABLE | NAD_PROBLEM_FILE_NEWER)) && texts != nullptr)
        texts[n++] = notice_file;
    if ((load_problems & NAD_PROBLEM_OWN_VALUES) && texts != nullptr && n < 2) texts[n++] = notice_own;
    return n;
}

int Get_NAD_Refusal(const char** name, const char** path, const char** reason) {
    Prepared_Set();
    if (name != nullptr) *name = refused_name;
    if (path != nullptr) *path = refused_path;
    if (reason != nullptr) *reason = refused_reason;
    return refused_problem;
}

const char* Get_NAD_Refusal_Text(void) {
    static char text[NAD_ACTIVE_NAME_MAX + 1200];
    const char *name = nullptr, *path = nullptr, *reason = nullptr;
    const int problem = Get_NAD_Refusal(&name, &path, &reason);
    if (problem == 0)
        text[0] = '\0';
    else if (path[0] == '\0')
        std::snprintf(text, sizeof text, "Nationaler Anhang \"%s\" %s", name, reason);
    else
        std::snprintf(text, sizeof text, "Datei des nationalen Anhangs \"%s\" %s %s", name, path, reason);
    return text;
}

int Is_Own_NAD_Set_Active(void) {
    Prepared_Set();
    return own_set;
}

const NADSet* Get_Active_NAD_Set(void) { return Prepared_Set(); }
const NADCatalogue* Get_NAD_Catalogue(void) { return &catalogue; }

void Reset_NAD_Module(void) {
    for (int i = 0; i < catalogue.count; ++i) Free_Mem(MEM_HERE, catalogue.name[i]);
    catalogue = NADCatalogue{};
    Free_Mem(MEM_HERE, active_name);
    active_name = nullptr;
    Free_Load_Tables(&active_set.ec1);
    active_set = Unloaded_Set();
    first_use = 1;
    active_number = 0;
    loaded_ok = 0;
    own_set = 0;
    load_problems = 0;
    notice_not_found[0] = notice_file[0] = notice_own[0] = '\0';
    Clear_Refusal();
    label[0] = '\0';
    NADTraceSwitch = 0;
}
