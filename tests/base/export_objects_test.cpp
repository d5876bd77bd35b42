// Export files: long text blocks, value lists, export objects with comments and user data, frames
// and attachments, and the result records with their keys and descriptor tables.
#include "base/export_objects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "base/export_results.h"
#include "base/long_text_blocks.h"
#include "base/memory_blocks.h"
#include "base/pointer_arrays.h"
#include "base/record_text.h"
#include "test_support.h"

namespace {

std::string Block_Of(const char* text) {
    return Text_Written_By([&](FILE* f) { Write_Text_Block(f, text); });
}

TEST(LongTextBlocks, AreWrittenInPiecesAndReadBack) {
    const std::string hundred(100, 'x');
    struct Case {
        const char* name;
        std::string text;
        std::string stored;
    } cases[] = {
        {"empty", "", "TXB0\n"},
        {"line end becomes 0x01", "abc\nde", "TXB6\n\xAE" "abc\x01" "de\xAF\n"},
        {"100 bytes are one piece", hundred, "TXB100\n\xAE" + hundred + "\xAF\n"},
        {"101 bytes are two", hundred + "y", "TXB101\n\xAE" + hundred + "\xAF\n\xAEy\xAF\n"},
        {"a closing line end stays", "ab\n", "TXB3\n\xAE" "ab\x01\xAF\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Block_Of(c.text.c_str()), c.stored) << c.name;
        char* back = Read_From_Text("\n \n" + c.stored, [](FILE* f) { return Read_Text_Block(f); });
        EXPECT_EQ(back != nullptr ? std::string(back) : std::string(), c.text) << c.name;
        if (c.text.empty()) {
            EXPECT_EQ(back, nullptr) << c.name;
        }
        Free_Text_Block(back);
    }
    EXPECT_EQ(Block_Of(nullptr), "TXB0\n");
    // A damaged block announcing fewer bytes than its pieces hold gives no more than announced.
    char* cut = Read_From_Text("TXB3\n\xAE" "abcdef\xAF\n", [](FILE* f) { return Read_Text_Block(f); });
    ASSERT_NE(cut, nullptr);
    EXPECT_STREQ(cut, "abc");
    Free_Text_Block(cut);
    EXPECT_EQ(Read_From_Text("\tTXB3\n\xAE" "abc\xAF\n", [](FILE* f) { return Read_Text_Block(f); }), nullptr);
    // A head without any piece after it holds no text.
    EXPECT_EQ(Read_From_Text("TXB5\nkein Stueck\n", [](FILE* f) { return Read_Text_Block(f); }), nullptr);
}

TEST(ExportValueLists, AreWrittenLineByLineAndReadWithTheirCounts) {
    RVQParamList list;
    Init_RVQParamList(&list);
    ASSERT_EQ(Resize_RVQParamList(&list, 2, 0, 1), 1);
    list.ints[0] = 1;
    list.ints[1] = 2;
    EXPECT_EQ(Text_Written_By([&](FILE* f) { Write_RVQParamList(f, &list); }), "2 0 1\n 1 2\n\xAE\xAF\n");
    RVQParamList back;
    ASSERT_EQ(Read_From_Text("2 0 1\n 1 2\n\xAE\xAF\n", [&](FILE* f) { return Read_RVQParamList(f, 0, 0, 0, &back, 1); }),
              1);
    EXPECT_EQ(back.int_count, 2);
    ASSERT_NE(back.texts[0], nullptr);  // an empty text is a text, not a missing one
    EXPECT_STREQ(back.texts[0], "");
    Free_RVQParamList(&back);

    // Requested counts without flag bit 0: all announced values are read, those that fit kept.
    ASSERT_EQ(Read_From_Text("3 0 0 5 6 7 x", [&](FILE* f) {
                  const int ok = Read_RVQParamList(f, 1, 0, 0, &back, 0);
                  EXPECT_EQ(Rest_Of(f), " x");
                  return ok;
              }),
              1);
    EXPECT_EQ(back.int_count, 1);
    EXPECT_EQ(back.ints[0], 5);
    Free_RVQParamList(&back);

    struct Bad {
        const char* name;
        const char* text;
    } bad[] = {{"missing value", "2 0 0 1"},
               {"missing text", "0 0 1\n"},
               {"negative count", "-2 0 0"},
               // A count no export file holds would make the reader allocate gigabytes.
               {"huge count", "2000000000 0 0"}};
    for (const Bad& b : bad) {
        EXPECT_EQ(Read_From_Text(b.text, [&](FILE* f) { return Read_RVQParamList(f, 0, 0, 0, &back, 1); }), 0) << b.name;
        Free_RVQParamList(&back);
    }

    int ints[4];
    const int defaults[4] = {7, 8, 9, 10};
    Get_RVQParamList_Values(&list, ints, defaults, 4, nullptr, nullptr, 0, nullptr, nullptr, 0);
    EXPECT_EQ(ints[0], 1);
    EXPECT_EQ(ints[1], 2);
    EXPECT_EQ(ints[2], 9);
    EXPECT_EQ(ints[3], 10);
    EXPECT_EQ(Get_RVQParam_Int(&list, 2), 0);
    EXPECT_STREQ(Get_RVQParam_Text(&list, 5), "");
    Free_RVQParamList(&list);
}

TEST(ExportValueLists, TextsAreWrittenNoLongerThanTheyReadBack) {
    const std::string long_text(150, 'L');
    const char* texts[3] = {long_text.c_str(), "vor\xAFnach", "frei"};
    RVQParamList list;
    Init_RVQParamList(&list);
    ASSERT_EQ(Set_RVQParamList_Values(&list, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, texts, nullptr,
                                      3, nullptr),
              1);
    const int after = 42;
    ASSERT_EQ(Set_RVQParamList_Values(&list, &after, nullptr, 1, nullptr, nullptr, nullptr, 0, nullptr, nullptr,
                                      nullptr, 0, nullptr),
              1);
    const std::string file = Text_Written_By([&](FILE* f) { Write_RVQParamList(f, &list); });
    RVQParamList back;
    ASSERT_EQ(Read_From_Text(file + "#END\n", [&](FILE* f) { return Read_RVQParamList(f, 0, 0, 0, &back, 1); }), 1);
    EXPECT_EQ(std::string(back.texts[0]), long_text.substr(0, RVQ_TEXT_MAX));
    Free_RVQParamList(&back);
    // A longer text written by another program is cut on reading, and the values after it stay.
    const std::string foreign = "0 0 2\n\xAE" + long_text + "\xAF\n\xAE" "frei\xAF\n";
    ASSERT_EQ(Read_From_Text(foreign, [&](FILE* f) { return Read_RVQParamList(f, 0, 0, 0, &back, 1); }), 1);
    EXPECT_EQ(std::string(back.texts[0]), long_text.substr(0, RVQ_TEXT_MAX));
    EXPECT_STREQ(back.texts[1], "frei");
    Free_RVQParamList(&back);
    ASSERT_EQ(Read_From_Text(file, [&](FILE* f) { return Read_RVQParamList(f, 0, 0, 0, &back, 1); }), 1);
    EXPECT_STREQ(back.texts[1], "vor");
    EXPECT_STREQ(back.texts[2], "frei");  // the texts after a long one keep their places
    EXPECT_EQ(back.ints[0], 42);
    Free_RVQParamList(&back);
    Free_RVQParamList(&list);
}

TEST(ExportValueLists, IndexMapsPlaceAndSkipValues) {
    RVQParamList list;
    Init_RVQParamList(&list);
    const double reals[3] = {1.5, 2.5, 3.5};
    const int source_map[3] = {2, -1, 0};
    const int target_map[3] = {4, 1, 0};
    ASSERT_EQ(Set_RVQParamList_Values(&list, nullptr, nullptr, 0, nullptr, reals, source_map, 3, target_map, nullptr,
                                      nullptr, 0, nullptr),
              1);
    ASSERT_EQ(list.real_count, 5);  // one more than the largest target index
    const double expected[5] = {1.5, 0, 0, 0, 3.5};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(list.reals[k], expected[k]) << k;
    EXPECT_EQ(RVQParamList_Has_Values(&list), 1);
    Clear_RVQParamList_Values(&list);
    EXPECT_EQ(RVQParamList_Has_Values(&list), 0);
    Free_RVQParamList(&list);
}

TEST(ExportObjects, AreWrittenInTheirLayoutAndReadBack) {
    RVQExportObject* plain = Create_RVQExportObject(5, 3, 12, nullptr, 0, nullptr);
    EXPECT_EQ(Text_Written_By([&](FILE* f) { Write_RVQExportObject(f, plain); }),
              "\n0x5 3 \xAE\xAF 12 0\n0\n0 0 0\n");
    Free_RVQExportObject(plain);

    RVQExportObject* object = Create_RVQExportObject(3, 3, 7, "Stab 1", 1, nullptr);
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(Set_RVQExportObject_Comment(object, "Kommentar\nzweite Zeile"), 1);
    char* long_text = Strdup_Mem(MEM_HERE, "Beschreibung");
    Set_RVQParam_Header_Text(long_text, &object->head);
    RVQExportAttachment attachment = {{1, 2, 3, 4, 5}, {0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4}, "Anschluss"};
    ASSERT_EQ(Set_RVQExportObject_Attachment(object, &attachment), 1);
    const std::string file = Text_Written_By([&](FILE* f) { Write_RVQExportObject(f, object); });
    EXPECT_NE(file.find("\n268435457\n"), std::string::npos) << file;
    EXPECT_EQ(file.substr(file.size() - 17), "\n#RXP_OBJECT_EOD\n");

    RVQExportObject* back = Read_From_Text("Vorspann\n" + file, [](FILE* f) {
        Skip_Line(f);
        return Read_RVQExportObject(f);
    });
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->head.type, 3);
    EXPECT_EQ(back->head.id, 7);
    EXPECT_STREQ(back->head.name, "Stab 1");
    EXPECT_STREQ(back->head.long_text, "Beschreibung");
    EXPECT_STREQ(Get_RVQExportObject_Comment(back), "Kommentar\nzweite Zeile");
    ASSERT_NE(back->ops, nullptr);
    EXPECT_EQ(back->ops->kind, 1);
    RVQExportAttachment read = {};
    ASSERT_EQ(Get_RVQExportObject_Attachment(back, &read), 1);
    EXPECT_EQ(read.ints[4], 5);
    EXPECT_EQ(read.reals[7], 4.0);
    EXPECT_STREQ(read.text, "Anschluss");
    ASSERT_EQ(Set_RVQExportObject_Attachment(back, nullptr), 1);
    ASSERT_EQ(Get_RVQExportObject_Attachment(back, &read), 1);
    EXPECT_EQ(read.ints[4], 0);
    EXPECT_EQ(read.text, nullptr);
    Free_RVQExportObject(back);
    Free_RVQExportObject(object);
}

TEST(ExportObjects, FramesOfTypeThreeAndFour) {
    RVQExportObject* object = Create_RVQExportObject(4, 3, 1, "Rahmen", 0, nullptr);
    double reals[12] = {1, 2, 3, 0, 1, 0, -1, 0, 0, 0, 0, 1};  // origin, axes y, -x, z
    Set_RVQParamList_Values(&object->list, nullptr, nullptr, 0, nullptr, reals, nullptr, 12, nullptr, nullptr, nullptr,
                            0, nullptr);
    RVQExportFrame frame;
    ASSERT_EQ(Get_RVQExportObject_Frame(object, &frame, 0, 1), 1);
    EXPECT_EQ(frame.origin[2], 3.0);
    EXPECT_EQ(frame.axis[0][1], -1.0);  // transposed: row 0 holds the first components
    EXPECT_EQ(frame.axis[1][0], 1.0);

    object->head.type = 3;
    double turned[14] = {};
    turned[13] = 5e-11;  // below the angle threshold: the default axes stay
    Free_RVQParamList(&object->list);
    Set_RVQParamList_Values(&object->list, nullptr, nullptr, 0, nullptr, turned, nullptr, 14, nullptr, nullptr, nullptr,
                            0, nullptr);
    ASSERT_EQ(Get_RVQExportObject_Frame(object, &frame, 2, 0), 1);
    EXPECT_EQ(frame.axis[1][1], 1.0);
    object->list.reals[13] = std::acos(-1.0) / 2;  // 90 degrees about the first axis
    ASSERT_EQ(Get_RVQExportObject_Frame(object, &frame, 2, 0), 1);
    EXPECT_NEAR(frame.axis[1][2], 1.0, 1e-15);
    EXPECT_NEAR(frame.axis[2][1], -1.0, 1e-15);
    EXPECT_EQ(Get_RVQExportObject_Frame(nullptr, &frame, 0, 0), 0);
    Free_RVQExportObject(object);
}

TEST(ExportObjects, BlockTagsHeaderAndBlockEnd) {
    EXPECT_STREQ(Get_RVQExport_Block_Tag(7), "#RXP_??????");
    EXPECT_STREQ(Get_RVQExport_Block_Tag(3), "#RXP_OBJECTS");
    const std::string file = Text_Written_By([](FILE* f) {
        Write_RVQExport_Block_Tag(f, 1);
        Write_RVQExport_Header(f, nullptr);
        Write_RVQExport_Block_End(f, 1);
    });
    EXPECT_NE(file.find("\n0x1 1 \xAE" "End_Of_RVQExportBlock\xAF -1 0\n0\n0 0 0\n"), std::string::npos) << file;
    RVQExportObject* header = Read_From_Text(file, [](FILE* f) {
        EXPECT_EQ(Find_RVQExport_Block_Tag(f, 1, 1), 1);
        return Read_RVQExport_Header(f);
    });
    ASSERT_NE(header, nullptr);
    EXPECT_STREQ(header->head.name, "RVQExportObject_Header");
    EXPECT_EQ(Get_RVQParam_Int(&header->list, 0), 1);
    EXPECT_EQ(header->list.text_count, 6);
    Free_RVQExportObject(header);
    Reset_RVQExport_Block_End();
}

TEST(ExportResults, KeysFiltersAndDescriptors) {
    struct KeyCase {
        const char* text;
        int ok;
        int key[7];
    } keys[] = {
        {"4|2\n", 1, {4, 2, -1, -1, -1, -1, -1}},
        {"4;2\n", 0, {4, -1, -1, -1, -1, -1, -1}},
        {"1|2|3|4|5|6|7|8\n", 1, {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const KeyCase& c : keys) {
        int key[7];
        EXPECT_EQ(Read_From_Text(c.text, [&](FILE* f) { return Read_RVQExport_Result_Key(f, key); }), c.ok) << c.text;
        for (int k = 0; k < 7; ++k) EXPECT_EQ(key[k], c.key[k]) << c.text << " " << k;
    }

    RVQExportResult* first = Create_RVQExport_Result();
    RVQExportResult* second = Create_RVQExport_Result();
    const int key1[7] = {10, 3, 0, 0, 0, 0, 0};
    const int key2[7] = {11, 3, 0, 0, 0, 0, 1};
    for (int k = 0; k < 7; ++k) first->key[k] = key1[k], second->key[k] = key2[k];
    double reals[13];
    for (int k = 0; k < 13; ++k) reals[k] = 100 + k;
    Set_RVQParamList_Values(&second->list, nullptr, nullptr, 0, nullptr, reals, nullptr, 13, nullptr, nullptr, nullptr,
                            0, nullptr);
    const std::string file = Text_Written_By([&](FILE* f) {
        Write_RVQExport_Result(f, first);
        Write_RVQExport_Result(f, second);
    });
    EXPECT_EQ(file.substr(0, 21), "\n<RXP\n10|3|0|0|0|0|0\n");

    const int filter[7] = {-1, -1, -1, -1, -1, -1, 1};
    RVQExportResult* read = Create_RVQExport_Result();
    ASSERT_EQ(Read_From_Text(file, [&](FILE* f) { return Read_RVQExport_Result(f, filter, read); }), 1);
    EXPECT_EQ(read->key[0], 11);
    const int wanted[2] = {12, 24};  // kind 1: keys 12 (ur) and 24 (kmod) are reals 0 and 12
    double out[2];
    ASSERT_EQ(Get_RVQExport_Result_Values(read, wanted, 2, out), 1);
    EXPECT_EQ(out[0], 100.0);
    EXPECT_EQ(out[1], 112.0);
    EXPECT_STREQ(Find_Result_Descriptor_Entry(Get_Result_Descriptor_Table(0), 7)->name, "V\xC1");
    EXPECT_EQ(Get_Result_Descriptor_Table(5), nullptr);
    EXPECT_EQ(Get_RVQExport_Result_Kmod(read), 0.0);  // kind 1 carries no kmod
    read->key[6] = 3;
    EXPECT_EQ(Get_RVQExport_Result_Kmod(read), 112.0);
    Free_RVQExport_Result(read);
    Free_RVQExport_Result(first);
    Free_RVQExport_Result(second);

    PointerArray objects;
    Init_Ptr_Array(&objects, 2);
    RVQExportObject* member = Create_RVQExportObject(3, 3, 11, "Stab", 0, nullptr);
    Set_Ptr_Array_Item(&objects, 0, member);
    EXPECT_EQ(Find_RVQExportParam_By_Id(3, 11, &objects), member);
    EXPECT_EQ(Find_RVQExportParam_Obj(key2, &objects), member);
    EXPECT_EQ(Find_RVQExportParam_By_Id(4, 11, &objects), nullptr);
    Free_RVQExportObject(member);
    Clear_Ptr_Array(&objects);
}

}  // namespace
