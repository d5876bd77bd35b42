// Rolled-profile access: the one-time switch-on of the profile catalogue, the lookup handle, the
// copy of a catalogue entry into a profile record, name normalisation and the type match.
//
// State: ProfileAccessInitialised and ProfileManagerReady, set by the first call of
// Init_Profile_Manager_Access and kept for the run (Reset_Profile_Access for tests).
#include "section_records/rolled_profiles.h"

#include <cmath>
#include <cstring>

#include "base/base.h"
#include "section_engine/section_engine.h"
#include "catalogues/catalogues.h"

int ProfileAccessInitialised = 0;
int ProfileManagerReady = 0;

namespace {

const double kDegreesPerRadian = 57.29577951308232;

void Clear_Handle(RolledProfileHandle* handle) {
    std::memset(handle->name, 0, sizeof handle->name);
    handle->table_entry = nullptr;
    handle->database_entry = nullptr;
}

// The catalogue has no such profile: a record that the profile check rejects.
void Clear_Rolled_Values(ProfileRecord* r) {
    r->rolled = 0;
    std::memset(r->name, 0, sizeof r->name);
    std::strcpy(r->name, "???");
    Pad_With_Blanks(r->name, PROFILE_NAME_SIZE);
    r->h = r->t_w = r->b_fo = r->t_fo = r->b_fu = r->t_fu = 0.0;
    r->r_o = r->r_u = r->r2_o = r->r2_u = 0.0;
    r->A = r->y_s = r->z_s = r->y_M = r->z_M = 0.0;
    r->I_y = r->I_z = r->I_yz = r->I_T = r->I_w = r->alpha = 0.0;
    r->W_pl_y = r->W_pl_z = 0.0;
}

int First_Letter(const char* name) {
    while (*name == ' ') ++name;
    int c = static_cast<unsigned char>(*name);
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

}  // namespace

int Init_Profile_Manager_Access(RolledProfileHandle* handle) {
    if (!ProfileAccessInitialised) {
        Enable_Profile_Manager();
        if (Is_Profile_Manager_Available() == 1) ProfileManagerReady = 1;
        // The section engine computes outlines from now on.
        DWQBModel* model = Get_DWQB_Model();
        model->DWQBOutlineMode = 1;
        model->DWQBStartupFlag = 1;
        Enable_SELV_Interface();  // sections of the cross-section program may come in from now on
        ProfileAccessInitialised = 1;
    }
    if (handle != nullptr) Clear_Handle(handle);
    return ProfileManagerReady;
}

void Lookup_Rolled_Profile(RolledProfileHandle* handle, const char* name) {
    if (handle == nullptr || name == nullptr) return;
    char trimmed[PROFILE_NAME_SIZE];
    std::snprintf(trimmed, sizeof trimmed, "%s", name);
    Trim_Blanks(trimmed);
    handle->table_entry = Find_Profile_By_Name(trimmed);
    handle->database_entry = Get_Profile_Database_Record(trimmed);
    if (handle->table_entry != nullptr) std::memcpy(handle->name, trimmed, sizeof trimmed);
    handle->name[PROFILE_NAME_SIZE - 1] = '\0';
    Pad_With_Blanks(handle->name, PROFILE_NAME_SIZE);
}

void Copy_Rolled_Profile_to_Record(RolledProfileHandle* handle, ProfileRecord* record) {
    if (handle == nullptr || record == nullptr) return;
    if (handle->table_entry == nullptr) {
        char own[PROFILE_NAME_SIZE];
        std::memcpy(own, handle->name, sizeof own);
        own[PROFILE_NAME_SIZE - 1] = '\0';
        Lookup_Rolled_Profile(handle, own);
    }
    const ProfileTableRecord* entry = handle->table_entry;
    if (entry == nullptr) {
        Clear_Rolled_Values(record);
        return;
    }
    const float* v = entry->values;
    ProfileRecord& r = *record;
    r.h = 10.0 * v[PROFILE_VALUE_H];
    r.b_fo = r.b_fu = 10.0 * v[PROFILE_VALUE_B];
    r.t_w = 10.0 * v[PROFILE_VALUE_T_W];
    r.t_fo = r.t_fu = 10.0 * v[PROFILE_VALUE_T_F];
    r.rolled = 1;
    // Without a root radius the flange thickness stands in.
    r.r_o = r.r_u = v[PROFILE_VALUE_R] < 0.001f ? 10.0 * v[PROFILE_VALUE_T_F] : 10.0 * v[PROFILE_VALUE_R];
    r.r2_o = r.r2_u = v[PROFILE_VALUE_R2] < 0.0f ? 0.0 : 10.0 * v[PROFILE_VALUE_R2];
    std::memcpy(r.name, handle->name, sizeof r.name);
    r.A = 100.0 * v[PROFILE_VALUE_A];
    r.y_s = -10.0 * v[PROFILE_VALUE_CENTROID_Y];
    r.z_s = 10.0 * (static_cast<double>(v[PROFILE_VALUE_H]) - v[PROFILE_VALUE_CENTROID_Z]);
    r.I_y = 1e4 * v[PROFILE_VALUE_I_Y];
    r.I_z = 1e4 * v[PROFILE_VALUE_I_Z];
    r.alpha = std::atan(static_cast<double>(v[PROFILE_VALUE_TAN_ALPHA])) * kDegreesPerRadian;
    // The product of inertia from the principal values I_1 and I_2.
    const double I_1 = v[PROFILE_VALUE_I_1], I_2 = v[PROFILE_VALUE_I_2];
    r.I_yz = std::fabs(r.alpha) > 0.01 ? -std::sin(2.0 * r.alpha / kDegreesPerRadian) * (I_1 - I_2) * 1e4 / 2.0 : 0.0;
    r.I_T = 1e4 * v[PROFILE_VALUE_I_T];
    r.I_w = 1e6 * v[PROFILE_VALUE_I_W];
    r.W_pl_y = 1e3 * v[PROFILE_VALUE_W_PL_1];
    r.W_pl_z = 1e3 * v[PROFILE_VALUE_W_PL_2];
    r.y_M = handle->database_entry != nullptr
                ? 10.0 * handle->database_entry->values[PROFILE_DATABASE_VALUE_Y_M]
                : 0.0;
    r.z_M = 0.0;
    r.name[PROFILE_NAME_SIZE - 1] = '\0';
    Pad_With_Blanks(r.name, PROFILE_NAME_SIZE);
}

void Normalise_Rolled_Profile_Name(char* name) {
    if (name == nullptr) return;
    char copy[PROFILE_NAME_SIZE];
    std::snprintf(copy, sizeof copy, "%s", name);
    Make_Upper_Case(copy);
    Trim_Blanks(copy);
    int n = static_cast<int>(std::strlen(copy));
    if (n < 3 || copy[0] != 'H' || copy[1] != 'E' || (copy[2] != 'A' && copy[2] != 'B' && copy[2] != 'M')) return;
    if (static_cast<unsigned char>(copy[n - 1]) > 64) return;  // ends in a letter: already HE200A
    char rewritten[PROFILE_NAME_SIZE] = "HE";
    int k = 2;
    for (int i = 2; i < n; ++i)
        if (static_cast<unsigned char>(copy[i]) <= 64) rewritten[k++] = copy[i];
    for (int i = 2; i < n; ++i)
        if (static_cast<unsigned char>(copy[i]) > 64) rewritten[k++] = copy[i];
    std::memcpy(name, rewritten, static_cast<std::size_t>(n));
}

int Match_Profile_Type_to_Name(const char* name, int* type) {
    if (name == nullptr || type == nullptr) return 0;
    int letter = First_Letter(name);
    int& T = *type;
    switch (Get_Profile_Type(name)) {
        case PROFILE_TYPE_I:
            if (T == 0) {
                T = letter == 'H' ? PROFILE_H : letter == 'D' ? PROFILE_DIL : letter == 'S' ? PROFILE_S
                    : letter == 'W' ? PROFILE_W : PROFILE_I;
                return 1;
            }
            return T == PROFILE_I || T == PROFILE_H || T == PROFILE_DIL || T == PROFILE_S || T == PROFILE_W;
        case PROFILE_TYPE_RECTANGULAR_HOLLOW:
            if (T == 0) T = PROFILE_RHS;
            return T == PROFILE_RHS;
        case PROFILE_TYPE_CHANNEL:
            if (T == 0) T = letter == 'C' ? PROFILE_C : PROFILE_U;
            return T == PROFILE_C || T == PROFILE_U;
        case PROFILE_TYPE_T:
            if (T == 0) T = letter == 'T' ? PROFILE_T : PROFILE_HALF_I;
            return T == PROFILE_T || T == PROFILE_HALF_I;
        case PROFILE_TYPE_ANGLE:
            if (T == 0) T = PROFILE_ANGLE;
            return T == PROFILE_ANGLE;
        case PROFILE_TYPE_Z:
            if (T == 0) T = PROFILE_Z;
            return T == PROFILE_Z;
        case PROFILE_TYPE_ROUND_TUBE:
            if (T == 0) T = PROFILE_TUBE;
            return T == PROFILE_TUBE;
        default:
            return 0;
    }
}

void Reset_Profile_Access(void) {
    ProfileAccessInitialised = 0;
    ProfileManagerReady = 0;
}
