// Result records of export files: key lines, value lists, descriptor tables and the search for
// the parameter object of a key.  The two descriptor tables are constant.
#include "base/export_results.h"

#include "base/memory_blocks.h"
#include "base/pointer_arrays.h"
#include "base/record_text.h"

namespace {

// Units: 0x89 is the rotation unit of the export files; 0xC1 and 0xD3 are the subscript letters
// of the shear forces and moments about the two cross-section axes.
const ResultDescriptor kKind0[RVQ_RESULT_DESCRIPTORS] = {
    {"ul", "mm", 0},    {"um", "mm", 1},      {"un", "mm", 2},      {"vl", "\x89", 3},   {"vm", "\x89", 4},
    {"vn", "\x89", 5},  {"N", "kN", 6},       {"V\xC1", "kN", 7},   {"V\xD3", "kN", 8},  {"T", "kN/m", 9},
    {"M\xC1", "kN/m", 10}, {"M\xD3", "kN/m", 11}, {"kmod", "-", 24}};
// A descriptor's place in the table is also the position of its value among the record's reals,
// while key is the number callers ask by. APr has key 18 but stands at place 6, so its value is
// real 6; kmod stands at place 12 in both tables. Moving an entry therefore changes which real is
// read.
const ResultDescriptor kKind1[RVQ_RESULT_DESCRIPTORS] = {
    {"ur", "mm", 12},    {"us", "mm", 13},    {"ut", "mm", 14},    {"vr", "\x89", 15},  {"vs", "\x89", 16},
    {"vt", "\x89", 17},  {"APr", "kN", 18},   {"APs", "kN", 19},   {"APt", "kN", 20},   {"AMr", "kN/m", 21},
    {"AMs", "kN/m", 22}, {"AMt", "kN/m", 23}, {"kmod", "-", 24}};
const ResultDescriptorTable kTable0 = {RVQ_RESULT_DESCRIPTORS, kKind0};
const ResultDescriptorTable kTable1 = {RVQ_RESULT_DESCRIPTORS, kKind1};

// The record must not be null. A key that is not set gives -1, which belongs to no table.
int Kind_Of(const RVQExportResult* result) { return result->key[RVQ_RESULT_KEYS - 1]; }

// The search key holds the ID first and the type second, the order in which a result key begins.
// Null array items never match.
int Match_Param_Object(const void* item, const void* key) {
    const auto* object = static_cast<const RVQExportObject*>(item);
    const int* k = static_cast<const int*>(key);
    return object != nullptr && object->head.type == k[1] && object->head.id == k[0];
}

}  // namespace

// Zeroed memory alone would not do, since 0 is a valid result kind; the init sets the key numbers
// to -1.
RVQExportResult* Create_RVQExport_Result(void) {
    auto* result = static_cast<RVQExportResult*>(Calloc_Mem(MEM_HERE, 1, sizeof(RVQExportResult)));
    if (result != nullptr) Init_RVQExport_Result(result);
    return result;
}

int Init_RVQExport_Result(RVQExportResult* result) {
    for (int& k : result->key) k = -1;
    Init_RVQParamList(&result->list);
    result->descriptors = nullptr;
    return 1;
}

// Frees the list, so the record must have been initialised before. Afterwards it can be passed to
// Read_RVQExport_Result again.
int Reset_RVQExport_Result(RVQExportResult* result) {
    for (int& k : result->key) k = -1;
    Free_RVQParamList(&result->list);
    return 1;
}

int Resize_RVQExport_Result(RVQExportResult* result, int int_count, int real_count, int text_count) {
    return Resize_RVQParamList(&result->list, int_count, real_count, text_count);
}

// Key and table stay; only the values go.
void Clear_RVQExport_Result(RVQExportResult* result) { Free_RVQParamList(&result->list); }

void Free_RVQExport_Result(RVQExportResult* result) {
    if (result == nullptr) return;
    Free_RVQParamList(&result->list);
    Free_Mem(MEM_HERE, result);
}

int Get_RVQExport_Result_Key(const int* key, int i) { return key != nullptr && i >= 0 && i < RVQ_RESULT_KEYS ? key[i] : 0; }

int Get_RVQExport_Result_Int(const RVQExportResult* result, int i) { return Get_RVQParam_Int(&result->list, i); }

double Get_RVQExport_Result_Real(const RVQExportResult* result, int i) { return Get_RVQParam_Real(&result->list, i); }

const char* Get_RVQExport_Result_Text(const RVQExportResult* result, int i) {
    return Get_RVQParam_Text(&result->list, i);
}

// The filter 5, 3 and five times -1 accepts every key that begins with 5|3. An unset number in the
// record's key does not match a filter number such as 2.
int Match_RVQExport_Result_Key(const int* key, const int* filter) {
    if (key == nullptr) return 0;
    if (filter == nullptr) return 1;
    for (int k = 0; k < RVQ_RESULT_KEYS; ++k)
        if (filter[k] != -1 && filter[k] != key[k]) return 0;
    return 1;
}

// The leading line end closes a line still open, because the mark is found only at the beginning
// of a line.
int Write_RVQExport_Result_Mark(FILE* file) { return std::fputs("\n<RXP\n", file) < 0 ? 0 : 1; }

int Find_RVQExport_Result_Mark(FILE* file, int from_start) { return Find_Line_With_Prefix(file, "<RXP", from_start); }

int Write_RVQExport_Result_Key(FILE* file, const int* key) {
    for (int k = 0; k < RVQ_RESULT_KEYS; ++k)
        if (std::fprintf(file, "%s%d", k == 0 ? "" : "|", key[k]) < 0) return 0;
    return std::fputc('\n', file) == EOF ? 0 : 1;
}

int Read_RVQExport_Result_Key(FILE* file, int* key) {
    // A short line leaves the rest unset: "5|3" gives 5, 3 and five times -1.
    for (int k = 0; k < RVQ_RESULT_KEYS; ++k) key[k] = -1;
    for (int k = 0; k < RVQ_RESULT_KEYS; ++k) {
        char after = '\n';
        const int read = std::fscanf(file, "%d%c", &key[k], &after);
        if (read < 1) return 0;
        if (read == 1 || after == '\n') return 1;  // the end of the file ends the line too
        // After the seventh number any character is accepted and the rest of the line dropped, so
        // that the value list is read from the next line. When the character was the line end
        // itself, the return above has already left the file there.
        if (k == RVQ_RESULT_KEYS - 1) {
            Skip_Line(file);
            return 1;
        }
        if (after != '|') return 0;
    }
    return 1;
}

int Write_RVQExport_Result(FILE* file, const RVQExportResult* result) {
    return Write_RVQExport_Result_Mark(file) && Write_RVQExport_Result_Key(file, result->key) &&
                   Write_RVQParamList(file, &result->list)
               ? 1
               : 0;
}

int Read_RVQExport_Result(FILE* file, const int* filter, RVQExportResult* result) {
    for (;;) {
        // Searching on from the current position lets repeated calls step through the file, and
        // passes over the value lists of records that did not match.
        if (!Find_RVQExport_Result_Mark(file, 0)) return 0;
        if (!Read_RVQExport_Result_Key(file, result->key)) return 0;
        // Flag 1 makes the list take the counts in the file, so the zeros only request that all
        // three kinds be read. The key is overwritten by every record tried, matching or not.
        if (Match_RVQExport_Result_Key(result->key, filter)) return Read_RVQParamList(file, 0, 0, 0, &result->list, 1);
    }
}

const ResultDescriptorTable* Get_Result_Descriptor_Table(int kind) {
    if (kind == 0 || kind == 2) return &kTable0;
    if (kind == 1 || kind == 3) return &kTable1;
    return nullptr;
}

// Goes by the key alone and ignores a table set in the record, which Get_RVQExport_Result_Values
// prefers.
const ResultDescriptorTable* Get_RVQExport_Result_Descriptors(const RVQExportResult* result) {
    return result != nullptr ? Get_Result_Descriptor_Table(Kind_Of(result)) : nullptr;
}

int Find_Result_Descriptor_Index(const ResultDescriptorTable* table, int key) {
    for (int k = 0; table != nullptr && k < table->count; ++k)
        if (table->entries[k].key == key) return k;
    return -1;
}

// The entry lies in the table itself and must not be freed.
const ResultDescriptor* Find_Result_Descriptor_Entry(const ResultDescriptorTable* table, int key) {
    const int k = Find_Result_Descriptor_Index(table, key);
    return k >= 0 ? &table->entries[k] : nullptr;
}

int Get_RVQExport_Result_Values(const RVQExportResult* result, const int* keys, int n, double* out) {
    if (out == nullptr) return 0;
    if (result == nullptr) {
        for (int k = 0; k < n; ++k) out[k] = 0.0;
        return 0;
    }
    const ResultDescriptorTable* table =
        result->descriptors != nullptr ? result->descriptors : Get_Result_Descriptor_Table(Kind_Of(result));
    // Without keys the reals are taken by position, so a record of unknown kind can still be read.
    if (table == nullptr && keys != nullptr) {
        for (int k = 0; k < n; ++k) out[k] = 0.0;
        return 0;
    }
    for (int k = 0; k < n; ++k) {
        if (keys == nullptr) {
            out[k] = Get_RVQParam_Real(&result->list, k);
            continue;
        }
        // For kind 1 the keys 18 and 24 lead to reals 6 and 12. Key 6 is not in that table and
        // gives 0.0, yet the call still returns 1.
        const int position = Find_Result_Descriptor_Index(table, keys[k]);
        out[k] = position >= 0 ? Get_RVQParam_Real(&result->list, position) : 0.0;
    }
    return 1;
}

// Position 12 is that of kmod in both tables.
double Get_RVQExport_Result_Kmod(const RVQExportResult* result) {
    const int kind = Kind_Of(result);
    return kind == 2 || kind == 3 ? Get_RVQParam_Real(&result->list, 12) : 0.0;
}

int Get_RVQExport_Result_Number(const RVQExportResult* result) {
    const int kind = Kind_Of(result);
    return kind == 2 || kind == 3 ? Get_RVQParam_Int(&result->list, 0) : 0;
}

RVQExportObject* Find_RVQExportParam_Obj(const int* key, const PointerArray* objects) {
    RVQExportObject* found = Find_RVQExportParam_By_Id(key[1], key[0], objects);
    if (found == nullptr)
        std::printf("Find_RVQExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", key[1], key[0]);
    return found;
}

RVQExportObject* Find_RVQExportParam_By_Id(int type, int id, const PointerArray* objects) {
    // The order is swapped against the parameters because Match_Param_Object expects the ID first.
    const int key[2] = {id, type};
    int index = 0;
    return static_cast<RVQExportObject*>(Find_Ptr_Array_Item(objects, key, Match_Param_Object, &index));
}
