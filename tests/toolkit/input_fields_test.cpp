// Input fields and value registries: values typed through the field editor (queued key events)
// and what reaches the stored variables in their own units, the int shadows, the density range,
// the range notes of bounded fields, the fixed text fields, the widths and states of the fields.
#include <chrono>
#include <cstring>
#include <string>

#include "base/base.h"
#include "toolkit/input_fields.h"
#include "toolkit/page_style.h"
#include "support/input_thread.h"
#include "toolkit/view_area_fixture.h"

namespace {

class InputFields : public ViewAreaTest {
protected:
    int area = -1;
    void SetUp() override {
        Reset_Platform();  // before the sheet: it closes the sheets
        ViewAreaTest::SetUp();
        Reset_Page_Style();
        Reset_Value_Registries();
        area = Create_Scrollable_View_Area(20, 20, 420, 320, 0, 0);
        Begin_Page_Items(area);
    }
    void TearDown() override {
        Reset_Value_Registries();
        Reset_Page_Style();
        Reset_Platform();
        ViewAreaTest::TearDown();
    }
    // A new build of the page: the items go, the builder adds them again.
    void Rebuild() {
        Clear_Scrollable_View_Area(area);
        Begin_Page_Items(area);
    }
    static void Push_Text(char c) {
        InputEvent e{};
        e.kind = INPUT_TEXT;
        e.text[0] = c;
        Push_Input_Event(&e);
    }
    // Clicks into the field whose edit item starts at content (x, y) and, once its editor is
    // open, types the keys (the user's typing comes after the click); returns what the view
    // area reports.
    int Type_Keys(int x, int y, const std::vector<int>& keys, const char* typed, bool enter) {
        Show_Scrollable_View_Area(area);
        const int saved = Get_Saved_Screen_Rectangle_Count();
        Press(20 + x + 10, 20 + y - 5);
        Reset_Input_Events();
        PageEventsThread page(area);
        Push(INPUT_BUTTON_UP, 20 + x + 10, 20 + y - 5);
        // the handler waits for keys in the field's editor
        EXPECT_TRUE(page.Settled());
        EXPECT_EQ(Get_Saved_Screen_Rectangle_Count(), saved + 1) << "the field's editor did not open";
        for (int key : keys) Push_Key(key);
        for (const char* p = typed; *p != '\0'; ++p) Push_Text(*p);
        if (enter) Push_Key(INPUT_KEY_ENTER);
        // handled: the handler has ended, or waits on in the next field or a message
        EXPECT_TRUE(page.Settled());
        const int result = page.Finish();
        Reset_Input_Events();
        return result;
    }
    // Replaces the field's text by typed and ends with Enter.
    int Type_Into_Field(int x, int y, const char* typed) {
        std::vector<int> clear{INPUT_KEY_END};
        for (int i = 0; i < 16; ++i) clear.push_back(INPUT_KEY_BACKSPACE);
        return Type_Keys(x, y, clear, typed, true);
    }
    const ViewAreaItem* Last_Item() {
        auto items = Items(area);
        return items.empty() ? nullptr : items.back();
    }
};

TEST_F(InputFields, ScaledFieldMultipliesOncePerDialogAndCommitDividesTheTypedValueBack) {
    // a strength stored in kN/m2, shown in N/mm2 (factor 0.001): 235000 kN/m2 shows 235
    double f_y = 235000.0;
    const int level = Open_Value_Registry_Level();
    for (int build = 0; build < 3; ++build) {
        Rebuild();
        EXPECT_EQ(Add_Scaled_Float_Field(40, 50, &f_y, 0.001, 8, 1, nullptr), 8 * 8 + 15);
        EXPECT_DOUBLE_EQ(f_y, 235.0) << "build " << build;
    }
    // the user types 275,5 with a decimal comma: 275.5 N/mm2
    EXPECT_EQ(Type_Into_Field(47, 50, "275,5"), 1);
    EXPECT_DOUBLE_EQ(f_y, 275.5);
    // a failed check keeps the dialog open: commit divides, the next build multiplies again
    Commit_Value_Registry_Level(level, 0);
    EXPECT_DOUBLE_EQ(f_y, 275500.0);
    Rebuild();
    Add_Scaled_Float_Field(40, 50, &f_y, 0.001, 8, 1, nullptr);
    EXPECT_DOUBLE_EQ(f_y, 275.5);
    Close_Value_Registry_Level();
    EXPECT_DOUBLE_EQ(f_y, 275500.0) << "275.5 N/mm2 = 275500 kN/m2";
    EXPECT_EQ(Get_Value_Registry_Count(0), 0);
}

TEST_F(InputFields, TextThatIsNoNumberIsRefusedAndTheValueKept) {
    double t = 12.0;
    Open_Value_Registry_Level();
    Add_Float_Field(40, 50, &t, 6, 1, nullptr);
    std::vector<int> keys{INPUT_KEY_END};
    for (int i = 0; i < 8; ++i) keys.push_back(INPUT_KEY_BACKSPACE);
    keys.push_back('x');
    keys.push_back(INPUT_KEY_ENTER);  // refused: the edit goes on
    keys.push_back(INPUT_KEY_ESCAPE);
    Type_Keys(47, 50, keys, "", false);
    EXPECT_DOUBLE_EQ(t, 12.0);
    bool refused = false;
    for (const PlatformMessage& m : Platform_Messages()) refused |= m.text.find("Eingabe ist keine Zahl") != std::string::npos;
    EXPECT_TRUE(refused);
    Close_Value_Registry_Level();
}

TEST_F(InputFields, IntFieldsRoundTheirShadowHalfAwayFromZero) {
    struct Case {
        const char* typed;
        int stored;
    } cases[] = {{"2,5", 3}, {"-2.5", -3}, {"2.49", 2}, {"7", 7}};
    for (const Case& c : cases) {
        Reset_Value_Registries();
        int n = 1;
        Open_Value_Registry_Level();
        Rebuild();
        EXPECT_EQ(Add_Int_Field(40, 50, &n, 4, nullptr), 4 * 8 + 15);
        EXPECT_EQ(Get_Registered_Int(&n), 1);
        EXPECT_EQ(Type_Into_Field(47, 50, c.typed), 1) << c.typed;
        Rebuild();  // every build rounds the shadow into the int
        Add_Int_Field(40, 50, &n, 4, nullptr);
        EXPECT_EQ(n, c.stored) << c.typed;
        Close_Value_Registry_Level();
        EXPECT_EQ(n, c.stored) << c.typed;
        EXPECT_EQ(Get_Registered_Int(&n), -99999999) << "released at close";
    }
    // a range field keeps the shadow, and with it the int, within its limits
    int bolts = 12;
    Open_Value_Registry_Level();
    Add_Int_Range_Field(40, 50, &bolts, 3, 1, 8, nullptr);
    EXPECT_EQ(bolts, 8);
    Set_Registered_Int(&bolts, 0);
    Rebuild();
    Add_Int_Range_Field(40, 50, &bolts, 3, 1, 8, nullptr);
    EXPECT_EQ(bolts, 1);
    Close_Value_Registry_Level();
    int never = 5;
    Set_Registered_Int(&never, 9);
    EXPECT_EQ(never, 5) << "an int no field has shown stays";
    EXPECT_EQ(Get_Registered_Int(&never), -99999999);
}

TEST_F(InputFields, DensityIsClampedRightAfterTheEdit) {
    struct Case {
        const char* typed;
        double stored;
    } cases[] = {{"3000", 2200.0}, {"100", 500.0}, {"1800", 1800.0}};
    for (const Case& c : cases) {
        double rho = 2000.0;
        int on = 1;
        Open_Value_Registry_Level();
        Rebuild();
        EXPECT_EQ(Add_Density_Field(40, 50, &rho, &on), 79);
        EXPECT_EQ(Type_Into_Field(47, 50, c.typed), 1) << c.typed;
        EXPECT_DOUBLE_EQ(rho, c.stored) << c.typed;
        Close_Value_Registry_Level();
        EXPECT_EQ(Get_Value_Registry_Count(2), 0);
    }
}

TEST_F(InputFields, BoundedFieldNotesAValueBeyondALimitAndKeepsItInside) {
    struct Case {
        double value;
        const char* name;
        double kept;
        const char* note;  // the text shown in the message window, empty for none
    } cases[] = {
        // 12.3456 - 12.345 rounds to 0.00 at 2 decimals: no note, but lowered to 12.345
        {12.3456, "Blechdicke", 12.345, ""},
        {13.0, "Blechdicke", 12.345, "HINWEIS: Blechdicke darf den Wert 12.35 nicht überschreiten."_cp},
        {0.5, "Blechdicke", 1.0, "HINWEIS: Blechdicke darf den Wert 1.00 nicht unterschreiten."_cp},
        {0.5, nullptr, 1.0, ""},
        {5.0, "Blechdicke", 5.0, ""},
    };
    for (const Case& c : cases) {
        Reset_Platform();
        double t = c.value;
        Open_Value_Registry_Level();
        Rebuild();
        Add_Bounded_Float_Field(40, 50, &t, 1.0, 8, 2, 1.0, 12.345, c.name, nullptr);
        EXPECT_DOUBLE_EQ(t, c.kept) << c.value;
        std::string shown;
        for (const PlatformMessage& m : Platform_Messages()) shown += m.text;
        EXPECT_EQ(shown, c.note) << c.value;
        Close_Value_Registry_Level();
    }
}

TEST_F(InputFields, FullRegistryStillConvertsTheValueBackExactlyOnce) {
    double values[99];
    Open_Value_Registry_Level();
    for (int i = 0; i < 99; ++i) {
        values[i] = i;
        Add_Scaled_Float_Field(0, 20 * i, &values[i], 10.0, 6, 1, nullptr);
    }
    EXPECT_EQ(Get_Value_Registry_Count(0), 99);
    // the hundredth: a plate width of 0.4 m shown in cm (factor 100)
    double b = 0.4;
    Clear_Scrollable_View_Area(area);
    Add_Scaled_Float_Field(40, 50, &b, 100.0, 6, 1, nullptr);
    EXPECT_EQ(Get_Value_Registry_Count(0), 99);
    EXPECT_DOUBLE_EQ(b, 0.4) << "the stored value is left in its unit";
    EXPECT_DOUBLE_EQ(*Last_Item()->number, 40.0) << "the field shows 40 cm";
    EXPECT_EQ(Type_Into_Field(47, 50, "55"), 1);
    EXPECT_DOUBLE_EQ(b, 0.55);
    Close_Value_Registry_Level();
    EXPECT_DOUBLE_EQ(b, 0.55) << "not divided a second time";
    EXPECT_DOUBLE_EQ(values[98], 98.0);
}

TEST_F(InputFields, NestedLevelsRegisterAgainAndCloseOnlyTheirOwn) {
    double sigma = 100000.0;
    Open_Value_Registry_Level();
    Add_Scaled_Float_Field(40, 50, &sigma, 0.001, 8, 1, nullptr);  // 100 N/mm2
    EXPECT_EQ(Open_Value_Registry_Level(), 1);
    Rebuild();
    Add_Scaled_Float_Field(40, 50, &sigma, 10.0, 8, 1, nullptr);  // the inner dialog's own factor
    EXPECT_DOUBLE_EQ(sigma, 1000.0);
    Close_Value_Registry_Level();
    EXPECT_DOUBLE_EQ(sigma, 100.0);
    Close_Value_Registry_Level();
    EXPECT_DOUBLE_EQ(sigma, 100000.0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Open_Value_Registry_Level(), i);
    EXPECT_EQ(Open_Value_Registry_Level(), -1) << "five levels at most";
}

TEST_F(InputFields, FixedTextFieldsArePaddedOrCut) {
    struct Case {
        const char* before;
        int n;
        const char* after;
    } cases[] = {{"ab", 5, "ab   "}, {"abcdefg", 5, "abcde"}, {"", 3, "   "}};
    for (const Case& c : cases) {
        char buffer[16];
        std::strcpy(buffer, c.before);
        Add_Fixed_Text_Field(10, 20, buffer, c.n, nullptr);
        EXPECT_STREQ(buffer, c.after) << c.before;
    }
    char name[11] = "Pos. 1";
    // "Pos. 1" padded to 10: 80 px in font 0 + 16; the scrolled field shows 6 of them
    EXPECT_EQ(Add_Text_Field(10, 20, name, 0, nullptr), 6 * 8 + 16);
    EXPECT_EQ(Add_Scrolled_Text_Field(10, 40, name, 10, 6, nullptr), 6 * 8 + 19);
    EXPECT_EQ(Last_Item()->y2, 6) << "visible characters";
    EXPECT_EQ(Last_Item()->aux, 10) << "maximum length";
    char empty[1] = "";
    EXPECT_EQ(Add_Text_Field(10, 60, empty, 0, nullptr), 13);
}

TEST_F(InputFields, StatesGiveColourEditabilityAndTheReadOnlyBox) {
    const int grey = Nearest_RGB_Color(96, 96, 96);
    const int field_grey = Nearest_RGB_Color(220, 220, 220);
    Set_Page_Text_Colour(Nearest_RGB_Color(0, 0, 160));
    // dark blue lightened by 40 percent on the HSL lightness: L = 80 / 255 -> 112 / 255, S = 1:
    // (0, 0, 160) becomes (0, 0, 224)
    const int light_blue = Nearest_RGB_Color(0, 0, 224);
    struct Case {
        int state;
        int colour;
        int active;
        bool box;
    } cases[] = {{1, Nearest_RGB_Color(0, 0, 160), 1, false}, {0, grey, 0, false}, {-1, light_blue, 0, true}};
    for (const Case& c : cases) {
        Rebuild();
        Set_Page_Text_Colour(Nearest_RGB_Color(0, 0, 160));
        double v = 1.0;
        Add_Float_Field(40, 50, &v, 5, 2, &c.state);
        auto items = Items(area);
        ASSERT_EQ(items.size(), c.box ? 2u : 1u) << c.state;
        if (c.box) {
            EXPECT_EQ(items[0]->kind, VIEW_ITEM_FILLED_RECTANGLE);
            // from (x, y + 5) to (x + 5 * 8 + 14, y - 13)
            EXPECT_EQ(items[0]->x1, 40);
            EXPECT_EQ(items[0]->y1, 55);
            EXPECT_EQ(items[0]->x2, 94);
            EXPECT_EQ(items[0]->y2, 37);
            EXPECT_EQ(items[0]->colour, field_grey);
            EXPECT_EQ(Get_Page_Fill_Colour(), field_grey) << "stays after the call";
        }
        const ViewAreaItem* field = items.back();
        EXPECT_EQ(field->x1, 47);
        EXPECT_EQ(field->colour, c.colour) << c.state;
        EXPECT_EQ(*field->active, c.active) << c.state;
        EXPECT_STREQ(field->text, "%5.2f");
    }
}

TEST_F(InputFields, LabelledSymbolOptionAndChoiceWidths) {
    double v = 1.0;
    int off = 0;
    // label "b" (8 px): field at 40 + 8 + 8 - 2 = 54, 6 * 8 + 15 = 63 wide, unit "mm" (16 + 3)
    // 3 px behind it: 54 + 63 + 3 + 19 - 40 = 99
    EXPECT_EQ(Add_Labelled_Float_Field(40, 50, "b", &v, 6, 1, "mm", nullptr), 99);
    EXPECT_EQ(Last_Item()->x1, 54 + 63 + 3) << "the unit";
    // symbol "t" with index "w": 8 + 3 + 6 + 4 = 21, field 3 behind at 64 (63 wide), unit 3
    // behind at 130 (19): 130 + 19 - 40 = 109
    Rebuild();
    EXPECT_EQ(Add_Symbol_Float_Field(40, 50, "t", "w", &v, 1.0, 6, 1, "mm", nullptr), 109);
    struct Case {
        const char* name;
        int width;
        int got;
    };
    int choice = 0, flag = 1, one = 1;
    char texts[3][8] = {"S235", "S355", "S460 M"};
    Rebuild();
    Case cases[] = {
        {"radio without label", 13, Add_Radio_Option(0, 0, nullptr, 1, &choice, nullptr)},
        {"radio ja", 16 + 23, Add_Radio_Option(0, 0, "ja", 1, &choice, nullptr)},
        {"radio empty", 20, Add_Radio_Option(0, 0, "", 1, &choice, nullptr)},
        {"check without label", 13, Add_Check_Option(0, 0, nullptr, &flag, &one)},
        {"check ja", 16 + 25 - 2, Add_Check_Option(0, 0, "ja", &flag, &one)},
        // widest "S460 M": 48 + 5 - 2 = 51 -> 48 + 33 = 81
        {"choice", 81, Add_Choice_Field(0, 30, texts[0], nullptr, 8, 3, &choice, &one)},
        {"choice without entries", 0, Add_Choice_Field(0, 30, texts[0], nullptr, 8, 0, &choice, &one)},
        {"choice stride 1", 0, Add_Choice_Field(0, 30, texts[0], nullptr, 1, 3, &choice, &one)},
        {"field width 0", 0, Add_Float_Field(0, 0, &v, 0, 1, &one)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.width) << c.name;
    // the radio whose own value the variable holds is bold; an inactive one is grey and plain
    Rebuild();
    Add_Radio_Option(0, 0, "a", 0, &choice, nullptr);
    EXPECT_EQ(Last_Item()->x2, 1) << "bold";
    Add_Radio_Option(0, 0, "a", 0, &choice, &off);
    EXPECT_EQ(Last_Item()->x2, 0);
    EXPECT_EQ(Last_Item()->colour, Nearest_RGB_Color(96, 96, 96));
}

TEST_F(InputFields, WithoutViewAreaFieldsAddNothing) {
    Begin_Page_Items(-1);
    double v = 1.0;
    int n = 1, flag = 0;
    char text[4] = "abc";
    EXPECT_EQ(Add_Float_Field(0, 0, &v, 5, 1, nullptr), 0);
    EXPECT_EQ(Add_Int_Field(0, 0, &n, 5, nullptr), 0);
    EXPECT_EQ(Add_Text_Field(0, 0, text, 0, nullptr), 0);
    EXPECT_EQ(Add_Check_Option(0, 0, "x", &flag, nullptr), 0);
    EXPECT_TRUE(Items(area).empty());
    EXPECT_EQ(Get_Value_Registry_Count(1), 0);
}

}  // namespace
