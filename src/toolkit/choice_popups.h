// The pop-up lists of the drop-down choices (item kind 16) and picture choices (kind 17) of a
// view area: opened below or above the field, operated with the mouse, the wheel, the arrow
// keys and a scroll bar of their own; modal until the choice is over.
#pragma once

#include "toolkit/view_areas.h"

// Text list under the field whose text starts at the screen point (x, y).  Enter or a left click
// inside the list stores the highlighted index into the item's index variable; 1 when the list
// was closed with Enter, else 0.
int Run_Text_Popup(int x, int y, ViewAreaItem* item);
// Picture list for the choice box at the screen point (x, y) of a view area between area_top and
// area_bottom on the screen.  Result and stored index as for Run_Text_Popup.
int Run_Picture_Popup(int area_top, int area_bottom, int x, int y, ViewAreaItem* item);
