// Wall and contour geometry of imported sections.
//
// State: two caches, each holding one section from a successful load until the next load: the
// wall cache (nodes relative to the centroid, lines with their thickness and node positions) and
// the contour cache (the contours' points relative to the centroid, arcs already replaced by
// chords).  Each cache keeps a copy of the text it was loaded from, so a load of the same entry
// after its text changed loads again instead of answering from the old text.
#include "section_engine/imported_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "section_engine/imported_rows_internal.h"

namespace {

constexpr double kHalfSqrt2 = 0.7071067811865475;  // 1/sqrt(2): the bisector of a right angle
constexpr double kMinSagittaRatio = 0.00001;  // an arc flatter than this is raised to it
constexpr double kStraightCorner = 0.04;      // |a + b|^2 at or below: the corner is straight

struct WallLine {
    int number;
    double t;
    int start, end;  // positions in the node table
};

struct ContourPoint {
    double y, z;
    double arc_factor;  // of the edge that starts at the point; 0 straight
};

struct Walls {
    const ImportedSection* section = nullptr;
    std::string text;
    std::vector<ImportedNodeRow> nodes;
    std::vector<WallLine> lines;
};

struct Contours {
    const ImportedSection* section = nullptr;
    std::string text;
    std::vector<std::vector<ContourPoint>> contours;
};

Walls walls;
Contours contours;

std::string Text_Of(const ImportedSection* section) {
    return section->text != nullptr ? std::string(section->text) : std::string();
}

// Reads the walls into the cache; the count of lines, or -1 on failure.
int Read_Walls(const ImportedSection* section) {
    double ey = 0.0, ez = 0.0;
    if (!Get_Imported_Centroid(section, &ey, &ez)) return -1;
    if (!Read_Imported_Nodes(section, ey, ez, &walls.nodes)) return -1;
    int m = 0;
    if (!Find_Imported_Section_Block(section, "LINES", &m)) return -1;
    if (m < 1) return 0;
    if (walls.nodes.empty()) return -1;
    for (int k = 0; k < m; ++k) {
        WallLine line{};
        int start = 0, end = 0;
        if (Scan_Imported_Row(Next_Imported_Section_Line(), "iiid", &line.number, &start, &end, &line.t) != 4) return -1;
        line.start = Find_Imported_Node(walls.nodes, start);
        line.end = Find_Imported_Node(walls.nodes, end);
        if (line.start < 0 || line.end < 0) return -1;
        walls.lines.push_back(line);
    }
    return m;
}

// The wall line's start A, unit direction u, unit normal n (u turned a quarter turn clockwise)
// and half thickness h; false when the line is not there or has zero length.
bool Wall_Frame(const ImportedSection* section, int line, double a[2], double u[2], double n[2], double* h) {
    if (section == nullptr || section != walls.section || line < 0 || line >= static_cast<int>(walls.lines.size()))
        return false;
    const WallLine& l = walls.lines[line];
    const ImportedNodeRow& A = walls.nodes[l.start];
    const ImportedNodeRow& E = walls.nodes[l.end];
    const double dy = E.y - A.y, dz = E.z - A.z;
    const double length = std::hypot(dy, dz);
    if (!(length > 0.0)) return false;
    a[0] = A.y;
    a[1] = A.z;
    u[0] = dy / length;
    u[1] = dz / length;
    n[0] = dz / length;
    n[1] = -dy / length;
    *h = l.t / 2.0;
    return true;
}

// Replaces the arcs of one contour by chords: m points on each arc, inserted after its start.
void Replace_Arcs(std::vector<ContourPoint>& points) {
    std::vector<ContourPoint> out;
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const ContourPoint P = points[i];
        out.push_back(P);
        if (P.arc_factor == 0.0) continue;
        const ContourPoint& Q = points[(i + 1) % count];
        const double dy = Q.y - P.y, dz = Q.z - P.z;
        const double c = std::hypot(dy, dz);
        if (!(c > 0.0)) continue;
        const double ny = dz / c, nz = -dy / c;  // right of P -> Q
        double s = P.arc_factor * c;
        if (std::fabs(s) < kMinSagittaRatio * c) s = kMinSagittaRatio * c;
        const double r = std::fabs(s);
        const double R = r / 2.0 + c * c / (8.0 * r);
        const double phi = 2.0 * std::atan2(c, c * c / (4.0 * r) - r);
        const double sign = s > 0.0 ? 1.0 : -1.0;
        // A positive sagitta bulges to the left, so the centre lies to the right (minor arc).
        const double cy = (P.y + Q.y) / 2.0 + sign * (R - r) * ny;
        const double cz = (P.z + Q.z) / 2.0 + sign * (R - r) * nz;
        const int m = std::max(3, static_cast<int>(5.0 * phi));
        for (int k = 1; k <= m; ++k) {
            const double angle = -sign * k * phi / (m + 1);
            const double ca = std::cos(angle), sa = std::sin(angle);
            const double py = P.y - cy, pz = P.z - cz;
            out.push_back({cy + ca * py - sa * pz, cz + sa * py + ca * pz, 0.0});
        }
    }
    points.swap(out);
}

// Reads the contours into the cache; the count, or -1 on failure.
int Read_Contours(const ImportedSection* section) {
    double ey = 0.0, ez = 0.0;
    if (!Get_Imported_Centroid(section, &ey, &ez)) return -1;
    int p = 0;
    if (!Find_Imported_Section_Block(section, "POLYS", &p)) return -1;
    if (p >= IMPORTED_CONTOURS_MAX) p = IMPORTED_CONTOURS_MAX - 1;
    for (int c = 0; c <= p; ++c) {
        int k = 0;
        if (Scan_Imported_Row(Next_Imported_Section_Line(), "i", &k) != 1 || k < 0) return -1;
        std::vector<ContourPoint> points;
        for (int j = 0; j < k; ++j) {
            int number = 0;
            ContourPoint point{};
            if (Scan_Imported_Row(Next_Imported_Section_Line(), "iddd", &number, &point.y, &point.z, &point.arc_factor) != 4)
                return -1;
            point.y -= ey;
            point.z -= ez;
            points.push_back(point);
        }
        contours.contours.push_back(std::move(points));
    }
    for (auto& points : contours.contours) Replace_Arcs(points);
    return static_cast<int>(contours.contours.size());
}

// Loads the section into the cache through read (the count, or -1 on failure) unless it is loaded
// with this text already; then count gives the kept count.  A failed load empties the cache.
template <typename Cache>
int Load_Cached(Cache& cache, const ImportedSection* section, int (*read)(const ImportedSection*), int (*count)()) {
    if (section == nullptr) return 0;
    if (section == cache.section && Text_Of(section) == cache.text) return count();
    cache = Cache{};
    const int n = read(section);
    if (n < 0) {
        cache = Cache{};
        return 0;
    }
    cache.section = section;
    cache.text = Text_Of(section);
    return n;
}

int Wall_Count() { return static_cast<int>(walls.lines.size()); }
int Contour_Count() { return static_cast<int>(contours.contours.size()); }

const std::vector<ContourPoint>* Loaded_Contour(const ImportedSection* section, int contour) {
    if (section == nullptr || section != contours.section || contour < 0 ||
        contour >= static_cast<int>(contours.contours.size()))
        return nullptr;
    return &contours.contours[contour];
}

}  // namespace

int Load_Imported_Section_Lines(const ImportedSection* section) {
    return Load_Cached(walls, section, Read_Walls, Wall_Count);
}

int Get_Imported_Line_Side_Count(const ImportedSection* section, int line) {
    if (section == nullptr || section != walls.section || line < 0 || line >= static_cast<int>(walls.lines.size()))
        return 0;
    return IMPORTED_WALL_SIDES;
}

int Get_Imported_Line_Side_Normal(const ImportedSection* section, int line, int side, OutlineVector* normal) {
    double a[2], u[2], n[2], h = 0.0;
    if (side < 0 || side > IMPORTED_WALL_SIDES || normal == nullptr || !Wall_Frame(section, line, a, u, n, &h)) return 0;
    // Sides in turn: +h n, the end, -h n, the start.
    const double sy[4] = {n[0], u[0], -n[0], -u[0]};
    const double sz[4] = {n[1], u[1], -n[1], -u[1]};
    normal->kind = 0;
    normal->y = sy[side % IMPORTED_WALL_SIDES];
    normal->z = sz[side % IMPORTED_WALL_SIDES];
    return 1;
}

int Get_Imported_Line_Corner(const ImportedSection* section, int line, int corner, int* kind, OutlineVector* point,
                             OutlineVector* direction) {
    double a[2], u[2], n[2], h = 0.0;
    if (corner < 0 || corner > IMPORTED_WALL_SIDES || kind == nullptr || point == nullptr || direction == nullptr ||
        !Wall_Frame(section, line, a, u, n, &h))
        return 0;
    const WallLine& l = walls.lines[line];
    const ImportedNodeRow& E = walls.nodes[l.end];
    // Corners 0 to 3: start +h n, end +h n, end -h n, start -h n; the bisectors point away from
    // the wall along both of their sides.
    const double py[4] = {a[0] + h * n[0], E.y + h * n[0], E.y - h * n[0], a[0] - h * n[0]};
    const double pz[4] = {a[1] + h * n[1], E.z + h * n[1], E.z - h * n[1], a[1] - h * n[1]};
    const double dy[4] = {n[0] - u[0], n[0] + u[0], u[0] - n[0], -u[0] - n[0]};
    const double dz[4] = {n[1] - u[1], n[1] + u[1], u[1] - n[1], -u[1] - n[1]};
    const int k = corner % IMPORTED_WALL_SIDES;
    *kind = 1;
    *point = {0, py[k], pz[k]};
    *direction = {0, dy[k] * kHalfSqrt2, dz[k] * kHalfSqrt2};
    return 1;
}

int Load_Imported_Section_Contours(const ImportedSection* section) {
    return Load_Cached(contours, section, Read_Contours, Contour_Count);
}

int Get_Imported_Contour_Point_Count(const ImportedSection* section, int contour) {
    const std::vector<ContourPoint>* points = Loaded_Contour(section, contour);
    return points != nullptr ? static_cast<int>(points->size()) : 0;
}

int Get_Imported_Contour_Edge_Normal(const ImportedSection* section, int contour, int edge, OutlineVector* normal) {
    const std::vector<ContourPoint>* points = Loaded_Contour(section, contour);
    if (points == nullptr || normal == nullptr || edge < 0 || edge >= static_cast<int>(points->size())) return 0;
    const ContourPoint& P = (*points)[edge];
    const ContourPoint& Q = (*points)[(edge + 1) % points->size()];
    const double length = std::hypot(Q.y - P.y, Q.z - P.z);
    if (!(length > 0.0)) return 0;
    *normal = {0, (Q.z - P.z) / length, (P.y - Q.y) / length};
    return 1;
}

int Get_Imported_Contour_Corner(const ImportedSection* section, int contour, int corner, int* kind,
                                OutlineVector* point, OutlineVector* direction) {
    const std::vector<ContourPoint>* points = Loaded_Contour(section, contour);
    if (points == nullptr || kind == nullptr || point == nullptr || direction == nullptr || points->empty()) return 0;
    const int count = static_cast<int>(points->size());
    if (corner < 0 || corner > count) return 0;
    const int i = corner % count;
    const ContourPoint& P = (*points)[i];
    const ContourPoint& B = (*points)[(i + count - 1) % count];
    const ContourPoint& N = (*points)[(i + 1) % count];
    point->kind = 0;
    point->y = P.y;
    point->z = P.z;
    direction->kind = 0;
    const double la = std::hypot(P.y - B.y, P.z - B.z), lb = std::hypot(P.y - N.y, P.z - N.z);
    if (!(la > 0.0) || !(lb > 0.0)) {
        *kind = 0;
        return 1;
    }
    const double ay = (P.y - B.y) / la, az = (P.z - B.z) / la;
    const double by = (P.y - N.y) / lb, bz = (P.z - N.z) / lb;
    const double sy = ay + by, sz = az + bz;
    *kind = sz * (ay - by) - sy * (az - bz) > 0.0 ? -1 : 1;
    const double s2 = sy * sy + sz * sz;
    if (s2 > kStraightCorner) {
        const double s = std::sqrt(s2) * *kind;
        direction->y = sy / s;
        direction->z = sz / s;
    } else {
        *kind = 0;
        direction->y = sy;
        direction->z = sz;
    }
    return 1;
}

void Reset_Imported_Geometry(void) {
    walls = Walls{};
    contours = Contours{};
}
