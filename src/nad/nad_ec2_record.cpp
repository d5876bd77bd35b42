// EN 1992 part of a national-annex set: neutral values, the "#EC2" section and the upgrade of
// its older versions.
//
// The section keeps the order in which values were added over twenty versions: the version
// number stands on line 8, in the middle.  The reader reads what the version carries and then
// fills what older sections lack (U1 to U7 below): version 5 and older stored v_min for
// gamma_c = 1.0 (0.035 k^3/2 fck^1/2 instead of 0.035 / 1.5 ... = 0.0525 / gamma_c), torsion
// factors equal to the shear factors, no serviceability factors and no bridge values.
#include "nad/nad_ec2_record.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/platform.h"
#include "nad/nad_factor_range.h"
#include "nad/nad_number_text.h"
#include "nad/nad_set.h"
#include "nad/nad_set_file.h"
#include "base/base.h"

const char* const EC2SpanSystemNames[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"_cp};

namespace {

// The doubles of the record from c_min_dur to r_inf_post, as compared and copied.
struct DoubleField {
    std::size_t offset;
    int count;
};

#define EC2_FIELD(name, count) {offsetof(NADEC2Record, name), count}
const DoubleField kDoubleFields[] = {
    EC2_FIELD(c_min_dur, 12), EC2_FIELD(dc_dur_gamma, 12), EC2_FIELD(gamma_c, 4), EC2_FIELD(gamma_s, 4),
    EC2_FIELD(gamma_c_sls, 1), EC2_FIELD(gamma_s_sls, 1), EC2_FIELD(dc_dev, 1), EC2_FIELD(dc_dur_st, 1),
    EC2_FIELD(dc_dur_add, 1), EC2_FIELD(alpha_cc, 1), EC2_FIELD(alpha_ct, 1), EC2_FIELD(alpha_cc_pl, 1),
    EC2_FIELD(alpha_ct_pl, 1), EC2_FIELD(alpha_lcc, 1), EC2_FIELD(alpha_lct, 1), EC2_FIELD(gamma_ce, 1),
    EC2_FIELD(as_min_beam, 1), EC2_FIELD(as_min_column, 1), EC2_FIELD(as_vmin_wall, 1),
    EC2_FIELD(as_min_beam_floor, 1), EC2_FIELD(as_min_column_floor, 1), EC2_FIELD(k1_redistribution, 1),
    EC2_FIELD(k2_redistribution, 1), EC2_FIELD(k3_redistribution, 1), EC2_FIELD(k4_redistribution, 1),
    EC2_FIELD(k5_redistribution, 1), EC2_FIELD(k6_redistribution, 1), EC2_FIELD(spare_factor, 1),
    EC2_FIELD(c_rd_c, 1), EC2_FIELD(v_min, 1), EC2_FIELD(k1_shear, 1), EC2_FIELD(nu_v, 1), EC2_FIELD(nu_t, 1),
    EC2_FIELD(c_lrd_c, 1), EC2_FIELD(v_l_min, 1), EC2_FIELD(k_l1, 1), EC2_FIELD(nu_l, 1),
    EC2_FIELD(nu_l_torsion, 1), EC2_FIELD(cot_theta_min, 1), EC2_FIELD(cot_theta_max, 1), EC2_FIELD(nu_1, 1),
    EC2_FIELD(nu_1l, 1), EC2_FIELD(alpha_cw, 1), EC2_FIELD(k_flange, 1), EC2_FIELD(joint_c, 4),
    EC2_FIELD(joint_mu, 4), EC2_FIELD(joint_nu, 4), EC2_FIELD(rho_w_min, 1), EC2_FIELD(cot_theta_f_tension, 1),
    EC2_FIELD(cot_theta_f_compression, 1), EC2_FIELD(k_p, 1), EC2_FIELD(k3_crack, 1), EC2_FIELD(k4_crack, 1),
    EC2_FIELD(k1_fatigue, 1), EC2_FIELD(gamma_f_fat, 1), EC2_FIELD(k_span, 5), EC2_FIELD(k1_bar_spacing, 1),
    EC2_FIELD(beta_1, 1), EC2_FIELD(beta_2, 1), EC2_FIELD(theta_0_denominator, 1), EC2_FIELD(gamma_m_fi, 1),
    EC2_FIELD(lambda_c_factor, 1), EC2_FIELD(k_hsc, 1), EC2_FIELD(k_m_hsc, 1), EC2_FIELD(lambda_lim, 1),
    EC2_FIELD(gamma_c_bridge, 4), EC2_FIELD(gamma_s_bridge, 4), EC2_FIELD(alpha_cc_bridge, 1),
    EC2_FIELD(alpha_ct_bridge, 1), EC2_FIELD(c_rd_c_bridge, 1), EC2_FIELD(v_min_bridge, 1),
    EC2_FIELD(k1_shear_bridge, 1), EC2_FIELD(cot_theta_min_bridge, 1), EC2_FIELD(cot_theta_max_bridge, 1),
    EC2_FIELD(alpha_cw_bridge, 1), EC2_FIELD(nu_1_bridge, 1), EC2_FIELD(k1_fatigue_bridge, 1),
    EC2_FIELD(k1_stress, 1), EC2_FIELD(k2_stress, 1), EC2_FIELD(k3_stress, 1), EC2_FIELD(k4_stress, 1),
    EC2_FIELD(k5_stress, 1), EC2_FIELD(as_min_column_bridge, 1), EC2_FIELD(as_min_column_floor_bridge, 1),
    EC2_FIELD(r_sup_immediate, 1), EC2_FIELD(r_sup_post, 1), EC2_FIELD(r_inf_immediate, 1),
    EC2_FIELD(r_inf_post, 1),
};
#undef EC2_FIELD

const double* Doubles_At(const NADEC2Record* r, const DoubleField& field) {
    return reinterpret_cast<const double*>(reinterpret_cast<const char*>(r) + field.offset);
}

double* Doubles_At(NADEC2Record* r, const DoubleField& field) {
    return reinterpret_cast<double*>(reinterpret_cast<char*>(r) + field.offset);
}

// The flags word, the switches and the choice fields, compared exactly.
void Switches_Of(const NADEC2Record* r, int (&out)[21]) {
    const int values[21] = {r->flags,           r->as_min_beam_mode,  r->as_min_column_mode, r->as_vmin_wall_mode,
                            r->k2_mode,         r->k4_mode,           r->v_min_mode,         r->nu_v_mode,
                            r->v_l_min_mode,    r->nu_l_mode,         r->nu_1_mode,          r->nu_1l_mode,
                            r->rho_w_min_mode,  r->lambda_c_mode,     r->steel_class_fire,   r->hsc_class,
                            r->lambda_lim_mode, r->as_min_column_bridge_mode, r->v_min_bridge_mode,
                            r->nu_1_bridge_mode, r->spare_switch};
    std::memcpy(out, values, sizeof values);
}

// The partial factors of the record: gamma_c and gamma_s of the four situations and of bridges,
// of the serviceability limit state, and gamma_M,fi.
template <typename Record>
auto Partial_Factors(Record* r) {
    return std::array{&r->gamma_c[0],        &r->gamma_c[1],        &r->gamma_c[2],        &r->gamma_c[3],
                      &r->gamma_s[0],        &r->gamma_s[1],        &r->gamma_s[2],        &r->gamma_s[3],
                      &r->gamma_c_bridge[0], &r->gamma_c_bridge[1], &r->gamma_c_bridge[2], &r->gamma_c_bridge[3],
                      &r->gamma_s_bridge[0], &r->gamma_s_bridge[1], &r->gamma_s_bridge[2], &r->gamma_s_bridge[3],
                      &r->gamma_c_sls,       &r->gamma_s_sls,       &r->gamma_m_fi};
}

// lambda_c_mode: 1 limit value, 2 interpolation; the switch check leaves it out.
bool Is_Lambda_C_Mode(int mode) { return mode == 1 || mode == 2; }

// One formatted read that must yield every value it names.
template <typename... T>
bool Scan(FILE* stream, const char* format, T*... targets) {
    return std::fscanf(stream, format, targets...) == static_cast<int>(sizeof...(T));
}

// Skips one whitespace-delimited token; false when there is none.
bool Skip_Token(FILE* stream) {
    char first[2];
    if (std::fscanf(stream, "%1s", first) != 1) return false;
    if (std::fscanf(stream, "%*[^ \t\r\n\v\f]") < 0) std::clearerr(stream);
    return true;
}

// Reads one whitespace-delimited token, keeping at most size - 1 characters of it.
bool Read_Token(FILE* stream, char* token, int size) {
    char format[16];
    std::snprintf(format, sizeof format, "%%%ds", size - 1);
    if (std::fscanf(stream, format, token) != 1) return false;
    if (std::fscanf(stream, "%*[^ \t\r\n\v\f]") < 0) std::clearerr(stream);  // rest of a long token
    return true;
}

void Set_Fixed_Texts(NADEC2Record* r) {
    const char* exposure[12] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
    const char* joints[4] = {"verzahnt", "rau", "glatt", "sehr glatt"};
    const char* situations[4] = {"ständig/veränderlich"_cp, "Ermüdung"_cp, "Erdbeben", "außergewöhnlich"_cp};
    for (int i = 0; i < 12; ++i) std::snprintf(r->exposure_class_names[i], sizeof r->exposure_class_names[i], "%s", exposure[i]);
    for (int i = 0; i < 4; ++i) std::snprintf(r->joint_surface_names[i], sizeof r->joint_surface_names[i], "%s", joints[i]);
    for (int i = 0; i < 4; ++i) std::snprintf(r->situation_names[i], sizeof r->situation_names[i], "%s", situations[i]);
}

template <int N>
void Set(double (&field)[N], const double (&values)[N]) {
    std::memcpy(field, values, sizeof field);
}

// Where the reading of a section ends: a failure, or the first upgrade step it needs.
enum ReadEnd { READ_FAILED, UPGRADE_1, UPGRADE_2, UPGRADE_3, UPGRADE_5, UPGRADE_6, UPGRADE_7, READ_COMPLETE };

// Reads the body of a section; *version receives the version as soon as it is read.
ReadEnd Read_Section_Body(FILE* f, NADEC2Record* r, int* version) {
    if (!Scan(f, "%d%d", &r->k2_mode, &r->k4_mode) || !Scan(f, "%d%d", &r->as_min_beam_mode, &r->v_min_mode) ||
        !Scan(f, "%d%d", &r->nu_v_mode, &r->v_l_min_mode) || !Scan(f, "%d%d", &r->nu_l_mode, &r->nu_1_mode) ||
        !Scan(f, "%d%lf", &r->rho_w_min_mode, &r->dc_dev) || !Scan(f, "%lf%lf", &r->dc_dur_st, &r->dc_dur_add) ||
        !Scan(f, "%lf%lf", &r->gamma_f_fat, &r->alpha_ct))
        return READ_FAILED;
    if (!Scan(f, "%lf%lf", &r->as_min_beam, &r->rho_w_min) ||
        !Scan(f, "%lf%lf", &r->cot_theta_f_tension, &r->cot_theta_f_compression) ||
        !Scan(f, "%lf%lf", &r->k1_redistribution, &r->k2_redistribution) ||
        !Scan(f, "%lf%lf", &r->k3_redistribution, &r->k4_redistribution))
        return READ_FAILED;
    if (!Scan(f, "%lf%lf", &r->k5_redistribution, &r->k6_redistribution) || !Scan(f, "%lf%lf", &r->nu_t, &r->c_rd_c) ||
        !Scan(f, "%lf%lf", &r->v_min, &r->k1_shear) || !Scan(f, "%lf%lf", &r->nu_v, &r->c_lrd_c) ||
        !Scan(f, "%lf%lf", &r->v_l_min, &r->k_l1))
        return READ_FAILED;
    // Line 4; the value in the place of spare_value_1 is a token that version 12 filled with text.
    char token[256];
    if (!Scan(f, "%lf%lf%lf", &r->nu_l, &r->cot_theta_min, &r->cot_theta_max) || !Read_Token(f, token, sizeof token) ||
        !Scan(f, "%lf%lf", &r->nu_1, &r->alpha_cw) || !Scan(f, "%lf%lf", &r->k_flange, &r->k1_fatigue) ||
        !Scan(f, "%lf%lf", &r->k3_crack, &r->k4_crack))
        return READ_FAILED;
    for (int i = 0; i < 4; ++i)
        if (!Scan(f, "%lf%lf", &r->joint_c[i], &r->joint_mu[i])) return READ_FAILED;
    for (double& value : r->c_min_dur)
        if (!Scan(f, "%lf", &value)) return READ_FAILED;
    for (double& value : r->dc_dur_gamma)
        if (!Scan(f, "%lf", &value)) return READ_FAILED;
    int V = 0;
    if (!Scan(f, "%d", &V)) return READ_FAILED;
    *version = V;
    if (V != 12 && std::sscanf(token, "%lf", &r->spare_value_1) != 1) return READ_FAILED;
    if (V > 0) {
        if (!Scan(f, "%d%lf", &r->nu_1l_mode, &r->nu_1l)) return READ_FAILED;
        if (V == 12 ? !Skip_Token(f) : !Scan(f, "%lf", &r->spare_value_2)) return READ_FAILED;
        if (V >= 2 && !Scan(f, "%d%lf%d%lf", &r->as_min_column_mode, &r->as_min_column, &r->as_vmin_wall_mode,
                            &r->as_vmin_wall))
            return READ_FAILED;
        if (V >= 3) {
            if (!Scan(f, "%d%lf%d", &r->lambda_c_mode, &r->lambda_c_factor, &r->steel_class_fire)) return READ_FAILED;
            if (V == 19 && !Scan(f, "%lf", &r->gamma_m_fi)) return READ_FAILED;
        }
    }
    if (V < 4) return UPGRADE_1;
    if (!Scan(f, "%lf%lf%lf%lf%lf", &r->k_span[EC2_SPAN_SIMPLY_SUPPORTED], &r->k_span[EC2_SPAN_END],
              &r->k_span[EC2_SPAN_INTERIOR], &r->k_span[EC2_SPAN_FLAT_SLAB], &r->k_span[EC2_SPAN_CANTILEVER]))
        return READ_FAILED;
    if (V < 5) return UPGRADE_1;
    if (!Scan(f, "%lf%lf%lf", &r->alpha_cc, &r->alpha_cc_pl, &r->alpha_ct_pl)) return READ_FAILED;
    if (V < 6) return UPGRADE_1;
    if (!Scan(f, "%lf", &r->k_p)) return READ_FAILED;
    if (V < 7) return UPGRADE_1;
    if (!Scan(f, "%lf%lf%lf%lf", &r->beta_1, &r->nu_l_torsion, &r->k1_bar_spacing, &r->beta_2)) return READ_FAILED;
    if (V == 12 ? !(Skip_Token(f) && Skip_Token(f)) : !Scan(f, "%lf%lf", &r->gamma_c_sls, &r->gamma_s_sls))
        return READ_FAILED;
    if (!Scan(f, "%lf%lf", &r->as_min_column_floor, &r->as_min_beam_floor)) return READ_FAILED;
    for (int i = 0; i < 4; ++i)
        if (!Scan(f, "%lf%lf", &r->gamma_c[i], &r->gamma_s[i])) return READ_FAILED;
    if (!Scan(f, "%d%d", &r->spare_switch, &r->flags)) return READ_FAILED;
    if (!Scan(f, "%lf%lf%lf%lf", &r->joint_nu[EC2_JOINT_INDENTED], &r->joint_nu[EC2_JOINT_ROUGH],
              &r->joint_nu[EC2_JOINT_SMOOTH], &r->joint_nu[EC2_JOINT_VERY_SMOOTH]))
        return READ_FAILED;
    if (!Scan(f, "%lf%lf", &r->alpha_lcc, &r->alpha_lct)) return READ_FAILED;
    if (V < 8) return UPGRADE_2;
    if (!Scan(f, "%d%lf", &r->hsc_class, &r->k_hsc)) return READ_FAILED;
    if (V < 9) return UPGRADE_2;
    if (!Scan(f, "%lf", &r->gamma_ce)) return READ_FAILED;
    if (V < 10) return UPGRADE_2;
    if (!Scan(f, "%lf", &r->k_m_hsc)) return READ_FAILED;
    if (V < 11) return UPGRADE_2;
    if (!Scan(f, "%d%lf", &r->lambda_lim_mode, &r->lambda_lim)) return READ_FAILED;
    if (V < 12) return UPGRADE_2;
    if (!Scan(f, "%lf", &r->spare_factor)) return READ_FAILED;
    if (V < 14) return UPGRADE_2;
    if (V == 14) return UPGRADE_3;
    if (!Scan(f, "%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &r->alpha_cc_bridge, &r->alpha_ct_bridge, &r->c_rd_c_bridge,
              &r->v_min_bridge, &r->k1_shear_bridge, &r->cot_theta_min_bridge, &r->cot_theta_max_bridge,
              &r->alpha_cw_bridge, &r->nu_1_bridge, &r->k1_fatigue_bridge, &r->as_min_column_bridge,
              &r->as_min_column_floor_bridge))
        return READ_FAILED;
    if (!Scan(f, "%d%d%d", &r->as_min_column_bridge_mode, &r->v_min_bridge_mode, &r->nu_1_bridge_mode))
        return READ_FAILED;
    if (V == 15) return r->flags != 0 ? UPGRADE_5 : UPGRADE_7;
    if (!Scan(f, "%lf%lf%lf%lf%lf", &r->k1_stress, &r->k2_stress, &r->k3_stress, &r->k4_stress, &r->k5_stress))
        return READ_FAILED;
    if (V == 16) return r->flags != 0 ? UPGRADE_6 : UPGRADE_7;
    for (int i = 0; i < 4; ++i)
        if (!Scan(f, "%lf%lf", &r->gamma_c_bridge[i], &r->gamma_s_bridge[i])) return READ_FAILED;
    if (!Scan(f, "%lf%lf", &r->r_sup_immediate, &r->r_inf_immediate) ||
        !Scan(f, "%lf%lf", &r->r_sup_post, &r->r_inf_post))
        return READ_FAILED;
    if (V >= 18 && !Scan(f, "%lf", &r->theta_0_denominator)) return READ_FAILED;
    if (V >= 20 && !Scan(f, "%lf", &r->gamma_m_fi)) return READ_FAILED;
    return READ_COMPLETE;
}

// Bridge values of sections without them, after the German annex (non-zero flags) or with the
// serviceability scatter factors 1.0.
void Set_German_Bridge_Shear_Values(NADEC2Record* r) {
    r->alpha_cc_bridge = 0.85;
    r->alpha_ct_bridge = 1.0;
    r->c_rd_c_bridge = 0.15;
    r->v_min_bridge = 0.0525;
    r->v_min_bridge_mode = 2;
    r->k1_shear_bridge = 0.12;
    r->cot_theta_min_bridge = 1.0;
    r->cot_theta_max_bridge = 1.75;
    r->alpha_cw_bridge = 1.0;
    r->nu_1_bridge = 0.75;
    r->nu_1_bridge_mode = 1;
    r->k1_fatigue_bridge = 1.0;
    r->as_min_column_bridge = 0.15;
    r->as_min_column_bridge_mode = 2;
    r->as_min_column_floor_bridge = 0.003;
}

void Set_German_Bridge_Stress_Factors(NADEC2Record* r) {
    r->k1_stress = 0.6;
    r->k2_stress = 0.45;
    r->k3_stress = 0.8;
    r->k4_stress = 1.0;
    r->k5_stress = 0.65;
}

void Set_Bridge_Factors(NADEC2Record* r, double gamma_c_accidental, double r_sup_immediate, double r_inf_immediate,
                        double r_sup_post, double r_inf_post) {
    Set(r->gamma_c_bridge, {1.5, 1.5, 1.5, gamma_c_accidental});
    Set(r->gamma_s_bridge, {1.15, 1.15, 1.15, 1.0});
    r->r_sup_immediate = r_sup_immediate;
    r->r_inf_immediate = r_inf_immediate;
    r->r_sup_post = r_sup_post;
    r->r_inf_post = r_inf_post;
}

void Upgrade_Older_Section(NADEC2Record* r, ReadEnd from) {
    switch (from) {
        case UPGRADE_1:
            r->v_min *= 1.5;
            r->nu_t = r->nu_v;
            r->nu_l_torsion = r->nu_l;
            [[fallthrough]];
        case UPGRADE_2:
            r->gamma_c_sls = 1.0;
            r->gamma_s_sls = 1.0;
            [[fallthrough]];
        case UPGRADE_3:
            if (r->flags == 0) {
                Set_Bridge_Factors(r, 1.2, 1.0, 1.0, 1.0, 1.0);
                break;
            }
            Set_German_Bridge_Shear_Values(r);
            [[fallthrough]];
        case UPGRADE_5:
            Set_German_Bridge_Stress_Factors(r);
            [[fallthrough]];
        case UPGRADE_6:
            Set_Bridge_Factors(r, 1.3, 1.05, 0.95, 1.10, 0.90);
            break;
        case UPGRADE_7:
            Set_Bridge_Factors(r, 1.2, 1.0, 1.0, 1.0, 1.0);
            break;
        case READ_FAILED:
        case READ_COMPLETE:
            break;
    }
}

// The two presets of the doubles: the neutral value of Reset_NAD_EC2 beside the national value
// of Preset_NAD_EC2 (joint factors of the newer editions; see Preset_NAD_EC2).
struct PresetRow {
    DoubleField field;
    double neutral[12];
    double national[12];
};

#define EC2_FIELD(name, count) {offsetof(NADEC2Record, name), count}
const PresetRow kPresetRows[] = {
    {EC2_FIELD(c_min_dur, 12),
     {0, 1, 1.5, 2.5, 2.5, 3, 3.5, 4, 4.5, 3.5, 4, 4.5},
     {0, 0, 1, 2, 2, 2.5, 4, 4, 4, 4, 4, 4}},
    {EC2_FIELD(dc_dur_gamma, 12), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 1, 0.5, 0, 1, 0.5, 0}},
    {EC2_FIELD(gamma_c, 4), {1.5, 1.5, 1.5, 1.2}, {1.5, 1.5, 1.5, 1.3}},
    {EC2_FIELD(gamma_s, 4), {1.15, 1.15, 1.15, 1.0}, {1.15, 1.15, 1.15, 1.0}},
    {EC2_FIELD(gamma_c_sls, 1), {1.0}, {1.0}},
    {EC2_FIELD(gamma_s_sls, 1), {1.0}, {1.0}},
    {EC2_FIELD(dc_dev, 1), {1.0}, {1.5}},
    {EC2_FIELD(dc_dur_st, 1), {0.0}, {0.0}},
    {EC2_FIELD(dc_dur_add, 1), {0.0}, {0.0}},
    {EC2_FIELD(alpha_cc, 1), {1.0}, {0.85}},
    {EC2_FIELD(alpha_ct, 1), {1.0}, {1.0}},
    {EC2_FIELD(alpha_cc_pl, 1), {0.8}, {0.85}},
    {EC2_FIELD(alpha_ct_pl, 1), {0.8}, {1.0}},
    {EC2_FIELD(alpha_lcc, 1), {0.85}, {0.75}},
    {EC2_FIELD(alpha_lct, 1), {0.85}, {1.0}},
    {EC2_FIELD(gamma_ce, 1), {1.2}, {1.5}},
    {EC2_FIELD(as_min_beam, 1), {0.26}, {1.0}},
    {EC2_FIELD(as_min_column, 1), {0.1}, {0.15}},
    {EC2_FIELD(as_vmin_wall, 1), {0.002}, {0.0015}},
    {EC2_FIELD(as_min_beam_floor, 1), {0.0013}, {0.0}},
    {EC2_FIELD(as_min_column_floor, 1), {0.002}, {0.0}},
    {EC2_FIELD(k1_redistribution, 1), {0.44}, {0.64}},
    {EC2_FIELD(k2_redistribution, 1), {1.25}, {0.8}},
    {EC2_FIELD(k3_redistribution, 1), {0.54}, {0.72}},
    {EC2_FIELD(k4_redistribution, 1), {1.25}, {0.8}},
    {EC2_FIELD(k5_redistribution, 1), {0.7}, {0.7}},
    {EC2_FIELD(k6_redistribution, 1), {0.8}, {0.85}},
    {EC2_FIELD(spare_factor, 1), {0.7}, {0.8}},
    {EC2_FIELD(c_rd_c, 1), {0.18}, {0.15}},
    {EC2_FIELD(v_min, 1), {0.0525}, {0.0}},
    {EC2_FIELD(k1_shear, 1), {0.15}, {0.12}},
    {EC2_FIELD(nu_v, 1), {0.6}, {0.75}},
    {EC2_FIELD(nu_t, 1), {0.6}, {0.75}},
    {EC2_FIELD(c_lrd_c, 1), {0.15}, {0.15}},
    {EC2_FIELD(v_l_min, 1), {0.042}, {0.0}},
    {EC2_FIELD(k_l1, 1), {0.15}, {0.12}},
    {EC2_FIELD(nu_l, 1), {0.5}, {0.75}},
    {EC2_FIELD(nu_l_torsion, 1), {0.5}, {0.75}},
    {EC2_FIELD(cot_theta_min, 1), {1.0}, {1.0 / std::sqrt(3.0)}},
    {EC2_FIELD(cot_theta_max, 1), {2.5}, {3.0}},
    {EC2_FIELD(nu_1, 1), {0.6}, {0.75}},
    {EC2_FIELD(nu_1l, 1), {0.5}, {0.75}},
    {EC2_FIELD(alpha_cw, 1), {1.0}, {1.0}},
    {EC2_FIELD(k_flange, 1), {0.4}, {0.0}},
    {EC2_FIELD(joint_c, 4), {0.5, 0.4, 0.2, 0.05}, {0.5, 0.4, 0.2, 0.0}},
    {EC2_FIELD(joint_mu, 4), {0.9, 0.7, 0.6, 0.5}, {0.9, 0.7, 0.6, 0.5}},
    {EC2_FIELD(joint_nu, 4), {0.6, 0.6, 0.6, 0.6}, {0.7, 0.5, 0.2, 0.0}},
    {EC2_FIELD(rho_w_min, 1), {0.08}, {0.16}},
    {EC2_FIELD(cot_theta_f_tension, 1), {1.0}, {1.0}},
    {EC2_FIELD(cot_theta_f_compression, 1), {1.2}, {1.2}},
    {EC2_FIELD(k_p, 1), {1.5}, {1.0}},
    {EC2_FIELD(k3_crack, 1), {3.4}, {0.0}},
    {EC2_FIELD(k4_crack, 1), {0.425}, {1.0 / 3.6}},
    {EC2_FIELD(k1_fatigue, 1), {0.85}, {1.0}},
    {EC2_FIELD(gamma_f_fat, 1), {1.0}, {1.0}},
    {EC2_FIELD(k_span, 5), {1.0, 1.3, 1.5, 1.2, 0.4}, {1.0, 0.8, 0.6, 0.7, 2.4}},
    {EC2_FIELD(k1_bar_spacing, 1), {1.0}, {1.0}},
    {EC2_FIELD(beta_1, 1), {0.15}, {0.25}},
    {EC2_FIELD(beta_2, 1), {0.25}, {0.25}},
    {EC2_FIELD(theta_0_denominator, 1), {200.0}, {200.0}},
    {EC2_FIELD(gamma_m_fi, 1), {1.0}, {1.0}},
    {EC2_FIELD(lambda_c_factor, 1), {0.5}, {0.0}},
    {EC2_FIELD(k_hsc, 1), {1.1}, {1.0}},
    {EC2_FIELD(k_m_hsc, 1), {0.95}, {1.0}},
    {EC2_FIELD(lambda_lim, 1), {10.78}, {16.0}},
    {EC2_FIELD(gamma_c_bridge, 4), {1.5, 1.5, 1.5, 1.2}, {1.5, 1.5, 1.5, 1.3}},
    {EC2_FIELD(gamma_s_bridge, 4), {1.15, 1.15, 1.15, 1.0}, {1.15, 1.15, 1.15, 1.0}},
    {EC2_FIELD(alpha_cc_bridge, 1), {0.85}, {0.85}},
    {EC2_FIELD(alpha_ct_bridge, 1), {1.0}, {1.0}},
    {EC2_FIELD(c_rd_c_bridge, 1), {0.18}, {0.15}},
    {EC2_FIELD(v_min_bridge, 1), {0.0525}, {0.0}},
    {EC2_FIELD(k1_shear_bridge, 1), {0.15}, {0.12}},
    {EC2_FIELD(cot_theta_min_bridge, 1), {1.0}, {1.0 / std::sqrt(3.0)}},
    {EC2_FIELD(cot_theta_max_bridge, 1), {2.5}, {3.0}},
    {EC2_FIELD(alpha_cw_bridge, 1), {1.0}, {1.0}},
    {EC2_FIELD(nu_1_bridge, 1), {0.6}, {0.75}},
    {EC2_FIELD(k1_fatigue_bridge, 1), {0.85}, {1.0}},
    {EC2_FIELD(as_min_column_bridge, 1), {0.1}, {0.15}},
    {EC2_FIELD(as_min_column_floor_bridge, 1), {0.002}, {0.0}},
};

// The EN 1992-2 stress and prestress factors: neutral values only, the national preset keeps
// what the record holds.
const PresetRow kNeutralOnlyRows[] = {
    {EC2_FIELD(k1_stress, 1), {0.6}, {}},
    {EC2_FIELD(k2_stress, 1), {0.45}, {}},
    {EC2_FIELD(k3_stress, 1), {0.8}, {}},
    {EC2_FIELD(k4_stress, 1), {1.0}, {}},
    {EC2_FIELD(k5_stress, 1), {0.65}, {}},
    {EC2_FIELD(r_sup_immediate, 1), {1.05}, {}},
    {EC2_FIELD(r_sup_post, 1), {1.1}, {}},
    {EC2_FIELD(r_inf_immediate, 1), {0.95}, {}},
    {EC2_FIELD(r_inf_post, 1), {0.9}, {}},
};
#undef EC2_FIELD

// The two presets of the formula switches and choice fields.
struct SwitchPreset {
    int NADEC2Record::*field;
    int neutral;
    int national;
};

const SwitchPreset kSwitchPresets[] = {
    {&NADEC2Record::as_min_beam_mode, 2, 2},
    {&NADEC2Record::as_min_column_mode, 2, 2},
    {&NADEC2Record::as_vmin_wall_mode, 2, 2},
    {&NADEC2Record::k2_mode, 2, 1},
    {&NADEC2Record::k4_mode, 2, 1},
    {&NADEC2Record::v_min_mode, 2, 2},
    {&NADEC2Record::nu_v_mode, 2, 2},
    {&NADEC2Record::v_l_min_mode, 2, 2},
    {&NADEC2Record::nu_l_mode, 2, 2},
    {&NADEC2Record::nu_1_mode, 2, 2},
    {&NADEC2Record::nu_1l_mode, 2, 2},
    {&NADEC2Record::rho_w_min_mode, 2, 2},
    {&NADEC2Record::lambda_c_mode, 1, 1},
    {&NADEC2Record::steel_class_fire, 0, 0},
    {&NADEC2Record::hsc_class, 1, 1},
    {&NADEC2Record::lambda_lim_mode, 2, 2},
    {&NADEC2Record::as_min_column_bridge_mode, 2, 2},
    {&NADEC2Record::v_min_bridge_mode, 2, 2},
    {&NADEC2Record::nu_1_bridge_mode, 2, 2},
};

void Set_Preset_Doubles(NADEC2Record* r, const PresetRow& row, bool national) {
    std::memcpy(Doubles_At(r, row.field), national ? row.national : row.neutral, row.field.count * sizeof(double));
}

// Flags word, spare values, version and texts as after a reset, then every value of the preset.
void Set_Preset(NADEC2Record* r, bool national) {
    r->flags = 0;
    r->spare_value_2 = 0.0;
    r->spare_value_1 = 0.0;
    r->spare_switch = 0;
    r->version = EC2_RECORD_VERSION;
    Set_Fixed_Texts(r);
    for (const PresetRow& row : kPresetRows) Set_Preset_Doubles(r, row, national);
    if (!national)
        for (const PresetRow& row : kNeutralOnlyRows) Set_Preset_Doubles(r, row, false);
    for (const SwitchPreset& preset : kSwitchPresets) r->*preset.field = national ? preset.national : preset.neutral;
}

// The EN 1992 record of the shipped German set, once per run.
struct GermanRecord {
    int loaded = 0;
    NADEC2Record record;
} german;

}  // namespace

void Preset_NAD_EC2(int type, NADEC2Record* r) {
    if (r == nullptr) return;
    if (type == 4 || type == 21) {
        Reset_NAD_EC2(r);
        return;
    }
    Set_Preset(r, true);
    if (Get_Older_Concrete_Editions() == 1) {
        Set(r->joint_c, {2.4, 2.0, 1.4, 0.0});
        Set(r->joint_mu, {1.0, 0.7, 0.6, 0.5});
        Set(r->joint_nu, {0.75, 0.75, 0.75, 0.75});
    }
}

void Load_German_NAD_EC2(NADEC2Record* record) {
    if (record == nullptr) return;
    if (!german.loaded) {
        Reset_NAD_EC2(record);
        static NADSet scratch;
        Set_NAD_Neutral_Defaults(&scratch);
        if (Load_NAD_Set_File(0, "Deutschland", &scratch)) {
            german.record = scratch.ec2;
        } else {
            // Without the shipped file the national preset stands in, never an unread record.
            Reset_NAD_EC2(&german.record);
            Preset_NAD_EC2(0, &german.record);
            german.record.flags = 1;
        }
        german.loaded = 1;
    }
    Copy_NAD_EC2(record, &german.record);
}

void Reset_German_NAD_EC2(void) { german.loaded = 0; }

void Reset_NAD_EC2(NADEC2Record* r) {
    if (r != nullptr) Set_Preset(r, false);
}

void Write_NAD_EC2(FILE* f, const NADEC2Record* r) {
    if (f == nullptr || r == nullptr) return;
    Fprintf_Exact(f, " %d %d %d %d %d %d %d %d", r->k2_mode, r->k4_mode, r->as_min_beam_mode, r->v_min_mode,
                 r->nu_v_mode, r->v_l_min_mode, r->nu_l_mode, r->nu_1_mode);
    Fprintf_Exact(f, " %d %lf %lf %lf %lf %lf\n", r->rho_w_min_mode, r->dc_dev, r->dc_dur_st, r->dc_dur_add,
                 r->gamma_f_fat, r->alpha_ct);
    Fprintf_Exact(f, " %lf %lf %lf %lf %lf %lf %lf %lf\n", r->as_min_beam, r->rho_w_min, r->cot_theta_f_tension,
                 r->cot_theta_f_compression, r->k1_redistribution, r->k2_redistribution, r->k3_redistribution,
                 r->k4_redistribution);
    Fprintf_Exact(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", r->k5_redistribution, r->k6_redistribution, r->nu_t,
                 r->c_rd_c, r->v_min, r->k1_shear, r->nu_v, r->c_lrd_c, r->v_l_min, r->k_l1);
    Fprintf_Exact(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", r->nu_l, r->cot_theta_min, r->cot_theta_max,
                 r->spare_value_1, r->nu_1, r->alpha_cw, r->k_flange, r->k1_fatigue, r->k3_crack, r->k4_crack);
    for (int i = 0; i < 4; ++i) Fprintf_Exact(f, " %lf %lf", r->joint_c[i], r->joint_mu[i]);
    Fprintf_Exact(f, "\n");
    for (double value : r->c_min_dur) Fprintf_Exact(f, " %lf", value);
    Fprintf_Exact(f, "\n");
    for (double value : r->dc_dur_gamma) Fprintf_Exact(f, " %lf", value);
    Fprintf_Exact(f, "\n");
    Fprintf_Exact(f, " %d\n", static_cast<int>(EC2_RECORD_VERSION));
    Fprintf_Exact(f, " %d %lf %lf\n", r->nu_1l_mode, r->nu_1l, r->spare_value_2);
    Fprintf_Exact(f, " %d %lf %d %lf\n", r->as_min_column_mode, r->as_min_column, r->as_vmin_wall_mode, r->as_vmin_wall);
    Fprintf_Exact(f, " %d %lf %d\n", r->lambda_c_mode, r->lambda_c_factor, r->steel_class_fire);
    for (double value : r->k_span) Fprintf_Exact(f, " %lf", value);
    Fprintf_Exact(f, "\n");
    Fprintf_Exact(f, " %lf %lf %lf\n", r->alpha_cc, r->alpha_cc_pl, r->alpha_ct_pl);
    Fprintf_Exact(f, " %lf\n", r->k_p);
    Fprintf_Exact(f, " %lf %lf %lf %lf %lf %lf %lf %lf\n", r->beta_1, r->nu_l_torsion, r->k1_bar_spacing, r->beta_2,
                 r->gamma_c_sls, r->gamma_s_sls, r->as_min_column_floor, r->as_min_beam_floor);
    for (int i = 0; i < 4; ++i) Fprintf_Exact(f, " %lf %lf", r->gamma_c[i], r->gamma_s[i]);
    Fprintf_Exact(f, "\n");
    Fprintf_Exact(f, " %d %d\n", r->spare_switch, r->flags);
    for (double value : r->joint_nu) Fprintf_Exact(f, " %lf", value);
    Fprintf_Exact(f, "\n");
    Fprintf_Exact(f, " %lf %lf\n", r->alpha_lcc, r->alpha_lct);
    Fprintf_Exact(f, " %d %lf\n", r->hsc_class, r->k_hsc);
    Fprintf_Exact(f, " %lf\n", r->gamma_ce);
    Fprintf_Exact(f, " %lf\n", r->k_m_hsc);
    Fprintf_Exact(f, " %d %lf\n", r->lambda_lim_mode, r->lambda_lim);
    Fprintf_Exact(f, " %lf\n", r->spare_factor);
    Fprintf_Exact(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", r->alpha_cc_bridge, r->alpha_ct_bridge,
                 r->c_rd_c_bridge, r->v_min_bridge, r->k1_shear_bridge, r->cot_theta_min_bridge,
                 r->cot_theta_max_bridge, r->alpha_cw_bridge, r->nu_1_bridge, r->k1_fatigue_bridge,
                 r->as_min_column_bridge, r->as_min_column_floor_bridge);
    Fprintf_Exact(f, " %d %d %d\n", r->as_min_column_bridge_mode, r->v_min_bridge_mode, r->nu_1_bridge_mode);
    Fprintf_Exact(f, " %lf  %lf  %lf  %lf %lf\n", r->k1_stress, r->k2_stress, r->k3_stress, r->k4_stress, r->k5_stress);
    for (int i = 0; i < 4; ++i) Fprintf_Exact(f, " %lf %lf", r->gamma_c_bridge[i], r->gamma_s_bridge[i]);
    Fprintf_Exact(f, "\n");
    Fprintf_Exact(f, " %lf %lf %lf %lf\n", r->r_sup_immediate, r->r_inf_immediate, r->r_sup_post, r->r_inf_post);
    Fprintf_Exact(f, " %lf %lf\n", r->theta_0_denominator, r->gamma_m_fi);
}

int Read_NAD_EC2(FILE* stream, NADEC2Record* record) {
    if (stream == nullptr || record == nullptr) return 1;
    Reset_NAD_EC2(record);
    int version = EC2_RECORD_VERSION;
    ReadEnd end = Read_Section_Body(stream, record, &version);
    if (end == READ_FAILED) {
        // The values read so far stay; the fire factor is fixed whatever the section held.
        record->gamma_m_fi = 1.0;
        if (NADTraceSwitch) std::printf(" EC2:              (failed)\n");
        return 1;
    }
    Upgrade_Older_Section(record, end);
    record->version = version;
    // A switch out of range is a damaged section (a newer version may know more values).
    bool switches_valid = Check_NAD_EC2_Switches(record, 0) == 0 && Is_Lambda_C_Mode(record->lambda_c_mode);
    if (version > EC2_RECORD_VERSION) return 2;
    if (NADTraceSwitch) std::printf(" EC2: version=%2d  (%s)\n", version, switches_valid ? "ok" : "failed");
    return switches_valid ? 0 : 1;
}

int Check_NAD_EC2_Switches(NADEC2Record* r, int repair) {
    if (r == nullptr) return 0;
    if (r->flags != 0) {
        r->k_hsc = 1.0;
        r->k_m_hsc = 1.0;
    }
    r->gamma_m_fi = 1.0;
    int* formula_switches[16] = {&r->as_min_beam_mode, &r->as_min_column_mode, &r->as_vmin_wall_mode,
                                 &r->k2_mode, &r->k4_mode, &r->v_min_mode, &r->nu_v_mode, &r->v_l_min_mode,
                                 &r->nu_l_mode, &r->nu_1_mode, &r->nu_1l_mode, &r->rho_w_min_mode,
                                 &r->lambda_lim_mode, &r->as_min_column_bridge_mode, &r->v_min_bridge_mode,
                                 &r->nu_1_bridge_mode};
    int invalid = 0;
    auto test = [&](int* field, int low, int high, int fallback) {
        if (*field >= low && *field <= high) return;
        ++invalid;
        if (repair) *field = fallback;
    };
    for (int* field : formula_switches) test(field, 1, 2, 2);
    test(&r->steel_class_fire, 0, 1, 0);
    test(&r->hsc_class, 1, 3, 1);
    test(&r->spare_switch, 0, 2, 1);
    return invalid;
}

int Check_NAD_EC2_Ranges(NADEC2Record* r, int repair) {
    if (r == nullptr) return 0;
    int invalid = Check_NAD_EC2_Switches(r, repair);
    if (!Is_Lambda_C_Mode(r->lambda_c_mode)) {
        ++invalid;
        if (repair) r->lambda_c_mode = 1;
    }
    NADEC2Record neutral;
    Reset_NAD_EC2(&neutral);
    invalid += Check_NAD_Partial_Factors(Partial_Factors(r), Partial_Factors(&neutral), repair);
    return invalid;
}

int Compare_NAD_EC2(const NADEC2Record* a, const NADEC2Record* b) {
    if (a == nullptr || b == nullptr) return 1;
    if (a->version <= 0 || b->version <= 0) return 0;
    int switches_a[21], switches_b[21];
    Switches_Of(a, switches_a);
    Switches_Of(b, switches_b);
    for (int i = 0; i < 21; ++i)
        if (switches_a[i] != switches_b[i]) return 1;
    for (const DoubleField& field : kDoubleFields) {
        const double* x = Doubles_At(a, field);
        const double* y = Doubles_At(b, field);
        for (int i = 0; i < field.count; ++i)
            if (std::fabs(x[i] - y[i]) > 0.0001) return 1;
    }
    return 0;
}

void Copy_NAD_EC2(NADEC2Record* destination, const NADEC2Record* source) {
    if (destination == nullptr || source == nullptr) return;
    int version = destination->version;
    double spare_value_1 = destination->spare_value_1;
    double spare_value_2 = destination->spare_value_2;
    *destination = *source;
    destination->version = version;
    destination->spare_value_1 = spare_value_1;
    destination->spare_value_2 = spare_value_2;
}

void Apply_NAD_Flags_EC2(NADEC2Record* record, int flags) {
    if (record != nullptr) record->flags = flags;
}

int Has_Valid_NAD_EC2_Factors(const NADEC2Record* r) {
    if (r == nullptr) return 0;
    for (const double* factor : Partial_Factors(r))
        if (!Is_NAD_Partial_Factor(*factor)) return 0;
    return 1;
}
