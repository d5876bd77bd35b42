// Export files of the desktop environment: typed value lists, export objects (a head line, a
// value list, an optional long text, comment and user data), block tags and the header and
// end-of-block objects.  Programs of the environment exchange members, frames and results this
// way; the answer files of its selection tools embed the same objects.
//
// The file text: every element starts at a line of its own, and readers find tags and marks by
// the beginning of a line, so lines between elements are skipped.  Texts are code page 850 between
// the bytes 0xAE and 0xAF; a text of a value list is read back up to 99 bytes (the rest of a
// longer one is skipped) and is written no longer (nor beyond a 0xAF in it), a name up to 199.  All storage comes from the tagged
// memory blocks; an object owns its head texts, its list, its comment and (through its ops) its
// user data.  Failures are 0 or null; a failed read leaves the file where it failed.
#pragma once

#include <cstdio>

struct PointerArray;

enum {
    RVQ_TEXT_MAX = 99,             // bytes of a list text that read back
    RVQ_NAME_MAX = 199,            // bytes of an object name that read back
    RVQ_LIST_COUNT_MAX = 1000000,  // values of one kind in a list read from a file
    RVQ_KIND_HAS_COMMENT = 268435456,
    RVQ_TYPE_BLOCK_END = 1,
    RVQ_TYPE_HEADER = 2,
};

// Typed value list.  Invariant: an array is null exactly when its count is 0; new slots are zero.
struct RVQParamList {
    int int_count;
    int real_count;
    int text_count;
    int* ints;
    double* reals;
    char** texts;  // each slot owns its text or is null
};

// Head of an export object.
struct RVQParamHeader {
    int type;
    int block;
    int id;
    char* name;       // owned or null
    char* long_text;  // owned or null
};

struct RVQExportObject;

// Operations of a kind of object that carries user data.  The one table is kind 1.
struct RVQExportObjectOps {
    int kind;
    void* (*create)(RVQExportObject* object);
    void (*free)(void* user_data, const RVQExportObjectOps* ops);
    void* (*read)(FILE* file, RVQExportObject* object);
    int (*write)(FILE* file, void* user_data, const RVQExportObjectOps* ops);  // 1 or 0
};

struct RVQExportObject {
    RVQParamHeader head;
    RVQParamList list;
    const RVQExportObjectOps* ops;  // null for kind 0
    void* user_data;                // owned through ops
    char* comment;                  // owned or null
};

// User data of kind 1: flags (bit 0: the list is present) and a list.
struct RVQExportUserData {
    unsigned flags;
    RVQParamList list;
};

// Origin and three axes; default origin 0, unit axes.
struct RVQExportFrame {
    double origin[3];
    double axis[3][3];
};

struct RVQExportAttachment {
    int ints[5];
    double reals[8];
    const char* text;  // borrowed from the list it was read from
};

// ---- Value lists ----
int Init_RVQParamList(RVQParamList* list);
// Negative counts count as 0; each array whose count changes is reallocated (freed at 0), new
// slots zero; texts beyond a smaller text count are freed first.  1, or 0 when memory is short.
int Resize_RVQParamList(RVQParamList* list, int int_count, int real_count, int text_count);
void Free_RVQParamList(RVQParamList* list);
// Integers and reals to 0, texts freed; counts kept.
void Clear_RVQParamList_Values(RVQParamList* list);
// 1 when an integer or real is not 0 or a text slot is set.
int RVQParamList_Has_Values(const RVQParamList* list);
// Destination sized like the source, values and texts copied; a null source empties it.
int Copy_RVQParamList(RVQParamList* destination, const RVQParamList* source);
// Reads a value list into a list that holds no storage (it is zeroed, not freed).  For each kind
// a requested count >= 0 reads the file's count, a negative one reads none (file count 0).  Flag
// bit 0: the list takes the file's counts, else the requested ones.  Values that do not fit are
// read and dropped.  1 only when every announced value was read; a count below 0 or above
// RVQ_LIST_COUNT_MAX in the file fails the read.
int Read_RVQParamList(FILE* file, int int_count, int real_count, int text_count, RVQParamList* list, int flags);
int Write_RVQParamList(FILE* file, const RVQParamList* list);
// Value i; 0 (texts: a static empty text) when the list or array is missing or i is out of range.
int Get_RVQParam_Int(const RVQParamList* list, int i);
double Get_RVQParam_Real(const RVQParamList* list, int i);
const char* Get_RVQParam_Text(const RVQParamList* list, int i);
// Copies the first min(n, count) values of each kind whose output is given, the rest from the
// defaults at the same position (or 0 / the empty text).  0 for a null list.
int Get_RVQParamList_Values(const RVQParamList* list, int* ints, const int* int_defaults, int n_ints,
                            double* reals, const double* real_defaults, int n_reals, const char** texts,
                            const char* const* text_defaults, int n_texts);
// Stores n values of each kind from source[source_map[i]] (or source[i]) into slot
// target_map[i] (or i), growing the list as needed; negative map entries skip (a text slot with
// a negative source entry is cleared).  1, or 0 when memory is short.
int Set_RVQParamList_Values(RVQParamList* list, const int* ints, const int* int_source_map, int n_ints,
                            const int* int_target_map, const double* reals, const int* real_source_map,
                            int n_reals, const int* real_target_map, const char* const* texts,
                            const int* text_source_map, int n_texts, const int* text_target_map);

// ---- Object heads ----
void Init_RVQParam_Header(RVQParamHeader* head);
int Set_RVQParam_Header(int type, int block, int id, const char* name, RVQParamHeader* head);
void Free_RVQParam_Header(RVQParamHeader* head);
// Frees the old long text and takes ownership of text (tagged memory block).
void Set_RVQParam_Header_Text(char* text, RVQParamHeader* head);
// The head line "0x%x %d «name» %d %d" and, when there is one, the long text and "#EOC".
int Write_RVQParam_Header(FILE* file, const RVQParamHeader* head);
int Read_RVQParam_Header(FILE* file, RVQParamHeader* head);

// ---- Export objects ----
// Kind 1 takes the ops of kind 1 and the given user data (new user data when null); any other
// kind has no ops and keeps the pointer as it is.  Null when memory is short.
RVQExportObject* Create_RVQExportObject(int type, int block, int id, const char* name, int kind, void* user_data);
void Free_RVQExportObject(RVQExportObject* object);
RVQExportObject* Read_RVQExportObject(FILE* file);
int Write_RVQExportObject(FILE* file, const RVQExportObject* object);
// Header object: type 2, block 1, ID 0, integers 1, application number, object id; the six
// names of the running object as texts.
RVQExportObject* Create_RVQExport_Header(void);
int Write_RVQExport_Header(FILE* file, const RVQExportObject* header);
// Reads an object and keeps it only when it is of type 2 with 3 integers, 0 reals, 6 texts.
RVQExportObject* Read_RVQExport_Header(FILE* file);
int Write_RVQExport_Block_End(FILE* file, int block);
// Frees the end-of-block object kept for the run.
void Reset_RVQExport_Block_End(void);
// "#RXP_??????", "#RXP_HEADER", "#RXP_EINWNCHW", "#RXP_OBJECTS", "#RXP_PARAM" for 0 to 4; the
// first for any other number.
const char* Get_RVQExport_Block_Tag(int block);
int Write_RVQExport_Block_Tag(FILE* file, int block);
int Find_RVQExport_Block_Tag(FILE* file, int block, int from_start);
int Set_RVQExportObject_Comment(RVQExportObject* object, const char* text);
const char* Get_RVQExportObject_Comment(const RVQExportObject* object);
// Value i of the object's own list when it has user data and the given type; else 0 / "".
int Get_Typed_RVQExportObject_Int(const RVQExportObject* object, int type, int i);
double Get_Typed_RVQExportObject_Real(const RVQExportObject* object, int type, int i);
const char* Get_Typed_RVQExportObject_Text(const RVQExportObject* object, int type, int i);
int Get_RVQExportObject_Third_Int(const RVQExportObject* object);
// The frame of an object of type 3 (origin reals 1-3; axes reals 4-12 or, mode 2, the angle of
// real 13 about the first axis; mode 1 turns the axes by that angle) or 4 (reals 0-11); default
// for other types.  Transpose flag 1 transposes the axes.  0 without frame or object.
int Get_RVQExportObject_Frame(const RVQExportObject* object, RVQExportFrame* frame, int mode, int transpose);
int Get_RVQExportObject_Attachment(const RVQExportObject* object, RVQExportAttachment* attachment);
int Set_RVQExportObject_Attachment(RVQExportObject* object, const RVQExportAttachment* attachment);
