// Fuzz target: any text taken as the exchange-file text of an imported section, then its wall and
// contour geometry, its outline model with the line outlines and the outline polygons in every
// mode, and its extrusion mesh.  Counts stay within their bounds, every point and direction that
// is given is finite, normals and bisectors are unit vectors, and the point queries answer exactly
// for the points a loop has.
#include <cmath>

#include "fuzz/fuzz_support.h"
#include "section_engine/section_engine.h"

namespace {

bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

bool Unit(const OutlineVector& v) { return Finite(v.y, v.z) && std::fabs(std::hypot(v.y, v.z) - 1.0) < 1e-9; }

void Check_Walls(const ImportedSection* s) {
    const int lines = Load_Imported_Section_Lines(s);
    FUZZ_CHECK(lines >= 0);
    for (int line = -1; line <= lines; ++line) {
        FUZZ_CHECK(Get_Imported_Line_Side_Count(s, line) == (line >= 0 && line < lines ? 4 : 0));
        for (int k = -1; k <= 5; ++k) {
            OutlineVector n{1, 0, 0};
            if (Get_Imported_Line_Side_Normal(s, line, k, &n)) {
                FUZZ_CHECK(line >= 0 && line < lines && k >= 0 && k <= 4);
                FUZZ_CHECK(n.kind == 0 && Unit(n));
            }
            int kind = 0;
            OutlineVector p{1, 0, 0}, d{1, 0, 0};
            if (Get_Imported_Line_Corner(s, line, k, &kind, &p, &d)) {
                FUZZ_CHECK(line >= 0 && line < lines && k >= 0 && k <= 4);
                FUZZ_CHECK(kind == 1 && p.kind == 0 && d.kind == 0 && Finite(p.y, p.z) && Unit(d));
            }
        }
    }
}

void Check_Contours(const ImportedSection* s) {
    const int contours = Load_Imported_Section_Contours(s);
    FUZZ_CHECK(contours >= 0 && contours <= IMPORTED_CONTOURS_MAX);
    FUZZ_CHECK(Get_Imported_Contour_Point_Count(s, contours) == 0);
    for (int c = 0; c < contours; ++c) {
        const int points = Get_Imported_Contour_Point_Count(s, c);
        FUZZ_CHECK(points >= 0);
        for (int k = -1; k <= points + 1; ++k) {
            OutlineVector n{1, 0, 0};
            if (Get_Imported_Contour_Edge_Normal(s, c, k, &n)) FUZZ_CHECK(k >= 0 && k < points && Unit(n));
            int kind = 7;
            OutlineVector p{1, 0, 0}, d{1, 0, 0};
            if (!Get_Imported_Contour_Corner(s, c, k, &kind, &p, &d)) {
                FUZZ_CHECK(k < 0 || k > points || points == 0);
                continue;
            }
            FUZZ_CHECK(k >= 0 && k <= points && kind >= -1 && kind <= 1);
            FUZZ_CHECK(p.kind == 0 && Finite(p.y, p.z));
            if (kind != 0) FUZZ_CHECK(Unit(d));
        }
    }
}

void Check_Polygons(int contours) {
    const OutlinePolygonSet* set = Get_Profile_Outline_Polygon_Set();
    FUZZ_CHECK(contours == set->contour_count && contours >= 0);
    FUZZ_CHECK(contours <= set->loop_count || contours == 0);
    FUZZ_CHECK(std::isfinite(set->total_area));
    if (contours == 0) return;
    double y_min, y_max, z_min, z_max;
    FUZZ_CHECK(Get_Profile_Outline_Extents(&y_min, &y_max, &z_min, &z_max) == 1);
    FUZZ_CHECK(Finite(y_min, y_max) && Finite(z_min, z_max) && y_min <= y_max && z_min <= z_max);
    int holes_total = 0;
    for (int c = 0; c < contours; ++c) {
        const int holes = Get_Profile_Outline_Hole_Count(c);
        holes_total += holes;
        FUZZ_CHECK(holes >= 0 && holes < set->loop_count);
        FUZZ_CHECK(set->contours[c].loop->area > 0.0 && std::isfinite(set->contours[c].net_area));
        for (int l = 0; l <= holes; ++l) {
            const int edges = Get_Profile_Outline_Loop_Edge_Count(c, l);
            FUZZ_CHECK(edges >= 0);
            for (int k = 0; k < edges; ++k) {
                double y = NAN, z = NAN, arc = NAN;
                FUZZ_CHECK(Get_Profile_Outline_Point(c, l, k, &y, &z, &arc) == 1);
                FUZZ_CHECK(Finite(y, z) && std::isfinite(arc));
                FUZZ_CHECK(y >= y_min && y <= y_max && z >= z_min && z <= z_max);
            }
            FUZZ_CHECK(Get_Profile_Outline_Point(c, l, edges, nullptr, nullptr, nullptr) == 0);
        }
        FUZZ_CHECK(Get_Profile_Outline_Loop_Edge_Count(c, holes + 1) == 0);
    }
    // A hole belongs to one contour only.
    FUZZ_CHECK(contours + holes_total <= set->loop_count);
}

void Check_Outline_Model(const ImportedSection* s) {
    ProfileOutlineModel* model = Make_Imported_Section_Outline_Model(s);
    if (model == nullptr) return;
    FUZZ_CHECK(model->node_count >= 0 && model->line_count >= 0);
    Calc_Profile_Outline_Model(model);
    for (int i = 0; i < model->line_count; ++i) {
        const ProfileOutlineLine& l = model->lines[i];
        FUZZ_CHECK(l.outline_point_count >= 0);
        for (int k = 0; k < l.outline_point_count; ++k) {
            FUZZ_CHECK(Finite(l.outline_y[k], l.outline_z[k]));
            FUZZ_CHECK(l.outline_y[k] >= model->y_min && l.outline_y[k] <= model->y_max);
            FUZZ_CHECK(l.outline_z[k] >= model->z_min && l.outline_z[k] <= model->z_max);
        }
    }
    for (int mode = 0; mode <= 2; ++mode) Check_Polygons(Calc_Profile_Outline_Polygons(model, mode));
    Free_Profile_Outline_Model(model);
}

void Check_Mesh(const ImportedSection* s) {
    static FILE* sink = std::fopen("/dev/null", "w");
    if (sink == nullptr) std::abort();
    const MemberAxes axes = {{0, 0, 0}, {3, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int mode = 0; mode <= 2; ++mode) {
        const int result = Write_Imported_Section_Mesh(sink, s, 1, mode, &axes);
        FUZZ_CHECK(result == 0 || result == 1);
        if (result == 1) FUZZ_CHECK(Get_Profile_Outline_Contour_Count() == 0);  // a writer that wrote freed the set
    }
}

std::string Text(int type, const std::string& blocks) {
    return "\nOBJECT\n" + std::to_string(type) + " 1000 1001\n\xAE" + std::string("Fuzz                    ") + "\xAF\n" +
           blocks;
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    const std::string line_tail = " 0 0 0 0 1 0 0 0\n";
    return {
        // Box of centre lines 20 x 10, wall 1, with its LINES and NEWLINES blocks.
        Text(1, "NODES 4\n1 0 0\n2 20 0\n3 20 10\n4 0 10\nLINES 4\n1 1 2 1\n2 2 3 1\n3 3 4 1\n4 4 1 1\n"
                "NEWLINES\n1 1 2 0 0 1 1 0 0" + line_tail + "2 2 3 0 0 1 1 0 0" + line_tail +
                "3 3 4 0 0 1 1 0 0" + line_tail + "4 4 1 0 0 1 1 0 0" + line_tail + " -1\nVALUES\n.EY_ 10\n.EZ_ 5\n"),
        // I with root radii, an arc line of a tube, a line of another kind.
        Text(1, "NODES 6\n1 -10 15\n2 0 15\n3 10 15\n4 -10 -15\n5 0 -15\n6 10 -15\nLINES 5\n1 1 2 2\n2 2 3 2\n"
                "3 4 5 2\n4 5 6 2\n5 5 2 1\nNEWLINES\n1 1 2 0 0 2 2 0 0 0 0 0 1.5 1 0 0 0\n"
                "2 2 3 0 0 2 2 0 0 0 1.5 0 0 1 0 0 0\n3 4 5 0 0 2 2 0 0 0 0 1.5 0 1 0 0 0\n"
                "4 5 6 0 0 2 2 0 0 1.5 0 0 0 1 30 45 0\n5 5 2 0 0 1 1 0 0 1.5 1.5 1.5 1.5 1 0 0 0\n"
                "6 1 4 0 0 1 1 3 7 0 0 0 0 1 0 0 0\n -1\n"),
        Text(1, "NODES 2\n1 10 0\n2 -10 0\nNEWLINES\n1 1 2 0 0 1 1 -10 0" + line_tail + "2 2 1 0 0 1 1 -10 0" +
                    line_tail + " -1\n"),
        // Thick-walled: POLYS with arcs and NEWPOLYS with a hole.
        Text(2, "POLYS 1\n4\n1 0 0 0\n2 10 0 0.2\n3 10 10 0\n4 0 10 -0.1\n2\n1 -5 0 0.5\n2 5 0 0.5\n"
                "NEWPOLYS\n1 4\n1 0 0 0\n2 10 0 0\n3 10 10 0.3\n4 0 10 0\n0 4\n1 2 2 0\n2 8 2 0\n3 8 8 0\n4 2 8 0\n"
                " -1 0\nVALUES\n.EY_ 5\n.EZ_ 5\n"),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    if (size > (1u << 20)) return 0;
    Reset_Imported_Sections();
    Reset_Imported_Geometry();
    Get_DWQB_Model()->DWQBOutlineMode = 1;
    ImportedSection* s = New_Imported_Section();
    Set_Imported_Section_Text(s, reinterpret_cast<const char*>(data), static_cast<int>(size));
    Check_Walls(s);
    Check_Contours(s);
    Check_Outline_Model(s);
    Check_Mesh(s);
    Free_Profile_Outline_Polygons();
    Reset_DWQB_Model();
    Reset_Imported_Geometry();
    Reset_Imported_Sections();
    return 0;
}
