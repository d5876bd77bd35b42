// Section generator: the cache key of an input, the model builders (given values, closed-formula
// bars, imported sections, database outlines and line models), the placement, the given values of
// the catalogue and of the closed formulas, the analysis and the table fills.
//
// State: the stored key of the last generation (type 99999: none) and whether that generation
// succeeded; the value options.  The engine's model and the generator tables belong to the
// engine and the table files; a generation overwrites both.
#include "section_engine/section_generator.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "catalogues/catalogues.h"
#include "section_engine/dwqb_analysis.h"
#include "section_engine/dwqb_line_points.h"
#include "section_engine/dwqb_model.h"
#include "section_engine/generator_stress_points.h"
#include "section_engine/generator_tables.h"
#include "section_engine/outline_models.h"
#include "section_engine/section_list_file.h"
#include "section_engine/section_program_link.h"
#include "section_engine/standard_line_models.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kRadiansPerDegree = kPi / 180.0;
constexpr int kNoKey = 99999;
constexpr int kModelNameLength = 27;

GeneratorCacheKey stored_key = {{kNoKey, 0, 0, 0, {}, {}, {}, 0, {}, 0}, 0, nullptr};
bool stored_ok = false;  // the generation of the stored key succeeded
int value_options = GENERATOR_VALUE_OPTIONS_START;

// The input worked out from the caller's arguments.
struct Work {
    GeneratorCacheKey key;
    int force_type;
    bool rolled;       // a rolled profile by name with its catalogue values in the key
    int catalogue;     // the catalogue lookup's result (> 0) of a rolled profile
    double given[GENERATOR_GIVEN_VALUES];
    double placement[3];
    bool placed;
};

void Put(FILE* print, const char* text) {
    if (print != nullptr) std::fprintf(print, " %s\n", text);
}

// The name behind the four-character prefix of the section text, blanks trimmed, at most 35
// characters, zero-filled.
void Key_Name(const char* text, char* name) {
    std::memset(name, 0, GENERATOR_KEY_NAME);
    const std::size_t length = strnlen(text, SECTION_TEXT_SIZE);
    if (length <= SECTION_TEXT_PREFIX) return;
    const char* from = text + SECTION_TEXT_PREFIX;
    std::size_t n = std::min<std::size_t>(length - SECTION_TEXT_PREFIX, SECTION_NAME_SIZE);
    while (n > 0 && (*from == ' ' || *from == '\t')) {
        ++from;
        --n;
    }
    while (n > 0 && (from[n - 1] == ' ' || from[n - 1] == '\t')) --n;
    std::memcpy(name, from, n);
}

// The given values of a closed-formula bar (shape 1 rectangle a x t, 4 circle D with bore d).
void Bar_Values(int shape, float a, float b, double* g) {
    const float dims[2] = {a, b};
    double v[SHAPE_SECTION_VALUE_COUNT];
    Calc_Shape_Section_Values(shape, dims, v, SHAPE_SECTION_VALUE_COUNT);
    std::fill(g, g + GENERATOR_GIVEN_VALUES, 0.0);
    g[GENERATOR_GIVEN_A] = v[SHAPE_VALUE_A];
    g[GENERATOR_GIVEN_I_Y] = v[SHAPE_VALUE_I_Y];
    g[GENERATOR_GIVEN_W_Y_TOP] = v[SHAPE_VALUE_W_Y_AT_Z_MAX];
    g[GENERATOR_GIVEN_W_Y_BOTTOM] = v[SHAPE_VALUE_W_Y_AT_Z_MIN];
    g[GENERATOR_GIVEN_SHEAR_AREA_Z] = v[SHAPE_VALUE_SHEAR_AREA_1];
    g[GENERATOR_GIVEN_I_Z] = v[SHAPE_VALUE_I_Z];
    g[GENERATOR_GIVEN_W_Z_1] = v[SHAPE_VALUE_W_Z_AT_Y_MAX];
    g[GENERATOR_GIVEN_W_Z_2] = v[SHAPE_VALUE_W_Z_AT_Y_MIN];
    g[GENERATOR_GIVEN_SHEAR_AREA_Y] = v[SHAPE_VALUE_SHEAR_AREA_2];
    g[GENERATOR_GIVEN_W_T] = v[SHAPE_VALUE_W_T];
    g[GENERATOR_GIVEN_I_T] = v[SHAPE_VALUE_I_T];
    g[GENERATOR_GIVEN_Y_MIN] = v[SHAPE_VALUE_Y_MIN] - v[SHAPE_VALUE_CENTROID_Y];
    g[GENERATOR_GIVEN_Y_MAX] = v[SHAPE_VALUE_Y_MAX] - v[SHAPE_VALUE_CENTROID_Y];
    g[GENERATOR_GIVEN_Z_MIN] = v[SHAPE_VALUE_Z_MIN] - v[SHAPE_VALUE_CENTROID_Z];
    g[GENERATOR_GIVEN_Z_MAX] = v[SHAPE_VALUE_Z_MAX] - v[SHAPE_VALUE_CENTROID_Z];
}

// Steps 1 to 3: the key of the input and what the build needs.  0, or the unknown-profile
// failure (reported on print).
int Make_Key(const double* placement, const SectionCalcHeader* header, const char* text, const float* dims,
             int force_type, FILE* print, Work* w) {
    std::memset(w, 0, sizeof *w);
    GeneratorCacheKeyFixed& k = w->key.fixed;
    k.type_code = header->type_code;
    k.catalogue_number = header->catalogue_number;
    Key_Name(text, k.name);
    k.prefix = strnlen(text, 1) > 0 ? text[0] : '\0';
    w->force_type = force_type;
    if (placement != nullptr && (placement[0] != 0.0 || placement[1] != 0.0 || placement[2] != 0.0)) {
        k.placed = 1;
        w->placed = true;
        for (int i = 0; i < 3; ++i) k.placement[i] = w->placement[i] = placement[i];
    }

    int bar = 0;
    float bar_a = 0.0f, bar_b = 0.0f;
    if (k.type_code < 0) {
        // Section values given in m², m⁴ and m³, taken in cm.
        double* g = w->given;
        g[GENERATOR_GIVEN_A] = dims[0] * 1e4;
        g[GENERATOR_GIVEN_I_Y] = dims[1] * 1e8;
        g[GENERATOR_GIVEN_W_Y_TOP] = std::fabs(dims[3] * 1e6);
        g[GENERATOR_GIVEN_W_Y_BOTTOM] = -std::fabs(dims[2] * 1e6);
        for (int i = 0; i < GENERATOR_GIVEN_VALUES; ++i) k.values[i] = static_cast<float>(g[i]);
    } else if (k.type_code == SECTION_TYPE_IMPORTED) {
        // The key's name holds the section's position.
    } else if (k.catalogue_number > 0 || k.type_code == SECTION_TYPE_ROLLED) {
        // A rolled profile by name: its values come from the catalogue every time, so that a
        // missing or changed table is never covered by values of an earlier lookup.
        float c[PROFILE_VALUE_COUNT];
        char type_text[5];
        const int found = Get_Rolled_Profile_Values(k.name, c, type_text);
        if (found <= 0) {
            Put(print, "Profil nicht bekannt.");
            return SECTION_GENERATOR_UNKNOWN_PROFILE;
        }
        const int type = Get_Profile_Type(k.name);
        if (type == PROFILE_TYPE_FLAT_BAR) {
            // Catalogue value 0 is the thickness, 1 the width: the bar lies flat unless turned.
            bar = SHAPE_RECTANGLE;
            bar_a = k.prefix == '-' ? c[PROFILE_VALUE_H] : c[PROFILE_VALUE_B];
            bar_b = k.prefix == '-' ? c[PROFILE_VALUE_B] : c[PROFILE_VALUE_H];
        } else if (type == PROFILE_TYPE_ROUND_BAR) {
            // A catalogue round bar is solid: its value 1 is a bore only when smaller than the
            // diameter (the catalogues give the width, the diameter itself, there).
            bar = SHAPE_CIRCLE;
            bar_a = c[PROFILE_VALUE_H];
            const float d = c[PROFILE_VALUE_B];
            bar_b = d > 0.0f && d < bar_a ? d : 0.0f;
        } else {
            k.type_code = SECTION_TYPE_ROLLED;
            w->rolled = true;
            w->catalogue = found;
            for (int i = 0; i < PROFILE_VALUE_COUNT; ++i) k.values[i] = c[i];
        }
    } else if (k.type_code == SECTION_TYPE_FLAT_BAR || k.type_code == SECTION_TYPE_ROUND_BAR) {
        bar = k.type_code == SECTION_TYPE_FLAT_BAR ? SHAPE_RECTANGLE : SHAPE_CIRCLE;
        bar_a = dims[0];
        bar_b = dims[1];
    } else {
        float values[LINE_MODEL_VALUES] = {};
        char name[LINE_MODEL_NAME_SIZE] = {};
        std::memcpy(name, k.name, LINE_MODEL_NAME_SIZE - 1);
        Make_Shape_Line_Model_Input(k.type_code, values, dims, name);
        std::memset(k.name, 0, GENERATOR_KEY_NAME);
        std::memcpy(k.name, name, strnlen(name, LINE_MODEL_NAME_SIZE - 1));
        for (int i = 0; i < LINE_MODEL_VALUES; ++i) k.values[i] = values[i];
        if (k.type_code == SECTION_TYPE_TURNED_I) k.prefix = '-';
    }
    if (bar != 0) {
        Bar_Values(bar, bar_a, bar_b, w->given);
        for (int i = 0; i < GENERATOR_GIVEN_VALUES; ++i) k.values[i] = static_cast<float>(w->given[i]);
        k.type_code = SECTION_TYPE_GIVEN;
        k.catalogue_number = 0;
        w->force_type = Closed_Formula_Bar_Force_Type(bar, force_type);
    }
    return 0;
}

// Moves (y, z) by (dy, dz) and turns it by gamma.
void Place_Point(const Work& w, double* y, double* z) {
    const double c = std::cos(w.placement[2]), s = std::sin(w.placement[2]);
    const double yy = *y + w.placement[0], zz = *z + w.placement[1];
    *y = c * yy - s * zz;
    *z = s * yy + c * zz;
}

// Step 5: a section given by its values.
void Build_Given(const Work& w) {
    Set_DWQB_Given_Section_Values(w.given, w.force_type);
    if (!w.placed) return;
    DWQBResults& r = Get_DWQB_Model()->results;
    GeneratorTables* t = Get_Generator_Tables();
    Place_Point(w, &r.y_s, &r.z_s);
    Place_Point(w, &r.y_M, &r.z_M);
    // The section's axes turn with it: the forces are carried over by the angle (types 2, 6).
    r.alpha += w.placement[2];
    t->alpha = r.alpha;
    t->cos_alpha = std::cos(r.alpha);
    t->sin_alpha = std::sin(r.alpha);
    for (int i = 0; i < t->point_count; ++i) {
        GeneratorStressPoint& p = t->points[i];
        Place_Point(w, &p.y, &p.z);
        if (i == 0) {
            r.y_min = r.y_max = p.y;
            r.z_min = r.z_max = p.z;
        }
        r.y_min = std::min(r.y_min, p.y);
        r.y_max = std::max(r.y_max, p.y);
        r.z_min = std::min(r.z_min, p.z);
        r.z_max = std::max(r.z_max, p.z);
    }
}

// Step 6: the imported section of the key's position from the section list file.
int Build_Imported(const Work& w, FILE* list_file, FILE* print) {
    static SectionListBlock block;
    int position = 0;
    if (std::sscanf(w.key.fixed.name, "#Q%d", &position) != 1) return SECTION_GENERATOR_IMPORT_FAILED;
    const int status = Read_Section_List_Block(list_file, position, Is_SELV_Model_Editor_Available(), &block);
    if (status == SECTION_LIST_TOO_MANY_NODES) Put(print, "Es sind zuviele Knoten im Z3-UVID-Profil vorhanden.");
    if (status == SECTION_LIST_TOO_MANY_LINES) Put(print, "Es sind zuviele Kanten im Z3-UVID-Profil vorhanden.");
    if (status != SECTION_LIST_BLOCK_READ) return SECTION_GENERATOR_IMPORT_FAILED;

    DWQBModel* m = Get_DWQB_Model();
    std::snprintf(m->DWQBModelName, sizeof m->DWQBModelName, "%s", block.name[0] != '\0' ? block.name : " ?????");
    m->DWQBOptions = 0;
    DWQBResults& r = m->results;
    if (block.given & SECTION_LIST_GIVEN_TORSION) {
        r.I_t = block.torsion_constant;
        m->DWQBOptions |= DWQB_OPTION_GIVEN_IT;
    }
    if (block.given & SECTION_LIST_GIVEN_WARPING) {
        r.I_w = block.warping_constant;
        m->DWQBOptions |= DWQB_OPTION_GIVEN_IW;
    }
    if (block.given & SECTION_LIST_GIVEN_SHEAR_CENTRE) {
        // The six values in the order of the engine's given values: I_w,S, y_M, z_M, r_omega,
        // R_omega,z and R_omega,y.
        const double* v = block.shear_centre;
        r.I_w_S = v[0];
        r.y_M = v[1];
        r.z_M = v[2];
        r.r_omega = v[3];
        r.R_omega_z = v[4];
        r.R_omega_y = v[5];
        m->DWQBOptions |= DWQB_OPTION_GIVEN_SHEAR_CENTRE;
    }
    for (int i = 0; i < block.node_count; ++i) Add_DWQB_Node(block.nodes[i].number, block.nodes[i].y, block.nodes[i].z);
    for (int i = 0; i < block.line_count; ++i) {
        const SectionListLine& l = block.lines[i];
        Add_DWQB_Line(l.number, l.kind, l.start_node, l.end_node, l.values);
    }
    return 0;
}

// How the section model takes a database outline: section node k is outline node nodes[k],
// section line k is outline line lines[k], reversed where marked.
struct OutlinePattern {
    int letter;
    int node_count, line_count;
    int nodes[6];
    int lines[5];
    bool reversed[5];
};

const OutlinePattern kOutlinePatterns[] = {
    {'D', 6, 5, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}, {}},
    {'L', 3, 2, {0, 1, 2}, {0, 1}, {false, true}},
    {'R', 4, 4, {2, 3, 0, 1}, {3, 2, 0, 1}, {true, true, false, false}},
    {'T', 4, 3, {0, 1, 2, 3}, {0, 1, 2}, {false, false, true}},
    {'U', 4, 3, {0, 1, 2, 3}, {0, 1, 2}, {}},
    {'Z', 4, 3, {0, 1, 2, 3}, {0, 1, 2}, {false, false, true}},
};

// Step 7, database outline: the model of the profile's database record, shifted by
// (-b, -h) into the quadrant of the line models.  false when the profile has no usable outline.
bool Build_Database_Outline(const char* name, const float* c) {
    const ProfileDatabaseRecord* record = Get_Profile_Database_Record(name);
    if (record == nullptr) return false;
    const OutlinePattern* pattern = nullptr;
    for (const OutlinePattern& p : kOutlinePatterns)
        if (p.letter == record->type_letter) pattern = &p;
    if (pattern == nullptr) return false;
    ProfileOutlineModel* outline = Make_Database_Profile_Outline_Model(record);
    if (outline == nullptr) return false;
    if (outline->node_count != pattern->node_count || outline->line_count != pattern->line_count) {
        Free_Profile_Outline_Model(outline);
        return false;
    }
    int section_node[6] = {};  // section node id of each outline node
    for (int k = 0; k < pattern->node_count; ++k) {
        const ProfileOutlineNode& n = outline->nodes[pattern->nodes[k]];
        section_node[pattern->nodes[k]] = k + 1;
        Add_DWQB_Node(k + 1, n.y - c[PROFILE_VALUE_B], n.z - c[PROFILE_VALUE_H]);
    }
    for (int k = 0; k < pattern->line_count; ++k) {
        const ProfileOutlineLine& l = outline->lines[pattern->lines[k]];
        const double cut_a = l.cut_start * kRadiansPerDegree, cut_e = l.cut_end * kRadiansPerDegree;
        const int a = section_node[l.start_node], e = section_node[l.end_node];
        if (!pattern->reversed[k]) {
            const double v[DWQB_INPUT_VALUES] = {l.t_a,  l.t_e, l.arc_height, cut_a, cut_e, l.radius_start_plus,
                                                 l.radius_start_minus, l.radius_end_plus, l.radius_end_minus};
            Add_DWQB_Line(k + 1, 0, a, e, v);
        } else {
            // Run against the outline's line: the ends change places, and so do the sides, so
            // that every fillet stays in its corner and the arc on its side.
            const double v[DWQB_INPUT_VALUES] = {l.t_e, l.t_a, -l.arc_height, cut_e, cut_a, l.radius_end_minus,
                                                 l.radius_end_plus, l.radius_start_minus, l.radius_start_plus};
            Add_DWQB_Line(k + 1, 0, e, a, v);
        }
    }
    Free_Profile_Outline_Model(outline);
    return true;
}

// Step 9: section values from the catalogue values c of a rolled profile; (y_c, z_c) the centre
// by which the section was moved.
void Catalogue_Values(const Work& w, const float* c, double y_c, double z_c) {
    DWQBModel* m = Get_DWQB_Model();
    DWQBResults& r = m->results;
    const bool turned = w.key.fixed.prefix == '-';
    if (value_options & GENERATOR_CATALOGUE_ELASTIC) {
        r.A = c[PROFILE_VALUE_A];
        r.y_s = -c[PROFILE_VALUE_CENTROID_Y] - y_c;
        r.z_s = -c[PROFILE_VALUE_CENTROID_Z] - z_c;
        r.alpha = std::atan(c[PROFILE_VALUE_TAN_ALPHA]);
        r.I_1 = c[PROFILE_VALUE_I_1];
        r.I_2 = c[PROFILE_VALUE_I_2];
        r.W_1_top = std::fabs(c[PROFILE_VALUE_W_1_MAX]);
        r.W_1_bottom = -std::fabs(c[PROFILE_VALUE_W_1_MIN]);
        r.W_2_top = std::fabs(c[PROFILE_VALUE_W_2_MAX]);
        r.W_2_bottom = -std::fabs(c[PROFILE_VALUE_W_2_MIN]);
        m->DWQBOptions |= DWQB_OPTION_GIVEN_ELASTIC;
        if (turned) {
            // A quarter turn: the centroid (y, z) goes to (-z, y) and the principal axes change
            // places.
            const double y_s = r.y_s;
            r.y_s = -r.z_s;
            r.z_s = y_s;
            std::swap(r.I_1, r.I_2);
            const double W[4] = {r.W_1_top, r.W_1_bottom, r.W_2_top, r.W_2_bottom};
            r.W_1_top = -W[3];
            r.W_1_bottom = -W[2];
            r.W_2_top = W[0];
            r.W_2_bottom = W[1];
        }
    }
    if ((value_options & GENERATOR_CATALOGUE_PLASTIC) && c[PROFILE_VALUE_W_PL_1_COPY] > 0.0f &&
        c[PROFILE_VALUE_W_PL_2_COPY] > 0.0f) {
        r.W_pl_y = c[PROFILE_VALUE_W_PL_1_COPY];
        r.W_pl_z = c[PROFILE_VALUE_W_PL_2_COPY];
        m->DWQBOptions |= DWQB_OPTION_GIVEN_PLASTIC;
        if (turned && !(w.placed && w.placement[2] != 0.0)) std::swap(r.W_pl_y, r.W_pl_z);
    }
    if ((value_options & GENERATOR_CATALOGUE_IT) && c[PROFILE_VALUE_I_T] > 0.0f) {
        r.I_t = c[PROFILE_VALUE_I_T];
        m->DWQBOptions |= DWQB_OPTION_GIVEN_IT;
    }
    if ((value_options & GENERATOR_CATALOGUE_IW) && c[PROFILE_VALUE_I_W] > 0.0f) {
        r.I_w = c[PROFILE_VALUE_I_W];
        m->DWQBOptions |= DWQB_OPTION_GIVEN_IW;
    }
}

// Step 10: the closed-formula values of a parametric shape, as far as the options ask for them.
void Formula_Values(const Work& w) {
    const int sets = (value_options >> 12) & (FORMULA_SET_BASIC | FORMULA_SET_TORSION | FORMULA_SET_WARPING |
                                               FORMULA_SET_PLASTIC);
    if (sets == 0) return;
    ProfileFormulaValues f;
    if (!Calc_Profile_Formula_Values(w.key.fixed.type_code, w.key.fixed.values, sets, &f)) return;
    DWQBModel* m = Get_DWQB_Model();
    DWQBResults& r = m->results;
    const double* v = f.values;
    if (f.flags & FORMULA_SET_BASIC) {
        r.A = v[FORMULA_VALUE_A];
        r.y_s = v[FORMULA_VALUE_Y_S];
        r.z_s = v[FORMULA_VALUE_Z_S];
        r.alpha = v[FORMULA_VALUE_ALPHA];
        r.I_1 = v[FORMULA_VALUE_I_1];
        r.I_2 = v[FORMULA_VALUE_I_2];
        r.W_1_top = v[FORMULA_VALUE_W_1_ZETA_MAX];
        r.W_1_bottom = v[FORMULA_VALUE_W_1_ZETA_MIN];
        r.W_2_top = v[FORMULA_VALUE_W_2_ETA_MAX];
        r.W_2_bottom = v[FORMULA_VALUE_W_2_ETA_MIN];
        m->DWQBOptions |= DWQB_OPTION_GIVEN_ELASTIC;
    }
    if (f.flags & FORMULA_SET_TORSION) {
        r.I_t = v[FORMULA_VALUE_I_T];
        m->DWQBOptions |= DWQB_OPTION_GIVEN_IT;
    }
    if (f.flags & FORMULA_SET_WARPING) {
        r.I_w = v[FORMULA_VALUE_I_W];
        m->DWQBOptions |= DWQB_OPTION_GIVEN_IW;
    }
    if (f.flags & FORMULA_SET_PLASTIC) {
        r.W_pl_y = v[FORMULA_VALUE_W_PL_1];
        r.W_pl_z = v[FORMULA_VALUE_W_PL_2];
        m->DWQBOptions |= DWQB_OPTION_GIVEN_PLASTIC;
    }
}

// Steps 6 to 12 for a section that is built as a model.  0, or the failure.
int Build_And_Analyse(const Work& w, FILE* list_file, FILE* print) {
    DWQBModel* m = Get_DWQB_Model();
    const GeneratorCacheKeyFixed& k = w.key.fixed;
    const bool imported = k.type_code == SECTION_TYPE_IMPORTED;
    bool plate_rows = false;
    if (imported) {
        const int status = Build_Imported(w, list_file, print);
        if (status != 0) return status;
    } else {
        bool built = false;
        if (w.rolled && Is_Profile_Manager_Available()) built = Build_Database_Outline(k.name, k.values);
        if (!built) {
            int recognised = 0;
            const int status = Build_Shape_Line_Model(w.rolled ? w.catalogue : 0, k.name, k.values, &recognised);
            if (status > 0) return status;
            plate_rows = recognised != 0;
        }
        std::memset(m->DWQBModelName, 0, sizeof m->DWQBModelName);
        std::memcpy(m->DWQBModelName, k.name, kModelNameLength);

        // Step 8: centred on its extent, turned a quarter with the prefix '-', then placed.
        double y_min = 0, z_min = 0, y_max = 0, z_max = 0;
        Calc_DWQB_Section_Extent(&y_min, &z_min, &y_max, &z_max);
        const double y_c = (y_min + y_max) / 2, z_c = (z_min + z_max) / 2;
        if (k.prefix == '-')
            Place_DWQB_Model(-y_c, -z_c, kPi / 2);
        else if (y_c != 0.0 || z_c != 0.0)
            Place_DWQB_Model(-y_c, -z_c, 0.0);
        if (w.placed) Place_DWQB_Model(w.placement[0], w.placement[1], w.placement[2]);
        m->results.y_min = m->results.y_max = m->results.z_min = m->results.z_max = 0.0;

        if (w.rolled) Catalogue_Values(w, k.values, y_c, z_c);
        if (!w.rolled && k.type_code > 0) Formula_Values(w);
        if (w.placed && (m->DWQBOptions & DWQB_OPTION_GIVEN_ELASTIC)) {
            Place_Point(w, &m->results.y_s, &m->results.z_s);
            m->results.alpha += w.placement[2];
        }
    }
    // The exported nodes and lines as they now lie, numbered in the model's order.
    Fill_DWQB_Export_Arrays();

    int status = Calc_DWQB_Analysis();
    if (status > 0) return status;
    status = Fill_DWQB_Unit_Stress_Tables();
    if (status > 0) return status;
    if (!plate_rows) {
        status = Fill_DWQB_Plate_Element_Table();
        if (status > 0) return status;
    }
    return 0;
}

}  // namespace

int Calc_DWQB_Section(const double* placement, const SectionCalcHeader* header, const char* section_text,
                      const float* dims, int force_type, FILE* list_file, FILE* print) {
    static const float no_dims[SECTION_CALC_DIMENSIONS] = {};
    if (header == nullptr) return SECTION_GENERATOR_FAILED_BEFORE;
    if (section_text == nullptr) section_text = "";
    if (dims == nullptr) dims = no_dims;
    Work w;
    const int made = Make_Key(placement, header, section_text, dims, force_type, print, &w);
    if (made != 0) {
        // Nothing of an unknown profile is kept: the next call looks it up (and reports it) again.
        Invalidate_DWQB_Section_Cache();
        Get_Generator_Tables()->force_type = 0;
        return made;
    }

    // Step 4: the same input as the last time.
    if (Compare_DWQB_Section_Key(&w.key, &stored_key) == 0) {
        if (!stored_ok) return SECTION_GENERATOR_FAILED_BEFORE;
        Get_Generator_Tables()->force_type = w.force_type;
        return 0;
    }
    Reset_DWQB_Model();
    Clear_Generator_Tables();
    if (!Copy_DWQB_Section_Key(&stored_key, &w.key)) {
        Invalidate_DWQB_Section_Cache();
        return SECTION_GENERATOR_FAILED_BEFORE;
    }

    int status = 0;
    if (w.key.fixed.type_code < 0)
        Build_Given(w);
    else
        status = Build_And_Analyse(w, list_file, print);
    stored_ok = status == 0;
    Get_Generator_Tables()->force_type = stored_ok ? w.force_type : 0;
    return status;
}

int Calc_DWQB_Section_Unshifted(const SectionCalcHeader* header, const char* section_text, const float* dims,
                                int force_type, FILE* list_file, FILE* print) {
    return Calc_DWQB_Section(nullptr, header, section_text, dims, force_type, list_file, print);
}

void Invalidate_DWQB_Section_Cache(void) {
    stored_key.fixed.type_code = kNoKey;
    stored_ok = false;
}

void Set_Generator_Value_Options(int options) {
    if (options != value_options) Invalidate_DWQB_Section_Cache();
    value_options = options;
}

int Get_Generator_Value_Options(void) {
    return value_options;
}

void Reset_Section_Generator(void) {
    Invalidate_DWQB_Section_Cache();
    value_options = GENERATOR_VALUE_OPTIONS_START;
}
