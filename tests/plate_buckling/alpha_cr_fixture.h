// A steel panel 1000 x 1000 x 10 mm with an empty stiffener group for alpha_cr from the
// eigenvalue tool, the formula library's stiffener values replaced by the test's own, and
// everything the tool keeps between calls reset after each test.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/base.h"
#include "eigen_fixture.h"
#include "plate_buckling/eigen/alpha_cr_model.h"
#include "plate_buckling/plate_buckling.h"

class AlphaCrPanel : public ::testing::Test {
protected:
    explicit AlphaCrPanel(StiffenerSecondMomentFunction second_moment) : second_moment_(second_moment) {}
    PlateRecord plate;
    BucklingStiffenerGroup group;

    void SetUp() override {
        Set_Batch_Refresh_Flag(1);
        Reset_Eigenvalue_Cache();
        Set_Eigen_Tool_Stiffener_Formulas(second_moment_, nullptr);
        Reset_Plate_Record(&plate);
        plate.thickness = 10.0, plate.width = 1000.0, plate.length = 1000.0;
        std::memset(&group, 0, sizeof group);
        Reset_Profile_Record(&group.stiffener);
    }
    void TearDown() override {
        Set_Alpha_Cr_Max_Block_Order(0);
        Set_Eigen_Tool_Stiffener_Formulas(Calc_Stiffener_Second_Moment, Calc_Stiffener_Plate_Strip_Width);
        Reset_Eigenvalue_Cache();
        Release_Eigen_Tool_Workspace();
        Set_Batch_Refresh_Flag(0);
    }
    // Flat bars h x t_w of S235 at the spacings (mm, the first from the panel's edge).
    void Flat_Bars(double h, double t_w, const std::vector<double>& spacings) {
        group.count = static_cast<int>(spacings.size());
        group.stiffener.type = PROFILE_FLAT_BAR;
        group.stiffener.h = h, group.stiffener.t_w = t_w;
        group.stiffener.A = h * t_w;
        group.stiffener.I_T = h * t_w * t_w * t_w / 3.0;
        group.stiffener.material.f_y = 235.0;
        for (std::size_t i = 0; i < spacings.size(); ++i) group.distance[i] = spacings[i];
    }

private:
    StiffenerSecondMomentFunction second_moment_;
};
