// Imported sections: the program-wide list of kept exchange-file texts and the one read cursor
// into them.  State: the list (head and tail; entries owned by it, appended at the tail) and the
// cursor, which stays valid only as long as the entry whose text it points into.
#include "section_engine/imported_sections.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/base.h"

namespace {

ImportedSection* head = nullptr;
ImportedSection* tail = nullptr;
const char* cursor = nullptr;

const unsigned char kNameOpen = 0xAE;
const unsigned char kNameClose = 0xAF;

void Make_Empty(ImportedSection* entry) {
    Free_Mem(MEM_HERE, entry->text);
    entry->text = nullptr;
    entry->type = IMPORTED_SECTION_EMPTY;
    entry->size = 0;
    std::memset(entry->name, 0, sizeof entry->name);
}

// The name cut or blank-padded to 24 characters.
void Set_Padded_Name(ImportedSection* entry, const char* name, std::size_t length) {
    std::memset(entry->name, ' ', IMPORTED_SECTION_NAME_SIZE);
    const std::size_t limit = IMPORTED_SECTION_NAME_SIZE;
    std::memcpy(entry->name, name, length < limit ? length : limit);
    entry->name[IMPORTED_SECTION_NAME_SIZE] = '\0';
}

// The first line of the text that begins with keyword directly after a line feed; null when none.
const char* Find_Keyword_Line(const char* text, const char* keyword) {
    const std::size_t n = std::strlen(keyword);
    for (const char* p = std::strchr(text, '\n'); p != nullptr; p = std::strchr(p + 1, '\n'))
        if (std::strncmp(p + 1, keyword, n) == 0) return p + 1;
    return nullptr;
}

// The start of the line after the one at line; null when that line is the last.
const char* Next_Line_Start(const char* line) {
    const char* end = std::strchr(line, '\n');
    return end != nullptr ? end + 1 : nullptr;
}

bool Is_Line_Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

ImportedSection* New_Imported_Section(void) {
    ImportedSection* entry = static_cast<ImportedSection*>(Calloc_Mem(MEM_HERE, 1, sizeof(ImportedSection)));
    if (entry == nullptr) Abort_Out_Of_Memory();
    entry->previous = tail;
    if (tail != nullptr) tail->next = entry;
    else head = entry;
    tail = entry;
    return entry;
}

void Delete_Imported_Section(ImportedSection* entry) {
    if (entry == nullptr) return;
    if (entry->previous != nullptr) entry->previous->next = entry->next;
    else if (head == entry) head = entry->next;
    if (entry->next != nullptr) entry->next->previous = entry->previous;
    else if (tail == entry) tail = entry->previous;
    if (cursor != nullptr && entry->text != nullptr && cursor >= entry->text && cursor < entry->text + entry->size)
        cursor = nullptr;
    Free_Mem(MEM_HERE, entry->text);
    Free_Mem(MEM_HERE, entry);
}

ImportedSection* Copy_Imported_Section(const ImportedSection* entry) {
    if (entry == nullptr) return nullptr;
    ImportedSection* copy = New_Imported_Section();
    copy->type = entry->type;
    std::memcpy(copy->name, entry->name, sizeof copy->name);
    if (entry->text != nullptr && entry->size > 0) {
        copy->text = static_cast<char*>(Calloc_Mem(MEM_HERE, entry->size, 1));
        if (copy->text == nullptr) Abort_Out_Of_Memory();
        std::memcpy(copy->text, entry->text, entry->size);
        copy->size = entry->size;
    }
    return copy;
}

ImportedSection* Add_Imported_Section_Reference(ImportedSection* entry, int delta) {
    if (entry != nullptr) entry->references += delta;
    return entry;
}

void Purge_Imported_Sections(void) {
    for (ImportedSection* entry = head; entry != nullptr;) {
        ImportedSection* next = entry->next;
        if (entry->references == 0) Delete_Imported_Section(entry);
        entry = next;
    }
}

int Compare_Imported_Sections(const ImportedSection* a, const ImportedSection* b) {
    if (a == nullptr || b == nullptr) return a == b ? 0 : 1;
    if (a->type != b->type || a->size != b->size || std::strcmp(a->name, b->name) != 0) return 1;
    if (a->size == 0) return 0;
    if (a->text == nullptr || b->text == nullptr) return a->text == b->text ? 0 : 1;
    return std::memcmp(a->text, b->text, a->size) == 0 ? 0 : 1;
}

ImportedSection* Merge_Imported_Section(ImportedSection* entry) {
    if (entry == nullptr) return nullptr;
    for (ImportedSection* other = head; other != nullptr; other = other->next) {
        if (other == entry || Compare_Imported_Sections(other, entry) != 0) continue;
        other->references += entry->references;
        Delete_Imported_Section(entry);
        return other;
    }
    return entry;
}

int Get_Imported_Section_Index(const ImportedSection* entry) {
    int position = 1;
    for (const ImportedSection* e = head; e != nullptr; e = e->next, ++position)
        if (e == entry) return position;
    return 0;
}

ImportedSection* Get_Imported_Section_By_Index(int position) {
    if (position < 1) return nullptr;
    ImportedSection* e = head;
    for (int k = 1; e != nullptr && k < position; ++k) e = e->next;
    return e;
}

int Count_Imported_Sections(void) {
    int n = 0;
    for (const ImportedSection* e = head; e != nullptr; e = e->next) ++n;
    return n;
}

int Get_Imported_Section_Type(const ImportedSection* entry) { return entry != nullptr ? entry->type : 0; }

const char* Get_Imported_Section_Name(const ImportedSection* entry) { return entry != nullptr ? entry->name : nullptr; }

ImportedSection* Mark_Imported_Section(ImportedSection* entry) {
    if (entry != nullptr) entry->marked = 1;
    return entry;
}

void Unmark_Imported_Sections(void) {
    for (ImportedSection* e = head; e != nullptr; e = e->next) e->marked = 0;
}

ImportedSection* Get_First_Imported_Section(void) { return head; }

void Move_Imported_Section_To_Tail(ImportedSection* entry) {
    if (entry == nullptr || entry == tail || Get_Imported_Section_Index(entry) == 0) return;
    if (entry->previous != nullptr) entry->previous->next = entry->next;
    else head = entry->next;
    entry->next->previous = entry->previous;
    entry->previous = tail;
    entry->next = nullptr;
    tail->next = entry;
    tail = entry;
}

void Reset_Imported_Sections(void) {
    while (head != nullptr) Delete_Imported_Section(head);
    cursor = nullptr;
}

int Find_Imported_Section_Block(const ImportedSection* entry, const char* keyword, int* count) {
    if (entry == nullptr || entry->text == nullptr || keyword == nullptr || keyword[0] == '\0') return 0;
    const char* line = Find_Keyword_Line(entry->text, keyword);
    if (line == nullptr) return 0;
    if (count != nullptr) {
        int value = 0;
        // Only the rest of the keyword's own line counts.
        const char* rest = line + std::strlen(keyword);
        while (*rest == ' ' || *rest == '\t') ++rest;
        if (*rest != '\n' && std::sscanf(rest, "%d", &value) == 1) *count = value;
    }
    cursor = Next_Line_Start(line);
    return 1;
}

const char* Next_Imported_Section_Line(void) {
    if (cursor == nullptr || *cursor == '\0') return nullptr;
    const char* line = cursor;
    cursor = Next_Line_Start(line);
    return line;
}

int Get_Imported_Section_Value(const ImportedSection* entry, const char* key, double* value) {
    if (key == nullptr || std::strlen(key) < 4 || !Find_Imported_Section_Block(entry, "VALUES", nullptr)) return 0;
    for (const char* line = Next_Imported_Section_Line(); line != nullptr; line = Next_Imported_Section_Line()) {
        if (std::strncmp(line, key, 4) != 0) continue;
        // The number stands from the fifth character of this line on.
        const char* end = std::strchr(line, '\n');
        if (end != nullptr && end - line <= 4) return 0;
        double v = 0.0;
        if (std::sscanf(line + 4, "%lf", &v) != 1) return 0;
        if (value != nullptr) *value = v;
        return 1;
    }
    return 0;
}

int Rename_Imported_Section(ImportedSection* entry, const char* new_name) {
    if (entry == nullptr) return 0;
    const char* name = new_name != nullptr ? new_name : "";
    Set_Padded_Name(entry, name, std::strlen(name));
    if (!Find_Imported_Section_Block(entry, "OBJECT", nullptr) || cursor == nullptr) return 0;
    char* p = entry->text + (cursor - entry->text);
    while (*p != '\0' && static_cast<unsigned char>(*p) != kNameOpen) ++p;
    if (*p == '\0') return 0;
    char* field = p + 1;
    char* close = field;
    while (*close != '\0' && *close != '\n' && static_cast<unsigned char>(*close) != kNameClose) ++close;
    if (static_cast<unsigned char>(*close) != kNameClose) return 0;
    const std::size_t width = static_cast<std::size_t>(close - field);
    if (width == 0) return 0;
    const std::size_t n = std::strlen(name) < width ? std::strlen(name) : width;
    std::memset(field, ' ', width);
    std::memcpy(field, name, n);
    return 1;
}

int Set_Imported_Section_Text(ImportedSection* entry, const char* text, int length) {
    if (entry == nullptr) return 0;
    Make_Empty(entry);
    if (text == nullptr || length <= 0) return 0;
    // The OBJECT line may be any line of the text, the first one too.
    const char* object = nullptr;
    if (length >= 6 && std::strncmp(text, "OBJECT", 6) == 0) object = text;
    else {
        for (const char* p = static_cast<const char*>(std::memchr(text, '\n', length)); p != nullptr && p + 1 < text + length;
             p = static_cast<const char*>(std::memchr(p + 1, '\n', text + length - p - 1)))
            if (text + length - (p + 1) >= 6 && std::strncmp(p + 1, "OBJECT", 6) == 0) {
                object = p + 1;
                break;
            }
    }
    if (object == nullptr) return 0;
    // The text is copied first, so the reads below stop at its closing zero.
    std::string copy(text, static_cast<std::size_t>(length));
    copy.resize(std::strlen(copy.c_str()));  // a zero byte ends the text, as in a C string
    const char* at = copy.c_str() + (object - text);
    if (static_cast<std::size_t>(object - text) >= copy.size()) return 0;
    const char* numbers = Next_Line_Start(at);
    int type = 0, second = 0, third = 0, used = 0;
    if (numbers == nullptr || std::sscanf(numbers, "%d%d%d%n", &type, &second, &third, &used) != 3) return 0;
    const char* p = numbers + used;
    while (Is_Line_Blank(*p)) ++p;
    if (static_cast<unsigned char>(*p) != kNameOpen) return 0;
    const char* name = p + 1;
    const char* end = name;
    while (*end != '\0' && static_cast<unsigned char>(*end) != kNameClose && end - name < 99) ++end;
    if (end - name != IMPORTED_SECTION_NAME_SIZE) return 0;
    entry->text = static_cast<char*>(Calloc_Mem(MEM_HERE, static_cast<int>(copy.size()) + 1, 1));
    if (entry->text == nullptr) return 0;
    std::memcpy(entry->text, copy.data(), copy.size());
    entry->size = static_cast<int>(copy.size()) + 1;
    entry->type = type;
    Set_Padded_Name(entry, name, IMPORTED_SECTION_NAME_SIZE);
    return 1;
}
