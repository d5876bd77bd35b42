// Profile outline model: its tables, the engine run that gives each line's outline, and the model
// of an imported thin-walled section.
//
// State: none of its own; a model owns its node and line tables and each line its outline arrays.
// The calculations use the engine's one static model.
#include "section_engine/profile_outline_model.h"

#include <algorithm>
#include <vector>

#include "base/base.h"
#include "section_engine/dwqb_analysis.h"
#include "section_engine/dwqb_model.h"
#include "section_engine/dwqb_outlines.h"
#include "section_engine/imported_rows_internal.h"
#include "section_engine/profile_outline_model_internal.h"

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr int kOutlineSlots = 10;
constexpr int kEdgeSlotRight = 2;  // the edge v = -1
constexpr int kEdgeSlotLeft = 7;   // the edge v = +1

// Points of one present segment in a line's outline arrays: its start and inner division points.
int Segment_Point_Count(int slot, const DWQBOutlineSegment& s) {
    if (!(s.flags & DWQB_SEGMENT_CURVED)) return 1;
    const int k = s.point_count;
    if (slot == kEdgeSlotRight || slot == kEdgeSlotLeft) return k >= 2 ? 2 * k : 1;
    return std::max(k, 1);
}

void Free_Line_Outline(ProfileOutlineLine* line) {
    Free_Mem(MEM_HERE, line->outline_y);
    Free_Mem(MEM_HERE, line->outline_z);
    line->outline_y = line->outline_z = nullptr;
    line->outline_point_count = 0;
}

// Takes the line's outline points from the engine's line with the same index.
void Keep_Line_Outline(ProfileOutlineLine* line, int index) {
    Free_Line_Outline(line);
    const DWQBOutlineSegment* segments = Get_DWQB_Line_Outline(index);
    if (segments == nullptr) return;
    int count = 0;
    for (int slot = 0; slot < kOutlineSlots; ++slot)
        if (Is_Outline_Segment_Present(segments[slot].flags)) count += Segment_Point_Count(slot, segments[slot]);
    if (count == 0) return;
    line->outline_y = static_cast<double*>(Alloc_Mem(MEM_HERE, count * static_cast<int>(sizeof(double))));
    line->outline_z = static_cast<double*>(Alloc_Mem(MEM_HERE, count * static_cast<int>(sizeof(double))));
    if (line->outline_y == nullptr || line->outline_z == nullptr) {
        Free_Line_Outline(line);
        return;
    }
    int k = 0;
    for (int slot = 0; slot < kOutlineSlots; ++slot) {
        const DWQBOutlineSegment& s = segments[slot];
        if (!Is_Outline_Segment_Present(s.flags)) continue;
        const int p = Segment_Point_Count(slot, s);
        for (int j = 0; j < p; ++j, ++k) Calc_DWQB_Outline_Segment_Point(-1.0 + j * 2.0 / p, &s, &line->outline_y[k], &line->outline_z[k]);
    }
    line->outline_point_count = count;
}

// One row of a NEWLINES block, the values that the model takes.
struct NewLinesRow {
    int start, end, kind;
    double t_a, t_e, arc_height;
    double cut_start, cut_end;
    double radius_start_plus, radius_start_minus, radius_end_plus, radius_end_minus;
};

// Reads the NEWLINES rows of kind 0 up to the row with a negative line number, a row that does
// not begin with a number, or the end of the text; false when the block is missing or a row that
// begins with a line number cannot be read whole.
bool Read_New_Lines(const ImportedSection* section, std::vector<NewLinesRow>* rows) {
    if (!Find_Imported_Section_Block(section, "NEWLINES", nullptr)) return false;
    for (const char* line = Next_Imported_Section_Line(); line != nullptr; line = Next_Imported_Section_Line()) {
        int number = 0, unused = 0;
        if (Scan_Imported_Row(line, "i", &number) != 1 || number < 0) break;
        NewLinesRow r{};
        if (Scan_Imported_Row(line, "iiiiidddiddddidd", &number, &r.start, &r.end, &unused, &unused, &r.t_a, &r.t_e,
                              &r.arc_height, &r.kind, &r.radius_start_plus, &r.radius_start_minus,
                              &r.radius_end_plus, &r.radius_end_minus, &unused, &r.cut_start, &r.cut_end) != 16)
            return false;
        if (r.kind == 0) rows->push_back(r);
    }
    return true;
}

}  // namespace

bool Is_Outline_Segment_Present(unsigned int flags) {
    return (flags & DWQB_SEGMENT_SET) && !(flags & DWQB_SEGMENT_EMPTY);
}

int Analyse_Profile_Outline_Model(const ProfileOutlineModel* model) {
    Empty_DWQB_Model();
    for (int i = 0; i < model->node_count; ++i) {
        const ProfileOutlineNode& n = model->nodes[i];
        if (n.use_count > 0) Add_DWQB_Node(i, n.y, n.z);
    }
    for (int i = 0; i < model->line_count; ++i) {
        const ProfileOutlineLine& l = model->lines[i];
        const double values[DWQB_INPUT_VALUES] = {l.t_a,
                                                  l.t_e,
                                                  l.arc_height,
                                                  l.cut_start * kRadiansPerDegree,
                                                  l.cut_end * kRadiansPerDegree,
                                                  l.radius_start_plus,
                                                  l.radius_start_minus,
                                                  l.radius_end_plus,
                                                  l.radius_end_minus};
        Add_DWQB_Line(i, 0, l.start_node, l.end_node, values);
    }
    return Calc_DWQB_Model();
}

ProfileOutlineModel* New_Profile_Outline_Model(int node_count, int line_count) {
    if (node_count < 0 || line_count < 0) return nullptr;
    ProfileOutlineModel* model = static_cast<ProfileOutlineModel*>(Calloc_Mem(MEM_HERE, 1, sizeof(ProfileOutlineModel)));
    if (model == nullptr) return nullptr;
    model->node_count = node_count;
    model->line_count = line_count;
    model->nodes = static_cast<ProfileOutlineNode*>(Calloc_Mem(MEM_HERE, std::max(node_count, 1), sizeof(ProfileOutlineNode)));
    model->lines = static_cast<ProfileOutlineLine*>(Calloc_Mem(MEM_HERE, std::max(line_count, 1), sizeof(ProfileOutlineLine)));
    if (model->nodes == nullptr || model->lines == nullptr) {
        Free_Profile_Outline_Model(model);
        return nullptr;
    }
    return model;
}

int Set_Profile_Outline_Node(ProfileOutlineModel* model, int index, double y, double z) {
    if (model == nullptr || index < 0 || index >= model->node_count) return 0;
    model->nodes[index].y = y;
    model->nodes[index].z = z;
    return 1;
}

int Set_Profile_Outline_Line(ProfileOutlineModel* model, int index, int start_node, int end_node, double arc_height,
                             double t_a, double t_e, double cut_start, double cut_end, double radius_start_plus,
                             double radius_end_plus, double radius_start_minus, double radius_end_minus) {
    if (model == nullptr || index < 0 || index >= model->line_count || start_node < 0 ||
        start_node >= model->node_count || end_node < 0 || end_node >= model->node_count)
        return 0;
    ProfileOutlineLine& l = model->lines[index];
    l.start_node = start_node;
    l.end_node = end_node;
    l.arc_height = arc_height;
    l.t_a = t_a;
    l.t_e = t_e;
    l.cut_start = cut_start;
    l.cut_end = cut_end;
    l.radius_start_plus = radius_start_plus;
    l.radius_end_plus = radius_end_plus;
    l.radius_start_minus = radius_start_minus;
    l.radius_end_minus = radius_end_minus;
    ++model->nodes[start_node].use_count;
    ++model->nodes[end_node].use_count;
    return 1;
}

void Calc_Profile_Outline_Model(ProfileOutlineModel* model) {
    if (model == nullptr) return;
    Analyse_Profile_Outline_Model(model);
    bool any = false;
    for (int i = 0; i < model->line_count; ++i) {
        ProfileOutlineLine* line = &model->lines[i];
        Keep_Line_Outline(line, i);
        for (int k = 0; k < line->outline_point_count; ++k) {
            const double y = line->outline_y[k], z = line->outline_z[k];
            if (!any) {
                model->y_min = model->y_max = y;
                model->z_min = model->z_max = z;
                any = true;
            }
            model->y_min = std::min(model->y_min, y);
            model->y_max = std::max(model->y_max, y);
            model->z_min = std::min(model->z_min, z);
            model->z_max = std::max(model->z_max, z);
        }
    }
    if (!any) model->y_min = model->y_max = model->z_min = model->z_max = 0.0;
}

void Free_Profile_Outline_Model(ProfileOutlineModel* model) {
    if (model == nullptr) return;
    if (model->lines != nullptr)
        for (int i = 0; i < model->line_count; ++i) Free_Line_Outline(&model->lines[i]);
    Free_Mem(MEM_HERE, model->nodes);
    Free_Mem(MEM_HERE, model->lines);
    Free_Mem(MEM_HERE, model);
}

ProfileOutlineModel* Make_Imported_Section_Outline_Model(const ImportedSection* section) {
    std::vector<NewLinesRow> lines;
    if (!Read_New_Lines(section, &lines)) return nullptr;
    double ey = 0.0, ez = 0.0;
    std::vector<ImportedNodeRow> nodes;
    if (!Get_Imported_Centroid(section, &ey, &ez) || !Read_Imported_Nodes(section, ey, ez, &nodes)) return nullptr;
    ProfileOutlineModel* model = New_Profile_Outline_Model(static_cast<int>(nodes.size()), static_cast<int>(lines.size()));
    if (model == nullptr) return nullptr;
    for (int i = 0; i < model->node_count; ++i) Set_Profile_Outline_Node(model, i, nodes[i].y, nodes[i].z);
    for (int j = 0; j < model->line_count; ++j) {
        const NewLinesRow& r = lines[j];
        // A line that names a node without a NODES row is a read error, not a line to node 0.
        const int start = Find_Imported_Node(nodes, r.start), end = Find_Imported_Node(nodes, r.end);
        if (start < 0 || end < 0) {
            Free_Profile_Outline_Model(model);
            return nullptr;
        }
        Set_Profile_Outline_Line(model, j, start, end, r.arc_height, r.t_a, r.t_e, r.cut_start, r.cut_end,
                                 r.radius_start_plus, r.radius_end_plus, r.radius_start_minus, r.radius_end_minus);
    }
    return model;
}
