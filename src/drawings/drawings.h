// Detail and profile drawings: the print drawing primitives with the weld symbols and bolt
// figures, the outline geometry and outline polygon of the profile types, the profile print
// figure, the drawing model and the detail cross-section figure with the stiff bearing length,
// the detail screen sketch of the input pages, the buckling panel figure, the weld-line
// cross-section check with its figure, and the screen shape primitives, bolt figures and profile
// figure of the input-page sketches.
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "drawings/buckling_panel_figure.h"
#include "drawings/detail_figure.h"
#include "drawings/detail_sketch.h"
#include "drawings/drawing_model.h"
#include "drawings/print_bolt_figures.h"
#include "drawings/print_primitives.h"
#include "drawings/print_weld_symbols.h"
#include "drawings/profile_outline.h"
#include "drawings/profile_outline_polygon.h"
#include "drawings/profile_print_figure.h"
#include "drawings/profile_screen_figure.h"
#include "drawings/profile_screen_placement.h"
#include "drawings/screen_bolt_figures.h"
#include "drawings/screen_primitives.h"
#include "drawings/stiff_bearing_length.h"
#include "drawings/weld_line_figure.h"
