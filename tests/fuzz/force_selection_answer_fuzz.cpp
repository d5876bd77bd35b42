// Fuzz target: the answer of the internal-force selection tool, single (first byte even) or for
// one to three cuts (odd).  What reads holds at most the rows asked for, each with its values
// and texts no longer than a text of the answer, and hands over whole load combinations or none.
#include <cmath>
#include <cstring>

#include "fuzz/fuzz_support.h"

namespace {

const int kMaxRows = 1000;

std::string Object_Text(int id) {
    RVQExportObject* object = Create_RVQExportObject(3, 3, id, "Schnitt", 0, nullptr);
    std::string text = Fuzz_Written_Text([&](FILE* f) { return Write_RVQExportObject(f, object) ? 0 : 1; });
    Free_RVQExportObject(object);
    return text;
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    const std::string single =
        "V:3\n2 6\n1 2 3 4 5 6 1 0.5 \xAE" "Lk 1\xAF \xAE" "Feld\xAF\n"
        "-1 -2 -3 -4 -5 -6 2 1.5 \xAE\xAF \xAE" "St\x81tze\xAF\n"
        "2 Info\n\xAE" "a\xAF\xAE" "b\xAF\xAE" "c\xAF\xAE" "d\xAF\xAE" "e\xAF\n\xAE" "f\xAF\xAE\xAF\xAE" "h\xAF\xAE"
        "i\xAF\xAE" "j\xAF\n";
    std::string row12;
    for (int k = 1; k <= 12; ++k) row12 += std::to_string(k) + " ";
    const std::string multi = "MULTICUT 1\n2\n" + Object_Text(1) + Object_Text(2) + "\nRESULTS\n1 1\n" + row12 +
                              "1 0 \xAE\xAF\xAE\xAF\n" + row12 + "2 0 \xAE" "x\xAF\xAE\xAF\n";
    return {std::string(1, '\0') + single, std::string(1, '\x03') + multi};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    if (size == 0) return 0;
    const bool multi = (data[0] & 1) != 0;
    const int cuts = 1 + (data[0] / 2) % 3;
    FILE* stream = Fuzz_Stream(data + 1, size - 1);
    const int rows = multi ? Read_Multi_Cut_Answer(stream, cuts, kMaxRows) : Read_Force_Selection_Answer(stream, kMaxRows);
    std::fclose(stream);
    FUZZ_CHECK(rows >= 0 && rows <= kMaxRows);
    const int per_row = Get_Imported_Force_Values_Per_Row();
    if (rows > 0) {
        FUZZ_CHECK(per_row >= 1 && per_row <= IMPORT_VALUE_LIMIT);
        if (multi) FUZZ_CHECK(per_row == 6 * cuts);
        std::vector<float> values(static_cast<std::size_t>(per_row));
        for (int i = 0; i < rows; ++i) {
            FUZZ_CHECK(Get_Imported_Force_Row(i, values.data()) == 1);
            for (const char* text : {Get_Imported_Force_Text1(i), Get_Imported_Force_Text2(i), Get_Imported_Force_Info1(i),
                                     Get_Imported_Force_Info5(i)})
                FUZZ_CHECK(text == nullptr || (std::strlen(text) >= 1 && std::strlen(text) <= 255));
        }
        FUZZ_CHECK(Get_Imported_Force_Row(rows, values.data()) == 0);
        std::vector<ImportedLoadCombination> combinations(static_cast<std::size_t>(rows));
        const int handed = Get_Imported_Load_Combinations(combinations.data(), rows);
        FUZZ_CHECK(handed == ((per_row == 3 || per_row == 6) ? rows : 0));
        if (handed > 0) FUZZ_CHECK(std::string(combinations[static_cast<std::size_t>(rows - 1)].name) ==
                                   "Import Lk " + std::to_string(rows));
        int cut_rows = 0;
        for (int i = 0; multi && i < cuts; ++i) {
            FUZZ_CHECK(Get_Imported_Cut_Object(i) != nullptr);
            cut_rows += Get_Imported_Cut_Row_Count(i);
        }
        if (multi) FUZZ_CHECK(cut_rows == rows);
    } else if (!multi) {
        FUZZ_CHECK(Get_Imported_Force_Row(0, nullptr) == 0);
    }
    Free_Imported_Forces();
    FUZZ_CHECK(Get_Imported_Force_Row(0, nullptr) == 0);
    return 0;
}
