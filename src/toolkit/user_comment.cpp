// The user's comment for the print list: the modal dialog that edits it, the two comment blocks
// of the print list and the wrapping of a text into a view area.
//
// State kept for the run: the dialog's centre (the screen centre at first use, then where the
// user left the sheet) and its two colours, looked up at first use.

#include "toolkit/user_comment.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/base.h"
#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "printlist/printlist.h"
#include "toolkit/view_areas.h"

namespace {

bool DialogPlaced = false;
int CentreX = 0, CentreY = 0;
int DialogBackground = -1, DialogWhite = -1;

bool No_Comment(const char* text) {
    return text == nullptr || text[0] == '\0' || std::strcmp(text, " ") == 0 || std::strcmp(text, "\n") == 0;
}

// The comment wrapped to width pixels of the normal font, paragraph set up and closed.
void Write_Comment_Paragraph(FILE* stream, const char* text, int width) {
    const int saved = CommentWrapWidth;
    CommentWrapWidth = width;
    Pop_RFont(4096);
    Reset_OLI_Paragraph_Format();
    Write_Wrapped_Text_to_OLI(stream, text);
    Set_OLI_Block_End_Flag();
    End_OLI_Paragraph(stream);
    Push_RFont();
    CommentWrapWidth = saved;
}

}  // namespace

void Write_User_Comment_With_Logo(FILE* stream, const char* text) {
    if (stream == nullptr || No_Comment(text)) return;
    OLI_setFlags(stream, 0x1000000u | 0x8000000u | 0x200u);
    OLI_storeYPosition(stream, 1);
    Write_OLI_Graphic_Command(stream, "#SHOWGRAFIC\n");
    Write_OLI_Graphic_Command(stream, "0 0 0\n");
    Write_OLI_Graphic_Command(stream, "0 0 0\n");
    Write_OLI_Graphic_Command(stream, "-1\n");
    Write_OLI_Graphic_Command(stream, "0.0 1.2 1.2 0.0\n");
    Write_OLI_Graphic_Command(stream, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");
    Write_OLI_Graphic_Command(stream, "-1\n");
    OLI_pushMargins(stream);
    OLI_setMarginsCM(stream, 1, 1.4f, 0.0f);
    OLI_restoreYPosition(stream, 1);
    Write_Comment_Paragraph(stream, text, 600);
    OLI_popMargins(stream, 0x100000u);
    OLI_setYPositionCM(stream, 4, 0.0f);
    OLI_setFlags(stream, 0x2000000u);
}

void Write_User_Comment_Block(FILE* stream, const char* text) {
    if (stream == nullptr || No_Comment(text)) return;
    OLI_setFlags(stream, 0x1000000u | 0x8000000u | 0x200u);
    Write_Comment_Paragraph(stream, text, 675);
    OLI_setFlags(stream, 0x2000000u);
}

void Add_Wrapped_Text_to_View_Area(int view_area, int x, int width, int* y, const char* text, int font, int colour,
                                   int step) {
    if (y == nullptr || text == nullptr) return;
    const std::size_t length = std::strlen(text);
    std::size_t pos = 0;
    while (pos < length) {
        bool too_wide = false;
        const std::size_t end = Wrapped_Line_End(text, length, pos, width, font, &too_wide);
        const std::string line(text + pos, end - pos);
        if (!line.empty()) Add_Text_to_View_Area(view_area, x, *y, line.c_str(), font, colour, 0);
        *y += step;
        pos = end;
        if (!too_wide && pos < length && text[pos] == '\n') ++pos;
    }
}

int User_Comment_Dialog_Width(int screen_width, int screen_height) {
    int width = screen_width <= 649 ? screen_width - 50 : 600;
    if (width >= screen_height - 49) width = screen_height - 50;
    return width;
}

void Reset_User_Comment(void) {
    DialogPlaced = false;
    CentreX = CentreY = 0;
    DialogBackground = DialogWhite = -1;
}

char* Edit_User_Comment(char* text, const char* title) {
    if (DialogBackground < 0) {
        DialogBackground = Nearest_Color_Index(255, 251, 240);
        DialogWhite = Nearest_Color_Index(255, 255, 255);
    }
    const int sw = Get_NPIXEL_X(), sh = Get_NPIXEL_Y();
    if (!DialogPlaced) {
        CentreX = sw / 2;
        CentreY = sh / 2;
        DialogPlaced = true;
    }
    const int width = User_Comment_Dialog_Width(sw, sh);
    int x1 = CentreX - width / 2, x2 = CentreX + width - width / 2 - 1;
    int y1 = CentreY - 200, y2 = CentreY + 199;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    CentreX = x1 + width / 2;
    CentreY = y1 + 200;
    Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, title, 0, 0);
    const int escape = Add_Escape_Area_to_PS(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 0, 1);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    Set_Windows_Break_Button(2);  // closing the window cancels the dialog
    const int area = Create_Scrollable_View_Area(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 0, 0);
    Set_Scrollable_View_Area_Background(area, DialogBackground);
    // The editor's buffer: room for 5000 characters or four times the given text.
    const int given = text != nullptr ? static_cast<int>(std::strlen(text)) : 0;
    const int size = given * 4 > 5000 ? given * 4 : 5000;
    // a missing text starts the editor empty (not with the one line end of an empty block)
    char* buffer = Copy_Text_Block(text != nullptr ? text : "", size);
    int w = 0, h = 0;
    Get_Scrollable_View_Area_Size(area, &w, &h);
    int choice = 0;
    Add_Bitmap_to_View_Area(area, "UComment.bmp", 14, 5, 75, 70, DialogBackground);
    Add_Text_to_View_Area(area, 85, 20, "Geben Sie hier ihre Anmerkungen ein."_cp, 0x41003, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 85, 35, "Diese werden an geeigneter Stelle"_cp, 0x41003, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 85, 50, "in der Druckliste ausgegeben."_cp, 0x41003, BLACK_CI, 0);
    Add_Bitmap_Button_to_View_Area(area, w - 120, 15, 36, 36, "Glory3.bmp", 0, DialogBackground, 18, "abbrechen"_cp, 1,
                                   &choice, nullptr);
    Add_Bitmap_Button_to_View_Area(area, w - 80, 15, 36, 36, "Glory3.bmp", 36, DialogBackground, 18, "Hilfe"_cp, 2,
                                   &choice, nullptr);
    Add_Bitmap_Button_to_View_Area(area, w - 40, 15, 36, 36, "Glory3.bmp", 72, DialogBackground, 18,
                                   "bestätigen"_cp, 3, &choice, nullptr);
    if (buffer != nullptr)
        Add_Text_Editor_to_View_Area(area, 5, 60, w - 5, h - 5, buffer, size, BLACK_CI, DialogWhite, 1, nullptr);
    Show_Scrollable_View_Area(area);
    Activate_Prop_Sheet();
    bool confirmed = false;
    for (;;) {
        // anything but the area's event is the window's close button (2) or, without a window, no input
        // left
        if (Edit_Prop_Sheet() != 1) break;
        Handle_Scrollable_View_Area_Event(area);
        if (choice == 2) Helpview("USER_COMMENT");
        if (choice == 3) confirmed = true;
        if (choice == 1 || choice == 3) break;
        choice = 0;
    }
    char* result = text;
    if (confirmed && buffer != nullptr) {
        const std::size_t n = std::strlen(buffer);
        result = static_cast<char*>(std::malloc(n + 1));
        if (result != nullptr) {
            std::memcpy(result, buffer, n + 1);
            std::free(text);
        } else {
            result = text;  // short memory: the comment stays as it was
        }
    }
    Free_Text_Block(buffer);
    Remove_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    return result;
}
