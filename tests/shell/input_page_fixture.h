// Fixture of the input-page tests: a position record of the running variant, one sheet with a
// view area that a page builder fills as the register does it, and the user's hands on it: a
// click on a labelled button or box, text typed into the field of a value.  The pictures of the
// page are compared with reviewed PNGs of the page's own folder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "scoped_env.h"
#include "shell/position_fixture.h"
#include "support/screen_png.h"
#include "toolkit/dialog_fixture.h"
#include "toolkit/toolkit.h"
#include "support/input_thread.h"

class InputPageFixture : public PositionFixture {
protected:
    // The page's view area on the sheet, in screen pixels.
    static constexpr int kAreaX1 = 10, kAreaY1 = 30, kAreaX2 = 1270, kAreaY2 = 1010;
    ScopedEnvironment data{"DATA", std::string(STEGBLECH_SOURCE_DIR) + "/data"};
    int area = -1;
    int bottom = 0;
    // The builder of the page under test: it adds the items from y = 30 and leaves the bottom in y.
    std::function<void(int area, int* y)> page;

    void SetUp() override {
        PositionFixture::SetUp();
        Reset_Dialog_Test_State();
        Reset_Dialog_Values();
        Init_GUI_Colours();
        Define_Prop_Sheet(0, 0, 1279, 1020, 0, 0, "Eingabe", 0, 0);
        area = Create_Scrollable_View_Area(kAreaX1, kAreaY1, kAreaX2, kAreaY2, 0, 0);
    }
    void TearDown() override {
        Reset_Dialog_Values();
        Reset_Dialog_Test_State();
        PositionFixture::TearDown();
    }
    // The shipped example of the application, read as the program reads it.
    void Load_Example(int application) {
        Use_Application(application);
        const std::string path =
            std::string(STEGBLECH_SOURCE_DIR) + "/examples/" + std::to_string(application) + "/P001_01.INP";
        FILE* f = std::fopen(path.c_str(), "r");
        ASSERT_NE(f, nullptr) << path;
        ASSERT_EQ(Read_Position_Input(f, &record), POSITION_INPUT_READ) << path;
        Read_Position_NAD(f);
        std::fclose(f);
    }
    // One build of the page as the register does it: items away, the builder, the area shown.
    void Build() {
        Clear_Scrollable_View_Area(area);
        Begin_Page_Items(area);
        Reset_Item_Active_Flags();
        int y = 30;
        page(area, &y);
        bottom = y;
        Show_Scrollable_View_Area(area);
    }
    std::vector<const ViewAreaItem*> Items() const {
        std::vector<const ViewAreaItem*> items;
        for (const ViewAreaItem* i = Get_View_Area_First_Item(area); i != nullptr; i = i->next) items.push_back(i);
        return items;
    }
    const ViewAreaItem* Item_With_Text(const char* text) const {
        for (const ViewAreaItem* i : Items())
            if (i->text != nullptr && std::string(i->text) == text) return i;
        return nullptr;
    }
    bool Shows(const char* text) const { return Item_With_Text(text) != nullptr; }
    const ViewAreaItem* Field_Of(const double* value) const {
        for (const ViewAreaItem* i : Items())
            if (i->kind == VIEW_ITEM_NUMBER_FIELD && i->number == value) return i;
        return nullptr;
    }
    // Whether the item of the text takes input.
    bool Active(const char* text) const {
        const ViewAreaItem* i = Item_With_Text(text);
        return i != nullptr && (i->active == nullptr || *i->active != 0);
    }
    // Clicks into the field of the value, replaces its text by typed and ends with Enter, as the
    // page's event handling sees it; then the page is built again, as the shell does.
    void Type_Into(const double* value, const char* typed) {
        const ViewAreaItem* field = Field_Of(value);
        ASSERT_NE(field, nullptr) << typed;
        int ox = 0, oy = 0;
        Get_Scrollable_View_Area_Origin(area, &ox, &oy);
        const int sx = ox + field->x1 + 10, sy = oy + field->y1 - 5;
        const int saved = Get_Saved_Screen_Rectangle_Count();
        Queue_Event(INPUT_BUTTON_DOWN, sx, sy);
        InputEvent e{};
        Take_Input_Event(&e, 0);
        PageEventsThread events(area);
        Queue_Event(INPUT_BUTTON_UP, sx, sy);
        EXPECT_TRUE(events.Settled());
        EXPECT_EQ(Get_Saved_Screen_Rectangle_Count(), saved + 1) << "the field's editor is open";
        Queue_Key(INPUT_KEY_END);
        for (int i = 0; i < 16; ++i) Queue_Key(INPUT_KEY_BACKSPACE);
        for (const char* p = typed; *p != '\0'; ++p) Queue_Char(*p);
        Queue_Key(INPUT_KEY_ENTER);
        // the handler ends, or waits on: in the next field, or in a message on the value
        EXPECT_TRUE(events.Settled());
        events.Finish();
        Reset_Input_Events();
        Build();
    }
    // Clicks the button or box whose label is text (its button lies left of the label), then
    // builds the page again.
    void Click_Label(const char* text) {
        const ViewAreaItem* item = Item_With_Text(text);
        ASSERT_NE(item, nullptr) << text;
        int ox = 0, oy = 0;
        Get_Scrollable_View_Area_Origin(area, &ox, &oy);
        Queue_Event(INPUT_BUTTON_DOWN, ox + item->x1 - 14, oy + item->y1 - 4);
        InputEvent e{};
        Take_Input_Event(&e, 0);
        Queue_Event(INPUT_BUTTON_UP, ox + item->x1 - 14, oy + item->y1 - 4);
        Handle_Scrollable_View_Area_Event(area);
        Reset_Input_Events();
        Build();
    }
    // The page from the area's top to 20 pixels below its last item against the reviewed picture.
    void Expect_Page(const char* folder, const char* name) {
        Expect_Screen_Matches_Png(folder, name, kAreaX1, kAreaY1, kAreaX2, std::min(kAreaY2, kAreaY1 + bottom + 20));
    }
};
