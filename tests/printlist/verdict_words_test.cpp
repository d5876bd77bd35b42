// Verdict words, coloured texts, tolerance signs and result lines, byte for byte.
#include "printlist/verdict_words.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "print_list_capture.h"
#include "printlist/print_list_writer.h"

namespace {

const std::string kBlue = "\xCE{C 1 40 140 255}";
const std::string kRed = "\xCE{C 1 230 0 0}";
const std::string kPurple = "\xCE{C 1 165 75 165}";
const std::string kGrey = "\xCE{C 1 110 110 110}";
const std::string kOff = "\xCE{C 768}";
const std::string kFreshBlock = "\n#SHOWPARA\n0x0\n4\n-1\n";

class VerdictWords : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_OLI_Writer();
        Reset_Verdict_Words();
    }
};

TEST_F(VerdictWords, WordsAndCodes) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    } cases[] = {
        {"ok", Get_Verdict_Ok(), kBlue + "\xCEHok" + kOff},
        {"not ok", Get_Verdict_Not_Ok(), kRed + "\xCEHnicht ok !!" + kOff},
        {"EC3", Get_Verdict_EC3_Condition(), kPurple + "EC 3-Bedingung !!" + kOff},
        {"failed", Get_Verdict_Failed_Marks(), kRed + "\xCEH!!" + kOff},
        {"warning", Get_Verdict_Warning_Marks(), kPurple + "\xCEH!!" + kOff},
        {"ok purple", Get_Verdict_Ok_Purple(), kPurple + "ok" + kOff},
        {"grey", Get_Grey_Colour_Code(), kGrey},
        {"fulfilled", Get_Text_Check_Fulfilled(), kBlue + "Nachweis erbracht" + kOff},
        {"not ensured", Get_Text_Capacity_Not_Ensured(),
         kRed + "Tragf\x84higkeit nicht gew\x84hrleistet !!" + kOff},
        {"not determinable", Get_Text_Capacity_Not_Determinable(),
         kRed + "Tragf\x84higkeit nicht ermittelbar !!" + kOff},
        {"dot", MultiplyDotText, "\xCE/.\xCEr"},
        {"red alert", Make_Red_Alert_Text("Versagen"), kRed + "\xCEHVersagen !!" + kOff},
        {"purple", Make_Purple_Text("Hinweis"), kPurple + "Hinweis" + kOff},
        {"purple null", Make_Purple_Text(nullptr), kPurple + kOff},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.name;
}

TEST_F(VerdictWords, WordsOffGivesEmptyTexts) {
    Set_Verdict_Words_Off(1);
    EXPECT_STREQ(Get_Verdict_Ok(), "");
    EXPECT_STREQ(Get_Verdict_Not_Ok(), "");
    Set_Verdict_Words_Off(0);
    EXPECT_STRNE(Get_Verdict_Ok(), "");
}

TEST_F(VerdictWords, LongTextKeepsItsColourAndIsCut) {
    std::string t201(201, 'g'), t200(200, 'g');
    EXPECT_EQ(std::string(Make_Grey_Text(t201.c_str())), kGrey + t200 + kOff);
    EXPECT_EQ(std::string(Make_Grey_Text(t200.c_str())), kGrey + t200 + kOff);
    // A cut never splits an escape: a colour group across the limit is left out whole.
    std::string with_group = std::string(195, 'a') + kBlue + "b";
    EXPECT_EQ(std::string(Make_Purple_Text(with_group.c_str())),
              kPurple + std::string(195, 'a') + kOff);
    std::string with_escape = std::string(199, 'a') + "\xCE" "Hb";
    EXPECT_EQ(std::string(Make_Red_Alert_Text(with_escape.c_str())),
              kRed + "\xCEH" + std::string(199, 'a') + " !!" + kOff);
}

TEST_F(VerdictWords, ToleranceSigns) {
    const std::string red_less = kRed + "\xCEH<\xCEr" + kOff;
    const std::string red_greater = kRed + "\xCEH>\xCEr" + kOff;
    struct Case {
        double a, b;
        std::string max_sign, min_sign;
    } cases[] = {
        {1.0, 1.0005, "=", "="},
        {1.0, 1.002, "<", red_less},
        {1.002, 1.0, red_greater, ">"},
        {1.0, 1.0, "=", "="},
        {1.0, 1.0009, "=", "="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Get_Max_Check_Sign(c.a, c.b), c.max_sign) << c.a << " " << c.b;
        EXPECT_EQ(Get_Min_Check_Sign(c.a, c.b), c.min_sign) << c.a << " " << c.b;
    }
}

// The bound of a utilisation U under the tolerance t in the two pieces a check line writes around
// its own "  1": the sign and what follows the 1.  U <= 1 is compared with 1 alone, 1 < U <=
// 1 + t/100 is carried within the tolerance (the bound 1.05 itself belongs to it), beyond fails;
// without a tolerance U > 1 fails with no tolerance text.
TEST_F(VerdictWords, UtilisationSignAndTail) {
    const std::string ok = kBlue + "\xCEHok" + kOff, not_ok = kRed + "\xCEHnicht ok !!" + kOff;
    struct Case {
        double U, tolerance;
        std::string sign, tail;
    } cases[] = {
        {0.95, 0.0, "<", "  " + ok},
        {1.0, 5.0, "\xF3", "  " + ok},
        {1.001, 0.0, ">", "  " + not_ok},
        {1.03, 5.0, "\xF3", " + 5 % Toleranz  " + ok},
        {1.05, 5.0, "\xF3", " + 5 % Toleranz  " + ok},
        {1.06, 5.0, ">", " + 5 % Toleranz  " + not_ok},
        {1.016, 1.5, ">", " + 1,5 % Toleranz  " + not_ok},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Get_Utilisation_Sign(c.U, c.tolerance), c.sign) << c.U << " at " << c.tolerance << " %";
        EXPECT_EQ(Get_Utilisation_Tail(c.U, c.tolerance), c.tail) << c.U << " at " << c.tolerance << " %";
    }
}

TEST_F(VerdictWords, ResultLines) {
    const std::string marks = kRed + "\xCEH!!" + kOff;
    struct Case {
        const char* name;
        int (*writer)(FILE*, const char*);
        const char* text;
        std::string line;
    } cases[] = {
        {"not possible", Write_Check_Not_Possible, "Abs. 5",
         "\xCEHDer Nachweis konnte nicht erbracht werden, s. Abs. 5 " + marks},
        {"not possible, no reference", Write_Check_Not_Possible, "",
         "\xCEHDer Nachweis konnte nicht erbracht werden " + marks},
        {"calculation error", Write_Calculation_Error, "in Feld 2",
         "\xCEH" + kRed + "Fehler bei der Berechnung in Feld 2" + kOff + " " + marks},
        {"data check", Write_Data_Check_Error, nullptr,
         "\xCEH" + kRed + "Fehler beim Datencheck" + kOff + " " + marks},
        {"red message", Write_Red_Message, "50% zu hoch", kRed + "50% zu hoch" + kOff + " " + marks},
        {"ok line", Write_Ok_Line, "Steg", "Steg  " + kBlue + "\xCEHok" + kOff},
        {"skipped", Write_Calculation_Skipped, "LK 3",
         "LK 3: Berechnung nicht durchgef\x81hrt " + kPurple + "\xCEH!!" + kOff},
        {"skipped, no label", Write_Calculation_Skipped, nullptr,
         "Berechnung nicht durchgef\x81hrt " + kPurple + "\xCEH!!" + kOff},
        {"warning", Write_Purple_Warning, "%s %d", kPurple + "%s %d !" + kOff},
    };
    for (const auto& c : cases) {
        Reset_OLI_Writer();
        PrintListCapture list;
        EXPECT_EQ(c.writer(list.stream(), c.text), 0) << c.name;
        EXPECT_EQ(list.Text(), kFreshBlock + " " + c.line + "\n") << c.name;
        EXPECT_EQ(c.writer(nullptr, c.text), 0) << c.name;
    }
}

TEST_F(VerdictWords, ConditionNoteOnceAfterTheFlag) {
    PrintListCapture list;
    EC3_1_8_ConditionFlag = 1;
    Write_EC3_1_8_Condition_Note(list.stream());
    Write_EC3_1_8_Condition_Note(list.stream());
    EXPECT_EQ(list.Text(), kFreshBlock + " " + kPurple +
                               "Bedingung nach EC 3-1-8 sollte eingehalten werden" + kOff + "\n");
    EXPECT_EQ(EC3_1_8_ConditionFlag, 0);
}

}  // namespace
