// View-area items: one adder per kind, the modifiers of the last item, freeing and the marker
// cut.  Each adder appends to the end of the area's list (drawing order, hit-test order and the
// order of moving from field to field) and grows the area's content extent; the extent never
// shrinks until the area is cleared.
//
// An item owns the copies its adder makes (texts, labels, file names, formats, tooltips,
// inactive texts) and an editor's state; never the caller's buffers, lists, variables or flags.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/base.h"
#include "platform/platform.h"
#include "toolkit/text_editor.h"
#include "toolkit/view_area_internal.h"
#include "toolkit/view_areas.h"

namespace {

// A null text stays null, so a missing label or tooltip remains distinct from an empty one. The
// copy includes the terminator ("abc" takes 4 bytes) and belongs to the item that stores it.
char* Copy_Item_Text(const char* text) {
    if (text == nullptr) return nullptr;
    const std::size_t n = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(n));
    std::memcpy(copy, text, n);
    return copy;
}

// The extent is a running maximum, so the order in which items are added does not matter. With a
// width of 200, a value of 150 changes nothing and 260 raises it to 260.
void Grow_Content_Width(ScrollableViewArea* slot, int value) {
    if (value > slot->content_width) slot->content_width = value;
}

void Grow_Content_Height(ScrollableViewArea* slot, int value) {
    if (value > slot->content_height) slot->content_height = value;
}

// Both corners are tried because a line may run from right to left or upwards. A line from x 300
// to x 100 with margin 10 still needs a width of 310, which comes from x1.
void Grow_Content_To_Rectangle(ScrollableViewArea* slot, int x1, int y1, int x2, int y2, int margin) {
    Grow_Content_Width(slot, x1 + margin);
    Grow_Content_Width(slot, x2 + margin);
    Grow_Content_Height(slot, y1 + margin);
    Grow_Content_Height(slot, y2 + margin);
}

// Pop_RFont comes before the measurement and Push_RFont after it; the two calls must stay paired,
// so the null return stands ahead of both. Callers take the bold bit out of the font first.
int Item_Text_Width(const char* text, int font) {
    if (text == nullptr) return 0;
    Pop_RFont(font);
    const int width = Get_Text_Pixel_Width(text);
    Push_RFont();
    return width;
}

// The style of a bold-only kind: 1 with the bold bit, the font without it.
int Take_Bold_Style(int& font) {
    const int style = (font & VIEW_FONT_BOLD) ? 1 : 0;
    font &= ~VIEW_FONT_BOLD;
    return style;
}

// The slot's last item when it has this kind (modifiers act on nothing else).
ViewAreaItem* Last_Item_Of_Kind(int number, int kind) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr || slot->last == nullptr || slot->last->kind != kind) return nullptr;
    return slot->last;
}

// The item is already linked into the list when this returns, so an adder must finish its argument
// checks before the call. A return after it would leave a half-filled item to be drawn and
// hit-tested.
ViewAreaItem* New_View_Area_Item(ScrollableViewArea* slot, int kind) {
    ViewAreaItem* item = Append_View_Area_Item(slot);
    item->kind = kind;
    return item;
}

}  // namespace

// ---- Helpers of the folder ----

ViewAreaItem* Append_View_Area_Item(ScrollableViewArea* slot) {
    // Zeroed memory gives a null next pointer, null texts and a null active flag, so an adder sets
    // only the fields its kind uses, and freeing a text that was never set does nothing.
    auto* item = static_cast<ViewAreaItem*>(std::calloc(1, sizeof(ViewAreaItem)));
    // first and last are either both null or both set; the first item of an empty list becomes
    // both.
    if (slot->last != nullptr) slot->last->next = item;
    else slot->first = item;
    slot->last = item;
    return item;
}

// The kind decides what is freed, because the same field is an owned copy in one kind and the
// caller's buffer in another. A new kind that stores a copy needs a case here. The item is not
// unlinked: the caller reads its next pointer beforehand and repairs the list.
void Free_View_Area_Item(ViewAreaItem* item) {
    switch (item->kind) {
    case VIEW_ITEM_TEXT: case VIEW_ITEM_BITMAP: case VIEW_ITEM_ROTATED_TEXT: case VIEW_ITEM_CHECK_BOX:
    case VIEW_ITEM_RADIO_BUTTON: case VIEW_ITEM_SELECTABLE_TEXT: case VIEW_ITEM_CLICK_REGION:
    case VIEW_ITEM_PICTURE_CHOICE:
        std::free(item->text);
        break;
    case VIEW_ITEM_NUMBER_FIELD:
        // text2 is the inactive text, null unless Set_Field_Inactive_Text was called, and text is
        // the copied number format.
        std::free(item->text2);
        std::free(item->text);
        break;
    case VIEW_ITEM_TEXT_FIELD:  // the buffer is the page's
        std::free(item->text2);
        break;
    case VIEW_ITEM_BITMAP_BUTTON:
        // text2 is the tooltip, which may be null, and text is the file name.
        std::free(item->text2);
        std::free(item->text);
        break;
    case VIEW_ITEM_TEXT_EDITOR:
        // Only the editor's state is released. item->text is the caller's buffer in this kind and
        // must not be freed.
        Free_Text_Editor_State(item->aux3.editor);
        break;
    // The remaining kinds, such as lines, markers, images and choice lists, hold only numbers or
    // pointers borrowed from the caller.
    default:
        break;
    }
    std::free(item);
}

void Free_View_Area_Items(ScrollableViewArea* slot) {
    ViewAreaItem* item = slot->first;
    while (item != nullptr) {
        // The next pointer has to be read before the item that holds it is freed.
        ViewAreaItem* next = item->next;
        Free_View_Area_Item(item);
        item = next;
    }
    // Both ends are reset together. Append_View_Area_Item links through last, so a stale last
    // would write into freed memory.
    slot->first = slot->last = nullptr;
}

// The item's text is the format and must take exactly one double. With "%5.1f" the adder measured
// a width of 5; a value of 12345.67 then prints as "12345.7" and is cut to "12345".
void Format_View_Area_Number(const ViewAreaItem* item, char* text, int size) {
    std::snprintf(text, static_cast<std::size_t>(size), item->text, *item->number);
    // The range test keeps the terminator inside the caller's buffer. When the printed text is
    // shorter than the width, the extra terminator lands behind its end and changes nothing.
    if (item->aux >= 0 && item->aux < size) text[item->aux] = '\0';
}

// ---- Adders ----

void Add_Text_to_View_Area(int number, int x, int y, const char* text, int font, int colour, int align) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr) return;
    ViewAreaItem* item = New_View_Area_Item(slot, VIEW_ITEM_TEXT);
    // The three tests run in rising priority, each overwriting the one before, so their order is
    // the rule. The result goes into x2, which is no coordinate in this kind: 0 plain, 1 bold, 2
    // soft shadow, 3 faint shadow.
    int style = 0;
    if (font & VIEW_FONT_BOLD) style = 1;
    if (font & VIEW_FONT_FAINT_SHADOW) style = 3;  // a shadow replaces bold
    if (font & VIEW_FONT_SOFT_SHADOW) style = 2;   // with both shadow bits the soft one wins
    // The style bits must be gone before the font is measured and stored; from here on font is a
    // plain font number.
    font &= ~(VIEW_FONT_BOLD | VIEW_FONT_SOFT_SHADOW | VIEW_FONT_FAINT_SHADOW);
    const int width = Item_Text_Width(text, font);
    // With align 1, x is the right edge: x 200 and a text 60 pixels wide give x1 140. Other values
    // of align leave x as the left edge.
    item->x1 = align == 1 ? x - width : x;
    item->y1 = y;
    item->x2 = style;
    item->font = font;
    item->colour = colour;
    item->text = Copy_Item_Text(text == nullptr ? "" : text);
    // The right end is counted from the shifted x1, so the right-aligned text of that example asks
    // for 140 + 60 + 10 = 210.
    Grow_Content_Width(slot, item->x1 + width + 10);
    Grow_Content_Height(slot, y + 10);
}

void Add_Line_to_View_Area(int number, int x1, int y1, int x2, int y2, int colour) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr) return;
    ViewAreaItem* item = New_View_Area_Item(slot, VIEW_ITEM_LINE);
    item->x1 = x1, item->y1 = y1, item->x2 = x2, item->y2 = y2;
    item->colour = colour;
    Grow_Content_To_Rectangle(slot, x1, y1, x2, y2, 10);
}

void Add_Bitmap_to_View_Area(int number, const char* file, int x1, int y1, int x2, int y2, int transparent) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr) return;
    ViewAreaItem* item = New_View_Area_Item(slot, VIEW_ITEM_BITMAP);
    item->x1 = x1, item->y1 = y1, item->x2 = x2, item->y2 = y2;
    item->colour = transparent;
    item->text = Copy_Item_Text(file == nullptr ? "" : file);
    // 0 means not pinned; Pin_Last_View_Area_Bitmap turns it into 1. The colour field carries the
    // transparency argument in this kind.
    item->aux = 0;
    Grow_Content_To_Rectangle(slot, x1, y1, x2, y2, 10);
}

void Add_Owner_Drawn_to_View_Area(int number, int x1, int y1, int x2, int y2, void* user,
                                  ViewAreaDrawCallback callback) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr) return;
    ViewAreaItem* item = New_View_Area_Item(slot, VIEW_ITEM_OWNER_DRAWN);
    item->x1 = x1, item->y1 = y1, item->x2 = x2, item->y2 = y2;
    // The data pointer is borrowed: it is stored as given and never freed here, so it must stay
    // valid as long as the item can be drawn.
    item->user.data = user;
    item->draw_callback = callback;
    Grow_Content_To_Rectangle(slot, x1, y1, x2, y2, 10);
}

void Add_Mask_Picture_to_View_Area(int number, int x, int y, const ViewAreaMaskPicture* picture, int colour) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    // A null picture is refused before an item exists, because its size is read below. The item
    // keeps the pointer itself, so the picture must outlive the item.
    if (slot == nullptr || picture == nullptr) return;
    ViewAreaItem* item = New_View_Area_Item(slot, VIEW_ITEM_MASK_PICTURE);
    item->x1 = x, item->y1 = y;
    item->user.mask = picture;
    item->colour = colour;
    Grow_Content_Width(slot, x + 10);
    // The last column is x + width - 1, and the usual margin of 10 makes that + 9. A picture 32
    // wide at x 20 ends at column 51 and asks for a width of 61.
    Grow_Content_Width(slot, x + picture->width + 9);
    Grow_Content_Height(slot, y + 10);
    Grow_Content_Height(slot, y + picture->height + 9);
}

void Add_Rotated_Text_to_View_Area(int number, int x, int y, const char* text, int font, int colour, int angle) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr) return;
    ViewAreaItem* item = New_View_Area_Item(slot, VIEW_ITEM_ROTATED_TEXT);
    // This has to come before the font is stored or measured, as it removes the bold bit from the
    // parameter itself.
    item->x2 = Take_Bold_Style(font);
    item->x1 = x, item->y1 = y;
    item->font = font;
    item->colour = colour;
    // Only 90, 180 and 270 are turned into codes. Any other angle, 45 included, becomes 0, and the
    // extent below then treats the text as horizontal.
    item->y2 = angle == 90 ? 256 : angle == 180 ? 512 : angle == 270 ? 1024 : 0;
    item->text = Copy_Item_Text(text == nullptr ? "" : text);
    const int width = Item_Text_Width(item->text, font);
    // The text's length counts to the right only when it is not rotated, and downwards only at 270
    // degrees. At y 50 with a length of 80 and 270 degrees the height becomes 140; at 90 or 180
    // only the margin of 10 is added.
    Grow_Content_Width(slot, item->y2 == 0 ? x + width + 10 : x + 10);
    Grow_Content_Height(slot, item->y2 == 1024 ? y + width + 10 : y + 10);
}

namespace {

// Common part of check boxes and radio buttons. It returns the new item so that the caller can
// fill in what differs, or null when the number has no slot in use.
ViewAreaItem* Add_Toggle(int number, int kind, int x, int y, const char* label, int font, int colour, int* target,
                         int* active) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr) return nullptr;
    ViewAreaItem* item = New_View_Area_Item(slot, kind);
    item->x2 = Take_Bold_Style(font);
    item->x1 = x, item->y1 = y;
    item->font = font;
    item->colour = colour;
    // A null label stays null and measures 0, so such a toggle asks only for x + 10. The target
    // below is stored without being read or changed.
    item->text = Copy_Item_Text(label);
    item->value = target;
    item->active = active;
    Grow_Content_Width(slot, x + Item_Text_Width(label, font) + 10);
    Grow_Content_Height(slot, y + 10);
    return item;
}

}  // namespace

void Add_Check_Box_to_View_Area(int number, int x, int y, const char* label, int font, int colour, int* flag,
                                int* active) {
    Add_Toggle(number, VIEW_ITEM_CHECK_BOX, x, y, label, font, colour, flag, active);
}

void Add_Radio_Button_to_View_Area(int number, int x, int y, const char* label, int font, int colour, int own,
                                   int* target, int* active) {
    ViewAreaItem* item = Add_Toggle(number, VIEW_ITEM_RADIO_BUTTON, x, y, label, font, colour, target, active);
    // aux keeps the button's own value, and a check box leaves it at 0. The null test covers a
    // number without a slot.
    if (item != nullptr) item->aux = own;
}

void Add_Selectable_Text_to_View_Area(int number, int x, int y, const char* text, int font, int colour, int align,
                                      int highlight, int own, int* shared) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr) return;
    ViewAreaItem* item = New_View_Area_Item(slot, VIEW_ITEM_SELECTABLE_TEXT);
    item->x2 = Take_Bold_Style(font);
    item->font = font;
    item->text = Copy_Item_Text(text == nullptr ? "" : text);
    // The copy is measured instead of the argument, so a null text has already become an empty
    // string here.
    const int width = Item_Text_Width(item->text, font);
    item->x1 = align == 1 ? x - width : x;
    item->y1 = y;
    item->colour = colour;
    item->aux2 = highlight;
    // The own value and the shared variable sit in the same two fields that a click region uses
    // for its value and target.
    item->aux3.value = own;
    item->list.shared = shared;
    Grow_Content_Width(slot, item->x1 + width + 10);
    Grow_Content_Height(slot, y + 10);
}

void Add_Float_Field_to_View_Area(int number, int x, int y, double* value, const char* format, int font, int colour,
                                  int* active) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    // Both pointers are used in this function and again whenever the field is formatted, so
    // neither may be null. The variable itself stays the caller's and must outlive the item.
    if (slot == nullptr || value == nullptr || format == nullptr) return;
    ViewAreaItem* item = New_View_Area_Item(slot, VIEW_ITEM_NUMBER_FIELD);
    item->x2 = Take_Bold_Style(font);
    // The stored font is without the 0x1000 bit, and this stored font is also the one measured
    // below.
    item->font = font & ~0x1000;
    item->x1 = x, item->y1 = y;
    item->colour = colour;
    item->number = value;
    item->text = Copy_Item_Text(format);
    item->active = active;
    char text[512];
    // The field's width in characters is the length of a formatted 0.0, not of the present value:
    // "%8.2f" gives 8, "%.2f" only 4. Format_View_Area_Number cuts at this width, so the format
    // has to allow for the longest number expected.
    std::snprintf(text, sizeof text, format, 0.0);
    item->aux = static_cast<int>(std::strlen(text));
    // The buffer is filled again with the present value, this time to measure pixels for the
    // content extent.
    std::snprintf(text, sizeof text, format, *value);
    Grow_Content_Width(slot, x + Item_Text_Width(text, item->font) + 10);
    Grow_Content_Height(slot, y + 10);
}

void Add_Filled_Rectangle_to_View_Area(int number, int x1, int y1, int x2, int y2, int colour) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr) return;
    ViewAreaItem* item = New_View_Area_Item(slot, VIEW_ITEM_FILLED_RECTANGLE);
    item->x1 = x1, item->y1 = y1, item->x2 = x2, item->y2 = y2;
    item->colour = colour;
    // Without a margin, a rectangle that just fills the view does not make the content larger than
    // the view. One that ends at x 300 asks for 300, not 310.
    Grow_Content_To_Rectangle(slot, x1, y1, x2, y2, 0);
}

void Add_Click_Region_to_View_Area(int number, int x1, int y1, int x2, int y2, int value, int* target) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr) return;
    ViewAreaItem* item = New_View_Area_Item(slot, VIEW_ITEM_CLICK_REGION);
    item->x1 = x1, item->y1 = y1, item->x2 = x2, item->y2 = y2;
    // Value and target are a pair: the number that stands for this region and the caller's
    // variable meant for it, which is only stored here.
    item->aux3.value = value;
    item->list.shared = target;
    Grow_Content_Width(slot, x2 + 10);
    Grow_Content_Height(slot, y1 + 10);
}

void Add_Marker_to_View_Area(int number, int key) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr) return;
    // A marker has no position and does not touch the extent. Its key in aux is what
    // Remove_View_Area_Items_From_Marker searches for.
    New_View_Area_Item(slot, VIEW_ITEM_MARKER)->aux = key;
}

void Add_Image_to_View_Area(int number, int image, int x1, int y1, int x2, int y2, int colour) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr) return;
    ViewAreaItem* item = New_View_Area_Item(slot, VIEW_ITEM_IMAGE);
    item->x1 = x1, item->y1 = y1, item->x2 = x2, item->y2 = y2;
    // The image is kept as a number only; freeing the item does not release the image.
    item->aux3.value = image;
    item->colour = colour;
    Grow_Content_To_Rectangle(slot, x1, y1, x2, y2, 10);
}

void Add_Text_Field_to_View_Area(int number, int x, int y, char* buffer, int font, int colour, int* active) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr || buffer == nullptr) return;
    ViewAreaItem* item = New_View_Area_Item(slot, VIEW_ITEM_TEXT_FIELD);
    item->x2 = Take_Bold_Style(font);
    item->font = font & ~0x1000;
    item->x1 = x, item->y1 = y;
    item->colour = colour;
    // The item points to the caller's buffer itself, so the buffer must live as long as the item,
    // and Free_View_Area_Item must leave it alone.
    item->text = buffer;
    // The length of the string at this moment becomes the length of the field. A buffer filled
    // with 20 characters gives 20, an empty one gives 0, so the caller has to fill it before
    // adding the field.
    item->aux = static_cast<int>(std::strlen(buffer));
    // All characters are visible at first; Set_Text_Field_Visible_Length may lower this but cannot
    // raise it above aux.
    item->y2 = item->aux;
    item->active = active;
    Grow_Content_Width(slot, x + Item_Text_Width(buffer, item->font) + 10);
    Grow_Content_Height(slot, y + 10);
}

void Add_Choice_List_to_View_Area(int number, int x, int y, const ViewAreaChoiceEntry* entries, int font, int width,
                                  int count, int* index, int* active) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr || index == nullptr) return;
    ViewAreaItem* item = New_View_Area_Item(slot, VIEW_ITEM_CHOICE_LIST);
    item->x2 = Take_Bold_Style(font);
    item->font = font;
    item->x1 = x, item->y1 = y;
    // In this kind colour is the width in characters and aux the same width in pixels. With a
    // width of 12 and an X 8 pixels wide, aux becomes 96.
    item->colour = width;
    // (space + character width) of font 0: the advance of one character of the fixed pitch
    item->aux = Item_Text_Width("X", 0) * width;
    item->aux2 = count;
    item->list.entries = entries;
    item->value = index;
    item->active = active;
    // An index outside the list is corrected in the caller's own variable, not just in the item.
    // With 5 entries, both -1 and 5 become 0; with a count of 0 the index becomes 0 as well.
    if (*index < 0 || *index >= count) *index = 0;
    Grow_Content_Width(slot, x + item->aux + 10);
    Grow_Content_Height(slot, y + 10);
}

void Add_Picture_Choice_to_View_Area(int number, int x, int y, const char* file, int cell_width, int cell_height,
                                     int count, int value, int* index, int* active) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr || index == nullptr) return;
    ViewAreaItem* item = New_View_Area_Item(slot, VIEW_ITEM_PICTURE_CHOICE);
    item->x1 = x, item->y1 = y;
    item->text = Copy_Item_Text(file == nullptr ? "" : file);
    // x2 and y2 are the size of one cell here, not a corner, unlike the kinds that store a
    // rectangle.
    item->x2 = cell_width;
    item->y2 = cell_height;
    item->aux2 = count;
    item->aux = value;
    item->value = index;
    item->active = active;
    if (*index < 0 || *index >= count) *index = 0;
    // The fixed amounts come on top of the cell: a 64 by 48 cell at (10, 20) asks for a width of
    // 105 and a height of 84.
    Grow_Content_Width(slot, x + cell_width + 31);
    Grow_Content_Height(slot, y + cell_height + 16);
}

void Add_Bitmap_Button_to_View_Area(int number, int x, int y, int width, int height, const char* file, int row_offset,
                                    int transparent, int cursor, const char* tooltip, int value, int* target,
                                    int* active) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr) return;
    ViewAreaItem* item = New_View_Area_Item(slot, VIEW_ITEM_BITMAP_BUTTON);
    item->x1 = x, item->y1 = y, item->x2 = x + width, item->y2 = y + height;
    item->text = Copy_Item_Text(file == nullptr ? "" : file);
    item->aux = row_offset;
    item->aux2 = transparent;
    // Several fields change their meaning for buttons: colour is the cursor, font the button's
    // value and aux2 the transparency. Code that reads them must look at the kind first.
    item->colour = cursor;
    item->text2 = Copy_Item_Text(tooltip);
    item->font = value;
    item->value = target;
    item->active = active;
    Grow_Content_To_Rectangle(slot, item->x1, item->y1, item->x2, item->y2, 0);
}

void Add_Text_Editor_to_View_Area(int number, int x1, int y1, int x2, int y2, char* buffer, int size, int colour,
                                  int background, int frame_flag, int* active) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr || buffer == nullptr) return;
    ViewAreaItem* item = New_View_Area_Item(slot, VIEW_ITEM_TEXT_EDITOR);
    item->x1 = x1, item->y1 = y1, item->x2 = x2, item->y2 = y2;
    item->text = buffer;
    item->colour = colour;
    item->aux2 = background;
    item->aux = frame_flag;
    item->active = active;
    // The state is made last because the call receives the item, whose rectangle, buffer and
    // colours are filled in by then. The item owns the state, and Free_View_Area_Item releases it.
    item->aux3.editor = New_Text_Editor_State(item, buffer, size);
    Grow_Content_Width(slot, x2 + 4);
    Grow_Content_Height(slot, y2 + 4);
}

// ---- Modifiers ----

void Pin_Last_View_Area_Bitmap(int number) {
    // Has an effect only directly after the bitmap was added, since any later item takes its place
    // as the last one.
    if (ViewAreaItem* item = Last_Item_Of_Kind(number, VIEW_ITEM_BITMAP)) item->aux = 1;
}

void Set_Toggle_Item_Images(int number, int on_image, int off_image) {
    // The last item has a single kind, so at most one of the two lookups succeeds. The images
    // avoid aux, where a radio button keeps its own value.
    ViewAreaItem* item = Last_Item_Of_Kind(number, VIEW_ITEM_CHECK_BOX);
    if (item == nullptr) item = Last_Item_Of_Kind(number, VIEW_ITEM_RADIO_BUTTON);
    if (item == nullptr) return;
    item->user.image = on_image;
    item->aux3.value = off_image;
}

void Set_Click_Region_Cursor(int number, int cursor) {
    if (ViewAreaItem* item = Last_Item_Of_Kind(number, VIEW_ITEM_CLICK_REGION)) item->aux = cursor;
}

void Set_Click_Region_Tooltip(int number, const char* text, int font, int colour, int frame_flag) {
    ViewAreaItem* item = Last_Item_Of_Kind(number, VIEW_ITEM_CLICK_REGION);
    if (item == nullptr) return;
    // The old copy is released first, so the tooltip can be set repeatedly. On the first call the
    // pointer is still null, and freeing null does nothing.
    std::free(item->text);
    item->text = Copy_Item_Text(text);
    item->font = font & ~VIEW_FONT_BOLD;
    item->colour = colour;
    // Bold and frame share one number: 1 for bold, 16 for the frame, 17 for both. A frame_flag
    // other than 1 counts as no frame.
    item->aux2 = ((font & VIEW_FONT_BOLD) ? 1 : 0) + (frame_flag == 1 ? 16 : 0);
}

void Set_Text_Field_Visible_Length(int number, int characters) {
    // The visible length is capped at the field's own length: asking for 30 on a field of 20
    // characters gives 20.
    if (ViewAreaItem* item = Last_Item_Of_Kind(number, VIEW_ITEM_TEXT_FIELD))
        item->y2 = characters < item->aux ? characters : item->aux;
}

void Set_Field_Inactive_Text(int number, const char* text) {
    ViewAreaItem* item = Last_Item_Of_Kind(number, VIEW_ITEM_NUMBER_FIELD);
    if (item == nullptr) item = Last_Item_Of_Kind(number, VIEW_ITEM_TEXT_FIELD);
    if (item == nullptr) return;
    // Both field kinds keep this copy in text2, which is why their cases in Free_View_Area_Item
    // free it. A null text takes an earlier one away again.
    std::free(item->text2);
    item->text2 = Copy_Item_Text(text);
}

void Set_Item_Value_Callback(int number, ViewAreaValueCallback callback) {
    // The list names the kinds that accept a value callback. After any other last item, such as a
    // text field, the call does nothing.
    for (int kind : {VIEW_ITEM_CHECK_BOX, VIEW_ITEM_RADIO_BUTTON, VIEW_ITEM_NUMBER_FIELD, VIEW_ITEM_CHOICE_LIST,
                     VIEW_ITEM_PICTURE_CHOICE})
        if (ViewAreaItem* item = Last_Item_Of_Kind(number, kind)) {
            item->value_callback = callback;
            return;
        }
}

void Set_Text_Editor_Font(int number, int font) {
    ViewAreaItem* item = Last_Item_Of_Kind(number, VIEW_ITEM_TEXT_EDITOR);
    // The editor pointer is tested as well because the adder stores the result of
    // New_Text_Editor_State without looking at it.
    if (item != nullptr && item->aux3.editor != nullptr) item->aux3.editor->font = font;
}

void Remove_View_Area_Items_From_Marker(int number, int key) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr) return;
    ViewAreaItem* before = nullptr;
    ViewAreaItem* item = slot->first;
    // The search stops at the first marker with this key, and before stays one item behind it. For
    // A, marker 7, B, C and key 7, it stops with before on A, and the marker, B and C are then
    // freed.
    while (item != nullptr && !(item->kind == VIEW_ITEM_MARKER && item->aux == key)) {
        before = item;
        item = item->next;
    }
    // Without a matching marker the list stays as it is.
    if (item == nullptr) return;
    while (item != nullptr) {
        ViewAreaItem* next = item->next;
        Free_View_Area_Item(item);
        item = next;
    }
    // When the marker was the first item there is nothing before it; first and last both become
    // null and the list is empty again.
    if (before != nullptr) before->next = nullptr;
    else slot->first = nullptr;
    slot->last = before;
}
