// Cross-section descriptor: the section library's description of one member cross-section, a
// rolled profile named from the catalogue, a parametric standard shape with its dimensions
// (constant or tapered along the member) or a section imported from the cross-section program;
// its initialisers, copies, text form and conversions, and the input of one section calculation
// at a position x along the member, which the section generator consumes.
//
// A descriptor holds one reference on its imported section.  The initialisers release the old one
// (except Init_Section_Descriptor); an owner that drops a descriptor otherwise calls
// Release_Section_Descriptor first.  Dimensions are in cm.
#pragma once

#include <cstdio>

#include "section_engine/imported_sections.h"
#include "section_engine/section_generator.h"

enum {
    DESCRIPTOR_SETTINGS = 10,
    DESCRIPTOR_VALUES = 10,
    DESCRIPTOR_DIMENSIONS = 10,
    DESCRIPTOR_NAME_SIZE = 36,   // 35 characters and the terminator
    DESCRIPTOR_KIND_IMPORTED = 999,
    DESCRIPTOR_LAST_SHAPE = 12,
    DESCRIPTOR_DATABASE_POSITION = 0x10000,  // family position of a profile from the profile database
    DESCRIPTOR_PIPE_DATABASE_FAMILY = 4096,
    DESCRIPTOR_FLAT_DATABASE_FAMILY = 4097,
};

// Shape kinds of a parametric descriptor.
enum {
    DESCRIPTOR_I = 0,               // I with equal flanges
    DESCRIPTOR_RECTANGULAR_HOLLOW = 1,
    DESCRIPTOR_CHANNEL = 2,
    DESCRIPTOR_T = 3,
    DESCRIPTOR_ANGLE = 4,
    DESCRIPTOR_Z = 5,
    DESCRIPTOR_ROUND_TUBE = 6,
    DESCRIPTOR_BOX_OVERHANGING = 7,  // two webs, top and bottom plates overhanging them
    DESCRIPTOR_TOP_PLATE_ON_WEBS = 8,  // top plate over two webs on separate bottom flanges
    DESCRIPTOR_BOX_INNER_PLATE = 9,  // top plate overhanging two webs, bottom plate between them
    DESCRIPTOR_FLAT_BAR = 10,
    DESCRIPTOR_ROUND_BAR = 11,
    DESCRIPTOR_I_UNEQUAL = 12,
};

// Positions of the int settings.
enum {
    DESCRIPTOR_PARAMETRIC = 0,   // 0 rolled profile by name, 1 parametric shape
    DESCRIPTOR_FAMILY = 1,       // profile family (Get_Profile_Family_Name)
    DESCRIPTOR_POSITION = 2,     // position in the family; round tube: diameter index
    DESCRIPTOR_TAPERED = 3,
    DESCRIPTOR_THICKNESS = 4,    // thickness index of a round tube
    DESCRIPTOR_CATALOGUE = 5,    // Get_Rolled_Profile_Values of the name
    DESCRIPTOR_TURNED = 7,       // the profile is turned over ('-' before the name)
};

// Positions of the section parameter vector (P0 .. P9) through which a rolled profile and the
// shapes convert into each other.
enum { DESCRIPTOR_PARAMETERS = 10 };

struct SectionDescriptor {
    int kind;      // DESCRIPTOR_I .. DESCRIPTOR_I_UNEQUAL, or DESCRIPTOR_KIND_IMPORTED
    int owner_a;   // passed on into the calculation input (5 by default)
    int owner_b;   // kept (110 by default)
    int settings[DESCRIPTOR_SETTINGS];
    double values[DESCRIPTOR_VALUES];  // kept and written, not used (180, 1, 0 ... by default)
    double start[DESCRIPTOR_DIMENSIONS];  // d0 .. d9 at the start of the member
    double end[DESCRIPTOR_DIMENSIONS];    // at its end (equal to start unless tapered)
    char name[DESCRIPTOR_NAME_SIZE];
    ImportedSection* section;  // one reference held, or null
};

// ---- Initialisers, copies ----
// The defaults: kind 0, rolled IPE300 (family 5, position 32, catalogue number 311), owners 5 and
// 110, all dimensions 0, no imported section (an old reference is not released).  1, 0 for null.
int Init_Section_Descriptor(SectionDescriptor* d);
// Releases the old reference, sets the defaults with the owners a and b; with a name (at most 35
// characters) refreshes the descriptor from the catalogue.  Returns 1.
int Init_Section_Descriptor_Profile(SectionDescriptor* d, int a, int b, const char* name);
// Releases the old reference, sets the defaults with the owners, the kind, the parametric flag 1
// and the tapered flag (0 or 1); with both vectors (P and Q, ten doubles each) sets the
// dimensions from them.  Returns 1.
int Init_Section_Descriptor_Shape(SectionDescriptor* d, int a, int b, int kind, int tapered, const double* P,
                                  const double* Q);
// Releases the old reference, sets the defaults, kind 999, the owners, and takes a reference on
// the section (null allowed).  Returns 1.
int Init_Section_Descriptor_Imported(SectionDescriptor* d, int a, int b, ImportedSection* section);
// Copies every field and takes one more reference on the imported section (the destination's
// own reference is not released).  1, 0 for a null argument.
int Copy_Section_Descriptor(SectionDescriptor* destination, const SectionDescriptor* source);
// Gives back the reference on the imported section (the pointer becomes null).
void Release_Section_Descriptor(SectionDescriptor* d);

// ---- Text form ----
// Reads a descriptor written by Write_Section_Descriptor; 1, or 0 on a short field, an empty
// name, or an imported descriptor whose stored position names no section of the list (the
// descriptor is then unchanged).  An earlier reference is not released.
int Read_Section_Descriptor(FILE* stream, SectionDescriptor* d);
// Writes the text form; 1, or 0 on a write error.
int Write_Section_Descriptor(FILE* stream, const SectionDescriptor* d);

// ---- Positions along the member ----
// The dimension i at the position x (0 start, 1 end): (1 - x) start + x end when tapered, else
// the start dimension.
double Get_Section_Descriptor_Dimension(const SectionDescriptor* d, int i, double x);
// For a tapered descriptor, the start and end dimensions become those at a and b.  Returns 1.
int Restrict_Section_Descriptor(SectionDescriptor* d, double a, double b);
// A copy whose start and end dimensions are both the source's at x.  1, 0 for a null argument.
int Copy_Section_Descriptor_At(SectionDescriptor* destination, const SectionDescriptor* source, double x);

// ---- Calculation ----
// The calculation input at x: header (owner A, catalogue number, type code), the eight
// dimensions d' (zeroed first) and the section text.  1, or 0 for a null argument, an imported
// section without a position in the list, or a kind above 12.
int Make_Section_Calc_Input(const SectionDescriptor* d, double x, SectionCalcHeader* header, float* dims, char* text);
// Makes the input at x and runs the section generator with the placement (three doubles or
// null) and the force-transformation type; an imported section reads the section list file.
// 1 when the generator succeeds, else 0.
int Calc_Section_Descriptor(const SectionDescriptor* d, double x, const double* placement, int force_type);
// The same for an input that exists already.
int Calc_Section_Calc_Input(const double* placement, const SectionCalcHeader* header, const char* text,
                            const float* dims, int force_type);

// ---- Conversions ----
// The parameter vectors P (start) and Q (end; Q = P unless parametric and tapered) of the
// descriptor; the defaults (20, 10, 1, 1, 10, 10, 2, 2, 1, 1) for null, imported, an unknown
// kind or an unknown rolled profile.
void Get_Section_Descriptor_Parameters(const SectionDescriptor* d, double* P, double* Q);
// The dimensions of the descriptor's kind from P (start) and Q (end, when tapered).
void Set_Section_Descriptor_Parameters(SectionDescriptor* d, const double* P, const double* Q);
// A rolled profile: its catalogue number and its dimensions d0, d1, d5, d6 from the catalogue
// (end = start).  Others are left alone.  Returns 1.
int Refresh_Section_Descriptor(SectionDescriptor* d);
// Turns the descriptor into another kind, keeping its dimensions where the kinds share them; a
// rolled profile stays rolled in a family of the new kind where there is one.  Returns 1.
int Set_Section_Descriptor_Kind(int kind, SectionDescriptor* d);
// The shape kind of the name's profile type, -1 for an unknown name.
int Get_Profile_Shape_Kind(const char* name);
// The two sides of a flat bar at x: a rolled flat bar that the catalogue still knows under the
// descriptor's catalogue number (sides swapped when turned), or a parametric one.  1, or 0 with
// both sides 0 for anything else.  Either output may be null.
int Get_Flat_Bar_Size(const SectionDescriptor* d, double x, double* a, double* b);

// ---- The list of imported sections ----
// Reads the plain store of imported sections again and rewrites the section list file; 1 when
// the file was written.
int Reload_Imported_Sections(void);
// Purges the sections that no descriptor uses, writes the store and rewrites the section list
// file; 1 when both were written.
int Store_Imported_Sections(void);
// Runs the cross-section program on a copy of the descriptor's imported section, merges the
// answer into the list, moves the descriptor's reference to it, purges and rewrites the section
// list file.  1 when the descriptor holds a section afterwards, 0 for another descriptor.
int Edit_Imported_Section(SectionDescriptor* d);
