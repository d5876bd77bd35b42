// Link to the cross-section program.  State: SELVInterfaceEnabled (set once at start-up), the
// cached answer of the model-editor check (-1 until first asked while the link is on) and the
// caller name handed to the program.
#include "section_engine/section_program_link.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "section_engine/dwqb_model.h"
#include "section_engine/section_exchange_file.h"
#include "section_engine/section_exchange_file_internal.h"

namespace {

int SELVInterfaceEnabled = 0;
int ModelEditorInstalled = -1;  // -1: not yet looked at
const char kDefaultCallerName[] = "D3-ADIZ";
char CallerName[SECTION_FILE_SETTING_SIZE] = "D3-ADIZ";

// The folder of the program below EXEC and its two files.  One spelling for the program on a
// file system that tells case apart: the one under which the base utilities look for it too.
const char kProgramFolder[] = "/Z3-UVID";
const char kProgramFile[] = "/S.exe";
const char kModelEditorFile[] = "/Zevuzo.exe";

// The path of a file of the program's folder; empty when EXEC is not set.
std::string Program_File(const char* file) {
    const char* exec = DOZIzoVir("EXEC");
    return exec == nullptr ? std::string() : std::string(exec) + kProgramFolder + file;
}

bool File_Exists(const std::string& path) { return !path.empty() && access(path.c_str(), F_OK) == 0; }

}  // namespace

void Enable_SELV_Interface(void) {
    SELVInterfaceEnabled = 1;
    Get_DWQB_Model()->DWQBOutlineMode = 1;
}

int Is_SELV_Model_Editor_Installed(void) {
    return File_Exists(Program_File(kProgramFile)) && File_Exists(Program_File(kModelEditorFile)) ? 1 : 0;
}

int Is_SELV_Model_Editor_Available(void) {
    if (!SELVInterfaceEnabled) return 0;
    if (ModelEditorInstalled < 0) ModelEditorInstalled = Is_SELV_Model_Editor_Installed();
    return ModelEditorInstalled;
}

ImportedSection* Run_SELV_Import(int mode, ImportedSection* entry) {
    const std::string program = Program_File(kProgramFile);
    if (!File_Exists(program)) {
        Draw_Message_Lines({"INSTALLATIONSFEHLER ?", "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀"_cp, "Das Programm Z3-UVID",
                            "ist nicht verfügbar."_cp});
        return nullptr;
    }
    const char* path_buffer = Get_Section_Exchange_File_Path();
    if (path_buffer == nullptr) return entry;  // no exchange file can be named: nothing to run
    const std::string path = path_buffer;
    const std::string mode_text = std::to_string(mode);
    std::remove(path.c_str());

    // The section goes to the program only where it is of the kind the mode edits.
    if (entry != nullptr && (mode & entry->type) != 0 && entry->text != nullptr && entry->size > 0) {
        if (FILE* file = std::fopen(path.c_str(), "wb")) {
            std::fwrite(entry->text, 1, static_cast<std::size_t>(entry->size - 1), file);
            std::fclose(file);
        }
    }

    const char* flag = Is_SELV_Model_Editor_Available() ? "1" : "0";
    const char* const arguments[] = {program.c_str(), mode_text.c_str(), path.c_str(), CallerName, flag, nullptr};
    Init_Message();
    Fill_Message("    Warte auf");
    Fill_Message("    Z3-UVID");
    Fill_Message(" ");
    Set_Message_Symbol(4);
    Show_Message();
    REDIvador(0, program.c_str(), arguments);
    Quit_Message();

    // No exchange file now: the user left the program without an answer.
    if (access(path.c_str(), F_OK) != 0) return entry;
    if (entry == nullptr) entry = New_Imported_Section();
    Read_Section_Exchange_File(entry);
    return entry;
}

const char* Set_SELV_Caller_Name(const char* name) { return Keep_Section_File_Setting(CallerName, name); }

void Reset_SELV_Link(void) {
    SELVInterfaceEnabled = 0;
    ModelEditorInstalled = -1;
    Keep_Section_File_Setting(CallerName, kDefaultCallerName);
}
