// Backups of the data being edited and the recovery of an interrupted run; file existence,
// comparison and copy.  State: the reader and writer of the data, the five backup paths (empty
// when unset or too long), the backup switch and the two kept paths of the last copy under the
// base path.
#include "base/data_file_backups.h"

#include <string>

#include <unistd.h>

#include "base/counting_allocator.h"
#include "base/message_output.h"
#include "base/position_files.h"
#include "base/whole_files.h"
#include "platform/platform.h"

namespace {

enum { PATH_BAK, PATH_CLCBAK, PATH_CMP, PATH_DATA, PATH_SECOND, PATH_COUNT };

DataFileReader data_reader = nullptr;
DataFileWriter data_writer = nullptr;
char paths[PATH_COUNT][DATAFILE_BACKUP_PATH_MAX + 1];
bool backup_on = true;
char* copy_destination = nullptr;
char* copy_source = nullptr;

// Joins up to three pieces into paths[slot]; a path that does not fit leaves the slot empty.
void Set_Path(int slot, const char* a, const char* b, const char* c) {
    const int n = std::snprintf(paths[slot], sizeof paths[slot], "%s%s%s", a != nullptr ? a : "",
                                b != nullptr ? b : "", c != nullptr ? c : "");
    if (n < 0 || n > DATAFILE_BACKUP_PATH_MAX) paths[slot][0] = '\0';
}

const char* Path(int slot) { return paths[slot][0] != '\0' ? paths[slot] : nullptr; }

void Remove_Path(int slot) {
    if (Path(slot) != nullptr) std::remove(Path(slot));
}

int Read_With(DataFileReader reader, const char* path) {
    if (reader == nullptr || path == nullptr) return 1;
    FILE* file = std::fopen(path, "r");
    if (file == nullptr) return 1;
    const int result = reader(file);
    std::fclose(file);
    return result;
}

// Reads the file whole into text; false when it cannot be opened or read.
bool Read_Bytes(const char* path, std::string* text) {
    FILE* file = path != nullptr ? std::fopen(path, "rb") : nullptr;
    if (file == nullptr) return false;
    char buffer[8192];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text->append(buffer, n);
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

}  // namespace

void Reset_DataFile_Backups(void) {
    data_reader = nullptr;
    data_writer = nullptr;
    for (auto& p : paths) p[0] = '\0';
    backup_on = true;
    Free_And_Null(&copy_destination);
    Free_And_Null(&copy_source);
}

void Set_DataFile_Backup(DataFileReader reader, DataFileWriter writer, const char* folder, const char* name,
                         const char* data_file, const char* second_file) {
    data_reader = reader;
    data_writer = writer;
    Set_Path(PATH_BAK, folder, name, ".bak");
    Set_Path(PATH_CLCBAK, folder, name, ".clcbak");
    Set_Path(PATH_CMP, folder, name, ".cmp");
    Set_Path(PATH_DATA, data_file, nullptr, nullptr);
    Set_Path(PATH_SECOND, second_file, nullptr, nullptr);
}

void Set_DataFile_Backup_In_Dir(DataFileReader reader, DataFileWriter writer, const char* folder,
                                const char* name, const char* data_file_name, const char* second_file_name) {
    Set_DataFile_Backup(reader, writer, folder, name, nullptr, nullptr);
    if (data_file_name != nullptr) Set_Path(PATH_DATA, folder, data_file_name, nullptr);
    if (second_file_name != nullptr) Set_Path(PATH_SECOND, folder, second_file_name, nullptr);
}

void Disable_DataFile_Backup(void) { backup_on = false; }

int DataFile_Backup_Exists(void) { return File_Exists(Path(PATH_BAK)); }

int Write_DataFile_Backup_To(const char* path) {
    if (data_writer == nullptr || !backup_on || path == nullptr) return 1;
    int result = 1;
    const int written = Write_Whole_File(path, [&](FILE* file) {
        result = data_writer(file);
        return result;
    });
    return written ? 0 : (result != 0 ? result : 1);
}

int Write_DataFile_Bak(void) { return Write_DataFile_Backup_To(Path(PATH_BAK)); }

int Write_DataFile_Clcbak(void) { return Write_DataFile_Backup_To(Path(PATH_CLCBAK)); }

FILE* Open_DataFile_Bak(void) { return Path(PATH_BAK) != nullptr ? std::fopen(Path(PATH_BAK), "r") : nullptr; }

int Read_DataFile_With(DataFilePathReader reader, const char* path) {
    if (reader == nullptr || path == nullptr) return 1;
    FILE* file = std::fopen(path, "r");
    if (file == nullptr) return 1;
    const int result = reader(file, path);
    std::fclose(file);
    return result;
}

int Read_DataFile_Bak(DataFileReader reader) { return Read_With(reader, Path(PATH_BAK)); }

int Read_DataFile_Clcbak(DataFileReader reader) { return Read_With(reader, Path(PATH_CLCBAK)); }

int Compare_Files(const char* path1, const char* path2) {
    if (!backup_on) return 1;
    std::string a, b;
    if (!Read_Bytes(path1, &a) || !Read_Bytes(path2, &b)) return 1;
    return a == b ? 0 : 1;
}

int DataFile_Differs_From(const char* path) {
    if (Write_DataFile_Backup_To(Path(PATH_CMP)) != 0) return 1;
    return Compare_Files(Path(PATH_CMP), path);
}

int DataFile_Differs_From_Bak(void) { return DataFile_Differs_From(Path(PATH_BAK)); }

int DataFile_Differs_From_File(void) { return DataFile_Differs_From(Path(PATH_DATA)); }

int DataFile_Differs_From_Clcbak(void) {
    if (Path(PATH_SECOND) != nullptr && !File_Exists(Path(PATH_SECOND))) return 1;
    return DataFile_Differs_From(Path(PATH_CLCBAK));
}

int Remove_DataFile_Bak(void) {
    if (backup_on) Remove_Path(PATH_BAK);
    return 0;
}

int Remove_DataFile_Clcbak(void) {
    if (backup_on) Remove_Path(PATH_CLCBAK);
    return 0;
}

int Remove_DataFile_Backups(void) {
    if (backup_on) {
        Remove_Path(PATH_BAK);
        Remove_Path(PATH_CLCBAK);
        Remove_Path(PATH_CMP);
    }
    return 0;
}

int Check_DataFile_Recovery(void) {
    if (!DataFile_Backup_Exists()) return 0;
    if (backup_on && DataFile_Differs_From_Bak() == 0) {
        Remove_DataFile_Backups();
        return 0;
    }
    Init_Message();
    Fill_Message("Es existiert noch eine temporäre Sicherung, die während"_cp);
    Fill_Message("der letzten Bearbeitung der Position angelegt wurde."_cp);
    Fill_Message("Dies läßt auf einen irregulären Abbruch schließen."_cp);
    Fill_Message("");
    Fill_Message("Soll die temporäre Sicherung anstelle der"_cp);
    Fill_Message("älteren regulären Sicherung geladen werden?"_cp);
    Set_Message_Symbol(3);
    if (Answer_is_Yes(1)) {
        if (Read_DataFile_Bak(data_reader) != 0) {
            // The backup is the only copy of the interrupted work: it stays for another attempt.
            Emit_Error_Message("%s", "Datensatz der temporären Sicherung nicht lesbar"_cp);
            return 1;
        }
    }
    Remove_DataFile_Backups();
    return 0;
}

int File_Exists(const char* path) { return path != nullptr && access(path, F_OK) == 0 ? 1 : 0; }

int Copy_File(const char* destination, const char* source) {
    std::string bytes;
    if (destination == nullptr || !Read_Bytes(source, &bytes)) return 1;
    const int written = Write_Whole_File(destination, [&](FILE* file) {
        return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() ? 0 : 1;
    });
    return written ? 0 : 1;
}

int Copy_File_Under_Base_Path(const char* destination_name, const char* source_name) {
    Free_And_Null(&copy_destination);
    Free_And_Null(&copy_source);
    const char* destination = Get_Base_Path_Name(destination_name != nullptr ? destination_name : "");
    if (destination != nullptr) copy_destination = Strdup_Counted(destination);
    const char* source = Get_Base_Path_Name(source_name != nullptr ? source_name : "");
    if (source != nullptr) copy_source = Strdup_Counted(source);
    if (copy_destination == nullptr || copy_source == nullptr) return 1;
    return Copy_File(copy_destination, copy_source);
}
