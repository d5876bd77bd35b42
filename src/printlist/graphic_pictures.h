// Graphic block header and pictures of the print list: the general header of a "#SHOWGRAFIC"
// block with its caption writers and window, the block end, the picture command 75 that places
// an image file by name or with its bytes embedded, and the "OLI_GRAPHIC_Picture_Info" block
// with the size data of an image that the environment's picture-information tool writes.
#pragma once

#include <cstdio>

// Writes a caption block of the graphic header; non-zero means success.
typedef int (*OLICaptionWriter)(FILE* stream, void* user_data);

struct OLIGraphicHeader {
    unsigned flags = 0;                       // "-999 %d " before the mode when not 0
    OLICaptionWriter first_caption = nullptr;  // null: "0 0 0"
    OLICaptionWriter second_caption = nullptr;
    int mode = 1;
    double window[4] = {0, 10, 0, 5};
    double mode3_value = 50;                   // written in mode 3 only
    double extended_window[4] = {0, 0, 0, 0};  // written with flag 0x10000 only
    void* user_data = nullptr;                 // handed to the caption writers
};

enum { OLI_HEADER_EXTENDED_WINDOW = 0x10000 };

// Flags of the picture command.
enum {
    OLI_PICTURE_FIRST_PAIR = 0x1,     // the first value pair is written
    OLI_PICTURE_SECOND_PAIR = 0xE,    // any of 0x2, 0x4, 0x8: the second value pair is written
    OLI_PICTURE_RESOLUTION = 0x30,    // either of 0x10, 0x20: the resolution is written
    OLI_PICTURE_EMBEDDED = 0x1000,    // the file's bytes follow in hexadecimal
};

struct OLIPictureOptions {
    int flags = 0;
    int resolution = 300;
    double first_pair[2] = {1.0, 1.0};
    double second_pair[2] = {10.0, 10.0};
};

struct OLIPictureInfo {
    char name[20] = "???";  // at most 19 characters
    int first = 0;
    int second = 0;
    int third = 300;
    double values[2] = {0, 0};
};

// "\n\n#SHOWGRAFIC\n", the two caption blocks, "[-999 flags ]mode", the extended window (flag
// 0x10000), the window, the mode-3 value; null header: the defaults.  0, or -1 on a null stream,
// a failing caption writer or a write error.
int Write_OLI_Graphic_Header(FILE* stream, const OLIGraphicHeader* header);
// "0\n\n": the end of such a block.  0, or -1 on a null stream or a write error.
int Write_OLI_Graphic_End(FILE* stream);
// "75 flags v1 v2 [resolution] [first pair] [second pair] «reference»": the whole path, or with
// OLI_PICTURE_EMBEDDED only the file name's extension followed by the file's bytes as
// hexadecimal digits between "{" and "}", 64 bytes to a line.  Null options: the defaults.
// 0, or -1 on a null stream or path, an embedded file that cannot be opened or a write error.
int Write_OLI_Picture(FILE* stream, double first_value, double second_value, const char* path,
                      const OLIPictureOptions* options);
// The "OLI_GRAPHIC_Picture_Info" block; 1 when every line was written, else 0.
int Write_OLI_Picture_Info(FILE* stream, const OLIPictureInfo* info);
// Reads such a block into info (set to the defaults first); 1 when it was read, else 0.  The
// keyword and the name are read bounded to their buffers: a longer word fails the keyword, a
// longer name keeps its first 19 characters; a name holding a control character (a line end,
// a tab) fails.
int Read_OLI_Picture_Info(FILE* stream, OLIPictureInfo* info);
// Asks the picture-information tool (EXEC/ncvtinfo.exe) for the size data of the image through
// a temporary file; 1 when the info was obtained, else 0 (info set to the defaults first).
int Get_Picture_Info(const char* path, OLIPictureInfo* info);
