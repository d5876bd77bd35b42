// Helpers shared by the files of the scrollable view areas (slots, items, drawing, events).
#pragma once

#include "toolkit/view_areas.h"

// Allocates an item, links it after the slot's last item and makes it the last.
ViewAreaItem* Append_View_Area_Item(ScrollableViewArea* slot);
// Frees one item with the copies it owns (never the caller's buffers, lists or variables).
void Free_View_Area_Item(ViewAreaItem* item);
// Frees every item of the slot; the list becomes empty (the extent is the caller's).
void Free_View_Area_Items(ScrollableViewArea* slot);

// Sets the sliders active where the content exceeds the view on their axis, else -1.
void Set_View_Area_Slider_Activities(const ScrollableViewArea* slot);
// The view in screen pixels: sheet displacement + the slot's rectangle.
void Get_View_Area_Screen_View(const ScrollableViewArea* slot, int* left, int* top, int* right, int* bottom);
// Draws the area now at the library's current scroll position (drawing flag not checked).
void Redraw_View_Area(ScrollableViewArea* slot);

// The item's active flag: non-zero when active (a null flag counts as active).
inline int View_Area_Item_Active(const ViewAreaItem* item) { return item->active == nullptr || *item->active != 0; }
// The text a number field shows: the format applied to the double, cut after the field's width.
void Format_View_Area_Number(const ViewAreaItem* item, char* text, int size);

// Shows text as a tooltip below the mouse (show 1) or removes the shown one (show 0).
void Show_View_Area_Tooltip(const char* text, int show);
// Forgets the tooltip box (tests).
void Reset_View_Area_Tooltip(void);
