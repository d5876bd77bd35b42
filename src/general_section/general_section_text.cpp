// Text form of the general section model: writers, readers and dumps.
//
// No state.  Readers are bounded to their buffers: a letter token longer than 20 characters
// or a name longer than 99 characters makes the read fail instead of running past the buffer.
// A stress-strain line is written with bit 0x400000 in its word (a parameter count follows
// unless the line is built-in) and bit 0x800000 when it refers to another line; both bits are
// cleared again in the word read.
#include "general_section/general_section_text.h"

#include <cctype>
#include <cstring>

#include "base/base.h"
#include "general_section/general_section_laws.h"

namespace {

enum { WordHasCount = 0x400000, WordHasReference = 0x800000 };
const int LetterSize = 20;  // characters of the letter token

bool Ok(int printed) {
    return printed >= 0;
}

// The name between 0xAE and 0xAF into a buffer of 100; 0 when the opening byte is missing,
// the name is longer than 99 characters or the closing byte is missing.
int Read_Name(FILE* stream, char* buffer) {
    int c;
    do c = std::fgetc(stream);
    while (c != EOF && std::isspace(c));
    if (c != 0xAE) return 0;
    std::ungetc(c, stream);
    int n = Read_Guillemet_String(stream, buffer);
    if (n >= 99) {
        c = std::fgetc(stream);
        if (c != 0xAF) return 0;  // longer than the buffer
    } else if (std::feof(stream)) {
        return 0;  // no closing byte
    }
    return 1;
}

int Write_Members(FILE* stream, const MaskGroup* group) {
    switch (group->kind) {
        case MaskPointGroup:
        case MaskLineGroup: {
            bool points = group->kind == MaskPointGroup;
            int n = points ? Get_Mask_Point_Count(group) : Get_Mask_Line_Member_Count(group);
            if (!Ok(std::fprintf(stream, "%d\n", n))) return 0;
            for (int i = 0; i < n; i++) {
                const MaskGroupMember* m =
                    points ? Get_Mask_Point(group, i) : Get_Mask_Line_Member(group, i);
                if (m == nullptr || m->element == nullptr) return 0;
                if (!Ok(std::fprintf(stream, "%d %.6g\n", m->element->internal_number, m->value)))
                    return 0;
            }
            return 1;
        }
        case MaskArea: {
            int n = Get_Mask_Area_Edge_Count(group);
            if (!Ok(std::fprintf(stream, "%d\n", n))) return 0;
            for (int i = 0; i < n; i++) {
                const MaskEdge* e = Get_Mask_Area_Edge(group, i);
                if (e == nullptr || !Ok(std::fprintf(stream, "%d\n", e->header.internal_number)))
                    return 0;
            }
            return 1;
        }
        case MaskCircle:
            if (group->centre == nullptr) return 0;
            return Ok(std::fprintf(stream, "%d %.6g\n", group->centre->header.internal_number,
                                   group->radius));
        default:
            return 0;
    }
}

// Count and that many members of a point or line group: (element number, value).
int Read_Members(FILE* stream, MaskSection* section, MaskGroup* group) {
    int n;
    if (std::fscanf(stream, " %d", &n) != 1 || n < 0) return 0;
    for (int i = 0; i < n; i++) {
        int number;
        double value;
        if (std::fscanf(stream, " %d %lf", &number, &value) != 2) return 0;
        if (group->kind == MaskPointGroup) {
            MaskNode* node = Find_Mask_Node_By_Number(section, number);
            if (node == nullptr || Add_Mask_Point(group, node, value) == nullptr) return 0;
        } else {
            MaskEdge* edge = Find_Mask_Edge_By_Number(section, number);
            if (edge == nullptr || Add_Mask_Line_Member(group, edge, value) == nullptr) return 0;
        }
    }
    return 1;
}

int Read_Area_Edges(FILE* stream, MaskSection* section, MaskGroup* group) {
    int n;
    if (std::fscanf(stream, " %d", &n) != 1 || n < 0) return 0;
    for (int i = 0; i < n; i++) {
        int number;
        if (std::fscanf(stream, " %d", &number) != 1) return 0;
        MaskEdge* edge = Find_Mask_Edge_By_Number(section, number);
        if (edge == nullptr || !Add_Edge_To_Mask_Area(group, edge)) return 0;
    }
    return 1;
}

int Read_Count(FILE* stream, int* n) {
    return std::fscanf(stream, " %d", n) == 1 && *n >= 0;
}

}  // namespace

// ---- writers ----

int Write_Mask_Element_Header(FILE* stream, const MaskElementHeader* header) {
    if (stream == nullptr || header == nullptr || header->descriptor == nullptr) return 0;
    return Ok(std::fprintf(stream, "%s %d %d\n", header->descriptor->letter,
                           header->external_number, header->internal_number));
}

int Write_Mask_Node(FILE* stream, const MaskNode* node) {
    if (stream == nullptr || node == nullptr) return 0;
    if (!Write_Mask_Element_Header(stream, &node->header)) return 0;
    return Ok(std::fprintf(stream, "%.6g %.6g\n", node->y, node->z));
}

int Write_Mask_Edge(FILE* stream, const MaskEdge* edge) {
    if (stream == nullptr || edge == nullptr || edge->start == nullptr || edge->end == nullptr)
        return 0;
    if (!Write_Mask_Element_Header(stream, &edge->header)) return 0;
    return Ok(std::fprintf(stream, "%d %d %d %.6g\n", edge->type,
                           edge->start->header.internal_number,
                           edge->end->header.internal_number, edge->sagitta));
}

int Write_Mask_Stress_Strain_Line(FILE* stream, const MaskStressStrainLine* line) {
    if (stream == nullptr || line == nullptr) return 0;
    if (!Write_Mask_Element_Header(stream, &line->header)) return 0;
    int word = line->function_word | WordHasCount;
    if (line->reference != nullptr) word |= WordHasReference;
    if (!Ok(std::fprintf(stream, "%d ", word))) return 0;
    if (Write_Guillemet_String(stream, line->name != nullptr ? line->name : "???") != 0) return 0;
    if (!Ok(std::fprintf(stream, "\n"))) return 0;
    if ((word & MaskLineBuiltIn) == 0) {
        if (!Ok(std::fprintf(stream, " %d", 14))) return 0;
        for (double p : line->parameters)
            if (!Ok(std::fprintf(stream, " %.6g", p))) return 0;
        if (!Ok(std::fprintf(stream, "\n"))) return 0;
    }
    if ((word & WordHasReference) != 0 &&
        !Ok(std::fprintf(stream, " %lf %d\n", line->reference_value,
                         line->reference->header.internal_number)))
        return 0;
    return 1;
}

int Write_Mask_Group(FILE* stream, const MaskGroup* group) {
    if (stream == nullptr || group == nullptr || group->line == nullptr) return 0;
    if (!Write_Mask_Element_Header(stream, &group->header)) return 0;
    if (!Ok(std::fprintf(stream, "%d %d\n", group->kind, group->line->header.internal_number)))
        return 0;
    return Write_Members(stream, group);
}

int Write_Mask_Section(FILE* stream, const MaskSection* section) {
    if (stream == nullptr || section == nullptr) return 0;
    if (!Write_Mask_Element_Header(stream, &section->header)) return 0;
    int n = Get_Mask_Node_Count(section);
    if (!Ok(std::fprintf(stream, "%d\n", n))) return 0;
    for (int i = 0; i < n; i++)
        if (!Write_Mask_Node(stream, Get_Mask_Node(section, i))) return 0;
    n = Get_Mask_Edge_Count(section);
    if (!Ok(std::fprintf(stream, "%d\n", n))) return 0;
    for (int i = 0; i < n; i++)
        if (!Write_Mask_Edge(stream, Get_Mask_Edge(section, i))) return 0;
    n = Get_Mask_Stress_Strain_Line_Count(section);
    if (!Ok(std::fprintf(stream, "%d\n", n))) return 0;
    for (int i = 0; i < n; i++)
        if (!Write_Mask_Stress_Strain_Line(stream, Get_Mask_Stress_Strain_Line(section, i)))
            return 0;
    n = Get_Mask_Group_Count(section);
    if (!Ok(std::fprintf(stream, "%d\n", n))) return 0;
    for (int i = 0; i < n; i++)
        if (!Write_Mask_Group(stream, Get_Mask_Group(section, i))) return 0;
    return std::ferror(stream) ? 0 : 1;
}

// ---- readers ----

int Read_Mask_Element_Header(FILE* stream, const MaskElementDescriptor* descriptor,
                             MaskElementHeader* header) {
    if (stream == nullptr || descriptor == nullptr || header == nullptr) return 0;
    char letter[LetterSize + 1];
    if (std::fscanf(stream, " %20s", letter) != 1) return 0;
    int next = std::fgetc(stream);
    if (next != EOF && !std::isspace(next)) return 0;  // token longer than the buffer
    int external, internal;
    if (std::fscanf(stream, " %d %d", &external, &internal) != 2) return 0;
    if (std::strcmp(letter, descriptor->letter) != 0) return 0;
    header->descriptor = descriptor;
    header->external_number = external;
    header->internal_number = internal;
    header->reference_count = 0;
    return 1;
}

MaskNode* Read_Mask_Node(FILE* stream, MaskSection* section) {
    MaskElementHeader h;
    if (!Read_Mask_Element_Header(stream, &MaskNodeDescriptor, &h)) return nullptr;
    double y, z;
    if (std::fscanf(stream, " %lf %lf", &y, &z) != 2) return nullptr;
    MaskNode* node = New_Mask_Node(h.external_number, y, z);
    if (node == nullptr) return nullptr;
    Set_Mask_Element_Header_Values(&node->header, &h);
    if (section != nullptr && !Add_Mask_Node(section, node)) {
        Free_Mask_Node(node);
        return nullptr;
    }
    return node;
}

MaskEdge* Read_Mask_Edge(FILE* stream, MaskSection* section) {
    if (section == nullptr) return nullptr;
    MaskElementHeader h;
    if (!Read_Mask_Element_Header(stream, &MaskEdgeDescriptor, &h)) return nullptr;
    int type, start, end;
    double sagitta;
    if (std::fscanf(stream, " %d %d %d %lf", &type, &start, &end, &sagitta) != 4) return nullptr;
    // the type follows from the sagitta
    MaskEdge* edge = New_Mask_Edge(h.external_number, Find_Mask_Node_By_Number(section, start),
                                   Find_Mask_Node_By_Number(section, end), sagitta);
    if (edge == nullptr) return nullptr;
    Set_Mask_Element_Header_Values(&edge->header, &h);
    if (!Add_Mask_Edge(section, edge)) {
        Free_Mask_Edge(edge);
        return nullptr;
    }
    return edge;
}

MaskStressStrainLine* Read_Mask_Stress_Strain_Line(FILE* stream, MaskSection* section) {
    MaskElementHeader h;
    if (!Read_Mask_Element_Header(stream, &MaskStressStrainLineDescriptor, &h)) return nullptr;
    int word;
    if (std::fscanf(stream, " %i", &word) != 1) return nullptr;
    char name[100];
    if (!Read_Name(stream, name)) return nullptr;

    MaskStressStrainLine block{};  // the parameters, as template of the new line
    if ((word & MaskLineBuiltIn) != 0) {
        const MaskStressStrainLine* built_in = Find_Built_In_Stress_Strain_Line(name);
        if (built_in == nullptr) return nullptr;
        std::memcpy(block.parameters, built_in->parameters, sizeof block.parameters);
    } else {
        int count = 10;  // files without a count hold ten values
        if ((word & WordHasCount) != 0 && std::fscanf(stream, " %d", &count) != 1) return nullptr;
        for (int i = 0; i < count; i++) {
            double value;
            if (std::fscanf(stream, " %lf", &value) != 1) return nullptr;
            if (i < 14) block.parameters[i] = value;
        }
    }
    MaskStressStrainLine* line = New_Mask_Stress_Strain_Line(
        h.external_number, word & ~(WordHasCount | WordHasReference), name, &block);
    if (line == nullptr) return nullptr;
    Set_Mask_Element_Header_Values(&line->header, &h);
    if ((word & WordHasReference) != 0) {
        double value;
        int number;
        if (std::fscanf(stream, " %lf %d", &value, &number) != 2) {
            Free_Mask_Stress_Strain_Line(line);
            return nullptr;
        }
        line->reference_value = value;
        line->reference_number = number;
        if (number > 0 && section != nullptr) {
            MaskStressStrainLine* referenced = Find_Mask_Stress_Strain_Line_By_Number(section, number);
            if (referenced == nullptr) {
                Free_Mask_Stress_Strain_Line(line);
                return nullptr;
            }
            Set_Mask_Stress_Strain_Line_Reference(line, referenced, value);
        }
    }
    if (section != nullptr && !Add_Mask_Stress_Strain_Line(section, line)) {
        Free_Mask_Stress_Strain_Line(line);
        return nullptr;
    }
    return line;
}

MaskGroup* Read_Mask_Group(FILE* stream, MaskSection* section) {
    if (section == nullptr) return nullptr;
    MaskElementHeader h;
    if (!Read_Mask_Element_Header(stream, &MaskGroupDescriptor, &h)) return nullptr;
    int kind, line_number;
    if (std::fscanf(stream, " %d %d", &kind, &line_number) != 2) return nullptr;
    MaskStressStrainLine* line = Find_Mask_Stress_Strain_Line_By_Number(section, line_number);
    if (line == nullptr) return nullptr;
    MaskGroup* group = nullptr;
    int ok = 0;
    switch (kind) {
        case MaskPointGroup:
        case MaskLineGroup:
            group = kind == MaskPointGroup ? New_Mask_Point_Group(h.external_number, line)
                                           : New_Mask_Line_Group(h.external_number, line);
            ok = group != nullptr && Read_Members(stream, section, group);
            break;
        case MaskArea:
            group = New_Mask_Area(h.external_number, line);
            ok = group != nullptr && Read_Area_Edges(stream, section, group);
            break;
        case MaskCircle: {
            int centre;
            double radius;
            if (std::fscanf(stream, " %d %lf", &centre, &radius) != 2) return nullptr;
            group = New_Mask_Circle(h.external_number, line,
                                    Find_Mask_Node_By_Number(section, centre), radius);
            ok = group != nullptr;
            break;
        }
        default:
            return nullptr;
    }
    if (ok) {
        Set_Mask_Element_Header_Values(&group->header, &h);
        ok = Add_Mask_Group(section, group);
    }
    if (!ok) {
        Free_Mask_Group(group);
        return nullptr;
    }
    return group;
}

MaskSection* Read_Mask_Section(FILE* stream) {
    if (stream == nullptr) return nullptr;
    MaskElementHeader h;
    if (!Read_Mask_Element_Header(stream, &MaskSectionDescriptor, &h)) return nullptr;
    MaskSection* section = New_Mask_Section(0, 0);
    if (section == nullptr) return nullptr;
    Set_Mask_Element_Header_Values(&section->header, &h);
    int n;
    bool ok = Read_Count(stream, &n);
    for (int i = 0; ok && i < n; i++) ok = Read_Mask_Node(stream, section) != nullptr;
    ok = ok && Read_Count(stream, &n);
    for (int i = 0; ok && i < n; i++) ok = Read_Mask_Edge(stream, section) != nullptr;
    ok = ok && Read_Count(stream, &n);
    for (int i = 0; ok && i < n; i++) ok = Read_Mask_Stress_Strain_Line(stream, section) != nullptr;
    ok = ok && Read_Count(stream, &n);
    for (int i = 0; ok && i < n; i++) ok = Read_Mask_Group(stream, section) != nullptr;
    if (!ok) {
        Free_Mask_Section(section);
        return nullptr;
    }
    return section;
}

// ---- dumps ----

void Dump_Mask_Element_Header(FILE* stream, const MaskElementHeader* header) {
    if (stream == nullptr || header == nullptr || header->descriptor == nullptr) return;
    std::fprintf(stream, " %s %d (%d, R%d)\n", header->descriptor->name, header->external_number,
                 header->internal_number, header->reference_count);
}

void Dump_Mask_Node(FILE* stream, const MaskNode* node) {
    if (stream == nullptr || node == nullptr) return;
    Dump_Mask_Element_Header(stream, &node->header);
    std::fprintf(stream, "     y = %.6g, z = %.6g\n", node->y, node->z);
}

void Dump_Mask_Edge(FILE* stream, const MaskEdge* edge) {
    if (stream == nullptr || edge == nullptr) return;
    Dump_Mask_Element_Header(stream, &edge->header);
    std::fprintf(stream, "     type = %d, anf = %d, end = %d, stich = %.6g\n", edge->type,
                 Get_Mask_Element_External_Number(edge->start ? &edge->start->header : nullptr),
                 Get_Mask_Element_External_Number(edge->end ? &edge->end->header : nullptr),
                 edge->sagitta);
}

void Dump_Mask_Stress_Strain_Line(FILE* stream, const MaskStressStrainLine* line) {
    if (stream == nullptr || line == nullptr) return;
    Dump_Mask_Element_Header(stream, &line->header);
    int word = line->function_word;
    std::fprintf(stream, "     typ = %d, fkt = %d (%s)\n", word & MaskLineTypeMask,
                 static_cast<int>(static_cast<unsigned>(word) >> 24),
                 (word & MaskLineBuiltIn) != 0 ? "extern" : "intern");
    std::fprintf(stream, "     name = %s\n", line->name != nullptr ? line->name : "???");
    const double* p = line->parameters;
    std::fprintf(stream, "     betaD = %.6g (Druckfestigkeit in kN/m2)\n", p[0]);
    std::fprintf(stream, "     betaZ = %.6g (Zugfestigkeit in kN/m2)\n", p[1]);
    std::fprintf(stream, "     epsD = %.6g (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n",
                 p[2]);
    std::fprintf(stream, "     epsZ = %.6g (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n",
                 p[3]);
    std::fprintf(stream, "     epsu = %.6g (Grenzdehnung in mm/m)\n", p[4]);
    std::fprintf(stream, "     epsV = %.6g (Vordehnung in mm/m)\n", p[5]);
    std::fprintf(stream, "     exponent = %.6g (Exponent bis zum Erreichen der Rechenfestigkeit)\n",
                 p[6]);
    std::fprintf(stream, "     steigung = %.6g (Steigung ftd/fyk)\n", p[7]);
}

void Dump_Mask_Group(FILE* stream, const MaskGroup* group) {
    if (stream == nullptr || group == nullptr) return;
    Dump_Mask_Element_Header(stream, &group->header);
    if (group->line != nullptr) Dump_Mask_Element_Header(stream, &group->line->header);
    switch (group->kind) {
        case MaskPointGroup: {
            int n = Get_Mask_Point_Count(group);
            std::fprintf(stream, " Querschnittspunktgruppe mit %d Punkten:\n", n);
            for (int i = 0; i < n; i++) {
                const MaskGroupMember* m = Get_Mask_Point(group, i);
                if (m == nullptr) continue;
                std::fprintf(stream, " Flaeche %.6g bei ", m->value);
                Dump_Mask_Element_Header(stream, m->element);
            }
            break;
        }
        case MaskArea: {
            int n = Get_Mask_Area_Edge_Count(group);
            std::fprintf(stream, " Querschnittsflaeche mit %d Kanten:\n", n);
            for (int i = 0; i < n; i++) {
                const MaskEdge* e = Get_Mask_Area_Edge(group, i);
                if (e != nullptr) Dump_Mask_Element_Header(stream, &e->header);
            }
            break;
        }
        case MaskCircle:
            std::fprintf(stream, " Querschnittskreis mit Radius %.6g und ", group->radius);
            if (group->centre != nullptr) Dump_Mask_Element_Header(stream, &group->centre->header);
            break;
        case MaskLineGroup: {
            int n = Get_Mask_Line_Member_Count(group);
            std::fprintf(stream, " Querschnittsliniengruppe mit %d Linien:\n", n);
            for (int i = 0; i < n; i++) {
                const MaskGroupMember* m = Get_Mask_Line_Member(group, i);
                if (m == nullptr) continue;
                std::fprintf(stream, " Dicke %.6g bei ", m->value);
                Dump_Mask_Element_Header(stream, m->element);
            }
            break;
        }
        default:
            break;
    }
}

void Dump_Mask_Section(FILE* stream, const MaskSection* section) {
    if (stream == nullptr || section == nullptr) return;
    Dump_Mask_Element_Header(stream, &section->header);
    std::fprintf(stream, " Groesste interne Elementnummer: %d\n", section->largest_number);
    int n = Get_Mask_Node_Count(section);
    std::fprintf(stream, " *** %d Querschnittsknoten ***\n", n);
    for (int i = 0; i < n; i++) Dump_Mask_Node(stream, Get_Mask_Node(section, i));
    n = Get_Mask_Edge_Count(section);
    std::fprintf(stream, " *** %d Querschnittskanten ***\n", n);
    for (int i = 0; i < n; i++) Dump_Mask_Edge(stream, Get_Mask_Edge(section, i));
    n = Get_Mask_Stress_Strain_Line_Count(section);
    std::fprintf(stream, " *** %d Spannungsdehnungslinien ***\n", n);
    for (int i = 0; i < n; i++)
        Dump_Mask_Stress_Strain_Line(stream, Get_Mask_Stress_Strain_Line(section, i));
    n = Get_Mask_Group_Count(section);
    std::fprintf(stream, " *** %d Querschnittsgruppen ***\n", n);
    for (int i = 0; i < n; i++) Dump_Mask_Group(stream, Get_Mask_Group(section, i));
}
