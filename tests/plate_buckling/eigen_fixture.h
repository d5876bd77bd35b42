// A simply supported steel plate for the eigenvalue tool's tests: model, one load case and
// options, released after each test (the tool's workspace too).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "plate_buckling/plate_buckling.h"

// Steel: E = 210000 N/mm2, nu = 0.3; the tool's units are cm and kN/m2.
constexpr double kSteelE = 210000.0;
constexpr double kSteelNu = 0.3;
constexpr double kPi = 3.14159265358979323846;

// Euler stress of a plate strip, sigma_E = pi^2 E t^2 / (12 (1 - nu^2) b^2) (N/mm2; t, b in cm).
inline double Euler_Stress(double t, double b) {
    return kPi * kPi * kSteelE / (12.0 * (1.0 - kSteelNu * kSteelNu)) * (t / b) * (t / b);
}

// A flat bar h x t_w standing on a plate strip b x t: the second moment of both about their common
// centroid (parallel axes), the tests' stand-in for the formula library's stiffener values.
inline double Flat_Bar_On_Strip_Inertia(const ProfileRecord* p, double b, double t) {
    const double A1 = p->h * p->t_w, z1 = t + p->h / 2.0, A2 = b * t, z2 = t / 2.0;
    const double z = (A1 * z1 + A2 * z2) / (A1 + A2);
    return p->t_w * p->h * p->h * p->h / 12.0 + b * t * t * t / 12.0 + A1 * (z1 - z) * (z1 - z) +
           A2 * (z2 - z) * (z2 - z);
}

class EigenPlate : public ::testing::Test {
protected:
    PlateModel model;
    LoadCaseArray cases;
    EigenOptions options;
    EigenResult result;

    void SetUp() override {
        std::memset(&model, 0, sizeof model);
        std::memset(&cases, 0, sizeof cases);
        std::memset(&result, 0, sizeof result);
        Reset_Plate_Model(&model);
        Clear_Eigen_Result(&result);
        Set_Plate(100.0, 100.0, 1.0);
        Resize_Load_Cases(&cases, 1);
        options = EigenOptions{EIGEN_KIND_ALL, 1, 4, 4, 20, 200, 1e-6, 1, 0};
    }
    void TearDown() override {
        Free_Plate_Model_Lines(&model);
        Free_Load_Cases(&cases);
        Release_Eigen_Result_Values(&result);
        Release_Eigen_Tool_Workspace();
    }
    // Length a, width b, thickness t in cm; steel.
    void Set_Plate(double a, double b, double t) {
        model.a = a, model.b = b, model.t = t;
        model.E = kSteelE * 1000.0;
        model.nu = kSteelNu;
        model.G = model.E * 0.5 / (1.0 + kSteelNu);
    }
    PlateLoadCase* Case(int i = 0) { return Get_Load_Case(&cases, i); }
    // sigma_x of sigma_top at y = 0 and sigma_bottom at y = b, constant along x.
    void Set_Sigma_X(double at_y0, double at_yb, int i = 0) {
        double* s = Case(i)->sigma_x;
        s[0] = s[2] = at_y0;
        s[1] = s[3] = at_yb;
    }
    // Adds a longitudinal line at y (cm) with A (cm2), I and I_T (cm4) of steel.
    StiffenerLine* Add_Longitudinal_Line(double y, double A, double I, double I_T) {
        int n = model.longitudinal_count;
        Set_Plate_Model_Line_Counts(&model, model.transverse_count, n + 1);
        StiffenerLine* line = Get_Longitudinal_Line(&model, n);
        line->position = y;
        line->E = model.E, line->G = model.G;
        line->A = A, line->I = I, line->I_T = I_T;
        return line;
    }
    // Solves; returns the first load factor of the kind (kind 4 by default).
    double Solve(int solver, int kind = 4) {
        options.solver = solver;
        EXPECT_EQ(Solve_Plate_Eigenproblems(&model, &cases, &options, &result), 1) << "status " << result.status;
        return Get_Eigen_Result_Value(&result, 0, 0, kind);
    }
};
