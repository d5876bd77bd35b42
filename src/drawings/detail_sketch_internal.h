// Frame of the detail screen sketch shared by its parts: the rectangle, the scale, the centre
// line and the girder's top edge, the heights above the girder, and the parts in the order the
// sketch draws them.  Pixels with y downwards; every mm length becomes pixels on its own
// (Sketch_Px) before pixel terms are added.
#pragma once

#include "drawings/detail_sketch.h"

inline constexpr double kSketchPi = 3.141592653589793;
inline constexpr double kSketchSqrt2 = 1.4142135623730951;

struct SketchFrame {
    const DrawingModel* model;
    const DetailSketchOptions* options;
    int x1, y1, x2, y2;   // the sketch rectangle
    double s;             // pixels per mm
    int xc, y0;           // centre line, the girder's top edge
    double rh, rhb;       // height above (below, for a support) the girder and the foot height, mm
    bool load_top;        // the load acts on the top flange
    int width;            // pixels for the girder's width, from x1
    int chain_x;          // x of the dimension chain of the web stiffeners
};

// mm times the scale, rounded to whole pixels (Round_Double_To_Int).
int Sketch_Px(const SketchFrame& f, double mm);

// Parts of the sketch (Draw_Detail_Screen_Sketch calls them in this order).
void Draw_Sketch_Rib(const SketchFrame& f);
void Draw_Sketch_Girder(const SketchFrame& f);
void Draw_Sketch_Stiffeners(const SketchFrame& f);
void Draw_Sketch_Load_Member(const SketchFrame& f);
void Draw_Sketch_Loads(const SketchFrame& f);
void Draw_Sketch_Notch_Points(const SketchFrame& f);

// Room in pixels that the loads and the flange chains need above the top of what stands on the
// girder and below the bottom of what stands under it, at the frame's scale.
void Get_Sketch_Load_Room(const SketchFrame& f, int* above, int* below);
// Room in pixels that the flange stiffener chains of a box girder need above and below it.
void Get_Sketch_Chain_Room(const SketchFrame& f, int* above, int* below);
