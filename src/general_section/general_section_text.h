// Text form of the general section model: writing a section element by element, reading it
// back, and readable dumps for diagnostics.
//
// Every element starts with its header line "letter external internal"; references between
// elements are internal numbers, resolved through the section's lists when reading.  Doubles
// are written with "%.6g".  The record order of a section: "Q" header, node count and nodes,
// edge count and edges, line count and lines, group count and groups.  Group options, own
// strain states, section options, transformation and derived data are not written.
#pragma once

#include <cstdio>

#include "general_section/general_section_model.h"

// Writers: 1 on success, 0 for a null argument, a missing member or a failed write.
int Write_Mask_Element_Header(FILE* stream, const MaskElementHeader* header);
int Write_Mask_Node(FILE* stream, const MaskNode* node);
int Write_Mask_Edge(FILE* stream, const MaskEdge* edge);
int Write_Mask_Stress_Strain_Line(FILE* stream, const MaskStressStrainLine* line);
int Write_Mask_Group(FILE* stream, const MaskGroup* group);
int Write_Mask_Section(FILE* stream, const MaskSection* section);

// Reads a header "letter external internal" (letter at most 20 characters); 1 when all three
// were read and the letter is the descriptor's; header gets descriptor, numbers, count 0.
int Read_Mask_Element_Header(FILE* stream, const MaskElementDescriptor* descriptor,
                             MaskElementHeader* header);
// Readers: the new element (appended to the section when one is given) or null; a failed
// element is freed, elements read before stay in the section.  Names hold at most 99
// characters; a longer name is a read error.
MaskNode* Read_Mask_Node(FILE* stream, MaskSection* section);                          // may be null
MaskEdge* Read_Mask_Edge(FILE* stream, MaskSection* section);                          // required
MaskStressStrainLine* Read_Mask_Stress_Strain_Line(FILE* stream, MaskSection* section);  // may be null
MaskGroup* Read_Mask_Group(FILE* stream, MaskSection* section);                        // required
// A whole section (New_Mask_Section (0, 0)); null and the section freed on any failure.
MaskSection* Read_Mask_Section(FILE* stream);

// Dumps (nothing for null arguments).
void Dump_Mask_Element_Header(FILE* stream, const MaskElementHeader* header);
void Dump_Mask_Node(FILE* stream, const MaskNode* node);
void Dump_Mask_Edge(FILE* stream, const MaskEdge* edge);
void Dump_Mask_Stress_Strain_Line(FILE* stream, const MaskStressStrainLine* line);
void Dump_Mask_Group(FILE* stream, const MaskGroup* group);
void Dump_Mask_Section(FILE* stream, const MaskSection* section);
