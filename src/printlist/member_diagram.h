// Member value diagram: ordinates proportional to values at stations along a straight member
// axis (the picture of a bending-moment or shear diagram), the area between axis and curve
// hatched and outlined, the values written at the ends and at the extremes with a circled sign
// inside each extreme, the axis drawn heavier and an optional dashed fibre line beside it.
//
// The figure is not bracketed by Save/Restore_OLI_Graphic_State: its pen, line type and pattern
// stay in force after it.
#pragma once

struct OliMemberDiagram {
    char name[12];        // copied with the record, not drawn
    int pattern;          // hatch pattern of the area; negative: no pattern command
    double x0, y0;        // start of the member axis (model units)
    double x1, y1;        // end of the member axis
    int fibre;            // non-zero: the dashed fibre line
    int option;           // copied with the record, not drawn
    int count;            // number of stations
    double* positions;    // distance of each station from the start along the axis (owned)
    double* values;       // value at each station (owned)
    double factor;        // model length of one value unit
    double label_offset;  // print units between a curve point and its value label
    int decimals;         // decimals of the value labels
    int flip;             // non-zero: positive values to the right of the direction start -> end
};

// Sets every field to its set-up value (pattern 11, fibre 1, option 2, factor 1, label offset
// 0.3, decimals 2, flip 1, the rest 0 or empty) and, for count > 0, allocates both arrays with
// count zeros (else null).
void Init_OLI_Member_Diagram(OliMemberDiagram* record, int count);
// Destination first: the name and all scalars; the arrays resized and copied, or freed when the
// source has no stations.
void Copy_OLI_Member_Diagram(OliMemberDiagram* destination, const OliMemberDiagram* source);
// Frees both arrays (null); count and the other fields stay.
void Free_OLI_Member_Diagram(OliMemberDiagram* record);
// Draws the diagram into the open figure; nothing when the member is shorter than 0.1 print
// units (in y_scale) or has no stations.
void Draw_OLI_Member_Diagram(const OliMemberDiagram* record);
