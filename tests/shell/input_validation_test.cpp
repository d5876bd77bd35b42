// Input validation: the corrections of the record and the errors with their print-list lines and
// message boxes, case by case from the defaults of a variant; the information lines of the
// load-introduction length; the distance check of end-plate bolts.
#include "shell/input_validation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "shell/position_fixture.h"

namespace {

using Validation = PositionFixture;

// An error line as the print list holds it: the text, a blank and the red failure marks.
std::string Error(const std::string& text) { return text + " " + Get_Verdict_Failed_Marks(); }
// A red message line: the text in red and the red failure marks.
std::string Red(const std::string& text) {
    return std::string(Get_Red_Colour_Code()) + text + Get_Colour_Off_Code() + " " + Get_Verdict_Failed_Marks();
}
const std::string kDot = MultiplyDotText;

struct Case {
    const char* what;
    int application;
    std::function<void(PositionRecord&)> setup;
    int result;
    std::vector<std::string> errors;  // the print-list lines that carry the failure marks, in order
    std::vector<std::string> boxes;   // the message boxes, in order
    std::function<void(const PositionRecord&)> check;  // the corrections of the record
};

std::vector<std::string> Error_Lines(const std::vector<std::string>& lines) {
    std::vector<std::string> errors;
    for (const std::string& line : lines)
        if (line.find(Get_Verdict_Failed_Marks()) != std::string::npos) errors.push_back(line);
    return errors;
}

// Form A 65 on clamp bolts M16 (d0 = 18 mm, washer d_p = 30 mm) at e_s = 25 mm from the foot edge.
void Bolted_Form_A(PositionRecord& r) {
    r.rail.kind = RAIL_FORM_A, r.rail.size_index = 2;
    r.rail.fastening = RAIL_SHEAR_RIGID, r.rail.connection = 0;
    r.rail.clamp_bolts.d = 16.0, r.rail.clamp_bolts.delta_d = 2.0, r.rail.clamp_bolts.d_p = 30.0;
    r.rail.clamp_bolts.class_index = 5;
    r.rail.bolt_edge_distance = 25.0;
}

// The welds of the transverse stiffeners: throats to the web and to the flanges, mm.
void Stiffener_Welds(PositionRecord& r, double web, double flange) {
    r.transverse_weld_web = web, r.transverse_weld_flange = flange;
}

// Web stiffeners of flat bars 150 x 20 (half width at the web s = 10 mm).
void Web_Stiffeners(PositionRecord& r, int count, double first, double spacing) {
    r.longitudinal_stiffeners = 1;
    StiffenerGroup& web = r.stiffener_groups[0];
    web.count = count, web.first_distance = first, web.spacing = spacing;
    web.profile.h = 150.0, web.profile.t_w = 20.0;
}

// HE 400 A (fatigue defaults): b = 300, t_w = 11, r = 27 mm.  Flat-bar rail 50 x 30.
std::vector<Case> Cases() {
    return {
        {"fatigue: girder of no I family", 162, [](PositionRecord& r) { r.girder_profile.type = PROFILE_T; }, 1,
         {Error("Es können nur Doppel-T-Trägerprofile berücksichtigt werden"_cp)},
         {"Fehler: Es können nur Doppel-T-Trägerprofile berücksichtigt werden !"_cp}, nullptr},
        {"load introduction: a tube", 163, [](PositionRecord& r) { r.girder_profile.type = PROFILE_TUBE; }, 1,
         {Error("Es können nur Doppel-T-Trägerprofile berücksichtigt werden"_cp)},
         {"Fehler: Es können nur Doppel-T-Trägerprofile berücksichtigt werden !"_cp}, nullptr},
        // 162 has no tabular print (a 160 export imported carries it): the record keeps it, the
        // run prints the governing notch point and says so (CalculationDriver)
        {"fatigue: tabular print, lateral and ultimate loads, biaxial loading", 162,
         [](PositionRecord& r) {
             r.print_settings.detail_level = 3;
             r.H_Ed = 5000.0, r.F_z_Ed_uls = 7000.0, r.H_Ed_uls = 800.0;
             r.biaxial_loading = 1;
         },
         0, {}, {},
         [](const PositionRecord& r) {
             EXPECT_EQ(r.print_settings.detail_level, 3);
             EXPECT_DOUBLE_EQ(r.H_Ed + r.F_z_Ed_uls + r.H_Ed_uls, 0.0);
             EXPECT_EQ(r.biaxial_loading, 0);
         }},
        // 162's page offers intermittent welds opposite each other only: staggered ones are
        // refused with the combination table's reason and stay as chosen (they were taken as
        // opposite welds without a word)
        {"fatigue: intermittent staggered rail welds", 162,
         [](PositionRecord& r) { r.rail.connection = 3, r.rail.weld_segment_length = 60.0; }, 1,
         {Error("Fehler: Kranschiene: versetzte unterbrochene Kehlnähte sind im Ermüdungsnachweis nicht möglich "_cp
                "(nur gegenüberliegende)"_cp)},
         {"Fehler: Kranschiene: versetzte unterbrochene Kehlnähte sind im Ermüdungsnachweis nicht möglich "_cp
          "(nur gegenüberliegende) !"_cp},
         [](const PositionRecord& r) {
             EXPECT_EQ(r.rail.connection, 3);
             EXPECT_DOUBLE_EQ(r.rail.weld_segment_length, 60.0);
         }},
        {"fatigue: intermittent opposite rail welds keep their segment length", 162,
         [](PositionRecord& r) { r.rail.connection = 2, r.rail.weld_segment_length = 60.0; }, 0, {}, {},
         [](const PositionRecord& r) {
             EXPECT_EQ(r.rail.connection, 2);
             EXPECT_DOUBLE_EQ(r.rail.weld_segment_length, 60.0);
         }},
        {"load introduction: intermittent staggered rail welds are a choice of its page", 163,
         [](PositionRecord& r) {
             r.crane_runway = 1, r.wheel_load_position = 0;
             r.rail.connection = 3, r.rail.weld_segment_length = 60.0;
         },
         0, {}, {}, [](const PositionRecord& r) { EXPECT_EQ(r.rail.connection, 3); }},
        // the transverse stiffeners' welds stay: their toes are notch points on any girder (they
        // were set to 0, which gave their attachments the category of a bare stiffener)
        {"fatigue without crane runway", 162,
         [](PositionRecord& r) {
             r.crane_runway = 0, r.wheel_load_position = 1;
             r.transverse_weld_web = 5.0, r.transverse_weld_flange = 4.0;
         },
         0, {}, {},
         [](const PositionRecord& r) {
             EXPECT_EQ(r.wheel_load_position, 0);
             EXPECT_DOUBLE_EQ(r.transverse_weld_web, 5.0);
             EXPECT_DOUBLE_EQ(r.transverse_weld_flange, 4.0);
         }},
        {"load introduction on a bearing: bottom flange", 163,
         [](PositionRecord& r) { r.load_introduction.load_kind = LOAD_SUPPORT; }, 0, {}, {},
         [](const PositionRecord& r) { EXPECT_EQ(r.wheel_load_position, 1); }},
        {"load introduction of a given length keeps the flange", 163,
         [](PositionRecord& r) { r.load_introduction.load_kind = LOAD_OTHER, r.wheel_load_position = 1; }, 0, {}, {},
         [](const PositionRecord& r) { EXPECT_EQ(r.wheel_load_position, 1); }},
        {"plate buckling: no crane runway, no ultimate loads", 160,
         [](PositionRecord& r) { r.crane_runway = 1, r.F_z_Ed_uls = 5.0, r.H_Ed = 3.0, r.H_Ed_uls = 2.0; }, 0, {}, {},
         [](const PositionRecord& r) { EXPECT_DOUBLE_EQ(r.crane_runway + r.F_z_Ed_uls + r.H_Ed + r.H_Ed_uls, 0.0); }},
        {"plate buckling without panel length, before any stiffener check", 160,
         [](PositionRecord& r) {
             r.transverse_spacing = 0.0;
             Web_Stiffeners(r, 3, 200.0, 5.0);
         },
         1, {Red("Fehler Quersteifen: Abstand der Quersteifen")}, {"Fehler Quersteifen: Abstand überprüfen!"_cp},
         nullptr},
        {"three web stiffeners closer than their width", 160, [](PositionRecord& r) { Web_Stiffeners(r, 3, 200.0, 15.0); },
         1,
         {Error("Fehler: Abstand der Längssteifen voneinander d╬\\st╬r = 15.0 mm nicht größer als die Breite der "_cp
                "Steife b = 20.0 mm, die Steifen überlappen sich"_cp)},
         {"Fehler: Abstand der Längssteifen voneinander d_st = 15.0 mm zu gering, die Steifen überlappen sich "_cp
          "(größer als ihre Breite 20.0 mm nötig) !"_cp},
         nullptr},
        // First at 20 mm: 20 - 15 - 10 < 0; last at 20 + 2 x 490 = 1000 mm beyond 1000 - 15 - 10.
        {"web stiffeners beyond both flanges", 160, [](PositionRecord& r) { Web_Stiffeners(r, 3, 20.0, 490.0); }, 1,
         {Error("Fehler: Abstand der Längssteife zum Obergurt d╬\\st,0╬r = 20.0 mm nicht größer als t╬\\f╬r + c + e = "_cp
                "15.0 + 0.0 + 10.0 = 25.0 mm, die Steife reicht in den Gurt"_cp),
          Error("Fehler: Abstand der Längssteife zum Untergurt h - d╬\\st,0╬r - (n - 1)"_cp + kDot +
                "d╬\\st╬r = 0.0 mm nicht größer als t╬\\f╬r + c + e = 15.0 + 0.0 + 10.0 = 25.0 mm, die Steife reicht "_cp
                "in den Gurt"_cp)},
         {"Fehler: Abstand der Längssteife zum Obergurt d_st,0 = 20.0 mm zu gering, die Steife reicht in den Gurt "_cp
          "(größer als 25.0 mm nötig) !"_cp,
          "Fehler: Abstand der Längssteife zum Untergurt h - d_st,0 - (n - 1)·d_st = 0.0 mm zu gering, die Steife "_cp
          "reicht in den Gurt (größer als 25.0 mm nötig) !"_cp},
         nullptr},
        // a girder takes 5 stiffeners a group, a single panel 15 (the web's field keeps a panel's
        // count when the girder is chosen again): a count beyond is refused, never cut to the limit
        {"eleven stiffeners on a girder are refused", 160, [](PositionRecord& r) { Web_Stiffeners(r, 11, 200.0, 100.0); },
         1, {Error("Fehler: Anzahl der Längssteifen n╬\\st╬r = 11 (höchstens 5 je Gruppe am Träger)"_cp)},
         {"Fehler: Anzahl der Längssteifen n_st = 11 (höchstens 5 je Gruppe am Träger) !"_cp},
         [](const PositionRecord& r) { EXPECT_EQ(r.stiffener_groups[0].count, 11); }},
        {"six stiffeners in the top flange group are refused", 160,
         [](PositionRecord& r) {
             r.longitudinal_stiffeners = 1;
             r.stiffener_groups[1].count = 6;
         },
         1, {Error("Fehler: Anzahl der Längssteifen n╬\\st╬r = 6 (höchstens 5 je Gruppe am Träger)"_cp)},
         {"Fehler: Anzahl der Längssteifen n_st = 6 (höchstens 5 je Gruppe am Träger) !"_cp}, nullptr},
        {"sixteen stiffeners in a single panel are refused", 160,
         [](PositionRecord& r) {
             r.single_panel = 1;
             Web_Stiffeners(r, 16, 200.0, 50.0);
         },
         1, {Error("Fehler: Anzahl der Längssteifen n╬\\st╬r = 16 (höchstens 15 im Beulfeld)"_cp)},
         {"Fehler: Anzahl der Längssteifen n_st = 16 (höchstens 15 im Beulfeld) !"_cp},
         [](const PositionRecord& r) { EXPECT_EQ(r.stiffener_groups[0].count, 16); }},
        // the page offers no side there: the record keeps the one it holds, the checks take one
        // face (Stiffener_Side_As_Checked)
        {"a single panel: a flat plate with up to 15 stiffeners on one side", 160,
         [](PositionRecord& r) {
             r.single_panel = 1;
             Web_Stiffeners(r, 15, 200.0, 50.0);
             for (StiffenerGroup& g : r.stiffener_groups) g.side = STIFFENER_BOTH_SIDES;
         },
         0, {}, {},
         [](const PositionRecord& r) {
             EXPECT_EQ(r.girder_profile.type, PROFILE_FLAT_BAR);
             EXPECT_EQ(r.stiffener_groups[0].count, 15);
             for (int g = 0; g < STIFFENER_GROUP_COUNT; ++g) {
                 EXPECT_EQ(r.stiffener_groups[g].side, STIFFENER_BOTH_SIDES);
                 EXPECT_EQ(Stiffener_Side_As_Checked(&r, g), STIFFENER_RIGHT);
             }
         }},
        {"stiffeners on a T section", 160,
         [](PositionRecord& r) {
             r.girder_profile.type = PROFILE_T, r.girder_profile.b_fu = r.girder_profile.t_fu = 0.0;
             Web_Stiffeners(r, 1, 200.0, 100.0);
         },
         1, {Error("Bei diesem Profiltyp können Steifen nicht berücksichtigt werden"_cp)},
         {"Bei diesem Profiltyp können Steifen nicht berücksichtigt werden !"_cp}, nullptr},
        // wider by any amount is wider (a foot up to 0.001 mm wider was once set to the flange's
        // width without a word); the rail keeps its width
        {"rail foot 0.0005 mm wider than the flange", 162, [](PositionRecord& r) { r.rail.foot_width = 300.0005; }, 1,
         {Error("Schienenbreite größer als Trägerflanschbreite"_cp)},
         {"Fehler: Schienenbreite größer als Trägerflanschbreite !"_cp},
         [](const PositionRecord& r) { EXPECT_DOUBLE_EQ(r.rail.foot_width, 300.0005); }},
        {"rail foot as wide as the flange", 162, [](PositionRecord& r) { r.rail.foot_width = 300.0; }, 0, {}, {},
         [](const PositionRecord& r) { EXPECT_DOUBLE_EQ(r.rail.foot_width, 300.0); }},
        {"rail foot 0.002 mm wider than the flange", 162, [](PositionRecord& r) { r.rail.foot_width = 300.002; }, 1,
         {Error("Schienenbreite größer als Trägerflanschbreite"_cp)},
         {"Fehler: Schienenbreite größer als Trägerflanschbreite !"_cp}, nullptr},
        // max(t_w / 2, b_k / 4) = max(5.5, 12.5) = 12.5 mm (EN 1993-6 5.7.3).
        {"crane class S4 with a central wheel load", 162, [](PositionRecord& r) { r.rail.crane_class = 4; }, 1,
         {Error("Kranklasse S4: Exzentrizität der Kranbahnlast |e╬\\y╬r| < max(b╬\\k╬r/4, t╬\\w╬r/2) = 12.5 mm"_cp)},
         {"Fehler: Kranklasse S4: Exzentrizität der Kranbahnlast zu gering !"_cp}, nullptr},
        // Rail kind x fastening x connection that no page offers: refused with the table's reason,
        // every choice kept (each was mapped to another without a word).
        {"floating flat-bar rail", 162, [](PositionRecord& r) { r.rail.fastening = RAIL_FLOATING, r.rail.connection = 0; },
         1,
         {Error("Fehler: Kranschiene: Flachstahl schwimmend mit Klemmen ist nicht möglich (Flachstahl nur schubfest "_cp
                "mit Kehlnähten)"_cp)},
         {"Fehler: Kranschiene: Flachstahl schwimmend mit Klemmen ist nicht möglich (Flachstahl nur schubfest mit "_cp
          "Kehlnähten) !"_cp},
         [](const PositionRecord& r) {
             EXPECT_EQ(r.rail.fastening, RAIL_FLOATING);
             EXPECT_EQ(r.rail.connection, 0);
         }},
        {"flat-bar rail on HV bolts", 162, [](PositionRecord& r) { r.rail.connection = 0; }, 1,
         {Error("Fehler: Kranschiene: Flachstahl schubfest mit HV-Schrauben ist nicht möglich (Flachstahl nur "_cp
                "schubfest mit Kehlnähten)"_cp)},
         {"Fehler: Kranschiene: Flachstahl schubfest mit HV-Schrauben ist nicht möglich (Flachstahl nur schubfest "_cp
          "mit Kehlnähten) !"_cp},
         [](const PositionRecord& r) { EXPECT_EQ(r.rail.connection, 0); }},
        {"welded form-A rail", 162,
         [](PositionRecord& r) {
             Bolted_Form_A(r);
             r.rail.connection = 1;
         },
         1,
         {Error("Fehler: Kranschiene: Schienenform A schubfest mit durchlaufenden Kehlnähten ist nicht möglich "_cp
                "(Schienenform A schubfest mit HV-Schrauben oder schwimmend mit Klemmen)")},
         {"Fehler: Kranschiene: Schienenform A schubfest mit durchlaufenden Kehlnähten ist nicht möglich "_cp
          "(Schienenform A schubfest mit HV-Schrauben oder schwimmend mit Klemmen) !"},
         [](const PositionRecord& r) { EXPECT_EQ(r.rail.connection, 1); }},
        {"shear-rigid form-F rail, load introduction", 163,
         [](PositionRecord& r) {
             r.crane_runway = 1, r.wheel_load_position = 0;
             Bolted_Form_A(r);
             r.rail.kind = RAIL_FORM_F, r.rail.size_index = 0;
         },
         1,
         {Error("Fehler: Kranschiene: Schienenform F schubfest mit HV-Schrauben ist nicht möglich (Schienenform F "_cp
                "nur schwimmend mit Klemmen)")},
         {"Fehler: Kranschiene: Schienenform F schubfest mit HV-Schrauben ist nicht möglich (Schienenform F nur "_cp
          "schwimmend mit Klemmen) !"},
         [](const PositionRecord& r) {
             EXPECT_EQ(r.rail.fastening, RAIL_SHEAR_RIGID);
             EXPECT_EQ(r.rail.connection, 0);
         }},
        {"floating special rail on welds, load introduction", 163,
         [](PositionRecord& r) {
             r.crane_runway = 1, r.wheel_load_position = 0;
             r.rail.kind = RAIL_SPECIAL, r.rail.fastening = RAIL_FLOATING, r.rail.connection = 1;
         },
         1, {Error("Fehler: Kranschiene: eine schwimmend gelagerte Schiene liegt in Klemmen, nicht auf Kehlnähten"_cp)},
         {"Fehler: Kranschiene: eine schwimmend gelagerte Schiene liegt in Klemmen, nicht auf Kehlnähten !"_cp},
         [](const PositionRecord& r) { EXPECT_EQ(r.rail.connection, 1); }},
        {"a rail hidden under a wheel on the bottom flange is not looked at", 162,
         [](PositionRecord& r) {
             r.wheel_load_position = 1, r.a_R = 1000.0, r.n_y = 20.0;
             r.rail.fastening = RAIL_FLOATING, r.rail.connection = 1;
         },
         0, {}, {},
         [](const PositionRecord& r) {
             EXPECT_EQ(r.rail.fastening, RAIL_FLOATING);
             EXPECT_EQ(r.rail.connection, 1);
         }},
        {"application 145: floating flat-bar rail", 162,
         [](PositionRecord& r) {
             Application145Flag = 1;
             r.rail.fastening = RAIL_FLOATING, r.rail.connection = 0;
         },
         1, {Error("Bei Flachstahl-Schienen ist eine schwimmende Lagerung nicht möglich"_cp)},
         {"Fehler: Flachstahl-Schiene: schwimmende Lagerung nicht möglich !"_cp},
         [](const PositionRecord& r) { EXPECT_EQ(r.rail.fastening, RAIL_FLOATING); }},
        {"application 145: welded form-A rail, a print-list line only", 162,
         [](PositionRecord& r) {
             Application145Flag = 1;
             Bolted_Form_A(r);
             r.rail.connection = 1;
         },
         1, {Error("Bei Schienenform A ist eine schubfeste Lagerung mit Schweißnähten nicht möglich"_cp)}, {},
         [](const PositionRecord& r) { EXPECT_EQ(r.rail.connection, 1); }},
        // d0 = 18: 1.2 d0 = 21.6 mm; property class 6.8 is no HV bolt.
        {"clamp bolts near the foot edge, no HV bolts", 162,
         [](PositionRecord& r) {
             Bolted_Form_A(r);
             r.rail.bolt_edge_distance = 20.0, r.rail.clamp_bolts.class_index = 4;
         },
         1,
         {Error("Fehler: Abstand der Schrauben vom Schienenfußrand e╬\\s╬r = 20.0 mm < 1.2"_cp + kDot +
                "d╬\\0╬r = 21.6 mm"_cp),
          Error("Fehler: Schraubenfestigkeit zu gering (keine HV-Schrauben)")},
         {"Fehler: Abstand der Schrauben vom Schienenfußrand zu gering !"_cp,
          "Fehler: Schraubenfestigkeit zu gering (keine HV-Schrauben) !"},
         nullptr},
        // Web: 175 / 2 - 60 - (11 / 2 + 27) = -5.0 mm < d_p / 2 = 15 mm.
        {"clamp bolts too near the web", 162,
         [](PositionRecord& r) {
             Bolted_Form_A(r);
             r.rail.bolt_edge_distance = 60.0;
         },
         1, {Error("Fehler: Abstand der Schrauben vom Profilsteg úe = -5.0 mm < d╬\\p╬r/2 = 15.0 mm"_cp)},
         {"Fehler: Abstand der Schrauben vom Profilsteg zu gering !"}, nullptr},
        // Floating F 100 (foot 100 mm): (300 - 100) / 2 - 80 = 20.0 mm < 21.6 mm.
        {"clamps of a floating rail near the flange edge", 162,
         [](PositionRecord& r) {
             Bolted_Form_A(r);
             r.rail.kind = RAIL_FORM_F, r.rail.size_index = 0, r.rail.fastening = RAIL_FLOATING;
             r.rail.bolt_edge_distance = 80.0;
         },
         1,
         {Error("Fehler: Abstand der Schrauben vom Profilrand úe = 20.0 mm < 1.2"_cp + kDot + "d╬\\0╬r = 21.6 mm"_cp)},
         {"Fehler: Abstand der Schrauben vom Profilrand zu gering !"}, nullptr},
        {"wheel on the bottom flange without its distances", 162,
         [](PositionRecord& r) { r.wheel_load_position = 1, r.a_R = 0.0, r.n_y = 0.0; }, 1,
         {Error("Fehler: Abstand der Radachsen"), Error("Fehler: Abstand der Räder vom seitlichen Flanschrand"_cp)},
         {"Fehler: Abstand der Radachsen zu gering !", "Fehler: Abstand der Räder vom seitlichen Flanschrand zu gering !"_cp},
         nullptr},
        // One check of the wheel on the bottom flange in both variants: HE 400 A, m + n = (300 -
        // 11)/2 - 0.8 x 27 = 122.9 mm, n_y = 130 mm gives the lever arm m = -7.1 mm (EN 1993-6 6.7);
        // at a buffer stop (case 2) x_e = 0 (Table 6.2 divides by x_e).
        {"wheel beyond the flange's lever arm, fatigue", 162,
         [](PositionRecord& r) { r.wheel_load_position = 1, r.a_R = 1000.0, r.n_y = 130.0; }, 1,
         {Error("Fehler: Rad außerhalb des Flanschs: Hebelarm m = (b╬\\fu╬r−t╬\\w╬r)/2−0.8"_cp + kDot +
                "r−n = -7.1 mm ¾ 0"_cp)},
         {"Fehler: Rad außerhalb des Flanschs: Hebelarm m = (b╬\\fu╬r−t╬\\w╬r)/2−0.8"_cp + kDot + "r−n = -7.1 mm ¾ 0 !"_cp},
         nullptr},
        {"wheel beyond the flange's lever arm, load introduction", 163,
         [](PositionRecord& r) { r.crane_runway = 1, r.wheel_load_position = 1, r.a_R = 1000.0, r.n_y = 130.0; }, 1,
         {Error("Fehler: Rad außerhalb des Flanschs: Hebelarm m = (b╬\\fu╬r−t╬\\w╬r)/2−0.8"_cp + kDot +
                "r−n = -7.1 mm ¾ 0"_cp)},
         {"Fehler: Rad außerhalb des Flanschs: Hebelarm m = (b╬\\fu╬r−t╬\\w╬r)/2−0.8"_cp + kDot + "r−n = -7.1 mm ¾ 0 !"_cp},
         nullptr},
        {"wheel at a buffer stop at x_e = 0, fatigue", 162,
         [](PositionRecord& r) { r.wheel_load_position = 1, r.a_R = 1000.0, r.n_y = 20.0, r.check_location = 2, r.x_e = 0.0; },
         1, {Error("Fehler: Abstand des Rads vom Trägerende x╬\\e╬r = 0.0 mm ¾ 0"_cp)},
         {"Fehler: Abstand des Rads vom Trägerende x╬\\e╬r = 0.0 mm ¾ 0 !"_cp}, nullptr},
        {"wheel at a buffer stop at x_e = 0, load introduction", 163,
         [](PositionRecord& r) {
             r.crane_runway = 1, r.wheel_load_position = 1, r.a_R = 1000.0, r.n_y = 20.0, r.check_location = 2;
             r.x_e = 0.0;
         },
         1, {Error("Fehler: Abstand des Rads vom Trägerende x╬\\e╬r = 0.0 mm ¾ 0"_cp)},
         {"Fehler: Abstand des Rads vom Trägerende x╬\\e╬r = 0.0 mm ¾ 0 !"_cp}, nullptr},
        // A transverse stiffener standing out beyond the flange (150 > 144.5 mm) in the load
        // introduction without ribs, as in the fatigue variant (its cut-out is no input there).
        {"load introduction: transverse stiffener too high", 163,
         [](PositionRecord& r) {
             r.transverse_stiffeners = 1;
             r.load_introduction.with_ribs = 0;
             r.transverse_profile.h = 150.0;
             r.transverse_cutout = 160.0;
         },
         1, {Red("Fehler Quersteifen: Profilhöhe b╬\\q╬r = 150.0 > Gurtbreite min b╬\\f╬r = 144.5 mm"_cp)},
         {"Fehler Quersteifen: Profilhöhe überprüfen!"_cp}, nullptr},
        {"eccentric wheel load without transverse stiffeners", 162, [](PositionRecord& r) { r.e_y = 20.0; }, 1,
         {Red("Fehler Quersteifen: Abstand der Quersteifen")}, {"Fehler Quersteifen: Abstand überprüfen!"_cp}, nullptr},
        {"eccentric wheel load held by transverse stiffeners", 162,
         [](PositionRecord& r) { r.e_y = 20.0, r.transverse_stiffeners = 1, Stiffener_Welds(r, 5.0, 5.0); }, 0, {}, {},
         nullptr},
        // The welds of 162's transverse stiffeners decide the category of their toes (EN 1993-1-9
        // Table 8.4 detail 7, l = t + 2 sqrt 2 a): a throat not given (0, the page of earlier
        // versions did not offer it) would be l = t = 20 mm, refused; the flat bar 120 x 20 with
        // a_st,qw = 22 mm: l = 20 + 2 x 1.41421 x 22 = 82.2 mm, beyond the table's 80 mm.
        {"transverse stiffener welds not given", 162, [](PositionRecord& r) { r.transverse_stiffeners = 1; }, 1,
         {Red("Fehler Quersteifen: Schweißnahtdicke a╬\\st,qw╬r nicht angegeben (erlaubt: größer als 0 und höchstens "_cp
              "250 mm)"),
          Red("Fehler Quersteifen: Schweißnahtdicke a╬\\st,qf╬r nicht angegeben (erlaubt: größer als 0 und höchstens "_cp
              "250 mm)")},
         {"Fehler Quersteifen: Schweißnahtdicke angeben!"_cp}, nullptr},
        {"transverse stiffener welds beyond the attachment lengths of the table", 162,
         [](PositionRecord& r) { r.transverse_stiffeners = 1, Stiffener_Welds(r, 22.0, 5.0); }, 1,
         {Red("Fehler Quersteifen: l = t╬\\st╬r + 2"_cp + std::string(RootText) + "2" + kDot +
              "a╬\\st,qw╬r = 82.2 mm > 80 mm: kein Kerbfall nach EN 1993-1-9 Tab. 8.4(7)"_cp)},
         {"Fehler Quersteifen: Schweißnahtdicke überprüfen!"_cp}, nullptr},
        // The toes of a web stiffener's welds are 162's notch points a_st / cos 45 deg beside the
        // flat bar (5 / 0.70711 = 7.07 mm): a throat not given (0, the field left empty or a file
        // that held none) would put them on the bar's face.  Refused, read and kept; 160 and 163
        // offer no such field and take no weld toe of a longitudinal stiffener, so a 0 there is
        // nothing to refuse.
        {"longitudinal stiffener weld not given", 162, [](PositionRecord& r) { Web_Stiffeners(r, 1, 100.0, 100.0); }, 1,
         {Red("Fehler Längssteifen: Schweißnahtdicke a╬\\st╬r nicht angegeben (erlaubt: größer als 0 und höchstens "_cp
              "250 mm)")},
         {"Fehler Längssteifen: Schweißnahtdicke angeben!"_cp},
         [](const PositionRecord& r) { EXPECT_EQ(r.stiffener_groups[0].extra_length, 0.0); }},
        {"longitudinal stiffener weld given", 162,
         [](PositionRecord& r) {
             Web_Stiffeners(r, 1, 100.0, 100.0);
             r.stiffener_groups[0].extra_length = 5.0;
         },
         0, {}, {}, nullptr},
        // (lower than the default ribs' 120 mm)
        {"a web stiffener without a throat in 163", 163,
         [](PositionRecord& r) {
             Web_Stiffeners(r, 1, 100.0, 100.0);
             r.stiffener_groups[0].profile.h = 100.0;
         },
         0, {}, {}, nullptr},
        // Outstand (300 - 11) / 2 = 144.5 mm; the flat bar 150 mm stands out further, its clear
        // height is its height.
        {"transverse stiffener too high, cut-out too deep, web stiffener higher", 162,
         [](PositionRecord& r) {
             r.transverse_stiffeners = 1;
             Stiffener_Welds(r, 5.0, 5.0);
             r.transverse_profile.h = 150.0;
             r.transverse_cutout = 160.0;
             Web_Stiffeners(r, 1, 100.0, 100.0);
             r.stiffener_groups[0].extra_length = 5.0;
             r.stiffener_groups[0].profile.h = 155.0;
         },
         1,
         {Red("Fehler Quersteifen: Profilhöhe b╬\\q╬r = 150.0 > Gurtbreite min b╬\\f╬r = 144.5 mm"_cp),
          Red("Fehler Quersteifen: Aussparung c╬\\st,q╬r = 160.0 > lichte Profilhöhe b╬\\q╬r' = 150.0 mm"_cp),
          Red("Fehler Längs-, Quersteifen: Profilhöhe der Längssteife b╬\\l╬r = 155.0 > lichte Profilhöhe der "_cp
              "Quersteifen b╬\\q╬r' = 150.0 mm"_cp)},
         {"Fehler Quersteifen: Profilhöhe überprüfen!"_cp, "Fehler Quersteifen: Aussparung überprüfen!"_cp,
          "Fehler Längssteifen - Quersteifen: Profilhöhen überprüfen!"_cp},
         nullptr},
        // computed as wide as the root radius r = 27 mm (Validation.CutOutBelowTheFillet), kept as
        // entered
        {"a small cut-out keeps its value", 162,
         [](PositionRecord& r) { r.transverse_stiffeners = 1, r.transverse_cutout = 10.0, Stiffener_Welds(r, 5.0, 5.0); },
         0, {}, {},
         [](const PositionRecord& r) { EXPECT_DOUBLE_EQ(r.transverse_cutout, 10.0); }},
        // End plate 200 mm wide, M20 (d0 = 22 mm): e2 = 30 < 1.5 d0 = 33 mm.
        {"fatigue end-plate joint: class 4.8, thread in the shear plane, edge distance", 162,
         [](PositionRecord& r) {
             EndPlateJoint& j = r.end_plate_joint;
             j.enabled = j.bolted = 1;
             j.bolts.kind = FASTENER_BOLT, j.bolts.class_index = 1, j.bolts.d = 20.0, j.bolts.delta_d = 2.0;
             j.thread_in_shear_plane = 1;
             j.end_plate.width = 200.0;
             j.distances[2] = 30.0, j.distances[3] = 40.0, j.distances[4] = 40.0;
             j.bolt_rows = 2, j.row_spacings[0] = 70.0;
         },
         1,
         {Error("Ermüdung: Schraubenklasse 4.8 nicht zugelassen"_cp),
          Error("Ermüdung: Schraubengewinde in der Scherfuge - nicht zulässig"_cp),
          std::string("horizontal: ╬te╬\\2╬r = 30.0 mm "_cp) + Get_Red_Colour_Code() + "╬H<╬r"_cp + Get_Colour_Off_Code() + " 1.5" +
              kDot + "d╬\\0╬r = 33.0 mm  "_cp + Get_Verdict_Failed_Marks(),
          Error("╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden"_cp),
          Error("Schraubenabstände am Stirnblech überprüfen"_cp)},
         {"Ermüdung: Schraubenklasse 4.8 nicht zugelassen"_cp,
          "Ermüdung: Schraubengewinde in der Scherfuge - nicht zulässig"_cp,
          "Schraubenabstände am Stirnblech überprüfen !"_cp},
         nullptr},
    };
}

TEST_F(Validation, CorrectionsAndErrors) {
    for (const Case& c : Cases()) {
        Defaults(c.application);
        c.setup(record);
        Reset_Platform();
        Reset_OLI_Writer();
        PrintListCapture capture;
        EXPECT_EQ(Check_Position_Input(&record, capture.stream(), 0, 1), c.result) << c.what;
        EXPECT_EQ(Error_Lines(Lines_Of(capture)), c.errors) << c.what;
        EXPECT_EQ(Boxes(), c.boxes) << c.what;
        if (c.check) c.check(record);
        Application145Flag = 0;
    }
}

// Without a stream and without messages the validation only corrects and answers.
TEST_F(Validation, SilentValidation) {
    Defaults(162);
    record.rail.foot_width = 300.002;
    record.print_settings.detail_level = 3;
    Reset_Platform();
    EXPECT_EQ(Check_Position_Input(&record, nullptr, 2, 0), 1);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(record.print_settings.detail_level, 3);
    EXPECT_DOUBLE_EQ(record.rail.foot_width, 300.002);
}

// A transverse stiffener's cut-out at the web-flange junction must clear the girder's fillet: one
// entered narrower is computed as wide as the larger fillet (a rolled girder's root radius r, a
// welded girder's fillet-weld leg a·√2), the record keeps what was entered, and the list says
// both.  Hand values: HE 400 A r = 27 mm; welds a = 5 and 4 mm: legs 5·√2 = 7.071 mm and
// 4·√2 = 5.657 mm, the larger 7.071 mm; butt welds leave no leg.
TEST_F(Validation, CutOutBelowTheFillet) {
    ProfileRecord welded = Make_Profile(PROFILE_I, 800, 12, 400, 25, 400, 25);
    welded.a_o = 5.0, welded.a_u = 4.0;
    ProfileRecord butt = welded;
    butt.butt_o = butt.butt_u = 1;
    const struct {
        const char* what;
        bool rolled;  // HE 400 A of 162's defaults, else the girder below
        const ProfileRecord* girder;
        double entered, taken;
        std::vector<std::string> note;  // the list's lines
    } cases[] = {
        {"rolled, below r", true, nullptr, 10.0, 27.0,
         {"Aussparung an der Quersteife: eingegeben c╬\\st,q╬r = 10.0 mm < Trägerausrundung r = 27.0 mm;"_cp,
          "gerechnet wird mit c╬\\st,q╬r = 27.0 mm, da die Steife nicht in die Ausrundung reicht (für den "_cp
          "Querschnitt der Steife die sichere Seite)."_cp}},
        {"rolled, as r", true, nullptr, 27.0, 27.0, {}},
        {"rolled, beyond r", true, nullptr, 30.0, 30.0, {}},
        {"rolled, not given", true, nullptr, 0.0, 0.0, {}},
        {"welded, below the leg", false, &welded, 5.0, 7.0710678,
         {"Aussparung an der Quersteife: eingegeben c╬\\st,q╬r = 5.0 mm < Schenkellänge der Halsnaht a"_cp + kDot +
              "√2 = 7.1 mm;"_cp,
          "gerechnet wird mit c╬\\st,q╬r = 7.1 mm, da die Steife nicht in die Halsnaht reicht (für den Querschnitt "_cp
          "der Steife die sichere Seite)."_cp}},
        {"butt-welded, no leg", false, &butt, 5.0, 5.0, {}},
    };
    for (const auto& c : cases) {
        Defaults(162);
        record.transverse_stiffeners = 1;
        record.transverse_profile.h = 100.0, record.transverse_profile.t_w = 10.0;
        Stiffener_Welds(record, 5.0, 5.0);
        record.transverse_cutout = c.entered;
        record.print_settings.input_parameters = 0;  // the note then stands in the check's lines
        if (!c.rolled) {
            record.girder_profile = *c.girder;
            Copy_Material_Record(&record.girder_material, &record.girder_profile.material);
            Check_Profile_Record(&record.girder_profile, nullptr, 0, "");
        }
        EXPECT_NEAR(Cleared_Stiffener_Cutout(&record.girder_profile, c.entered), c.taken, 1e-6) << c.what;
        Reset_OLI_Writer();
        PrintListCapture capture;
        EXPECT_EQ(Check_Position_Input(&record, capture.stream(), 1, 0), 0) << c.what;
        std::vector<std::string> note;
        for (const std::string& line : Lines_Of(capture))
            if (line.find("Aussparung an der Quersteife:") != std::string::npos ||
                line.find("gerechnet wird mit") != std::string::npos)
                note.push_back(line);
        EXPECT_EQ(note, c.note) << c.what;
        EXPECT_DOUBLE_EQ(record.transverse_cutout, c.entered) << c.what << ": kept as entered";
    }
}

// The checks take the cut-out as the list names it, in 162's notch points and 163's ribs alike:
// an entered 10 mm gives the results of 27 mm (HE 400 A of 162, HE 300 B of 163, both r = 27 mm),
// and a cut-out beyond the fillet gives others (it enters the checks).  163: the example's girder
// without its rail, a welded plate under the load and ribs 120 x 20 (Ribs_Under_The_Load of the
// print-list tests).
TEST_F(Validation, CheckedCutOutIsTheNamedOne) {
    // the notch points with their utilisation (those at the stiffener's cut-out lie at c from
    // the flanges)
    auto fatigue = [&](double c) {
        Read_Example(162);
        record.transverse_cutout = c;
        Calculate_Position(&record, nullptr, 0);
        EXPECT_DOUBLE_EQ(record.transverse_cutout, c);
        std::vector<double> points;
        for (int i = 0; i < record.fatigue.notch_point_count; ++i) {
            const NotchPoint& p = record.fatigue.notch_points[i];
            points.insert(points.end(), {p.y_f, p.z_f, p.utilisation});
        }
        return points;
    };
    // (the catalogue's radius carries a float's last digits: 27.000001 mm)
    auto near = [](const std::vector<double>& a, const std::vector<double>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::fabs(a[i] - b[i]) > 1e-5) return false;
        return true;
    };
    const std::vector<double> f10 = fatigue(10.0), f27 = fatigue(27.0), f60 = fatigue(60.0);
    EXPECT_FALSE(f27.empty());
    EXPECT_TRUE(near(f10, f27));
    EXPECT_FALSE(near(f60, f27));
    auto ribs = [&](double c) {
        Read_Example(163);
        record.crane_runway = 0;
        record.wheel_load_position = 0, record.s_s = 200;
        record.load_introduction.load_kind = LOAD_WELDED_PLATE;
        record.load_introduction.t_p_or_b_eff = 20.0, record.load_introduction.a_w = 5.0;
        record.load_introduction.with_ribs = 1;
        record.transverse_stiffeners = 1;
        record.transverse_profile = Make_Profile(PROFILE_FLAT_BAR, 120, 20, 0, 0, 0, 0);
        record.transverse_weld_web = 5.0, record.transverse_weld_flange = 4.0;
        record.transverse_cutout = c;
        Calculate_Position(&record, nullptr, 0);
        EXPECT_DOUBLE_EQ(record.transverse_cutout, c);
        return record.load_introduction.U_ribs;
    };
    const double r10 = ribs(10.0), r27 = ribs(27.0), r60 = ribs(60.0);
    EXPECT_GT(r27, 0.0);
    EXPECT_NEAR(r10, r27, 1e-6);
    EXPECT_GT(std::fabs(r60 - r27), 1e-3);
}

// The information lines of the load-introduction length (EN 1993-1-5 6.3): s_s and
// l_eff = s_s + 2 t_f.  HE 300 B: t_f = 19 mm; the plate girder of 160: t_f = 15 mm.
TEST_F(Validation, LoadIntroductionLengthLines) {
    struct LengthCase {
        const char* what;
        int application, level;
        std::function<void(PositionRecord&)> setup;
        std::vector<std::string> lines;
        double s_s;
    } cases[] = {
        // s_s = 20 + 2.828427 x 5 = 34.142; l_eff = 34.142 + 38 = 72.142 mm.
        {"welded plate, level 1", 163, 1,
         [](PositionRecord& r) { r.load_introduction.load_kind = LOAD_WELDED_PLATE; },
         {"Lasteinzugslänge durch das aufgeschweißte Blech s╬\\s╬r = t╬\\p╬r + 2√2"_cp + kDot + "a╬\\w╬r = 34.1 mm"_cp,
          "wirksame Lasteinleitungslänge l╬\\eff╬r = s╬\\s╬r + 2"_cp + kDot + "t╬\\f╬r = 72.1 mm"_cp},
         34.1421},
        {"welded plate, level 2", 163, 2,
         [](PositionRecord& r) { r.load_introduction.load_kind = LOAD_WELDED_PLATE; },
         {"wirksame Lasteinleitungslänge l╬\\eff╬r = s╬\\s╬r + 2"_cp + kDot + "t╬\\f╬r = 72.1 mm,  t╬\\f╬r = 19.0 mm"_cp},
         34.1421},
        // A bearing of 20 mm under the bottom flange: l_eff = 20 + 38 = 58 mm.
        {"bearing", 163, 1, [](PositionRecord& r) { r.load_introduction.load_kind = LOAD_SUPPORT; },
         {"Lasteinzugslänge durch das Auflager s╬\\s╬r = b╬\\eff╬r = 20.0 mm"_cp,
          "wirksame Lasteinleitungslänge l╬\\eff╬r = s╬\\s╬r + 2"_cp + kDot + "t╬\\f╬r = 58.0 mm"_cp},
         20.0},
        {"given length", 163, 1,
         [](PositionRecord& r) { r.load_introduction.load_kind = LOAD_OTHER, r.wheel_load_position = 0, r.s_s = 45.0; },
         {"wirksame Lasteinleitungslänge l╬\\eff╬r = s╬\\s╬r + 2"_cp + kDot + "t╬\\f╬r = 83.0 mm"_cp}, 45.0},
        // 50 + 2 x 15 = 80 mm.
        {"single load of the plate-buckling variant", 160, 2,
         [](PositionRecord& r) { r.F_z_Ed = 100000.0, r.s_s = 50.0; },
         {"wirksame Lasteinleitungslänge l╬\\eff╬r = s╬\\s╬r + 2"_cp + kDot +
          "t╬\\f╬r = 80.0 mm,  s╬\\s╬r = 50.0 mm, t╬\\f╬r = 15.0 mm"_cp},
         50.0},
        // Flat bar 50 x 30 worn by 25 % (h_r = 22.5 mm) welded on HE 400 A (t_w = 11, t_f = 19):
        // b_eff = 50 + 22.5 + 19 = 91.5 mm; rail and flange together about their centroid 23.85 mm
        // below the rail top: I_rf = 393 841 mm^4; l_eff = 3.25 (I_rf/t_w)^(1/3) = 107.12 mm
        // (EN 1993-6 5.7.1); s_s = l_eff - 2 t_f = 69.12 mm.
        {"crane runway, level 1", 162, 1, [](PositionRecord&) {}, {"wirksame Lasteinleitungslänge aus der Kranbahn:"_cp},
         69.1173},
        {"crane runway, level 2", 162, 2, [](PositionRecord&) {}, {"╬_wirksame Lasteinleitungslänge aus der Kranbahn"_cp},
         69.1173},
    };
    for (const auto& c : cases) {
        Defaults(c.application);
        c.setup(record);
        Reset_OLI_Writer();
        PrintListCapture capture;
        EXPECT_EQ(Check_Position_Input(&record, capture.stream(), c.level, 0), 0) << c.what;
        const std::vector<std::string> lines = Lines_Of(capture);
        std::size_t at = 0;
        for (const std::string& expected : c.lines) {
            while (at < lines.size() && lines[at] != expected) ++at;
            EXPECT_LT(at, lines.size()) << c.what << ": " << expected;
        }
        EXPECT_NEAR(record.s_s, c.s_s, 1e-3) << c.what;
    }
    // Without a stream nothing is written but s_s is still computed.
    Defaults(163);
    record.load_introduction.load_kind = LOAD_WELDED_PLATE;
    EXPECT_EQ(Check_Position_Input(&record, nullptr, 2, 0), 0);
    EXPECT_NEAR(record.s_s, 34.1421, 1e-3);
}

// A position is validated when it is read and again when it is calculated; the girder's profile
// check (its section values) is kept from one validation to the next.  After a change of the
// girder the second validation must give the record, result and lines of a validation that
// checks afresh.  The welded I girder of 160: h = 1000, web 8, flanges 400 x 15:
// A = 2 x 400 x 15 + (1000 - 2 x 15) x 8 = 12,000 + 7,760 = 19,760 mm^2.
TEST_F(Validation, KeptGirderCheckGivesTheFreshCheck) {
    struct GirderCase {
        const char* what;
        std::function<void(ProfileRecord&)> change;
        int result;
        double A, a_o;  // mm^2, mm
    } cases[] = {
        {"unchanged", [](ProfileRecord&) {}, 0, 19760.0, 0.0},
        // 2 x 400 x 15 + 970 x 10 = 12,000 + 9,700
        {"web 10 mm", [](ProfileRecord& g) { g.t_w = 10.0; }, 0, 21700.0, 0.0},
        // 400 x 20 + 400 x 15 + (1000 - 35) x 8 = 8,000 + 6,000 + 7,720
        {"upper flange 20 mm", [](ProfileRecord& g) { g.t_fo = 20.0; }, 0, 21720.0, 0.0},
        // throats below a = 3 mm (EN 1993-1-8 4.5.2(2)) are raised to 3 mm, with their note each
        // time; the welds are not part of A
        {"welds of 2 mm", [](ProfileRecord& g) { g.a_o = g.a_u = 2.0; }, 0, 19760.0, 3.0},
        {"no web", [](ProfileRecord& g) { g.t_w = 0.0; }, 1, 0.0, 0.0},
    };
    for (const GirderCase& c : cases) {
        struct Run {
            int result;
            std::vector<std::string> lines;
            ProfileRecord girder;
        } runs[2];
        for (int fresh = 0; fresh < 2; ++fresh) {
            Defaults(160);  // validated: the girder's check is kept
            c.change(record.girder_profile);
            if (fresh) Reset_Kept_Girder_Check();
            Reset_OLI_Writer();
            PrintListCapture capture;
            runs[fresh].result = Check_Position_Input(&record, capture.stream(), 0, 0);
            runs[fresh].lines = Lines_Of(capture);
            std::memcpy(static_cast<void*>(&runs[fresh].girder), &record.girder_profile, sizeof(ProfileRecord));
        }
        EXPECT_EQ(runs[0].result, c.result) << c.what;
        EXPECT_EQ(runs[0].result, runs[1].result) << c.what;
        EXPECT_EQ(runs[0].lines, runs[1].lines) << c.what;
        EXPECT_EQ(std::memcmp(&runs[0].girder, &runs[1].girder, sizeof(ProfileRecord)), 0) << c.what;
        if (c.result != 0) {
            EXPECT_FALSE(Error_Lines(runs[0].lines).empty()) << c.what;
            continue;
        }
        EXPECT_NEAR(runs[0].girder.A, c.A, 0.01) << c.what;
        EXPECT_DOUBLE_EQ(runs[0].girder.a_o, c.a_o) << c.what;
        if (c.a_o > 0.0) {
            EXPECT_FALSE(runs[0].lines.empty()) << c.what << ": the note of the raised throat";
        }
    }
}

// EN 1993-1-8 Table 3.3 with M20 in 22 mm holes: e >= 1.5 x 22 = 33 mm, p >= 2.5 x 22 = 55 mm.
TEST_F(Validation, BoltSpacingRow) {
    FastenerRecord bolt;
    Reset_Fastener_Record(&bolt);
    bolt.kind = FASTENER_BOLT, bolt.d = 20.0, bolt.delta_d = 2.0;
    const std::string less = std::string(Get_Red_Colour_Code()) + "╬H<╬r"_cp + Get_Colour_Off_Code();
    struct RowCase {
        int index;
        const char* label;
        double e, p;
        int print_all, result;
        std::vector<std::string> lines;
    } cases[] = {
        {0, "horizontal:", 40.0, 0.0, 1, 0, {"horizontal: ╬te╬\\2╬r = 40.0 mm > 1.5"_cp + kDot + "d╬\\0╬r = 33.0 mm"_cp}},
        {0, "", 33.0, 0.0, 1, 0, {"e╬\\2╬r = 33.0 mm = 1.5"_cp + kDot + "d╬\\0╬r = 33.0 mm"_cp}},
        {1, "", 30.0, 0.0, 0, 1,
         {"e╬\\1╬r = 30.0 mm "_cp + less + " 1.5" + kDot + "d╬\\0╬r = 33.0 mm  "_cp + Get_Verdict_Failed_Marks()}},
        {1, "", 0.0, 50.0, 0, 1,
         {"p╬\\1╬r = 50.0 mm "_cp + less + " 2.5" + kDot + "d╬\\0╬r = 55.0 mm  "_cp + Get_Verdict_Failed_Marks()}},
        {0, "", 0.0, 60.0, 0, 0, {}},
        {0, "", 0.005, 0.005, 1, 0, {}},
    };
    for (const auto& c : cases) {
        Reset_OLI_Writer();
        PrintListCapture capture;
        EXPECT_EQ(Check_Bolt_Spacing_Row(&bolt, c.index, c.label, c.e, c.p, capture.stream(), c.print_all), c.result)
            << c.e << " " << c.p;
        EXPECT_EQ(Lines_Of(capture), c.lines) << c.e << " " << c.p;
    }
    bolt.kind = FASTENER_RIVET;
    EXPECT_EQ(Check_Bolt_Spacing_Row(&bolt, 0, "", 40.0, 0.0, nullptr, 0), 1);
}

}  // namespace

// Neighbouring longitudinal stiffeners on one face stand clear of each other only when their
// spacing d_st exceeds the widest part of their outline (touching outlines are refused as well);
// the foot alone let T stiffeners through whose flanges lay inside each other.  Girder of the
// defaults: welded I 1000 x 8, flanges 400 x 15, no welds; two stiffeners from 300 mm.
// The half I stands also on the fatigue variant's HE 400 A (two from 100 mm, both faces).
// Hand values of the least width b:
//   flat bar 150 x 20:                    b = t_w = 20
//   half I h 150, t_w 10, flange 108 x 12: b = b_f = 108 (the stem's 10 lies inside)
//   T h 120, t_w 12, flange 80 x 10:       b = b_f = 80
//   angle h 100, t_w 10, leg 60 x 10:      b = 60 (the leg runs from the stem's outer face
//                                          b_f = 60 one way, the same way on every stiffener)
//   U back h 100, legs 60 x 8:             b = h = 100 (legs on the plate, their outer faces)
//   trapezoid h 100, walls 6, b_f 60, foot 160 on the 8 mm web: tan alpha = (160 - 60) / 2 / 100
//                                          = 0.5, b = 160 + 8 * 0.5 = 164 (walls carried to the
//                                          web's centre plane, where the model joins them)
TEST_F(Validation, StiffenersCloserThanTheirOutlineAreRefused) {
    struct Shape {
        const char* what;
        ProfileRecord profile;
        double width;  // b, by hand
    };
    const Shape shapes[] = {
        {"flat bar", Make_Profile(PROFILE_FLAT_BAR, 150, 20, 0, 0, 0, 0), 20.0},
        {"half I", Make_Profile(PROFILE_HALF_I, 150, 10, 108, 12, 0, 0), 108.0},
        {"T", Make_Profile(PROFILE_T, 120, 12, 80, 10, 0, 0), 80.0},
        {"angle", Make_Profile(PROFILE_ANGLE, 100, 10, 60, 10, 0, 0), 60.0},
        {"U", Make_Profile(PROFILE_U, 100, 8, 60, 8, 60, 8), 100.0},
        {"trapezoid", Make_Profile(PROFILE_TRAPEZOID, 100, 6, 60, 6, 160, 0), 164.0},
    };
    for (const Shape& shape : shapes) {
        // below, touching, clear by 1 mm; on one face and on both (each face holds the same set)
        for (double spacing : {shape.width - 1.0, shape.width, shape.width + 1.0}) {
            for (int side : {STIFFENER_RIGHT, STIFFENER_BOTH_SIDES}) {
                Defaults(160);
                Web_Stiffeners(record, 2, 300.0, spacing);
                // the fatigue variant's web stiffeners pass the same step on its rolled girder
                if (side == STIFFENER_BOTH_SIDES && shape.profile.type == PROFILE_HALF_I) {
                    Defaults(162);
                    Web_Stiffeners(record, 2, 100.0, spacing);
                }
                record.stiffener_groups[0].profile = shape.profile;
                record.stiffener_groups[0].side = side;
                Reset_Platform();
                Reset_OLI_Writer();
                PrintListCapture capture;
                const int result = Check_Position_Input(&record, capture.stream(), 0, 1);
                std::vector<std::string> gap_lines;
                for (const std::string& line : Error_Lines(Lines_Of(capture)))
                    if (line.find("voneinander") != std::string::npos) gap_lines.push_back(line);
                char text[200];
                std::snprintf(text, sizeof text,
                              "Fehler: Abstand der Längssteifen voneinander d╬\\st╬r = %.1f mm nicht größer als "_cp
                              "die Breite der Steife b = %.1f mm, die Steifen überlappen sich"_cp,
                              spacing, shape.width);
                const bool refused = spacing < shape.width + 0.5;
                EXPECT_EQ(gap_lines, refused ? std::vector<std::string>{Error(text)} : std::vector<std::string>{})
                    << shape.what << " " << spacing << " side " << side;
                if (refused) {
                    EXPECT_EQ(result, 1) << shape.what << " " << spacing;
                }
                // the record keeps what was entered
                EXPECT_EQ(record.stiffener_groups[0].spacing, spacing) << shape.what;
                Application145Flag = 0;
            }
        }
    }
}

// The first and the last web stiffener stand clear of the flanges with their whole outline, not
// only their foot: a half I's flange at 30 mm from the flange's inner face was computed although
// it reached 24 mm into the flange.  Least distance of the stiffener's position from the girder's
// outer face: t_f + c + e, c the root radius or the fillet weld's leg a·√2 at the web's root, e
// how far the outline reaches from the stiffener's position; touching is refused as well.  Girder
// of the defaults: welded I 1000 x 8, flanges 400 x 15 (t_f = 15), no welds (c = 0).  By hand:
//   flat bar 150 x 20:                     e = t_w/2 = 10                  least 15 + 10 = 25
//   half I h 150, t_w 10, flange 108 x 12:  e = 108/2 = 54                  least 15 + 54 = 69
//   T h 120, t_w 12, flange 80 x 10:        e = 80/2 = 40                   least 55
//   angle h 100, t_w 10, leg 60 x 10:       e = 60 - 10/2 = 55 (the leg beyond the stem's centre
//                                           line, towards either flange)   least 70
//   U back h 100, legs 60 x 8:              e = 100/2 = 50                  least 65
//   trapezoid h 100, walls 6, b_f 60, foot 160 on the 8 mm web: tan alpha = (160 - 60)/2/100 = 0.5,
//                                           e = (160 + 8 * 0.5)/2 = 82      least 97
//   half I as above, fillet welds a = 5:    c = 5 * sqrt(2) = 7.07          least 15 + 7.07 + 54 = 76.07
// One stiffener at d_st,0: refused at the top from d_st,0 <= least, at the bottom from
// 1000 - d_st,0 <= least.
TEST_F(Validation, StiffenerOutlinesReachingIntoAFlangeAreRefused) {
    struct Shape {
        const char* what;
        ProfileRecord profile;
        double weld;   // throat a of the girder's web-to-flange fillet welds
        double c;      // by hand
        double e;      // by hand
        double least;  // t_f + c + e, by hand
    };
    const Shape shapes[] = {
        {"flat bar", Make_Profile(PROFILE_FLAT_BAR, 150, 20, 0, 0, 0, 0), 0.0, 0.0, 10.0, 25.0},
        {"half I", Make_Profile(PROFILE_HALF_I, 150, 10, 108, 12, 0, 0), 0.0, 0.0, 54.0, 69.0},
        {"T", Make_Profile(PROFILE_T, 120, 12, 80, 10, 0, 0), 0.0, 0.0, 40.0, 55.0},
        {"angle", Make_Profile(PROFILE_ANGLE, 100, 10, 60, 10, 0, 0), 0.0, 0.0, 55.0, 70.0},
        {"U", Make_Profile(PROFILE_U, 100, 8, 60, 8, 60, 8), 0.0, 0.0, 50.0, 65.0},
        {"trapezoid", Make_Profile(PROFILE_TRAPEZOID, 100, 6, 60, 6, 160, 0), 0.0, 0.0, 82.0, 97.0},
        {"half I, welded girder", Make_Profile(PROFILE_HALF_I, 150, 10, 108, 12, 0, 0), 5.0, 7.0711, 54.0, 76.0711},
    };
    for (const Shape& shape : shapes) {
        for (int top : {1, 0}) {
            // inside by 1 mm, touching, clear by 1 mm
            for (double delta : {-1.0, 0.0, 1.0}) {
                Defaults(160);
                record.girder_profile.a_o = record.girder_profile.a_u = shape.weld;
                record.girder_profile.butt_o = record.girder_profile.butt_u = 0;
                const double clear = shape.least + delta;
                Web_Stiffeners(record, 1, top ? clear : 1000.0 - clear, 0.0);
                record.stiffener_groups[0].profile = shape.profile;
                Reset_Platform();
                Reset_OLI_Writer();
                PrintListCapture capture;
                const int result = Check_Position_Input(&record, capture.stream(), 0, 1);
                std::vector<std::string> lines;
                for (const std::string& line : Error_Lines(Lines_Of(capture)))
                    if (line.find("zum Obergurt") != std::string::npos || line.find("zum Untergurt") != std::string::npos)
                        lines.push_back(line);
                char text[300];
                if (top)
                    std::snprintf(text, sizeof text,
                                  "Fehler: Abstand der Längssteife zum Obergurt d╬\\st,0╬r = %.1f mm nicht größer als "_cp
                                  "t╬\\f╬r + c + e = 15.0 + %.1f + %.1f = %.1f mm, die Steife reicht in den Gurt"_cp,
                                  clear, shape.c, shape.e, shape.least);
                else
                    std::snprintf(text, sizeof text,
                                  "Fehler: Abstand der Längssteife zum Untergurt h - d╬\\st,0╬r - (n - 1)%sd╬\\st╬r = "_cp
                                  "%.1f mm nicht größer als t╬\\f╬r + c + e = 15.0 + %.1f + %.1f = %.1f mm, die Steife "_cp
                                  "reicht in den Gurt"_cp,
                                  kDot.c_str(), clear, shape.c, shape.e, shape.least);
                const bool refused = delta < 0.5;
                EXPECT_EQ(lines, refused ? std::vector<std::string>{Error(text)} : std::vector<std::string>{})
                    << shape.what << " top " << top << " delta " << delta;
                if (refused) {
                    EXPECT_EQ(result, 1) << shape.what << " top " << top << " delta " << delta;
                }
                // the record keeps what was entered
                EXPECT_EQ(record.stiffener_groups[0].first_distance, top ? clear : 1000.0 - clear) << shape.what;
                Application145Flag = 0;
            }
        }
    }
}
