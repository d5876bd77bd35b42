// Position input file: writer, reader of versions 0 to 23 with the updates of old content, and the
// save that replaces the input file only by a completely written file.
//
// Record-version history of the file's own lines: 6 moved the stiffener groups out of the
// plate-buckling section, 7 added the group's extra length and the transverse cut-out and weld,
// 9 the fatigue parameters (and the panel length here), 10 the load-introduction parameters,
// 15 the rail wear of its own, 21 the transverse stiffener's weld to the flange, 23 the faces of
// the web that 160's transverse stiffeners stand on (older files: one face, as they were computed).
//
// State: ImportModeFlag.
#include "shell/position_input_file.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <string>
#include <vector>

#include "base/base.h"
#include "nad/nad.h"
#include "platform/platform.h"
#include "shell/input_validation.h"
#include "shell/load_tables.h"
#include "shell/position_input_ranges.h"
#include "shell/position_record_access.h"

int ImportModeFlag = 0;

namespace {

// The part of the file that the last read was reading when it stopped (for the save's check).
const char* ReadPart = "";
// The value of the last read that lay outside its field's range, named with the range (empty:
// none).
std::string OutOfRange;
// The combination of the last read that no page offers, with its reason (empty: none).
std::string Combination;
// What damaged the last read file, where it can be named (empty: not named).
std::string Damage;

// A file of text holds no NUL byte: inside a name it would end the name early (a profile
// "HE4<NUL>00A" read as "HE4" while its dimensions stay HE 400 A's).  False with Damage naming the
// line of the first one; the stream is left where it was.
bool Free_Of_Nul_Bytes(FILE* stream) {
    const long start = std::ftell(stream);
    if (start < 0 || std::fseek(stream, 0, SEEK_SET) != 0) return true;
    long line = 1;
    bool found = false;
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream)) {
        if (c == '\n') ++line;
        if (c == '\0') {
            found = true;
            break;
        }
    }
    std::clearerr(stream);
    std::fseek(stream, start, SEEK_SET);
    if (found) Damage = "Zeile " + std::to_string(line) + " enthält ein NUL-Zeichen"_cp;
    return !found;
}

// The parts of the file in the order the writer writes them, named as the reader names them
// when it stops in one.
enum FilePart {
    PART_HEAD,
    PART_PARTIAL_FACTORS,
    PART_MATERIAL,
    PART_RAIL,
    PART_PROFILE,
    PART_PLATE_BUCKLING,
    PART_FATIGUE,
    PART_LOAD_INTRODUCTION,
    PART_LOAD_TABLES,
    PART_PRINT_SETTINGS,
    PART_STIFFENERS,
    PART_NAD,
    PART_COUNT
};

const char* Part_Name(int part) {
    switch (part) {
        case PART_HEAD: return "Kopf";
        case PART_PARTIAL_FACTORS: return "Teilsicherheitsbeiwerte";
        case PART_MATERIAL: return "Werkstoff des Trägers"_cp;
        case PART_RAIL: return "Kranschiene";
        case PART_PROFILE: return "Trägerquerschnitt"_cp;
        case PART_PLATE_BUCKLING: return "Beulparameter";
        case PART_FATIGUE: return "Ermüdungsparameter"_cp;
        case PART_LOAD_INTRODUCTION: return "Parameter der Lasteinleitung";
        case PART_LOAD_TABLES: return "Lasttabellen";
        case PART_PRINT_SETTINGS: return "Druckeinstellungen";
        case PART_STIFFENERS: return "Steifen";
        default: return "Nationaler Anhang";
    }
}

// Where each part of the last read began in its file (-1: not reached).
long PartStart[PART_COUNT];

void Enter_Part(FILE* stream, int part) {
    ReadPart = Part_Name(part);
    PartStart[part] = std::ftell(stream);
}

// The number of the last read that was refused for its size, as the file holds it.
std::string LargeNumber;

// Every number of the record (the lines from start to end that hold numbers only) must be
// printable: within +-POSITION_NUMBER_LIMIT.  False with LargeNumber and ReadPart (the part whose
// lines hold it) for the first one beyond; the stream is left at end.
bool Numbers_Printable(FILE* stream, long start, long end) {
    if (start < 0 || end <= start || std::fseek(stream, start, SEEK_SET) != 0) return true;
    std::string text(static_cast<std::size_t>(end - start), '\0');
    text.resize(std::fread(text.data(), 1, text.size(), stream));
    std::clearerr(stream);
    std::fseek(stream, end, SEEK_SET);
    std::size_t line_start = 0;
    while (line_start < text.size()) {
        std::size_t line_end = text.find('\n', line_start);
        if (line_end == std::string::npos) line_end = text.size();
        const std::string line = text.substr(line_start, line_end - line_start);
        // A line of numbers only: every word reads whole as a number (names and remarks do not).
        std::vector<std::string> words;
        bool numbers = true;
        for (std::size_t at = line.find_first_not_of(" \t\r"); numbers && at != std::string::npos;
             at = line.find_first_not_of(" \t\r", at)) {
            const std::size_t word_end = std::min(line.find_first_of(" \t\r", at), line.size());
            words.push_back(line.substr(at, word_end - at));
            char* parsed = nullptr;
            std::strtod(words.back().c_str(), &parsed);
            numbers = parsed != nullptr && *parsed == '\0' && parsed != words.back().c_str();
            at = word_end;
        }
        for (std::size_t i = 0; numbers && i < words.size(); ++i) {
            if (std::fabs(std::strtod(words[i].c_str(), nullptr)) <= POSITION_NUMBER_LIMIT) continue;
            // named whole: as the file writes it, or in the short form where it has more digits
            // than a line of the message holds (1e+43 for its 44 digits, never its first 40)
            LargeNumber = words[i];
            if (LargeNumber.size() > 24) {
                const double large = std::strtod(words[i].c_str(), nullptr);
                char text[32];
                std::snprintf(text, sizeof text, "%.6g", large);
                LargeNumber = std::isfinite(large) ? text : large > 0 ? "über 1e308"_cp : "unter -1e308"_cp;
            }
            const long offset = start + static_cast<long>(line_start);
            int part = PART_HEAD;
            for (int k = 0; k < PART_COUNT; ++k)
                if (PartStart[k] >= 0 && PartStart[k] <= offset && PartStart[k] >= PartStart[part]) part = k;
            ReadPart = Part_Name(part);
            return false;
        }
        line_start = line_end + 1;
    }
    return true;
}

bool Read_Int(FILE* stream, int* value) { return std::fscanf(stream, "%d", value) == 1; }

bool Read_Switch(FILE* stream, int* value) { return Read_Int(stream, value) && (*value == 0 || *value == 1); }

bool Read_Real(FILE* stream, double* value) { return std::fscanf(stream, "%lf", value) == 1 && std::isfinite(*value); }

// Lines 2 and 3: the switches of the position.
bool Read_Switches(FILE* stream, PositionRecord* r) {
    int dropped = 0;
    if (!Read_Int(stream, &dropped)) return false;
    if (!Read_Switch(stream, &r->write_results_file) || !Read_Switch(stream, &r->crane_runway) ||
        !Read_Switch(stream, &r->single_panel) || !Read_Switch(stream, &r->online_recalc))
        return false;
    if (!Read_Switch(stream, &r->biaxial_loading)) return false;
    for (int i = 0; i < 5; ++i)
        if (!Read_Int(stream, &dropped)) return false;
    return true;
}

// Lines 4 to 12: the sections of the sub-records in file order; *table_version gets the version of
// the load tables.
bool Read_Sections(FILE* stream, PositionRecord* r, int v, int* table_version) {
    Enter_Part(stream, PART_PARTIAL_FACTORS);
    if (Read_Partial_Factor_Set(stream, &r->partial_factors) != 0) return false;
    Enter_Part(stream, PART_MATERIAL);
    if (Read_Material_Record(stream, &r->girder_material) != 0) return false;
    Enter_Part(stream, PART_RAIL);
    if (Read_Rail_Record(stream, &r->rail, v) != 0) return false;
    Enter_Part(stream, PART_PROFILE);
    if (Read_Profile_Record(stream, &r->girder_profile) != 0) return false;
    Enter_Part(stream, PART_PLATE_BUCKLING);
    if (Read_Plate_Buckling_Parameters(stream, r, v) != 0) return false;
    Enter_Part(stream, PART_FATIGUE);
    if (v > 8 && Read_Fatigue_Parameters(stream, &r->fatigue, v) != 0) return false;
    Enter_Part(stream, PART_LOAD_INTRODUCTION);
    if (v > 9 && Read_Load_Introduction_Parameters(stream, &r->load_introduction, v) != 0) return false;
    Enter_Part(stream, PART_LOAD_TABLES);
    if (Read_Load_Tables(stream, r, table_version) != 0) return false;
    Enter_Part(stream, PART_PRINT_SETTINGS);
    return Read_Print_Settings(stream, &r->print_settings) == 0;
}

// Lines 13 to 18; a file of an old version ends early (true) where its content ends.
bool Read_Stiffeners(FILE* stream, PositionRecord* r, int v) {
    if (v <= 5) return true;
    Enter_Part(stream, PART_STIFFENERS);
    if (!Read_Switch(stream, &r->longitudinal_stiffeners) || !Read_Switch(stream, &r->transverse_stiffeners))
        return false;
    for (StiffenerGroup& group : r->stiffener_groups) {
        if (!Read_Int(stream, &group.count) || group.count < 0 || group.count > STIFFENER_GROUP_MAX) return false;
        if (!Read_Real(stream, &group.first_distance) || !Read_Real(stream, &group.spacing)) return false;
        if (!Read_Int(stream, &group.side) || group.side < STIFFENER_RIGHT || group.side > STIFFENER_BOTH_SIDES)
            return false;
        if (v > 6 && !Read_Real(stream, &group.extra_length)) return false;
        if (Read_Profile_Record(stream, &group.profile) != 0) return false;
    }
    if (Read_Profile_Record(stream, &r->transverse_profile) != 0) return false;
    if (v <= 6) return true;
    if (!Read_Real(stream, &r->transverse_cutout) || !Read_Real(stream, &r->transverse_weld_web)) return false;
    if (v > 20 && !Read_Real(stream, &r->transverse_weld_flange)) return false;
    if (v <= 8) return true;
    if (!Read_Real(stream, &r->transverse_spacing)) return false;
    // the faces' choices are checked with the other combinations (Position_Combination_Fault)
    return v <= 22 || Read_Int(stream, &r->transverse_faces);
}

// Content of old versions (v of the file, table_version of its load tables) brought up to date.
void Update_Old_Content(PositionRecord* r, int v, int table_version) {
    if (v <= 14) {
        // Before version 15 the rail knew no wear choice: fatigue assumed 12.5 %, the other
        // checks 25 % (EN 1993-6 5.6.2), and a flat bar kept only its worn height.
        const bool fatigue = r->fatigue_variant != 0;
        r->rail.wear = fatigue ? 1 : 2;
        if (r->rail.kind == RAIL_FLAT_BAR) r->rail.height = r->rail.worn_height / (fatigue ? 0.875 : 0.75);
        if (r->load_introduction_variant) r->crane_runway = 1;
    } else if (v <= 17) {
        if (r->load_introduction_variant) r->crane_runway = 1;
    } else if (v == 18) {
        if (r->load_introduction_variant && !r->crane_runway) r->load_introduction.check_sls = 0;
    }
    // Load tables before version 9 computed a load of the kind "Sonstiges" on the top flange of a
    // girder that is no crane runway as one load, whatever a_R held (1500 mm unless set, never
    // shown): it stays one load.  On the bottom flange they checked the pair at a_R, which stays
    // and is now shown on the page and in the input protocol.
    const LoadIntroductionParameters& li = r->load_introduction;
    if (table_version <= 8 && r->load_introduction_variant && !r->crane_runway && li.load_kind == LOAD_OTHER &&
        r->wheel_load_position == 0)
        r->a_R = 0.0;
}

// The writer ends every line of the file with a line end, so a file of data whose last byte is
// none was cut off (a full disk, a copy broken off), even when the cut left a number that still
// parses ("2500.000000" cut to "25").  A stream that cannot be positioned is taken as it comes.
// The stream is left where it was.
bool Ends_With_Line_End(FILE* stream) {
    const long start = std::ftell(stream);
    if (start < 0 || std::fseek(stream, 0, SEEK_END) != 0) return true;
    const long size = std::ftell(stream);
    bool ends = false;
    if (size > 0 && std::fseek(stream, size - 1, SEEK_SET) == 0) ends = std::fgetc(stream) == '\n';
    std::clearerr(stream);
    if (std::fseek(stream, start, SEEK_SET) != 0) return false;
    return ends;
}

// The load carrier's default profile is set up only for a file without the load-introduction
// section (versions up to 9); from 10 on its reader sets the default (up to 17) or reads the
// carrier (18 on).  A read that fails leaves the record to the callers' defaults.
int Read_Record(FILE* stream, PositionRecord* r, int* version) {
    Init_Position_Record_For_Reading(r);
    OutOfRange.clear();
    Combination.clear();
    Damage.clear();
    for (long& part_start : PartStart) part_start = -1;
    const long record_start = std::ftell(stream);
    Enter_Part(stream, PART_HEAD);
    int v = 0, table_version = LOAD_TABLE_VERSION;
    if (!Read_Int(stream, &v)) return POSITION_INPUT_DAMAGED;
    *version = v;
    if (v < 0) {
        // A position without data: the defaults of the variant.
        Reset_Position_To_Defaults(r);
        return POSITION_INPUT_READ;
    }
    if (!Check_File_Version(v, POSITION_INPUT_VERSION, ImportModeFlag)) return POSITION_INPUT_TOO_NEW;
    if (v <= 9) Set_Profile_Default_HE280A(&r->load_introduction.load_carrier_profile);
    if (!Ends_With_Line_End(stream) || !Free_Of_Nul_Bytes(stream)) return POSITION_INPUT_DAMAGED;
    if (!Read_Switches(stream, r) || !Read_Sections(stream, r, v, &table_version) || !Read_Stiffeners(stream, r, v))
        return ReadPart == Part_Name(PART_LOAD_TABLES) && Get_Refused_Load_Table_Rows() > 0
                   ? POSITION_INPUT_TOO_MANY_ROWS
                   : POSITION_INPUT_DAMAGED;
    if (!Numbers_Printable(stream, record_start, std::ftell(stream))) return POSITION_INPUT_NUMBER_TOO_LARGE;
    ReadPart = "";
    OutOfRange = Position_Value_Out_Of_Range(r);
    if (!OutOfRange.empty()) return POSITION_INPUT_OUT_OF_RANGE;
    // choices that no page offers together are refused, never taken as others
    Combination = Position_Combination_Fault(r);
    if (!Combination.empty()) return POSITION_INPUT_COMBINATION;
    Update_Old_Content(r, v, table_version);
    Check_Position_Input(r, nullptr, 0, 0);
    return POSITION_INPUT_READ;
}

// The box of a failed save names the cause of the failure that the write kept.
void Report_Failed_Save(void) {
    if (Get_Batch_Refresh_Flag()) return;
    const char* reason = Whole_File_Failure_Reason(Whole_File_Failure_Count() - 1);
    char text[300];
    std::snprintf(text, sizeof text, "%s\n(%s)\n%s", "Die Eingabedaten konnten nicht gespeichert werden!",
                  reason != nullptr ? reason : "Schreibfehler", "Die bisherige Eingabedatei bleibt erhalten.");
    PrintMessage(text);
}

// The writer of the record's lines; ends, when given, gets the stream position behind each part
// of the file (the parts up to the stiffeners).  0, or 1 at the first failed write.
int Write_Record(FILE* stream, PositionRecord* r, long* ends) {
    auto mark = [&](int part) {
        if (ends != nullptr) ends[part] = std::ftell(stream);
    };
    Check_Position_Input(r, nullptr, 0, 0);
    if (std::fprintf(stream, " %d\n", POSITION_INPUT_VERSION) < 0) return 1;
    if (std::fprintf(stream, " %d %d %d %d %d\n", 0, r->write_results_file, r->crane_runway, r->single_panel,
                      r->online_recalc) < 0)
        return 1;
    if (std::fprintf(stream, " %d %d %d %d %d %d\n", r->biaxial_loading, 0, 0, 0, 0, 0) < 0) return 1;
    mark(PART_HEAD);
    if (Write_Partial_Factor_Set(stream, &r->partial_factors) != 0) return 1;
    mark(PART_PARTIAL_FACTORS);
    if (Write_Material_Record(stream, &r->girder_material) != 0) return 1;
    mark(PART_MATERIAL);
    if (Write_Rail_Record(stream, &r->rail) != 0) return 1;
    mark(PART_RAIL);
    if (Write_Profile_Record(stream, &r->girder_profile) != 0) return 1;
    mark(PART_PROFILE);
    if (Write_Plate_Buckling_Parameters(stream, &r->plate_buckling) != 0) return 1;
    mark(PART_PLATE_BUCKLING);
    if (Write_Fatigue_Parameters(stream, &r->fatigue) != 0) return 1;
    mark(PART_FATIGUE);
    if (Write_Load_Introduction_Parameters(stream, &r->load_introduction) != 0) return 1;
    mark(PART_LOAD_INTRODUCTION);
    if (Write_Load_Tables(stream, r) != 0) return 1;
    mark(PART_LOAD_TABLES);
    if (Write_Print_Settings(stream, &r->print_settings) != 0) return 1;
    mark(PART_PRINT_SETTINGS);
    if (std::fprintf(stream, " %d %d\n", r->longitudinal_stiffeners, r->transverse_stiffeners) < 0) return 1;
    for (const StiffenerGroup& group : r->stiffener_groups) {
        if (std::fprintf(stream, " %d %lf %lf %d %lf\n", group.count, group.first_distance, group.spacing, group.side,
                          group.extra_length) < 0)
            return 1;
        if (Write_Profile_Record(stream, &group.profile) != 0) return 1;
    }
    if (Write_Profile_Record(stream, &r->transverse_profile) != 0) return 1;
    if (std::fprintf(stream, " %lf %lf %lf %lf %d\n", r->transverse_cutout, r->transverse_weld_web,
                      r->transverse_weld_flange, r->transverse_spacing, r->transverse_faces) < 0)
        return 1;
    mark(PART_STIFFENERS);
    return 0;
}

// The text a save writes for the record: its lines and the national-annex section.  False when
// no memory stream can be had or a write fails.
bool Saved_Text(PositionRecord* r, std::string* text, long* ends) {
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    if (out == nullptr) return false;
    const bool written = Write_Record(out, r, ends) == 0 && Write_Position_NAD(out) == 0;
    std::fclose(out);
    if (written && buffer != nullptr) text->assign(buffer, size);
    std::free(buffer);
    return written && buffer != nullptr;
}

bool Same_Text(const char* a, const char* b, std::size_t size) { return std::memcmp(a, b, size) == 0; }

bool Same_Material_Name(const MaterialRecord& a, const MaterialRecord& b) {
    return Same_Text(a.name, b.name, MATERIAL_NAME_SIZE - 1);
}

bool Same_Profile_Name(const ProfileRecord& a, const ProfileRecord& b) {
    return Same_Text(a.name, b.name, PROFILE_NAME_SIZE - 1) && Same_Material_Name(a.material, b.material);
}

// The names of the rows (their forces are compared by their written text: six decimals of N and
// N*mm).
bool Same_Row_Names(const LoadRow* a, const LoadRow* b, int count) {
    for (int i = 0; i < count; ++i)
        if (std::strcmp(a[i].name, b[i].name) != 0) return false;
    return true;
}

// The texts and counts that identify what the engineer entered, compared directly: a text that a
// read turns into another ('~' in a name read back as a blank) writes the same again, so the
// comparison of the written texts cannot show it.  Numbers are left to that comparison: "%lf"
// moves a value by at most 5e-7 in the record's units (mm, N, N/mm², the factors), and the reader
// takes it as written.  The part of the first that differs, or PART_COUNT.
int Part_Read_Back_Otherwise(const PositionRecord* r, const PositionRecord* back) {
    if (!Same_Material_Name(r->girder_material, back->girder_material)) return PART_MATERIAL;
    if (!Same_Material_Name(r->rail.material, back->rail.material) ||
        !Same_Material_Name(r->rail.clamp_bolts.material, back->rail.clamp_bolts.material))
        return PART_RAIL;
    if (!Same_Profile_Name(r->girder_profile, back->girder_profile)) return PART_PROFILE;
    if (r->fatigue.notch_point_count != back->fatigue.notch_point_count) return PART_FATIGUE;
    if (!Same_Profile_Name(r->load_introduction.load_carrier_profile, back->load_introduction.load_carrier_profile))
        return PART_LOAD_INTRODUCTION;
    if (r->force_count != back->force_count || r->gzt_count != back->gzt_count ||
        (r->force_rows != nullptr) != (back->force_rows != nullptr) ||
        (r->gzt_rows != nullptr) != (back->gzt_rows != nullptr) ||
        (r->force_rows != nullptr && !Same_Row_Names(r->force_rows, back->force_rows, r->force_count)) ||
        (r->gzt_rows != nullptr && !Same_Row_Names(r->gzt_rows, back->gzt_rows, r->gzt_count)))
        return PART_LOAD_TABLES;
    const char* remarks = r->print_settings.remarks != nullptr ? r->print_settings.remarks : "";
    const char* remarks_back = back->print_settings.remarks != nullptr ? back->print_settings.remarks : "";
    if (std::strcmp(remarks, remarks_back) != 0) return PART_PRINT_SETTINGS;
    for (int k = 0; k < STIFFENER_GROUP_COUNT; ++k)
        if (r->stiffener_groups[k].count != back->stiffener_groups[k].count ||
            !Same_Profile_Name(r->stiffener_groups[k].profile, back->stiffener_groups[k].profile))
            return PART_STIFFENERS;
    if (!Same_Profile_Name(r->transverse_profile, back->transverse_profile)) return PART_STIFFENERS;
    return PART_COUNT;
}

}  // namespace

// What a save writes must open again, and open as the same position: the record and its
// national-annex section are written into memory, read back into a scratch record by the reader
// that opens the file, and that record is written again.  The two texts must agree byte for byte
// (a reader that takes a field otherwise than its writer meant it shows there; only a number may
// move by one unit of its sixth decimal, see First_Record_Text_Difference), and the names,
// load rows and counts must come back as they were.
const char* Position_Save_Fault(PositionRecord* r, int* refused) {
    if (refused != nullptr) *refused = 0;
    if (r == nullptr) return nullptr;
    std::string first;
    long ends[PART_COUNT] = {};
    if (!Saved_Text(r, &first, ends)) return nullptr;  // no memory, or no write: the save itself reports it
    PositionRecord back{};
    back.plate_buckling_variant = r->plate_buckling_variant;
    back.fatigue_variant = r->fatigue_variant;
    back.load_introduction_variant = r->load_introduction_variant;
    const char* part = nullptr;
    FILE* in = fmemopen(first.data(), first.size(), "r");
    if (in == nullptr) return nullptr;  // no memory for the check: the save goes on unchecked
    const int read = Read_Position_Input_File(in, &back);
    std::fclose(in);
    if (read != POSITION_INPUT_READ) {
        part = !OutOfRange.empty()    ? OutOfRange.c_str()
               : !Combination.empty() ? Combination.c_str()
               : ReadPart[0] != '\0'  ? ReadPart
                                      : Part_Name(PART_NAD);
        if (refused != nullptr) *refused = 1;
    } else {
        std::string second;
        const std::size_t at = Saved_Text(&back, &second, nullptr) ? First_Record_Text_Difference(first, second) : std::string::npos;
        if (at != std::string::npos) {
            int p = 0;
            while (p < PART_NAD && static_cast<std::size_t>(ends[p]) <= at) ++p;
            part = Part_Name(p);
        } else {
            const int p = Part_Read_Back_Otherwise(r, &back);
            if (p != PART_COUNT) part = Part_Name(p);
        }
    }
    Free_Position_Record(&back);
    return part;
}

const char* Position_Input_Out_Of_Range(void) { return OutOfRange.c_str(); }
const char* Position_Input_Combination(void) { return Combination.c_str(); }
const char* Position_Input_Damage(void) { return Damage.c_str(); }

int Write_Position_Input(FILE* stream, PositionRecord* r) {
    if (stream == nullptr || r == nullptr) return 1;
    return Write_Record(stream, r, nullptr);
}


const char* Get_Refused_Position_Number(void) { return LargeNumber.c_str(); }
const char* Get_Refused_Position_Part(void) { return ReadPart; }

int Read_Position_Input(FILE* stream, PositionRecord* r) {
    if (r == nullptr) return POSITION_INPUT_DAMAGED;
    int version = 0;
    const int result = stream == nullptr ? POSITION_INPUT_MISSING : Read_Record(stream, r, &version);
    if (result != POSITION_INPUT_READ) Reset_Position_To_Defaults(r);
    return result;
}

int Read_Position_Input_File(FILE* stream, PositionRecord* r) {
    if (r == nullptr) return POSITION_INPUT_DAMAGED;
    int version = 0;
    int result = stream == nullptr ? POSITION_INPUT_MISSING : Read_Record(stream, r, &version);
    // Files from version 22 on always end with the national-annex section: a file without it was
    // cut off at a line end (the record alone parses), and its set would silently become the default.
    if (result == POSITION_INPUT_READ && version >= POSITION_NAD_SECTION_VERSION && !Position_NAD_Section_Is_Whole(stream))
        result = POSITION_INPUT_DAMAGED;
    if (result != POSITION_INPUT_READ) Reset_Position_To_Defaults(r);
    return result;
}

int Save_Position_Input_File(PositionRecord* r, const char* input_suffix) {
    if (r == nullptr || input_suffix == nullptr) return 1;
    int refused = 0;
    if (const char* part = Position_Save_Fault(r, &refused)) {
        // The reader's refusal or change, named where the save is asked for; the old file stays.
        if (!Get_Batch_Refresh_Flag()) {
            char text[400];
            std::snprintf(text, sizeof text, "%s\n%s%s)\n%s", "Die Eingabedaten konnten nicht gespeichert werden!",
                          refused ? "(Die Eingabedaten könnten nicht wieder gelesen werden: "_cp
                                  : "(Die Eingabedaten würden verändert wieder gelesen: "_cp,
                          part, "Die bisherige Eingabedatei bleibt erhalten.");
            PrintMessage(text);
        }
        return 1;
    }
    char path[BASE_PATH_MAX + 32];
    FILE* stream = Build_Base_Path_Name(path, input_suffix, sizeof path) != nullptr ? Open_Whole_File(path) : nullptr;
    if (stream == nullptr) {
        Report_Failed_Save();
        return 1;
    }
    const bool written = Write_Position_Input(stream, r) == 0 && Write_Position_NAD(stream) == 0;
    if (!written) Discard_Whole_File(stream);
    if (!written || !Close_Whole_File(stream)) {
        Report_Failed_Save();
        return 1;
    }
    return 0;
}
