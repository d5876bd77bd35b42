// Fuzz target: the fatigue lines of a position file.  The first byte chooses the position file's
// record version (9 to 22: older files hold no fatigue lines), so the branches of old files are
// reached; the other bytes are the lines.  Parameters that read hold their fields in their
// documented ranges and write a text that reads back (as a file of the current version) to the
// same text.
#include <cmath>

#include "fuzz/fuzz_support.h"
#include "variant_records/variant_records.h"

namespace {

const int FirstVersion = 9;
const int CurrentVersion = 22;

bool Is_Flag(int value) { return value == 0 || value == 1; }

void Check_Ranges(const FatigueParameters& p) {
    const GammaMfSettings& g = p.gamma_mf_settings;
    FUZZ_CHECK(Is_Flag(g.assessment_concept) && Is_Flag(g.consequence_class));
    FUZZ_CHECK(Is_Flag(g.gamma_Mf_standard) && std::isfinite(g.gamma_Mf));
    FUZZ_CHECK(Is_Flag(p.lambda_standard));
    for (double lambda : {p.lambda_sigma, p.lambda_tau, p.lambda_sigma_plus, p.lambda_tau_plus})
        FUZZ_CHECK(std::isfinite(lambda));
    FUZZ_CHECK(Is_Flag(p.notch_categories_standard) && Is_Flag(p.governing_points_only));
    FUZZ_CHECK(p.notch_point_side >= 0 && p.notch_point_side <= 2);
    FUZZ_CHECK(p.notch_point_count >= 0 && p.notch_point_count <= NOTCH_POINT_SLOTS);
    for (int i = 0; i < p.notch_point_count; ++i) {
        const NotchPoint& n = p.notch_points[i];
        FUZZ_CHECK(Is_Flag(n.selected));
        FUZZ_CHECK(n.point_kind >= NOTCH_FREE && n.point_kind <= NOTCH_END_PLATE_CONNECTION);
        for (double value : {n.y_f, n.z_f, n.delta_sigma_x_Rd, n.delta_tau_Rd, n.delta_sigma_z_Rd})
            FUZZ_CHECK(std::isfinite(value));
    }
    FUZZ_CHECK(Is_Flag(p.mean_stress_influence) && Is_Flag(p.check_stress_ranges));
}

std::string Text_Of(const FatigueParameters& p) {
    return Fuzz_Written_Text([&](FILE* f) { return Write_Fatigue_Parameters(f, &p); });
}

void Add_Point(FatigueParameters* p, int kind, int flags, double y, double z, double dx, double dtau, double dz) {
    NotchPoint& n = p->notch_points[p->notch_point_count++];
    n.point_kind = kind, n.location_flags = flags, n.y_f = y, n.z_f = z;
    n.delta_sigma_x_Rd = dx, n.delta_tau_Rd = dtau, n.delta_sigma_z_Rd = dz;
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    std::vector<std::string> seeds;
    FatigueParameters p;
    Init_Fatigue_Parameters(&p);
    const std::string defaults = Text_Of(p);
    p.gamma_mf_settings = {1, 0, 0, 1.25};
    p.lambda_standard = 0, p.lambda_sigma = 0.5, p.lambda_tau = 0.6, p.lambda_sigma_plus = 0.7, p.lambda_tau_plus = 0.8;
    p.governing_points_only = 0, p.notch_point_side = 2, p.mean_stress_influence = 1, p.check_stress_ranges = 0;
    Add_Point(&p, NOTCH_GIRDER, NOTCH_WELD | NOTCH_WEB, 0.0, 300.0, 80.0, 0.0, 71.0);
    Add_Point(&p, NOTCH_CRANE_RUNWAY, NOTCH_TOP_FLANGE, -50.5, 12.0, 160.0, 100.0, 0.0);
    Add_Point(&p, NOTCH_END_PLATE_CONNECTION, NOTCH_BOLT | 0x801, 120.0, 40.0, 50.0, 100.0, 0.0);
    p.notch_points[1].selected = 0;
    const std::string points = Text_Of(p);
    for (int version : {CurrentVersion, 16, 12, 10, FirstVersion})
        for (const std::string* text : {&defaults, &points})
            seeds.push_back(Fuzz_Versioned_Seed(version, FirstVersion, *text));
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    FuzzVersionedInput in;
    if (!Fuzz_Versioned_Input(data, size, FirstVersion, CurrentVersion, &in)) return 0;
    FatigueParameters p;
    int result = Read_Fatigue_Parameters(in.stream, &p, in.version);
    std::fclose(in.stream);
    if (result != 0) return 0;
    Check_Ranges(p);
    Fuzz_Check_Rewrite<FatigueParameters>(
        Text_Of(p), [](FatigueParameters*) {},
        [](FILE* f, FatigueParameters* back) { return Read_Fatigue_Parameters(f, back, CurrentVersion); }, Text_Of);
    return 0;
}
