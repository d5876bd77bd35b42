// Fixture of the crane-runway tests: the records fixture (clean print list, verdict words,
// national-annex set and profile access) with the girders and rails the cases are built from, and
// one position record of the fatigue variant (application 162) with an empty save area of the
// notch points, freed at the end.  Girders carry only the dimensions the checks read; rails are
// completed by their derivation.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "crane_runway/crane_runway.h"
#include "section_records/records_fixture.h"
#include "shell/shell.h"
#include "variant_records/variant_records.h"

class CraneRunwayFixture : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        setenv("STEGBLECH_APPLICATION", "162", 1);
        Init_Position_Record(&position);
        Reset_Notch_Point_Save_Area();
    }
    void TearDown() override {
        Free_Position_Record(&position);
        unsetenv("STEGBLECH_APPLICATION");
        RecordsFixture::TearDown();
    }

    // A welded I girder h x t_w with equal flanges b_f x t_f, fillet welds of throat a at both
    // junctions, S355.
    static ProfileRecord Welded_Girder(double h, double t_w, double b_f, double t_f, double a = 5.0) {
        ProfileRecord p = Make_Profile(PROFILE_I, h, t_w, b_f, t_f, b_f, t_f);
        p.rolled = 0;
        p.a_o = p.a_u = a;
        Set_S355(&p.material);
        return p;
    }
    // A rolled-shape I girder (parametric, with root radius r at both junctions), S355.
    static ProfileRecord Rolled_Girder(double h, double t_w, double b_f, double t_f, double r) {
        ProfileRecord p = Make_Profile(PROFILE_I, h, t_w, b_f, t_f, b_f, t_f);
        p.rolled = 1;
        p.r_o = p.r_u = r;
        Set_S355(&p.material);
        return p;
    }
    // S355 of the grade list (f_y 355 N/mm² up to 40 mm).
    static void Set_S355(MaterialRecord* material) {
        Reset_Material_Record(material);
        material->grade = 2;
        Check_Material_for_Thickness(material, 20.0, nullptr, 0, "");
    }
    // A form-A rail of the list index (1: A55) and wear, fastened as given.
    static RailRecord Rail_A(int size_index, int fastening, int connection, int elastic_pad = 0, int wear = 0) {
        RailRecord r;
        Reset_Rail_Record(&r);
        r.kind = RAIL_FORM_A;
        r.size_index = size_index;
        r.wear = wear;
        r.fastening = fastening;
        r.connection = connection;
        r.elastic_pad = elastic_pad;
        Calc_Rail_Properties(&r);
        return r;
    }
    // The lines written since the last call.
    std::vector<std::string> Take_Lines() {
        std::vector<std::string> all = Print_Lines();
        std::vector<std::string> fresh(all.begin() + static_cast<long>(std::min(taken, all.size())), all.end());
        taken = all.size();
        return fresh;
    }

    // The position (fatigue variant, reset, load table of two blank rows) with the girder; the
    // standard categories, every point selected, both sides.
    PositionRecord& Position_With(const ProfileRecord& girder) {
        Copy_Profile_Record(&girder, &position.girder_profile);
        position.fatigue.governing_points_only = 0;
        return position;
    }
    // Transverse stiffeners (flat bars 120 x 10) and eight longitudinal flat bars 80 x 8 on both
    // faces of the web, 100 apart from 100 below the top: 20 + 12 + 32 = 64 notch points.
    static void Add_Many_Stiffeners(PositionRecord& p) {
        p.transverse_stiffeners = 1;
        p.transverse_profile = Make_Profile(PROFILE_FLAT_BAR, 120, 10, 0, 0, 0, 0);
        p.longitudinal_stiffeners = 1;
        StiffenerGroup& group = p.stiffener_groups[0];
        group.count = 8, group.first_distance = 100, group.spacing = 100, group.extra_length = 4, group.side = 2;
        group.profile = Make_Profile(PROFILE_FLAT_BAR, 80, 8, 0, 0, 0, 0);
    }
    // The notch points of the position after a generation.
    std::vector<NotchPoint> Generated(PositionRecord& p) {
        EXPECT_EQ(Update_Fatigue_Notch_Points(&p), 0);
        return std::vector<NotchPoint>(p.fatigue.notch_points, p.fatigue.notch_points + p.fatigue.notch_point_count);
    }

    PositionRecord position{};

private:
    std::size_t taken = 0;
};
