// The analysis driver against section values worked out by hand: area, second moments,
// principal angle, torsion constant (sum L t^3 / 3 for open walls, Bredt for closed cells),
// warping constant, shear centre and plastic moduli of the usual shapes, in the outline
// analysis (exact plate outlines, so the second moments are those of the rectangles) and the
// classic analysis (thin lines on their centre lines); plus the failure codes.
#include "section_engine/dwqb_analysis.h"
#include "section_engine/dwqb_elastic.h"
#include "section_engine/dwqb_results.h"
#include "section_engine/dwqb_section_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace dwqb_test;

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// Expected values; NaN where a case does not check a value.
struct Expect {
    double A, Iy, Iz, Iyz, It, Iw, yM, zM, Wply, Wplz;
};

struct Case {
    Section section;
    int outline;
    Expect e;
    double rel;  // relative tolerance of A and the second moments
};

void Near(const char* what, double got, double want, double tol, const std::string& name) {
    if (std::isnan(want)) return;
    EXPECT_NEAR(got, want, tol) << name << ": " << what;
}

void Check(const Case& c) {
    const std::string name = c.section.name + (c.outline ? " (outline)" : " (classic)");
    ASSERT_EQ(Analyse(c.section, c.outline), DWQB_STATUS_OK) << name;
    const DWQBResults& r = Get_DWQB_Model()->results;
    const Expect& e = c.e;
    const double scale = std::max(std::fabs(e.Iy), std::fabs(e.Iz));
    Near("A", r.A, e.A, c.rel * e.A, name);
    Near("I_y", r.I_y, e.Iy, c.rel * scale, name);
    Near("I_z", r.I_z, e.Iz, c.rel * scale, name);
    Near("I_yz", r.I_yz, e.Iyz, c.rel * scale, name);
    Near("I_t", r.I_t, e.It, 1e-9 * e.It, name);
    const double Iw_tol = std::max(1e-7 * std::fabs(e.Iw), 1e-6 * scale);
    Near("I_w", r.I_w, e.Iw, Iw_tol, name);
    Near("y_M", r.y_M, e.yM, 1e-9 * std::sqrt(scale), name);
    Near("z_M", r.z_M, e.zM, 1e-9 * std::sqrt(scale), name);
    // The area-halving search stops within 1e-4 A of the split.
    Near("W_pl,y", r.W_pl_y, e.Wply, 1e-3 * e.Wply, name);
    Near("W_pl,z", r.W_pl_z, e.Wplz, 1e-3 * e.Wplz, name);
}

}  // namespace

TEST(DwqbAnalysis, OpenSectionsAgainstClosedForms) {
    // I: b = 20, h = 40 between flange centre lines, tf = 1, tw = 0.5.
    const double b = 20, h = 40, tf = 1, tw = 0.5;
    PolygonValues I_exact;
    I_exact.AddRectangle(-b / 2, h / 2 - tf / 2, b / 2, h / 2 + tf / 2);
    I_exact.AddRectangle(-b / 2, -h / 2 - tf / 2, b / 2, -h / 2 + tf / 2);
    I_exact.AddRectangle(-tw / 2, -h / 2 + tf / 2, tw / 2, h / 2 - tf / 2);
    const double I_It = (2 * b * tf * tf * tf + h * tw * tw * tw) / 3;                   // 15
    const double I_Iw = tf * b * b * b / 12 * h * h / 2;                                 // I_z,flange h^2 / 2
    const double I_Wply = 2 * b * tf * h / 2 + tw * h * h / 4, I_Wplz = 2 * tf * b * b / 4;

    // Channel of the same plates, web on the z axis: e = 3 b^2 tf / (6 b tf + h tw).
    PolygonValues C_exact;
    C_exact.AddRectangle(-tw / 2, -h / 2 - tf / 2, tw / 2, h / 2 + tf / 2);
    C_exact.AddRectangle(tw / 2, h / 2 - tf / 2, b, h / 2 + tf / 2);
    C_exact.AddRectangle(tw / 2, -h / 2 - tf / 2, b, -h / 2 + tf / 2);
    const double C_e = 3 * b * b * tf / (6 * b * tf + h * tw);
    const double C_Iw = tf * b * b * b * h * h / 12 * (3 * b * tf + 2 * h * tw) / (6 * b * tf + h * tw);
    const double C_ys = 2 * b * tf * b / 2 / (2 * b * tf + h * tw);
    // Area-halving cut y = m through the flanges: web area + 2 tf m = half the area.
    const double C_m = ((2 * b * tf + h * tw) / 2 - h * tw) / (2 * tf);
    const double C_Wplz = h * tw * C_m + tf * C_m * C_m + tf * (b - C_m) * (b - C_m);

    // Angle, legs a = 10 along y and c = 6 along z, t = 0.4: shear centre in the corner.
    const double a = 10, c = 6, t = 0.4;
    PolygonValues L_exact;
    L_exact.AddRectangle(-t / 2, -t / 2, a, t / 2);
    L_exact.AddRectangle(-t / 2, t / 2, t / 2, c);
    const double L_A = (a + c) * t, L_ys = a * a * t / 2 / L_A, L_zs = c * c * t / 2 / L_A;
    // Plastic cuts: z = m inside the horizontal leg's thickness, y = 2 through that leg.
    const double L_zpl = (c * t) / (2 * a + 2 * t);
    const double L_Wply = L_zpl * a * t + L_zpl * L_zpl / 2 * t + (c - L_zpl) * (c - L_zpl) / 2 * t;
    const double L_Wplz = c * t * 2 + t * 2 * 2 / 2 + t * 8 * 8 / 2;

    // T: flange 12 x 1 at z = 20, web 0.6 from z = 0: shear centre at the junction.
    const double bf = 12, tT = 1, hT = 20, twT = 0.6;
    PolygonValues T_exact;
    T_exact.AddRectangle(-bf / 2, hT - tT / 2, bf / 2, hT + tT / 2);
    T_exact.AddRectangle(-twT / 2, 0, twT / 2, hT - tT / 2);
    const double T_A = bf * tT + hT * twT, T_zs = (bf * tT * hT + hT * twT * hT / 2) / T_A;
    // z_pl inside the flange thickness: tw m + bf (m + tf/2 - h) = tw (h - m) + bf (h + tf/2 - m).
    const double T_zpl = (bf * (hT - tT / 2) + bf * (hT + tT / 2) + twT * hT) / (2 * bf + 2 * twT);
    const double T_Wply = bf * tT * (hT - T_zpl) + twT * T_zpl * T_zpl / 2 + twT * (hT - T_zpl) * (hT - T_zpl) / 2;

    const Case cases[] = {
        {ISection(b, h, tf, tw), 1, {I_exact.A, I_exact.Iy(), I_exact.Iz(), 0, I_It, I_Iw, 0, 0, I_Wply, I_Wplz}, 1e-9},
        {ISection(b, h, tf, tw), 0,
         {2 * b * tf + h * tw, 2 * b * tf * h * h / 4 + tw * h * h * h / 12, 2 * tf * b * b * b / 12, 0, I_It, I_Iw, 0, 0, I_Wply, I_Wplz},
         1e-9},
        {Channel(b, h, tf, tw), 1, {C_exact.A, C_exact.Iy(), C_exact.Iz(), 0, I_It, C_Iw, -C_e, 0, I_Wply, C_Wplz}, 1e-9},
        {Channel(b, h, tf, tw), 0,
         {2 * b * tf + h * tw, 2 * b * tf * h * h / 4 + tw * h * h * h / 12,
          2 * tf * b * b * b / 3 - (2 * b * tf + h * tw) * C_ys * C_ys, 0, I_It, C_Iw, -C_e, 0, I_Wply, C_Wplz},
         1e-9},
        {Angle(a, c, t), 1, {L_exact.A, L_exact.Iy(), L_exact.Iz(), L_exact.Iyz_c(), (a + c) * t * t * t / 3, 0, 0, 0, L_Wply, L_Wplz}, 1e-9},
        {Angle(a, c, t), 0,
         {L_A, t * c * c * c / 3 - L_A * L_zs * L_zs, t * a * a * a / 3 - L_A * L_ys * L_ys, -L_A * L_ys * L_zs, (a + c) * t * t * t / 3, 0, 0, 0,
          L_Wply, L_Wplz},
         1e-9},
        {TSection(bf, tT, hT, twT), 1,
         {T_exact.A, T_exact.Iy(), T_exact.Iz(), 0, (bf * tT * tT * tT + hT * twT * twT * twT) / 3, 0, 0, hT, T_Wply, kNone}, 1e-9},
        {TSection(bf, tT, hT, twT), 0,
         {T_A, bf * tT * (hT - T_zs) * (hT - T_zs) + twT * hT * hT * hT / 12 + hT * twT * (hT / 2 - T_zs) * (hT / 2 - T_zs),
          tT * bf * bf * bf / 12, 0, (bf * tT * tT * tT + hT * twT * twT * twT) / 3, 0, 0, hT, T_Wply, kNone},
         1e-9},
    };
    for (const Case& k : cases) Check(k);
}

TEST(DwqbAnalysis, PrincipalAxesOfTheAngle) {
    // The principal axes are where the product of inertia vanishes; I_1 is the moment about
    // eta, alpha within [-pi/4, pi/4].
    for (int outline : {0, 1}) {
        ASSERT_EQ(Analyse(Angle(10, 6, 0.4), outline), DWQB_STATUS_OK);
        const DWQBResults& r = Get_DWQB_Model()->results;
        const double c = std::cos(r.alpha), s = std::sin(r.alpha);
        EXPECT_LE(std::fabs(r.alpha), kPi / 4);
        EXPECT_NEAR(s * c * (r.I_y - r.I_z) + (c * c - s * s) * r.I_yz, 0.0, 1e-9 * r.I_z) << outline;
        EXPECT_NEAR(r.I_1, c * c * r.I_y + s * s * r.I_z - 2 * s * c * r.I_yz, 1e-9 * r.I_z) << outline;
        EXPECT_NEAR(r.I_1 + r.I_2, r.I_y + r.I_z, 1e-9 * r.I_z) << outline;
        EXPECT_NEAR(r.I_p, r.I_1 + r.I_2, 1e-9 * r.I_z) << outline;
    }
    // An I turned by 60 degrees: alpha is reported as -30 degrees with I_1 the smaller moment.
    Section turned = ISection(20, 40, 1, 0.5);
    const double phi = kPi / 3;
    for (Node& n : turned.nodes) {
        const double y = n.y * std::cos(phi) - n.z * std::sin(phi);
        n.z = n.y * std::sin(phi) + n.z * std::cos(phi);
        n.y = y;
    }
    ASSERT_EQ(Analyse(turned, 0), DWQB_STATUS_OK);
    const DWQBResults& r = Get_DWQB_Model()->results;
    EXPECT_NEAR(r.alpha, -kPi / 6, 1e-12);
    EXPECT_NEAR(r.I_1, 2 * 20 * 20 * 20 / 12.0, 1e-9);
    EXPECT_NEAR(r.I_2, 2 * 20 * 400 + 0.5 * 64000 / 12.0, 1e-8);
}

TEST(DwqbAnalysis, ClosedSectionsWithBredtTorsion) {
    // Box b x h (centre lines), flanges tf, webs tw: I_t = 4 A_m^2 / (sum ds/t) plus the open
    // walls; the warping ordinates run linearly with the slopes r - psi/t (psi the Bredt
    // circulation 2 A_m / sum ds/t), which gives I_w by hand.
    const double b = 20, h = 40, tf = 1, tw = 0.5;
    const double Am = b * h, ds_t = 2 * b / tf + 2 * h / tw, psi = 2 * Am / ds_t;
    const double It = 4 * Am * Am / ds_t + (2 * b * tf * tf * tf + 2 * h * tw * tw * tw) / 3;
    const double kf = h / 2 - psi / tf, kw = b / 2 - psi / tw;
    const double Iw = 2 * tf * kf * kf * b * b * b / 12 + 2 * tw * kw * kw * h * h * h / 12;
    PolygonValues box;
    box.AddRectangle(-(b + tw) / 2, -(h + tf) / 2, (b + tw) / 2, (h + tf) / 2);
    box.Add({{-(b - tw) / 2, -(h - tf) / 2}, {(b - tw) / 2, -(h - tf) / 2}, {(b - tw) / 2, (h - tf) / 2}, {-(b - tw) / 2, (h - tf) / 2}},
            -1.0);
    const double Wply = 2 * b * tf * h / 2 + 2 * tw * h * h / 4, Wplz = 2 * h * tw * b / 2 + 2 * tf * b * b / 4;

    // Tube of radius R: I_t = 2 pi R^3 t (Bredt) + 2 pi R t^3 / 3, no warping.  Its outline is a
    // polygon of the arcs (subdivided for an arc height tolerance of 0.001), so area and
    // second moment come within 0.5 % of the circle.
    const double R = 10, t = 0.5;
    const double tube_I = kPi / 4 * (std::pow(R + t / 2, 4) - std::pow(R - t / 2, 4));

    const Case cases[] = {
        {Box(b, h, tf, tw), 1, {box.A, box.Iy(), box.Iz(), 0, It, Iw, 0, 0, Wply, Wplz}, 1e-9},
        {Box(b, h, tf, tw), 0,
         {2 * b * tf + 2 * h * tw, 2 * b * tf * h * h / 4 + 2 * tw * h * h * h / 12, 2 * tf * b * b * b / 12 + 2 * h * tw * b * b / 4, 0, It, Iw,
          0, 0, Wply, Wplz},
         1e-9},
        {Tube(R, t, 8), 1, {2 * kPi * R * t, tube_I, tube_I, 0, 2 * kPi * R * R * R * t + 2 * kPi * R * t * t * t / 3, 0, 0, 0, kNone, kNone},
         5e-3},
        {Tube(R, t, 2), 1, {2 * kPi * R * t, tube_I, tube_I, 0, 2 * kPi * R * R * R * t + 2 * kPi * R * t * t * t / 3, 0, 0, 0, kNone, kNone},
         5e-3},
    };
    for (const Case& k : cases) Check(k);

    // Two cells side by side: the middle web shares both circulations.  With equal cells and
    // walls t: F = [[a, -m], [-m, a]], the torsion terms 2 A_cell each, so the circulations are
    // 2 A_cell / (a - m) and I_t = 2 (2 A_cell) psi + open walls.
    const double w = 10, ht = 8, tt = 0.3;
    Section two{"two cells", {{1, -w, 0}, {2, 0, 0}, {3, w, 0}, {4, w, ht}, {5, 0, ht}, {6, -w, ht}},
                {{1, 1, 2, tt}, {2, 2, 3, tt}, {3, 3, 4, tt}, {4, 4, 5, tt}, {5, 5, 6, tt}, {6, 6, 1, tt}, {7, 2, 5, tt}}};
    const double cell_a = (2 * w + 2 * ht) / tt, shared = ht / tt, cell_psi = 2 * w * ht / (cell_a - shared);
    const double two_It = 2 * (2 * w * ht) * cell_psi + (4 * w + 3 * ht) * tt * tt * tt / 3;
    for (int outline : {0, 1}) {
        ASSERT_EQ(Analyse(two, outline), DWQB_STATUS_OK) << outline;
        EXPECT_NEAR(Get_DWQB_Model()->results.I_t, two_It, 1e-9 * two_It) << outline;
        EXPECT_NEAR(Get_DWQB_Model()->results.y_M, 0.0, 1e-9) << outline;
    }
    EXPECT_EQ(Get_DWQB_Model()->cell_count, 2);
}

TEST(DwqbAnalysis, SeparatePartsAndRolledSections) {
    // Two separate flat plates b1, b2 at z = +-h/2 act in torsion like a mono-symmetric I
    // without web: the shear centre divides h in the ratio of the plates' lateral stiffnesses
    // I_i = t b_i^3 / 12, and I_w = h^2 I_1 I_2 / (I_1 + I_2).
    const double b1 = 20, b2 = 10, h = 40, t = 1;
    const double I1 = t * b1 * b1 * b1 / 12, I2 = t * b2 * b2 * b2 / 12;
    PolygonValues plates;
    plates.AddRectangle(-b1 / 2, h / 2 - t / 2, b1 / 2, h / 2 + t / 2);
    plates.AddRectangle(-b2 / 2, -h / 2 - t / 2, b2 / 2, -h / 2 + t / 2);
    // Plastic cut z = m inside the upper plate (areas 20 and 10): W = 20 |20 - m| + 10 |20 + m|.
    const double zpl = h / 2 - t / 2 + (b1 + b2) * t / 2 / b1 - b2 * t / b1;
    const Case parts{TwoPlates(b1, b2, h, t), 1,
                     {plates.A, plates.Iy(), plates.Iz(), 0, (b1 + b2) * t * t * t / 3, h * h * I1 * I2 / (I1 + I2), 0,
                      -h / 2 + h * I1 / (I1 + I2), b1 * t * (h / 2 - zpl) + b2 * t * (h / 2 + zpl), t * (b1 * b1 + b2 * b2) / 4},
                     1e-9};
    Check(parts);
    const DWQBResultNode* root = Get_DWQB_Result_Buffer()->root;
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->count, 2);
    // The classic analysis needs a connected model.
    EXPECT_EQ(Analyse(TwoPlates(b1, b2, h, t), 0), DWQB_STATUS_DISCONNECTED);

    // Rolled I with root radii (an HEB 300 in cm): the exact shape's values by a second
    // method (a polygon of the outline with finely divided quarter circles), and the
    // catalogue's warping constant 1688e3 cm^6.
    const double B = 30, H = 30, TF = 1.9, TW = 1.1, r = 2.7;
    PolygonValues heb;
    std::vector<std::pair<double, double>> p;
    auto fillet = [&](double cy, double cz, double a0) {  // quarter circle about (cy, cz)
        for (int k = 0; k <= 400; ++k) {
            const double a = a0 - kPi / 2 * k / 400;
            p.push_back({cy + r * std::cos(a), cz + r * std::sin(a)});
        }
    };
    const double zi = H / 2 - TF, yw = TW / 2;
    p = {{-B / 2, -H / 2}, {B / 2, -H / 2}, {B / 2, -zi}};
    fillet(yw + r, -zi + r, -kPi / 2);
    fillet(yw + r, zi - r, kPi);
    p.insert(p.end(), {{B / 2, zi}, {B / 2, H / 2}, {-B / 2, H / 2}, {-B / 2, zi}});
    fillet(-yw - r, zi - r, kPi / 2);
    fillet(-yw - r, -zi + r, 0.0);
    p.push_back({-B / 2, -zi});
    heb.Add(p);
    const double heb_A = 2 * B * TF + (H - 2 * TF) * TW + (4 - kPi) * r * r;
    EXPECT_NEAR(heb.A, heb_A, 1e-4 * heb_A);  // the polygon itself
    ASSERT_EQ(Analyse(ISection(B, H - TF, TF, TW, r), 1), DWQB_STATUS_OK);
    const DWQBResults& res = Get_DWQB_Model()->results;
    EXPECT_NEAR(res.A, heb_A, 1e-4 * heb_A);
    EXPECT_NEAR(res.I_y, heb.Iy(), 2e-4 * heb.Iy());
    EXPECT_NEAR(res.I_z, heb.Iz(), 2e-4 * heb.Iz());
    EXPECT_NEAR(res.I_w, 1688e3, 1e-3 * 1688e3);
    EXPECT_NEAR(res.I_t, (2 * B * TF * TF * TF + (H - TF) * TW * TW * TW) / 3, 1e-9);
}

TEST(DwqbAnalysis, PlasticModulusOfARectangle) {
    // One plate b x h standing on the z axis: W_pl,y = b h^2 / 4 in both analyses.
    const double b = 2, h = 30;
    const Section plate{"plate", {{1, 0, -h / 2}, {2, 0, h / 2}}, {{1, 1, 2, b}}};
    for (int outline : {0, 1}) {
        ASSERT_EQ(Analyse(plate, outline), DWQB_STATUS_OK);
        EXPECT_NEAR(Get_DWQB_Model()->results.W_pl_y, b * h * h / 4, 1e-9) << outline;
        EXPECT_NEAR(Get_DWQB_Model()->results.z_pl, 0.0, 1e-9) << outline;
    }
}

TEST(DwqbAnalysis, ClassicAndOutlineAgreeForThinSections) {
    // Walls of 0.01 on sections 20 x 40: the outline regions differ from the centre-line strips
    // by terms of the order t / h; torsion, warping and shear centre use the centre lines in
    // both analyses and agree exactly.
    const double t = 0.01;
    const Section sections[] = {ISection(20, 40, t, t), Channel(20, 40, t, 0.7 * t), Box(20, 40, t, t), Angle(10, 6, t),
                                TSection(12, t, 20, t)};
    for (const Section& s : sections) {
        ASSERT_EQ(Analyse(s, 0), DWQB_STATUS_OK) << s.name;
        const DWQBResults classic = Get_DWQB_Model()->results;
        ASSERT_EQ(Analyse(s, 1), DWQB_STATUS_OK) << s.name;
        const DWQBResults& o = Get_DWQB_Model()->results;
        const double I = std::max(classic.I_y, classic.I_z);
        EXPECT_NEAR(o.A, classic.A, 1e-3 * classic.A) << s.name;
        EXPECT_NEAR(o.y_s, classic.y_s, 1e-3) << s.name;
        EXPECT_NEAR(o.z_s, classic.z_s, 1e-3) << s.name;
        EXPECT_NEAR(o.I_y, classic.I_y, 1e-3 * I) << s.name;
        EXPECT_NEAR(o.I_z, classic.I_z, 1e-3 * I) << s.name;
        EXPECT_NEAR(o.I_yz, classic.I_yz, 1e-3 * I) << s.name;
        EXPECT_NEAR(o.alpha, classic.alpha, 1e-3) << s.name;
        EXPECT_NEAR(o.I_t, classic.I_t, 1e-9 * classic.I_t) << s.name;
        EXPECT_NEAR(o.I_w, classic.I_w, 1e-7 * std::max(classic.I_w, I)) << s.name;
        EXPECT_NEAR(o.y_M, classic.y_M, 1e-7) << s.name;
        EXPECT_NEAR(o.z_M, classic.z_M, 1e-7) << s.name;
        EXPECT_NEAR(o.W_pl_y, classic.W_pl_y, 1e-3 * classic.W_pl_y) << s.name;
        EXPECT_NEAR(o.omega_max, classic.omega_max, 1e-6 * (1 + classic.omega_max)) << s.name;
    }
}

TEST(DwqbAnalysis, FailuresLeaveTheCallersResults) {
    struct Fail {
        const char* name;
        Section section;
        int outline;
        int status;
    };
    // A ladder of 100 cells exceeds the 99 torsion circulations of the classic analysis.
    Section ladder{"ladder", {}, {}};
    for (int i = 0; i <= 100; ++i) {
        ladder.nodes.push_back({2 * i + 1, double(i), 0});
        ladder.nodes.push_back({2 * i + 2, double(i), 1});
        ladder.lines.push_back({1000 + i, 2 * i + 1, 2 * i + 2, 0.1});
        if (i < 100) {
            ladder.lines.push_back({2000 + i, 2 * i + 1, 2 * i + 3, 0.1});
            ladder.lines.push_back({3000 + i, 2 * i + 2, 2 * i + 4, 0.1});
        }
    }
    // A hub with 101 spokes exceeds the 100 lines the topology orders at a node.
    Section hub{"hub", {{0, 0, 0}}, {}};
    for (int i = 1; i <= 101; ++i) {
        hub.nodes.push_back({i, 10 * std::cos(i * 0.06), 10 * std::sin(i * 0.06)});
        hub.lines.push_back({i, 0, i, 0.1});
    }
    const Fail cases[] = {
        {"no lines", {"", {{1, 0, 0}}, {}}, 1, DWQB_STATUS_EMPTY},
        {"zero length", {"", {{1, 0, 0}, {2, 0, 0}}, {{1, 1, 2, 1}}}, 1, DWQB_STATUS_ZERO_LENGTH},
        {"zero thickness", {"", {{1, 0, 0}, {2, 1, 0}}, {{1, 1, 2, 0}}}, 0, DWQB_STATUS_ZERO_THICKNESS},
        {"unknown node", {"", {{1, 0, 0}, {2, 1, 0}}, {{1, 1, 3, 1}}}, 1, DWQB_STATUS_UNKNOWN_NODE},
        {"separate parts, classic", TwoPlates(10, 10, 10, 1), 0, DWQB_STATUS_DISCONNECTED},
        {"100 cells, classic", ladder, 0, DWQB_STATUS_LIMIT},
        {"101 lines at a node", hub, 1, DWQB_STATUS_LIMIT},
    };
    for (const Fail& f : cases) {
        Reset_DWQB_Model();
        DWQBModel* m = Get_DWQB_Model();
        m->DWQBOutlineMode = f.outline;
        m->results.A = 123.0;  // the caller's values
        m->results.I_y = 456.0;
        for (const Node& n : f.section.nodes) Add_DWQB_Node(n.id, n.y, n.z);
        for (const Line& l : f.section.lines) Add_DWQB_Line_Thickness(l.id, l.a, l.e, l.t);
        testing::internal::CaptureStdout();
        EXPECT_EQ(Calc_DWQB_Model(), f.status) << f.name;
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(m->DWQBStatus, f.status) << f.name;
        EXPECT_EQ(m->results.A, 123.0) << f.name;
        EXPECT_EQ(m->results.I_y, 456.0) << f.name;
        // A failed model is not analysed again before a reset.
        EXPECT_EQ(Calc_DWQB_Model(), f.status) << f.name;
    }
    Reset_DWQB_Model();
    EXPECT_EQ(Calc_DWQB_Model(), DWQB_STATUS_EMPTY);
    // The ladder itself is fine for the outline analysis.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Analyse(ladder, 1), DWQB_STATUS_OK);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Get_DWQB_Model()->cell_count, 100);
}

TEST(DwqbAnalysis, GivenValuesAreKept) {
    // Option bits keep values the caller wrote into the results after the reset.
    for (int outline : {0, 1}) {
        Load(ISection(20, 40, 1, 0.5), outline);
        DWQBModel* m = Get_DWQB_Model();
        m->DWQBOptions = DWQB_OPTION_GIVEN_IT | DWQB_OPTION_GIVEN_IW | DWQB_OPTION_GIVEN_PLASTIC;
        m->results.I_t = 20.0;
        m->results.I_w = 600000.0;
        m->results.W_pl_y = 1100.0;
        m->results.W_pl_z = 210.0;
        ASSERT_EQ(Calc_DWQB_Model(), DWQB_STATUS_OK);
        EXPECT_EQ(m->results.I_t, 20.0) << outline;
        EXPECT_EQ(m->results.I_w, 600000.0) << outline;
        EXPECT_EQ(m->results.W_pl_y, 1100.0) << outline;
        EXPECT_EQ(m->results.W_pl_z, 210.0) << outline;
        EXPECT_NEAR(m->results.A, outline ? 59.5 : 60.0, 1e-9) << outline;
    }
    // Given elastic values: A, centroid, alpha, I_1, I_2 survive, I_y, I_z, I_yz follow.
    for (int outline : {0, 1}) {
        Load(Channel(20, 40, 1, 0.5), outline);
        DWQBModel* m = Get_DWQB_Model();
        m->DWQBOptions = DWQB_OPTION_GIVEN_ELASTIC;
        m->results.A = 70.0;
        m->results.y_s = 7.0;
        m->results.alpha = 0.1;
        m->results.I_1 = 20000.0;
        m->results.I_2 = 3000.0;
        ASSERT_EQ(Calc_DWQB_Model(), DWQB_STATUS_OK);
        const DWQBResults& r = m->results;
        EXPECT_EQ(r.A, 70.0);
        EXPECT_EQ(r.y_s, 7.0);
        EXPECT_EQ(r.alpha, 0.1);
        EXPECT_EQ(r.I_1, 20000.0);
        // I_y, I_z, I_yz turned back from the principal values.
        const double c = std::cos(0.1), s1 = std::sin(0.1);
        EXPECT_NEAR(r.I_y, 20000.0 * c * c + 3000.0 * s1 * s1, 1e-8) << outline;
        EXPECT_NEAR(r.I_yz, (3000.0 - 20000.0) * c * s1, 1e-8) << outline;
        EXPECT_NEAR(r.I_z0, r.I_z + 70.0 * 49.0, 1e-8) << outline;
    }
}

TEST(DwqbAnalysis, SummaryTorsionPiecesAndMeanFreeOrdinates) {
    ASSERT_EQ(Analyse(Channel(20, 40, 1, 0.5), 1), DWQB_STATUS_OK);
    const DWQBResults& r = Get_DWQB_Model()->results;
    DWQBSectionSummary s;
    ASSERT_EQ(Get_DWQB_Section_Summary(&s), 1);
    EXPECT_EQ(s.parts, 1);
    EXPECT_EQ(s.cells, 0);
    EXPECT_EQ(s.values[DWQB_SUM_A], r.A);
    EXPECT_EQ(s.values[DWQB_SUM_I_W], r.I_w);
    EXPECT_EQ(s.values[DWQB_SUM_Y_M], r.y_M);
    EXPECT_NEAR(s.values[DWQB_SUM_I_T], r.I_t, 1e-12);
    EXPECT_NEAR(s.values[DWQB_SUM_I_Z_RADIUS], std::sqrt(r.I_z / r.A), 1e-12);
    EXPECT_NEAR(s.values[DWQB_SUM_DY_M], r.y_M - r.y_s, 1e-12);
    // I_p about the shear centre: I_p + A (distance of M from the centroid)^2.
    EXPECT_NEAR(s.values[DWQB_SUM_I_PM], r.I_p + r.A * (r.y_M - r.y_s) * (r.y_M - r.y_s), 1e-9);
    // The ordinates of a single part are mean-free: int omega dA of the root is 0.
    DWQBResultNode* root = Get_DWQB_Result_Buffer()->root;
    EXPECT_NEAR(DWQB_Value(root, DWQB_V_INT_W), 0.0, 1e-9);
    // A lone tapered plate: the torsion piece with widened ends has no ends to widen,
    // L t_m (t_m^2 + dt^2 / 4) / 3.
    Reset_DWQB_Model();
    Get_DWQB_Model()->DWQBOutlineMode = 1;
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 0, 10);
    double v[DWQB_INPUT_VALUES] = {};
    v[DWQB_INPUT_T_A] = 1.0;
    v[DWQB_INPUT_T_E] = 0.6;
    Add_DWQB_Line(1, 0, 1, 2, v);
    ASSERT_EQ(Calc_DWQB_Model(), DWQB_STATUS_OK);
    const DWQBResultNode* leaf = Find_DWQB_Line(1)->leaf;
    EXPECT_NEAR(DWQB_Value(leaf, DWQB_V_IT_WIDENED), 10 * 0.8 * (0.64 + 0.16 / 4) / 3, 1e-12);
    EXPECT_NEAR(DWQB_Value(leaf, DWQB_V_IT_OPEN), 10 * 0.8 * (0.64 + 0.16 / 4) / 3, 1e-12);
    EXPECT_NEAR(Get_DWQB_Model()->results.A, 8.0, 1e-12);
    // Reset and nothing else: no summary.
    Reset_DWQB_Model();
    EXPECT_EQ(Get_DWQB_Section_Summary(&s), 0);
}
