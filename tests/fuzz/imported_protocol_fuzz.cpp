// Fuzz target: any text taken as the exchange-file text of an imported section, printed in every
// form and with every flag, and its PICTURE block drawn as the screen preview.  A print either
// writes nothing or begins with its block keyword; the drawing form never writes a number that is
// no number; the preview stays inside its rectangle and leaves viewport and drawing colour as they
// were.
#include <string>

#include "fuzz/imported_files_fuzz.h"

namespace {

bool Begins_With(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

void Check_Prints(const ImportedSection* s) {
    for (int flags = 0; flags < 16; ++flags) {
        const std::string text = Fuzz_Written_Text([&](FILE* f) {
            Print_Imported_Section_Ex(f, s, flags);
            return 0;
        });
        FUZZ_CHECK(text.empty() || Begins_With(text, "#SETFLAGS\n") || Begins_With(text, "#SHOWTABLE\n"));
        // The name is the text's own; every number besides comes from the rows and the form.
        std::string numbers = text;
        const std::string name_line = std::string(" Sonderquerschnitt: ") + s->name + "\n";
        if (const std::size_t at = numbers.find(name_line); at != std::string::npos) numbers.erase(at, name_line.size());
        if (!(flags & IMPORTED_PRINT_VALUE_FORM) || Begins_With(text, "#SETFLAGS\n 4295\n"))
            FUZZ_CHECK(numbers.find("nan") == std::string::npos && numbers.find("inf") == std::string::npos);
    }
    const std::string thick = Fuzz_Written_Text([&](FILE* f) {
        Print_Thick_Imported_Section(f, s);
        return 0;
    });
    FUZZ_CHECK(thick.empty() == (s->type == IMPORTED_SECTION_EMPTY));
}

void Check_Preview(const ImportedSection* s) {
    Screen_Clear(0xFFFFFF);
    pxView(10, 10, 500, 400);
    pxFgc(0x123456);
    for (int filter = 1; filter <= 3; ++filter) Draw_Imported_Section_Picture(s, 50, 60, 250, 200, 8, filter);
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    FUZZ_CHECK(x1 == 10 && y1 == 10 && x2 == 500 && y2 == 400 && pxQFgc() == 0x123456);
    // The preview stays inside its rectangle (50, 60)-(250, 200).
    for (int x : {49, 150, 251})
        for (int y : {59, 130, 201})
            if (x != 150 || y != 130) FUZZ_CHECK(Screen_Pixel(x, y) == 0xFFFFFF);
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    return {
        // A channel with its NODES, LINES and NEWLINES rows, the VALUES of both forms and a PICTURE.
        Fuzz_Thin_Walled_Answer() + ".EY_ 1.5\n.EZ_ 5\n.YMN 0\n.YMX 5.3\n.ZMN -0.4\n.ZMX 10.4\n.W1+ -3\n.CM_ 2\n"
                                    ".rom 1\nPICTURE 2\n-0.5 -0.25 0.5 -0.25 0.05\n0.5 -0.25 0.5 0.25 0.05\n",
        // A hollow rectangle with its PICTURE of two polygons, and section values.
        Fuzz_Thick_Walled_Answer() + "VALUES\n.A__ 32\n.ALF 0.5\n.I11 10\n",
        // One node without walls: no extent to draw; a centroid that is no number.
        "\nOBJECT\n1 1000 1001\n\xAE" "Stab                    \xAF\nNODES 1\n1 5 5\nLINES 0\nVALUES\n.EY_ nan\n.EZ_ 1e308\n",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    if (size > (1u << 20)) return 0;
    Reset_Imported_Sections();
    Get_DWQB_Model()->DWQBOutlineMode = 1;
    ImportedSection* s = New_Imported_Section();
    Set_Imported_Section_Text(s, reinterpret_cast<const char*>(data), static_cast<int>(size));
    Check_Prints(s);
    Check_Preview(s);
    Reset_DWQB_Model();
    Reset_Imported_Sections();
    return 0;
}
