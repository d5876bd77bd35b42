// Dialog values: the record in the units of the pages (kN, cm) and back, the dialog plate, the
// stiffener counts, the transverse-load flag of the fatigue variant and the dependent rail choices.
#include "shell/dialog_values.h"

#include <gtest/gtest.h>

#include "shell/position_fixture.h"

namespace {

class DialogForm : public PositionFixture {
protected:
    void SetUp() override {
        PositionFixture::SetUp();
        Reset_Dialog_Values();
        Reset_Stress_Column_Flags();
        Reset_Gamma_Mf_Dialog_Values();
    }
    DialogValues& d = DialogValuesInstance;
};

// Forces to kN, lengths to cm, and back to the same values.
TEST_F(DialogForm, UnitsAndBack) {
    Defaults(163);
    record.F_z_Ed = 60000.0, record.H_Ed = 4000.0, record.H_Ed_uls = 6000.0, record.x_e = 250.0;
    Record_To_Dialog(&record);
    EXPECT_DOUBLE_EQ(record.F_z_Ed_uls, 100.0);
    EXPECT_DOUBLE_EQ(record.F_z_Ed, 60.0);
    EXPECT_DOUBLE_EQ(record.H_Ed, 4.0);
    EXPECT_DOUBLE_EQ(record.H_Ed_uls, 6.0);
    EXPECT_DOUBLE_EQ(record.a_R, 150.0);
    EXPECT_DOUBLE_EQ(record.transverse_spacing, 300.0);
    EXPECT_DOUBLE_EQ(record.x_e, 25.0);
    // The rib plate of the load introduction: the transverse-stiffener profile 120 x 20.
    EXPECT_DOUBLE_EQ(d.plate.width, 120.0);
    EXPECT_DOUBLE_EQ(d.plate.thickness, 20.0);
    Dialog_To_Record(&record);
    EXPECT_DOUBLE_EQ(record.F_z_Ed_uls, 100000.0);
    EXPECT_DOUBLE_EQ(record.F_z_Ed, 60000.0);
    EXPECT_DOUBLE_EQ(record.H_Ed_uls, 6000.0);
    EXPECT_DOUBLE_EQ(record.a_R, 1500.0);
    EXPECT_DOUBLE_EQ(record.transverse_spacing, 3000.0);
    EXPECT_DOUBLE_EQ(record.x_e, 250.0);
    EXPECT_DOUBLE_EQ(record.transverse_profile.h, 120.0);
    EXPECT_DOUBLE_EQ(record.transverse_profile.t_w, 20.0);
}

// The clamp bolts take their own dialog form: A_s of M16 157 mm² is 1.57 cm² on the page.
TEST_F(DialogForm, ClampBoltsConvertThemselves) {
    Defaults(162);
    Record_To_Dialog(&record);
    EXPECT_NEAR(record.rail.clamp_bolts.A_s, 1.57, 1e-9);
    Dialog_To_Record(&record);
    EXPECT_NEAR(record.rail.clamp_bolts.A_s, 157.0, 1e-9);
}

// A count typed as 2.95 is 3, 2.85 stays 2 (value + 0.1, cut).
TEST_F(DialogForm, StiffenerCounts) {
    struct Case {
        double typed;
        int count;
    } cases[] = {{2.95, 3}, {2.85, 2}, {0.0, 0}, {4.9, 5}};
    Defaults(160);
    for (const auto& c : cases) {
        Record_To_Dialog(&record);
        d.stiffener_counts[0] = c.typed;
        Dialog_To_Record(&record);
        EXPECT_EQ(record.stiffener_groups[0].count, c.count) << c.typed;
    }
}

// Longitudinal stiffeners: at most 5 on a girder, 15 on a single buckling panel, whose plate
// comes from the dialog plate (2000 x 12 mm).  A count beyond (the web's field keeps a panel's
// count when the girder is chosen again) is refused by the page step and kept, never cut.
TEST_F(DialogForm, CountsHeldByThePageStep) {
    Defaults(160);
    record.longitudinal_stiffeners = 1;
    record.stiffener_groups[0].spacing = 50.0;
    Record_To_Dialog(&record);
    d.stiffener_counts[0] = 11.0;
    EXPECT_EQ(Apply_Input_Page_Values(&record, 0), 1);
    EXPECT_EQ(d.stiffener_counts[0], 11.0);
    EXPECT_EQ(record.stiffener_groups[0].count, 11);
    record.single_panel = 1;
    d.plate.width = 2000.0, d.plate.thickness = 12.0;
    d.stiffener_counts[0] = 20.0;
    EXPECT_EQ(Apply_Input_Page_Values(&record, 0), 1);
    EXPECT_EQ(d.stiffener_counts[0], 20.0);
    d.stiffener_counts[0] = 15.0;
    Apply_Input_Page_Values(&record, 0);
    EXPECT_EQ(d.stiffener_counts[0], 15.0);
    // The validation of the page step made the plate a flat bar.
    EXPECT_EQ(record.girder_profile.type, PROFILE_FLAT_BAR);
    EXPECT_DOUBLE_EQ(record.girder_profile.h, 2000.0);
    EXPECT_DOUBLE_EQ(record.girder_profile.t_w, 12.0);
}

// The flag "Querbelastung" comes from F_z_Ed on the first conversion of the run only; switched off
// for a girder that is no crane runway it clears F_z_Ed at the next commit.
TEST_F(DialogForm, TransverseLoadFlagOfTheFatigueVariant) {
    Defaults(162);
    record.crane_runway = 0;
    Record_To_Dialog(&record);
    EXPECT_EQ(d.transverse_load_flag, 1);  // 79.6 kN
    Dialog_To_Record(&record);
    EXPECT_DOUBLE_EQ(record.F_z_Ed, 79600.0);
    record.F_z_Ed = 0.0;
    Record_To_Dialog(&record);
    EXPECT_EQ(d.transverse_load_flag, 1);  // not taken again
    d.transverse_load_flag = 0;
    record.F_z_Ed = 50.0;
    Dialog_To_Record(&record);
    EXPECT_DOUBLE_EQ(record.F_z_Ed, 0.0);
    // A crane runway keeps its wheel load whatever the flag says.
    record.crane_runway = 1;
    Record_To_Dialog(&record);
    record.F_z_Ed = 50.0;
    Dialog_To_Record(&record);
    EXPECT_DOUBLE_EQ(record.F_z_Ed, 50000.0);
}

// The fastening flags stand for the connection 0..3; a floating rail lies in clamps (0) and keeps
// the flags of the welds chosen for the way back to shear-rigid.  A flat bar set on bolts stays
// on bolts: the page step refuses it with the combination table's reason (it was made welded
// without a word).
TEST_F(DialogForm, RailFasteningFlags) {
    Defaults(162);
    record.rail.connection = 3;
    Record_To_Dialog(&record);
    EXPECT_EQ(d.weld_flag + d.interrupted_flag + d.staggered_flag, 3);
    d.staggered_flag = 0;
    Dialog_To_Record(&record);
    EXPECT_EQ(record.rail.connection, 2);

    Defaults(163);
    record.crane_runway = 1, record.wheel_load_position = 0;
    record.rail.kind = RAIL_SPECIAL, record.rail.connection = 1;
    Record_To_Dialog(&record);
    record.rail.fastening = RAIL_FLOATING;
    Dialog_To_Record(&record);
    EXPECT_EQ(record.rail.connection, 0) << "clamps";
    Record_To_Dialog(&record);
    EXPECT_EQ(d.weld_flag, 1) << "the welds stay chosen for the shear-rigid rail";
    record.rail.fastening = RAIL_SHEAR_RIGID;
    Dialog_To_Record(&record);
    EXPECT_EQ(record.rail.connection, 1);

    Defaults(162);
    Record_To_Dialog(&record);
    d.weld_flag = 0;
    EXPECT_EQ(Apply_Input_Page_Values(&record, 0), 1);
    EXPECT_EQ(d.weld_flag, 0);
    EXPECT_EQ(record.rail.connection, 0);
    EXPECT_STREQ(record.input_error,
                 "Kranschiene: Flachstahl schubfest mit HV-Schrauben ist nicht möglich (Flachstahl nur schubfest mit "_cp
                 "Kehlnähten)"_cp);
}

// Clamp bolts of a shear-rigid rail on bolts are HV bolts (EN 14399): property class 8.8 or 10.9,
// or own strengths of at least f_yb 640 and f_ub 800 N/mm² (those of 8.8).  Others are kept as
// chosen and refused by the page step (they were raised to 8.8 without a word).  Form A 65 on
// M16 at e_s = 25 mm on HE 400 A: the distances hold (1.2 d0 = 21.6 mm).
TEST_F(DialogForm, ClampBoltsOfABoltedRailAreHVBolts) {
    struct Case {
        int own, class_index;
        double f_yb, f_ub;
        int result;
    } cases[] = {
        {0, 2, 0, 0, 1},            // 5.6
        {0, 5, 0, 0, 0},            // 8.8
        {0, 6, 0, 0, 0},            // 10.9
        {1, 5, 300.0, 500.0, 1},
        {1, 5, 639.0, 800.0, 1},
        {1, 5, 640.0, 800.0, 0},
        {1, 5, 900.0, 1000.0, 0},
    };
    for (const auto& c : cases) {
        Defaults(162);
        record.rail.kind = RAIL_FORM_A, record.rail.size_index = 2;
        record.rail.fastening = RAIL_SHEAR_RIGID, record.rail.connection = 0;
        FastenerRecord& b = record.rail.clamp_bolts;
        b.own_strengths = c.own, b.class_index = c.class_index, b.f_yb = c.f_yb, b.f_ub = c.f_ub;
        Record_To_Dialog(&record);
        EXPECT_EQ(Apply_Input_Page_Values(&record, 0), c.result) << c.class_index << " " << c.f_yb;
        Dialog_To_Record(&record);
        if (!c.own) {
            EXPECT_EQ(b.class_index, c.class_index);
        } else {
            EXPECT_DOUBLE_EQ(b.f_yb, c.f_yb);
            EXPECT_DOUBLE_EQ(b.f_ub, c.f_ub);
        }
        EXPECT_STREQ(record.input_error, c.result ? "Schraubenfestigkeit zu gering (keine HV-Schrauben)" : "")
            << c.class_index << " " << c.f_yb;
    }
}

// The rib's plate stands for the transverse profile only while ribs are on the page; a flat bar
// without ribs keeps its preset name through a page change (the plate, checked, is a flat bar too).  The damage-equivalence
// factors of the fatigue check stay 0 in the load-introduction variant, crane runway or not.
TEST_F(DialogForm, RibPlateOnlyWithRibsAndNoFatigueFactorsIn163) {
    const struct {
        int transverse, ribs;
        bool keeps_name;  // "½ IPE270"; the rib plate is a profile without name
    } cases[] = {
        {1, 0, true},
        {0, 1, true},
        {1, 1, false},  // the rib plate 120 x 20
    };
    for (const auto& c : cases) {
        Free_Position_Record(&record);
        record = PositionRecord{};
        Reset_Dialog_Values();
        Defaults(163);
        record.crane_runway = 1;
        record.transverse_stiffeners = c.transverse;
        record.load_introduction.with_ribs = c.ribs;
        Record_To_Dialog(&record);
        Apply_Input_Page_Values(&record, 0);
        Dialog_To_Record(&record);
        const std::string name(record.transverse_profile.name, 8);
        EXPECT_EQ(record.transverse_profile.type, PROFILE_FLAT_BAR) << c.transverse << c.ribs;
        EXPECT_EQ(name == "½ IPE270"_cp, c.keeps_name) << c.transverse << c.ribs;
        EXPECT_DOUBLE_EQ(record.transverse_profile.h, 120.0);
        EXPECT_DOUBLE_EQ(record.transverse_profile.t_w, 20.0);
        EXPECT_EQ(record.fatigue.lambda_sigma, 0.0);
        EXPECT_EQ(record.fatigue.lambda_tau, 0.0);
    }
}

}  // namespace
