// Fuzz target: the load-introduction lines of a position file (with the load carrier's profile).
// The first byte chooses the position file's record version (10 to 22: older files hold no such
// lines), so the branches of old files are reached; the other bytes are the lines.  Parameters
// that read hold their fields in their documented ranges and write a text that reads back (as a
// file of the current version) to the same text.
#include <cmath>

#include "fuzz/fuzz_support.h"
#include "section_records/section_records.h"
#include "variant_records/variant_records.h"

namespace {

const int FirstVersion = 10;
const int CurrentVersion = 22;

bool Is_Flag(int value) { return value == 0 || value == 1; }

void Check_Ranges(const LoadIntroductionParameters& p) {
    FUZZ_CHECK(Is_Flag(p.check_sls) && Is_Flag(p.check_uls) && Is_Flag(p.check_patch_loading));
    FUZZ_CHECK(p.load_kind >= LOAD_CROSSING_GIRDER && p.load_kind <= LOAD_OTHER);
    FUZZ_CHECK(p.check_location >= 0 && p.check_location <= 2);
    FUZZ_CHECK(std::isfinite(p.t_p_or_b_eff) && std::isfinite(p.a_w) && std::isfinite(p.end_distance));
    FUZZ_CHECK(Is_Flag(p.with_ribs));
}

std::string Text_Of(const LoadIntroductionParameters& p) {
    return Fuzz_Written_Text([&](FILE* f) { return Write_Load_Introduction_Parameters(f, &p); });
}

// The load carrier as the profile sub-record's own write and read give it back.  That sub-record
// is not this reader's: its first round may still change it (a default profile's name is not
// padded, a read one is), so the comparison of this record starts after that round.
void Take_Profile_As_Saved(ProfileRecord* profile) {
    const std::string text = Fuzz_Written_Text([&](FILE* f) { return Write_Profile_Record(f, profile); });
    ProfileRecord back;
    FUZZ_CHECK(Fuzz_Read_Text(text, [&](FILE* f) { return Read_Profile_Record(f, &back); }) == 0);
    *profile = back;
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    std::vector<std::string> seeds;
    LoadIntroductionParameters p;
    Init_Load_Introduction_Parameters(&p);
    const std::string defaults = Text_Of(p);
    p.check_uls = 0, p.check_patch_loading = 0, p.load_kind = LOAD_SUPPORT, p.check_location = 1;
    p.t_p_or_b_eff = 150.0, p.end_distance = 80.0, p.with_ribs = 1;
    const std::string support = Text_Of(p);
    p.load_kind = LOAD_WELDED_PLATE, p.check_location = 2, p.t_p_or_b_eff = 20.0, p.a_w = 5.0;
    Reset_Profile_Record(&p.load_carrier_profile);
    p.load_carrier_profile.type = PROFILE_FLAT_BAR, p.load_carrier_profile.h = 200.0, p.load_carrier_profile.t_w = 20.0;
    const std::string plate = Text_Of(p);
    for (int version : {CurrentVersion, 18, 17, 13, FirstVersion})
        for (const std::string* text : {&defaults, &support, &plate})
            seeds.push_back(Fuzz_Versioned_Seed(version, FirstVersion, *text));
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    FuzzVersionedInput in;
    if (!Fuzz_Versioned_Input(data, size, FirstVersion, CurrentVersion, &in)) return 0;
    LoadIntroductionParameters p;
    int result = Read_Load_Introduction_Parameters(in.stream, &p, in.version);
    std::fclose(in.stream);
    if (result != 0) return 0;
    Check_Ranges(p);
    Take_Profile_As_Saved(&p.load_carrier_profile);
    Fuzz_Check_Rewrite<LoadIntroductionParameters>(
        Text_Of(p), [](LoadIntroductionParameters*) {},
        [](FILE* f, LoadIntroductionParameters* back) {
            return Read_Load_Introduction_Parameters(f, back, CurrentVersion);
        },
        Text_Of);
    return 0;
}
