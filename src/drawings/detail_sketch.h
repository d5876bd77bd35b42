// Detail screen sketch of the input pages: the girder's cross-section drawn into a pixel
// rectangle of the software screen from the detail's drawing model (the model of the print
// figure) - the transverse stiffener behind the section, the girder, the longitudinal stiffeners
// with their welds and dimension chains, the crane rail with its fastening or the member that
// carries a single load, the loads, the notch points of the fatigue check and the axis arrows.
//
// State: DetailSketchScale, the pixels per mm of the latest sketch whose girder had extents; a
// girder without extents (types 0 and 14) is drawn at the scale kept from the call before.
// Not reentrant.
#pragma once

#include "drawings/drawing_model.h"

// What the sketch draws; a switch other than 0 turns its part on.
struct DetailSketchOptions {
    const DrawingModel* model;  // the detail; null: nothing is drawn
    int rib;                    // transverse stiffener (or ribs) behind the section
    int stiffener_dimensions;   // dimension chains of the longitudinal stiffener positions
    int dimensions;             // bolt distance, wheel eccentricity and wheel position
    int notch_points;           // notch points of the fatigue check
    int loads;                  // load arrows
    int load_member;            // crane rail or load-carrying member
    int axes;                   // axis arrows "yf", "zf" (with the notch points only)
};

// Where the latest sketch placed the girder: the scale (pixels per mm), the centre line, the
// girder's top edge and the sketch rectangle.  For tests and for callers that add marks.
struct DetailSketchLayout {
    double scale;
    int xc, y0;
    int x1, y1, x2, y2;
};

// Draws the sketch into the rectangle (x1, y1)-(x2, y2) (corners inclusive); it keeps inside it.
// Nothing without options or model.  The drawing colour of entry is set again at the end, and the
// line style is solid.
void Draw_Detail_Screen_Sketch(int x1, int y1, int x2, int y2, const DetailSketchOptions* options);
// The layout of the latest sketch; scale 0 before the first.
DetailSketchLayout Get_Detail_Sketch_Layout(void);
// Forgets the kept scale (tests).
void Reset_Detail_Sketch_Scale(void);
