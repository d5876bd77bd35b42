// Print-list protocol of imported sections and their screen preview.
//
// A thin-walled section is printed in its drawing form (a figure of its walls with the numbered
// nodes and lines and the axes through the centroid, then tables of the node coordinates and the
// line elements, all in mm) or in its value form (dimensions, centroid and principal-axis angle,
// the drawn outline and the list of section values); a thick-walled section with its section
// values only.  Everything is read from the kept exchange-file text (imported_sections.h) and
// written as raw print-list blocks; nothing is written for a null stream or section, or when a
// block that the form needs is missing or cannot be read.
//
// The value form draws the outline model of the section (profile_outline_model.h), so it needs
// the engine's outline mode and overwrites the engine's model; without an outline it prints the
// drawing form instead.
#pragma once

#include <cstdio>

#include "section_engine/imported_sections.h"

// Flags of the print functions.
enum {
    IMPORTED_PRINT_VALUE_FORM = 1,     // the value form (else the drawing form)
    IMPORTED_PRINT_SHEAR_CENTRE = 2,   // also the shear centre, warping constant and section lengths
    IMPORTED_PRINT_NO_HEADING = 4,     // no heading lines
    IMPORTED_PRINT_MILLIMETRES = 8,    // dimensions of the value form in mm (else cm)
};

// Start value of the graphic factor: the figure's height line is factor x paper width x paper
// height (cm).
constexpr int IMPORTED_SECTION_GRAPHIC_FACTOR = 1710;

// The drawing form of a thin-walled section.
void Print_Imported_Section(FILE* stream, const ImportedSection* section);
// The value form with IMPORTED_PRINT_VALUE_FORM in flags, else the drawing form.
void Print_Imported_Section_Ex(FILE* stream, const ImportedSection* section, int flags);
// Every marked section in list order: a thin-walled one in the form the flags choose, a
// thick-walled one in the thick-walled form; entries that hold no section (type 0) are passed
// over.
void Print_Marked_Imported_Sections(FILE* stream, int flags);
// The same with flags 0.
void Print_Marked_Imported_Sections_Simple(FILE* stream);
// The thick-walled form: the heading and the section values, the principal-axis angle in degrees.
// Nothing for an entry that holds no section.
void Print_Thick_Imported_Section(FILE* stream, const ImportedSection* section);
// Sets the graphic factor (kept for the run; IMPORTED_SECTION_GRAPHIC_FACTOR restores the start).
void Set_Imported_Section_Graphic_Factor(int value);

// Fills the pixel rectangle with the preview's background and draws the section's PICTURE block
// into it, margin pixels inside each side, scaled so that one unit of the picture is the smaller
// of the usable width and height: walls (type 1) or polygons (type 2, the first filled, the rest
// holes).  type_filter 3 takes both types, 1 or 2 only that type.  A row that cannot be read, or
// holds a value beyond 100 units, ends the drawing.  Viewport and drawing colour are left as they
// were.
void Draw_Imported_Section_Picture(const ImportedSection* section, int left, int top, int right, int bottom, int margin,
                                   int type_filter);
