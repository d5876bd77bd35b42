// The sweep's calculation of one position in process: the run-wide set-up as the position tests
// make it, the record built from the variant's example or read from a kept file, the print list
// captured, every utilisation of the record gathered with its name and the end result's verdict
// read from the list.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/base.h"
#include "catalogues/catalogues.h"
#include "nad/nad.h"
#include "platform/platform.h"
#include "printlist/printlist.h"
#include "section_engine/section_engine.h"
#include "section_records/section_records.h"
#include "sweep/sweep.h"

namespace {

std::string SourceDir;

// Everything the previous case may have left in the run-wide state, back to its start.
void Reset_Run_State() {
    Reset_OLI_Writer();
    Reset_Verdict_Words();
    Reset_Platform();
    Set_Batch_Refresh_Flag(0);
    Application145Flag = 0;
    ImportModeFlag = 0;
    Reset_Rib_Dimension_Slots();
    Reset_Stiffener_Width_Mode();
    Reset_Kept_Girder_Check();
    Hold_Input_Messages(1);
}

std::string Read_All(FILE* f) {
    std::string text;
    std::fflush(f);
    std::rewind(f);
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
    return text;
}

// The end result of the list: the text after its last chapter "Endergebnis".
int Verdict_Of(const std::string& list) {
    const std::size_t at = list.rfind("Endergebnis");
    if (at == std::string::npos) return SWEEP_VERDICT_NONE;
    const std::string tail = list.substr(at);
    if (tail.find("Tragfähigkeit nicht ermittelbar"_cp) != std::string::npos) return SWEEP_VERDICT_UNDETERMINED;
    if (tail.find("Tragfähigkeit nicht gewährleistet"_cp) != std::string::npos) return SWEEP_VERDICT_FAILED;
    if (tail.find("Gebrauchstauglichkeit nicht gewährleistet"_cp) != std::string::npos) return SWEEP_VERDICT_FAILED;
    if (tail.find("Nachweis erbracht") != std::string::npos) return SWEEP_VERDICT_OK;
    return SWEEP_VERDICT_NONE;
}

void Add_Row_Values(SweepResult& result, const char* table, const CheckResultRow* rows, int count) {
    if (rows == nullptr) return;
    for (int i = 0; i < count; ++i) {
        const std::string row = std::string(table) + " " + std::to_string(i + 1) + " ";
        const CheckResultRow& r = rows[i];
        result.values.push_back({row + "u_p", r.u_p});
        result.values.push_back({row + "u_v", r.u_v});
        result.values.push_back({row + "u_pvi", r.u_pvi});
        result.values.push_back({row + "u_f", r.u_f});
        result.values.push_back({row + "u_vfi", r.u_vfi});
        result.values.push_back({row + "u_total", r.u_total});
    }
}

}  // namespace

void Sweep_Set_Up(const std::string& source_dir, const std::string& dram) {
    SourceDir = source_dir;
    setenv("DATA", (source_dir + "/data").c_str(), 1);
    setenv("DRAM", dram.c_str(), 1);
    unsetenv("EXEC");
    Reset_NAD_Module();
    Reset_Profile_Access();
    Reset_Profile_Database();
    Reset_Run_State();
}

bool Sweep_Read_Record(int application, const std::string& path, PositionRecord* record) {
    Reset_Run_State();
    setenv("STEGBLECH_APPLICATION", std::to_string(application).c_str(), 1);
    Free_Position_Record(record);
    *record = PositionRecord{};
    FILE* f = std::fopen(path.c_str(), "r");
    if (f == nullptr) return false;
    const int read = Read_Position_Input_File(f, record);
    if (read == POSITION_INPUT_READ) Read_Position_NAD(f);
    std::fclose(f);
    return read == POSITION_INPUT_READ;
}

bool Sweep_Build_Record(const SweepCase& c, PositionRecord* record) {
    const std::string example = SourceDir + "/examples/" + std::to_string(c.application) + "/P001_01.INP";
    if (!Sweep_Read_Record(c.application, example, record)) return false;
    // Level 1, the short list; STEGBLECH_SWEEP_DETAIL=2 shows every step of a case under study.
    const char* detail = std::getenv("STEGBLECH_SWEEP_DETAIL");
    record->print_settings.detail_level = detail != nullptr ? std::atoi(detail) : 1;
    if (c.build) c.build(record);
    // The cases set a grade on the girder profile; the position's grade is the same steel (the
    // validation refuses two contradicting ones).
    Copy_Material_Record(&record->girder_profile.material, &record->girder_material);
    return true;
}

SweepResult Sweep_Calculate(PositionRecord* record) {
    Reset_Run_State();
    SweepResult result;
    FILE* f = std::tmpfile();
    if (f == nullptr) return result;
    Calculate_Position(record, f, 0);
    End_OLI_Paragraph(f);
    result.list = Read_All(f);
    std::fclose(f);
    result.input_error = record->input_error;
    result.verdict = Verdict_Of(result.list);
    Add_Row_Values(result, "Lk", record->force_results, record->force_count);
    if (record->load_introduction_variant) Add_Row_Values(result, "GZT", record->gzt_results, record->gzt_count);
    if (record->fatigue_variant) {
        const FatigueParameters& p = record->fatigue;
        for (int i = 0; i < p.notch_point_count && i < NOTCH_POINT_SLOTS; ++i)
            if (p.notch_points[i].selected)
                result.values.push_back({"Pkt. " + std::to_string(i + 1), p.notch_points[i].utilisation});
    }
    if (record->load_introduction_variant) {
        const LoadIntroductionParameters& p = record->load_introduction;
        result.values.push_back({"U_GZG", p.U_sls_max});
        result.values.push_back({"U_GZT", p.U_uls_max});
        result.values.push_back({"U_Querlastbeulen", p.U_patch});
        result.values.push_back({"U_Rippen", p.U_ribs});
        result.values.push_back({"U_Interaktion", p.U_interaction});
        result.values.push_back({"U_lokal", p.U_local_max});
    }
    result.values.push_back({"max U", record->max_utilisation});
    return result;
}

std::string Sweep_Number(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

int Sweep_Count(const std::string& text, const std::string& marker) {
    int n = 0;
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) ++n;
    return n;
}

bool Sweep_Write_Position(PositionRecord* record, const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "w");
    if (f == nullptr) return false;
    const bool written = Write_Position_Input(f, record) == 0 && Write_Position_NAD(f) == 0;
    return std::fclose(f) == 0 && written;
}

SweepResult Sweep_Result_Of(const SweepMaker& make, const std::function<void(PositionRecord*)>& change) {
    SweepResult result;
    PositionRecord r{};
    if (make(&r)) {
        if (change) change(&r);
        result = Sweep_Calculate(&r);
    }
    Free_Position_Record(&r);
    return result;
}
