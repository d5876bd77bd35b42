// User grade lists of the material catalogues (steel grades, aluminium alloys): a growable
// array of records found by the number in the low 15 bits of their id, stored with the user
// bit 0x8000.  Internal to the folder.
//
// Each record owns copies of its texts; the catalogue passes the function that frees them.
// The capacity grows to count + 10 when the list is full, so pointers into the list stay valid
// only until the next change of it.
#pragma once

#include "base/base.h"

constexpr int USER_GRADE_BIT = 0x8000;

template <typename Record>
struct UserGradeList {
    Record* items = nullptr;
    int count = 0;
    int capacity = 0;
};

// The id under which a user grade is kept: the number of id (its low 15 bits) and the user bit.
inline int Stored_User_Grade_Id(int id) { return (id & 0x7FFF) | USER_GRADE_BIT; }

// List index of the user grade with the number of id, or -1.
template <typename Record>
int Find_User_Grade(const UserGradeList<Record>& list, int id) {
    const int stored = Stored_User_Grade_Id(id);
    for (int i = 0; i < list.count; ++i)
        if (list.items[i].id == stored) return i;
    return -1;
}

// Stores a copy of record under the stored id of its number: in place of the grade with that
// number (whose texts are freed) or at the end of the list.  The caller then gives the copy
// texts of its own.  Null when the list cannot grow.
template <typename Record>
Record* Store_User_Grade(UserGradeList<Record>& list, const Record& record, void (*free_texts)(Record&)) {
    int i = Find_User_Grade(list, record.id);
    if (i >= 0) {
        free_texts(list.items[i]);
    } else {
        if (list.count >= list.capacity) {
            const int capacity = list.count + 10;
            void* grown = Realloc_Mem(MEM_HERE, list.items, capacity * static_cast<int>(sizeof(Record)));
            if (grown == nullptr) return nullptr;
            list.items = static_cast<Record*>(grown);
            list.capacity = capacity;
        }
        i = list.count++;
    }
    Record& stored = list.items[i];
    stored = record;
    stored.id = Stored_User_Grade_Id(record.id);
    return &stored;
}

// Removes the user grade with the number of id, freeing its texts; 1, or 0 when there is none.
template <typename Record>
int Remove_User_Grade(UserGradeList<Record>& list, int id, void (*free_texts)(Record&)) {
    const int i = Find_User_Grade(list, id);
    if (i < 0) return 0;
    free_texts(list.items[i]);
    for (int k = i + 1; k < list.count; ++k) list.items[k - 1] = list.items[k];
    --list.count;
    return 1;
}

// Frees the texts of every user grade; the count becomes 0 and the capacity stays.
template <typename Record>
void Clear_User_Grades(UserGradeList<Record>& list, void (*free_texts)(Record&)) {
    for (int i = 0; i < list.count; ++i) free_texts(list.items[i]);
    list.count = 0;
}

// Frees the list entirely: back to the empty list of the start.
template <typename Record>
void Free_User_Grades(UserGradeList<Record>& list, void (*free_texts)(Record&)) {
    Clear_User_Grades(list, free_texts);
    Free_Mem(MEM_HERE, list.items);
    list = UserGradeList<Record>{};
}
