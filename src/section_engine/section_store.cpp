// The store of imported sections.  State: the store extension (at most 99 characters) and the
// static buffer of a store's path.  The list itself belongs to imported_sections.cpp.
#include "section_engine/section_store.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "base/base.h"
#include "section_engine/imported_sections.h"
#include "section_engine/section_exchange_file_internal.h"

namespace {

const char kDefaultStoreExtension[] = ".DUS";
char StoreExtension[SECTION_FILE_SETTING_SIZE] = ".DUS";
const char kStoreHeader[] = "DUMAK-SELV-ConversionFile V.1";
const unsigned char kNameClose = 0xAF;

// The header and one block per section; 0 when every write went through.
int Write_Store_Text(FILE* file) {
    std::fprintf(file, "%s\n", kStoreHeader);
    int k = 1;
    for (const ImportedSection* e = Get_First_Imported_Section(); e != nullptr; e = e->next, ++k) {
        // The name field holds exactly 24 characters and no closing guillemet of its own, so that
        // the block reads back; an empty entry keeps its place as a block with an empty text.
        char name[IMPORTED_SECTION_NAME_SIZE + 1];
        std::snprintf(name, sizeof name, "%-24.24s", e->name);
        for (char& c : name)
            if (static_cast<unsigned char>(c) == kNameClose) c = ' ';
        const bool has_text = e->text != nullptr && e->size > 0;
        std::fprintf(file, "\n@SYNC%d@\n%d %d \xAE%s\xAF", k, e->type, has_text ? e->size : 1, name);
        if (has_text) std::fwrite(e->text, 1, static_cast<std::size_t>(e->size - 1), file);
        std::fputc('\n', file);
    }
    return std::ferror(file) ? 1 : 0;
}

// Appends the sections of the store file to the list, up to the first block that fails.
void Read_Store_Sections(FILE* file) {
    long length = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) length = std::ftell(file);
    if (length < 0 || std::fseek(file, 0, SEEK_SET) != 0) return;
    for (int k = 1;; ++k) {
        char mark[32];
        std::snprintf(mark, sizeof mark, "@SYNC%d@", k);
        if (!Find_Line_With_Prefix(file, mark, 0)) return;
        int type = 0, size = 0;
        if (std::fscanf(file, "%d%d", &type, &size) != 2 || size < 1) return;
        char name[100];
        if (Read_Guillemet_String(file, name) != IMPORTED_SECTION_NAME_SIZE ||
            std::strlen(name) != IMPORTED_SECTION_NAME_SIZE)
            return;
        // The text is read no further than the file reaches: a size beyond it marks a damaged block.
        const long at = std::ftell(file);
        if (at < 0 || size - 1 > length - at) return;
        char* text = static_cast<char*>(Calloc_Mem(MEM_HERE, size, 1));
        if (text == nullptr) return;
        if (std::fread(text, 1, static_cast<std::size_t>(size - 1), file) != static_cast<std::size_t>(size - 1)) {
            Free_Mem(MEM_HERE, text);
            return;
        }
        ImportedSection* entry = New_Imported_Section();
        entry->type = type;
        entry->size = size;
        std::memcpy(entry->name, name, sizeof entry->name);
        entry->text = text;
    }
}

bool Is_Digits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

int Write_Imported_Section_Store(int n) {
    const char* name = Get_Imported_Section_Store_Path(n);
    if (name == nullptr) return 0;
    const std::string path = name;
    if (Get_First_Imported_Section() == nullptr) {
        std::remove(path.c_str());  // an empty list leaves no store
        return 1;
    }
    if (!Write_Whole_File(path.c_str(), Write_Store_Text)) {
        Draw_Message_Lines({"Dateieröffnungsfehler:"_cp, "Die aus Z3-UVID importierten", "Querschnitte können nicht"_cp,
                            "gesichert werden!"});
        return 0;
    }
    return 1;
}

void Read_Imported_Section_Store(int n) {
    // Sections that descriptors use stay where the descriptors find them; the rest goes.
    Purge_Imported_Sections();
    std::vector<ImportedSection*> in_use;
    for (ImportedSection* e = Get_First_Imported_Section(); e != nullptr; e = e->next) in_use.push_back(e);
    const char* path = Get_Imported_Section_Store_Path(n);
    if (FILE* file = path != nullptr ? std::fopen(path, "rb") : nullptr) {
        Read_Store_Sections(file);
        std::fclose(file);
    }
    // The store's sections take the positions that the position's descriptors were written with.
    for (ImportedSection* e : in_use) Move_Imported_Section_To_Tail(e);
}

void Delete_Numbered_Section_Stores(void) {
    const std::string base = Get_Base_Path();
    const std::string extension = StoreExtension;
    const std::size_t cut = base.find_last_of("/\\");
    const std::string folder = cut == std::string::npos ? std::string() : base.substr(0, cut + 1);
    const std::string prefix = base.substr(folder.size());
    DOSFindRecord record;
    if (DOSFindFirstFile((base + "*" + extension).c_str(), &record) == 0) {
        do {
            const std::string found = record.name;
            if (found.size() <= prefix.size() + extension.size() || found.compare(0, prefix.size(), prefix) != 0 ||
                found.compare(found.size() - extension.size(), extension.size(), extension) != 0)
                continue;
            if (Is_Digits(found.substr(prefix.size(), found.size() - prefix.size() - extension.size())))
                std::remove((folder + found).c_str());
        } while (DOSFindNext(&record) == 0);
    }
    DOSFindClose(&record);
}

int Restore_Numbered_Section_Store(int n) {
    if (n < 0) return 1;
    const char* numbered_name = Get_Imported_Section_Store_Path(n);
    if (numbered_name == nullptr) return 1;
    const std::string numbered = numbered_name;
    const char* plain = Get_Imported_Section_Store_Path(-1);
    struct stat status;
    if (plain == nullptr || stat(numbered.c_str(), &status) != 0) return 1;
    // The rename replaces the plain store in one step: there is never a moment without a store.
    return std::rename(numbered.c_str(), plain) == 0 ? 0 : 1;
}

const char* Set_Imported_Section_Store_Extension(const char* extension) {
    return Keep_Section_File_Setting(StoreExtension, extension);
}

const char* Get_Imported_Section_Store_Path(int n) {
    static char path[BASE_PATH_MAX + 1];
    return Build_Section_File_Name(path, n >= 0 ? std::to_string(n).c_str() : "", StoreExtension);
}

void Reset_Imported_Section_Store_Extension(void) { Keep_Section_File_Setting(StoreExtension, kDefaultStoreExtension); }
