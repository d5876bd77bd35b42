// Section extrusion mesh: side faces and end caps of the outline polygons swept along a member,
// and the mesh of an imported section.
//
// State: none of its own; the writers use and free the program-wide outline polygon set.
#include "section_engine/section_mesh.h"

#include <cmath>
#include <vector>

#include "section_engine/imported_rows_internal.h"

namespace {

constexpr double kCmToM = 0.01;
constexpr double kHalfSqrt2 = 0.7071067811865475;  // 1/sqrt(2): the vertex normal leans 45 degrees
constexpr int kVertexFlagEdge = 0;
constexpr int kVertexFlagCap = 1;
constexpr int kVertexFlagHoleStart = 999;

struct Vec3 {
    double x, y, z;
};

Vec3 Section_Vector(const MemberAxes& a, double y, double z) {
    return {y * a.y[0] + z * a.z[0], y * a.y[1] + z * a.z[1], y * a.y[2] + z * a.z[2]};
}

// The section point (y, z) in cm at the member point P.
Vec3 Place(const double P[3], const MemberAxes& a, double y, double z) {
    const Vec3 v = Section_Vector(a, y, z);
    return {P[0] + v.x * kCmToM, P[1] + v.y * kCmToM, P[2] + v.z * kCmToM};
}

// The unit normal (right of the edge's direction) of the edge from 1 to 2; left as it is when the
// edge has zero length.
void Edge_Normal(double y1, double z1, double y2, double z2, double* ny, double* nz) {
    *ny = z2 - z1;
    *nz = y1 - y2;
    const double length = std::hypot(*ny, *nz);
    if (length > 0.0) {
        *ny /= length;
        *nz /= length;
    }
}

void Write_Vector(FILE* stream, const Vec3& v) { std::fprintf(stream, "%.5f %.5f %.5f\n", v.x, v.y, v.z); }

void Write_Vertex(FILE* stream, int flag, const Vec3& p, const Vec3& n) {
    std::fprintf(stream, " %d %.5f %.5f %.5f %.5f %.5f %.5f\n", flag, p.x, p.y, p.z, n.x, n.y, n.z);
}

// A loop point with the unit normal (right of the edge's direction) of the edge that starts at it.
struct LoopPoint {
    double y, z;
    double ny, nz;
};

std::vector<LoopPoint> Loop_Points(int contour, int loop) {
    std::vector<LoopPoint> points;
    const int n = Get_Profile_Outline_Loop_Edge_Count(contour, loop);
    for (int k = 0; k < n; ++k) {
        LoopPoint p{};
        if (Get_Profile_Outline_Point(contour, loop, k, &p.y, &p.z, nullptr)) points.push_back(p);
    }
    for (std::size_t k = 0; k < points.size(); ++k) {
        LoopPoint& p = points[k];
        const LoopPoint& q = points[(k + 1) % points.size()];
        Edge_Normal(p.y, p.z, q.y, q.z, &p.ny, &p.nz);
    }
    return points;
}

void Write_Side_Faces(FILE* stream, int colour, const MemberAxes& a, const std::vector<LoopPoint>& points) {
    const std::size_t n = points.size();
    for (std::size_t k = 0; k < n; ++k) {
        const LoopPoint& p = points[k];
        const LoopPoint& q = points[(k + 1) % n];
        const Vec3 normal = Section_Vector(a, p.ny * kCmToM, p.nz * kCmToM);
        const Vec3 zero{0.0, 0.0, 0.0};
        std::fprintf(stream, "4 %d 1\n", colour);
        Write_Vector(stream, normal);
        Write_Vertex(stream, kVertexFlagEdge, Place(a.start, a, p.y, p.z), zero);
        Write_Vertex(stream, kVertexFlagEdge, Place(a.start, a, q.y, q.z), zero);
        Write_Vertex(stream, kVertexFlagEdge, Place(a.end, a, q.y, q.z), zero);
        Write_Vertex(stream, kVertexFlagEdge, Place(a.end, a, p.y, p.z), zero);
    }
}

// The cap of one contour with its holes at the start (side -1) or the end (side +1).
void Write_Cap(FILE* stream, int colour, const MemberAxes& a, int contour, double side) {
    const int holes = Get_Profile_Outline_Hole_Count(contour);
    std::vector<std::vector<LoopPoint>> loops;
    int vertices = 0;
    for (int l = 0; l <= holes; ++l) {
        loops.push_back(Loop_Points(contour, l));
        vertices += static_cast<int>(loops.back().size());
    }
    if (holes > 0) vertices += 1 + 2 * holes;
    const double* P = side < 0.0 ? a.start : a.end;
    const Vec3 zero{0.0, 0.0, 0.0};
    std::fprintf(stream, "%d %d 0\n", vertices, colour);
    Write_Vector(stream, {side * a.x[0] * kCmToM, side * a.x[1] * kCmToM, side * a.x[2] * kCmToM});
    for (int l = 0; l <= holes; ++l) {
        const std::vector<LoopPoint>& points = loops[l];
        const std::size_t n = points.size();
        for (std::size_t k = 0; k < n; ++k) {
            const LoopPoint& p = points[k];
            const Vec3 s = Section_Vector(a, p.ny, p.nz);
            const double f = kCmToM * kHalfSqrt2;
            const Vec3 normal{(s.x + side * a.x[0]) * f, (s.y + side * a.x[1]) * f, (s.z + side * a.x[2]) * f};
            Write_Vertex(stream, l > 0 && k == 0 ? kVertexFlagHoleStart : kVertexFlagCap, Place(P, a, p.y, p.z), normal);
        }
        if (holes == 0 || n == 0) continue;
        // The loops of a cap with holes are joined through their first points.
        Write_Vertex(stream, kVertexFlagEdge, Place(P, a, points[0].y, points[0].z), zero);
        if (l > 0 && !loops[0].empty())
            Write_Vertex(stream, kVertexFlagHoleStart, Place(P, a, loops[0][0].y, loops[0][0].z), zero);
    }
}

// The mesh of the current set; frees the set.
void Write_Current_Set(FILE* stream, int colour, const MemberAxes& a) {
    const int contours = Get_Profile_Outline_Contour_Count();
    for (int c = 0; c < contours; ++c)
        for (int l = 0; l <= Get_Profile_Outline_Hole_Count(c); ++l) Write_Side_Faces(stream, colour, a, Loop_Points(c, l));
    for (double side : {-1.0, 1.0})
        for (int c = 0; c < contours; ++c) Write_Cap(stream, colour, a, c, side);
    Free_Profile_Outline_Polygons();
}

struct PolygonRow {
    double y, z, arc_factor;
};

struct NewPolygon {
    int flag;
    std::vector<PolygonRow> points;
};

// Reads the NEWPOLYS contours from the cursor up to the first negative flag, a row without a header or the end of
// the text; false when a point count is negative or a point row cannot be read.
bool Read_New_Polygons(std::vector<NewPolygon>* polygons) {
    for (const char* line = Next_Imported_Section_Line(); line != nullptr; line = Next_Imported_Section_Line()) {
        NewPolygon polygon{};
        int k = 0;
        if (Scan_Imported_Row(line, "ii", &polygon.flag, &k) != 2 || polygon.flag < 0) break;
        if (k < 0) return false;
        for (int j = 0; j < k; ++j) {
            int number = 0;
            PolygonRow row{};
            if (Scan_Imported_Row(Next_Imported_Section_Line(), "iddd", &number, &row.y, &row.z, &row.arc_factor) != 4)
                return false;
            polygon.points.push_back(row);
        }
        polygons->push_back(std::move(polygon));
    }
    return true;
}

}  // namespace

void Write_Section_Extrusion_Mesh(const ProfileOutlineModel* model, FILE* stream, int colour, int mode,
                                  const MemberAxes* axes) {
    if (stream == nullptr || axes == nullptr) return;
    if (model != nullptr && Calc_Profile_Outline_Polygons(model, mode) == 0) return;
    Write_Current_Set(stream, colour, *axes);
}

int Write_Imported_Section_Mesh(FILE* stream, const ImportedSection* section, int colour, int mode,
                                const MemberAxes* axes) {
    if (section == nullptr || stream == nullptr || axes == nullptr) return 0;
    if (Get_Imported_Section_Type(section) == IMPORTED_SECTION_THIN_WALLED) {
        ProfileOutlineModel* model = Make_Imported_Section_Outline_Model(section);
        if (model == nullptr) return 0;
        Write_Section_Extrusion_Mesh(model, stream, colour, mode, axes);
        Free_Profile_Outline_Model(model);
        return 1;
    }
    if (!Find_Imported_Section_Block(section, "NEWPOLYS", nullptr)) {
        Write_Current_Set(stream, colour, *axes);
        return 1;
    }
    std::vector<NewPolygon> polygons;
    double ey = 0.0, ez = 0.0;
    if (!Read_New_Polygons(&polygons) || !Get_Imported_Centroid(section, &ey, &ez)) return 0;
    if (!Begin_Profile_Outline_Polygons(static_cast<int>(polygons.size()), mode)) return 0;
    for (const NewPolygon& polygon : polygons) {
        Next_Profile_Outline_Polygon();
        const std::size_t n = polygon.points.size();
        for (std::size_t i = 0; i < n; ++i) {
            const PolygonRow& p = polygon.points[i];
            const PolygonRow& q = polygon.points[(i + 1) % n];
            // The arc factor is the sagitta per chord length.
            Add_Profile_Outline_Point(p.y - ey, p.z - ez, p.arc_factor * std::hypot(q.y - p.y, q.z - p.z));
        }
        Close_Profile_Outline_Polygon(polygon.flag != 0 ? 1 : -1);
    }
    End_Profile_Outline_Polygons();
    Write_Current_Set(stream, colour, *axes);
    return 1;
}
