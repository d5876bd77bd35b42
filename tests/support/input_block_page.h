// Fixture of the input-block tests: the shipped data, a clean dialog state with the plate blocks
// and the items' active flags reset, a page (a scrollable view area from (10, 40) on a sheet over
// the screen's top left) and the look-ups of the items a block has added to it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "scoped_env.h"
#include "section_records/section_records.h"
#include "toolkit/dialog_fixture.h"
#include "toolkit/toolkit.h"

class InputBlockPage : public ::testing::Test {
protected:
    ScopedEnvironment data{"DATA", std::string(STEGBLECH_SOURCE_DIR) + "/data"};
    int area = -1;
    void SetUp() override {
        Reset_Dialog_Test_State();
        Reset_Plate_Input_Blocks();
        Reset_Item_Active_Flags();
        Init_GUI_Colours();
    }
    void TearDown() override {
        if (area >= 0) Remove_Scrollable_View_Area(area);
        Reset_Plate_Input_Blocks();
        Reset_Dialog_Test_State();
    }
    // The sheet 800 px wide and sheet_height high with the page's view area from (10, 40) to
    // (right, bottom); made once, later calls keep it.
    void Open_Sheet(int sheet_height, int right, int bottom) {
        if (area >= 0) return;
        Define_Prop_Sheet(0, 0, 800, sheet_height, 0, 0, "Test", 0, 0);
        area = Create_Scrollable_View_Area(10, 40, right, bottom, 0, 0);
    }
    std::vector<ViewAreaItem*> Items(int kind) {
        std::vector<ViewAreaItem*> out;
        for (ViewAreaItem* i = Get_View_Area_First_Item(area); i != nullptr; i = i->next)
            if (i->kind == kind) out.push_back(i);
        return out;
    }
    // The first item of the page that shows the text, of one of the kinds (of any kind where none
    // is named).
    ViewAreaItem* Item_With_Text(const char* text, std::initializer_list<int> kinds = {}) {
        for (ViewAreaItem* i = Get_View_Area_First_Item(area); i != nullptr; i = i->next)
            if ((kinds.size() == 0 || std::find(kinds.begin(), kinds.end(), i->kind) != kinds.end()) &&
                i->text != nullptr && std::strcmp(i->text, text) == 0)
                return i;
        return nullptr;
    }
    ViewAreaItem* Text(const char* text) { return Item_With_Text(text, {VIEW_ITEM_TEXT}); }
    ViewAreaItem* Field_Of(double* value) {
        for (ViewAreaItem* i : Items(VIEW_ITEM_NUMBER_FIELD))
            if (i->number == value) return i;
        return nullptr;
    }
};
