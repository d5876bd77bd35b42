// Print-list renderer with cairo: the measuring of texts, the drawing of laid-out pages into a
// PDF surface (with outline and document title) or an image surface, and the safe writing of
// the files.
//
// State rules: the font faces and the width cache are created on first use and live for the
// run; the cache is emptied when it grows past a bound.  The faces are read by FreeType from
// DejaVu's files where the distributions install them; only where those are missing does
// fontconfig (with its whole configuration) find them.  At the end of the run they are released
// together with the static data of cairo, FreeType and fontconfig, so that leak checkers see
// nothing left.  The page's items are in cm from its top left.  Hinting is switched off
// everywhere, so that widths scale exactly with the size and the layout measured here is the
// layout drawn.
#include "platform/oli_pdf.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/oli_markup.h"
#include "platform/oli_width_cache.h"
#include "platform/stale_temporaries.h"

namespace {

constexpr double kPointsPerCm = 72.0 / 2.54;
constexpr double kMeasureSize = 100.0;  // em at which widths are measured and cached
constexpr std::size_t kWidthCacheMax = 200000;

// The files of the faces, by the face bits (OLI_FACE_MONO 1, BOLD 2, ITALIC 4), in the folders
// where the distributions put DejaVu; fontconfig is asked only when they are not all there.
const char* const kFontFolders[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",
                                    "/usr/share/fonts/TTF/", "/usr/share/fonts/dejavu-sans-fonts/"};
const char* const kFontFiles[8] = {"DejaVuSans.ttf",         "DejaVuSansMono.ttf",         "DejaVuSans-Bold.ttf",
                                   "DejaVuSansMono-Bold.ttf", "DejaVuSans-Oblique.ttf",     "DejaVuSansMono-Oblique.ttf",
                                   "DejaVuSans-BoldOblique.ttf", "DejaVuSansMono-BoldOblique.ttf"};

struct Faces {
    FT_Library library;  // null when the faces came through fontconfig
    cairo_font_face_t* face[8];
    cairo_font_options_t* options;
    cairo_surface_t* measure_surface;
    cairo_t* measure;
    OliWidthCache widths{kWidthCacheMax};  // face byte, symbols byte, text
};

Faces* faces_in_use = nullptr;

// Releases the faces, cairo's static data and fontconfig's caches (registered with atexit).
void Release_Faces() {
    Faces* f = faces_in_use;
    if (f == nullptr) return;
    faces_in_use = nullptr;
    cairo_destroy(f->measure);
    cairo_surface_destroy(f->measure_surface);
    for (cairo_font_face_t* face : f->face) cairo_font_face_destroy(face);
    cairo_font_options_destroy(f->options);
    FT_Library library = f->library;
    delete f;
    cairo_debug_reset_static_data();
    if (library != nullptr) FT_Done_FreeType(library);
    FcFini();
}

const cairo_user_data_key_t kFreeTypeFaceKey{};

void Done_Face(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

// The eight faces from the font files of the first folder that holds them all, without loading
// fontconfig's configuration; false (and nothing kept) when no folder holds them all.
bool Open_Font_Files(Faces* f) {
    for (const char* folder : kFontFolders) {
        bool all = true;
        for (const char* file : kFontFiles) all = all && access((std::string(folder) + file).c_str(), R_OK) == 0;
        if (!all) continue;
        if (FT_Init_FreeType(&f->library) != 0) {
            f->library = nullptr;
            return false;
        }
        FT_Face faces[8] = {};
        bool opened = true;
        for (int i = 0; i < 8 && opened; ++i)
            opened = FT_New_Face(f->library, (std::string(folder) + kFontFiles[i]).c_str(), 0, &faces[i]) == 0;
        if (!opened) {
            FT_Done_FreeType(f->library);  // with the faces opened so far
            f->library = nullptr;
            continue;
        }
        for (int i = 0; i < 8; ++i) {
            f->face[i] = cairo_ft_font_face_create_for_ft_face(faces[i], 0);
            // The FreeType face lives as long as cairo's face (also in cairo's caches).
            cairo_font_face_set_user_data(f->face[i], &kFreeTypeFaceKey, faces[i], Done_Face);
        }
        return true;
    }
    return false;
}

Faces& The_Faces() {
    static Faces* faces = [] {
        auto* f = new Faces{};
        if (!Open_Font_Files(f))
            for (int i = 0; i < 8; ++i)
                f->face[i] = cairo_toy_font_face_create(
                    (i & OLI_FACE_MONO) ? "DejaVu Sans Mono" : "DejaVu Sans",
                    (i & OLI_FACE_ITALIC) ? CAIRO_FONT_SLANT_OBLIQUE : CAIRO_FONT_SLANT_NORMAL,
                    (i & OLI_FACE_BOLD) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        f->options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(f->options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(f->options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(f->options, CAIRO_ANTIALIAS_GRAY);
        f->measure_surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
        f->measure = cairo_create(f->measure_surface);
        cairo_set_font_options(f->measure, f->options);
        faces_in_use = f;
        std::atexit(Release_Faces);
        return f;
    }();
    return *faces;
}

void Select_Face(cairo_t* cr, int face, double size) {
    Faces& f = The_Faces();
    cairo_set_font_face(cr, f.face[face & 7]);
    cairo_set_font_size(cr, size);
}

double Cairo_Width(void*, int face, double size, const char* text, std::size_t length, bool symbols) {
    if (length == 0 || !(size > 0)) return 0.0;
    static Faces& f = The_Faces();  // looked up once: the faces live for the run
    // The key (face byte, symbols byte, text) on the stack; a longer text's in one buffer kept
    // for the run (as the cache is): a text measured before costs no allocation.
    char stacked[256];
    static std::string longer;
    char* bytes = stacked;
    if (length + 2 > sizeof stacked) {
        longer.resize(length + 2);
        bytes = longer.data();
    }
    bytes[0] = static_cast<char>(face & 7);
    bytes[1] = symbols ? '1' : '0';
    std::memcpy(bytes + 2, text, length);
    const std::string_view key(bytes, length + 2);
    const double* found = f.widths.Find(key);
    double width = 0.0;
    if (found != nullptr) {
        width = *found;
    } else {
        std::string utf8 = Oli_Text_To_Utf8(text, length, symbols);
        Select_Face(f.measure, face, kMeasureSize);
        cairo_text_extents_t extents;
        cairo_text_extents(f.measure, utf8.c_str(), &extents);
        width = extents.x_advance;
        f.widths.Insert(key, width);
    }
    return width * size / kMeasureSize;
}

void Set_Colour(cairo_t* cr, unsigned colour) {
    cairo_set_source_rgb(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, (colour & 0xFF) / 255.0);
}

// Draws an item given in cm onto a context whose user space has unit device units per cm.  The
// PDF is drawn in its own units (points, unit 72/2.54, the user space unscaled): a stroke under
// a scaled user space is written by cairo inside its own "q 1 0 0 1 0 0 cm ... Q".
void Draw_Item(cairo_t* cr, const OliPageItem& item, double unit) {
    Set_Colour(cr, item.colour);
    switch (item.kind) {
        case OLI_ITEM_LINE: {
            cairo_set_line_width(cr, item.width * unit);
            if (item.dashes.empty()) {
                cairo_set_dash(cr, nullptr, 0, 0);
            } else {
                std::vector<double> dashes(item.dashes);
                for (double& d : dashes) d *= unit;
                cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
            }
            cairo_move_to(cr, item.x * unit, item.y * unit);
            cairo_line_to(cr, item.x1 * unit, item.y1 * unit);
            cairo_stroke(cr);
            break;
        }
        case OLI_ITEM_FILL:
            cairo_move_to(cr, item.points[0] * unit, item.points[1] * unit);
            for (std::size_t i = 2; i + 1 < item.points.size(); i += 2)
                cairo_line_to(cr, item.points[i] * unit, item.points[i + 1] * unit);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case OLI_ITEM_TEXT: {
            std::string utf8 = Oli_Text_To_Utf8(item.text.data(), item.text.size(), item.symbols);
            const double size = item.size * unit;
            Select_Face(cr, item.face, size);
            cairo_save(cr);
            cairo_translate(cr, item.x * unit, item.y * unit);
            if (item.angle != 0.0) cairo_rotate(cr, -item.angle);
            cairo_move_to(cr, 0, 0);
            cairo_show_text(cr, utf8.c_str());
            if (item.underline) {
                cairo_text_extents_t extents;
                cairo_text_extents(cr, utf8.c_str(), &extents);
                cairo_set_dash(cr, nullptr, 0, 0);
                cairo_set_line_width(cr, 0.06 * size);
                cairo_move_to(cr, 0, 0.12 * size);
                cairo_line_to(cr, extents.x_advance, 0.12 * size);
                cairo_stroke(cr);
            }
            cairo_restore(cr);
            break;
        }
        default:
            break;
    }
}

// Draws the page's items in cm onto a context whose user space has unit device units per cm.
void Draw_Page(cairo_t* cr, const OliPage& page, double unit) {
    cairo_set_font_options(cr, The_Faces().options);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (const OliPageItem& item : page.items) Draw_Item(cr, item, unit);
}

// A file written under a temporary name in the target's folder and renamed when complete.
struct SafeFile {
    std::string target;
    std::string temporary;
    FILE* stream = nullptr;
    bool failed = false;

    bool Open(const char* path, std::string* error) {
        target = path ? path : "";
        std::size_t slash = target.find_last_of('/');
        std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
        std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
        if (!target.empty())
            Remove_Stale_Temporaries(folder.c_str(), ("." + name + ".").c_str(), STALE_TEMPORARY_AGE);
        temporary = folder + "." + name + ".XXXXXX";
        std::vector<char> pattern(temporary.begin(), temporary.end());
        pattern.push_back('\0');
        int fd = target.empty() ? -1 : mkstemp(pattern.data());
        if (fd < 0) {
            *error = "kann nicht geschrieben werden: " + target;
            return false;
        }
        temporary = pattern.data();
        // mkstemp makes the file private; the finished file gets the permissions of a new file.
        mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
        stream = fdopen(fd, "wb");
        if (stream == nullptr) {
            close(fd);
            std::remove(temporary.c_str());
            *error = "kann nicht geschrieben werden: " + target;
            return false;
        }
        return true;
    }

    static cairo_status_t Write(void* closure, const unsigned char* data, unsigned int length) {
        auto* f = static_cast<SafeFile*>(closure);
        if (std::fwrite(data, 1, length, f->stream) != length) {
            f->failed = true;
            return CAIRO_STATUS_WRITE_ERROR;
        }
        return CAIRO_STATUS_SUCCESS;
    }

    // Closes the file and renames it when everything went well, else removes it.
    int Finish(bool ok, std::string* error) {
        if (std::fclose(stream) != 0) failed = true;
        stream = nullptr;
        if (ok && !failed && std::rename(temporary.c_str(), target.c_str()) == 0) return 0;
        std::remove(temporary.c_str());
        if (error->empty()) *error = "Schreibfehler: " + target;
        return -1;
    }
};

// A PDF written page by page into a safe file: the pages in their order, then the outline and
// the document's title when it is finished.
struct PdfWriter {
    SafeFile file;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
};

bool Begin_Pdf(PdfWriter* pdf, const char* path, std::string* error) {
    error->clear();
    if (!pdf->file.Open(path, error)) return false;
    pdf->surface = cairo_pdf_surface_create_for_stream(SafeFile::Write, &pdf->file, OLI_PAGE_WIDTH_CM * kPointsPerCm,
                                                       OLI_PAGE_HEIGHT_CM * kPointsPerCm);
    cairo_pdf_surface_set_metadata(pdf->surface, CAIRO_PDF_METADATA_CREATOR, "Stegblech");
    pdf->cr = cairo_create(pdf->surface);
    return true;
}

void Add_Pdf_Page(PdfWriter* pdf, const OliPage& page) {
    cairo_save(pdf->cr);
    // First a white frame round the sheet, 1 cm outside it, so nothing of it is on the page.
    // When the page is shown, cairo merges the bounding box of every drawing into one region
    // (to find what it may write as it is); the frame's box covers the sheet, so each later box
    // is merged at once, where the region of hundreds of small strokes and texts otherwise
    // grows with every one (a cost growing with the square of the drawings on a page: 16 % of
    // the whole run on the print list of examples/160).  A white ground on the sheet would do
    // the same but changes the grey of the glyphs' edges in poppler's pictures by one step.
    cairo_set_source_rgb(pdf->cr, 1, 1, 1);
    cairo_set_line_width(pdf->cr, 0.1 * kPointsPerCm);
    cairo_rectangle(pdf->cr, -kPointsPerCm, -kPointsPerCm, (OLI_PAGE_WIDTH_CM + 2) * kPointsPerCm,
                    (OLI_PAGE_HEIGHT_CM + 2) * kPointsPerCm);
    cairo_stroke(pdf->cr);
    Draw_Page(pdf->cr, page, kPointsPerCm);
    cairo_restore(pdf->cr);
    cairo_show_page(pdf->cr);
}

void Add_Pdf_Page_To(void* context, int, const OliPage& page) { Add_Pdf_Page(static_cast<PdfWriter*>(context), page); }

// Finishes the PDF with the outline and the title (code page 850) and puts it in place when ok;
// otherwise (or when it could not be finished) removes it.  0, or -1 (*error).
int End_Pdf(PdfWriter* pdf, const std::vector<OliOutlineEntry>& outline, const char* title, bool ok, std::string* error) {
    if (title != nullptr && *title != '\0') {
        std::string t = Oli_Text_To_Utf8(title, std::strlen(title), true);
        cairo_pdf_surface_set_metadata(pdf->surface, CAIRO_PDF_METADATA_TITLE, t.c_str());
    }
    // The outline: each entry under the one it belongs to, pointing at its place on its page.
    std::vector<int> ids(outline.size(), CAIRO_PDF_OUTLINE_ROOT);
    for (std::size_t i = 0; i < outline.size() && ok; ++i) {
        const OliOutlineEntry& entry = outline[i];
        int parent = entry.parent >= 0 && static_cast<std::size_t>(entry.parent) < i ? ids[static_cast<std::size_t>(entry.parent)]
                                                                                      : CAIRO_PDF_OUTLINE_ROOT;
        std::string name = Oli_Text_To_Utf8(entry.title.data(), entry.title.size(), true);
        char link[128];
        std::snprintf(link, sizeof link, "page=%d pos=[0 %.2f]", entry.page + 1,
                      std::max(0.0, entry.y * kPointsPerCm));
        ids[i] = cairo_pdf_surface_add_outline(pdf->surface, parent, name.c_str(), link, CAIRO_PDF_OUTLINE_FLAG_OPEN);
    }
    cairo_destroy(pdf->cr);
    cairo_surface_finish(pdf->surface);
    cairo_status_t status = cairo_surface_status(pdf->surface);
    cairo_surface_destroy(pdf->surface);
    if (status != CAIRO_STATUS_SUCCESS && error->empty())
        *error = std::string("PDF nicht erzeugt: ") + cairo_status_to_string(status);
    return pdf->file.Finish(ok && status == CAIRO_STATUS_SUCCESS, error);
}

}  // namespace

OliFontMetrics Oli_Cairo_Metrics(void) { return OliFontMetrics{Cairo_Width, nullptr}; }

int Write_Oli_Layout_Pdf(const OliLayout& layout, const char* title, const char* path, std::string* error) {
    PdfWriter pdf;
    if (!Begin_Pdf(&pdf, path, error)) return -1;
    for (const OliPage& page : layout.pages) Add_Pdf_Page(&pdf, page);
    return End_Pdf(&pdf, layout.outline, title, true, error);
}

int Write_Oli_Page_Png(const OliLayout& layout, int page, double dpi, const char* path, std::string* error) {
    error->clear();
    if (page < 0 || static_cast<std::size_t>(page) >= layout.pages.size() || !(dpi >= 10 && dpi <= 1200)) {
        *error = "keine solche Seite";
        return -1;
    }
    const double pixels_per_cm = dpi / 2.54;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                                          static_cast<int>(std::lround(OLI_PAGE_WIDTH_CM * pixels_per_cm)),
                                                          static_cast<int>(std::lround(OLI_PAGE_HEIGHT_CM * pixels_per_cm)));
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, pixels_per_cm, pixels_per_cm);
    Draw_Page(cr, layout.pages[static_cast<std::size_t>(page)], 1.0);
    cairo_destroy(cr);
    SafeFile file;
    int result = -1;
    if (file.Open(path, error)) {
        cairo_status_t status = cairo_surface_write_to_png_stream(surface, SafeFile::Write, &file);
        result = file.Finish(status == CAIRO_STATUS_SUCCESS, error);
    }
    cairo_surface_destroy(surface);
    return result;
}

int Render_Oli_File_To_Pdf(const char* print_list, const char* pdf, OliRenderReport* report) {
    *report = OliRenderReport{};
    const std::string unreadable = std::string("Druckliste nicht lesbar: ") + (print_list ? print_list : "");
    OliStream stream;
    if (!Open_Oli_Stream(print_list, &stream)) {
        report->diagnostics = stream.diagnostics;
        report->error = unreadable;
        return -1;
    }
    // First the pages are counted (the frames say "Seite n von m"), then laid out again and each
    // one drawn as it closes; no PDF is begun before the whole print list has been read once.
    const OliFontMetrics metrics = Oli_Cairo_Metrics();
    OliStreamLayout counted;
    Lay_Out_Oli_Stream(&stream, metrics, nullptr, nullptr, &counted);
    report->diagnostics = stream.diagnostics;
    const std::size_t bytes = Oli_Stream_Bytes(&stream);
    if (stream.failed || !Rewind_Oli_Stream(&stream)) {
        Close_Oli_Stream(&stream);
        report->error = unreadable;
        return -1;
    }
    report->pages = counted.pages;
    PdfWriter writer;
    if (!Begin_Pdf(&writer, pdf, &report->error)) {
        Close_Oli_Stream(&stream);
        return -1;
    }
    const OliPageSink sink{Add_Pdf_Page_To, &writer};
    OliStreamLayout drawn;
    Lay_Out_Oli_Stream(&stream, metrics, &counted, &sink, &drawn);
    // The second reading must have met the same print list.
    const bool same = !stream.failed && drawn.pages == counted.pages && Oli_Stream_Bytes(&stream) == bytes;
    Close_Oli_Stream(&stream);
    if (!same) report->error = "Druckliste beim Lesen veraendert oder nicht lesbar: " + std::string(print_list);
    return End_Pdf(&writer, drawn.outline, drawn.title.c_str(), same, &report->error);
}

void Print_Oli_Render_Report(const char* print_list, const OliRenderReport& report) {
    const char* name = print_list ? print_list : "";
    for (const OliDiagnostic& d : report.diagnostics) {
        if (d.line > 0) std::fprintf(stderr, "%s:%d: %s\n", name, d.line, d.message.c_str());
        else std::fprintf(stderr, "%s: %s\n", name, d.message.c_str());
    }
    if (!report.error.empty()) std::fprintf(stderr, "%s: %s\n", name, report.error.c_str());
}
