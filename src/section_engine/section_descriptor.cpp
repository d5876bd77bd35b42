// Cross-section descriptor: initialisers and copies with the reference on the imported section,
// the text form, the dimensions along a tapered member, the calculation input and the
// conversions between rolled profiles and the parametric shapes.
//
// No state of its own: descriptors live in their owners' records; the list of imported sections
// and its files belong to the import modules.
#include "section_engine/section_descriptor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "base/base.h"
#include "catalogues/catalogues.h"
#include "section_engine/section_list_file.h"
#include "section_engine/section_program_link.h"
#include "section_engine/section_store.h"

namespace {

// In the layout h, b, web, flange, b, b, twice web, twice web, flange, flange this is a section 20
// high and 10 wide with web and flange 1, the same layout that a rolled profile fills in
// Get_Section_Descriptor_Parameters.
constexpr double kDefaultParameters[DESCRIPTOR_PARAMETERS] = {20, 10, 1, 1, 10, 10, 2, 2, 1, 1};
constexpr double kEndTolerance = 0.000001;  // positions this close to 0 or 1 are the member's ends
constexpr int kGuillemetBuffer = 100;
constexpr int kEditMode = 1;  // the cross-section program edits the section handed over

// Type code of the section calculation for each shape kind 0 .. 12.
constexpr int kTypeCodes[DESCRIPTOR_LAST_SHAPE + 1] = {1, 4, 3, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// The kind is tested as well because an imported descriptor keeps the parametric setting 0 from
// Defaults and would otherwise pass for a rolled profile.
bool Rolled(const SectionDescriptor* d) {
    return d->kind != DESCRIPTOR_KIND_IMPORTED && d->settings[DESCRIPTOR_PARAMETRIC] == 0;
}
bool Tapered(const SectionDescriptor* d) { return d->settings[DESCRIPTOR_TAPERED] != 0; }
bool Shape_Kind(int kind) { return kind >= 0 && kind <= DESCRIPTOR_LAST_SHAPE; }

// Names longer than 35 bytes are cut and the rest of the field is zero. The field is cleared
// before the copy, so name must not point into d->name.
void Set_Name(SectionDescriptor* d, const char* name) {
    std::memset(d->name, 0, sizeof d->name);
    std::memcpy(d->name, name, strnlen(name, DESCRIPTOR_NAME_SIZE - 1));
}

// Overwrites the section pointer without giving its reference back, so a caller whose descriptor
// may hold one releases it first.
void Defaults(SectionDescriptor* d, int a, int b) {
    std::memset(d, 0, sizeof *d);
    d->kind = DESCRIPTOR_I;
    d->owner_a = a;
    d->owner_b = b;
    // Family 5, position 32 and catalogue number 311 belong to the name set below; changing one of
    // them alone makes the default descriptor contradict itself.
    const int settings[DESCRIPTOR_SETTINGS] = {0, 5, 32, 0, 0, 311, 0, 0, 0, 7319};
    std::copy(settings, settings + DESCRIPTOR_SETTINGS, d->settings);
    d->values[0] = 180.0;
    d->values[1] = 1.0;
    Set_Name(d, "IPE300");
}

// The end dimensions become the start dimensions.
void Constant(SectionDescriptor* d) { std::copy(d->start, d->start + DESCRIPTOR_DIMENSIONS, d->end); }

// The dimensions that every kind shares: height, width, flange and web thickness.
void Set_Rolled_Dimensions(SectionDescriptor* d, const double* P) {
    d->start[0] = P[0];
    d->start[1] = P[1];
    d->start[5] = P[3];
    d->start[6] = P[2];
    Constant(d);
}

// P from the dimensions dim of a parametric kind 0 .. 12.
void Shape_Parameters(int kind, const double* dim, double* P) {
    const double d0 = dim[0], d1 = dim[1], d2 = dim[2], d3 = dim[3], d4 = dim[4], d5 = dim[5], d6 = dim[6],
                 d7 = dim[7];
    const auto put = [P](std::initializer_list<double> p) { std::copy(p.begin(), p.end(), P); };
    switch (kind) {
    // The dimensions run from the plates to the webs here: d0 plate thickness, d1 web, d2 plate
    // width, d3 height, d4 overhang. P5 to P7 carry the overhang, and Shape_Dimensions takes it
    // back from P6.
    case DESCRIPTOR_BOX_OVERHANGING: put({d3, d2, d1, d0, d2, 2 * d4, d4, d4, d0, d0}); return;
    case DESCRIPTOR_TOP_PLATE_ON_WEBS: put({d0, d1, d3, d4, d1, d2, d6, d7, d4, d5}); return;
    case DESCRIPTOR_BOX_INNER_PLATE: put({d0, d1, d2, d3, d1, 2 * d6, d5, d6, d3, d4}); return;
    case DESCRIPTOR_FLAT_BAR: put({d0, d0, d1, d1, d0, 0.4 * d0, 0.2 * d0, 0.2 * d0, d1, d1}); return;
    // The diameter sits in the thickness entries and ten times it in the height and width. A bar
    // of 2 gives 20, 20, 2, 2, 20, 8, 4, 4, 2, 2, and Shape_Dimensions reads the 2 back from P2.
    case DESCRIPTOR_ROUND_BAR: put({10 * d0, 10 * d0, d0, d0, 10 * d0, 4 * d0, 2 * d0, 2 * d0, d0, d0}); return;
    // The second flange has its own width d2 in P5 and thickness d4 in P9; the first keeps d1 in
    // P4 and d5 in P8. Shape_Dimensions relies on these four places.
    case DESCRIPTOR_I_UNEQUAL: put({d0, d1, d6, d5, d1, d2, 0.2 * d1, 0.2 * d1, d5, d4}); return;
    default: put({d0, d1, d6, d5, d1, 0.4 * d1, 0.2 * d1, 0.2 * d1, d5, d5}); return;  // kinds 0 to 6
    }
}

// The dimensions dim of a parametric kind from P (the inverse of Shape_Parameters where the kind
// has the dimension).
void Shape_Dimensions(int kind, const double* P, double* dim) {
    switch (kind) {
    case DESCRIPTOR_BOX_OVERHANGING:
        dim[0] = P[3];
        dim[1] = P[2];
        dim[2] = P[1];
        dim[3] = P[0];
        dim[4] = P[6];
        return;
    case DESCRIPTOR_TOP_PLATE_ON_WEBS:
        dim[0] = P[0];
        dim[1] = P[4];
        dim[2] = P[5];
        dim[3] = P[2];
        dim[4] = P[8];
        dim[5] = P[9];
        dim[6] = P[6];
        dim[7] = P[7];
        return;
    case DESCRIPTOR_BOX_INNER_PLATE:
        dim[0] = P[0];
        dim[1] = P[4];
        dim[2] = P[2];
        dim[3] = P[8];
        dim[4] = P[9];
        dim[5] = P[6];
        dim[6] = P[7];
        return;
    case DESCRIPTOR_FLAT_BAR:
        dim[0] = P[0];
        dim[1] = P[2];
        return;
    case DESCRIPTOR_ROUND_BAR:
        dim[0] = P[2];
        return;
    case DESCRIPTOR_I_UNEQUAL:
        dim[0] = P[0];
        dim[1] = P[4];
        dim[2] = P[5];
        dim[4] = P[9];
        dim[5] = P[8];
        dim[6] = P[2];
        return;
    // Set_Section_Descriptor_Parameters passes -1 to arrive here for descriptors that are not
    // parametric.
    default:  // kinds 0 to 6, rolled and imported descriptors
        dim[0] = P[0];
        dim[1] = P[1];
        dim[5] = P[3];
        dim[6] = P[2];
        return;
    }
}

// The family of rolled profiles that a rolled descriptor of family f takes for the new kind; 0
// when the kind has none (the descriptor becomes parametric), -1 for a round tube by size.
int Family_For_Kind(int kind, int f, int p) {
    switch (kind) {
    case DESCRIPTOR_I: return f == 3 || f == 4 || f == 5 || f == 7 || f == 9 || f == 12 ? f : 5;
    case DESCRIPTOR_RECTANGULAR_HOLLOW: return 8;
    case DESCRIPTOR_CHANNEL: return f == 2 || f == 11 ? f : 2;
    case DESCRIPTOR_T: return f == 1 ? f : 10;
    case DESCRIPTOR_ANGLE: return 6;
    case DESCRIPTOR_Z: return 13;
    case DESCRIPTOR_ROUND_TUBE: return p == DESCRIPTOR_DATABASE_POSITION ? DESCRIPTOR_PIPE_DATABASE_FAMILY : -1;
    case DESCRIPTOR_FLAT_BAR: return p == DESCRIPTOR_DATABASE_POSITION ? DESCRIPTOR_FLAT_DATABASE_FAMILY : 0;
    default: return 0;
    }
}

// Trailing blanks of a name removed.
void Trim_Right(char* text) {
    std::size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
}

// A failure leaves the values read so far in v, which is why Read_Section_Descriptor scans into a
// copy.
bool Scan_Ints(FILE* f, int* v, int n) {
    for (int i = 0; i < n; ++i)
        if (std::fscanf(f, " %d", &v[i]) != 1) return false;
    return true;
}
bool Scan_Doubles(FILE* f, double* v, int n) {
    for (int i = 0; i < n; ++i)
        if (std::fscanf(f, " %lf", &v[i]) != 1) return false;
    return true;
}
// The format keeps six decimals, so a written value comes back rounded: 0.0000001 is read as 0.
bool Print_Doubles(FILE* f, const double* v, int n) {
    for (int i = 0; i < n; ++i)
        if (std::fprintf(f, " %lf", v[i]) < 0) return false;
    return std::fputc('\n', f) != EOF;
}

}  // namespace

// Does not look at the old contents, so it suits memory that was never initialised. The other
// initialisers first read d->section to release it and need a descriptor that is already valid or
// zeroed.
int Init_Section_Descriptor(SectionDescriptor* d) {
    if (d == nullptr) return 0;
    Defaults(d, 5, 110);
    return 1;
}

// name must not point into d, because Defaults has put IPE300 there before the name is copied.
// Without a name the dimensions stay 0, since no catalogue lookup takes place.
int Init_Section_Descriptor_Profile(SectionDescriptor* d, int a, int b, const char* name) {
    if (d == nullptr) return 0;
    Release_Section_Descriptor(d);
    Defaults(d, a, b);
    if (name != nullptr) {
        Set_Name(d, name);
        Refresh_Section_Descriptor(d);
    }
    return 1;
}

int Init_Section_Descriptor_Shape(SectionDescriptor* d, int a, int b, int kind, int tapered, const double* P,
                                  const double* Q) {
    if (d == nullptr) return 0;
    Release_Section_Descriptor(d);
    Defaults(d, a, b);
    // Kind, parametric and tapered flags have to be in place before the parameters are set,
    // because Set_Section_Descriptor_Parameters chooses its mapping and the treatment of Q from
    // them.
    d->kind = kind;
    d->settings[DESCRIPTOR_PARAMETRIC] = 1;
    d->settings[DESCRIPTOR_TAPERED] = tapered ? 1 : 0;
    // Both vectors are required even for a constant member, where Q is then ignored; with one
    // missing the dimensions stay 0.
    if (P != nullptr && Q != nullptr) {
        Set_Section_Descriptor_Parameters(d, P, Q);
        Refresh_Section_Descriptor(d);
    }
    return 1;
}

int Init_Section_Descriptor_Imported(SectionDescriptor* d, int a, int b, ImportedSection* section) {
    if (d == nullptr) return 0;
    Release_Section_Descriptor(d);
    Defaults(d, a, b);
    d->kind = DESCRIPTOR_KIND_IMPORTED;
    d->section = Add_Imported_Section_Reference(section, 1);
    return 1;
}

// The plain assignment overwrites the destination's section pointer, so an owner that reuses a
// descriptor releases it beforehand or its old reference is lost.
int Copy_Section_Descriptor(SectionDescriptor* destination, const SectionDescriptor* source) {
    if (destination == nullptr || source == nullptr) return 0;
    *destination = *source;
    Add_Imported_Section_Reference(destination->section, 1);
    return 1;
}

void Release_Section_Descriptor(SectionDescriptor* d) {
    if (d == nullptr || d->section == nullptr) return;
    Add_Imported_Section_Reference(d->section, -1);
    // Clearing the pointer makes a second release harmless and keeps one descriptor from giving
    // back more than its one reference.
    d->section = nullptr;
}

int Read_Section_Descriptor(FILE* stream, SectionDescriptor* d) {
    if (stream == nullptr || d == nullptr) return 0;
    // Everything is read into a copy that replaces *d at the very end, so a failure halfway leaves
    // the descriptor as it was.
    SectionDescriptor t = *d;
    if (std::fscanf(stream, " %d %d %d", &t.kind, &t.owner_a, &t.owner_b) != 3) return 0;
    if (!Scan_Ints(stream, t.settings, DESCRIPTOR_SETTINGS) || !Scan_Doubles(stream, t.values, DESCRIPTOR_VALUES) ||
        !Scan_Doubles(stream, t.start, DESCRIPTOR_DIMENSIONS) || !Scan_Doubles(stream, t.end, DESCRIPTOR_DIMENSIONS))
        return 0;
    char name[kGuillemetBuffer];
    if (Read_Guillemet_String(stream, name) <= 0 || name[0] == '\0') return 0;
    Set_Name(&t, name);
    int position = 0;
    if (std::fscanf(stream, " %d", &position) != 1) return 0;
    // The pointer copied from *d belongs to the old contents and must not survive into the result.
    // The new reference is taken after the last check that can fail, so no error path has one to
    // give back.
    t.section = nullptr;
    if (t.kind == DESCRIPTOR_KIND_IMPORTED && position != 0) {
        // The stored number is a position in the list of imported sections, so that list must be
        // loaded, in the order it had at writing, before descriptors are read.
        ImportedSection* section = Get_Imported_Section_By_Index(position);
        if (section == nullptr) return 0;
        t.section = Add_Imported_Section_Reference(section, 1);
    }
    *d = t;
    return 1;
}

int Write_Section_Descriptor(FILE* stream, const SectionDescriptor* d) {
    if (stream == nullptr || d == nullptr) return 0;
    // The flag ok chains the steps: after the first failed write nothing more is output.
    bool ok = std::fprintf(stream, "%d %d %d\n", d->kind, d->owner_a, d->owner_b) >= 0;
    for (int i = 0; ok && i < DESCRIPTOR_SETTINGS; ++i) ok = std::fprintf(stream, " %d", d->settings[i]) >= 0;
    ok = ok && std::fputc('\n', stream) != EOF;
    ok = ok && Print_Doubles(stream, d->values, DESCRIPTOR_VALUES) && Print_Doubles(stream, d->start, DESCRIPTOR_DIMENSIONS) &&
         Print_Doubles(stream, d->end, DESCRIPTOR_DIMENSIONS);
    ok = ok && Write_Guillemet_String(stream, d->name) == 0 && std::fputc('\n', stream) != EOF;
    // The section is written as its list position, since a pointer means nothing in a later run.
    // The number is written for every kind, which keeps the text form the same for all
    // descriptors.
    ok = ok && std::fprintf(stream, "%d\n", Get_Imported_Section_Index(d->section)) >= 0;
    return ok && !std::ferror(stream) ? 1 : 0;
}

double Get_Section_Descriptor_Dimension(const SectionDescriptor* d, int i, double x) {
    if (d == nullptr || i < 0 || i >= DESCRIPTOR_DIMENSIONS) return 0.0;
    return Tapered(d) ? (1.0 - x) * d->start[i] + x * d->end[i] : d->start[i];
}

int Restrict_Section_Descriptor(SectionDescriptor* d, double a, double b) {
    if (d == nullptr || !Tapered(d)) return 1;
    const bool from_start = std::fabs(a) <= kEndTolerance, to_end = std::fabs(b - 1.0) <= kEndTolerance;
    if (from_start && to_end) return 1;
    // Both positions are evaluated before either end is stored, because b is measured on the
    // original taper. From 40 to 20 with a = 0.25 and b = 0.75 the result is 35 to 25; storing 35
    // first would turn the 25 into 23.75.
    double at_a[DESCRIPTOR_DIMENSIONS], at_b[DESCRIPTOR_DIMENSIONS];
    for (int i = 0; i < DESCRIPTOR_DIMENSIONS; ++i) {
        at_a[i] = Get_Section_Descriptor_Dimension(d, i, a);
        at_b[i] = Get_Section_Descriptor_Dimension(d, i, b);
    }
    // An end within the tolerance keeps its stored dimensions exactly instead of taking
    // interpolated ones.
    if (!from_start) std::copy(at_a, at_a + DESCRIPTOR_DIMENSIONS, d->start);
    if (!to_end) std::copy(at_b, at_b + DESCRIPTOR_DIMENSIONS, d->end);
    return 1;
}

// The tapered flag is copied unchanged, but with equal ends the interpolation gives the same
// dimensions at every position.
int Copy_Section_Descriptor_At(SectionDescriptor* destination, const SectionDescriptor* source, double x) {
    if (!Copy_Section_Descriptor(destination, source)) return 0;
    for (int i = 0; i < DESCRIPTOR_DIMENSIONS; ++i)
        destination->start[i] = destination->end[i] = Get_Section_Descriptor_Dimension(source, i, x);
    return 1;
}

int Make_Section_Calc_Input(const SectionDescriptor* d, double x, SectionCalcHeader* header, float* dims, char* text) {
    if (d == nullptr || header == nullptr || dims == nullptr || text == nullptr) return 0;
    *header = SectionCalcHeader{d->owner_a, 0, -1, 0};
    std::fill(dims, dims + SECTION_CALC_DIMENSIONS, 0.0f);
    std::memset(text, ' ', SECTION_TEXT_SIZE - 1);
    text[SECTION_TEXT_SIZE - 1] = '\0';

    if (d->kind == DESCRIPTOR_KIND_IMPORTED) {
        const int position = Get_Imported_Section_Index(d->section);
        // A section that is not in the list has no number to pass on. Position 7 gives the text "
        // #Q000007", and the generator finds the section itself through the section list file.
        if (position < 1) return 0;
        std::snprintf(text, SECTION_TEXT_SIZE, "    #Q%06d", position);
        header->type_code = SECTION_TYPE_IMPORTED;
        return 1;
    }
    // A rolled profile is passed by name and catalogue number; the dimensions stay 0 and x has no
    // influence. The number comes from the settings without a new lookup, so a changed name needs
    // Refresh_Section_Descriptor first.
    if (Rolled(d)) {
        if (d->settings[DESCRIPTOR_TURNED]) text[0] = '-';
        Copy_String_Trim_Pad(d->name, text + SECTION_TEXT_PREFIX, SECTION_NAME_SIZE + 1, 4);
        header->catalogue_number = d->settings[DESCRIPTOR_CATALOGUE];
        header->type_code = SECTION_TYPE_ROLLED;
        return 1;
    }
    // Guards the index into kTypeCodes as well as the switch below.
    if (!Shape_Kind(d->kind)) return 0;
    header->type_code = kTypeCodes[d->kind];
    double s[DESCRIPTOR_DIMENSIONS];
    for (int i = 0; i < DESCRIPTOR_DIMENSIONS; ++i) s[i] = Get_Section_Descriptor_Dimension(d, i, x);
    // Starts at zero because most kinds fill just the leading entries. The order differs from that
    // of the descriptor, for instance web d6 before flange d5 in the default case.
    double v[SECTION_CALC_DIMENSIONS] = {};
    const auto put = [&v](std::initializer_list<double> p) { std::copy(p.begin(), p.end(), v); };
    switch (d->kind) {
    case DESCRIPTOR_ROUND_TUBE: put({s[0], 0, s[5]}); break;
    // The webs enter as one wall of double thickness. Plates 30 x 2, webs 1 thick and 40 high and
    // an overhang of 3 give 30, 2, 3, 0, 30, 2, 2, 40.
    case DESCRIPTOR_BOX_OVERHANGING: put({s[2], s[0], s[4], 0, s[2], s[0], 2 * s[1], s[3]}); break;
    case DESCRIPTOR_TOP_PLATE_ON_WEBS: put({s[2], s[5], s[6], s[7], s[1], s[4], 2 * s[3], s[0]}); break;
    case DESCRIPTOR_BOX_INNER_PLATE: put({s[1], s[4], s[5], s[6], s[1], s[3], 2 * s[2], s[0]}); break;
    case DESCRIPTOR_FLAT_BAR: put({s[0], s[1]}); break;
    case DESCRIPTOR_ROUND_BAR: put({s[0]}); break;
    case DESCRIPTOR_I_UNEQUAL: put({s[0], s[5], s[4], s[6], s[1], s[2]}); break;
    default: put({s[0], s[1], s[6], s[5]}); break;  // kinds 0 to 5: height, width, web, flange
    }
    for (int i = 0; i < SECTION_CALC_DIMENSIONS; ++i) dims[i] = static_cast<float>(v[i]);
    return 1;
}

int Calc_Section_Descriptor(const SectionDescriptor* d, double x, const double* placement, int force_type) {
    SectionCalcHeader header;
    float dims[SECTION_CALC_DIMENSIONS];
    char text[SECTION_TEXT_SIZE];
    if (!Make_Section_Calc_Input(d, x, &header, dims, text)) return 0;
    return Calc_Section_Calc_Input(placement, &header, text, dims, force_type);
}

int Calc_Section_Calc_Input(const double* placement, const SectionCalcHeader* header, const char* text,
                            const float* dims, int force_type) {
    if (header == nullptr) return 0;
    FILE* list = header->type_code == SECTION_TYPE_IMPORTED ? Open_Section_List_File("r") : nullptr;
    // A list file that could not be opened is passed on as null, and the generator's status
    // decides. That status is 0 on success, the opposite of the results in this module.
    const int status = Calc_DWQB_Section(placement, header, text, dims, force_type, list, nullptr);
    if (list != nullptr) std::fclose(list);
    return status == 0 ? 1 : 0;
}

void Get_Section_Descriptor_Parameters(const SectionDescriptor* d, double* P, double* Q) {
    // Filled first so that the early returns below leave usable vectors. Both P and Q must have
    // room for ten doubles; neither is tested for null.
    std::copy(kDefaultParameters, kDefaultParameters + DESCRIPTOR_PARAMETERS, P);
    std::copy(kDefaultParameters, kDefaultParameters + DESCRIPTOR_PARAMETERS, Q);
    if (d == nullptr || d->kind == DESCRIPTOR_KIND_IMPORTED) return;
    if (Rolled(d)) {
        float c[PROFILE_VALUE_COUNT];
        char type_text[5];
        if (Get_Rolled_Profile_Values(d->name, c, type_text) <= 0) return;
        const double h = c[PROFILE_VALUE_H], b = c[PROFILE_VALUE_B], t_w = c[PROFILE_VALUE_T_W], t_f = c[PROFILE_VALUE_T_F];
        const double p[] = {h, b, t_w, t_f, b, b, 2 * t_w, 2 * t_w, t_f, t_f};
        std::copy(p, p + DESCRIPTOR_PARAMETERS, P);
        const char first = d->name[0];
        // The width of a single flange is wanted, while the catalogue width spans both flanges,
        // which share the web: for 11 overall and a web of 1 each flange is (11 + 1) / 2 = 6.
        if (first == 'Z' || first == 'z') P[1] = P[4] = P[5] = (b + t_w) / 2;
        if (first == 'F' || first == 'f') {
            // Flat bar: catalogue value 0 its thickness, 1 its width.
            P[1] = P[4] = P[5] = t_w;
            // P0 and P2 are the two entries that become d0 and d1 of a parametric flat bar, so the
            // sides are exchanged here just as in Get_Flat_Bar_Size. A bar 1 thick and 10 wide
            // gives P0 = 1 and P2 = 10, turned P0 = 10 and P2 = 1.
            if (d->settings[DESCRIPTOR_TURNED]) {
                P[0] = b;
                P[2] = h;
                P[6] = P[7] = 2 * h;
            } else {
                P[2] = b;
                P[6] = P[7] = 2 * b;
            }
        }
        std::copy(P, P + DESCRIPTOR_PARAMETERS, Q);
        return;
    }
    if (!Shape_Kind(d->kind)) return;
    Shape_Parameters(d->kind, d->start, P);
    if (Tapered(d))
        Shape_Parameters(d->kind, d->end, Q);
    else
        std::copy(P, P + DESCRIPTOR_PARAMETERS, Q);
}

void Set_Section_Descriptor_Parameters(SectionDescriptor* d, const double* P, const double* Q) {
    if (d == nullptr || P == nullptr) return;
    // -1 selects the common mapping d0, d1, d5, d6 for rolled and imported descriptors, whatever
    // their kind says.
    const int kind = Rolled(d) || !Shape_Kind(d->kind) ? -1 : d->kind;
    Shape_Dimensions(kind, P, d->start);
    // A round tube is kept constant even when the tapered flag is set. Otherwise Constant copies
    // all ten start dimensions, so start and end also agree in the entries that the kind does not
    // use.
    if (Tapered(d) && Q != nullptr && kind != DESCRIPTOR_ROUND_TUBE)
        Shape_Dimensions(kind, Q, d->end);
    else
        Constant(d);
}

int Refresh_Section_Descriptor(SectionDescriptor* d) {
    if (d == nullptr || !Rolled(d)) return 1;
    float c[PROFILE_VALUE_COUNT];
    char type_text[5];
    // The result is stored even when the name is unknown. The parameters then stay at their
    // defaults, so such a profile gets d0 = 20, d1 = 10 and both thicknesses 1. Family and
    // position are left as they are.
    d->settings[DESCRIPTOR_CATALOGUE] = Get_Rolled_Profile_Values(d->name, c, type_text);
    double P[DESCRIPTOR_PARAMETERS], Q[DESCRIPTOR_PARAMETERS];
    Get_Section_Descriptor_Parameters(d, P, Q);
    Set_Rolled_Dimensions(d, P);
    return 1;
}

int Set_Section_Descriptor_Kind(int kind, SectionDescriptor* d) {
    if (d == nullptr) return 1;
    if (!Shape_Kind(kind) && kind != DESCRIPTOR_KIND_IMPORTED) return 1;
    double P[DESCRIPTOR_PARAMETERS], Q[DESCRIPTOR_PARAMETERS];
    // Has to come before any change to the descriptor, since the vectors are worked out from the
    // old kind, name and flags.
    Get_Section_Descriptor_Parameters(d, P, Q);
    // Changes the kind and the dimensions; d->section is not touched here.
    if (kind == DESCRIPTOR_KIND_IMPORTED) {
        d->kind = DESCRIPTOR_KIND_IMPORTED;
        Set_Rolled_Dimensions(d, P);
        return 1;
    }
    // A descriptor that no longer names its imported section gives its reference back.
    if (d->kind == DESCRIPTOR_KIND_IMPORTED) Release_Section_Descriptor(d);

    if (Rolled(d)) {
        int p = d->settings[DESCRIPTOR_POSITION];
        const int family = Family_For_Kind(kind, d->settings[DESCRIPTOR_FAMILY], p);
        if (family != 0) {
            if (family < 0) {
                // A round tube by its size indexes, both limited to the pipe tables.
                int diameter = p, thickness = d->settings[DESCRIPTOR_THICKNESS], position = 0;
                Clamp_Pipe_Size_Indexes(&diameter, &thickness, &position);
                char name[DESCRIPTOR_NAME_SIZE] = {};
                Get_Pipe_Profile_Name(diameter, thickness, name);
                Trim_Right(name);
                Set_Name(d, name);
            } else {
                const int count = Get_Profile_Family_Count(family);
                if (p != DESCRIPTOR_DATABASE_POSITION && count > 0) {
                    // The position is carried over to the new family and limited to its length:
                    // position 32 in a family of 20 profiles becomes 19.
                    p = std::clamp(p, 0, count - 1);
                    Set_Name(d, Get_Profile_Family_Name(family, p));
                }
                d->settings[DESCRIPTOR_FAMILY] = family;
                d->settings[DESCRIPTOR_POSITION] = p;
                d->settings[DESCRIPTOR_TAPERED] = 0;
            }
            d->kind = kind;
            // These are still the old profile's dimensions, and the catalogue number is not looked
            // up either. Refresh_Section_Descriptor brings both into line with the new name.
            Set_Rolled_Dimensions(d, P);
            return 1;
        }
        // Without a matching family the name can no longer describe the section, so from here on
        // the dimensions do.
        d->settings[DESCRIPTOR_PARAMETRIC] = 1;
    }
    d->kind = kind;
    if (kind == DESCRIPTOR_ROUND_TUBE) d->settings[DESCRIPTOR_TAPERED] = 0;
    // Needs the new kind set above. A rolled profile 30 high with a web of 0.7 becomes a flat bar
    // 30 x 0.7, because a flat bar takes d0 from P0 and d1 from P2.
    Set_Section_Descriptor_Parameters(d, P, Q);
    return 1;
}

int Get_Profile_Shape_Kind(const char* name) {
    // Profile types 1 to 13 in the order of the shape kinds.
    static const int kinds[] = {-1, 0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    if (name == nullptr) return -1;
    const int type = Get_Profile_Type(name);
    return type >= 1 && type <= 13 ? kinds[type] : -1;
}

int Get_Flat_Bar_Size(const SectionDescriptor* d, double x, double* a, double* b) {
    if (a != nullptr) *a = 0.0;
    if (b != nullptr) *b = 0.0;
    if (d == nullptr || d->kind != DESCRIPTOR_FLAT_BAR) return 0;
    double sa = 0.0, sb = 0.0;
    if (Rolled(d)) {
        float c[PROFILE_VALUE_COUNT];
        char type_text[5];
        const int found = Get_Rolled_Profile_Values(d->name, c, type_text);
        // The stored number must still match the one found by name, so a descriptor whose name was
        // changed without a refresh, or whose catalogue entry has moved, yields no size.
        if (found <= 0 || found != d->settings[DESCRIPTOR_CATALOGUE]) return 0;
        sa = c[PROFILE_VALUE_H];
        sb = c[PROFILE_VALUE_B];
        if (d->settings[DESCRIPTOR_TURNED]) std::swap(sa, sb);
    } else {
        sa = Get_Section_Descriptor_Dimension(d, 0, x);
        sb = Get_Section_Descriptor_Dimension(d, 1, x);
    }
    if (a != nullptr) *a = sa;
    if (b != nullptr) *b = sb;
    return 1;
}

int Reload_Imported_Sections(void) {
    Read_Imported_Section_Store(-1);
    return Write_Section_List_File() == 0 ? 1 : 0;
}

int Store_Imported_Sections(void) {
    // Purging comes first so that the store and the list file are written from the same reduced
    // list. Both results are kept in variables so that the second file is written even when the
    // first fails.
    Purge_Imported_Sections();
    const int stored = Write_Imported_Section_Store(-1);
    const int listed = Write_Section_List_File() == 0;
    return stored && listed ? 1 : 0;
}

int Edit_Imported_Section(SectionDescriptor* d) {
    if (d == nullptr || d->kind != DESCRIPTOR_KIND_IMPORTED || d->section == nullptr) return 0;
    // The program works on a copy, so other descriptors that share the section keep their data and
    // no answer leaves everything as it was.
    ImportedSection* answer = Run_SELV_Import(kEditMode, Copy_Imported_Section(d->section));
    if (answer != nullptr) {
        // An unchanged answer falls back onto the entry it came from.
        ImportedSection* merged = Merge_Imported_Section(answer);
        if (merged != d->section) {
            // The merged entry needs its reference before the purge below, which would otherwise
            // drop it as unused. The old entry survives that purge as long as another descriptor
            // still refers to it.
            Add_Imported_Section_Reference(merged, 1);
            Add_Imported_Section_Reference(d->section, -1);
            d->section = merged;
        }
    }
    Purge_Imported_Sections();
    Write_Section_List_File();
    return 1;
}
