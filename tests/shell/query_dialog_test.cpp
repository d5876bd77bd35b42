// The query dialog: its title and buttons by mode, the answer of OK and cancel, and the content
// drawn by the caller's callback from (20, 20) on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "shell/shell.h"
#include "toolkit/dialog_fixture.h"
#include "toolkit/toolkit.h"

namespace query_dialog_test {

class QueryDialog : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    static void Clean() {
        Reset_Query_Dialog();
        Reset_Dialog_Test_State();
    }
};

struct Drawn {
    int calls = 0;
    int x = -1, y = -1;
};

void Draw_Note(int area, int x, int* y, void* user) {
    Drawn* d = static_cast<Drawn*>(user);
    ++d->calls;
    d->x = x;
    d->y = *y;
    Add_Text_to_View_Area(area, x, *y, "Hinweis", 0x1000, BLACK_CI, 0);
    *y += 18;
}

TEST_F(QueryDialog, ModeDecidesTitleButtonsAndAnswer) {
    // Events: 2 is OK, 1 cancel.  Mode 2 has no OK button, so its OK event is not an answer and
    // the dialog ends with the cancel that follows when no input is left.
    struct Case {
        int mode;
        int event;
        int result;
        const char* title;
        bool ok_button;
    } cases[] = {
        {1, 2, 1, "Nachfrage", true},
        {0, 1, 0, "Nachfrage", true},
        {2, 2, 0, "Nachfrage", false},
        {-1, 2, 0, "Info", false},
    };
    for (const Case& c : cases) {
        Clean();
        Drawn drawn;
        Platform_Queue_Sheet_Event(c.event, nullptr);
        EXPECT_EQ(Show_Query_Dialog(c.mode, 390, 115, nullptr, &drawn, Draw_Note), c.result) << c.mode;
        EXPECT_STREQ(Get_Last_Prop_Sheet_Title(), c.title) << c.mode;
        EXPECT_GE(drawn.calls, 1) << c.mode;
        EXPECT_EQ(drawn.x, 20);
        EXPECT_EQ(drawn.y, 20);
        EXPECT_EQ(Get_Open_Prop_Sheet_Count(), 0);
        // the sheet: content 390 + 20 wide, 115 + 85 high, centred on the screen's middle
        int x1, y1, x2, y2;
        Get_Last_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
        EXPECT_EQ(x2 - x1 + 1, 410) << c.mode;
        EXPECT_EQ(y2 - y1 + 1, 200) << c.mode;
        EXPECT_EQ(x1, 640 - 205) << c.mode;
        EXPECT_EQ(y1, 512 - 100) << c.mode;
    }
}

}  // namespace query_dialog_test
