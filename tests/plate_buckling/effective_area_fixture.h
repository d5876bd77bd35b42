// Fixture of the tests of the effective-area method of the plate-buckling check: loads and a run of
// the method on the worked girder, and the lines it printed.  The effective section is tested in
// effective_area_test.cpp, patch loading and the strength of each plate in
// effective_area_patch_test.cpp, shear buckling and the interactions in effective_area_shear_test.cpp.
//
// The worked girder (calc_fixture.h): welded I 1550, web 1500 × 10, flanges 400 × 25, S355
// (f_y = 355 N/mm² for t <= 40 mm, ε = 0.8136), a = 3000 mm, rigid end post, γM0 = 1.0,
// γM1 = 1.1, the "Deutschland" set (η = 1.2, m_2 = 0 in patch loading).  Gross section:
// A = 35 000 mm², z_s = 775 mm, I_y = 2·400·25·762.5² + 2·400·25³/12 + 10·1500³/12
// = 1.444 17·10¹⁰ mm⁴, W_el = 1.8634·10⁷ mm³.  σ_E = π²E/(12(1-ν²)) (t/b)² = 189 800 (t/b)².
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calc_fixture.h"
#include "plate_buckling/effective_area.h"
#include "plate_buckling/load_case_check.h"
#include "plate_buckling/reduced_stress_method.h"

class EffectiveArea : public CalcFixture {
protected:
    // M_Ed compressing the upper flange (kNm), V_Ed (kN), F_Ed on the upper flange over s_s = 200 (kN).
    void Load(double M_kNm, double V_kN = 0, double F_kN = 0) {
        calc->M_y_Ed = -M_kNm * 1e6;
        calc->V_z_Ed = V_kN * 1e3;
        calc->F_z_Ed = F_kN * 1e3;
        calc->s_s = 200;
    }
    int Run(int level = 0, int intermediate = 0) {
        return Check_Plate_Buckling_Effective_Area(calc.get(), level > 0 || stream_at_0 ? f() : nullptr, level, 0, 0,
                                                   intermediate);
    }
    bool Has_Line(const std::string& line) const {
        for (const std::string& l : Print_Lines())
            if (l == line) return true;
        return false;
    }
    // The two numbers after "╠╬\o╬r = " and "╠╬\u╬r = " in a line.
    static std::pair<double, double> Stresses_In(const std::string& line) {
        const std::string o = "╠╬\\o╬r = "_cp, u = "╠╬\\u╬r = "_cp;
        return {std::stod(line.substr(line.find(o) + o.size())), std::stod(line.substr(line.find(u) + u.size()))};
    }

    // The worked girder with its web thinned to 8 mm and one flat stiffener 250 × 25 whose centre
    // line lies 1000 mm below the upper flange.
    void Thin_Stiffened_Web() {
        Worked_Girder();
        calc->girder = Welded_I(1550, 8, 400, 25);
        Web_Stiffeners(1, Flat_Stiffener(250, 25), 1000, 0);
    }

    // The girder in a panel a long, γM0 = 1.0, γM1 = 1.1.
    void Girder_In_Panel(const ProfileRecord& girder, double a) {
        calc->girder = girder;
        calc->panel_length = a;
        calc->gamma_M0 = 1.0;
        calc->gamma_M1 = 1.1;
    }

    bool stream_at_0 = false;
};
