// Fuzz target: export objects and result records read from any bytes.  What reads writes a text
// that reads back to an object writing the same text.
#include "fuzz/fuzz_support.h"

namespace {

std::string Text_Of(const RVQExportObject* object, bool* ok = nullptr) {
    return Fuzz_Written_Text([&](FILE* f) { return Write_RVQExportObject(f, object) ? 0 : 1; }, ok);
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    RVQExportObject* object = Create_RVQExportObject(3, 3, 7, "Stab 1", 1, nullptr);
    Set_RVQExportObject_Comment(object, "Kommentar\nzweite Zeile");
    RVQExportAttachment attachment = {{1, 2, 3, 4, 5}, {0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4}, "Anschluss"};
    Set_RVQExportObject_Attachment(object, &attachment);
    const double reals[3] = {1, 2, 3};
    Set_RVQParamList_Values(&object->list, nullptr, nullptr, 0, nullptr, reals, nullptr, 3, nullptr, nullptr, nullptr, 0,
                            nullptr);
    RVQExportResult* result = Create_RVQExport_Result();
    for (int k = 0; k < RVQ_RESULT_KEYS; ++k) result->key[k] = k;
    Set_RVQParamList_Values(&result->list, nullptr, nullptr, 0, nullptr, reals, nullptr, 3, nullptr, nullptr, nullptr, 0,
                            nullptr);
    std::vector<std::string> seeds = {Fuzz_Written_Text([&](FILE* f) {
        const int ok = Write_RVQExportObject(f, object) && Write_RVQExport_Result(f, result);
        return ok ? 0 : 1;
    })};
    Free_RVQExportObject(object);
    Free_RVQExport_Result(result);
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    FILE* stream = Fuzz_Stream(data, size);
    RVQExportObject* object = Read_RVQExportObject(stream);
    RVQExportResult* result = Create_RVQExport_Result();
    if (result == nullptr) std::abort();
    const int result_read = Read_RVQExport_Result(stream, nullptr, result);
    std::fclose(stream);
    if (object != nullptr) {
        FUZZ_CHECK(object->list.int_count >= 0 && object->list.int_count <= RVQ_LIST_COUNT_MAX);
        // An object whose user data could not be read is kept but cannot be written.
        bool ok = false;
        const std::string text = Text_Of(object, &ok);
        if (!ok) {
            FUZZ_CHECK(object->ops != nullptr && object->user_data == nullptr);
            Free_RVQExportObject(object);
            Free_RVQExport_Result(result);
            return 0;
        }
        FILE* again = Fuzz_Stream(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        RVQExportObject* back = Read_RVQExportObject(again);
        std::fclose(again);
        FUZZ_CHECK(back != nullptr);
        FUZZ_CHECK(Text_Of(back) == text);
        Free_RVQExportObject(back);
        Free_RVQExportObject(object);
    }
    if (result_read) {
        double values[RVQ_RESULT_DESCRIPTORS];
        const int keys[2] = {7, 24};
        Get_RVQExport_Result_Values(result, keys, 2, values);
    }
    Free_RVQExport_Result(result);
    return 0;
}
