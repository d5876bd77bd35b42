// The section exchange file: its writers, its reader and the helpers that the other files of
// imported sections share.  State: the exchange-file name (at most 99 characters) and the static
// buffer of its path.
#include "section_engine/section_exchange_file.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "platform/platform.h"
#include "base/base.h"
#include "section_engine/section_exchange_file_internal.h"

namespace {

const char kDefaultExchangeFileName[] = "XPRT.TMP";
char ExchangeFileName[SECTION_FILE_SETTING_SIZE] = "XPRT.TMP";
// Name of a section written without a name of its own and without a current object.
const char kFallbackSectionName[] = "QImport";

// What both writers write from: the caller's counts and records behind one pair of functions.
struct ExchangeSource {
    const char* name;
    int object_number;
    int node_count;
    int line_count;
    std::function<int(int, SectionExchangeNode*)> node;
    std::function<int(int, SectionExchangeLine*, double* thickness)> line;
    bool extended;  // NEWLINES block and values line
    std::function<int(SectionExchangeValues*)> values;  // empty: no values line
};

// Writes the blocks of the file; 0 on success, 1 when a record function gives 0 or a write fails.
int Write_Exchange_Blocks(FILE* file, const ExchangeSource& s) {
    const int object = s.object_number < 1 ? SECTION_EXCHANGE_OBJECT_DEFAULT : s.object_number;
    const char* name = s.name != nullptr ? s.name : CurOb_Basicname();
    if (name == nullptr) name = kFallbackSectionName;
    if (std::fprintf(file, "\nOBJECT\n%d %d %d\n\xAE%-24.24s\xAF\n", 1, object - 1, object, name) <= 0) return 1;
    if (std::fprintf(file, "\nNODES %d\n", s.node_count) <= 0) return 1;
    for (int i = 0; i < s.node_count; ++i) {
        SectionExchangeNode node = {};
        if (!s.node(i, &node) || std::fprintf(file, "%d %.6lg %.6lg\n", node.number, node.y, node.z) <= 0) return 1;
    }
    if (std::fprintf(file, "\nLINES %d\n", s.line_count) <= 0) return 1;
    for (int i = 0; i < s.line_count; ++i) {
        SectionExchangeLine line = {};
        double thickness = 0.0;
        if (!s.line(i, &line, &thickness) ||
            std::fprintf(file, "%d %d %d %.6lg\n", line.number, line.start_node, line.end_node, thickness) <= 0)
            return 1;
    }
    if (!s.extended) return 0;
    if (std::fprintf(file, "\nNEWLINES\n") <= 0) return 1;
    for (int i = 0; i < s.line_count; ++i) {
        SectionExchangeLine line = {};
        double thickness = 0.0;
        if (!s.line(i, &line, &thickness)) return 1;
        const double* v = line.values;
        // The row: numbers, two unused zeros, values 1 to 3, the kind, values 6 to 9, a one,
        // the cut angles (values 4 and 5), a closing zero.
        if (std::fprintf(file, "%d %d %d 0 0 %.6lg %.6lg %.6lg %d %.6lg %.6lg %.6lg %.6lg 1 %.6lg %.6lg 0\n",
                         line.number, line.start_node, line.end_node, v[0], v[1], v[2], line.kind, v[5], v[6], v[7],
                         v[8], v[3], v[4]) <= 0)
            return 1;
    }
    if (std::fprintf(file, " -1\n") <= 0) return 1;
    if (!s.values) return 0;
    SectionExchangeValues values = {};
    if (!s.values(&values)) return 1;
    const int n = values.count < 0 ? 0 : values.count > SECTION_EXCHANGE_VALUES_MAX ? SECTION_EXCHANGE_VALUES_MAX
                                                                                      : values.count;
    if (std::fprintf(file, "%d", values.count) <= 0) return 1;
    for (int k = 0; k < n; ++k)
        if (std::fprintf(file, " %.6lg", values.values[k]) <= 0) return 1;
    return std::fprintf(file, "\n") <= 0 ? 1 : 0;
}

// Writes the exchange file and reads it back into a new entry; null on any failure.
ImportedSection* Write_Exchange(const ExchangeSource& s) {
    if (s.node_count <= 0 || s.line_count <= 0 || !s.node || !s.line) return nullptr;
    const char* path = Get_Section_Exchange_File_Path();
    if (path == nullptr) return nullptr;
    FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return nullptr;
    bool failed = Write_Exchange_Blocks(file, s) != 0;
    failed |= std::fclose(file) != 0;
    if (failed) return nullptr;
    ImportedSection* entry = New_Imported_Section();
    Read_Section_Exchange_File(entry);
    return entry;
}

}  // namespace

const char* Keep_Section_File_Setting(char (&slot)[SECTION_FILE_SETTING_SIZE], const char* text) {
    if (text == nullptr) return nullptr;
    if (text != slot) std::snprintf(slot, sizeof slot, "%s", text);
    return slot;
}

char* Build_Section_File_Name(char* buffer, const char* middle, const char* suffix) {
    const std::string tail = std::string(middle != nullptr ? middle : "") + (suffix != nullptr ? suffix : "");
    return Build_Base_Path_Name(buffer, tail.c_str(), BASE_PATH_MAX + 1);
}

void Draw_Message_Lines(std::initializer_list<const char*> lines) {
    Init_Message();
    for (const char* line : lines) Fill_Message(line);
    Draw_Message();
}

const char* Copy_Text_Line(const char* line, char* buffer, int size) {
    int n = 0;
    if (line != nullptr)
        while (n < size - 1 && line[n] != '\0' && line[n] != '\n') {
            buffer[n] = line[n];
            ++n;
        }
    buffer[n] = '\0';
    return buffer;
}

void Read_Section_Exchange_File(ImportedSection* entry) {
    if (entry == nullptr) return;
    Set_Imported_Section_Text(entry, nullptr, 0);  // the old text goes; the entry is empty
    const char* path = Get_Section_Exchange_File_Path();
    FILE* file = path != nullptr ? std::fopen(path, "rb") : nullptr;
    if (file == nullptr) return;
    // The whole file, read no further than its length at the start.
    long length = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) length = std::ftell(file);
    if (length <= 0 || length >= INT_MAX || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return;
    }
    char* text = static_cast<char*>(Calloc_Mem(MEM_HERE, static_cast<int>(length) + 1, 1));
    if (text != nullptr) {
        const std::size_t n = std::fread(text, 1, static_cast<std::size_t>(length), file);
        Set_Imported_Section_Text(entry, text, static_cast<int>(n));
        Free_Mem(MEM_HERE, text);
    }
    std::fclose(file);
}

ImportedSection* Write_Section_Exchange_File(const SectionExchangeCallbacks* c) {
    if (c == nullptr || c->node == nullptr || c->line == nullptr) return nullptr;
    ExchangeSource s = {c->name, c->object_number, c->node_count, c->line_count, nullptr, nullptr, false, nullptr};
    s.node = [c](int i, SectionExchangeNode* node) { return c->node(i, &node->number, &node->y, &node->z, c->user); };
    s.line = [c](int i, SectionExchangeLine* line, double* thickness) {
        return c->line(i, &line->number, &line->start_node, &line->end_node, thickness, c->user);
    };
    return Write_Exchange(s);
}

ImportedSection* Write_Section_Exchange_File_Ex(const SectionExchangeRecordCallbacks* c) {
    if (c == nullptr || c->node == nullptr || c->line == nullptr) return nullptr;
    ExchangeSource s = {c->name, c->object_number, c->node_count, c->line_count, nullptr, nullptr, true, nullptr};
    s.node = [c](int i, SectionExchangeNode* node) { return c->node(i, node, c->user); };
    s.line = [c](int i, SectionExchangeLine* line, double* thickness) {
        if (!c->line(i, line, c->user)) return 0;
        *thickness = 0.5 * (line->values[0] + line->values[1]);
        return 1;
    };
    if (c->values != nullptr) s.values = [c](SectionExchangeValues* values) { return c->values(values, c->user); };
    return Write_Exchange(s);
}

ImportedSection* Export_Section_To_Exchange_File(const SectionExchangeModel* model) {
    if (model == nullptr) return nullptr;
    SectionExchangeRecordCallbacks c = {model->name, model->object_number, model->node_count, model->line_count,
                                        nullptr, nullptr, nullptr, const_cast<SectionExchangeModel*>(model)};
    c.node = [](int i, SectionExchangeNode* node, void* user) {
        const auto* m = static_cast<const SectionExchangeModel*>(user);
        if (m->nodes == nullptr || i < 0 || i >= m->node_count) return 0;
        *node = m->nodes[i];
        return 1;
    };
    c.line = [](int i, SectionExchangeLine* line, void* user) {
        const auto* m = static_cast<const SectionExchangeModel*>(user);
        if (m->lines == nullptr || i < 0 || i >= m->line_count) return 0;
        *line = m->lines[i];
        return 1;
    };
    if (model->values != nullptr && model->values->count > 0)
        c.values = [](SectionExchangeValues* values, void* user) {
            const SectionExchangeValues* given = static_cast<const SectionExchangeModel*>(user)->values;
            *values = SectionExchangeValues{};
            values->count = given->count < SECTION_EXCHANGE_VALUES_MAX ? given->count : SECTION_EXCHANGE_VALUES_MAX;
            std::memcpy(values->values, given->values, sizeof(double) * static_cast<std::size_t>(values->count));
            return 1;
        };
    return Write_Section_Exchange_File_Ex(&c);
}

const char* Set_Section_Exchange_File_Name(const char* name) { return Keep_Section_File_Setting(ExchangeFileName, name); }

const char* Get_Section_Exchange_File_Path(void) {
    static char path[BASE_PATH_MAX + 1];
    return Build_Section_File_Name(path, ExchangeFileName, nullptr);
}

void Reset_Section_Exchange_File_Name(void) { Keep_Section_File_Setting(ExchangeFileName, kDefaultExchangeFileName); }
