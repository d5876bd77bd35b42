// General section model: element headers, constructors, member and section lists, destruction.
//
// Rules kept here: an element added to a section without a positive internal number gets the
// section's largest number + 1 (and is refused when that number is already INT_MAX); a numbered
// element raises the largest number to its own.  Every
// pointer an element holds to another element is matched by one count in the held element's
// header; the functions that store or drop such a pointer adjust the count.  A section owns all
// elements of its lists and frees them in the order groups, lines, edges, nodes.
#include "general_section/general_section_model.h"

#include <climits>
#include <cstring>

#include "base/base.h"

const MaskElementDescriptor MaskStressStrainLineDescriptor = {"Spannungsdehnungslinie", "M", 0};
const MaskElementDescriptor MaskNodeDescriptor = {"Querschnittsknoten", "N", 1};
const MaskElementDescriptor MaskEdgeDescriptor = {"Querschnittskante", "E", 2};
const MaskElementDescriptor MaskGroupDescriptor = {"Querschnittsgruppe", "G", 3};
const MaskElementDescriptor MaskSectionDescriptor = {"Querschnitt", "Q", 4};

namespace {

// Flag word of every new section.
const int SectionDefaultFlags = 0;

template <typename T>
T* Alloc_Element() {
    return static_cast<T*>(Calloc_Mem(MEM_HERE, 1, static_cast<int>(sizeof(T))));
}

void Ref(MaskElementHeader* header) {
    if (header != nullptr) header->reference_count++;
}

void Unref(MaskElementHeader* header) {
    if (header != nullptr) header->reference_count--;
}

// Appends at the end; 1 when the item stands there afterwards.
int Append(PointerArray* array, void* item) {
    if (array == nullptr) return 0;
    int n = Get_Ptr_Array_Count(array);
    Set_Ptr_Array_Item(array, n, item);
    return Get_Ptr_Array_Item(array, n) == item ? 1 : 0;
}

MaskGroup* New_Group(int external_number, MaskStressStrainLine* line, int kind) {
    if (line == nullptr) return nullptr;
    MaskGroup* group = Alloc_Element<MaskGroup>();
    if (group == nullptr) return nullptr;
    Init_Mask_Element_Header(&group->header, &MaskGroupDescriptor, external_number, 0);
    group->kind = kind;
    group->options = MaskCalcOptions{0, 0, 1.0};
    if (kind != MaskCircle) {
        group->members = Create_Ptr_Array(0);
        if (group->members == nullptr) {
            Free_Mem(MEM_HERE, group);
            return nullptr;
        }
    }
    group->line = line;
    Ref(&line->header);
    return group;
}

MaskGroupMember* Add_Member(MaskGroup* group, MaskElementHeader* element, double value) {
    MaskGroupMember* member = Alloc_Element<MaskGroupMember>();
    if (member == nullptr) return nullptr;
    member->element = element;
    member->value = value;
    if (!Append(group->members, member)) {
        Free_Mem(MEM_HERE, member);
        return nullptr;
    }
    Ref(element);
    return member;
}

int Member_Count(const MaskGroup* group, int kind) {
    if (group == nullptr || group->kind != kind || group->members == nullptr) return 0;
    return Get_Ptr_Array_Count(group->members);
}

void* Member_Item(const MaskGroup* group, int kind, int index) {
    if (group == nullptr || group->kind != kind || group->members == nullptr) return nullptr;
    return Get_Ptr_Array_Item(group->members, index);
}

// The seven list operations, shared by the four lists; T begins with its MaskElementHeader.
template <typename T>
int List_Add(MaskSection* section, PointerArray* list, T* element) {
    if (section == nullptr || element == nullptr) return 0;
    MaskElementHeader* h = &element->header;
    if (h->internal_number <= 0 && section->largest_number == INT_MAX) return 0;  // no number left
    if (h->internal_number <= 0)
        h->internal_number = ++section->largest_number;
    else if (h->internal_number > section->largest_number)
        section->largest_number = h->internal_number;
    return Append(list, element);
}

template <typename T>
T* List_Remove(PointerArray* list, int index) {
    if (list == nullptr) return nullptr;
    return static_cast<T*>(Remove_Ptr_Array_Item(list, index));
}

int List_Count(const PointerArray* list) {
    return list == nullptr ? 0 : Get_Ptr_Array_Count(list);
}

template <typename T>
T* List_Item(const PointerArray* list, int index) {
    if (list == nullptr) return nullptr;
    return static_cast<T*>(Get_Ptr_Array_Item(list, index));
}

int List_Index(const PointerArray* list, const void* element) {
    if (element == nullptr) return -1;
    int n = List_Count(list);
    for (int i = 0; i < n; i++)
        if (List_Item<void>(list, i) == element) return i;
    return -1;
}

template <typename T>
T* List_Find(const PointerArray* list, int number, bool internal) {
    int n = List_Count(list);
    for (int i = 0; i < n; i++) {
        T* element = List_Item<T>(list, i);
        if (element == nullptr) continue;
        int value = internal ? element->header.internal_number : element->header.external_number;
        if (value == number) return element;
    }
    return nullptr;
}

void Free_Line_Only(MaskStressStrainLine* line) {
    Free_Mem(MEM_HERE, line->name);
    if (line->reference != nullptr) Unref(&line->reference->header);
    Free_Mem(MEM_HERE, line);
}

void Delete_Mask_Section(MaskSection* section) {
    int n = List_Count(section->groups);
    for (int i = 0; i < n; i++) Free_Mask_Group(List_Item<MaskGroup>(section->groups, i));
    // References between the section's own lines are released before any line is freed.
    n = List_Count(section->lines);
    for (int i = 0; i < n; i++) {
        MaskStressStrainLine* line = List_Item<MaskStressStrainLine>(section->lines, i);
        if (line != nullptr && line->reference != nullptr) {
            Unref(&line->reference->header);
            line->reference = nullptr;
        }
    }
    for (int i = 0; i < n; i++) {
        MaskStressStrainLine* line = List_Item<MaskStressStrainLine>(section->lines, i);
        if (line != nullptr) Free_Line_Only(line);
    }
    n = List_Count(section->edges);
    for (int i = 0; i < n; i++) Free_Mask_Edge(List_Item<MaskEdge>(section->edges, i));
    n = List_Count(section->nodes);
    for (int i = 0; i < n; i++) Free_Mask_Node(List_Item<MaskNode>(section->nodes, i));
    if (section->groups != nullptr) Delete_Ptr_Array(section->groups);
    if (section->lines != nullptr) Delete_Ptr_Array(section->lines);
    if (section->edges != nullptr) Delete_Ptr_Array(section->edges);
    if (section->nodes != nullptr) Delete_Ptr_Array(section->nodes);
    Free_Mem(MEM_HERE, section->hull);
    Free_Mem(MEM_HERE, section);
}

}  // namespace

// ---- headers ----

void Init_Mask_Element_Header(MaskElementHeader* header, const MaskElementDescriptor* descriptor,
                              int external_number, int reference_count) {
    if (header == nullptr) return;
    header->descriptor = descriptor;
    header->external_number = external_number;
    header->internal_number = 0;
    header->reference_count = reference_count;
}

void Set_Mask_Element_Number(MaskElementHeader* header, int number) {
    if (header != nullptr) header->internal_number = number;
}

int Get_Mask_Element_Number(const MaskElementHeader* header) {
    return header == nullptr ? 0 : header->internal_number;
}

int Get_Mask_Element_External_Number(const MaskElementHeader* header) {
    return header == nullptr ? 0 : header->external_number;
}

int Get_Mask_Element_Refs(const MaskElementHeader* header) {
    return header == nullptr ? 0 : header->reference_count;
}

int Ref_Mask_Element(MaskElementHeader* header) {
    if (header == nullptr) return 0;
    return ++header->reference_count;
}

int Unref_Mask_Element(MaskElementHeader* header) {
    if (header == nullptr) return 0;
    return --header->reference_count;
}

const MaskElementDescriptor* Get_Mask_Element_Descriptor(const MaskElementHeader* header) {
    return header == nullptr ? nullptr : header->descriptor;
}

void Set_Mask_Element_Header_Values(MaskElementHeader* header, const MaskElementHeader* read) {
    if (header == nullptr || read == nullptr) return;
    header->descriptor = read->descriptor;
    header->external_number = read->external_number;
    header->internal_number = read->internal_number;
    header->reference_count = 0;
}

// ---- constructors ----

MaskNode* New_Mask_Node(int external_number, double y, double z) {
    MaskNode* node = Alloc_Element<MaskNode>();
    if (node == nullptr) return nullptr;
    Init_Mask_Element_Header(&node->header, &MaskNodeDescriptor, external_number, 0);
    node->y = node->yt = y;
    node->z = node->zt = z;
    return node;
}

MaskEdge* New_Mask_Edge(int external_number, MaskNode* start, MaskNode* end, double sagitta) {
    if (start == nullptr || end == nullptr) return nullptr;
    MaskEdge* edge = Alloc_Element<MaskEdge>();
    if (edge == nullptr) return nullptr;
    Init_Mask_Element_Header(&edge->header, &MaskEdgeDescriptor, external_number, 0);
    edge->start = start;
    edge->end = end;
    Ref(&start->header);
    Ref(&end->header);
    Set_Mask_Edge_Sagitta(edge, sagitta);
    return edge;
}

MaskStressStrainLine* New_Mask_Stress_Strain_Line(int external_number, int function_word,
                                                  const char* name,
                                                  const MaskStressStrainLine* template_line) {
    if (template_line == nullptr) return nullptr;
    MaskStressStrainLine* line = Alloc_Element<MaskStressStrainLine>();
    if (line == nullptr) return nullptr;
    Init_Mask_Element_Header(&line->header, &MaskStressStrainLineDescriptor, external_number, 0);
    line->function_word = function_word;
    if (name != nullptr) {
        line->name = Strdup_Mem(MEM_HERE, name);
        if (line->name == nullptr) {
            Free_Mem(MEM_HERE, line);
            return nullptr;
        }
    }
    std::memcpy(line->parameters, template_line->parameters, sizeof line->parameters);
    line->reference = nullptr;
    line->reference_number = 0;
    line->reference_value = -1.0;
    return line;
}

MaskStressStrainLine* Duplicate_Mask_Stress_Strain_Line(const MaskStressStrainLine* line) {
    if (line == nullptr) return nullptr;
    MaskStressStrainLine* copy = Alloc_Element<MaskStressStrainLine>();
    if (copy == nullptr) return nullptr;
    *copy = *line;
    copy->name = nullptr;
    if (line->name != nullptr) {
        copy->name = Strdup_Mem(MEM_HERE, line->name);
        if (copy->name == nullptr) {
            Free_Mem(MEM_HERE, copy);
            return nullptr;
        }
    }
    if (copy->reference != nullptr) Ref(&copy->reference->header);
    return copy;
}

MaskGroup* New_Mask_Point_Group(int external_number, MaskStressStrainLine* line) {
    return New_Group(external_number, line, MaskPointGroup);
}

MaskGroup* New_Mask_Area(int external_number, MaskStressStrainLine* line) {
    return New_Group(external_number, line, MaskArea);
}

MaskGroup* New_Mask_Line_Group(int external_number, MaskStressStrainLine* line) {
    return New_Group(external_number, line, MaskLineGroup);
}

MaskGroup* New_Mask_Circle(int external_number, MaskStressStrainLine* line, MaskNode* centre,
                           double radius) {
    if (line == nullptr || centre == nullptr) return nullptr;
    MaskGroup* group = New_Group(external_number, line, MaskCircle);
    if (group == nullptr) return nullptr;
    group->centre = centre;
    Ref(&centre->header);
    group->radius = radius;
    return group;
}

MaskSection* New_Mask_Section(int external_number, int user_data_size) {
    if (user_data_size < 0) user_data_size = 0;
    MaskSection* section = static_cast<MaskSection*>(
        Calloc_Mem(MEM_HERE, 1, static_cast<int>(sizeof(MaskSection)) + user_data_size));
    if (section == nullptr) return nullptr;
    Init_Mask_Element_Header(&section->header, &MaskSectionDescriptor, external_number, 0);
    section->flags = SectionDefaultFlags;
    section->user_data_size = user_data_size;
    section->nodes = Create_Ptr_Array(0);
    section->edges = Create_Ptr_Array(0);
    section->lines = Create_Ptr_Array(0);
    section->groups = Create_Ptr_Array(0);
    if (section->nodes == nullptr || section->edges == nullptr || section->lines == nullptr ||
        section->groups == nullptr) {
        Delete_Mask_Section(section);
        return nullptr;
    }
    return section;
}

// ---- element setters ----

int Set_Mask_Node_Coordinates(MaskNode* node, double y, double z) {
    if (node == nullptr) return 0;
    node->y = y;
    node->z = z;
    return 1;
}

int Set_Mask_Edge_Sagitta(MaskEdge* edge, double sagitta) {
    if (edge == nullptr) return 0;
    edge->sagitta = sagitta;
    edge->type = sagitta != 0.0 ? 1 : 0;
    return 1;
}

int Set_Mask_Stress_Strain_Line_Parameters(MaskSection* section, MaskStressStrainLine* line,
                                           const double* parameters) {
    if (line == nullptr || parameters == nullptr) return 0;
    std::memcpy(line->parameters, parameters, sizeof line->parameters);
    if (section != nullptr) section->flags &= ~MaskLinesCompiled;
    return 1;
}

int Copy_Mask_Stress_Strain_Line(MaskStressStrainLine* destination,
                                 const MaskStressStrainLine* source) {
    if (destination == nullptr || source == nullptr) return 0;
    if (destination == source) return 1;
    char* name = nullptr;
    if (source->name != nullptr) {
        name = Strdup_Mem(MEM_HERE, source->name);
        if (name == nullptr) return 0;
    }
    Free_Mem(MEM_HERE, destination->name);
    if (destination->reference != nullptr) Unref(&destination->reference->header);
    destination->name = name;
    destination->function_word = source->function_word;
    std::memcpy(destination->parameters, source->parameters, sizeof destination->parameters);
    destination->reference = source->reference;
    destination->reference_value = source->reference_value;
    destination->reference_number = source->reference_number;
    if (destination->reference != nullptr) Ref(&destination->reference->header);
    return 1;
}

int Set_Mask_Stress_Strain_Line_Reference(MaskStressStrainLine* line,
                                          MaskStressStrainLine* referenced, double value) {
    if (line == nullptr) return 0;
    if (line->reference != nullptr) Unref(&line->reference->header);
    line->reference = nullptr;
    line->reference_number = 0;
    line->reference_value = value;
    if (referenced != nullptr) {
        line->reference = referenced;
        line->reference_number = referenced->header.internal_number;
        Ref(&referenced->header);
    }
    return 1;
}

int Set_Mask_Group_Line(MaskGroup* group, MaskStressStrainLine* line) {
    if (group == nullptr || line == nullptr) return 0;
    if (group->line != line) {
        if (group->line != nullptr) Unref(&group->line->header);
        group->line = line;
        Ref(&line->header);
    }
    return 1;
}

// ---- group members ----

MaskGroupMember* Add_Mask_Point(MaskGroup* group, MaskNode* node, double area) {
    if (group == nullptr || node == nullptr || group->kind != MaskPointGroup) return nullptr;
    return Add_Member(group, &node->header, area);
}

MaskGroupMember* Add_Mask_Line_Member(MaskGroup* group, MaskEdge* edge, double thickness) {
    if (group == nullptr || edge == nullptr || group->kind != MaskLineGroup) return nullptr;
    return Add_Member(group, &edge->header, thickness);
}

int Add_Edge_To_Mask_Area(MaskGroup* group, MaskEdge* edge) {
    if (group == nullptr || edge == nullptr || group->kind != MaskArea) return 0;
    if (!Append(group->members, edge)) return 0;
    Ref(&edge->header);
    return 1;
}

int Set_Mask_Member_Value(MaskGroupMember* member, double value) {
    if (member == nullptr) return 0;
    member->value = value;
    return 1;
}

int Set_Mask_Circle_Radius(MaskGroup* group, double radius) {
    if (group == nullptr || group->kind != MaskCircle) return 0;
    group->radius = radius;
    return 1;
}

int Get_Mask_Point_Count(const MaskGroup* group) {
    return Member_Count(group, MaskPointGroup);
}

MaskGroupMember* Get_Mask_Point(const MaskGroup* group, int index) {
    return static_cast<MaskGroupMember*>(Member_Item(group, MaskPointGroup, index));
}

int Get_Mask_Area_Edge_Count(const MaskGroup* group) {
    return Member_Count(group, MaskArea);
}

MaskEdge* Get_Mask_Area_Edge(const MaskGroup* group, int index) {
    return static_cast<MaskEdge*>(Member_Item(group, MaskArea, index));
}

int Get_Mask_Line_Member_Count(const MaskGroup* group) {
    return Member_Count(group, MaskLineGroup);
}

MaskGroupMember* Get_Mask_Line_Member(const MaskGroup* group, int index) {
    return static_cast<MaskGroupMember*>(Member_Item(group, MaskLineGroup, index));
}

// ---- section lists ----

int Add_Mask_Node(MaskSection* section, MaskNode* node) {
    return section == nullptr ? 0 : List_Add(section, section->nodes, node);
}
MaskNode* Remove_Mask_Node(MaskSection* section, int index) {
    return section == nullptr ? nullptr : List_Remove<MaskNode>(section->nodes, index);
}
int Get_Mask_Node_Count(const MaskSection* section) {
    return section == nullptr ? 0 : List_Count(section->nodes);
}
int Get_Mask_Node_Index(const MaskSection* section, const MaskNode* node) {
    return section == nullptr ? -1 : List_Index(section->nodes, node);
}
MaskNode* Get_Mask_Node(const MaskSection* section, int index) {
    return section == nullptr ? nullptr : List_Item<MaskNode>(section->nodes, index);
}
MaskNode* Find_Mask_Node(const MaskSection* section, int external_number) {
    return section == nullptr ? nullptr : List_Find<MaskNode>(section->nodes, external_number, false);
}
MaskNode* Find_Mask_Node_By_Number(const MaskSection* section, int number) {
    return section == nullptr ? nullptr : List_Find<MaskNode>(section->nodes, number, true);
}

int Add_Mask_Edge(MaskSection* section, MaskEdge* edge) {
    return section == nullptr ? 0 : List_Add(section, section->edges, edge);
}
MaskEdge* Remove_Mask_Edge(MaskSection* section, int index) {
    return section == nullptr ? nullptr : List_Remove<MaskEdge>(section->edges, index);
}
int Get_Mask_Edge_Count(const MaskSection* section) {
    return section == nullptr ? 0 : List_Count(section->edges);
}
int Get_Mask_Edge_Index(const MaskSection* section, const MaskEdge* edge) {
    return section == nullptr ? -1 : List_Index(section->edges, edge);
}
MaskEdge* Get_Mask_Edge(const MaskSection* section, int index) {
    return section == nullptr ? nullptr : List_Item<MaskEdge>(section->edges, index);
}
MaskEdge* Find_Mask_Edge(const MaskSection* section, int external_number) {
    return section == nullptr ? nullptr : List_Find<MaskEdge>(section->edges, external_number, false);
}
MaskEdge* Find_Mask_Edge_By_Number(const MaskSection* section, int number) {
    return section == nullptr ? nullptr : List_Find<MaskEdge>(section->edges, number, true);
}

int Add_Mask_Stress_Strain_Line(MaskSection* section, MaskStressStrainLine* line) {
    return section == nullptr ? 0 : List_Add(section, section->lines, line);
}
MaskStressStrainLine* Remove_Mask_Stress_Strain_Line(MaskSection* section, int index) {
    return section == nullptr ? nullptr : List_Remove<MaskStressStrainLine>(section->lines, index);
}
int Get_Mask_Stress_Strain_Line_Count(const MaskSection* section) {
    return section == nullptr ? 0 : List_Count(section->lines);
}
int Get_Mask_Stress_Strain_Line_Index(const MaskSection* section,
                                      const MaskStressStrainLine* line) {
    return section == nullptr ? -1 : List_Index(section->lines, line);
}
MaskStressStrainLine* Get_Mask_Stress_Strain_Line(const MaskSection* section, int index) {
    return section == nullptr ? nullptr : List_Item<MaskStressStrainLine>(section->lines, index);
}
MaskStressStrainLine* Find_Mask_Stress_Strain_Line(const MaskSection* section,
                                                   int external_number) {
    if (section == nullptr) return nullptr;
    return List_Find<MaskStressStrainLine>(section->lines, external_number, false);
}
MaskStressStrainLine* Find_Mask_Stress_Strain_Line_By_Number(const MaskSection* section,
                                                             int number) {
    if (section == nullptr) return nullptr;
    return List_Find<MaskStressStrainLine>(section->lines, number, true);
}

int Add_Mask_Group(MaskSection* section, MaskGroup* group) {
    return section == nullptr ? 0 : List_Add(section, section->groups, group);
}
MaskGroup* Remove_Mask_Group(MaskSection* section, int index) {
    return section == nullptr ? nullptr : List_Remove<MaskGroup>(section->groups, index);
}
int Get_Mask_Group_Count(const MaskSection* section) {
    return section == nullptr ? 0 : List_Count(section->groups);
}
int Get_Mask_Group_Index(const MaskSection* section, const MaskGroup* group) {
    return section == nullptr ? -1 : List_Index(section->groups, group);
}
MaskGroup* Get_Mask_Group(const MaskSection* section, int index) {
    return section == nullptr ? nullptr : List_Item<MaskGroup>(section->groups, index);
}
MaskGroup* Find_Mask_Group(const MaskSection* section, int external_number) {
    return section == nullptr ? nullptr : List_Find<MaskGroup>(section->groups, external_number, false);
}
MaskGroup* Find_Mask_Group_By_Number(const MaskSection* section, int number) {
    return section == nullptr ? nullptr : List_Find<MaskGroup>(section->groups, number, true);
}

// ---- section state ----

void* Get_Mask_Section_User_Data(MaskSection* section) {
    if (section == nullptr || section->user_data_size <= 0) return nullptr;
    return section + 1;
}

int Set_Mask_Section_Mode(MaskSection* section, int on) {
    if (section == nullptr) return 0;
    int previous = (section->flags & MaskHullLimitPlanes) != 0 ? 1 : 0;
    if (on)
        section->flags |= MaskHullLimitPlanes;
    else
        section->flags &= ~MaskHullLimitPlanes;
    section->flags &= ~MaskHullValid;
    return previous;
}

int Clear_Mask_Section_Status(MaskSection* section, int mask) {
    if (section == nullptr) return 0;
    section->flags &= ~(mask & 0x10007);
    return 1;
}

// ---- destruction ----

void Free_Mask_Section(MaskSection* section) {
    if (section == nullptr || (section->flags & MaskKeepSection) != 0) return;
    Delete_Mask_Section(section);
}

void Free_Mask_Node(MaskNode* node) {
    Free_Mem(MEM_HERE, node);
}

void Free_Mask_Edge(MaskEdge* edge) {
    if (edge == nullptr) return;
    if (edge->start != nullptr) Unref(&edge->start->header);
    if (edge->end != nullptr) Unref(&edge->end->header);
    Free_Mem(MEM_HERE, edge);
}

void Free_Mask_Stress_Strain_Line(MaskStressStrainLine* line) {
    if (line != nullptr) Free_Line_Only(line);
}

void Free_Mask_Group(MaskGroup* group) {
    if (group == nullptr) return;
    if (group->kind == MaskCircle) {
        if (group->centre != nullptr) Unref(&group->centre->header);
    } else if (group->members != nullptr) {
        int n = Get_Ptr_Array_Count(group->members);
        for (int i = 0; i < n; i++) {
            void* item = Get_Ptr_Array_Item(group->members, i);
            if (item == nullptr) continue;
            if (group->kind == MaskArea) {
                Unref(&static_cast<MaskEdge*>(item)->header);
            } else {
                MaskGroupMember* member = static_cast<MaskGroupMember*>(item);
                Unref(member->element);
                Free_Mem(MEM_HERE, member);
            }
        }
        Delete_Ptr_Array(group->members);
    }
    if (group->line != nullptr) Unref(&group->line->header);
    Free_Mem(MEM_HERE, group);
}
