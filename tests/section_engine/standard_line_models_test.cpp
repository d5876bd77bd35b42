// Line models of the standard shapes analysed by the engine (outline analysis, sharp corners)
// against the section values worked by hand for the same plates (outer minus inner rectangles,
// the rectangles summed with Steiner's theorem, the regular 16-gon ring of the tube) and against
// the closed formulas of the catalogue; the rolled IPE 300 against the profile table, whose
// values include the root fillets: each fillet adds the spandrel (1 - pi/4) r² at
// 0.2234 r = r (10 - 3 pi) / (3 (4 - pi)) inside the corner.  Then the stresses at the stress
// points under M_y against M_y / W, and the layout, plate rows and names of the builder.
#include "section_engine/standard_line_models.h"

#include "catalogues/catalogues.h"
#include "section_engine/dwqb_analysis.h"
#include "section_engine/dwqb_model.h"
#include "section_engine/generator_stress_points.h"
#include "section_engine/generator_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr double kPi = 3.141592653589793;

// Builds the shape into a fresh model and analyses it in outline mode.
int BuildAndAnalyse(int catalogue_number, const char* name, const float* values) {
    Reset_DWQB_Model();
    Get_DWQB_Model()->DWQBOutlineMode = 1;
    Clear_Generator_Tables();
    int recognised = 0;
    EXPECT_EQ(Build_Shape_Line_Model(catalogue_number, name, values, &recognised), 0);
    EXPECT_EQ(recognised, 1);
    const int status = Calc_DWQB_Model();
    Get_DWQB_Model()->DWQBOutlineMode = 0;
    return status;
}

struct ShapeCase {
    const char* name;
    int type;
    float p[4];      // h, b, t_w, t_f
    double A, I_y, I_z;  // by hand, about the centroid
};

// Hand values of the shapes (h, b, t_w, t_f).
double ChannelIz(double h, double b, double tw, double tf) {
    // Flanges b x t_f and the web t_w x (h - 2 t_f) from the web's back: first and second
    // moments, then Steiner to the centroid.
    const double A = 2 * b * tf + (h - 2 * tf) * tw;
    const double S = 2 * tf * b * b / 2 + (h - 2 * tf) * tw * tw / 2;
    const double I0 = 2 * tf * b * b * b / 3 + (h - 2 * tf) * tw * tw * tw / 3;
    return I0 - S * S / A;
}
double AngleI(double a, double t) {
    // Equal legs a x t: centroid e = (a² + a t - t²) / (2 (2a - t)) from the heel's outer
    // faces; I about the axis parallel to a leg = t (a - e)³/3 + a e³/3 - (a - t)(e - t)³/3.
    const double e = (a * a + a * t - t * t) / (2 * (2 * a - t));
    return t * std::pow(a - e, 3) / 3 + a * e * e * e / 3 - (a - t) * std::pow(e - t, 3) / 3;
}
double TIy(double h, double b, double tw, double tf) {
    // Flange b x t_f at the bottom, stem t_w x (h - t_f) above it.
    const double Af = b * tf, Aw = (h - tf) * tw, A = Af + Aw;
    const double zs = (Af * tf / 2 + Aw * (tf + (h - tf) / 2)) / A;
    return b * tf * tf * tf / 12 + Af * std::pow(zs - tf / 2, 2) + tw * std::pow(h - tf, 3) / 12 +
           Aw * std::pow(tf + (h - tf) / 2 - zs, 2);
}

double ZIy(double h, double b, double tw, double tf) {
    // Two flanges (b + t_w)/2 x t_f, their centres (h - t_f)/2 above and below the centroid.
    const double bf = (b + tw) / 2;
    return 2 * (bf * tf * tf * tf / 12 + bf * tf * std::pow((h - tf) / 2, 2)) + tw * std::pow(h - 2 * tf, 3) / 12;
}
double ZIz(double h, double b, double tw, double tf) {
    // The flanges' centres (b - t_w)/4 to each side of the web.
    const double bf = (b + tw) / 2;
    return 2 * (tf * bf * bf * bf / 12 + bf * tf * std::pow((b - tw) / 4, 2)) + (h - 2 * tf) * tw * tw * tw / 12;
}

TEST(StandardLineModels, SectionValuesOfTheShapes) {
    const ShapeCase cases[] = {
        {"I-Querschnitt  ", LINE_MODEL_I, {30, 15, 0.71f, 1.07f}, 15 * 30 - (15 - 0.71) * (30 - 2 * 1.07),
         (15 * 27000 - (15 - 0.71) * std::pow(30 - 2 * 1.07, 3)) / 12,
         (2 * 1.07 * 3375 + (30 - 2 * 1.07) * std::pow(0.71, 3)) / 12},
        {"U-Querschnitt  ", LINE_MODEL_CHANNEL, {20, 7.5f, 0.85f, 1.15f}, 20 * 7.5 - (7.5 - 0.85) * (20 - 2.3),
         (7.5 * 8000 - (7.5 - 0.85) * std::pow(20 - 2.3, 3)) / 12, ChannelIz(20, 7.5, 0.85, 1.15)},
        {"M-Querschnitt  ", LINE_MODEL_RECTANGULAR_HOLLOW, {20, 10, 0.8f, 0.8f}, 200 - 8.4 * 18.4,
         (10 * 8000 - 8.4 * std::pow(18.4, 3)) / 12, (20 * 1000 - 18.4 * std::pow(8.4, 3)) / 12},
        {"L-Querschnitt  ", LINE_MODEL_ANGLE, {10, 10, 1, 1}, 19, AngleI(10, 1), AngleI(10, 1)},
        {"Z-Querschnitt  ", LINE_MODEL_Z, {20, 15, 1, 1.5f}, 8 * 1.5 * 2 + 17, ZIy(20, 15, 1, 1.5),
         ZIz(20, 15, 1, 1.5)},
        {"T-Querschnitt  ", LINE_MODEL_T, {10, 12, 1, 1.5f}, 12 * 1.5 + 8.5, TIy(10, 12, 1, 1.5),
         (1.5 * 1728 + 8.5) / 12},
    };
    for (const ShapeCase& c : cases) {
        float p[LINE_MODEL_VALUES] = {c.p[0], c.p[1], c.p[2], c.p[3], 0, 0, 0, 0};
        ASSERT_EQ(BuildAndAnalyse(0, c.name, p), DWQB_STATUS_OK) << c.name;
        const DWQBResults& r = Get_DWQB_Model()->results;
        // Inputs are floats: compare with values of the float dimensions.
        EXPECT_NEAR(r.A, c.A, 1e-6 * c.A) << c.name;
        EXPECT_NEAR(r.I_y, c.I_y, 1e-6 * c.I_y) << c.name;
        EXPECT_NEAR(r.I_z, c.I_z, 1e-6 * c.I_z) << c.name;
        // The catalogue's closed formulas of the same plates (principal values of the angle).
        ProfileFormulaValues f;
        ASSERT_EQ(Calc_Profile_Formula_Values(c.type, c.p, FORMULA_SET_BASIC, &f), 1) << c.name;
        EXPECT_NEAR(r.A, f.values[FORMULA_VALUE_A], 1e-6 * c.A) << c.name;
        EXPECT_NEAR(std::max(r.I_1, r.I_2), std::max(f.values[FORMULA_VALUE_I_1], f.values[FORMULA_VALUE_I_2]),
                    1e-6 * c.I_y)
            << c.name;
        EXPECT_NEAR(std::min(r.I_1, r.I_2), std::min(f.values[FORMULA_VALUE_I_1], f.values[FORMULA_VALUE_I_2]),
                    1e-6 * c.I_y)
            << c.name;
    }
}

TEST(StandardLineModels, RoundTubeIsARegularPolygonRing) {
    // D = 20, t = 1: 16 chords on the centre circle rho = 9.5.  The ring between the polygons of
    // apothem rho cos(pi/16) +- t/2 has A = 32 rho t sin(pi/16) and, about any axis,
    // I = 16 tan(th) (1 + tan²(th)/3) (a_o⁴ - a_i⁴) / 4, th = pi/16.  The circle's
    // pi (R² - r²) lies 0.64 % above A.
    const float p[LINE_MODEL_VALUES] = {20, 20, 1, 1, 0, 0, 0, 0};
    ASSERT_EQ(BuildAndAnalyse(0, "R-Querschnitt  ", p), DWQB_STATUS_OK);
    EXPECT_EQ(Get_DWQB_Model()->export_arrays.line_count, 16);
    const double th = kPi / 16, rho = 9.5, ao = rho * std::cos(th) + 0.5, ai = rho * std::cos(th) - 0.5;
    const double A = 32 * rho * std::sin(th);
    const double I = 16 * std::tan(th) * (1 + std::tan(th) * std::tan(th) / 3) * (std::pow(ao, 4) - std::pow(ai, 4)) / 4;
    const DWQBResults& r = Get_DWQB_Model()->results;
    EXPECT_NEAR(r.A, A, 1e-9 * A);
    EXPECT_NEAR(r.I_1, I, 1e-9 * I);
    EXPECT_NEAR(r.I_2, I, 1e-9 * I);
    EXPECT_NEAR(r.A / (kPi * (100 - 81)), std::sin(th) / th, 1e-9);
    // Every line a tube part with c/t = D / t.
    const GeneratorTables* t = Get_Generator_Tables();
    EXPECT_EQ(t->row_count, 16);
    EXPECT_EQ(t->rows[7].kind, GENERATOR_PLATE_TUBE);
    EXPECT_EQ(t->rows[15].c_t, 20.0);
}

// DATA set to the source tree's data folder for one test (the profile table DATA/PROFIL).
class StandardLineModelsFromTable : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("DATA")) old_ = old;
        setenv("DATA", (std::string(STEGBLECH_SOURCE_DIR) + "/data").c_str(), 1);
        Reset_Profile_Table();
    }
    void TearDown() override {
        if (old_.empty()) {
            unsetenv("DATA");
        } else {
            setenv("DATA", old_.c_str(), 1);
        }
        Reset_Profile_Table();
    }
    std::string old_;
};

TEST_F(StandardLineModelsFromTable, RolledIpe300) {
    float v[PROFILE_VALUE_COUNT];
    char type[5];
    const int record = Get_Rolled_Profile_Values("IPE300", v, type);
    ASSERT_GT(record, 0);
    const double h = v[PROFILE_VALUE_H], b = v[PROFILE_VALUE_B], tw = v[PROFILE_VALUE_T_W];
    const double tf = v[PROFILE_VALUE_T_F], r = v[PROFILE_VALUE_R];
    ASSERT_EQ(BuildAndAnalyse(record, "IPE300", v), DWQB_STATUS_OK);

    // Plate rows: flange outstands c = b/2 - t_w/2 - r, the web c = h - 2 t_f - 2 r.
    const GeneratorTables* t = Get_Generator_Tables();
    EXPECT_NEAR(t->rows[0].c_t, (b / 2 - tw / 2 - r) / tf, 1e-12);
    EXPECT_NEAR(t->rows[0].c_t, 5.2757, 1e-4);  // (7.5 - 0.355 - 1.5) / 1.07
    EXPECT_NEAR(t->rows[2].c_t, (h - 2 * tf - 2 * r) / tw, 1e-12);
    EXPECT_EQ(t->rows[2].kind, GENERATOR_PLATE_INTERNAL);

    // The line model without the fillets plus the four spandrels gives the table's values.
    const DWQBResults& res = Get_DWQB_Model()->results;
    const double A_lines = b * h - (b - tw) * (h - 2 * tf);
    const double I_lines = (b * h * h * h - (b - tw) * std::pow(h - 2 * tf, 3)) / 12;
    EXPECT_NEAR(res.A, A_lines, 1e-9 * A_lines);
    EXPECT_NEAR(res.I_y, I_lines, 1e-9 * I_lines);
    const double spandrel = (1 - kPi / 4) * r * r;
    const double z = h / 2 - tf - r * (10 - 3 * kPi) / (3 * (4 - kPi));
    EXPECT_NEAR((res.A + 4 * spandrel) / v[PROFILE_VALUE_A], 1.0, 1e-5);
    EXPECT_NEAR((res.I_y + 4 * spandrel * z * z) / v[PROFILE_VALUE_I_Y], 1.0, 1e-4);

    // The same dimensions as a parametric I (r = 0) deduct min(t_w, t_f) instead.
    const float p[LINE_MODEL_VALUES] = {v[0], v[1], v[2], v[3], 0, 0, 0, 0};
    ASSERT_EQ(BuildAndAnalyse(0, "I-Querschnitt  ", p), DWQB_STATUS_OK);
    EXPECT_NEAR(t->rows[0].c_t, (b / 2 - tw / 2 - tw) / tf, 1e-12);
}

TEST(StandardLineModels, StressesUnderBendingAreMOverW) {
    // sigma = M_y / W with W = 2 I_y / h of the plates (I, channel, hollow section: outer minus
    // inner rectangles about the mid-height), M_y = 1000 kNcm.
    const struct {
        const char* name;
        float p[4];
    } cases[] = {{"I-Querschnitt  ", {30, 15, 0.71f, 1.07f}},
                 {"U-Querschnitt  ", {20, 7.5f, 0.85f, 1.15f}},
                 {"M-Querschnitt  ", {20, 10, 0.8f, 0.8f}}};
    for (const auto& c : cases) {
        const float p[LINE_MODEL_VALUES] = {c.p[0], c.p[1], c.p[2], c.p[3], 0, 0, 0, 0};
        ASSERT_EQ(BuildAndAnalyse(0, c.name, p), DWQB_STATUS_OK) << c.name;
        const double h = c.p[0], b = c.p[1], tw = c.p[2], tf = c.p[3];
        const double inner_width = c.name[0] == 'M' ? b - 2 * tw : b - tw;
        const double I = (b * h * h * h - inner_width * std::pow(h - 2 * tf, 3)) / 12;
        // The generator's stress tables over the builder's export arrays.
        ASSERT_EQ(Fill_DWQB_Unit_Stress_Tables(), 0);
        GeneratorTables* t = Get_Generator_Tables();
        t->force_type = 1;
        Calc_DWQB_Section_Stresses(0, 0, 0, 0, 1000, 0, 0, 0);
        EXPECT_NEAR(t->extremes[GENERATOR_SIGMA_MAX], 1000 / (2 * I / h), 1e-9) << c.name;
        EXPECT_NEAR(t->extremes[GENERATOR_SIGMA_MIN], -1000 / (2 * I / h), 1e-9) << c.name;
        const GeneratorStressPoint& top = t->points[t->extreme_points[GENERATOR_SIGMA_MAX]];
        EXPECT_NEAR(top.z - Get_DWQB_Model()->results.z_s, h / 2, 1e-9) << c.name;
    }
}

TEST(StandardLineModels, LayoutAndPlateRows) {
    int recognised = 0;
    const GeneratorTables* t = Get_Generator_Tables();
    const DWQBExportArrays& e = Get_DWQB_Model()->export_arrays;
    // Angle with p3 = 0: two legs of the same thickness from their free ends to the heel at
    // (-t/2, -t/2); c/t (h - 1.5 t) / t and (b - 1.5 t) / t.
    Reset_DWQB_Model();
    Clear_Generator_Tables();
    const float angle[LINE_MODEL_VALUES] = {12, 8, 1, 0, 0, 0, 0, 0};
    Build_Shape_Line_Model(0, "L-Querschnitt  ", angle, &recognised);
    ASSERT_EQ(e.line_count, 2);
    EXPECT_EQ(e.line_t_m[0], e.line_t_m[1]);
    EXPECT_EQ(e.end_positions[0], 1);
    EXPECT_EQ(e.end_positions[1], 1);
    EXPECT_EQ(e.node_y[1], -0.5f);
    EXPECT_EQ(e.node_z[1], -0.5f);
    EXPECT_NEAR(t->rows[0].c_t, 10.5, 1e-12);
    EXPECT_NEAR(t->rows[1].c_t, 6.5, 1e-12);
    EXPECT_EQ(t->rows[1].first_point, 33);
    EXPECT_EQ(t->rows[1].last_point, 63);

    // Rolled names: a flat bar has no line model (the generator computes bars in closed form);
    // by name, "RR..." is a hollow section, "R-Querschnitt" a tube, an unknown letter nothing.
    const struct {
        int catalogue;
        const char* name;
        int lines;
    } names[] = {{5, "FL100X10", 0}, {0, "RR100X50X5", 4}, {0, "R-Querschnitt  ", 16}, {0, "X1", 0},
                 {0, "1/2IPE300", 3}, {0, "DIL20", 5}, {0, "QR100X5", 4}, {0, "Q22", 5}, {0, "C150", 3}};
    // A whole catalogue record: with a catalogue number the root radius (value 25) is read too.
    const float dims[PROFILE_TABLE_RECORD_VALUES] = {20, 10, 1, 1, 10, 10, 0, 0};
    for (const auto& n : names) {
        Reset_DWQB_Model();
        Clear_Generator_Tables();
        recognised = 0;
        Build_Shape_Line_Model(n.catalogue, n.name, dims, &recognised);
        EXPECT_EQ(recognised, 1) << n.name;
        EXPECT_EQ(e.line_count, n.lines) << n.name;
        EXPECT_EQ(t->row_count, n.lines) << n.name;
    }
}

TEST(StandardLineModels, ComposedShapes) {
    // Type 8 (p1 bottom plate, p2 overhang, p4 width, p5 top plate, p6 twice the web, p7
    // height): plates 30 x 1 and 30 x 1.5, webs 1 x (40 - 2.5): A = 30 + 45 + 75.
    const float box[LINE_MODEL_VALUES] = {0, 1, 3, 0, 30, 1.5f, 2, 40};
    ASSERT_EQ(BuildAndAnalyse(0, "Q31", box), DWQB_STATUS_OK);
    EXPECT_NEAR(Get_DWQB_Model()->results.A, 150, 1e-9);
    EXPECT_NEAR(Get_Generator_Tables()->rows[2].c_t, 37.5, 1e-12);  // web (40 - 1 - 1.5) / 1

    // Type 13 with equal flanges is the I of the same plates.
    const float unequal[LINE_MODEL_VALUES] = {30, 1.07f, 1.07f, 0.71f, 15, 15, 0, 0};
    ASSERT_EQ(BuildAndAnalyse(0, "Q22", unequal), DWQB_STATUS_OK);
    const double A = 15 * 30 - (15 - 0.71) * (30 - 2 * 1.07);
    EXPECT_NEAR(Get_DWQB_Model()->results.A, A, 1e-6 * A);

    // Type 9: bottom flanges with outer outstands u = 4 and inner parts c - u = 6 beyond the
    // webs (t_w = 1), top plate overhangs w = 2 (t = 1.5): c/t as flat length over the plate's
    // own thickness; the webs are internal elements.
    const float top_plate[LINE_MODEL_VALUES] = {10, 1, 2, 4, 30, 1.5f, 2, 40};
    ASSERT_EQ(BuildAndAnalyse(0, "Q23", top_plate), DWQB_STATUS_OK);
    const GeneratorTables* t = Get_Generator_Tables();
    const struct {
        int row, kind;
        double c_t;
    } rows[] = {{0, GENERATOR_PLATE_FREE_START, 3.5},  {1, GENERATOR_PLATE_FREE_START, 5.5},
                {2, GENERATOR_PLATE_INTERNAL, 37.5},   {3, GENERATOR_PLATE_FREE_START, 1.0},
                {4, GENERATOR_PLATE_INTERNAL, 25 / 1.5}, {7, GENERATOR_PLATE_INTERNAL, 37.5}};
    for (const auto& r : rows) {
        EXPECT_EQ(t->rows[r.row].kind, r.kind) << r.row;
        EXPECT_NEAR(t->rows[r.row].c_t, r.c_t, 1e-12) << r.row;
    }
    // Area: top plate 30 x 1.5, two bottom flanges of 10 x 1, two webs 1 x (40 - 2.5).
    EXPECT_NEAR(Get_DWQB_Model()->results.A, 45 + 20 + 75, 1e-9);

    // Type 10 builds its eight lines.
    const float inner[LINE_MODEL_VALUES] = {24, 1, 3, 5, 30, 1.5f, 2, 40};
    ASSERT_EQ(BuildAndAnalyse(0, "Q24", inner), DWQB_STATUS_OK);
    EXPECT_EQ(Get_DWQB_Model()->export_arrays.line_count, 8);
}

TEST(StandardLineModels, InputOfParametricShapes) {
    const float d[8] = {30, 8, 0.7f, 1.1f, 5, 6, 7, 8};
    const struct {
        int code, count;
        const char* name;
        float p1;
    } cases[] = {
        {1, 4, "I-Querschnitt  ", 8},   {14, 4, "I-Querschnitt  ", 8}, {2, 4, "T-Querschnitt  ", 8},
        {3, 4, "U-Querschnitt  ", 8},   {4, 4, "M-Querschnitt  ", 8},  {5, 4, "L-Querschnitt  ", 8},
        {7, 4, "R-Querschnitt  ", 8},   {6, 4, "Z-Querschnitt  ", 2 * 8 - 0.7f},
        {8, 8, "Q31", 8},               {9, 8, "Q23", 8},              {10, 8, "Q24", 8},
        {13, 6, "Q22", 8},              {11, 4, "keep", 8},
    };
    for (const auto& c : cases) {
        float p[LINE_MODEL_VALUES] = {-1, -1, -1, -1, -1, -1, -1, -1};
        char name[LINE_MODEL_NAME_SIZE] = "keep";
        EXPECT_EQ(Make_Shape_Line_Model_Input(c.code, p, d, name), c.count) << c.code;
        EXPECT_STREQ(name, c.name) << c.code;
        EXPECT_EQ(p[1], c.p1) << c.code;
        EXPECT_EQ(p[c.count - 1], d[c.count - 1]) << c.code;
        if (c.count < 8) {
            EXPECT_EQ(p[c.count], -1) << c.code;
        }
    }
}

}  // namespace
