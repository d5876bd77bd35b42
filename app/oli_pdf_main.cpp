// stegblech-pdf: renders a print list (a position's .OLI file) to PDF.
//     stegblech-pdf <file.OLI> [-o <file.pdf>]
//     stegblech-pdf [-o <file.pdf>] -- <file.OLI>      (a name beginning with "-")
// The paths are opened as given (bytes).  Without -o the PDF is written beside the print list as <name>.pdf.  Lines of the print list
// that cannot be read are named on standard error and left out.  Exit code 0 when the PDF was
// written from a print list read completely, 1 when it was written but lines had to be left
// out, 2 when no PDF was written (or the command line was wrong).
#include <malloc.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "print_renderer/print_renderer.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    // A run lasts a fraction of a second: memory freed stays with the process for the next page
    // instead of going back to the system and being faulted in afresh (the buffers of every
    // page and stream).  What the run holds at most is the same.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    const char* input = nullptr;
    const char* output = nullptr;
    bool usage = false;
    bool options = true;  // after "--" every argument is a file, also one beginning with "-"
    for (int i = 1; i < argc; ++i) {
        if (options && std::strcmp(argv[i], "--") == 0) options = false;
        else if (options && std::strcmp(argv[i], "-o") == 0 && i + 1 < argc) output = argv[++i];
        else if (input == nullptr && (!options || argv[i][0] != '-')) input = argv[i];
        else usage = true;  // an unknown option or a second file
    }
    if (usage || input == nullptr) {
        std::fprintf(stderr, "usage: stegblech-pdf [-o <file.pdf>] [--] <file.OLI>\n");
        return 2;
    }
    std::string pdf = output != nullptr ? std::string(output) : Oli_Pdf_Name(input);
    OliRenderReport report;
    int result = Render_Oli_File_To_Pdf(input, pdf.c_str(), &report);
    Print_Oli_Render_Report(input, report);
    if (result != 0) return 2;
    return report.diagnostics.empty() ? 0 : 1;
}
