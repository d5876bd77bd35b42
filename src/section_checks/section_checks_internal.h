// Helpers shared by the methods of the section checks: the profile name of a section text, the
// bar test of the plastic methods, and the line lists that the methods hand to their callers
// (an items array with count and capacity, found and freed alike).
#pragma once

#include <string>

#include "base/base.h"
#include "section_engine/section_engine.h"

// The profile name of a section text: after the four prefix characters, trailing blanks cut.
std::string Section_Profile_Name(const char* text);

// A flat or circular bar: its type code, or for a rolled profile the profile type of its name,
// is 11 or 12.  An imported section is none.
bool Is_Section_Bar(const SectionCheckHead* head, const char* text);

// The first item of a line list with the line id, or null.
template <typename List>
auto Find_Line_List_Item(const List* list, int line_id) -> decltype(list->items) {
    if (!list) return nullptr;
    for (int i = 0; i < list->count; ++i)
        if (list->items[i].line_id == line_id) return &list->items[i];
    return nullptr;
}

// Frees the items and the list; nothing for null.
template <typename List>
void Free_Line_List(List* list) {
    if (!list) return;
    if (list->items) Free_Mem(MEM_HERE, list->items);
    Free_Mem(MEM_HERE, list);
}

// The list (created empty when null) with room for at least n items; null when memory runs out,
// a given list then left as it was.  The count is not changed.
template <typename List>
List* Grow_Line_List(List* list, int n) {
    List* fresh = nullptr;
    if (!list) {
        fresh = list = static_cast<List*>(Alloc_Mem(MEM_HERE, static_cast<int>(sizeof(List))));
        if (!list) return nullptr;
        *list = List{nullptr, 0, 0};
    }
    if (list->capacity < n) {
        void* items = Realloc_Mem(MEM_HERE, list->items, static_cast<int>(sizeof(*list->items)) * n);
        if (!items) {
            if (fresh) Free_Mem(MEM_HERE, fresh);
            return nullptr;
        }
        list->items = static_cast<decltype(list->items)>(items);
        list->capacity = n;
    }
    return list;
}
