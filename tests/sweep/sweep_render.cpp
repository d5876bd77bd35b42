// The sweep's rendering step: a generated print list rendered by the renderer in process, its
// PDF's words read back with poppler's pdftotext (boxes for the page check, plain text for the
// words) and its text as the list holds it by tools/oli_text.py.
#include "sweep/sweep_render.h"

#include <cstdio>
#include <set>

#include "shell/print_list_pages_check.h"

namespace {

// The printed text with what only the glyphs differ in made alike: superscript digits as digits,
// the raised dot and the dot operator as one dot, blanks removed (poppler splits and joins
// words where a subscript or a tab stop stands).
std::string Comparable(const std::string& utf8) {
    static const std::pair<const char*, const char*> kSame[] = {
        {"\xC2\xB2", "2"}, {"\xC2\xB3", "3"}, {"\xC2\xB9", "1"}, {"\xE2\x81\xB0", "0"}, {"\xE2\x81\xB4", "4"},
        {"\xE2\x81\xB5", "5"}, {"\xE2\x81\xB6", "6"}, {"\xE2\x81\xB7", "7"}, {"\xE2\x81\xB8", "8"},
        {"\xE2\x81\xB9", "9"}, {"\xE2\x8B\x85", "\xC2\xB7"}, {"\xE2\x81\xBB", "-"}};
    std::string out;
    bool in_exponent = false;  // a fractional exponent copies as "^(1/3)" where the list has "1/3" raised
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (utf8.compare(i, 2, "^(") == 0) {
            in_exponent = true;
            i += 2;
            continue;
        }
        if (in_exponent && c == ')') {
            in_exponent = false;
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
            ++i;
            continue;
        }
        bool replaced = false;
        for (const auto& [from, to] : kSame) {
            const std::size_t n = std::strlen(from);
            if (utf8.compare(i, n, from) == 0) {
                out += to;
                i += n;
                replaced = true;
                break;
            }
        }
        if (!replaced) out += utf8[i++];
    }
    return out;
}

// The words and numbers of the list's text: its blank-separated pieces without the markers of
// subscripts and superscripts.
std::vector<std::string> Words_Of_List_Text(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        std::string w;
        for (char c : word)
            if (c != '_' && c != '^') w += c;
        if (!w.empty()) words.push_back(Comparable(w));
        word.clear();
    };
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') flush();
        else word += c;
    }
    flush();
    return words;
}

}  // namespace

void Sweep_Check_Rendering(const std::string& list, std::vector<SweepViolation>& out) {
    if (list.empty()) return;
    TempFolder folder;
    const std::string path = folder.file("LIST.OLI");
    Write_File(path, list);
    const std::string pdf = folder.file("LIST.pdf");
    OliRenderReport report;
    const int rendered = Render_Oli_File_To_Pdf(path.c_str(), pdf.c_str(), &report);
    if (report.layouts_differ) out.push_back({"rendering layouts", report.error, list});
    if (rendered != 0) {
        if (!report.layouts_differ) out.push_back({"rendering no PDF", report.error, list});
        return;
    }
    if (!report.diagnostics.empty())
        out.push_back({"rendering lines left out",
                       "line " + std::to_string(report.diagnostics[0].line) + ": " + report.diagnostics[0].message, list});
    // The page check: words beyond the margin or over words, figure texts over texts or lines.
    std::size_t words = 0;
    const std::vector<std::string> faults = Faults_Of_Rendered_Print_List(path, pdf, &words);
    if (!faults.empty()) out.push_back({"rendering page check", First_Faults(faults), list});
    // Every word and number of the list's text stands in the PDF's text.
    const std::string source = STEGBLECH_SOURCE_DIR;
    const std::string text = Output_Of("python3 '" + source + "/tools/oli_text.py' '" + path + "'");
    const std::string printed = Comparable(Output_Of("pdftotext -enc UTF-8 '" + pdf + "' - 2>/dev/null"));
    std::set<std::string> missing;
    for (const std::string& w : Words_Of_List_Text(text))
        if (printed.find(w) == std::string::npos) missing.insert(w);
    if (!missing.empty()) {
        std::string detail = std::to_string(missing.size()) + " words not in the PDF's text:";
        int shown = 0;
        for (const std::string& w : missing)
            if (shown++ < 10) detail += " \"" + w + "\"";
        out.push_back({"rendering text", detail, list});
    }
}
