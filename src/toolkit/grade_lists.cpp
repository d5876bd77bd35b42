// Concrete and reinforcing-steel grade lists and their choice fields.

#include "toolkit/grade_lists.h"

#include <cstdio>
#include <cstring>

#include "base/base.h"
#include "platform/platform.h"
#include "toolkit/input_fields.h"
#include "toolkit/page_style.h"

namespace {

GradeList* New_List(int mode, int text_width) {
    GradeList* list = static_cast<GradeList*>(Realloc_Or_Exit(nullptr, static_cast<int>(sizeof(GradeList)), 1));
    list->mode = mode;
    list->text_width = text_width;
    for (int i = 0; i < GRADE_LIST_MAX; ++i) list->values[i] = -1;
    return list;
}

void Append(GradeList* list, const char* text, int value, int flags, int colour) {
    if (list->count >= GRADE_LIST_MAX) return;
    const int i = list->count++;
    std::snprintf(list->texts + i * list->text_width, static_cast<std::size_t>(list->text_width), "%s", text);
    list->values[i] = value;
    list->flags[i] = flags;
    list->colours[i] = colour;
}

int Green() { return Nearest_Color_Index(0, 164, 0); }
int Orange() { return Nearest_Color_Index(234, 164, 0); }
int Blue() { return Nearest_Color_Index(0, 0, 255); }

void Separator(GradeList* list) { Append(list, "-------", -1, GRADE_SEPARATOR, Orange()); }

// The index moved back over separators (never below 0).
int Past_Separators(const GradeList* list, int index) {
    while (index > 0 && index < list->count && (list->flags[index] & GRADE_SEPARATOR) != 0) --index;
    return index;
}

}  // namespace

GradeList* Make_Concrete_Grade_List(int mode, int flags) {
    static const char* const old_classes[] = {"B15", "B25", "B35", "B45", "B55"};
    static const char* const classes[] = {"C12/15", "C16/20", "C20/25", "C25/30",  "C30/37",
                                          "C35/45", "C40/50", "C45/55", "C50/60",  "C55/67",
                                          "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};
    static const char* const lightweight[] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28", "LC30/33", "LC35/38",
                                              "LC40/44", "LC45/50", "LC50/55", "LC55/60", "LC60/66"};
    GradeList* list = New_List(mode, 9);
    list->option = (flags & 0x8) != 0 ? 1 : 0;
    if ((flags & 0x1) != 0)
        for (int i = 0; i < 5; ++i) Append(list, old_classes[i], i, GRADE_OLD_CONCRETE, Green());
    if (mode == 0) return list;
    if ((flags & 0x1) != 0) Separator(list);
    for (int i = 0; i < 15; ++i) Append(list, classes[i], 5 + i, 0, BLACK_CI);
    if ((flags & 0x2) != 0) {
        Separator(list);
        const int brown = Nearest_Color_Index(155, 126, 66);
        for (int i = 0; i < 11; ++i) Append(list, lightweight[i], 5 + i, GRADE_LIGHTWEIGHT, brown);
    }
    if ((flags & 0x4) != 0) {
        Separator(list);
        Append(list, "frei", GRADE_FREE_CONCRETE_VALUE, GRADE_FREE_CONCRETE, Blue());
    }
    return list;
}

GradeList* Make_Rebar_Grade_List(int mode) {
    GradeList* list = New_List(mode, 13);
    Append(list, "BSt 220/340", 0, GRADE_OLD_STEEL, Green());
    Append(list, "BSt 420 S", 1, GRADE_OLD_STEEL, Green());
    Append(list, "BSt 500 S", 2, GRADE_OLD_STEEL, Green());
    if (mode == 0) return list;
    Separator(list);
    Append(list, mode == 2 ? "B500A" : "BSt 500 (A)", 3, 0, BLACK_CI);
    Append(list, mode == 2 ? "B500B" : "BSt 500 (B)", 4, 0, BLACK_CI);
    Separator(list);
    Append(list, "frei", GRADE_FREE_STEEL_VALUE, GRADE_FREE_STEEL, Blue());
    return list;
}

void Free_Grade_List(GradeList* list) {
    Free_And_Null(&list);
}

int Find_Grade_List_Entry(const GradeList* list, int value, int flag_mask) {
    for (int i = 0; i < list->count; ++i)
        if (list->values[i] == value && (flag_mask == 0 || (list->flags[i] & flag_mask) != 0)) return i;
    return list->count;
}

void Get_Grade_List_Value(const GradeList* list, int index, int* value, int* flags) {
    if (index >= list->count || index < 0) {
        *value = -1;
        if (flags != nullptr) *flags = 0;
        return;
    }
    index = Past_Separators(list, index);
    *value = list->values[index];
    if (flags != nullptr) *flags = list->flags[index];
}

const char* Grade_List_Text(const GradeList* list, int index) {
    if (index < 0 || index >= list->count) return "";
    return list->texts + index * list->text_width;
}

int Add_List_Choice_Field(int x, int y, const GradeList* list, int* index, const int* state) {
    if (list == nullptr || index == nullptr) return 0;
    *index = Past_Separators(list, *index);
    return Add_Choice_Field(x, y, list->texts, list->colours, list->text_width, list->count, index, state);
}

namespace {

const int kEditable = 1;

int Grade_Field(int x, int y, const char* label, const GradeList* list, int* index) {
    Set_Page_Text_Colour(BLACK_CI);
    Add_Shadow_Label(x, y, label, nullptr);
    Add_List_Choice_Field(x + 75, y, list, index, &kEditable);
    return 0;
}

}  // namespace

int Add_Concrete_Grade_Field(int x, int y, const GradeList* list, int* index) {
    return Grade_Field(x, y, "Betongüte"_cp, list, index);
}

int Add_Rebar_Grade_Field(int x, int y, const GradeList* list, int* index) {
    return Grade_Field(x, y, "Stahlgüte"_cp, list, index);
}
