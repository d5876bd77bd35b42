// The buttons of the pages that turn a click into the caller's flag at the next build of the page:
// action, work, invisible and up/down buttons, each kind with its own pending click.
#include "toolkit/action_buttons.h"
#include "toolkit/view_area_fixture.h"

namespace {

// A 400 x 300 area at (20, 20) without sliders: content (x, y) is screen (20 + x, 20 + y).
class PageButtons : public ViewAreaTest {
public:
    int action_a = 0, action_b = 0, work = 0, hidden = 0, updown = 0;

protected:
    int area = -1;
    void SetUp() override {
        ViewAreaTest::SetUp();
        Reset_Action_Buttons();
        area = Create_Scrollable_View_Area(20, 20, 420, 320, 0, 0);
    }
    void TearDown() override {
        Reset_Action_Buttons();
        ViewAreaTest::TearDown();
    }
    // The page as its owner builds it: every button placed again.
    void Build() {
        Clear_Scrollable_View_Area(area);
        Place_Action_Button(area, 60, 40, &action_a, "Tabelle löschen"_cp, 0);
        Place_Action_Button(area, 60, 80, &action_b, "", 0);
        Place_Work_Button(area, 60, 120, &work, "Werte");
        Add_Invisible_Button(area, 200, 150, 260, 190, &hidden, "Bild");
        Place_Updown_Button(area, 300, 60, &updown);
        Show_Scrollable_View_Area(area);
    }
    void Click(int content_x, int content_y) {
        Press(20 + content_x, 20 + content_y);
        Handle_Scrollable_View_Area_Event(area);
    }
    void Clear_Flags() { action_a = action_b = work = hidden = updown = 0; }
};

TEST_F(PageButtons, AClickBecomesTheFlagAtTheNextBuild) {
    const struct {
        int x, y;  // content point clicked
        int PageButtons::*flag;
        int value;
        const char* what;
    } cases[] = {
        {50, 36, &PageButtons::action_a, 1, "the action button's caption"},
        {45, 80, &PageButtons::action_b, 1, "the picture of the action button without caption"},
        {41, 116, &PageButtons::work, 1, "the work button's picture"},
        {230, 170, &PageButtons::hidden, 1, "inside the invisible button"},
        {307, 50, &PageButtons::updown, 1, "the up half (60 - 12 .. 60 - 3)"},
        {307, 62, &PageButtons::updown, 2, "the down half (60 - 3 .. 60 + 5)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        Clear_Flags();
        Click(c.x, c.y);
        EXPECT_EQ(this->*c.flag, 0) << "not before the page is built again";
        Build();
        EXPECT_EQ(this->*c.flag, c.value);
        this->*c.flag = 0;
        EXPECT_EQ(action_a + action_b + work + hidden + updown, 0) << "no other button";
        Build();
        EXPECT_EQ(this->*c.flag, 0) << "the click is used up";
    }
}

TEST_F(PageButtons, OutsideEveryRegionNothingIsSet) {
    Build();
    for (const auto& p : {std::pair{262, 170}, std::pair{230, 192}, std::pair{317, 62}, std::pair{300, 66}}) {
        Click(p.first, p.second);
        Build();
    }
    EXPECT_EQ(action_a + action_b + work + hidden + updown, 0);
}

// Of two clicks before a rebuild each kind keeps only its last one; kinds do not disturb each other.
TEST_F(PageButtons, EachKindRemembersItsLastClick) {
    Build();
    Click(50, 36);   // action a
    Click(45, 80);   // action b, replaces a
    Click(41, 116);  // work
    Click(307, 62);  // down
    Build();
    EXPECT_EQ(action_a, 0);
    EXPECT_EQ(action_b, 1);
    EXPECT_EQ(work, 1);
    EXPECT_EQ(updown, 2);
}

}  // namespace
