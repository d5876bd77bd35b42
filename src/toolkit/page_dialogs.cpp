// Page dialogs: the stack of open dialog levels, the geometry of the sheet, its registers, page
// areas and buttons, and the run loop that rebuilds the current page for every event.
//
// State: a stack of at most 16 levels (one per open dialog; the level on top is the one the page
// functions and the setters work on), the remembered centres of the page dialogs and of the
// register dialogs (the screen centre on first use, then moved by the user's dragging), the three
// request flags and the mouse-jump option.  Each level owns its arrays; they are freed when the
// dialog closes.
#include "toolkit/page_dialogs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/base.h"
#include "platform/platform.h"
#include "toolkit/boxed_text.h"
#include "toolkit/edit_tables.h"
#include "toolkit/hover_buttons.h"
#include "toolkit/input_fields.h"
#include "toolkit/page_style.h"
#include "toolkit/view_areas.h"
#include "toolkit/world_view.h"

namespace {

// Both runners return 0 when this many dialogs are already open; Push_Level itself doesn't test
// the limit.
constexpr int kMaxLevels = 16;
constexpr int kSliderWidth = 17;
constexpr int kScrollUnit = 10000;  // remembered scroll positions: fraction of the range x 10000

// One open dialog. The arrays belong to the level and have one entry per page, while the
// descriptor and the pages belong to whoever started the dialog and must outlive it. Levels sit in
// a static array, so a reference or the address of a field stays valid while callbacks open
// further dialogs above.
struct DialogLevel {
    DialogDescriptor* descriptor;  // null for the register dialog
    DialogPage* pages;
    int count;
    bool compact;                  // the register dialog
    int current;
    // The page shown by the last build, -1 before the first. A difference from current is how
    // Settle_Current_Page notices a page change.
    int built_last;
    int reg;                       // register handle (0: none)
    int* members;
    int* tables;
    int* table_flags;
    int* views;
    int* escapes;
    int* hovers;                   // 1 where the page area is registered for hover tracking
    int registry_level;
    int x1, y1, x2, y2;            // the sheet as defined
    int dx, dy;                    // the user's dragging
    int register_width;
    int strip_top, strip_bottom;
    int caption_base;              // x of the first caption
    int cancel_event, confirm_event;
    int default_button;
    int status_x1, status_x2;      // the status box without displacement
    int* member_states;            // register dialog: activity of each member as last set
};

DialogLevel levels[kMaxLevels];
int level_count = 0;
int page_centre[2] = {-1, -1};
int register_centre[2] = {-1, -1};
int register_current[kMaxLevels];  // page of the previous register dialog of each stack level
bool register_current_set = false;
// These flags are shared by all levels, not kept per dialog, so the loop clears them at its start
// and Close_Level clears the first two at the end.
int cancel_request = 0, confirm_request = 0, rebuild_request = 0;
int mouse_jump = 1;

DialogLevel* Top_Level() { return level_count > 0 ? &levels[level_count - 1] : nullptr; }

// Asks for at least one element, so a size of 0 never reaches the allocator.
int* New_Int_Array(int n, int value) {
    int* a = static_cast<int*>(Realloc_Or_Exit(nullptr, static_cast<int>(sizeof(int)) * std::max(n, 1), 1));
    for (int i = 0; i < n; ++i) a[i] = value;
    return a;
}

int Screen_Colour(int code) { return code < 0 ? GetRVQColor(code) : code; }

bool Has_Title_Bar(int type) { return type != 4 && type != 8; }
bool Has_Button_Row(int type) { return type != 2 && type != 4 && type != 8; }
bool Is_Whole_Screen(int type) { return type == 4 || type == 8; }

// Width of the stand-in's symbolic OK button; the confirm button ends at the right margin.
constexpr int kOkButtonWidth = 56;
constexpr int kBreakButtonWidth = 80;

// The help button's place: the sheet's middle less 23, or behind the cancel button when a status
// box needs the middle.
int Help_Place(const DialogLevel& l, int left) {
    if (l.descriptor != nullptr && l.descriptor->status_line != nullptr) return l.x1 + left - 3 + kBreakButtonWidth + 11;
    return (l.x1 + l.x2) / 2 - 23;
}

// Does nothing without a register, which is the case for a dialog of one page, so callers needn't
// test for that.
void Select_Member(DialogLevel& l, int page) {
    if (l.reg > 0 && page >= 0 && page < l.count && l.members[page] > 0) Set_Selected_Register_Member(l.reg, l.members[page]);
}

// Only state 1 can be the current page by choice; a disabled page (0) and a hidden one (-2) both
// fail.
bool Selectable(const DialogLevel& l, int page) {
    return page >= 0 && page < l.count && l.pages[page].state == 1;
}

// Draws the caption of page i at x in the colour (negative: environment code); the register
// dialog and the redraw of disabled captions use the screen-font text, the first drawing the
// sheet's text.
void Draw_Caption(const DialogLevel& l, int i, int x, int colour, bool screen_font) {
    const DialogPage& p = l.pages[i];
    const int sx = x + l.dx, bottom = l.strip_bottom + l.dy;
    // With an upper caption the two lines sit 18 and 6 pixels above the strip's bottom; a single
    // caption sits between them at 10.
    if (p.upper_caption[0] != '\0') {
        if (screen_font) {
            Draw_Screen_Font_Text(sx, bottom - 18, p.upper_caption, 0x1002, Screen_Colour(colour));
            Draw_Screen_Font_Text(sx, bottom - 6, p.caption, 0x1000, Screen_Colour(colour));
        } else {
            Draw_Funny_Text_to_PS(sx, bottom - 18, p.upper_caption, 0x1002, 2);
            Draw_Funny_Text_to_PS(sx, bottom - 6, p.caption, 0x1000, 2);
        }
    } else if (screen_font) {
        Draw_Screen_Font_Text(sx, bottom - 10, p.caption, 0x1000, Screen_Colour(colour));
    } else {
        Draw_Funny_Text_to_PS(sx, bottom - 10, p.caption, 0x1000, 2);
    }
}

// Start x of the caption of every visible page (-1 for hidden ones).
int Caption_X(const DialogLevel& l, int page) {
    int k = 0;
    for (int i = 0; i < page; ++i)
        if (l.pages[i].state != -2) ++k;
    // Hidden pages take no slot. With a base of 100, a register width of 60 and page 1 hidden,
    // page 2 has k = 1 and starts at 161.
    return l.caption_base + k * (l.register_width + 1);
}

// The strip with its captions and the register with one member per page.
void Add_Registers(DialogLevel& l, int left_x, int right_x, int area_bottom, const char* bitmap) {
    pxCol(GetRVQColor(-1));
    pxRect(left_x, l.strip_top, right_x, l.strip_bottom);
    const bool own_width = l.descriptor != nullptr && l.descriptor->register_width > 0;
    // A bitmap stands for the whole strip, captions included, so no caption is drawn over it;
    // Settle_Current_Page leaves them out for the same reason.
    if (bitmap != nullptr && bitmap[0] != '\0') {
        pxDrawTransparentDIB(bitmap, left_x, l.strip_top, right_x, l.strip_bottom, 201, -1, 192, 192, 192);
    } else {
        for (int i = 0; i < l.count; ++i) {
            if (l.pages[i].state == -2) continue;
            const int colour = l.pages[i].state == 0 ? l.pages[i].disabled_caption_colour : l.pages[i].caption_colour;
            Draw_Caption(l, i, Caption_X(l, i), colour, l.compact);
        }
    }
    l.reg = Add_Register_to_PS(left_x, l.strip_top, right_x, area_bottom, l.strip_bottom);
    int last_visible = -1;
    for (int i = 0; i < l.count; ++i)
        if (l.pages[i].state != -2) last_visible = i;
    for (int i = 0; i < l.count; ++i) {
        // A hidden page of a page dialog still gets a member, of zero width at the right edge, so
        // that members has an entry for every page. The register dialog instead gives it an
        // inactive member further down.
        if (l.pages[i].state == -2 && !l.compact) {
            l.members[i] = Add_Member_to_Register(l.reg, right_x, right_x, 0, DIALOG_EVENT_REGISTER + i);
            continue;
        }
        const int start = Caption_X(l, i);
        // The last visible member is stretched to the right edge to take up the pixels lost when
        // the register width was divided, unless the caller fixed the width.
        const int end = (i == last_visible && !own_width) ? right_x : start + l.register_width + 1;
        // Only the register dialog makes members inactive. In a page dialog a click on a disabled
        // page still arrives as an event, and Settle_Current_Page sends the user back.
        const int activity = l.compact && l.pages[i].state != 1 ? 0 : 1;
        l.members[i] = Add_Member_to_Register(l.reg, start, end, activity, DIALOG_EVENT_REGISTER + i);
        if (l.member_states != nullptr) l.member_states[i] = activity;
    }
}

// One page area: escape area, view area, hover registration and the page's editable table (also
// for a row size of 0); a page whose table could not be reserved gets no events.
void Add_Page_Area(DialogLevel& l, int i, int left, int top, int right, int bottom, bool hover) {
    DialogPage& p = l.pages[i];
    // The page's view, escape and table handles stay -1 here, and Build_Current_Page skips such a
    // page.
    if (p.state == -2 || p.builder == nullptr) return;
    // The x offset counts only together with a width, and the result never passes the old right
    // edge. From left 100 and right 500, an offset of 20 and a width of 200 give 120 to 320.
    if (p.area_width > 0) {
        left += std::max(p.area_x_offset, 0);
        right = std::min(right, left + p.area_width);
    }
    if (p.area_height > 0) {
        top += std::max(p.area_y_offset, 0);
        bottom = std::min(bottom, top + p.area_height);
    }
    // The escape area leaves out the strips of the sliders. Its event number carries the page
    // index, which Run_Level subtracts again to find the view and the table.
    const int escape = Add_Escape_Area_to_PS(left, top, right - (p.vertical_slider ? kSliderWidth : 0),
                                             bottom - (p.horizontal_slider ? kSliderWidth : 0), 0, DIALOG_EVENT_PAGE + i);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    l.escapes[i] = escape;
    l.views[i] = Create_Scrollable_View_Area(left, top, right, bottom, p.horizontal_slider, p.vertical_slider);
    // All page areas of a dialog are created up front and may cover the same rectangle, so each
    // starts inactive; Build_Current_Page activates the current one.
    if (l.views[i] >= 0) {
        Set_Scrollable_View_Area_Activity(l.views[i], 0);
        Change_Activity_PS(escape, 0);
    }
    if (hover && l.views[i] >= 0) {
        // Hover tracking receives the addresses of the displacement, not its values, so dx and dy
        // must stay where they are while the area is registered.
        Register_Hover_Area(escape, l.views[i], left, top, right, bottom, &l.dx, &l.dy);
        l.hovers[i] = 1;
    }
    if (l.views[i] >= 0) {
        // The table reaches to its own width, else to 10 pixels (and the slider) short of the
        // area's right edge.
        const int right_edge = p.table_width >= 1 ? p.table_x + p.table_width
                                                  : (right - left) - 10 - (p.vertical_slider ? kSliderWidth : 0);
        // In an area 400 pixels wide without a table width of its own, the right edge is 390, or
        // 373 with a vertical slider.
        l.tables[i] = Create_Edit_Table(l.views[i], p.table_y, p.table_x, right_edge, 20, p.table_row_size,
                                        p.cell_callback);
    }
    l.table_flags[i] = 1;
}

int Add_Button(int x, int y, int event, const char* caption, int raster, const char* tooltip) {
    const int b = Add_Single_Button_to_PS(x, y, 1, event, caption, raster, 0);
    if (tooltip != nullptr) Set_Comment_to_Button_PS(b, tooltip);
    return b;
}

// The caller must have checked that level_count is below kMaxLevels. From here on the setters and
// getters for the top dialog refer to the new level, so callbacks run during its setup already
// reach it.
DialogLevel& Push_Level(DialogDescriptor* descriptor, int count, DialogPage* pages, bool compact) {
    DialogLevel& l = levels[level_count++];
    // The slot may have served an earlier dialog; clearing it removes the old displacement,
    // register handle and default button.
    std::memset(&l, 0, sizeof l);
    l.descriptor = descriptor;
    l.pages = pages;
    l.count = count;
    l.compact = compact;
    l.built_last = -1;
    l.members = New_Int_Array(count, 0);
    l.tables = New_Int_Array(count, -1);
    l.table_flags = New_Int_Array(count, 0);
    l.views = New_Int_Array(count, -1);
    l.escapes = New_Int_Array(count, -1);
    l.hovers = New_Int_Array(count, 0);
    l.member_states = compact ? New_Int_Array(count, 1) : nullptr;
    l.registry_level = Open_Value_Registry_Level();
    return l;
}

// Converts the level's registered values back and asks its pages' checks.
int Commit_Dialog_Level(DialogLevel& l, bool keep_shadows) {
    // The values are converted before the checks run, so a check sees the new values. The first
    // non-zero result ends the search and is returned; the conversion isn't taken back in that
    // case. A page without an area is asked with table -1.
    if (l.registry_level >= 0) Commit_Value_Registry_Level(l.registry_level, keep_shadows ? 1 : 0);
    for (int i = 0; i < l.count; ++i)
        if (l.pages[i].check != nullptr) {
            const int r = l.pages[i].check(l.tables[i]);
            if (r != 0) return r;
        }
    return 0;
}

// Takes the level apart and pops it. It must be the top level, because the value registry is
// closed without naming a level and the last line simply lowers the count.
void Close_Level(DialogLevel& l, int* centre) {
    // Adding the dragging to the remembered centre makes the next dialog of this kind open where
    // the user left this one.
    centre[0] += l.dx;
    centre[1] += l.dy;
    if (l.registry_level >= 0) Close_Value_Registry_Level();
    for (int i = l.count - 1; i >= 0; --i) {
        if (l.views[i] < 0) continue;
        Remember_Scrollable_View_Area_Position(l.views[i]);
        double fx = 0.0, fy = 0.0;
        Get_Scrollable_View_Area_Scroll_Fraction(l.views[i], &fx, &fy);
        // The scroll fraction has to be read before the view is removed. A fraction of 0.25 is
        // kept as 2500 in the caller's page, and Build_Current_Page restores it if the same page
        // array is run again without being initialised.
        l.pages[i].scroll_x = static_cast<int>(std::lround(fx * kScrollUnit));
        l.pages[i].scroll_y = static_cast<int>(std::lround(fy * kScrollUnit));
        Free_Edit_Tables_Of_View_Area(l.views[i]);
        Remove_Scrollable_View_Area(l.views[i]);
    }
    for (int i = l.count - 1; i >= 0; --i)
        if (l.hovers[i]) Unregister_Hover_Area();
    // The end callback runs after the views and tables are gone but before the level is popped, so
    // Get_Current_Dialog_Page still answers for this dialog.
    if (l.descriptor != nullptr && l.descriptor->end_callback != nullptr) l.descriptor->end_callback();
    // Storing the page here lets a descriptor that is used again open on the page last shown.
    if (l.descriptor != nullptr) l.descriptor->page = l.current;
    if (l.compact) register_current[level_count - 1] = l.current;
    Undefine_Prop_Sheet();
    for (int* a : {l.members, l.tables, l.table_flags, l.views, l.escapes, l.hovers, l.member_states}) std::free(a);
    --level_count;
    // Without this, the request that closed an inner dialog would go on to close the dialog below
    // it.
    cancel_request = confirm_request = 0;
}

// The register dialog's members follow the pages' states (a caller may write them directly).
void Follow_Page_States(DialogLevel& l) {
    // Member activity is changed only where it differs from the value last set, so calling this on
    // every pass costs nothing when no state has changed.
    if (!l.compact || l.reg <= 0 || l.member_states == nullptr) return;
    for (int i = 0; i < l.count; ++i) {
        const int activity = l.pages[i].state == 1 ? 1 : 0;
        if (l.member_states[i] != activity) {
            Change_Activity_PS(l.members[i], activity);
            l.member_states[i] = activity;
        }
    }
}

// The pass's choice of the current page (steps 5 and 6 of a pass).
void Settle_Current_Page(DialogLevel& l) {
    Follow_Page_States(l);
    // The old page is silenced before the veto is asked. If the veto refuses, current returns to
    // the old page and Build_Current_Page activates it again in the same pass.
    if (l.current != l.built_last && l.built_last >= 0) {
        const int old = l.built_last;
        if (l.views[old] >= 0) Set_Scrollable_View_Area_Activity(l.views[old], 0);
        if (l.escapes[old] > 0) Change_Activity_PS(l.escapes[old], 0);
        if (l.descriptor != nullptr && l.descriptor->page_change_veto != nullptr &&
            l.descriptor->page_change_veto(old, l.current) != 0) {
            l.current = old;
            Select_Member(l, old);
        }
    }
    if (l.count > 1 && !Selectable(l, l.current)) {
        // the register dialog moves to the neighbour before (after page 0), the page dialog back
        // to the page built last
        int page = l.compact ? (l.current > 0 ? l.current - 1 : 1) : l.built_last;
        // If the first candidate fails too, the search starts at page 0. In a register dialog with
        // states 1, 0, 0 and current 2, the neighbour 1 is disabled, so page 0 is taken. If no
        // page is selectable, current is kept, merely clamped to the valid range.
        if (!Selectable(l, page)) {
            page = 0;
            while (page < l.count && !Selectable(l, page)) ++page;
            if (page == l.count) page = std::clamp(l.current, 0, l.count - 1);
        }
        l.current = page;
        Select_Member(l, page);
    }
    // Disabled captions are drawn again on each pass, since a page's state may have changed after
    // Add_Registers drew the strip.
    if (l.count > 1 && (l.descriptor == nullptr || l.descriptor->register_bitmap[0] == '\0'))
        for (int i = 0; i < l.count; ++i)
            if (i != l.current && l.pages[i].state == 0) Draw_Caption(l, i, Caption_X(l, i), l.pages[i].disabled_caption_colour, true);
}

// Clears and refills the view of the current page through the page's builder, then activates and
// shows it. This happens on every pass of the run loop, so a builder must be able to run
// repeatedly and describe the page from the current data.
void Build_Current_Page(DialogLevel& l) {
    const int i = l.current;
    l.built_last = i;
    const int view = l.views[i];
    if (view < 0) return;
    // A rebuild request found after a build causes one more build, whether it came from the
    // builder or from an earlier callback. The limit of two rounds keeps a builder that asks each
    // time from looping; a request left after the second round is dropped.
    for (int round = 0; round < 2; ++round) {
        DialogPage& p = l.pages[i];
        Clear_Scrollable_View_Area(view);
        Begin_Page_Items(view);
        p.builder(view, l.tables[i]);
        // The table's items are added after the builder's own, and only while the page's flag is
        // set; Set_Dialog_Page_Table_Flag can switch them off.
        if (l.table_flags[i] && l.tables[i] >= 0) Build_Edit_Table_Items(l.tables[i]);
        if (p.scroll_x > 0 || p.scroll_y > 0) {
            Set_Scrollable_View_Area_Scroll_Fraction(view, p.scroll_x > 0 ? p.scroll_x / double(kScrollUnit) : 0.0,
                                                     p.scroll_y > 0 ? p.scroll_y / double(kScrollUnit) : 0.0);
            // The remembered position is used once. If it stayed set, every pass would throw the
            // user's scrolling back to it.
            p.scroll_x = p.scroll_y = -1;
        }
        Set_Scrollable_View_Area_Activity(view, 1);
        Show_Scrollable_View_Area(view);
        Change_Activity_PS(l.escapes[i], 1);
        if (!rebuild_request) break;
        rebuild_request = 0;
    }
}

// The event of one pass: the preset event, else the sheet's.  A sheet that ran dry without a
// cancel button (no user is there) counts as cancelled.
int Next_Event(DialogLevel& l) {
    int event;
    if (l.descriptor != nullptr && l.descriptor->preset_event >= 0) {
        event = l.descriptor->preset_event;
        // A preset event is used up by one pass, after which the sheet is asked again.
        l.descriptor->preset_event = -1;
    } else {
        event = Edit_Prop_Sheet();
        if (event == 0 && !Is_Input_Source_Attached() && Get_Input_Event_Count() == 0) event = l.cancel_event;
    }
    // The displacement is read after every event, so the status line and the captions drawn in the
    // next pass follow a dragged sheet.
    Prop_Sheet_Displacement(&l.dx, &l.dy);
    return event;
}

void Draw_Status_Line(DialogLevel& l) {
    void (*status)(char*) = l.descriptor != nullptr ? l.descriptor->status_line : nullptr;
    if (status == nullptr) return;
    char buffer[200];
    std::memset(buffer, 0, sizeof buffer);
    status(buffer);
    // The callback may fill the whole buffer; this cuts its text to 199 characters and guarantees
    // the terminator.
    buffer[199] = '\0';
    Draw_Text_Box(l.status_x1 + l.dx, l.y2 - 26 + l.dy, l.status_x2 + l.dx, l.y2 - 9 + l.dy, buffer, 0xD1, 1, 0x1000,
                  BLACK_CI, BUTTON_CI);
}

// The run loop shared by both runners; returns 1 confirmed, 0 cancelled.
int Run_Level(DialogLevel& l, int* centre) {
    // Drops requests left from before the loop, for example from a sheet callback or from a time
    // when no dialog was open, so they can't close this dialog at once.
    cancel_request = confirm_request = 0;
    for (;;) {
        Draw_Status_Line(l);
        if (l.default_button > 0) Change_Activity_PS(l.default_button, 1);
        pxBuff(1);
        // The pass callback runs before the page is settled, so page states it changes or a page
        // it selects take effect in this same pass.
        if (l.descriptor != nullptr && l.descriptor->pass_callback != nullptr) l.descriptor->pass_callback(l.current);
        Settle_Current_Page(l);
        Build_Current_Page(l);
        pxBuff(0);
        const int event = Next_Event(l);
        // A request also counts here when the pass callback or a page builder made it, whatever
        // the event was. Cancel is tested first and wins over a confirm made at the same time.
        if (event == l.cancel_event || cancel_request) {
            // The flags are cleared before the veto is asked; a refused request would otherwise
            // come back on every following pass.
            cancel_request = confirm_request = 0;
            if (l.descriptor != nullptr && l.descriptor->cancel_veto != nullptr && l.descriptor->cancel_veto() != 0)
                continue;
            Close_Level(l, centre);
            return 0;
        }
        if (event == l.confirm_event || confirm_request) {
            cancel_request = confirm_request = 0;
            // A failed page check keeps the dialog open, and the confirm veto is asked only once
            // all checks have passed.
            if (Commit_Dialog_Level(l, false) != 0) continue;
            if (l.descriptor != nullptr && l.descriptor->confirm_veto != nullptr && l.descriptor->confirm_veto() != 0)
                continue;
            Close_Level(l, centre);
            return 1;
        }
        if (l.descriptor != nullptr && l.descriptor->event_callback != nullptr) {
            Resume_Hover_Tracking(0);
            const int handled = l.descriptor->event_callback(event);
            Resume_Hover_Tracking(1);
            // A non-zero result keeps the event from the register and page handling, but the
            // requests are still looked at, since this callback may have made one.
            if (handled != 0) goto requests;
        }
        if (event >= DIALOG_EVENT_REGISTER && event < DIALOG_EVENT_REGISTER + l.count && l.count > 1) {
            // A click on a register only notes the page. The veto and the test for a disabled page
            // follow in Settle_Current_Page on the next pass.
            l.current = event - DIALOG_EVENT_REGISTER;
        } else if (event >= DIALOG_EVENT_PAGE && event < DIALOG_EVENT_PAGE + l.count) {
            const int page = event - DIALOG_EVENT_PAGE;
            const int view = l.views[page], table = l.tables[page];
            // The table is offered the event first; the view handles it, for instance for its
            // sliders, only if the table returned 0.
            if (view >= 0 && table >= 0 && Handle_Edit_Table_Event(table) == 0) Handle_Scrollable_View_Area_Event(view);
        }
    requests:
        // A request made by a callback of this event closes the dialog in this same pass.
        if (cancel_request || confirm_request) {
            const bool cancel = cancel_request != 0;
            cancel_request = confirm_request = 0;
            if (cancel) {
                if (l.descriptor != nullptr && l.descriptor->cancel_veto != nullptr && l.descriptor->cancel_veto() != 0)
                    continue;
                Close_Level(l, centre);
                return 0;
            }
            if (Commit_Dialog_Level(l, false) != 0) continue;
            if (l.descriptor != nullptr && l.descriptor->confirm_veto != nullptr && l.descriptor->confirm_veto() != 0)
                continue;
            Close_Level(l, centre);
            return 1;
        }
    }
}

void Start_Centre(int* centre) {
    // A negative x marks a centre as not yet set, so the screen size is read only when a dialog
    // first needs it.
    if (centre[0] < 0) {
        centre[0] = Get_NPIXEL_X() / 2;
        centre[1] = Get_NPIXEL_Y() / 2;
    }
}

}  // namespace

void Init_Dialog_Descriptor(DialogDescriptor* d) {
    std::memset(d, 0, sizeof *d);
    d->number = 40;
    d->height = 150;
    d->width = 200;
    d->top_margin = d->bottom_margin = d->left_margin = d->right_margin = 8;
    // -1 means no page asked for, so the dialog opens on its first visible one; a preset event of
    // -1 likewise means none, as 0 and above are taken as events.
    d->page = -1;
    d->preset_event = -1;
}

// The page array must go through this before its fields are filled in, because everything is
// overwritten: callbacks become null, and -1 stands for a full-size area, the default table width
// and no scroll position to restore.
void Init_Dialog_Pages(int count, DialogPage* pages) {
    for (int i = 0; i < count; ++i) {
        DialogPage& p = pages[i];
        std::memset(&p, 0, sizeof p);
        p.state = 1;
        p.caption_colour = -9;
        p.disabled_caption_colour = -6;
        p.area_x_offset = p.area_y_offset = p.area_width = p.area_height = -1;
        p.scroll_x = p.scroll_y = -1;
        p.table_width = -1;
        p.table_x = 30;
        p.table_y = 10;
    }
}

int Run_Page_Dialog(DialogDescriptor* d, int count, DialogPage* pages) {
    // A refused call returns 0, the same as a cancelled dialog, and pushes no level.
    if (count < 1 || d == nullptr || pages == nullptr || level_count >= kMaxLevels) return 0;
    const int W = Get_NPIXEL_X(), H = Get_NPIXEL_Y();
    const int type = d->type;
    const int T = Has_Title_Bar(type) ? 33 : 0;
    const int B = Has_Button_Row(type) ? 27 : 0;
    const int M = count > 1 ? 10 : 0;
    const int S = count > 1 ? (d->register_strip_height < 1 ? 30 : d->register_strip_height) : 0;
    const int left = d->left_margin, right = d->right_margin, top = d->top_margin, bottom = d->bottom_margin;
    // The wanted size is cut to what the screen leaves. With several pages, margins of 8 and a
    // screen 1024 wide, the page can be at most 1024 - 20 - 16 - 15 = 973 wide.
    const int w = std::min(d->width, W - 2 * M - left - right - 15);
    const int h = std::min(d->height, H - 2 * M - S - T - top - bottom - B - 30);

    DialogLevel& l = Push_Level(d, count, pages, false);
    Start_Centre(page_centre);
    if (Is_Whole_Screen(type)) {
        Init_Mouse_Move_Restriction(0, 0, W - 1, H - 1);
        Set_Prop_Sheet_Screen_Base(2, 2, W - 10, H - 10);
        if (type == 8) {
            RVQSetMinMaxSize(W, H, W, H);
            pxView(0, 0, W - 1, H - 1);
            pxCol(GetRVQColor(-1));
            pxRect(0, 0, W - 1, H - 1);
        }
        // This has to come before Define_Prop_Sheet, since it applies to the next sheet defined.
        Set_NoFrameFlag_to_Next_PropSheet();
        l.x1 = 0, l.y1 = 0, l.x2 = W - 1, l.y2 = H - 1;
        Define_Prop_Sheet(l.x1, l.y1, l.x2, l.y2, 1, 0, "", d->number + 100 + 5 * count, 1);
    } else {
        // For type 0 with two pages and the default descriptor this gives 8 + 200 + 20 + 8 = 236
        // by 150 + 30 + 20 + 33 + 16 + 27 = 276.
        const int sheet_w = left + w + 2 * M + right, sheet_h = h + S + 2 * M + T + top + bottom + B;
        l.x1 = page_centre[0] - sheet_w / 2;
        l.y1 = page_centre[1] - sheet_h / 2;
        l.x2 = l.x1 + sheet_w - 1;
        l.y2 = l.y1 + sheet_h - 1;
        // The frame check receives the corners by address and may change them, so everything
        // placed later is derived from the level's corners, not from the centre.
        Check_Prop_Sheet_Frames(&l.x1, &l.y1, &l.x2, &l.y2);
        Define_Prop_Sheet(l.x1, l.y1, l.x2, l.y2, 1, 0, d->title, d->number + 100 + 5 * count, 1);
    }

    // Registers.
    int visible = 0;
    for (int i = 0; i < count; ++i)
        if (pages[i].state != -2) ++visible;
    // Visible pages share the width less one pixel between neighbours: 200 wide with two pages
    // gives (220 - 1) / 2 = 109. The lower bound of 1 avoids a division by zero when all pages are
    // hidden.
    l.register_width = d->register_width > 0 ? d->register_width : (w + 2 * M - (visible - 1)) / std::max(visible, 1);
    l.strip_top = l.y1 + T + top;
    l.strip_bottom = l.strip_top + S;
    l.caption_base = l.x1 + left + 8;
    if (count > 1) Add_Registers(l, l.x1 + left, l.x2 - right, l.y2 - bottom - B, d->register_bitmap);

    // Page areas.
    const bool hover = type != 1 && type != 3;
    for (int i = 0; i < count; ++i)
        Add_Page_Area(l, i, l.x1 + left + M, l.y1 + T + top + S + M, l.x2 - right - M, l.y2 - bottom - B - M, hover);

    // Buttons.
    const int by = type == 8 ? l.y2 - 37 : l.y2 - 29;
    const int middle = (l.x1 + l.x2) / 2;
    const int cancel_x = l.x1 + left - 3, confirm_x = l.x2 - right - kOkButtonWidth + 1;
    const bool help = d->help_reference[0] != '\0';
    static constexpr char kWeiter[] = "Weiter      ";
    // A handle of 0 means the type has no such button; a type 2 dialog therefore has no default
    // button, and both the mouse jump and the activation in Run_Level are skipped.
    int cancel_button = 0, confirm_button = 0, weiter_button = 0;
    l.cancel_event = DIALOG_EVENT_CANCEL;
    l.confirm_event = DIALOG_EVENT_CONFIRM;
    if (type == 0 || type == 5 || type == 7) cancel_button = Add_Button(cancel_x, by, 100, nullptr, SYMBOLIC_BREAK_RASTER, "abbrechen"_cp);
    if ((type == 0 || type == 5 || type == 7 || type == 9) && help) Add_Help_to_PS(Help_Place(l, left), by, d->help_reference);
    if (type == 0 || type == 5 || type == 6 || type == 9)
        confirm_button = Add_Button(confirm_x, by, 200, nullptr, SYMBOLIC_OK_RASTER, "bestätigen"_cp);
    if (type == 1 || type == 3 || type == 8) {
        weiter_button = Add_Button(middle - 50, by, type == 1 ? 100 : 200, kWeiter, 0, nullptr);
        // Enter and Esc press "Weiter" too: two key buttons of the same event off the screen.
        Add_Button(-1000, -1000, type == 1 ? 100 : 200, nullptr, SYMBOLIC_OK_RASTER, nullptr);
        Add_Button(-1000, -1000, type == 1 ? 100 : 200, nullptr, SYMBOLIC_BREAK_RASTER, nullptr);
    }
    // Types 0 and 7 prefer cancelling, types 5, 6 and 9 confirming. Run_Level activates the chosen
    // button again on each pass.
    if (type == 0 || type == 7) l.default_button = cancel_button;
    if (type == 5 || type == 6 || type == 9) l.default_button = confirm_button;
    if (type == 1 || type == 3 || type == 8) l.default_button = weiter_button;
    l.status_x1 = Help_Place(l, left) + 30;
    l.status_x2 = ((type == 0 || type == 5 || type == 6 || type == 7 || type == 9) ? confirm_x : middle) - 20;
    // The sheet callback gets the final corners, and the table callbacks run only for pages that
    // have a view, after all areas and buttons exist.
    if (d->sheet_callback != nullptr) d->sheet_callback(l.x1, l.y1, l.x2, l.y2);
    for (int i = 0; i < count; ++i)
        if (pages[i].table_callback != nullptr && l.views[i] >= 0) pages[i].table_callback(l.tables[i]);
    if (mouse_jump && l.default_button > 0) Move_Mouse_Cursor_to_Button_of_PS(l.default_button);
    Activate_Prop_Sheet();

    // The first page: the one asked for, else the first visible.
    l.current = d->page >= 0 ? std::min(d->page, count - 1) : 0;
    if (pages[l.current].state == -2)
        for (int i = 0; i < count; ++i)
            if (pages[i].state != -2) {
                l.current = i;
                break;
            }
    if (count > 1 && !Is_Whole_Screen(type)) Select_Member(l, l.current);
    return Run_Level(l, page_centre);
}

int Run_Single_Page_Dialog(DialogDescriptor* descriptor, DialogPage* page) {
    return Run_Page_Dialog(descriptor, 1, page);
}

int Run_Register_Dialog(int height, int width, const char* title, int count, DialogPage* pages,
                        void (*status_line)(char* buffer), const char* help_reference) {
    if (count < 1 || pages == nullptr || level_count >= kMaxLevels) return 0;
    const int W = Get_NPIXEL_X(), H = Get_NPIXEL_Y();
    // A single page needs no strip and gets narrower margins; the sizes below come in pairs for
    // these two layouts.
    const bool one = count == 1;
    const int margin = one ? 7 : 10, title_h = one ? 35 : 40, bottom = one ? 30 : 35, extra = one ? 7 : 40;
    const int reserve = one ? 14 : 20, strip = one ? 0 : 30;
    const int w = std::min(width, W - reserve - 30);
    const int h = std::min(height, H - title_h - bottom - strip - 45);
    // The flag lets Reset_Page_Dialogs forget the remembered pages without touching the array.
    if (!register_current_set) {
        for (int& c : register_current) c = 0;
        register_current_set = true;
    }
    // A descriptor of the level's own keeps the status line; the geometry is this runner's.
    static DialogDescriptor own[kMaxLevels];
    // Each stack level has its own descriptor, so a register dialog opened from another doesn't
    // overwrite the status line of the one below.
    DialogDescriptor* d = &own[level_count];
    Init_Dialog_Descriptor(d);
    d->status_line = status_line;
    // This must be read before Push_Level raises level_count; afterwards the index would belong to
    // the next level.
    const int kept = register_current[level_count];
    DialogLevel& l = Push_Level(d, count, pages, true);
    Start_Centre(register_centre);
    // A page of 300 by 200 in a dialog with several pages makes a sheet of 300 + 40 = 340 by 200 +
    // 40 + 10 + 40 + 35 = 325.
    const int sheet_w = w + 4 * margin, sheet_h = h + extra + margin + title_h + bottom;
    l.x1 = register_centre[0] - sheet_w / 2;
    l.y1 = register_centre[1] - sheet_h / 2;
    l.x2 = l.x1 + sheet_w - 1;
    l.y2 = l.y1 + sheet_h - 1;
    Check_Prop_Sheet_Frames(&l.x1, &l.y1, &l.x2, &l.y2);
    Define_Prop_Sheet(l.x1, l.y1, l.x2, l.y2, 1, 0, title != nullptr ? title : "", 140, 1);
    l.register_width = (w + 2 * margin - (count - 1)) / count;
    l.strip_top = l.y1 + margin + title_h;
    l.strip_bottom = l.strip_top + strip;
    l.caption_base = l.x1 + margin + 8;
    if (!one) Add_Registers(l, l.x1 + margin, l.x2 - margin, l.y2 - bottom - margin, nullptr);
    for (int i = 0; i < count; ++i)
        Add_Page_Area(l, i, l.x1 + reserve, l.y1 + margin + title_h + strip, l.x2 - reserve, l.y2 - bottom - margin, true);
    const int by = l.y2 - 29;
    // This runner's buttons send 1 and 2, so Run_Level compares against the level's own event
    // numbers rather than fixed ones.
    l.cancel_event = 1;
    l.confirm_event = 2;
    const int cancel = Add_Button(l.x1 + margin - 3, by, 1, nullptr, SYMBOLIC_BREAK_RASTER, "abbrechen"_cp);
    const int help_x = status_line != nullptr ? l.x1 + margin + 30 + kBreakButtonWidth - 24 : (l.x1 + l.x2) / 2 - 12;
    if (help_reference != nullptr && help_reference[0] != '\0') Add_Help_to_PS(help_x, by, help_reference);
    Add_Button(l.x2 - margin - kOkButtonWidth + 4, by, 2, nullptr, SYMBOLIC_OK_RASTER, "bestätigen"_cp);
    l.default_button = cancel;
    l.status_x1 = help_x + 30;
    l.status_x2 = l.x2 - margin - 40 - (kOkButtonWidth - 24);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Activate_Prop_Sheet();
    // The remembered page may come from a dialog with more pages: 4 becomes 2 in a dialog of
    // three.
    l.current = one ? 0 : std::min(kept, count - 1);
    Select_Member(l, l.current);
    return Run_Level(l, register_centre);
}

// Writes into the caller's page array. A register dialog adjusts its member at once; if the
// current page loses its state 1, the move to another page waits for the next pass.
void Set_Dialog_Page_State(int page, int state) {
    DialogLevel* l = Top_Level();
    if (l == nullptr || page < 0 || page >= l->count) return;
    l->pages[page].state = state;
    Follow_Page_States(*l);
}

// -1 means no open dialog or no such page, which is distinct from -2 for a hidden page.
int Get_Dialog_Page_State(int page) {
    const DialogLevel* l = Top_Level();
    if (l == nullptr || page < 0 || page >= l->count) return -1;
    return l->pages[page].state;
}

// The page's state isn't tested here; the next pass does that. It also asks the veto again, since
// current then differs from the page built last, so a veto callback must cope with being asked
// twice for one change.
void Select_Dialog_Page(int page) {
    DialogLevel* l = Top_Level();
    if (l == nullptr || page < 0 || page >= l->count || page == l->current) return;
    const int old = l->current;
    l->current = page;
    Select_Member(*l, page);
    if (l->descriptor != nullptr && l->descriptor->page_change_veto != nullptr &&
        l->descriptor->page_change_veto(old, page) != 0) {
        l->current = old;
        Select_Member(*l, old);
    }
}

int Get_Current_Dialog_Page(void) {
    const DialogLevel* l = Top_Level();
    return l != nullptr ? l->current : -1;
}

void Set_Dialog_Page_Table_Flag(int page, int flag) {
    DialogLevel* l = Top_Level();
    if (l != nullptr && page >= 0 && page < l->count) l->table_flags[page] = flag;
}

// Either pointer may be null. The result includes the user's dragging, and is 0, 0 when no dialog
// is open.
void Get_Dialog_Origin(int* x, int* y) {
    const DialogLevel* l = Top_Level();
    if (x != nullptr) *x = l != nullptr ? l->x1 + l->dx : 0;
    if (y != nullptr) *y = l != nullptr ? l->y1 + l->dy : 0;
}

// The requests only set a flag; the innermost running loop acts on it after the current callback
// has returned, so the caller's dialog still exists when this returns.
void Request_Dialog_Cancel(void) { cancel_request = 1; }
void Request_Dialog_Confirm(void) { confirm_request = 1; }
void Request_Page_Rebuild(void) { rebuild_request = 1; }
void Set_Dialog_Mouse_Jump(int flag) { mouse_jump = flag; }
void Enable_Dialog_Mouse_Jump(void) { mouse_jump = 1; }
void Disable_Dialog_Mouse_Jump(void) { mouse_jump = 0; }

// Works from the top dialog down and leaves all of them open. The first failing check ends it, so
// the levels below that one are then not converted.
int Commit_Open_Dialogs(void) {
    for (int k = level_count - 1; k >= 0; --k) {
        const int r = Commit_Dialog_Level(levels[k], true);
        if (r != 0) return r;
    }
    return 0;
}

int Get_Dialog_Level_Count(void) { return level_count; }

void Reset_Page_Dialogs(void) {
    level_count = 0;
    page_centre[0] = page_centre[1] = -1;
    register_centre[0] = register_centre[1] = -1;
    // Makes the next register dialog set all remembered pages back to 0.
    register_current_set = false;
    cancel_request = confirm_request = rebuild_request = 0;
    mouse_jump = 1;
}
