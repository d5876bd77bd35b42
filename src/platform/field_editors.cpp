// In-place field editors of the GUI library's stand-in: one line of code-page-850 text edited in
// a white box, with a caret and a view that scrolls along when the text is longer than the box.
//
// State: only the length set by Set_Short_Edit_Text_Scrollmode and the characters set by
// Set_Short_Edit_Text_Refused, used by the next Short_Edit_Text and then forgotten, and the
// request of Set_Short_Edit_Select_All, used by the next edit of either kind.  An edit saves the screen under its box when it starts and
// gives it back when it ends, whichever way it ends.
//
// Keys (library codes of platform/mouse_keys.h): a typed character goes in at the caret while the
// text is shorter than its maximum; Backspace and Delete remove one character; Left, Right, Home
// and End move the caret; Enter, Tab and Shift+Tab store and move on (result 1); Up and Down
// store and end (0), the key kept in LAST_SHEET_EDIT_KEY for a table that moves to the next row;
// Esc ends without storing (0).  A field reached by a key opens with its whole text selected
// (shown white on dark blue): a typed character replaces it, Backspace and Delete remove it,
// Left, Right, Home and End drop the selection and move the caret, Enter and Tab keep the text;
// a click in the box drops it too.  A click in the box moves the caret; a click elsewhere (and a close
// request of the window) stores, ends with 0 and stays queued for the sheet.  Running dry (no
// window and no more events) ends the edit as a click elsewhere does.  A character that code
// page 850 lacks (typed in the window: a text event without a byte) and a character the field
// refuses go in nowhere: a message says why, and the edit goes on with the text as it was.
#include "platform/field_editors.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/cp850.h"
#include "platform/gui_library.h"
#include "platform/mouse_keys.h"
#include "platform/screen.h"
#include "platform/screen_boxes.h"

int LAST_SHEET_EDIT_KEY = 0;

namespace {

const int kBoxHeight = 20;   // rows of the box, from y to y + 19
const int kTextInset = 8;    // text starts this far right of the box's left edge
const int kBaseline = 14;    // text base line this far below the box's top
const int kFloatMaxLength = 40;

int Scroll_Mode_Length = 0;
bool Select_All_Next = false;  // Set_Short_Edit_Select_All, for the next edit
std::string Refused_Characters;  // for the next Short_Edit_Text
std::string Refusal_Message;

enum EditEnd { EDIT_GOES_ON, EDIT_MOVED_ON, EDIT_CANCELLED, EDIT_LEFT, EDIT_STEPPED };

struct LineEditor {
    int x = 0, y = 0;  // top left of the box
    int visible = 1;   // characters shown at once
    int char_width = 8;
    std::size_t max_length = 0;
    std::string text;
    std::size_t caret = 0;
    std::size_t first = 0;  // first character shown
    bool selected = false;  // the whole text selected: what is typed replaces it
    std::string refused;    // characters that may not go in, and the message that says why
    std::string refusal;

    int Right() const { return x + visible * char_width + 2 * kTextInset; }
    int Bottom() const { return y + kBoxHeight - 1; }
    bool Inside(int px, int py) const { return px >= x && px <= Right() && py >= y && py <= Bottom(); }
};

// Keeps the caret inside the shown part of the text.
void Follow_Caret(LineEditor& e) {
    const std::size_t visible = static_cast<std::size_t>(e.visible);
    if (e.caret < e.first) e.first = e.caret;
    if (e.caret > e.first + visible) e.first = e.caret - visible;
    // No empty room at the right while text lies hidden at the left.
    if (e.text.size() >= visible && e.first > e.text.size() - visible) e.first = e.text.size() - visible;
    if (e.text.size() < visible) e.first = 0;
}

void Draw(LineEditor& e) {
    Follow_Caret(e);
    const int keep = pxQFgc();
    pxCol(0xFFFFFF);
    pxRect(e.x, e.y, e.Right(), e.Bottom());
    pxCol(0x000000);
    pxFrame(e.x, e.y, e.Right(), e.Bottom());
    const std::string shown = e.text.substr(std::min(e.first, e.text.size()), static_cast<std::size_t>(e.visible));
    const int base = e.y + kBaseline;
    int top = 0, bottom = 0;
    pxQTxX("X", nullptr, &top, nullptr, &bottom);
    if (e.selected && !shown.empty()) {
        pxCol(0x000080);
        pxRect(e.x + kTextInset - 1, base + top - 1, e.x + kTextInset + static_cast<int>(shown.size()) * e.char_width,
               base + bottom);
        pxCol(0xFFFFFF);
    }
    pxTxt(e.x + kTextInset, base, shown.c_str());
    pxCol(0x000000);
    const int cx = e.x + kTextInset + static_cast<int>(e.caret - e.first) * e.char_width - 1;
    pxRect(cx, base + top, cx, base + bottom - 1);  // solid whatever the line style
    pxCol(keep);
}

// Applies one key to the text; the way the edit ends, or EDIT_GOES_ON.
EditEnd Apply_Key(LineEditor& e, int code) {
    if (e.selected) {
        // The selection goes with the first key that is no move on: a key that edits or types
        // starts from an empty text; one that moves the caret keeps the text.
        switch (code) {
            case KEY_ENTER: case KEY_TAB: case KEY_SHIFT_TAB: case KEY_UP: case KEY_DOWN: case KEY_ESC:
                break;
            case KEY_BACKSPACE: case KEY_DELETE:
                e.selected = false;
                e.text.clear();
                e.caret = 0;
                return EDIT_GOES_ON;
            case KEY_LEFT: case KEY_HOME:
                e.selected = false;
                e.caret = 0;
                return EDIT_GOES_ON;
            case KEY_RIGHT: case KEY_END:
                e.selected = false;
                e.caret = e.text.size();
                return EDIT_GOES_ON;
            default:
                if (code >= 32 && code <= 255 && code != 127) {
                    e.selected = false;
                    e.text.clear();
                    e.caret = 0;
                }
                break;
        }
    }
    switch (code) {
        case KEY_ENTER: case KEY_TAB: case KEY_SHIFT_TAB:
            return EDIT_MOVED_ON;
        case KEY_UP: case KEY_DOWN:
            return EDIT_STEPPED;
        case KEY_ESC:
            return EDIT_CANCELLED;
        case KEY_BACKSPACE:
            if (e.caret > 0) e.text.erase(--e.caret, 1);
            break;
        case KEY_DELETE:
            if (e.caret < e.text.size()) e.text.erase(e.caret, 1);
            break;
        case KEY_LEFT: if (e.caret > 0) --e.caret; break;
        case KEY_RIGHT: if (e.caret < e.text.size()) ++e.caret; break;
        case KEY_HOME: e.caret = 0; break;
        case KEY_END: e.caret = e.text.size(); break;
        default:
            // Characters: the printable bytes of code page 850 (not the control codes and 127).
            if (code >= 32 && code <= 255 && code != 127 && e.text.size() < e.max_length)
                e.text.insert(e.caret++, 1, static_cast<char>(code));
            break;
    }
    return EDIT_GOES_ON;
}

void Say(const char* text) {
    Init_Message();
    Fill_Message(text);
    Draw_Message();
}

// A typed character the field does not take: the message (a modal box) and true.
bool Refuse(const LineEditor& e, int code) {
    if (code < 32 || code > 255 || code == 127) return false;
    if (e.refused.find(static_cast<char>(code)) == std::string::npos) return false;
    Say(e.refusal.c_str());
    return true;
}

// Runs the editor until the user moves on, cancels or leaves; accept is asked before a text is
// stored (moving on or leaving) and returns false to refuse it, the edit then going on.  A refused
// text when the queue ran dry ends the edit as cancelled, since nobody is left to correct it.
template <typename Accept>
EditEnd Run(LineEditor& e, Accept accept) {
    e.caret = e.text.size();
    e.selected = Select_All_Next && !e.text.empty();
    Select_All_Next = false;
    LAST_SHEET_EDIT_KEY = 0;
    Save_Screen_Rectangle(e.x, e.y, e.Right(), e.Bottom());
    EditEnd end = EDIT_GOES_ON;
    while (end == EDIT_GOES_ON) {
        Draw(e);
        InputEvent event{};
        if (!Take_Input_Event(&event, -1)) {
            end = accept(e.text) ? EDIT_LEFT : EDIT_CANCELLED;
            break;
        }
        EditEnd step = EDIT_GOES_ON;
        if (event.kind == INPUT_BUTTON_DOWN) {
            if (e.Inside(event.x, event.y)) {
                if (event.button == 1) {
                    e.selected = false;
                    const int column = (event.x - e.x - kTextInset + e.char_width / 2) / e.char_width;
                    e.caret = std::min(e.first + static_cast<std::size_t>(std::max(column, 0)), e.text.size());
                }
                continue;
            }
            step = EDIT_LEFT;
        } else if (event.kind == INPUT_CLOSE) {
            step = EDIT_LEFT;
        } else if (event.kind == INPUT_TEXT) {
            if (event.text[0] == '\0' && event.key > 0) {
                Say("Dieses Zeichen kennt der Zeichensatz des Programms nicht; es wird nicht übernommen."_cp);
                continue;
            }
            for (const char* c = event.text; *c != '\0' && step == EDIT_GOES_ON; ++c)
                if (!Refuse(e, static_cast<unsigned char>(*c))) step = Apply_Key(e, static_cast<unsigned char>(*c));
        } else if (event.kind == INPUT_KEY) {
            const int code = Key_Code_Of_Event(&event);
            // Printable keys held with Ctrl or Alt type nothing (their character, if any, comes
            // as text).
            const bool printable = code >= 32 && code <= 255;
            if (code >= 0 && !(printable && (event.modifiers & (INPUT_CTRL | INPUT_ALT)) != 0) && !Refuse(e, code))
                step = Apply_Key(e, code);
            if (step != EDIT_GOES_ON) LAST_SHEET_EDIT_KEY = code;
        }
        if (step == EDIT_CANCELLED) {
            end = step;
        } else if (step == EDIT_MOVED_ON || step == EDIT_LEFT || step == EDIT_STEPPED) {
            if (accept(e.text)) {
                if (step == EDIT_LEFT) Put_Back_Leaving_Click(&event);
                end = step;
            } else {
                LAST_SHEET_EDIT_KEY = 0;
            }
        }
    }
    Restore_Screen_Rectangle(e.x, e.y, e.Right(), e.Bottom());
    return end;
}

int Char_Width() {
    int right = 0;
    pxQTxX("X", nullptr, nullptr, &right, nullptr);
    return std::max(right, 1);
}

// The number of a text typed by the user: blanks around it allowed, a decimal comma taken as a
// point; false when the text is empty or not wholly a finite number.
bool Parse_Number(const std::string& text, double* value) {
    std::string t = text;
    std::replace(t.begin(), t.end(), ',', '.');
    const std::size_t a = t.find_first_not_of(' ');
    if (a == std::string::npos) return false;
    t = t.substr(a, t.find_last_not_of(' ') - a + 1);
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (end == t.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    // "-0" is zero: without its sign, which would show as "-0.00"
    *value = v == 0.0 ? 0.0 : v;
    return true;
}

void Say_No_Number() { Say("Eingabe ist keine Zahl"); }

}  // namespace

int Short_Edit_Float(int x, int y, const char* format, double* value) {
    if (value == nullptr) return Select_All_Next = false, 0;
    char shown[512];
    std::snprintf(shown, sizeof shown, format != nullptr ? format : "%g", *value);
    LineEditor e;
    e.x = x;
    e.y = y;
    e.char_width = Char_Width();
    // The box covers the field as the sheet shows it (the format's full width).
    e.visible = std::clamp(static_cast<int>(std::strlen(shown)), 1, kFloatMaxLength);
    const char* start = shown + std::strspn(shown, " ");
    e.text = start;
    e.max_length = std::max(static_cast<std::size_t>(kFloatMaxLength), e.text.size());
    // A text left as it was shown keeps the value as it is, not rounded to the shown digits.
    const std::string unchanged = e.text;
    double parsed = *value;
    const EditEnd end = Run(e, [&](const std::string& text) {
        if (text == unchanged) return true;
        if (Parse_Number(text, &parsed)) return true;
        Say_No_Number();
        return false;
    });
    if (end == EDIT_CANCELLED) return 0;
    *value = parsed;
    return end == EDIT_MOVED_ON ? 1 : 0;
}

int Short_Edit_Text(int x, int y, char* buffer, int visible, int) {
    const int scroll_length = Scroll_Mode_Length;
    Scroll_Mode_Length = 0;
    LineEditor e;
    e.refused.swap(Refused_Characters);
    e.refusal.swap(Refusal_Message);
    Refused_Characters.clear();
    Refusal_Message.clear();
    if (buffer == nullptr) return Select_All_Next = false, 0;
    e.x = x;
    e.y = y;
    e.char_width = Char_Width();
    e.visible = std::max(visible, 1);
    e.text = buffer;
    // Without the scroll mode the text fills at most the box; a longer text given is kept whole.
    e.max_length = scroll_length > 0 ? static_cast<std::size_t>(scroll_length)
                                     : std::max(static_cast<std::size_t>(e.visible), e.text.size());
    if (e.text.size() > e.max_length) e.text.resize(e.max_length);
    // Trailing blanks are no text: a field stored filled with blanks opens empty, the caret at
    // its start, and takes what is typed.  Left unchanged, the buffer keeps its blanks.
    const std::size_t last = e.text.find_last_not_of(' ');
    e.text.erase(last == std::string::npos ? 0 : last + 1);
    const std::string opened = e.text;
    const EditEnd end = Run(e, [](const std::string&) { return true; });
    if (end == EDIT_CANCELLED) return 0;
    if (e.text != opened) std::memcpy(buffer, e.text.c_str(), e.text.size() + 1);
    return end == EDIT_MOVED_ON ? 1 : 0;
}

void Set_Short_Edit_Text_Scrollmode(int length) { Scroll_Mode_Length = std::max(length, 0); }

void Set_Short_Edit_Select_All(void) { Select_All_Next = true; }

void Set_Short_Edit_Text_Refused(const char* characters, const char* message) {
    Refused_Characters = characters != nullptr ? characters : "";
    Refusal_Message = message != nullptr ? message : "";
}
