// Graphic block header, picture commands and the picture-information block: the lines written,
// the embedded bytes, the bounded reading of the block and the picture-information tool.
#include "printlist/graphic_pictures.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "figure_render.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

// A caption block: the presence flags and the caption line.
int Write_Caption(FILE* stream, void* user_data) {
    // The first line takes the place of the default "0 0 0" flags, the leading 1 announcing the
    // caption line below. The return value 1 tells the header writer to go on. user_data must
    // point to a zero-terminated string that lives until the header is written.
    std::fprintf(stream, "1 0 0\n %s\n", static_cast<const char*>(user_data));
    return 1;
}
// Writes nothing and reports failure with 0, so that all text found in the stream comes from the
// header writer itself.
int Failing_Caption(FILE*, void*) { return 0; }

// Byte i holds i * 7 + 1 cut to eight bits: 01, 08, 0f and so on, passing 7f from i = 19 (134 =
// 0x86). The high bytes matter where char is signed: a dump that let the sign through would print
// more than two digits for them. A count of 0 makes an empty file.
std::string Bytes_File(const TempFolder& folder, const std::string& name, int count) {
    std::string content;
    for (int i = 0; i < count; ++i) content += static_cast<char>(i * 7 + 1);
    Write_File(folder.file(name), content);
    return folder.file(name);
}

TEST(GraphicHeader, DefaultsAndEnd) {
    // Without a header record both caption places get "0 0 0", followed by 1 and the window 0 to
    // 10 by 0 to 5.
    EXPECT_EQ(Text_Written_By([](FILE* f) { EXPECT_EQ(Write_OLI_Graphic_Header(f, nullptr), 0); }),
              "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n");
    EXPECT_EQ(Text_Written_By([](FILE* f) { EXPECT_EQ(Write_OLI_Graphic_End(f), 0); }), "0\n\n");
    // A null stream is refused with -1 by both writers.
    EXPECT_EQ(Write_OLI_Graphic_Header(nullptr, nullptr), -1);
    EXPECT_EQ(Write_OLI_Graphic_End(nullptr), -1);
    // Only the second caption is replaced. The default line of the first is already in the stream
    // when the failure comes, so a caller that gets -1 is left with the beginning of a block.
    OLIGraphicHeader failing;
    failing.second_caption = Failing_Caption;
    std::string written = Text_Written_By([&](FILE* f) { EXPECT_EQ(Write_OLI_Graphic_Header(f, &failing), -1); });
    EXPECT_EQ(written, "\n\n#SHOWGRAFIC\n0 0 0\n");  // stops at the failing writer
}

TEST(GraphicHeader, PictureBlockMatchesExpectedFile) {
    TempFolder folder;
    // 70 bytes make one full line of 64 and a second line of 6, so the expected file also covers a
    // dump that ends in the middle of a line.
    std::string image = Bytes_File(folder, "schild.bmp", 70);
    // A writable array, because user_data is a plain void pointer and a string literal would not
    // convert to it.
    char caption[] = "Lageplan";
    OLIGraphicHeader h;
    h.flags = OLI_HEADER_EXTENDED_WINDOW;
    h.first_caption = Write_Caption;
    h.user_data = caption;
    h.mode = 3;
    // The numbers run low, high for the first direction and then low, high for the second. The
    // extended window is one unit larger on each side.
    const double window[4] = {0, 12, 0, 6}, extended[4] = {-1, 13, -1, 7};
    std::copy(window, window + 4, h.window);
    std::copy(extended, extended + 4, h.extended_window);
    OLIPictureOptions named;
    named.flags = 0x31;  // resolution and first pair
    named.resolution = 150;
    named.first_pair[0] = 12;
    named.first_pair[1] = 6;
    OLIPictureOptions embedded;
    embedded.flags = OLI_PICTURE_EMBEDDED | 0x2;
    // The blocks and commands share one stream, in the order header, pictures, end. Each call is
    // checked for 0 here, since the expected file would not name the call that failed.
    std::string text = Text_Written_By([&](FILE* f) {
        EXPECT_EQ(Write_OLI_Graphic_Header(f, &h), 0);
        EXPECT_EQ(Write_OLI_Picture(f, 2, 3, "C:\\Bilder\\Lageplan.jpg", &named), 0);
        EXPECT_EQ(Write_OLI_Picture(f, 7, 3, image.c_str(), &embedded), 0);
        EXPECT_EQ(Write_OLI_Graphic_End(f), 0);
    });
    Expect_Figure(text, "graphic_pictures");
}

TEST(Pictures, EmbeddedBytesAndReferences) {
    TempFolder folder;
    OLIPictureOptions embedded;
    embedded.flags = OLI_PICTURE_EMBEDDED;
    // 65 bytes: one full line of 128 digits, then two digits and the closing brace.
    std::string path = Bytes_File(folder, "b.dat", 65);
    std::string text = Text_Written_By([&](FILE* f) { EXPECT_EQ(Write_OLI_Picture(f, 1, 2, path.c_str(), &embedded), 0); });
    std::string digits;
    // Builds the 128 digits of the first 64 bytes with the formula of Bytes_File. The mask keeps
    // the low byte, as the cast to char does there.
    for (int i = 0; i < 64; ++i) {
        char two[3];
        std::snprintf(two, sizeof two, "%.2x", (i * 7 + 1) & 0xFF);
        digits += two;
    }
    EXPECT_EQ(text, "75 4096 1 2 «.dat»\n{"_cp + digits + "\n" + "c1}\n");  // byte 64: 64 * 7 + 1 = 449 -> 0xc1
    // 64 bytes: the brace stands on a line of its own; an empty file gives "{}".
    std::string full = Bytes_File(folder, "c.dat", 64), empty = Bytes_File(folder, "d.dat", 0);
    EXPECT_EQ(Text_Written_By([&](FILE* f) { Write_OLI_Picture(f, 1, 2, full.c_str(), &embedded); }),
              "75 4096 1 2 «.dat»\n{"_cp + digits + "\n}\n");
    EXPECT_EQ(Text_Written_By([&](FILE* f) { Write_OLI_Picture(f, 1, 2, empty.c_str(), &embedded); }),
              "75 4096 1 2 «.dat»\n{}\n"_cp);
    // A name without an extension gives an empty reference; a "." of a folder does not count.
    std::string bare = Bytes_File(folder, "bild", 1);
    EXPECT_EQ(Text_Written_By([&](FILE* f) { Write_OLI_Picture(f, 1, 2, bare.c_str(), &embedded); }),
              "75 4096 1 2 «»\n{01}\n"_cp);
    // Flags: resolution (0x10), first pair (0x1), second pair (0x4); defaults 300, 1 1, 10 10.
    OLIPictureOptions all;
    // 0x15 is 0x10 + 0x4 + 0x1. The command carries the flags in decimal, hence 21 here and 4096
    // for the embedded pictures above. Each value follows only when its flag is set, so null
    // options give flags 0 and no values.
    all.flags = 0x15;
    EXPECT_EQ(Text_Written_By([&](FILE* f) { Write_OLI_Picture(f, 3.5, 4, "a.png", &all); }),
              "75 21 3.5 4 300 1 1 10 10 «a.png»\n"_cp);
    EXPECT_EQ(Text_Written_By([&](FILE* f) { Write_OLI_Picture(f, 3.5, 4, "a.png", nullptr); }),
              "75 0 3.5 4 «a.png»\n"_cp);
    EXPECT_EQ(Write_OLI_Picture(nullptr, 1, 2, "a.png", nullptr), -1);
    // One stream serves both refused calls, so the single check at the end shows that neither of
    // them left part of a command behind.
    FILE* f = std::tmpfile();
    EXPECT_EQ(Write_OLI_Picture(f, 1, 2, nullptr, nullptr), -1);
    std::string missing = folder.file("none.bmp");
    EXPECT_EQ(Write_OLI_Picture(f, 1, 2, missing.c_str(), &embedded), -1);
    EXPECT_EQ(Rest_Of(f), "");  // nothing written before the file was found missing
    std::fclose(f);
}

TEST(PictureInfo, RoundTripAndBoundedReading) {
    OLIPictureInfo info;
    std::snprintf(info.name, sizeof info.name, "%s", "foto.jpg");
    info.first = 640;
    info.second = 480;
    info.third = 72;
    info.values[0] = 22.5778;
    info.values[1] = 16.9333;
    // The information block reports success with 1 and failure with 0, unlike the header and
    // picture writers, which return 0 and -1.
    std::string block = Text_Written_By([&](FILE* f) { EXPECT_EQ(Write_OLI_Picture_Info(f, &info), 1); });
    EXPECT_EQ(block, "OLI_GRAPHIC_Picture_Info\n«foto.jpg»\n640 480\n72\n22.5778 16.9333\n"_cp);
    OLIPictureInfo read;
    EXPECT_EQ(Read_From_Text(block, [&](FILE* f) { return Read_OLI_Picture_Info(f, &read); }), 1);
    EXPECT_STREQ(read.name, "foto.jpg");
    EXPECT_EQ(read.second, 480);
    EXPECT_EQ(read.third, 72);
    EXPECT_DOUBLE_EQ(read.values[1], 16.9333);

    struct Case {
        std::string text;
        int result;
        const char* name;
        const char* what;
    } cases[] = {
        {"OLI_GRAPHIC_Bild\n«a»\n1 2\n3\n4 5\n"_cp, 0, "???", "another keyword"},
        {std::string(300, 'O') + "\n«a»\n1 2\n3\n4 5\n"_cp, 0, "???", "a word far longer than the keyword"},
        {"OLI_GRAPHIC_Picture_InfoX\n«a»\n1 2\n3\n4 5\n"_cp, 0, "???", "keyword with one more character"},
        {"OLI_GRAPHIC_Picture_Info\n«»\n1 2\n3\n4 5\n"_cp, 0, "???", "empty name"},
        {"OLI_GRAPHIC_Picture_Info\n«"_cp + std::string(3, '\0') + "x»\n1 2\n3\n4 5\n"_cp, 0, "???",
         "a name that begins with zero bytes is empty"},
        {"OLI_GRAPHIC_Picture_Info\n«"_cp + std::string(40, 'n') + "»\n1 2\n3\n4 5\n"_cp, 1, "nnnnnnnnnnnnnnnnnnn",
         "a name of 40 characters keeps 19"},
        {"OLI_GRAPHIC_Picture_Info\n«a»\n1\n"_cp, 0, "???", "short block"},
        // a file name holds no control character: a line end would split the picture command
        {"OLI_GRAPHIC_Picture_Info\n«lage\nplan.jpg»\n1 2\n3\n4 5\n"_cp, 0, "???", "line end in the name"},
        {"OLI_GRAPHIC_Picture_Info\n«lage\rplan.jpg»\n1 2\n3\n4 5\n"_cp, 0, "???", "carriage return in the name"},
        {"OLI_GRAPHIC_Picture_Info\n«lage\tplan.jpg»\n1 2\n3\n4 5\n"_cp, 0, "???", "tab in the name"},
        {"OLI_GRAPHIC_Picture_Info\n«"_cp + std::string(19, 'n') + "\nx»\n1 2\n3\n4 5\n"_cp, 1,
         "nnnnnnnnnnnnnnnnnnn", "a line end beyond the 19 kept characters"},
    };
    for (const auto& c : cases) {
        OLIPictureInfo r;
        r.first = 99;
        EXPECT_EQ(Read_From_Text(c.text, [&](FILE* f) { return Read_OLI_Picture_Info(f, &r); }), c.result) << c.what;
        EXPECT_STREQ(r.name, c.name) << c.what;
        // Accepted blocks carry 3 in this field, so the default 300 is expected only after a
        // refusal.
        if (c.result == 0) {
            EXPECT_EQ(r.third, 300) << c.what;  // the defaults
        }
    }
    EXPECT_EQ(Read_OLI_Picture_Info(nullptr, &read), 0);
    EXPECT_STREQ(read.name, "???");
    EXPECT_EQ(Write_OLI_Picture_Info(nullptr, &info), 0);
}

// EXEC and TEMP for one test, restored afterwards.
struct Environment {
    std::string exec, temp;
    // Keeps a variable that was not set apart from one set to an empty string; the destructor must
    // unset the first and restore the second.
    bool had_exec, had_temp;
    Environment(const char* new_exec, const std::string& new_temp) {
        const char* e = std::getenv("EXEC");
        const char* t = std::getenv("TEMP");
        had_exec = e != nullptr;
        had_temp = t != nullptr;
        // The value is copied at once, because setenv and unsetenv may invalidate the pointer
        // getenv returned.
        if (had_exec) exec = e;
        if (had_temp) temp = t;
        // A null new_exec stands for an environment without EXEC, which an empty string would not
        // be.
        if (new_exec != nullptr)
            setenv("EXEC", new_exec, 1);
        else
            unsetenv("EXEC");
        setenv("TEMP", new_temp.c_str(), 1);
    }
    // Runs at the end of the enclosing block, also when a fatal assertion leaves the test early,
    // so later tests see the old environment.
    ~Environment() {
        if (had_exec) setenv("EXEC", exec.c_str(), 1); else unsetenv("EXEC");
        if (had_temp) setenv("TEMP", temp.c_str(), 1); else unsetenv("TEMP");
    }
};

TEST(PictureInfo, AskedFromTheTool) {
    TempFolder folder;
    // The tool writes the block into the file named by its second argument.
    std::string tool = folder.file("ncvtinfo.exe");
    // The octal escapes 256 and 257 are the bytes 0xAE and 0xAF, the quotation marks around a name
    // in the code page. The script writes only the base name of its first argument, which is why
    // kran.jpg comes back without its folder.
    Write_File(tool,
               "#!/bin/sh\nprintf 'OLI_GRAPHIC_Picture_Info\\n\\256%s\\257\\n800 600\\n96\\n21.1667 15.875\\n' "
               "\"$(basename \"$1\")\" > \"$2\"\n");
    // Without the execute permission the script could not be started as a program.
    chmod(tool.c_str(), 0755);
    OLIPictureInfo info;
    {
        Environment env(folder.path().c_str(), folder.path());
        EXPECT_EQ(Get_Picture_Info("/bilder/kran.jpg", &info), 1);
    }
    EXPECT_STREQ(info.name, "kran.jpg");
    EXPECT_EQ(info.first, 800);
    EXPECT_DOUBLE_EQ(info.values[1], 15.875);
    {
        Environment env(nullptr, folder.path());
        // A value left from before must not survive the failed call: the record goes back to its
        // defaults, first to 0.
        info.first = 5;
        EXPECT_EQ(Get_Picture_Info("/bilder/kran.jpg", &info), 0);
        EXPECT_EQ(info.first, 0);
    }
    {
        Environment env((folder.path() + "/missing").c_str(), folder.path());
        EXPECT_EQ(Get_Picture_Info("/bilder/kran.jpg", &info), 0);  // no tool: no output file
    }
    EXPECT_EQ(Get_Picture_Info(nullptr, &info), 0);
    // The temporary files are gone: only the tool is left in the folder.
    int files = 0;
    // Each entry other than the tool adds 1, so a file left behind by any of the calls above,
    // failed ones included, shows up here.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) files += entry.path() != tool;
    EXPECT_EQ(files, 0);
}

}  // namespace
