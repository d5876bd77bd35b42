// Graphic block header, pictures and the picture-information block.  No state; every writer
// stops at its first failing write and reports it, nothing written is taken back.
#include "printlist/graphic_pictures.h"

#include <cstring>
#include <string>

#include "base/base.h"
#include "platform/platform.h"

namespace {

const char kInfoKeyword[] = "OLI_GRAPHIC_Picture_Info";

// printf into the stream; false on a write error.
template <typename... Args>
bool Put(FILE* stream, const char* format, Args... args) {
    return std::fprintf(stream, format, args...) >= 0 && !std::ferror(stream);
}

bool Put_Text(FILE* stream, const char* text) { return std::fputs(text, stream) >= 0 && !std::ferror(stream); }

// The file name's extension from its last "." on; "" when the name has none.
const char* Extension_Of(const char* path) {
    const char* name = path;
    for (const char* p = path; *p != '\0'; ++p)
        if (*p == '/' || *p == '\\') name = p + 1;
    const char* dot = std::strrchr(name, '.');
    return dot == nullptr ? "" : dot;
}

// The bytes of the file as hexadecimal digits, 64 bytes to a line, between "{" and "}".
bool Put_File_Bytes(FILE* stream, FILE* file) {
    if (!Put_Text(stream, "{")) return false;
    int c, in_line = 0;
    while ((c = std::fgetc(file)) != EOF) {
        if (!Put(stream, "%.2x", c)) return false;
        if (++in_line == 64) {
            in_line = 0;
            if (!Put_Text(stream, "\n")) return false;
        }
    }
    return Put_Text(stream, "}\n");
}

}  // namespace

int Write_OLI_Graphic_Header(FILE* stream, const OLIGraphicHeader* header) {
    if (stream == nullptr) return -1;
    const OLIGraphicHeader defaults;
    const OLIGraphicHeader& h = header == nullptr ? defaults : *header;
    if (!Put_Text(stream, "\n\n#SHOWGRAFIC\n")) return -1;
    for (OLICaptionWriter writer : {h.first_caption, h.second_caption}) {
        if (writer != nullptr ? writer(stream, h.user_data) == 0 : !Put_Text(stream, "0 0 0\n")) return -1;
    }
    if (h.flags != 0 && !Put(stream, "-999 %d ", static_cast<int>(h.flags))) return -1;
    if (!Put(stream, "%d\n", h.mode)) return -1;
    const double* e = h.extended_window;
    if ((h.flags & OLI_HEADER_EXTENDED_WINDOW) && !Put(stream, "%.6g %.6g %.6g %.6g\n", e[0], e[1], e[2], e[3]))
        return -1;
    const double* w = h.window;
    if (!Put(stream, "%.6g %.6g %.6g %.6g\n", w[0], w[1], w[2], w[3])) return -1;
    if (h.mode == 3 && !Put(stream, "%.6g\n", h.mode3_value)) return -1;
    return 0;
}

int Write_OLI_Graphic_End(FILE* stream) {
    if (stream == nullptr) return -1;
    return Put_Text(stream, "0\n\n") ? 0 : -1;
}

int Write_OLI_Picture(FILE* stream, double first_value, double second_value, const char* path,
                      const OLIPictureOptions* options) {
    if (stream == nullptr || path == nullptr) return -1;
    const OLIPictureOptions defaults;
    const OLIPictureOptions& o = options == nullptr ? defaults : *options;
    bool embedded = (o.flags & OLI_PICTURE_EMBEDDED) != 0;
    FILE* file = nullptr;
    if (embedded && (file = std::fopen(path, "rb")) == nullptr) return -1;
    bool ok = Put(stream, "75 %d %.6g %.6g", o.flags, first_value, second_value);
    if (ok && (o.flags & OLI_PICTURE_RESOLUTION)) ok = Put(stream, " %d", o.resolution);
    if (ok && (o.flags & OLI_PICTURE_FIRST_PAIR)) ok = Put(stream, " %.6g %.6g", o.first_pair[0], o.first_pair[1]);
    if (ok && (o.flags & OLI_PICTURE_SECOND_PAIR))
        ok = Put(stream, " %.6g %.6g", o.second_pair[0], o.second_pair[1]);
    ok = ok && Put_Text(stream, " ") &&
         Write_Delimited_String(stream, embedded ? Extension_Of(path) : path, 0xAE, 0xAF) == 0 &&
         Put_Text(stream, "\n");
    if (ok && embedded) ok = Put_File_Bytes(stream, file);
    if (file != nullptr) std::fclose(file);
    return ok ? 0 : -1;
}

int Write_OLI_Picture_Info(FILE* stream, const OLIPictureInfo* info) {
    if (stream == nullptr) return 0;
    const OLIPictureInfo defaults;
    const OLIPictureInfo& i = info == nullptr ? defaults : *info;
    bool ok = Put(stream, "%s\n", kInfoKeyword) && Write_Delimited_String(stream, i.name, 0xAE, 0xAF) == 0 &&
              Put_Text(stream, "\n") && Put(stream, "%d %d\n", i.first, i.second) && Put(stream, "%d\n", i.third) &&
              Put(stream, "%.4f %.4f\n", i.values[0], i.values[1]);
    return ok ? 1 : 0;
}

int Read_OLI_Picture_Info(FILE* stream, OLIPictureInfo* info) {
    if (info == nullptr) return 0;
    *info = OLIPictureInfo();
    if (stream == nullptr) return 0;
    // One byte more than the keyword: a longer word does not fit and fails the comparison.
    char word[sizeof kInfoKeyword + 1];
    static_assert(sizeof word == 26, "the width of %25s below");
    if (std::fscanf(stream, " %25s", word) != 1 || std::strcmp(word, kInfoKeyword) != 0) return 0;
    char name[sizeof info->name];
    // A name that begins with a zero byte is as empty as no name at all.
    if (Read_Delimited_String(stream, name, static_cast<int>(sizeof name), 0xAE, 0xAF) <= 0 || name[0] == '\0')
        return 0;
    // A file name holds no control character; a line end in it would break the picture command
    // of the print list in two.
    for (const char* p = name; *p != '\0'; ++p)
        if (static_cast<unsigned char>(*p) < 0x20) return 0;
    OLIPictureInfo read;
    std::memcpy(read.name, name, sizeof name);
    if (std::fscanf(stream, " %d%d", &read.first, &read.second) != 2 || std::fscanf(stream, " %d", &read.third) != 1 ||
        std::fscanf(stream, " %lf%lf", &read.values[0], &read.values[1]) != 2)
        return 0;
    *info = read;
    return 1;
}

int Get_Picture_Info(const char* path, OLIPictureInfo* info) {
    if (info != nullptr) *info = OLIPictureInfo();
    if (path == nullptr || info == nullptr) return 0;
    char temp[BASE_PATH_MAX + 1];
    if (Make_Temp_File_Name(temp) == nullptr) return 0;
    const char* exec = DOZIzoVir("EXEC");
    if (exec == nullptr) {
        RVQRemoveFile(temp);
        return 0;
    }
    // The tool lies in the program folder; on this system '/' separates.
    std::string tool = std::string(exec) + "/ncvtinfo.exe";
    const char* arguments[] = {tool.c_str(), path, temp, nullptr};
    REDIvador(0, tool.c_str(), arguments);
    int result = 0;
    if (FILE* f = std::fopen(temp, "r")) {
        result = Read_OLI_Picture_Info(f, info);
        std::fclose(f);
    }
    RVQRemoveFile(temp);
    return result;
}
