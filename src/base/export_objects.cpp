// Export files of the desktop environment: value lists, object heads, export objects with their
// comment and user data, block tags, header and end-of-block objects.  State: the end-of-block
// object, made on first use and kept for the run.
#include "base/export_objects.h"

#include <cmath>
#include <cstring>

#include "base/long_text_blocks.h"
#include "base/memory_blocks.h"
#include "base/record_text.h"
#include "platform/platform.h"

namespace {

// Returned for a missing text by the getters below; it is static, so the caller must not free it.
const char kEmpty[] = "";
RVQExportObject* block_end = nullptr;

// Null in gives null out, as does a failed allocation. Callers that must tell the two apart test
// the source for null first and only then treat a null result as failure.
char* Copy_Text(const char* text) { return text != nullptr ? Strdup_Mem(MEM_HERE, text) : nullptr; }

// Takes the address of the slot so that the pointer is cleared too. Failure paths free the same
// head twice (Read_RVQParam_Header, then Free_RVQExportObject), and the second pass must not find
// the old pointer.
void Free_Text(char** text) {
    Free_Mem(MEM_HERE, *text);
    *text = nullptr;
}

// A long text of a text block (runtime allocation) as a tagged block.
char* Adopt_Text_Block(char* block) {
    // The block comes from another allocator than the other strings here. Copying it lets
    // Free_Text release the result like any name or comment, while the original goes back through
    // its own release function.
    char* text = Copy_Text(block);
    Free_Text_Block(block);
    return text;
}

// Resizes one array of count slots of the given size; new slots zero, null at 0.
template <typename T>
bool Resize_Array(T** array, int old_count, int new_count) {
    if (new_count == old_count) return true;
    if (new_count <= 0) {
        Free_Mem(MEM_HERE, *array);
        *array = nullptr;
        return true;
    }
    // *array is replaced only after success: on failure the list still holds its old pointer,
    // which matches the count the caller has not yet changed.
    T* grown = static_cast<T*>(Realloc_Mem(MEM_HERE, *array, new_count * static_cast<int>(sizeof(T))));
    if (grown == nullptr) return false;
    // Growing from 2 to 5 slots clears slots 2, 3 and 4. For text arrays this matters beyond the
    // values: Free_Text is later applied to these slots and must find null there, not leftover
    // memory.
    for (int k = old_count > 0 ? old_count : 0; k < new_count; ++k) grown[k] = T();
    *array = grown;
    return true;
}

bool Failed(int written) { return written < 0; }

// A list text as it reads back: at most 99 bytes and nothing from a 0xAF on.
bool Write_List_Text(FILE* file, const char* text) {
    // The limit leaves room for the terminator. A null text is written as an empty pair of marks,
    // so the number of texts in the file still matches the count line before them.
    char cut[RVQ_TEXT_MAX + 1];
    size_t n = 0;
    for (; text != nullptr && text[n] != '\0' && n < RVQ_TEXT_MAX && static_cast<unsigned char>(text[n]) != 0xAF; ++n)
        cut[n] = text[n];
    cut[n] = '\0';
    return !Failed(std::fprintf(file, "\xAE%s\xAF\n", cut));
}

// Reads one «text» (its first 99 bytes; the rest of a longer one up to its 0xAF is skipped, so it
// cannot spoil the values after it): false when the next non-blank is no 0xAE.
bool Read_List_Text(FILE* file, char* buffer) {
    int c = Skip_Blanks(file);
    if (c != 0xAE) return false;
    // The opening mark was only looked at; it goes back because Read_Guillemet_String reads the
    // text from its mark on.
    std::ungetc(c, file);
    if (Read_Guillemet_String(file, buffer) == RVQ_TEXT_MAX) {
        while ((c = std::fgetc(file)) != EOF && c != 0xAF) {
        }
    }
    return true;
}

// ---- User data of kind 1 ----
void* User_Create(RVQExportObject*) {
    // Zeroed memory serves as the initial state: no flags, counts 0 and null arrays, which
    // Resize_RVQParamList and Free_RVQParamList accept as an empty list.
    auto* data = static_cast<RVQExportUserData*>(Calloc_Mem(MEM_HERE, 1, sizeof(RVQExportUserData)));
    return data;
}

// Accepts null because an object whose user data could not be read keeps its ops with a null
// user_data and is still freed through them.
void User_Free(void* user_data, const RVQExportObjectOps*) {
    auto* data = static_cast<RVQExportUserData*>(user_data);
    if (data == nullptr) return;
    Free_RVQParamList(&data->list);
    Free_Mem(MEM_HERE, data);
}

void* User_Read(FILE* file, RVQExportObject* object) {
    auto* data = static_cast<RVQExportUserData*>(User_Create(object));
    if (data == nullptr) return nullptr;
    int flags = 0;
    // Bit 0 of the flags says that a value list follows; without it the flags number is all there
    // is to read. The list takes its sizes from the file (last argument 1), and a list read
    // halfway is released by User_Free.
    if (std::fscanf(file, " %d", &flags) != 1 ||
        ((flags & 1) != 0 && Read_RVQParamList(file, 0, 0, 0, &data->list, 1) == 0)) {
        User_Free(data, nullptr);
        return nullptr;
    }
    data->flags = static_cast<unsigned>(flags);
    return data;
}

int User_Write(FILE* file, void* user_data, const RVQExportObjectOps*) {
    const auto* data = static_cast<const RVQExportUserData*>(user_data);
    if (data == nullptr) return 0;
    if (Failed(std::fprintf(file, "%d\n", static_cast<int>(data->flags)))) return 0;
    // Must mirror User_Read: the list is written only when bit 0 is set, even if the list still
    // has slots, as it does after an attachment was removed.
    return (data->flags & 1) != 0 ? Write_RVQParamList(file, &data->list) : 1;
}

const RVQExportObjectOps kUserDataOps = {1, User_Create, User_Free, User_Read, User_Write};

// The cast relies on kUserDataOps being the one table that objects get as ops. Objects of other
// kinds have null ops, so their user_data is never taken for this type.
RVQExportUserData* User_Data(const RVQExportObject* object) {
    return object != nullptr && object->ops != nullptr ? static_cast<RVQExportUserData*>(object->user_data) : nullptr;
}

}  // namespace

// ---- Value lists ----

int Init_RVQParamList(RVQParamList* list) {
    *list = RVQParamList{};
    return 1;
}

// Each count is stored right after its own array was resized, so a failure in a later step leaves
// the earlier arrays and their counts in agreement. Negative counts are taken as 0.
int Resize_RVQParamList(RVQParamList* list, int int_count, int real_count, int text_count) {
    int_count = int_count > 0 ? int_count : 0;
    real_count = real_count > 0 ? real_count : 0;
    text_count = text_count > 0 ? text_count : 0;
    if (!Resize_Array(&list->ints, list->int_count, int_count)) return 0;
    list->int_count = int_count;
    if (!Resize_Array(&list->reals, list->real_count, real_count)) return 0;
    list->real_count = real_count;
    // The strings must go before the array shrinks, since their pointers are lost with the slots.
    // Going from 5 texts to 2 frees texts 2, 3 and 4.
    for (int k = text_count; k < list->text_count; ++k) Free_Text(&list->texts[k]);
    if (!Resize_Array(&list->texts, list->text_count, text_count)) {
        // The texts beyond the wanted count are gone already: the slots stand empty.
        return 0;
    }
    list->text_count = text_count;
    return 1;
}

void Free_RVQParamList(RVQParamList* list) {
    if (list == nullptr) return;
    Resize_RVQParamList(list, 0, 0, 0);
    *list = RVQParamList{};
}

// Keeps the counts and arrays and resets only their contents, unlike Free_RVQParamList, so indices
// valid before stay valid.
void Clear_RVQParamList_Values(RVQParamList* list) {
    for (int k = 0; k < list->int_count; ++k) list->ints[k] = 0;
    for (int k = 0; k < list->real_count; ++k) list->reals[k] = 0.0;
    for (int k = 0; k < list->text_count; ++k) Free_Text(&list->texts[k]);
}

// A text slot counts as a value as soon as it is not null, even if the string is empty. Lists read
// from a file therefore give 1 when they have any text slot, because the reader fills each with a
// string.
int RVQParamList_Has_Values(const RVQParamList* list) {
    for (int k = 0; k < list->int_count; ++k)
        if (list->ints[k] != 0) return 1;
    for (int k = 0; k < list->real_count; ++k)
        if (list->reals[k] != 0.0) return 1;
    for (int k = 0; k < list->text_count; ++k)
        if (list->texts[k] != nullptr) return 1;
    return 0;
}

// Makes the destination the same size as the source, so surplus values are dropped. Texts are
// duplicated and each list owns its own. The two must be different lists, because a destination
// text is freed before the source slot is read.
int Copy_RVQParamList(RVQParamList* destination, const RVQParamList* source) {
    if (source == nullptr) {
        Free_RVQParamList(destination);
        return 1;
    }
    if (!Resize_RVQParamList(destination, source->int_count, source->real_count, source->text_count)) return 0;
    for (int k = 0; k < source->int_count; ++k) destination->ints[k] = source->ints[k];
    for (int k = 0; k < source->real_count; ++k) destination->reals[k] = source->reals[k];
    for (int k = 0; k < source->text_count; ++k) {
        Free_Text(&destination->texts[k]);
        if (source->texts[k] != nullptr && (destination->texts[k] = Copy_Text(source->texts[k])) == nullptr) return 0;
    }
    return 1;
}

// Overwrites the list without freeing it, so it must be empty or uninitialised on entry. A
// negative requested count means that the file has no number for that kind of value. After a
// result of 0 the list may be partly filled and the caller has to free it.
int Read_RVQParamList(FILE* file, int int_count, int real_count, int text_count, RVQParamList* list, int flags) {
    *list = RVQParamList{};
    const int requested[3] = {int_count, real_count, text_count};
    int in_file[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        if (requested[k] < 0) continue;
        if (std::fscanf(file, " %d", &in_file[k]) != 1) return 0;
        // The count comes from the file and sets both the allocation size and the loop lengths, so
        // it is bounded before either uses it.
        if (in_file[k] < 0 || in_file[k] > RVQ_LIST_COUNT_MAX) return 0;
    }
    // With bit 0 set the sizes in the file win, otherwise the requested ones.
    const bool by_file = (flags & 1) != 0;
    if (!Resize_RVQParamList(list, by_file ? in_file[0] : requested[0], by_file ? in_file[1] : requested[1],
                             by_file ? in_file[2] : requested[2]))
        return 0;
    // The loops run over the counts in the file, not those of the list, so that surplus values are
    // consumed and the next group starts at the right place. With 2 ints requested and 4 in the
    // file, four are read and the first two kept; with 4 requested and 2 in the file, the last two
    // stay 0.
    for (int k = 0; k < in_file[0]; ++k) {
        int value = 0;
        if (std::fscanf(file, " %d", &value) != 1) return 0;
        if (k < list->int_count) list->ints[k] = value;
    }
    for (int k = 0; k < in_file[1]; ++k) {
        double value = 0;
        if (std::fscanf(file, " %lf", &value) != 1) return 0;
        if (k < list->real_count) list->reals[k] = value;
    }
    char text[RVQ_TEXT_MAX + 1];
    for (int k = 0; k < in_file[2]; ++k) {
        if (!Read_List_Text(file, text)) return 0;
        if (k < list->text_count && (list->texts[k] = Copy_Text(text)) == nullptr) return 0;
    }
    return 1;
}

// Writes the three counts on one line, then each non-empty group, in the order Read_RVQParamList
// expects. Reals keep seven significant digits: 1234.56789 is written as 1.234568e+03 and reads
// back as 1234.568.
int Write_RVQParamList(FILE* file, const RVQParamList* list) {
    const int ni = list->ints != nullptr ? list->int_count : 0;
    const int nr = list->reals != nullptr ? list->real_count : 0;
    const int nt = list->texts != nullptr ? list->text_count : 0;
    if (Failed(std::fprintf(file, "%d %d %d\n", ni, nr, nt))) return 0;
    if (ni > 0) {
        for (int k = 0; k < ni; ++k)
            if (Failed(std::fprintf(file, " %d", list->ints[k]))) return 0;
        if (Failed(std::fputc('\n', file))) return 0;
    }
    if (nr > 0) {
        for (int k = 0; k < nr; ++k)
            if (Failed(std::fprintf(file, " %.6e", list->reals[k]))) return 0;
        if (Failed(std::fputc('\n', file))) return 0;
    }
    for (int k = 0; k < nt; ++k)
        if (!Write_List_Text(file, list->texts[k])) return 0;
    return std::ferror(file) ? 0 : 1;
}

int Get_RVQParam_Int(const RVQParamList* list, int i) {
    return list != nullptr && list->ints != nullptr && i >= 0 && i < list->int_count ? list->ints[i] : 0;
}

double Get_RVQParam_Real(const RVQParamList* list, int i) {
    return list != nullptr && list->reals != nullptr && i >= 0 && i < list->real_count ? list->reals[i] : 0.0;
}

// An index outside the list gives an empty text, but an unset slot inside it gives null, so
// callers have to expect both. The string stays owned by the list.
const char* Get_RVQParam_Text(const RVQParamList* list, int i) {
    if (list == nullptr || list->texts == nullptr || i < 0 || i >= list->text_count) return kEmpty;
    return list->texts[i];
}

// A default replaces only a value beyond the end of the list, not a stored 0 or a null text. With
// 2 ints in the list and n_ints = 3, the first two come from the list and the third from
// int_defaults[2], or 0 without defaults. Null output arrays are skipped, and texts are handed out
// as pointers, not copies.
int Get_RVQParamList_Values(const RVQParamList* list, int* ints, const int* int_defaults, int n_ints,
                            double* reals, const double* real_defaults, int n_reals, const char** texts,
                            const char* const* text_defaults, int n_texts) {
    if (list == nullptr) return 0;
    for (int k = 0; ints != nullptr && k < n_ints; ++k)
        ints[k] = k < list->int_count ? list->ints[k] : int_defaults != nullptr ? int_defaults[k] : 0;
    for (int k = 0; reals != nullptr && k < n_reals; ++k)
        reals[k] = k < list->real_count ? list->reals[k] : real_defaults != nullptr ? real_defaults[k] : 0.0;
    for (int k = 0; texts != nullptr && k < n_texts; ++k)
        texts[k] = k < list->text_count ? list->texts[k] : text_defaults != nullptr ? text_defaults[k] : kEmpty;
    return 1;
}

namespace {

// The size that n values stored through target_map need.
int Needed_Size(int n, const int* target_map) {
    // Without a map, value k goes to slot k and n slots suffice. With the map {4, 0, 2} the
    // largest target is 4, so 5 slots are needed. Negative targets are ignored, and a map with
    // nothing else gives 0.
    if (target_map == nullptr) return n;
    int largest = -1;
    for (int k = 0; k < n; ++k)
        if (target_map[k] > largest) largest = target_map[k];
    return largest + 1;
}

template <typename T>
void Store_Values(T* slots, const T* source, const int* source_map, int n, const int* target_map) {
    // A negative index on either side leaves the target slot as it was. With source_map {2, -1}
    // and no target map, slot 0 receives source[2] and slot 1 keeps its value. The slots must
    // already be sized with Needed_Size.
    for (int k = 0; source != nullptr && k < n; ++k) {
        const int t = target_map != nullptr ? target_map[k] : k;
        const int s = source_map != nullptr ? source_map[k] : k;
        if (t >= 0 && s >= 0) slots[t] = source[s];
    }
}

}  // namespace

// Sets selected slots and leaves the others alone. The maps, each of which may be null, choose for
// entry k which source value goes to which slot. The counts determine the size even when a source
// array is null, which then just provides the slots.
int Set_RVQParamList_Values(RVQParamList* list, const int* ints, const int* int_source_map, int n_ints,
                            const int* int_target_map, const double* reals, const int* real_source_map,
                            int n_reals, const int* real_target_map, const char* const* texts,
                            const int* text_source_map, int n_texts, const int* text_target_map) {
    n_ints = n_ints > 0 ? n_ints : 0;
    n_reals = n_reals > 0 ? n_reals : 0;
    n_texts = n_texts > 0 ? n_texts : 0;
    const int ni = Needed_Size(n_ints, int_target_map), nr = Needed_Size(n_reals, real_target_map),
              nt = Needed_Size(n_texts, text_target_map);
    // The list only grows here: the larger of the present and the needed count is taken, so values
    // beyond the mapped slots survive.
    if (!Resize_RVQParamList(list, ni > list->int_count ? ni : list->int_count,
                             nr > list->real_count ? nr : list->real_count,
                             nt > list->text_count ? nt : list->text_count))
        return 0;
    Store_Values(list->ints, ints, int_source_map, n_ints, int_target_map);
    Store_Values(list->reals, reals, real_source_map, n_reals, real_target_map);
    for (int k = 0; texts != nullptr && k < n_texts; ++k) {
        const int t = text_target_map != nullptr ? text_target_map[k] : k;
        const int s = text_source_map != nullptr ? text_source_map[k] : k;
        if (t < 0) continue;
        // Unlike numbers, a text with a negative source index clears its slot instead of keeping
        // it; Set_RVQExportObject_Attachment uses this to remove its text. The old string is freed
        // before the new one is copied.
        Free_Text(&list->texts[t]);
        if (s >= 0 && texts[s] != nullptr && (list->texts[t] = Copy_Text(texts[s])) == nullptr) return 0;
    }
    return 1;
}

// ---- Object heads ----

void Init_RVQParam_Header(RVQParamHeader* head) { *head = RVQParamHeader{}; }

// The head must be initialised before the first call, since the old name is freed. Only the name
// can fail; type, block and id are set in any case, and long_text is not touched.
int Set_RVQParam_Header(int type, int block, int id, const char* name, RVQParamHeader* head) {
    head->type = type;
    head->block = block;
    head->id = id;
    Free_Text(&head->name);
    if (name != nullptr && (head->name = Copy_Text(name)) == nullptr) return 0;
    return 1;
}

void Free_RVQParam_Header(RVQParamHeader* head) {
    Free_Text(&head->name);
    Free_Text(&head->long_text);
}

// Takes over the string without copying it, so it must be a tagged block that Free_Text can
// release, and the caller must not free it afterwards. Set_RVQExportObject_Comment, in contrast,
// makes its own copy.
void Set_RVQParam_Header_Text(char* text, RVQParamHeader* head) {
    Free_Text(&head->long_text);
    head->long_text = text;
}

int Write_RVQParam_Header(FILE* file, const RVQParamHeader* head) {
    // The name reads back up to 199 bytes and up to its first 0xAF: it is written no longer.
    char name[RVQ_NAME_MAX + 1];
    // Cutting at 0xAF keeps the name from closing its own marks early, which would shift the id
    // and the text flag behind it.
    size_t n = 0;
    for (const char* s = head->name != nullptr ? head->name : kEmpty;
         s[n] != '\0' && n < RVQ_NAME_MAX && static_cast<unsigned char>(s[n]) != 0xAF; ++n)
        name[n] = s[n];
    name[n] = '\0';
    const int has_text = head->long_text != nullptr ? 1 : 0;
    if (Failed(std::fprintf(file, "0x%x %d \xAE%s\xAF %d %d\n", static_cast<unsigned>(head->type), head->block, name,
                            head->id, has_text)))
        return 0;
    // The last number of the head line announces the text, and #EOC marks its end;
    // Read_RVQParam_Header depends on both.
    if (has_text) {
        Write_Text_Block(file, head->long_text);
        if (Failed(std::fputs("#EOC\n", file))) return 0;
    }
    return std::ferror(file) ? 0 : 1;
}

int Read_RVQParam_Header(FILE* file, RVQParamHeader* head) {
    *head = RVQParamHeader{};
    // The type is written in hexadecimal with a 0x prefix, hence %i, which recognises the base,
    // while the block number is plain decimal.
    if (std::fscanf(file, " %i%d", &head->type, &head->block) != 2) return 0;
    char name[RVQ_NAME_MAX + 1];
    if (Read_Delimited_String(file, name, sizeof name, 0xAE, 0xAF) < 0) return 0;
    char rest[RVQ_NAME_MAX + 1];
    // The rest of the line is taken as a whole, so that a long text starts on a fresh line. If the
    // numbers are missing, id and flag simply stay 0, and the head is still accepted without a
    // long text.
    Read_Line(file, rest, sizeof rest);
    int flag = 0;
    std::sscanf(rest, "%i %i", &head->id, &flag);
    if ((head->name = Copy_Text(name)) == nullptr) return 0;
    if ((flag & 1) != 0) {
        head->long_text = Adopt_Text_Block(Read_Text_Block(file));
        if (!Find_Line_With_Prefix(file, "#EOC", 0)) {
            Free_RVQParam_Header(head);
            return 0;
        }
    }
    return 1;
}

// ---- Export objects ----

RVQExportObject* Create_RVQExportObject(int type, int block, int id, const char* name, int kind, void* user_data) {
    auto* object = static_cast<RVQExportObject*>(Calloc_Mem(MEM_HERE, 1, sizeof(RVQExportObject)));
    if (object == nullptr) return nullptr;
    if (kind == kUserDataOps.kind) {
        object->ops = &kUserDataOps;
        object->user_data = user_data != nullptr ? user_data : kUserDataOps.create(object);
        if (object->user_data == nullptr) {
            Free_RVQExportObject(object);
            return nullptr;
        }
    } else {
        object->user_data = user_data;
    }
    if (!Set_RVQParam_Header(type, block, id, name, &object->head)) {
        Free_RVQExportObject(object);
        return nullptr;
    }
    return object;
}

void Free_RVQExportObject(RVQExportObject* object) {
    if (object == nullptr) return;
    // Must come before the object itself is released, because the free function and its argument
    // are read from it.
    if (object->ops != nullptr) object->ops->free(object->user_data, object->ops);
    Free_RVQParam_Header(&object->head);
    Free_RVQParamList(&object->list);
    Free_Text(&object->comment);
    Free_Mem(MEM_HERE, object);
}

// Reads in the order of Write_RVQExportObject: head, kind, value list, comment, user data. Each
// failure before the end frees what was read so far and returns null; failed user data alone does
// not reject the object.
RVQExportObject* Read_RVQExportObject(FILE* file) {
    auto* object = static_cast<RVQExportObject*>(Calloc_Mem(MEM_HERE, 1, sizeof(RVQExportObject)));
    if (object == nullptr) return nullptr;
    int kind = 0;
    if (!Read_RVQParam_Header(file, &object->head) || std::fscanf(file, " %d", &kind) != 1) {
        Free_RVQExportObject(object);
        return nullptr;
    }
    // The kind number carries the comment flag as an extra bit. It is removed before the
    // comparisons below, which expect the bare kind.
    const bool has_comment = (kind & RVQ_KIND_HAS_COMMENT) != 0;
    kind &= ~RVQ_KIND_HAS_COMMENT;
    if (Read_RVQParamList(file, 0, 0, 0, &object->list, 1) == 0) {
        Free_RVQExportObject(object);
        return nullptr;
    }
    if (has_comment) {
        object->comment = Adopt_Text_Block(Read_Text_Block(file));
        if (!Find_Line_With_Prefix(file, "#RXP_OBJECT_EOC", 0)) {
            Free_RVQExportObject(object);
            return nullptr;
        }
    }
    // For a kind other than 0 and 1 nothing is interpreted: the search for the end mark skips its
    // data and the object keeps its head, list and comment. Written again, such an object becomes
    // kind 0. If reading kind 1 fails, user_data stays null and the typed getters return their
    // empty values.
    if (kind == kUserDataOps.kind) {
        object->ops = &kUserDataOps;
        object->user_data = kUserDataOps.read(file, object);
    }
    // Kind 0 is written without an end mark; searching for one would run on into the objects that
    // follow.
    if (kind != 0 && !Find_Line_With_Prefix(file, "#RXP_OBJECT_EOD", 0)) {
        Free_RVQExportObject(object);
        return nullptr;
    }
    return object;
}

int Write_RVQExportObject(FILE* file, const RVQExportObject* object) {
    if (file == nullptr || object == nullptr) return 0;
    const int kind = object->ops != nullptr ? object->ops->kind : 0;
    if (Failed(std::fputc('\n', file)) || !Write_RVQParam_Header(file, &object->head)) return 0;
    if (Failed(std::fprintf(file, "%d\n", kind + (object->comment != nullptr ? RVQ_KIND_HAS_COMMENT : 0)))) return 0;
    if (!Write_RVQParamList(file, &object->list)) return 0;
    if (object->comment != nullptr) {
        Write_Text_Block(file, object->comment);
        if (Failed(std::fputs("#RXP_OBJECT_EOC\n", file))) return 0;
    }
    // Null user data makes the write function return 0, so an object whose data could not be read
    // is reported as a failure here.
    if (kind == kUserDataOps.kind && !object->ops->write(file, object->user_data, object->ops)) return 0;
    if (kind != 0 && Failed(std::fputs("\n#RXP_OBJECT_EOD\n", file))) return 0;
    return std::ferror(file) ? 0 : 1;
}

RVQExportObject* Create_RVQExport_Header(void) {
    RVQExportObject* header = Create_RVQExportObject(RVQ_TYPE_HEADER, 1, 0, "RVQExportObject_Header", 0, nullptr);
    if (header == nullptr) return nullptr;
    // The positions are the format: readers find these values by index, so the order of the ints
    // and texts must not change. Read_RVQExport_Header brings the list to the same 3 ints and 6
    // texts.
    const int ints[3] = {1, CurOb_Application_Number(), CurOb_Object_Id()};
    const char* texts[6] = {CurOb_Filername(),    CurOb_Basicname(),     CurOb_Suffixname(),
                            CurOb_Programname(), CurOb_Programstring(), CurOb_Versionstring()};
    if (!Set_RVQParamList_Values(&header->list, ints, nullptr, 3, nullptr, nullptr, nullptr, 0, nullptr, texts,
                                 nullptr, 6, nullptr)) {
        Free_RVQExportObject(header);
        return nullptr;
    }
    return header;
}

int Write_RVQExport_Header(FILE* file, const RVQExportObject* header) {
    // A header passed in remains the caller's; one made here is temporary and freed after writing.
    if (header != nullptr) return Write_RVQExportObject(file, header);
    RVQExportObject* made = Create_RVQExport_Header();
    const int result = made != nullptr ? Write_RVQExportObject(file, made) : 0;
    Free_RVQExportObject(made);
    return result;
}

RVQExportObject* Read_RVQExport_Header(FILE* file) {
    RVQExportObject* object = Read_RVQExportObject(file);
    if (object == nullptr) return nullptr;
    // The resize lets callers use the fixed indices whatever the file held: missing values become
    // 0 or null, surplus ones and all reals are dropped. An object of another type is consumed
    // from the file before null is returned.
    if (object->head.type != RVQ_TYPE_HEADER || !Resize_RVQParamList(&object->list, 3, 0, 6)) {
        Free_RVQExportObject(object);
        return nullptr;
    }
    return object;
}

int Write_RVQExport_Block_End(FILE* file, int block) {
    if (block_end == nullptr)
        block_end = Create_RVQExportObject(RVQ_TYPE_BLOCK_END, block, -1, "End_Of_RVQExportBlock", 0, nullptr);
    if (block_end == nullptr) return 0;
    // The kept object still has the block number of an earlier call, so it is set anew before each
    // write.
    block_end->head.block = block;
    return Write_RVQExportObject(file, block_end);
}

void Reset_RVQExport_Block_End(void) {
    Free_RVQExportObject(block_end);
    // Without this the next Write_RVQExport_Block_End would use the freed object instead of making
    // a new one.
    block_end = nullptr;
}

const char* Get_RVQExport_Block_Tag(int block) {
    static const char* const tags[] = {"#RXP_??????", "#RXP_HEADER", "#RXP_EINWNCHW", "#RXP_OBJECTS", "#RXP_PARAM"};
    // Numbers outside 0 to 4 share the entry of block 0, so the result is never null.
    return block >= 0 && block <= 4 ? tags[block] : tags[0];
}

int Write_RVQExport_Block_Tag(FILE* file, int block) {
    return file != nullptr && !Failed(std::fprintf(file, "\n%s\n", Get_RVQExport_Block_Tag(block))) ? 1 : 0;
}

int Find_RVQExport_Block_Tag(FILE* file, int block, int from_start) {
    // The search compares line beginnings. The tag of block 3, #RXP_OBJECTS, still does not match
    // the #RXP_OBJECT_EOC and #RXP_OBJECT_EOD lines inside objects, as they differ after
    // #RXP_OBJECT. New tags must not be the beginning of another mark.
    return Find_Line_With_Prefix(file, Get_RVQExport_Block_Tag(block), from_start);
}

int Set_RVQExportObject_Comment(RVQExportObject* object, const char* text) {
    Free_Text(&object->comment);
    if (text != nullptr && (object->comment = Copy_Text(text)) == nullptr) return 0;
    return 1;
}

const char* Get_RVQExportObject_Comment(const RVQExportObject* object) {
    return object != nullptr ? object->comment : nullptr;
}

// Gives the value only if the object has user data of kind 1 as well as the wanted type. An object
// of kind 0 yields 0 even when its list holds the value. The real and text versions below follow
// the same rule.
int Get_Typed_RVQExportObject_Int(const RVQExportObject* object, int type, int i) {
    return User_Data(object) != nullptr && object->head.type == type ? Get_RVQParam_Int(&object->list, i) : 0;
}

double Get_Typed_RVQExportObject_Real(const RVQExportObject* object, int type, int i) {
    return User_Data(object) != nullptr && object->head.type == type ? Get_RVQParam_Real(&object->list, i) : 0.0;
}

const char* Get_Typed_RVQExportObject_Text(const RVQExportObject* object, int type, int i) {
    return User_Data(object) != nullptr && object->head.type == type ? Get_RVQParam_Text(&object->list, i) : kEmpty;
}

int Get_RVQExportObject_Third_Int(const RVQExportObject* object) {
    if (object == nullptr || (object->head.type != 3 && object->head.type != 4)) return 0;
    return Get_RVQParam_Int(&object->list, 2);
}

// Fills the frame from the reals of the list. Type 3 has the origin at 1 to 3, the axes row by row
// at 4 to 12 and an angle in radians at 13; type 4 has the origin at 0 to 2 and the axes at 3 to
// 11. Other types get the unit frame and 1, a null object the unit frame and 0.
int Get_RVQExportObject_Frame(const RVQExportObject* object, RVQExportFrame* frame, int mode, int transpose) {
    if (frame == nullptr) return 0;
    *frame = RVQExportFrame{{0, 0, 0}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    if (object == nullptr) return 0;
    const RVQParamList* l = &object->list;
    if (object->head.type == 3) {
        for (int k = 0; k < 3; ++k) frame->origin[k] = Get_RVQParam_Real(l, 1 + k);
        const double a = Get_RVQParam_Real(l, 13);
        // Mode 2 ignores the stored axes and turns the unit frame about its first axis. For a =
        // pi/2, axis 1 becomes (0, 0, 1) and axis 2 becomes (0, -1, 0). An angle of practically 0
        // leaves the unit frame.
        if (mode == 2) {
            if (std::fabs(a) > 1e-10) {
                frame->axis[1][0] = 0, frame->axis[1][1] = std::cos(a), frame->axis[1][2] = std::sin(a);
                frame->axis[2][0] = 0, frame->axis[2][1] = -std::sin(a), frame->axis[2][2] = std::cos(a);
            }
        } else {
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) frame->axis[r][c] = Get_RVQParam_Real(l, 4 + 3 * r + c);
            // Mode 1 turns the stored axes by the angle, and applied to unit axes it gives the
            // same result as mode 2. Modes other than 1 and 2 take the stored axes as they are.
            if (mode == 1 && std::fabs(a) > 1e-10) {
                for (auto& axis : frame->axis) {
                    // Both components are saved first, because axis[1] is overwritten before
                    // axis[2] is computed from its old value.
                    const double p = axis[1], q = axis[2];
                    axis[1] = std::cos(a) * p - std::sin(a) * q;
                    axis[2] = std::sin(a) * p + std::cos(a) * q;
                }
            }
        }
    } else if (object->head.type == 4) {
        for (int k = 0; k < 3; ++k) frame->origin[k] = Get_RVQParam_Real(l, k);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) frame->axis[r][c] = Get_RVQParam_Real(l, 3 + 3 * r + c);
    }
    if (transpose == 1) {
        // Only pairs above the diagonal are visited; running over all nine entries would swap each
        // pair twice and change nothing.
        for (int r = 0; r < 3; ++r)
            for (int c = r + 1; c < 3; ++c) {
                const double t = frame->axis[r][c];
                frame->axis[r][c] = frame->axis[c][r];
                frame->axis[c][r] = t;
            }
    }
    return 1;
}

// The result 1 only says that the object has user data. Without an attachment, or for a type other
// than 3, the output stays in its initial state. The text belongs to the object's list and is
// valid only until that slot is changed or freed.
int Get_RVQExportObject_Attachment(const RVQExportObject* object, RVQExportAttachment* attachment) {
    *attachment = RVQExportAttachment{};
    const RVQExportUserData* data = User_Data(object);
    if (data == nullptr) return 0;
    if (object->head.type == 3 && (data->flags & 1) != 0) {
        for (int k = 0; k < 5; ++k) attachment->ints[k] = Get_RVQParam_Int(&data->list, k);
        for (int k = 0; k < 8; ++k) attachment->reals[k] = Get_RVQParam_Real(&data->list, k);
        attachment->text = Get_RVQParam_Text(&data->list, 0);
    }
    return 1;
}

int Set_RVQExportObject_Attachment(RVQExportObject* object, const RVQExportAttachment* attachment) {
    RVQExportUserData* data = User_Data(object);
    if (data == nullptr || object->head.type != 3) return 0;
    static const int kZeroInts[5] = {};
    static const double kZeroReals[8] = {};
    if (attachment != nullptr) {
        data->flags |= 1u;
        const char* texts[1] = {attachment->text};
        return Set_RVQParamList_Values(&data->list, attachment->ints, nullptr, 5, nullptr, attachment->reals, nullptr,
                                       8, nullptr, texts, nullptr, 1, nullptr);
    }
    // Removing the attachment clears bit 0, so User_Write no longer writes the list. The slots
    // remain, with the numbers set to 0 and, through source index -1, the text freed.
    data->flags &= ~1u;
    const int no_source[1] = {-1};
    const char* none[1] = {nullptr};
    return Set_RVQParamList_Values(&data->list, kZeroInts, nullptr, 5, nullptr, kZeroReals, nullptr, 8, nullptr,
                                   none, no_source, 1, nullptr);
}
