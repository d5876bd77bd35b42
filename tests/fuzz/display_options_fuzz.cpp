// Fuzz target: an application's catalogue file EXEC/<folder>/APP<number>.DEF, read by the scan of
// the display options.  An entry read holds its texts, its number and rule strings of whole words,
// and every rule question the print tables ask is answered with 0 or 1.
#include <cstring>

#include "fuzz/fuzz_folder.h"
#include "fuzz/fuzz_support.h"
#include "nad/nad.h"

namespace {

void Put_Catalogue_File(const void* data, std::size_t size) {
    setenv("EXEC", (std::string(Fuzz_Folder()) + "/exec").c_str(), 1);
    setenv("STEGBLECH_APPLICATION", "160", 1);
    Fuzz_Put_File("exec/Y3-BEULEN/APP160.DEF", data, size);
}

void Check_Catalogue() {
    const ApplicationCatalogue* catalogue = Get_Application_Catalogue();
    FUZZ_CHECK(catalogue->count >= 0 && catalogue->count <= 1);
    for (int i = 0; i < catalogue->count; ++i) {
        const ApplicationCatalogueEntry& e = catalogue->entries[i];
        FUZZ_CHECK(e.name != nullptr && e.service_text != nullptr);
        FUZZ_CHECK(e.application_number == 160);
        FUZZ_CHECK(e.rules_flag == 0 || e.rules_flag == 1);
        for (const char* rule : e.rule_strings) FUZZ_CHECK(rule == nullptr || (rule[0] != '\0' && std::strlen(rule) < 256));
    }
    const int application = Select_Display_Application();
    FUZZ_CHECK(application == 0 || application == 160);
    FUZZ_CHECK(Has_Rule_Strings() == 0 || Has_Rule_Strings() == 1);
    for (int index = -1; index <= 10; ++index)
        for (int position = -1; position <= 260; ++position) {
            const int shown = Is_Rule_Shown(index, position);
            FUZZ_CHECK(shown == 0 || shown == 1);
        }
    for (int s : Compute_EC3_Display_Switches()->S) FUZZ_CHECK(s == 0 || s == 1);
}

}  // namespace

// Catalogue files as the applications of the environment declare their rules.
std::vector<std::string> Fuzz_Seeds() {
    return {
        "#NADS -1\n 0 0 0 10110111011 0 0 0 0 0 111\n#NAME\n\xAE" "beulen\xAF\n#SERVICE\n\xAE" "Dienst\xAF\n",
        "#NADS 5\n#GROUP\n\xAE" "Gruppe\xAF\n",
        "#NAME\n\xAE" "ohne Regeln\xAF\n",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    Reset_NAD_Display_Options();
    Put_Catalogue_File(data, size);
    Scan_Application_Catalogue();
    Check_Catalogue();
    Reset_NAD_Display_Options();
    return 0;
}
