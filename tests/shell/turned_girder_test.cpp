// A girder turned upside down - its flanges, flange stiffeners and web stiffeners mirrored about
// the web's mid-depth, every moment and shear reversed, a transverse load moved to the other
// flange - is the same girder: every utilisation of the checks must stay.  Positions: the shipped
// example of plate buckling (160) and its test position, with raised loads, eight combinations,
// thick flanges and a wheel load by both methods; the load introduction (163) of a load that is no
// crane's wheel on a rolled girder, and of a load of the kind "Sonstiges" on a welded girder with
// unequal flanges, turned with its forces (a crossing girder stands on the top flange whichever
// way the girder is turned, so only a load that may sit on either flange turns with it).  A
// transverse load acts downwards on either
// flange: on the bottom flange it hangs and pulls the web (σ_oz a tension), where turned over it
// would push; the same state of the web is the girder mirrored about its mid-depth with the
// moment kept (σ_x and σ_oz both change their signs, the von Mises stress and patch loading
// stay), and that is what the load introduction's cases compare.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "shell/position_fixture.h"

namespace {

void Turn_Rows(LoadRow* rows, int count) {
    for (int i = 0; rows != nullptr && i < count; ++i) {
        LoadRow& r = rows[i];
        r.My = -r.My, r.Vz = -r.Vz, r.Mz = -r.Mz, r.Vy = -r.Vy;
    }
}

// The position turned over about the girder's axis (a half turn: z and y change their signs).
// forces: the internal forces turn with it.
void Turn_Over(PositionRecord* p, bool forces) {
    ProfileRecord& g = p->girder_profile;
    std::swap(g.b_fo, g.b_fu);
    std::swap(g.t_fo, g.t_fu);
    std::swap(g.a_o, g.a_u);
    std::swap(g.r_o, g.r_u);
    std::swap(g.butt_o, g.butt_u);
    ASSERT_EQ(Check_Profile_Record(&g, nullptr, 0, ""), 0);
    StiffenerGroup& web = p->stiffener_groups[0];
    if (web.count > 0) {
        web.first_distance = g.h - (web.first_distance + (web.count - 1) * web.spacing);
        if (web.side != STIFFENER_BOTH_SIDES) web.side = web.side == STIFFENER_RIGHT ? STIFFENER_LEFT : STIFFENER_RIGHT;
    }
    std::swap(p->stiffener_groups[1], p->stiffener_groups[2]);
    if (forces) {
        Turn_Rows(p->force_rows, p->force_count);
        Turn_Rows(p->gzt_rows, p->gzt_count);
    }
    p->wheel_load_position = p->wheel_load_position == 0 ? 1 : 0;
}

void Scale_Rows(LoadRow* rows, int count, double factor) {
    for (int i = 0; rows != nullptr && i < count; ++i) {
        LoadRow& r = rows[i];
        r.N *= factor, r.My *= factor, r.Vz *= factor, r.Mz *= factor, r.Vy *= factor, r.Mx *= factor;
    }
}

class TurnedGirder : public PositionFixture {
protected:
    // The position read from a file of the source tree (its national-annex set with it).
    bool Read_Position(const std::string& path, int application) {
        Free_Position_Record(&record);
        record = PositionRecord{};
        Use_Application(application);
        FILE* f = std::fopen(path.c_str(), "r");
        EXPECT_NE(f, nullptr) << path;
        if (f == nullptr) return false;
        const int read = Read_Position_Input(f, &record);
        Read_Position_NAD(f);
        std::fclose(f);
        return read == POSITION_INPUT_READ;
    }
    // max U and each combination's utilisation after a run without a list.
    std::vector<double> Utilisations() {
        Calculate_Position(&record, nullptr, 0);
        std::vector<double> u{record.max_utilisation, static_cast<double>(record.check_error)};
        for (int i = 0; record.force_results != nullptr && i < record.force_count; ++i)
            u.push_back(record.force_results[i].u_total);
        for (int i = 0; record.gzt_results != nullptr && i < record.gzt_count; ++i)
            u.push_back(record.gzt_results[i].u_total);
        return u;
    }
};

}  // namespace

TEST_F(TurnedGirder, GivesTheSameUtilisations) {
    const std::string source = STEGBLECH_SOURCE_DIR;
    const std::string example_160 = source + "/examples/160/P001_01.INP";
    const std::string example_163 = source + "/examples/163/P001_01.INP";
    const struct {
        const char* name;
        std::string path;
        int application;
        std::function<void(PositionRecord*)> change;
        bool hanging = false;  // the load moves to the bottom flange and hangs: the forces stay
    } cases[] = {
        {"160 example", example_160, 160, [](PositionRecord*) {}},
        {"160 example, loads x 3", example_160, 160,
         [](PositionRecord* r) { Scale_Rows(r->force_rows, r->force_count, 3.0); }},
        {"160 example, loads x 1.6", example_160, 160,
         [](PositionRecord* r) { Scale_Rows(r->force_rows, r->force_count, 1.6); }},
        {"160 example, reduced stresses", example_160, 160,
         [](PositionRecord* r) { r->plate_buckling.method = PLATE_BUCKLING_METHOD_REDUCED_STRESS; }},
        {"160 example, flanges 50 mm", example_160, 160,
         [](PositionRecord* r) {
             r->girder_profile.t_fo = 50.0;
             Check_Profile_Record(&r->girder_profile, nullptr, 0, "");
         }},
        // A single wheel of 500 kN over s_s = 100 on the top flange, checked as patch loading
        // (the pair of two wheels is left out here: its rule on the bottom flange is mended apart).
        {"160 example, wheel 500 kN, effective area", example_160, 160,
         [](PositionRecord* r) {
             r->plate_buckling.transverse_load = 1;
             r->wheel_load_position = 0, r->F_z_Ed = 500e3, r->s_s = 100.0, r->a_R = 0.0;
         }},
        {"160 example, wheel 500 kN, reduced stresses", example_160, 160,
         [](PositionRecord* r) {
             r->plate_buckling.method = PLATE_BUCKLING_METHOD_REDUCED_STRESS;
             r->plate_buckling.transverse_load = 1;
             r->wheel_load_position = 0, r->F_z_Ed = 500e3, r->s_s = 100.0, r->a_R = 0.0;
         }},
        {"160 test position", source + "/tests/shell/files/position_160.inp", 160, [](PositionRecord*) {}},
        // The load introduction of a load that is no crane's wheel (on the other flange the girder
        // is turned over for the check).
        {"163 example without crane runway", example_163, 163, [](PositionRecord* r) { r->crane_runway = 0; }, true},
        // Welded 300 x 11, flanges 300 x 19 (loaded) and 200 x 12, a = 5 mm, S235, load "Sonstiges"
        // 150 kN over s_s = 264.2 mm in the span, no second load.  Turned over with its forces the
        // load stands on the bottom flange, M_y and V_z reversed.  Patch loading both ways by
        // EN 1993-1-5 6.4 type (a), the load resisted by the web's shear: h_w = 300 - 19 - 12 = 269,
        // k_F = 6 + 2 (h_w/a)² = 6 (no transverse stiffeners), F_cr = 0.9·6·210 000·11³/269 = 5611.0
        // kN; m_1 = 300/11 = 27.27, l_y = 264.2 + 2·19 (1 + √27.27) = 500.65 mm, F_y = 235·11·500.65
        // = 1294.2 kN, λ_F = 0.480, χ_F = 1, F_Rd = 1294.2/1.1 = 1176.5 kN, η_2 = 0.127.  Turned, the
        // bottom load was taken at an intermediate support, type (b): k_F = 3.5, F_cr = 3273.1 kN,
        // λ_F = 0.629, χ_F = 0.795, η_2 = 0.160, and the interaction (η_2 + 0.8 η_1)/1.4 rose from
        // 0.376 to 0.399.
        {"163 welded girder, unequal flanges, other load", example_163, 163,
         [](PositionRecord* r) {
             r->crane_runway = 0;
             r->load_introduction.load_kind = LOAD_OTHER;
             r->a_R = 0.0;
             ProfileRecord& g = r->girder_profile;
             const MaterialRecord steel = g.material;
             Reset_Profile_Record(&g);
             g.type = PROFILE_I;
             g.h = 300, g.t_w = 11, g.b_fo = 300, g.t_fo = 19, g.b_fu = 200, g.t_fu = 12, g.a_o = g.a_u = 5;
             g.material = steel;
             ASSERT_EQ(Check_Profile_Record(&g, nullptr, 0, ""), 0);
         }},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Read_Position(c.path, c.application)) << c.name;
        c.change(&record);
        const std::vector<double> upright = Utilisations();
        Turn_Over(&record, !c.hanging);
        const std::vector<double> turned = Utilisations();
        ASSERT_EQ(upright.size(), turned.size()) << c.name;
        EXPECT_GT(upright[0], 0.0) << c.name;
        for (std::size_t i = 0; i < upright.size(); ++i)
            EXPECT_NEAR(turned[i], upright[i], 0.0005 + 1e-4 * std::fabs(upright[i])) << c.name << ", value " << i;
    }
}
