// Profile sub-record of the text files.  Version history: 0 dimensions and material; 1 the
// name; 2 renumbered parametric types (type 2 "Rundstahl" added); 3 r2_o; 4 the profile-manager
// flag; 5 the box overhangs; 6 the butt-weld switches; 10 hot_finished; 11 r_u and r2_u.
//
// State: the two notice flags, each notice shown at most once per run.
#include "section_records/profile_file.h"

#include <cstring>

#include "platform/platform.h"
#include "base/base.h"
#include "section_records/default_profiles.h"
#include "section_records/rolled_profiles.h"

int ManagerNoticeShown = 0;
int NoManagerNoticeShown = 0;

int Write_Profile_Record(FILE* stream, const ProfileRecord* r) {
    if (stream == nullptr || r == nullptr) return 1;
    char name[PROFILE_NAME_SIZE];
    std::memcpy(name, r->name, sizeof name);
    name[PROFILE_NAME_SIZE - 1] = '\0';
    // An empty name would vanish between the blanks of the line: it is written as its padding.
    if (name[0] == '\0') Pad_With_Blanks(name, PROFILE_NAME_SIZE);
    Replace_Blanks_With_Tilde(name);
    if (std::fprintf(stream, " %d\n", PROFILE_RECORD_VERSION) < 0) return 1;
    if (std::fprintf(stream, " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n", r->source, r->type, r->h, r->t_w,
                     r->b_fo, r->t_fo, r->b_fu, r->t_fu, r->rolled, r->r_o, r->a_o, r->a_u) < 0)
        return 1;
    if (std::fprintf(stream, " %s\n", name) < 0) return 1;
    if (Write_Material_Record(stream, &r->material) != 0) return 1;
    if (std::fprintf(stream, " %lf %d\n", r->r2_o, r->manager_catalogue) < 0) return 1;
    if (std::fprintf(stream, " %lf %lf %d %d\n", r->b_ueo, r->b_ueu, r->butt_o, r->butt_u) < 0) return 1;
    if (std::fprintf(stream, " %d", r->hot_finished) < 0) return 1;
    if (std::fprintf(stream, " %lf %lf\n", r->r_u, r->r2_u) < 0) return 1;
    return 0;
}

int Read_Profile_Record(FILE* stream, ProfileRecord* r) {
    if (stream == nullptr || r == nullptr) return 1;
    Reset_Profile_Record(r);
    int version = 0;
    if (std::fscanf(stream, "%d", &version) != 1) return 1;
    if (!Check_File_Version(version, PROFILE_RECORD_VERSION, 0)) return 1;
    if (std::fscanf(stream, "%d%d%lf%lf%lf%lf%lf%lf%d%lf%lf%lf", &r->source, &r->type, &r->h, &r->t_w, &r->b_fo,
                    &r->t_fo, &r->b_fu, &r->t_fu, &r->rolled, &r->r_o, &r->a_o, &r->a_u) != 12)
        return 1;
    // Before version 2 the parametric types lacked type 2: they ran to one below today's last.
    const int last_type = version < 2 && r->source != PROFILE_ROLLED ? PROFILE_TYPE_COUNT - 2 : PROFILE_TYPE_COUNT - 1;
    if (r->source < PROFILE_PARAMETRIC || r->source > PROFILE_IMPORTED || r->type < 0 || r->type > last_type) return 1;
    if (!All_Finite({r->h, r->t_w, r->b_fo, r->t_fo, r->b_fu, r->t_fu, r->r_o, r->a_o, r->a_u})) return 1;
    if (version > 0) {
        char name[256];  // a longer word than the record holds is cut, never written past the name
        if (std::fscanf(stream, "%255s", name) != 1) return 1;
        Restore_Blanks_From_Tilde(name);
        Copy_String_Trim_Pad(name, r->name, PROFILE_NAME_SIZE, 0);
        Pad_With_Blanks(r->name, PROFILE_NAME_SIZE);
    }
    if (Read_Material_Record(stream, &r->material) != 0) return 1;
    if (version < 2) {
        if (r->source != PROFILE_ROLLED) {
            if (r->type > 1) r->type += 1;  // the old numbering lacked type 2
        } else {
            char name[PROFILE_NAME_SIZE];
            std::memcpy(name, r->name, sizeof name);
            Set_Rolled_Profile_by_Name(r, name);
        }
    }
    if (version >= 3 && (std::fscanf(stream, "%lf", &r->r2_o) != 1 || !All_Finite({r->r2_o}))) return 1;
    int manager = Init_Profile_Manager_Access(nullptr);
    if (version >= 4) {
        int stored = 0;
        if (std::fscanf(stream, "%d", &stored) != 1) return 1;
        if (manager == 0 && stored == 1 && r->source == PROFILE_ROLLED) {
            // Taken from the profile manager's database, which is missing now.
            r->source = PROFILE_PARAMETRIC;
            if (!Get_Batch_Refresh_Flag() && !NoManagerNoticeShown) {
                PrintMessage("!! ACHTUNG !!\nDer neue Profilmanager ist nicht verfügbar.\nDie betroffenen Profile "_cp
                             "werden parametrisiert angezeigt."_cp);
                NoManagerNoticeShown = 1;
            }
        }
    } else if (manager == 1 && r->source == PROFILE_ROLLED && !Get_Batch_Refresh_Flag() && !ManagerNoticeShown) {
        PrintMessage("!! Der neue Profilmanager ist verfügbar !!\nBitte kontrollieren Sie die gewählten Profile."_cp);
        ManagerNoticeShown = 1;
    }
    r->manager_catalogue = manager;
    if (version >= 5 && (std::fscanf(stream, "%lf%lf", &r->b_ueo, &r->b_ueu) != 2 || !All_Finite({r->b_ueo, r->b_ueu})))
        return 1;
    if (version >= 6 && std::fscanf(stream, "%d%d", &r->butt_o, &r->butt_u) != 2) return 1;
    if (version >= 10 && std::fscanf(stream, "%d", &r->hot_finished) != 1) return 1;
    if (version >= 11)
        return std::fscanf(stream, "%lf %lf", &r->r_u, &r->r2_u) == 2 && All_Finite({r->r_u, r->r2_u}) ? 0 : 1;
    r->r_u = r->r_o;
    r->r2_u = r->r2_o;
    return 0;
}

void Reset_Profile_File_Notices(void) {
    ManagerNoticeShown = 0;
    NoManagerNoticeShown = 0;
}
