// Fuzz target: the plate-buckling section of a position file.  The first byte chooses the
// position file's record version (0 to 22), so the branches of old files (stiffener rows, panel
// length, transverse stiffener) are reached; the other bytes are the section.  Parameters that
// read hold their fields (and the position fields an old file fills) in their documented ranges
// and write a text that reads back (as a file of the current version) to the same text.
#include <cmath>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "section_records/section_records.h"
#include "variant_records/variant_records.h"

namespace {

const int CurrentVersion = 22;

bool Is_Flag(int value) { return value == 0 || value == 1; }

void Check_Ranges(const PlateBucklingParameters& p, const PlateBucklingPositionFields& pos) {
    FUZZ_CHECK(p.check_location >= 0 && p.check_location <= 2);
    FUZZ_CHECK(p.support_stiffener >= 0 && p.support_stiffener <= 2);
    FUZZ_CHECK(p.method == PLATE_BUCKLING_METHOD_EFFECTIVE_AREA || p.method == PLATE_BUCKLING_METHOD_REDUCED_STRESS);
    FUZZ_CHECK(p.coefficient_source >= 0 && p.coefficient_source <= 2);
    for (int flag : {p.no_iteration, p.stability_check, p.separate_effective_values, p.shear_lag,
                     p.tool_combined_loading, p.orthotropic_plate, p.suppress_local_buckling, p.given_stresses,
                     p.transverse_load, p.skip_prerequisites, p.class4_only})
        FUZZ_CHECK(Is_Flag(flag));
    FUZZ_CHECK(std::isfinite(p.shear_lag_length) && std::isfinite(p.free_edge_distance) &&
               std::isfinite(p.flange_radius));
    for (int i = 0; i < 3; ++i) FUZZ_CHECK(std::isfinite(p.given_alpha_cr[i]));
    for (int i = 0; i < PLATE_BUCKLING_STRESS_COMBINATIONS; ++i)
        FUZZ_CHECK(std::isfinite(p.sigma_top[i]) && std::isfinite(p.sigma_bottom[i]) && std::isfinite(p.tau[i]) &&
                   std::isfinite(p.sigma_z[i]));
    for (int k = 0; k < 3; ++k) {
        FUZZ_CHECK(pos.stiffener_count[k] >= 0 && pos.stiffener_count[k] <= 199);
        FUZZ_CHECK(std::isfinite(pos.stiffener_first_distance[k]) && std::isfinite(pos.stiffener_spacing[k]));
    }
    FUZZ_CHECK(Is_Flag(pos.has_longitudinal_stiffeners) && Is_Flag(pos.has_transverse_stiffeners));
    FUZZ_CHECK(std::isfinite(pos.transverse_stiffener_spacing));
}

std::string Text_Of(const PlateBucklingParameters& p) {
    return Fuzz_Written_Text([&](FILE* f) { return Write_Plate_Buckling_Parameters(f, &p); });
}

void Reset_Position_Fields(PlateBucklingPositionFields* pos) {
    std::memset(pos, 0, sizeof *pos);
    for (ProfileRecord& profile : pos->stiffener_profile) Reset_Profile_Record(&profile);
    Reset_Profile_Record(&pos->transverse_stiffener_profile);
}

std::string Flat_Bar_Text(double h) {
    ProfileRecord profile;
    Reset_Profile_Record(&profile);
    profile.type = PROFILE_FLAT_BAR, profile.h = h, profile.t_w = 10.0;
    return Fuzz_Written_Text([&](FILE* f) { return Write_Profile_Record(f, &profile); });
}

std::string With_Version(int version, const std::string& text) { return Fuzz_Versioned_Seed(version, 0, text); }

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    std::vector<std::string> seeds;
    PlateBucklingParameters p;
    Init_Plate_Buckling_Parameters(&p);
    const std::string defaults = Text_Of(p);
    p.shear_lag_length = 12000, p.check_location = 2, p.free_edge_distance = 150, p.support_stiffener = 2;
    p.method = 2, p.no_iteration = 1, p.stability_check = 0, p.separate_effective_values = 1, p.shear_lag = 1;
    p.coefficient_source = 2, p.tool_combined_loading = 0, p.orthotropic_plate = 1, p.suppress_local_buckling = 0;
    p.given_alpha_cr[0] = 1.5, p.given_alpha_cr[1] = 2.25, p.given_alpha_cr[2] = 3.125, p.given_stresses = 1;
    for (int i = 0; i < 4; ++i) p.sigma_top[i] = 10 + i, p.sigma_bottom[i] = -20 - i, p.tau[i] = 30 + i, p.sigma_z[i] = 40 + i;
    p.transverse_load = 1, p.skip_prerequisites = 1, p.class4_only = 1, p.flange_radius = 8000;
    const std::string options = Text_Of(p);
    for (int version : {CurrentVersion, 21, 20, 10, 9})
        for (const std::string* text : {&defaults, &options}) seeds.push_back(With_Version(version, *text));
    // Version 5 with the three stiffener rows, the panel length and the transverse stiffener;
    // versions 4 and 0 as their layouts differ.
    std::string rows5, rows4, rows0;
    for (int k = 0; k < 3; ++k) {
        std::string row = " " + std::to_string(k + 1) + " 100.0 50.0 " + std::to_string(1.5 + k);
        rows5 += row + " 7\n" + Flat_Bar_Text(80 + k);
        rows4 += row + " 9\n" + Flat_Bar_Text(60);
        rows0 += row + "\n" + Flat_Bar_Text(60);
    }
    seeds.push_back(With_Version(5, rows5 + " 1 2500.0 0.0 0 0.0 0 0 0 1 1 0.0 0 0 1 0 1 0 1\n" + Flat_Bar_Text(200) +
                                        " 1 0 1 5 6 7 8"));
    seeds.push_back(With_Version(4, rows4 + " 0 3000.0 0.0 1 0.0 2 0 0 0 1 0.0 0 0 1 0 1 1 1\n" + Flat_Bar_Text(150) +
                                        " 0 1"));
    seeds.push_back(With_Version(0, rows0 + " 1 2000.0 0.0 1 0.0 2 0 0 0 1 0.0 0 0 1 0"));
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    FuzzVersionedInput in;
    if (!Fuzz_Versioned_Input(data, size, 0, CurrentVersion, &in)) return 0;
    PlateBucklingParameters p;
    Init_Plate_Buckling_Parameters(&p);
    PlateBucklingPositionFields pos;
    Reset_Position_Fields(&pos);
    int result = Read_Plate_Buckling_Parameters(in.stream, &p, &pos, in.version);
    std::fclose(in.stream);
    if (result != 0) return 0;
    Check_Ranges(p, pos);
    Reset_Position_Fields(&pos);
    Fuzz_Check_Rewrite<PlateBucklingParameters>(
        Text_Of(p), Init_Plate_Buckling_Parameters,
        [&](FILE* f, PlateBucklingParameters* back) {
            return Read_Plate_Buckling_Parameters(f, back, &pos, CurrentVersion);
        },
        Text_Of);
    return 0;
}
